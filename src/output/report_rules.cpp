// TREPORT's rules: the horizontal rules above and below titles and totals, the grid's vertical
// lines, the separators between records and the shadow bands. On a text page they are the
// line-drawing characters of code page 437, written as they are.
#include "output/report.h"
#include "output/report_values.h"
#include "ui/kit_objects.h"
#include "ui/message_boxes.h"

#include <string>

namespace output {

using namespace values;

namespace {

constexpr char singleRule = '\xC4', doubleRule = '\xCD', gridBar = '\xB3';
// These three crossings are the same characters as joints[0][2]. Separator draws with them and
// TotalLine with the table, so a change to one set alone makes the two kinds of rule look
// different.
constexpr char crossing = '\xC5', leftCrossing = '\xC3', rightCrossing = '\xB4';

// Junction, left corner and right corner of a rule, by kind (single, double) and position
// (closing, opening, crossing).
constexpr char joints[2][3][3] = {
    {{'\xC1', '\xC0', '\xD9'}, {'\xC2', '\xDA', '\xBF'}, {'\xC5', '\xC3', '\xB4'}},
    {{'\xCF', '\xD4', '\xBE'}, {'\xD1', '\xD5', '\xB8'}, {'\xD8', '\xC6', '\xB5'}},
};

// A negative count gives an empty text; cast without the clamp it would turn into a huge size.
Value chars(char c, long long n) {
    return Value(Text(std::string(static_cast<std::size_t>(std::max(0LL, n)), c)));
}

} // namespace

// Kind 1 is a single rule and 2 a double one; any other kind, such as 0, draws nothing and leaves
// nRow where it was. The position is clamped because ruleOnText uses it as an index into joints.
void TReport::TotalLine(long long kind, long long position) {
    if (kind != 1 && kind != 2) return;
    if (!device()) return;
    if (onText())
        ruleOnText(kind, std::clamp(position, 0LL, 2LL));
    else
        ruleOnPrinter(kind, std::clamp(position, 0LL, 2LL));
}

// Takes one text row. With nSeparator 2 and a grid column 5 wide at 10, the rule fills 10 to 14, a
// joint and one rule character go to 8 and 9, and the right joint goes to 15.
void TReport::ruleOnText(long long kind, long long position) {
    ReportDevice* d = device();
    const std::vector<TRColumn*> cols = columns();
    const char rule = kind == 1 ? singleRule : doubleRule;
    const char* joint = joints[kind - 1][position];
    const long long sep = nSeparator(), row = nRow();
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const long long x = columnX(i);
        d->SayOem(Value(row), Value(x), chars(rule, cols[i]->nWidth()));
        if (lJoin() && i + 1 < cols.size()) {
            const long long end = x + cols[i]->nWidth();
            d->SayOem(Value(row), Value(end), chars(rule, columnX(i + 1) - end));
        }
    }
    // Only the outermost grid columns get corners; cols.size() stands for "none found yet". A
    // single grid column is both first and last, so it takes both corners.
    std::size_t firstGrid = cols.size(), lastGrid = cols.size();
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i]->lGrid()) {
            if (firstGrid == cols.size()) firstGrid = i;
            lastGrid = i;
        }
    // The joints come in a second pass because, with lJoin, the rule has already been written over
    // the cells between the columns where they belong.
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (!cols[i]->lGrid()) continue;
        const long long x = columnX(i);
        const char left = i == firstGrid ? joint[1] : joint[0];
        std::string before(1, left);
        before.append(static_cast<std::size_t>(std::max(0LL, sep - 1)), rule);
        d->SayOem(Value(row), Value(x - sep), Value(Text(before)));
        const char right = i == lastGrid ? joint[2] : joint[0];
        d->SayOem(Value(row), Value(x + cols[i]->nWidth()), Value(Text(std::string(1, right))));
    }
    nRow = row + 1;
}

// Takes ruleHeight() units and draws the lines inside that band, then moves nRow past it. The grid
// pieces drawn here keep the vertical lines unbroken through the band.
void TReport::ruleOnPrinter(long long kind, long long position) {
    ReportDevice* d = device();
    const std::vector<TRColumn*> cols = columns();
    const long long w = ruleHeight(), row = nRow(), halfSep = nSeparator() / 2;
    auto across = [&](long long y) {
        for (std::size_t i = 0; i < cols.size(); ++i) {
            long long from = columnX(i), to = from + cols[i]->nWidth();
            // Joined lines reach half the separation past each side of the column, which is where
            // Grid puts its vertical lines.
            if (lJoin()) {
                from -= halfSep;
                to += halfSep;
            }
            d->Line(Value(y), Value(from), Value(y), Value(to), oPenHorz.value());
        }
    };
    // With w = 10 the single line lies at row + 5. Closing verticals run from row down to it,
    // opening ones from it to row + 10, and crossing ones through the whole band.
    if (kind == 1) {
        const long long half = w / 2;
        if (lGrid()) {
            if (position == 0) Grid(Value(half), Value(row), Value());
            if (position == 1) Grid(Value(half), Value(row + half), Value());
            if (position == 2) Grid(Value(w), Value(row), Value());
        }
        across(row + half);
    } else {
        // With w = 10 the two lines lie at row + 4 and row + 6. Closing verticals stop at the
        // lower line and opening ones start at the upper.
        const auto low = static_cast<long long>(0.4 * double(w)),
                   high = static_cast<long long>(0.6 * double(w));
        if (lGrid()) {
            if (position == 0) Grid(Value(high), Value(row), Value());
            if (position == 1) Grid(Value(high), Value(row + low), Value());
            if (position == 2) Grid(Value(w), Value(row), Value());
        }
        across(row + low);
        across(row + high);
    }
    nRow = row + w;
}

// Draws both sides of each column that has lGrid, from row down over height; without numbers these
// are nRow and the standard line height. It never moves nRow, so the caller advances it.
void TReport::Grid(const Value& height, const Value& row, const Value& character) {
    ReportDevice* d = device();
    if (!d || !lGrid()) return;
    const std::vector<TRColumn*> cols = columns();
    const long long h = height.isNumber() ? height.integer() : nStdLineHeight();
    const long long y = row.isNumber() ? row.integer() : nRow();
    const long long sep = nSeparator();
    if (onText()) {
        // Only the first character of the text counts, and only on a text page; the printer draws
        // with the column's pen.
        const char bar =
            character.isText() && !character.text().empty() ? character.text().view()[0] : gridBar;
        for (long long line = 0; line < h; ++line)
            for (std::size_t i = 0; i < cols.size(); ++i) {
                if (!cols[i]->lGrid()) continue;
                const long long x = columnX(i);
                d->SayOem(Value(y + line), Value(x - sep), chars(bar, sep));
                d->SayOem(Value(y + line), Value(x + cols[i]->nWidth()), chars(bar, sep));
            }
        return;
    }
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (!cols[i]->lGrid()) continue;
        const long long left = columnX(i) - sep / 2, right = columnX(i) + cols[i]->nWidth() + sep / 2;
        const Value p = pen(cols[i]->nPen());
        d->Line(Value(y), Value(left), Value(y + h), Value(left), p);
        d->Line(Value(y), Value(right), Value(y + h), Value(right), p);
    }
}

// A numeric row moves nRow there first. StartLine calls this with separator set, and the NewLine
// below calls StartLine again with it off, which keeps the two from recursing without end.
void TReport::Separator(long long penNumber, const Value& row) {
    ReportDevice* d = device();
    if (!d) return;
    const std::vector<TRColumn*> cols = columns();
    if (row.isNumber()) nRow = row.integer();
    if (onText()) {
        const long long sep = nSeparator();
        // The line is built whole, with a crossing between columns whether or not they have a
        // grid. A separation of 2 and widths of 3 and 4 give 2 + 3 + 2 + 4 + 1 = 12 characters.
        std::string line(1, leftCrossing);
        line.append(static_cast<std::size_t>(std::max(0LL, sep - 1)), singleRule);
        for (std::size_t i = 0; i < cols.size(); ++i) {
            if (i) {
                line += crossing;
                line.append(static_cast<std::size_t>(std::max(0LL, sep - 1)), singleRule);
            }
            line.append(static_cast<std::size_t>(std::max(0LL, cols[i]->nWidth())), singleRule);
        }
        line += rightCrossing;
        d->SayOem(Value(nRow()), Value(nMargin() - sep), Value(Text(line)));
        Shadow(1);
        nRow = nRow() + 1;
        return;
    }
    for (TRColumn* c : cols)
        c->Separator(Value(nRow()), false);
    const long long pens = static_cast<long long>(aPen().size());
    const long long width =
        penNumber >= 1 && penNumber < pens ? penWidth(pen(penNumber)) : penWidth(oPenHorz.value());
    // The gap is a line of its own, four pen widths high, so it can turn the page and it runs the
    // line hooks.
    NewLine(Value(4 * width));
}

// Fills a band from nRow down without moving it. StartLine calls this before Grid, so the vertical
// lines are drawn after the fill.
void TReport::Shadow(long long height) {
    ReportDevice* d = device();
    if (!d || !lShadow() || onText()) return;
    // The brush is made at the first band and kept, so nClrShadow is read here only while
    // oShdBrush is NIL.
    if (oShdBrush.isNil()) oShdBrush = ui::newObject("TBRUSH", {Value(nClrShadow())});
    const std::vector<TRColumn*> cols = columns();
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (!cols[i]->lShadow()) continue;
        // Under a grid the band widens by two pen widths on each side: a column 100 wide at 50
        // with a pen of 3 is filled from 44 to 156.
        const long long reach = cols[i]->lGrid() ? 2 * penWidth(pen(cols[i]->nPen())) : 0;
        const long long x = columnX(i);
        d->FillRect(Value(xb::Array{Value(nRow()), Value(x - reach), Value(nRow() + height),
                                    Value(x + cols[i]->nWidth() + reach)}),
                    oShdBrush.value());
    }
}

} // namespace output
