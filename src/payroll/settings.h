// The members of oVx that payroll reads and writes; vx::lRedondeo is oVx:lRedondeo.
#pragma once

#include "core/settings.h"
#include "platform/xbase/setting.h"

namespace payroll::vx {

using xb::Setting;
using xb::Value;

// The rounding rule of REDONDEA: on, tenths and a five in the hundredths; off, two decimals cut.
inline Setting<Value> lRedondeo{"lRedondeo"};
inline Setting<Value> cUsuario{"cUsuario"};         // the user written on receipts and period rows
inline Setting<Value> cPathCrp{"cPathCrp"};         // the report engine's data folder (the memo DBF)
inline Setting<Value> cConfidWhere{"cConfidWhere"}; // the confidentiality condition on workers

} // namespace payroll::vx
