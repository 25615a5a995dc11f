#include "ui/button.h"

#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "ui/values.h"

namespace ui {

using namespace kit;

// New(nTop, nLeft, nWidth, nHeight, cCaption, oWnd, bAction, lDefault, lCancel), in pixels of the
// parent's client area; width 80 and height 24 by default.
Value TButton::New(Args a) {
    setBounds(number(a[0]), number(a[1]), number(a[2], 80), number(a[3], 24));
    cCaption = a[4].isText() ? a[4] : Value(Text());
    bAction = a[6];
    lDefault = a[7].isLogical() && a[7].logical();
    lCancel = Value(a[8].isLogical() && a[8].logical());
    nDlgCode = Value(static_cast<long long>(lDefault() ? dlgc::DefPushButton : 0) | dlgc::Button);
    std::uint32_t s =
        ws::Child | ws::Visible | ws::TabStop | (lDefault() ? style::DefPushButton : style::PushButton);
    place(a[5], "BUTTON", s);
    return Value(xb::Ref<xb::Object>(this));
}

Value TButton::Click() {
    xb::Ref<xb::Object> hold(this);
    TControl::Click();
    return evaluate(bAction.value(), {Value(xb::Ref<xb::Object>(this))});
}

Value TButton::KeyChar(long long key, long long flags) {
    // Enter on the button itself is its click, as the dialog has it.
    if (key == vk::Return) {
        if (TWindow* p = parent()) {
            xb::Ref<xb::Object> hold(this);
            p->Command(
                makeLong(int(nId.value().isNumber() ? nId.value().integer() : 0), int(notify::ButtonClicked)),
                handle());
            return Value(0LL);
        }
    }
    return TControl::KeyChar(key, flags);
}

void bindButton(xb::Runtime& rt) {
    rt.defineClass<TButton>("TBUTTON", "TCONTROL")
        .member("bAction", &TButton::bAction)
        .member("lDefault", &TButton::lDefault)
        .method("Click", &TButton::Click);
}

} // namespace ui
