// TListBox: a list of texts. Its bSetGet holds the chosen item's text (a numeric bSetGet holds its
// number); choosing an item with the mouse or the keys sets it and evaluates bChange.
#pragma once

#include "ui/control.h"

namespace ui {

class TListBox : public TControl {
public:
    Field<Value> aItems;

    // New(nTop, nLeft, nWidth, nHeight, bSetGet, aItems, oWnd, bChange, bLDblClick, lSort), in
    // pixels.
    Value New(Args args) override;
    void createIn(kit::Handle parentHandle) override;
    Value Change() override;
    void Add(const Text& item, const Value& position);
    void Del(const Value& position);
    void Modify(const Text& item, const Value& position);
    void Reset();
    void SetItems(const Value& items);
    Text GetItem(long long position);
    long long GetPos();
    void Select(long long position);
    long long Len();

private:
    void showValue();
};

void bindListBox(xb::Runtime& runtime);

} // namespace ui
