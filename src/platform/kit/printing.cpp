// Printers on Qt: the system's printers (QPrinterInfo) and our PDF printer, their contexts,
// documents and pages, and the profile entries that name them.
#include "platform/kit/printing.h"

#include "platform/kit/device_context_side.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>

namespace kit {

using namespace detail;

namespace detail {

struct PrinterSurface {
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    PrinterSetup setup;
    bool started = false; // the document began (the painter is on the printer)
    bool inPage = false;
    int pages = 0;
    // A document never ended is dropped with its context: our printer's file beside goes with it.
    ~PrinterSurface() {
        if (!painter.isActive()) return;
        painter.end();
        if (setup.name == kPdfPrinterName) QFile::remove(printer->outputFileName());
    }
};

QPainter* pagePainter(PrinterSurface& s) {
    return s.started && s.inPage && s.painter.isActive() ? &s.painter : nullptr;
}

} // namespace detail

namespace {

constexpr int kResolution = 600;

const char* const kPdfDriver = "brivant";
const char* const kPdfPort = "PDF:";
const char* const kSystemDriver = "winspool";

xb::Text entryOf(const PrinterEntry& e) {
    return e.name + "," + e.driver + "," + e.port;
}

std::optional<xb::Text> defaultEntry; // set by setDefaultPrinterEntry; else the system's default

PrinterSurface* surfaceOf(Dc dc) {
    Context* c = findContext(dc);
    return c && c->printer ? c->printer.get() : nullptr;
}

std::optional<QPageSize> pageSizeOf(const PrinterSetup& s) {
    if (s.paperWidth > 0 && s.paperHeight > 0)
        return QPageSize(QSizeF(s.paperWidth / 10.0, s.paperHeight / 10.0), QPageSize::Millimeter);
    switch (s.paper) {
    case 1:
        return QPageSize(QPageSize::Letter);
    case 5:
        return QPageSize(QPageSize::Legal);
    case 7:
        return QPageSize(QPageSize::Executive);
    case 8:
        return QPageSize(QPageSize::A3);
    case 9:
        return QPageSize(QPageSize::A4);
    case 11:
        return QPageSize(QPageSize::A5);
    case 13:
        return QPageSize(QPageSize::B5);
    default:
        return std::nullopt;
    }
}

int paperNumberOf(const QPageSize& size) {
    switch (size.id()) {
    case QPageSize::Letter:
        return 1;
    case QPageSize::Legal:
        return 5;
    case QPageSize::Executive:
        return 7;
    case QPageSize::A3:
        return 8;
    case QPageSize::A4:
        return 9;
    case QPageSize::A5:
        return 11;
    case QPageSize::B5:
        return 13;
    default:
        return 256; // a size of its own
    }
}

// Windows' bin numbers (1 upper or only one, 2 lower, 3 middle, 4 manual, 5 envelope, 6 envelope
// by hand, 7 automatic, 8 tractor, 9 small, 10 large, 11 large capacity, 14 cassette, 15 the
// form's source) are Qt's paper sources one lower, but for the last two.
std::optional<QPrinter::PaperSource> paperSourceOf(int bin) {
    if (bin >= 1 && bin <= 11) return QPrinter::PaperSource(bin - 1);
    if (bin == 14) return QPrinter::Cassette;
    if (bin == 15) return QPrinter::FormSource;
    return std::nullopt;
}

int binNumberOf(QPrinter::PaperSource source) {
    if (source == QPrinter::Cassette) return 14;
    if (source == QPrinter::FormSource) return 15;
    return source <= QPrinter::LargeCapacity ? int(source) + 1 : 0;
}

// The paper, orientation, copies and paper source of `setup` on the surface's printer, and the
// set-up read back as the printer has it. While a document is being printed, the paper and
// orientation apply from its next page and the copies stay. Draft quality has no printer setting
// of its own here: it is kept, and the pages print as they are.
void applyLayout(PrinterSurface& s, PrinterSetup setup) {
    QPrinter& p = *s.printer;
    if (auto size = pageSizeOf(setup)) p.setPageSize(*size);
    if (setup.orientation)
        p.setPageOrientation(setup.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!s.painter.isActive()) p.setCopyCount(std::max(1, setup.copies));
    if (auto source = paperSourceOf(setup.bin)) p.setPaperSource(*source);
    setup.copies = p.copyCount();
    setup.bin = setup.bin ? binNumberOf(p.paperSource()) : 0;
    setup.orientation = p.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    setup.paper = paperNumberOf(p.pageLayout().pageSize());
    s.setup = setup;
}

// "<folder>/.<name>.<process>-<n>.part": hidden, and never the file of another document.
QString partFileOf(const xb::Text& file) {
    static int documents = 0;
    const QFileInfo info(toQt(file));
    return info.dir().filePath("." + info.fileName() + "." +
                               QString::number(QCoreApplication::applicationPid()) + "-" +
                               QString::number(++documents) + ".part");
}

} // namespace

std::vector<PrinterEntry> installedPrinters() {
    start();
    std::vector<PrinterEntry> all;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        all.push_back({fromQt(info.printerName()), kSystemDriver, fromQt(info.printerName()) + ":"});
    all.push_back({kPdfPrinterName, kPdfDriver, kPdfPort});
    return all;
}

xb::Text defaultPrinterEntry() {
    if (defaultEntry) return *defaultEntry;
    start();
    const QString name = QPrinterInfo::defaultPrinterName();
    for (const PrinterEntry& e : installedPrinters())
        if (!name.isEmpty() && e.name == fromQt(name)) return entryOf(e);
    return entryOf(installedPrinters().back());
}

void setDefaultPrinterEntry(const xb::Text& entry) {
    defaultEntry = entry;
}

Dc createPrinterDC(const PrinterSetup& wanted) {
    start();
    PrinterSetup setup = wanted;
    if (setup.name.empty()) {
        const xb::Text entry = defaultPrinterEntry();
        const std::size_t comma = entry.find(',');
        setup.name = comma == xb::Text::npos ? entry : xb::Text(entry.view().substr(0, comma));
    }
    auto surface = std::make_shared<PrinterSurface>();
    if (setup.name.upper() == xb::Text(kPdfPrinterName).upper()) {
        setup.name = kPdfPrinterName;
        surface->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        surface->printer->setOutputFormat(QPrinter::PdfFormat);
        surface->printer->setPageSize(QPageSize(QPageSize::A4));
        surface->printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    } else {
        QPrinterInfo info = QPrinterInfo::printerInfo(toQt(setup.name));
        if (info.isNull()) return 0;
        surface->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    surface->printer->setResolution(kResolution);
    applyLayout(*surface, setup);
    Context c;
    c.dpiX = c.dpiY = kResolution;
    c.printer = std::move(surface);
    return openContext(std::move(c));
}

bool changePrinterSetup(Dc dc, const PrinterSetup& wanted) {
    PrinterSurface* s = surfaceOf(dc);
    if (!s) return false;
    PrinterSetup setup = wanted;
    setup.name = s->setup.name;
    if (s->started) setup.pdfFile = s->setup.pdfFile;
    applyLayout(*s, setup);
    return true;
}

PrinterSetup printerSetup(Dc dc) {
    PrinterSurface* s = surfaceOf(dc);
    return s ? s->setup : PrinterSetup{};
}

int deviceCaps(Dc dc, int index) {
    Context* c = findContext(dc);
    if (!c) return 0;
    QRect printable, page;
    if (c->printer) {
        const QPageLayout layout = c->printer->printer->pageLayout();
        printable = layout.paintRectPixels(kResolution);
        page = layout.fullRectPixels(kResolution);
    } else {
        QImage* image = c->own ? c->own.get() : nullptr;
        if (!image)
            if (Record* r = find(c->window)) image = &r->image;
        printable = page = image ? QRect(QPoint(0, 0), image->size()) : QRect();
    }
    auto mm = [](int pixels, int dpi) { return int(std::lround(pixels * 25.4 / dpi)); };
    switch (index) {
    case caps::HorzSize:
        return mm(printable.width(), c->dpiX);
    case caps::VertSize:
        return mm(printable.height(), c->dpiY);
    case caps::HorzRes:
        return printable.width();
    case caps::VertRes:
        return printable.height();
    case caps::LogPixelsX:
        return c->dpiX;
    case caps::LogPixelsY:
        return c->dpiY;
    case caps::PhysicalWidth:
        return page.width();
    case caps::PhysicalHeight:
        return page.height();
    case caps::PhysicalOffsetX:
        return printable.left();
    case caps::PhysicalOffsetY:
        return printable.top();
    default:
        return 0;
    }
}

bool startDoc(Dc dc, const xb::Text& document) {
    PrinterSurface* s = surfaceOf(dc);
    if (!s || s->started) return false;
    s->printer->setDocName(toQt(document));
    s->printer->setCreator("Brivant");
    // Our printer writes beside the file, under a hidden name of this document's own, and renames
    // it over the file when the document is whole.
    if (s->setup.name == kPdfPrinterName) s->printer->setOutputFileName(partFileOf(s->setup.pdfFile));
    // The painter begins on the first page; it begins the document then.
    s->started = true;
    s->pages = 0;
    return true;
}

bool startPage(Dc dc) {
    PrinterSurface* s = surfaceOf(dc);
    if (!s || !s->started || s->inPage) return false;
    if (s->pages == 0) {
        if (!s->painter.begin(s->printer.get())) {
            s->started = false;
            return false;
        }
    } else if (!s->printer->newPage()) {
        return false;
    }
    ++s->pages;
    s->inPage = true;
    return true;
}

bool endPage(Dc dc) {
    PrinterSurface* s = surfaceOf(dc);
    if (!s || !s->inPage) return false;
    s->inPage = false;
    return true;
}

bool endDoc(Dc dc) {
    PrinterSurface* s = surfaceOf(dc);
    if (!s || !s->started) return false;
    s->inPage = false;
    s->started = false;
    // A document of no pages gives the printer nothing, as Windows does.
    if (s->pages == 0) return true;
    bool whole = s->painter.end();
    if (s->setup.name != kPdfPrinterName) return whole;
    const QString part = s->printer->outputFileName(), file = toQt(s->setup.pdfFile);
    QFile written(part);
    // A disk that filled up leaves a file without its end.
    if (whole && written.open(QIODevice::ReadOnly)) {
        const qint64 size = written.size();
        written.seek(std::max<qint64>(0, size - 16));
        whole = size > 0 && written.readAll().contains("%%EOF");
        written.close();
    } else {
        whole = false;
    }
    if (whole) {
        // Renamed over the old file in one step: a rename that fails leaves the old one.
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(part).toStdString(), QFile::encodeName(file).toStdString(),
                                error);
        whole = !error;
    }
    if (!whole) QFile::remove(part);
    return whole;
}

void abandonDoc(Dc dc) {
    PrinterSurface* s = surfaceOf(dc);
    if (!s || !s->started) return;
    s->inPage = false;
    s->started = false;
    // A system printer's job is cancelled; our printer's file beside is removed.
    if (s->setup.name != kPdfPrinterName && s->painter.isActive()) s->printer->abort();
    if (s->painter.isActive()) s->painter.end();
    if (s->setup.name == kPdfPrinterName && s->pages > 0) QFile::remove(s->printer->outputFileName());
}

void deletePrinterDC(Dc dc) {
    // A document still open is given up, not printed.
    abandonDoc(dc);
    deleteDC(dc);
}

} // namespace kit
