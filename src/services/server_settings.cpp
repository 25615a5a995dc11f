#include "services/server_settings.h"

#include "core/conversions.h"
#include "core/upcalls.h"
#include "platform/host/text_file.h"
#include "platform/xbase/runtime.h"
#include "services/settings.h"

#include <cmath>
#include <vector>

namespace services {

using namespace xb;

namespace {

enum class Kind { Text, Number, Logical };

struct Key {
    const char* key;
    Setting<Value>* member;
    Kind kind;
    const char* fallback; // nullptr: NIL while the file lacks the key
};

const std::vector<Key>& serviceKeys() {
    static const std::vector<Key> keys = {
        {"SERVICEURL", &vx::cUrl_, Kind::Text, nullptr},
        {"SERVICELOGIN", &vx::cLogin_, Kind::Text, nullptr},
        {"SERVICEPASSWORD", &vx::cPass_, Kind::Text, nullptr},
        {"SERVICEPORT", &vx::nPort_, Kind::Number, nullptr},
        {"SERVICEDATABASE", &vx::cDbUpdate, Kind::Text, nullptr},
        {"SERVICEDIRTABLE", &vx::cVxDirApl_, Kind::Text, "vxdirapl_prod"},
        {"SERVICEPAGETABLE", &vx::cVxDirAplPag_, Kind::Text, "vxdiraplpag_prod"},
        {"SERVICEWEB", &vx::cUrlStd, Kind::Text, nullptr},
        {"SERVICECA", &vx::cSrvCaFile, Kind::Text, nullptr},
        {"SERVICEFTP", &vx::cFtpHost, Kind::Text, nullptr},
        {"SERVICEFTPLOGIN", &vx::cFtpLogin, Kind::Text, nullptr},
        {"SERVICEFTPPASSWORD", &vx::cFtpPass, Kind::Text, nullptr},
        {"SUPPORTURL", &vx::cSopHost, Kind::Text, nullptr},
        {"SUPPORTLOGIN", &vx::cSopLogin, Kind::Text, nullptr},
        {"SUPPORTPASSWORD", &vx::cSopPass, Kind::Text, nullptr},
        {"SUPPORTDATABASE", &vx::cSopDb, Kind::Text, nullptr},
        {"TAXID", &vx::cRif, Kind::Text, nullptr},
        {"LICENSETAXID", &vx::cRifLic, Kind::Text, nullptr},
        {"LICENSE", &vx::cNumLic, Kind::Text, nullptr},
        {"CUSTOMER", &vx::cCodCli, Kind::Text, nullptr},
        {"PUBLISHER", &vx::lPublica, Kind::Logical, "N"},
        {"INTERNETHOST", &vx::cInternetHost, Kind::Text, nullptr},
    };
    return keys;
}

Value valueOf(const Text& text, Kind kind) {
    if (kind == Kind::Number) return core::readNumber(text);
    if (kind == Kind::Logical) {
        Value v = core::convertTo(Value(text), 'L');
        return v.isLogical() ? v : Value(false);
    }
    return Value(text);
}

} // namespace

std::map<std::string, Text> readInstallationKeys() {
    std::map<std::string, Text> pairs;
    auto lines = host::readLines(serverSettingsFile);
    if (!lines) return pairs;
    for (const std::string& raw : *lines) {
        Text line = Text(raw).trimmed();
        if (line.empty() || line.startsWith(";") || line.startsWith("[")) continue;
        std::size_t eq = line.find('=');
        if (eq == Text::npos) continue;
        pairs[line.substr(0, eq).trimmed().upper().str()] = line.substr(eq + 1).trimmed();
    }
    return pairs;
}

void loadServerSettings() {
    const std::map<std::string, Text> pairs = readInstallationKeys();
    for (const Key& k : serviceKeys()) {
        auto it = pairs.find(k.key);
        if (it != pairs.end() && !it->second.empty())
            k.member->setValue(valueOf(it->second, k.kind));
        else
            k.member->setValue(k.fallback ? valueOf(Text(k.fallback), k.kind) : Value());
    }
    const Text table = textOf(vx::cVxDirApl_.value()).trimmed();
    const std::size_t last = table.rfind("_");
    vx::cModoSrv.setValue(Value(last == Text::npos ? Text() : table.substr(last + 1).lower()));
}

bool serverLoginComplete() {
    if (!textOf(vx::cLogin_.value()).trimmed().empty() && !textOf(vx::cPass_.value()).trimmed().empty())
        return true;
    core::upcall::showError("Datos de Kalmora Server "_t + textOf(vx::cUrl_.value()).trimmed() +
                                " estan incompletos" + ", Reemplace " + serverSettingsFile,
                            "Servidor de Actualizaciones"_t);
    return false;
}

Text versionFolder() {
    const Value v = vx::nVersion.value();
    const long long tenths = v.isNumber() ? std::llround(v.number() * 10) : 0;
    return (textOf(vx::cType.value()).trimmed() + "V" + Text(std::to_string(tenths))).lower();
}

} // namespace services
