#include "reports/reports.h"

namespace reports {

void bindReportGroups(xb::Runtime&) {}

} // namespace reports
