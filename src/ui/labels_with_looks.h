// Labels with a look of their own, and the other plain controls that only show: TGroup (a group
// box with its caption), TBitmap (a picture from a file), TSTSay (a raised label), TSBar (a band
// shaded from one colour to another, with its text) and TSLines (an etched line).
#pragma once

#include "ui/control.h"

namespace ui {

// New(nTop, nLeft, nBottom, nRight, cLabel, oWnd, nClrText, nClrPane), in pixels.
class TGroup : public TControl {
public:
    Value New(Args args) override;
};

// New(nTop, nLeft, nWidth, nHeight, cFile, oWnd, lStretch, bLClicked): in pixels; a width and
// height of 0 take the picture's own size.
class TBitmap : public TControl {
public:
    Field<Value> cBmpFile;
    Field<bool> lStretch = false, lHasBitmap = false;
    Value New(Args args) override;
    void createIn(kit::Handle parentHandle) override;
    bool LoadBitmap(const Value& file);
};

// New(nTop, nLeft, nWidth, nHeight, cText, oWnd, nClrText, nClrPane, oFont), in pixels.
class TSTSay : public TControl {
public:
    Value New(Args args) override;
    void createIn(kit::Handle parentHandle) override;
};

// New(nTop, nLeft, nWidth, nHeight, cText, oWnd, nClrText, nClrTop, nClrBottom), in pixels.
class TSBar : public TControl {
public:
    Field<Value> nClrTop, nClrBottom;
    Value New(Args args) override;
    void createIn(kit::Handle parentHandle) override;
};

// New(nTop, nLeft, nLength, lVertical, oWnd), in pixels.
class TSLines : public TControl {
public:
    Field<bool> lVertical = false;
    Value New(Args args) override;
    void createIn(kit::Handle parentHandle) override;
};

void bindLabelsWithLooks(xb::Runtime& runtime);

} // namespace ui
