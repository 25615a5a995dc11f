// PENDING: VIEWPRENM and its bar.
#include "payroll/payroll.h"

namespace payroll {

void bindPrepayrollViewer(xb::Runtime&) {}

} // namespace payroll
