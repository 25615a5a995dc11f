// TRDDARRAY's rows, columns and moves. The columns' members are the only copy of the current
// row's values that scripts see: every move loads them again, and Replace writes both the member
// and the cell.
#include "ui/array_table.h"

#include "core/conversions.h"
#include "core/upcalls.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/error.h"
#include "platform/xbase/operators.h"
#include "ui/settings.h"
#include "ui/values.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace ui {

using xb::Args;
using xb::Array;
using xb::Symbol;
using xb::Text;
using xb::Value;
using xb::operator""_t;

namespace {

Text nameOf(const Value& v) {
    return xb::textOf(v).trimmed().upper();
}

// "COL" and the two-digit number of a column.
Text columnName(std::size_t n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "COL%02zu", n);
    return Text(buffer);
}

// The empty value of a cell's type.
Value emptyLike(const Value& v) {
    if (v.isText()) return Value(Text());
    if (v.isNumber()) return Value(0LL);
    if (v.isLogical()) return Value(false);
    if (v.isDate()) return Value(xb::Date{});
    return Value();
}

bool holds(const Value& answer) {
    return answer.isLogical() && answer.logical();
}

} // namespace

Array TRddArray::rows() {
    if (!aData().isArray()) aData = Value(Array{});
    return aData().array();
}

Array TRddArray::names() {
    if (!aFields().isArray()) aFields = Value(Array{});
    return aFields().array();
}

long long TRddArray::recno() {
    return number(nRecno());
}

Symbol* TRddArray::columnMember(const Value& name) {
    const Text text = nameOf(name);
    if (text.empty()) return nullptr;
    Symbol* s = xb::runtime().symbol(text.view());
    if (const xb::Class* c = klass())
        if (const xb::Class::Entry* e = c->find(s); e && e->kind != xb::Class::Kind::Added) return nullptr;
    return s;
}

void TRddArray::publish(std::size_t column, const Value& value) {
    Array fields = names();
    if (column >= fields.size()) return;
    if (Symbol* s = columnMember(fields[column])) setOrAdd(s, value);
}

Value TRddArray::New(const Value& data, const Value& title, const Value& mdi, const Value& run) {
    aData = Value(Array{});
    aFields = Value(Array{});
    nRecno = Value(0LL);
    lEof = Value(true);
    cTitle = title.isText() ? title : Value("tRddArray"_t);
    if (mdi.isLogical()) {
        lMdi = mdi;
    } else {
        lMdi = Value(isTrue(lViewArrayMdi.value()));
    }
    bRun = run;
    if (!data.isNil()) SetArray(data, Value());
    return self(this);
}

void TRddArray::take(const Array& rowList, const Array& fieldNames) {
    aData = Value(rowList);
    aFields = Value(fieldNames);
    for (const Value& name : fieldNames)
        if (Symbol* s = columnMember(name); s && !has(s)) setOrAdd(s, Value());
    GoTop();
}

bool TRddArray::SetArray(const Value& data, const Value&) {
    if (!data.isArray() || data.array().empty()) return false;
    Array copy;
    for (const Value& row : data.array())
        copy.append(row.isArray() ? Value(row.array().shallowCopy()) : Value(Array{row}));
    Array fieldNames;
    const std::size_t width = copy[0].array().size();
    for (std::size_t i = 1; i <= width; ++i)
        fieldNames.append(Value(columnName(i)));
    take(copy, fieldNames);
    return true;
}

bool TRddArray::Goto(long long row) {
    const long long count = rowCount();
    lEof = Value(row > count);
    const long long at = std::max(0LL, std::min(row, count));
    nRecno = Value(at);
    if (at > 0) {
        const Value current = rows()[std::size_t(at - 1)];
        Array cells = current.isArray() ? current.array() : Array{};
        for (std::size_t i = 0; i < names().size(); ++i)
            publish(i, cells.at1(i + 1));
    } else {
        SetEmpty();
    }
    return at > 0;
}

Array TRddArray::SetEmpty() {
    Array fields = names();
    Array empty;
    Array all = rows();
    const Array first = !all.empty() && all[0].isArray() ? all[0].array() : Array{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // With no rows to take types from, a member shows its own column's name.
        const Value v = all.empty() ? fields[i] : emptyLike(first.at1(i + 1));
        publish(i, v);
        empty.append(v);
    }
    return empty;
}

bool TRddArray::Append() {
    Array empty = SetEmpty();
    // A table with no rows has no types: its new row is blank, not its column names.
    if (rows().empty())
        for (Value& cell : empty.items())
            cell = Value();
    rows().append(Value(empty));
    return Goto(rowCount());
}

bool TRddArray::AddField(const Value& field, const Value& fill, const Value& value) {
    const Text name = nameOf(field);
    if (name.empty() || FieldPos(Value(name)) > 0) return false;
    names().append(Value(name));
    const bool filled = !fill.isLogical() || fill.logical();
    for (Value& row : rows().items()) {
        if (!row.isArray()) row = Value(Array{row});
        Array cells = row.array();
        while (cells.size() + 1 < names().size())
            cells.append(Value());
        cells.append(filled ? value : Value());
    }
    if (Symbol* s = columnMember(Value(name))) setOrAdd(s, recno() > 0 && filled ? value : Value());
    return true;
}

Value TRddArray::Replace(const Value& field, Value value) {
    const Text name = nameOf(field);
    if (name.empty()) return Value();
    if (FieldPos(Value(name)) == 0) AddField(Value(name), Value(true), value);
    if (rowCount() == 0) Append();
    const std::size_t column = std::size_t(FieldPos(Value(name)));
    publish(column - 1, value);
    // With no current row (a LocateFor that found none) no row's cell changes.
    if (recno() < 1 || recno() > rowCount()) return value;
    Value row = rows()[std::size_t(recno() - 1)];
    if (!row.isArray()) {
        row = Value(Array{row});
        rows()[std::size_t(recno() - 1)] = row;
    }
    Array cells = row.array();
    while (cells.size() < column)
        cells.append(Value());
    cells[column - 1] = value;
    return value;
}

bool TRddArray::Delete(const Value& row) {
    const long long n = row.isNumber() ? row.integer() : recno();
    if (n < 1 || n > rowCount()) return false;
    rows().items().erase(rows().items().begin() + std::ptrdiff_t(n - 1));
    Goto(std::min(recno(), rowCount()));
    return true;
}

bool TRddArray::LocateFor(const Value& condition) {
    if (!condition.isBlock()) return false;
    xb::Ref<xb::Object> hold(this);
    for (long long i = 1; i <= rowCount(); ++i) {
        Goto(i);
        if (holds(condition.block()(self(this)))) return true;
    }
    Goto(0);
    // No row holds: the position is no row, and the table says so.
    lEof = Value(true);
    return false;
}

long long TRddArray::DeleteFor(const Value& condition) {
    if (!condition.isBlock()) return 0;
    xb::Ref<xb::Object> hold(this);
    const long long at = recno();
    long long removed = 0;
    for (long long i = 1; i <= rowCount();) {
        Goto(i);
        if (holds(condition.block()(self(this)))) {
            rows().items().erase(rows().items().begin() + std::ptrdiff_t(i - 1));
            ++removed;
        } else {
            ++i;
        }
    }
    Goto(std::min(at, rowCount()));
    return removed;
}

void TRddArray::Zap() {
    aData = Value(Array{});
    nRecno = Value(0LL);
    lEof = Value(true);
    SetEmpty();
}

Value TRddArray::FromCursor(const Value& source) {
    Value table = source;
    bool own = false;
    if (source.isText()) {
        const Text sql = source.text();
        std::vector<Value> check{Value(sql), Value()};
        // Only a query gives rows: any other statement is refused before it could run.
        const bool query = sql.trimmed().upper().startsWith("SELECT");
        if (!query || !holds(xb::runtime().call("CHKSQL", Args(check)))) {
            core::upcall::showError(sql + "\r\n" + "Inválido"_t, "FromCursor:tRddArray"_t);
            return Value();
        }
        table = core::upcall::openTable(sql);
        own = true;
    }
    xb::Object* t = table.object();
    if (!t) return Value();
    // A query that failed leaves the rows and the statement they came from as they were.
    if (const Value fields = t->get(xb::runtime().symbol("aFields"));
        own && (!fields.isArray() || fields.array().empty())) {
        xb::runtime().send(table, "End", Args());
        return Value();
    }
    if (own) cSql = Value(source.text());
    const Value data = t->get(xb::runtime().symbol("aDataFill"));
    const Value fields = t->get(xb::runtime().symbol("aFields"));
    Array fieldNames;
    if (fields.isArray())
        for (const Value& f : fields.array())
            fieldNames.append(Value(nameOf(f.isArray() ? f.array().at1(1) : f)));
    Array copy;
    if (data.isArray())
        for (const Value& row : data.array())
            copy.append(row.isArray() ? Value(row.array().shallowCopy()) : Value(Array{row}));
    if (!own && source.isObject()) {
        const Value sql = t->get(xb::runtime().symbol("cSql"));
        if (sql.isText()) cSql = sql;
    }
    if (own) xb::runtime().send(table, "End", Args());
    take(copy, fieldNames);
    return self(this);
}

long long TRddArray::FieldPos(const Value& field) {
    if (field.isNumber()) {
        const long long n = field.integer();
        return n >= 1 && n <= static_cast<long long>(names().size()) ? n : 0;
    }
    const Text name = nameOf(field);
    Array fields = names();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (nameOf(fields[i]) == name) return static_cast<long long>(i) + 1;
    return 0;
}

Value TRddArray::FieldGet(const Value& which) {
    const long long column = FieldPos(which);
    if (column == 0 || recno() < 1 || recno() > rowCount()) return Value();
    const Value row = rows()[std::size_t(recno() - 1)];
    return row.isArray() ? row.array().at1(std::size_t(column)) : Value();
}

bool TRddArray::SetUnique(long long column) {
    if (column < 1) return false;
    Array kept;
    std::vector<Value> seen;
    for (const Value& row : rows()) {
        const Value cell = row.isArray() ? row.array().at1(std::size_t(column)) : Value();
        const bool repeated = std::any_of(seen.begin(), seen.end(), [&](const Value& s) {
            return s.type() == cell.type() && xb::exactEqual(s, cell);
        });
        if (repeated) continue;
        seen.push_back(cell);
        kept.append(row);
    }
    aData = Value(kept);
    GoTop();
    return true;
}

Value TRddArray::CopyFrom(const Value& other) {
    auto* source = other.isObject() ? dynamic_cast<TRddArray*>(other.object()) : nullptr;
    if (!source) return Value();
    Array copy;
    for (const Value& row : source->rows())
        copy.append(row.isArray() ? Value(row.array().shallowCopy()) : row);
    take(copy, source->names().shallowCopy());
    return self(this);
}

bool TRddArray::IsDef(const Value& field) {
    const Text name = nameOf(field);
    if (name.empty()) return false;
    lSend = Value(true);
    Symbol* s = xb::runtime().symbol(name.view());
    const bool defined = has(s) && !get(s).isNil();
    lSend = Value(false);
    return defined;
}

void TRddArray::End() {
    xb::Ref<xb::Object> hold(this);
    const Value window = oWnd();
    oWnd = Value();
    if (window.isObject()) xb::runtime().send(window, "End", Args());
    oBrw = Value();
    aData = Value(Array{});
    nRecno = Value(0LL);
    lEof = Value(true);
}

Value TRddArray::otherMessage(Symbol* message, Args args) {
    const Text name = message->name.trimmed().upper();
    if (name.size() > 1 && name[0] == '_') {
        setOrAdd(xb::runtime().symbol(name.view().substr(1)), args.count() ? args[0] : Value());
        return args.count() ? args[0] : Value();
    }
    if (isTrue(lSend())) return Value();
    return xb::unknownMessage(className(), name, args);
}

Array browseHeaders(const Value& heads) {
    Array out;
    auto add = [&out](const Value& v) {
        Text t = xb::textOf(v);
        Text shown;
        for (char c : t.view())
            shown += c == ';' ? Text("\r\n") : Text(std::string_view(&c, 1));
        out.append(Value(shown));
    };
    if (heads.isText()) {
        const Text all = heads.text();
        std::string_view rest = all.view();
        while (true) {
            const std::size_t comma = rest.find(',');
            add(Value(Text(rest.substr(0, comma))));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    } else if (heads.isArray()) {
        for (const Value& h : heads.array())
            add(h);
    }
    return out;
}

void bindArrayBrowse(xb::Runtime& runtime); // array_table_browse.cpp

void bindArrayTable(xb::Runtime& rt) {
    rt.defineClass<TRddArray>("TRDDARRAY")
        .member("aData", &TRddArray::aData)
        .member("aFields", &TRddArray::aFields)
        .member("nRecno", &TRddArray::nRecno)
        .member("oBrw", &TRddArray::oBrw)
        .member("lEof", &TRddArray::lEof)
        .member("cSql", &TRddArray::cSql)
        .member("lSend", &TRddArray::lSend)
        .member("cTitle", &TRddArray::cTitle)
        .member("lMdi", &TRddArray::lMdi)
        .member("bRun", &TRddArray::bRun)
        .member("oWnd", &TRddArray::oWnd)
        .method("New", &TRddArray::New)
        .method("Replace", &TRddArray::Replace)
        .method("Append", &TRddArray::Append)
        .method("AddField", &TRddArray::AddField)
        .method({"DbSkip", "Skip"}, &TRddArray::DbSkip, xb::defaults(1))
        .method("Eof", &TRddArray::Eof)
        .method("Delete", &TRddArray::Delete)
        .method("GoTop", &TRddArray::GoTop)
        .method("GoBottom", &TRddArray::GoBottom)
        .method("Goto", &TRddArray::Goto)
        .method("RecCount", &TRddArray::RecCount)
        .method("LocateFor", &TRddArray::LocateFor)
        .method("DeleteFor", &TRddArray::DeleteFor)
        .method("SetEmpty", &TRddArray::SetEmpty)
        .method("Zap", &TRddArray::Zap)
        .method("FromCursor", &TRddArray::FromCursor)
        .method("FieldGet", &TRddArray::FieldGet)
        .method("SetArray", &TRddArray::SetArray)
        .method("SetUnique", &TRddArray::SetUnique)
        .method("FieldPos", &TRddArray::FieldPos)
        .method("WBrowse", &TRddArray::WBrowse)
        .method("CopyFrom", &TRddArray::CopyFrom)
        .method("Recno", &TRddArray::Recno)
        .method("IsDef", &TRddArray::IsDef)
        .method("End", &TRddArray::End)
        .method(
            "HandleEvent", +[](TRddArray&) { return Value(); })
        .otherwise(&TRddArray::otherMessage);
    bindArrayBrowse(rt);
}

} // namespace ui
