// The trace of the statements sent while oVx:lTracerSql is on, through the installation's script
// VXTRAZASQL.
#pragma once

#include "platform/xbase/runtime.h"
#include "platform/xbase/value.h"

#include <vector>

namespace data {

// Runs VXTRAZASQL with the arguments when oVx:lTracerSql is on, the script tracer resting while it
// runs. The statements the trace script sends itself are not traced; the script may turn
// lTracerSql off, and that holds for the statements after it.
void traceStatement(std::vector<xb::Value> arguments);

// TRACESTATEMENT(arguments...): the same for the folders built before this one (core's
// SQLUPDATE_JOIN), which reach it by name.
void bindStatementTrace(xb::Runtime& runtime);

} // namespace data
