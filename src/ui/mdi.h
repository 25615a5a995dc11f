// The MDI frame, its client and its children. The frame is a top-level window whose client area
// is an "MDICLIENT" window between its bars; children are windows inside the client, with their
// own caption, system menu and frame. Ctrl+F4 closes the active child and Ctrl+F6 moves to the
// next, also from a control inside it (TWindow:KeyDown hands them to the child).
#pragma once

#include "ui/control.h"

namespace ui {

class TMdiClient : public TControl {
public:
    Field<Value> oFrame;
    Value make(TWindow& frame, bool vScroll, bool hScroll);
    Value New(Args args) override;
    Value HandleEvent(long long message, long long wParam, long long lParam) override;
};

class TMdiFrame : public TWindow {
public:
    Field<Value> oWndClient, oWndActive;

    Value New(Args args) override;
    Value SysCommand(long long command, long long lParam) override;
    // The children that are alive, in the order they were made.
    Value aChildren();
    Value ChildActive();
    void Tile(const Value& vertical);
    void Cascade();
    void NextWin();
    void PrevWin();
    void ArrangeIcons();
    void IconizeAll();
    bool CloseAll();
    long long AddSysItem(const Text& prompt, const Value& action);
    Field<Value> aSysItems;
    // The window menu's place in the frame's menu bar, counted back from its last item (1: the
    // one before it). The client lists its children under that pop-up.
    Field<long long> nMenuInfo = 1;
    // Gives the client the pop-up of the menu bar that nMenuInfo names, or none.
    void settleWindowMenu();

    kit::Handle clientHandle() const;
};

class TMdiChild : public TWindow {
public:
    Field<Value> aSysItems;

    Value New(Args args) override;
    Value KeyDown(long long key, long long flags) override;
    Value SysCommand(long long command, long long lParam) override;
    Value GotFocus(const Value& lost) override;
    // WM_MDIACTIVATE is the child's got-focus and lost-focus (bGotFocus, bLostFocus): it becomes or
    // stops being the active child, whether the focus lands on the child or on a control inside.
    Value HandleEvent(long long message, long long wParam, long long lParam) override;
    long long AddSysItem(const Text& prompt, const Value& action);
    Value oFrame();
};

// The frame made last that is still alive, or nullptr.
TMdiFrame* lastFrame();
// The system-menu item of the list whose id is `command`: runs its block with the window; false
// when none has that id.
bool runSystemItem(TWindow& window, const Value& items, long long command);
// Adds an item to the window's system menu and the list: answers its id.
long long addSystemItem(TWindow& window, Field<Value>& items, const Text& prompt, const Value& action);

void bindMdi(xb::Runtime& runtime);

} // namespace ui
