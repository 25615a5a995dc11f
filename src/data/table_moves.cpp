// TTABLE's moves by key on the server (GotoMax, GotoMin, GotoSkip, GetNext, GetPrev, SeekTable,
// DbSeek2), the copy of a table's row (CLONE), rows fetched from an open ODBC cursor (Load,
// CopiaReg), the connection check (ChkDsn), the row check (ChekSum), and the browse windows of the
// rows, which show them through the in-memory table's browse.
#include "core/call_stack.h"
#include "core/conversions.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/connection_registry.h"
#include "data/engine_literals.h"
#include "data/query_text.h"
#include "data/table.h"
#include "data/todbc.h"
#include "data/upcalls.h"
#include "data/values.h"

#include <utility>

namespace data {

using namespace xb;

namespace {

// The connection of the data source that holds a table: the dictionary's when the installation
// has one, else the company data source's.
Value tableConnection(const Text& table) {
    if (core::upcall::defined("GETODBC")) return core::upcall::connectionOf(table);
    return core::upcall::callByName("OPENODBC", {Value(Text("<"))});
}

std::vector<Text> keyNames(const Text& keys) {
    std::vector<Text> out;
    for (const Text& p : core::splitPieces(replaceAll(keys, "+", ","), ","))
        if (!p.trimmed().empty()) out.push_back(p.trimmed());
    return out;
}

// One column, or several compared as one text.
Text keyExpression(const Text& keys) {
    std::vector<Text> names = keyNames(keys);
    if (names.size() <= 1) return keys.trimmed();
    Text joined;
    for (const Text& n : names)
        joined += (joined.empty() ? "" : ",") + n;
    return " CONCAT(" + joined + ")";
}

// The condition's body without its leading WHERE.
Text whereBody(const Text& where) {
    Text w = where.trimmed();
    if (w.upper().startsWith("WHERE ")) w = w.substr(6).trimmed();
    return w;
}

// The query up to and including " FROM ", then the table and the condition.
Text requery(TTable& t, const Text& where, const Text& condition) {
    Text sql = t.cSql();
    std::size_t from = findOutsideQuotes(sql, " FROM ");
    Text head = from == Text::npos ? Text("SELECT * FROM ") : sql.substr(0, from + 6);
    Text body = whereBody(where);
    // The caller's condition stays one condition, whatever ORs it holds.
    return head + " " + t.cTable() + " WHERE " + (body.empty() ? Text() : "(" + body + ") AND ") + condition;
}

Value currentKey(TTable& t, const Text& field) {
    std::vector<Text> names = keyNames(field);
    if (names.size() == 1) return t.FieldGet(Value(names[0]));
    Text joined;
    for (const Text& n : names)
        joined += core::asText(t.FieldGet(Value(n)));
    return Value(joined);
}

Value emptyLike(TTable& t, const Text& field) {
    long long at = keyNames(field).size() == 1 ? t.FieldPos(Value(field.trimmed())) : 0;
    if (at == 0) return Value(Text());
    Array col = t.columns()[static_cast<std::size_t>(at - 1)].array();
    return emptyOfColumn(textOf(col.at1(colType)).trimmed().upper(), TTable::number(col.at1(colLength)),
                         TTable::number(col.at1(colDecimals)));
}

// The operator and the literal of a value, for the engine that the table's connection reaches.
Text comparisonFor(TTable& t, const Text& op, const Value& value) {
    if (!t.oOdbc().isObject()) t.oOdbc = tableConnection(t.cTable());
    return exactComparisonOn(t.oOdbc(), op, value, t.engine());
}

Value serverValue(TTable& t, const Text& statement) {
    if (!t.oOdbc().isObject()) t.oOdbc = tableConnection(t.cTable());
    if (!t.oOdbc().isObject()) return Value();
    return send(t.oOdbc(), "QueryData", {Value(statement)});
}

void endCursor(TTable& t) {
    if (Object* cursor = t.oCursor().object()) {
        Value handle = cursor->get(runtime().symbol("hStmt"));
        if (!handle.isNil() && !(handle.isNumber() && handle.number() == 0)) send(t.oCursor(), "End");
    }
}

bool gotoExtreme(TTable& t, const Value& fieldArg, const Value& whereArg, bool max) {
    Text field = fieldArg.isText() && !fieldArg.text().trimmed().empty() ? fieldArg.text().trimmed()
                                                                         : keyExpression(t.cPrimary());
    Text where = whereArg.isText() ? whereArg.text().trimmed() : Text();
    if (!where.empty() && findOutsideQuotes(where, "WHERE") == Text::npos) where = " WHERE " + where;
    endCursor(t);
    Value value = serverValue(t, "SELECT " + Text(max ? "MAX(" : "MIN(") + field + ") AS cField " + " FROM " +
                                     t.cTable() + (where.empty() ? Text() : " " + where.trimmed()));
    if (value.isNil()) value = emptyLike(t, field);
    Text condition = field.trimmed() + comparisonFor(t, "=", value);
    if (whereBody(where) == condition) where = Text();
    t.cSql = requery(t, where, condition);
    t.Reload();
    t.GoTop();
    t.lEof = max;
    t.lBof = !max;
    return !core::isEmpty(value);
}

bool gotoSkip(TTable& t, long long n, const Value& fieldArg, const Value& whereArg) {
    Text field = fieldArg.isText() && !fieldArg.text().trimmed().empty() ? fieldArg.text().trimmed()
                                                                         : keyExpression(t.cPrimary());
    Text body = whereBody(whereArg.isText() ? whereArg.text() : Text());
    Value key = currentKey(t, fieldArg.isText() && !fieldArg.text().trimmed().empty() ? field : t.cPrimary());
    // The neighbour is sought under the same condition that the new query keeps.
    Text ask = "SELECT " + Text(n < 0 ? "MAX(" : "MIN(") + field + ") " + " FROM " + t.cTable() + " WHERE  " +
               field + comparisonFor(t, n < 0 ? "<" : ">", key) +
               (body.empty() ? Text() : " AND (" + body + ")");
    Value value = serverValue(t, ask);
    if (value.isNil() || core::isEmpty(value)) {
        if (n > 0)
            t.lEof = true;
        else
            t.lBof = true;
        return true;
    }
    t.cSql = requery(t, body, field + comparisonFor(t, "=", value));
    t.Reload();
    t.GoTop();
    t.lBof = false;
    t.lEof = false;
    return true;
}

Value getNeighbour(TTable& t, const Value& fieldArg, const Value& valueArg, bool next) {
    Text field = fieldArg.isText() && !fieldArg.text().trimmed().empty() ? fieldArg.text().trimmed()
                                                                         : keyExpression(t.cPrimary());
    Value value = valueArg.isNil() ? currentKey(t, field) : valueArg;
    return serverValue(t, "SELECT " + Text(next ? "MIN(" : "MAX(") + field + ") FROM " + t.cTable() +
                              " WHERE " + field + comparisonFor(t, next ? ">" : "<", value));
}

// The query with its condition replaced by `condition`, and its rows.
bool reloadWhere(TTable& t, const Text& condition) {
    Text sql = t.cSql();
    std::size_t at = findOutsideQuotes(sql, " WHERE ");
    if (at == Text::npos) {
        for (std::string_view tail : {" ORDER BY ", " GROUP BY ", " LIMIT "})
            if (std::size_t cut = findOutsideQuotes(sql, tail); cut != Text::npos && cut < at) at = cut;
        sql = (at == Text::npos ? sql : sql.substr(0, at)) + " WHERE ";
    } else {
        sql = sql.substr(0, at + 7);
    }
    t.cSql = sql + condition;
    t.Reload();
    t.lFound = t.RecCount() > 0;
    t.GoTop();
    return t.lFound();
}

// A lookup field (a TBmpGet) whose value was not found opens its lookup: the focus comes back to
// the field, whose button the user needs next, F6 (the button's key) is posted to it, and the key
// that left it is forgotten. True, so that its validation lets it go.
bool openLookup(const Value& field) {
    Object* get = field.object();
    if (!get || !get->klass() || !get->klass()->isKindOf("TBMPGET")) return false;
    get->set(runtime().symbol("oJump"), field);
    send(field, "PostMsg", {Value(256LL), Value(117LL), Value(0LL)}); // WM_KEYDOWN, VK_F6
    get->set(runtime().symbol("nLastKey"), Value(0LL));
    return true;
}

Value seekTable(TTable& t, const Text& field, const Value& getOrValue, Value value, const Value& browse) {
    Object* get = getOrValue.object();
    if (get) {
        Value key = get->get(runtime().symbol("nLastKey"));
        long long last = key.isNumber() ? key.integer() : 0;
        if (last != 13 && last != 9) return Value(true);
        if (value.isNil()) value = send(getOrValue, "VarGet");
    } else if (value.isNil()) {
        value = getOrValue;
    }
    const bool found = reloadWhere(t, keyExpression(field).trimmed() + comparisonFor(t, "=", value));
    if (browse.isObject()) send(browse, "Refresh");
    if (!found && get && openLookup(getOrValue)) return Value(true);
    return Value(found);
}

// Whether the server holds a row for the value, by the condition GenSeek builds on the first
// column of the index; the rows in memory stay as they are.
bool dbSeek2(TTable& t, const Value& value, const Value&, const Value& index) {
    if (!t.oOdbc().isObject()) t.oOdbc = tableConnection(t.cTable());
    if (!t.oOdbc().isObject()) return false;
    Value condition = send(Value(&t), "GenSeek", {value, index});
    Text text = textOf(condition).trimmed();
    if (text.empty()) return false;
    // An ODBC connection answers for its own index key.
    if (dynamic_cast<TOdbc*>(t.oOdbc().object()))
        return isTrue(
            send(t.oOdbc(), "DbSeek",
                 {Value(t.cTable()), value, Value(), index.isNumber() ? index : Value(1), Value(text)}));
    Value keys = send(t.oOdbc(), "IndexKey", {Value(t.cTable()), index.isNumber() ? index : Value(1)});
    Text key = replaceAll(textOf(keys).trimmed(), " + ", ",");
    if (key.empty()) return false;
    Value row =
        send(t.oOdbc(), "QueryRow", {Value("SELECT " + key + " FROM " + t.cTable() + " WHERE " + text)});
    return row.isArray() && !row.array().empty();
}

Value cloneRow(TTable& t, const Value& messageArg) {
    const bool message = messageArg.isLogical() ? messageArg.logical() : true;
    if (t.cSql().find('*') == Text::npos) {
        if (message)
            core::upcall::showInformation("Clonar Registro requiere SELECT * FROM " + t.cTable(), "CLONE");
        return Value();
    }
    if (t.RecCount() == 0 || t.Recno() < 1 || t.Recno() > t.RecCount()) {
        if (message) core::upcall::showInformation("No hay Registros para clonar", "CLONE");
        return Value();
    }
    Array row = t.rows()[static_cast<std::size_t>(t.Recno() - 1)].array();
    Array cols = t.columns();
    Ref<TTable> clone = make<TTable>();
    clone->New(Value(), Value("SELECT * FROM " + t.cTable()), t.oOdbc(), Value(), Value(1),
               Value(t.cPrimary()), Value(), Value(false), Value(false));
    clone->rows().append(Value(Array(clone->columns().size())));
    clone->GoTo(1);
    clone->AppendBlank();
    for (std::size_t i = 0; i < cols.size() && i < row.size(); ++i) {
        Value name = cols[i].array().at1(colName);
        if (clone->FieldPos(name) > 0) clone->Replace(name, row[i], Value(), Value(), Value());
    }
    return Value(clone.get());
}

bool loadRows(TTable& t, const Value& countArg) {
    const long long wanted = countArg.isNumber() ? countArg.integer() : 1;
    Value cursor = t.oCursor();
    if (!cursor.isObject()) return false;
    long long fetched = 0;
    while (wanted == 0 || fetched < wanted) {
        Value more = send(cursor, "Fetch");
        if (!(more.isLogical() && more.logical())) break;
        ++fetched;
        Array cols = t.columns();
        for (std::size_t i = 0; i < cols.size(); ++i) {
            Value v = send(cursor, "GetValue", {Value(static_cast<long long>(i + 1))});
            t.buffers()[i].array()[bufValue - 1] = v;
        }
    }
    return wanted == 0 ? true : fetched == wanted;
}

bool copiaReg(TTable& t, const Value& from) {
    auto* source = dynamic_cast<TTable*>(from.object());
    if (!source) return false;
    Value cursor = source->oCursor();
    Array common;
    for (const Value& c : source->columns())
        if (t.FieldPos(c.array().at1(colName)) > 0) common.append(c.array().at1(colName));
    t.aFieldsNew = Value(common);
    long long copied = 0;
    while (cursor.isObject()) {
        Value more = send(cursor, "Fetch");
        if (!(more.isLogical() && more.logical())) break;
        t.AppendBlank();
        for (const Value& name : common) {
            long long at = source->FieldPos(name);
            t.Replace(name, send(cursor, "GetValue", {Value(at)}), Value(), Value(), Value());
        }
        if (t.Commit(Value(), false, Value(), false, Value())) ++copied;
    }
    core::upcall::showInformation(Text(std::to_string(copied)) + " copiados", "CopiaReg");
    return true;
}

bool chkDsn(TTable& t) {
    checkTableConnection(t);
    return true;
}

Value chekSum(TTable& t) {
    Value value = runtime().call("VXCHEKSUM", Args(std::vector<Value>{Value(&t)}.data(), 1));
    t.nChekSum = value;
    if (!t.cFieldChkSum().trimmed().empty())
        t.Replace(Value(t.cFieldChkSum()), value, Value(), Value(), Value());
    return value;
}

// WBrowse(lMdi, cTitle): the rows in the in-memory table's browse, titled by default with the
// table's description ("{oVx:" + table + "}" expanded).
Value browseRows(TTable& t, bool mdi, const Value& title) {
    Text shown = textOf(title);
    if (!title.isText())
        shown = "Title: " + core::asText(call("GETFROMVAR", {Value("{oVx:" + t.cTable() + "}")}));
    return upcall::browseTable(Value(&t), shown, Value(mdi));
}

// ViewArray(): the rows in the array browse, titled with the table's name.
Value viewRows(TTable& t) {
    return upcall::browseTable(Value(&t), t.cTable(), Value());
}

} // namespace

ConnectionCheck checkTableConnection(TTable& t) {
    if (t.native()) return ConnectionCheck::Usable;
    const Value held = t.oOdbc();
    Object* c = held.object();
    bool usable = c != nullptr, dropped = false;
    if (usable && isTrue(c->get(runtime().symbol("lAbort")))) usable = false;
    // A connection the server dropped still gives statement handles: only its driver can tell.
    if (auto* odbc = dynamic_cast<TOdbc*>(c);
        usable && odbc && odbc->lSuccess() && odbc->connection && odbc->connection->dead()) {
        usable = false;
        dropped = true;
    }
    if (usable) {
        Value handle = send(held, "AllocStatement");
        usable = handle.isNumber() && handle.integer() != 0;
        if (usable) send(held, "DropStatement", {handle});
    }
    if (usable) return ConnectionCheck::Usable;
    // The server ended the table's lock and any transaction along with the connection.
    const bool lostWork = dropped && (t.lLock() || transactionOpenOn(c));
    if (dropped) {
        t.lLock = false;
        dropConnection(c);
    }
    t.oOdbc = tableConnection(t.cTable());
    if (!liveConnection(t.oOdbc())) return ConnectionCheck::Unusable;
    if (!dropped) return ConnectionCheck::Usable;
    return lostWork ? ConnectionCheck::LostWork : ConnectionCheck::Reconnected;
}

void bindTableMoves(ClassBuilder<TTable>& b) {
    b.method(
         "GotoMax", +[](TTable& t, const Value& f, const Value& w,
                        const Value& m) { return gotoExtreme(t, f, w, !m.isLogical() || m.logical()); })
        .method(
            "GotoMin", +[](TTable& t, const Value& f, const Value& w) { return gotoExtreme(t, f, w, false); })
        .method("GotoSkip", &gotoSkip, defaults(1))
        .method(
            "GetNext", +[](TTable& t, const Value& f, const Value& v,
                           const Value& n) { return getNeighbour(t, f, v, !n.isLogical() || n.logical()); })
        .method(
            "GetPrev",
            +[](TTable& t, const Value& f, const Value& v) { return getNeighbour(t, f, v, false); })
        .method("SeekTable", &seekTable)
        .method("DbSeek2", &dbSeek2)
        .method("CLONE", &cloneRow)
        .method("Load", &loadRows)
        .method("CopiaReg", &copiaReg)
        .method("ChkDsn", &chkDsn)
        .method("ChekSum", &chekSum)
        .method("WBrowse", &browseRows)
        .method("ViewArray", &viewRows)
        .method(
            "ViewIntRef", +[](TTable& t) {
                send(Value(&t), "IsChkIntRef");
                return call("VIEWARRAY", {t.aIntRef(), Value(t.cTable())});
            });
}

} // namespace data
