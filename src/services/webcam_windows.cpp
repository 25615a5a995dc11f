// The webcam's screens: WEBCAMSELECT (the camera chooser), WEBCAM (a modal capture dialog that
// saves one picture in TEMP), WEBCAMMDI (a capture window with a menu, whose picture PUTFOTO
// puts into an image control afterwards) and CKSALIR (its question before leaving a picture).
#include "core/upcalls.h"
#include "platform/host/path.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "services/webcam.h"
#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/message_boxes.h"
#include "ui/values.h"
#include "ui/window.h"

#include <ctime>
#include <memory>

namespace services {

using xb::Args;
using xb::Array;
using xb::Text;
using xb::Value;

namespace {

// The picture of WEBCAMMDI: in the installation's TEMP folder, never a drive's root.
constexpr const char* kMdiPicture = "TEMP\\WEBCAM32.JPG";

Value block(std::function<Value()> body, const char* text) {
    return Value(xb::Block::native([body = std::move(body)](Args) { return body(); }, text, {}));
}

Value button(long long top, long long left, long long width, long long height, const char* caption,
             const Value& parent, Value action) {
    return ui::newObject("TBUTTON", {Value(top), Value(left), Value(width), Value(height),
                                     Value(Text(caption)), parent, std::move(action)});
}

TWebCamPhoto* cameraOf(const Value& v) {
    return v.isObject() ? dynamic_cast<TWebCamPhoto*>(v.object()) : nullptr;
}

void endWindow(const Value& window) {
    if (window.isObject()) xb::runtime().send(window, "End", Args());
}

Text stampNow() {
    const std::time_t now = std::time(nullptr);
    char out[32];
    std::strftime(out, sizeof out, "%Y%m%d%H%M%S", std::localtime(&now));
    return Text(out);
}

bool cksalir(Value taken) {
    if (!ui::truth(taken)) return true;
    return ui::truth(core::upcall::callByName(
        "MSGNOYES", {Value(Text("The picture will not be saved. Are you sure to quit?"))}));
}

bool putfoto(Value image) {
    if (host::fileExists(kMdiPicture) && image.deref().isObject()) {
        std::vector<Value> args{Value(), Value(Text(kMdiPicture))};
        xb::runtime().send(image.deref(), "LoadImage", Args(args));
    }
    return true;
}

// WEBCAM(cName): the dialog with the live picture, "Capturar" saving the frame as
// TEMP\<cName>.bmp and showing it; .T. when the user accepted.
bool webcam(Value nameValue) {
    const Text name =
        nameValue.isText() && !nameValue.text().empty() ? nameValue.text() : "imap" + stampNow();
    const Text file = "TEMP\\" + name + ".bmp";
    Value camera = ui::newObject("TWEBCAMPHOTO", {});
    TWebCamPhoto* cam = cameraOf(camera);
    if (!cam) return false;

    std::vector<Value> a(19);
    a[4] = Value(Text("Lectura de imagen del Producto Desde WebCam 2"));
    a[17] = Value(775LL);
    a[18] = Value(390LL);
    Value dialog = ui::newObject("TDIALOG", std::move(a));
    auto* d = dynamic_cast<ui::TDialog*>(dialog.object());
    if (!d) return false;
    xb::Ref<xb::Object> hold(d);
    auto accepted = std::make_shared<bool>(false);

    // The live picture stands at the left (10, 10, as large as a frame); the picture taken,
    // the buttons and the file's place beside and below it.
    Value image = ui::newObject("TIMAGE", {Value(10LL), Value(360LL), Value(200LL), Value(150LL),
                                           Value(Text()), dialog, Value(true)});
    button(262, 20, 70, 24, "Capturar", dialog,
           block([cam, image, file] { return Value(cam->Save(image, Value(file), Value())); },
                 "{|| oCam:Save(oImage, cFile) }"));
    button(262, 95, 70, 24, "Aceptar", dialog,
           block(
               [cam, d, accepted] {
                   cam->Disconnect();
                   *accepted = true;
                   return d->End({});
               },
               "{|| oCam:Disconnect(), oDlg:End() }"));
    button(262, 170, 70, 24, "Cancelar", dialog,
           block(
               [cam, d] {
                   cam->Disconnect();
                   return d->End({});
               },
               "{|| oCam:Disconnect(), oDlg:End() }"));
    ui::newObject("TSAY", {Value(266LL), Value(360LL), Value(110LL), Value(20LL),
                           Value(Text("Localizacion fichero ")), dialog});
    Value field = core::upcall::callByName("TCONTROL", {});
    if (auto* f = dynamic_cast<ui::TControl*>(field.object())) {
        f->setBounds(262, 470, 280, 22);
        f->cCaption = Value(file);
        f->place(dialog, "EDIT",
                 kit::ws::Child | kit::ws::Visible | kit::ws::Border | kit::ws::TabStop |
                     kit::style::EditReadOnly);
    }
    Value init = block(
        [cam, dialog] {
            cam->CreateWnd(dialog, Value(10LL), Value(10LL), Value(320LL), Value(240LL),
                           Value(static_cast<long long>(kit::ws::Child | kit::ws::Visible | kit::ws::Border)),
                           Value(Text("TITLE")));
            cam->Connect();
            return Value();
        },
        "{|| oCam:CreateWnd(oDlg, ...), oCam:Connect() }");
    ui::sendTo(*d, "Activate", {Value(), Value(), Value(), Value(true), Value(), Value(true), init});
    if (*accepted) {
        const bool exists = host::fileExists(file.view());
        core::upcall::callByName(
            "MSGINFO", {Value(file + "\r\n" + (exists ? "El fichero existe" : "El fichero no existe"))});
    }
    return *accepted;
}

// WEBCAMMDI(): the capture window with its menu and buttons; "Click" saves TEMP\WEBCAM32.JPG.
void webcamMdi() {
    Value camera = ui::newObject("TWEBCAMPHOTO", {});
    TWebCamPhoto* cam = cameraOf(camera);
    if (!cam) return;
    struct State {
        Value window, image, saveButton, saveItem;
        bool taken = false;
    };
    auto s = std::make_shared<State>();
    auto click = [cam, s] {
        if (cam->Save(s->image, Value(Text(kMdiPicture)), Value(80LL))) {
            s->taken = true;
            for (const Value& v : {s->saveButton, s->saveItem})
                if (v.isObject()) xb::runtime().send(v, "Enable", Args());
        }
        if (s->window.isObject()) xb::runtime().send(s->window, "Refresh", Args());
        return Value();
    };
    auto finish = [cam, s] {
        cam->End();
        endWindow(s->window);
        return Value();
    };
    auto leave = [s, finish] {
        if (cksalir(Value(s->taken))) finish();
        return Value();
    };
    auto source = [cam] {
        cam->Source();
        return Value();
    };
    auto format = [cam] {
        cam->Format();
        return Value();
    };
    using core::upcall::callByName;
    auto item = [](const char* prompt, Value action, bool active = true) {
        return callByName("MENUADDITEM",
                          {Value(Text(prompt)), Value(), Value(false), Value(active), std::move(action)});
    };
    Value menu = callByName("MENUBEGIN", {Value(false), Value(false), Value()});
    item("File", Value());
    callByName("MENUBEGIN", {Value(true)});
    item("Click", block(click, "{|| Click() }"));
    s->saveItem = item("Save/Exit", block(finish, "{|| oCam:End(), oWnd:End() }"), false);
    callByName("MENUEND", {});
    item("Setup", Value());
    callByName("MENUBEGIN", {Value(true)});
    item("Source", block(source, "{|| oCam:Source() }"));
    item("Format", block(format, "{|| oCam:Format() }"));
    callByName("MENUEND", {});
    item("Cancel", block(finish, "{|| oCam:End(), oWnd:End() }"));
    item("Exit", block(leave, "{|| iif(CKSALIR(lTaken), (oCam:End(), oWnd:End()), NIL) }"));
    callByName("MENUEND", {});

    std::vector<Value> a(21);
    a[0] = Value(2LL);
    a[1] = Value(2LL);
    a[2] = Value(28LL);
    a[3] = Value(75LL);
    a[4] = Value(Text("WebCam"));
    a[6] = menu;
    a[12] = Value(0LL);
    a[13] = Value(static_cast<long long>(kit::systemColour(15)));
    s->window = ui::newObject("TWINDOW", std::move(a));
    auto* w = dynamic_cast<ui::TWindow*>(s->window.object());
    if (!w) return;
    xb::Ref<xb::Object> hold(w);
    const Value& window = s->window;
    s->image = ui::newObject("TIMAGE", {Value(25LL), Value(380LL), Value(160LL), Value(120LL), Value(Text()),
                                        window, Value(true)});
    // The side column keeps within the window's width.
    Value clickButton = button(288, 176, 85, 22, "Click", window, block(click, "{|| Click() }"));
    s->saveButton =
        button(156, 480, 85, 22, "Save/Exit", window, block(finish, "{|| oCam:End(), oWnd:End() }"));
    if (auto* b = dynamic_cast<ui::TWindow*>(s->saveButton.object())) b->Disable();
    button(188, 480, 85, 22, "Cancel", window,
           block(leave, "{|| iif(CKSALIR(lTaken), (oCam:End(), oWnd:End()), NIL) }"));
    button(220, 480, 85, 22, "Source", window, block(source, "{|| oCam:Source() }"));
    button(252, 480, 85, 22, "Format", window, block(format, "{|| oCam:Format() }"));
    w->bInit = block(
        [cam, s, clickButton] {
            cam->CreateWnd(s->window, Value(25LL), Value(5LL), Value(300LL), Value(220LL), Value(), Value());
            cam->Connect();
            // The keys go to "Click" from the start: Enter or Space takes a picture.
            if (auto* b = dynamic_cast<ui::TWindow*>(clickButton.object())) kit::setFocus(b->handle());
            return Value();
        },
        "{|| oCam:CreateWnd(oWnd, 25, 5, 300, 220), oCam:Connect() }");
    ui::sendTo(*w, "Activate", {});
    // The window's blocks hold the state, the state holds the window: let go of it once closed.
    if (!kit::isWindow(w->handle())) *s = State{};
}

} // namespace

long long webcamSelect(long long fallback, const Array& drivers) {
    if (drivers.size() == 0) {
        core::upcall::callByName("MSGALERT", {Value(Text("No Webcams"))});
        return 0;
    }
    auto chosen = std::make_shared<long long>(
        fallback >= 1 && fallback <= static_cast<long long>(drivers.size()) ? fallback : 1);
    auto result = std::make_shared<long long>(fallback);
    std::vector<Value> a(19);
    a[0] = Value(0LL);
    a[1] = Value(0LL);
    a[2] = Value(6LL);
    a[3] = Value(40LL);
    a[4] = Value(Text("Select webcam"));
    Value dialog = ui::newObject("TDIALOG", std::move(a));
    auto* d = dynamic_cast<ui::TDialog*>(dialog.object());
    if (!d) return fallback;
    xb::Ref<xb::Object> hold(d);
    Value setGet(xb::Block::native(
        [chosen](Args args) {
            if (args.size() > 0 && args[0].isNumber()) *chosen = args[0].integer();
            return Value(*chosen);
        },
        "{|u| iif(u == NIL, nAt, nAt := u) }", {}));
    std::vector<Value> c(21);
    c[0] = Value(10LL);
    c[1] = Value(10LL);
    c[2] = setGet;
    c[3] = Value(drivers);
    c[4] = Value(290LL);
    c[5] = Value(120LL);
    c[6] = dialog;
    c[12] = Value(true);
    ui::newObject("TCOMBOBOX", std::move(c));
    button(40, 150, 70, 24, "Select", dialog,
           block(
               [d, chosen, result] {
                   *result = *chosen;
                   return d->End({});
               },
               "{|| nResult := oCbx:nAt, oDlg:End() }"));
    button(40, 226, 70, 24, "Cancel", dialog, block([d] { return d->End({}); }, "{|| oDlg:End() }"));
    ui::sendTo(*d, "Activate", {Value(), Value(), Value(), Value(true)});
    return *result;
}

void bindWebcamWindows(xb::Runtime& rt) {
    rt.function("WEBCAMSELECT", [](Value fallback, Value drivers) {
        return webcamSelect(ui::number(fallback), drivers.isArray() ? drivers.array() : webcamList());
    });
    rt.function("CKSALIR", &cksalir);
    rt.function("PUTFOTO", &putfoto);
    rt.function("WEBCAM", &webcam);
    rt.function("WEBCAMMDI", &webcamMdi);
}

} // namespace services
