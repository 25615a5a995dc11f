/*
 * Turns single rows into multi-row INSERT texts and sends a text once enough rows are in it. New
 * reads the table's columns into aFields, where AppendBlank and Replace put the pending values;
 * Commit renders them as literals and adds them to cInsert, while nCount counts the rows held
 * there. sendCollected passes the text to Execute and empties both fields only after success. End
 * sends what is still collected but not a pending row, so the last row needs its own Commit first.
 */
#include "data/insert_into.h"

#include "core/conversions.h"
#include "core/messages.h"
#include "core/password_masking.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/engine_literals.h"
#include "data/server_setup.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "data/table.h"
#include "data/values.h"
#include "platform/xbase/convert.h"
#include "platform/xbase/macro.h"
#include "script/runner.h"

#include <utility>

namespace data {

using namespace xb;

namespace {

// NIL or a text gives the fallback, so an omitted argument needs no test of its own.
long long numberOf(const Value& v, long long fallback) {
    return v.isNumber() ? v.integer() : fallback;
}

// Anything but an array reads as no columns, so loops and lookups find nothing, as after End has
// set aFields to NIL.
Array columnsOf(const Value& fields) {
    return fields.isArray() ? fields.array() : Array{};
}

Text upperName(const Value& v) {
    return textOf(v).trimmed().upper();
}

// A default's value: a text that begins with "&" or a double quote is an expression.
Value defaultValue(const Value& v) {
    if (!v.isText()) return v;
    const Text text = v.text().trimmed();
    // The "&" itself is dropped: "&1+2" runs 1+2 and gives 3. A quoted text is run with its quotes
    // and so yields the bare string. The expression is evaluated at each call, so AppendBlank gets
    // a fresh value for each row.
    if (text.startsWith("&")) return macroBlock(text.substr(1))();
    if (text.startsWith("\"")) return macroBlock(text)();
    return v;
}

} // namespace

Text TInsertInto::tableName() {
    return textOf(cTable()).trimmed();
}

// A connection that is no object is replaced by the one found through the table's name. The object
// itself is returned, so INSERTINTO can hand it straight to the script.
Value TInsertInto::New(const Value& table, const Value& connection, const Value& rowsPerStatement) {
    Ref<Object> hold(this);
    const Text name = textOf(table).trimmed();
    Value db = connection.isObject() ? connection : core::upcall::connectionOf(name);
    oOdbc = db;
    // Zero and negative sizes become 1, which sends each row at its own Commit.
    nInsert = Value(std::max(1LL, numberOf(rowsPerStatement, 1)));
    nCount = Value(0LL);
    cInsert = Value(Text());
    lEnd = Value(false);
    cTable = Value(name);
    aFields = Value(Array{});
    aFieldsN = Value(Array{});

    // The structure: a query that returns no rows.
    Value structure = runtime().call("TTABLE", Args());
    std::vector<Value> args{Value(), Value("SELECT * FROM " + name), db, Value(name), Value(1LL)};
    send(structure, "New", args);
    oTable = structure;
    // The name must be settled before SetDefault runs, because that passes tableName() to the
    // script.
    if (Text fromQuery = textOf(send(structure, "cTable")).trimmed(); !fromQuery.empty())
        cTable = Value(fromQuery);
    Array fields, numeric;
    for (const Value& column : columnsOf(send(structure, "aFields"))) {
        if (!column.isArray()) continue;
        // The entry is copied before it grows, so that pending values do not land in the structure
        // object's own column arrays.
        Array entry = column.array().shallowCopy();
        entry.resize(insSize);
        entry[insValue - 1] = Value();
        if (upperName(entry.at1(insType)) == "N") numeric.append(entry.at1(insName));
        fields.append(Value(entry));
    }
    aFields = Value(fields);
    aFieldsN = Value(numeric);
    SetDefault();
    return Value(this);
}

// Another call replaces the earlier defaults; a script result that is no array means none.
// AppendBlank reads the array as {column, value} pairs.
void TInsertInto::SetDefault() {
    Value defaults = script::runInstallationScript("GETDEFAULT", {Value(tableName())});
    aDefault = defaults.isArray() ? defaults : Value(Array{});
}

// Positions count from 1, and 0 means not found. Case and outer blanks do not matter, and the
// first of two equal names wins.
long long TInsertInto::FieldPos(const Value& field) {
    const Text wanted = upperName(field);
    const Array fields = columnsOf(aFields());
    for (std::size_t i = 1; i <= fields.size(); ++i)
        if (fields.at1(i).isArray() && upperName(fields.at1(i).array().at1(insName)) == wanted)
            return static_cast<long long>(i);
    return 0;
}

bool TInsertInto::Replace(const Value& field, Value value) {
    const long long at = FieldPos(field);
    if (at == 0) return false;
    // Nothing is stored back into aFields: the write below relies on an Array copy sharing its
    // elements with the original.
    Array entry = columnsOf(aFields()).at1(static_cast<std::size_t>(at)).array();
    const Text type = upperName(entry.at1(insType));
    Value v = value.deref();
    if (!type.empty() && type != "M" && v.typeLetter() != type[0]) v = core::convertTo(v, type[0]);
    // Only a character column has a length to keep to; a memo takes its text whole.
    const long long length = numberOf(entry.at1(insLength), 0);
    // A text of 14 characters for a C column of length 10 keeps its first 10.
    if (type == "C" && v.isText() && length > 0 && static_cast<long long>(v.text().size()) > length)
        v = Value(v.text().substr(0, static_cast<std::size_t>(length)));
    entry[insValue - 1] = v;
    return true;
}

// Only numeric columns and those with a default are reset; the others keep the previous row's
// value.
bool TInsertInto::AppendBlank() {
    Ref<Object> hold(this);
    for (const Value& name : columnsOf(aFieldsN()))
        Replace(name, Value(0LL));
    // Defaults come after the zeros, so that a numeric column's default replaces its 0. Names that
    // match no column are passed over, since Replace only returns false for them.
    for (const Value& pair : columnsOf(aDefault())) {
        if (!pair.isArray()) continue;
        Replace(pair.array().at1(1), defaultValue(pair.array().at1(2)));
    }
    return true;
}

bool TInsertInto::Execute(const Text& statement, const Text& title) {
    Value db = oOdbc();
    if (!db.isObject()) return false;
    Object* c = db.object();
    // TMSDATABASE and classes derived from it take ExecSQL, which gets no title; other connections
    // take Execute.
    const bool native = c->klass() && c->klass()->isKindOf("TMSDATABASE");
    Value ok = native
                   ? send(db, "ExecSQL", {Value(statement), Value(false)})
                   : send(db, "Execute", {Value(statement), Value(title.empty() ? Text("Execute") : title)});
    return isTrue(ok);
}

// Sends the collected statement; on failure it stays collected for the next try.
bool TInsertInto::sendCollected() {
    const Text statement = textOf(cInsert());
    // Nothing collected counts as success, with no statement sent.
    if (statement.trimmed().empty()) return true;
    const Text table = tableName();
    if (lFileLog()) writeTempFile("commit_" + table + secondsText() + ".sql", statement, oOdbc());
    // Cleared first, so that text found here afterwards belongs to this statement. Such text
    // counts as a failure even when Execute returned true.
    cMsgOdbcSetting.setValue(Value(Text()));
    const bool sent = Execute(statement, "Execute");
    const Text driverText = textOf(cMsgOdbcSetting.value()).trimmed();
    if (!sent || !driverText.empty()) {
        writeTempFile("ERROR.SQL", statement, oOdbc());
        // What is copied and shown is what a log may hold: a password stays masked.
        const Text masked = core::statementForLog(statement, oOdbc());
        copyToClipboard(masked);
        Object* c = oOdbc().object();
        Text dsn = c ? textOf(c->get(runtime().symbol("cDsn"))).trimmed() : Text();
        if (dsn.empty() && c) dsn = textOf(c->get(runtime().symbol("cDSN"))).trimmed();
        const Text title = core::translate("Registro no Incluido ", 812) + textOf(tableScript.value()) +
                           "]DSN=" + dsn + " " + table;
        Text shown = masked;
        if (!driverText.empty()) shown += "\r\n" + driverText;
        // The server's message is added only when Execute itself failed, not when driver text
        // alone made this a failure.
        if (Text server = textOf(cErrorSetting.value()).trimmed(); !sent && !server.empty())
            shown += "\r\n" + server;
        if (core::upcall::defined("MSGMEMO"))
            core::upcall::callByName("MSGMEMO", {Value(shown), Value(title)});
        else
            core::upcall::showError(shown, title);
        // The count stays as well. With nInsert 10, a failed send at row 10 is tried again by the
        // next Commit of the same columns, then with 11 rows.
        return false;
    }
    cInsert = Value(Text());
    nCount = Value(0LL);
    return true;
}

bool TInsertInto::Commit() {
    Ref<Object> hold(this);
    if (isTrue(lEnd())) return sendCollected();
    Text names, values;
    for (const Value& column : columnsOf(aFields())) {
        if (!column.isArray()) continue;
        const Value& v = column.array().at1(insValue);
        // A NIL column is left out of the names too, so the server fills it by its own rule.
        if (v.isNil()) continue;
        names += (names.empty() ? "" : ",") + upperName(column.array().at1(insName));
        // The literal of GETWHERE's comparison, but for the text as it is: an insert writes the
        // characters 28 and 29 themselves, never the quote and backslash they stand for in a condition.
        values += (values.empty() ? "" : ",") + literalOn(oOdbc(), v);
    }
    if (names.empty()) return false; // a row with no value to write
    // The head doubles as the test of whether a row fits the collected statement: the same table
    // and columns in the same order give the same text. If sending the older statement fails, the
    // new row is not added and stays pending in aFields.
    const Text head = "INSERT INTO " + tableName() + " (" + names + ")\r\n VALUES \r\n";
    // A row that fills other columns than the statement's starts a statement of its own, so that
    // its values never land in another column's place.
    if (numberOf(nCount(), 0) > 0 && !textOf(cInsert()).startsWith(head.view()) && !sendCollected())
        return false;
    if (numberOf(nCount(), 0) == 0 || textOf(cInsert()).empty()) {
        cInsert = Value(head + "(" + values + ")");
        nCount = Value(1LL);
    } else {
        cInsert = Value(textOf(cInsert()) + "\r\n,(" + values + ")");
        nCount = Value(numberOf(nCount(), 0) + 1);
    }
    // With nInsert 3, the first two Commits return true with nothing sent, and the third sends all
    // three rows.
    if (numberOf(nCount(), 0) < numberOf(nInsert(), 1)) return true;
    return sendCollected();
}

void TInsertInto::End() {
    Ref<Object> hold(this);
    // Raised before Commit, this makes it send the collected text without adding the pending row.
    // It stays raised, so a later Commit adds no row either.
    lEnd = Value(true);
    Commit();
    if (oTable().isObject()) send(oTable(), "End");
    oTable = Value();
    aFields = Value();
    aDefault = Value();
}

void bindInsertInto(Runtime& rt) {
    rt.defineClass<TInsertInto>("TINSERTINTO")
        .member("oOdbc", &TInsertInto::oOdbc)
        .member("oTable", &TInsertInto::oTable)
        .member("nCount", &TInsertInto::nCount)
        .member("nInsert", &TInsertInto::nInsert)
        .member("cTable", &TInsertInto::cTable)
        .member("cInsert", &TInsertInto::cInsert)
        .member("lEnd", &TInsertInto::lEnd)
        .member("aFields", &TInsertInto::aFields)
        .member("aFieldsN", &TInsertInto::aFieldsN)
        .member("aDefault", &TInsertInto::aDefault)
        .member("lFileLog", &TInsertInto::lFileLog)
        .member("lAuditar", &TInsertInto::lAuditar)
        .method("New", &TInsertInto::New)
        .method("SetDefault", &TInsertInto::SetDefault)
        .method("AppendBlank", &TInsertInto::AppendBlank)
        .method("Replace", &TInsertInto::Replace)
        .method("FieldPos", &TInsertInto::FieldPos)
        .method("Commit", &TInsertInto::Commit)
        .method("Execute", &TInsertInto::Execute, defaults(Text(), Text("Execute")))
        .method("End", &TInsertInto::End)
        .method(
            "HandleEvent", +[](TInsertInto&) { return Value(); });
    // Script entry point that creates the object and returns what New gives, so a script needs one
    // call.
    rt.function("INSERTINTO", [](Value table, Value connection, Value rows) {
        Value made = runtime().call("TINSERTINTO", Args());
        std::vector<Value> args{std::move(table), std::move(connection), std::move(rows)};
        return runtime().send(made, "New", Args(args));
    });
}

} // namespace data
