// The service hosts and their logins. They live in VX\INSTALL.INI, never in the program: a key the
// file lacks leaves its member NIL, so that nothing is fetched from a server nobody configured.
// Every service operation loads them again at its start, so an edited file counts at once.
#pragma once

#include "platform/xbase/value.h"

#include <vector>

namespace services {

// The file that holds them, as the messages name it.
inline constexpr const char* serverSettingsFile = "VX\\INSTALL.INI";

// A key of VX\INSTALL.INI (lines "KEY=VALUE", keys in any case; blank lines, lines starting with
// ";" and section lines are passed over), the member of oVx it sets, and the value that member
// takes when the file lacks the key (NIL for the hosts and logins).
struct InstallationKey {
    enum class Kind { Text, Number, Logical };
    const char* key;
    const char* member;
    Kind kind;
    xb::Value fallback;
};

// Each key's value, or its fallback, into its member; a logical that does not read as one takes
// the fallback.
void applyInstallationKeys(const std::vector<InstallationKey>& keys);

// The service keys of VX\INSTALL.INI into their members of oVx; oVx:cModoSrv from the directory
// table's name.
void loadServerSettings();

// "Datos de Kalmora Server <host> estan incompletos, Reemplace VX\INSTALL.INI" when the update
// server's login or password is empty (shown through MENSAJEERR); whether both are there.
bool serverLoginComplete();
// The same for another service host (the support server): its login and password both given.
bool loginComplete(const xb::Value& host, const xb::Value& login, const xb::Value& password,
                   const xb::Text& title);

// The version folder of the web space: type code + "V" + the version times ten, lower case.
xb::Text versionFolder();

} // namespace services
