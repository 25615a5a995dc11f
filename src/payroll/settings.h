// The members of oVx that payroll reads and writes; vx::lRedondeo is oVx:lRedondeo.
#pragma once

#include "core/settings.h"
#include "platform/xbase/setting.h"

namespace payroll::vx {

using xb::Setting;
using xb::Value;

// The rounding rule of REDONDEA: on, tenths and a five in the hundredths; off, two decimals cut.
inline Setting<Value> lRedondeo{"lRedondeo"};

// The holiday calendar read without an engine adds carnival and Holy Thursday (and the days after).
inline Setting<Value> lPascua{"lPascua"};
// The last value a formula function handed out for a script to pick up (CREAVAR, GRATABVAC ...).
inline Setting<Value> uResp{"uResp"};
// Which period date a monthly summary row belongs to: "D" the start, else the end.
inline Setting<Value> cTipFecha{"cTipFecha"};
// A vacation run: TABLAVAC answers true without reading the vacation table.
inline Setting<Value> lVacacion{"lVacacion"};
// The absence types of leave (TAU_REPOSO 0) and of medical rest (1), read once a process.
inline Setting<Value> aCodAus{"aCodAus"};
inline Setting<Value> aCodAusR{"aCodAusR"};
// The sum SUMCONCEPTOS added, as an expression of "C_" variables.
inline Setting<Value> cSuma{"cSuma"};

} // namespace payroll::vx
