#include "reports/reports.h"

namespace reports {

void bindReportColumns(xb::Runtime&) {}

} // namespace reports
