// SETBOTBAR: the standard button bar of a form, empty for the caller's buttons: three-dimensional,
// with a hand cursor, in the forms' grey. A record edit form gets it on its dialog.
#include "platform/kit/system.h"
#include "ui/button_bar.h"
#include "ui/message_boxes.h"
#include "ui/settings.h"
#include "ui/values.h"

namespace ui {

namespace {

// SETBOTBAR(oWnd, nBtnWidth, nBtnHeight): buttons 37 by 45 by default.
Value setBotBar(Value window, const Value& buttonWidth, const Value& buttonHeight) {
    Value owner = window.deref();
    if (xb::Object* o = owner.object(); o && o->klass() && o->klass()->isKindOf("VXEDIT"))
        owner = xb::runtime().send(owner, "oDlg", Args());
    Value cursor = newObject("TCURSOR", {Value(Text("HAND"))});
    const Value pane =
        nGris.value().isNumber() ? nGris.value() : Value(static_cast<long long>(kit::systemColour(15)));
    return newObject("TBAR", {owner, Value(number(buttonWidth, 37)), Value(number(buttonHeight, 45)),
                              Value(true), Value(), cursor, pane});
}

} // namespace

void bindFormButtonBar(xb::Runtime& rt) {
    rt.function("SETBOTBAR", &setBotBar);
}

} // namespace ui
