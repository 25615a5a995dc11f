// Cameras: the ones the system can see and a capture window that shows one's live picture as a
// child of another window, with its current frame to be taken as a bitmap.
//
// The cameras are Qt Multimedia's video inputs, in the order it lists them, followed by any that
// the program supplies itself (the test runner's). A capture window is a self-drawn window: each
// frame is drawn on its image, scaled to the window or at its own size at the top-left corner.
#pragma once

#include "platform/kit/bitmaps.h"
#include "platform/kit/window.h"

#include <optional>
#include <vector>

namespace kit {

struct CameraInfo {
    xb::Text name;
    xb::Text version; // what tells one device from another of the same name
};
std::vector<CameraInfo> cameras();

// A capture window (class "CAPTURE") at the request's place; 0 when the parent is not alive.
Handle createCaptureWindow(const WindowRequest& wanted);

// Starts the camera at that position of cameras() for the window; false when there is no such
// camera or it cannot start. Connecting again first lets the camera it had go.
bool captureConnect(Handle h, int camera);
// Lets the camera go; false when none was connected.
bool captureDisconnect(Handle h);
// Whether frames are drawn (preview), how often at most (milliseconds a frame), and whether they
// are scaled to the window.
void capturePreview(Handle h, bool on);
void capturePreviewRate(Handle h, int milliseconds);
void captureScale(Handle h, bool on);

// The window's state, as the capture-status record tells it.
struct CaptureStatus {
    int width = 0, height = 0; // the frame's size
    bool live = false, scale = false;
    long long frames = 0; // frames received since connecting
    long long elapsedMs = 0;
};
std::optional<CaptureStatus> captureStatus(Handle h);

// A copy of the current frame, 0 when the window has none (no camera, or none arrived yet).
Bitmap captureFrame(Handle h);

// The camera's own settings: what a camera offers to be set here (its format list) is shown in a
// modal box; false without a connected camera.
bool captureSourceDialog(Handle h);
// The formats the connected camera offers ("640x480 30 fps" ...), none without one; the one set
// last (from 0, -1 while the camera's own default is in force); and setting one, false without a
// camera or such a format.
std::vector<xb::Text> captureFormats(Handle h);
int captureFormatIndex(Handle h);
bool captureSetFormat(Handle h, int format);

} // namespace kit
