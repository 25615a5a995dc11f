// REPORTE(code, p2, p3, p4, p5): runs a stored report. The row is looked for in ZUVEVAVAZU on the
// configuration connection; a missing one gets one chance from the import script VXREPORTIMPORT;
// a found one is run by the installation's script ZUVEVAVAZU with (0, code, p2, p3, p4, p5).
#include "core/settings.h"
#include "core/stored_reports.h"
#include "core/upcalls.h"
#include "data/open_table.h"
#include "data/table.h"
#include "platform/xbase/convert.h"
#include "reports/reports.h"
#include "script/runner.h"

#include <utility>

namespace reports {

using namespace xb;

namespace {

// The declared width of REP_CODIGO, read from the table's columns on the configuration
// connection; 0 when it cannot be read.
long long codeWidth() {
    const Value connection = core::configurationConnection();
    if (!connection.isObject()) return 0;
    Value opened = data::openTable(Value("SELECT REP_CODIGO FROM ZUVEVAVAZU WHERE 1=0"_t), Value(true),
                                   connection, Value(false), Value(false), Value(false), Value(), Value());
    auto* table = opened.isObject() ? dynamic_cast<data::TTable*>(opened.object()) : nullptr;
    if (!table) return 0;
    Ref<Object> hold(table);
    long long width = 0;
    for (const Value& c : table->columns())
        if (textOf(c.array().at1(data::colName)).trimmed().upper() == "REP_CODIGO")
            width = data::TTable::number(c.array().at1(data::colLength));
    table->End(true);
    return width;
}

// A number becomes its digits zero-padded to the code's width; NIL the empty code.
Text reportCode(const Value& code) {
    if (code.isNil()) return Text();
    if (!code.isNumber()) return textOf(code);
    const long long width = codeWidth();
    if (width <= 0)
        return textOf(core::upcall::callByName("LTRIM", {core::upcall::callByName("STR", {code})}));
    return textOf(core::upcall::callByName("STRZERO", {code, Value(width)}));
}

Value runReport(Value code, Value p2, Value p3, Value p4, Value p5) {
    const Text report = reportCode(code.deref());
    if (!core::storedReportExists(report)) {
        script::runInstallationScript("VXREPORTIMPORT", {});
        if (!core::storedReportExists(report)) {
            core::upcall::callByName("MENSAJEERR", {Value("Reporte "_t + report + " No existe")});
            return Value(false);
        }
    }
    return core::upcall::runScript("ZUVEVAVAZU", {Value(0LL), Value(report), std::move(p2), std::move(p3),
                                                  std::move(p4), std::move(p5)});
}

} // namespace

void bindReportEntry(Runtime& rt) {
    rt.function("REPORTE", &runReport);
}

} // namespace reports
