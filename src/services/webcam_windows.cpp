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

bool cksalir(const Value& taken) {
    if (!ui::truth(taken)) return true;
    return ui::truth(core::upcall::callByName(
        "MSGNOYES", {Value(Text("The picture will not be saved. Are you sure to quit?"))}));
}

// PUTFOTO(oImage, cFile): the picture of cFile (by default the capture window's) into the image.
bool putfoto(const Value& image, const Value& fileGiven) {
    const Text file = fileGiven.deref().isText() && !fileGiven.deref().text().trimmed().empty()
                          ? fileGiven.deref().text().trimmed()
                          : Text(kMdiPicture);
    if (host::fileExists(file.view()) && image.deref().isObject()) {
        std::vector<Value> args{Value(), Value(file)};
        xb::runtime().send(image.deref(), "LoadImage", Args(args));
    }
    return true;
}

// WEBCAM(cName): the dialog with the live picture, "Capturar" saving the frame as
// TEMP\<cName>.bmp and showing it; .T. when the user accepted.
bool webcam(const Value& nameValue) {
    const Text name =
        nameValue.isText() && !nameValue.text().empty() ? nameValue.text() : "imap" + stampNow();
    const Text file = "TEMP\\" + name + ".bmp";
    Value camera = ui::newObject("TWEBCAMPHOTO", {});
    if (!cameraOf(camera)) return false;
    // Each block keeps the camera alive while it runs: another camera may take oVx:oWebCam_.
    auto withCamera = [camera](auto body) {
        return [camera, body] {
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            Value hold = camera; // outlives the block
            return body(*cameraOf(hold));
        };
    };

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
           block(withCamera([image, file](TWebCamPhoto& cam) {
                     return Value(cam.Save(image, Value(file), Value()));
                 }),
                 "{|| oCam:Save(oImage, cFile) }"));
    button(262, 95, 70, 24, "Aceptar", dialog,
           block(withCamera([d, accepted](TWebCamPhoto& cam) {
                     cam.Disconnect();
                     *accepted = true;
                     return d->End({});
                 }),
                 "{|| oCam:Disconnect(), oDlg:End() }"));
    button(262, 170, 70, 24, "Cancelar", dialog,
           block(withCamera([d](TWebCamPhoto& cam) {
                     cam.Disconnect();
                     return d->End({});
                 }),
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
        withCamera([dialog](TWebCamPhoto& cam) {
            cam.CreateWnd(dialog, Value(10LL), Value(10LL), Value(320LL), Value(240LL),
                          Value(static_cast<long long>(kit::ws::Child | kit::ws::Visible | kit::ws::Border)),
                          Value(Text("TITLE")));
            cam.Connect();
            return Value();
        }),
        "{|| oCam:CreateWnd(oDlg, ...), oCam:Connect() }");
    ui::sendTo(*d, "Activate", {Value(), Value(), Value(), Value(true), Value(), Value(true), init});
    if (*accepted) {
        const bool exists = host::fileExists(file.view());
        core::upcall::callByName(
            "MSGINFO", {Value(file + "\r\n" + (exists ? "El fichero existe" : "El fichero no existe"))});
    }
    return *accepted;
}

// What WEBCAMMDI's blocks share, in an array of the script heap: the window keeps its blocks, each
// block keeps the array and the array keeps the window, a cycle that the collector sees and frees
// once the window is gone.
enum MdiSlot : std::size_t { kCamera, kWindow, kImage, kClickButton, kSaveButton, kSaveItem, kTaken, kSlots };

// A block over that state. The body reads the state through the block's own hold on it, and keeps
// the camera and the window alive while it runs: clearing or replacing oVx:oWebCam_ (another
// capture window, the camera's own Disconnect) then frees nothing in use.
Value stateBlock(const Array& state, std::function<Value(const Array&, TWebCamPhoto&)> body,
                 const char* text) {
    xb::ArrayData* data = state.data();
    return Value(xb::Block::native(
        [data, body = std::move(body)](Args) {
            const Array st = Array(xb::Ref<xb::ArrayData>(data));
            const Value camera = st[kCamera];
            [[maybe_unused]] const Value window = st[kWindow];
            TWebCamPhoto* cam = cameraOf(camera);
            return cam ? body(st, *cam) : Value();
        },
        text, {Value(state)}));
}

// The capture window's actions, each a block over the window's state.
struct MdiActions {
    Value click, finish, leave, source, format;
};

MdiActions mdiActions(const Array& state) {
    auto click = [](const Array& st, TWebCamPhoto& cam) {
        if (cam.Save(st[kImage], Value(Text(kMdiPicture)), Value(80LL))) {
            st[kTaken] = Value(true);
            for (const Value& v : {st[kSaveButton], st[kSaveItem]})
                if (v.isObject()) xb::runtime().send(v, "Enable", Args());
        }
        if (st[kWindow].isObject()) xb::runtime().send(st[kWindow], "Refresh", Args());
        return Value();
    };
    auto finish = [](const Array& st, TWebCamPhoto& cam) {
        cam.End();
        endWindow(st[kWindow]);
        return Value();
    };
    auto leave = [finish](const Array& st, TWebCamPhoto& cam) {
        if (cksalir(st[kTaken])) finish(st, cam);
        return Value();
    };
    auto source = [](const Array&, TWebCamPhoto& cam) {
        cam.Source();
        return Value();
    };
    auto format = [](const Array&, TWebCamPhoto& cam) {
        cam.Format();
        return Value();
    };
    return MdiActions{
        stateBlock(state, click, "{|| Click() }"), stateBlock(state, finish, "{|| oCam:End(), oWnd:End() }"),
        stateBlock(state, leave, "{|| iif(CKSALIR(lTaken), (oCam:End(), oWnd:End()), NIL) }"),
        stateBlock(state, source, "{|| oCam:Source() }"), stateBlock(state, format, "{|| oCam:Format() }")};
}

// File (Click, Save/Exit, disabled until a picture is taken), Setup (Source, Format), Cancel and
// Exit.
Value mdiMenu(const Array& state, const MdiActions& act) {
    using core::upcall::callByName;
    auto item = [](const char* prompt, Value action, bool active = true) {
        return callByName("MENUADDITEM",
                          {Value(Text(prompt)), Value(), Value(false), Value(active), std::move(action)});
    };
    Value menu = callByName("MENUBEGIN", {Value(false), Value(false), Value()});
    item("File", Value());
    callByName("MENUBEGIN", {Value(true)});
    item("Click", act.click);
    state[kSaveItem] = item("Save/Exit", act.finish, false);
    callByName("MENUEND", {});
    item("Setup", Value());
    callByName("MENUBEGIN", {Value(true)});
    item("Source", act.source);
    item("Format", act.format);
    callByName("MENUEND", {});
    item("Cancel", act.finish);
    item("Exit", act.leave);
    callByName("MENUEND", {});
    return menu;
}

// The picture taken and the buttons: "Click" under the camera's view, the others in the side
// column, which keeps within the window's width.
void mdiControls(const Array& state, const Value& window, const MdiActions& act) {
    state[kImage] = ui::newObject("TIMAGE", {Value(25LL), Value(380LL), Value(160LL), Value(120LL),
                                             Value(Text()), window, Value(true)});
    state[kClickButton] = button(288, 176, 85, 22, "Click", window, act.click);
    state[kSaveButton] = button(156, 480, 85, 22, "Save/Exit", window, act.finish);
    if (auto* b = dynamic_cast<ui::TWindow*>(state[kSaveButton].object())) b->Disable();
    button(188, 480, 85, 22, "Cancel", window, act.leave);
    button(220, 480, 85, 22, "Source", window, act.source);
    button(252, 480, 85, 22, "Format", window, act.format);
}

// WEBCAMMDI(): the capture window with its menu and buttons; "Click" saves TEMP\WEBCAM32.JPG.
void webcamMdi() {
    Value camera = ui::newObject("TWEBCAMPHOTO", {});
    if (!cameraOf(camera)) return;
    const Array state(static_cast<std::size_t>(kSlots));
    state[kCamera] = camera;
    state[kTaken] = Value(false);
    const MdiActions act = mdiActions(state);
    std::vector<Value> a(21);
    a[0] = Value(2LL);
    a[1] = Value(2LL);
    a[2] = Value(28LL);
    a[3] = Value(75LL);
    a[4] = Value(Text("WebCam"));
    a[6] = mdiMenu(state, act);
    a[12] = Value(0LL);
    a[13] = Value(static_cast<long long>(kit::systemColour(15)));
    const Value window = ui::newObject("TWINDOW", std::move(a));
    auto* w = dynamic_cast<ui::TWindow*>(window.object());
    if (!w) return;
    state[kWindow] = window;
    mdiControls(state, window, act);
    w->bInit = stateBlock(
        state,
        [](const Array& st, TWebCamPhoto& cam) {
            cam.CreateWnd(st[kWindow], Value(25LL), Value(5LL), Value(300LL), Value(220LL), Value(), Value());
            cam.Connect();
            // The keys go to "Click" from the start: Enter or Space takes a picture.
            if (auto* b = dynamic_cast<ui::TWindow*>(st[kClickButton].object())) kit::setFocus(b->handle());
            return Value();
        },
        "{|| oCam:CreateWnd(oWnd, 25, 5, 300, 220), oCam:Connect() }");
    ui::sendTo(*w, "Activate", {});
}

// A modal chooser of one name among several: a combo starting on `initial` (from 1; the first
// when out of range) and the buttons `ok` and "Cancel". The position chosen, 0 when cancelled.
long long chooseOne(const char* title, const Array& names, long long initial, const char* ok) {
    auto chosen = std::make_shared<long long>(
        initial >= 1 && initial <= static_cast<long long>(names.size()) ? initial : 1);
    auto result = std::make_shared<long long>(0);
    std::vector<Value> a(19);
    a[0] = Value(0LL);
    a[1] = Value(0LL);
    a[2] = Value(6LL);
    a[3] = Value(40LL);
    a[4] = Value(Text(title));
    Value dialog = ui::newObject("TDIALOG", std::move(a));
    auto* d = dynamic_cast<ui::TDialog*>(dialog.object());
    if (!d) return 0;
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
    c[3] = Value(names);
    c[4] = Value(290LL);
    c[5] = Value(120LL);
    c[6] = dialog;
    c[12] = Value(true);
    ui::newObject("TCOMBOBOX", std::move(c));
    button(40, 150, 70, 24, ok, dialog,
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

} // namespace

long long webcamSelect(long long fallback, const Array& drivers) {
    if (drivers.size() == 0) {
        core::upcall::callByName("MSGALERT", {Value(Text("No Webcams"))});
        return 0;
    }
    const long long chosen = chooseOne("Select webcam", drivers, fallback, "Select");
    return chosen ? chosen : fallback;
}

long long webcamFormatSelect(const Array& formats, long long current) {
    if (formats.size() == 0) {
        core::upcall::callByName("MSGINFO", {Value(Text("This camera offers no settings of its own."))});
        return 0;
    }
    return chooseOne("Video Format", formats, current, "OK");
}

void bindWebcamWindows(xb::Runtime& rt) {
    rt.function("WEBCAMSELECT", [](const Value& fallback, const Value& drivers) {
        return webcamSelect(ui::number(fallback), drivers.isArray() ? drivers.array() : webcamList());
    });
    rt.function("CKSALIR", &cksalir);
    rt.function("PUTFOTO", &putfoto);
    rt.function("WEBCAM", &webcam);
    rt.function("WEBCAMMDI", &webcamMdi);
}

} // namespace services
