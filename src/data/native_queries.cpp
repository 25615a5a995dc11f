// The my* functions of the native road: statements and counts on a table's database, the
// structure and rows of a statement, and the conversions of fetched rows to the system's types.
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/cursor_columns.h"
#include "data/ms_database.h"
#include "data/mysql_table.h"
#include "data/native_server.h"
#include "data/query_text.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "data/values.h"
#include "script/runner.h"

#include <charconv>
#include <utility>

namespace data {

using namespace xb;

namespace {

// The cast gives null for an object of another class, so callers use this both as the type test
// and as the accessor.
TMSDataBase* databaseOf(const Value& v) {
    return dynamic_cast<TMSDataBase*>(v.deref().object());
}

// A database passed in wins; without one, the table's name decides which database to open. False
// covers both a database that could not be opened and a statement that failed.
bool myExecute(const Text& table, const Text& statement, Value database, const Value& showError) {
    // d is a raw pointer into the object that db holds, so db has to stay in scope as long as d is
    // used.
    Value db = databaseOf(database) ? database.deref() : tableDatabase(table);
    TMSDataBase* d = databaseOf(db);
    return d && d->ExecSQL(Value(statement), isTrue(showError, true));
}

// The result starts with a blank so that it can follow a table name directly: "CODE=1" gives "
// WHERE CODE=1", "where CODE=1" gives " where CODE=1", and a blank condition stays empty.
Text whereClause(const Text& where) {
    const Text w = where.trimmed();
    // The blank after WHERE is part of the test, so a column whose name merely begins that way
    // still gets the keyword: "WHEREABOUTS=1" becomes " WHERE WHEREABOUTS=1".
    if (w.empty() || w.upper().startsWith("WHERE ")) return w.empty() ? w : " " + w;
    return " WHERE " + w;
}

// nRecCount is cleared before the query runs. The two unnamed parameters are accepted and ignored.
Value mySqlGet(const Text& table, const Text& fields, const Text& where, bool, const Value&) {
    nRecCount.setValue(Value(0));
    return core::upcall::sqlGet(table, fields, whereClause(where));
}

// A result that is not a number counts as 0, so a query that yields no number looks the same as
// one that matches no rows.
long long myCount(const Text& table, const Text& where) {
    const Value n = core::upcall::sqlGet(table, "COUNT(*)", whereClause(where));
    return n.isNumber() ? n.integer() : 0;
}

bool isMySqlGet(const Text& table, const Text& field, const Value& value, const Value&) {
    return myCount(table, field.trimmed() + "=" + sql::literalOf(value, sql::Escaping::Backslash)) > 0;
}

// A cell as the server sent it, for rows that CTOXBASE converts later: its text, NIL for NULL.
Value serverText(std::optional<std::string_view> bytes) {
    // NULL must stay NIL and not become an empty text: cToXbase later passes NIL on to cellValue
    // as a missing value.
    return bytes ? Value(Text(*bytes)) : Value();
}

// The columns of a fetched result as the cursors describe them.
std::optional<std::vector<sql::Column>> describe(TMSDataBase& db, const Text& statement, Array& rows,
                                                 bool convert) {
    // The databases share one server connection, so this one is made current before the statement
    // runs. A missing connection, a failed Select and a failed query all give nullopt.
    sql::TMSConnect* c = db.connect();
    if (!c || !db.Select()) return std::nullopt;
    auto result = c->connection.query(statement.view());
    if (!result) return std::nullopt;
    std::vector<sql::Column> columns =
        nativeCursorColumns(result->columns(), aLogico.value().isArray() ? aLogico.value().array() : Array{});
    // The caller's rows are replaced only once the query has succeeded. After a nullopt they are
    // as they were.
    rows = Array{};
    rows.items().reserve(result->rowCount());
    for (std::size_t r = 0; r < result->rowCount(); ++r) {
        // Each row needs its own Array. Copies share their elements, which is what lets setLogico
        // and cToXbase change rows in place, so one reused Array would make all rows alike.
        Array row(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i)
            row[i] = convert ? cellValue(columns[i], result->bytes(r, i)) : serverText(result->bytes(r, i));
        rows.append(Value(row));
    }
    // The columns come back even when there are no rows, which is what lets myStruct ask with
    // LIMIT 0.
    return columns;
}

// Filled and searched by myStruct only. An entry is kept as first read, so a table altered
// afterwards still shows its earlier structure here.
struct StructCache {
    Array entries; // {TABLE, structure}
};

// The xBase structure of a statement; statements that select every column are cached by table.
Value myStruct(const Text& statement, Value cache) {
    // Upper case makes the cache key the same however the statement spells the table.
    const Text table = statementTable(statement).upper();
    // The star must stand between blanks: "SELECT * FROM T" qualifies, "SELECT COUNT(*) FROM T"
    // does not. Caching a partial column list under the table's name would give later callers an
    // incomplete structure.
    const bool everyColumn = findOutsideQuotes(statement, " * ") != Text::npos;
    Array& entries = runtimeState<StructCache>().entries;
    if (everyColumn)
        for (const Value& e : entries)
            if (textOf(e.array()[0]) == table) return e.array()[1];
    TMSDataBase* db = databaseOf(tableDatabase(table));
    // The cache parameter is not the StructCache above: it is the caller's fallback, returned when
    // the table cannot be found and the value is an array.
    if (!db || !db->ExistTable(table)) return cache.deref().isArray() ? cache.deref() : Value(Array{});
    Array rows;
    // Only the column descriptions are wanted, so "SELECT * FROM T" is sent as "SELECT * FROM T
    // LIMIT 0". A statement with its own LIMIT is left alone, as a second one would be a syntax
    // error.
    auto columns = describe(
        *db, findOutsideQuotes(statement, " LIMIT ") == Text::npos ? statement + " LIMIT 0" : statement, rows,
        true);
    if (!columns) {
        // describe also fails when there is no connection, so c is tested before its error text is
        // read.
        sql::TMSConnect* c = db->connect();
        core::upcall::messageBox("MSGSTOP", (c ? c->GetError() : Text()) + "\r\n" + statement, "NO ABRIO");
        return Value(Array{});
    }
    Array structure = structureOf(*columns);
    // Reached only after a successful read, so a failure is never cached and the next call asks
    // the server again.
    if (everyColumn) entries.append(Value(Array{Value(table), Value(structure)}));
    return Value(structure);
}

// core::cSql is set before anything can fail, so it holds the statement even when the result is
// empty. With convert false the rows keep the server's text, ready for CTOXBASE.
Array aQuery(const Text& statement, Value database, const Value& convert, const Value&) {
    core::cSql.setValue(Value(statement));
    Value db = databaseOf(database) ? database.deref() : tableDatabase(statementTable(statement));
    TMSDataBase* d = databaseOf(db);
    if (!d) return Array{};
    Array rows;
    if (!describe(*d, statement, rows, isTrue(convert, true))) return Array{};
    return rows;
}

Array mySqlArray(const Text& statement) {
    return aQuery(statement, Value(), Value(true), Value());
}

// SETLOGICO: a numeric column of length 1 becomes a logical when the list is empty or names it.
Array setLogico(Array fields, const Text&) {
    const Array logical = aLogico.value().isArray() ? aLogico.value().array() : Array{};
    for (Value& f : fields.items()) {
        if (!f.isArray() || f.array().size() < 3) continue;
        // column shares its elements with the entry in fields, so the new letter written below
        // shows in the array that is returned.
        Array column = f.array();
        if (textOf(column[1]) != "N" || !column[2].isNumber() || column[2].integer() != 1) continue;
        bool listed = logical.size() == 0;
        const Text name = textOf(column[0]).trimmed().upper();
        for (std::size_t i = 0; i < logical.size() && !listed; ++i) {
            const Value& e = logical[i];
            // A list entry is either the name itself or an array whose second element is the name.
            // With such an entry for ACTIVE, {"ACTIVE", "N", 1} becomes "L", while {"QTY", "N", 5}
            // is passed over for its length.
            listed =
                textOf(e.isArray() && e.array().size() >= 2 ? e.array()[1] : e).trimmed().upper() == name;
        }
        if (listed) column[1] = Value(Text("L"));
    }
    return fields;
}

// VALTOX: 0 for no value, the numeric value of a text; any other value shows its type.
Value valToX(Value value) {
    const Value& v = value.deref();
    if (v.isNil()) return Value(0);
    if (v.isText()) {
        const Text t = v.text().trimmed();
        double d = 0;
        // Parsing stops at the first character that does not fit: "12abc" gives 12, and a text
        // with no leading number leaves d at 0.
        std::from_chars(t.data(), t.data() + t.size(), d);
        const std::size_t point = t.find('.');
        // Width and decimals are taken from the text: "12.50" has 5 characters with the point at
        // index 2, so it becomes 12.5 with width 5 and 5 - 2 - 1 = 2 decimals.
        if (point == Text::npos) return Value::integer(static_cast<long long>(d), 10);
        return Value::number(d, static_cast<int>(t.size()), static_cast<int>(t.size() - point - 1));
    }
    // Numbers reach this box too, which is why cToXbase keeps a number itself and does not send it
    // here.
    core::upcall::messageBox("MSGALERT", Text(std::string(1, v.typeLetter())), "UVALUE");
    return v.isNumber() ? v : Value(0);
}

// CTOXBASE: fetched rows (server text) into the system's types, in place.
Array cToXbase(Array rows, const Array& fields, const Text& table) {
    std::vector<sql::Column> columns;
    // This block text is only written to a file when one of the two settings below is on; the
    // conversion itself is done by the loop over rows. For a C and an N field it reads "{|a| a[1]
    // := PadR(a[1]), a[2] := VALTOX(a[2]) }".
    Text expression = "{|a| ";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        Array f = fields[i].array();
        sql::Column c;
        c.name = textOf(f[0]);
        const Text letter = textOf(f[1]);
        c.letter = letter.empty() ? 'U' : letter[0];
        c.length = f.size() > 2 && f[2].isNumber() ? static_cast<int>(f[2].integer()) : 0;
        c.decimals = f.size() > 3 && f[3].isNumber() ? static_cast<int>(f[3].integer()) : 0;
        c.fixedWidth = c.letter == 'C';
        columns.push_back(c);
        const Text n = Text(std::to_string(i + 1));
        expression +=
            (i ? ", " : "") + Text(c.letter == 'L'   ? "a[" + n.str() + "] := (a[" + n.str() + "] = \"1\")"
                                   : c.letter == 'N' ? "a[" + n.str() + "] := VALTOX(a[" + n.str() + "])"
                                   : c.letter == 'D' ? "a[" + n.str() + "] := SQLTODATE(a[" + n.str() + "])"
                                                     : "a[" + n.str() + "] := PadR(a[" + n.str() + "])");
    }
    expression += " }";
    if (isTrue(lVxXbase.value(), false) || isTrue(lSaveSqlFile.value(), false))
        writeTempFile("CTOXBASE_" + table.trimmed() + ".TXT", expression);
    for (Value& r : rows.items()) {
        if (!r.isArray()) continue;
        Array row = r.array();
        for (std::size_t i = 0; i < columns.size() && i < row.size(); ++i) {
            // v is a copy because cellValue reads a view of its text while the cell is being
            // assigned.
            const Value v = row[i];
            // In a numeric column NIL turns into 0 through valToX. Text goes on to cellValue like
            // the other types.
            if (columns[i].letter == 'N' && !v.isText())
                row[i] = v.isNumber() ? v : valToX(v); // a number stays as it is
            else if (v.isText() || v.isNil())
                row[i] = cellValue(columns[i], v.isText() ? std::optional<std::string_view>(v.text().view())
                                                          : std::nullopt);
        }
    }
    return rows;
}

// The block is called for its effect on each element and its result is dropped. Without a block
// the data comes back untouched.
Value xData(const Array& data, Value block) {
    if (!block.deref().isBlock()) return Value(data);
    for (const Value& v : data) {
        std::vector<Value> args{v};
        block.deref().block()(Args(args));
    }
    return Value(data);
}

} // namespace

void bindNativeQueries(Runtime& rt) {
    rt.function("MYEXECUTE", &myExecute, defaults("", "", Value(), true));
    rt.function("MYSQLGET", &mySqlGet, defaults("", "", "", false, Value()));
    rt.function("MYCOUNT", &myCount, defaults("", ""));
    rt.function("ISMYSQLGET", &isMySqlGet);
    rt.function("MYSTRUCT", &myStruct, defaults("", Array{}));
    rt.function("AQUERY", &aQuery, defaults("", Value(), true, Value()));
    rt.function("MY_SQLARRAY", &mySqlArray);
    rt.function("MYLOADTABLES", [] {
        // The list is fixed and is returned whether or not the connection succeeds.
        mysqlStart(true);
        return Array{Value(Array{Value(Text("0001")), Value(Text("VXTABLAS"))})};
    });
    rt.function("MYSQLCURSOR", [](const Value&) { return true; });
    rt.function("SETLOGICO", &setLogico);
    rt.function("CTOXBASE", &cToXbase);
    rt.function("XDATA", &xData);
    rt.function("VALTOX", &valToX);
    rt.function("MYSQLCHKCONN", [](Value p1, Value p2) {
        // The installation's check, when it has one.
        return script::runInstallationScript("MYSQLCHKCONN",
                                             {std::move(p1), std::move(p2), aDataBase.value()});
    });
}

} // namespace data
