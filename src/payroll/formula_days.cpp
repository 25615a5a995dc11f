// PENDING: days, holidays, shifts and hours: NDIAS .. FERIAD_SAB, DIAS_*, FCHHABIL, QUINCE, FINMES,
// HORAS_TRAB, JOR_SEMHRS, NTIME, ANIVERSARIO, LOADJORNADAS, LEEFERIADOS.
#include "payroll/payroll.h"

namespace payroll {

void bindCalendarFunctions(xb::Runtime&) {}

} // namespace payroll
