/*
 * Runs one statement on an ODBC connection and hands its rows over once, front to back, as arrays
 * of converted values. New allocates the handle, executes the statement and describes the columns;
 * Fetch then puts one row at a time in aBuffer, where GetValue and column names sent as messages
 * read it, while aFill returns the remaining rows together. hStmt is the shared state: it is 0
 * after a failed New, at the end of the rows or after DropStatement, and reading then yields no
 * more rows. The current row can also be compared with its table, or reloaded from it, by primary
 * key, through statements separate from the cursor's own.
 */
#include "data/tdbodbc_direct.h"

#include "core/upcalls.h"
#include "data/cursor_columns.h"
#include "data/query_text.h"
#include "data/todbc.h"

#include <utility>

namespace data {

using namespace xb;

namespace {} // namespace

// Null when oConnect holds no TOdbc, so callers test the result before use.
TOdbc* TDbOdbcDirect::connection() const {
    return dynamic_cast<TOdbc*>(oConnect().deref().object());
}

// Returns the object itself even when it fails; the caller tells failure by hStmt being 0.
Value TDbOdbcDirect::New(const Text& statement, Value connectionValue) {
    oConnect = connectionValue.deref();
    cSelect = statement;
    cFileName = statementTable(statement);
    TOdbc* c = connection();
    if (!c) return Value(this);
    // Taken over before describeColumns runs, because the flag decides how the columns are
    // described.
    lDateAsStr = c->lDateAsStr();
    hStmt = c->AllocStatement();
    if (hStmt() == 0) return Value(this);
    if (!c->Execute(statement, "TDbOdbcDirect:New()", Value(hStmt()))) {
        // A handle whose statement failed is given back at once, and hStmt is zeroed so that no
        // later call reads from it or drops it again.
        c->DropStatement(Value(hStmt()));
        hStmt = 0;
        return Value(this);
    }
    describeColumns();
    return Value(this);
}

// Needs a live handle and does its work once. described_ is never reset, so the column data stays
// available after the handle is dropped, and the reading methods can call this freely.
void TDbOdbcDirect::describeColumns() {
    TOdbc* c = connection();
    if (described_ || !c || hStmt() == 0) return;
    described_ = true;
    columns_ = c->cursorColumns(hStmt(), lDateAsStr());
    aFields = c->CursorFields(Value(hStmt()), Value(lDateAsStr()));
    Array names;
    for (const sql::Column& col : columns_)
        names.append(Value(col.name));
    aScanFields = names;
    // Until the first Fetch the buffer holds one empty value per column, so a read by name or
    // position gives a value of the column's type rather than NIL.
    Array empty(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i)
        empty[i] = emptyValue(columns_[i]);
    aBuffer = empty;
    aIsNull = Array(columns_.size());
}

void TDbOdbcDirect::End() {
    DropStatement();
    // Nothing here creates a timer; one that was stored in oTimer from outside is ended with the
    // cursor.
    if (oTimer().isObject()) runtime().send(oTimer(), "End", Args());
    oTimer = Value();
}

bool TDbOdbcDirect::Execute(const Text& statement) {
    TOdbc* c = connection();
    // Passes no handle, unlike New, so hStmt stays as it was.
    return c && c->Execute(statement, "TDbOdbcDirect:Execute()", Value());
}

long long TDbOdbcDirect::AllocStatement() {
    // The new handle goes to the caller and is not stored in hStmt; DropStatement will not release
    // it.
    TOdbc* c = connection();
    return c ? c->AllocStatement() : 0;
}

void TDbOdbcDirect::DropStatement() {
    // Can be called repeatedly: the zero left by the first call makes the next one do nothing.
    if (TOdbc* c = connection(); c && hStmt()) c->DropStatement(Value(hStmt()));
    hStmt = 0;
}

Array TDbOdbcDirect::CursorFields() {
    describeColumns();
    return aFields();
}

// The current row, NULL read as the column's empty value.
Array TDbOdbcDirect::fetchRow() {
    TOdbc* c = connection();
    sql::OdbcStatement* s = c ? c->statement(Value(hStmt())) : nullptr;
    // columns_ sets the width of the row, so describeColumns must have run before; without it the
    // row would come out empty.
    Array row(columns_.size());
    Array nulls(columns_.size());
    for (std::size_t i = 0; s && i < columns_.size(); ++i) {
        const auto bytes = s->data(i);
        // NULL and a stored empty value look alike in the row; aIsNull keeps them apart.
        nulls[i] = Value(!bytes.has_value());
        row[i] = bytes ? cellValue(columns_[i], std::string_view(*bytes)) : emptyValue(columns_[i]);
    }
    aIsNull = nulls;
    return row;
}

// Starts at the cursor's present position: after two calls of Fetch on a ten-row result it returns
// eight rows. aBuffer keeps its row, but aIsNull ends up describing the last row read here. A
// second call returns an empty array, the handle being gone.
Array TDbOdbcDirect::aFill() {
    describeColumns();
    Array rows;
    TOdbc* c = connection();
    sql::OdbcStatement* s = c ? c->statement(Value(hStmt())) : nullptr;
    if (!s) return rows;
    for (;;) {
        const int rc = s->fetch();
        // Success with information still delivers a row; any other code, end of data or error,
        // ends the loop.
        if (rc != sql::OdbcSuccess && rc != sql::OdbcSuccessWithInfo) break;
        rows.append(Value(fetchRow()));
    }
    DropStatement();
    return rows;
}

bool TDbOdbcDirect::Fetch() {
    describeColumns();
    TOdbc* c = connection();
    if (!c || hStmt() == 0 || !c->Fetch(Value(hStmt()))) {
        // End of rows and failure are handled alike: the handle is released, and aBuffer still
        // holds the last row fetched.
        DropStatement();
        return false;
    }
    aBuffer = fetchRow();
    return true;
}

Value TDbOdbcDirect::GetValue(Value column) {
    const Value& v = column.deref();
    // Accepts a position from 1 or a column name. An unknown name or another type becomes 0, which
    // the range check below turns into NIL.
    long long n = v.isNumber() ? v.integer() : v.isText() ? FieldPos(v.text()) : 0;
    if (n < 1 || static_cast<std::size_t>(n) > aBuffer().size()) return Value();
    return aBuffer()[static_cast<std::size_t>(n - 1)];
}

// Entries of aFields are read by an index from 0: name, type, length, decimals. Columns themselves
// count from 1, so column 3 is element 2.
Text TDbOdbcDirect::describe(long long n, std::size_t item) const {
    if (n < 1 || static_cast<std::size_t>(n) > aFields().size()) return Text();
    const Value v = aFields()[static_cast<std::size_t>(n - 1)].array()[item];
    return v.isText() ? v.text() : Text();
}

// A name holding blanks is written in square brackets.
Text TDbOdbcDirect::FieldName(long long n) const {
    const Text name = describe(n, 0);
    return name.find(' ') == Text::npos ? name : "[" + name + "]";
}

long long TDbOdbcDirect::FieldLen(long long n) const {
    if (n < 1 || static_cast<std::size_t>(n) > aFields().size()) return 0;
    return aFields()[static_cast<std::size_t>(n - 1)].array()[2].integer();
}

long long TDbOdbcDirect::FieldDec(long long n) const {
    if (n < 1 || static_cast<std::size_t>(n) > aFields().size()) return 0;
    return aFields()[static_cast<std::size_t>(n - 1)].array()[3].integer();
}

long long TDbOdbcDirect::FieldPos(const Text& name) const {
    // Only the wanted name is trimmed and put in upper case; the names in aScanFields are compared
    // as they stand. The result counts from 1, and 0 means not found.
    const Text wanted = name.trimmed().upper();
    for (std::size_t i = 0; i < aScanFields().size(); ++i)
        if (aScanFields()[i].text() == wanted) return static_cast<long long>(i) + 1;
    return 0;
}

Text TDbOdbcDirect::TableName() const {
    return statementTable(cSelect());
}

Array TDbOdbcDirect::PrimaryKeys() {
    // A key list that was found is kept for later calls; an empty one is not, so a table without a
    // key is asked again each time.
    if (aFldPrimary().size() > 0) return aFldPrimary();
    const Text table = TableName();
    TOdbc* c = connection();
    if (table.empty() || !c || !c->connection) {
        SQLAlert("Table name not found on 'SELECT' statement");
        return Array{};
    }
    sql::OdbcStatement s(*c->connection);
    Array keys;
    if (s.primaryKeys(table) >= 0)
        while (s.fetch() == sql::OdbcSuccess || s.error().code == sql::OdbcSuccessWithInfo) {
            // SQLPrimaryKeys returns the column name as its fourth field, index 3 here. It is put
            // in upper case to match what FieldPos looks for.
            const auto name = s.data(3);
            if (name) keys.append(Value(Text(*name).upper()));
        }
    aFldPrimary = keys;
    return keys;
}

// The current row read again by its primary key.
std::optional<Array> TDbOdbcDirect::rowByKey() {
    Array keys = PrimaryKeys();
    TOdbc* c = connection();
    if (keys.size() == 0 || !c || !c->connection) return std::nullopt;
    Text where;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const long long at = FieldPos(keys[i].text());
        // The key must be among the selected columns, since its value comes from aBuffer. Without
        // it there is no row to look up: RefreshCurrent then returns false and RecordHasChanged
        // true.
        if (at == 0) return std::nullopt;
        // Conditions are joined by AND from the second key on, so keys ID and LINE give ID=... AND
        // LINE=.... Trailing blanks of a text key are cut before it is quoted.
        const Value& v = aBuffer()[static_cast<std::size_t>(at - 1)];
        where += (i ? " AND " : "") + keys[i].text() + "=" +
                 c->connection->literal(v.isText() ? Value(v.text().trimmedRight()) : v);
    }
    sql::OdbcStatement s(*c->connection);
    const Text select = "SELECT * FROM " + TableName() + " WHERE " + where;
    if (s.execDirect(select.view()) < 0 || s.fetch() != sql::OdbcSuccess) return std::nullopt;
    const std::vector<sql::Column> cols = odbcCursorColumns(s.columns(), lDateAsStr(), c->mysql());
    Array row(columns_.size());
    // Values are matched by name because SELECT * may order columns differently: for a cursor on
    // NAME, ID over a table ID, NAME, the first cell comes from j = 1. A column the table does not
    // have, such as a computed one, keeps its empty value.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        row[i] = emptyValue(columns_[i]);
        for (std::size_t j = 0; j < cols.size(); ++j)
            if (cols[j].name == columns_[i].name) {
                const auto bytes = s.data(j);
                row[i] = bytes ? cellValue(columns_[i], std::string_view(*bytes)) : emptyValue(columns_[i]);
            }
    }
    return row;
}

bool TDbOdbcDirect::RefreshCurrent() {
    // This check comes first so that a missing key raises its own alert; rowByKey would only
    // report that no row was found.
    if (PrimaryKeys().size() == 0) {
        SQLAlert("No primary keys found on this table, RefreshCurrent not supported");
        return false;
    }
    auto row = rowByKey();
    if (!row) return false;
    aBuffer = *row;
    return true;
}

bool TDbOdbcDirect::RecordHasChanged() {
    if (PrimaryKeys().size() == 0) {
        SQLAlert("No primary keys found on this table, RecordHasChanged not supported");
        return false;
    }
    auto row = rowByKey();
    if (!row) return true; // gone
    Array now = aBuffer();
    // Both arrays follow columns_, so equal positions are the same column. Numbers that identical
    // tells apart still count as unchanged when their values are equal.
    for (std::size_t i = 0; i < now.size(); ++i)
        if (!identical(now[i], (*row)[i]) &&
            !(now[i].isNumber() && (*row)[i].isNumber() && now[i].number() == (*row)[i].number()))
            return true;
    return false;
}

// Fetches the rest of the rows, evaluating the block with the cursor for each; the number
// fetched. The rows come in one pass where a timer would bring them in steps.
long long TDbOdbcDirect::AutoFill(Value eval, long long, const Value&) {
    bTimerEval = eval.deref();
    long long n = 0;
    // Each row is in aBuffer before the block runs, so the block can read columns from the cursor
    // it receives. Without a block the rows are still consumed and counted, and the handle is
    // dropped at the end.
    while (Fetch()) {
        ++n;
        if (bTimerEval().isBlock()) {
            std::vector<Value> args{Value(this)};
            bTimerEval().block()(Args(args));
        }
    }
    return n;
}

void TDbOdbcDirect::SQLError(const Text& title) {
    if (TOdbc* c = connection()) c->NewError(title, Value(), Value(hStmt()), 0);
    cLastError = title;
}

void TDbOdbcDirect::SQLAlert(const Text& text) {
    // Alerts are off by default, so a caller normally learns of the failure from the return value
    // alone.
    if (lShowAlerts()) core::upcall::messageBox("MSGALERT", text, "ODBC Alert message");
}

Value TDbOdbcDirect::columnMessage(Symbol* message, Args args) {
    const Text name = message->name;
    // A leading underscore marks an assignment: _CITY with an argument sets column CITY in the
    // buffer, CITY reads it. An assignment without an argument falls through to the read. Nothing
    // is sent to the database.
    const bool assignment = name.startsWith("_");
    const long long at = FieldPos(assignment ? name.substr(1) : name);
    if (at == 0) return unknownMessage("TDBODBCDIRECT", name);
    if (assignment && args.count() >= 1) {
        Array buffer = aBuffer();
        buffer[static_cast<std::size_t>(at - 1)] = args[0];
        return args[0];
    }
    return aBuffer()[static_cast<std::size_t>(at - 1)];
}

void bindOdbcDirect(Runtime& rt) {
    auto b = rt.defineClass<TDbOdbcDirect>("TDBODBCDIRECT");
    b.member("hStmt", &TDbOdbcDirect::hStmt)
        .member("oConnect", &TDbOdbcDirect::oConnect)
        .member("oTimer", &TDbOdbcDirect::oTimer)
        .member("aFields", &TDbOdbcDirect::aFields)
        .member("aScanFields", &TDbOdbcDirect::aScanFields)
        .member("aFldPrimary", &TDbOdbcDirect::aFldPrimary)
        .member("aBuffer", &TDbOdbcDirect::aBuffer)
        .member("aIsNull", &TDbOdbcDirect::aIsNull)
        .member("aMyFldNames", &TDbOdbcDirect::aMyFldNames)
        .member("bTimerEval", &TDbOdbcDirect::bTimerEval)
        .member("cFileName", &TDbOdbcDirect::cFileName)
        .member("cAlias", &TDbOdbcDirect::cAlias)
        .member("cRDD", &TDbOdbcDirect::cRDD)
        .member("cSelect", &TDbOdbcDirect::cSelect)
        .member("cLastError", &TDbOdbcDirect::cLastError)
        .member("nWorkArea", &TDbOdbcDirect::nWorkArea)
        .member("nEditRecord", &TDbOdbcDirect::nEditRecord)
        .member("lDateAsStr", &TDbOdbcDirect::lDateAsStr)
        .member("lShowAlerts", &TDbOdbcDirect::lShowAlerts)
        .method("New", &TDbOdbcDirect::New)
        .method("End", &TDbOdbcDirect::End)
        .method("Execute", &TDbOdbcDirect::Execute)
        .method("AllocStatement", &TDbOdbcDirect::AllocStatement)
        .method("DropStatement", &TDbOdbcDirect::DropStatement)
        .method("CursorFields", &TDbOdbcDirect::CursorFields)
        .method("aFill", &TDbOdbcDirect::aFill)
        .method("Fetch", &TDbOdbcDirect::Fetch)
        .method("Load", &TDbOdbcDirect::Load)
        .method("GetValue", &TDbOdbcDirect::GetValue)
        .method("FieldName", &TDbOdbcDirect::FieldName)
        .method("FieldType", &TDbOdbcDirect::FieldType)
        .method("FieldLen", &TDbOdbcDirect::FieldLen)
        .method("FieldDec", &TDbOdbcDirect::FieldDec)
        .method("FieldPos", &TDbOdbcDirect::FieldPos)
        .method("FieldNames", &TDbOdbcDirect::FieldNames)
        .method("PrimaryKeys", &TDbOdbcDirect::PrimaryKeys)
        .method("TableName", &TDbOdbcDirect::TableName)
        .method("RefreshCurrent", &TDbOdbcDirect::RefreshCurrent)
        .method("RecordHasChanged", &TDbOdbcDirect::RecordHasChanged)
        .method("AutoFill", &TDbOdbcDirect::AutoFill, defaults(Value(), 5, Value()))
        .method("SQLError", &TDbOdbcDirect::SQLError, defaults("SQL Error"))
        .method("SQLAlert", &TDbOdbcDirect::SQLAlert)
        // Forward-only and read-only: moving and editing do nothing.
        .method(
            {"GoTop",    "GoBottom", "Goto",        "Skip",      "RecCount",  "Recno",    "Open",
             "Fill",     "Refresh",  "AddNew",      "Edit",      "Update",    "Cancel",   "Delete",
             "FieldPut", "FieldGet", "FieldIsNull", "GenAppend", "GenUpdate", "GenWhere", "GenCurRec"},
            +[](TDbOdbcDirect&, Args) { return Value(); })
        .otherwise(&TDbOdbcDirect::columnMessage);
}

} // namespace data
