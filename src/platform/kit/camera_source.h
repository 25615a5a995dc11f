// Inside the kit only: what a camera is to the capture windows, so that the test runner can
// supply cameras of its own beside Qt Multimedia's.
#pragma once

#include "platform/kit/camera.h"

#include <QImage>
#include <functional>
#include <memory>

namespace kit::detail {

class CameraSource {
public:
    virtual ~CameraSource() = default;
    // Starts delivering frames to `frame` (from the loop); false when the camera cannot start.
    virtual bool start(std::function<void(const QImage&)> frame) = 0;
    virtual void stop() = 0;
    // How often a frame is wanted; a camera that paces itself may ignore it.
    virtual void setRate(int) {}
    // The formats it offers ("640x480 30 fps" ...), for its settings box.
    virtual std::vector<xb::Text> formats() const { return {}; }
    // Switches to the format at that position of formats(); false when it cannot.
    virtual bool setFormat(int) { return false; }
};

// Supplies more cameras, listed after Qt Multimedia's: their descriptions, and one source for
// the camera at a position of that list.
struct CameraProvider {
    std::function<std::vector<CameraInfo>()> list;
    std::function<std::unique_ptr<CameraSource>(int)> open;
};
void setCameraProvider(CameraProvider provider);

} // namespace kit::detail
