// TRLINE: measured on the report's device, printed at the report's left edge, right edge or centre.
#include "output/output.h"
#include "output/report.h"
#include "output/report_values.h"
#include "platform/xbase/binding.h"

namespace output {

using namespace values;

namespace {

Value emptyLine() {
    return constant(Value(Text()));
}

long long padOf(const Value& pad) {
    return whole(pad, 1);
}

} // namespace

TReport* TRLine::report() const {
    return as<TReport>(oReport.value());
}

Value TRLine::New(const Value& lines, const Value& report, const Value& pad) {
    oReport = report;
    xb::Array given = lines.isArray() ? lines.array() : xb::Array{};
    xb::Array list, fonts, rows, widths, pads;
    for (std::size_t i = 0; i < given.size(); ++i)
        list.append(given[i]);
    if (list.size() == 0) list.append(emptyLine());
    for (std::size_t i = 0; i < list.size(); ++i) {
        fonts.append(constant(Value(1LL), "{|| 1 }"));
        rows.append(Value(0LL));
        widths.append(Value(0LL));
        pads.append(Value(padOf(pad)));
    }
    aLine = list;
    aFont = fonts;
    aRow = rows;
    aWidth = widths;
    aPad = pads;
    return self(this);
}

Text TRLine::lineText(std::size_t i) const {
    xb::Array lines = aLine();
    return i < lines.size() ? text(eval(lines[i])) : Text();
}

long long TRLine::lineFont(std::size_t i) const {
    xb::Array fonts = aFont();
    return i < fonts.size() ? whole(eval(fonts[i]), 1) : 1;
}

// An empty first line hides the whole block.
void TRLine::Stabilize(long long row, long long col) {
    TReport* r = report();
    ReportDevice* d = r ? r->device() : nullptr;
    xb::Array lines = aLine(), rows = aRow(), widths = aWidth();
    nCol = col;
    nHeight = 0;
    nWidth = 0;
    if (!d || lines.size() == 0 || lineText(0).empty()) {
        for (std::size_t i = 0; i < widths.size(); ++i)
            widths[i] = Value(0LL);
        return;
    }
    long long y = row, widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Text t = lineText(i);
        const Value font = r->font(lineFont(i));
        const long long w = whole(d->GetTextWidth(Value(t), font));
        if (i < rows.size()) rows[i] = Value(y);
        if (i < widths.size()) widths[i] = Value(w);
        widest = std::max(widest, w);
        y += whole(d->GetTextHeight(Value(t), font));
    }
    nWidth = widest;
    nHeight = y - row;
}

void TRLine::Say(long long offset) {
    TReport* r = report();
    ReportDevice* d = r ? r->device() : nullptr;
    xb::Array lines = aLine();
    if (!d || lines.size() == 0 || lineText(0).empty()) return;
    xb::Array rows = aRow(), widths = aWidth(), pads = aPad();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Text t = lineText(i);
        const long long w = i < widths.size() ? whole(widths[i]) : 0;
        const long long pad = i < pads.size() ? whole(pads[i], 1) : 1;
        long long x = nCol();
        if (pad == 2) x = r->nMargin() + r->nRptWidth() - w;
        if (pad == 3) x = r->nMargin() + r->nRptWidth() / 2 - w / 2;
        const long long font = lineFont(i);
        const long long y = (i < rows.size() ? whole(rows[i]) : 0) + offset;
        d->Say(Value(y), Value(x), Value(t), r->font(font), Value(w), r->textColour(font), Value(1LL),
               Value(0LL), self(r), Value());
    }
}

void TRLine::relayout() {
    if (TReport* r = report(); r && r->lStable()) r->Stabilize();
}

void TRLine::Add(const Value& text, const Value& font, const Value& pad) {
    xb::Array fonts = aFont();
    aLine().append(text.isNil() ? emptyLine() : text);
    aFont().append(font.isNil() ? (fonts.size() ? fonts[0] : constant(Value(1LL), "{|| 1 }")) : font);
    aRow().append(Value(0LL));
    aWidth().append(Value(0LL));
    aPad().append(Value(padOf(pad)));
    relayout();
}

namespace {

void insertAt(const xb::Array& list, std::size_t at, const Value& v) {
    auto& items = list.items();
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(at, items.size())), v);
}

void removeRange(const xb::Array& list, std::size_t from, std::size_t to) {
    auto& items = list.items();
    if (from >= items.size()) return;
    to = std::min(to, items.size() - 1);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(from),
                items.begin() + static_cast<std::ptrdiff_t>(to + 1));
}

} // namespace

void TRLine::Ins(long long at, const Value& text, const Value& font, const Value& pad) {
    xb::Array fonts = aFont();
    const std::size_t i = static_cast<std::size_t>(std::max(1LL, at) - 1);
    insertAt(aLine(), i, text.isNil() ? emptyLine() : text);
    insertAt(aFont(), i, font.isNil() ? (fonts.size() ? fonts[0] : constant(Value(1LL), "{|| 1 }")) : font);
    insertAt(aRow(), i, Value(0LL));
    insertAt(aWidth(), i, Value(0LL));
    insertAt(aPad(), i, Value(padOf(pad)));
    relayout();
}

void TRLine::Del(long long from, const Value& to) {
    const long long last = whole(to, from);
    if (from < 1 || last < from) return;
    const auto a = static_cast<std::size_t>(from - 1), b = static_cast<std::size_t>(last - 1);
    removeRange(aLine(), a, b);
    removeRange(aFont(), a, b);
    removeRange(aRow(), a, b);
    removeRange(aWidth(), a, b);
    removeRange(aPad(), a, b);
    relayout();
}

void bindReportLine(xb::Runtime& rt) {
    rt.defineClass<TRLine>("TRLINE")
        .member("oReport", &TRLine::oReport)
        .member("aLine", &TRLine::aLine)
        .member("aFont", &TRLine::aFont)
        .member("aRow", &TRLine::aRow)
        .member("aWidth", &TRLine::aWidth)
        .member("aPad", &TRLine::aPad)
        .member("nCol", &TRLine::nCol)
        .member("nHeight", &TRLine::nHeight)
        .member("nWidth", &TRLine::nWidth)
        .member("Cargo", &TRLine::Cargo)
        .method("New", &TRLine::New)
        .method("Stabilize", &TRLine::Stabilize, xb::defaults(0, 0))
        .method("Say", &TRLine::Say, xb::defaults(0))
        .method("Add", &TRLine::Add)
        .method("Ins", &TRLine::Ins, xb::defaults(1))
        .method("Del", &TRLine::Del);
}

} // namespace output
