// TComboBox: a drop-down list (style 3) or a drop-down with an entry field (style 2) over the
// kit's combo box. The value block holds either the chosen item's number or its text, by the type
// of the value it starts with; aItems mirrors the shown list at every change.
#pragma once

#include "ui/control.h"

namespace ui {

class TComboBox : public TControl {
public:
    Field<Value> aItems, aBitmaps, lOwnerDraw, nBmpHeight, nBmpWidth;
    Field<long long> nAt = 0;
    Field<Value> bDrawItem, bCloseUp, cError, oGet, bValidDos;

    Value New(Args args) override;
    Value ReDefine(Args args);
    void createIn(kit::Handle parentHandle) override;
    Value Initiate(long long dialog) override;
    Value HandleEvent(long long message, long long wParam, long long lParam) override;
    Value Destroy() override;

    void Default();
    void Set(const Value& value);
    Value Change() override;
    Value CloseUp();
    Value LostFocus(Value gaining) override;
    Value VarGet();
    void VarPut(const Value& text);
    Value KeyDown(long long key, long long flags) override;
    Value KeyChar(long long key, long long flags) override;
    bool lValid() override;
    void Refresh(const Value& erase) override;

    void Add(const Text& item, long long position);
    void Insert(const Text& item, long long position);
    void Modify(const Text& item, long long position);
    void Del(long long position);
    void SetItems(const Value& items);
    void Reset();
    void Select(long long item);
    void Open();
    long long FindString(const Text& text, long long from);
    bool Find(const Text& text);
    void SetBitmaps(const Value& names);

    bool isEditable() const { return comboStyle_ == 2; }

private:
    long long comboStyle_ = 3;
    Value editChange_; // the entry field's change block
    Text shown_;       // the text shown before the selection changed
    bool enterAsTab_ = false;
    bool numeric() const;
    Value current() const;
    void assign(const Value& value);
    std::vector<Text> items() const;
    void fillList();
    void showPictures();
};

void bindComboBox(xb::Runtime& runtime);

} // namespace ui
