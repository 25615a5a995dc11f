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
}

} // namespace reports
