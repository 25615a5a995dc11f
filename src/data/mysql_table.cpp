/*
 * Reads the whole result of a statement into memory and serves it to scripts as a cursor. New
 * settles the database and the table, open() runs the statement through a TMSTable query, and
 * take() converts the rows into aDataFill. Moves then change nRecno and call SetData, which copies
 * the current row into aBuffer, where column names are read and assigned. A cursor not asked for
 * as an array keeps its query and enters a shared, numbered list, from which closeAllQueries can
 * end it. MYTABLE comes in through myTable, which applies the dictionary, and nativeCursor, which
 * makes the cursor.
 */
#include "data/mysql_table.h"

#include "core/conversions.h"
#include "core/password_masking.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/dictionary.h"
#include "data/ms_table.h"
#include "data/native_server.h"
#include "data/open_table.h"
#include "data/query_text.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "data/status_line.h"
#include "data/values.h"
#include "platform/host/path.h"
#include "script/runner.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace data {

using namespace xb;

namespace {

struct OpenQueries {
    Array list; // {query cursor, number}
    // The last number given out. It is raised before use, so numbers start at 1 and an nOpen of 0
    // can mean a cursor that is not listed.
    long long next = 0;
};
OpenQueries& openQueries() {
    return runtimeState<OpenQueries>();
}

bool nativeInstallation() {
    return textOf(core::cTypeBD.value()).trimmed().upper() == "MYSQL" && isTrue(lNativo.value(), true);
}

// The time of day as TIME gives it, without its colons, for the names of statement files.
Text hhmmss() {
    // "14:05:09" becomes "140509". Two statements on one table within the same second get the same
    // file name.
    Text t = textOf(runtime().call("TIME", Args()));
    return replaceAll(t, ":", "");
}

// The logical-column list of the dictionary, read once while it is undefined.
void loadLogicalColumns() {
    // The early returns leave aLogico undefined, so a later call tries again. Once the query has
    // run, even an empty list is stored and ends the attempts.
    if (!aLogico.value().isNil() || !isTrue(lLogicField.value(), true)) return;
    const Value tables = aTablas.value();
    if (!tables.isArray() || tables.array().size() <= 1) return;
    Value db = openDatabase(textOf(core::cDsnConfig.value()), false, Value(), false);
    auto* config = dynamic_cast<TMSDataBase*>(db.object());
    if (!config || !config->ExistTable("VXCAMPOS")) return;
    Array rows =
        config->Query("SELECT RTRIM(CAM_TABLE),CAM_NAME FROM VXCAMPOS WHERE CAM_TYPE='L' ORDER BY CAM_TYPE");
    // The rows are {table, column} pairs. Trimming in place removes the padding that would spoil a
    // comparison of names.
    for (Value& row : rows.items())
        for (Value& v : row.array().items())
            if (v.isText()) v = Value(v.text().trimmed());
    aLogico.setValue(Value(rows));
}

} // namespace

// Returns the cursor itself even when no database is found or the statement fails, so the caller
// has to look at the columns or rows to see the outcome.
Value MySqlTable::New(Text statement, bool inArray, const Text& dsn, const Text& table, bool checkTable,
                      Value database) {
    oDataBase = database.deref();
    // A value that is not a TMSDataBase is dropped for NIL, so that the tests below choose a
    // database in its place.
    if (!dynamic_cast<TMSDataBase*>(oDataBase().object())) {
        oDataBase = Value();
        mysqlStart(true);
    }
    // Text without a SELECT is taken as a table name: "CLIENTES" becomes "SELECT * FROM CLIENTES".
    // The word inside a quoted value does not count.
    if (findOutsideQuotes(statement, "SELECT ") == Text::npos) statement = "SELECT * FROM " + statement;
    cSql = statement;
    cTable = table.trimmed().empty() ? statementTable(statement) : table.trimmed();
    cFileName = cTable();
    lFound = false;
    lMySqlNativo = true;
    lChecktable = checkTable;
    // The order of choice is the database passed in, then the data source, then the database that
    // belongs to the table. The data source is used only together with checkTable.
    if (oDataBase().isNil() && !dsn.trimmed().empty() && checkTable)
        oDataBase = openDatabase(dsn, false, Value(), false);
    if (oDataBase().isNil()) oDataBase = openDatabase(cTable(), true, Value(), false);
    auto* db = dynamic_cast<TMSDataBase*>(oDataBase().object());
    if (!db) return Value(this);
    db->Select();
    if (isTrue(lSayTable.value(), false)) {
        const Text line =
            db->cName() + " " + cTable() + " DB:" + db->cName() + core::statementForLog(statement);
        // The trace grows in cMemoSql and the file is replaced with the whole of it each time, so
        // it holds the statements traced so far and not just the last.
        const Text trace = textOf(cMemoSql.value()) + "\r\n" + line + "\r\n";
        cMemoSql.setValue(Value(trace));
        host::replaceFile("TRACERSQL.TXT", trace.view());
        showStatus(line);
    }
    Ref<TMSTable> query = make<TMSTable>();
    // The clauses stay blank because the full statement is handed to Open later. The call is still
    // needed: it sets lExist, without which Open returns false.
    query->New(oDataBase(), cTable(), Text(), Text(), Text(), 0);
    oTable = Value(query);
    if (!open()) return Value(this);
    take(inArray);
    return Value(this);
}

// Opens the statement on the table; a failure runs SQLMSGERR and leaves the cursor without columns.
bool MySqlTable::open() {
    auto* query = dynamic_cast<TMSTable*>(oTable().object());
    auto* db = dynamic_cast<TMSDataBase*>(oDataBase().object());
    if (!query || !db) return false;
    // Read before the statement runs, so the script is given the position as it stood before the
    // calls below.
    const Value origin = core::cVxXbaseLine.value();
    if (query->Open(Value(cSql()))) return true;
    sql::TMSConnect* c = db->connect();
    // The error text is fetched before mysqlStart and the script get to run, while it still
    // belongs to the failed statement.
    cError.setValue(Value(c ? c->GetError() : Text()));
    mysqlStart(true);
    script::runInstallationScript("SQLMSGERR", {Value(cSql()), Value(cTable()), Value(db->cName()),
                                                Value(secondsText()), core::upcall::callStack(), origin});
    // With the query released and columns_ empty, FieldPos finds no name and the cursor holds no
    // rows, so nothing from an earlier result remains to be read.
    query->Free();
    oTable = Value();
    columns_.clear();
    aFields = Array{};
    aDataFill = Array{};
    return false;
}

// Copies columns and rows out of the open query. With inArray the query is released and the cursor
// lives from memory alone; otherwise the query stays and the cursor is listed under a new number.
void MySqlTable::take(bool inArray) {
    auto* query = dynamic_cast<TMSTable*>(oTable().object());
    const sql::MysqlResult* result = query ? query->result() : nullptr;
    // A statement that returns no rows at all (no result set) has no columns.
    if (!result || result->columns().empty()) {
        if (query)
            core::upcall::messageBox("MSGINFO", "Error Desde MySqlTable\r\n" + core::statementForLog(cSql()),
                                     "MySqlTable");
        return;
    }
    columns_ = query->columns();
    // A column without a name could not be reached by name, so the check comes before any rows are
    // converted.
    for (const sql::Column& c : columns_)
        if (c.name.empty()) {
            core::upcall::messageBox("MSGSTOP",
                                     "Versión de MySql Incompatible con "_t + textOf(cVxSys.value()),
                                     "Contáctenos "_t + textOf(cWww.value()));
            if (core::upcall::defined("SALIR")) core::upcall::callByName("SALIR", {});
            return;
        }
    aFields = structureOf(columns_);
    nFields = static_cast<long long>(columns_.size());
    Array names;
    for (const sql::Column& c : columns_)
        names.append(Value(c.name));
    aScanFields = names;

    // One pass over the stored rows, each value converted by its column.
    const std::size_t rowCount = result->rowCount();
    Array rows;
    rows.items().reserve(rowCount);
    std::vector<Value>& out = rows.items();
    for (std::size_t r = 0; r < rowCount; ++r)
        out.emplace_back(rowOfCells(columns_, result->cells(r), result->lengths(r)));
    aDataFill = rows;
    lFound = rowCount > 0;
    if (inArray) {
        // Freed only after the loop above, because result belongs to the query and its cells are
        // read there. An empty result puts nRecno at 0, and SetData then supplies empty values.
        query->Free();
        oTable = Value();
        nRecno = rowCount > 0 ? 1 : 0;
        SetData();
        return;
    }
    GoTop();
    OpenQueries& open = openQueries();
    nOpen = ++open.next;
    open.list.append(Value(Array{Value(this), Value(nOpen())}));
}

// The target is held within the rows: of 10 rows, 15 leads to row 10 and 0 leads to row 1 with
// bof_ set. Unlike Skip it does not go past the end. Without rows nRecno is 0.
void MySqlTable::GotoId(long long n) {
    const long long count = RecCount();
    bof_ = n < 1;
    nRecno = count == 0 ? 0 : std::clamp(n, 1LL, count);
    SetData();
}

// Returns how far the cursor really moved. With 10 rows, 5 forward from row 8 ends at 11, one past
// the last, and returns 3; 5 back from row 3 stops at row 1, sets bof_ and returns -2. Without
// rows nothing changes.
long long MySqlTable::Skip(long long rows) {
    const long long count = RecCount();
    if (count == 0) return 0;
    const long long from = nRecno();
    long long to = from + rows;
    bof_ = to < 1;
    if (to < 1) to = 1;
    if (to > count) {
        nRecno = count + 1;
        SetData();
        return count + 1 - from;
    }
    nRecno = to;
    SetData();
    return to - from;
}

// The current row into the buffer that the column members read.
void MySqlTable::SetData() {
    if (nRecno() >= 1 && nRecno() <= RecCount()) {
        // A copy, so that values assigned to columns change the buffer and not the stored row.
        aBuffer = aDataFill()[static_cast<std::size_t>(nRecno() - 1)].array().shallowCopy();
        return;
    }
    // Off the rows, each column still gives an empty value of its own type, so expressions in
    // scripts keep working with the expected types.
    Array empty(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i)
        empty[i] = emptyValue(columns_[i]);
    aBuffer = empty;
}

// Counts from 1, with 0 for a name that is not there. Only the wanted name is put in upper case,
// so columns_ has to hold its names that way.
long long MySqlTable::FieldPos(const Text& name) const {
    const Text wanted = name.trimmed().upper();
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].name == wanted) return static_cast<long long>(i) + 1;
    return 0;
}

Value MySqlTable::FieldName(long long n) const {
    if (n < 1 || static_cast<std::size_t>(n) > columns_.size()) {
        core::upcall::showError("Campo no Existe", "MySqlTable");
        return Value();
    }
    return Value(columns_[static_cast<std::size_t>(n - 1)].name);
}

// Takes a position or a name and reads the stored row, so a value assigned to the column in
// aBuffer is not seen here. An unknown column gives NIL without the message that FieldName shows.
Value MySqlTable::FieldGet(Value column) const {
    const Value& c = column.deref();
    const long long at = c.isNumber() ? c.integer() : FieldPos(textOf(c));
    if (at < 1 || static_cast<std::size_t>(at) > columns_.size()) return Value();
    const auto i = static_cast<std::size_t>(at - 1);
    // Tested before the row is fetched, since past the end nRecno points at no stored row.
    if (Eof()) return emptyValue(columns_[i]);
    return aDataFill()[static_cast<std::size_t>(nRecno() - 1)].array()[i];
}

// The buffer as it stands, including values assigned to columns since the last move.
Array MySqlTable::GetRow() const {
    return aBuffer();
}

bool MySqlTable::Refresh() {
    auto* db = dynamic_cast<TMSDataBase*>(oDataBase().object());
    if (!db) return false;
    // A number above 0 marks a cursor that keeps its query. Both facts are saved here because
    // take() gives nOpen a new number.
    const bool listed = nOpen() > 0;
    const long long number = nOpen();
    // A cursor filled as an array has released its query, and so has one whose last opening
    // failed; a new one is made for the reading.
    if (!dynamic_cast<TMSTable*>(oTable().object())) {
        Ref<TMSTable> query = make<TMSTable>();
        query->New(oDataBase(), cTable(), Text(), Text(), Text(), 0);
        oTable = Value(query);
    }
    if (!open()) return false;
    // Saved before take(), which moves the cursor. GotoId at the end returns by number and not by
    // key: from row 8, with 5 rows left, it lands on row 5.
    const long long at = nRecno();
    take(!listed);
    if (listed) {
        OpenQueries& q = openQueries();
        q.list.items().pop_back(); // already listed, under its own number
        --q.next;
        nOpen = number;
    }
    GotoId(at);
    return true;
}

// The text after " ORDER BY " replaced (or added), and the rows read again.
bool MySqlTable::SetOrder(const Text& order) {
    Text statement = cSql();
    // The search skips quoted text, so a value that contains these words does not cut the
    // statement. A blank order leaves the statement without any. The result is kept in cSql, so
    // later refreshes use the same order.
    const std::size_t at = findOutsideQuotes(statement, " ORDER BY ");
    if (at != Text::npos) statement = statement.substr(0, at);
    if (!order.trimmed().empty()) statement += " ORDER BY " + order.trimmed();
    cSql = statement;
    return Refresh();
}

// Rows from the top while their value does not pass the sought one; an equal row becomes
// current. A text that is not found is tried once more, one character shorter.
bool MySqlTable::SeekBin(Value wanted, const Text& column) {
    if (column.find(',') != Text::npos || column.find('+') != Text::npos)
        return seekComposite(wanted, column);
    const long long at = FieldPos(column);
    if (at == 0) {
        core::upcall::showError("Campo " + column + " no Existe ", "Clase : MySqlTable");
        return false;
    }
    const auto c = static_cast<std::size_t>(at - 1);
    const Value& w = wanted.deref();
    Value mismatch; // the row value of another type than the sought one
    // Gives the row counted from 1, 0 for not found, or -1 when a row's value has another type
    // than the sought one. Integers and doubles count as one type.
    auto search = [&](const Value& sought) -> long long {
        for (std::size_t r = 0; r < aDataFill().size(); ++r) {
            const Value v = aDataFill()[r].array()[c];
            if (v.type() != sought.type() && !(v.isNumber() && sought.isNumber())) {
                mismatch = v;
                return -1;
            }
            if (v.isText()) {
                // Trailing blanks are ignored on both sides, so "AB" finds a value padded to "AB
                // ".
                const Text a = v.text().trimmedRight(), b = sought.text().trimmedRight();
                if (a == b) return static_cast<long long>(r) + 1;
                if (a.view() > b.view()) return 0;
            } else if (v.isNumber()) {
                if (v.number() == sought.number()) return static_cast<long long>(r) + 1;
                if (v.number() > sought.number()) return 0;
            } else if (identical(v, sought)) {
                return static_cast<long long>(r) + 1;
            }
        }
        return 0;
    };
    long long found = search(w);
    if (found < 0) {
        core::upcall::messageBox("MSGALERT",
                                 "Error SEEKBIN\r\n" + core::asText(mismatch) + "\r\n" + core::asText(w) +
                                     "\r\n" + column + "\r\n" + textOf(core::upcall::callStack()),
                                 column);
        GotoId(RecCount());
        return false;
    }
    // After "ABC" fails, "AB" is sought, and a row must equal "AB", not merely begin with it. A
    // text of one character is not shortened. The max turns a type mismatch in this second search
    // into plain "not found".
    if (found == 0 && w.isText() && w.text().trimmedRight().size() > 1) {
        const Text shorter = w.text().trimmedRight();
        found = std::max(search(Value(shorter.substr(0, shorter.size() - 1))), 0LL);
    }
    if (found > 0) GotoId(found);
    return found > 0;
}

namespace {

// Text is compared without trailing blanks and numbers by value, so an integer 5 equals a double
// 5.0; other types must be identical.
bool sameCell(const Value& have, const Value& wanted) {
    if (have.isText() && wanted.isText()) return have.text().trimmedRight() == wanted.text().trimmedRight();
    if (have.isNumber() && wanted.isNumber()) return have.number() == wanted.number();
    return identical(have, wanted);
}

// The part of a composite key's value for one column: a text column takes the next
// column-length characters, another column the comma-separated element at its place in the key.
Value keyPart(const sql::Column& c, const Text& value, std::size_t& offset, std::size_t place) {
    if (c.letter == 'C' || c.letter == 'M') {
        const std::size_t length = static_cast<std::size_t>(std::max(c.length, 0));
        const Text part = offset < value.size() ? value.substr(offset, length) : Text();
        // Moves on by the full column length even when the value was shorter. For columns of 3 and
        // 2 characters, "ABCXY" gives "ABC" and then "XY".
        offset += length;
        return Value(part);
    }
    std::size_t from = 0;
    // Steps over as many commas as the column's place in the key: for "1,20,3" and place 1 it
    // stops at index 2, and the element is "20". With too few elements the part is empty, which a
    // numeric column turns into 0.
    for (std::size_t n = 0; n < place && from != Text::npos; ++n) {
        from = value.find(',', from);
        if (from != Text::npos) ++from;
    }
    Text element = from == Text::npos ? Text() : value.substr(from, value.find(',', from) - from);
    element = element.trimmed();
    if (c.letter == 'N') return Value(std::strtod(element.str().c_str(), nullptr));
    if (c.letter == 'L') return Value(element == "1" || element.upper() == ".T." || element.upper() == "T");
    if (c.letter == 'D') return cellValue(c, element.view());
    return Value(element);
}

} // namespace

// Several columns: the sought value split over the key's columns as a key condition splits it;
// the first row that matches every column the cursor has becomes current.
bool MySqlTable::seekComposite(Value wanted, const Text& columns) {
    const Value& w = wanted.deref();
    const Text list = replaceAll(columns, "+", ",");
    std::vector<std::pair<std::size_t, Value>> parts;
    std::size_t offset = 0, place = 0;
    // The place is raised in the loop header, so a skipped column still uses up its place and the
    // following ones keep their own elements. At the last name end is the list's size, and from
    // then passes it and ends the loop.
    for (std::size_t from = 0; from <= list.size(); ++place) {
        std::size_t end = list.find(',', from);
        if (end == Text::npos) end = list.size();
        const Text name = list.substr(from, end - from).trimmed();
        from = end + 1;
        const long long at = FieldPos(name);
        if (at == 0) continue; // a key column the table lacks is skipped
        const auto c = static_cast<std::size_t>(at - 1);
        const Value part =
            w.isArray() ? w.array().at1(place + 1) : keyPart(columns_[c], textOf(w), offset, place);
        parts.emplace_back(c, part);
    }
    // Without this test a key with no known column would match the first row, since all_of is true
    // for an empty list.
    if (parts.empty()) return false;
    for (std::size_t r = 0; r < aDataFill().size(); ++r) {
        Array row = aDataFill()[r].array();
        if (std::all_of(parts.begin(), parts.end(),
                        [&](const auto& p) { return sameCell(row[p.first], p.second); })) {
            GotoId(static_cast<long long>(r) + 1);
            return true;
        }
    }
    return false;
}

// Tests the rows from the top for equality, so they may be in any order, and no shorter text is
// tried as in SeekBin. A blank column name means the first column. An unknown column or a value
// not found leaves the position alone.
bool MySqlTable::Find(Value wanted, const Text& column) {
    const long long at = column.trimmed().empty() ? 1 : FieldPos(column);
    if (at == 0) return false;
    const Value& w = wanted.deref();
    for (std::size_t r = 0; r < aDataFill().size(); ++r) {
        const Value v = aDataFill()[r].array()[static_cast<std::size_t>(at - 1)];
        const bool same = v.isText() && w.isText()       ? v.text().trimmedRight() == w.text().trimmedRight()
                          : v.isNumber() && w.isNumber() ? v.number() == w.number()
                                                         : identical(v, w);
        if (same) {
            GotoId(static_cast<long long>(r) + 1);
            return true;
        }
    }
    return false;
}

// Releases the query and takes the cursor off the shared list. Unless all is set, the rows and the
// buffer stay and can still be read afterwards.
void MySqlTable::End(bool all) {
    if (auto* query = dynamic_cast<TMSTable*>(oTable().object())) query->Free();
    oTable = Value();
    lClosed = true;
    Array& list = openQueries().list;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].array()[0].object() == this) {
            // The erase shifts the entries behind it, so the loop must not go on with its index;
            // it stops at the first match.
            list.items().erase(list.items().begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    if (all) {
        aDataFill = Array{};
        aBuffer = Array{};
    }
}

// Receives the messages that the class does not define and treats them as column names. A leading
// underscore marks an assignment: "_PRECIO" with an argument sets column PRECIO, "PRECIO" reads
// it.
Value MySqlTable::columnMessage(Symbol* message, Args args) {
    const Text name = message->name;
    const bool assignment = name.startsWith("_");
    const long long at = FieldPos(assignment ? name.substr(1) : name);
    if (at == 0) return unknownMessage("MYSQLTABLE", name);
    // The array is a handle on the buffer, so writing through it changes aBuffer itself. The new
    // value lasts until SetData next fills the buffer.
    Array buffer = aBuffer();
    if (assignment && args.count() >= 1) {
        buffer[static_cast<std::size_t>(at - 1)] = args[0];
        return args[0];
    }
    return buffer[static_cast<std::size_t>(at - 1)];
}

void closeAllQueries() {
    Array list = openQueries().list;
    // The shared list is replaced before the loop because End removes entries from it, which would
    // disturb a loop over that same list. The numbering in next goes on.
    openQueries().list = Array{};
    for (const Value& entry : list)
        if (auto* cursor = dynamic_cast<MySqlTable*>(entry.array()[0].object())) cursor->End(false);
}

// Where GETDSN is defined, the table decides which database is opened; otherwise the data source
// in cDsnData serves for every table.
Value tableDatabase(const Text& table) {
    if (core::upcall::defined("GETDSN")) return openDatabase(table, true, Value(), false);
    return openDatabase(textOf(cDsnData.value()), false, Value(), false);
}

Value nativeCursor(const Text& statement, bool inArray, const Text& dsn, Text table, bool checkTable,
                   Value database) {
    // The script is run only while cursors are listed as open.
    if (isTrue(lMySqlChkConn.value(), false) && openQueries().list.size() > 0)
        script::runInstallationScript("MYSQLCHKCONN", {Value(), Value(), aDataBase.value()});
    // Has to come before the cursor is made, because TMSTable::Open uses aLogico to settle the
    // column types.
    loadLogicalColumns();
    if (table.trimmed().empty()) table = statementTable(statement);
    // The file gets the statement as statementForLog gives it, followed by the call stack, under a
    // name such as query_140509_CLIENTES.sql.
    if (isTrue(lVxXbase.value(), false) || isTrue(lSaveSqlFile.value(), false))
        writeStatementFile("temp\\query_" + hhmmss() + "_" + table + ".sql",
                           core::statementForLog(statement) + "\r\n" + textOf(core::upcall::callStack()));
    Ref<MySqlTable> cursor = make<MySqlTable>();
    cursor->New(statement, inArray, dsn, table, checkTable, std::move(database));
    return Value(cursor);
}

Value myTable(Text statement, bool inArray, Text dsn, bool checkTable, Value database) {
    // Without a native installation the call goes to OPENTABLE with the statement; the other
    // arguments are not passed on.
    if (!nativeInstallation()) return core::upcall::callByName("OPENTABLE", {Value(statement), Value(true)});
    Text table = statementTable(statement);
    // The dictionary's row turns the system's name into the database table (its alias and field
    // renames) and names the data source; the table's exclusion filter applies as OPENTABLE's does.
    const Text name = table.upper();
    // name keeps the system's name, while table may become the alias that the database knows. The
    // data source from the dictionary fills in only when the caller gave none.
    if (std::optional<Array> row = name.empty() ? std::nullopt : tableRow(name)) {
        statement = withAlias(statement, name, *row);
        if (Value alias = row->at1(tabAlias); alias.isText() && !alias.text().trimmed().empty())
            table = alias.text().trimmed();
        if (dsn.trimmed().empty()) dsn = resolveDataSource(textOf(row->at1(tabDsn)));
    }
    // The filter is looked up by the system's name and not by the alias. Setting lExcluye back to
    // true right after makes switching it off hold for a single native call.
    if (isTrue(lExcluye.value(), true)) statement = withExclusion(statement, name);
    lExcluye.setValue(Value(true));
    return nativeCursor(statement, inArray, dsn, table, checkTable, std::move(database));
}

void bindMySqlTable(Runtime& rt) {
    // Messages without an entry here go to columnMessage, which is how scripts reach columns by
    // name. Refresh also answers to Use, and Load and aFill both return the stored rows.
    rt.defineClass<MySqlTable>("MYSQLTABLE")
        .member("aFields", &MySqlTable::aFields)
        .member("aBuffer", &MySqlTable::aBuffer)
        .member("aIsNull", &MySqlTable::aIsNull)
        .member("aScanFields", &MySqlTable::aScanFields)
        .member("aFldPrimary", &MySqlTable::aFldPrimary)
        .member("aDataFill", &MySqlTable::aDataFill)
        .member("oDataBase", &MySqlTable::oDataBase)
        .member("oTable", &MySqlTable::oTable)
        .member("cSql", &MySqlTable::cSql)
        .member("cTable", &MySqlTable::cTable)
        .member("cFileName", &MySqlTable::cFileName)
        .member("cSingular", &MySqlTable::cSingular)
        .member("nOpen", &MySqlTable::nOpen)
        .member("nRecno", &MySqlTable::nRecno)
        .member("nFields", &MySqlTable::nFields)
        .member("hStmt", &MySqlTable::hStmt)
        .member("nHandler", &MySqlTable::nHandler)
        .member("lFound", &MySqlTable::lFound)
        .member("lMySqlNativo", &MySqlTable::lMySqlNativo)
        .member("_lClosed", &MySqlTable::lClosed)
        .member("lChecktable", &MySqlTable::lChecktable)
        .method("New", &MySqlTable::New, defaults("", false, "", "", true, Value()))
        .method("GoTop", &MySqlTable::GoTop)
        .method("Eof", &MySqlTable::Eof)
        .method("Bof", &MySqlTable::Bof)
        .method({"DbSkip", "Skip"}, &MySqlTable::Skip, defaults(1))
        .method("SetData", &MySqlTable::SetData)
        .method({"RecCount", "nRecCount"}, &MySqlTable::RecCount)
        .method("Recno", &MySqlTable::Recno)
        .method("GotoId", &MySqlTable::GotoId)
        .method("FieldName", &MySqlTable::FieldName)
        .method("FieldGet", &MySqlTable::FieldGet)
        .method("FieldPos", &MySqlTable::FieldPos)
        .method({"Refresh", "Use"}, &MySqlTable::Refresh)
        .method("SetOrder", &MySqlTable::SetOrder)
        .method("SeekBin", &MySqlTable::SeekBin)
        .method(
            "CursorFields", +[](MySqlTable& self) { return self.aFields(); })
        .method(
            {"Load", "aFill"}, +[](MySqlTable& self) { return self.aDataFill(); })
        .method("GetRow", &MySqlTable::GetRow)
        .method("Find", &MySqlTable::Find)
        .method(
            "HandleEvent", +[](MySqlTable&) { return true; })
        .method("End", &MySqlTable::End, defaults(false))
        .otherwise(&MySqlTable::columnMessage);
    // A script that passes only a statement gets a listed cursor with checkTable set, on a
    // database chosen by the dictionary or the table.
    rt.function("MYTABLE", &myTable, defaults("", false, "", true, Value()));
    rt.function("MYCLOSEALL", &closeAllQueries);
}

} // namespace data
