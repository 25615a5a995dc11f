#include "payroll/payroll.h"

namespace payroll {

void bindPayroll(xb::Runtime& rt) {
    bindRounding(rt);
}

} // namespace payroll
