// What scripts see of TDialog: its members, methods and module functions.
#include "ui/dialog.h"

namespace ui {

// Registers the module functions; bindDialog calls it last, once the class itself is defined.
void bindDialogFunctions(xb::Runtime& rt);

namespace {

// Define and End take the script's argument list whole, so each gets a plain function with the
// dialog as first parameter. The call inside endDialog is virtual, so a subclass that overrides
// End gets its own version.
Value defineDialog(TDialog& d, Args a) {
    return d.Define(a);
}
Value endDialog(TDialog& d, Args a) {
    return d.End(a);
}
// Answers true whatever state the dialog is in.
Value registered(TDialog&) {
    return Value(true);
}

} // namespace

// New and Activate are not bound here although TFolder sends both by name to its pages: they come
// through the parent class TWINDOW, whose virtual methods TDialog overrides.
void bindDialog(xb::Runtime& rt) {
    auto c = rt.defineClass<TDialog>("TDIALOG", "TWINDOW");
    c.member("cResName", &TDialog::cResName)
        .member("cResData", &TDialog::cResData)
        .member("hResources", &TDialog::hResources)
        .member("lCentered", &TDialog::lCentered)
        .member("lModal", &TDialog::lModal)
        .member("lModify", &TDialog::lModify)
        .member("bStart", &TDialog::bStart)
        .member("lHelpIcon", &TDialog::lHelpIcon)
        .member("lClrPaneVx", &TDialog::lClrPaneVx);
    // CtlColor and VbxFireEvent, further down, accept the call and answer an empty value without
    // touching the dialog.
    c.method("lRegistered", &registered)
        .method("Define", &defineDialog)
        .method("AdjTop", &TDialog::AdjTop)
        .method("ChangeFocus", &TDialog::ChangeFocus)
        .method("Close", &TDialog::Close)
        .method("cToChar", &TDialog::cToChar)
        .method("DefControl", &TDialog::DefControl)
        .method("Display", &TDialog::Display)
        .method("End", &endDialog)
        .method("GetHotPos", &TDialog::GetHotPos)
        .method("GetItem", &TDialog::GetItem)
        .method(
            "CtlColor", +[](TDialog&) { return Value(); })
        .method("Help", &TDialog::Help)
        .method("Initiate", &TDialog::Initiate)
        .method("QueryEndSession", &TDialog::QueryEndSession)
        .method("SetControl", &TDialog::SetControl)
        .method("SetFont", &TDialog::SetFont)
        .method(
            "VbxFireEvent", +[](TDialog&) { return Value(); })
        .method("Help95", &TDialog::Help95);
    bindDialogFunctions(rt);
}

} // namespace ui
