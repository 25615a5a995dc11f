// Field options and pictures of the dictionary: the coded options of a field (VXCAMPOSOP, the
// option text beginning with the stored code), the zero-padded code fields (VXCAMPOS CAM_ZERO=1),
// the pictures registered by scripts, and the texts a form shows for a coded value.
#include "core/conversions.h"
#include "core/messages.h"
#include "core/settings.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "data/settings.h"
#include "data/values.h"
#include "script/runner.h"

#include <algorithm>
#include <utility>

namespace data {

using namespace xb;

namespace {

// Coded field options are read from the dictionary into a shared list, which answers for a field's
// option texts and for the text shown for a stored code; sister lists answer for zero padding and
// pictures. The option and zero-padding lookups load their lists on demand. Colours travel beside
// the option texts in aClrOptions, matched by position, so the text lookup and the display lookup
// depend on the same order. Table and field names are compared trimmed and in upper case.
Setting<Value> aClrOptions{"aClrOptions"};
Setting<Value> nClrOptions{"nClrOptions"};
Setting<Value> lOpc_Color{"lOpc_Color"};
Setting<Value> aPicture{"aPicture"};

struct ZeroFields {
    Array fields; // {TABLE, FIELD}
};
Array& zeroFields() {
    return runtimeState<ZeroFields>().fields;
}

} // namespace

// Emptying the list is what brings the refresh: loadFieldOptions leaves a filled list alone, and
// fieldZero loads only when it finds none.
void forgetZeroFields() {
    zeroFields().clear();
    Setting<Value>("aZero").setValue(Value()); // ISFIELDZERO's copy, read again on its next call
}

namespace {

Array optionRows() {
    Value v = aCamposOpc.value();
    return v.isArray() ? v.array() : Array{};
}

// Whether the options table has its colour column: the installation's script answers, else the
// column is looked for in the table's structure.
bool hasColourColumn(const Value& config) {
    // A logical already held here settles the question, so the script and the table are asked once
    // until the setting is changed to something else.
    if (lOpc_Color.value().isLogical()) return lOpc_Color.value().logical();
    Value answer =
        script::runInstallationScript("ISFIELDMYSQL", {core::cDsnConfig.value(), Value(Text("VXCAMPOSOP")),
                                                       Value(Text("OPC_COLOR")), Value(false)});
    if (!answer.isLogical()) {
        // LIMIT 0 brings the column names without any rows. A failed read counts as no colour
        // column, and that answer is kept too.
        auto read = namedRowsOf(config, "SELECT * FROM VXCAMPOSOP LIMIT 0");
        answer = Value(read && std::find(read->names.begin(), read->names.end(), Text("OPC_COLOR")) !=
                                   read->names.end());
    }
    lOpc_Color.setValue(answer);
    return answer.logical();
}

Value loadFieldOptions() {
    Value config = openDataSource(textOf(core::cDsnConfig.value()));
    // The import script runs only when nothing is in memory and the table was counted as empty; a
    // count that fails or returns no row does not start it.
    if (optionRows().empty()) {
        auto count = namedRowsOf(config, "SELECT COUNT(*) FROM VXCAMPOSOP");
        if (count && !count->rows.empty() &&
            core::readNumber(core::asText(count->rows[0].array().at1(1))).number() == 0)
            script::runInstallationScript("VXCAMPOSOPIMP", {});
    }
    // The constant column keeps the query at four columns either way, so position 4 below can be
    // read without knowing whether the table has colours.
    const Text colour = hasColourColumn(config) ? "OPC_COLOR" : "0 AS OPC_COLOR";
    Array options;
    if (auto read = namedRowsOf(config, "SELECT OPC_TABLE,OPC_CAMPO,OPC_TITULO," + colour +
                                            " FROM VXCAMPOSOP ORDER BY OPC_TABLE,OPC_CAMPO")) {
        for (const Value& r : read->rows) {
            Array row = r.array();
            Value c = row.at1(4);
            options.append(Value(Array{Value(upperTrim(row.at1(1))), Value(upperTrim(row.at1(2))), row.at1(3),
                                       c.isNumber() ? c : Value(0)}));
        }
    }
    aCamposOpc.setValue(Value(options));
    // Filled only when empty, so reloading the options does not add the same fields twice. When no
    // field qualifies the list stays empty, and each fieldZero call loads again.
    if (zeroFields().empty())
        if (auto read =
                namedRowsOf(config, "SELECT CAM_TABLE,CAM_NAME,CAM_ZERO FROM VXCAMPOS WHERE CAM_ZERO=1 AND "
                                    "CAM_TYPE='C' ORDER BY CAM_TABLE"))
            for (const Value& r : read->rows)
                zeroFields().append(
                    Value(Array{Value(upperTrim(r.array().at1(1))), Value(upperTrim(r.array().at1(2)))}));
    aLogico.setValue(Value());
    return Value(options);
}

// Expects table and field already trimmed and in upper case, since only the row's side is
// normalised here.
std::optional<std::size_t> firstOption(const Array& rows, const Text& table, const Text& field) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Array row = rows[i].array();
        if (upperTrim(row.at1(1)) == table && upperTrim(row.at1(2)) == field) return i;
    }
    return std::nullopt;
}

Array options(Text table, Text field, bool sort, bool none) {
    table = table.trimmed().upper();
    field = field.trimmed().upper();
    if (optionRows().empty()) loadFieldOptions();
    Array colours;
    // Reset before the lookup, so a field without options does not keep the colours of the field
    // asked before it.
    aClrOptions.setValue(Value(colours));
    Array rows = optionRows();
    auto at = firstOption(rows, table, field);
    if (!at) {
        // A field missing from memory may have gained options since the last load, so the
        // dictionary is read once more before giving up with an empty array.
        loadFieldOptions();
        rows = optionRows();
        at = firstOption(rows, table, field);
        if (!at) return Array{};
    }
    std::vector<std::pair<Text, Value>> found;
    for (std::size_t i = *at; i < rows.size(); ++i) {
        Array row = rows[i].array();
        // The load orders rows by table and field, so a field's options stand together and the
        // first different row ends them. A list in another order would lose the later ones.
        if (upperTrim(row.at1(1)) != table || upperTrim(row.at1(2)) != field) break;
        found.emplace_back(textOf(row.at1(3)).trimmed(), row.at1(4));
    }
    // Text and colour are sorted as pairs, which keeps each colour at its option's position.
    if (sort)
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first.view() < b.first.view(); });
    Array texts;
    for (const auto& [text, colour] : found) {
        texts.append(Value(text));
        colours.append(colour);
    }
    if (texts.empty() && none) {
        texts.append(Value(core::translate("Ninguno"_t, 714)));
        colours.append(Value(0));
    }
    return texts;
}

Text sayOptions(Text table, Text field, const Value& value, const Value&, const Value& given) {
    if (!value.isText()) return core::asText(value);
    const Text wanted = value.text().trimmed().upper();
    Array list = given.isArray() ? given.array() : options(std::move(table), std::move(field), false, false);
    Value colours = aClrOptions.value();
    nClrOptions.setValue(Value(0));
    Text shown;
    bool matched = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Text option = textOf(list[i]);
        // The stored code is compared with the start of each option, and the first match wins: "A"
        // finds "A-Active". A blank value has length zero and so matches the first option.
        if (option.substr(0, wanted.size()).upper() != wanted) continue;
        shown = option.trimmed();
        // With a list given by the caller, GETOPTIONS is not run, so the colour comes from
        // whatever aClrOptions holds at that position.
        if (colours.isArray() && i < colours.array().size()) nClrOptions.setValue(colours.array()[i]);
        matched = true;
        break;
    }
    if (!matched && !list.empty()) shown = Text(textOf(list[0]).size(), ' ');
    // A code that matches no option is shown as it is: "X" comes back as " X", with the leading
    // blank matched options also get.
    if (shown.trimmed().empty()) shown = value.text();
    return " " + shown;
}

bool fieldZero(const Text& table, const Text& field) {
    if (zeroFields().empty()) loadFieldOptions();
    const Text t = table.trimmed().upper(), f = field.trimmed().upper();
    for (const Value& r : zeroFields())
        if (upperTrim(r.array().at1(1)) == t && upperTrim(r.array().at1(2)) == f) return true;
    return false;
}

Value pictureOf(const Text& table, const Text& field) {
    Value list = aPicture.value();
    if (!list.isArray()) return Value();
    const Text t = table.trimmed().upper(), f = field.trimmed().upper();
    for (const Value& r : list.array())
        if (r.isArray() && upperTrim(r.array().at1(1)) == t && upperTrim(r.array().at1(2)) == f)
            return r.array().at1(3);
    return Value();
}

// A code without the separator its picture puts after the last filled group.
Text withoutTrailingSeparator(Text code, const Text& table, const Text& field) {
    Value picture = pictureOf(table, field);
    if (!picture.isText()) return code;
    const std::size_t length = code.size();
    Text trimmed = code.trimmed();
    // The last filled character is dropped only if the picture has the same character there. With
    // picture 999-999-99, "000-001-  " ends in a dash at position 8, as the picture does, and
    // becomes "000-001"; without that dash, the final 1 differs from the 9 and stays.
    if (!trimmed.empty() && trimmed.size() <= picture.text().size() &&
        trimmed[trimmed.size() - 1] == picture.text()[trimmed.size() - 1])
        trimmed = trimmed.substr(0, trimmed.size() - 1);
    // Blanks restore the original length, so in that example the result is again 10 characters
    // wide.
    while (trimmed.size() < length)
        trimmed += " ";
    return trimmed;
}

} // namespace

void bindFieldOptions(Runtime& rt) {
    rt.function("LOADCAMPOSOPC", &loadFieldOptions);
    rt.function("GETOPTIONS", &options, defaults(false, false));
    rt.function("SAYOPTIONS", &sayOptions);
    rt.function("FIELDZERO", &fieldZero);
    rt.function("VXGETPICTURE", &pictureOf);
    rt.function("VXDELPICTURE", &withoutTrailingSeparator,
                defaults("000-001-  "_t, "VXGRU"_t, "GRU_CODIGO"_t));
}

} // namespace data
