// VXSERVERGETDATA and VXSERVERGETCURSOR: a script's own query on the update server's database,
// as rows, as a DBF file or as the table object. The statement can only read (statement_guard.h)
// and runs inside a read-only transaction, so that neither a word the guard lets through nor a
// stored function it calls can change the server; a query on the support table sees the
// customer's rows only.
#include "core/upcalls.h"
#include "data/ms_database.h"
#include "data/table.h"
#include "data/values.h"
#include "platform/kit/window.h"
#include "platform/xbase/convert.h"
#include "platform/xbase/runtime.h"
#include "script/runner.h"
#include "services/remote_pool.h"
#include "services/server_settings.h"
#include "services/services.h"
#include "services/settings.h"
#include "services/statement_guard.h"

namespace services {

using namespace xb;

namespace {

enum class Result { Rows, Dbf, Cursor };

void refuse(const Text& statement) {
    core::upcall::showError(statement, "No Aceptada"_t);
}

bool hasBannedWord(const Text& statement) {
    const Text up = statement.upper();
    return up.find("UPDATE") != Text::npos || up.find("DROP") != Text::npos ||
           up.find("DELETE") != Text::npos;
}

// The customer's condition: the license's server or installation tax id is the customer's.
Text customerCondition(const Text& taxId) {
    const Text equal = textOf(data::call("GETWHERE", {Value("="_t), Value(taxId)}));
    return "(LIC_RIFSER" + equal + " OR LIC_RIFINT" + equal + ")";
}

// The statement limited to the customer's rows by the installation's SQLINSERTWHERE; nothing
// when there is no tax id or the script's statement is not limited by the condition.
std::optional<Text> limitedStatement(const Text& statement) {
    const Text taxId = textOf(vx::cRif.value()).trimmed();
    if (taxId.empty()) {
        core::upcall::showError("Actividad Exclusiva para Kalmora Server Local"_t, "VXSERVERGETDATA"_t);
        return std::nullopt;
    }
    const Text condition = customerCondition(taxId);
    const Value inserted =
        script::runInstallationScript("SQLINSERTWHERE", {Value(statement), Value(condition)});
    const Text limited = textOf(inserted);
    if (!limitedToCustomer(limited, condition)) {
        refuse(inserted.isText() ? limited : statement);
        return std::nullopt;
    }
    return limited;
}

// The statement on the database inside a read-only transaction; what the caller asked for.
Value runReadOnly(const Text& statement, const Value& db, const Value& dbf, Result result) {
    auto* database = objectAs<data::TMSDataBase>(db);
    if (!database || !database->ExecSQL(Value("START TRANSACTION READ ONLY"_t), false)) return Value(Array{});
    Value answer(Array{});
    if (result == Result::Rows) {
        answer = data::call("ASQL", {Value(statement), db});
    } else {
        Value table = data::call("OPENTABLE", {Value(statement), Value(true), db, Value(false)});
        if (result == Result::Cursor) {
            vx::oTable.setValue(table);
            answer = table;
        } else if (table.isObject()) {
            data::send(table, "CTODBF", {dbf});
            data::send(table, "End");
        }
    }
    database->RollBack();
    return answer;
}

Value serverData(const Text& statement, const Value& dbf, bool keep, Result result) {
    loadServerSettings();
    if (hasBannedWord(statement) || !readsOnly(statement)) {
        refuse(statement);
        return Value(Array{});
    }
    vx::oTable.setValue(Value());
    kit::showWaitCursor();
    if (!serverLoginComplete()) return Value(Array{});
    Text sql = statement;
    if (onSupportTable(sql)) {
        auto limited = limitedStatement(sql);
        if (!limited) return Value(Array{});
        sql = *limited;
    }
    const Text host = textOf(vx::cUrl_.value()).trimmed();
    auto address = serviceHost(host);
    if (!address) {
        core::upcall::showError("No hay Conexión con "_t + host, "VXSERVERGETDATA"_t);
        return Value(Array{});
    }
    Value db = remoteDatabase(
        vx::cDbUpdate.value(),
        RemoteLogin{Value(*address), vx::cLogin_.value(), vx::cPass_.value(), vx::nPort_.value()}, true);
    // Without the server nothing runs: the statement is never sent to the local database.
    Value answer = db.isObject() ? runReadOnly(sql, db, dbf, result) : Value(Array{});
    if (!keep) closePool();
    core::upcall::servePendingMessages();
    if (result == Result::Dbf) return Value(Array{});
    if (result == Result::Cursor) return vx::oTable.value();
    return answer.isArray() ? answer : Value(Array{});
}

Value getData(const Text& statement, const Value& dbf, bool keep) {
    const bool toDbf = dbf.isText() && !dbf.text().trimmed().empty();
    return serverData(statement, dbf, keep, toDbf ? Result::Dbf : Result::Rows);
}

Value getCursor(const Text& statement, bool keep) {
    return serverData(statement, Value(), keep, Result::Cursor);
}

} // namespace

void bindRemoteQueries(Runtime& rt) {
    rt.function("VXSERVERGETDATA", &getData, defaults(""_t, Value(), false));
    rt.function("VXSERVERGETCURSOR", &getCursor, defaults(""_t, false));
}

} // namespace services
