// TCheckBox: a check box over a logical value. Its caption is the one given at creation (cForm),
// which survives the value changes that forms make through VarPut.
#pragma once

#include "ui/control.h"

namespace ui {

class TCheckBox : public TControl {
public:
    Field<Value> cForm;

    Value New(Args args) override;
    Value ReDefine(Args args);
    void createIn(kit::Handle parentHandle) override;
    Value Initiate(long long dialog) override;
    Value Click() override;
    void Default();
    void Refresh(const Value& erase) override;
    void VarPut(Value value);
    void SetText(Value value);
    void Reset();
    Text cGenPrg();
    bool checked();

private:
    void showValue();
};

void bindCheckBox(xb::Runtime& runtime);

} // namespace ui
