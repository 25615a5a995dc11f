// The script classes of the database layer: the MySQL access kit (TMSConnect, TMSQuery,
// TMSACursor and the connection's error object TMSError) and the ODBC wrappers
// (TOdbcConnection, TOdbcStatement). Rows reach scripts as arrays of values.
#pragma once

#include "platform/xbase/runtime.h"

namespace sql {

void bindSql(xb::Runtime& runtime);

} // namespace sql
