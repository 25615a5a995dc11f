// TTABLE: construction, loading, navigation, field access, reload and release. The rows come
// from the connection's cursor the same way on both roads: its columns ({NAME, type, length,
// decimals}) and aFill()'s rows in column order; the cursor is ended once they are read.
#include "data/table.h"

#include "core/call_stack.h"
#include "core/conversions.h"
#include "core/messages.h"
#include "core/password_masking.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/sql_literals.h"
#include "core/timers.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/engine_literals.h"
#include "data/mysql_table.h"
#include "data/query_text.h"
#include "data/row_limits.h"
#include "data/settings.h"
#include "data/todbc.h"
#include "data/values.h"
#include "platform/host/path.h"
#include "platform/sql/column.h"
#include "platform/sql/odbc.h"
#include "platform/xbase/operators.h"
#include "script/runner.h"
#include "script/script.h"

#include <chrono>
#include <utility>

namespace data {

using namespace xb;

namespace {

// The members of the class itself: a column of that name gets no member of its own.
bool ownedByClass(Class* c, Symbol* name) {
    // An entry of kind Added does not count as the class's own, so a name added at run time can
    // still serve as a column's member. Without a class nothing is owned.
    const Class::Entry* e = c ? c->find(name) : nullptr;
    return e && e->kind != Class::Kind::Added;
}

// Values of different types are unequal here, and so are two nils. Texts are compared without
// their outer blanks but with their case.
bool sameValue(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) return a.number() == b.number();
    if (a.isDate() && b.isDate()) return a.date() == b.date();
    if (a.isLogical() && b.isLogical()) return a.logical() == b.logical();
    return a.isText() && b.isText() && a.text().trimmed() == b.text().trimmed();
}

Text nameOfColumn(const Array& column) {
    return upperTrim(column.at1(colName));
}

// The result is a view into the same bytes, so it holds only while the text it came from lives.
// Only the blank character is cut, not tabs or line breaks.
std::string_view withoutBlanks(std::string_view v) {
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ')
        v.remove_suffix(1);
    return v;
}

// Whether a buffer's name, trimmed, is the name given trimmed, case aside (without the copies:
// a commit asks for every column's position). Most columns differ from the name in a plain
// letter, which tells at once: two plain characters that differ otherwise than in the case bit
// are different in any case.
bool namedAsBlind(const Value& bufferName, std::string_view trimmedName) {
    if (!bufferName.isText()) return upperTrim(bufferName) == Text(trimmedName).upper();
    const std::string_view v = withoutBlanks(bufferName.bytes());
    if (v.size() != trimmedName.size()) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto a = static_cast<unsigned char>(v[i]), b = static_cast<unsigned char>(trimmedName[i]);
        // This step only rejects. 'A' (0x41) and 'a' (0x61) both give 0x61 and pass, but so do '['
        // (0x5B) and '{' (0x7B), so sameName still has the last word. Bytes from 0x80 up are left
        // to it as well.
        if (a < 0x80 && b < 0x80 && (a | 0x20) != (b | 0x20)) return false;
    }
    return sameName(v, trimmedName);
}

} // namespace

// Compares the prefix with its case, so the engine name has to come in capitals.
bool standardSqlEngine(const Text& engine) {
    return engine.startsWith("ADS") || engine.startsWith("DBF");
}

// One list for each runtime, with a row {table, number} for each registered table.
Array& openTables() {
    return runtimeState<Array>();
}

// The list holds the table itself until forgetOpenTable takes its row out. Numbers go on rising
// and are not given again after a table is forgotten.
long long registerOpenTable(const Value& table) {
    static long long counter = 0;
    openTables().append(Value(Array{table, Value(++counter)}));
    return counter;
}

// Finds the row by the object's identity, not by its number. It may drop a reference to the table,
// which is why End holds one of its own while it calls this.
void forgetOpenTable(const Object* table) {
    auto& items = openTables().items();
    std::erase_if(
        items, [table](const Value& row) { return row.isArray() && row.array().at1(1).object() == table; });
}

namespace {
// The defaults of the class, taken when the first table of the runtime is made.
struct TableDefaults {
    bool made = false;
    Text origin;
    bool logFiles = false;
};
} // namespace

// The settings are read once and kept, so a change to lSaveSqlFile after the first table does not
// reach the tables made later, and they all start with the same origin text.
TTable::TTable() {
    TableDefaults& defaults = runtimeState<TableDefaults>();
    if (!defaults.made) {
        defaults.origin = "VxXbase: "_t + textOf(tableScript.value()) + "\r\n" + " Función: "_t +
                          textOf(tableScriptFunction.value()) + " Línea: "_t +
                          core::asText(tableScriptLine.value());
        defaults.logFiles = isTrue(lSaveSqlFile.value());
        defaults.made = true;
    }
    cVxXbaseLine = defaults.origin;
    lFileLog = defaults.logFiles;
}

// A member that holds no array is given an empty one first, so what the callers append to the
// result lands in the table. buffers(), columns() and fieldsTable() work the same way.
Array TTable::rows() {
    if (!aDataFill().isArray()) aDataFill = Value(Array{});
    return aDataFill().array();
}
Array TTable::buffers() {
    if (!aBuffers().isArray()) aBuffers = Value(Array{});
    return aBuffers().array();
}
Array TTable::columns() {
    if (!aFields().isArray()) aFields = Value(Array{});
    return aFields().array();
}
Array TTable::fieldsTable() {
    if (!aFieldsTable().isArray()) aFieldsTable = Value(Array{});
    return aFieldsTable().array();
}

// The table's own type comes first, then the one core reports, then MYSQL, so the result is not
// empty.
Text TTable::engine() {
    Text e = cType().trimmed().upper();
    if (e.empty()) e = core::engineType();
    return e.empty() ? Text("MYSQL") : e;
}

Text TTable::escaped(const Value& value) {
    return escapedOn(oOdbc(), value, engine());
}

Text TTable::equalsLiteral(const Value& value) {
    return exactComparisonOn(oOdbc(), "=", value, engine());
}

// Decided by the class of the connection, and false without one. loadRows, dataSourceName and
// Execute take their road from this answer.
bool TTable::native() {
    Object* c = oOdbc().object();
    return c && c->klass() && c->klass()->isKindOf("TMSDATABASE");
}

Text TTable::dataSourceName() {
    Object* c = oOdbc().object();
    if (!c) return Text();
    // The two kinds of connection spell this member's name with different capitals.
    Value dsn = c->get(runtime().symbol(native() ? "cDsn" : "cDSN"));
    return textOf(dsn).trimmed();
}

Text TTable::origin() {
    return cVxXbaseLine();
}

// Columns count from 1; a position outside memberOf_ is ignored. A null symbol marks a column
// whose name the class itself uses: its value stays in the buffers and is not published, so it
// cannot overwrite the class's member.
void TTable::publishColumn(std::size_t column, const Value& value) {
    if (column == 0 || column > memberOf_.size()) return;
    if (Symbol* s = memberOf_[column - 1]) setOrAdd(s, value);
}

// The columns of a cursor, names in upper case, copied so that the table owns them.
static Array columnsOf(const Value& cursor) {
    Value described = runtime().send(cursor, "aFields", Args());
    Array out;
    if (!described.isArray()) return out;
    for (const Value& c : described.array()) {
        if (!c.isArray()) continue;
        Array col = c.array().shallowCopy();
        // Later code reads length and decimals by position, so a short description is filled up
        // with zeros: {NAME, "C"} becomes {NAME, "C", 0, 0}.
        while (col.size() < 4)
            col.append(Value(0));
        col[0] = Value(nameOfColumn(col));
        out.append(Value(col));
    }
    return out;
}

// Takes the rows from the caller's cursor or from a new query, then replaces the rows, the columns
// and their second copy. It leaves buffers and members as they were, so rebuildBuffers has to
// follow before a column is published or looked up.
void TTable::loadRows(const Text& sql, bool structureOnly) {
    Value connection = oOdbc();
    Value cursor = oCursor();
    // A given cursor belongs to the caller: it is read here but not ended. One opened below is
    // ended as soon as its rows and columns are taken.
    bool given = lFromCursor() && cursor.isObject();
    if (!given) {
        if (native()) {
            // The timers rest only for this block, while the native cursor is opened.
            core::TimersPaused paused;
            cursor = nativeCursor(sql, true, dataSourceName(), Text(), true, connection);
        } else if (connection.isObject()) {
            // Set before the query goes out, so that it is already in force when the rows are
            // fetched.
            if (Object* o = connection.object()) o->set(runtime().symbol("lDateAsStr"), Value(true));
            cursor = send(connection, "Query", {Value(sql)});
        }
    }
    oCursor = cursor;
    Array loaded;
    if (cursor.isObject()) {
        // A cursor the caller gave for a structure-only open keeps its rows for Load and
        // CopiaReg to fetch.
        if (!(given && structureOnly)) {
            Value got = send(cursor, "aFill");
            if (got.isArray() && !structureOnly) loaded = got.array();
        }
        aFields = Value(columnsOf(cursor));
        if (!given) send(cursor, "End");
    } else {
        // Without a cursor the table ends up with no columns and no rows, rather than with those
        // of the load before.
        aFields = Value(Array{});
    }
    aDataFill = Value(loaded);
    // The values kept here belong to the rows just replaced and say nothing about the new ones.
    readRows_.clear();
    // A second copy, with column arrays of its own: AddFields appends to aFields, while
    // aFieldsTable goes on listing only the columns that came from the cursor.
    Array table;
    for (const Value& c : columns())
        table.append(Value(c.array().shallowCopy()));
    aFieldsTable = Value(table);
    lMemo = false;
    for (const Value& c : columns())
        if (upperTrim(c.array().at1(colType)) == "M") lMemo = true;
}

// Buffers, record, memberOf_ and fileCall_ run parallel to the columns, and position i means the
// same column in each. They are built anew together here, and AddFields lengthens them together.
// Nothing is published yet; InitFields or UpDateFields does that.
void TTable::rebuildBuffers() {
    Array cols = columns();
    Array bufs;
    memberOf_.assign(cols.size(), nullptr);
    fileCall_.assign(cols.size(), false);
    Class* c = klass();
    for (std::size_t i = 0; i < cols.size(); ++i) {
        Array col = cols[i].array();
        Text type = upperTrim(col.at1(colType));
        Value empty = emptyOfColumn(type, number(col.at1(colLength)), number(col.at1(colDecimals)));
        // The order is value, name, type, length and blank value. The blank stands in twice
        // because the first is overwritten by each row or Replace, while the last keeps what an
        // empty field of this column looks like.
        bufs.append(Value(Array{empty, Value(nameOfColumn(col)), Value(type), col.at1(colLength), empty}));
        Symbol* s = runtime().symbol(nameOfColumn(col).view());
        if (!ownedByClass(c, s)) memberOf_[i] = s;
    }
    aBuffers = Value(bufs);
    aRecord = Value(Array(cols.size()));
}

// Settles the statement first, then the connection, then loads, and only then builds buffers and
// takes a position. The order matters: publishing needs memberOf_ from rebuildBuffers, and that
// needs the columns from loadRows. The limit applies unless it is refused with a false; lower case
// has to be asked for.
Value TTable::New(const Value& first, const Value& sqlArg, const Value& connection, const Value& tableArg,
                  const Value& option, const Value& primary, const Value&, const Value& limitArg,
                  const Value& lowerArg) {
    const auto started = std::chrono::steady_clock::now();
    Text sql = sqlArg.isText() ? sqlArg.text() : Text();
    const long long opt = option.isNumber() ? option.integer() : 0;
    const bool limit = limitArg.isLogical() ? limitArg.logical() : true;
    const bool lower = lowerArg.isLogical() && lowerArg.logical();
    if (lLockSetting.value().isNil()) lLockSetting.setValue(Value(true));
    sql = replaceAll(sql, "\r\n", " ");
    if (aFunction.value().isNil()) aFunction.setValue(Value(Array{}));

    lFromCursor = first.isObject();
    lMemo = false;
    nRecord = Value(1);
    aDataFill = Value(Array{});
    lAutomatic = true;
    lReloadData = true;
    cError = Text();
    lOnly = true;
    lLower = lower;
    lSET_FOREIGN = true;
    cInsert = Text();
    nInsert = Value(0);
    nCountIns = Value(0);
    lIsDef = false;
    lMySqlNativo = false;
    nOption = Value(opt);

    Text table = tableArg.isText() ? tableArg.text().trimmed() : Text();
    // With no statement, a text as first argument is the table's name: New("CLIENTES") reads
    // "SELECT * FROM CLIENTES".
    if (first.isText() && sql.trimmed().empty()) {
        table = first.text().trimmed();
        sql = "SELECT * FROM " + table;
    }
    // A statement without the word SELECT is taken for a table's name, so "CLIENTES" given as the
    // statement leads to the same query.
    if (table.empty() && !sql.empty() && sql.upper().find("SELECT") == Text::npos) {
        table = sql.trimmed();
        sql = "SELECT * FROM " + table;
    }
    if (sql.trimmed().empty()) sql = "SELECT * FROM " + table;
    // Looked for outside quotes, so a value such as 'LIMIT' in a condition does not pass for a
    // limit the statement already has. A row limit of zero or less adds nothing.
    if (limit && findOutsideQuotes(sql, "LIMIT") == Text::npos) {
        long long n = rowLimit(sql);
        if (n > 0) sql += " \r\n LIMIT " + Text(std::to_string(n));
    }
    lMySqlNativoSetting.setValue(Value(false));
    // The file is replaced each time and holds the statement as it stands here, in the form
    // statementForLog gives it, before the script below may put another in its place.
    if (Text file = textOf(cFileSql.value()).trimmed(); !file.empty())
        host::replaceFile(file.view(), core::statementForLog(sql).view());

    if (Object* c = connection.object()) {
        // The version is asked for only when the connection has none yet and its class has the
        // method, which spares a call for each further table on the same connection.
        Symbol* version = runtime().symbol("cVersion");
        if (textOf(c->get(version)).empty() && c->klass() && c->klass()->find(runtime().symbol("GetVersion")))
            send(connection, "GetVersion");
        cType = textOf(c->get(runtime().symbol("cType")));
        lRemote = isTrue(c->get(runtime().symbol("lRemote")));
    } else {
        cType = textOf(core::cTypeBD.value());
    }
    // Unset, the switch is read from BRIVANT.INI (SQLSELECTCLASS) the first time.
    if (core::sqlSelectClassSwitch()) {
        Value made = script::runInstallationScript("VXSQLSELECTCLASS",
                                                   {Value(sql), Value(table), Value(cType()), Value(this),
                                                    Value(cVxXbaseLine()), Value(cVxXbaseLine())});
        if (Object* o = made.object()) {
            // The script answers through cSqlNew of the object it returns. The row limit was added
            // before this, so a replacement brings its own limit or goes without one.
            Value replaced = o->get(runtime().symbol("cSqlNew"));
            if (replaced.isText()) sql = replaced.text();
        }
    }
    core::cVxXbaseLine.setValue(Value(cVxXbaseLine()));
    // Read from the final statement, so a replacement by the script counts, but a table name the
    // caller gave still goes first.
    if (table.empty()) table = statementTable(sql);
    cTable = table;

    oOdbc = connection;
    // On a local native connection these two tables are read through the configuration's data
    // source. When it cannot be opened, the connection given stays in use.
    if (native() && !lRemote() && (table.upper() == "VXPROGRA" || table.upper() == "VXTABLAS")) {
        Value config =
            runtime().call("OPENODBC", Args(std::vector<Value>{core::cDsnConfig.value()}.data(), 1));
        if (config.isObject()) oOdbc = config;
    }
    if (lFromCursor()) oCursor = first;
    // Asked for by the caller or by the connection. Only the names in the connection's aTables are
    // lowered, and only outside quotes, so the text values in the conditions keep their case.
    if (lower || (oOdbc().object() && isTrue(oOdbc().object()->get(runtime().symbol("lTableLower"))))) {
        Value list = oOdbc().object() ? oOdbc().object()->get(runtime().symbol("aTables")) : Value();
        if (list.isArray())
            for (const Value& name : list.array())
                if (name.isText()) sql = lowerNameOutsideQuotes(sql, name.text().trimmed());
    }
    // Option 1 asks for the columns alone, but a statement with a condition still brings its rows.
    const bool structureOnly = opt == 1 && findOutsideQuotes(sql, " WHERE ") == Text::npos;
    loadRows(sql, structureOnly);

    cMsgOdbcSetting.setValue(Value(Text()));
    lAppend = false;
    cSql = sql;
    lFound = false;
    aVars = Value(Array{});
    nPos = Value(0);
    cName = Text();
    cFileName = cTable();
    // Taken before a LIMIT 0 may be added to cSql below, so the condition is that of the statement
    // that was sent.
    cWhere = sqlWhere(sql);
    queryWhere_ = cWhere();
    oVxWhere.setValue(Value(cWhere()));
    // A structure-only open says so in its text. One whose condition brought its rows keeps the
    // query that gave them, so that reading it again (a form's load of the row it shows) gives
    // them again.
    if (structureOnly && upperTrim(cTypeDB.value()) == "MYSQL" &&
        findOutsideQuotes(sql, " LIMIT ") == Text::npos)
        cSql = sql + " LIMIT 0 ";

    nArrayAt = Value(1);
    nRecno = Value(1);
    lAppend = RecCount() == 0;
    lUpdate = !lAppend();
    nSeconds = Value(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    rebuildBuffers();
    nRecCountSetting.setValue(Value(RecCount()));
    cPrimary = primary.isText() ? primary.text().trimmed() : Text();
    nOrder = Value(1);
    cFieldOrder = cPrimary();
    InitFields();
    // An empty table stands on row 0 with its members already blank from InitFields; otherwise
    // GoTop fills buffers, record and members from the first row.
    if (RecCount() == 0) {
        lFound = false;
        nRecno = Value(0);
    } else {
        lFound = true;
        GoTop();
    }
    Array cols = columns();
    // Runs last because convertColumn needs the buffers and the position. A column LOGICO of type
    // N and length 1 turns from 1 into true and from 0 into false; with length 2 it stays a
    // number.
    for (std::size_t i = 0; i < cols.size(); ++i) {
        Array col = cols[i].array();
        if (nameOfColumn(col).startsWith("LOGIC") && upperTrim(col.at1(colType)) == "N" &&
            number(col.at1(colLength)) == 1)
            convertColumn(nameOfColumn(col), 'L');
    }
    return Value(this);
}

// Blanks only the published members, each with the empty value of its type. Buffers, record and
// rows are not touched.
bool TTable::InitFields() {
    Array cols = columns();
    for (std::size_t i = 0; i < cols.size(); ++i) {
        Array col = cols[i].array();
        publishColumn(i + 1, emptyOfColumn(upperTrim(col.at1(colType)), number(col.at1(colLength)),
                                           number(col.at1(colDecimals))));
    }
    return true;
}

// Brings the current row to where it is read from: the published members, aRecord and the buffers.
// The moves end here through GoTo, so values set with Replace on another row stay in that row's
// cells and leave the buffers.
void TTable::UpDateFields() {
    Array cols = columns();
    Array record = aRecord().isArray() ? aRecord().array() : Array(cols.size());
    // A record shorter than the columns is lengthened first, since the loops below write to it by
    // column position.
    if (record.size() < cols.size()) record.resize(cols.size());
    aRecord = Value(record);
    const long long at = Recno();
    // Row 0 and the row after the last are positions the moves can reach. There is no row to read
    // there, so the members and the record become blank.
    if (RecCount() == 0 || at < 1 || at > RecCount()) {
        for (std::size_t i = 0; i < cols.size(); ++i) {
            Array col = cols[i].array();
            Value empty = emptyOfColumn(upperTrim(col.at1(colType)), number(col.at1(colLength)),
                                        number(col.at1(colDecimals)));
            publishColumn(i + 1, empty);
            record[i] = empty;
        }
        return;
    }
    Array row = rows()[static_cast<std::size_t>(at - 1)].array();
    Array bufs = buffers();
    for (std::size_t i = 0; i < cols.size(); ++i) {
        Value v = row.at1(i + 1);
        publishColumn(i + 1, v);
        record[i] = v;
        if (i < bufs.size() && bufs[i].isArray()) bufs[i].array()[bufValue - 1] = v;
        // The mark belongs to a value a script has set through ScriptReplace. What comes from a
        // row clears it.
        if (i < fileCall_.size()) fileCall_[i] = false;
    }
}

// Takes the number as it is, without a range check; outside the rows UpDateFields publishes
// blanks. nRecno and nArrayAt are set together and before it, since it reads the position.
bool TTable::GoTo(long long row) {
    nRecno = Value(row);
    nArrayAt = Value(row);
    UpDateFields();
    return true;
}

bool TTable::GoTop() {
    return GoTo(RecCount() > 0 ? 1 : 0);
}

bool TTable::GoBottom() {
    return GoTo(RecCount());
}

// n is compared with the room left before it is added, so a huge n cannot overflow. With 10 rows,
// from row 9 a move of 5 is more than the 2 left and gives row 11; from row 3 a move of -7 gives
// row 0.
bool TTable::Skip(long long n) {
    long long at = Recno();
    const long long count = RecCount();
    if (at > count) at = count;
    if (at < 1) at = 1;
    // A move past either end stops just beyond it, however far it was asked to go.
    if (n > count + 1 - at) return GoTo(count + 1);
    if (n < -at) return GoTo(0);
    return GoTo(at + n);
}

// Starts at the first row wherever the table stood, and leaves it where the loop stopped. The
// blocks get no arguments: they read the current row through the table, which is why each step
// moves it.
bool TTable::DbEval(const Value& action, const Value& whileBlock, const Value& forBlock) {
    GoTop();
    while (true) {
        if (whileBlock.isBlock()) {
            if (!isTrue(whileBlock.block()())) break;
        } else if (Eof()) {
            break;
        }
        // A while block takes the place of the end test above, so this second test stops the loop
        // when the block still answers true after the last row.
        if (Eof()) break;
        if (!forBlock.isBlock() || isTrue(forBlock.block()())) {
            if (action.isBlock()) action.block()();
        }
        Skip(1);
    }
    return true;
}

// A number comes back unchecked, so callers that pass one test the range themselves, as FieldGet
// does. A name gives its place from 1, or 0 when it is empty or unknown; of two columns with the
// same name the first is found.
long long TTable::FieldPos(const Value& field) {
    if (field.isNumber()) return field.integer();
    // A text is read in place: the payroll and the commits ask millions of times.
    const Text converted = field.isText() ? Text() : upperTrim(field);
    // The view points into the field or into converted, so converted has to stay a named local
    // that outlives the search.
    const std::string_view wanted = field.isText() ? withoutBlanks(field.bytes()) : converted.view();
    if (wanted.empty()) return 0;
    Array bufs = buffers();
    for (std::size_t i = 0; i < bufs.size(); ++i)
        if (bufs[i].isArray() && namedAsBlind(bufs[i].array().at1(bufName), wanted))
            return static_cast<long long>(i) + 1;
    return 0;
}

Value TTable::FieldName(long long n) {
    Array cols = columns();
    if (n < 1 || n > static_cast<long long>(cols.size())) return Value();
    return cols[static_cast<std::size_t>(n - 1)].array().at1(colName);
}

// Reads the buffer, not the row, so it gives what Replace last set even when the table has no
// rows. An unknown name and a number out of range each show an error and give nil.
Value TTable::FieldGet(const Value& field) {
    long long at = FieldPos(field);
    if (!field.isNumber() && at == 0) {
        copyToClipboard(cSql()); // the statement, to look at beside the box
        core::upcall::showError(textOf(field).trimmed() + " no Existe en " + cTable() + "\r\n" + cSql() +
                                    "\r\n" + core::callStackText(),
                                "CLASS TTABLE");
        return Value();
    }
    Array bufs = buffers();
    if (at < 1 || at > static_cast<long long>(bufs.size())) {
        core::upcall::showError("Posicion "_t + Text(std::to_string(at)) +
                                    " supera Posición Method FieldGet CLASS TTABLE"_t + "\r\n" +
                                    core::callStackText(),
                                "VxXbase:" + cVxXbaseLine());
        return Value();
    }
    return bufs[static_cast<std::size_t>(at - 1)].array().at1(bufValue);
}

// True when the field was already there and only got the value, false when a column was made. A
// new one is appended to columns, buffers, record, memberOf_, fileCall_ and each loaded row, so
// that one position keeps meaning the same column in all of them.
bool TTable::AddFields(const Text& field, const Value& value, const Value& type, const Value& length,
                       const Value& decimals) {
    Text name = field.trimmed().upper();
    long long at = FieldPos(Value(name));
    if (at > 0) {
        buffers()[static_cast<std::size_t>(at - 1)].array()[bufValue - 1] = value;
        publishColumn(static_cast<std::size_t>(at), value);
        return true;
    }
    // Without a type the value's own letter is used, or U when it has none. Replace later gives
    // such a column the type of the first value that is not nil.
    Text letter = type.isText() && !type.text().trimmed().empty()
                      ? type.text().trimmed().upper()
                      : Text(std::size_t(1), value.typeLetter() ? value.typeLetter() : 'U');
    long long len = length.isNumber() ? length.integer()
                                      : (value.isText() ? static_cast<long long>(value.text().size()) : 0);
    long long dec = decimals.isNumber() ? decimals.integer() : 0;
    if (!aAddFields().isArray()) aAddFields = Value(Array{});
    aAddFields().array().append(Value(name));
    Value empty = emptyOfColumn(letter, len, dec);
    buffers().append(Value(Array{value, Value(name), Value(letter), Value(len), empty}));
    columns().append(Value(Array{Value(name), Value(letter), Value(len), Value(dec)}));
    if (!aRecord().isArray()) aRecord = Value(Array{});
    aRecord().array().append(value);
    Symbol* s = runtime().symbol(name.view());
    // Has to come before publishColumn, which finds the new column as the last entry of memberOf_.
    memberOf_.push_back(ownedByClass(klass(), s) ? nullptr : s);
    fileCall_.push_back(false);
    publishColumn(memberOf_.size(), value);
    for (Value& row : rows().items())
        if (row.isArray()) row.array().append(value);
    return false;
}

// Sets a field in four places: the buffer and aRecord get the value trimmed, the published member
// and the current row's cell get the form fitted to the column. An unknown field is added instead.
// Nothing is sent to the server here.
bool TTable::Replace(const Value& field, Value value, Value length, Value decimals, const Value& fallback) {
    // Read and cleared at once: the script run below receives this table and may call Replace
    // itself, and that call must not pass for one made by ScriptReplace.
    const bool byScript = std::exchange(scriptSetting_, false);
    Value defaults = aDefaultSetting.value();
    if ((!aDefault().isArray() || aDefault().array().empty()) && defaults.isArray() &&
        !defaults.array().empty()) {
        // Asked for only while the table has no defaults of its own; once the script has given a
        // list with entries, later calls skip it.
        Value got = script::runInstallationScript("GETDEFAULT", {Value(this)});
        if (got.isArray()) aDefault = got;
    }
    // The fallback counts only when the value is empty and the fallback itself is not.
    if (core::isEmpty(value) && !fallback.isNil() && !core::isEmpty(fallback)) value = fallback;
    Text name = upperTrim(field);
    const bool loadFileCall = byScript && value.isText() && isLoadFileCall(value.text().trimmed());
    if (value.isText()) value = Value(value.text().trimmed());
    long long at = FieldPos(Value(name));
    if (at == 0) {
        Value len = std::move(length), dec = std::move(decimals);
        // A number without a length makes a column of 19 digits with 2 decimals.
        if (value.isNumber() && !len.isNumber()) {
            len = Value(19);
            dec = Value(2);
        }
        AddFields(name, value, Value(), len, dec);
        return true;
    }
    const std::size_t i = static_cast<std::size_t>(at - 1);
    Array buf = buffers()[i].array();
    buf[bufValue - 1] = value;
    if (i < fileCall_.size()) fileCall_[i] = loadFileCall;
    Array record = aRecord().isArray() ? aRecord().array() : Array{};
    if (i >= record.size()) {
        core::upcall::showError("Campo " + name + " no Existe en " + cTable(), "Clase " + className());
    } else {
        record[i] = value;
    }
    Text type = upperTrim(buf.at1(bufType));
    Value shown = value;
    // A column without a type takes that of its first real value, in the buffer and in the column
    // list alike, so that both go on agreeing.
    if ((type.empty() || type == "U") && !value.isNil()) {
        Text letter(std::size_t(1), value.typeLetter());
        buf[bufType - 1] = Value(letter);
        if (i < columns().size()) columns()[i].array()[colType - 1] = Value(letter);
    } else if (type == "C" && value.isText()) {
        // Only text columns lose line breaks and their excess; a memo keeps its lines.
        Text cut = replaceAll(replaceAll(value.text(), "\r", ""), "\n", "");
        // With length 5, "AB", a line break and "CDEF" become "ABCDEF" and then "ABCDE" for the
        // member and the cell, while the buffer keeps the whole text. A length of 0 means no cut.
        long long len = number(buf.at1(bufLength));
        if (len > 0 && static_cast<long long>(cut.size()) > len)
            cut = cut.substr(0, static_cast<std::size_t>(len));
        shown = Value(cut.trimmed());
    }
    publishColumn(at, shown);
    // Before the first row or after the last there is no cell to change, and the value lives only
    // in the buffer, the record and the member.
    const long long row = Recno();
    if (row >= 1 && row <= RecCount()) {
        Array r = rows()[static_cast<std::size_t>(row - 1)].array();
        if (r.size() > i) {
            // A value of another type than the cell's is a change too, not a failed comparison.
            const bool same = r[i].typeLetter() == shown.typeLetter() && exactEqual(r[i], shown);
            // The row is copied just before its first change, and later changes leave that copy
            // alone, so it holds the values as they were read. It is filed under the row's data,
            // not its number, so Sort can move rows without parting them from their copies.
            if (!same && !readRows_.count(r.data()))
                readRows_.emplace(r.data(), std::pair{r, r.shallowCopy()});
            r[i] = shown;
        }
    }
    return true;
}

bool TTable::ScriptReplace(const Value& field, Value value, Value length, Value decimals,
                           const Value& fallback) {
    // Good for one call: Replace clears it as its first step. It is what lets Replace mark a text
    // as a file-loading call.
    scriptSetting_ = true;
    return Replace(field, std::move(value), std::move(length), std::move(decimals), fallback);
}

// One key column gives its value with its type; several give a text of their escaped values joined
// in order. Columns may be parted by "+" or ",".
Value TTable::GetValKey(const Value& key) {
    Text keys = key.isText() && !key.text().trimmed().empty() ? key.text() : cPrimary();
    std::vector<Text> parts = core::splitPieces(replaceAll(keys, "+", ","), ",");
    Text joined;
    for (std::size_t n = 0; n < parts.size(); ++n) {
        Text part = parts[n].trimmed();
        // Only the first word names the column, so "CODE DESC" looks for CODE.
        if (std::size_t blank = part.find(' '); blank != Text::npos) part = part.substr(0, blank);
        long long at = FieldPos(Value(part));
        if (at == 0) {
            // Without its first column the key has no value and the result is nil. A later column
            // that is missing is reported and left out.
            if (n == 0) {
                core::upcall::showInformation(core::callStackText(), "GetValKey");
                core::upcall::showInformation(keys + "\r\nCampo: " + part + " No Existe en Tabla " + cTable(),
                                              "GetValKey");
                return Value();
            }
            core::upcall::showInformation("Campo:" + part + " " + keys, "GetValKey");
            continue;
        }
        Value v = buffers()[static_cast<std::size_t>(at - 1)].array().at1(bufValue);
        if (parts.size() == 1) return v;
        joined += escaped(v);
    }
    return Value(joined);
}

Text TTable::GetWhereKey(const Value& key, bool qualified) {
    return keyWhere(key, qualified, false);
}

// Builds the condition that finds the current row. With asRead the values are those the row was
// read with, otherwise those in the buffers. If CODE was read as A1 and then set to B2,
// keyCondition looks for A1, the row still on the server, and GetWhereKey for B2.
Text TTable::keyWhere(const Value& key, bool qualified, bool asRead) {
    Text keys = key.isText() && !key.text().trimmed().empty() ? key.text() : cPrimary();
    std::vector<Text> parts = core::splitPieces(replaceAll(keys, "+", ","), ",");
    Text out;
    for (const Text& piece : parts) {
        Text part = piece.trimmed();
        if (part.empty()) continue;
        long long at = FieldPos(Value(part));
        if (at == 0) {
            // A condition with fewer columns would reach more rows than the current one.
            core::upcall::showError("Campo:" + part + " No existe, en :  " + cTable() + "\r\n" +
                                        core::callStackText(),
                                    "GetWhereKey() " + keys);
            // An empty text means there is no condition at all, so callers have to tell it apart
            // before they add it to a statement that changes rows.
            return Text();
        }
        Value v = buffers()[static_cast<std::size_t>(at - 1)].array().at1(bufValue);
        if (asRead && Recno() >= 1 && Recno() <= RecCount()) {
            Array row = rows()[static_cast<std::size_t>(Recno() - 1)].array();
            auto read = readRows_.find(row.data());
            // A row without a kept copy has not been changed since it was read, so its own cells
            // serve.
            v = (read != readRows_.end() ? read->second.second : row).at1(static_cast<std::size_t>(at));
        }
        if (!out.empty()) out += " AND ";
        // equalsLiteral brings the comparison sign along with the value, so none is written here.
        // For "CODE+LINE" the two comparisons are joined by AND.
        out += (qualified ? cTable() + "." : Text()) + part + equalsLiteral(v);
    }
    return out.empty() ? Text() : " WHERE " + out;
}

Text TTable::keyCondition(bool qualified) {
    return keyWhere(Value(), qualified, true);
}

// After this the row's present cells count as read: keyCondition uses them, and the next change
// through Replace keeps a new copy.
void TTable::forgetReadRow() {
    if (Recno() >= 1 && Recno() <= RecCount())
        readRows_.erase(rows()[static_cast<std::size_t>(Recno() - 1)].array().data());
}

// Searches the loaded rows only, without asking the server. Several key columns are compared as
// one joined text, a single column in three passes. When nothing is found, the first road leaves
// the position alone, while the second goes to the last row and blanks the members.
bool TTable::DbSeek(const Value& value, const Value&, const Value& fieldArg) {
    Text keys = fieldArg.isText() && !fieldArg.text().trimmed().empty() ? fieldArg.text() : cPrimary();
    std::vector<Text> parts = core::splitPieces(replaceAll(keys, "+", ","), ",");
    Array all = rows();
    auto cell = [&](std::size_t row, long long at) {
        return all[row].array().at1(static_cast<std::size_t>(at));
    };
    long long found = 0;
    if (parts.size() > 1) {
        std::vector<long long> at;
        std::vector<Value> wanted;
        std::size_t offset = 0;
        Text text = value.isText() ? value.text() : Text();
        for (const Text& p : parts) {
            long long pos = FieldPos(Value(p.trimmed()));
            if (pos == 0) continue;
            at.push_back(pos);
            // The text sought is cut by the column lengths: with lengths 4 and 3, "0012007" gives
            // "0012" and "007". Past its end the pieces are empty.
            long long len = number(buffers()[static_cast<std::size_t>(pos - 1)].array().at1(bufLength));
            if (value.isText()) {
                wanted.push_back(Value(
                    offset < text.size() ? text.substr(offset, static_cast<std::size_t>(len)) : Text()));
                offset += static_cast<std::size_t>(len);
            }
        }
        if (!at.empty()) {
            // A value that is not text is compared with the first key column alone.
            if (!value.isText()) {
                for (std::size_t r = 0; r < all.size() && !found; ++r)
                    if (sameValue(cell(r, at[0]), value)) found = static_cast<long long>(r) + 1;
            } else {
                // Only a head start: the search begins at the first row whose first column
                // matches, or at the first row of all when none does. The joined text of all key
                // columns decides.
                std::size_t start = 0;
                for (std::size_t r = 0; r < all.size(); ++r)
                    if (core::asText(cell(r, at[0])) == core::asText(wanted[0])) {
                        start = r;
                        break;
                    }
                Text sought = value.text().trimmed();
                for (std::size_t r = start; r < all.size() && !found; ++r) {
                    Text joined;
                    for (long long a : at)
                        joined += core::asText(cell(r, a));
                    if (joined.trimmed() == sought) found = static_cast<long long>(r) + 1;
                }
            }
        }
        if (found) GoTo(found);
        lFound = found > 0;
        return lFound();
    }
    long long at = FieldPos(Value(keys.trimmed()));
    if (at > 0 && value.isText()) {
        Text sought = value.text().trimmed();
        // The passes go from strict to loose, and an earlier one wins over an earlier row: for
        // "AB" with rows "abc" and "ABX", the first pass takes "ABX", though the last would have
        // taken "abc".
        for (std::size_t r = 0; r < all.size() && !found; ++r)
            if (textOf(cell(r, at)).trimmed().startsWith(sought.view()))
                found = static_cast<long long>(r) + 1;
        for (std::size_t r = 0; r < all.size() && !found; ++r)
            if (textOf(cell(r, at)).trimmed().upper() == sought.upper())
                found = static_cast<long long>(r) + 1;
        for (std::size_t r = 0; r < all.size() && !found; ++r)
            if (textOf(cell(r, at)).upper().substr(0, sought.size()) == sought.upper())
                found = static_cast<long long>(r) + 1;
    }
    if (found) {
        GoTo(found);
        lUpdate = true;
        lAppend = false;
    } else {
        // The last row is the position, but InitFields then blanks the members, so they do not
        // show that row as if it had been found.
        GoBottom();
        InitFields();
    }
    lFound = found > 0;
    return lFound();
}

// Orders the loaded rows in place; names that are not columns are left out. Rows equal in all the
// columns keep their order, also when descending, because the comparison is turned round for each
// column rather than the finished list.
Array TTable::Sort(const Value& fields, bool descending) {
    Text list = textOf(fields);
    std::vector<long long> at;
    for (const Text& p : core::splitPieces(replaceAll(list, "+", ","), ","))
        if (long long pos = FieldPos(Value(p.trimmed())); pos > 0) at.push_back(pos);
    auto& items = rows().items();
    // Column by column: a numeric column compares as a number, a date by its digits, text as text.
    auto less = [&](const Value& a, const Value& b) {
        for (long long pos : at) {
            Value x = a.array().at1(static_cast<std::size_t>(pos)),
                  y = b.array().at1(static_cast<std::size_t>(pos));
            if (x.isNumber() && y.isNumber()) {
                if (x.number() != y.number())
                    return descending ? x.number() > y.number() : x.number() < y.number();
                continue;
            }
            if (x.isDate() && y.isDate()) {
                if (x.date() != y.date()) return descending ? y.date() < x.date() : x.date() < y.date();
                continue;
            }
            Text p = core::asText(x), q = core::asText(y);
            if (p != q) return descending ? q < p : p < q;
        }
        return false;
    };
    std::stable_sort(items.begin(), items.end(), less);
    lDesc = descending;
    cField_Order = list;
    return rows();
}

// Changes the cells of the loaded rows first, then the type in columns and buffers, and last the
// current values, so that what is published again already has the new type. An unknown column
// shows an error and gives false.
bool TTable::convertColumn(const Text& field, char to) {
    long long at = FieldPos(Value(field));
    if (at == 0) {
        core::upcall::showError(field + "  no Existe", className());
        return false;
    }
    const std::size_t i = static_cast<std::size_t>(at - 1);
    auto convert = [&](const Value& v) -> Value {
        switch (to) {
        case 'L':
            // Only exactly 1, as text or number, is true; 0, 2, an empty text and nil give false.
            if (v.isText()) return Value(v.text() == "1");
            if (v.isNumber()) return Value(v.number() == 1);
            return v.isLogical() ? v : Value(false);
        case 'N':
            return v.isText() ? core::readNumber(v.text()) : v;
        case 'D':
            return v.isText() ? runtime().call("SQLTODATE", Args(std::vector<Value>{v}.data(), 1)) : v;
        default:
            return v;
        }
    };
    for (Value& row : rows().items())
        if (row.isArray() && row.array().size() > i) row.array()[i] = convert(row.array()[i]);
    Array col = columns()[i].array();
    if (to == 'L') {
        col[colType - 1] = Value("L");
        col[colLength - 1] = Value(1);
        buffers()[i].array()[bufType - 1] = Value("L");
        buffers()[i].array()[bufLength - 1] = Value(1);
        if (i < fieldsTable().size()) {
            fieldsTable()[i].array()[colType - 1] = Value("L");
        }
    } else {
        col[colType - 1] = Value(Text(std::string_view(&to, 1)));
        buffers()[i].array()[bufType - 1] = Value(Text(std::string_view(&to, 1)));
    }
    buffers()[i].array()[bufEmpty - 1] =
        emptyOfColumn(Text(std::string_view(&to, 1)), number(col.at1(colLength)), 0);
    // On an empty table UpDateFields would blank the members but leave the old value in the
    // buffer, so Replace puts the new type's blank there. With rows, the current one is simply
    // read again.
    if (RecCount() == 0)
        Replace(Value(field), emptyOfColumn(Text(std::string_view(&to, 1)), number(col.at1(colLength)), 0),
                Value(), Value(), Value());
    else
        UpDateFields();
    return true;
}

// Sends the statement again and goes to the first row, so changes held only in memory are lost.
// The columns made by AddFields are noted before loadRows, which replaces the column list, and
// made again after it.
Value TTable::Reload() {
    Text sql = dialectRewrite(cSql(), engine());
    if (oCursor().isObject() && !lFromCursor()) oCursor = Value();
    if (!oOdbc().isObject()) oOdbc = core::upcall::connectionOf(cTable());
    // A connection the server dropped is taken again first: its rows are not none.
    checkTableConnection(*this);
    // The columns added in memory come back empty, each of its own type, length and decimals.
    struct Added {
        Text name;
        Value type, length, decimals;
    };
    std::vector<Added> added;
    if (aAddFields().isArray())
        for (const Value& name : aAddFields().array()) {
            // These stand for a column that can no longer be found by name: text, without length
            // or decimals.
            Added a{textOf(name), Value("C"), Value(0), Value(0)};
            if (const long long at = FieldPos(name); at > 0) {
                const Array col = columns()[static_cast<std::size_t>(at - 1)].array();
                a = {a.name, col.at1(colType), col.at1(colLength), col.at1(colDecimals)};
            }
            added.push_back(a);
        }
    // Cleared so that loadRows sends the query instead of reading the caller's cursor again.
    lFromCursor = false;
    loadRows(sql, false);
    rebuildBuffers();
    InitFields();
    // Emptied first because AddFields enters each name again; otherwise each reload would double
    // the list.
    aAddFields = Value(Array{});
    for (const Added& a : added)
        AddFields(a.name, emptyOfColumn(upperTrim(a.type), number(a.length), number(a.decimals)), a.type,
                  a.length, a.decimals);
    lFound = RecCount() > 0;
    lAppend = RecCount() == 0;
    lUpdate = !lAppend();
    GoTop();
    return Value(rows());
}

void TTable::End(bool full) {
    // forgetOpenTable may drop the last other reference to this table; this one keeps it alive
    // until the method ends.
    Ref<Object> hold(this);
    SaveSpeed();
    forgetOpenTable(this);
    bool ended = false;
    if (Object* cursor = oCursor().object()) {
        Value handle = cursor->get(runtime().symbol("hStmt"));
        // A nil or zero handle means there is no open statement to end. Only a cursor ended here
        // makes the table let go of its connection below.
        if (!handle.isNil() && !(handle.isNumber() && handle.number() == 0)) {
            send(oCursor(), "End");
            ended = true;
        }
    }
    // Rows, columns and buffers go only on a full end; otherwise they can still be read after the
    // cursor is gone.
    if (full) {
        readRows_.clear();
        aDataFill = Value(Array{});
        aFields = Value(Array{});
        aBuffers = Value(Array{});
        aRecord = Value(Array{});
        aFieldsTable = Value(Array{});
    }
    // Foreign key checks are turned on again while the table still has its connection. This and
    // the unlocking come before oOdbc is released, because Execute needs it.
    if (!lSET_FOREIGN() && oOdbc().isObject()) {
        Execute("SET FOREIGN_KEY_CHECKS=1", "End");
        lSET_FOREIGN = true;
    }
    if (lLock()) UnLockTable();
    if (ended) oOdbc = Value();
}

// A table without a connection asks for one by its name and keeps it. If there is none, the result
// is false and nothing is sent. The title goes only to connections that are not native, with
// "Execute" in place of an empty one.
bool TTable::Execute(const Text& statement, const Text& title) {
    Value connection = oOdbc();
    if (!connection.isObject()) oOdbc = connection = core::upcall::connectionOf(cTable());
    if (!connection.isObject()) return false;
    Value ok = native() ? send(connection, "ExecSQL", {Value(statement), Value(false)})
                        : send(connection, "Execute",
                               {Value(statement), Value(title.empty() ? Text("Execute") : title)});
    return isTrue(ok);
}

} // namespace data
