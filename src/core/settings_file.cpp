#include "core/settings_file.h"

#include "core/date_arguments.h"
#include "core/value_text.h"
#include "platform/host/path.h"
#include "platform/xbase/setting.h"

namespace core {

using namespace xb;

namespace {

constexpr std::size_t valueLimit = 200;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A line holds the key when it begins with it (any case) and the key ends there: at a blank,
// "=" or the line's end, so that TRACER does not take the line of TRACERSQL.
bool holdsKey(std::string_view line, std::string_view key) {
    if (key.empty() || line.size() < key.size() || !sameName(line.substr(0, key.size()), key)) return false;
    if (line.size() == key.size()) return true;
    char after = line[key.size()];
    return isBlank(after) || after == '=';
}

std::optional<Text> valueOfKey(const Text& file, const Text& key) {
    auto bytes = readWholeFile(file.view());
    if (!bytes) return std::nullopt;
    std::string text;
    text.reserve(bytes->size());
    for (char c : *bytes)
        if (c != '\n') text += c;
    Text wanted = key.trimmed();
    std::string_view rest = text;
    while (!rest.empty()) {
        std::size_t end = rest.find('\r');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!holdsKey(line, wanted.view())) continue;
        std::size_t equals = line.find('=');
        std::string_view value = equals == std::string_view::npos ? line : line.substr(equals + 1);
        return Text(value.substr(0, valueLimit)).trimmed();
    }
    return std::nullopt;
}

// The logical that a settings text stands for; nullopt for any other text.
std::optional<bool> logicalText(const Text& text) {
    Text t = text.trimmed().upper();
    if (t == ".T." || t == "S" || t == "SI" || t == "Y" || t == "T") return true;
    if (t == ".F." || t == "N" || t == "NO" || t == "F") return false;
    return std::nullopt;
}

// A number written with "," or "." as its decimal sign; "-" anywhere makes it negative.
double numberText(const Text& text) {
    std::string s = text.trimmed().str();
    bool negative = s.find('-') != std::string::npos;
    std::size_t dot = s.find('.'), comma = s.find(',');
    if ((dot != std::string::npos && comma != std::string::npos && dot < comma) ||
        (dot == std::string::npos && comma != std::string::npos)) {
        std::erase(s, '.');
        for (char& c : s)
            if (c == ',') c = '.';
    }
    std::erase(s, ',');
    std::erase(s, '-');
    double n = std::strtod(s.c_str(), nullptr);
    return negative ? -n : n;
}

// A value read as text, in the type of the default it was read with.
Value asTypeOf(const Text& text, const Value& fallback) {
    switch (fallback.type()) {
    case Type::Logical:
        if (auto l = logicalText(text)) return Value(*l);
        return Value(text);
    case Type::Integer:
    case Type::Double:
        return Value(numberText(text));
    case Type::Date:
        return Value(dateArgument(Value(text), "GETINI"));
    default:
        return Value(text);
    }
}

// --- settings read outside start-up ---

Value member(const char* name) {
    return Setting<Value>(name).value();
}
void put(const char* name, const Value& v) {
    Setting<Value>(name).setValue(v);
}

Text textKey(const Text& file, const char* key, const Text& fallback) {
    Value v = readIniKey(file, key);
    Text t = v.isText() ? v.text() : Text();
    return t.empty() ? fallback : t;
}

// A logical key: its default when empty, and also when its text is no logical.
bool logicalKey(const Text& file, const char* key, bool fallback) {
    Value v = readIniKey(file, key);
    if (!v.isText()) return fallback;
    return logicalText(v.text()).value_or(fallback);
}

} // namespace

Value readIniKey(const Text& file, const Text& key, const Value& fallback) {
    const Value& def = fallback.deref();
    Text value = valueOfKey(file, key).value_or(Text());
    if (value.empty()) {
        if (!isEmpty(def) || def.isLogical()) return def;
        return Value(value);
    }
    if (!isEmpty(def)) return asTypeOf(value, def);
    return Value(value);
}

void readSqlDateFromDataSourceFile() {
    Value current = member("cSqlDate");
    if (current.isText() && !current.text().trimmed().empty()) return;
    Text pattern = textKey("VX\\ODBC.INI", "SQLDATE", "");
    if (!pattern.empty()) put("cSqlDate", Value(pattern.upper()));
}

bool sqlSelectClassSwitch() {
    Value v = member("lSqlSelectClass");
    if (!v.isLogical()) {
        // Read as a logical key of the start-up: its default also for a text that is no logical.
        v = Value(logicalKey("BRIVANT.INI", "SQLSELECTCLASS", false));
        put("lSqlSelectClass", v);
    }
    return v.logical();
}

void bindSettingsFile(Runtime& rt) {
    rt.function("GETINI", [](const Text& file, const Text& key, const Value& fallback) {
        return readIniKey(file, key, fallback);
    });
}

} // namespace core
