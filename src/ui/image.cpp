#include "ui/image.h"

#include "platform/host/path.h"
#include "platform/kit/control_contents.h"
#include "platform/kit/image_files.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "ui/values.h"

namespace ui {

TImage::~TImage() {
    if (hBitmap() != 0) kit::deleteBitmap(hBitmap());
}

Value TImage::New(Args a) {
    std::vector<Value> args(8);
    for (std::size_t i = 0; i < args.size(); ++i)
        args[i] = a[i];
    const Value file = args[4];
    // The file is read here, not by the plain picture's reader: a size left out is the picture's.
    const kit::Bitmap picture = file.isText() && !file.text().empty()
                                    ? kit::readImageFile(Text(host::resolve(file.text().view())))
                                    : 0;
    const kit::Point size = kit::bitmapSize(picture);
    if (number(args[2]) <= 0 && size.x > 0) args[2] = Value(static_cast<long long>(size.x));
    if (number(args[3]) <= 0 && size.y > 0) args[3] = Value(static_cast<long long>(size.y));
    args[4] = Value(Text());
    TBitmap::New(Args(args));
    if (show(picture)) cBmpFile = file;
    return self(this);
}

// The image shows the picture it holds, not a bitmap file read as the window is made.
void TImage::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle); // NOLINT(bugprone-parent-virtual-call)
    if (hBitmap() != 0) kit::setLabelBitmap(handle(), hBitmap(), lStretch());
}

Value TImage::Destroy() {
    Value result = TBitmap::Destroy();
    if (hBitmap() != 0) kit::deleteBitmap(hBitmap());
    hBitmap = 0;
    lHasBitmap = false;
    return result;
}

bool TImage::show(long long picture) {
    if (picture == 0) return false;
    if (hBitmap() != 0) kit::deleteBitmap(hBitmap());
    hBitmap = picture;
    lHasBitmap = true;
    if (kit::isWindow(handle())) {
        kit::setLabelBitmap(handle(), picture, lStretch());
        kit::invalidate(handle());
    }
    return true;
}

// A file that is no picture leaves the control as it was, the file it names included.
bool TImage::LoadImage(const Value&, const Value& file) {
    if (!file.isText() || file.text().empty()) return false;
    if (!show(kit::readImageFile(Text(host::resolve(file.text().view()))))) return false;
    cBmpFile = file;
    return true;
}

bool TImage::LoadFromClipboard() {
    return show(kit::clipboardBitmap());
}

void bindImage(xb::Runtime& rt) {
    rt.defineClass<TImage>("TIMAGE", "TBITMAP")
        .member("hBitmap", &TImage::hBitmap)
        .method("LoadImage", &TImage::LoadImage)
        .method("LoadFromClipboard", &TImage::LoadFromClipboard);
}

} // namespace ui
