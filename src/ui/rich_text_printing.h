// Printing a rich text: its paragraphs wrapped between the page's margins, each run in its own face,
// size, weight, slant, lines and colour, at the resolution of the device it is printed on.
#pragma once

#include "platform/kit/device_context.h"
#include "platform/kit/rtf.h"

#include <functional>

namespace ui {

struct RichPrintJob {
    kit::Dc dc = 0;
    xb::Text face = "Arial"; // for runs that name none
    int twips = 200;         // size of runs that give none
    // Margins in millimetres from the paper's edges: top, left, bottom, right.
    double marginTop = 25, marginLeft = 25, marginBottom = 25, marginRight = 25;
    std::function<void()> beginPage, endPage;
};

// Lays the document out on as many pages as it needs, each begun and ended through the job; answers
// the number of pages.
int printRichDocument(const kit::rtf::Document& document, const RichPrintJob& job);

} // namespace ui
