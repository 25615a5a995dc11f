// Recorded pages played back at the preview's sizes: text placed to end at a point ends there on
// every size the page is played at, however the font's glyphs round at that size.
#include "platform/kit/fonts.h"
#include "platform/kit/kit.h"
#include "platform/kit/printing.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <utility>

namespace fs = std::filesystem;

namespace {

bool inked(kit::Dc dc, int x, int y) {
    const kit::Colour c = kit::getPixel(dc, x, y);
    return (c & 0xFF) < 160 && ((c >> 8) & 0xFF) < 160 && ((c >> 16) & 0xFF) < 160;
}

// The leftmost and rightmost columns holding ink between rows top and bottom; -1 when none.
std::pair<int, int> ink(kit::Dc dc, int width, int top, int bottom) {
    std::pair<int, int> found{-1, -1};
    for (int x = 0; x < width; ++x)
        for (int y = top; y < bottom; ++y)
            if (inked(dc, x, y)) {
                if (found.first < 0) found.first = x;
                found.second = x;
            }
    return found;
}

} // namespace

TEST(PagePlayback, RightAlignedTextEndsWhereItWasPlacedAtEverySize) {
    kit::start();
    const fs::path folder =
        fs::temp_directory_path() / ("brivant-page-" + std::to_string(std::random_device()()));
    fs::create_directories(folder);
    kit::PrinterSetup setup;
    setup.name = kit::kPdfPrinterName;
    setup.pdfFile = xb::Text((folder / "x.pdf").string());
    kit::Dc printer = kit::createPrinterDC(setup);
    ASSERT_NE(printer, 0);
    ASSERT_TRUE(kit::beginPageRecording(printer));
    kit::FontAttributes f;
    f.face = "Arial";
    f.height = -83; // 10 points at 600 pixels to the inch
    const kit::GdiObject font = kit::createFont(f);
    kit::selectObject(printer, font);
    kit::setBackMode(printer, 1);
    const xb::Text number("102.5");
    // One right-aligned in its box, one measured and placed to end at 2000.
    kit::drawText(printer, kit::Rect{200, 1000, 300, 2000}, number, 2u | 32u);
    const int wide = kit::textExtent(printer, number).x;
    kit::textOut(printer, 2000 - wide, 600, number);
    // One in a box narrower than itself, not clipped: it keeps its right edge and runs on left.
    kit::drawText(printer, kit::Rect{1000, 2000 - wide / 2, 1100, 2000}, number, 2u | 32u | 256u);
    const xb::Text page((folder / "page.brv").string());
    ASSERT_TRUE(kit::endPageRecording(printer, page));
    const kit::PageFileInfo info = kit::pageFileInfo(page);
    for (int width : {300, 400, 500, 736, 1000, 1500, 2200}) {
        const int height = int(double(width) * info.height / info.width);
        kit::Dc dc = kit::createMemoryDC(width, height);
        kit::fillRect(dc, kit::Rect{0, 0, height, width}, 0xFFFFFF);
        ASSERT_TRUE(kit::playPageFile(dc, page, kit::Rect{0, 0, height, width}));
        const double s = double(width) / info.width;
        const int start = int((2000 - wide) * s), end = int(2000 * s);
        for (int top : {200, 600, 1000}) {
            const auto [first, last] = ink(dc, width, int(top * s), int((top + 100) * s) + 1);
            // The glyphs' own side bearings leave a pixel or two inside: a tenth of the size at most.
            const double bearing = 2 + 83 * s / 10;
            EXPECT_NEAR(last, end, bearing)
                << "the text ends where it was placed, at width " << width << ", row " << top;
            EXPECT_NEAR(first, start, bearing)
                << "and begins where it was measured to, at width " << width << ", row " << top;
        }
        kit::deleteDC(dc);
    }
    kit::deleteObject(font);
    kit::deletePrinterDC(printer);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
