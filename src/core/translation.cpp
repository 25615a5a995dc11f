// MI: every text the system shows passes through here. While the language is Spanish the text is
// shown as written; otherwise the text of the same number comes from the translation table
// "BIN\<language>\TRANSLATOR.TXT" (lines: number, a free field, the text; "//" lines and empty
// lines skipped), loaded once into oVx:aTranslBin.
#include "core/messages.h"
#include "core/settings.h"
#include "core/value_text.h"
#include "platform/xbase/setting.h"

namespace core {

using namespace xb;

namespace {

Setting<Value> cLanguage{"cLanguage"};
Setting<Value> aTranslBin{"aTranslBin"};

// The fields of a table line: split at "],[" when the line holds it, else at commas.
std::vector<Text> fieldsOf(std::string_view line) {
    std::vector<Text> fields;
    while (true) {
        std::size_t cut = line.find("],[");
        if (cut != std::string_view::npos) {
            fields.emplace_back(line.substr(0, cut));
            line = line.substr(cut + 3);
            continue;
        }
        cut = line.find(',');
        if (cut == std::string_view::npos) break;
        fields.emplace_back(line.substr(0, cut));
        line = line.substr(cut + 1);
    }
    if (!line.empty()) fields.emplace_back(line);
    return fields;
}

long long leadingNumber(const Text& text) {
    std::string_view s = text.view();
    std::size_t i = s.find_first_not_of(' ');
    long long n = 0;
    for (; i != std::string_view::npos && i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        n = n * 10 + (s[i] - '0');
    return n;
}

// Entries {number, field 2, text, further fields...}; a line without a text field is skipped.
Array loadTable(const Text& language) {
    Array table;
    auto bytes = readWholeFile(("BIN\\" + language.trimmed() + "\\TRANSLATOR.TXT").view());
    if (!bytes) return table;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.starts_with("//")) continue;
        std::vector<Text> fields = fieldsOf(line);
        if (fields.size() < 3) continue;
        Array entry{Value(leadingNumber(fields[0]))};
        for (std::size_t i = 1; i < fields.size(); ++i)
            entry.append(Value(fields[i]));
        table.append(Value(entry));
    }
    return table;
}

Value mi(Value text, long long number, Value module) {
    if (text.isNil()) text = Value("Advertencia");
    if (cIdTras.value().isNil()) cIdTras.setValue(Value("VXWIN"));
    if (!aTranslBin.value().isArray()) aTranslBin.setValue(Value(Array{}));
    if (cLanguage.value().isNil()) cLanguage.setValue(Value("ESP"));
    if (module.isNil()) module = cIdTras.value();

    Value language = cLanguage.value();
    Text lang = language.isText() ? language.text() : Text();
    if (number == 0 || lang.startsWith("ESP")) return text;

    Array table = aTranslBin.value().array();
    if (table.empty()) {
        Array loaded = loadTable(lang);
        table.items() = loaded.items();
    }
    for (const Value& entry : table) {
        Array e = entry.array();
        if (e.size() > 2 && e[0].isNumber() && e[0].integer() == number) return Value(valueText(e[2]));
    }
    Text id = module.isText() ? module.text() : valueText(module);
    return Value(valueText(text) + " [" + id + "/" + Text(std::to_string(number)) + "]");
}

} // namespace

Text translate(const Text& spanish, long long number) {
    Value v = mi(Value(spanish), number, Value());
    return v.isText() ? v.text() : valueText(v);
}

void bindTranslation(Runtime& rt) {
    rt.function("MI", &mi);
}

} // namespace core
