// TGet: the single-line entry field of every form. The runtime's GET buffer does the editing, key
// by key; the kit's edit window only shows the buffer's text, caret and selection. On top of the
// buffer the field runs the process-wide function-key table (oVx:aKeyFk), moves between fields on
// Up, Down, Tab and Enter, takes its focus colours from oVx, publishes itself when focused, offers
// the Spanish edit menu on a right click and steps numbers and dates with a spinner.
#pragma once

#include "platform/xbase/get_buffer.h"
#include "ui/control.h"

namespace ui {

class TGet : public TControl {
public:
    Field<Value> oGet, bMin, bMax, bUp, bDown, bPostKey, nClrDef;
    Field<long long> nPos = 1; // 1-based caret position
    Field<bool> lReadOnly = false, lPassword = false;
    Field<Value> cError;
    Field<long long> hHeap = 0;
    Field<Value> cPicture;

    Value New(Args args) override;
    Value ReDefine(Args args);
    void createIn(kit::Handle parentHandle) override;
    Value Initiate(long long dialog) override;
    Value Create(const Value& className);
    void Default();
    Value Destroy() override;
    void Disable() override;
    Text cGenPrg();
    Text cToCharEdit(const Value&) { return cToChar(Value(Text("EDIT"))); }

    // The value and the buffer.
    xb::GetBuffer* get() const;
    void Assign();
    // Assigns what is being typed, while the field holds its edit (focused, changed, a valid
    // date), without leaving the field: for a key or a save that acts before the field is left.
    void AssignEditing();
    Value Value_();
    Value cText(Args args);
    void Refresh(const Value& erase) override;
    void DispText();
    void EditUpdate();
    void UnDo();

    // Selection and clipboard.
    Text GetSel();
    void GetSelPos(xb::ByRef start, xb::ByRef end);
    void GetDelSel(long long start, long long end);
    void SetSel(const Value& start, const Value& end);
    void SetPos(const Value& start, const Value& end);
    void HideSel();
    void SelectAll();
    void Copy();
    void Cut(const Value& copy);
    void Paste(const Value& text);
    void SelFile(const Value& mask, const Value& title);

    // Focus and validation.
    Value GotFocus(const Value& lost) override;
    Value KillFocus(Value gaining) override;
    Value LostFocus(Value gaining) override;
    bool lValid() override;
    Value GetDlgCode(long long key) override;

    // Keys and mouse.
    Value HandleEvent(long long message, long long wParam, long long lParam) override;
    Value KeyDown(long long key, long long flags) override;
    Value KeyChar(long long key, long long flags) override;
    Value KeyUp(long long key, long long flags);
    Value LButtonDown(long long row, long long col, long long flags) override;
    Value LButtonUp(long long row, long long col, long long flags) override;
    Value MouseMove(long long row, long long col, long long flags) override;
    Value RButtonDown(long long row, long long col, long long flags);
    void Move(long long top, long long left, const Value& width, const Value& height,
              const Value& repaint) override;
    Value Resize(Value type, Value width, Value height);

    // The spinner.
    void Spinner(const Value& up, const Value& down, const Value& min, const Value& max);
    void Inc();
    void Dec();
    void ScrollNumber(double step);
    void ScrollDate(long long step);

protected:
    // The caret's width for the runtime's insert mode.
    void showCaret();
    // Removes the selected characters from the buffer; false when nothing was selected.
    bool deleteSelection();
    // Types one character into the buffer by the insert mode.
    void typeInto(char c);
    Value changeBlock(Value key, Value flags);
    void postKey();
    // Moves the focus on for Tab, Shift+Tab and Enter unless the change block vetoes it.
    void moveByKey(long long key, long long flags, bool backwards);
    // The steps of making the field (New).
    void makeGetObject(const Value& block);
    void placeByArguments(Args a, bool pixel, bool spinner);
    void watchFocusColours();
    // The steps of a key going down (KeyDown).
    bool runFunctionKey(long long key);
    bool moveToField(bool backwards);
    void stepCaret(bool left, bool control);
    void insertKey(long long key, long long flags, bool shift, bool control);
    void homeOrEnd(bool home, bool shift);
    Value deleteKey(long long key, long long flags);
    bool editChord(long long key, long long flags);
    void focusColours(bool focused);
    bool isDate() const;
    bool isNumber() const;
    bool isText() const;

    bool inMenu_ = false;       // the edit menu is open: losing the focus to it is no leaving
    bool coloursSaved_ = false; // the colours to restore when the focus leaves
    Value savedText_, savedPane_;
    kit::Handle spinBar_ = 0;
    bool spinner_ = false;
};

// LASTDAY(dDate): the number of the last day of the date's month.
int lastDayOfMonth(xb::Date date);
void bindGet(xb::Runtime& runtime);

} // namespace ui
