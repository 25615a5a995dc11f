// TButton: a push button. A click (mouse, Space, Enter on it, Enter as the dialog's default, or
// its hot letter with Alt) runs bAction with the button; lCancel makes it the form's Cancel
// button, which leaves an invalid field without validating it.
#pragma once

#include "ui/control.h"

namespace ui {

class TButton : public TControl {
public:
    Field<Value> bAction;
    Field<bool> lDefault = false;

    Value New(Args args) override;
    Value Click() override;
    Value KeyChar(long long key, long long flags) override;
};

void bindButton(xb::Runtime& runtime);

} // namespace ui
