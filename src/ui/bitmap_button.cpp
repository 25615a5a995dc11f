/*
 * Builds picture buttons, alone or on a bar, and keeps their look in step with their state. New
 * and NewBar store the members first and then call build, which places the window and runs the
 * when block once. createIn applies colours, picture, menu arrow and title as soon as a window
 * exists, so values set earlier are remembered and not lost. Picture changes go through
 * showPicture, which picks the file by the active state; subclasses vary just applyLook.
 */
#include "ui/bitmap_button.h"

#include "platform/kit/control_contents.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "ui/button_bar.h"
#include "ui/font.h"
#include "ui/menu.h"
#include "ui/values.h"

namespace ui {

using namespace kit;

namespace {

// A colour lighter by a share of what it lacks of white.
Colour lighter(Colour c, int percent) {
    // Integer arithmetic per channel: at 70 percent, 0 becomes 0 + 255 * 70 / 100 = 178, and 255
    // stays 255, so the result cannot overflow a byte.
    auto up = [percent](int v) { return v + (255 - v) * percent / 100; };
    return rgb(up(int(c & 0xFF)), up(int(c >> 8 & 0xFF)), up(int(c >> 16 & 0xFF)));
}

} // namespace

// New(nTop, nLeft, nWidth, nHeight, cBitmap, cCaption, oWnd, bAction, cToolTip, bWhen, lCaption,
// nClrText, nClrPane): in pixels; 28 by 28 by default.
Value TBtnBmp::New(Args a) {
    long long top = number(a[0]), left = number(a[1]), width = number(a[2], 28), height = number(a[3], 28);
    setBounds(top, left, width, height);
    cBmpFile = a[4].isText() ? a[4] : Value(Text());
    cCaption = a[5].isText() ? a[5] : Value(Text());
    bAction = a[7];
    if (a[8].isText()) cToolTip = a[8];
    bWhen = a[9];
    lCaption = Value(truth(a[10]));
    if (a[11].isNumber()) nClrText = a[11];
    if (a[12].isNumber()) nClrPane = a[12];
    lCancel = Value(false);
    nDlgCode = Value(static_cast<long long>(dlgc::Button));
    // Last, because build may create the window at once, and createIn then reads the members set
    // above.
    build(a[6], ws::Child | ws::Visible | ws::TabStop | style::PushButton);
    return self(this);
}

Value TBtnBmp::NewBar(Args a) {
    auto* bar = a[3].isObject() ? dynamic_cast<TBar*>(a[3].object()) : nullptr;
    cBmpFile = a[0].isText() ? a[0] : Value(Text());
    cCaption = a[1].isText() ? a[1] : Value(Text());
    if (a[2].isText()) cToolTip = a[2];
    bAction = a[4];
    bWhen = a[5];
    lGroup = Value(truth(a[6]));
    lCaption = Value(false);
    lCancel = Value(false);
    nDlgCode = Value(static_cast<long long>(dlgc::Button));
    if (bar) {
        bar->placeButton(*this, truth(a[6]));
    } else {
        // Without a bar the button is 28 by 28 with inclusive edges: a top of 10 gives a bottom of
        // 37.
        nBottom = nTop() + 27;
        nRight = nLeft() + 27;
    }
    // Bar buttons are no stops of the window's tab order.
    build(a[3], ws::Child | ws::Visible | style::PushButton);
    // The bar's list holds the button object itself, in the order the buttons were made.
    if (bar) bar->aButtons.value().array().append(self(this));
    return self(this);
}

void TBtnBmp::build(const Value& parent, std::uint32_t s) {
    place(parent, "BUTTON", s);
    // Disable must follow place, since it acts on the button just placed. A bWhen that is not a
    // block leaves the button enabled.
    if (bWhen.value().isBlock() && !lWhen()) Disable();
}

// In a dialog that is not open yet the window comes later: the look comes with it.
void TBtnBmp::createIn(kit::Handle parentHandle) {
    TButton::createIn(parentHandle);
    // The base may have made no window; the settings then stay in the members and nothing is
    // applied.
    if (!isWindow(handle())) return;
    if (cToolTip.value().isText()) setToolTipText(handle(), cToolTip.value().text());
    applyLook();
    LoadBitmap(cBmpFile.value());
    if (menuArrow_) setButtonMenuArrow(handle(), true);
    if (!title_.empty()) showTitle();
}

void TBtnBmp::setTitle(const Text& title, const Value& font) {
    title_ = title;
    titleFont_ = font;
    // With no window yet, createIn shows the stored title later. An empty title clears a shown one
    // here, whereas createIn skips it.
    if (isWindow(handle())) showTitle();
}

void TBtnBmp::showTitle() {
    auto* face = titleFont_.isObject() ? dynamic_cast<TFont*>(titleFont_.object()) : nullptr;
    setButtonTitle(handle(), title_, face ? face->hFont() : 0);
}

void TBtnBmp::withMenuArrow() {
    menuArrow_ = true;
    if (isWindow(handle())) setButtonMenuArrow(handle(), true);
}

Value TBtnBmp::LButtonDown(long long row, long long col, long long flags) {
    const Value menu = oPopup.value();
    // The arrow's zone is its width plus one pixel at the right edge. A press there counts when
    // oPopup holds a menu at that moment; otherwise it falls through to the ordinary press.
    if (menuArrow_ && menu.isObject() && dynamic_cast<MenuBase*>(menu.object()) &&
        col >= nWidth({}) - buttonMenuArrowWidth - 1) {
        // A menu choice may release the button, so it is held until Activate returns.
        xb::Ref<xb::Object> hold(this);
        sendTo(*menu.object(), "Activate", {Value(nHeight({})), Value(0LL), self(this)});
        return Value(0LL);
    }
    return TButton::LButtonDown(row, col, flags);
}

bool TBtnBmp::LoadBitmap(const Value& file) {
    // A value that is not text keeps the current file and just redraws, which suits a caller that
    // has changed cBmpFile2.
    if (file.isText()) cBmpFile = file;
    showPicture();
    return lHasBitmap();
}

void TBtnBmp::showPicture() {
    // A second picture of blanks counts as none, so a disabled button then keeps its normal file.
    const bool disabled =
        !lActive() && cBmpFile2.value().isText() && !cBmpFile2.value().text().trimmed().empty();
    const Value& file = disabled ? cBmpFile2.value() : cBmpFile.value();
    Text path = file.isText() ? file.text() : Text();
    const bool caption =
        truth(lCaption.value()) && cCaption.value().isText() && !cCaption.value().text().empty();
    lHasBitmap = setButtonPicture(handle(), path, caption);
    // Without its own disabled picture a button keeps its picture, which shows greyed: its
    // caption in place of the picture would read as a different button.
    if (disabled && !lHasBitmap() && cBmpFile.value().isText())
        lHasBitmap = setButtonPicture(handle(), cBmpFile.value().text(), caption);
}

void TBtnBmp::Enable() {
    // The base goes first because showPicture reads lActive to choose the file; the other order
    // would show the picture of the old state. Without a second picture no reload is needed.
    TButton::Enable();
    if (cBmpFile2.value().isText()) showPicture();
}

void TBtnBmp::Disable() {
    TButton::Disable();
    if (cBmpFile2.value().isText()) showPicture();
}

void TBtnBmp::applyLook() {
    // With neither colour set the window's colours are left alone; with one set, kNone stands for
    // the other.
    if (nClrText.value().isNumber() || nClrPane.value().isNumber())
        setWindowColours(handle(), nClrText.value().isNumber() ? Colour(number(nClrText.value())) : kNone,
                         nClrPane.value().isNumber() ? Colour(number(nClrPane.value())) : kNone);
}

void TXButton::applyLook() {
    lBorder = false;
    setButtonFlat(handle(), true);
    TBtnBmp::applyLook();
}

void TSButton::applyLook() {
    // The base version is not called, as the shade carries both colours. With no colours given,
    // the pane's channels of 192 lighten to 192 + 63 * 70 / 100 = 236 at the top.
    Colour pane = Colour(number(nClrPane.value(), 0xC0C0C0));
    Colour text = Colour(number(nClrText.value(), 0));
    const Value& shade = aGradColors.value();
    const Value top = shade.isArray() ? shade.array().at1(1) : Value();
    setButtonShade(handle(), top.isNumber() ? Colour(number(top)) : lighter(pane, 70), pane, text);
}

void bindBitmapButtons(xb::Runtime& rt) {
    // TBTNBMP is defined before the two classes that name it as their parent.
    rt.defineClass<TBtnBmp>("TBTNBMP", "TBUTTON")
        .member("cBmpFile", &TBtnBmp::cBmpFile)
        .member("cBmpFile2", &TBtnBmp::cBmpFile2)
        .member("lGroup", &TBtnBmp::lGroup)
        .member("lCaption", &TBtnBmp::lCaption)
        .member("lHasBitmap", &TBtnBmp::lHasBitmap)
        .member("lBorder", &TBtnBmp::lBorder)
        .method("NewBar", &TBtnBmp::NewBar)
        .method("LoadBitmap", &TBtnBmp::LoadBitmap);
    rt.defineClass<TXButton>("TXBUTTON", "TBTNBMP");
    rt.defineClass<TSButton>("TSBUTTON", "TBTNBMP").member("aGradColors", &TSButton::aGradColors);
}

} // namespace ui
