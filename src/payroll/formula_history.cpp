// PENDING: history sums and averages: HISFECHA, ASIGN .. CONTAR.
#include "payroll/payroll.h"

namespace payroll {

void bindHistoryFunctions(xb::Runtime&) {}

} // namespace payroll
