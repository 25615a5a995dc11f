// The stored reports, rows of ZUVEVAVAZU in the configuration data source: REPORTE runs one by
// its code through the installation's script ZUVEVAVAZU; the functions around a run show its
// results and keep the Crystal files attached to it.
#pragma once

#include "platform/xbase/runtime.h"

namespace reports {

void bindReports(xb::Runtime& runtime);

void bindReportEntry(xb::Runtime& runtime);   // REPORTE (report_entry.cpp)
void bindReportViewers(xb::Runtime& runtime); // REPVIEWTXT, RTFSAVEAS, VIEWRTF (report_viewers.cpp),
                                              // REPVIEWDBF, REPVIEWMEMO (result_grid.cpp),
                                              // REPSAVEDBF (dbf_save.cpp)
void bindCrystalFiles(xb::Runtime& runtime);  // CRPBROWSE, CRPPUTBAR, CRPEDIT, CRPEDITBAR
                                              // (crystal_files.cpp)
void bindReportChart(xb::Runtime& runtime);   // GRAFICO (report_chart.cpp)

} // namespace reports
