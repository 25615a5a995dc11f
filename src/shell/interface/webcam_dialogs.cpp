// The webcam's two capture screens for a product's picture: WEBCAM2, a modal dialog that saves
// one frame as a bitmap and shows it in the caller's image control, and WEBCAMIMG, a window with
// a menu and buttons that saves frames as JPEG in the capture file (oVx:cWebCamImg) and hands
// the picture to the installation's PUTFOTO for the target, asking CKSALIR before it leaves one.
#include "core/settings_file.h"
#include "core/upcalls.h"
#include "platform/host/path.h"
#include "platform/kit/messages.h"
#include "platform/xbase/block.h"
#include "services/webcam.h"
#include "shell/interface/interface_parts.h"
#include "shell/interface/settings.h"
#include "ui/control.h"
#include "ui/dialog.h"

#include <ctime>
#include <memory>

namespace shell::interface {

namespace {

namespace ws = kit::ws;

Text stampNow() {
    const std::time_t now = std::time(nullptr);
    char out[32];
    std::strftime(out, sizeof out, "%Y%m%d%H%M%S", std::localtime(&now));
    return Text(out);
}

Value button(long long top, long long left, const char* caption, const Value& parent, Value action) {
    return made("TBUTTON", {Value(top), Value(left), Value(80LL), Value(24LL), Value(Text(caption)), parent,
                            std::move(action)});
}

services::TWebCamPhoto* cameraOf(const Value& v) {
    return v.isObject() ? dynamic_cast<services::TWebCamPhoto*>(v.object()) : nullptr;
}

// A block over the camera and what it keeps.
Value cameraBlock(const std::function<Value(services::TWebCamPhoto&, const Kept&)>& body, const char* source,
                  Kept kept) {
    return keptBlock(
        [body](Args, const Kept& k) {
            services::TWebCamPhoto* cam = cameraOf(k[0]);
            return cam ? body(*cam, k) : Value();
        },
        source, std::move(kept));
}

// Where a name's capture goes: the installation's TEMP folder, never a drive's root.
Text captureFile(const Text& name) {
    return "TEMP\\" + name + ".bmp";
}

// WEBCAM2(cName, oImage): .T. when the user accepted a capture, which the image then shows.
bool webcam2(const Value& nameArg, Value image) {
    const Text name = nameArg.isText() && !nameArg.text().trimmed().empty() ? nameArg.text().trimmed()
                                                                            : "imap" + stampNow();
    const Text file = captureFile(name);
    host::makeFolder("TEMP");
    const Value camera = made("TWEBCAMPHOTO", {});
    if (!cameraOf(camera)) return false;
    std::vector<Value> a(19);
    a[4] = Value(Text("Adquirir imagen del Producto via WebCam"));
    a[13] = Value(true);
    a[17] = Value(725LL);
    a[18] = Value(290LL);
    const Value dialog = made("TDIALOG", std::move(a));
    auto* d = dynamic_cast<ui::TDialog*>(dialog.object());
    if (!d) return false;
    xb::Ref<xb::Object> hold(d);
    auto accepted = std::make_shared<bool>(false);
    const Value shot = made("TIMAGE", {Value(10LL), Value(290LL), Value(180LL), Value(135LL), Value(Text()),
                                       dialog, Value(true)});
    button(205, 10, "Capturar", dialog,
           cameraBlock([](services::TWebCamPhoto& cam,
                          const Kept& k) { return Value(cam.Save(k[1], k[2], Value())); },
                       "{|| oCam:Save( oImage, cFile ) }", {camera, shot, Value(file)}));
    button(205, 100, "Aceptar", dialog,
           cameraBlock(
               [accepted](services::TWebCamPhoto& cam, const Kept& k) {
                   cam.Disconnect();
                   *accepted = true;
                   return send(k[1], "End");
               },
               "{|| oCam:Disconnect(), lOk := .T., oDlg:End() }", {camera, dialog}));
    button(205, 190, "Cancelar", dialog,
           cameraBlock(
               [](services::TWebCamPhoto& cam, const Kept& k) {
                   cam.Disconnect();
                   return send(k[1], "End");
               },
               "{|| oCam:Disconnect(), oDlg:End() }", {camera, dialog}));
    made("TSAY", {Value(236LL), Value(10LL), Value(120LL), Value(20LL), Value(Text("Localizacion fichero ")),
                  dialog});
    const Value field = forms::call("TCONTROL");
    if (auto* f = dynamic_cast<ui::TControl*>(field.object())) {
        f->setBounds(232, 130, 400, 22);
        f->cCaption = Value(file);
        f->place(dialog, "EDIT",
                 ws::Child | ws::Visible | ws::Border | ws::TabStop | kit::style::EditReadOnly);
    }
    const Value init = cameraBlock(
        [](services::TWebCamPhoto& cam, const Kept& k) {
            cam.CreateWnd(k[1], Value(10LL), Value(10LL), Value(260LL), Value(180LL),
                          Value(static_cast<long long>(ws::Child | ws::Visible | ws::Border)),
                          Value(Text("TITLE")));
            cam.Connect();
            return Value();
        },
        "{|| oCam:CreateWnd( oDlg, 10, 10, 260, 180 ), oCam:Connect() }", {camera, dialog});
    std::vector<Value> activate{Value(), Value(), Value(), Value(true), Value(), Value(true), init};
    d->Activate(Args(activate));
    if (cameraOf(camera)) cameraOf(camera)->Disconnect();
    image = image.deref();
    if (*accepted && image.isObject() && host::fileExists(file.view()))
        send(image, "LoadImage", {Value(), Value(file)});
    return *accepted;
}

// The capture file of WEBCAMIMG: oVx:cWebCamImg, else the key WEBCAMIMG of the settings file,
// else TEMP\WEBCAM32.JPG, the picture that PUTFOTO puts into an image control.
Text imageFile() {
    if (const Value set = vx::cWebCamImg.value(); set.isText() && !set.text().trimmed().empty())
        return set.text().trimmed();
    Text file = textOf(core::readIniKey("BRIVANT.INI", "WEBCAMIMG", Value(Text("TEMP\\WEBCAM32.JPG"))));
    vx::cWebCamImg.setValue(Value(file));
    return file;
}

// The capture window's six actions, in the order its menu and buttons show them, each a block
// over the window's state {camera, window, image, taken, target, file}.
struct WebcamActions {
    Value click, save, source, format, cancel, leave;
    std::vector<std::pair<const char*, Value>> listed() const {
        return {{"Click", click},   {"Save/Exit", save}, {"Source", source},
                {"Format", format}, {"Cancel", cancel},  {"Exit", leave}};
    }
};

Value stateBlock(const Array& state, const std::function<void(services::TWebCamPhoto&, const Array&)>& body,
                 const char* source) {
    return cameraBlock(
        [body](services::TWebCamPhoto& cam, const Kept& k) {
            body(cam, k[1].array());
            return Value();
        },
        source, {state[0], Value(state)});
}

// "Click" saves a frame; "Save/Exit" hands the picture to PUTFOTO(uTarget, cFile); "Exit" asks
// CKSALIR(lTaken) first.
WebcamActions webcamActions(const Array& state) {
    WebcamActions w;
    w.click = stateBlock(
        state,
        [](services::TWebCamPhoto& cam, const Array& st) {
            if (cam.Save(st[2], st[5], Value(80LL))) st[3] = Value(true);
        },
        "{|| lTaken := oCam:Save( oImage, cFile, 80 ) }");
    w.save = stateBlock(
        state,
        [](services::TWebCamPhoto& cam, const Array& st) {
            if (truth(st[3])) core::upcall::callByName("PUTFOTO", {st[4], st[5]});
            cam.End();
            send(st[1], "End");
        },
        "{|| PUTFOTO( uTarget, cFile ), oCam:End(), oWnd:End() }");
    w.cancel = stateBlock(
        state,
        [](services::TWebCamPhoto& cam, const Array& st) {
            cam.End();
            send(st[1], "End");
        },
        "{|| oCam:End(), oWnd:End() }");
    w.leave = stateBlock(
        state,
        [](services::TWebCamPhoto& cam, const Array& st) {
            if (!truth(core::upcall::callByName("CKSALIR", {st[3]}))) return;
            cam.End();
            send(st[1], "End");
        },
        "{|| If( CKSALIR( lTaken ), ( oCam:End(), oWnd:End() ), ) }");
    w.source = stateBlock(
        state, [](services::TWebCamPhoto& cam, const Array&) { cam.Source(); }, "{|| oCam:Source() }");
    w.format = stateBlock(
        state, [](services::TWebCamPhoto& cam, const Array&) { cam.Format(); }, "{|| oCam:Format() }");
    return w;
}

// The window with the actions as its menu.
Value webcamWindow(const WebcamActions& actions) {
    using core::upcall::callByName;
    const Value menu = callByName("MENUBEGIN", {Value(false), Value(false), Value()});
    for (const auto& [prompt, action] : actions.listed())
        callByName("MENUADDITEM", {Value(Text(prompt)), Value(), Value(false), Value(true), action});
    callByName("MENUEND", {});
    std::vector<Value> a(21);
    a[0] = Value(2LL);
    a[1] = Value(2LL);
    a[2] = Value(24LL);
    a[3] = Value(80LL);
    a[4] = Value(Text("WebCam"));
    a[6] = menu;
    return made("TWINDOW", std::move(a));
}

// WEBCAMIMG(uTarget): the capture window, the picture taken beside the camera's view and the
// actions under it, two buttons a row.
Value webcamImg(Value target) {
    const Text file = imageFile();
    if (const auto slash = file.view().rfind('\\'); slash != std::string_view::npos)
        host::makeFolder(file.view().substr(0, slash));
    const Value camera = made("TWEBCAMPHOTO", {});
    if (!cameraOf(camera)) return Value();
    const Array state{camera, Value(), Value(), Value(false), target.deref(), Value(file)};
    const WebcamActions actions = webcamActions(state);
    Value window = webcamWindow(actions);
    if (!window.isObject()) return Value();
    state[1] = window;
    state[2] = made("TIMAGE", {Value(10LL), Value(330LL), Value(240LL), Value(180LL), Value(Text()), window,
                               Value(true)});
    long long at = 0;
    for (const auto& [caption, action] : actions.listed()) {
        button(200 + at / 2 * 30, 330 + at % 2 * 90, caption, window, action);
        ++at;
    }
    setMemberOf(window, "bInit",
                stateBlock(
                    state,
                    [](services::TWebCamPhoto& cam, const Array& st) {
                        cam.CreateWnd(st[1], Value(10LL), Value(10LL), Value(300LL), Value(240LL), Value(),
                                      Value());
                        cam.Connect();
                    },
                    "{|| oCam:CreateWnd( oWnd, 10, 10, 300, 240 ), oCam:Connect() }"));
    send(window, "Activate");
    return window;
}

} // namespace

void bindWebcamDialogs(xb::Runtime& rt) {
    rt.function("WEBCAM2", &webcam2);
    rt.function("WEBCAMIMG", &webcamImg);
}

} // namespace shell::interface
