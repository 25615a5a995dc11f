// VX\INSTALL.INI: what the installation decides about itself. Lines "KEY=VALUE"; blank lines,
// lines starting with ";" and section lines are passed over; keys are read without regard to case.
// The service hosts and their logins are read from it too (services/server_settings.cpp).
#include "services/server_settings.h"
#include "shell/start_up.h"

namespace shell {

using namespace xb;

namespace {

using Kind = services::InstallationKey::Kind;

const std::vector<services::InstallationKey>& installationSettings() {
    static const std::vector<services::InstallationKey> list = {
        {"TITLE", "cVxSys", Kind::Text, Value("Brivant")},
        {"APPLICATION", "cAplica", Kind::Text, Value("Brivant")},
        {"CODE", "cCodApl", Kind::Text, Value(Text())},
        {"VERSION", "nVersion", Kind::Number, Value::number(6.0, 4, 1)},
        {"TYPE", "cType", Kind::Text, Value(Text())},
        {"MENUSOURCE", "cFileMnu", Kind::Text, Value("OPEN")},
        {"PACKEDSTORE", "lVxStd", Kind::Logical, Value(false)},
        {"SCRAMBLESHIFT", "nEncriptShift", Kind::Number, Value(7)},
        {"WWW", "cWww", Kind::Text, Value(Text())},
        {"EMAIL", "cEmail", Kind::Text, Value(Text())},
    };
    return list;
}

} // namespace

void readInstallationFile() {
    services::applyInstallationKeys(installationSettings());
    services::loadServerSettings();
}

} // namespace shell
