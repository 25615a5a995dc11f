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

// The report definition: TGENREP, TCQUERY and the parameter criteria's dialog REPCREAPARAM
// (report_definition*.cpp, report_parameter.cpp). Its steps are the classes TREPLINK, TREPSELECT,
// TREPORDERBY, TREPRGO, TREPCRI, TREPRUP, TREPCOLS and TREPRUN, each made with New(report).
void bindReportDefinition(xb::Runtime& runtime);
void bindParameterDialog(xb::Runtime& runtime); // REPCREAPARAM (report_parameter.cpp)

// The report run window: TREPRUN, RUNWINDOW and the functions of its grids and bar
// (report_run.cpp, run_window.cpp, run_window_grids.cpp).
void bindReportRun(xb::Runtime& runtime);

// The joins step: TREPLINK, and the older four-column REPLINKS with LINKCHANGE, LINKAPPEND,
// LINKSAVECOL, LINKDELETE, LINKDEPURA and GETLISTLINKS (report_links*.cpp).
void bindReportLinks(xb::Runtime& runtime);

// The design window and its identification dialog: TGENREP's EditReport, EditHead, PutBar and
// Close, with VALTABLE, LISTTABLAS, VALGRUPO, LISTGRUPOS, VALGENREP and RTFSTATUS
// (report_designer.cpp, report_identification.cpp).
void bindReportDesigner(xb::Runtime& runtime);

// The two-list pickers of the design steps: TREPSELECT and TREPORDERBY with SELDIALOG, ORDDIALOG,
// their bars, SELSWAP, SELSELECT, SELSELTAB, VALEXP and COMBO_LOG (field_picker*.cpp).
void bindFieldPickers(xb::Runtime& runtime);
// The range and criteria steps: TREPRGO, TREPCRI, their items TRGO and TCRI and the RGO... and
// CRI... dialog functions (range_criteria*.cpp).
void bindRangeCriteria(xb::Runtime& runtime);
// The columns step: TREPCOLS, its item TCOL, COLDIALOG, COLPUTBAR, COLEDIT, PUTCOLEDIT
// (report_columns*.cpp).
void bindReportColumns(xb::Runtime& runtime);
// The groups step: TREPRUP, its item TRUP and the RUP... dialog functions (report_groups*.cpp).
void bindReportGroups(xb::Runtime& runtime);

} // namespace reports
