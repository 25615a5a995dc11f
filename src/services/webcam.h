// The webcam: tWebCamPhoto takes pictures from a camera of the kit, shown live in a capture window
// inside a window of ours, and saves the current frame as BMP or JPEG. WEBCAM and WEBCAMMDI are
// the two ready-made capture windows; WEBCAMSELECT lets the user choose a camera.
#pragma once

#include "platform/xbase/runtime.h"

namespace services {

class TWebCamPhoto : public xb::Object {
public:
    xb::Field<long long> nFrameRate = 66;  // preview: milliseconds a frame
    xb::Field<long long> nJpgQuality = 75; // of the last JPEG saved, 10 to 100
    xb::Field<xb::Value> hWnd, aDrivers, nDriver;
    xb::Field<bool> lConnected = false;

    xb::Value New(const xb::Value& driver, const xb::Value& select);
    xb::Value CreateWnd(xb::Value window, const xb::Value& top, const xb::Value& left, const xb::Value& width,
                        const xb::Value& height, const xb::Value& style, const xb::Value& title);
    bool Connect();
    void Disconnect();
    bool Clipboard(xb::Value image);
    bool Save(xb::Value image, const xb::Value& file, const xb::Value& quality);
    void Source();
    void Format();
    xb::Value GetStatus();
    void Resize();
    void End();

private:
    long long window() const;
    long long driverIndex() const; // 1-based, 0 for none
};

// The camera names, in the kit's order (WEBCAMLIST).
xb::Array webcamList();
// WEBCAMSELECT(nDefault, aDrivers): the chosen camera, 1-based; nDefault when cancelled, 0 when
// there is none.
long long webcamSelect(long long fallback, const xb::Array& drivers);
// The chooser of Format(): the camera's formats, starting on `current` (from 1); the position
// chosen, 0 when cancelled.
long long webcamFormatSelect(const xb::Array& formats, long long current);

void bindWebcamWindows(xb::Runtime& runtime);

} // namespace services
