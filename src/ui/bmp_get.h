// TBmpGet: an entry field with a small button at its right edge, for lookup lists and calendars.
// A click on the button or F6 runs bAction with the field; scripts see it as a TGet (ClassName).
#pragma once

#include "ui/get.h"

namespace ui {

class TBmpGet : public TGet {
public:
    Field<Value> cResName, cBmpFile, bAction, bBmpAction, oBmp, oBmpCursor;

    Value New(Args args) override;
    Value ReDefine(Args args);
    void createIn(kit::Handle parentHandle) override;
    Value Initiate(long long dialog) override;
    // Places the button once the field has its window (only with an action and a picture name).
    void Default();
    Value KeyDown(long long key, long long flags) override;
    void SetBitmap(const Value& resName, const Value& file, const Value& action, const Value& cursor);
    void DelBitmap();
    Value runAction();

private:
    Text pictureName() const;
    void storeBitmap(const Value& resName, const Value& file, const Value& action, const Value& cursor);
};

// BMPGETKEYDOWN(oGet): Enter runs the field's valid block and F6 its action.
bool giveBmpGetKeys(TWindow& field);
void bindBmpGet(xb::Runtime& runtime);

} // namespace ui
