// PENDING: GRABARSUELDO, GRABARSALARIO, GRABARCAM.
#include "payroll/payroll.h"

namespace payroll {

void bindWorkerWrites(xb::Runtime&) {}

} // namespace payroll
