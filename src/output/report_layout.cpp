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

// The report's three lines; each may be missing.
struct ReportLines {
    TRLine *header, *title, *footer;
    long long height(TRLine* l) const { return l ? l->nHeight() : 0; }
};

void TReport::Stabilize() {
    ReportDevice* d = device();
    const std::vector<TRColumn*> cols = columns();
    if (!d || cols.empty()) {
        lCreated = false;
        return;
    }
    const ReportLines rl{as<TRLine>(oHeader.value()), as<TRLine>(oTitle.value()),
                         as<TRLine>(oFooter.value())};
    const long long stdFont = standardFont();
    if (nSeparator() == 0) nSeparator = patternWidth(stdFont);
    nStdLineHeight = patternHeight(stdFont);
    measureColumnLines(cols);
    stabilizeParts(cols, rl);
    nRptWidth = reportWidth(cols, rl);
    if (!fitsPage(*d)) return;
    placeColumns(cols);
    placeLines(rl);
    const long long tallestData = measureRowHeights(cols);
    placeDataRows(rl, tallestData);
    lStable = true;
    lFinish = false;
}

// The most title and data lines of any column, and a block for each column and line.
void TReport::measureColumnLines(const std::vector<TRColumn*>& cols) {
    long long titles = 0, lines = 0;
    for (TRColumn* c : cols) {
        titles = std::max(titles, c->titleLines());
        lines = std::max(lines, c->dataLines());
    }
    nMaxTitle = titles;
    nMaxData = lines;
    aText = blocksByLine(cols, titles, true);
    aData = blocksByLine(cols, lines, false);
}

// Lines, groups and columns take their own sizes; the report totals, shades or rules when any
// column does.
void TReport::stabilizeParts(const std::vector<TRColumn*>& cols, const ReportLines& rl) {
    const std::vector<TRGroup*> grps = groups();
    lGroup = !grps.empty();
    for (TRLine* l : {rl.header, rl.footer, rl.title})
        if (l) l->Stabilize(0, 0);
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
}

// The columns side by side with their separators, or the widest line if that is wider.
long long TReport::reportWidth(const std::vector<TRColumn*>& cols, const ReportLines& rl) const {
    long long width = 0;
    for (std::size_t i = 0; i < cols.size(); ++i)
        width += cols[i]->nWidth() + (i ? nSeparator() : 0);
    for (TRLine* l : {rl.header, rl.title, rl.footer})
        if (l) width = std::max(width, l->nWidth());
    return width;
}

// A text page grows to the report; a report wider than the printer's page turns it to landscape
// once, where it may, or prints only if the user wants it anyway. False when it is not stable.
bool TReport::fitsPage(ReportDevice& d) {
    const long long width = nRptWidth();
    if (d.isTextPage()) {
        d.SetSize(Value(width + 10 * nSeparator()), Value(nHeight()));
        nWidth = whole(d.nHorzRes());
    } else if (width > nWidth()) {
        if (lAutoLand() && !switchedToLandscape_ && whole(d.GetOrientation(), 1) == 1) {
            lIsNarrow = true;
            lStable = false;
            return false;
        }
        if (!userWantsItAnyway()) {
            lStable = false;
            return false;
        }
    }
    return true;
}

// The report centred between the margins and each column's x, where it has none of its own.
void TReport::placeColumns(const std::vector<TRColumn*>& cols) {
    nRptWidth = std::min(nRptWidth(), nWidth());
    nMargin = nLeftMargin() + std::max(0LL, (nWidth() - nLeftMargin() - nRightMargin() - nRptWidth()) / 2);
    xb::Array xs;
    long long x = nMargin();
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (i) x += cols[i - 1]->nWidth() + nSeparator();
        if (cols[i]->nCol() > 0) x = cols[i]->nCol();
        cols[i]->nCalCol = x;
        xs.append(Value(x));
    }
    aCols = xs;
}

// The header and title from the top margin down, the footer above the bottom margin.
void TReport::placeLines(const ReportLines& rl) {
    const long long headerHeight = rl.height(rl.header), titleHeight = rl.height(rl.title);
    if (rl.header) rl.header->Stabilize(nTopMargin(), nMargin());
    if (rl.title) rl.title->Stabilize(nTopMargin() + headerHeight, nMargin());
    if (rl.footer) rl.footer->Stabilize(nHeight() - nDnMargin() - rl.height(rl.footer), nMargin());
    nTitleRow = headerHeight + titleHeight + nTopMargin();
}

// Each data line as tall as its tallest column, the titles as tall as theirs together; answers
// the tallest data line.
long long TReport::measureRowHeights(const std::vector<TRColumn*>& cols) {
    xb::Array heights;
    long long tallestData = 0;
    for (long long line = 1; line <= nMaxData(); ++line) {
        long long h = 0;
        for (TRColumn* c : cols)
            if (line <= c->dataLines()) h = std::max(h, c->nDataHeight());
        heights.append(Value(h));
        tallestData = std::max(tallestData, h);
    }
    aDataHeight = heights;
    long long titleRows = 0;
    for (long long line = 1; line <= nMaxTitle(); ++line) {
        long long h = 0;
        for (TRColumn* c : cols)
            if (line <= c->titleLines()) h = std::max(h, c->nTitleHeight());
        titleRows += h;
    }
    nTitleHeight = titleRows;
    return tallestData;
}

// Where data may go on a page: below the titles and their rules, above the footer, the totals,
// the separators and the total's box.
void TReport::placeDataRows(const ReportLines& rl, long long tallestData) {
    const long long stdLine = nStdLineHeight();
    const long long separators = !lTotal() && lSeparator() ? ruleHeight() : 0;
    const long long box = lBoxOnTotal() ? stdLine : 0;
    nBottomRow = nHeight() - rl.height(rl.footer) - nDnMargin() - (lTotal() ? stdLine + tallestData : 0) -
                 separators - box;
    nFirstdrow =
        nTitleRow() + (nTitleUpLine() ? stdLine : 0) + nTitleHeight() + (nTitleDnLine() ? stdLine : 0);
    nLastdrow = nBottomRow() - (lTotal() ? stdLine / 2 : 0) - separators - box;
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
