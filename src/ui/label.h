// TLABEL: a static text that shows a value block's value through a picture; TSayRef: a label that
// opens a web address, starts mail through the MAILTO script or runs a block when clicked.
#pragma once

#include "ui/say.h"

namespace ui {

class TLabel : public TControl {
public:
    Field<Value> l3D, cPicture, bGet, lWantClick;

    Value New(Args args) override;
    Value ReDefine(Args args);
    void createIn(kit::Handle parentHandle) override;
    Value Initiate(long long dialog) override;
    Value HandleEvent(long long message, long long wParam, long long lParam) override;
    void Default();
    void Refresh(const Value& erase) override;
    void SetText(const Value& value);
    void VarPut(const Value& value);
    Text cGenPrg();
    Text formatted(const Value& value) const;

private:
    bool shownAsPut_ = false; // bGet answers a text that VarPut formatted already
};

class TSayRef : public TSay {
public:
    Field<Value> cHRef, lMailTo, bAction, lWantClick;

    Value New(Args args) override;
    Value ReDefine(Args args);
    void createIn(kit::Handle parentHandle) override;
    Value HandleEvent(long long message, long long wParam, long long lParam) override;
    Value LButtonDown(long long row, long long col, long long flags) override;
    Value LButtonUp(long long row, long long col, long long flags) override;
    Value MouseMove(long long row, long long col, long long flags) override;
    Value Destroy() override;
    // The text block is read again: a link whose text changed shows it.
    void Refresh(const Value& erase) override;

private:
    std::int64_t linkFont_ = 0;
    void handCursor();
    Value followLink();
};

void bindLabels(xb::Runtime& runtime);

} // namespace ui
