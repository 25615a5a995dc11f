// Tool tips: a window's cToolTip shown in a small pop-up when the mouse rests on it for nToolTip
// milliseconds, or at once when a tip was already showing and the mouse moves on to a sibling.
#include "platform/kit/device_context.h"
#include "platform/kit/fonts.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/kit_objects.h"
#include "ui/tool_tip.h"
#include "ui/window_table.h"

namespace ui {

using namespace kit;

namespace {

struct TipState {
    kit::Handle last = 0;       // the window whose tip was last handled
    kit::Handle lastParent = 0; // and its parent
    xb::Ref<TToolTip> tip;      // the tip window being shown
    Value timer;                // the timer that will show a tip
    bool shown = false;         // a tip has been shown since the mouse came into this parent
};
TipState& tips() {
    return xb::runtimeState<TipState>();
}

GdiObject tipFont() {
    static GdiObject font = createFont(FontAttributes{.face = "MS Sans Serif", .height = -8});
    return font;
}

void stopTipTimer() {
    TipState& s = tips();
    if (s.timer.isObject()) xb::runtime().send(s.timer, "End");
    s.timer = Value();
}

bool hasTip(const TWindow& w) {
    const Value& t = w.cToolTip.value();
    return (t.isText() && !t.text().empty()) || t.isBlock();
}

} // namespace

// Lines of a tip or a hint: each line of the text cut at kTipLineWidth characters and counted at
// the same width (one width, so that no tail is lost), each trimmed.
std::vector<Text> tipLines(const Text& text) {
    std::vector<Text> lines;
    std::string_view all = text.view();
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find("\r\n", start);
        std::string_view line =
            all.substr(start, end == std::string_view::npos ? all.size() - start : end - start);
        for (std::size_t at = 0; at < line.size() || (at == 0 && line.empty()); at += kTipLineWidth) {
            std::string_view piece = line.substr(at, kTipLineWidth);
            while (!piece.empty() && piece.front() == ' ')
                piece.remove_prefix(1);
            while (!piece.empty() && piece.back() == ' ')
                piece.remove_suffix(1);
            lines.emplace_back(piece);
            if (line.empty()) break;
        }
        if (end == std::string_view::npos) break;
        start = end + 2;
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

void closeToolTip() {
    TipState& s = tips();
    stopTipTimer();
    // Taken out first: destroying the tip moves the focus, whose loss closes the tip again.
    xb::Ref<TToolTip> tip = std::move(s.tip);
    s.tip = nullptr;
    if (tip && isWindow(tip->handle())) destroyWindow(tip->handle());
}

Value TToolTip::Paint() {
    Dc dc = Dc(hDC.value().isNumber() ? hDC.value().integer() : 0);
    if (!dc) return Value(0LL);
    GdiObject was = selectObject(dc, font ? font : tipFont());
    setBackMode(dc, 1);
    setTextColour(dc, textColour);
    for (std::size_t i = 0; i < lines.size(); ++i)
        textOut(dc, 2, int(i) * lineHeight + 1, lines[i]);
    if (was) selectObject(dc, was);
    return Value(0LL);
}

void TWindow::CheckToolTip() {
    TipState& s = tips();
    const kit::Handle h = handle();
    const kit::Handle parentH = parentOf(h);
    if (!hasTip(*this)) {
        closeToolTip();
        if (parentH != s.lastParent && h != s.lastParent) s.shown = false;
        s.last = h;
        s.lastParent = parentH;
        return;
    }
    if (h == s.last && (s.tip || s.timer.isObject())) return;
    closeToolTip();
    s.last = h;
    s.lastParent = parentH;
    if (s.shown) {
        ShowToolTip(Value(), Value(), Value());
        return;
    }
    // The tip shows after the pause only if the mouse is still on this window then.
    xb::Ref<TWindow> self(this);
    xb::Block show = xb::Block::native(
        [self, h](Args) {
            stopTipTimer();
            if (tips().last == h && isWindow(h)) self->ShowToolTip(Value(), Value(), Value());
            return Value();
        },
        "{|| ShowToolTip }");
    Value delay = classMember(*this, "nToolTip");
    TWindow* active = windowOf(activeWindow());
    s.timer = startTimer(delay.isNumber() ? delay.integer() : 900, Value(show),
                         active ? Value(xb::Ref<xb::Object>(active)) : Value());
}

Value TWindow::ShowToolTip(const Value& row, const Value& col, const Value& text) {
    TipState& s = tips();
    closeToolTip();
    Value tipText = text.isNil() ? cToolTip.value() : text;
    if (tipText.isBlock()) tipText = tipText.block()(Args());
    if (!tipText.isText()) return Value();
    const kit::Handle h = handle();
    xb::Ref<TToolTip> tip = xb::make<TToolTip>();
    tip->setClass(xb::runtime().findClass("TTOOLTIP"));
    tip->lines = tipLines(tipText.text());
    tip->lineHeight = std::max(14, int(nGetChrHeight()) - 2);
    int width = 0;
    xb::Array shown;
    for (const Text& line : tip->lines) {
        width = std::max(width, textWidth(tipFont(), line));
        shown.append(Value(line));
    }
    width += 7;
    const int height = tip->lineHeight * int(tip->lines.size()) + 3;
    Point at = clientToScreen(
        h, {int(col.isNumber() ? col.integer() : 7), int(row.isNumber() ? row.integer() : nHeight({}) + 7)});
    const int screenRight = systemMetric(0);
    if (at.x + width > screenRight - 3) at.x = std::max(0, screenRight - 3 - width);
    tip->Cargo = Value(shown);
    tip->nClrPane = Value(14811135LL);
    tip->nClrText = Value(0LL);
    tip->oWnd = Value(xb::Ref<xb::Object>(this));
    tip->aControls = Value(xb::Array{});
    tip->Create(Value(Text("TTOOLTIP")), Value(Text()), Value(static_cast<long long>(ws::Popup | ws::Border)),
                Value(static_cast<long long>(at.y)), Value(static_cast<long long>(at.x)),
                Value(static_cast<long long>(at.y + height - 1)),
                Value(static_cast<long long>(at.x + width - 1)), Value(static_cast<long long>(h)),
                Value(0LL));
    if (!isWindow(tip->handle())) return Value();
    showWindow(tip->handle(), sw::NoActivate);
    tip->CoorsUpdate();
    invalidate(tip->handle());
    s.tip = tip;
    s.shown = true;
    return Value(xb::Ref<xb::Object>(tip.get()));
}

void TWindow::DestroyToolTip() {
    closeToolTip();
    TipState& s = tips();
    s.last = 0;
    s.lastParent = 0;
    s.shown = false;
}

Value TWindow::NcMouseMove(long long, long long, long long) {
    DestroyToolTip();
    return Value();
}

namespace {

Value showTip(TWindow& w, Args a) {
    return w.ShowToolTip(a[0], a[1], a[2]);
}

} // namespace

void bindToolTip(xb::Runtime& rt) {
    rt.defineClass<TToolTip>("TTOOLTIP", "TWINDOW");
    xb::ClassBuilder<TWindow> c(rt, rt.findClass("TWINDOW"));
    c.method("CheckToolTip", &TWindow::CheckToolTip)
        .method("ShowToolTip", &showTip)
        .method("DestroyToolTip", &TWindow::DestroyToolTip)
        .method("NcMouseMove", &TWindow::NcMouseMove);
}

} // namespace ui
