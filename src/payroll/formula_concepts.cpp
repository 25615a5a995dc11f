// PENDING: constants, variations and concepts: CONSTANTE .. TABLA.
#include "payroll/payroll.h"

namespace payroll {

void bindConceptFunctions(xb::Runtime&) {}

} // namespace payroll
