// The print functions: one current print job, begun by PRINTBEGIN and ended by PRINTEND, on which
// windows, forms, the calendar and the grids print; PRINTWINDOW, a window's image on its page; and
// the printers of the profile that GETPROFSTRING reads, the kit's own list and default.
#include "output/output.h"
#include "output/printer.h"
#include "platform/kit/system.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/library/printer_profile.h"
#include "ui/values.h"

#include <utility>

namespace output {

namespace {

TPrinter* currentPrinter() {
    Value& job = currentPrintJob();
    return job.isObject() ? dynamic_cast<TPrinter*>(job.object()) : nullptr;
}

Value openJob(const Value& document, bool user, bool preview, const Value& model, bool modal) {
    Value printer = xb::runtime().call("TPRINTER", xb::Args());
    auto* p = printer.isObject() ? dynamic_cast<TPrinter*>(printer.object()) : nullptr;
    if (!p) return Value();
    // The job is current while it opens: its dialogs and messages may look for it.
    currentPrintJob() = printer;
    p->New(document, user, preview, model, modal);
    return printer;
}

// The entry of the profile's "Devices" section that a model selects: a number is its position
// (from 1), a text the first whose name holds it, in any case.
const kit::PrinterEntry* selectedEntry(const Value& model, const std::vector<kit::PrinterEntry>& devices) {
    if (model.isNumber()) {
        const long long n = ui::number(model);
        return n >= 1 && n <= static_cast<long long>(devices.size()) ? &devices[std::size_t(n - 1)] : nullptr;
    }
    if (!model.isText()) return nullptr;
    const Text wanted = model.text().upper();
    for (const kit::PrinterEntry& e : devices)
        if (e.name.upper().find(wanted.view()) != Text::npos) return &e;
    return nullptr;
}

// PRINTBEGIN(cDocument, lUser, lPreview, xModel, lModal): the new current print job.
Value printBegin(Args a) {
    const Value& model = a[3];
    const bool user = ui::truth(a[1]), preview = ui::truth(a[2]);
    // The data grid passes its modal flag one place later; either place is read.
    const bool modal = a[4].isLogical() ? a[4].logical() : ui::truth(a[5]);
    if (model.isNil()) return openJob(a[0], user, preview, Value(), modal);
    const std::vector<kit::PrinterEntry> devices = kit::installedPrinters();
    const kit::PrinterEntry* chosen = selectedEntry(model, devices);
    if (!chosen) {
        kit::beep();
        return openJob(a[0], true, preview, Value(), modal);
    }
    return openJob(a[0], false, preview, Value(chosen->name + "," + chosen->driver + "," + chosen->port),
                   modal);
}

Value pageBegin() {
    if (TPrinter* p = currentPrinter()) p->StartPage();
    return Value();
}

Value pageEnd() {
    if (TPrinter* p = currentPrinter()) p->EndPage();
    return Value();
}

Value printEnd() {
    Value job = currentPrintJob();
    currentPrintJob() = Value();
    auto* p = job.isObject() ? dynamic_cast<TPrinter*>(job.object()) : nullptr;
    if (!p) return Value();
    if (p->lMeta())
        p->Preview();
    else
        p->End();
    return Value();
}

// PRINTWINDOW(oWnd, nRow, nCol, nScale): the window's image on the current job's page.
Value printWindow(const Value& window, const Value& row, const Value& col, const Value& scale) {
    TPrinter* p = currentPrinter();
    if (!p) return Value(false);
    return p->PrintWindow(window, row, col, scale);
}

} // namespace

void bindPrintFunctions(xb::Runtime& rt) {
    rt.function("PRINTBEGIN", &printBegin);
    rt.function("PAGEBEGIN", &pageBegin);
    rt.function("PAGEEND", &pageEnd);
    rt.function("PRINTEND", &printEnd);
    rt.function("PRINTWINDOW", &printWindow);
    xb::setPrinterProfile({
        [] {
            std::vector<std::pair<Text, Text>> devices;
            for (const kit::PrinterEntry& e : kit::installedPrinters())
                devices.emplace_back(e.name, e.driver + "," + e.port);
            return devices;
        },
        [] { return kit::defaultPrinterEntry(); },
        [](const Text& entry) { kit::setDefaultPrinterEntry(entry); },
    });
}

} // namespace output
