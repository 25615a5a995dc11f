// TSCROLLBAR: a window's own vertical or horizontal scroll bar (WinNew, as oVScroll and oHScroll),
// or a scroll-bar control (New). A step of the bar sets its new position and then evaluates the
// block of that step.
#pragma once

#include "ui/window.h"

namespace ui {

class TScrollBar : public TWindow {
public:
    Field<long long> nMin = 0, nMax = 0, nPgStep = 1;
    Field<bool> lVertical = true, lIsChild = false;
    Field<Value> bGoUp, bGoDown, bGoTop, bGoBottom, bPageUp, bPageDown, bPos, bTrack;

    // A window's own bar: WinNew(nMin, nMax, nPgStep, lVertical, oWnd).
    Value WinNew(const Value& min, const Value& max, const Value& page, const Value& vertical,
                 const Value& window);
    // A control: New(nTop, nLeft, nMin, nMax, nPgStep, lVertical, oWnd, nWidth, nHeight, lPixel).
    Value New(Args args) override;
    // Makes the control's window in its parent's (when the parent got its window after New).
    void createIn(kit::Handle parentHandle);
    long long GetPos();
    void SetPos(long long pos);
    void SetRange(long long min, long long max);
    Value GetRange();
    void SetPage(long long page);
    void GoUp();
    void GoDown();
    void GoTop();
    void GoBottom();
    void PageUp();
    void PageDown();
    void ThumbPos(long long pos);
    void ThumbTrack(long long pos);
    Value Destroy() override;

private:
    kit::Handle barHandle() const; // the window that owns the bar, or the control itself
    int which() const;             // the kit's bar: vertical, horizontal or the control
};

// WM_VSCROLL and WM_HSCROLL turned into the bar's step: a window's own bar (from 0) or a control.
Value scrollStep(TWindow& window, bool vertical, long long wParam, long long lParam);

void bindScrollBar(xb::Runtime& runtime);

} // namespace ui
