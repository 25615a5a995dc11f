// The printers as scripts ask about them: AGETPRINTERS, WISPRINTER, VXGETPRINTER and PRNGETPAPER.
// They are the kit's printers (the system's and our PDF printer, which is there on any machine).
#include "platform/kit/printing.h"
#include "platform/kit/window.h"
#include "platform/xbase/convert.h"
#include "shell/system/settings.h"
#include "shell/system/system.h"

#include <cmath>

namespace shell::system {

using namespace xb;

namespace {

// The paper sizes that have a paper number, in millimetres, portrait.
struct Paper {
    const char* constant;
    int number;
    const char* description;
    int width, height;
};
constexpr Paper papers[] = {
    {"DMPAPER_LETTER", 1, "Letter", 216, 279},
    {"DMPAPER_LETTERSMALL", 2, "Letter Small", 216, 279},
    {"DMPAPER_TABLOID", 3, "Tabloid", 279, 432},
    {"DMPAPER_LEDGER", 4, "Ledger", 432, 279},
    {"DMPAPER_LEGAL", 5, "Legal", 216, 356},
    {"DMPAPER_STATEMENT", 6, "Statement", 140, 216},
    {"DMPAPER_EXECUTIVE", 7, "Executive", 184, 267},
    {"DMPAPER_A3", 8, "A3", 297, 420},
    {"DMPAPER_A4", 9, "A4", 210, 297},
    {"DMPAPER_A4SMALL", 10, "A4 Small", 210, 297},
    {"DMPAPER_A5", 11, "A5", 148, 210},
    {"DMPAPER_B4", 12, "B4", 250, 354},
    {"DMPAPER_B5", 13, "B5", 182, 257},
    {"DMPAPER_FOLIO", 14, "Folio", 216, 330},
    {"DMPAPER_QUARTO", 15, "Quarto", 215, 275},
    {"DMPAPER_10X14", 16, "10x14", 254, 356},
    {"DMPAPER_11X17", 17, "11x17", 279, 432},
    {"DMPAPER_NOTE", 18, "Note", 216, 279},
    {"DMPAPER_ENV_9", 19, "Envelope #9", 98, 225},
    {"DMPAPER_ENV_10", 20, "Envelope #10", 105, 241},
    {"DMPAPER_ENV_11", 21, "Envelope #11", 114, 264},
    {"DMPAPER_ENV_12", 22, "Envelope #12", 121, 279},
    {"DMPAPER_ENV_14", 23, "Envelope #14", 127, 292},
    {"DMPAPER_ENV_DL", 27, "Envelope DL", 110, 220},
    {"DMPAPER_ENV_C5", 28, "Envelope C5", 162, 229},
    {"DMPAPER_ENV_C3", 29, "Envelope C3", 324, 458},
    {"DMPAPER_ENV_C4", 30, "Envelope C4", 229, 324},
    {"DMPAPER_ENV_C6", 31, "Envelope C6", 114, 162},
    {"DMPAPER_ENV_C65", 32, "Envelope C65", 114, 229},
    {"DMPAPER_ENV_B4", 33, "Envelope B4", 250, 353},
    {"DMPAPER_ENV_B5", 34, "Envelope B5", 176, 250},
    {"DMPAPER_ENV_B6", 35, "Envelope B6", 176, 125},
    {"DMPAPER_ENV_ITALY", 36, "Envelope Italy", 110, 230},
    {"DMPAPER_ENV_MONARCH", 37, "Envelope Monarch", 98, 191},
    {"DMPAPER_ENV_PERSONAL", 38, "Envelope 6 3/4", 92, 165},
    {"DMPAPER_FANFOLD_US", 39, "US Std Fanfold", 378, 279},
    {"DMPAPER_FANFOLD_STD_GERMAN", 40, "German Std Fanfold", 216, 305},
    {"DMPAPER_FANFOLD_LGL_GERMAN", 41, "German Legal Fanfold", 216, 330},
};

Text nameOfEntry(const Text& entry) {
    const std::size_t comma = entry.find(',');
    return comma == Text::npos ? entry : entry.substr(0, comma);
}

Array printerNames() {
    Array names;
    for (const kit::PrinterEntry& e : kit::installedPrinters())
        names.append(Value(e.name));
    return names;
}

// WISPRINTER(lFlag): whether a default printer can be printed on.
bool wIsPrinter(const Value&) {
    const Value kept = vx::hDC.value();
    if (kept.isNumber() && kept.number() != 0) return true;
    kit::showWaitCursor();
    const kit::Dc dc = kit::createPrinterDC({});
    if (dc == 0) return false;
    kit::deletePrinterDC(dc);
    return true;
}

// VXGETPRINTER(): the default printer's name, "" when none is named.
Text vxGetPrinter() {
    const Text entry = kit::defaultPrinterEntry().trimmed();
    vx::lIsPrint.setValue(Value(!entry.empty()));
    return entry.empty() ? Text() : nameOfEntry(entry);
}

// PRNGETPAPER(oPrinter): {constant, number, description} of the page size of the printer's
// context, {"", 0, ""} when it has none that is a paper of its own.
Array prnGetPaper(const Value& printer) {
    Array none{Value(Text()), Value(0LL), Value(Text())};
    const Value dcValue = printer.isObject() ? printer.object()->get(runtime().symbol("hDC")) : Value();
    if (!dcValue.isNumber() || dcValue.number() == 0) return none;
    const auto dc = static_cast<kit::Dc>(dcValue.number());
    const int dpiX = kit::deviceCaps(dc, kit::caps::LogPixelsX),
              dpiY = kit::deviceCaps(dc, kit::caps::LogPixelsY);
    if (dpiX <= 0 || dpiY <= 0) return none;
    const long width = std::lround(kit::deviceCaps(dc, kit::caps::PhysicalWidth) * 25.4 / dpiX);
    const long height = std::lround(kit::deviceCaps(dc, kit::caps::PhysicalHeight) * 25.4 / dpiY);
    for (const Paper& p : papers)
        if (p.width == width && p.height == height)
            return Array{Value(Text(p.constant)), Value(static_cast<long long>(p.number)),
                         Value(Text(p.description))};
    return none;
}

} // namespace

void bindPrinters(Runtime& rt) {
    rt.function("AGETPRINTERS", &printerNames);
    rt.function("WISPRINTER", &wIsPrinter);
    rt.function("VXGETPRINTER", &vxGetPrinter);
    rt.function("PRNGETPAPER", &prnGetPaper);
}

} // namespace shell::system
