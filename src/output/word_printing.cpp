// Printing and previewing the word-processor stand-in's documents through the kit: each page laid
// out and drawn on a printer's context (the default printer, or ours when the document prints to
// a file), or recorded to page files for the kit's preview, one folder for each preview.
#include "output/job_folder.h"
#include "output/word_objects.h"
#include "platform/host/path.h"
#include "platform/kit/printing.h"

#include <cmath>

namespace output::word {

namespace {

// Chooses the printer: a file selects the PDF printer, and no file leaves the printer's name unset
// and points its PDF into TEMP under the document's name, so that folder is made first. The
// orientation goes from the document's 0 and 1 to the printer's 1 and 2.
kit::PrinterSetup setupFor(const Document& document, const Text& file, int copies) {
    kit::PrinterSetup setup;
    if (!file.empty()) {
        setup.name = kit::kPdfPrinterName;
        setup.pdfFile = file;
    } else {
        host::makeFolder("TEMP");
        setup.pdfFile = Text(host::resolve(("TEMP\\"_t + document.name + ".pdf").view()));
    }
    setup.orientation = document.page.orientation == 1 ? 2 : 1;
    setup.paper = 9; // A4
    setup.copies = copies;
    return setup;
}

// Device units a point, and where the page's corner falls on the printable area.
struct Placement {
    double scale;
    kit::Point origin;
};
Placement placement(kit::Dc dc) {
    // At 600 dots an inch a point is 8.33 units. A printer's context starts at the printable
    // area's corner, so the page's own corner lies at minus the physical offset.
    const double scale = kit::deviceCaps(dc, kit::caps::LogPixelsX) / 72.0;
    return {scale, kit::Point{-kit::deviceCaps(dc, kit::caps::PhysicalOffsetX),
                              -kit::deviceCaps(dc, kit::caps::PhysicalOffsetY)}};
}

} // namespace

// Pages count from 1 here and from 0 in drawPage(), so `from` must be at least 1; a `to` beyond
// the last page is cut there.
bool printDocument(const Document& document, const Text& file, std::size_t from, std::size_t to, int copies) {
    const kit::Dc dc = kit::createPrinterDC(setupFor(document, file, copies));
    if (!dc) return false;
    const std::vector<Page> pages = layoutPages(document);
    const Placement at = placement(dc);
    bool done = kit::startDoc(dc, document.name);
    for (std::size_t page = from; done && page <= to && page <= pages.size(); ++page) {
        done = kit::startPage(dc);
        if (done) drawPage(dc, document, pages, page - 1, at.scale, at.origin);
        done = done && kit::endPage(dc);
    }
    // endDoc() stands first so that it runs even when a page has failed.
    done = kit::endDoc(dc) && done;
    kit::deletePrinterDC(dc);
    return done;
}

long long previewDocument(const std::shared_ptr<Application>& app, const DocumentRef& document) {
    const JobFolder job = jobFolder("WRD");
    if (!job.own) fault("no se puede preparar la carpeta de la vista previa"_t);
    const Text folder = job.path;
    // The printer's context serves for its measures and for recording; nothing is printed on it.
    const kit::Dc dc = kit::createPrinterDC(setupFor(*document, Text(), 1));
    if (!dc) fault("no hay impresora para la vista previa"_t);
    const std::vector<Page> pages = layoutPages(*document);
    const Placement at = placement(dc);
    kit::PreviewRequest request;
    request.title = document->name;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const Text file = folder + "\\page" + Text(std::to_string(page + 1)) + ".wmf";
        if (!kit::beginPageRecording(dc)) break;
        drawPage(dc, *document, pages, page, at.scale, at.origin);
        const Text path(host::resolve(file.view()));
        if (kit::endPageRecording(dc, path)) request.pages.push_back(path);
    }
    // Let go before the check below, which may leave by a fault. A page that failed to record
    // shows there as a difference in the counts.
    kit::deletePrinterDC(dc);
    if (request.pages.size() != pages.size())
        fault("no se pudieron preparar las páginas de la vista previa"_t);
    // Held weakly, so that an open preview does not keep the application alive; the document is
    // held outright, as printing needs it.
    std::weak_ptr<Application> owner = app;
    request.print = [document] {
        return printDocument(*document, Text(), 1, layoutPages(*document).size(), 1);
    };
    // The page files go first, then the folder that held them.
    request.closed = [owner, files = request.pages, folder] {
        for (const Text& f : files)
            host::removeFile(host::toWindows(f.view()));
        host::removeFolder(folder.view());
        if (auto a = owner.lock()) a->preview = 0;
    };
    request.modal = false;
    return kit::openPreview(request);
}

} // namespace output::word
