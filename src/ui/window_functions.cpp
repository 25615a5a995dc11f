// Functions over the program's windows and controls for scripts and for the kit's own windows:
// the main window (VXWNDMAIN), a control's dialog and windows (GETDLG, GETWND, GETMDI), the focus
// given to a control (VXFOCUS), controls ended with what they hold (DESTROY), a click
// posted (VXRUNCLICK), clickable and captioned labels (SAYACTION, SAYTEXTO, SAYTEXTO2), a tiled
// bitmap (BMPTILED), the main window's wallpaper taken away (BITMAPFRAMEEND) and the switch that
// opens the next list as a dialog (SETDIALOG).
#include "ui/window_functions.h"

#include "core/upcalls.h"
#include "platform/host/path.h"
#include "platform/kit/bitmaps.h"
#include "platform/kit/device_context.h"
#include "platform/kit/mdi.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "ui/control.h"
#include "ui/mdi.h"
#include "ui/settings.h"
#include "ui/values.h"
#include "ui/window.h"
#include "ui/window_table.h"

#include <utility>

namespace ui {

namespace {

xb::Setting<Value> lSetDialog{"lSetDialog"}; // the next list browser opens as a dialog
xb::Setting<Value> oFrameVx{"oFrameVx"};     // the main window
xb::Setting<Value> oBmp{"oBmp"};             // its wallpaper
xb::Setting<Value> nGris2{"nGris2"};         // the pane of caption labels

Value named(const char* name) {
    return core::upcall::callByName("VP", {Value(Text(name))});
}

TWindow* win(const Value& v) {
    const Value& x = v.deref();
    return x.isObject() ? dynamic_cast<TWindow*>(x.object()) : nullptr;
}

Text classOf(const Value& v) {
    const Value& x = v.deref();
    return x.isObject() && x.object()->klass() ? x.object()->klass()->name().upper() : Text();
}

bool holds(const Text& text, std::string_view part) {
    return text.view().find(part) != std::string_view::npos;
}

Value sendTo(const Value& receiver, std::string_view message, std::vector<Value> args = {}) {
    return xb::runtime().send(receiver, message, Args(args));
}

Value ownerOf(const Value& v) {
    TWindow* w = win(v);
    return w ? w->oWnd.value() : Value();
}

// GETDLG(oCtrl): the dialog a control stands in; a dialog that a plain window owns gives that
// window, and a control outside a dialog its window.
Value getDlg(const Value& control) {
    Value window = ownerOf(control);
    if (!holds(classOf(window), "DIALOG")) return window;
    Value owner = ownerOf(window);
    if (win(owner) && !holds(classOf(owner), "MDI")) return owner;
    return window;
}

// GETWND(oCtrl, cClass): the first window up the owners whose class name holds the text ("MDI").
Value getWnd(const Value& control, const Value& klass) {
    const Text wanted =
        klass.isText() && !klass.text().trimmed().empty() ? klass.text().trimmed().upper() : Text("MDI");
    Value at = ownerOf(control);
    for (int depth = 0; win(at) && depth < 64; ++depth) {
        if (holds(classOf(at), wanted.view())) return at;
        at = ownerOf(at);
    }
    return Value();
}

// GETMDI(oCtrl): the window of the control's dialog.
Value getMdi(const Value& control) {
    return ownerOf(getDlg(control));
}

// VXFOCUS(oCtrl): the focus goes to a created control, its window's last key cleared. What is
// pending is not served first: callers focus an editor they have just opened, whose own posted
// messages must find it as it was made.
Value vxFocus(const Value& control) {
    TWindow* w = win(control);
    if (!w || !w->handle()) return Value();
    xb::Ref<xb::Object> hold(w);
    if (TWindow* p = w->parent()) p->nLastKey = Value(0LL);
    if (w->handle()) w->SetFocus();
    return Value();
}

// DESTROY(oCtrl | aCtrls, lEnd): the controls it holds first; entries and buttons lose their
// blocks; an entry lets its editing go; then the control ends.
bool destroy(Value target, const Value& endArg) {
    const bool end = truth(endArg, true);
    target = target.deref();
    if (target.isArray()) {
        for (const Value& c : target.array().shallowCopy())
            destroy(c, Value(end));
        return true;
    }
    TWindow* w = win(target);
    if (!w) return true;
    xb::Ref<xb::Object> hold(w);
    if (const Value inner = w->aControls.value(); inner.isArray())
        for (const Value& c : inner.array().shallowCopy())
            destroy(c, Value(end));
    const Text klass = classOf(target);
    if (holds(klass, "GET") || holds(klass, "BUTTON") || holds(klass, "BTN")) {
        w->bValid = Value();
        w->bWhen = Value();
    }
    if (holds(klass, "GET") && !holds(klass, "MULTI")) sendTo(target, "oGet", {Value()});
    if (end && w->handle()) xb::runtime().send(target, "End", Args());
    return true;
}

// VXRUNCLICK(oCtrl): a click, posted to the control.
Value vxRunClick(const Value& control) {
    if (TWindow* w = win(control)) w->PostMsg(kit::fm::Click, 0, 0);
    return Value();
}

// SAYACTION(oSay, bAction): the label runs the action on a left click, with the mouse held.
Value sayAction(Value label, const Value& action) {
    TWindow* w = win(label);
    if (!w) return Value();
    if (w->handle()) kit::setCursorShape(w->handle(), 32649);
    w->bLClicked = Value(xb::Block::native(
        [w, action](Args) {
            xb::Ref<xb::Object> hold(w);
            kit::captureMouse(w->handle());
            std::vector<Value> args{Value(xb::Ref<xb::Object>(w))};
            if (action.isBlock()) action.block()(Args(args));
            kit::captureMouse(0);
            return Value();
        },
        "{|| SetCapture( oSay:hWnd ), Eval( bAction, oSay ), ReleaseCapture() }", {label.deref(), action}));
    return Value();
}

// The last control of a window.
TWindow* lastControl(TWindow* window) {
    const Value controls = window ? window->aControls.value() : Value();
    if (!controls.isArray() || controls.array().empty()) return nullptr;
    return win(controls.array()[controls.array().size() - 1]);
}

// SAYTEXTO(cText, oFont, oWnd, nWidth, nHeight, nClrPane, nClrText): the window's last control
// gets the text as its tooltip and a caption above it, 190 x 10 and in navy unless given.
Value sayTexto(const Value& text, const Value& font, const Value& window, const Value& width,
               const Value& height, const Value& pane, const Value& ink) {
    TWindow* parent = win(window);
    if (!parent) parent = win(defaultWindow());
    TWindow* last = lastControl(parent);
    if (!last) return Value();
    xb::Ref<xb::Object> hold(last);
    last->cToolTip = Value(textOf(text));
    // The caption stands just above the control.
    const long long top = last->nTop() > 15 ? last->nTop() - 15 : 0;
    const Value paneColour =
        pane.isNumber() ? pane : (nGris2.value().isNumber() ? nGris2.value() : Value(0xC0C0C0LL));
    const Value inkColour = ink.isNumber() ? ink : Value(8388608LL);
    Value label = core::upcall::callByName("TSAY", {});
    label = sendTo(label, "New",
                   {Value(top), Value(last->nLeft()), Value(number(width, 190)), Value(number(height, 10)),
                    Value(textOf(text)), ui::self(parent), Value(0LL), inkColour, paneColour});
    if (font.isObject()) sendTo(label, "SetFont", {font});
    return label;
}

// SAYTEXTO2(...): the same caption, in black unless given.
Value sayTexto2(const Value& text, const Value& font, const Value& window, const Value& width,
                const Value& height, const Value& pane, const Value& ink) {
    return sayTexto(text, font, window, width, height, pane, ink.isNumber() ? ink : Value(0LL));
}

// BMPTILED(hDC, oWnd, oBmp): the bitmap repeated over the window. The bitmap is a handle, an
// object with one, or a picture file, such as the wallpaper that oVx:oBmp names.
Value bmpTiled(const Value& dc, const Value& window, Value bitmap) {
    TWindow* w = win(window);
    struct Picture {
        long long handle = 0;
        ~Picture() {
            if (handle) kit::deleteBitmap(kit::Bitmap(handle));
        }
    } read;
    if (bitmap.deref().isText() && w && dc.isNumber())
        read.handle = kit::loadPictureFile(Text(host::resolve(bitmap.deref().text().view())));
    const long long h = bitmap.isNumber() ? bitmap.integer()
                        : bitmap.deref().isObject()
                            ? number(xb::runtime().send(bitmap.deref(), "hBitmap", Args()))
                            : read.handle;
    if (!w || !h || !dc.isNumber()) return Value();
    const kit::Point size = kit::bitmapSize(kit::Bitmap(h));
    if (size.x <= 0 || size.y <= 0) return Value();
    const kit::Rect area = kit::clientRect(w->handle());
    for (int y = 0; y < area.height(); y += size.y)
        for (int x = 0; x < area.width(); x += size.x)
            kit::drawBitmap(kit::Dc(dc.integer()), x, y, kit::Bitmap(h));
    return Value();
}

// BITMAPFRAMEEND(): the main window shows no wallpaper.
Value bitmapFrameEnd() {
    if (auto* frame = dynamic_cast<TMdiFrame*>(win(oFrameVx.value()))) {
        kit::setMdiWallpaper(frame->clientHandle(), Text());
        oBmp.setValue(Value());
    }
    return Value();
}

} // namespace

Value mainWindow() {
    const Value useMain = named("lWndMain");
    if (!useMain.isLogical() || useMain.logical()) {
        TWindow* w = windowOf(applicationWindow());
        return w ? Value(xb::Ref<xb::Object>(w)) : Value();
    }
    return named("oWndDefault");
}

void bindMainWindowFunction(xb::Runtime& rt) {
    rt.function("VXWNDMAIN", &mainWindow);
    rt.function("GETDLG", &getDlg);
    rt.function("GETWND", &getWnd);
    rt.function("GETMDI", &getMdi);
    rt.function("VXFOCUS", &vxFocus);
    rt.function("DESTROY", &destroy);
    rt.function("VXRUNCLICK", &vxRunClick);
    rt.function("SAYACTION", &sayAction);
    rt.function("SAYTEXTO", &sayTexto);
    rt.function("SAYTEXTO2", &sayTexto2);
    rt.function("BMPTILED", &bmpTiled);
    rt.function("BITMAPFRAMEEND", &bitmapFrameEnd);
    rt.function("SETDIALOG", [](const Value& on) {
        lSetDialog.setValue(Value(truth(on)));
        return true;
    });
}

} // namespace ui
