// Cameras through Qt Multimedia, and the capture windows that show them (see camera.h).
#include "platform/kit/camera.h"

#include "platform/kit/bitmap_side.h"
#include "platform/kit/camera_source.h"
#include "platform/kit/message_box.h"
#include "platform/kit/qt_side.h"

#include <QCamera>
#include <QCameraDevice>
#include <QElapsedTimer>
#include <QEvent>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace kit {

namespace detail {

namespace {

// Built on first use, so it is ready however early setCameraProvider runs; until then its
// callbacks are empty, which is why callers test `list` and `open` before calling them.
CameraProvider& provider() {
    static CameraProvider p;
    return p;
}

// A camera of Qt Multimedia: its frames come through a video sink of a capture session.
class QtCamera : public CameraSource {
public:
    explicit QtCamera(const QCameraDevice& device)
        : device_(device) {}
    ~QtCamera() override { stop(); }

    // False leaves nothing behind: stop() drops all three parts again. The sink is also the
    // context of the connection, so no frame is handed on once the sink is gone.
    bool start(std::function<void(const QImage&)> frame) override {
        camera_ = std::make_unique<QCamera>(device_);
        sink_ = std::make_unique<QVideoSink>();
        session_ = std::make_unique<QMediaCaptureSession>();
        session_->setCamera(camera_.get());
        session_->setVideoSink(sink_.get());
        QObject::connect(sink_.get(), &QVideoSink::videoFrameChanged, sink_.get(),
                         [frame](const QVideoFrame& f) {
                             // A frame that cannot be turned into an image comes out null and is
                             // dropped, so the receiver gets only images with pixels.
                             QImage image = f.toImage();
                             if (!image.isNull()) frame(image);
                         });
        camera_->start();
        if (camera_->error() != QCamera::NoError || !camera_->isAvailable()) {
            stop();
            return false;
        }
        return true;
    }
    // The session goes first because it holds plain pointers to the sink and the camera. Calling
    // this twice, or before start(), does nothing.
    void stop() override {
        if (camera_) camera_->stop();
        session_.reset();
        sink_.reset();
        camera_.reset();
    }
    // The order is that of the device's own list, so a position here is the index setFormat takes.
    // A line reads like "1280x720 30 fps".
    std::vector<xb::Text> formats() const override {
        std::vector<xb::Text> out;
        for (const QCameraFormat& f : device_.videoFormats())
            out.push_back(fromQt(QString("%1x%2 %3 fps")
                                     .arg(f.resolution().width())
                                     .arg(f.resolution().height())
                                     .arg(f.maxFrameRate())));
        return out;
    }
    // Works only between start() and stop(), as the format belongs to the running camera. The
    // format is read back, so one the camera did not take counts as a failure.
    bool setFormat(int format) override {
        const QList<QCameraFormat> all = device_.videoFormats();
        if (!camera_ || format < 0 || format >= all.size()) return false;
        camera_->setCameraFormat(all[format]);
        return camera_->cameraFormat() == all[format];
    }

private:
    QCameraDevice device_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QVideoSink> sink_;
    // Declared last so that it is destroyed first, before the sink and camera it points to.
    std::unique_ptr<QMediaCaptureSession> session_;
};

// What a capture window holds beside its record: the camera, the last frame and the switches.
// It lives as a child object of the window's widget, so that it ends with the window.
class Capture : public QObject {
public:
    explicit Capture(QWidget* widget)
        : QObject(widget) {
        widget->installEventFilter(this);
    }
    ~Capture() override { disconnect(); }

    Handle handle = 0;
    std::unique_ptr<CameraSource> source;
    QImage frame;
    bool preview = false, scale = false;
    // Least time in milliseconds between two drawn frames; 66 gives about 15 a second.
    int rate = 66;
    int format = -1; // set last, from 0; -1: the camera's default
    // Counts the frames received since the last connect, drawn or not.
    long long frames = 0;
    QElapsedTimer sinceConnect, sinceDrawn;

    // Hides QObject's function of the same name: inside this class a plain disconnect() releases
    // the camera.
    void disconnect() {
        if (source) source->stop();
        source.reset();
    }
    // Each frame is kept and counted, but the preview moves on only when `rate` has passed. With
    // 66 and frames every 33 ms, those at 0 and 66 are drawn and the one at 33 is not. An invalid
    // timer lets the first frame through at once.
    void take(const QImage& image) {
        frame = image.convertToFormat(QImage::Format_RGB32);
        ++frames;
        if (preview && (!sinceDrawn.isValid() || sinceDrawn.elapsed() >= rate)) {
            sinceDrawn.restart();
            shown = frame;
            draw();
        }
    }
    // Looks the window up by handle each time, so a window already gone is passed over; update()
    // only asks for a later paint.
    void draw() {
        if (Record* r = find(handle); r && r->widget) r->widget->update();
    }

    // Kept apart from `frame`, so a repaint between two draws repeats the same picture while
    // captureFrame still gets the newest one.
    QImage shown; // the frame the preview shows

protected:
    // The window paints the frame itself, over whatever its image holds: no erase of the image
    // between two frames can blank the picture.
    bool eventFilter(QObject* watched, QEvent* e) override {
        // False passes other events on to the widget; the true below keeps the widget's own
        // painting from running over the picture.
        if (e->type() != QEvent::Paint) return false;
        auto* w = static_cast<QWidget*>(watched);
        QPainter p(w);
        p.fillRect(w->rect(), Qt::black);
        if (preview && !shown.isNull()) {
            // Scaling fills the whole window without keeping proportions; otherwise the frame sits
            // at the top left in its own size and is cut at the edges.
            if (scale)
                p.drawImage(w->rect(), shown);
            else
                p.drawImage(0, 0, shown);
        }
        return true;
    }
};

// The widget owns each Capture; the map only watches it, and its pointer turns null when the
// widget deletes it.
std::map<Handle, QPointer<Capture>>& captures() {
    static auto* m = new std::map<Handle, QPointer<Capture>>();
    return *m;
}

// Entries of ended windows are removed here, on the next lookup.
Capture* captureOf(Handle h) {
    auto it = captures().find(h);
    if (it == captures().end()) return nullptr;
    if (!it->second || !isWindow(h)) {
        captures().erase(it);
        return nullptr;
    }
    return it->second.data();
}

} // namespace

void setCameraProvider(CameraProvider p) {
    provider() = std::move(p);
}

} // namespace detail

using namespace detail;

// Qt's cameras come first, then the provider's; captureConnect counts in the same order.
std::vector<CameraInfo> cameras() {
    start();
    std::vector<CameraInfo> out;
    for (const QCameraDevice& d : QMediaDevices::videoInputs())
        out.push_back({fromQt(d.description()), fromQt(QString::fromUtf8(d.id()))});
    if (provider().list)
        for (CameraInfo& c : provider().list())
            out.push_back(std::move(c));
    return out;
}

Handle createCaptureWindow(const WindowRequest& wanted) {
    WindowRequest w = wanted;
    w.className = "CAPTURE";
    Handle h = createWindow(w);
    Record* r = find(h);
    if (!r || !r->widget) return 0;
    auto* c = new Capture(r->widget.data());
    c->handle = h;
    captures()[h] = c;
    return h;
}

bool captureConnect(Handle h, int camera) {
    Capture* c = captureOf(h);
    if (!c || camera < 0) return false;
    // The old camera is released before the new one is opened, so a failed connect leaves the
    // window with none.
    c->disconnect();
    std::unique_ptr<CameraSource> source;
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    // With two Qt cameras, index 3 becomes the provider's camera 1.
    if (camera < inputs.size())
        source = std::make_unique<QtCamera>(inputs[camera]);
    else if (provider().open)
        source = provider().open(camera - static_cast<int>(inputs.size()));
    if (!source) return false;
    source->setRate(c->rate);
    c->frame = QImage();
    c->shown = QImage();
    c->frames = 0;
    c->format = -1;
    c->sinceConnect.start();
    c->sinceDrawn.invalidate();
    // Frames can arrive after the window has ended, and it may end during start() itself; this
    // pointer then reads null, where `c` would dangle.
    QPointer<Capture> alive(c);
    if (!source->start([alive](const QImage& image) {
            if (alive) alive->take(image);
        }))
        return false;
    // The source may have delivered its first frame already; it is kept either way.
    if (!alive) return false;
    c->source = std::move(source);
    return true;
}

// The last frame stays, so captureStatus still gives its size, but the window turns black.
bool captureDisconnect(Handle h) {
    Capture* c = captureOf(h);
    if (!c || !c->source) return false;
    c->disconnect();
    c->shown = QImage();
    c->draw();
    return true;
}

void capturePreview(Handle h, bool on) {
    if (Capture* c = captureOf(h)) {
        c->preview = on;
        // Shows the last frame received at once instead of waiting for the next.
        if (on) c->shown = c->frame;
        c->draw();
    }
}

void capturePreviewRate(Handle h, int milliseconds) {
    if (Capture* c = captureOf(h)) {
        // Zero and negative values become 1. The rate is kept without a camera too, and
        // captureConnect hands it to the next one.
        c->rate = std::max(1, milliseconds);
        if (c->source) c->source->setRate(c->rate);
    }
}

void captureScale(Handle h, bool on) {
    if (Capture* c = captureOf(h)) {
        c->scale = on;
        c->draw();
    }
}

std::optional<CaptureStatus> captureStatus(Handle h) {
    Capture* c = captureOf(h);
    if (!c) return std::nullopt;
    CaptureStatus s;
    s.width = c->frame.width();
    s.height = c->frame.height();
    s.live = c->preview && c->source;
    s.scale = c->scale;
    s.frames = c->frames;
    s.elapsedMs = c->source && c->sinceConnect.isValid() ? c->sinceConnect.elapsed() : 0;
    return s;
}

// Gives the newest frame even when the preview is off or behind. Each call makes a new bitmap,
// which the caller deletes.
Bitmap captureFrame(Handle h) {
    Capture* c = captureOf(h);
    if (!c || !c->source || c->frame.isNull()) return 0;
    return bitmapFromImage(c->frame);
}

namespace {

bool showFormats(Handle h, const char* title) {
    Capture* c = captureOf(h);
    if (!c || !c->source) return false;
    xb::Text text;
    for (const xb::Text& f : c->source->formats())
        text += f + "\r\n";
    if (text.empty()) text = "This camera offers no settings of its own.";
    messageBox(h, text, title, 0x40);
    return true;
}

} // namespace

bool captureSourceDialog(Handle h) {
    return showFormats(h, "Video Source");
}

std::vector<xb::Text> captureFormats(Handle h) {
    Capture* c = captureOf(h);
    return c && c->source ? c->source->formats() : std::vector<xb::Text>{};
}

// -1 means either no camera or one still on its default format.
int captureFormatIndex(Handle h) {
    Capture* c = captureOf(h);
    return c && c->source ? c->format : -1;
}

bool captureSetFormat(Handle h, int format) {
    Capture* c = captureOf(h);
    if (!c || !c->source || !c->source->setFormat(format)) return false;
    // Noted only after the camera took the format, so a refused one leaves the earlier index
    // standing.
    c->format = format;
    return true;
}

} // namespace kit
