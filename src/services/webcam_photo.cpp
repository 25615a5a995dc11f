// tWebCamPhoto and the camera functions beneath it (WCAMGETDRVDESC, WCAMCREAWND, WEBCAMLIST,
// WEBCAMVERSION, WEBCAMDISCONNECT). The cameras are the kit's; a camera's position in the kit's
// list is what a capture driver's index was, so a stored driver name still finds its camera.
#include "core/upcalls.h"
#include "platform/host/path.h"
#include "platform/kit/camera.h"
#include "platform/kit/image_files.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/sound.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "services/services.h"
#include "services/settings.h"
#include "services/webcam.h"
#include "ui/values.h"
#include "ui/window.h"

#include <cmath>

namespace services {

using xb::Args;
using xb::Array;
using xb::Text;
using xb::Value;

namespace {

// A buffer of that many bytes holds one byte less of text: its last one is the zero.
Text inBuffer(Text text, const Value& length) {
    if (const std::size_t zero = text.find('\0'); zero != Text::npos) text = text.substr(0, zero);
    if (length.isNumber()) {
        const long long room = std::max<long long>(0, length.integer() - 1);
        if (text.size() > static_cast<std::size_t>(room))
            text = text.substr(0, static_cast<std::size_t>(room));
    }
    return text;
}

// The camera support is built into the kit: "loading" it is starting the kit once.
void startCameraSupport() {
    kit::start();
}

// Upper-cased and without any blank: how stored driver names are compared.
Text driverKey(const Value& name) {
    Text out;
    if (!name.isText()) return out;
    const Text upper = name.text().upper();
    for (char c : upper.view())
        if (c != ' ') out += c;
    return out;
}

// WCAMGETDRVDESC(nIndex, @cName, nNameLen, @cVersion, nVersionLen): the description of the
// camera at that position (from 0) of the kit's list; false past its end.
bool wcamGetDrvDesc(Args a) {
    startCameraSupport();
    const std::vector<kit::CameraInfo> all = kit::cameras();
    const long long index = ui::number(a[0], -1);
    if (index < 0 || index >= static_cast<long long>(all.size())) return false;
    const kit::CameraInfo& c = all[static_cast<std::size_t>(index)];
    a.store(1, Value(inBuffer(c.name, a[2].isNumber() ? a[2] : Value(255LL))));
    a.store(3, Value(inBuffer(c.version, a[4].isNumber() ? a[4] : Value(255LL))));
    return true;
}

// WCAMCREAWND(cName, nStyle, nX, nY, nWidth, nHeight, hParent, nId): a capture window; 0 when the
// parent is not a live window.
long long wcamCreaWnd(const Value& name, const Value& style, const Value& x, const Value& y,
                      const Value& width, const Value& height, const Value& parent, const Value& id) {
    startCameraSupport();
    kit::WindowRequest w;
    w.caption = name.isText() ? name.text() : Text();
    w.style = static_cast<std::uint32_t>(ui::number(style));
    w.rect = kit::Rect{static_cast<int>(ui::number(y)), static_cast<int>(ui::number(x)),
                       static_cast<int>(ui::number(y) + ui::number(height)),
                       static_cast<int>(ui::number(x) + ui::number(width))};
    w.parent = ui::number(parent);
    w.id = static_cast<int>(ui::number(id));
    if (w.parent == 0 || !kit::isWindow(w.parent)) return 0;
    return kit::createCaptureWindow(w);
}

Value webcamVersion(const Value& driver) {
    const long long n = ui::number(driver);
    if (n < 1) return Value();
    const auto all = kit::cameras();
    if (n > static_cast<long long>(all.size())) return Value();
    return Value(inBuffer(all[static_cast<std::size_t>(n - 1)].version, Value(255LL)));
}

// The exit procedure: a camera left connected lets its device go.
void webcamDisconnect() {
    Value camera = vx::oWebCam_.value();
    if (auto* c = camera.isObject() ? dynamic_cast<TWebCamPhoto*>(camera.object()) : nullptr) {
        xb::Ref<xb::Object> hold(c);
        c->Disconnect();
    }
    vx::oWebCam_.setValue(Value());
}

bool isObject(const Value& v) {
    return v.deref().isObject();
}

} // namespace

Array webcamList() {
    startCameraSupport();
    Array out;
    for (const kit::CameraInfo& c : kit::cameras())
        out.append(Value(inBuffer(c.name, Value(255LL))));
    return out;
}

long long TWebCamPhoto::window() const {
    return hWnd().isNumber() ? hWnd().integer() : 0;
}

long long TWebCamPhoto::driverIndex() const {
    return nDriver().isNumber() ? nDriver().integer() : 0;
}

Value TWebCamPhoto::New(const Value& driver, const Value& select) {
    startCameraSupport();
    vx::DllWebCam.setValue(Value(1LL));
    const Value wanted = driver.isNil() ? vx::cWebCamDriver.value() : driver;
    Array names = webcamList();
    aDrivers = Value(names);
    long long found = 0;
    const Text key = driverKey(wanted);
    for (std::size_t i = 1; i <= names.size() && !key.empty(); ++i)
        if (driverKey(names.at1(i)) == key) {
            found = static_cast<long long>(i);
            break;
        }
    nDriver = Value(found);
    if (found == 0 || ui::truth(select)) nDriver = Value(webcamSelect(found, names));
    vx::oWebCam_.setValue(ui::self(this));
    return ui::self(this);
}

Value TWebCamPhoto::CreateWnd(Value window, const Value& top, const Value& left, const Value& width,
                              const Value& height, const Value& style, const Value&) {
    if (driverIndex() < 1) return Value();
    auto* parent = window.deref().isObject() ? dynamic_cast<ui::TWindow*>(window.deref().object()) : nullptr;
    if (!parent) return Value();
    const long long wanted =
        style.isNumber() ? style.integer()
                         : static_cast<long long>(kit::ws::Visible | kit::ws::Child | kit::ws::Border);
    Array names = aDrivers().isArray() ? aDrivers().array() : Array();
    const long long h = wcamCreaWnd(names.at1(static_cast<std::size_t>(driverIndex())), Value(wanted),
                                    Value(ui::number(left, 0)), Value(ui::number(top, 0)),
                                    Value(ui::number(width, 160)), Value(ui::number(height, 120)),
                                    Value(static_cast<long long>(parent->handle())), Value(0LL));
    hWnd = h ? Value(h) : Value();
    return hWnd();
}

bool TWebCamPhoto::Connect() {
    const long long h = window();
    if (h && driverIndex() >= 1 && kit::captureConnect(h, static_cast<int>(driverIndex() - 1))) {
        Array names = aDrivers().isArray() ? aDrivers().array() : Array();
        vx::cWebCamDriver.setValue(names.at1(static_cast<std::size_t>(driverIndex())));
        kit::captureScale(h, true);
        kit::capturePreviewRate(h, static_cast<int>(nFrameRate()));
        kit::capturePreview(h, true);
        lConnected = true;
        Resize();
        return true;
    }
    lConnected = false;
    hWnd = Value();
    return false;
}

void TWebCamPhoto::Disconnect() {
    if (!lConnected()) return;
    if (kit::captureDisconnect(window())) {
        lConnected = false;
        vx::oWebCam_.setValue(Value());
    }
}

bool TWebCamPhoto::Clipboard(Value image) {
    const kit::Bitmap frame = lConnected() ? kit::captureFrame(window()) : 0;
    const bool copied = frame && kit::setClipboardBitmap(frame);
    kit::deleteBitmap(frame);
    if (copied && isObject(image)) {
        xb::runtime().send(image.deref(), "LoadFromClipboard", Args());
        xb::runtime().send(image.deref(), "Refresh", Args());
    }
    return copied;
}

bool TWebCamPhoto::Save(Value image, const Value& file, const Value& quality) {
    if (!window()) return false;
    kit::showWaitCursor();
    const Text name = file.isText() ? file.text() : Text();
    const std::size_t dot = name.rfind(".");
    const Text extension = dot == Text::npos ? Text() : name.substr(dot + 1).upper();
    const Text path(host::resolve(name.view()));
    // Only a file written by this call counts: one left from before says nothing about this frame.
    bool wrote = false;
    if (extension == "JPG" || extension == "JPEG") {
        if (Clipboard(Value())) {
            const double wanted = quality.isNumber() ? quality.number() : static_cast<double>(nJpgQuality());
            // Bounded before it becomes whole: a huge number has no whole value to bound.
            const double bounded = std::isnan(wanted) ? 10.0 : std::clamp(wanted, 10.0, 100.0);
            nJpgQuality = static_cast<long long>(std::trunc(bounded));
            const kit::Bitmap picture = kit::clipboardBitmap();
            wrote =
                kit::writeImageFile(picture, path, kit::ImageFileType::Jpeg, static_cast<int>(nJpgQuality()));
            kit::deleteBitmap(picture);
        }
    } else if (extension == "BMP") {
        const kit::Bitmap frame = lConnected() ? kit::captureFrame(window()) : 0;
        wrote = frame && kit::writeImageFile(frame, path, kit::ImageFileType::Bmp);
        kit::deleteBitmap(frame);
    }
    kit::processPending();
    kit::playSound(Text(host::resolve("CAMERA.WAV")));
    if (wrote && host::fileExists(name.view())) {
        if (isObject(image)) {
            std::vector<Value> args{Value(), Value(name)};
            xb::runtime().send(image.deref(), "LoadImage", Args(args));
            xb::runtime().send(image.deref(), "Refresh", Args());
        }
        return true;
    }
    core::upcall::callByName("MSGALERT", {Value(Text(" Picture file was no created!"))});
    return false;
}

void TWebCamPhoto::Source() {
    if (lConnected()) kit::captureSourceDialog(window());
}

// The camera's formats to choose from; the one chosen is set and the window fits its frames.
void TWebCamPhoto::Format() {
    if (!lConnected()) return;
    Array names;
    for (const Text& f : kit::captureFormats(window()))
        names.append(Value(f));
    const long long chosen = webcamFormatSelect(names, kit::captureFormatIndex(window()) + 1);
    if (chosen >= 1 && lConnected()) kit::captureSetFormat(window(), static_cast<int>(chosen - 1));
    Resize();
}

// {width, height, live, overlay, scale, {scroll x, scroll y}, default palette, audio hardware,
// capture file, current frame, dropped frames, wave samples, elapsed ms, palette, capturing,
// return code, video buffers, audio buffers}: the capture-status record's fields in its order.
Value TWebCamPhoto::GetStatus() {
    const auto s = kit::captureStatus(window());
    if (!s) return Value();
    return Value(Array{Value(static_cast<long long>(s->width)), Value(static_cast<long long>(s->height)),
                       Value(s->live), Value(false), Value(s->scale), Value(Array{Value(0LL), Value(0LL)}),
                       Value(false), Value(false), Value(false), Value(s->frames), Value(0LL), Value(0LL),
                       Value(s->elapsedMs), Value(0LL), Value(false), Value(0LL), Value(0LL), Value(0LL)});
}

void TWebCamPhoto::Resize() {
    if (!lConnected()) return;
    kit::processPending();
    const auto s = kit::captureStatus(window());
    if (s && s->width > 0 && s->height > 0) {
        const kit::Rect r = kit::windowRect(window());
        kit::moveWindow(window(), r.left, r.top, s->width, s->height);
    }
    kit::processPending();
}

void TWebCamPhoto::End() {
    Disconnect();
}

void bindWebcam(xb::Runtime& rt) {
    rt.defineClass<TWebCamPhoto>("TWEBCAMPHOTO")
        .member("nFrameRate", &TWebCamPhoto::nFrameRate)
        .member("nJpgQuality", &TWebCamPhoto::nJpgQuality)
        .member("hWnd", &TWebCamPhoto::hWnd)
        .member("aDrivers", &TWebCamPhoto::aDrivers)
        .member("nDriver", &TWebCamPhoto::nDriver)
        .member("lConnected", &TWebCamPhoto::lConnected)
        .method("New", &TWebCamPhoto::New)
        .method("CreateWnd", &TWebCamPhoto::CreateWnd)
        .method("Connect", &TWebCamPhoto::Connect)
        .method("Disconnect", &TWebCamPhoto::Disconnect)
        .method("Clipboard", &TWebCamPhoto::Clipboard)
        .method("Save", &TWebCamPhoto::Save)
        .method("Source", &TWebCamPhoto::Source)
        .method("Format", &TWebCamPhoto::Format)
        .method("GetStatus", &TWebCamPhoto::GetStatus)
        .method("Resize", &TWebCamPhoto::Resize)
        .method("End", &TWebCamPhoto::End);
    rt.function("WCAMGETDRVDESC", &wcamGetDrvDesc);
    rt.function("WCAMCREAWND", &wcamCreaWnd);
    rt.function("WEBCAMLIST", &webcamList);
    rt.function("WEBCAMVERSION", &webcamVersion);
    rt.function("WEBCAMDISCONNECT", &webcamDisconnect);
    bindWebcamWindows(rt);
}

} // namespace services
