// PENDING: vacations, settlements and absences: TABLAVAC .. PERMISO.
#include "payroll/payroll.h"

namespace payroll {

void bindVacationFunctions(xb::Runtime&) {}

} // namespace payroll
