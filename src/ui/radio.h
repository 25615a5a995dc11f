// Radio groups: TRadMenu holds one TRadio for each item, one below the other, and keeps the chosen
// item's number in its bSetGet. The group is one stop of the tab order, at the chosen button; Up
// and Down inside it choose the previous and next item, a click chooses the item clicked.
#pragma once

#include "ui/control.h"

namespace ui {

class TRadMenu;

class TRadio : public TControl {
public:
    Field<Value> oRadMenu;
    Field<long long> nPos = 0;
    void createIn(kit::Handle parentHandle) override;
    Value Click() override;
    Value KeyDown(long long key, long long flags) override;
    TRadMenu* menu() const;
};

class TRadMenu : public xb::Object {
public:
    Field<Value> aItems, bSetGet, bChange, bWhen, oWnd, aPrompts;
    Field<long long> nOption = 1;

    // New(nTop, nLeft, aPrompts, bSetGet, oWnd, nWidth, nStep, bChange, bWhen), in pixels; each
    // item nStep below the one before.
    Value New(Args args);
    void SetOption(long long option);
    long long GetOption();
    void Refresh();
    void Enable();
    void Disable();
};

void bindRadio(xb::Runtime& runtime);

} // namespace ui
