// TFont: one font of the kit, shared: asking twice for the same attributes gives the same object
// with one more use, and the kit's font goes only when the last user ends it.
#pragma once

#include "platform/xbase/runtime.h"

namespace ui {

using xb::Args;
using xb::Field;
using xb::Text;
using xb::Value;

class TFont : public xb::Object {
public:
    Field<Text> cFaceName;
    Field<long long> hFont = 0, hFontOld = 0;
    Field<bool> lBold = false, lItalic = false, lUnderline = false, lStrikeOut = false;
    Field<long long> nInpHeight = 0, nInpWidth = 0, nEscapement = 0, nOrientation = 0, nWeight = 0;
    Field<long long> nCharSet = 0, nOutPrecision = 0, nClipPrecision = 0, nQuality = 0, nPitchFamily = 0;
    Field<long long> nCount = 0;
    Field<bool> lDestroy = false, lNew = false;
    Field<Text> cParam;
    Field<Value> oFont;

    // New(face, width, height, fromUser, bold, escapement, orientation, weight, italic, underline,
    // strikeOut, charSet, outPrecision, clipPrecision, quality, device, pitchFamily): this font,
    // or the pooled one with the same attributes.
    Value New(Args args);
    Value Choose(xb::ByRef colour);
    void End();
    void Activate(long long dc);
    void DeActivate(long long dc);
    double nSize() const;
    // The width asked for, or 0.44 of the height when none was (not rounded: 5.28 for 12).
    Value nWidth(Args args);
    long long nHeight(Args args);

    // A font object for a kit font that the object does not own (a window's own font).
    static xb::Ref<TFont> wrap(long long kitFont);

private:
    void fillFrom(long long kitFont);
    bool sameAs(const TFont& other) const;
};

// The fonts whose kit font New created (stock fonts are not in it).
xb::Array& fontPool();

void bindFont(xb::Runtime& runtime);

} // namespace ui
