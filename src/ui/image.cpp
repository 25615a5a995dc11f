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
    Value file = args[4];
    args[4] = Value(Text()); // the file is read here, not by the plain picture's reader
    TBitmap::New(Args(args));
    if (file.isText() && !file.text().empty()) LoadImage(Value(), file);
    return self(this);
}

void TImage::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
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

bool TImage::LoadImage(Value, Value file) {
    if (!file.isText() || file.text().empty()) return false;
    cBmpFile = file;
    return show(kit::readImageFile(Text(host::resolve(file.text().view()))));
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
