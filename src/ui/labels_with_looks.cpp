#include "ui/labels_with_looks.h"

#include "platform/kit/control_contents.h"
#include "platform/kit/fonts.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "ui/values.h"

namespace ui {

using namespace kit;

namespace {

void setBox(TControl& c, long long top, long long left, long long width, long long height) {
    c.setBounds(top, left, width, height);
}

} // namespace

Value TGroup::New(Args a) {
    long long top = number(a[0]), left = number(a[1]);
    nTop = top;
    nLeft = left;
    nBottom = number(a[2], top + 99);
    nRight = number(a[3], left + 199);
    cCaption = a[4].isText() ? a[4] : Value(Text());
    if (a[6].isNumber()) nClrText = a[6];
    if (a[7].isNumber()) nClrPane = a[7];
    place(a[5], "BUTTON", ws::Child | ws::Visible | style::GroupBox);
    // Controls inside the box are made after it, so it stays behind them.
    return self(this);
}

Value TBitmap::New(Args a) {
    cBmpFile = a[4].isText() ? a[4] : Value(Text());
    lStretch = a[6].isLogical() && a[6].logical();
    bLClicked = a[7];
    long long width = number(a[2]), height = number(a[3]);
    if (width <= 0 || height <= 0) {
        Point size = pictureSize(cBmpFile.value().isText() ? cBmpFile.value().text() : Text());
        if (width <= 0) width = size.x > 0 ? size.x : 32;
        if (height <= 0) height = size.y > 0 ? size.y : 32;
    }
    setBox(*this, number(a[0]), number(a[1]), width, height);
    place(a[5], "STATIC", ws::Child | ws::Visible | style::StaticBitmap);
    return self(this);
}

void TBitmap::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    LoadBitmap(Value());
}

bool TBitmap::LoadBitmap(const Value& file) {
    if (file.isText()) cBmpFile = file;
    lHasBitmap =
        setLabelPicture(handle(), cBmpFile.value().isText() ? cBmpFile.value().text() : Text(), lStretch());
    return lHasBitmap();
}

Value TSTSay::New(Args a) {
    setBox(*this, number(a[0]), number(a[1]), number(a[2], 100), number(a[3], 19));
    cCaption = a[4].isText() ? a[4] : Value(Text());
    if (a[6].isNumber()) nClrText = a[6];
    if (a[7].isNumber()) nClrPane = a[7];
    if (a[8].isObject()) oFont = a[8];
    place(a[5], "STATIC", ws::Child | ws::Visible | style::StaticCenter);
    return self(this);
}

void TSTSay::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    setLabelFrame(handle(), LabelFrame::Raised);
    if (oFont.value().isObject())
        setWindowFont(handle(), number(oFont.value().object()->get(xb::runtime().symbol("hFont"))));
}

Value TSBar::New(Args a) {
    setBox(*this, number(a[0]), number(a[1]), number(a[2], 200), number(a[3], 24));
    cCaption = a[4].isText() ? a[4] : Value(Text());
    nClrText = a[6].isNumber() ? a[6] : Value(0xFFFFFFLL);
    nClrTop = a[7].isNumber() ? a[7] : Value(0xC08040LL);
    nClrBottom = a[8].isNumber() ? a[8] : Value(0x602000LL);
    place(a[5], "STATIC", ws::Child | ws::Visible | style::StaticCenter);
    return self(this);
}

void TSBar::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    setWindowColours(handle(), Colour(number(nClrText.value())), kNone);
    setLabelShade(handle(), Colour(number(nClrTop.value())), Colour(number(nClrBottom.value())));
}

Value TSLines::New(Args a) {
    lVertical = a[3].isLogical() && a[3].logical();
    long long length = number(a[2], 100);
    setBox(*this, number(a[0]), number(a[1]), lVertical() ? 2 : length, lVertical() ? length : 2);
    place(a[4], "STATIC", ws::Child | ws::Visible);
    return self(this);
}

void TSLines::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    setLabelFrame(handle(), lVertical() ? LabelFrame::VerticalLine : LabelFrame::HorizontalLine);
}

void bindLabelsWithLooks(xb::Runtime& rt) {
    rt.defineClass<TGroup>("TGROUP", "TCONTROL");
    rt.defineClass<TBitmap>("TBITMAP", "TCONTROL")
        .member("cBmpFile", &TBitmap::cBmpFile)
        .member("lStretch", &TBitmap::lStretch)
        .member("lHasBitmap", &TBitmap::lHasBitmap)
        .method("LoadBitmap", &TBitmap::LoadBitmap);
    rt.defineClass<TSTSay>("TSTSAY", "TCONTROL");
    rt.defineClass<TSBar>("TSBAR", "TCONTROL")
        .member("nClrTop", &TSBar::nClrTop)
        .member("nClrBottom", &TSBar::nClrBottom);
    rt.defineClass<TSLines>("TSLINES", "TCONTROL").member("lVertical", &TSLines::lVertical);
}

} // namespace ui
