#include "ui/message_boxes.h"

#include "core/value_text.h"
#include "platform/kit/message_box.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/cell.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/kit_objects.h"
#include "ui/meter.h"
#include "ui/say.h"
#include "ui/window_table.h"

#include <exception>

namespace ui {

using namespace kit;
using xb::operator""_t;

namespace {

// A text as it is; any other value as its display text.
Text shown(const Value& v) {
    return v.deref().isText() ? v.deref().text() : core::valueText(v);
}

Text textOr(const Value& v, const Text& fallback) {
    return v.isNil() ? fallback : shown(v);
}

// A plain box owned by the window that is active now.
int plainBox(const Value& text, const Value& title, const Text& defaultTitle, unsigned type) {
    return messageBox(activeWindow(), shown(text), textOr(title, defaultTitle), type);
}

template <class T> T* as(const Value& v) {
    return v.isObject() ? dynamic_cast<T*>(v.object()) : nullptr;
}

Value nil() {
    return Value();
}

// TDialog():New in pixels: width and height (of the window, frame included), caption, style.
Value pixelDialog(long long width, long long height, const Text& caption,
                  std::uint32_t style = style::DialogModalFrame | ws::Popup | ws::Caption | ws::SysMenu) {
    std::vector<Value> a(19);
    a[4] = Value(caption);
    a[8] = Value(static_cast<long long>(style));
    a[13] = Value(true);
    a[17] = Value(width);
    a[18] = Value(height);
    return newObject("TDIALOG", std::move(a));
}

Value label(const Value& dialog, long long top, long long left, long long width, long long height,
            const Text& text, long long align = 0) {
    return newObject(
        "TSAY", {Value(top), Value(left), Value(width), Value(height), Value(text), dialog, Value(align)});
}

// MSGRUN(cText, cTitle, bAction): the text in a small dialog while bAction runs with the dialog;
// answers what bAction answers.
Value msgRun(const Value& text, const Value& title, Value action) {
    Value dialog = pixelDialog(340, 110, textOr(title, "Espere, por favor"_t));
    label(dialog, 24, 16, 300, 40, textOr(text, "Procesando..."_t), 1);
    Value result;
    runDialog(dialog, [&] {
        if (action.isBlock()) result = action.block()(dialog);
        return true;
    });
    return result;
}

// MSGWAIT(cText, cTitle, nSeconds): the text for nSeconds (1 by default), or until Esc.
void msgWait(const Value& text, const Value& title, const Value& seconds) {
    Value dialog = pixelDialog(340, 110, textOr(title, "Aviso"_t));
    label(dialog, 24, 16, 300, 40, shown(text), 1);
    const long long ms = static_cast<long long>((seconds.isNumber() ? seconds.number() : 1.0) * 1000);
    auto* d = as<TDialog>(dialog);
    Value timer;
    struct EndTimer {
        Value& timer;
        ~EndTimer() {
            if (auto* t = as<TTimer>(timer)) t->End();
        }
    } endTimer{timer};
    runDialog(dialog, [&] {
        timer = startTimer(std::max(ms, 1LL),
                           Value(xb::Block::native(
                               [d](Args) {
                                   d->endWith(1);
                                   return Value();
                               },
                               "{|| oDlg:End()}")),
                           Value());
        return false;
    });
}

// METERDIALOG(bAction, cText, cTitle, cCancel): the dialog of MSGMETER. When it starts, bAction
// runs with (oMeter, oText, oDlg, @lEnd, oButton); the button sets lEnd and marks the run
// cancelled; the dialog closes only once lEnd is set. Answers whether the user cancelled.
bool meterDialog(Value action, const Value& text, const Value& title, const Value& cancel) {
    // Rows 5 to 13 and columns 5 to 45 of a dialog in text units.
    std::vector<Value> a(19);
    a[0] = Value(5LL);
    a[1] = Value(5LL);
    a[2] = Value(13LL);
    a[3] = Value(45LL);
    a[4] = Value(textOr(title, "Espera..."_t));
    // In the system font of height 8; the dialog counts its own use, and this one ends with it.
    Value font = newObject("TFONT", {Value("System"_t), Value(0LL), Value(-8LL)});
    struct EndFont {
        Value font;
        ~EndFont() { xb::runtime().send(font, "End", Args()); }
    } endFont{font};
    a[15] = font;
    Value dialog = newObject("TDIALOG", std::move(a));
    auto* d = as<TDialog>(dialog);
    const long long width = d->nRight() - d->nLeft();
    Value say = label(dialog, 8, 10, width - 30, 20, textOr(text, "Procesando"_t));
    Value meter = newObject("TMETER", {Value(34LL), Value((width - 150) / 2 - 4), Value(150LL), Value(10LL),
                                       dialog, Value(100LL)});
    xb::Ref<xb::Cell> ended(new xb::Cell(Value(false)));
    xb::Ref<xb::Cell> cancelled(new xb::Cell(Value(false)));
    Value button = newObject("TBUTTON", {Value(56LL), Value((width - 96) / 2 - 4), Value(96LL), Value(26LL),
                                         Value(textOr(cancel, " &Cancelar "_t)), dialog,
                                         Value(xb::Block::native(
                                             [ended, cancelled](Args) {
                                                 ended->value = Value(true);
                                                 cancelled->value = Value(true);
                                                 return Value();
                                             },
                                             "{|| lEnd := .T.}")),
                                         Value(false), Value(true)});
    Value valid(xb::Block::native(
        [ended](Args) { return Value(ended->value.isLogical() && ended->value.logical()); }, "{|| lEnd}"));
    runDialog(
        dialog,
        [&] {
            struct Finish {
                xb::Ref<xb::Cell> ended;
                ~Finish() { ended->value = Value(true); }
            } finish{ended};
            if (action.isBlock()) {
                std::vector<Value> args{meter, say, dialog, Value::reference(ended.get()), button};
                action.block()(Args(args));
            }
            return true;
        },
        valid);
    return cancelled->value.isLogical() && cancelled->value.logical();
}

// WAITDIALOG(): the dialog of VXWAIT, invisible and of size zero, with a button "Cerrar"; it
// closes itself from its own start by a message posted behind what is waiting, so that one pass
// of its modal loop serves the pending messages.
bool waitDialog() {
    Value dialog = pixelDialog(0, 0, Text(), ws::Popup);
    auto* d = as<TDialog>(dialog);
    newObject("TBUTTON", {Value(0LL), Value(0LL), Value(0LL), Value(0LL), Value(Text("Cerrar")), dialog});
    std::vector<Value> a(9);
    a[5] = Value(true);
    a[6] = Value(xb::Block::native(
        [d](Args) {
            d->PostMsg(wm::Close, 0, 0);
            return Value(true);
        },
        "{|o| o:PostMsg(WM_CLOSE)}"));
    Value keep = defaultWindow();
    struct Restore {
        Value window;
        ~Restore() { setDefaultWindow(window); }
    } restore{keep};
    xb::runtime().send(dialog, "Activate", Args(a));
    return true;
}

} // namespace

Value newObject(std::string_view className, std::vector<Value> args) {
    Value object = xb::runtime().call(className, Args());
    return xb::runtime().send(object, "New", Args(args));
}

void runDialog(const Value& dialog, const std::function<bool()>& start, const Value& valid,
               const Value& paint) {
    auto* d = as<TDialog>(dialog);
    if (!d) return;
    xb::Ref<xb::Object> hold(d);
    struct Restore {
        Value window;
        ~Restore() { setDefaultWindow(window); }
    } restore{defaultWindow()};
    std::exception_ptr failure;
    d->bStart = Value(xb::Block::native(
        [d, &start, &failure](Args) {
            try {
                if (start()) d->endWith(1);
            } catch (...) {
                failure = std::current_exception();
                d->bValid = Value(); // nothing holds an ending dialog back
                d->endWith(2);
            }
            return Value();
        },
        "{|| Eval(bStart)}"));
    std::vector<Value> a(9);
    a[2] = paint;
    a[3] = Value(true); // centred
    a[4] = valid;
    a[5] = Value(true);
    xb::runtime().send(dialog, "Activate", Args(a));
    d->bStart = Value();
    d->bValid = Value();
    if (isWindow(d->handle())) destroyWindow(d->handle());
    if (failure) std::rethrow_exception(failure);
}

void bindMessageBoxes(xb::Runtime& rt) {
    rt.function("MSGINFO", [](const Value& text, const Value& title) {
        plainBox(text, title, "Información"_t, mb::Ok | mb::IconInformation);
        return nil();
    });
    rt.function("MSGSTOP", [](const Value& text, const Value& title) {
        plainBox(text, title, "Error"_t, mb::Ok | mb::IconStop);
        return nil();
    });
    rt.function("MSGALERT", [](const Value& text, const Value& title) {
        plainBox(text, title, "Atención"_t, mb::Ok | mb::IconExclamation);
        return nil();
    });
    rt.function("MSGYESNO", [](const Value& text, const Value& title) {
        return plainBox(text, title, "Seleccione una opción"_t, mb::YesNo | mb::IconQuestion) == id::Yes;
    });
    rt.function("MSGNOYES", [](const Value& text, const Value& title) {
        return plainBox(text, title, "Seleccione una opción"_t,
                        mb::YesNo | mb::IconQuestion | mb::DefButton2) == id::Yes;
    });
    rt.function("MSGRUN", &msgRun);
    rt.function("MSGWAIT", &msgWait);
    rt.function("METERDIALOG", &meterDialog);
    rt.function("WAITDIALOG", &waitDialog);
}

} // namespace ui
