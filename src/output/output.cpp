/*
 * Registers the output families with one runtime by calling each family's own binding function in
 * turn, so a new family needs its call here.
 */
#include "output/output.h"

namespace output {

void bindOutput(xb::Runtime& rt) {
    bindReport(rt);
    bindReportLine(rt);
    bindReportColumn(rt);
    bindReportGroup(rt);
    bindTextPageDevice(rt);
    bindTextLineFile(rt);
    bindPrinter(rt);
    bindPrintFunctions(rt);
    bindCrystalBridge(rt);
    bindGeneratedReport(rt);
    bindSpreadsheetWriter(rt);
    bindPdfWriter(rt);
    bindPdfText(rt);
    bindWordProcessor(rt);
    bindWordApplication(rt);
}

} // namespace output
