// TREPORT's layout: column widths and positions, the report centred between the margins, the rows
// of the header, title and footer, and where data may go on a page.
#include "core/upcalls.h"
#include "output/report.h"
#include "output/report_values.h"

namespace output {

using namespace values;
using xb::operator""_t;

namespace {

// One block for each column and line, a block giving "" where a column has fewer lines.
xb::Array blocksByLine(const std::vector<TRColumn*>& columns, long long lines, bool titles) {
    xb::Array all;
    for (TRColumn* c : columns) {
        xb::Array mine = titles ? c->aTitle() : c->aData();
        xb::Array padded;
        for (long long i = 0; i < lines; ++i)
            padded.append(i < static_cast<long long>(mine.size()) ? mine[std::size_t(i)]
                                                                  : constant(Value(Text())));
        all.append(Value(padded));
    }
    return all;
}

bool userWantsItAnyway() {
    // The kit's question when a report is wider than its page.
    return yes(core::upcall::messageBox(
        "MSGYESNO", "El reporte es más ancho que la página.\r\n¿Desea imprimirlo de todas formas?"_t,
        "Reporte"_t));
}

} // namespace

void TReport::Stabilize() {
    ReportDevice* d = device();
    const std::vector<TRColumn*> cols = columns();
    if (!d || cols.empty()) {
        lCreated = false;
        return;
    }
    auto* header = as<TRLine>(oHeader.value());
    auto* title = as<TRLine>(oTitle.value());
    auto* footer = as<TRLine>(oFooter.value());
    const long long stdFont = standardFont();
    if (nSeparator() == 0) nSeparator = patternWidth(stdFont);
    nStdLineHeight = patternHeight(stdFont);
    const long long sep = nSeparator();

    long long titles = 0, lines = 0;
    for (TRColumn* c : cols) {
        titles = std::max(titles, c->titleLines());
        lines = std::max(lines, c->dataLines());
    }
    nMaxTitle = titles;
    nMaxData = lines;
    aText = blocksByLine(cols, titles, true);
    aData = blocksByLine(cols, lines, false);

    const std::vector<TRGroup*> grps = groups();
    lGroup = !grps.empty();
    if (header) header->Stabilize(0, 0);
    if (footer) footer->Stabilize(0, 0);
    if (title) title->Stabilize(0, 0);
    for (std::size_t i = 0; i < grps.size(); ++i)
        grps[i]->Stabilize(static_cast<long long>(i) + 1);
    bool total = false, shadow = false, grid = false;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        cols[i]->Stabilize(static_cast<long long>(i) + 1);
        total = total || cols[i]->lTotal();
        shadow = shadow || cols[i]->lShadow();
        grid = grid || cols[i]->lGrid();
    }
    lTotal = total;
    lShadow = shadow;
    lGrid = grid;

    long long width = 0;
    for (std::size_t i = 0; i < cols.size(); ++i)
        width += cols[i]->nWidth() + (i ? sep : 0);
    for (TRLine* l : {header, title, footer})
        if (l) width = std::max(width, l->nWidth());
    nRptWidth = width;

    if (d->isTextPage()) {
        d->SetSize(Value(width + 10 * sep), Value(nHeight()));
        nWidth = whole(d->nHorzRes());
    } else if (width > nWidth()) {
        if (lAutoLand() && !switchedToLandscape_ && whole(d->GetOrientation(), 1) == 1) {
            lIsNarrow = true;
            lStable = false;
            return;
        }
        if (!userWantsItAnyway()) {
            lStable = false;
            return;
        }
    }

    nRptWidth = std::min(nRptWidth(), nWidth());
    nMargin = nLeftMargin() + std::max(0LL, (nWidth() - nLeftMargin() - nRightMargin() - nRptWidth()) / 2);
    xb::Array xs;
    long long x = nMargin();
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (i) x += cols[i - 1]->nWidth() + sep;
        if (cols[i]->nCol() > 0) x = cols[i]->nCol();
        cols[i]->nCalCol = x;
        xs.append(Value(x));
    }
    aCols = xs;

    const long long headerHeight = header ? header->nHeight() : 0, titleHeight = title ? title->nHeight() : 0;
    const long long footerHeight = footer ? footer->nHeight() : 0;
    if (header) header->Stabilize(nTopMargin(), nMargin());
    if (title) title->Stabilize(nTopMargin() + headerHeight, nMargin());
    if (footer) footer->Stabilize(nHeight() - nDnMargin() - footerHeight, nMargin());
    nTitleRow = headerHeight + titleHeight + nTopMargin();

    xb::Array heights;
    long long tallestData = 0;
    for (long long line = 1; line <= lines; ++line) {
        long long h = 0;
        for (TRColumn* c : cols)
            if (line <= c->dataLines()) h = std::max(h, c->nDataHeight());
        heights.append(Value(h));
        tallestData = std::max(tallestData, h);
    }
    aDataHeight = heights;
    long long titleRows = 0;
    for (long long line = 1; line <= titles; ++line) {
        long long h = 0;
        for (TRColumn* c : cols)
            if (line <= c->titleLines()) h = std::max(h, c->nTitleHeight());
        titleRows += h;
    }
    nTitleHeight = titleRows;

    const long long stdLine = nStdLineHeight();
    const long long separators = !lTotal() && lSeparator() ? ruleHeight() : 0;
    const long long box = lBoxOnTotal() ? stdLine : 0;
    nBottomRow =
        nHeight() - footerHeight - nDnMargin() - (lTotal() ? stdLine + tallestData : 0) - separators - box;
    nFirstdrow =
        nTitleRow() + (nTitleUpLine() ? stdLine : 0) + nTitleHeight() + (nTitleDnLine() ? stdLine : 0);
    nLastdrow = nBottomRow() - (lTotal() ? stdLine / 2 : 0) - separators - box;
    lStable = true;
    lFinish = false;
}

void TReport::Margin(double value, long long side, long long unit) {
    const double inches = toInches(value, unit);
    const bool across = side == 1 || side == 2;
    const auto pixels = Value::wholePart(inches * double(across ? nLogPixX() : nLogPixY()));
    switch (side) {
    case 1:
        nLeftMargin = pixels;
        break;
    case 2:
        nRightMargin = pixels;
        break;
    case 4:
        nTopMargin = pixels;
        break;
    case 5:
        nDnMargin = pixels;
        break;
    default:
        break;
    }
    lStable = false;
}

} // namespace output
