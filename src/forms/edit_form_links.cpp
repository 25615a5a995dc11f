// VXEDIT's linked tables and condition texts: read-only tables that follow the form's row
// (ViewTable, BuildLink), the lines that belong to the row (LinkTable), the conditions built from
// the form's members (GetWhere, GetWhereMax, BUILDWHERE) and the per-table levels (Level,
// SetLevel).
//
// Every value that goes into a condition passes through GETWHERE, which quotes and escapes it;
// table and column names come from the script or the link dictionary, never from what the user
// typed.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/table.h"
#include "data/values.h"
#include "forms/edit_form.h"
#include "platform/xbase/array.h"
#include "platform/xbase/runtime.h"
#include "platform/xbase/setting.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace forms {

using namespace xb;
using data::TTable;

namespace {

Setting<Value> cUsuario{"cUsuario"}; // the user's number

// The slots of a row of aTableLink.
enum LinkSlot : std::size_t { lTable = 1, lFields, lWhereField, lLocal, lMember, lObject };

// The answer already carries the operator, so callers append it straight to a field name with no
// "=" of their own.
Text comparison(const Value& value) {
    return textOf(core::upcall::callByName("GETWHERE", {Value(Text("=")), value}));
}

// The values a link or a move takes as "none": NIL, blank text, zero and the empty date.
bool isEmptyValue(const Value& v) {
    // Kinds not tested here, such as a logical, count as a value, so false still makes a
    // condition.
    if (v.isNil()) return true;
    if (v.isText()) return v.text().trimmed().empty();
    if (v.isNumber()) return v.number() == 0;
    if (v.isDate()) return v.date().empty();
    return false;
}

// The names of a field list: split on "+" or ",", trimmed, upper case, without empties.
std::vector<Text> fieldNames(const Value& fields) {
    std::vector<Text> names;
    if (fields.isArray()) {
        // Array elements are taken whole: an element "A+B" stays one name, and only the text form
        // below is split.
        for (const Value& f : fields.array())
            if (!textOf(f).trimmed().empty()) names.push_back(textOf(f).trimmed().upper());
        return names;
    }
    Text all = textOf(fields);
    Text piece;
    for (char c : all.view()) {
        if (c == '+' || c == ',') {
            if (!piece.trimmed().empty()) names.push_back(piece.trimmed().upper());
            piece = Text();
        } else {
            piece += Text(std::string_view(&c, 1));
        }
    }
    // The last name has no separator after it, so it is added here. "serie + numero," gives SERIE
    // and NUMERO, and the blank piece after the comma is dropped.
    if (!piece.trimmed().empty()) names.push_back(piece.trimmed().upper());
    return names;
}

Text joined(const std::vector<Text>& parts, const char* separator) {
    Text out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? Text(separator) : Text()) + parts[i];
    return out;
}

// A table field and the form member that holds its value share one name, looked up in upper case.
Value memberOf(VxEdit& form, const Text& name) {
    return form.member(runtime().symbol(name.trimmed().upper().view()));
}

Array linkRows(VxEdit& form) {
    if (!form.aTableLink().isArray()) form.aTableLink = Value(Array{});
    return form.aTableLink().array();
}

// A temporary key for the lines of a row not saved yet: the user's number plus the whole seconds
// since midnight, ten digits wide, of which the key keeps as many last digits as it is long.
Value temporaryKey(const Value& like) {
    // User 12 at 10:00:00 gives 12 + 36000 = 36012, written 0000036012. A text key six characters
    // long takes the last six, 036012.
    const Value user = cUsuario.value();
    const long long number =
        user.isNumber() ? user.integer() : std::atoll(textOf(user).trimmed().toUtf8().c_str());
    const Value now = call("SECONDS");
    const long long seconds = now.isNumber() ? static_cast<long long>(now.number()) : 0;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%010lld", (number + seconds) % 10000000000LL);
    const std::string all(digits);
    // A text key is measured untrimmed, so a field still full of blanks gives its full width. A
    // length of zero or above ten falls back to all ten digits.
    std::size_t length = like.isText() ? like.text().size() : core::asText(like).trimmed().size();
    if (length == 0 || length > all.size()) length = all.size();
    const std::string tail = all.substr(all.size() - length);
    if (like.isNumber()) return Value(std::atoll(tail.c_str()));
    return Value(Text(tail));
}

} // namespace

Text linkCondition(const Text& field, const Value& value) {
    // An empty value gives no WHERE at all, so the SELECT built around it is unrestricted instead
    // of looking for a blank key.
    if (isEmptyValue(value)) return Text();
    return " WHERE " + field + comparison(value);
}

// ---- linked tables ----

Value VxEdit::ViewTable(const Value& table, const Value& fields, const Value& whereField,
                        const Value& localField, Value memberName, const Value& variable) {
    // Holds a reference to the form while the calls below run, so that it outlives them even if
    // they drop the last other one.
    Ref<VxEdit> self(this);
    const Text name = textOf(table).trimmed();
    // Anything but a non-blank text, an array included, selects all columns.
    const Text list =
        fields.isText() && !fields.text().trimmed().empty() ? fields.text().trimmed() : Text("*");
    const Text field = textOf(whereField).trimmed();
    const Text local = textOf(localField).trimmed();
    const Text condition = local.empty() ? Text() : linkCondition(field, memberOf(*this, local));
    Value opened = core::upcall::openTable("SELECT " + list + " FROM " + name + " " + condition);
    // Without a variable name the table is reached through a form member named after it:
    // "clientes" becomes OCLIENTES.
    Text var = variable.isText() && !variable.text().trimmed().empty() ? variable.text() : "O" + name;
    var = var.trimmed().upper();
    setMember(runtime().symbol(var.view()), opened);
    // The order of these elements must match LinkSlot, by which BuildLink reads them back. The
    // opened table goes in too, so a later reload refreshes the same object that the form's member
    // was given.
    linkRows(*this).append(
        Value(Array{Value(name), Value(list), Value(field), Value(local), std::move(memberName), opened}));
    return opened;
}

// Rebuilds each remembered SELECT from the present value of its local member and reloads the table
// in place. Call it after the form's row changes, since ViewTable reads the member only once.
void VxEdit::BuildLink() {
    Ref<VxEdit> self(this);
    if (!aTableLink().isArray()) return;
    // Works on a copy of the list, so a link added while a table reloads does not disturb the
    // loop.
    const Array rows = aTableLink().array().shallowCopy();
    for (const Value& row : rows) {
        if (!row.isArray()) continue;
        const Array& r = row.array();
        // Rows whose opening did not yield a table object are passed over.
        TTable* t = dynamic_cast<TTable*>(r.at1(lObject).object());
        if (!t) continue;
        const Text local = textOf(r.at1(lLocal)).trimmed();
        const Text condition =
            local.empty() ? Text()
                          : linkCondition(textOf(r.at1(lWhereField)).trimmed(), memberOf(*this, local));
        // The new statement has to be in place before Reload, which follows it.
        t->cSql = "SELECT " + textOf(r.at1(lFields)) + " FROM " + textOf(r.at1(lTable)) + " " + condition;
        t->Reload();
    }
}

// Opens the lines of the form's row. The linked field names of both tables are paired by position,
// each pair gives one condition from the form's value, and the conditions replace {WHERE} in the
// statement. Answers the opened table, or false when the tables cannot be paired.
Value VxEdit::LinkTable(const Value& tableTo, const Value& sql) {
    Ref<VxEdit> self(this);
    const Text to = textOf(tableTo).trimmed().upper();
    const Text from = textOf(cTable()).trimmed().upper();
    // Only the first statement is kept; later calls leave a non-blank cSqlIni alone.
    if (textOf(cSqlIni()).trimmed().empty()) cSqlIni = sql;
    Value headSide = call("GETLINKTABLE", {Value(from), Value(to), Value(1), Value(true)});
    Value lineSide = call("GETLINKTABLE", {Value(from), Value(to), Value(2), Value(true)});
    std::vector<Text> head = fieldNames(headSide), lines = fieldNames(lineSide);
    // The two lists are matched by index below, so they must be of equal length and not empty.
    if (head.empty() || head.size() != lines.size()) {
        core::upcall::alert("Relación "_t + from + " Con " + to, Text("No es Posible"));
        return Value(false);
    }
    std::vector<Text> conditions;
    Array bodyLink, headLink;
    std::vector<std::pair<Text, Value>> lineMembers;
    const bool newSingleRow = option() == 1 && nMode().isNumber() && nMode().integer() == 0;
    for (std::size_t i = 0; i < head.size(); ++i) {
        Symbol* s = runtime().symbol(head[i].view());
        // A field the form lacks is reported and left out, and the remaining pairs are still
        // linked.
        if (!hasMember(s)) {
            core::upcall::alert(head[i], Text(" no esta en el Formulario "));
            continue;
        }
        Value value = member(s);
        // A new row's lines wait under a temporary key; the form keeps the key the user typed.
        if (newSingleRow) value = temporaryKey(value);
        // The same value goes to the table's members, to aBodyLink and to the condition, so the
        // lines read and the key they carry agree, temporary key included.
        lineMembers.emplace_back(lines[i], value);
        bodyLink.append(Value(Array{Value(lines[i]), value}));
        headLink.append(Value(Array{Value(head[i]), Value(lines[i])}));
        conditions.push_back(lines[i] + comparison(value));
    }
    const Text where = joined(conditions, " AND ");
    Text statement = textOf(sql);
    // Replaces every {WHERE} in the statement; 7 is the length of that mark, which must be in
    // upper case. The inserted text has no WHERE word, so the statement supplies it.
    for (std::size_t at = statement.find("{WHERE}"); at != Text::npos; at = statement.find("{WHERE}"))
        statement = statement.substr(0, at) + where + statement.substr(at + 7);
    Value opened = core::upcall::openTable(statement);
    if (TTable* t = dynamic_cast<TTable*>(opened.object())) {
        // Gives the opened table the parent's key under the lines' own field names, adding a
        // member where it has none.
        for (const auto& [name, value] : lineMembers)
            t->setOrAdd(runtime().symbol(name.view()), value);
        t->aBodyLink = Value(bodyLink);
        t->aHeadLink = Value(headLink);
        t->cWhere = where;
    }
    return opened;
}

// ---- condition texts ----

Value VxEdit::GetWhere(const Value& fields, const Value&) {
    // Without fields the primary key is used. Unlike linkCondition, empty values are compared too
    // and not left out.
    Value list = fields.isNil() || (fields.isText() && fields.text().trimmed().empty()) ? cPrimary() : fields;
    std::vector<Text> parts;
    for (const Text& name : fieldNames(list))
        parts.push_back(name + comparison(memberOf(*this, name)));
    Text where = joined(parts, " AND ");
    const Text scopeF = textOf(cScopeF()).trimmed();
    if (!scopeF.empty()) where += " AND " + scopeF;
    return Value(" WHERE " + where);
}

// Builds the condition that finds the last row by the given fields, or the first when maxArg is
// false. Empty text means that no row or no usable value was found.
Value VxEdit::GetWhereMax(const Value& fields, const Value& whereArg, const Value& maxArg) {
    Ref<VxEdit> self(this);
    const bool max = isTrue(maxArg, true);
    const Text table = textOf(cTable()).trimmed();
    const Text scope = textOf(cScope()).trimmed(), scopeF = textOf(cScopeF()).trimmed();
    Text where = textOf(whereArg).trimmed();
    const std::vector<Text> names = fieldNames(fields);
    if (names.empty()) return Value(Text());
    if (names.size() == 1) {
        const Text& field = names[0];
        if (!where.empty()) {
            if (!scope.empty()) where += " AND " + scope;
            if (!scopeF.empty()) where += " AND " + scopeF;
        } else {
            std::vector<Text> both;
            if (!scope.empty()) both.push_back(scope);
            if (!scopeF.empty()) both.push_back(scopeF);
            where = both.empty() ? Text("1=1") : joined(both, " AND ");
        }
        // The caller may pass the condition with or without the WHERE word.
        if (!where.upper().startsWith("WHERE ")) where = "WHERE " + where;
        Value found = core::upcall::sqlGet(
            table, field, " " + where + " ORDER BY " + field + (max ? " DESC " : " ") + " LIMIT 1");
        if (isEmptyValue(found)) return Value(Text());
        // Only the field found is named here; the scope limited the search but is not repeated in
        // the answer.
        return Value(" WHERE " + field + comparison(found));
    }
    const Text scopeWhere = scope.empty() ? Text(" WHERE 1=1") : " WHERE " + scope;
    // Stops early when the scope holds no rows, before any maximum is asked for.
    Value count = core::upcall::sqlGet(table, Text("COUNT(*)"), scopeWhere);
    if (!count.isNumber() || count.integer() == 0) return Value(Text());
    if (!scope.empty()) where = where.empty() ? " WHERE " + scope : " " + where + " AND " + scope;
    if (where.empty()) where = " WHERE 1=1";
    if (!where.trimmed().upper().startsWith("WHERE ")) where = " WHERE " + where.trimmed();
    // Each field is searched only among rows that match the values already found. With rows (1,9)
    // and (2,3) the first maximum is 2 and the second 3, not 9, so the condition fits a real row.
    for (const Text& field : names) {
        Value value = core::upcall::sqlGet(table, (max ? "MAX(" : "MIN(") + field + ")", where);
        // An empty value ends the search, and the condition keeps the fields settled so far.
        if (isEmptyValue(value)) break;
        const Text part = field + comparison(value);
        // A part identical to the scope is already in the condition.
        if (part != scope) where += " AND " + part;
    }
    return Value(where);
}

// ---- levels ----

Value VxEdit::Level(const Value& key) {
    Ref<VxEdit> self(this);
    // The levels are loaded on first use. A result that is no array is stored as an empty one, so
    // the script is not run again for each key.
    if (!aLevel().isArray()) {
        Value loaded = core::upcall::runScript("VXGETLEVELTABLE", {Value(this), cTable()});
        aLevel = loaded.isArray() ? loaded : Value(Array{});
    }
    const Text wanted = textOf(key).trimmed().upper();
    for (const Value& row : aLevel().array())
        if (row.isArray() && textOf(row.array().at1(1)).trimmed().upper() == wanted)
            return row.array().at1(2);
    return Value(Text());
}

bool VxEdit::SetLevel(const Value& key, const Value& value) {
    // Does not load the levels itself: until Level has run or aLevel is otherwise filled, it
    // changes nothing and answers false.
    if (!aLevel().isArray()) return false;
    const Text wanted = textOf(key).trimmed().upper();
    for (Value& row : aLevel.get().array())
        if (row.isArray() && row.array().size() >= 2 &&
            textOf(row.array().at1(1)).trimmed().upper() == wanted) {
            // Index 1 counts from zero here, so this is the element that Level reads as at1(2).
            // The size test above guards this write.
            row.array()[1] = value;
            return true;
        }
    return false;
}

// BUILDWHERE(aPairs): "F" + GETWHERE of "v" for every {F, v}, joined by " AND ".
Text buildWhere(const Value& pairs) {
    // The text has no WHERE word. Entries that are not arrays are skipped, and an argument that is
    // no array gives empty text.
    std::vector<Text> parts;
    for (const Value& p : pairs.isArray() ? pairs.array() : Array{})
        if (p.isArray()) parts.push_back(textOf(p.array().at1(1)).trimmed() + comparison(p.array().at1(2)));
    return joined(parts, " AND ");
}

} // namespace forms
