// TPrinter: opening the printer, documents and pages (printed or recorded), drawing and the
// device's measures.
#include "output/printer.h"

#include "core/upcalls.h"
#include "output/job_folder.h"
#include "output/settings.h"
#include "platform/host/environment.h"
#include "platform/host/path.h"
#include "platform/host/process.h"
#include "platform/kit/bitmaps.h"
#include "platform/kit/fonts.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/values.h"

#include <cmath>
#include <utility>

namespace output {

using ui::number;
using ui::truth;
using xb::operator""_t;

namespace {

// Wraps the writer's own pointer as a script value; New returns it, and SetFont hands it to the
// font it makes.
Value self(TPrinter* p) {
    return Value(xb::Ref<xb::Object>(p));
}

// A value that is no number, NIL included, reads as the fallback, so an omitted coordinate is 0.
double real(const Value& v, double fallback = 0) {
    return v.isNumber() ? v.number() : fallback;
}

// A point of the page in the device's pixels; beyond what a page can measure it stands for that
// limit, as a window's coordinates do.
int pixel(const Value& v) {
    // The comparison with itself fails only for a NaN, which becomes 0. The clamp comes before the
    // cast because converting a double outside the range of int is undefined: 1e12 gives 16777215,
    // and 12.9 gives 12.
    const double d = real(v);
    return d == d ? static_cast<int>(std::clamp(d, -16777215.0, 16777215.0)) : 0;
}

Text plainText(const Value& v) {
    return v.isText() ? v.text() : Text();
}

// Reads a handle out of a script object by the member's name. Anything that is no object gives 0,
// which the callers take as "no such handle".
long long member(const Value& object, std::string_view name) {
    if (!object.isObject()) return 0;
    return number(object.object()->get(xb::runtime().symbol(name)));
}

// A document's name as a file name: what a path would read specially becomes "_".
Text fileNameOf(const Text& document) {
    // The bytes are taken as unsigned because isalnum must not be given a negative value. Dots and
    // separators are replaced too: "Factura 12/A" gives "Factura 12_A", and "a.b" gives "a_b". A
    // name that is empty once trimmed becomes "Documento".
    std::string out;
    for (unsigned char c : document.trimmed().view())
        out += (std::isalnum(c) || c == ' ' || c == '-' || c == '_' || c >= 0xC0) ? char(c) : '_';
    return out.empty() ? Text("Documento") : Text(out);
}

void stop(const Text& text, const Text& title = Text()) {
    core::upcall::messageBox("MSGSTOP", text, title);
}

void alert(const Text& text, const Text& title) {
    core::upcall::messageBox("MSGALERT", text, title);
}

// The fixed-decimals setting is off while a page starts.
class FixedOff {
public:
    // The old setting is saved before it is changed, and the destructor puts it back on whichever
    // return StartPage takes.
    FixedOff()
        : was_(xb::runtime().sets[xb::SET_FIXED]) {
        xb::runtime().sets[xb::SET_FIXED] = Value(false);
    }
    ~FixedOff() { xb::runtime().sets[xb::SET_FIXED] = was_; }

private:
    Value was_;
};

} // namespace

// The one slot for the current job, handed out by reference so that callers both read it and
// assign to it. An empty value means no job is open.
Value& currentPrintJob() {
    static Value job;
    return job;
}

// --- opening ---

Value TPrinter::New(const Value& document, bool user, bool meta, const Value& model, bool modal) {
    // Set before a context is opened, because openContext derives the PDF file's name from it.
    cDocument = document.isText() ? document.text() : plainText(vx::cSysName.get());
    setup_ = kit::PrinterSetup{};
    // A dismissed dialog and a missing printer both leave the job without a context; this flag
    // keeps the "no printers" message for the second case.
    bool cancelled = false;
    if (user) {
        if (kit::printDialog(kit::activeWindow(), setup_)) {
            openContext();
        } else {
            cancelled = true;
        }
    } else if (!model.isText() || model.text().trimmed().empty()) {
        openContext();
    } else {
        // The named printer becomes the profile's default while its context is taken, and the
        // default is put back.
        const Text saved = kit::defaultPrinterEntry();
        kit::setDefaultPrinterEntry(model.text());
        // The entry is read back from the profile and its name is the part before the first comma:
        // "Laser,drv,LPT1" gives "Laser". Without a comma, find returns npos and the minimum takes
        // the whole entry.
        const Text entry = kit::defaultPrinterEntry();
        setup_.name = Text(entry.view().substr(0, std::min(entry.find(','), entry.size())));
        openContext();
        // The result of openContext is not looked at first, so the user's default comes back even
        // when the context could not be made.
        kit::setDefaultPrinterEntry(saved);
    }
    // The orientation the job was opened with; a later set-up does not change it.
    nOrient = hDC() ? setup_.orientation : 0;
    if (!hDC() && !cancelled)
        stop("No hay Impresoras Instaladas!\r\nPor favor cierre la aplicación e Instale una impresora"_t);
    nPage = 0;
    nPad = 0;
    lMeta = meta;
    lStarted = false;
    lModified = false;
    lPrvModal = modal;
    aMeta = xb::Array{};
    if (meta) { // each job records its pages in a folder of its own, never in a shared one
        const JobFolder folder = jobFolder("PRN");
        cDir = folder.own ? folder.path : Text();
        // Without a folder of its own the job gives its context up, and StartPage and the drawing
        // methods then do nothing, since they check hDC first. cDir stays empty, so no folder is
        // removed later.
        if (!folder.own && hDC()) {
            releaseContext();
            stop("No se puede crear la carpeta de las páginas de "_t + cDocument());
        }
    }
    // Copied last, since the context may just have been released; both handles are then 0.
    hDCOut = hDC();
    return self(this);
}

// Makes a context from setup_ and sets both handles to it, or to 0 on failure with the offsets
// cleared. The output path is worked out on each call, so it follows the current document name and
// cPdfPrinterFile.
bool TPrinter::openContext() {
    setup_.pdfFile = Text(host::resolve(pdfFile().view()));
    const kit::Dc dc = kit::createPrinterDC(setup_);
    hDC = dc;
    hDCOut = dc;
    if (!dc) {
        nXOffset = nYOffset = 0;
        return false;
    }
    readContext();
    return true;
}

void TPrinter::readContext() {
    const kit::Dc dc = hDC();
    // setup_ is replaced by what the context itself reports, so the name matched below is that of
    // the printer really opened. When no installed printer has that name, cModel keeps its earlier
    // value.
    setup_ = kit::printerSetup(dc);
    for (const kit::PrinterEntry& e : kit::installedPrinters())
        if (e.name == setup_.name) cModel = e.name + "," + e.driver + "," + e.port;
    // The distance from the sheet's edge to the printable area, in pixels. Cmtr2Pix, Inch2Pix and
    // ImportWMF subtract it, so it must be read again whenever the context or its set-up changes.
    nXOffset = kit::deviceCaps(dc, kit::caps::PhysicalOffsetX);
    nYOffset = kit::deviceCaps(dc, kit::caps::PhysicalOffsetY);
}

// Zeroing both handles is what tells the other methods that the job has no context, and it makes a
// second call harmless.
void TPrinter::releaseContext() {
    if (hDC()) kit::deletePrinterDC(hDC());
    hDC = 0;
    hDCOut = 0;
}

// A name in cPdfPrinterFile wins; otherwise the file is named after the document in TEMP, and
// asking for the name also creates that folder. "Factura 12/A" gives TEMP\Factura 12_A.pdf.
Text TPrinter::pdfFile() const {
    Text wanted = plainText(vx::cPdfPrinterFile.get()).trimmed();
    if (!wanted.empty()) return wanted;
    host::makeFolder("TEMP");
    return "TEMP\\"_t + fileNameOf(cDocument()) + ".pdf";
}

// Cuts "name,driver,port" at its commas, counting from 0. With "Laser,drv,LPT1", index 1 gives
// "drv", index 2 gives "LPT1" as no comma follows and the rest is taken whole, and index 3 gives
// an empty text.
Text TPrinter::modelPart(int index) const {
    std::string_view rest = cModel().view();
    for (int i = 0; i < index; ++i) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) return Text();
        rest.remove_prefix(comma + 1);
    }
    return Text(rest.substr(0, rest.find(',')));
}

// --- documents and pages ---

Text TPrinter::pageFile(long long page) const {
    // The number is padded to four digits, so page 7 is tmp0007.wmf. StartPage has already counted
    // the page when EndPage asks for this name.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04lld", page);
    return cDir() + "\\tmp" + digits + ".wmf";
}

Value TPrinter::StartPage() {
    // A document that could not start was said once; its later pages go nowhere.
    if (!hDC() || refused_) return Value();
    FixedOff fixed;
    // The document begins with its first page and not in New, so a job without pages sends none,
    // and the set-up can still be changed by making the context again. A recorded job never sets
    // lStarted here.
    if (!lMeta() && !lStarted()) {
        lStarted = kit::startDoc(hDC(), cDocument());
        if (!lStarted()) {
            refused_ = true;
            stop("No se puede imprimir "_t + cDocument() + " en " + setup_.name);
            return Value();
        }
    }
    // Counted before the page begins, because EndPage names the recorded file by this number.
    nPage = nPage() + 1;
    if (lMeta()) {
        // The page is listed once its file is written (EndPage): a page that failed is not shown.
        kit::beginPageRecording(hDC());
        hDCOut = hDC();
    } else if (!kit::startPage(hDC())) {
        // A document whose first page could not begin was never started, and has no page.
        if (nPage() == 1) {
            // With lStarted off, End does not try to finish the document, and refused_ makes later
            // StartPage calls return without repeating the message. A failure on a later page
            // leaves the document started and the page counted.
            lStarted = false;
            refused_ = true;
            nPage = 0;
        }
        stop("No se puede imprimir "_t + cDocument() + " en " + setup_.name +
             (setup_.name == kit::kPdfPrinterName ? "\r\n" + pdfFile() : Text()));
    }
    return Value();
}

Value TPrinter::EndPage() {
    if (!hDC()) return Value();
    if (lMeta()) {
        // Catches an EndPage without a matching StartPage, or a recording that could not begin.
        if (!kit::isRecordingPage(hDC())) {
            alert("The temporal metafile could not be created", "Printer object Error");
            return Value();
        }
        const Text file = pageFile(nPage());
        // Both the recorder's answer and the file on disk are required before the page is listed.
        // The path is listed as built and is resolved again by those who open it.
        if (kit::endPageRecording(hDC(), Text(host::resolve(file.view()))) && host::fileExists(file.view()))
            aMeta().append(Value(file));
        else
            alert("Could not create temporary file: "_t + file +
                      "\r\n\r\nPlease check your free space on your hard drive \r\nand the amount of files "
                      "handles available.",
                  "Print preview error");
    } else {
        kit::endPage(hDC());
    }
    return Value();
}

void TPrinter::dropPageFiles() {
    for (const Value& file : aMeta())
        if (file.isText()) host::removeFile(file.text().view());
    // The folder goes only when its path holds "\PRN", the prefix New asks jobFolder for, so some
    // other directory put in cDir is left in place.
    if (!cDir().empty() && cDir().find("\\PRN") != Text::npos) host::removeFolder(cDir().view());
}

Value TPrinter::End() {
    // Clearing the current job below may drop the last other reference to this object; this one
    // keeps it alive until the method returns.
    xb::Ref<xb::Object> hold(this);
    if (hDC()) {
        if (!lMeta()) {
            // A context that never began a document has nothing to finish and is just released.
            if (lStarted() && !kit::endDoc(hDC()))
                stop("No se pudo terminar el documento "_t + cDocument() +
                     (setup_.name == kit::kPdfPrinterName ? "\r\n" + pdfFile() : Text()));
        } else {
            dropPageFiles();
        }
        lStarted = false;
        releaseContext();
    }
    // Lets the same object print again after a refused document, once New has opened a context.
    refused_ = false;
    if (oFont().isObject()) xb::runtime().send(oFont(), xb::runtime().symbol("End"), {});
    // Another job may have become current meanwhile, so the slot is cleared only when it still
    // holds this one.
    if (currentPrintJob().isObject() && currentPrintJob().object() == this) currentPrintJob() = Value();
    return Value();
}

// A report broken off: the document begun is given up, so the printer's file keeps what it held.
void TPrinter::Abandon() {
    // The context stays open; with lStarted off, a following End releases it without finishing the
    // document. A recorded job has no document to give up, and its files are left for End or the
    // destructor.
    if (hDC() && lStarted() && !lMeta()) kit::abandonDoc(hDC());
    lStarted = false;
}

// A job dropped without End gives up its document and takes its page files and their folder
// with it.
TPrinter::~TPrinter() {
    if (lMeta()) dropPageFiles();
    // End has already set hDC to 0, so a job that was ended does not delete its context twice.
    if (hDC()) kit::deletePrinterDC(hDC());
}

Value TPrinter::Rebuild() {
    // The job stays on its own printer. A document begun, or a page being recorded, keeps its
    // context, so that no page done is lost: the new set-up applies from the next page. Otherwise
    // the context is made again with it.
    if (hDC() && (lStarted() || kit::isRecordingPage(hDC()))) {
        kit::changePrinterSetup(hDC(), setup_);
        // Reads back the set-up the context now reports, with the new offsets, so that later
        // measures agree with it.
        readContext();
        return Value();
    }
    releaseContext();
    openContext();
    return Value();
}

Value TPrinter::ResetDC() {
    return Rebuild();
}

// The path shared by the setters below: setup_ is edited, the job is marked as modified, and
// Rebuild applies the change to the open context or makes a new one. nOrient is left as New set
// it.
Value TPrinter::changeSetup(const std::function<void(kit::PrinterSetup&)>& change) {
    change(setup_);
    lModified = true;
    return Rebuild();
}

Value TPrinter::SetLandscape() {
    return changeSetup([](kit::PrinterSetup& s) { s.orientation = 2; });
}
Value TPrinter::SetPortrait() {
    return changeSetup([](kit::PrinterSetup& s) { s.orientation = 1; });
}
Value TPrinter::SetCopies(long long copies) {
    // Zero or a negative count becomes one copy.
    return changeSetup([copies](kit::PrinterSetup& s) { s.copies = int(std::max(1LL, copies)); });
}
Value TPrinter::SetSize(Value width, Value height) {
    return changeSetup([&](kit::PrinterSetup& s) {
        s.paperWidth = int(number(width));
        s.paperHeight = int(number(height));
    });
}
Value TPrinter::SetPage(long long paper) {
    return changeSetup([paper](kit::PrinterSetup& s) {
        s.paper = int(paper);
        // A paper chosen by its number clears the measures SetSize may have left, so the two do
        // not compete.
        s.paperWidth = s.paperHeight = 0;
    });
}
Value TPrinter::SetBin(long long bin) {
    return changeSetup([bin](kit::PrinterSetup& s) { s.bin = int(bin); });
}
Value TPrinter::DraftMode(bool draft) {
    return changeSetup([draft](kit::PrinterSetup& s) { s.draft = draft; });
}

// Reports the set-up as it stands now, unlike nOrient; any orientation other than 2 reads as 1.
Value TPrinter::GetOrientation() {
    return Value(static_cast<long long>(setup_.orientation == 2 ? 2 : 1));
}

Value TPrinter::Setup() {
    // The dialog works on a copy, so cancelling it leaves setup_ and the open context untouched.
    kit::PrinterSetup chosen = setup_;
    if (kit::pageSetupDialog(kit::activeWindow(), chosen)) {
        setup_ = chosen;
        lModified = true;
        Rebuild();
    }
    return Value();
}

// --- the preview ---

Value TPrinter::Preview() {
    // With nothing recorded to show, the job is ended at once, which releases its context and
    // removes its files.
    if (!lMeta() || aMeta().empty() || !hDC()) return End();
    kit::PreviewRequest request;
    request.title = cDocument();
    for (const Value& file : aMeta())
        if (file.isText()) request.pages.push_back(Text(host::resolve(file.text().view())));
    request.modal = lPrvModal();
    // Both callbacks hold this reference, so the job and its page files outlive PRINTEND, which
    // has already emptied the current job, until the preview is done with them.
    xb::Ref<TPrinter> job(this);
    request.print = [job] { return job->printRecordedPages(); };
    request.closed = [job] {
        job->preview_ = 0;
        job->End();
    };
    preview_ = kit::openPreview(request);
    return Value(preview_);
}

bool TPrinter::printRecordedPages() {
    // Printing uses a second context and a copy of the set-up. The job's own context and its
    // recorded files are untouched, so the preview can ask for printing again.
    kit::PrinterSetup setup = setup_;
    setup.pdfFile = Text(host::resolve(pdfFile().view()));
    const kit::Dc dc = kit::createPrinterDC(setup);
    bool done = dc && kit::startDoc(dc, cDocument());
    // Rect takes top, left, bottom, right, so the vertical resolution comes before the horizontal
    // one.
    const kit::Rect page{0, 0, kit::deviceCaps(dc, kit::caps::VertRes),
                         kit::deviceCaps(dc, kit::caps::HorzRes)};
    for (const Value& file : aMeta()) {
        if (!done) break;
        // The steps run in order and stop at the first that fails, which also ends the loop at the
        // next turn.
        done = file.isText() && kit::startPage(dc) &&
               kit::playPageFile(dc, Text(host::resolve(file.text().view())), page) && kit::endPage(dc);
    }
    // A print that failed part way leaves what the file held before, never half the pages.
    if (dc && done) done = kit::endDoc(dc);
    if (dc && !done) kit::abandonDoc(dc);
    if (dc) kit::deletePrinterDC(dc);
    if (!done)
        stop("No se pudo imprimir "_t + cDocument() +
             (setup.name == kit::kPdfPrinterName ? "\r\n" + pdfFile() : Text()));
    return done;
}

// --- text ---

long long TPrinter::fontHandle(const Value& font) {
    // The font passed in wins, then the job's own. With neither, SetFont makes the default one and
    // stores it, so later calls find it.
    const Value& f = font.isObject() ? font : oFont();
    if (!f.isObject()) {
        SetFont(Value());
        return member(oFont(), "hFont");
    }
    return member(f, "hFont");
}

long long TPrinter::fontHeight(long long font) {
    return kit::fontCharHeight(font);
}

Value TPrinter::Say(Value row, Value col, Value text, Value font, Value width, Value colour, Value backMode,
                    Value pad, Value report, Value) {
    if (!hDC()) return Value();
    const kit::Dc dc = hDCOut();
    const long long f = fontHandle(font);
    // The previous font is kept and selected again at the end, so a call does not change the font
    // of later drawing.
    const kit::GdiObject before = kit::selectObject(dc, f);
    kit::setBackMode(dc, int(number(backMode, 1)));
    if (colour.isNumber()) kit::setTextColour(dc, kit::Colour(colour.number()));
    std::vector<Value> given{text};
    const Text shown = text.isText() ? text.text() : plainText(xb::runtime().call("CVALTOCHAR", Args(given)));
    // 1 aligns right and 2 centres; anything else aligns left. Without a width, col is the anchor
    // itself: for text 120 pixels wide at col 500, 1 starts it at 380 and 2 at 440.
    const long long align = number(pad, nPad());
    int x = pixel(col), y = pixel(row);
    if (!width.isNumber()) {
        const int wide = kit::textExtent(dc, shown).x;
        if (align == 1) x -= wide;
        if (align == 2) x -= wide / 2;
        // Text that would begin left of the page is moved to its edge rather than losing its first
        // characters.
        kit::textOut(dc, std::max(x, 0), y, shown);
    } else {
        const int w = pixel(width);
        // A report's columns are as wide as the record they were measured on; a later value that
        // is wider is not cut (102.5 must not print as 02.5): it keeps its aligned edge and runs
        // on past the other into the gap. A script's own Say is clipped to its width.
        const unsigned clip = report.isObject() ? 256u : 0u;
        // The pad codes and the drawing flags number the two alignments the other way round: pad 1
        // (right) gives 2, and pad 2 (centre) gives 1.
        const unsigned flags = (align == 1 ? 2u : align == 2 ? 1u : 0u) | 32u | clip;
        kit::drawText(dc, kit::Rect{y, x, y + int(fontHeight(f)), x + w}, shown, flags);
    }
    if (before) kit::selectObject(dc, before);
    return Value();
}

Value TPrinter::CmSay(Args a) {
    // The position comes back as a pair of row and column in pixels. The report argument is left
    // NIL, so text given a width is clipped to it.
    Value at = Cmtr2Pix(a[0], a[1]);
    const xb::Array& p = at.array();
    return Say(p[0], p[1], a[2], a[3], a[4], a[5], a[6], a[7], Value(), Value());
}

Value TPrinter::InchSay(Args a) {
    Value at = Inch2Pix(a[0], a[1]);
    const xb::Array& p = at.array();
    return Say(p[0], p[1], a[2], a[3], a[4], a[5], a[6], a[7], Value(), Value());
}

Value TPrinter::GetTextWidth(Value text, Value font) {
    const long long f = fontHandle(font);
    return Value(static_cast<long long>(kit::textWidth(f, plainText(text))));
}

Value TPrinter::GetTextHeight(Value, Value font) {
    return Value(static_cast<long long>(std::abs(fontHeight(fontHandle(font)))));
}

Value TPrinter::SetFont(const Value& font) {
    // An object replaces the job's font. Any other value keeps the font already set, or creates
    // the default when there is none.
    if (font.isObject()) {
        oFont = font;
    } else if (!oFont().isObject()) {
        // The arguments not set here stay NIL. The last one passes this job to the font's New.
        std::vector<Value> args(16);
        args[0] = Value(Text("COURIER"));
        args[1] = Value(0LL);
        args[2] = Value(-12LL);
        args[15] = self(this);
        Value f = xb::runtime().call("TFONT", Args());
        if (f.isObject()) f = xb::runtime().send(f, xb::runtime().symbol("New"), Args(args));
        oFont = f;
    }
    return oFont();
}

// Rows and columns count from 1, in units of the job's font height and the width of "B": with a
// height of 40 pixels, row 3 starts at y 80. The clamp puts 0 and negative positions on the first
// cell and keeps the products well inside a long long.
Value TPrinter::CharSay(const Value& row, const Value& col, Value text) {
    const long long f = fontHandle(Value());
    const long long y = (std::clamp(number(row), 1LL, 1LL << 24) - 1) * fontHeight(f);
    const long long x = (std::clamp(number(col), 1LL, 1LL << 24) - 1) * kit::textWidth(f, "B");
    return Say(Value(y), Value(x), std::move(text), Value(), Value(), Value(), Value(), Value(), Value(),
               Value());
}

// Gives how many columns fit across the page, not the width of a character: 2400 pixels with a "B"
// of 20 give 120. The minimum of 1 avoids a division by zero.
Value TPrinter::CharWidth() {
    const int b = std::max(1, kit::textWidth(fontHandle(Value()), "B"));
    return Value(static_cast<long long>(kit::deviceCaps(hDC(), kit::caps::HorzRes) / b));
}

// Likewise the number of text lines that fit down the page.
Value TPrinter::CharHeight() {
    const long long h = std::max(1LL, fontHeight(fontHandle(Value())));
    return Value(static_cast<long long>(kit::deviceCaps(hDC(), kit::caps::VertRes) / h));
}

// --- lines, boxes and pictures ---

Value TPrinter::SetPos(const Value& row, const Value& col) {
    // Scripts give row before column while the kit takes x before y, hence the swap here and in
    // the other drawing methods.
    if (hDC()) kit::moveTo(hDCOut(), pixel(col), pixel(row));
    return Value();
}

Value TPrinter::Line(Value top, Value left, Value bottom, Value right, Value pen) {
    if (!hDC()) return Value();
    const kit::Dc dc = hDCOut();
    // A pen without a handle selects nothing, and the line is drawn with whatever pen the context
    // already has.
    const long long p = member(pen, "hPen");
    const kit::GdiObject before = p ? kit::selectObject(dc, p) : 0;
    kit::moveTo(dc, pixel(left), pixel(top));
    kit::lineTo(dc, pixel(right), pixel(bottom));
    if (before) kit::selectObject(dc, before);
    return Value();
}

Value TPrinter::Box(Value top, Value left, Value bottom, Value right, Value pen) {
    if (!hDC()) return Value();
    const kit::Dc dc = hDCOut();
    const long long p = member(pen, "hPen");
    // The hollow brush keeps the inside of the box from being painted over. It must be deselected
    // before it is deleted, which is why the old brush goes back first.
    const kit::GdiObject hollow = kit::createHollowBrush();
    const kit::GdiObject beforePen = p ? kit::selectObject(dc, p) : 0;
    const kit::GdiObject beforeBrush = kit::selectObject(dc, hollow);
    kit::rectangle(dc, kit::Rect{pixel(top), pixel(left), pixel(bottom), pixel(right)});
    if (beforeBrush) kit::selectObject(dc, beforeBrush);
    if (beforePen) kit::selectObject(dc, beforePen);
    kit::deleteObject(hollow);
    return Value();
}

Value TPrinter::FillRect(Value rect, Value brush) {
    // The array holds top, left, bottom and right; a shorter one draws nothing.
    if (!hDC() || !rect.isArray() || rect.array().size() < 4) return Value();
    const xb::Array& r = rect.array();
    kit::fillRectWithBrush(hDCOut(), kit::Rect{pixel(r[0]), pixel(r[1]), pixel(r[2]), pixel(r[3])},
                           member(brush, "hBrush"));
    return Value();
}

Value TPrinter::SayBitmap(Value row, Value col, Value bitmap, Value width, Value height, Value) {
    if (!hDC() || !bitmap.isText()) return Value(); // the program has no resource bitmaps
    const Text file = bitmap.text().trimmed();
    if (!host::fileExists(file.view())) return Value();
    const kit::Bitmap b = kit::loadPictureFile(Text(host::resolve(file.view())));
    if (!b) return Value();
    kit::drawBitmap(hDCOut(), pixel(col), pixel(row), b, int(number(width, -1)), int(number(height, -1)));
    // The bitmap was loaded here, so it is freed here. SayImage draws one that belongs to the
    // image object and must leave it alone.
    kit::deleteBitmap(b);
    return Value();
}

Value TPrinter::SayImage(const Value& row, const Value& col, const Value& image, const Value& width,
                         const Value& height, const Value&) {
    if (!hDC()) return Value();
    // Image objects may keep their handle under either name; the second is tried only when the
    // first gives 0.
    long long b = member(image, "hBitmap");
    if (!b) b = member(image, "hBmp");
    if (!kit::isBitmap(b)) return Value();
    kit::drawBitmap(hDCOut(), pixel(col), pixel(row), b, int(number(width, -1)), int(number(height, -1)));
    return Value();
}

Value TPrinter::PrintWindow(const Value& window, const Value& row, const Value& col, const Value& scale) {
    if (!hDC()) return Value(false);
    const long long h = member(window, "hWnd");
    if (!kit::isWindow(h)) return Value(false);
    const kit::Rect client = kit::clientRect(h);
    // The scale is 4 when omitted and never below 0.01, so the image keeps some size for a zero or
    // negative scale.
    const double s = std::max(0.01, real(scale, 4));
    double w = client.width() * s, ht = client.height() * s;
    const int x = pixel(col), y = pixel(row);
    // What would run off the page is made smaller to fit it, in proportion.
    const double roomX = kit::deviceCaps(hDC(), kit::caps::HorzRes) - x,
                 roomY = kit::deviceCaps(hDC(), kit::caps::VertRes) - y;
    // The smallest ratio is used for both sides. An 800 by 600 window at scale 4 wants 3200 by
    // 2400; with 2400 by 3300 pixels of room, fit is 0.75 and the image becomes 2400 by 1800. A
    // start beyond the page's edge leaves no room to fit, so that side does not limit the size.
    const double fit = std::min({1.0, roomX > 0 ? roomX / w : 1.0, roomY > 0 ? roomY / ht : 1.0});
    w *= fit;
    ht *= fit;
    return Value(kit::drawWindowImage(hDCOut(), kit::Rect{y, x, y + int(ht), x + int(w)}, h));
}

// --- measures ---

Value TPrinter::caps(int index) const {
    return Value(static_cast<long long>(hDC() ? kit::deviceCaps(hDC(), index) : 0));
}

// The result is an array of row, then column, cut to whole pixels. A point that falls before the
// printable area becomes 0.
Value TPrinter::pointPair(double row, double col) const {
    return Value(
        xb::Array{Value(Value::wholePart(std::max(0.0, row))), Value(Value::wholePart(std::max(0.0, col)))});
}

Value TPrinter::Cmtr2Pix(const Value& row, const Value& col) {
    const double vr = kit::deviceCaps(hDC(), kit::caps::VertRes),
                 hr = kit::deviceCaps(hDC(), kit::caps::HorzRes);
    const double vs = std::max(1, kit::deviceCaps(hDC(), kit::caps::VertSize)),
                 hs = std::max(1, kit::deviceCaps(hDC(), kit::caps::HorzSize));
    // Centimetres times 10 are millimetres, then pixels by the device's ratio, less the
    // unprintable edge. With 3000 pixels over 300 mm and an offset of 50, 2 cm is 200 - 50 = 150.
    return pointPair(real(row) * 10 * vr / vs - nYOffset(), real(col) * 10 * hr / hs - nXOffset());
}

Value TPrinter::CmRect2Pix(const Value& rect) {
    if (!rect.isArray() || rect.array().size() < 4) return Value(xb::Array{});
    const xb::Array& r = rect.array();
    // The two corners are converted separately and joined again as top, left, bottom, right.
    Value a = Cmtr2Pix(r[0], r[1]), b = Cmtr2Pix(r[2], r[3]);
    return Value(xb::Array{a.array()[0], a.array()[1], b.array()[0], b.array()[1]});
}

Value TPrinter::Inch2Pix(const Value& row, const Value& col) {
    const double vr = kit::deviceCaps(hDC(), kit::caps::VertRes),
                 hr = kit::deviceCaps(hDC(), kit::caps::HorzRes);
    // The size in millimetres becomes inches: 3000 pixels over 254 mm are 10 inches, or 300 pixels
    // an inch, so 2 inches with an offset of 50 give 550.
    const double vs = std::max(1, kit::deviceCaps(hDC(), kit::caps::VertSize)) / 25.4,
                 hs = std::max(1, kit::deviceCaps(hDC(), kit::caps::HorzSize)) / 25.4;
    return pointPair(real(row) * vr / vs - nYOffset(), real(col) * hr / hs - nXOffset());
}

Value TPrinter::Pix2Mmtr(const Value& row, const Value& col) {
    const double vr = std::max(1, kit::deviceCaps(hDC(), kit::caps::VertRes)),
                 hr = std::max(1, kit::deviceCaps(hDC(), kit::caps::HorzRes));
    // Scales by the ratio alone and keeps fractions: with 3000 pixels over 300 mm, 155 pixels are
    // 15.5 mm.
    return Value(xb::Array{Value(real(row) * kit::deviceCaps(hDC(), kit::caps::VertSize) / vr),
                           Value(real(col) * kit::deviceCaps(hDC(), kit::caps::HorzSize) / hr)});
}

Value TPrinter::Pix2Inch(const Value& row, const Value& col) {
    Value mm = Pix2Mmtr(row, col);
    return Value(xb::Array{Value(mm.array()[0].number() / 25.4), Value(mm.array()[1].number() / 25.4)});
}

Value TPrinter::GetPhySize() {
    return Value(xb::Array{nHorzSize(), nVertSize()});
}

Value TPrinter::SetMapMode(int mode) {
    // Returns the mode that was in force before, so a caller can put it back.
    return Value(static_cast<long long>(kit::setMapMode(hDCOut(), mode)));
}

Value TPrinter::SetWindowExt(long long cx, long long cy) {
    kit::setWindowExt(hDCOut(), int(cx), int(cy));
    return Value();
}

Value TPrinter::SetViewPortExt(long long cx, long long cy) {
    kit::setViewportExt(hDCOut(), int(cx), int(cy));
    return Value();
}

// --- files ---

Value TPrinter::ImportWMF(const Value& file, const Value&) {
    if (!hDC() || !file.isText() || !host::fileExists(file.text().view())) return Value();
    const kit::Dc dc = hDCOut();
    const int width = kit::deviceCaps(hDC(), kit::caps::HorzRes),
              height = kit::deviceCaps(hDC(), kit::caps::VertRes);
    // The mapping is set up for the playback and each earlier value is kept. The mode comes first
    // because the extents count only in a mode that lets them be set.
    const int mode = kit::setMapMode(dc, kit::mm::Isotropic);
    const kit::Point wExt = kit::setWindowExt(dc, width, height),
                     vExt = kit::setViewportExt(dc, width, height);
    // Only a page going straight to the printer is shifted by the unprintable edge; a page being
    // recorded keeps its origin at 0.
    const bool printing = !kit::isRecordingPage(hDC());
    const kit::Point vOrg =
        kit::setViewportOrg(dc, printing ? -int(nXOffset()) : 0, printing ? -int(nYOffset()) : 0);
    // Our own page files, or a Windows metafile of another program.
    const Text path(host::resolve(file.text().view()));
    const kit::Rect page{0, 0, height, width};
    kit::MetafilePlay played;
    played.metafile = kit::playPageFile(dc, path, page);
    // Tried only when the page player refuses the file; the whole result is replaced, with its own
    // list of unplayed records.
    if (!played.metafile) played = kit::playMetafile(dc, path, page);
    // Put back before any message or return, so that a failed playback leaves the mapping as it
    // was. The mode goes last, since the extents may be ignored once a fixed mode is back.
    kit::setViewportOrg(dc, vOrg.x, vOrg.y);
    kit::setViewportExt(dc, vExt.x, vExt.y);
    kit::setWindowExt(dc, wExt.x, wExt.y);
    kit::setMapMode(dc, mode);
    // What cannot be played is said, never left blank without a word.
    const Text where = file.text().trimmed() + "\r\nen la página "_t + Text(std::to_string(nPage()));
    if (!played.metafile) {
        alert("No se puede reproducir el metarchivo "_t + where, "Printer object Error");
        return Value(false);
    }
    if (!played.unplayed.empty()) {
        Text records;
        // Each record that was skipped is listed by its number in four hexadecimal digits, so 2368
        // shows as 0940.
        for (int f : played.unplayed) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%04X", unsigned(f));
            records = records + (records.empty() ? "" : ", ") + hex;
        }
        alert("No se pudo reproducir todo el metarchivo "_t + where + "\r\nRegistros: " + records,
              "Printer object Error");
        return Value(false);
    }
    return Value(true);
}

Value TPrinter::ImportRAW(const Value& file) {
    if (!hDC() || !file.isText() || !host::fileExists(file.text().view())) return Value(false);
    // Raw bytes go to a system printer's queue as they are; a PDF file cannot take them.
    if (setup_.name == kit::kPdfPrinterName) return Value(false);
    host::RunResult r =
        host::runAndWait({"lp", "-d", setup_.name.str(), "-o", "raw", host::resolve(file.text().view())});
    // True only when lp could be run and also ended with exit code 0.
    return Value(r.error == 0 && r.exitCode == 0);
}

} // namespace output
