// VX\INSTALL.INI: what the installation decides about itself. Lines "KEY=VALUE"; blank lines,
// lines starting with ";" and section lines are passed over; keys are read without regard to case.
// The service hosts and their logins are read from it too (services/server_settings.cpp).
#include "core/conversions.h"
#include "platform/host/text_file.h"
#include "services/server_settings.h"
#include "shell/start_up.h"

#include <map>

namespace shell {

using namespace xb;

namespace {

enum class Kind { Text, Number, Logical };

struct Setting {
    const char* key;
    const char* member;
    Kind kind;
    Value fallback; // NIL: no default
};

const std::vector<Setting>& installationSettings() {
    static const std::vector<Setting> list = {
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
    const std::map<std::string, Text> pairs = services::readInstallationKeys();
    for (const Setting& s : installationSettings()) {
        auto it = pairs.find(s.key);
        if (it == pairs.end() || it->second.empty()) {
            assign(s.member, s.fallback);
            continue;
        }
        const Text& text = it->second;
        Value value(text);
        if (s.kind == Kind::Number) value = core::readNumber(text);
        if (s.kind == Kind::Logical) {
            value = core::convertTo(Value(text), 'L');
            if (!value.isLogical()) value = s.fallback;
        }
        assign(s.member, value);
    }
    services::loadServerSettings();
}

} // namespace shell
