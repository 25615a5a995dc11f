// TWindow: the root of every window, dialog and control. It holds the kit's handle, turns the
// kit's messages into method calls that evaluate the blocks it holds, and carries the key chain,
// the focus rules, the default parent for new controls and the table of live windows.
#pragma once

#include "platform/kit/kit.h"
#include "platform/xbase/runtime.h"

#include <algorithm>

namespace ui {

using xb::Args;
using xb::Field;
using xb::Text;
using xb::Value;

class TWindow : public xb::Object {
public:
    // Handles.
    Field<long long> hWnd = 0;
    Field<Value> nOldProc;
    // Event blocks.
    Field<Value> bInit, bMoved, bLClicked, bLButtonUp, bKeyDown, bPainted, bMButtonDown, bMButtonUp,
        bRClicked, bRButtonUp, bResized, bLDblClick, bWhen, bValid, bKeyChar, bMMoved, bGotFocus, bLostFocus,
        bDropFiles, bDdeInit, bDdeExecute, bCommNotify, bMenuSelect, bZip, bUnZip, bDropOver, bMouseWheel;
    // Edit-command blocks.
    Field<Value> bCopy, bCut, bFind, bPaste, bPrint, bUnDo, bReDo, bDelete, bSelectAll, bFindNext, bReplace,
        bProperties;
    Field<Value> hDrop, cCaption, cPS, cVarName, nPaintCount, cMsg, cToolTip, Cargo, hDC, nId;
    Field<bool> lActive = true;
    Field<Value> lCancel, lFocused, lVisible, lDesign, lVbx, lValidating;
    Field<long long> nTop = 0, nLeft = 0, nBottom = 0, nRight = 0;
    Field<Value> nStyle, nChrHeight, nChrWidth, nLastKey, nClrPane, nClrText, nResult, nHelpId, hCtlFocus;
    Field<Value> aControls, aMinMaxInfo;
    Field<Value> oBar, oBrush, oCursor, oFont, oIcon, oMenu, oSysMenu, oPopup, oMsgBar, oWnd, oVScroll,
        oHScroll, oDragCursor, oCtlFocus, oTop, oLeft, oBottom, oRight, oClient;
    Field<Value> bSocket, bTaskBar, OnClick, OnMouseMove, OnKeyDown, OnMove, OnPaint, OnResize;

    kit::Handle handle() const { return hWnd(); }
    bool hasParent() const;
    TWindow* parent() const;

    // Creation.
    virtual Value New(Args args);
    bool Register(Args args);
    Value Create(const Value& className, const Value& caption, const Value& style, const Value& top,
                 const Value& left, const Value& bottom, const Value& right, const Value& parentHandle,
                 const Value& id);
    void Link();
    void UnLink();
    virtual Value Activate(Args args);
    // Messages.
    virtual Value HandleEvent(long long message, long long wParam, long long lParam);
    Value SendMsg(long long message, long long wParam, long long lParam);
    void PostMsg(long long message, long long wParam, long long lParam);
    // Ending.
    virtual Value End(Args args);
    virtual Value Destroy();
    // Showing.
    void Show(const Value& command);
    void Hide();
    void Normal();
    void Maximize();
    void Minimize();
    void Restore();
    void Iconize();
    void GoTop();
    void Center(const Value& over);
    virtual void Refresh(const Value& erase);
    // Text.
    void SetText(const Text& text);
    Text GetText();
    Text cTitle(Args args);
    // Geometry.
    void CoorsUpdate();
    virtual void Move(long long top, long long left, const Value& width, const Value& height,
                      const Value& repaint);
    void SetSize(Value width, Value height, Value repaint);
    long long nWidth(Args args);
    long long nHeight(Args args);
    // State.
    virtual void Enable();
    virtual void Disable();
    virtual Value SetFocus();
    bool lWhen();
    virtual bool lValid();
    void AEvalWhen();
    void SetColor(const Value& text, const Value& pane, const Value& brush);
    void AddControl(Value control);
    // Keys and focus.
    virtual Value KeyDown(long long key, long long flags);
    virtual Value KeyChar(long long key, long long flags);
    // The character of the key being pressed is not delivered: its key-down has acted on it (a
    // letter that ran a button is not typed as well into the field that has the focus).
    static void dropKeyChar();
    virtual Value GotFocus(const Value& lost);
    virtual Value LostFocus(Value gaining);
    virtual Value KillFocus(Value gaining);
    virtual Value SysCommand(long long command, long long lParam);
    virtual Value GetDlgCode(long long key);
    virtual void GoNextCtrl(const Value& from);
    virtual void GoPrevCtrl(const Value& from);
    // The tab stop after (or before) a control, leaving a folder's page at its ends.
    kit::Handle stopBeside(kit::Handle current, bool previous);
    void moveToStop(kit::Handle current, bool previous);
    Value FirstActiveCtrl();
    Value LastActiveCtrl();
    // Mouse.
    virtual Value LButtonDown(long long row, long long col, long long flags);
    virtual Value LButtonUp(long long row, long long col, long long flags);
    virtual Value MouseMove(long long row, long long col, long long flags);
    // Painting.
    Value BeginPaint();
    void EndPaint();
    virtual Value Paint();
    virtual Value EraseBkGnd(const Value& dc);
    Value GetDC();
    void ReleaseDC();
    void Say(long long row, long long col, const Text& text, const Value& fore, Value back, const Value& font,
             const Value& pixel, const Value& transparent, const Value& align);
    // Sizes.
    virtual Value ReSize(Value type, Value width, Value height);
    // Commands, control notifications and the message bar.
    virtual Value Command(long long wParam, long long lParam);
    // A control's notification: the sending control's handle and the code.
    virtual Value Notify(long long fromHandle, long long code);
    // Sends a message to another window and answers its answer (NIL: the default).
    static Value SendMsgTo(kit::Handle h, unsigned message, long long wParam, long long lParam);
    void SetMsg(const Value& text, const Value& asDefault);

    // Whether Shift was held with the key now in nLastKey (the focus moves after the key is gone).
    bool shiftWithLastKey = false;

    // Whether the window is a child window of its parent (WS_CHILD), not owned by it.
    bool isChild() const;
    // Stores a rectangle given by its corner and size as the four coordinates (bottom and right
    // inclusive).
    void setBounds(long long top, long long left, long long width, long long height) {
        // Beyond what a window can measure, a coordinate stands for that limit (coordinate()).
        constexpr long long most = (1LL << 24) - 1;
        top = std::clamp(top, -most, most);
        left = std::clamp(left, -most, most);
        width = std::clamp(width, -most, most);
        height = std::clamp(height, -most, most);
        nTop = top;
        nLeft = left;
        nBottom = top + height - 1;
        nRight = left + width - 1;
    }

    // --- Tool tips (window_tool_tips.cpp) ---
    void CheckToolTip();
    Value ShowToolTip(const Value& row, const Value& col, const Value& text);
    void DestroyToolTip();
    virtual Value NcMouseMove(long long hitTest, long long x, long long y);

    // --- Help (window_help.cpp); menus are window_menus.cpp's ---
    void HelpTopic();
    void HelpF1();

    // --- Blocks, services and the kit's objects (window_services.cpp) ---
    Value relay(const Field<Value>& block, std::initializer_list<Value> args);
    virtual Value Timer(long long id, long long lParam);
    void Update();
    long long QueryEndSession();
    virtual Value DropFiles(const Value& drop, long long row, long long col);
    Value DropOver(Value a, Value b, Value c);
    Value NcActivate(bool active);
    // The focus landed on `h`: a window deactivated with its focus inside hears whether it left.
    static void focusLanded(kit::Handle h);
    virtual Value VScroll(long long wParam, long long lParam);
    virtual Value HScroll(long long wParam, long long lParam);
    virtual Value MouseWheel(long long keys, long long delta, long long x, long long y);
    Value GetFont();
    void SetFont(const Value& font);
    // The window takes a font it is given as one more user of it: its Destroy ends that use only.
    void takeFont(const Value& font);
    Value SelColor(const Value& previous);
    Value SelFont();
    Value GetRect();
    Value GetCliRect();
    void SetCoors(const Value& rect);
    void SetBrush(const Value& brush);
    // The window's brush (oBrush) erases it when it tiles a picture; otherwise the pane colour does.
    void applyBrush();
    void SetIcon(const Value& icon);
    void ClientEdge();
    void ToolWindow();
    long long nVertRes();
    long long nHorzRes();
    long long GetWidth(const Text& text, const Value& font);
    long long nGetChrHeight();
    void Capture();
    long long ChildLevel(const Value& ofClass);
    void Keyboard(const Value& keys);
    Value Print(const Value& printer, const Value& row, const Value& col, const Value& scale);
    Value HardCopy(const Value& scale, const Value& choose);
    Value VbxFireEvent(Args args);
    // New's scroll-bar objects for the scroll flags; Destroy's end of them and of the tool tip.
    void makeOwnScrollBars(bool vertical, bool horizontal);
    void endOwnParts();
    // MouseMove's cursor, message-bar text and tool tip.
    void showMouseState();
    // Messages beyond the ones HandleEvent names itself.
    Value handleMoreEvents(unsigned message, long long wParam, long long lParam, bool& handled);

    // --- Drawing on the window (window_drawing.cpp) ---
    void SayBitmap(long long row, long long col, Value bitmap, Value width, Value height,
                   const Value& raster);
    void SayRect(long long row, long long col, long long width, long long height, Value colour);
    void Line(long long top, long long left, long long bottom, long long right, const Value& pen);
    void Box(long long top, long long left, long long bottom, long long right, const Value& pen);
    void Circle(long long row, long long col, long long width, const Value& pen);
    void FloodFill(long long row, long long col, long long border, Value brush);
    void SetPixel(long long x, long long y, long long colour);

    // --- Saved window objects (window_saving.cpp) ---
    Text Save();
    Value SaveFile(const Value& name);
    Text SaveToText(const Value& indent);
    void Load(const Text& record);
    Value LoadFile(const Value& name);

protected:
    // The focus that reached the window itself goes on to its last control, or its first one.
    void passFocusOn();
    // The message's answer as the kit wants it: NIL leaves it to the default.
    Value evaluate(const Value& block, std::initializer_list<Value> args);
    bool closing_ = false;     // End has validated and asked the window to close
    std::int64_t paintDc_ = 0; // the device context while WM_PAINT is handled
};

// The window object with a handle, or nullptr.
TWindow* windowOf(kit::Handle h);
// Calls a method of a window object by name, as scripts would (so that it shows in the call stack).
Value sendTo(xb::Object& window, std::string_view message, std::initializer_list<Value> args);

// Class members, shared by every object of a class and inherited by subclasses that do not set
// their own: lRegistered, oMItemSelect, nToolTip, aProperties, aEvents.
Value classMember(const xb::Object& object, std::string_view name);
void setClassMember(xb::Class* cls, std::string_view name, Value value);

void bindWindow(xb::Runtime& runtime);

} // namespace ui
