// TControl: the base of every control. It publishes the focused control to the rest of the system,
// validates a control when the focus leaves it (deferred through a posted message, so that the
// focus has moved first), moves the focus by the key that left it, shows the small message windows
// of a form (error pop-up, tool message) and moves and sizes controls with the mouse in design mode.
#pragma once

#include "ui/window.h"

#include <optional>

namespace ui {

class TControl : public TWindow {
public:
    Field<Value> bSetGet, bChange, bDragBegin;
    Field<Value> lCaptured, lDrag, lMouseDown, lUpdate;
    Field<bool> l3DLook = false;
    Field<Value> nLastRow, nLastCol, nMResize, nDlgCode;
    Field<Value> oJump, oToolMsg;
    Field<bool> lClrPaneVx = false;
    Field<Value> l97Look, nClientBevel;

    // Places the control in its parent: its window is made now when the parent has one, otherwise
    // the parent (a dialog not yet activated) makes it with its own window. A font the control
    // holds by then is counted as one more use of it, as `Redefine` counts it.
    void place(const Value& parent, const Text& kitClass, std::uint32_t style);
    // Makes the control's window as a child of `parentHandle` from its stored class, style,
    // caption and coordinates.
    virtual void createIn(kit::Handle parentHandle);
    const Text& kitClass() const { return kitClass_; }

    // Geometry, read from the window when it exists.
    long long nTopOf(Args args);
    long long nLeftOf(Args args);
    void Move(long long top, long long left, const Value& width, const Value& height,
              const Value& repaint) override;

    Value HandleEvent(long long message, long long wParam, long long lParam) override;
    Value GotFocus(const Value& lost) override;
    Value KillFocus(Value gaining) override;
    Value LostFocus(Value gaining) override;
    Value FWLostFocus(long long gaining);
    // The deferred validation, now: answers whether the control was valid (or not checked).
    bool settleLostFocus(long long gaining);
    bool validationPending() const { return pendingLost_; }
    void ForWhen();
    Value GetDlgCode(long long key) override;
    Value KeyChar(long long key, long long flags) override;
    Value KeyDown(long long key, long long flags) override;
    Value SysCommand(long long command, long long lParam) override;
    Value End(Args args) override;
    Value SetFocus() override;
    virtual Value Click();
    virtual Value Change();
    virtual Value Initiate(long long dialog);
    Value Colors(long long dc);
    Value EraseBkGnd(const Value& dc) override;
    void Default();
    long long GetNewId();
    Text cToChar(const Value& cls);
    void ChangeFocus();
    void KeyBoard(const Text& keys);
    Value VarPut(Value value, bool refresh);
    Value VarGet();
    void LimitText(long long count);
    Value HelpTopic();
    Value Inspect(const Text& what);
    Value Redefine(const Value& id, const Value& parent);
    long long nAlign(Args args);
    bool l3D(Args args);
    void Set3DLook();
    Value GetTime();
    void AdjTop();
    void AdjBottom();
    void AdjLeft();
    void AdjRight();
    void AdjClient();
    // nInitId: the id that the layout of a form gave this control (or that its script fixed), or,
    // for a control that has none of its own, the class's counter of window ids. Assigning gives
    // the control its own; the counter moves only by GetNewId and PUTID.
    Value InitId(Args args);
    std::optional<long long> ownInitId() const { return ownInitId_; }
    void setOwnInitId(long long id) { ownInitId_ = id; }

    // Messages of a form.
    Value MsgErr(const Value& text, const Value& title, const Value& width, const Value& height);
    bool MsgValid(bool ok, const Value& text, const Value& title, const Value& width, const Value& height);
    Value ShowMsg(const Value& text, const Value& row, const Value& col);
    void DestroyMsg();

    // Design mode.
    void CheckDots();
    void ShowDots();
    void HideDots();
    Value LButtonDown(long long row, long long col, long long flags) override;
    Value LButtonUp(long long row, long long col, long long flags) override;
    Value MouseMove(long long row, long long col, long long flags) override;
    Value DragBegin(long long row, long long col, long long flags);
    void MResize(long long code, long long row, long long col);
    // Where a resize by handle `code` to a point of the control's client area puts it.
    kit::Rect resizedRect(long long code, long long row, long long col);

protected:
    // Gives the window the control's own font, or its parent's when it has none.
    void applyFont();
    // Enter in the control: the form's default push button, else its TBTNBMP of id 1, else the
    // window's KeyChar. A control that has `movedOn` to the next one already is not moved again.
    Value pressEnter(long long key, long long flags, bool movedOn);

    Text kitClass_ = "STATIC";
    bool movedByKey_ = false;            // this key press has moved the focus already
    std::int64_t brush_ = 0;             // the pane brush that Colors makes once
    bool pendingLost_ = false;           // a deferred validation is posted
    bool drawsOwnFocus_ = false;         // painted anew when it gets or loses the focus
    std::optional<long long> ownInitId_; // nInitId of this control, once it has one

private:
    static void makeDots(TWindow& parent);
    kit::Rect draggedRect(long long row, long long col);
    void showDragFrame(const std::optional<kit::Rect>& next);
};

// The class's id counter: read, or set with one argument.
long long controlIdCounter(Args args);
void setControlIdCounter(long long id);
// The design grid's steps in pixels.
int gridColumns();
int gridRows();

void bindControl(xb::Runtime& runtime);

// One of the eight sizing handles that design mode shows around the focused control.
class TSizeDot : public TWindow {
public:
    int code = 0; // 1 top-left, 2 top, 3 top-right, 4 right, 5 bottom-right, 6 bottom, 7 bottom-left, 8 left
    Value LButtonDown(long long row, long long col, long long flags) override;
};

} // namespace ui
