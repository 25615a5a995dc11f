/*
 * Registers the report functions and classes with the script runtime by calling the bind functions
 * of their areas in turn.
 */
#include "reports/reports.h"

namespace reports {

void bindReports(xb::Runtime& rt) {
    bindReportEntry(rt);
    bindReportViewers(rt);
    bindCrystalFiles(rt);
    bindReportChart(rt);
    bindReportDefinition(rt);
    bindReportRun(rt);
    bindReportLinks(rt);
    bindReportDesigner(rt);
    bindFieldPickers(rt);
    bindRangeCriteria(rt);
    bindReportColumns(rt);
    bindReportGroups(rt);
}

} // namespace reports
