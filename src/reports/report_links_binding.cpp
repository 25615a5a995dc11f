// TREPLINK's script face, and the older four-column functions over report objects that keep
// their main table in REP_TABLE: REPLINKS opens the same dialog; LINKCHANGE, LINKAPPEND,
// LINKSAVECOL and LINKDELETE are its grid's rules, given the grid and the report; LINKDEPURA
// cleans a list of rows; GETLISTLINKS lists a table's destinations by name.
#include "data/values.h"
#include "platform/xbase/binding.h"
#include "reports/report_links.h"
#include "reports/reports.h"

#include <utility>

namespace reports {

using namespace xb;
using data::send;

namespace {

// A four-column joins object over the grid and report the caller gives.
Ref<TRepLink> legacyLink(const Value& grid, const Value& report) {
    Value made = runtime().call("TREPLINK", Args());
    auto* link = dynamic_cast<TRepLink*>(made.object());
    link->legacy = true;
    link->oBrw = grid;
    link->oGenRep = report;
    return Ref<TRepLink>(link);
}

} // namespace

void bindReportLinks(Runtime& rt) {
    rt.defineClass<TRepLink>("TREPLINK")
        .member("oGenRep", &TRepLink::oGenRep)
        .member("oBrw", &TRepLink::oBrw)
        .member("oDlg", &TRepLink::oDlg)
        .method("New", &TRepLink::New, defaults(Value(), Value(), false))
        .method("LinkChange", &TRepLink::LinkChange)
        .method("LinkDepura", &TRepLink::LinkDepura)
        .method("LinkAppend", &TRepLink::LinkAppend)
        .method("LinkDelete", &TRepLink::LinkDelete)
        .method("GetListLinks", &TRepLink::GetListLinks, defaults(Text(), false, false))
        .method("LinkSaveCol", &TRepLink::LinkSaveCol)
        .method("GetTableName", &TRepLink::GetTableName)
        .method(
            "END", +[](TRepLink&) { return Value(); });

    rt.function("REPLINKS", [](const Value& report) {
        Ref<TRepLink> link = legacyLink(Value(), report);
        link->New(report, Value(), false);
        return report.isObject() ? send(report, "aLinks") : Value();
    });
    rt.function("LINKCHANGE", [](const Value& grid, const Value& report) {
        legacyLink(grid, report)->LinkChange();
        return Value();
    });
    rt.function("LINKAPPEND", [](const Value& grid, const Value& report) {
        legacyLink(grid, report)->LinkAppend();
        return Value();
    });
    rt.function("LINKSAVECOL",
                [](const Value& grid, const Value& report, long long column, const Value& value) {
                    return legacyLink(grid, report)->LinkSaveCol(column, value);
                });
    rt.function("LINKDELETE", [](const Value& grid, const Value& report) {
        legacyLink(grid, report)->LinkDelete();
        return Value();
    });
    rt.function("LINKDEPURA", [](const Value& rows) {
        return rows.isArray() ? Value(cleanLinks(rows.array(), true)) : Value(Array{});
    });
    rt.function(
        "GETLISTLINKS",
        [](const Text& table, const Value& grid, bool other) {
            return legacyLink(grid, Value())->GetListLinks(table, false, other);
        },
        defaults(Text(), Value(), false));
}

} // namespace reports
