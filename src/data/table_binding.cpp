// The script face of TTABLE: the binding block, the small methods that only read or reshape the
// rows in memory, the methods that hand the table to an installation script, and the handling of
// messages the class does not define (the script "TTABLE").
#include "core/call_stack.h"
#include "core/conversions.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/engine_literals.h"
#include "data/query_text.h"
#include "data/row_limits.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/values.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/xbase/binding.h"
#include "script/runner.h"
#include "script/script.h"

#include <utility>

namespace data {

using namespace xb;

namespace {

// Trims and upper-cases the name before looking up its symbol, so that " codigo " and "CODIGO"
// from a script reach the same member. Replaceifempty, SetAuditar, Add, Get and Set all find their
// member this way.
Symbol* memberSymbol(const Value& name) {
    return runtime().symbol(upperTrim(name).view());
}

// Puts the table first in the script's argument list and then at most `most` of the caller's
// arguments; the rest are dropped silently. CTODBF passes 8, so its ninth argument never reaches
// the script.
Value script(TTable& t, std::string_view name, Args args, std::size_t most) {
    std::vector<Value> list{Value(&t)};
    for (std::size_t i = 0; i < args.count() && i < most; ++i)
        list.push_back(args[i]);
    return script::runInstallationScript(Text(name), std::move(list));
}

// Answers the {NAME, type, length, decimals} entry of a field, or an empty array when the table
// has no such column. Callers must test empty() before reading an item with at1.
Array column(TTable& t, const Value& field) {
    long long at = t.FieldPos(field);
    Array cols = t.columns();
    // FieldPos counts from 1 and answers 0 for an unknown field, while the array index counts from
    // 0, hence the range test before the subtraction.
    if (at < 1 || at > static_cast<long long>(cols.size())) return Array{};
    return cols[static_cast<std::size_t>(at - 1)].array();
}

// The rows as text lines: every value trimmed, separated by `separator`, lines ended by CR LF.
Text rowsText(TTable& t, bool header, const Text& separator, bool lastLineEnd) {
    Text out;
    // The lines are collected before they are joined, because only the finished list tells which
    // line is the last one and may go without its line end.
    std::vector<Text> lines;
    if (header) {
        Text line;
        Array cols = t.columns();
        for (std::size_t i = 0; i < cols.size(); ++i)
            line += (i ? separator : Text()) + textOf(cols[i].array().at1(colName));
        lines.push_back(line);
    }
    for (const Value& r : t.rows()) {
        Text line;
        Array row = r.array();
        for (std::size_t i = 0; i < row.size(); ++i)
            line += (i ? separator : Text()) + core::asText(row[i]).trimmed();
        lines.push_back(line);
    }
    // With lines "a" and "b", lastLineEnd true gives "a", CR LF, "b", CR LF, as CTOTXT writes it;
    // false leaves out the final CR LF, as CTOMEMO wants it. No rows and no header give an empty
    // text.
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += lines[i] + (i + 1 < lines.size() || lastLineEnd ? "\r\n" : "");
    return out;
}

// Adds up one column over the rows in memory. Cells that hold no number are passed over, and a
// column that is not there totals 0, so the caller cannot tell it from a real total of zero.
double columnTotal(TTable& t, const Value& field) {
    long long at = t.FieldPos(field);
    if (at == 0) return 0;
    double sum = 0;
    for (const Value& r : t.rows()) {
        Value v = r.array().at1(static_cast<std::size_t>(at));
        if (v.isNumber()) sum += v.number();
    }
    return sum;
}

// Shapes a sum by the column's own decimals. A column with 2 decimals keeps them in a number 19
// wide; one with none, or one not found, is cut to a whole number, not rounded: 12.75 becomes 12.
Value totalValue(double sum, TTable& t, const Value& field) {
    Array col = column(t, field);
    long long dec = col.empty() ? 0 : TTable::number(col.at1(colDecimals));
    return dec > 0 ? Value::number(sum, 19, static_cast<int>(dec)) : Value(static_cast<long long>(sum));
}

// New: TTABLE():New(cursor or table, sql, connection, table, option, primary, , limit, lower).
Value tableNew(TTable& t, Args a) {
    return t.New(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
}

// ATOTALES is run over all rows and its answer kept in aTotales even when the field is unknown.
// The returned figure does not come from there: columnTotal adds it up separately.
Value aTotal(TTable& t, const Value& field) {
    Value sums = call("ATOTALES", {Value(t.rows())});
    t.aTotales = sums;
    if (t.FieldPos(field) == 0) return Value(0);
    return totalValue(columnTotal(t, field), t, field);
}

// Lets the server do the sum, over the same FROM and conditions as the table's query. Values
// changed only in memory do not count here, whereas TotalField adds up the rows in memory.
Value getTotal(TTable& t, const Text& field) {
    Text sql = t.cSql();
    // The search skips quoted text, so a literal containing " FROM " does not cut the query in the
    // wrong place. For field A, "SELECT A,B FROM T WHERE X=1" becomes "SELECT SUM(A) FROM T WHERE
    // X=1"; the blank before FROM comes along with the substring.
    std::size_t from = findOutsideQuotes(sql, " FROM ");
    if (from == Text::npos) return Value(0);
    Text statement = "SELECT SUM(" + field + ")" + sql.substr(from);
    Value connection = t.oOdbc();
    // Args gets a bare pointer into a temporary vector. That vector lives until the end of this
    // full expression, which covers the send; an Args kept in a variable would outlast it. The
    // other sends in this file have the same form.
    Value v = runtime().send(connection, "QueryData", Args(std::vector<Value>{Value(statement)}.data(), 1));
    return v.isNil() ? Value(0) : v;
}

// Builds a search condition on the first column of one of the table's indexes, index 1 unless
// another number is given. The literal follows the type of the value, not that of the column. A
// table without that index gives an empty text.
Value genSeek(TTable& t, const Value& value, const Value& indexArg) {
    long long index = indexArg.isNumber() ? indexArg.integer() : 1;
    Value key = runtime().send(t.oOdbc(), "IndexKey",
                               Args(std::vector<Value>{Value(t.cTable()), Value(index)}.data(), 2));
    Text keys = textOf(key).trimmed();
    if (keys.empty()) return Value(Text());
    // Key expressions may join their columns with "+" or with ",", so both are brought to one
    // separator. Of "CODIGO+FECHA" only CODIGO is used.
    std::vector<Text> parts = core::splitPieces(replaceAll(keys, "+", ","), ",");
    Text name = parts.empty() ? keys : parts[0].trimmed();
    if (value.isNumber()) return Value(name + " = " + core::numberText(value));
    if (value.isDate()) {
        // Dates are written as the ODBC date escape, zero-padded: 5 March 2024 becomes {d
        // '2024-03-05'}.
        int y = 0, m = 0, d = 0;
        value.date().toYmd(y, m, d);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", y, m, d);
        return Value(name + " = {d '" + Text(buffer) + "'}");
    }
    if (value.isLogical()) return Value(name + " = " + (value.logical() ? "1" : "0"));
    Text text = textOf(value);
    Array col = column(t, Value(name));
    long long len = col.empty() ? 0 : TTable::number(col.at1(colLength));
    Text escaped = t.escaped(Value(text));
    // A text shorter than the column is taken as a beginning to search for: "AB" in a column of
    // length 10 gives LIKE 'AB%', while a text of full length gives an equality. The length
    // compared is that of the unescaped text, since escaping can lengthen it. An unknown column
    // has length 0 and so gives an equality.
    if (static_cast<long long>(text.size()) < len) return Value(name + " LIKE  '" + escaped + "%'");
    return Value(name + " = '" + escaped + "'");
}

// Answers whether the table holds an error, and shows it together with its statement only then.
// With an empty cError nothing appears, so a script can call it after every load as a plain test.
bool showError(TTable& t, Text title) {
    if (t.cError().empty()) return false;
    core::upcall::alert(t.cError() + "\r\nSENTENCIA:\r\n" + t.cSql(), std::move(title) + " Error TABLE/SQL");
    return true;
}

// Joins one comparison per buffer with AND, whether or not the buffer's value was changed; a table
// without buffers gives an empty text. Each comparison is written for the table's engine and
// connection.
Text getWhere(TTable& t) {
    Text out;
    for (const Value& b : t.buffers()) {
        Array buf = b.array();
        if (!out.empty()) out += " AND ";
        out += textOf(buf.at1(bufName)) + comparisonOn(t.oOdbc(), "=", buf.at1(bufValue), t.engine());
    }
    return out;
}

// Reads the key from the buffers, so it shows pending values. The key columns come from the second
// argument, or from cPrimary when that is missing or blank; the first argument is not used.
// Without key columns or rows the answer is nil.
Value getDataKey(TTable& t, const Value&, const Value& keyArg) {
    Text keys = keyArg.isText() && !keyArg.text().trimmed().empty() ? keyArg.text() : t.cPrimary();
    if (keys.trimmed().empty() || t.RecCount() == 0) return Value();
    std::vector<Text> parts = core::splitPieces(replaceAll(keys, "+", ","), ",");
    Text joined;
    for (const Text& p : parts) {
        Text name = p.trimmed();
        long long at = t.FieldPos(Value(name));
        // A key column that is not there is said, not handed on as if it were the key's value.
        if (at == 0) {
            core::upcall::showError("Campo " + name + " No existe", "GetDataKey");
            return Value();
        }
        // Buffers stand in the order of the columns, so a position from FieldPos finds the buffer
        // of the same field. Code that adds or removes columns must keep the two lists in step.
        Value v = t.buffers()[static_cast<std::size_t>(at - 1)].array().at1(bufValue);
        // A key of one column keeps its own type, number or date included. Several columns are
        // joined as text without a separator: "01" and "X" give "01X".
        if (parts.size() == 1) return v;
        joined += core::asText(v);
    }
    return Value(joined);
}

// Works like getDataKey but through FieldGet, without falling back on cPrimary and without a
// message for an unknown column. A single name, or none, returns the value with its own type;
// several names return joined text.
Value getValue(TTable& t, const Value& keyArg) {
    Text keys = textOf(keyArg);
    std::vector<Text> parts = core::splitPieces(replaceAll(keys, "+", ","), ",");
    if (parts.size() <= 1) return t.FieldGet(Value(keys.trimmed()));
    Text joined;
    for (const Text& p : parts)
        joined += core::asText(t.FieldGet(Value(p.trimmed())));
    return Value(joined);
}

// Adds a row to the memory only and makes it the current one; no statement is sent here. Unless an
// empty row is asked for, the cells take the present values of the table's column members.
bool addRecord(TTable& t, bool empty) {
    Array cols = t.columns();
    Array row(cols.size());
    for (std::size_t i = 0; i < cols.size(); ++i) {
        Array col = cols[i].array();
        Value member = t.get(runtime().symbol(upperTrim(col.at1(colName)).view()));
        // A column whose member is nil gets the empty value of its type, length and decimals, so
        // that the new row has a cell of the right kind for each column.
        row[i] = empty || member.isNil()
                     ? emptyOfColumn(upperTrim(col.at1(colType)), TTable::number(col.at1(colLength)),
                                     TTable::number(col.at1(colDecimals)))
                     : member;
    }
    // rows() hands out an array that shares its data with the table, so the append reaches the
    // table's own rows. RecCount then includes the new row: after 3 rows, GoTo goes to 4.
    t.rows().append(Value(row));
    return t.GoTo(t.RecCount());
}

// Starts a new record filled with the values of the first row, not of the current one. Nothing is
// committed here: the values are left as pending buffers for a later Commit.
bool newRecord(TTable& t) {
    // The first row is copied before Append runs, so what Append does to the table's rows or
    // members cannot change the values to carry over. A table without rows gives an empty copy,
    // and the loop below then sets nothing.
    Array first = t.RecCount() > 0 ? t.rows()[0].array().shallowCopy() : Array{};
    t.Append();
    Array cols = t.columns();
    // Replace is used instead of ScriptReplace, so a copied text that happens to read like a
    // LOAD_FILE call is written as text.
    for (std::size_t i = 0; i < cols.size() && i < first.size(); ++i)
        t.Replace(cols[i].array().at1(colName), first[i], Value(), Value(), Value());
    return true;
}

bool ctoTxt(TTable& t, const Text& file, bool header, const Value& separator) {
    Text sep = separator.isText() ? separator.text() : Text("\t");
    // The earlier file is removed first; otherwise the existence test at the end could find an old
    // export and answer true for a write that failed.
    host::removeFile(file.view());
    Text temporary = file + ".tmp";
    // replaceFile answers 0 for success. The text goes to a ".tmp" file, is read back from there
    // and then written under the final name, after which the temporary file is removed.
    if (host::replaceFile(temporary.view(), rowsText(t, header, sep, true).view()) != 0) return false;
    std::optional<std::string> bytes = host::readWholeFile(host::resolve(temporary.view()));
    if (bytes) host::replaceFile(file.view(), *bytes);
    host::removeFile(temporary.view());
    return host::fileExists(file.view());
}

Text ctoMemo(TTable& t, bool header, const Value& separator) {
    return rowsText(t, header, separator.isText() ? separator.text() : Text("\t"), false);
}

// Runs the CHKINTREF script and gathers its result from two places: the verdict is its return
// value, while the links and the message are what it left in the settings object. The script must
// therefore run before those members are read.
bool isChkIntRef(TTable& t, Value x) {
    Value answer = script::runInstallationScript("CHKINTREF", {Value(&t), std::move(x)});
    Object* settings = settingsObject();
    auto member = [&](std::string_view name) {
        return settings ? settings->get(runtime().symbol(name)) : Value();
    };
    // The check's answer is the integrity verdict: a refusal must not read as the last pass.
    if (settings) settings->set(runtime().symbol("lChkInt"), answer);
    // The copy keeps this table's links apart from the settings' array, which the next check of
    // another table may refill. Anything but an array becomes an empty list.
    Value links = member("aLinks");
    t.aIntRef = links.isArray() ? Value(links.array().shallowCopy()) : Value(Array{});
    t.cMsgInt = textOf(member("cMsgChkInt"));
    // Only a logical true passes; nil or a value of another type counts as a refusal. Without a
    // settings object every member reads as nil, so the answer is false.
    Value ok = member("lChkInt");
    return ok.isLogical() && ok.logical();
}

// FOREIGN_KEY_CHECKS set this way belongs to the server session, so it applies to every table that
// shares the connection until it is switched back. The answer tells whether the statement went
// through.
bool setForeignKeys(TTable& t, bool on) {
    bool ok = t.Execute(on ? "SET FOREIGN_KEY_CHECKS = 1" : "SET FOREIGN_KEY_CHECKS = 0", "SetForeignkey");
    t.lSET_FOREIGN = on;
    return ok;
}

// Follows the Xbase ADel: the row is taken out, the later ones move up and a nil fills the end, so
// the length stays the same. Deleting 2 from A, B, C leaves A, C, nil. No DELETE is sent to the
// server.
bool adel(TTable& t, long long n) {
    Array all = t.rows();
    if (n < 1 || n > static_cast<long long>(all.size())) return false;
    all.items().erase(all.items().begin() + (n - 1));
    all.append(Value());
    return true;
}

// Reads a cell straight from the rows by column number, at the row nArrayAt points to rather than
// at Recno. A row outside the table, or a column number below 1, gives nil.
Value fieldGetAt(TTable& t, long long n) {
    long long row = TTable::number(t.nArrayAt());
    if (n < 1 || row < 1 || row > t.RecCount()) return Value();
    return t.rows()[static_cast<std::size_t>(row - 1)].array().at1(static_cast<std::size_t>(n));
}

} // namespace

// Fallback for messages without a member or method. A name beginning with "_" is an assignment and
// sets a member; any other name is looked up as a function of the TTABLE script. The reference
// held here keeps the table alive should the script drop the last other one.
Value TTable::otherMessage(Symbol* message, Args args) {
    Ref<Object> hold(this);
    Text name = message->name.trimmed().upper();
    // The script finds its table through the public variable oTable, which is set anew at each
    // message because another table may have used it in between. It is not put back afterwards.
    Symbol* published = runtime().symbol("oTable");
    runtime().declarePublic(published);
    runtime().assign(published, Value(this));
    // Xbase sends an assignment as the name with an underscore in front: setting TOTAL to 5
    // arrives as "_TOTAL" with argument 5. The member is created when it does not exist yet.
    if (name.size() > 1 && name[0] == '_') {
        setOrAdd(runtime().symbol(name.view().substr(1)), args.count() ? args[0] : Value());
        return Value();
    }
    // The compiled script is loaded at the first such message and then kept in oScript for this
    // table. The cast yields null both for an empty oScript and for an object of another class,
    // and either leads to loading.
    auto* compiled = dynamic_cast<script::TScript*>(oScript().object());
    if (!compiled) {
        oScript = call("LOADSCRIPT", {Value("TTABLE")});
        compiled = dynamic_cast<script::TScript*>(oScript().object());
    }
    if (!compiled || !compiled->IsFunction(name)) {
        core::upcall::showError("FUNCTION " + name + "\r\n" + core::callStackText(), "Funcion no existe ");
        return Value();
    }
    // A reference of its own keeps the script object alive during the run, even if the running
    // function replaces or clears the table's oScript.
    Ref<script::TScript> running(compiled);
    // The script is told to hold back its errors unless lMsgError is set. With lMsgError set, the
    // error text left in the script is also shown below, after the run.
    running->lNoError = !lMsgError();
    std::vector<Value> list{Value(name)};
    // The function's name takes the first place in the list and at most eleven arguments follow; a
    // twelfth is dropped.
    for (std::size_t i = 0; i < args.count() && i < 11; ++i)
        list.push_back(args.raw(i));
    Value result = script::TScript::Run(*running, Args(list));
    if (lMsgError() && !running->cError().empty())
        core::upcall::showError(running->cError(), "Programa"_t + "TTABLE" + "\r\nFunction: " + name);
    return result;
}

// Registers TTABLE with the script runtime: first the fields as members, then the methods, bound
// either directly or through small adapters that supply defaults, reorder arguments or return a
// value. What is not registered here or by bindTableMoves ends up in otherMessage.
void bindTable(Runtime& rt) {
    bindQueryText(rt);
    bindRowLimits(rt);
    auto b = rt.defineClass<TTable>("TTABLE");
    // Scripts see just the fields listed here. A field added to the class without a line in this
    // list stays unknown to them, and a message with its name goes to the TTABLE script instead.
    b.member("oCursor", &TTable::oCursor)
        .member("oOdbc", &TTable::oOdbc)
        .member("oScript", &TTable::oScript)
        .member("nOption", &TTable::nOption)
        .member("nArrayAt", &TTable::nArrayAt)
        .member("nRecord", &TTable::nRecord)
        .member("nPos", &TTable::nPos)
        .member("nRecno", &TTable::nRecno)
        .member("nOrder", &TTable::nOrder)
        .member("nCountIns", &TTable::nCountIns)
        .member("nInsert", &TTable::nInsert)
        .member("nSeconds", &TTable::nSeconds)
        .member("nHandler", &TTable::nHandler)
        .member("nChekSum", &TTable::nChekSum)
        .member("cChekSum", &TTable::cChekSum)
        .member("aDataFill", &TTable::aDataFill)
        .member("aBodyLink", &TTable::aBodyLink)
        .member("aHeadLink", &TTable::aHeadLink)
        .member("aFieldsNew", &TTable::aFieldsNew)
        .member("aFieldsFrom", &TTable::aFieldsFrom)
        .member("aFields", &TTable::aFields)
        .member("aAddFields", &TTable::aAddFields)
        .member("aBuffers", &TTable::aBuffers)
        .member("aDataOrg", &TTable::aDataOrg)
        .member("aVars", &TTable::aVars)
        .member("aRecord", &TTable::aRecord)
        .member("aFieldSpeed", &TTable::aFieldSpeed)
        .member("aFieldTable", &TTable::aFieldTable)
        .member("aIntRef", &TTable::aIntRef)
        .member("aRecClone", &TTable::aRecClone)
        .member("aFieldsTable", &TTable::aFieldsTable)
        .member("aTotales", &TTable::aTotales)
        .member("aDefault", &TTable::aDefault)
        .member("aFieldsC", &TTable::aFieldsC)
        .member("cTable", &TTable::cTable)
        .member("cFileName", &TTable::cFileName)
        .member("cWhere", &TTable::cWhere)
        .member("cSql", &TTable::cSql)
        .member("cPrimary", &TTable::cPrimary)
        .member("cFieldOrder", &TTable::cFieldOrder)
        .member("cField_Order", &TTable::cField_Order)
        .member("cKeyAudita", &TTable::cKeyAudita)
        .member("cName", &TTable::cName)
        .member("cError", &TTable::cError)
        .member("cSingular", &TTable::cSingular)
        .member("cType", &TTable::cType)
        .member("cInsert", &TTable::cInsert)
        .member("cMsgInt", &TTable::cMsgInt)
        .member("cWhereRecord", &TTable::cWhereRecord)
        .member("cVxXbaseLine", &TTable::cVxXbaseLine)
        .member("cFieldAud", &TTable::cFieldAud)
        .member("cFieldChkSum", &TTable::cFieldChkSum)
        .member("lFromCursor", &TTable::lFromCursor)
        .member("lDesc", &TTable::lDesc)
        .member("lDicc", &TTable::lDicc)
        .member("lAppend", &TTable::lAppend)
        .member("lAutomatic", &TTable::lAutomatic)
        .member("lFound", &TTable::lFound)
        .member("lOnly", &TTable::lOnly)
        .member("lEof", &TTable::lEof)
        .member("lBof", &TTable::lBof)
        .member("lMemo", &TTable::lMemo)
        .member("lIsDef", &TTable::lIsDef)
        .member("lMySqlNativo", &TTable::lMySqlNativo)
        .member("lReloadData", &TTable::lReloadData)
        .member("lLock", &TTable::lLock)
        .member("lSetFieldDef", &TTable::lSetFieldDef)
        .member("lLower", &TTable::lLower)
        .member("lCreaRegIntRef", &TTable::lCreaRegIntRef)
        .member("lInsertReplace", &TTable::lInsertReplace)
        .member("lUpdate", &TTable::lUpdate)
        .member("lRemote", &TTable::lRemote)
        .member("lMsgError", &TTable::lMsgError)
        .member("lAuditar", &TTable::lAuditar)
        .member("lFileLog", &TTable::lFileLog)
        .member("lFill", &TTable::lFill)
        .member("lSET_FOREIGN", &TTable::lSET_FOREIGN);

    b.method(
         "New", +[](TTable& t, Args a) { return tableNew(t, a); })
        .method("Replace", &TTable::ScriptReplace)
        .method(
            "Replaceifempty",
            +[](TTable& t, const Value& field, Value value, Value len, Value dec, const Value& fallback) {
                // The test looks at the table's member, not at the pending buffer. A member that
                // already has a value is left alone and the answer is false, which here means "not
                // replaced" and not an error.
                Value member = t.get(memberSymbol(field));
                if (!core::isEmpty(member)) return false;
                return t.ScriptReplace(field, std::move(value), std::move(len), std::move(dec), fallback);
            })
        .method(
            "DbStruct", +[](TTable& t) { return Value(t.columns()); })
        .method("ReplaceSpeed", &TTable::ReplaceSpeed)
        .method("CommitSpeed", &TTable::CommitSpeed)
        .method("Commit", &TTable::Commit)
        .method("Append", &TTable::Append)
        .method(
            "SetAuditar",
            +[](TTable& t, const Value& field) {
                // Takes a snapshot of {name, value} pairs from the column members as they stand
                // now. It has to be called before the members are changed if aRecClone is to hold
                // the earlier values.
                Array clone;
                Array cols = t.columns();
                for (std::size_t i = 0; i < cols.size(); ++i) {
                    Value name = cols[i].array().at1(colName);
                    clone.append(Value(Array{name, t.get(memberSymbol(name))}));
                }
                t.aRecClone = Value(clone);
                t.cFieldAud = textOf(field);
                return Value();
            })
        .method("InitFields", &TTable::InitFields)
        .method("AddRecord", &addRecord)
        .method(
            "GetExcluye", +[](TTable& t) { return call("GETEXCLUYE", {Value(t.cTable())}); })
        .method("ATOTAL", &aTotal)
        .method(
            "SetArray",
            +[](TTable& t, const Value&, const Value& data) {
                if (data.isArray() && !data.array().empty()) t.InitFields();
                return true;
            })
        .method(
            "Count",
            +[](TTable& t, Value where) {
                // This count is made by the COUNT function from the table name, the condition and
                // the connection; RecCount, in contrast, is the number of rows in memory.
                return call("COUNT", {Value(t.cTable()), std::move(where), t.oOdbc()});
            })
        .method(
            "GetPicture",
            +[](TTable& t, const Value& field, bool thousands) {
                Array col = column(t, field);
                if (col.empty()) return Value(Text());
                return call("BUILDPICTURE", {col.at1(colLength), col.at1(colDecimals), Value(thousands)});
            })
        .method("SaveSpeed", &TTable::SaveSpeed)
        .method(
            "SeekBin", +[](TTable& t, const Value& value, const Value& field,
                           const Value& x) { return t.DbSeek(value, x, field); })
        .method(
            "CTONUM",
            +[](TTable& t, const Text& field) { return t.convertColumn(field.trimmed().upper(), 'N'); })
        .method(
            "CTOLOG",
            +[](TTable& t, const Text& field) { return t.convertColumn(field.trimmed().upper(), 'L'); })
        .method(
            "CTOD",
            +[](TTable& t, const Text& field) { return t.convertColumn(field.trimmed().upper(), 'D'); })
        .method(
            "CTOASLOG",
            +[](TTable& t) {
                // Turns numeric flags into logicals by a naming rule: a column LOGICO of type N
                // and length 1 is converted, while the same name with length 2, or another name
                // with length 1, stays a number.
                Array cols = t.columns();
                for (std::size_t i = 0; i < cols.size(); ++i) {
                    Array col = cols[i].array();
                    if (upperTrim(col.at1(colName)).startsWith("LOGIC") &&
                        upperTrim(col.at1(colType)) == "N" && TTable::number(col.at1(colLength)) == 1)
                        t.convertColumn(upperTrim(col.at1(colName)), 'L');
                }
                return true;
            })
        .method(
            "SetDefault", +[](TTable& t) { return script(t, "VXTABLESETDEF", Args(), 0); })
        .method("FieldName", &TTable::FieldName)
        .method(
            "ChkIntRef",
            +[](TTable& t) {
                call("GETFIELDINTREF", {Value(t.cTable())});
                return true;
            })
        .method("IsChkIntRef", &isChkIntRef)
        .method("FieldGet", &TTable::FieldGet)
        .method("NewRecord", &newRecord)
        .method(
            "FieldPut",
            +[](TTable& t, long long n, Value value) {
                // Turns the column number into its name and sets the buffer through Replace.
                // Unlike the script's own Replace, a text that reads like a LOAD_FILE call is
                // therefore stored as plain text.
                return t.Replace(t.FieldName(n), std::move(value), Value(), Value(), Value());
            })
        .method("ADEL", &adel)
        .method("_FieldGet", &fieldGetAt)
        .method("FieldPos", &TTable::FieldPos)
        .method({"RecCount", "nRecCount"}, &TTable::RecCount)
        .method(
            "Fieldtype",
            +[](TTable& t, const Value& f) {
                Array c = column(t, f);
                return c.empty() ? Value(Text()) : c.at1(colType);
            })
        .method(
            "FieldLen",
            +[](TTable& t, const Value& f) {
                // An unknown field answers an empty text and not 0, as FieldDec does too, so a
                // script that calculates with the result has to check the field with ISFIELD
                // first.
                Array c = column(t, f);
                return c.empty() ? Value(Text()) : c.at1(colLength);
            })
        .method(
            "FieldDec",
            +[](TTable& t, const Value& f) {
                Array c = column(t, f);
                return c.empty() ? Value(Text()) : c.at1(colDecimals);
            })
        .method("Recno", &TTable::Recno)
        .method("GoTop", &TTable::GoTop)
        .method({"GoTo", "GotoId"}, &TTable::GoTo)
        .method("GoBottom", &TTable::GoBottom)
        .method("Eof", &TTable::Eof)
        .method("Bof", &TTable::Bof)
        .method({"Skip", "DbSkip"}, &TTable::Skip, defaults(1))
        .method("DbEval", &TTable::DbEval)
        .method(
            {"Fcount", "nFields"}, +[](TTable& t) { return static_cast<long long>(t.columns().size()); })
        .method("Execute", &TTable::Execute)
        .method("GetTotal", &getTotal)
        .method(
            "GetMax",
            +[](TTable& t, Value field, Value where, Value back) {
                // The nil keeps the fifth place, so that the connection arrives as SQLGETMAX's
                // sixth argument.
                return call("SQLGETMAX", {Value(t.cTable()), std::move(field), std::move(where),
                                          std::move(back), Value(), t.oOdbc()});
            })
        .method(
            "TotalField", +[](TTable& t, const Value& f) { return totalValue(columnTotal(t, f), t, f); })
        .method(
            "CreaRegIntRef",
            +[](TTable& t, Value x) {
                // The flag is cleared after the run whatever the script answered, so it holds for
                // one call and must be set again before the next.
                Value r = call("RUNNEW", {Value("VXCREAREGINTREF"), Value(&t), std::move(x)});
                t.lCreaRegIntRef = false;
                return r;
            })
        .method(
            "ISFIELD", +[](TTable& t, const Value& f) { return t.FieldPos(f) > 0; })
        .method(
            "CLOSE", +[](TTable& t, bool full) { t.End(full); })
        .method(
            "SetInsert",
            +[](TTable& t, long long n) {
                // Sets how many rows CommitSpeed collects before sending: with 3, the third row
                // sends all three; with 1 or less, each row goes at once. Setting the count to 0
                // makes the next CommitSpeed start a new statement over the collected one, so call
                // SaveSpeed before SetInsert while rows are waiting.
                t.nInsert = Value(n);
                t.nCountIns = Value(0);
                return true;
            },
            defaults(100))
        .method(
            "CTODBF", +[](TTable& t, Args a) { return script(t, "TTABLETODBF", a, 8); })
        .method(
            "CTOHTML", +[](TTable& t, Args a) { return script(t, "TABLETOHTML", a, 1); })
        .method(
            "GETWHERERECORD",
            +[](TTable& t, Args a) {
                // The script's answer is returned unchanged, and its text is also kept in
                // cWhereRecord for later use.
                Value r = script(t, "GETWHERERECORD", a, 2);
                t.cWhereRecord = textOf(r);
                return r;
            })
        .method("CTOTXT", &ctoTxt)
        .method("CTOMEMO", &ctoMemo)
        .method(
            "REPLACELOAD_FILE", +[](TTable& t, Args a) { return script(t, "TTABLEREPLACELOAD", a, 2); })
        .method(
            "USE", +[](TTable&) { return Value(); })
        .method(
            "BRW",
            +[](TTable& t, Value x) {
                return script::runInstallationScript("BRWDINAMICO", {Value(&t), Value(), std::move(x)});
            })
        .method(
            "UpDateFields",
            +[](TTable& t) {
                t.UpDateFields();
                return true;
            })
        .method("GetValKey", &TTable::GetValKey)
        .method("GetWhereKey", &TTable::GetWhereKey)
        .method(
            "IsOk", +[](TTable& t) { return !t.columns().empty(); })
        .method("DeleteAll", &TTable::DeleteAll)
        .method("Delete", &TTable::Delete)
        .method(
            "ExportBD", +[](TTable& t, Args a) { return script(t, "DBTABLEXPORT", a, 5); })
        .method(
            "aFill", +[](TTable& t) { return Value(t.rows()); })
        .method("DbSeek", &TTable::DbSeek)
        .method("AppendBlank", &TTable::AppendBlank)
        .method("AddFields", &TTable::AddFields)
        .method({"Reload", "Refresh"}, &TTable::Reload)
        .method(
            "GetIndex",
            +[](TTable& t) {
                return runtime().send(t.oOdbc(), "GetIndex",
                                      Args(std::vector<Value>{Value(t.cTable())}.data(), 1));
            })
        .method(
            "IndexKey",
            +[](TTable& t, Value n) {
                return runtime().send(t.oOdbc(), "IndexKey",
                                      Args(std::vector<Value>{Value(t.cTable()), std::move(n)}.data(), 2));
            })
        .method(
            "isIndex",
            +[](TTable& t, Value name) {
                return runtime().send(t.oOdbc(), "IsIndex",
                                      Args(std::vector<Value>{Value(t.cTable()), std::move(name)}.data(), 2));
            })
        .method("GetDataKey", &getDataKey)
        .method("GetValue", &getValue)
        .method("GenSeek", &genSeek)
        .method({"ShowError", "MsgError"}, &showError)
        .method(
            "AddField",
            +[](TTable& t, const Text& field, const Value& type, const Value& len, const Value& dec,
                const Value& value) {
                // Takes type, length, decimals and value, whereas AddFields wants the value first.
                // Missing parts become type "C", length 0 and 0 decimals, and a nil value becomes
                // the empty value of that type.
                Text letter = type.isText() && !type.text().empty() ? type.text() : Text("C");
                long long n = len.isNumber() ? len.integer() : 0;
                Value v = value.isNil() ? emptyOfColumn(letter.upper(), n, dec.isNumber() ? dec.integer() : 0)
                                        : value;
                return t.AddFields(field, v, Value(letter), Value(n), dec.isNumber() ? dec : Value(0));
            })
        .method("GetWhere", &getWhere)
        .method(
            "Add", +[](TTable& t, const Value& field,
                       const Value& value) { t.setOrAdd(memberSymbol(field), value); })
        .method(
            "Get", +[](TTable& t, const Value& field) { return t.get(memberSymbol(field)); })
        .method(
            "Set",
            +[](TTable& t, const Value& field, const Value& value) {
                // Creates the member when it is missing, like Add, but returns the table so that a
                // script can chain several Set calls.
                t.setOrAdd(memberSymbol(field), value);
                return Value(&t);
            })
        .method(
            "GetPos",
            +[](TTable&) {
                // Because the name is defined here, a call gets this message with its call stack
                // and the answer 0, and never reaches a GETPOS function in the TTABLE script.
                core::upcall::showError(core::callStackText(), "Ttable:Getpos(), Method Obsoleto");
                return 0;
            })
        .method(
            "IsDef",
            +[](TTable& t, const Value& field) {
                // True for any member the object has, such as CTABLE or one created with Add, and
                // not just for columns; ISFIELD is the test for a column. A blank name is answered
                // before a symbol is looked up for it.
                Text name = upperTrim(field);
                if (name.empty()) return false;
                Symbol* s = runtime().symbol(name.view());
                return t.has(s);
            })
        .method({"SetOrder", "Sort"}, &TTable::Sort)
        .method(
            "Inspect", +[](TTable& t) { return script(t, "INSPECT", Args(), 0); })
        .method(
            "SetForeignkeyOff", +[](TTable& t) { return setForeignKeys(t, false); })
        .method(
            "SetForeignkeyOn", +[](TTable& t) { return setForeignKeys(t, true); })
        .method(
            "HandleEvent", +[](TTable&) { return Value(); })
        .method("LockTable", &TTable::LockTable)
        .method("UnLockTable", &TTable::UnLockTable)
        .method("End", &TTable::End)
        .otherwise(&TTable::otherMessage);
    // The methods from table_moves.cpp go into the same builder and so belong to the same class.
    // Without this call, scripts using them would fall through to otherMessage.
    bindTableMoves(b);
}

} // namespace data
