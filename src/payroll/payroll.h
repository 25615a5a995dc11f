// Payroll: TNOMINA, the formula functions its concepts call, the pre-payroll viewer and the
// variations entry. bindPayroll registers them all.
#pragma once

#include "platform/xbase/runtime.h"

namespace payroll {

void bindPayroll(xb::Runtime& runtime);

void bindPayrollEngine(xb::Runtime& runtime);     // TNOMINA (payroll_engine_binding.cpp)
void bindRounding(xb::Runtime& runtime);          // REDONDEA (concept_rounding.cpp)
void bindCalendarFunctions(xb::Runtime& runtime); // formula_days.cpp
void bindConceptFunctions(xb::Runtime& runtime);  // formula_concepts.cpp
void bindHistoryFunctions(xb::Runtime& runtime);  // formula_history.cpp
void bindWorkerWrites(xb::Runtime& runtime);      // formula_writes.cpp
void bindVacationFunctions(xb::Runtime& runtime); // formula_vacation.cpp
void bindLoanFunctions(xb::Runtime& runtime);     // formula_loans.cpp
void bindFamilyFunctions(xb::Runtime& runtime);   // formula_family.cpp
void bindPrepayrollViewer(xb::Runtime& runtime);  // prepayroll_viewer.cpp
void bindVariationsEntry(xb::Runtime& runtime);   // variations_entry.cpp

// REDONDEA(n): the payroll's rounding rule.
xb::Value redondea(xb::Value n);

} // namespace payroll
