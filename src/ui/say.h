// TSay: a label. Its text may carry "&" before a hot letter, which gives the focus to the control
// that follows it.
#pragma once

#include "ui/control.h"

namespace ui {

class TSay : public TControl {
public:
    Value New(Args args) override;
};

void bindSay(xb::Runtime& runtime);

} // namespace ui
