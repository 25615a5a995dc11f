// Output: the band report engine (TREPORT with its lines, columns and groups), the devices it draws
// on (the printer with its preview, and text pages), the print job functions, the bridges of stored
// reports, and the spreadsheet, PDF and word-processor writers.
#pragma once

#include "platform/xbase/runtime.h"

namespace output {

void bindOutput(xb::Runtime& runtime);

// Each family is bound by the file that holds it.
void bindReport(xb::Runtime& runtime);            // TREPORT                      report.cpp
void bindReportLine(xb::Runtime& runtime);        // TRLINE                       report_line.cpp
void bindReportColumn(xb::Runtime& runtime);      // TRCOLUMN                     report_column.cpp
void bindReportGroup(xb::Runtime& runtime);       // TRGROUP                      report_group.cpp
void bindTextPageDevice(xb::Runtime& runtime);    // TRFILE                       text_page_device.cpp
void bindTextLineFile(xb::Runtime& runtime);      // TFILE, TTXTFILE              text_line_file.cpp
void bindPrinter(xb::Runtime& runtime);           // TPRINTER                     printer_binding.cpp
void bindPrintFunctions(xb::Runtime& runtime);    // PRINTBEGIN, PAGEBEGIN ...    print_functions.cpp
void bindCrystalBridge(xb::Runtime& runtime);     // CRYSTAL32, RUNRPT            crystal_bridge.cpp
void bindGeneratedReport(xb::Runtime& runtime);   // VXRPTBEGIN and its sisters   generated_report.cpp
void bindSpreadsheetWriter(xb::Runtime& runtime); // TXLS, ISINTEGER              spreadsheet_writer.cpp
void bindPdfWriter(xb::Runtime& runtime);         // TPDF, FILEPOS, PDFM2X ...    pdf_writer.cpp
void bindPdfText(xb::Runtime& runtime);           // HB_PDFNEW, PDFWRITETABLE ... pdf_text.cpp
void bindWordProcessor(xb::Runtime& runtime);     // TWORD, DELLASTWORD           word_processor.cpp
void bindWordApplication(xb::Runtime& runtime);   // the "Word.Application" server word_application.cpp

} // namespace output
