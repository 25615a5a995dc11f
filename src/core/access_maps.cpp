// The user's access maps, which forms, lists and menus consult. The script LEEMAPAS fills them:
//   oVx:aMapaTab     {table, include, consult, modify, delete, print, audit, query, menu} per table
//   oVx:aMapaMnu     the menu keys the user may not use
//   oVx:aMapaCampos  {table, field, denied in mode 1, denied in mode 2, ...} per field
// A table or field that no map names is open to every use.
#include "core/core.h"
#include "core/upcalls.h"
#include "platform/xbase/setting.h"

#include <optional>
#include <utility>

namespace core {

using namespace xb;

namespace {

Setting<Value> aMapaTab{"aMapaTab"};
Setting<Value> aMapaMnu{"aMapaMnu"};
Setting<Value> aMapaCampos{"aMapaCampos"};

Text keyOf(const Value& v) {
    return v.isText() ? v.text().trimmed().upper() : Text();
}

// The map row whose first element names the table (the row itself, not a copy).
std::optional<Array> tableRow(const Value& table) {
    Value map = aMapaTab.get();
    if (!map.isArray()) return std::nullopt;
    Text wanted = keyOf(table);
    for (const Value& row : map.array())
        if (row.isArray() && !row.array().empty() && keyOf(row.array()[0]) == wanted) return row.array();
    return std::nullopt;
}

// ISTABINC(table, column) and its named sisters: column n of the table's row; .T. when the table
// is not in the map or its row is shorter.
Value tableRight(const Value& table, long long column) {
    std::optional<Array> row = tableRow(table);
    if (!row || column < 1 || column > static_cast<long long>(row->size())) return Value(true);
    return (*row)[column - 1];
}

// SETTABINC(table, value, column) and its sisters write the same column when the row exists.
Value setTableRight(const Value& table, const Value& value, long long column) {
    std::optional<Array> row = tableRow(table);
    if (row && column >= 1 && column <= static_cast<long long>(row->size())) (*row)[column - 1] = value;
    return value;
}

// ISMAPAMNU(key): .T. unless the key is listed as forbidden.
bool menuAllowed(const Value& key) {
    Value map = aMapaMnu.get();
    if (!map.isArray()) return true;
    Text wanted = key.isText() ? key.text().trimmedRight() : Text();
    for (const Value& listed : map.array())
        if (listed.isText() && listed.text().trimmedRight() == wanted) return false;
    return true;
}

// ACCESSFIELD32(table, field, mode): modes above 3 are always open; modes 0 and 2, and a table or
// field that is not text, are closed; a field the map does not name is open; otherwise the
// negation of the row's "denied" flag for the mode.
bool fieldAccess(const Value& table, const Value& field, const Value& modeValue) {
    long long mode = modeValue.isNumber() ? static_cast<long long>(modeValue.number()) : 3;
    if (mode > 3) return true;
    if (mode == 0 || mode == 2 || !table.isText() || !field.isText()) return false;
    Value map = aMapaCampos.get();
    if (!map.isArray()) return true;
    Text wantedTable = keyOf(table), wantedField = keyOf(field);
    for (const Value& entry : map.array()) {
        if (!entry.isArray()) continue;
        Array row = entry.array();
        if (row.size() < 2 || keyOf(row[0]) != wantedTable || keyOf(row[1]) != wantedField) continue;
        std::size_t at = static_cast<std::size_t>(mode + 2);
        if (at > row.size()) return true;
        const Value& denied = row[at - 1];
        return !(denied.isLogical() && denied.logical());
    }
    return true;
}

Value orDefault(const Value& given, const char* fallback) {
    return given.isNil() ? Value(Text(fallback)) : given;
}

// LEVELFIELD(table, field): element 2 of the field's entry in the list the script VXGETLEVELTABLE
// gives for the table; "" when it names no such field.
Text fieldLevel(const Value& table, const Value& field) {
    Value list = upcall::runScript("VXGETLEVELTABLE", {orDefault(table, "VXUSUARIOS")});
    Text wanted = keyOf(orDefault(field, "OPE_NOMBRE"));
    if (!list.isArray()) return Text();
    for (const Value& entry : list.array()) {
        if (!entry.isArray() || entry.array().size() < 2 || keyOf(entry.array()[0]) != wanted) continue;
        const Value& level = entry.array()[1];
        return level.isText() ? level.text() : Text();
    }
    return Text();
}

} // namespace

void bindAccessMaps(Runtime& rt) {
    rt.function("ISTABINC", [](const Value& table, const Value& column) {
        return tableRight(table, column.isNumber() ? static_cast<long long>(column.number()) : 2);
    });
    rt.function("SETTABINC", [](const Value& table, const Value& value, const Value& column) {
        return setTableRight(table, value.isNil() ? Value(false) : value,
                             column.isNumber() ? static_cast<long long>(column.number()) : 2);
    });
    struct Named {
        const char* is;
        const char* set;
        long long column;
    };
    static constexpr Named named[] = {
        {"ISTABCON", "SETTABCON", 3}, {"ISTABMOD", "SETTABMOD", 4}, {"ISTABELI", "SETTABELI", 5},
        {"ISTABPRN", "SETTABPRN", 6}, {"ISTABAUD", "SETTABAUD", 7}, {"ISTABQRY", "SETTABQRY", 8},
        {"ISTABMNU", "SETTABMNU", 9},
    };
    for (const Named& n : named) {
        long long column = n.column;
        rt.function(n.is, [column](const Value& table) { return tableRight(table, column); });
        rt.function(n.set, [column](const Value& table, const Value& value) {
            return setTableRight(table, value.isNil() ? Value(false) : value, column);
        });
    }
    rt.function("ISMAPAMNU", &menuAllowed);
    rt.function("ACCESSFIELD32", [](const Value& table, const Value& field, const Value& mode) {
        return fieldAccess(orDefault(table, "VXUSUARIOS"), orDefault(field, "OPE_NOMBRE"), mode);
    });
    // ACCESSFIELD answers what the system's ACCESSFIELD32 answers for the same values, its
    // defaults filled in, as a logical. The values are handed over themselves, never inside a call
    // text, so a quote in a table or field name cannot change what runs. A script function of
    // that name does not take the system's place: system functions hide scripts' ones.
    rt.function("ACCESSFIELD", [](const Value& table, const Value& field, const Value& mode) {
        Value answer = upcall::callByName(
            "ACCESSFIELD32",
            {orDefault(table, "VXUSUARIOS"), orDefault(field, "OPE_NOMBRE"), mode.isNil() ? Value(3) : mode});
        return answer.isLogical() && answer.logical();
    });
    rt.function("LEVELFIELD", &fieldLevel);
    rt.function("LEEMAPAS", [] { return upcall::runScript("LEEMAPAS"); });
    rt.function("PCLOG",
                [](Value argument) { return upcall::runScript("VXPCLOGCREA", {std::move(argument)}); });
    rt.function("VERAUDMNU", [](Value key) { return upcall::runScript("VERAUDMNU", {std::move(key)}); });
}

} // namespace core
