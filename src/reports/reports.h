// The stored reports, rows of ZUVEVAVAZU in the configuration data source: REPORTE runs one by
// its code through the installation's script ZUVEVAVAZU.
#pragma once

#include "platform/xbase/runtime.h"

namespace reports {

void bindReports(xb::Runtime& runtime);

void bindReportEntry(xb::Runtime& runtime); // REPORTE

} // namespace reports
