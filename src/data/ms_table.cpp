/*
 * Holds one table as an editable query: New or Create fixes the database object and the clauses,
 * Open runs the statement and derives columns, key and structures from the result. The current row
 * then lives in two parallel buffers, aBuffer as server text and axBuffer as system values. Insert
 * and Update write from aBuffer, so edits made in axBuffer reach the server after Import has
 * converted them. Update and Delete find their row through GenWhere, which reads the fetched row
 * and not the buffer. Buffers, literals and statements rely on the column order that Open stores
 * in columns_.
 */
#include "data/ms_table.h"

#include "core/messages.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/ms_database.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "platform/xbase/number_text.h"
#include "script/runner.h"

#include <array>
#include <charconv>

namespace data {

using namespace xb;

namespace {

// Array elements are trimmed and put together, so {" A ", "B"} with ", " gives "A, B". A plain
// text goes through untouched, which lets a caller pass a ready column list; a value of another
// type gives an empty text.
Text joined(const Value& columns, std::string_view separator) {
    const Value& v = columns.deref();
    if (!v.isArray()) return v.isText() ? v.text() : Text();
    Text out;
    for (std::size_t i = 0; i < v.array().size(); ++i)
        out += (i ? Text(separator) : Text()) + textOf(v.array()[i]).trimmed();
    return out;
}

// The conversion has to use up the whole text: "12.5" passes, while "12a" stops at the "a" and
// fails. Leading blanks and a leading "+" fail too, so callers trim first. A number out of range
// for a double is also refused.
bool isNumberText(std::string_view s) {
    if (s.empty()) return false;
    double d = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), d);
    return error == std::errc() && end == s.data() + s.size();
}

// The server text of a value: numbers trimmed, dates yyyy-mm-dd, logicals 1 and 0; NIL stays.
Value serverText(const Value& given) {
    const Value& v = given.deref();
    switch (v.type()) {
    case Type::Integer:
        return Value(Text(std::to_string(v.integer())));
    case Type::Double:
        return Value(Text(decimalDigits(v.number(), v.decimals())));
    case Type::Logical:
        return Value(Text(v.logical() ? "1" : "0"));
    case Type::Date: {
        // An empty date has no server text. It becomes NIL, which literal() then writes as NULL.
        if (v.date().empty()) return Value();
        // The literal comes with its quotes. Cutting the first and last character leaves the bare
        // date, 10 of the 12 characters, because literal() adds quotes of its own later.
        const Text quoted = sql::literalOf(v, sql::Escaping::Backslash);
        return Value(quoted.substr(1, quoted.size() - 2));
    }
    default:
        return v;
    }
}

// Create compares these with an upper-cased text, so new entries must be in upper case. A type
// that is not listed leaves the statement without an ENGINE clause.
const std::array<std::string_view, 9> engines{"BERKELEYDB", "GEMINI", "MERGE", "INNODB", "MYISAM",
                                              "MRG_MYISAM", "ISAM",   "HEAP",  "DBD"};

} // namespace

// Null when oDataBase holds no TMSDataBase, for instance before New. Callers test the result
// before they use it.
TMSDataBase* TMSTable::database() const {
    return dynamic_cast<TMSDataBase*>(oDataBase().deref().object());
}

// The clause fields hold their text without the keyword, and blank ones are left out. With cName
// "T", cWhere "A=1" and nLimit 5 the result is "SELECT * FROM T WHERE A=1 LIMIT 5". The order of
// the lines is the order SQL demands; a limit of 0 or less means none.
Text TMSTable::selectText() const {
    Text out = "SELECT * FROM " + cName();
    if (!cWhere().trimmed().empty()) out += " WHERE " + cWhere().trimmed();
    if (!cHaving().trimmed().empty()) out += " HAVING " + cHaving().trimmed();
    if (!cOrderBy().trimmed().empty()) out += " ORDER BY " + cOrderBy().trimmed();
    if (nLimit() > 0) out += " LIMIT " + Text(std::to_string(nLimit()));
    return out;
}

// Prepares the query without reading rows. The object itself is returned on each path, so lExist
// is what tells whether the table was found, and Open refuses to run while it is false.
Value TMSTable::New(Value databaseValue, const Text& table, const Text& where, const Text& having,
                    const Text& orderBy, long long limit) {
    oDataBase = databaseValue.deref();
    TMSQuery::New(oDataBase());
    cName = table.trimmed();
    cWhere = where;
    cHaving = having;
    cOrderBy = orderBy;
    nLimit = limit;
    TMSDataBase* db = database();
    if (!db) return Value(this);
    // A temporary table, which only the connection that made it can see, is no missing table.
    const bool listed = db->ExistTable(cName());
    if (!listed && db->existsTemporary(cName())) {
        lExist = true;
        cQuery = selectText();
        return Value(this);
    }
    // The script runs before the second look at the table, so a table it makes is accepted by the
    // next line. For a listed table neither the script nor the second ExistTable call takes place.
    if (!listed) script::runInstallationScript("VXTABLANODICCDAT", {Value(cName())});
    lExist = listed || db->ExistTable(cName());
    if (lExist()) {
        cQuery = selectText();
        return Value(this);
    }
    const Frame* f = runtime().frameAt(1);
    const Text origin = "VxXbase[" + textOf(core::cVxXbaseLine.value()) + "/" +
                        Text(f && f->name ? f->name->name : Text()) + "] (" +
                        Text(std::to_string(f ? f->line : 0)) + ")";
    const Text stack = textOf(core::upcall::callStack());
    core::upcall::showError(core::translate("No existe la tabla: "_t, 1036) + cName() + " Db:" + db->cName() +
                                "\r\n" + origin + "\r\n" + stack,
                            "TMSTable");
    script::runInstallationScript(
        "VXREGSOPORTEAUTO", {Value(Text("TAB")), Value(cName()),
                             Value("Tabla " + cName() + " no Existe en BD " + db->cName()), Value(origin)});
    return Value(this);
}

// Each structure row is {name, type letter, length, decimals}; the first two are read without a
// size test and must be there. {"COD","C",5} and {"VAL","N",12,2} become "COD CHAR(5), VAL
// NUMERIC(12,2)". A letter other than C, N, L or D makes a TEXT column.
Value TMSTable::Create(Value databaseValue, const Text& table, const Array& structure, const Text& type) {
    oDataBase = databaseValue.deref();
    TMSDataBase* db = database();
    if (!db) return Value(this);
    Text columns;
    for (std::size_t i = 0; i < structure.size(); ++i) {
        Array f = structure[i].array();
        const Text letter = textOf(f[1]).upper();
        // Length and decimals may be missing or not numeric and then count as 0. For CHAR the
        // length is raised to at least 1.
        const long long length = f.size() > 2 && f[2].isNumber() ? f[2].integer() : 0;
        const long long decimals = f.size() > 3 && f[3].isNumber() ? f[3].integer() : 0;
        Text word;
        if (letter == "C")
            word = "CHAR(" + Text(std::to_string(std::max(length, 1LL))) + ")";
        else if (letter == "N")
            word = "NUMERIC(" + Text(std::to_string(length)) + "," + Text(std::to_string(decimals)) + ")";
        else if (letter == "L")
            word = "TINYINT(1)";
        else if (letter == "D")
            word = "DATE";
        else
            word = "TEXT";
        columns += (i ? ", " : "") + textOf(f[0]).trimmed() + " " + word;
    }
    Text statement = "CREATE TABLE " + table.trimmed() + " ( " + columns + " )";
    const Text engine = type.trimmed().upper();
    for (std::string_view known : engines)
        if (engine == Text(known)) statement += " ENGINE = " + engine;
    statement += ";";
    writeTempFile("CREATE_" + table.trimmed() + ".SQL", statement);
    // The trailing ";" closes the one statement: the server takes it without it.
    db->ExecSQL(Value(statement.substr(0, statement.size() - 1)), true);
    // New asks the server for the table again, so lExist shows whether it is there after the
    // statement ran. The blank clauses make the query select the whole table.
    return New(oDataBase(), table, Text(), Text(), Text(), 0);
}

// A text argument is run as it stands and takes the place of the stored clauses; anything else
// makes the statement from selectText(). On failure the columns and buffers keep what they held
// before.
bool TMSTable::Open(Value statement) {
    if (!lExist()) return false;
    TMSDataBase* db = database();
    // Native databases share one server connection, so this one has to be made current before a
    // statement with unqualified table names runs.
    if (!db || !db->Select()) {
        return false;
    }
    const Text text = statement.deref().isText() ? statement.deref().text() : selectText();
    if (!TMSQuery::Open(text)) {
        return false;
    }
    const Value logical = aLogico.value();
    // Must come before the steps below: axStruct, aColumns, Load and xLoad all work from columns_.
    // The aLogico list takes part in the column types, so it has to be loaded before a table is
    // opened.
    columns_ = nativeCursorColumns(result()->columns(), logical.isArray() ? logical.array() : Array{});
    aStruct = ServerStruct();
    axStruct = structureOf(columns_);
    // A position counted from 1, with 0 for a table without such a column. Insert compares it with
    // its index plus 1.
    nFieldAutoInc = AutoIncrement();
    lAutoInc = nFieldAutoInc() > 0;
    aKey = Keys();
    lKey = aKey().size() > 0;
    Array names;
    for (const sql::Column& c : columns_)
        names.append(Value(c.name));
    aColumns = names;
    Load();
    xLoad();
    return true;
}

bool TMSTable::send(const Text& statement, bool refresh) {
    TMSDataBase* db = database();
    if (!db) return false;
    // A failure shows the kit's own error box when the connection asks for it.
    const bool ok = db->ExecSQL(Value(statement), false);
    if (!ok) {
        if (sql::TMSConnect* c = db->connect()) c->report(false);
    }
    // The rows are read again only after a statement that succeeded, so a failed one leaves the
    // cursor as it was.
    if (ok && refresh) Refresh();
    return ok;
}

// Columns may be a text or an array: name "I1", table "T" and {"A","B"} with unique set give
// "CREATE UNIQUE INDEX I1 ON T ( A, B )". No refresh is asked for, since an index changes no row
// values.
bool TMSTable::CreateIndex(const Text& name, const Value& columns, bool unique) {
    return send(Text("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX " + name.trimmed() + " ON " + cName() +
                    " ( " + joined(columns, ", ") + " )",
                false);
}

bool TMSTable::DropIndex(const Text& name) {
    return send("DROP INDEX " + name.trimmed() + " ON " + cName(), false);
}

bool TMSTable::CreatePrimaryKey(const Value& columns) {
    return send("ALTER TABLE " + cName() + " ADD PRIMARY KEY ( " + joined(columns, ", ") + " )", false);
}

// A number stands for a column position and is turned into that column's name; another value is
// used as the ORDER BY text. A refused number returns before cOrderBy is touched, so order and
// rows stay.
bool TMSTable::SetOrder(Value order) {
    const Value& v = order.deref();
    if (v.isNumber()) {
        const long long n = v.integer();
        if (n < 1 || n > FCount() - 1) {
            core::upcall::showError(core::translate("No es un numero de columna valido"_t, 1037), "TMSTable");
            return false;
        }
        cOrderBy = FieldName(n);
    } else {
        cOrderBy = textOf(v);
    }
    // NIL makes Open build its statement from the clauses, which is how the new cOrderBy takes
    // effect.
    return Open(Value());
}

// A buffer value as a literal of its column: NULL for no value; a number unquoted only when it
// reads as one; anything else quoted and escaped for the server.
Text TMSTable::literal(const Value& value, std::size_t column) const {
    const Value& v = value.deref();
    if (v.isNil()) return "NULL";
    if (v.isNumber()) return sql::literalOf(v, sql::Escaping::Backslash);
    TMSDataBase* db = database();
    sql::TMSConnect* c = db ? db->connect() : nullptr;
    // For a numeric column, blank text means no value and " 12.50 " goes out as 12.50 without
    // quotes. Text such as "12a" falls through to the quoting below, so it cannot become part of
    // the statement's syntax.
    if (v.isText() && column < columns_.size() && columns_[column].letter == 'N') {
        Text t = v.text().trimmed();
        if (t.empty()) return "NULL";
        if (isNumberText(t.view())) return t;
    }
    const Value text = serverText(v);
    if (text.isNil()) return "NULL";
    // The connection's own escaping is preferred; the backslash form serves when there is no
    // connection to ask.
    return c ? c->connection.literal(text) : sql::literalOf(text, sql::Escaping::Backslash);
}

// The statement names no columns, so the values must match the table's columns in number and
// order; the table has to be open with all of them. The auto-increment column gets NULL, for which
// MySQL assigns the next number, and places the buffer lacks get NULL too.
bool TMSTable::Insert(bool refresh) {
    Array buffer = aBuffer();
    Text values;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const bool autoIncrement = static_cast<long long>(i) + 1 == nFieldAutoInc();
        values +=
            (i ? ", " : "") + (autoIncrement || i >= buffer.size() ? Text("NULL") : literal(buffer[i], i));
    }
    return send("INSERT INTO " + cName() + " VALUES ( " + values + " )", refresh);
}

// " WHERE " and the key columns of the row as it was read; "" when the table has no key or the
// row lacks one of its columns, so that no statement reaches rows it did not mean.
Text TMSTable::GenWhere() {
    Array keys = aKey();
    if (keys.size() == 0 || Eof()) return Text();
    Text out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const long long at = FieldPos(keys[i].text());
        if (at == 0) return Text();
        // Read from the fetched row and not from aBuffer, so a key value changed in the buffer
        // still leads to the old row.
        const Value v = FieldGet(Value(at));
        // In SQL a comparison with NULL by "=" is never true, hence IS NULL. A two-column key can
        // give " WHERE COD = 'A1' AND NUM IS NULL".
        const Text condition = v.isNil()
                                   ? keys[i].text() + " IS NULL"
                                   : keys[i].text() + " = " + literal(v, static_cast<std::size_t>(at - 1));
        out += (i ? " AND " : " WHERE ") + condition;
    }
    return out;
}

// Writes every column that both columns_ and the buffer have, key columns included. Without a
// usable key it returns false and sends nothing. A limit of 0 or less adds no LIMIT.
bool TMSTable::Update(bool refresh, long long limit) {
    const Text where = GenWhere();
    if (where.empty()) return false;
    Array buffer = aBuffer();
    Text set;
    for (std::size_t i = 0; i < columns_.size() && i < buffer.size(); ++i) {
        const Text lit = literal(buffer[i], i);
        set += (i ? ", " : "") + columns_[i].name + (lit == "NULL" ? Text(" = NULL") : " = " + lit);
    }
    Text statement = "UPDATE " + cName() + " SET " + set + where;
    if (limit > 0) statement += " LIMIT " + Text(std::to_string(limit));
    return send(statement, refresh);
}

bool TMSTable::Delete(bool refresh, long long limit) {
    const Text where = GenWhere();
    // This test keeps a table without a key, or a cursor past its end, from producing a DELETE
    // without a condition.
    if (where.empty()) return false;
    Text statement = "DELETE FROM " + cName() + where;
    if (limit > 0) statement += " LIMIT " + Text(std::to_string(limit));
    return send(statement, refresh);
}

// The current row as server text.
void TMSTable::Load() {
    Array out(columns_.size());
    const sql::MysqlResult* r = result();
    for (std::size_t i = 0; r && !Eof() && i < columns_.size(); ++i) {
        // Recno counts from 1 and the result's rows from 0. A NULL cell gives no bytes and keeps
        // its NIL, which literal() writes as NULL.
        const auto bytes = r->bytes(static_cast<std::size_t>(Recno() - 1), i);
        if (bytes) out[i] = Value(Text(*bytes));
    }
    aBuffer = out;
}

// Leaves each column without a value, so an Insert straight afterwards writes NULL throughout.
void TMSTable::Blank() {
    aBuffer = Array(columns_.size());
}

// The current row in the system's types.
void TMSTable::xLoad() {
    // Past the last row, or without a result, each column gets the empty value of its type here,
    // where Load leaves NIL.
    Array out(columns_.size());
    const sql::MysqlResult* r = result();
    for (std::size_t i = 0; i < columns_.size(); ++i)
        out[i] = r && !Eof() ? cellValue(columns_[i], r->bytes(static_cast<std::size_t>(Recno() - 1), i))
                             : emptyValue(columns_[i]);
    axBuffer = out;
}

void TMSTable::xBlank() {
    Array out(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i)
        out[i] = emptyValue(columns_[i]);
    axBuffer = out;
}

// The server text into the system's types, and back.
void TMSTable::Export() {
    Array text = aBuffer();
    Array out(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Value& v = i < text.size() ? text[i] : Value();
        // Entries that are not text, NIL included, become the empty value of the column; so do
        // places the buffer lacks.
        out[i] = v.isText() ? cellValue(columns_[i], v.text().view()) : emptyValue(columns_[i]);
    }
    axBuffer = out;
}

// Call it after changing axBuffer and before Insert or Update. Text loses its trailing blanks, a
// true logical becomes "1" and an empty date becomes NIL. The new buffer is as long as axBuffer:
// if that is short, Insert fills up with NULL and Update leaves the remaining columns alone.
void TMSTable::Import() {
    Array values = axBuffer();
    Array out(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        out[i] = serverText(values[i].isText() ? Value(values[i].text().trimmedRight()) : values[i]);
    aBuffer = out;
}

void bindMsTable(Runtime& rt) {
    // Scripts that leave out arguments get the defaults given here: Insert, Update and Delete
    // refresh the rows afterwards, and the last two add no LIMIT.
    rt.defineClass<TMSTable>("TMSTABLE", "TMSQUERY")
        .member("cName", &TMSTable::cName)
        .member("cWhere", &TMSTable::cWhere)
        .member("cHaving", &TMSTable::cHaving)
        .member("cOrderBy", &TMSTable::cOrderBy)
        .member("nLimit", &TMSTable::nLimit)
        .member("nFieldAutoInc", &TMSTable::nFieldAutoInc)
        .member("lExist", &TMSTable::lExist)
        .member("lKey", &TMSTable::lKey)
        .member("lAutoInc", &TMSTable::lAutoInc)
        .member("aBuffer", &TMSTable::aBuffer)
        .member("axBuffer", &TMSTable::axBuffer)
        .member("axStruct", &TMSTable::axStruct)
        .member("aStruct", &TMSTable::aStruct)
        .member("aKey", &TMSTable::aKey)
        .member("aColumns", &TMSTable::aColumns)
        .member("oDataBase", &TMSTable::oDataBase)
        .method("New", &TMSTable::New, defaults(Value(), "", "", "", "", 0))
        .method("Create", &TMSTable::Create, defaults(Value(), "", Array{}, ""))
        .method("Open", &TMSTable::Open)
        .method("CreateIndex", &TMSTable::CreateIndex, defaults("", Value(), false))
        .method("DropIndex", &TMSTable::DropIndex)
        .method("CreatePrimaryKey", &TMSTable::CreatePrimaryKey)
        .method("SetOrder", &TMSTable::SetOrder)
        .method({"Insert", "Append"}, &TMSTable::Insert, defaults(true))
        .method("Update", &TMSTable::Update, defaults(true, 0))
        .method("Delete", &TMSTable::Delete, defaults(true, 0))
        .method("GenWhere", &TMSTable::GenWhere)
        .method("Load", &TMSTable::Load)
        .method("Blank", &TMSTable::Blank)
        .method("GetBuffer", &TMSTable::GetBuffer)
        .method("SetBuffer", &TMSTable::SetBuffer)
        .method("xLoad", &TMSTable::xLoad)
        .method("xBlank", &TMSTable::xBlank)
        .method("GetxBuffer", &TMSTable::GetxBuffer)
        .method("SetxBuffer", &TMSTable::SetxBuffer)
        .method("Export", &TMSTable::Export)
        .method("Import", &TMSTable::Import)
        // Left to classes made on this one. All native databases share one server connection, on
        // which a LOCK TABLES would end a save's transaction and an UNLOCK TABLES would drop the
        // locks that LockTable holds for other tables: locks go through LockTable only.
        .method(
            {"Lock", "UnLock"}, +[](TMSTable&, Args) { return Value(); })
        .method("HandleEvent", &TMSTable::HandleEvent);
}

} // namespace data
