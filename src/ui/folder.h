// Folders: a bar of tabs over a stack of pages, each page a dialog that lives as the folder's
// child, so that its controls, keys and focus are a dialog's. Choosing a tab (a click, Ctrl+PgDn
// or Ctrl+PgUp inside a page, or SetOption) shows its page and evaluates bChange with the new and
// the old option. TPages is the same stack of pages without tabs.
#pragma once

#include "ui/control.h"

namespace ui {

class TFolder : public TControl {
public:
    Field<Value> aPrompts, aDialogs, oTabs;
    Field<long long> nOption = 1;

    // New(nTop, nLeft, nWidth, nHeight, aPrompts, oWnd, nOption, bChange, nClrText, nClrPane),
    // in pixels.
    Value New(Args args) override;
    void createIn(kit::Handle parentHandle) override;
    void SetOption(long long option);
    void SetPrompt(long long option, const Text& prompt);
    Value Command(long long wParam, long long lParam) override;
    Value KeyDown(long long key, long long flags) override;

protected:
    virtual bool hasTabs() const { return true; }
    int tabsHeight() const;

private:
    void makePages();
    void showPage(long long option);
};

class TPages : public TFolder {
protected:
    bool hasTabs() const override { return false; }
};

void bindFolder(xb::Runtime& runtime);

} // namespace ui
