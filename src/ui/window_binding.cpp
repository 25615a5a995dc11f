// What scripts see of TWindow: its members in declaration order and its methods.
#include "ui/window.h"
#include "ui/window_table.h"

namespace ui {

// bindWindow below describes TWindow to the script runtime in one pass: it opens the class
// TWINDOW, attaches each field and method under a text name, then calls this function and
// bindWindowRest before message routing is installed. Fields are given as member pointers, so
// scripts and C++ work on the same storage. The small adapters in between take a window and the
// script's argument list, so that reading and assigning a size or title can share one C++ method.
void bindWindowFunctions(xb::Runtime& rt);
void bindWindowRest(xb::Runtime& rt);

namespace {

// nWidth, nHeight and cTitle read with no argument and assign with one, also as "oWnd:nWidth := n".
template <long long (TWindow::*Size)(Args)> Value sizeProperty(TWindow& w, Args a) {
    // The parentheses around w.*Size are required, because a call binds tighter than .* does. Size
    // is fixed at compile time, so nWidth and nHeight each get a function of their own from this
    // one body. Reading passes an empty list; "oWnd:nWidth := 300" passes a list holding 300, and
    // the method tells the two apart by that list. An assignment therefore also answers what the
    // method returns.
    return Value((w.*Size)(a));
}
// Same scheme as sizeProperty, but cTitle answers Text and not a number, so it cannot be an
// instance of that template.
Value titleProperty(TWindow& w, Args a) {
    return Value(w.cTitle(a));
}
Value newWindow(TWindow& w, Args a) {
    // New is virtual: for an object of a C++ subclass that overrides it, the override runs, even
    // though the name is registered on TWINDOW. Activate and End below work the same way.
    return w.New(a);
}
Value activateWindow(TWindow& w, Args a) {
    return w.Activate(a);
}
Value endWindow(TWindow& w, Args a) {
    return w.End(a);
}

} // namespace

// The text names are what scripts look up, and the compiler does not check them against the
// pointers. Pairing "bCut" with &TWindow::bCopy would compile, since both are Field<Value>, and
// scripts would then set the wrong block.
void bindWindow(xb::Runtime& rt) {
    // All the chains below add to this one class definition; splitting them into statements only
    // groups the members.
    auto c = rt.defineClass<TWindow>("TWINDOW");
    // hWnd is the number handle() returns, so a script that assigns it changes which window the
    // C++ methods act on.
    c.member("hWnd", &TWindow::hWnd).member("nOldProc", &TWindow::nOldProc);
    // The order follows the field declarations in the class. A new field needs an entry at the
    // matching place here to keep the two lists in step.
    c.member("bInit", &TWindow::bInit)
        .member("bMoved", &TWindow::bMoved)
        .member("bLClicked", &TWindow::bLClicked)
        .member("bLButtonUp", &TWindow::bLButtonUp)
        .member("bKeyDown", &TWindow::bKeyDown)
        .member("bPainted", &TWindow::bPainted)
        .member("bMButtonDown", &TWindow::bMButtonDown)
        .member("bMButtonUp", &TWindow::bMButtonUp)
        .member("bRClicked", &TWindow::bRClicked)
        .member("bRButtonUp", &TWindow::bRButtonUp)
        .member("bResized", &TWindow::bResized)
        .member("bLDblClick", &TWindow::bLDblClick)
        .member("bWhen", &TWindow::bWhen)
        .member("bValid", &TWindow::bValid)
        .member("bKeyChar", &TWindow::bKeyChar)
        .member("bMMoved", &TWindow::bMMoved)
        .member("bGotFocus", &TWindow::bGotFocus)
        .member("bLostFocus", &TWindow::bLostFocus)
        .member("bDropFiles", &TWindow::bDropFiles)
        .member("bDdeInit", &TWindow::bDdeInit)
        .member("bDdeExecute", &TWindow::bDdeExecute)
        .member("bCommNotify", &TWindow::bCommNotify)
        .member("bMenuSelect", &TWindow::bMenuSelect)
        .member("bZip", &TWindow::bZip)
        .member("bUnZip", &TWindow::bUnZip)
        .member("bDropOver", &TWindow::bDropOver)
        .member("bMouseWheel", &TWindow::bMouseWheel);
    c.member("bCopy", &TWindow::bCopy)
        .member("bCut", &TWindow::bCut)
        .member("bFind", &TWindow::bFind)
        .member("bPaste", &TWindow::bPaste)
        .member("bPrint", &TWindow::bPrint)
        .member("bUnDo", &TWindow::bUnDo)
        .member("bReDo", &TWindow::bReDo)
        .member("bDelete", &TWindow::bDelete)
        .member("bSelectAll", &TWindow::bSelectAll)
        .member("bFindNext", &TWindow::bFindNext)
        .member("bReplace", &TWindow::bReplace)
        .member("bProperties", &TWindow::bProperties);
    c.member("hDrop", &TWindow::hDrop)
        .member("cCaption", &TWindow::cCaption)
        .member("cPS", &TWindow::cPS)
        .member("cVarName", &TWindow::cVarName)
        .member("nPaintCount", &TWindow::nPaintCount)
        .member("cMsg", &TWindow::cMsg)
        .member("cToolTip", &TWindow::cToolTip)
        .member("Cargo", &TWindow::Cargo)
        .member("hDC", &TWindow::hDC)
        .member("nId", &TWindow::nId);
    // lActive is a Field<bool> that starts as true. The other flags are Field<Value>, so they can
    // hold something other than a logical value.
    c.member("lActive", &TWindow::lActive)
        .member("lCancel", &TWindow::lCancel)
        .member("lFocused", &TWindow::lFocused)
        .member("lVisible", &TWindow::lVisible)
        .member("lDesign", &TWindow::lDesign)
        .member("lVbx", &TWindow::lVbx)
        .member("lValidating", &TWindow::lValidating);
    // The coordinates are inclusive: setBounds(10, 20, 100, 50) stores nTop 10, nLeft 20, nBottom
    // 59 and nRight 119, so a width is nRight - nLeft + 1. A script that assigns these members
    // writes the fields themselves, without the clamping setBounds does.
    c.member("nTop", &TWindow::nTop)
        .member("nLeft", &TWindow::nLeft)
        .member("nBottom", &TWindow::nBottom)
        .member("nRight", &TWindow::nRight)
        .member("nStyle", &TWindow::nStyle)
        .member("nChrHeight", &TWindow::nChrHeight)
        .member("nChrWidth", &TWindow::nChrWidth)
        .member("nLastKey", &TWindow::nLastKey)
        .member("nClrPane", &TWindow::nClrPane)
        .member("nClrText", &TWindow::nClrText)
        .member("nResult", &TWindow::nResult)
        .member("nHelpId", &TWindow::nHelpId)
        .member("hCtlFocus", &TWindow::hCtlFocus);
    c.member("aControls", &TWindow::aControls).member("aMinMaxInfo", &TWindow::aMinMaxInfo);
    // These links to other objects are plain Values, not typed pointers, so the binding does not
    // restrict what a script stores in them. C++ code that needs the owner as a TWindow asks
    // parent().
    c.member("oBar", &TWindow::oBar)
        .member("oBrush", &TWindow::oBrush)
        .member("oCursor", &TWindow::oCursor)
        .member("oFont", &TWindow::oFont)
        .member("oIcon", &TWindow::oIcon)
        .member("oMenu", &TWindow::oMenu)
        .member("oSysMenu", &TWindow::oSysMenu)
        .member("oPopup", &TWindow::oPopup)
        .member("oMsgBar", &TWindow::oMsgBar)
        .member("oWnd", &TWindow::oWnd)
        .member("oVScroll", &TWindow::oVScroll)
        .member("oHScroll", &TWindow::oHScroll)
        .member("oDragCursor", &TWindow::oDragCursor)
        .member("oCtlFocus", &TWindow::oCtlFocus)
        .member("oTop", &TWindow::oTop)
        .member("oLeft", &TWindow::oLeft)
        .member("oBottom", &TWindow::oBottom)
        .member("oRight", &TWindow::oRight)
        .member("oClient", &TWindow::oClient);
    // The On... members are fields separate from the blocks above: setting OnMove leaves bMoved as
    // it was, and likewise for OnResize and bResized.
    c.member("bSocket", &TWindow::bSocket)
        .member("bTaskBar", &TWindow::bTaskBar)
        .member("OnClick", &TWindow::OnClick)
        .member("OnMouseMove", &TWindow::OnMouseMove)
        .member("OnKeyDown", &TWindow::OnKeyDown)
        .member("OnMove", &TWindow::OnMove)
        .member("OnPaint", &TWindow::OnPaint)
        .member("OnResize", &TWindow::OnResize);

    // A pointer to a virtual method such as Paint or KeyDown still calls the object's own
    // override. The entries with two names register one adapter for both reading and assigning;
    // the underscore form is the assignment. Leaving it out would take ":=" on that property away
    // from this entry.
    c.method("New", &newWindow)
        .method("Register", &TWindow::Register)
        .method("Create", &TWindow::Create)
        .method("Link", &TWindow::Link)
        .method("UnLink", &TWindow::UnLink)
        .method("Activate", &activateWindow)
        .method("HandleEvent", &TWindow::HandleEvent)
        .method("SendMsg", &TWindow::SendMsg)
        .method("PostMsg", &TWindow::PostMsg)
        .method("End", &endWindow)
        .method("Destroy", &TWindow::Destroy)
        .method("Show", &TWindow::Show)
        .method("Hide", &TWindow::Hide)
        .method("Normal", &TWindow::Normal)
        .method("Maximize", &TWindow::Maximize)
        .method("Minimize", &TWindow::Minimize)
        .method("Restore", &TWindow::Restore)
        .method("Iconize", &TWindow::Iconize)
        .method("GoTop", &TWindow::GoTop)
        .method("Center", &TWindow::Center)
        .method("Refresh", &TWindow::Refresh)
        .method("SetText", &TWindow::SetText)
        .method("GetText", &TWindow::GetText)
        .method({"cTitle", "_cTitle"}, &titleProperty)
        .method("CoorsUpdate", &TWindow::CoorsUpdate)
        .method("Move", &TWindow::Move)
        .method("SetSize", &TWindow::SetSize)
        .method({"nWidth", "_nWidth"}, &sizeProperty<&TWindow::nWidth>)
        .method({"nHeight", "_nHeight"}, &sizeProperty<&TWindow::nHeight>)
        .method("Enable", &TWindow::Enable)
        .method("Disable", &TWindow::Disable)
        .method("SetFocus", &TWindow::SetFocus)
        .method("lWhen", &TWindow::lWhen)
        .method("lValid", &TWindow::lValid)
        .method("AEvalWhen", &TWindow::AEvalWhen)
        .method("SetColor", &TWindow::SetColor)
        .method("AddControl", &TWindow::AddControl)
        .method("KeyDown", &TWindow::KeyDown)
        .method("KeyChar", &TWindow::KeyChar)
        .method("GotFocus", &TWindow::GotFocus)
        .method("LostFocus", &TWindow::LostFocus)
        .method("KillFocus", &TWindow::KillFocus)
        .method("SysCommand", &TWindow::SysCommand)
        .method("GetDlgCode", &TWindow::GetDlgCode)
        .method("GoNextCtrl", &TWindow::GoNextCtrl)
        .method("GoPrevCtrl", &TWindow::GoPrevCtrl)
        .method("FirstActiveCtrl", &TWindow::FirstActiveCtrl)
        .method("LastActiveCtrl", &TWindow::LastActiveCtrl)
        .method("LButtonDown", &TWindow::LButtonDown)
        .method("LButtonUp", &TWindow::LButtonUp)
        .method("MouseMove", &TWindow::MouseMove)
        .method("BeginPaint", &TWindow::BeginPaint)
        .method("EndPaint", &TWindow::EndPaint)
        .method("Paint", &TWindow::Paint)
        .method("EraseBkGnd", &TWindow::EraseBkGnd)
        .method("GetDC", &TWindow::GetDC)
        .method("ReleaseDC", &TWindow::ReleaseDC)
        .method("Say", &TWindow::Say)
        .method("ReSize", &TWindow::ReSize);

    bindWindowFunctions(rt);
    bindWindowRest(rt);
    // Comes last, so the class and its methods are already defined when routing is put in place.
    installMessageRouting();
}

} // namespace ui
