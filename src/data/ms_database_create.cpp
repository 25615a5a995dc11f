// TMSDataBase:CreateTableVx: a table from an xBase structure, with its index statements.
#include "core/call_stack.h"
#include "core/messages.h"
#include "core/password_masking.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/ms_database.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "data/statement_trace.h"
#include "platform/host/path.h"
#include "script/runner.h"

#include <chrono>

namespace data {

using namespace xb;

namespace {

// Decimals are cut off, so 10.7 gives "10", and a value that is no number gives "0".
Text number(const Value& v) {
    return Text(std::to_string(v.isNumber() ? static_cast<long long>(v.number()) : 0));
}

Text withoutLineBreaks(const Text& text) {
    return replaceAll(replaceAll(text, "\r", ""), "\n", "");
}

// The column's text; nullopt for a type the server has no column for.
std::optional<Text> columnText(const Array& column) {
    // A column is {name, type, length, decimals, extra}. A place that is missing, or a text place
    // of another type, falls back to an empty text or 0, so short columns can be read.
    const Text name = column.size() > 0 && column[0].isText() ? column[0].text().trimmed() : Text();
    const Text type = column.size() > 1 && column[1].isText() ? column[1].text().trimmed().upper() : Text();
    const Value length = column.size() > 2 ? column[2] : Value(0);
    const Value decimals = column.size() > 3 ? column[3] : Value(0);
    const Text extra = column.size() > 4 && column[4].isText() ? withoutLineBreaks(column[4].text()) : Text();
    Text kind;
    // The test for AUTO_INCREMENT must come before the plain "N", because MySQL doesn't accept it
    // on a Numeric column. {"ID","N",10,0,"AUTO_INCREMENT"} gives "ID INT(10) AUTO_INCREMENT",
    // while {"SUM","N",8,2} gives "SUM Numeric(8, 2)".
    if (type == "C")
        kind = " Char(" + number(length) + ")";
    else if (type == "L")
        kind = " Numeric(1)";
    else if ((type == "N" && extra.upper().find("AUTO_INCREMENT") != Text::npos) || type == "I")
        kind = " INT(" + number(length) + ")";
    else if (type == "N")
        kind = " Numeric(" + number(length) + ", " + number(decimals) + ")";
    else if (type == "M")
        kind = " longText";
    else if (type == "B")
        kind = " longblob";
    else if (type == "D")
        kind = " Date";
    else
        return std::nullopt;
    return name + kind + (extra.empty() ? Text() : " " + extra);
}

} // namespace

// The answer tells only whether the table itself was made: an index statement that fails is
// reported but doesn't change it.
bool TMSDataBase::CreateTableVx(Text table, const Array& structure, const Text& indexFile, bool lower) {
    table = table.trimmed();
    if (table.empty()) {
        core::upcall::showError("Fieldname invalid", "TMSDataBase:Create)");
        return false;
    }
    // The object's setting can only turn lower case on; when it is off or not logical, the
    // argument decides.
    if (lTableLower().isLogical() && lTableLower().logical()) lower = true;
    if (lower) table = table.lower();
    // An existing table is left as it is and answers false without a message.
    if (ExistTable(table)) return false;
    sql::TMSConnect* c = connect();
    if (!c) return false;

    std::vector<Text> columns;
    for (std::size_t i = 0; i < structure.size(); ++i) {
        // Entries that are not arrays are passed over without a message.
        if (!structure[i].isArray()) continue;
        Array column = structure[i].array();
        if (auto text = columnText(column)) {
            columns.push_back(*text);
            continue;
        }
        const Text name = column.size() > 0 && column[0].isText() ? column[0].text() : Text();
        const Text type = column.size() > 1 && column[1].isText() ? column[1].text() : Text();
        // A column of an unknown type is shown to the user and left out, and the loop goes on with
        // the others. The UPDATE changes the stored rows of VXCAMPOS, not the structure being read
        // here.
        core::upcall::showError("Campo " + name + " Tipo " + type + " Inválido"_t, "CreateTableVx");
        if (ExistTable("VXCAMPOS"))
            ExecSQL(Value("UPDATE VXCAMPOS SET CAM_TYPE=" + c->Quote(Value(Text("C"))) +
                          " WHERE CAM_TYPE=" + c->Quote(Value(Text("1")))),
                    true);
    }
    // The clause covers a table of that name appearing between the check above and this statement:
    // the server then accepts the statement and leaves that table alone.
    Text statement = "CREATE TABLE IF NOT EXISTS " + table + " ( ";
    for (std::size_t i = 0; i < columns.size(); ++i)
        statement += (i ? ", " : "") + columns[i];
    statement += " )";
    // Unless the setting is logical and true, no engine is named and the server uses its own
    // default. The text below applies only when the setting is on but cDbEngine is blank.
    const bool engineSet = lDbEngineSet.value().isLogical() && lDbEngineSet.value().logical();
    if (engineSet) {
        Text engine = core::cDbEngine.value().isText() ? core::cDbEngine.value().text().trimmed() : Text();
        if (engine.empty()) engine = "ENGINE=InnoDB DEFAULT CHARSET=latin1";
        statement += " " + engine;
    }

    // The installation reads the server's version once, for the tables it makes.
    if (textOf(cMySqlVersion.value()).trimmed().empty()) script::runInstallationScript("MYSQLVERSION", {});
    // This copy is named after the table, beside the one ExecSQL writes under the time.
    writeTempFile("CREATE_" + table + ".SQL", statement);
    // A steady clock is used so that a change of the system time can't distort the measured
    // seconds.
    const auto started = std::chrono::steady_clock::now();
    // Reporting is turned off because the failure branch below shows its own message, with the
    // table, the statement and the database.
    const bool ok = ExecSQL(Value(statement), false);
    // Set after the run and whatever its outcome, so cSql holds this statement also when it
    // failed.
    core::cSql.setValue(Value(statement));
    if (core::lTracerSql.value().isLogical() && core::lTracerSql.value().logical()) {
        // The same trace as every other statement's.
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // Stands before the test of ok, so failed statements are traced too.
        traceStatement({Value(statement), Value(table), cDsn(), Value(seconds), Value(),
                        Value(core::callStackText()), core::cVxXbaseLine.value()});
    }
    if (!ok) {
        // The file is replaced each time and so holds only the latest failure. Its text passes
        // through statementForLog first, unlike the message that follows.
        host::replaceFile("create.sql", core::statementForLog(statement, Value(this)).view());
        core::upcall::showError(core::translate("Tabla "_t, 1034) + table + "\r\n" + statement,
                                core::translate("No pudo ser Creada [DB = "_t, 1035) + cName() + "]");
        return false;
    }
    // Brings the new table into aTables, which was last read before it existed.
    GetTables();
    // A blank name or a file that isn't there means no indexes and is no failure.
    if (!indexFile.trimmed().empty() && host::fileExists(indexFile.trimmed().view())) {
        Value text = core::upcall::callByName("MEMOREAD", {Value(indexFile.trimmed())});
        const Text all = text.isText() ? text.text() : Text();
        std::size_t at = 0;
        int n = 0;
        // Each semicolon ends a statement, so the file must not hold one inside a quoted text or a
        // comment. "A;B" gives A, then B: the last one needs no semicolon, as the end of the text
        // closes it.
        while (at < all.size()) {
            std::size_t end = all.find(';', at);
            if (end == Text::npos) end = all.size();
            const Text one = all.substr(at, end - at).trimmed();
            at = end + 1;
            // Skips pieces made only of blanks and line breaks, such as the line end after the
            // last semicolon, which the server would refuse as an empty statement.
            if (withoutLineBreaks(one).trimmed().empty()) continue;
            // The counter grows only for statements that are sent, so the files are numbered from
            // 1 without gaps.
            writeTempFile("CREATE_" + table + "_INDEX" + Text(std::to_string(++n)) + ".SQL", one);
            // Errors are shown here, and the loop goes on to the next index.
            ExecSQL(Value(one), true);
        }
    }
    return true;
}

// These strings are the names scripts call, so they must stay even if a C++ name changes; "Use",
// for one, is sent by name when links are updated. Several names can lead to one method. The
// defaults fill the last parameters: Execute with only a statement gets an empty title and shows
// errors, and CreateTableVx gets no index file and lower case.
void bindMsDataBase(Runtime& rt) {
    rt.defineClass<TMSDataBase>("TMSDATABASE")
        .member("cName", &TMSDataBase::cName)
        .member("aTables", &TMSDataBase::aTables)
        .member("lOpen", &TMSDataBase::lOpen)
        .member("hConnect", &TMSDataBase::hConnect)
        .member("oConnect", &TMSDataBase::oConnect)
        .member("lSuccess", &TMSDataBase::lSuccess)
        .member("cType", &TMSDataBase::cType)
        .member("cPath", &TMSDataBase::cPath)
        .member("cQuery", &TMSDataBase::cQuery)
        .member("cEngine", &TMSDataBase::cEngine)
        .member("lDateAsStr", &TMSDataBase::lDateAsStr)
        .member("cDsn", &TMSDataBase::cDsn)
        .member("cVersion", &TMSDataBase::cVersion)
        .member("lAbort", &TMSDataBase::lAbort)
        .member("lCsrDyn", &TMSDataBase::lCsrDyn)
        .member("lTableLower", &TMSDataBase::lTableLower)
        .member("lDateNull", &TMSDataBase::lDateNull)
        .member("lRemote", &TMSDataBase::lRemote)
        .member("nSeconds", &TMSDataBase::nSeconds)
        .member("nTimeMax", &TMSDataBase::nTimeMax)
        .method("New", &TMSDataBase::New, defaults(Value(), "", false))
        .method("Create", &TMSDataBase::Create, defaults(Value(), "", false))
        .method({"Close", "Free", "Destroy", "End"}, &TMSDataBase::Close)
        .method({"GetTables", "ListTables", "GetTablesVx"}, &TMSDataBase::GetTables)
        .method({"ExistTable", "File"}, &TMSDataBase::ExistTable)
        .method("Used", &TMSDataBase::Used)
        .method({"Select", "Use", "Default"}, &TMSDataBase::Select)
        .method("ExecSQL", &TMSDataBase::ExecSQL, defaults(true))
        .method("Execute", &TMSDataBase::Execute, defaults(Value(), true))
        .method({"Begin", "Start"}, &TMSDataBase::Begin)
        .method("Commit", &TMSDataBase::Commit)
        .method("RollBack", &TMSDataBase::RollBack)
        .method("DropTable", &TMSDataBase::DropTable)
        .method("CreateTable", &TMSDataBase::CreateTable)
        .method("OptimizeTable", &TMSDataBase::OptimizeTable)
        .method("CheckTable", &TMSDataBase::CheckTable)
        .method("RepairTable", &TMSDataBase::RepairTable)
        .method("Query", &TMSDataBase::Query)
        .method("QueryData", &TMSDataBase::QueryData)
        .method("QueryRow", &TMSDataBase::QueryRow)
        .method("QueryAdata", &TMSDataBase::QueryAdata)
        .method("AllocStatement", &TMSDataBase::AllocStatement)
        .method("GetIndex", &TMSDataBase::GetIndex, defaults(false))
        .method("IndexKey", &TMSDataBase::IndexKey, defaults(1, false))
        .method("IsPrimary", &TMSDataBase::IsPrimary)
        .method("IsIndex", &TMSDataBase::IsIndex)
        .method("CreateTableVx", &TMSDataBase::CreateTableVx, defaults("", true))
        .method("HandleEvent", &TMSDataBase::HandleEvent)
        .method("GetVersion", &TMSDataBase::GetVersion);
}

} // namespace data
