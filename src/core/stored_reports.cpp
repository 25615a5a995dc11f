// ISREPORTE, and the look-up of a stored report's row that the report entry shares.
#include "core/stored_reports.h"

#include "core/conversions.h"
#include "core/core.h"
#include "core/settings.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "platform/xbase/convert.h"

namespace core {

using namespace xb;

namespace {

Value send(const Value& to, std::string_view message, std::vector<Value> args = {}) {
    return runtime().send(to, message, Args(args));
}

} // namespace

Value configurationConnection() {
    Value connection = upcall::callByName("OPENODBC", {cDsnConfig.value()});
    return connection.isObject() ? connection : Value();
}

bool storedReportExists(const Text& code) {
    const Value connection = configurationConnection();
    if (!connection.isObject()) return false;
    // On the configuration connection itself, not through the dictionary: the table need not be
    // listed there.
    Value table = upcall::callByName(
        "OPENTABLE",
        {Value("SELECT REP_CODIGO FROM ZUVEVAVAZU WHERE REP_CODIGO"_t + comparison("=", Value(code))),
         Value(true), connection, Value(false), Value(false), Value(false)});
    if (!table.isObject()) return false;
    Ref<Object> hold(table.object());
    const bool found = textOf(send(table, "cError")).empty() && send(table, "RecCount").number() > 0;
    send(table, "End");
    return found;
}

void bindStoredReports(Runtime& rt) {
    // ISREPORTE(cCode): whether a stored report of that code exists.
    rt.function("ISREPORTE", [](Value code) { return storedReportExists(asText(code.deref())); });
}

} // namespace core
