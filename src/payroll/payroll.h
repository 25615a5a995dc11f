// Payroll: the formula functions that payroll concepts call. bindPayroll registers them all.
#pragma once

#include "platform/xbase/runtime.h"

namespace payroll {

void bindPayroll(xb::Runtime& runtime);

void bindRounding(xb::Runtime& runtime); // REDONDEA (concept_rounding.cpp)

// REDONDEA(n): the payroll's rounding rule.
xb::Value redondea(xb::Value n);

} // namespace payroll
