/*
 * Keeps a total and a position as plain numbers and pushes both to a progress bar widget through
 * show(), which does nothing while there is no window. Set, SetTotal and Refresh store their
 * number first and then show it, so values given before the window exists appear once createIn has
 * made it. A bound block is read by New and Refresh and written by Set.
 */
#include "ui/meter.h"

#include "platform/kit/messages.h"
#include "platform/kit/progress_bar.h"
#include "platform/kit/window.h"
#include "ui/values.h"

#include <algorithm>
#include <cmath>

namespace ui {

using namespace kit;

namespace {

// The bar counts whole steps: a total beyond what one widget counts is scaled down.
constexpr double kMostSteps = 1'000'000'000.0;

} // namespace

// New(nTop, nLeft, nWidth, nHeight, oWnd, nTotal, bSetGet, lPercentage), in pixels of the parent's
// client area; 200 by 16 and a total of 100 by default.
Value TMeter::New(Args a) {
    setBounds(number(a[0]), number(a[1]), number(a[2], 200), number(a[3], 16));
    nTotal = a[5].isNumber() ? a[5].number() : 100;
    bSetGet = a[6];
    lPercentage = a[7].isLogical() && a[7].logical();
    nActual = 0;
    if (bSetGet.value().isBlock()) {
        Value v = evaluate(bSetGet.value(), {});
        if (v.isNumber()) nActual = v.number();
    }
    nDlgCode = Value(0LL);
    place(a[4], "MSCTLS_PROGRESS32", ws::Child | ws::Visible);
    return Value(xb::Ref<xb::Object>(this));
}

void TMeter::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    show();
}

void TMeter::show() {
    const kit::Handle h = handle();
    if (!isWindow(h)) return;
    const double total = std::max(nTotal(), 0.0);
    // Total and position share one factor, so the bar keeps its proportion: a total of
    // 4,000,000,000 gives 0.25, and a position of 1,000,000,000 is shown as 250,000,000.
    const double scale = total > kMostSteps ? kMostSteps / total : 1.0;
    showProgressText(h, lPercentage());
    setProgressTotal(h, int(std::lround(total * scale)));
    // The clamp is for the display alone, nActual keeps the number it was given. A total of zero
    // or less shows an empty bar.
    setProgressPosition(h, total > 0 ? int(std::lround(std::clamp(nActual(), 0.0, total) * scale)) : 0);
}

void TMeter::Set(double actual) {
    nActual = actual;
    if (bSetGet.value().isBlock()) evaluate(bSetGet.value(), {Value(actual)});
    show();
}

void TMeter::SetTotal(double total) {
    nTotal = total;
    show();
}

void TMeter::Refresh(const Value&) {
    if (bSetGet.value().isBlock()) {
        Value v = evaluate(bSetGet.value(), {});
        // An answer that is not a number leaves the last position standing.
        if (v.isNumber()) nActual = v.number();
    }
    show();
}

long long TMeter::GetPos() {
    return progressPosition(handle());
}

void bindMeter(xb::Runtime& rt) {
    rt.defineClass<TMeter>("TMETER", "TCONTROL")
        .member("nTotal", &TMeter::nTotal)
        .member("nActual", &TMeter::nActual)
        .member("lPercentage", &TMeter::lPercentage)
        .method("Set", &TMeter::Set)
        .method("SetTotal", &TMeter::SetTotal)
        .method("Refresh", &TMeter::Refresh)
        .method("GetPos", &TMeter::GetPos);
}

} // namespace ui
