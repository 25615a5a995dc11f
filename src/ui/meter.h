// TMeter: the progress meter, a bar that fills from 0 to its total. Set moves it and hands the
// value to bSetGet, so that a variable bound to the meter follows it; Refresh reads the variable.
#pragma once

#include "ui/control.h"

namespace ui {

class TMeter : public TControl {
public:
    Field<double> nTotal = 0, nActual = 0;
    Field<bool> lPercentage = false;

    Value New(Args args) override;
    void createIn(kit::Handle parentHandle) override;
    void Set(double actual);
    void SetTotal(double total);
    void Refresh(const Value& erase = Value()) override; // reads the bound variable first
    // The position that the bar shows now, read from the widget.
    long long GetPos();

private:
    void show();
};

void bindMeter(xb::Runtime& runtime);

} // namespace ui
