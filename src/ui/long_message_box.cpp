// MSGMEMO, the long message box: a text of any length in a read-only box of its own, with an Ok
// button; and MSGOBJ, a message shown next to a control. MSGMEMO leaves the text and the call
// stack in a file under TEMP, hands the message to the installation's script "MSGOFF" instead
// of showing it while oVx:lMsgOff is set, and keeps the timers paused while its box stands.
#include "core/call_stack.h"
#include "core/messages.h"
#include "core/password_masking.h"
#include "core/settings.h"
#include "core/timers.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "platform/kit/device_context.h"
#include "platform/kit/fonts.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "script/settings.h"
#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/message_boxes.h"
#include "ui/settings.h"
#include "ui/values.h"

#include <cmath>

namespace ui {

using namespace kit;

namespace {

using core::cVxXbaseLine;
using core::lMsgOff;
using script::settings::oFrameVx;

constexpr long long kMemoPane = 0xFFF2E6; // RGB 230, 242, 255 as 0xBBGGRR

Text shown(const Value& v) {
    return v.deref().isText() ? v.deref().text() : core::valueText(v);
}

// The seconds since midnight as LSTR shows them: two decimals when there is a fraction.
Text stampNow() {
    const double seconds = core::secondsSinceMidnight();
    return core::numberText(seconds, seconds == std::trunc(seconds) ? 0 : 2);
}

// MSGMEMO(cText, cTitle, nWidth, nHeight, uPos): the text in a modal box nWidth by nHeight pixels
// owned by the main window; uPos is handed to the script "FRMMOVE" with the dialog, which places
// it. Always .T., except that with oVx:lMsgOff it answers what "MSGOFF" answers.
Value msgMemo(const Value& textValue, const Value& titleValue, const Value& widthValue,
              const Value& heightValue, const Value& position) {
    const Text text = textValue.isNil() ? Text() : shown(textValue);
    const Text title = titleValue.isNil() ? Text("Mensaje") : shown(titleValue);
    const long long width = number(widthValue, 410), height = number(heightValue, 200);
    // A missing TEMP folder only loses the file, which holds no password a statement carried.
    core::writeWholeFile(("TEMP\\MSGMEMO" + stampNow() + ".TXT").view(),
                         (core::statementForLog(text) + "\r\n" + core::callStackText() + "\r\n" +
                          core::valueText(cVxXbaseLine.value()))
                             .view());
    if (truth(lMsgOff.value())) return core::handToMsgOff(text, title).value_or(Value(true));

    core::TimersPaused paused;
    std::vector<Value> a(19);
    a[4] = Value(title);
    a[8] = Value(static_cast<long long>(style::DialogModalFrame | ws::Popup | ws::Caption | ws::SysMenu));
    a[9] = Value(0LL);
    a[10] = nGris.value().isNumber() ? nGris.value() : Value(static_cast<long long>(systemColour(15)));
    if (oFrameVx.value().isObject() && dynamic_cast<TWindow*>(oFrameVx.value().object()))
        a[12] = oFrameVx.value();
    a[13] = Value(true);
    a[17] = Value(width);
    a[18] = Value(height);
    Value dialog = newObject("TDIALOG", std::move(a));
    auto* d = dynamic_cast<TDialog*>(dialog.object());
    if (!d) return Value(true);
    xb::Ref<xb::Object> hold(d);

    Value box = core::upcall::callByName("TCONTROL", {});
    auto* memo = dynamic_cast<TControl*>(box.object());
    memo->nTop = 0;
    memo->nLeft = 0;
    memo->nBottom = height - 70 - 1;
    memo->nRight = width - 1;
    memo->cCaption = Value(text);
    memo->nClrPane = Value(kMemoPane);
    memo->nClrText = Value(0LL);
    memo->place(dialog, "EDIT",
                ws::Child | ws::Visible | ws::TabStop | ws::Border | ws::VScroll | style::EditMultiLine |
                    style::EditReadOnly);

    Value button = core::upcall::callByName("TBUTTON", {});
    sendTo(*button.object(), "New",
           {Value(height - 60), Value(width - 80), Value(60LL), Value(23LL), Value(Text("Ok")), dialog,
            Value(xb::Block::native([d](Args) { return d->End({}); }, "{|| oDlg:End() }", {dialog})),
            Value(true)});

    GdiObject font = createFont(FontAttributes{.face = "Tahoma", .height = -12, .weight = 700});
    Value init(xb::Block::native(
        [memo, font, button, dialog, position](Args) {
            setWindowFont(memo->handle(), font);
            if (!position.isNil()) core::upcall::runScript("FRMMOVE", {dialog, position});
            if (auto* b = dynamic_cast<TWindow*>(button.object())) setFocus(b->handle());
            return Value(false);
        },
        "{|| oBtn:SetFocus() }", {box, button}));
    struct DropFont {
        GdiObject font;
        ~DropFont() { deleteObject(font); }
    } dropFont{font};
    sendTo(*d, "Activate", {Value(), Value(), Value(), Value(position.isNil()), Value(), Value(true), init});
    return Value(true);
}

// MSGOBJ(oControl, cText, cTitle, nWidth, nHeight): the control's own error pop-up; without a
// control, MENSAJEERR.
Value msgObj(Value control, const Value& text, const Value& title, const Value& width, const Value& height) {
    const Value t = text.isNil() ? Value(Text("MsgObj")) : text;
    if (control.deref().isObject()) {
        std::vector<Value> args{t, title, width.isNil() ? Value(310LL) : width,
                                height.isNil() ? Value(200LL) : height};
        return xb::runtime().send(control.deref(), "MsgErr", Args(args));
    }
    core::upcall::callByName("MENSAJEERR", {t, title});
    return Value(true);
}

} // namespace

void bindLongMessageBox(xb::Runtime& rt) {
    rt.function("MSGMEMO", &msgMemo);
    rt.function("MSGOBJ", &msgObj);
}

} // namespace ui
