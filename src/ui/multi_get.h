// TMultiGet: the multi-line text field of memo fields, text viewers and service dialogs, on the
// kit's multi-line edit window, which does the editing itself. The field holds its value through
// bSetGet and writes the window text back into it when it loses the focus and after every edit it
// makes itself. Positions and lengths count a line break as two characters (CR LF); lines are the
// text's own lines.
#pragma once

#include "ui/control.h"

#include <functional>

namespace ui {

class TMultiGet : public TControl {
public:
    Field<bool> lReadOnly = false;
    Field<long long> nPos = 0; // the caret, 0-based
    Field<long long> hHeap = 0;

    Value New(Args args) override;
    Value ReDefine(Args args);
    void createIn(kit::Handle parentHandle) override;
    Value Initiate(long long dialog) override;
    Text cToCharEdit(const Value&) { return cToChar(Value(Text("EDIT"))); }
    Value Create(const Value& className);
    void Default();
    Value Destroy() override;

    // The value.
    Value cText(Args args);
    void Refresh(const Value& erase) override;
    void Append(const Text& text);
    void writeBack();

    // Lines and positions.
    long long GetLineCount();
    Text GetLine(const Value& line);
    long long LineIndex(const Value& line);
    long long GetRow();
    long long GetCol();
    void GoTo(long long line);
    void GoBottom();
    long long Len();
    void SetSel(const Value& start, const Value& end);
    void SetPos(const Value& start, const Value& end);
    void HideSel();
    void SelectAll();
    Text GetSel();
    void DelLine(const Value& line);

    // Editing and the clipboard.
    virtual void Copy();
    virtual void Cut();
    virtual void Del();
    virtual void Paste(const Value& text);
    virtual void UnDo();
    void Replace(const Text& text);
    Value Find(const Value& text);
    Value Print(Args args);

    // Focus, keys and mouse.
    Value GotFocus(const Value& lost) override;
    Value LostFocus(Value gaining) override;
    Value KeyDown(long long key, long long flags) override;
    Value KeyChar(long long key, long long flags) override;
    Value LButtonDown(long long row, long long col, long long flags) override;
    Value LButtonUp(long long row, long long col, long long flags) override;
    Value MouseMove(long long row, long long col, long long flags) override;
    virtual Value RButtonDown(long long row, long long col, long long flags);
    Value HandleEvent(long long message, long long wParam, long long lParam) override;
    Value VScroll(long long, long long) override { return Value(); }
    Value HScroll(long long, long long) override { return Value(); }

protected:
    Value changeBlock(Value key, Value flags);
    // Runs an edit of the window and then writes its text back and runs the change block.
    void edited(const std::function<void()>& edit);
    bool selection() const;
    virtual bool rich() const { return false; }
    struct MenuEntry {
        const char* prompt = nullptr; // nullptr: a separator
        bool active = true;
        std::function<void()> action;
        std::vector<MenuEntry> subMenu; // when not empty the entry opens these instead
    };
    // Opens the owner-drawn pop-up menu with these entries; nothing when that menu is not there.
    void popup(const std::vector<MenuEntry>& entries, long long row, long long col);
    void addEntries(const std::vector<MenuEntry>& entries);
};

void bindMultiGet(xb::Runtime& runtime);

} // namespace ui
