// The button bar: a strip docked to a side of its window (top by default) that places its picture
// buttons one after another, with a gap before each button that starts a group.
#pragma once

#include "ui/control.h"

namespace ui {

class TBar : public TControl {
public:
    Field<long long> nBtnWidth = 28, nBtnHeight = 28;
    Field<Text> cMode = Text("TOP");
    Field<Value> aButtons;

    Value New(Args args) override;
    // A bar made on a dialog that was not open yet comes with the dialog's window, and its
    // buttons and controls with it.
    void createIn(kit::Handle parentHandle) override;
    // Where the next button goes, and adds it there.
    void placeButton(TControl& button, bool startsGroup);
    void AddButton(const Value& button);
    void DelButton(Value button);
    long long GetBtnTop(const Value& startsGroup);
    long long GetBtnLeft(const Value& startsGroup);
    void AdjClient();
    Value Paint() override;
    Value EraseBkGnd(const Value& dc) override;

private:
    kit::Rect nextSlot(bool startsGroup) const;
    bool vertical() const;
};

// Docks the bars and the client of a window again, without its resize blocks.
void dockAgain(TWindow& window);

// The same bar under the name some scripts use.
class TButtonBar : public TBar {};

void bindButtonBar(xb::Runtime& runtime);

} // namespace ui
