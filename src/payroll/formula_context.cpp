/*
 * Looks up the live state of a payroll run and wraps the data layer for the formula functions. The
 * engine, worker and period are found through public variables on each call and not kept between
 * calls. Values pass through small readers that turn a wrong type into an empty text, 0 or false
 * instead of failing. On the data side, query leaves its table open for the caller to end, while
 * rows and saveRow close theirs before returning.
 */
#include "payroll/formula_context.h"

#include "core/date_arguments.h"
#include "core/messages.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/open_table.h"

#include <cctype>

namespace payroll::formula {

using namespace xb;

TNomina* engine() {
    // An object of another class in oNm gives nullptr, the same as no engine.
    return dynamic_cast<TNomina*>(variable("oNm").object());
}

Value variable(std::string_view name) {
    Symbol* s = runtime().findSymbol(name);
    if (!s || !s->variable) return Value();
    return s->variable->value;
}

void publish(std::string_view name, const Value& value) {
    Runtime& rt = runtime();
    rt.declarePublic(rt.symbol(name))->value = value;
}

data::TTable* worker() {
    return table(variable("oTrabajador"));
}

Value workerValue(std::string_view column) {
    // An oTrabajador open on no rows is passed over, and the memory variable answers instead.
    if (data::TTable* row = worker(); row && row->RecCount() > 0) {
        Value name{Text(column)};
        if (row->FieldPos(name) > 0) return row->FieldGet(name);
    }
    return variable(column);
}

Text workerCode() {
    return text(workerValue("CODIGO"));
}

Date periodFrom() {
    TNomina* nm = engine();
    return nm && nm->dDesde().isDate() ? nm->dDesde().date() : Date{};
}

Date periodTo() {
    TNomina* nm = engine();
    return nm && nm->dHasta().isDate() ? nm->dHasta().date() : Date{};
}

Date dateOr(const Value& given, Date fallback, std::string_view function) {
    return core::dateArgument(given.deref(), function, fallback);
}

bool truthy(const Value& v) {
    const Value& x = v.deref();
    if (x.isLogical()) return x.logical();
    if (x.isNumber()) return x.number() != 0;
    return false;
}

// A text is not parsed: "5" counts as 0.
double number(const Value& v) {
    const Value& x = v.deref();
    return x.isNumber() ? x.number() : 0;
}

Text text(const Value& v) {
    const Value& x = v.deref();
    return x.isText() ? x.text().trimmed() : Text();
}

Text zeroPadded(long long n, std::size_t width) {
    // The sign is dropped and a longer number is not cut: with width 3, -7 gives "007" and 1234
    // gives "1234".
    std::string digits = std::to_string(n < 0 ? -n : n);
    while (digits.size() < width)
        digits.insert(digits.begin(), '0');
    return Text(digits);
}

// Keeps order and duplicates. Array items are taken whole, without splitting at commas, and items
// that are not text are skipped.
std::vector<Text> codeList(const Value& list) {
    std::vector<Text> out;
    auto add = [&](const Text& piece) {
        Text code = piece.trimmed().upper();
        if (!code.empty()) out.push_back(code);
    };
    const Value& v = list.deref();
    if (v.isArray()) {
        for (const Value& item : v.array())
            if (item.isText()) add(item.text());
        return out;
    }
    Text all = v.isText() ? v.text() : Text();
    std::size_t start = 0;
    // The end position is included so that the last piece goes through the same steps; start then
    // passes the size and ends the loop. "a1,,b2" gives A1 and B2.
    while (start <= all.size()) {
        std::size_t comma = all.find(',', start);
        if (comma == Text::npos) comma = all.size();
        add(all.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

Value query(const Text& sql) {
    return data::openTable(Value(sql), Value(true), Value(), Value(), Value(), Value(), Value(), Value());
}

data::TTable* table(const Value& v) {
    return dynamic_cast<data::TTable*>(v.deref().object());
}

Array rows(const Text& sql) {
    Value opened = query(sql);
    data::TTable* t = table(opened);
    if (!t) return Array{};
    // The row list is copied before End closes the table, so the result does not depend on the
    // open table.
    Array out = t->rows().shallowCopy();
    t->End(true);
    return out;
}

Text equals(const Value& v) {
    return core::comparison("=", v);
}

bool hasColumn(const Text& tableName, const Text& column) {
    if (column.empty()) return false;
    for (char c : column.view())
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    for (const Value& c : data::tableStructure(tableName))
        if (c.isArray() && textOf(c.array().at1(data::colName)).trimmed().upper() == column) return true;
    return false;
}

// The condition serves twice, to find the row and to limit the update, so it should select a
// single row by its keys. Returns false when the table does not open, or when no row exists and
// append is off.
bool saveRow(const Text& tableName, const Text& condition, const Columns& keys, const Columns& values,
             bool append) {
    Value opened = query("SELECT * FROM " + tableName + " WHERE " + condition);
    data::TTable* t = table(opened);
    if (!t) return false;
    Ref<Object> hold(t);
    const bool found = t->RecCount() > 0;
    bool done = false;
    if (found || append) {
        // The blank row comes first because Replace fills the current row; the keys are written
        // for a new row alone.
        if (!found) t->AppendBlank();
        if (!found)
            for (const auto& [name, value] : keys)
                t->Replace(Value(name), value, Value(), Value(), Value());
        for (const auto& [name, value] : values)
            t->Replace(Value(name), value, Value(), Value(), Value());
        done =
            t->Commit(found ? Value(" WHERE " + condition) : Value(Text()), false, Value(), false, Value());
    }
    t->End(true);
    return done;
}

void showError(const Text& message, const Text& title) {
    core::showErrorMessage(Value(message), Value(title));
}

void failedWrite(TNomina& nm, const Text& message) {
    // Messages add up on separate lines, so a second failure does not hide the first.
    const Text now = textOf(nm.cError());
    nm.cError = Value(now.empty() ? message : now + "\r\n" + message);
    nm.writeFailed = true;
}

Text variationType(const Value& type) {
    return textOf(type).trimmed().substr(0, 1).upper();
}

// Cut or padded to exactly two characters, so for type "O" the text "7" becomes "7 " and "ABC"
// becomes "AB". Writing and searching must both use this form to meet on the same row.
Text variationOther(const Value& type, const Value& other) {
    if (variationType(type) != "O") return Text();
    Text two = textOf(other).trimmed().substr(0, 2);
    two.resize(2, ' ');
    return two;
}

} // namespace payroll::formula
