// PENDING: loans and interest: CREATABPRES, LEEPRESTAMO, NMFCHPRESTM, LASTASAS, BUSCAINT, INTERES.
#include "payroll/payroll.h"

namespace payroll {

void bindLoanFunctions(xb::Runtime&) {}

} // namespace payroll
