// PENDING: family, child care and health insurance: CARGAS_FAM .. HCMFAMINTERES.
#include "payroll/payroll.h"

namespace payroll {

void bindFamilyFunctions(xb::Runtime&) {}

} // namespace payroll
