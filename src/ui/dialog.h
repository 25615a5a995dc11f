// TDialog: modal and non-modal dialogs, and dialogs that live as plain children of a form. Its
// controls are made as children when the dialog's window is made; Enter, Esc and the OK and
// Cancel commands follow the form rules; the oVx flags lDialog and lKeyOn tell that one is open.
#pragma once

#include "ui/window.h"

namespace ui {

class TDialog : public TWindow {
public:
    Field<Value> cResName, cResData, hResources, lCentered, lModal, lModify, bStart, lHelpIcon;
    Field<bool> lClrPaneVx = false;

    Value New(Args args) override;
    Value Define(Args args);
    Value Activate(Args args) override;
    Value HandleEvent(long long message, long long wParam, long long lParam) override;
    Value Initiate(long long focus, long long dialog);
    Value Command(long long wParam, long long lParam) override;
    Value KeyChar(long long key, long long flags) override;
    Value End(Args args) override;
    Value Close(const Value& result);
    Value endWith(long long result);
    Value Destroy() override;
    Value Display();
    Value EraseBkGnd(const Value& dc) override;
    Value GotFocus(const Value& lost) override;
    Value LostFocus(Value gaining) override;
    Value SysCommand(long long command, long long lParam) override;
    Value QueryEndSession();
    Value DefControl(const Value& control);
    long long GetHotPos(long long character, long long skip);
    long long GetItem(long long id);
    Text cToChar(const Value& parentHandle);
    void SetControl(const Value& control);
    void SetFont(const Value& font);
    void Help95();
    Value Help(long long id, const Value& data);
    void ChangeFocus();
    void AdjTop();

    bool isModal() const { return !lModal.value().isLogical() || lModal.value().logical(); }

private:
    bool ended_ = false; // End ran before the modal loop started
    void makeWindow(kit::Handle owner);
    void showSystemMenu();
};

// Whether the window is a dialog object.
bool isDialog(const TWindow* w);

void bindDialog(xb::Runtime& runtime);

// Where a dialog owned by this window counts its position from: the owner's top-left corner on
// the screen.
kit::Point ownerOrigin(kit::Handle owner);

} // namespace ui
