/*
 * Fills the service settings from the installation file and answers questions about them. The file
 * is parsed into key and value pairs, and a table of keys says which setting each one fills, of
 * what kind and with what fallback. loadServerSettings must run before the login check, which
 * looks only at the settings and not at the file.
 */
#include "services/server_settings.h"

#include "core/conversions.h"
#include "core/upcalls.h"
#include "platform/host/text_file.h"
#include "platform/xbase/runtime.h"
#include "services/settings.h"

#include <cmath>
#include <map>
#include <string>

namespace services {

using namespace xb;

namespace {

using Kind = InstallationKey::Kind;

// Keys must be in capitals here, because the reader capitalises those of the file before they are
// matched.
const std::vector<InstallationKey>& serviceKeys() {
    static const std::vector<InstallationKey> keys = {
        {"SERVICEURL", "cUrl_", Kind::Text, Value()},
        {"SERVICELOGIN", "cLogin_", Kind::Text, Value()},
        {"SERVICEPASSWORD", "cPass_", Kind::Text, Value()},
        {"SERVICEPORT", "nPort_", Kind::Number, Value()},
        {"SERVICEDATABASE", "cDbUpdate", Kind::Text, Value()},
        {"SERVICEDIRTABLE", "cVxDirApl_", Kind::Text, Value("vxdirapl_prod")},
        {"SERVICEPAGETABLE", "cVxDirAplPag_", Kind::Text, Value("vxdiraplpag_prod")},
        {"SERVICEWEB", "cUrlStd", Kind::Text, Value()},
        {"SERVICECA", "cSrvCaFile", Kind::Text, Value()},
        {"SERVICETIMEOUT", "nSrvTimeOut", Kind::Number, Value(60)},
        {"SERVICEFTP", "cFtpHost", Kind::Text, Value()},
        {"SERVICEFTPLOGIN", "cFtpLogin", Kind::Text, Value()},
        {"SERVICEFTPPASSWORD", "cFtpPass", Kind::Text, Value()},
        {"SUPPORTURL", "cSopHost", Kind::Text, Value()},
        {"SUPPORTLOGIN", "cSopLogin", Kind::Text, Value()},
        {"SUPPORTPASSWORD", "cSopPass", Kind::Text, Value()},
        {"SUPPORTDATABASE", "cSopDb", Kind::Text, Value()},
        {"SUPPORTPORT", "nSopPort", Kind::Number, Value(3306LL)},
        {"TAXID", "cRif", Kind::Text, Value()},
        {"LICENSETAXID", "cRifLic", Kind::Text, Value()},
        {"LICENSE", "cNumLic", Kind::Text, Value()},
        {"CUSTOMER", "cCodCli", Kind::Text, Value()},
        {"PUBLISHER", "lPublica", Kind::Logical, Value(false)},
        {"INTERNETHOST", "cInternetHost", Kind::Text, Value()},
    };
    return keys;
}

// A file that cannot be read gives no pairs, so every setting takes its fallback.
std::map<std::string, Text> readInstallationFile() {
    std::map<std::string, Text> pairs;
    auto lines = host::readLines(serverSettingsFile);
    if (!lines) return pairs;
    for (const std::string& raw : *lines) {
        Text line = Text(raw).trimmed();
        if (line.empty() || line.startsWith(";") || line.startsWith("[")) continue;
        // The line is cut at the first equals sign, so a value may contain others: "ServiceUrl =
        // a=b" gives SERVICEURL the value "a=b". A key that appears twice keeps its last value.
        std::size_t eq = line.find('=');
        if (eq == Text::npos) continue;
        pairs[line.substr(0, eq).trimmed().upper().str()] = line.substr(eq + 1).trimmed();
    }
    return pairs;
}

} // namespace

// Every key of the table is written each time, so a key taken out of the file goes back to its
// fallback at the next load.
void applyInstallationKeys(const std::vector<InstallationKey>& keys) {
    const std::map<std::string, Text> pairs = readInstallationFile();
    for (const InstallationKey& k : keys) {
        Value value = k.fallback;
        auto it = pairs.find(k.key);
        // A key with nothing after the equals sign counts as absent.
        if (it != pairs.end() && !it->second.empty()) {
            value = Value(it->second);
            if (k.kind == Kind::Number) value = core::readNumber(it->second);
            if (k.kind == Kind::Logical) {
                value = core::convertTo(value, 'L');
                // A text that does not convert to a logical takes the fallback instead of staying
                // a text.
                if (!value.isLogical()) value = k.fallback;
            }
        }
        SettingSlot(k.member).findOrAdd() = value;
    }
}

void loadServerSettings() {
    applyInstallationKeys(serviceKeys());
    const Text table = textOf(vx::cVxDirApl_.value()).trimmed();
    // The mode is what follows the last underscore: "vxdirapl_prod" gives "prod", and a table name
    // without one gives an empty mode.
    const std::size_t last = table.rfind("_");
    vx::cModoSrv.setValue(Value(last == Text::npos ? Text() : table.substr(last + 1).lower()));
}

// Only login and password are checked; the host just serves to name the server in the message.
bool loginComplete(const Value& host, const Value& login, const Value& password, const Text& title) {
    if (!textOf(login).trimmed().empty() && !textOf(password).trimmed().empty()) return true;
    core::upcall::showError("Datos de Kalmora Server "_t + textOf(host).trimmed() + " estan incompletos" +
                                ", Reemplace " + serverSettingsFile,
                            title);
    return false;
}

bool serverLoginComplete() {
    return loginComplete(vx::cUrl_.value(), vx::cLogin_.value(), vx::cPass_.value(),
                         "Servidor de Actualizaciones"_t);
}

Text versionFolder() {
    const Value v = vx::nVersion.value();
    // Rounding is needed because a product such as 5.1 * 10 may fall just under 51 and a plain
    // cast would cut it to 50. With type "STD" that gives "stdv51"; a version that is not a number
    // counts as 0.
    const long long tenths = v.isNumber() ? std::llround(v.number() * 10) : 0;
    return (textOf(vx::cType.value()).trimmed() + "V" + Text(std::to_string(tenths))).lower();
}

} // namespace services
