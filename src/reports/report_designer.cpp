#include "reports/reports.h"

namespace reports {

void bindReportDesigner(xb::Runtime&) {}

} // namespace reports
