// TRGROUP: a control break; the engine counts and sums, the group prints its lines.
#include "output/output.h"
#include "output/report.h"
#include "output/report_values.h"
#include "platform/xbase/binding.h"

namespace output {

using namespace values;
using xb::operator""_t;

TReport* TRGroup::report() const {
    return as<TReport>(oReport.value());
}

Value TRGroup::New(const Value& group, const Value& header, const Value& footer, const Value& font,
                   const Value& eject, const Value& report) {
    bGroup = group.isNil() ? Value(Text()) : group;
    bHeader = header.isNil() ? Value(Text()) : header;
    bFooter = footer.isNil() ? Value("Total..."_t) : footer;
    bHeadFont = font.isNil() ? Value(1LL) : font;
    bFootFont = bHeadFont();
    lEject = yes(eject);
    oReport = report;
    lNeedStart = false;
    lHeader = false;
    lFooter = false;
    cValue = Text();
    cOldValue = Text();
    nCounter = 0;
    return self(this);
}

Text TRGroup::breakValue() const {
    return core::valueText(eval(bGroup.value()));
}
Text TRGroup::headerText() const {
    return text(eval(bHeader.value()));
}
Text TRGroup::footerText() const {
    return text(eval(bFooter.value()));
}

void TRGroup::Reset() {
    for (Value& total : aTotal().items())
        total = Value(0LL);
    nCounter = 0;
    cValue = cOldValue();
}

void TRGroup::Stabilize(long long order) {
    nOrder = order;
    TReport* r = report();
    xb::Array totals;
    for (long long i = 0; r && i < static_cast<long long>(r->aColumns().size()); ++i)
        totals.append(Value(0LL));
    aTotal = totals;
    cOldValue = breakValue();
    cValue = cOldValue();
    ReportDevice* d = r ? r->device() : nullptr;
    const Text head = headerText(), foot = footerText();
    lHeader = !head.empty();
    lFooter = !foot.empty();
    nHeaderHeight =
        d && lHeader() ? whole(d->GetTextHeight(Value(head), r->font(whole(eval(bHeadFont.value()), 1)))) : 0;
    nFooterHeight =
        d && lFooter() ? whole(d->GetTextHeight(Value(foot), r->font(whole(eval(bFootFont.value()), 1)))) : 0;
}

bool TRGroup::Check() {
    cOldValue = breakValue();
    return cOldValue() != cValue();
}

void TRGroup::add(std::size_t column, const Value& amount) {
    xb::Array totals = aTotal();
    if (column < totals.size()) totals[column] = sum(totals[column], amount);
}

bool TRGroup::Header(const Value& row) {
    TReport* r = report();
    ReportDevice* d = r ? r->device() : nullptr;
    if (!d || !lHeader()) return false;
    const long long font = whole(eval(bHeadFont.value()), 1);
    d->Say(row, Value(r->nMargin()), Value(r->cSep() + headerText()), r->font(font), Value(),
           r->textColour(font), Value(1LL), Value(0LL), self(r), Value());
    if (!lFooter() && r->lSummary()) Total(row);
    return true;
}

// A summary's group without footer shows its totals on its header line. They are known only at
// the group's end, so that line waits for it; with nothing to total the header prints at the
// group's start, as every other header does.
bool TRGroup::headsWithTotals() const {
    TReport* r = report();
    return r && r->lSummary() && r->lTotal() && lHeader() && !lFooter();
}

void TRGroup::headerWithTotals(const Value& row) {
    TReport* r = report();
    ReportDevice* d = r ? r->device() : nullptr;
    if (!d) return;
    const long long font = whole(eval(bHeadFont.value()), 1);
    d->Say(row, Value(r->nMargin()), Value(r->cSep() + heldHeader_), r->font(font), Value(),
           r->textColour(font), Value(1LL), Value(0LL), self(r), Value());
    Total(row);
}

bool TRGroup::Footer(const Value& row) {
    TReport* r = report();
    ReportDevice* d = r ? r->device() : nullptr;
    if (!d) return false;
    if (!lFooter()) {
        if (!r->lSummary()) Total(row);
        return false;
    }
    const long long font = whole(eval(bFootFont.value()), 1);
    d->Say(row, Value(r->nMargin()), Value(footerText() + r->cSep()), r->font(font), Value(),
           r->textColour(font), Value(1LL), Value(0LL), self(r), Value());
    Total(row);
    return true;
}

void TRGroup::Total(const Value& row) {
    TReport* r = report();
    ReportDevice* d = r ? r->device() : nullptr;
    if (!d || !r->lTotal()) return;
    const std::vector<TRColumn*> columns = r->columns();
    xb::Array totals = aTotal();
    const bool onText = r->onText();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        TRColumn* c = columns[i];
        if (!c->lTotal()) continue;
        const Text shown = reportPicture(i < totals.size() ? totals[i] : Value(0LL), c->cTotalPict());
        const long long font = c->totalFont();
        const long long w = whole(d->GetTextWidth(Value(shown), r->font(font)));
        long long x = r->columnX(i);
        if (c->nPad() == 2) x += c->nWidth() - w;
        if (c->nPad() == 3) x += (c->nWidth() - w) / 2;
        if (onText)
            d->Say(row, Value(x), Value(shown), r->font(font), Value(static_cast<long long>(shown.size())),
                   r->textColour(font), Value(1LL), Value(1LL), self(r), Value(r->cChar()));
        else
            d->Say(row, Value(x), Value(shown), r->font(font), Value(), r->textColour(font), Value(1LL),
                   Value(0LL), self(r), Value());
    }
}

void bindReportGroup(xb::Runtime& rt) {
    rt.defineClass<TRGroup>("TRGROUP")
        .member("oReport", &TRGroup::oReport)
        .member("aTotal", &TRGroup::aTotal)
        .member("bGroup", &TRGroup::bGroup)
        .member("bHeader", &TRGroup::bHeader)
        .member("bFooter", &TRGroup::bFooter)
        .member("bHeadFont", &TRGroup::bHeadFont)
        .member("bFootFont", &TRGroup::bFootFont)
        .member("cValue", &TRGroup::cValue)
        .member("cOldValue", &TRGroup::cOldValue)
        .member("nCounter", &TRGroup::nCounter)
        .member("nHeaderHeight", &TRGroup::nHeaderHeight)
        .member("nFooterHeight", &TRGroup::nFooterHeight)
        .member("nOrder", &TRGroup::nOrder)
        .member("lEject", &TRGroup::lEject)
        .member("lNeedStart", &TRGroup::lNeedStart)
        .member("lHeader", &TRGroup::lHeader)
        .member("lFooter", &TRGroup::lFooter)
        .member("Cargo", &TRGroup::Cargo)
        .method("New", &TRGroup::New)
        .method("Reset", &TRGroup::Reset)
        .method("Stabilize", &TRGroup::Stabilize)
        .method("Header", &TRGroup::Header)
        .method("Footer", &TRGroup::Footer)
        .method("Total", &TRGroup::Total)
        .method("Evaluate", &TRGroup::Evaluate)
        .method("Check", &TRGroup::Check);
}

} // namespace output
