/*
 * Hands one runtime to the payroll binders in turn, engine first; a new group of functions joins
 * them by being called here.
 */
#include "payroll/payroll.h"

namespace payroll {

void bindPayroll(xb::Runtime& rt) {
    bindPayrollEngine(rt);
    bindRounding(rt);
    bindCalendarFunctions(rt);
    bindConceptFunctions(rt);
    bindHistoryFunctions(rt);
    bindWorkerWrites(rt);
    bindVacationFunctions(rt);
    bindLoanFunctions(rt);
    bindFamilyFunctions(rt);
    bindPrepayrollViewer(rt);
    bindVariationsEntry(rt);
}

} // namespace payroll
