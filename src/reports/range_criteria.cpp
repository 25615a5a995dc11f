#include "reports/reports.h"

namespace reports {

void bindRangeCriteria(xb::Runtime&) {}

} // namespace reports
