#include "reports/reports.h"

namespace reports {

void bindReports(xb::Runtime& rt) {
    bindReportEntry(rt);
}

} // namespace reports
