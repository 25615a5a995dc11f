// TREPORT at work: the run under its progress dialog, the record loop, pages, lines and groups.
#include "core/upcalls.h"
#include "output/report.h"
#include "output/report_values.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/printing.h"
#include "platform/kit/window.h"
#include "ui/message_boxes.h"
#include "ui/window.h"

#include <exception>

namespace output {

using namespace values;
using xb::operator""_t;

namespace {

// The kit's dialogs of reports (its module "prev32.dll", built into the kit): there unless the
// program runs without the window classes.
bool previewModuleLoaded() {
    return core::upcall::defined("TDIALOG") && core::upcall::defined("TSAY") &&
           core::upcall::defined("TBUTTON");
}

// The public oReport while a report plays; the one before comes back afterwards.
class Published {
public:
    explicit Published(const Value& report)
        : name_(xb::runtime().symbol("oReport")) {
        xb::Runtime& rt = xb::runtime();
        if (!rt.variable(name_)) rt.declarePublic(name_);
        before_ = rt.read(name_);
        rt.assign(name_, report);
    }
    ~Published() { xb::runtime().assign(name_, before_); }
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

private:
    xb::Symbol* name_;
    Value before_;
};

} // namespace

namespace {

// The window that was active when a report began, and its control in focus: given back when the
// report is done (its progress dialog, and any window its hooks showed, took the activation),
// unless the report left its preview open, which keeps it. Not while an error unwinds: giving
// the focus back sends messages that scripts handle.
class ActiveWindowKept {
public:
    ActiveWindowKept()
        : active_(kit::activeWindow())
        , focused_(kit::focusedWindow())
        , preview_(kit::lastPreview())
        , exceptions_(std::uncaught_exceptions()) {}
    ~ActiveWindowKept() {
        if (std::uncaught_exceptions() > exceptions_ || !kit::isWindow(active_)) return;
        if (kit::lastPreview() != 0 && kit::lastPreview() != preview_) return;
        kit::setFocus(kit::isWindow(focused_) ? focused_ : active_);
    }
    ActiveWindowKept(const ActiveWindowKept&) = delete;
    ActiveWindowKept& operator=(const ActiveWindowKept&) = delete;

private:
    kit::Handle active_, focused_, preview_;
    int exceptions_;
};

} // namespace

void TReport::Activate(Args a) {
    xb::Ref<xb::Object> hold(this);
    ActiveWindowKept activeWindow;
    // The lines are measured on their texts too, which may name the report.
    Published published(self(this));
    if (!previewModuleLoaded()) {
        core::upcall::messageBox("MSGSTOP", "Prev32.dll not found"_t, "Error"_t);
        return;
    }
    Field<Value>* hooks[] = {&bFor,     &bWhile,      &bInit,     &bEnd,       &bStartPage,
                             &bEndPage, &bStartGroup, &bEndGroup, &bStartLine, &bEndLine,
                             &bChange,  &bPostEnd,    &bPostPage, &bPostGroup};
    for (std::size_t i = 0; i < std::size(hooks); ++i)
        if (hooks[i]->isNil() && !a[i].isNil()) *hooks[i] = a[i];
    // What the report does without them is stored too, so that a hook reading the two sees it.
    if (bFor.isNil()) bFor = Value(xb::Block::native([](Args) { return Value(true); }, "{|| .T. }"));
    if (bWhile.isNil())
        bWhile = Value(xb::Block::native([](Args) { return Value(!yes(xb::runtime().call("EOF", Args()))); },
                                         "{|| !Eof() }"));
    if (!groups().empty()) skipUnwanted();
    if (!lCreated()) {
        End();
        return;
    }
    Stabilize();
    if (lIsNarrow()) {
        // Wider than a portrait page: the same printer turns to landscape and the layout is made again.
        ReportDevice* d = device();
        d->SetLandscape();
        switchedToLandscape_ = true;
        lIsNarrow = false;
        nWidth = whole(d->nHorzRes());
        nHeight = whole(d->nVertRes());
        Stabilize();
    }
    if (!lStable()) {
        End();
        return;
    }
    try {
        runWithProgress(lScreen());
    } catch (...) {
        // Broken off (an error, a BREAK): the device drops what it made, the fonts go.
        if (ReportDevice* d = device()) d->Abandon();
        releaseDeviceObjects();
        throw;
    }
}

void TReport::skipUnwanted() {
    while (whileHolds() && !forHolds())
        Skip(1);
}

// A modal dialog titled with the document's name shows the page being made; its button cancels
// after the current record. The records are played once it shows, and it closes at the end.
void TReport::runWithProgress(bool preview) {
    std::vector<Value> a(19);
    a[4] = Value(cName());
    a[8] = Value(static_cast<long long>(kit::style::DialogModalFrame | kit::ws::Popup | kit::ws::Caption));
    a[13] = Value(true);
    a[17] = Value(300LL);
    a[18] = Value(130LL);
    Value dialog = ui::newObject("TDIALOG", std::move(a));
    pageLabel_ = ui::newObject("TSAY", {Value(16LL), Value(16LL), Value(260LL), Value(20LL),
                                        Value(preview ? "Preparando la vista previa"_t : "Imprimiendo"_t),
                                        dialog, Value(1LL)});
    TReport* me = this;
    Value cancel = ui::newObject("TBUTTON", {Value(56LL), Value(100LL), Value(96LL), Value(26LL),
                                             Value("&Cancelar"_t), dialog,
                                             Value(xb::Block::native(
                                                 [me](Args) {
                                                     me->lBreak = true;
                                                     return Value();
                                                 },
                                                 "{|| oReport:lBreak := .T. }", {self(this)})),
                                             Value(false), Value(true)});
    // The kit's own numbers for the two: the cancel button is 2 and the page label 101. The kit
    // keeps no dialog resources, so the layout is this one.
    if (auto* w = as<ui::TWindow>(pageLabel_)) w->nId = Value(101LL);
    if (auto* w = as<ui::TWindow>(cancel)) w->nId = Value(2LL);
    if (lNoCancel()) xb::runtime().send(cancel, "Disable");
    oRptWnd = dialog;
    bool played = false;
    Value valid(xb::Block::native([&played](Args) { return Value(played); }, "{|| lPlayed }"));
    struct Clear {
        TReport* report;
        ~Clear() {
            report->oRptWnd = Value();
            report->pageLabel_ = Value();
        }
    } clear{this};
    ui::runDialog(
        dialog,
        [&] {
            struct Done {
                bool& played;
                ~Done() { played = true; }
            } done{played};
            Play();
            return true;
        },
        valid);
    // A cancelled preview shows the pages made before the cancel; either way the preview ends
    // the job when it closes (with nothing to show, at once).
    if (preview) eval(bPreview.value(), oDevice.value());
}

void TReport::showPage() {
    if (pageLabel_.isNil()) return;
    send(pageLabel_, "SetText", {Value("Página "_t + digits(nPage()))});
}

void TReport::Play() {
    xb::Ref<xb::Object> hold(this);
    Published published(self(this));
    StartPage();
    Init();
    const std::vector<TRGroup*> grps = groups();
    for (TRGroup* g : grps)
        g->Reset();
    for (std::size_t i = 0; i < grps.size(); ++i)
        StartGroup(static_cast<long long>(i) + 1);
    const std::vector<TRColumn*> cols = columns();
    while (!lBreak() && whileHolds()) {
        kit::processPending();
        ReportDevice* d = device();
        if (!d || !d->hasContext()) { // the output could not be written: nothing more goes there
            lBreak = true;
            break;
        }
        if (!forHolds()) {
            Skip(1);
            continue;
        }
        for (TRGroup* g : grps)
            g->Evaluate();
        if (bStartRecord.value().isBlock()) bStartRecord.value().block()(self(this));
        xb::Array heights = aDataHeight();
        for (long long line = 1; line <= nMaxData(); ++line) {
            const Value h =
                line <= static_cast<long long>(heights.size()) ? heights[std::size_t(line - 1)] : Value(0LL);
            nDataLine = line;
            if (!lSummary()) {
                StartLine(h, line == 1 && lSeparator() && !lFirstRow());
                for (std::size_t i = 0; i < cols.size(); ++i)
                    cols[i]->SayData(Value(nRow()), Value(columnX(i)), line);
            }
            for (std::size_t i = 0; i < cols.size(); ++i) {
                if (!cols[i]->counts()) continue;
                const Value v = cols[i]->dataValue(line);
                if (!v.isNumber()) continue;
                cols[i]->nTotal = sum(cols[i]->nTotal.value(), v);
                for (TRGroup* g : grps)
                    g->add(i, v);
            }
            if (!lSummary()) EndLine(h);
        }
        Skip(1);
        if (grps.empty()) continue;
        skipUnwanted();
        // Breaks are told on records only, never past the last one. A break of an outer group
        // ends the groups inside it too, even where their own value repeats.
        if (!whileHolds()) continue;
        std::size_t first = grps.size();
        for (std::size_t i = 0; i < grps.size(); ++i)
            if (grps[i]->Check() && first == grps.size()) first = i;
        if (first == grps.size()) continue;
        endGroupsFrom(first);
        for (std::size_t i = first; i < grps.size(); ++i)
            if (grps[i]->lNeedStart()) StartGroup(static_cast<long long>(i) + 1);
    }
    for (std::size_t i = grps.size(); i-- > 0;)
        if (grps[i]->nCounter() > 0) EndGroup(static_cast<long long>(i) + 1);
    End();
}

void TReport::endGroupsFrom(std::size_t first) {
    const std::vector<TRGroup*> grps = groups();
    for (std::size_t i = grps.size(); i-- > first;)
        EndGroup(static_cast<long long>(i) + 1);
}

void TReport::StartPage() {
    ReportDevice* d = device();
    if (!d) return;
    d->StartPage();
    nPage = nPage() + 1;
    showPage();
    hook(bStartPage, inStartPage_, self(this));
    if (auto* h = as<TRLine>(oHeader.value())) h->Say(0);
    if (auto* t = as<TRLine>(oTitle.value())) t->Say(0);
    ColTitle();
    lFirstRow = true;
}

void TReport::EndPage() {
    ReportDevice* d = device();
    if (!d) return;
    hook(bEndPage, inEndPage_, self(this));
    PageTotal();
    if (auto* f = as<TRLine>(oFooter.value())) f->Say(0);
    hook(bPostPage, inEndPage_, self(this));
    if (lFinish() && !lBreak()) hook(bPostEnd, inEndPage_, self(this));
    d->EndPage();
    if (!lFinish()) StartPage();
}

void TReport::StartLine(const Value& height, bool separator) {
    const long long h = height.isNumber() ? height.integer() : nStdLineHeight();
    if (h == 0) return;
    if (nRow() + h >= nBottomRow()) {
        EndPage();
        separator = false;
    }
    if (separator) Separator(1, Value(nRow()));
    Shadow(h);
    Grid(Value(h), Value(nRow()), Value());
    hook(bStartLine, inStartLine_, self(this));
}

void TReport::EndLine(const Value& height) {
    const long long h = height.isNumber() ? height.integer() : nStdLineHeight();
    hook(bEndLine, inEndLine_, self(this));
    nRow = nRow() + h;
    lFirstRow = false;
    if (NeedNewPage()) EndPage();
}

void TReport::NewLine(const Value& height) {
    StartLine(height, false);
    if (!lFirstRow()) EndLine(height);
}

void TReport::ColTitle() {
    const std::vector<TRColumn*> cols = columns();
    nRow = nTitleRow();
    TotalLine(nTitleUpLine(), 1);
    for (long long line = 1; line <= nMaxTitle(); ++line) {
        long long tallest = 0;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            cols[i]->SayTitle(Value(nRow()), Value(columnX(i)), line);
            if (line <= cols[i]->titleLines()) tallest = std::max(tallest, cols[i]->nTitleHeight());
        }
        if (nTitleUpLine()) Grid(Value(tallest), Value(nRow()), Value());
        nRow = nRow() + tallest;
    }
    TotalLine(nTitleDnLine(), 2);
    lFirstRow = true;
}

void TReport::PageTotal() {
    ReportDevice* d = device();
    if (!d) return;
    if (!lTotal() || (!lPageTotal() && !lFinish())) {
        if (lSeparator() || lJoin()) TotalLine(nTotalLine(), 0);
        return;
    }
    if (lBoxOnTotal()) {
        TotalLine(nTotalLine(), 2);
        Grid(Value(nStdLineHeight()), Value(nRow()), Value());
    } else {
        TotalLine(nTotalLine(), 0);
    }
    const Text label = lFinish() ? cGrandTotal() : cPageTotal();
    if (!label.empty()) {
        const long long f = standardFont();
        d->Say(Value(nRow()), Value(columnX(0)), Value(label), font(f), Value(), textColour(f), Value(1LL),
               Value(0LL), self(this), Value());
    }
    const std::vector<TRColumn*> cols = columns();
    for (std::size_t i = 0; i < cols.size(); ++i)
        cols[i]->SayTotal(Value(nRow()), Value(columnX(i)));
    nRow = nRow() + nStdLineHeight();
    if (lBoxOnTotal()) TotalLine(nTotalLine(), 0);
}

void TReport::StartGroup(long long n) {
    const std::vector<TRGroup*> grps = groups();
    if (n < 1 || n > static_cast<long long>(grps.size())) return;
    TRGroup* g = grps[std::size_t(n - 1)];
    if (lBrowse()) cSep = cChar() + "(" + digits(n) + ")" + cChar();
    g->lNeedStart = false;
    if (!whileHolds()) return;
    hook(bStartGroup, inGroup_, self(g));
    if (g->headsWithTotals()) {
        g->keepHeader();
    } else if (g->lHeader()) {
        const Value h(g->nHeaderHeight());
        StartLine(h, false);
        g->Header(Value(nRow()));
        EndLine(h);
    }
}

void TReport::EndGroup(long long n) {
    const std::vector<TRGroup*> grps = groups();
    if (n < 1 || n > static_cast<long long>(grps.size())) return;
    TRGroup* g = grps[std::size_t(n - 1)];
    xb::Ref<xb::Object> hold(g);
    if (lBrowse()) cSep = cChar() + digits(n) + cChar() + "%";
    hook(bEndGroup, inGroup_, self(g));
    if (g->headsWithTotals()) {
        const Value h(g->nHeaderHeight());
        StartLine(h, false);
        g->headerWithTotals(Value(nRow()));
        EndLine(h);
    }
    // With no footer there is no totals line: its rule and totals go with the footer.
    if (g->lFooter()) {
        const Value h(g->nFooterHeight());
        if (!lSummary() && lTotal()) {
            StartLine(Value(2 * g->nFooterHeight()), false);
            TotalLine(nGroupLine(), 2);
        }
        StartLine(h, false);
        g->Footer(Value(nRow()));
        EndLine(h);
    }
    hook(bPostGroup, inGroup_, self(g));
    if (g->lEject() && !lFirstRow() && whileHolds() && forHolds()) EndPage();
    g->Reset();
    g->lNeedStart = true;
}

void TReport::End() {
    xb::Ref<xb::Object> hold(this);
    ReportDevice* d = device();
    lFinish = true;
    if (!d) return;
    if (!lCreated() || !lStable()) {
        // Nothing was played: a file keeps what it had, and a job ends with no pages.
        releaseDeviceObjects();
        d->Abandon();
        d->End();
        return;
    }
    if (!lBreak() && bEnd.value().isBlock()) bEnd.value().block()(self(this));
    EndPage();
    if (!lScreen()) d->End();
    releaseDeviceObjects();
}

} // namespace output
