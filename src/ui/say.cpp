#include "ui/say.h"

#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "ui/values.h"

namespace ui {

using namespace kit;

// New(nTop, nLeft, nWidth, nHeight, cText, oWnd, nAlign, nClrText, nClrPane), in pixels of the
// parent's client area; nAlign 0 left, 1 centre, 2 right; a height of 20 by default.
Value TSay::New(Args a) {
    setBounds(number(a[0]), number(a[1]), number(a[2], 100), number(a[3], 20));
    cCaption = a[4].isText() ? a[4] : Value(Text());
    if (a[7].isNumber()) nClrText = a[7];
    if (a[8].isNumber()) nClrPane = a[8];
    long long align = a[6].isNumber() ? a[6].integer() : 0;
    std::uint32_t s = ws::Child | ws::Visible |
                      (align == 1   ? style::StaticCenter
                       : align == 2 ? style::StaticRight
                                    : style::StaticLeft);
    place(a[5], "STATIC", s);
    return Value(xb::Ref<xb::Object>(this));
}

void bindSay(xb::Runtime& rt) {
    rt.defineClass<TSay>("TSAY", "TCONTROL");
}

} // namespace ui
