// TImage: a picture control that reads any picture file FreeImage knows (BMP, JPEG, PNG, GIF,
// TIFF ...) and the picture on the clipboard. New as TBitmap's.
#pragma once

#include "ui/labels_with_looks.h"

namespace ui {

class TImage : public TBitmap {
public:
    // The picture shown, a bitmap of the kit's that the control owns (0 for none).
    Field<long long> hBitmap = 0;

    ~TImage() override;
    Value New(Args args) override;
    void createIn(kit::Handle parentHandle) override;
    Value Destroy() override;
    // LoadImage(cResName, cFile): the picture of the file (a resource name is not read here).
    bool LoadImage(const Value& resource, const Value& file);
    bool LoadFromClipboard();

private:
    bool show(long long picture);
};

void bindImage(xb::Runtime& runtime);

} // namespace ui
