/*
 * Keeps one SELECT open on a scrollable ODBC statement and presents its rows like an xBase table:
 * position, edges, buffered edits, order, filter and searches. New settles the source and the key
 * columns, GenSelect builds the text, and Prepare runs it and lands on the first row. Each row
 * read fills three parallel arrays (the buffer, the values as read and the NULL flags) beside the
 * flags of changed columns, and moves work by absolute row number. PutValue changes the buffer
 * alone; Update, Append and Delete send separate statements built from these arrays and then run
 * the SELECT again. Since a fetch overwrites the buffer, a move to another row writes pending
 * edits first.
 */
#include "data/tdbodbc.h"

#include "core/password_masking.h"
#include "core/upcalls.h"
#include "data/cursor_columns.h"
#include "data/todbc.h"
#include "platform/host/path.h"
#include "platform/sql/odbc.h"
#include "platform/xbase/convert.h"
#include "platform/xbase/number_text.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <utility>

namespace data {

using namespace xb;

namespace {

// ODBC's own fetch orientations, handed as they are to fetchScroll, so these numbers cannot be
// reassigned.
enum : int { fetchFirst = 2, fetchLast = 3, fetchAbsolute = 5 };
// Caps the length of the columns that are not numeric, and is also the limit given to the
// statement when it is made scrollable.
constexpr int longestCell = 32767;
// The first step of RecCount's search, not a limit on the rows: a step that lands on a row is
// added and tried again.
constexpr long long countProbe = 10'000'000;

// A row that came with a warning is still a row; no data and errors both count as no row.
bool fetched(int rc) {
    return rc == sql::OdbcSuccess || rc == sql::OdbcSuccessWithInfo;
}

Text letterText(char c) {
    return Text(std::string_view(&c, 1));
}

// A date given as "yyyy-mm-dd" (or "yyyymmdd") text.
std::optional<Date> dateFromText(const Text& t) {
    // Text longer than ten characters gives its leading date, so "2024-03-05 10:20" becomes 5
    // March 2024.
    const std::string_view s = t.trimmed().view();
    int y = 0, m = 0, d = 0;
    if (s.size() >= 10 && s[4] == '-' && std::sscanf(std::string(s).c_str(), "%4d-%2d-%2d", &y, &m, &d) == 3)
        return Date::fromYmd(y, m, d);
    if (s.size() == 8 && std::sscanf(std::string(s).c_str(), "%4d%2d%2d", &y, &m, &d) == 3)
        return Date::fromYmd(y, m, d);
    // Blank text is an empty date, which literal later writes as NULL. Text that is no date gives
    // no value at all, and PutValue then stores it unchanged.
    if (s.empty()) return Date{};
    return std::nullopt;
}

// Order of two values of one column: text in upper case without trailing blanks.
int compareValues(const Value& a, const Value& b) {
    // Trailing blanks and case are dropped on both sides, so "ab  " equals "AB". What remains is
    // ordered by its character codes.
    if (a.isText() && b.isText()) {
        const Text x = a.text().trimmedRight().upper(), y = b.text().trimmedRight().upper();
        return x.view() < y.view() ? -1 : x.view() > y.view() ? 1 : 0;
    }
    if (a.isNumber() && b.isNumber()) return a.number() < b.number() ? -1 : a.number() > b.number() ? 1 : 0;
    if (a.isDate() && b.isDate())
        return a.date().julian < b.date().julian ? -1 : a.date().julian > b.date().julian ? 1 : 0;
    if (a.isLogical() && b.isLogical()) return static_cast<int>(a.logical()) - static_cast<int>(b.logical());
    // Values of different kinds come out equal, so a search has to rule them out beforehand, as
    // SeekBin does with sameKind for a single column.
    return 0;
}

// Integers and doubles are separate types but compare as numbers, so they count as one kind.
bool sameKind(const Value& a, const Value& b) {
    return a.type() == b.type() || (a.isNumber() && b.isNumber());
}

} // namespace

// Looked up again on each call and null when the member holds anything other than a TOdbc, so
// callers test it before use.
TOdbc* TDbOdbc::connection() const {
    return dynamic_cast<TOdbc*>(oOdbc().deref().object());
}

// A handle of 0 means that no statement is open; the connection turns any other handle into its
// statement object.
sql::OdbcStatement* TDbOdbc::statement() const {
    TOdbc* c = connection();
    return c && hStmt() ? c->statement(Value(hStmt())) : nullptr;
}

// Decides the cursor's mode. When true, cFileName stays empty, GenSelect returns the source
// untouched, and order, filter, Seek and edits are refused.
bool TDbOdbc::selectsStatement() const {
    return cSource().trimmed().upper().startsWith("SELECT");
}

// New(source, connection, work area, alias, _, read-only): a table name, a table with a list of
// columns in parentheses, or a SELECT statement (read-only for edits).
Value TDbOdbc::New(const Text& source, Value connectionValue, long long workArea, const Text& alias,
                   const Value&, bool readOnly) {
    oOdbc = connectionValue.deref();
    cSource = source.trimmed();
    nWorkArea = workArea;
    lReadOnly = readOnly;
    // Without a parenthesis the position is npos and the whole source is the table name; "ITEMS
    // (CODE, 3)" gives "ITEMS".
    const std::size_t paren = cSource().find('(');
    cFileName = selectsStatement() ? Text() : cSource().substr(0, paren).trimmed();
    cAliasName = alias.trimmed().empty() ? cFileName() : alias.trimmed();
    cursorName_ = cAliasName();
    TOdbc* c = connection();
    // The object is returned even without a working connection; lError is the caller's sign, and
    // no statement has been prepared.
    if (!c || !c->lSuccess()) {
        lError = true;
        return Value(this);
    }
    // The keys come from the connection, not from the SELECT, so a column list may leave one out;
    // CanEdit checks for that before an edit.
    if (!cFileName().empty())
        for (const Text& key : c->keyColumns(cFileName()))
            AddPrimaryKey(key);
    // Prepare runs cSelect as it stands, so the text has to be built first. A failure is also
    // passed on through NETERR where that function is defined.
    cSelect = GenSelect();
    if (!Prepare() && core::upcall::defined("NETERR")) core::upcall::callByName("NETERR", {Value(true)});
    return Value(this);
}

void TDbOdbc::AddPrimaryKey(const Text& name) {
    const Text key = name.trimmed().upper();
    // This array is the member's own, not a copy, so the append below reaches aFldPrimary. A key
    // already listed is left alone.
    Array keys = aFldPrimary();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].text() == key) return;
    keys.append(Value(key));
}

// "SELECT * FROM table", or the listed columns (by name or number) that the table has, with the
// filter and the order.
Text TDbOdbc::GenSelect() {
    if (selectsStatement()) return cSource();
    const std::size_t paren = cSource().find('(');
    Text list = "*";
    if (paren != Text::npos) {
        TOdbc* c = connection();
        std::vector<Text> names;
        if (c && c->connection) {
            sql::OdbcStatement s(*c->connection);
            // A condition that no row meets yields the column names without reading data. If the
            // probe fails, names stays empty, no item matches and the list remains "*".
            if (s.execDirect(("SELECT * FROM " + cFileName() + " WHERE 1 = 0").view()) >= 0)
                for (const sql::Column& col : s.columns())
                    names.push_back(col.name);
        }
        Text inner = cSource().substr(paren + 1);
        if (const std::size_t close = inner.rfind(")"); close != Text::npos) inner = inner.substr(0, close);
        Text chosen;
        // The end position is included so that the last piece is taken too; from then passes the
        // size and ends the loop. Empty pieces are skipped.
        for (std::size_t from = 0; from <= inner.size();) {
            std::size_t end = inner.find(',', from);
            if (end == Text::npos) end = inner.size();
            const Text item = inner.substr(from, end - from).trimmed();
            from = end + 1;
            if (item.empty()) continue;
            Text name;
            if (std::all_of(item.view().begin(), item.view().end(),
                            [](char ch) { return ch >= '0' && ch <= '9'; })) {
                // A number is a position counted from 1 in the table's own column order; one
                // outside the table is ignored.
                const std::size_t n = std::stoul(item.str());
                if (n >= 1 && n <= names.size()) name = names[n - 1];
            } else {
                // Takes the server's spelling of the name rather than the one typed in the list.
                for (const Text& known : names)
                    if (known.upper() == item.upper()) name = known;
            }
            if (!name.empty()) chosen += (chosen.empty() ? Text() : Text(", ")) + quotedName(name);
        }
        // When no listed item exists in the table, all columns are selected. With columns CODE,
        // NAME and PRICE, "ITEMS(price, 1, 9)" selects "PRICE, CODE".
        if (!chosen.empty()) list = chosen;
    }
    Text text = "SELECT " + list + " FROM " + quotedName(cFileName());
    // Filter and order are SQL text put in as given, so a change to either takes effect when
    // Refresh builds the statement again.
    if (!cFilter().trimmed().empty()) text += " WHERE " + cFilter().trimmed();
    if (!cOrder().trimmed().empty()) text += " ORDER BY " + cOrder().trimmed();
    return text;
}

Text TDbOdbc::quotedName(const Text& name) const {
    // Brackets are added just for names with a blank: "UNIT PRICE" becomes "[UNIT PRICE]".
    // Fieldpos strips them again, so a name from FieldName can be looked up.
    return name.find(' ') == Text::npos ? name : "[" + name + "]";
}

// Prepares the cursor's SELECT on a scrollable statement of its own, runs it and moves to the
// first row; a pending change is written first.
bool TDbOdbc::Prepare() {
    TOdbc* c = connection();
    if (!c) return false;
    // Comes before the statement is dropped, since the write needs the current row's values. A
    // write that succeeds runs Prepare once more through Refresh, so hStmt is read after it.
    writePending();
    if (hStmt()) c->DropStatement(Value(hStmt()));
    hStmt = c->AllocStatement();
    sql::OdbcStatement* s = statement();
    // A failed allocation leaves a handle of 0, for which statement() gives null.
    if (!s) {
        lError = true;
        return false;
    }
    const auto scrolls = c->connection->infoNumber(44); // SQL_SCROLL_OPTIONS
    // Bit 0x2 is ODBC's flag for keyset-driven cursors. A driver that lacks it, or does not
    // answer, gets the same request as a read-only cursor.
    const bool keysetCapable = scrolls && (*scrolls & 0x2) != 0;
    // Cursor attributes have to be set before the statement runs; ODBC does not let the cursor
    // type change while a cursor is open.
    if (s->scrollable(c->lCsrDyn(), lReadOnly() || !keysetCapable, longestCell, cursorName_) < 0) {
        c->recordError("TDbOdbc:New()", 0, s);
        lError = true;
        return false;
    }
    c->cQuery = cSelect();
    int rc = s->prepare(cSelect().view());
    // Execution is tried just after a good prepare, so rc holds the result of whichever step
    // failed. No data is accepted below as an empty result.
    if (rc == sql::OdbcSuccess || rc == sql::OdbcSuccessWithInfo) rc = s->execute();
    if (rc != sql::OdbcSuccess && rc != sql::OdbcNoData) {
        c->recordError("TDbOdbc:Prepare()", rc, s);
        host::replaceFile("error.sql", core::statementForLog(cSelect()).view());
        lError = true;
        // The columns go first, so that emptyRow builds arrays of length zero. The cursor then
        // looks like an empty table with both edges set, and nothing of the former result remains.
        columns_.clear();
        emptyRow();
        aFields = Array{};
        nFields = 0;
        nRecCount = 0;
        nRecno = 0;
        lBof = lEof = true;
        return false;
    }
    lError = false;
    columns_ = odbcCursorColumns(s->columns(), c->lDateAsStr(), c->mysql());
    for (sql::Column& col : columns_)
        if (col.letter != 'N' && col.length > longestCell) col.length = longestCell;
    // Sizes the flags to the new columns. It also keeps GoTop's pending write quiet: with no flag
    // set, Update(false) finds nothing to send, even if an earlier write was refused.
    modified_.assign(columns_.size(), false);
    Array fields;
    for (const sql::Column& col : columns_) {
        // 11 and 93 are the ODBC type codes of a timestamp, in the numbering of ODBC 2 and ODBC 3.
        const bool timestamp = col.serverType == 11 || col.serverType == 93;
        // Nine elements describe a column. The last is its changed flag, which PutValue reaches by
        // index 8, so the order of the elements matters.
        fields.append(Value(Array{Value(col.name), Value(letterText(col.letter)), Value(col.length),
                                  Value(col.decimals), Value(col.nullable), Value(col.serverType),
                                  Value(timestamp ? 11 : 1), Value(letterText(col.letter)), Value(false)}));
    }
    aFields = fields;
    nFields = static_cast<long long>(columns_.size());
    // -1 stands for "not counted yet"; RecCount does the counting when a caller first needs it.
    nRecCount = -1;
    nRecno = 0;
    // The result is ignored on purpose: a SELECT without rows is still a successful Prepare, with
    // both edges set by GoTop.
    GoTop();
    return true;
}

void TDbOdbc::emptyRow() {
    // Buffer and original are separate arrays, so an edit of one leaves the other alone. Each
    // column gets the empty value of its type and counts as NULL.
    Array buffer(columns_.size()), original(columns_.size()), nulls(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        buffer[i] = emptyValue(columns_[i]);
        original[i] = emptyValue(columns_[i]);
        nulls[i] = Value(true);
    }
    aBuffer = buffer;
    aDataOrg = original;
    aDataNull = nulls;
    modified_.assign(columns_.size(), false);
    lNeedUpd = false;
}

void TDbOdbc::readRow() {
    sql::OdbcStatement* s = statement();
    Array buffer(columns_.size()), original(columns_.size()), nulls(columns_.size());
    for (std::size_t i = 0; s && i < columns_.size(); ++i) {
        const auto bytes = s->data(i);
        nulls[i] = Value(!bytes.has_value());
        // A NULL cell holds the empty value of its type, so the flag in aDataNull is what tells a
        // NULL from a real empty value. GenWhere depends on it.
        original[i] = bytes ? cellValue(columns_[i], std::string_view(*bytes)) : emptyValue(columns_[i]);
        buffer[i] = original[i];
    }
    aBuffer = buffer;
    aDataOrg = original;
    aDataNull = nulls;
    // Freshly read values are no changes. It follows that any fetch through here discards edits
    // not yet written, which is why moves call writePending first.
    modified_.assign(columns_.size(), false);
    lNeedUpd = false;
}

bool TDbOdbc::fetchRow(int orientation, long long offset) {
    sql::OdbcStatement* s = statement();
    if (!s) return false;
    // A failed fetch leaves the buffer as it was. The row number is left to the callers in both
    // cases, so that searches can visit rows without changing nRecno.
    if (!fetched(s->fetchScroll(orientation, offset))) return false;
    readRow();
    return true;
}

// A pending change is written before the cursor leaves its row.
bool TDbOdbc::writePending() {
    // True when nothing was pending or the write succeeded. A successful write runs the SELECT
    // again, so counts and handles taken before this call are stale.
    return !lNeedUpd() || Update(false);
}

bool TDbOdbc::GoTop() {
    // Written before the edge flags are set, because the Refresh after a write changes them.
    writePending();
    lBof = lEof = false;
    if (!fetchRow(fetchFirst, 0)) {
        nRecno = 0;
        lBof = lEof = true;
        emptyRow();
        return false;
    }
    nRecno = 1;
    return true;
}

bool TDbOdbc::GoBottom() {
    writePending();
    lBof = lEof = false;
    // Goes to the last row by its number rather than by a fetch of the last row, because nRecno
    // needs that number.
    const long long count = RecCount();
    if (count == 0 || !fetchRow(fetchAbsolute, count)) {
        nRecno = 0;
        lBof = lEof = true;
        emptyRow();
        return false;
    }
    nRecno = count;
    return true;
}

// Past either end the cursor stays on the edge row and says so.
bool TDbOdbc::GoToId(long long n) {
    writePending();
    // Counted after the pending write, which may have changed the number of rows.
    const long long count = RecCount();
    lBof = lEof = false;
    if (count == 0) {
        nRecno = 0;
        lBof = lEof = true;
        emptyRow();
        return false;
    }
    // With 10 rows, GoToId(12) reads row 10, sets lEof and returns false; GoToId(0) reads row 1
    // with lBof.
    if (n < 1) {
        lBof = true;
        n = 1;
    } else if (n > count) {
        lEof = true;
        n = count;
    }
    // If the fetch fails, nRecno keeps the number of the row still in the buffer.
    if (fetchRow(fetchAbsolute, n)) nRecno = n;
    return !lBof() && !lEof();
}

bool TDbOdbc::Skip(long long rows) {
    if (rows == 0) {
        // Skip(0) reads the current row again from the cursor, and edits not yet written are lost
        // with the old buffer.
        if (nRecno() > 0) fetchRow(fetchAbsolute, nRecno());
        return true;
    }
    // From row 10 of 10, Skip(1) asks for row 11, so the cursor stays on row 10 with lEof set and
    // the result is false, which ends a reading loop.
    return GoToId(nRecno() + rows);
}

// Halving absolute fetches from a far offset find the last row; the count is kept until the
// statement runs again.
long long TDbOdbc::RecCount() {
    if (nRecCount() >= 0) return nRecCount();
    sql::OdbcStatement* s = statement();
    if (!s) return 0;
    long long known = 0;
    // A hit keeps the step and a miss halves it. With 25 rows the first hit comes at step 19; 38
    // misses, 9 misses (28), 4 hits (23), 2 hits (25), 1 misses (26), and the count is 25.
    for (long long step = countProbe; step > 0;) {
        if (fetched(s->fetchScroll(fetchAbsolute, known + step)))
            known += step;
        else
            step /= 2;
    }
    nRecCount = known;
    // The probes moved the cursor, so it goes back to its row, where RecordLock expects it. The
    // row is not read into the buffer, so pending edits survive a count.
    if (nRecno() > 0) s->fetchScroll(fetchAbsolute, nRecno());
    return known;
}

bool TDbOdbc::Refresh() {
    // Remembered because Prepare ends on the first row. It is a row number, not a key: after a
    // change of order or filter the same number may hold another row.
    const long long at = nRecno();
    cSelect = GenSelect();
    if (!Prepare()) return false;
    const long long count = RecCount();
    if (count == 0) return true;
    // Clamped to the rows that are left: after deleting row 5 of 5, the cursor stands on row 4.
    GoToId(std::min(std::max(at, 1LL), count));
    lBof = lEof = false;
    return true;
}

long long TDbOdbc::column(const Value& nameOrPosition) const {
    const Value& v = nameOrPosition.deref();
    // Positions count from 1, and 0 means no such column, both for a number out of range and for
    // an unknown name.
    if (v.isNumber()) {
        const long long n = v.integer();
        return n >= 1 && n <= nFields() ? n : 0;
    }
    return v.isText() ? Fieldpos(v.text()) : 0;
}

long long TDbOdbc::Fieldpos(const Text& name) const {
    Text wanted = name.trimmed().upper();
    // Accepts the bracketed form that quotedName produces.
    if (wanted.startsWith("[") && wanted.endsWith("]")) wanted = wanted.substr(1, wanted.size() - 2);
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].name == wanted) return static_cast<long long>(i) + 1;
    return 0;
}

Text TDbOdbc::FieldName(long long n) const {
    return n >= 1 && n <= nFields() ? quotedName(columns_[static_cast<std::size_t>(n - 1)].name) : Text();
}
Text TDbOdbc::FieldType(long long n) const {
    return n >= 1 && n <= nFields() ? letterText(columns_[static_cast<std::size_t>(n - 1)].letter) : Text();
}
long long TDbOdbc::FieldLen(long long n) const {
    return n >= 1 && n <= nFields() ? columns_[static_cast<std::size_t>(n - 1)].length : 0;
}
long long TDbOdbc::FieldDec(long long n) const {
    return n >= 1 && n <= nFields() ? columns_[static_cast<std::size_t>(n - 1)].decimals : 0;
}
long long TDbOdbc::FieldTypeSQL(long long n) const {
    return n >= 1 && n <= nFields() ? columns_[static_cast<std::size_t>(n - 1)].serverType : 0;
}

bool TDbOdbc::FieldNull(const Value& c) const {
    const long long n = column(c);
    // An unknown column is reported as not NULL.
    return n > 0 && aDataNull()[static_cast<std::size_t>(n - 1)].isLogical() &&
           aDataNull()[static_cast<std::size_t>(n - 1)].logical();
}

bool TDbOdbc::FieldModified(const Value& c) const {
    const long long n = column(c);
    return n > 0 && modified_[static_cast<std::size_t>(n - 1)];
}

Value TDbOdbc::FieldGet(const Value& c) const {
    const long long n = column(c);
    return n > 0 ? aBuffer()[static_cast<std::size_t>(n - 1)] : Value();
}

// Stores a value for the next write: a date column takes "yyyy-mm-dd" text, a logical 1 or 0.
bool TDbOdbc::PutValue(const Value& c, Value value) {
    const long long n = column(c);
    if (n == 0) return false;
    const auto i = static_cast<std::size_t>(n - 1);
    Value v = value.deref();
    // Text that cannot be read as a date stays text in the buffer and is written as a quoted
    // literal.
    if (columns_[i].letter == 'D' && v.isText())
        if (auto d = dateFromText(v.text())) v = Value(*d);
    if (columns_[i].letter == 'L' && v.isNumber()) v = Value(v.number() != 0);
    aBuffer()[i] = v;
    // This flag selects the column for GenUpdate, while lNeedUpd makes the next move write it.
    // Whether the cursor may be edited is not asked here but by Update.
    modified_[i] = true;
    Array fields = aFields();
    if (i < fields.size()) fields[i].array()[8] = Value(true);
    lNeedUpd = true;
    return true;
}

Array TDbOdbc::Load() {
    if (nRecno() > 0) fetchRow(fetchAbsolute, nRecno());
    return aBuffer();
}

// The literal of a value for a column: text trimmed and escaped once, for the engine; numbers with
// the column's decimals; logicals 1/0; dates in the ODBC escape, NULL when empty.
Text TDbOdbc::literal(const Value& given, std::size_t c) const {
    const Value& v = given.deref();
    TOdbc* odbc = connection();
    // Without a connection, quotes are escaped by doubling.
    const sql::Escaping escaping =
        odbc && odbc->connection ? odbc->connection->escaping() : sql::Escaping::DoubledQuote;
    switch (v.type()) {
    case Type::Text:
        return "'" + sql::escapeText(v.text().trimmed().view(), escaping) + "'";
    case Type::Integer:
    case Type::Double: {
        // Numeric columns fix the decimals, so 2.5 for a column with 2 decimals is written with 2.
        // An index past the columns means no column, and the value's own decimals are used.
        const int decimals =
            c < columns_.size() && columns_[c].letter == 'N' ? columns_[c].decimals : v.decimals();
        return Text(decimalDigits(v.number(), decimals));
    }
    case Type::Logical:
        return v.logical() ? "1" : "0";
    case Type::Date: {
        // An empty date has no calendar form to send. Any other is written like {d '2024-03-05'},
        // which the ODBC driver translates for its server.
        if (v.date().empty()) return "NULL";
        int y = 0, m = 0, d = 0;
        v.date().toYmd(y, m, d);
        char b[24];
        std::snprintf(b, sizeof b, "{d '%04d-%02d-%02d'}", y, m, d);
        return Text(b);
    }
    case Type::Nil:
        return "NULL";
    default:
        return "'" + sql::escapeText(textOf(v).view(), escaping) + "'";
    }
}

// The key condition from the row as read; a NULL key column matches with IS NULL.
Text TDbOdbc::GenWhere() const {
    Text where;
    Array keys = aFldPrimary();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const long long n = Fieldpos(keys[k].text());
        // A key column outside the result adds no condition and would widen the match. Update and
        // Delete therefore call CanEdit first, which refuses when a key is missing or there is
        // none.
        if (n == 0) continue;
        const auto i = static_cast<std::size_t>(n - 1);
        // In SQL "= NULL" matches no row. The other values come from aDataOrg, not the buffer, so
        // a changed key still finds its row: SET CODE = 'B2' WHERE CODE = 'A1'.
        const bool null = aDataNull()[i].isLogical() && aDataNull()[i].logical();
        where += (where.empty() ? Text() : Text(" AND ")) + quotedName(columns_[i].name) +
                 (null ? Text(" IS NULL") : " = " + literal(aDataOrg()[i], i));
    }
    return where;
}

Text TDbOdbc::GenUpdate() const {
    // Needs at least one changed column, or the SET list is empty; Update sees to that by flagging
    // all columns when it is forced.
    Text set;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (modified_[i])
            set += (set.empty() ? Text() : Text(" , ")) + quotedName(columns_[i].name) + " = " +
                   literal(aBuffer()[i], i);
    return "UPDATE " + quotedName(cFileName()) + " SET " + set + " WHERE " + GenWhere();
}

Text TDbOdbc::GenAppend() const {
    // Lists all columns, changed or not, in one order for names and values. An empty text goes in
    // as '' and an empty date as NULL.
    Text names, values;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        names += (i ? Text(", ") : Text()) + quotedName(columns_[i].name);
        values += (i ? Text(", ") : Text()) + literal(aBuffer()[i], i);
    }
    return "INSERT INTO " + quotedName(cFileName()) + " ( " + names + " ) VALUES (" + values + ")";
}

bool TDbOdbc::CanEdit(bool show) {
    Text refusal;
    if (lReadOnly())
        refusal = "The table is opened on read-only mode";
    else if (selectsStatement() || cFileName().empty())
        refusal = "Edit is not allowed on 'SELECT' statement";
    else if (aFldPrimary().size() == 0)
        refusal = "Edit is not allowed if there are not any primary keys on the table";
    else
        for (std::size_t k = 0; k < aFldPrimary().size() && refusal.empty(); ++k)
            if (Fieldpos(aFldPrimary()[k].text()) == 0)
                refusal = "Edit is not allowed because the primary key " + aFldPrimary()[k].text() +
                          " is not included on the table set";
    // The checks above run in order and the first refusal is the one shown. With show false the
    // caller gets just the answer.
    if (refusal.empty()) return true;
    if (show) core::upcall::messageBox("MSGALERT", refusal, "ODBC warning");
    return false;
}

// A statement of the cursor's writes; a driver's refusal is shown with it unless it names a
// reserved word.
bool TDbOdbc::run(const Text& text, const Text& title) {
    TOdbc* c = connection();
    if (!c) return false;
    if (c->Execute(text, title, Value())) return true;
    lError = true;
    // The last entry of the connection's error list belongs to the statement just refused, and its
    // third element is taken as the report.
    const Text report =
        textOf(c->aErrors().size() ? c->aErrors()[c->aErrors().size() - 1].array()[2] : Value());
    // A report containing "RESERVED" suppresses the message alone; lError is set and the result is
    // still false.
    if (report.upper().find("RESERVED") == Text::npos)
        core::upcall::messageBox("MSGALERT", report + "\r\n\r\n" + text, title);
    return false;
}

bool TDbOdbc::Update(bool force) {
    const bool changed = std::find(modified_.begin(), modified_.end(), true) != modified_.end();
    // Nothing changed counts as success, so writePending can call this freely.
    if (!changed && !force) return true;
    if (!CanEdit(true)) return false;
    // No current row means no key values to build the condition from.
    if (nRecno() == 0) {
        if (core::upcall::defined("TONE")) core::upcall::callByName("TONE", {Value(800), Value(1)});
        return false;
    }
    // A forced update without changes writes the whole row back.
    if (!changed) modified_.assign(columns_.size(), true);
    if (!run(GenUpdate(), "TDbOdbc:Update()")) return false;
    // Must precede Refresh: Prepare writes pending changes first, and with the flag still set it
    // would send this update again without end. After a refusal the flags stay, so the edit is
    // still pending.
    lNeedUpd = false;
    return Refresh();
}

// Inserts the buffer as a new row: every column's value, dates and logicals included.
bool TDbOdbc::Append() {
    // Tested here rather than by CanEdit alone, because an insert needs no primary key. CanEdit is
    // called just to show the reason.
    if (lReadOnly() || selectsStatement() || cFileName().empty()) {
        CanEdit(true);
        return false;
    }
    if (!run(GenAppend(), "TDbOdbc:Append()")) return false;
    lNeedUpd = false;
    // The inserted values must not be written a second time as an update when Refresh runs. The
    // cursor returns to its former row number, not to the new row.
    modified_.assign(columns_.size(), false);
    return Refresh();
}

bool TDbOdbc::Delete() {
    if (!CanEdit(true) || nRecno() == 0) return false;
    if (!run("DELETE FROM " + quotedName(cFileName()) + " WHERE " + GenWhere(), "TDbOdbc:Delete()"))
        return false;
    // Edits of the deleted row are dropped; otherwise Refresh would first send an UPDATE for it.
    lNeedUpd = false;
    return Refresh();
}

void TDbOdbc::Cancel() {
    // A copy, because sharing one array would let the next PutValue change the values as read,
    // from which GenWhere takes the key.
    aBuffer = aDataOrg().shallowCopy();
    modified_.assign(columns_.size(), false);
    lNeedUpd = false;
}

bool TDbOdbc::RecordLock() {
    sql::OdbcStatement* s = statement();
    // Locks the row on which the cursor itself stands, so the statement has to be positioned at
    // nRecno.
    return s && nRecno() > 0 && s->lockRow() >= 0;
}

Array TDbOdbc::GetDataKey() const {
    // Values come from the buffer, so an edited key shows its new value here, unlike in GenWhere.
    Array out;
    for (std::size_t k = 0; k < aFldPrimary().size(); ++k)
        out.append(FieldGet(aFldPrimary()[k]));
    return out;
}

// ORDER BY columns: " DESC" recognised, quotes and brackets removed.
bool TDbOdbc::SetOrder(const Text& order) {
    if (selectsStatement()) {
        core::upcall::messageBox("MSGALERT", "Order operations are not allowed on SELECT statements", "ODBC");
        return false;
    }
    // Holds a pair for each column, {position, descending}, which Seek and GenSeek use. With CODE
    // first and UNIT PRICE second, "code desc, [UNIT PRICE]" gives {1, true} and {2, false}, and
    // the order "code DESC, [UNIT PRICE]".
    Array index;
    Text clean;
    for (std::size_t from = 0; from <= order.size();) {
        std::size_t end = order.find(',', from);
        if (end == Text::npos) end = order.size();
        Text item = order.substr(from, end - from).trimmed();
        from = end + 1;
        if (item.empty()) continue;
        bool descending = false;
        // The direction is cut off before the quotes are removed, as it stands after the closing
        // quote. 5 is the length of " DESC", its blank included.
        if (item.upper().endsWith(" DESC")) {
            descending = true;
            item = item.substr(0, item.size() - 5).trimmed();
        } else if (item.upper().endsWith(" ASC")) {
            item = item.substr(0, item.size() - 4).trimmed();
        }
        for (const char* q : {"\"", "'", "`", "[", "]"})
            item = replaceAll(item, q, "");
        index.append(Value(Array{Value(Fieldpos(item)), Value(descending)}));
        clean += (clean.empty() ? Text() : Text(", ")) + quotedName(item) + (descending ? " DESC" : "");
    }
    aIndex = index;
    // An empty text clears the order, which is how OrdListClear works. Set before Refresh, which
    // builds the SELECT from it.
    cOrder = clean;
    return Refresh();
}

bool TDbOdbc::SetFilter(const Text& condition) {
    if (selectsStatement()) {
        core::upcall::messageBox("MSGALERT", "Filter operations are not allowed on SELECT statements",
                                 "ODBC");
        return false;
    }
    // Blank text removes the filter. If the server rejects the condition, it stays in cFilter, and
    // the cursor is empty with lError set.
    cFilter = condition.trimmed();
    return Refresh();
}

// The condition of a search on the order (or index n of the table): the first key column from the
// sought value on, in its direction.
Text TDbOdbc::GenSeek(const Value& wanted, long long index) const {
    Text name;
    bool descending = false;
    // index counts the entries of the current order from 1. Without such an entry, or with a
    // column that the result lacks, the condition is empty.
    if (index > 0 && aIndex().size() >= static_cast<std::size_t>(index)) {
        Array entry = aIndex()[static_cast<std::size_t>(index - 1)].array();
        const long long n = entry[0].integer();
        if (n >= 1 && n <= nFields()) name = columns_[static_cast<std::size_t>(n - 1)].name;
        descending = entry[1].isLogical() && entry[1].logical();
    }
    if (name.empty()) return Text();
    const long long n = Fieldpos(name);
    // In a descending order the rows from the sought value on are the smaller ones, hence "<=":
    // seeking 'M' gives CODE <= 'M'.
    return quotedName(name) + (descending ? " <= " : " >= ") +
           literal(wanted, static_cast<std::size_t>(n - 1));
}

// The row whose value of the order's first column is compared: -1 before, 0 the same, 1 after.
int TDbOdbc::compareAt(long long row, const std::vector<std::size_t>& cols, const Value& wanted, bool soft) {
    // Reads the row into the buffer without changing nRecno, so the caller has to write edits
    // first and restore the row afterwards. An unreadable row counts as too far, which sends the
    // search to lower rows.
    if (!fetchRow(fetchAbsolute, row)) return 1;
    if (cols.size() == 1) {
        const Value& v = aBuffer()[cols[0]];
        // A soft search takes a text that begins with the sought one as equal: "AB" finds "ABC".
        if (soft && v.isText() && wanted.isText()) {
            const Text w = wanted.text().trimmedRight().upper();
            const Text have = v.text().upper();
            if (have.startsWith(w.view())) return 0;
        }
        return compareValues(v, wanted);
    }
    // Several columns: element by element, or as one text of their values.
    if (wanted.isArray()) {
        Array w = wanted.array();
        for (std::size_t k = 0; k < cols.size() && k < w.size(); ++k) {
            const Value& v = aBuffer()[cols[k]];
            // A prefix is enough just for the last sought element; the ones before it must match
            // in full.
            if (soft && k + 1 == w.size() && v.isText() && w[k].isText() &&
                v.text().upper().startsWith(w[k].text().trimmedRight().upper().view()))
                return 0;
            if (const int d = compareValues(v, w[k])) return d;
        }
        // Reached when all compared elements agree. A sought array shorter than the column list
        // ignores the remaining columns.
        return 0;
    }
    // Texts are joined as held, without trimming, so the sought text has to carry the same inner
    // blanks. Other kinds are joined in the form of their SQL literal.
    Text joinedValue;
    for (std::size_t k : cols) {
        const Value& v = aBuffer()[k];
        joinedValue += v.isText() ? v.text() : literal(v, k);
    }
    const Text w = textOf(wanted).trimmedRight().upper(), have = joinedValue.upper();
    if (soft && have.startsWith(w.view())) return 0;
    return compareValues(Value(have), Value(w));
}

// Searches the current result by halving (rows in the order of the columns).
bool TDbOdbc::SeekBin(Value wanted, const Text& names, bool soft) {
    std::vector<std::size_t> cols;
    // Both "A+B" and "A,B" name two columns.
    const Text list = replaceAll(names, "+", ",");
    for (std::size_t from = 0; from <= list.size();) {
        std::size_t end = list.find(',', from);
        if (end == Text::npos) end = list.size();
        const Text name = list.substr(from, end - from).trimmed();
        from = end + 1;
        if (name.empty()) continue;
        const long long n = Fieldpos(name);
        if (n == 0) {
            core::upcall::messageBox("MSGALERT", "CAMPO " + name + " no Existe ", "");
            return false;
        }
        cols.push_back(static_cast<std::size_t>(n - 1));
    }
    if (cols.empty()) return false;
    // The search reads rows into the buffer, so edits are written first; count and position are
    // taken after that.
    writePending();
    const Value& w = wanted.deref();
    const long long count = RecCount(), before = nRecno();
    if (count == 0) return false;
    if (cols.size() == 1) {
        // Row 1 serves as a sample of the column's kind. Values of different kinds compare as
        // equal, so without this check any row would seem a match.
        fetchRow(fetchAbsolute, 1);
        const Value& v = aBuffer()[cols[0]];
        if (!sameKind(v, w)) {
            core::upcall::messageBox("MSGALERT",
                                     "Error en Búsqueda\r\n"_t +
                                         textOf(Value(w.isText() ? w.text() : literal(w, cols[0]))) +
                                         "\r\nVs.\r\n" + (v.isText() ? v.text() : literal(v, cols[0])),
                                     "");
            if (before > 0) fetchRow(fetchAbsolute, before);
            return false;
        }
    }
    // Needs rows ascending in these columns. With A, B, B, C and B sought, row 2 matches and high
    // becomes 1; row 1 is too small, low becomes 2, and the loop ends with row 2 found.
    long long low = 1, high = count, found = 0;
    while (low <= high) {
        const long long mid = (low + high) / 2;
        const int d = compareAt(mid, cols, w, soft);
        if (d == 0) {
            found = mid;
            high = mid - 1; // the first of equal rows
        } else if (d < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    lFound = found > 0;
    // Without a match the cursor returns to the row it stood on. The fetch is needed in both
    // cases, as the last row compared may be another one.
    const long long to = found > 0 ? found : before;
    if (to > 0) fetchRow(fetchAbsolute, to);
    nRecno = to;
    lBof = lEof = false;
    return lFound();
}

// The server finds the first row from the sought value on, in the order; the current result is
// then searched for its key by halving. Not found: past the end.
bool TDbOdbc::Seek(Value wanted) {
    lFound = false;
    if (selectsStatement()) {
        core::upcall::messageBox("MSGALERT", "Seek operations are not allowed on SELECT statements", "ODBC");
        return false;
    }
    if (aIndex().size() == 0 || cOrder().empty()) {
        core::upcall::messageBox("MSGALERT", "Seek operations can not be done if the table is not ordered",
                                 "ODBC");
        return false;
    }
    TOdbc* c = connection();
    // Works on the first column of the order alone. Position 0 means that the result does not hold
    // that column.
    const long long column = aIndex()[0].array()[0].integer();
    if (!c || column < 1) return false;
    Text where = GenSeek(wanted, 1);
    // The parentheses keep a filter containing OR together; without them AND would bind to its
    // last part alone.
    if (!cFilter().trimmed().empty()) where = "( " + cFilter().trimmed() + " ) AND " + where;
    Array first =
        c->QueryRow("SELECT " + quotedName(columns_[static_cast<std::size_t>(column - 1)].name) + " FROM " +
                    quotedName(cFileName()) + " WHERE " + where + " ORDER BY " + cOrder());
    const Value& w = wanted.deref();
    bool match = first.size() > 0;
    if (match) {
        // Text from the server is turned into the column's own type, so that it compares with the
        // buffer's values. Anything else is used as it came.
        const Value v = cellValue(columns_[static_cast<std::size_t>(column - 1)],
                                  first[0].isText() ? std::optional<std::string_view>(first[0].text().view())
                                                    : std::nullopt);
        const Value got = first[0].isText() ? v : first[0];
        // The server returns the first value from the sought one on, which may lie beyond it, so
        // it is checked: texts by prefix without case, other kinds by equality.
        match = w.isText() && got.isText()
                    ? got.text().upper().startsWith(w.text().trimmedRight().upper().view())
                    : compareValues(got, w) == 0;
        if (match) {
            const bool descending = aIndex()[0].array()[1].isLogical() && aIndex()[0].array()[1].logical();
            // Searches for the value the server found, not for the one given, so a sought "AB"
            // leads to the exact row "ABC".
            if (!descending) return SeekBin(got, columns_[static_cast<std::size_t>(column - 1)].name, true);
            // SeekBin assumes ascending rows, so a descending order is walked from the top until
            // the first equal value.
            for (long long r = 1; r <= RecCount(); ++r)
                if (fetchRow(fetchAbsolute, r) &&
                    compareValues(aBuffer()[static_cast<std::size_t>(column - 1)], got) == 0) {
                    nRecno = r;
                    lFound = true;
                    lBof = lEof = false;
                    return true;
                }
        }
    }
    // GoBottom clears lEof when it finds a row, so the flag is set after it. lFound is still false
    // from the start.
    GoBottom();
    lEof = true;
    return false;
}

bool TDbOdbc::DbSeek(Value wanted, const Value&, long long index) {
    TOdbc* c = connection();
    if (!c || cFileName().empty()) return false;
    // Asks the server by the table's index, ignoring filter and order; the cursor and its buffer
    // do not move. An index below 1 means the first.
    const Text key = IndexKey(index < 1 ? 1 : index);
    if (key.empty()) return false;
    // Of a compound key such as "CODE + LINE" the first column alone is compared.
    const Text first = key.substr(0, key.find(" + "));
    const long long n = Fieldpos(first);
    const Value& w = wanted.deref();
    // If the result lacks the column, columns_.size() tells literal to use the value's own
    // decimals.
    const Text condition =
        first + " = " + literal(w, n > 0 ? static_cast<std::size_t>(n - 1) : columns_.size());
    return c->QueryRow("SELECT " + first + " FROM " + quotedName(cFileName()) + " WHERE " + condition)
               .size() > 0;
}

Text TDbOdbc::IndexKey(long long n) {
    TOdbc* c = connection();
    return c && !cFileName().empty() ? c->IndexKey(cFileName(), n) : Text();
}

// A DBF of the cursor's columns (names cut to 10, blanks as "_"); with copy, its rows too.
Text TDbOdbc::GenDbf(Text file, bool copy, const Text& driver) {
    if (file.trimmed().empty()) {
        // A file of its own in TEMP, under a name no other file holds.
        std::random_device random;
        for (int attempt = 0; attempt < 16 && file.trimmed().empty(); ++attempt) {
            char name[24];
            // Eight hexadecimal digits make the name. After 16 names already taken, file stays
            // empty and the method returns empty text.
            std::snprintf(name, sizeof name, "ODBC%08x.DBF", static_cast<unsigned>(random()));
            const Text candidate = "TEMP\\"_t + name;
            if (!host::fileExists(candidate.view())) file = candidate;
        }
        if (file.trimmed().empty()) return Text();
    }
    Array structure;
    for (const sql::Column& c : columns_) {
        // DBF field names hold 10 characters: "UNIT PRICE NET" becomes "UNIT_PRICE".
        Text name = replaceAll(c.name.substr(0, 10), " ", "_");
        char letter = c.letter == 'U' ? 'C' : c.letter;
        long long length = c.length, decimals = c.decimals;
        // Texts too long for a character field, and columns of letter U, become memo fields, whose
        // entry in the record is 10 wide.
        if (letter == 'M' || c.letter == 'U' || length > 255) {
            letter = 'M';
            length = 10;
            decimals = 0;
        } else if (letter == 'D') {
            length = 8;
        } else if (letter == 'L') {
            length = 1;
        }
        structure.append(
            Value(Array{Value(name), Value(letterText(letter)), Value(length), Value(decimals)}));
    }
    std::vector<Value> args{Value(file), Value(structure)};
    if (!driver.trimmed().empty()) args.push_back(Value(driver));
    core::upcall::callByName("DBCREATE", args);
    // Looks for the file under the given name and with .DBF added; empty text reports that it was
    // not created.
    if (!host::fileExists(file.view()) && !host::fileExists((file + ".DBF").view())) return Text();
    if (copy) {
        // The copy reads its rows through the cursor's own buffer, so the current row is fetched
        // again afterwards.
        const long long at = nRecno();
        core::upcall::callByName("DBUSEAREA", {Value(true), Value(), Value(file), Value("GENDBF"_t)});
        for (long long r = 1; r <= RecCount(); ++r) {
            if (!fetchRow(fetchAbsolute, r)) break;
            core::upcall::callByName("DBAPPEND", {});
            for (std::size_t i = 0; i < columns_.size(); ++i)
                core::upcall::callByName("FIELDPUT", {Value(static_cast<long long>(i + 1)), aBuffer()[i]});
        }
        core::upcall::callByName("DBCLOSEAREA", {});
        if (at > 0) fetchRow(fetchAbsolute, at);
    }
    return file;
}

void TDbOdbc::SQLError(const Text& title) {
    if (TOdbc* c = connection()) c->NewError(title, Value(), Value(hStmt()), 0);
}

void TDbOdbc::End() {
    // The write may run the SELECT again on a new statement, so the handle to drop is read after
    // it.
    writePending();
    if (TOdbc* c = connection(); c && hStmt()) c->DropStatement(Value(hStmt()));
    // With the handle at 0, statement() gives null and a second End has nothing to drop.
    hStmt = 0;
}

bool TDbOdbc::Execute(const Text& text) {
    // Runs on the connection, not on the cursor's statement; the rows shown change with the next
    // Refresh.
    TOdbc* c = connection();
    return c && c->Execute(text, "TDbOdbc:Execute()", Value());
}

long long TDbOdbc::AllocStatement() {
    TOdbc* c = connection();
    return c ? c->AllocStatement() : 0;
}

// A column's name as a message reads it; with an underscore it assigns it.
Value TDbOdbc::columnMessage(Symbol* message, Args args) {
    const Text name = message->name;
    const bool assignment = name.startsWith("_");
    const long long at = Fieldpos(assignment ? name.substr(1) : name);
    // A name that is no column of the current result is reported as an unknown message.
    if (at == 0) return unknownMessage("TDBODBC", name);
    if (assignment && args.count() >= 1) {
        // Goes through PutValue, so an assignment by column name is converted, flagged and written
        // like any other edit. The expression yields the value given, not the converted one.
        PutValue(Value(at), args[0]);
        return args[0];
    }
    return aBuffer()[static_cast<std::size_t>(at - 1)];
}

namespace {

// The SQL type word of an xBase column {name, type, length, decimals}, and back.
Text sqlTypeOf(const Array& field) {
    const Text letter = textOf(field.at1(2)).trimmed().upper();
    // Just N uses the decimals: {"PRICE", "N", 12, 2} gives "NUMERIC(12, 2)". A letter not listed
    // below falls back to CHAR of the given length.
    const Text length = Text(std::to_string(field.at1(3).integer())),
               decimals = Text(std::to_string(field.at1(4).integer()));
    if (letter == "C") return "CHAR(" + length + ")";
    if (letter == "N") return "NUMERIC(" + length + ", " + decimals + ")";
    if (letter == "D") return "DATE";
    if (letter == "L") return "BIT";
    if (letter == "M") return "TEXT";
    return "CHAR(" + length + ")";
}

} // namespace

void bindDbOdbc(Runtime& rt) {
    auto b = rt.defineClass<TDbOdbc>("TDBODBC");
    // Setting cFilter or cOrder directly as members does not run the query; the text is used at
    // the next Refresh. UnLock shares Update's method, so releasing a row writes its changes, and
    // Fetch is a Skip of one row.
    b.member("hStmt", &TDbOdbc::hStmt)
        .member("oOdbc", &TDbOdbc::oOdbc)
        .member("aFields", &TDbOdbc::aFields)
        .member("aFldPrimary", &TDbOdbc::aFldPrimary)
        .member("aBuffer", &TDbOdbc::aBuffer)
        .member("aDataOrg", &TDbOdbc::aDataOrg)
        .member("aDataNull", &TDbOdbc::aDataNull)
        .member("aIndex", &TDbOdbc::aIndex)
        .member("cFileName", &TDbOdbc::cFileName)
        .member("cAliasName", &TDbOdbc::cAliasName)
        .member("cSource", &TDbOdbc::cSource)
        .member("cSelect", &TDbOdbc::cSelect)
        .member("cOrder", &TDbOdbc::cOrder)
        .member("cFilter", &TDbOdbc::cFilter)
        .member("nRecno", &TDbOdbc::nRecno)
        .member("nRecCount", &TDbOdbc::nRecCount)
        .member("nFields", &TDbOdbc::nFields)
        .member("nWorkArea", &TDbOdbc::nWorkArea)
        .member("lBof", &TDbOdbc::lBof)
        .member("lEof", &TDbOdbc::lEof)
        .member("lFound", &TDbOdbc::lFound)
        .member("lNeedUpd", &TDbOdbc::lNeedUpd)
        .member("lError", &TDbOdbc::lError)
        .member("lReadOnly", &TDbOdbc::lReadOnly)
        .method("New", &TDbOdbc::New, defaults(Value(), Value(), 0, "", Value(), false))
        .method("AddPrimaryKey", &TDbOdbc::AddPrimaryKey)
        .method("AllocStatement", &TDbOdbc::AllocStatement)
        .method("Append", &TDbOdbc::Append)
        .method(
            "Bof", +[](TDbOdbc& self) { return self.lBof(); })
        .method("Cancel", &TDbOdbc::Cancel)
        .method("CanEdit", &TDbOdbc::CanEdit, defaults(true))
        .method("Delete", &TDbOdbc::Delete)
        .method(
            "Deleted", +[](TDbOdbc&) { return false; })
        .method(
            "Eof", +[](TDbOdbc& self) { return self.lEof(); })
        .method("End", &TDbOdbc::End)
        .method("Execute", &TDbOdbc::Execute)
        .method({"Field", "FieldGet", "GetValue"}, &TDbOdbc::FieldGet)
        .method("FieldName", &TDbOdbc::FieldName)
        .method("FieldType", &TDbOdbc::FieldType)
        .method("FieldLen", &TDbOdbc::FieldLen)
        .method("FieldDec", &TDbOdbc::FieldDec)
        .method("FieldTypeSQL", &TDbOdbc::FieldTypeSQL)
        .method("FieldNull", &TDbOdbc::FieldNull)
        .method({"FieldPut", "PutValue"}, &TDbOdbc::PutValue)
        .method("FieldModified", &TDbOdbc::FieldModified)
        .method("Fieldpos", &TDbOdbc::Fieldpos)
        .method(
            "Found", +[](TDbOdbc& self) { return self.lFound(); })
        .method("GenAppend", &TDbOdbc::GenAppend)
        .method("GenSeek", &TDbOdbc::GenSeek, defaults(Value(), 1))
        .method("GenSelect", &TDbOdbc::GenSelect)
        .method("GenWhere", &TDbOdbc::GenWhere)
        .method("GenUpdate", &TDbOdbc::GenUpdate)
        .method(
            "InitFields", +[](TDbOdbc& self) { return self.aFields(); })
        .method("FCount", &TDbOdbc::FCount)
        .method("GenDbf", &TDbOdbc::GenDbf, defaults("", false, ""))
        .method("GetCurName", &TDbOdbc::GetCurName)
        .method("SetCurName", &TDbOdbc::SetCurName)
        .method(
            "GetOptions",
            +[](TDbOdbc& self, long long option) {
                // Resolved afresh, as in connection(); without a TOdbc the answer is Nil.
                TOdbc* c = dynamic_cast<TOdbc*>(self.oOdbc().deref().object());
                return c ? c->GetOptions(option) : Value();
            })
        .method("GoBottom", &TDbOdbc::GoBottom)
        .method({"GoToId", "GoTo"}, &TDbOdbc::GoToId)
        .method("GoTop", &TDbOdbc::GoTop)
        .method({"LastRec", "RecCount"}, &TDbOdbc::RecCount)
        .method("Load", &TDbOdbc::Load)
        .method({"Lock", "RecordLock"}, &TDbOdbc::RecordLock)
        .method(
            "OrdInfo", +[](TDbOdbc&) { return Text(); })
        .method({"OrdListAdd", "SetOrder", "OrdListFocus"}, &TDbOdbc::SetOrder)
        .method(
            "OrdListClear", +[](TDbOdbc& self) { return self.SetOrder(Text()); })
        .method(
            "Pack", +[](TDbOdbc&) { return Value(); })
        .method("Prepare", &TDbOdbc::Prepare)
        .method("PrimaryKeys", &TDbOdbc::PrimaryKeys)
        .method("RecNo", &TDbOdbc::RecNo)
        .method("Refresh", &TDbOdbc::Refresh)
        .method("SQLError", &TDbOdbc::SQLError, defaults("SQL Error"))
        .method("Seek", &TDbOdbc::Seek)
        .method("DbSeek", &TDbOdbc::DbSeek, defaults(Value(), Value(), 1))
        .method("SetFilter", &TDbOdbc::SetFilter)
        .method("Skip", &TDbOdbc::Skip, defaults(1))
        .method({"Update", "UnLock"}, &TDbOdbc::Update, defaults(false))
        .method(
            "DbfFld2SQLFld", +[](TDbOdbc&, const Array& field) { return sqlTypeOf(field); })
        .method(
            "SQLFld2DbfFld",
            +[](TDbOdbc& self, long long n) {
                // A position outside the result gives empty texts and zeros rather than an error.
                return Array{Value(self.FieldName(n)), Value(self.FieldType(n)), Value(self.FieldLen(n)),
                             Value(self.FieldDec(n))};
            })
        .method(
            "Fetch", +[](TDbOdbc& self) { return self.Skip(1); })
        .method("IndexKey", &TDbOdbc::IndexKey, defaults(1))
        .method("GetDataKey", &TDbOdbc::GetDataKey)
        .method("SeekBin", &TDbOdbc::SeekBin, defaults(Value(), "", true))
        .otherwise(&TDbOdbc::columnMessage);
}

} // namespace data
