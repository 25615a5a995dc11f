// PENDING: VARIACION and its form.
#include "payroll/payroll.h"

namespace payroll {

void bindVariationsEntry(xb::Runtime&) {}

} // namespace payroll
