// What scripts see of TGet: its members and methods, and LASTDAY.
#include "ui/get.h"

namespace ui {

namespace {

// Registers the script class TGET, with TCONTROL named as its parent, and ties each script name to
// a TGet field or method. Most names are bound straight to member pointers; a few go through the
// small functions here, which take the object first, pass the arguments on unchanged and return
// TGet's own result. These functions keep no state, so all behaviour stays in TGet. Scripts can
// use the class and LASTDAY once bindGet has run on their runtime.
Value newGet(TGet& g, Args a) {
    return g.New(a);
}
Value redefineGet(TGet& g, Args a) {
    return g.ReDefine(a);
}
// Bound below to both cText and _cText. The name the script used is not passed on, so TGet::cText
// has only the argument list to tell one kind of call from the other.
Value cTextProperty(TGet& g, Args a) {
    return g.cText(a);
}
Value valueOf(TGet& g) {
    return g.Value_();
}
Value keyDown(TGet& g, long long key, long long flags) {
    return g.KeyDown(key, flags);
}
Value keyChar(TGet& g, long long key, long long flags) {
    return g.KeyChar(key, flags);
}

} // namespace

void bindGet(xb::Runtime& rt) {
    // The strings are what scripts depend on, and they need not match the C++ names: cToChar runs
    // cToCharEdit, and Value runs Value_. A C++ member can be renamed freely as long as its string
    // here stays the same.
    rt.defineClass<TGet>("TGET", "TCONTROL")
        .member("oGet", &TGet::oGet)
        .member("bMin", &TGet::bMin)
        .member("bMax", &TGet::bMax)
        .member("bUp", &TGet::bUp)
        .member("bDown", &TGet::bDown)
        .member("bPostKey", &TGet::bPostKey)
        .member("nClrDef", &TGet::nClrDef)
        .member("nPos", &TGet::nPos)
        .member("lReadOnly", &TGet::lReadOnly)
        .member("lPassword", &TGet::lPassword)
        .member("cError", &TGet::cError)
        .member("hHeap", &TGet::hHeap)
        .member("cPicture", &TGet::cPicture)
        .method("New", &newGet)
        .method("ReDefine", &redefineGet)
        .method("Assign", &TGet::Assign)
        .method("cToChar", &TGet::cToCharEdit)
        .method("Copy", &TGet::Copy)
        .method("Create", &TGet::Create)
        .method("Cut", &TGet::Cut)
        .method("Default", &TGet::Default)
        .method("Destroy", &TGet::Destroy)
        .method("cGenPrg", &TGet::cGenPrg)
        .method("Disable", &TGet::Disable)
        .method("GetDlgCode", &TGet::GetDlgCode)
        .method("GotFocus", &TGet::GotFocus)
        .method("LostFocus", &TGet::LostFocus)
        .method("Initiate", &TGet::Initiate)
        .method("KeyDown", &keyDown)
        .method("KeyChar", &keyChar)
        .method("KeyUp", &TGet::KeyUp)
        .method("LButtonDown", &TGet::LButtonDown)
        .method("LButtonUp", &TGet::LButtonUp)
        .method("MouseMove", &TGet::MouseMove)
        .method("RButtonDown", &TGet::RButtonDown)
        .method({"cText", "_cText"}, &cTextProperty)
        .method("Refresh", &TGet::Refresh)
        .method("DispText", &TGet::DispText)
        .method("EditUpdate", &TGet::EditUpdate)
        .method("GetSel", &TGet::GetSel)
        .method("GetSelPos", &TGet::GetSelPos)
        .method("GetDelSel", &TGet::GetDelSel)
        .method("HideSel", &TGet::HideSel)
        .method("SelectAll", &TGet::SelectAll)
        .method("SetSel", &TGet::SetSel)
        .method("SetPos", &TGet::SetPos)
        .method("lValid", &TGet::lValid)
        .method("Paste", &TGet::Paste)
        .method("SelFile", &TGet::SelFile)
        .method("Move", &TGet::Move)
        .method("Resize", &TGet::Resize)
        .method("UnDo", &TGet::UnDo)
        .method("Value", &valueOf)
        .method("Spinner", &TGet::Spinner)
        .method("Inc", &TGet::Inc)
        .method("Dec", &TGet::Dec)
        .method("ScrollNumber", &TGet::ScrollNumber)
        .method("ScrollDate", &TGet::ScrollDate)
        .method("HandleEvent", &TGet::HandleEvent);
    // The cast hands the script a long long whatever integer type lastDayOfMonth returns.
    rt.function("LASTDAY", [](xb::Date date) { return static_cast<long long>(lastDayOfMonth(date)); });
}

} // namespace ui
