// The row limits registered by table (SETLIMITREC, GETLIMITREC) and the table a statement reads.
#pragma once

#include "platform/xbase/runtime.h"

namespace data {

// The limit registered for the table of a statement (or a table name); 0 for none.
long long rowLimit(const xb::Text& sqlOrTable);

void bindRowLimits(xb::Runtime& runtime);
void bindQueryText(xb::Runtime& runtime);

} // namespace data
