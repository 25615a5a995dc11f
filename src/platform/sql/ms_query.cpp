/*
 * Keeps a statement's whole result in memory and moves a cursor over it. Open() fetches through
 * the connection found in oConnect, and GoTo() and Skip() then maintain recno_, eof_ and bof_,
 * which Read() and FieldGet() rely on. Scripts count rows and columns from 1 while the result
 * counts from 0, so the conversion happens at this border. With rows present, the end position is
 * the row count plus 1. TMSACursor takes all rows of an already opened query as one array.
 */
#include "platform/sql/ms_query.h"

#include "platform/xbase/error.h"

namespace sql {

// Stores the connection itself, not the database object it was reached through. A value that leads
// to no connection leaves oConnect as it was.
xb::Value TMSQuery::New(const xb::Value& database) {
    if (TMSConnect* c = connectionOf(database)) oConnect = xb::Value(c);
    return xb::Value(this);
}

TMSConnect* TMSQuery::connect(std::string_view) const {
    return connectionOf(oConnect());
}

bool TMSQuery::Open(const xb::Text& statement) {
    // Kept before anything can fail, so Refresh() can run the statement again after a failed
    // Open().
    cQuery = statement;
    // The old rows go first; a failed Open() therefore leaves an empty query and not the rows of
    // the previous statement.
    Free();
    TMSConnect* c = connect("OPEN");
    // Without a connection there is nothing to report an error on, so the answer is a plain false
    // with no box.
    if (!c) return false;
    result_ = c->connection.query(statement.view());
    if (!result_) return c->report(false);
    GoTo(1);
    return true;
}

// Leaves the rows, the position and cQuery untouched, so a script can run an update while it walks
// a result.
bool TMSQuery::ExecSql(const xb::Text& statement) {
    TMSConnect* c = connect("EXECSQL");
    return c && c->report(c->connection.execute(statement.view()));
}

bool TMSQuery::Refresh() {
    // Read before Open(), which moves to the first row.
    const long long at = recno_;
    if (!Open(cQuery())) return false;
    // Returns to the row number, not to the same record: from row 7, with 5 rows left, it lands on
    // row 5.
    GoTo(std::min(at, RecCount()));
    return true;
}

// Record number 0 marks a query without a result; an opened but empty one stands at 1. cQuery is
// kept.
void TMSQuery::Free() {
    result_.reset();
    recno_ = 0;
    eof_ = bof_ = true;
}

// Any number outside the rows leads to the end position: with 10 rows, both 0 and 15 give record
// 11 and eof_. An empty result sets both flags.
void TMSQuery::GoTo(long long n) {
    const long long count = RecCount();
    if (count == 0) {
        recno_ = 1;
        eof_ = bof_ = true;
        return;
    }
    bof_ = false;
    eof_ = n < 1 || n > count;
    recno_ = eof_ ? count + 1 : n;
}

long long TMSQuery::Skip(long long n) {
    const long long count = RecCount();
    if (count == 0) return 0;
    // The end counts as the row after the last, so with 10 rows Skip(-1) from there gives 11 - 1 =
    // 10, the last row.
    const long long from = eof_ ? count + 1 : recno_;
    long long to = from + n;
    if (to < 1) {
        // GoTo() clears bof_, so the flag has to be set after it. With the cursor on row 3,
        // Skip(-5) aims at -2, stops on row 1 and returns 1 - 3 = -2.
        GoTo(1);
        bof_ = true;
        return 1 - from;
    }
    if (to > count) {
        recno_ = count + 1;
        eof_ = true;
        return to - from;
    }
    GoTo(to);
    return n;
}

xb::Array TMSQuery::Read() const {
    if (!result_ || eof_) {
        // Past the end: a row of NIL, as many as the columns.
        return xb::Array(result_ ? result_->columns().size() : 0);
    }
    // eof_ is false only while recno_ lies between 1 and the row count, so this index is in range.
    return result_->row(static_cast<std::size_t>(recno_ - 1));
}

// A number is a position from 1, anything else a name compared trimmed and without regard to case.
// Of 3 columns, 3 gives index 2 and 4 gives npos. When names repeat, as in a join, the first
// column wins.
std::size_t TMSQuery::columnIndex(const xb::Value& given) const {
    const xb::Value& column = given.deref();
    if (!result_) return std::string_view::npos;
    const auto& cols = result_->columns();
    if (column.isNumber()) {
        const long long n = column.integer();
        return n >= 1 && n <= static_cast<long long>(cols.size()) ? static_cast<std::size_t>(n - 1)
                                                                  : std::string_view::npos;
    }
    const xb::Text wanted = column.text().trimmed().upper();
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i].name.upper() == wanted) return i;
    return std::string_view::npos;
}

xb::Value TMSQuery::FieldGet(const xb::Value& column) const {
    const std::size_t i = columnIndex(column);
    // npos also covers a missing result, so result_ can be used below without a test of its own.
    if (i == std::string_view::npos || eof_) return xb::Value();
    return result_->value(static_cast<std::size_t>(recno_ - 1), i);
}

xb::Text TMSQuery::FieldName(long long n) const {
    const std::size_t i = columnIndex(xb::Value(n));
    return i == std::string_view::npos ? xb::Text() : result_->columns()[i].name;
}

long long TMSQuery::FieldPos(const xb::Text& name) const {
    const std::size_t i = columnIndex(xb::Value(name));
    // Back to counting from 1, which leaves 0 free for "not found".
    return i == std::string_view::npos ? 0 : static_cast<long long>(i + 1);
}

// The first row from the top whose column holds the value (text compared without trailing
// blanks); the row becomes current. Not found: the position stays where it was.
bool TMSQuery::Find(xb::Value wanted, const xb::Value& column) {
    // NIL as the column means the first one.
    const std::size_t i = columnIndex(column.isNil() ? xb::Value(1) : column);
    if (i == std::string_view::npos) return false;
    const xb::Value& w = wanted.deref();
    for (std::size_t r = 0; r < result_->rowCount(); ++r) {
        const xb::Value v = result_->value(r, i);
        // Integers and doubles compare by value, but text never matches a number: "5" does not
        // find 5.
        bool same = false;
        if (v.isText() && w.isText())
            same = v.text().trimmedRight() == w.text().trimmedRight();
        else if (v.isNumber() && w.isNumber())
            same = v.number() == w.number();
        else if (v.type() == w.type())
            same = identical(v, w);
        if (same) {
            GoTo(static_cast<long long>(r) + 1);
            return true;
        }
    }
    return false;
}

// Takes all rows whatever the current one is, and does not move the cursor.
xb::Array TMSQuery::FillCursor() const {
    return result_ ? result_->rows() : xb::Array{};
}

// Needs a result but no rows, so an empty table still shows its structure.
xb::Array TMSQuery::Struct() const {
    return result_ ? xbaseStructure(result_->columns()) : xb::Array{};
}

xb::Array TMSQuery::ServerStruct() const {
    xb::Array out;
    if (!result_) return out;
    // Scripts read these entries by position, so their order must stay.
    for (const Column& c : result_->columns())
        out.append(xb::Array{xb::Value(c.name), xb::Value(c.serverType), xb::Value(c.length),
                             xb::Value(c.decimals), xb::Value(c.nullable), xb::Value(c.primaryKey),
                             xb::Value(c.autoIncrement)});
    return out;
}

// The position from 1 of the first such column; 0 when there is none or nothing is open.
long long TMSQuery::AutoIncrement() const {
    if (!result_) return 0;
    const auto& cols = result_->columns();
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i].autoIncrement) return static_cast<long long>(i) + 1;
    return 0;
}

// Names in the order of the result's columns; a key of several columns gives several names.
xb::Array TMSQuery::Keys() const {
    xb::Array out;
    if (!result_) return out;
    for (const Column& c : result_->columns())
        if (c.primaryKey) out.append(xb::Value(c.name));
    return out;
}

xb::Value TMSACursor::New(const xb::Value& query) {
    oQuery = query;
    return xb::Value(this);
}

// The query must have been opened before. The array is filled once, so after the query's Refresh()
// this has to be called again. On failure aCursor keeps its content.
bool TMSACursor::Open() {
    auto* q = dynamic_cast<TMSQuery*>(oQuery().deref().object());
    if (!q || !q->result()) return false;
    aCursor = q->FillCursor();
    return true;
}

void bindMsQuery(xb::Runtime& rt) {
    using xb::defaults;
    // Destroy, Close and End are further names of Free: they drop the rows, and the object can be
    // opened again.
    rt.defineClass<TMSQuery>("TMSQUERY")
        .member("oConnect", &TMSQuery::oConnect)
        .member("cQuery", &TMSQuery::cQuery)
        .method("New", &TMSQuery::New)
        .method("Open", &TMSQuery::Open)
        .method("ExecSql", &TMSQuery::ExecSql)
        .method("Refresh", &TMSQuery::Refresh)
        .method({"Free", "Destroy", "Close", "End"}, &TMSQuery::Free)
        .method("hResult", &TMSQuery::hResult)
        .method({"Read", "Row"}, &TMSQuery::Read)
        .method({"GoTo", "GoToId"}, &TMSQuery::GoTo)
        .method("GoTop", &TMSQuery::GoTop)
        .method("GoBottom", &TMSQuery::GoBottom)
        .method("Skip", &TMSQuery::Skip, defaults(1))
        .method("Eof", &TMSQuery::Eof)
        .method("Bof", &TMSQuery::Bof)
        .method({"RecCount", "LastRec"}, &TMSQuery::RecCount)
        .method({"Recno", "RecNo"}, &TMSQuery::Recno)
        .method("FCount", &TMSQuery::FCount)
        .method("FieldGet", &TMSQuery::FieldGet)
        .method("FieldName", &TMSQuery::FieldName)
        .method("FieldPos", &TMSQuery::FieldPos)
        .method("Find", &TMSQuery::Find)
        .method("FillCursor", &TMSQuery::FillCursor)
        .method("Struct", &TMSQuery::Struct)
        .method("ServerStruct", &TMSQuery::ServerStruct)
        .method("AutoIncrement", &TMSQuery::AutoIncrement)
        .method("Keys", &TMSQuery::Keys);

    rt.defineClass<TMSACursor>("TMSACURSOR")
        .member("oQuery", &TMSACursor::oQuery)
        .member("aCursor", &TMSACursor::aCursor)
        .method("New", &TMSACursor::New)
        .method("Open", &TMSACursor::Open)
        .method("Cursor", &TMSACursor::Cursor)
        .method("Free", &TMSACursor::Free);
}

} // namespace sql
