// The stored reports: one row of ZUVEVAVAZU, in the configuration data source, for each report,
// found by its code (REP_CODIGO).
#pragma once

#include "platform/xbase/runtime.h"

namespace core {

// The connection of the configuration data source (OPENODBC of oVx:cDsnConfig); NIL when it
// cannot be opened.
xb::Value configurationConnection();

// Whether ZUVEVAVAZU holds a row of that code. The code reaches the statement only as an escaped
// literal. False when the configuration data source or the table cannot be read.
bool storedReportExists(const xb::Text& code);

} // namespace core
