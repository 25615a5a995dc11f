#include "reports/reports.h"

namespace reports {

void bindReportChart(xb::Runtime&) {}

} // namespace reports
