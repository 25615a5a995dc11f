// TSCRWND: makes a window whose form is larger than its client area scrollable. It takes over the
// window's scroll bars, moves the client area's contents (children with them) and turns the mouse
// wheel into line steps. One vertical unit is 13 pixels, one horizontal unit 4; a page is 10 units.
#pragma once

#include "ui/window.h"

namespace ui {

class TScrWnd : public xb::Object {
public:
    static constexpr int kVerticalUnit = 13, kHorizontalUnit = 4, kPage = 10;

    Field<Value> oWnd;
    Field<long long> nVPos = 0, nHPos = 0;

    Value New(const Value& window, const Value& vMin, const Value& vMax, const Value& hMin,
              const Value& hMax);
    void SetScroll(const Value& vMin, const Value& vMax, const Value& hMin, const Value& hMax);
    void VScroll();
    void VScrollThumb(long long pos);
    void VScrollTrack(long long pos);
    void VScrollPgDown();
    void VScrollPgUp();
    void HScroll();
    void HScrollThumb(long long pos);
    void HScrollTrack(long long pos);
    void HScrollPgDown();
    void HScrollPgUp();

private:
    TWindow* window() const;
    Value bar(bool vertical) const;
    void step(bool vertical, long long to);
};

void bindScrollWindow(xb::Runtime& runtime);

} // namespace ui
