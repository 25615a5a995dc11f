#include "reports/reports.h"

namespace reports {

void bindReportViewers(xb::Runtime&) {}

} // namespace reports
