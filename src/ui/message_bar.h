// The message bar: a strip docked to the bottom of its window with the window's message on the
// left (a temporary one, or the default) and items on the right: the script's own items in the
// order they were added, then the keyboard, date and clock items when asked for. The clock, date
// and keys are brought up to date every second.
#pragma once

#include "ui/control.h"

namespace ui {

class TMsgItem : public TControl {
public:
    Field<Value> bAction, oMsgBar;
    Field<long long> nItemWidth = 40;

    // New(oMsgBar, cText, nWidth, oFont, nClrText, nClrPane, lAdd, bAction, cToolTip).
    Value New(Args args) override;
    void SetText(const Text& text);
    Value LButtonDown(long long row, long long col, long long flags) override;
    Value LButtonUp(long long row, long long col, long long flags) override;
};

class TMsgBar : public TControl {
public:
    Field<Text> cMsgDef, cMsgShown;
    Field<bool> lCentered = false, lClock = false, lDate = false, lKbd = false;
    Field<Value> aItem, oClock, oDate, oKeys, oMsg;

    // New(oWnd, cMsg, lCentered, lClock, lDate, lKbd, nClrText, nClrPane, oFont).
    Value New(Args args) override;
    void SetMsg(const Value& text, const Value& asDefault);
    Text GetMsg();
    void AddItem(const Value& item);
    void DelItem(Value item);
    void ClockOn();
    void DateOn();
    void KeybOn();
    void AdjClient();
    Value Timer(long long id, long long lParam) override;
    // Places the message and the items: the items from the right edge, the message in what is left.
    void layout();
    void tick();

private:
    Value makeItem(const Text& text, long long width);
};

void bindMessageBar(xb::Runtime& runtime);

} // namespace ui
