// Picture buttons: TBtnBmp (a push button with a picture, alone or on a button bar), TXButton (the
// same without a border until the mouse is over it) and TSButton (a shaded button). A button whose
// picture is missing shows its text; with lCaption the text shows beside the picture as well.
#pragma once

#include "ui/button.h"

namespace ui {

class TBtnBmp : public TButton {
public:
    Field<Value> cBmpFile, lGroup, lCaption;
    Field<Value> cBmpFile2; // the picture while disabled; none: the same picture
    Field<bool> lHasBitmap = false, lBorder = true;

    Value New(Args args) override;
    // On a bar: NewBar(cBitmap, cCaption, cToolTip, oBar, bAction, bWhen, lGroup).
    Value NewBar(Args args);
    // Another picture (a missing one shows the text).
    bool LoadBitmap(const Value& file);
    void createIn(kit::Handle parentHandle) override;
    // A button whose oPopup holds a menu shows an arrow along its right edge; a press there opens
    // the menu under the button, a press elsewhere is the button's own.
    void withMenuArrow();
    // A title across the top of the picture, in `font` (a TFONT; NIL: the button's own).
    void setTitle(const Text& title, const Value& font);
    Value LButtonDown(long long row, long long col, long long flags) override;
    void Enable() override;
    void Disable() override;

protected:
    bool menuArrow_ = false;
    Text title_;
    Value titleFont_;
    void showTitle();
    // The window, once the coordinates are set: the look is the class's.
    void build(const Value& parent, std::uint32_t style);
    virtual void applyLook();
    // The picture that the button's state shows.
    void showPicture();
};

class TXButton : public TBtnBmp {
protected:
    void applyLook() override;
};

class TSButton : public TBtnBmp {
public:
    // The shade: a colour at its first place is the top, from which it runs down to the pane
    // (without one the top is the pane lightened).
    Field<Value> aGradColors;

protected:
    void applyLook() override;
};

void bindBitmapButtons(xb::Runtime& runtime);

} // namespace ui
