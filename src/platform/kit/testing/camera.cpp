/*
 * Supplies cameras that need no hardware: setTestCameras stores the list and registers a provider
 * with two functions, one naming the cameras and one opening a camera by index. An opened camera
 * is a ColourFrames, which paints its colours one by one into images and hands them to the
 * receiver, at first from start and then from a timer. It works on a copy of its TestCamera, so
 * replacing the list leaves an opened one as it was.
 */
#include "platform/kit/testing/camera.h"

#include "platform/kit/camera_source.h"
#include "platform/kit/qt_side.h"

#include <QTimer>

namespace kit::testing {

namespace {

std::vector<TestCamera>& testCameras() {
    static std::vector<TestCamera> cameras;
    return cameras;
}

class ColourFrames : public detail::CameraSource {
public:
    explicit ColourFrames(TestCamera camera)
        : camera_(std::move(camera)) {}
    ~ColourFrames() override { stop(); }

    bool start(std::function<void(const QImage&)> frame) override {
        // deliver indexes the frames and divides by their count, so a camera without frames must
        // not start.
        if (camera_.frames.empty()) return false;
        frame_ = std::move(frame);
        next_ = 0;
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(rate_);
        QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { deliver(); });
        // Running before the first frame goes out, so that a receiver calling stop from it really
        // ends the timer.
        timer_->start();
        deliver();
        return true;
    }
    void stop() override { timer_.reset(); }
    void setRate(int milliseconds) override {
        rate_ = milliseconds;
        if (timer_) timer_->setInterval(rate_);
    }
    // Its own size and half of it; a switch shows the next frame at once, at the new size.
    std::vector<xb::Text> formats() const override {
        std::vector<xb::Text> out;
        for (int half = 1; half <= 2; ++half)
            out.push_back(xb::Text(std::to_string(camera_.width / half) + "x" +
                                   std::to_string(camera_.height / half) + " test frames"));
        return out;
    }
    bool setFormat(int format) override {
        if (format < 0 || format > 1) return false;
        // The format number gives the divisor: format 1 makes half_ 2, and 320x240 becomes
        // 160x120.
        half_ = format + 1;
        if (timer_) deliver();
        return true;
    }

private:
    void deliver() {
        QImage image(camera_.width / half_, camera_.height / half_, QImage::Format_RGB32);
        image.fill(detail::toQColor(camera_.frames[next_]));
        next_ = (next_ + 1) % camera_.frames.size();
        auto frame = frame_; // the receiver may stop this source
        frame(image);
    }

    TestCamera camera_;
    std::function<void(const QImage&)> frame_;
    std::unique_ptr<QTimer> timer_;
    std::size_t next_ = 0;
    int rate_ = 66;
    int half_ = 1;
};

} // namespace

void setTestCameras(std::vector<TestCamera> cameras) {
    testCameras() = std::move(cameras);
    detail::setCameraProvider({
        [] {
            std::vector<CameraInfo> out;
            for (const TestCamera& c : testCameras())
                out.push_back({c.name, c.version});
            return out;
        },
        [](int index) -> std::unique_ptr<detail::CameraSource> {
            if (index < 0 || index >= static_cast<int>(testCameras().size())) return nullptr;
            return std::make_unique<ColourFrames>(testCameras()[index]);
        },
    });
}

} // namespace kit::testing
