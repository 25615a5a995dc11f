// What scripts see of TControl: its members, class members, methods and module functions.
#include "ui/control.h"

namespace ui {

void bindControlFunctions(xb::Runtime& rt);

namespace {

template <long long (TControl::*Property)(Args)> Value numberProperty(TControl& c, Args a) {
    return Value((c.*Property)(a));
}
Value l3DProperty(TControl& c, Args a) {
    return Value(c.l3D(a));
}
Value initIdMember(TControl& c, Args a) {
    return c.InitId(a);
}
Value controlProperties(TControl&) {
    xb::Array names;
    for (const char* name : {"cTitle", "cVarName", "l3D", "nClrText", "nClrPane", "nAlign", "nTop", "nLeft",
                             "nWidth", "nHeight", "oFont", "Cargo"})
        names.append(Value(Text(name)));
    return Value(names);
}
Value dotsMember(TControl&) {
    return Value();
}
Value endControl(TControl& c, Args a) {
    return c.End(a);
}

} // namespace

void bindControl(xb::Runtime& rt) {
    rt.defineClass<TSizeDot>("TDOT", "TWINDOW");
    auto c = rt.defineClass<TControl>("TCONTROL", "TWINDOW");
    c.member("bSetGet", &TControl::bSetGet)
        .member("bChange", &TControl::bChange)
        .member("bDragBegin", &TControl::bDragBegin)
        .member("lCaptured", &TControl::lCaptured)
        .member("lDrag", &TControl::lDrag)
        .member("lMouseDown", &TControl::lMouseDown)
        .member("lUpdate", &TControl::lUpdate)
        .member("l3DLook", &TControl::l3DLook)
        .member("nLastRow", &TControl::nLastRow)
        .member("nLastCol", &TControl::nLastCol)
        .member("nMResize", &TControl::nMResize)
        .member("nDlgCode", &TControl::nDlgCode)
        .member("oJump", &TControl::oJump)
        .member("oToolMsg", &TControl::oToolMsg)
        .member("lClrPaneVx", &TControl::lClrPaneVx)
        .member("l97Look", &TControl::l97Look)
        .member("nClientBevel", &TControl::nClientBevel);
    // nInitID is the control's own id once it has one, else the class's counter; the others are
    // class members, shared by every control.
    c.method({"nInitID", "_nInitID"}, &initIdMember)
        .method("aProperties", &controlProperties)
        .method({"aDots", "nPoint"}, &dotsMember);

    c.method({"nTop", "_nTop"}, &numberProperty<&TControl::nTopOf>)
        .method({"nLeft", "_nLeft"}, &numberProperty<&TControl::nLeftOf>)
        .method({"nAlign", "_nAlign"}, &numberProperty<&TControl::nAlign>)
        .method({"l3D", "_l3D"}, &l3DProperty)
        .method("GetTime", &TControl::GetTime)
        .method("AdjTop", &TControl::AdjTop)
        .method("AdjBottom", &TControl::AdjBottom)
        .method("AdjLeft", &TControl::AdjLeft)
        .method("AdjRight", &TControl::AdjRight)
        .method("AdjClient", &TControl::AdjClient)
        .method("Change", &TControl::Change)
        .method("ChangeFocus", &TControl::ChangeFocus)
        .method("Click", &TControl::Click)
        .method("cToChar", &TControl::cToChar)
        .method("Initiate", &TControl::Initiate)
        .method("Default", &TControl::Default)
        .method("FWLostFocus", &TControl::FWLostFocus)
        .method("ForWhen", &TControl::ForWhen)
        .method("HideDots", &TControl::HideDots)
        .method("ShowDots", &TControl::ShowDots)
        .method("CheckDots", &TControl::CheckDots)
        .method("GetNewId", &TControl::GetNewId)
        .method("HelpTopic", &TControl::HelpTopic)
        .method("Inspect", &TControl::Inspect)
        .method("DestroyMsg", &TControl::DestroyMsg)
        .method("MResize", &TControl::MResize)
        .method("End", &endControl)
        .method("KeyBoard", &TControl::KeyBoard)
        .method("Colors", &TControl::Colors)
        .method("DragBegin", &TControl::DragBegin)
        .method("Set3DLook", &TControl::Set3DLook)
        .method("VarPut", &TControl::VarPut)
        .method("VarGet", &TControl::VarGet)
        .method("Redefine", &TControl::Redefine)
        .method("ShowMsg", &TControl::ShowMsg)
        .method("MsgErr", &TControl::MsgErr)
        .method("MsgValid", &TControl::MsgValid)
        .method("LimitText", &TControl::LimitText);
    // No behaviour of their own here: the controls that need them define them.
    for (const char* none : {"CoorsUpdate", "Init", "KeyUp", "FillMeasure", "Display", "Paint"})
        c.method(
            none, +[](TControl&) { return Value(); });

    bindControlFunctions(rt);
}

} // namespace ui
