// Printing: the system's printers and one of our own that writes a PDF file, printer device
// contexts that draw on pages with the same calls as any context, pages recorded to files of our
// own (for the preview) and played back onto any context, the preview window, and the print and
// page set-up dialogs. Paths are Linux paths; names and texts are Windows-1252.
#pragma once

#include "platform/kit/device_context.h"

#include <functional>
#include <optional>
#include <vector>

namespace kit {

// The printer that needs no system: it writes each document to a PDF file.
inline constexpr const char* kPdfPrinterName = "Brivant PDF";

struct PrinterEntry {
    xb::Text name, driver, port;
};
// The system's printers, and ours last. This is the profile's "Devices" section: each name with
// "driver,port".
std::vector<PrinterEntry> installedPrinters();
// The profile's "device" entry of its "windows" section, "name,driver,port": the default printer
// (the system's, or ours when it has none). Setting it changes the default for this program only.
xb::Text defaultPrinterEntry();
void setDefaultPrinterEntry(const xb::Text& entry);

struct PrinterSetup {
    xb::Text name;       // "" is the default printer
    int orientation = 0; // 1 portrait, 2 landscape, 0 the printer's own
    int copies = 1;
    int paper = 0;      // Windows' paper numbers (1 Letter, 5 Legal, 8 A3, 9 A4, 11 A5), 0 the printer's own
    int paperWidth = 0; // with paperHeight, a size of its own in tenths of a millimetre
    int paperHeight = 0;
    int bin = 0;
    bool draft = false;
    xb::Text pdfFile; // where our printer writes
};

// A context on a printer, 0 when there is no such printer. Its pages are 600 pixels to the inch,
// (0, 0) at the top left of what the printer can print.
Dc createPrinterDC(const PrinterSetup& setup);
// Paper, orientation and copies changed on a context that stays on its printer: its document,
// when started, goes on, its pages from the next one on the new paper (the copies stay as the
// document began); a page being recorded goes on too. The printer's name in `setup` is not used.
bool changePrinterSetup(Dc dc, const PrinterSetup& setup);
PrinterSetup printerSetup(Dc dc); // the name resolved, orientation and paper as the printer has them
// A document and its pages. startDoc fails when the printer cannot take the document (our
// printer: the file cannot be written); endDoc fails when it was not all written.
bool startDoc(Dc dc, const xb::Text& document);
bool startPage(Dc dc);
bool endPage(Dc dc);
bool endDoc(Dc dc);
// A document given up: what was printed of it is dropped (our printer leaves the file it would
// have replaced as it was).
void abandonDoc(Dc dc);
// The context goes; a document it still has open is given up as abandonDoc does.
void deletePrinterDC(Dc dc);

// Recorded pages: between beginPageRecording and endPageRecording a printer's context keeps what
// is drawn on it, with the page's measures, and endPageRecording writes it to a page file.
bool beginPageRecording(Dc printer);
bool endPageRecording(Dc printer, const xb::Text& path);
bool isRecordingPage(Dc dc);
struct PageFileInfo {
    bool valid = false;
    int width = 0, height = 0; // pixels of the page it was recorded on
    int dpiX = 0, dpiY = 0;
};
PageFileInfo pageFileInfo(const xb::Text& path);
// Plays a page file onto a context, scaled to fit the rectangle (logical units) keeping its
// proportions, or at its own pixels when the rectangle is empty. The context's state is kept.
bool playPageFile(Dc dc, const xb::Text& path, const Rect& into);

// Plays a Windows metafile (placeable or plain) onto a context, its units mapped into the rectangle
// alike across and down (metafile_player.cpp). `metafile` is false for a file that is none;
// `unplayed` lists the functions of the records it holds that draw what the player cannot.
struct MetafilePlay {
    bool metafile = false;
    std::vector<int> unplayed;
};
MetafilePlay playMetafile(Dc dc, const xb::Text& path, const Rect& into);

// The preview: the pages shown one at a time, turned, zoomed and printed from its bar or the
// keyboard (Page Up and Down, Home, End, + and -, Ctrl+P, Esc). `print` prints every page to the
// job's printer; `closed` runs once when the window goes. Modal: returns when it is closed.
struct PreviewRequest {
    xb::Text title;
    std::vector<xb::Text> pages;
    Handle owner = 0;
    bool modal = false;
    std::function<bool()> print;
    std::function<void()> closed;
};
Handle openPreview(const PreviewRequest& request);
// The page the preview shows (from 1) and its zoom in percent of the page fitted to the window.
int previewPage(Handle preview);
// The preview opened last, while it is open (0 otherwise).
Handle lastPreview();
// Closes a preview as its own Close does (its `closed` runs); nothing for another handle.
void closePreview(Handle preview);
int previewZoom(Handle preview);

// The print dialog (a printer, copies, orientation) and the page set-up dialog (printer, paper,
// orientation) over a window. True when accepted, with the choice in `setup`.
bool printDialog(Handle owner, PrinterSetup& setup);
bool pageSetupDialog(Handle owner, PrinterSetup& setup);
// A test's answerer, asked before either dialog shows ("Imprimir" or "Configurar página"): true
// accepts with what it left in `setup`, false cancels, nullopt shows the dialog. Without one and
// off screen the dialog is cancelled.
using PrintDialogAnswerer = std::function<std::optional<bool>(const xb::Text& title, PrinterSetup& setup)>;
void setPrintDialogAnswerer(PrintDialogAnswerer answerer);

} // namespace kit
