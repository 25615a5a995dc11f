// What scripts see of TWindow beyond its first binding block: tool tips, menus, relays, services,
// drawing, saving, its class members, and the module functions of drop info, creation errors and
// the VBX library.
#include "platform/kit/window.h"
#include "platform/xbase/error.h"
#include "ui/kit_error.h"
#include "ui/kit_objects.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_window.h"
#include "ui/tool_tip.h"
#include "ui/window_table.h"

#include <utility>

namespace ui {

// Completes the script-visible TWindow class and registers a few module functions beside it.
// bindWindowRest looks up the existing TWINDOW class and adds methods of three kinds: TWindow's
// own members, relays that evaluate a block field, and stubs that return nil or an empty text. It
// then gives the class members their starting values, which classValue reads and assigns at run
// time and the event and property readers consult. Drop info lives in runtime state between
// SETDROPINFO and GETDROPINFO. TWINDOW has to be registered before this runs, because it is looked
// up here and not created.
void bindWindowSaving(xb::Runtime& rt);

namespace {

// A method that evaluates the block of the same name with the window.
template <Field<Value> TWindow::*Block> Value relayWithSelf(TWindow& w, Args) {
    // The script's own arguments are dropped: the block gets one argument, the window, whatever
    // the caller passed. Passing it as a Ref keeps the window alive while the block runs, even if
    // the block ends it.
    return w.relay(w.*Block, {Value(xb::Ref<xb::Object>(&w))});
}
// Evaluates the block with exactly the arguments the script passed, without adding the window, and
// returns the block's result. A field that holds no block gives nil, so an unset handler is not an
// error.
template <Field<Value> TWindow::*Block> Value relayArgs(TWindow& w, Args a) {
    std::vector<Value> v;
    for (std::size_t i = 0; i < a.count(); ++i)
        v.push_back(a[i]);
    const Value& b = (w.*Block).value();
    return b.isBlock() ? b.block()(Args(v)) : Value();
}
// Lets scripts call a method that has nothing to do here; arguments are ignored and the answer is
// nil.
Value noBehaviour(TWindow&, Args) {
    return Value();
}
// Answers with an empty text and not nil, so a caller that joins or measures the result still has
// a text to work on.
Value noProgram(TWindow&, Args) {
    return Value(Text());
}

// Class members read with no argument and assigned with one, for the object's class.
template <const char* Name> Value classValue(TWindow& w, Args a) {
    // The value goes to the window's own class, not to the one object, so other windows of that
    // class see it too. That class may be a subclass, while bindWindowRest puts the starting
    // values on TWINDOW itself.
    if (a.count() > 0) setClassMember(w.klass(), Name, a[0]);
    return classMember(w, Name);
}
// These are named arrays because a string literal cannot be a template argument; classValue needs
// an object with a fixed address for its Name.
[[maybe_unused]] constexpr char kRegistered[] = "lRegistered", kItemSelect[] = "oMItemSelect",
                                kToolTip[] = "nToolTip", kProperties[] = "aProperties", kEvents[] = "aEvents";

// Rows of aEvents and aProperties by number.
Value eventRow(TWindow& w, long long n) {
    // Scripts can assign aEvents freely through classValue, so the type is tested before indexing;
    // anything but an array gives nil.
    return classMember(w, kEvents).isArray() ? classMember(w, kEvents).array().at1(std::size_t(n)) : Value();
}
long long eventCount(TWindow& w) {
    Value e = classMember(w, kEvents);
    // A member that is not an array counts as 0, which keeps a script's loop from 1 to EveCount
    // from running at all.
    return e.isArray() ? static_cast<long long>(e.array().size()) : 0;
}
Value propertyRow(TWindow& w, long long n) {
    Value p = classMember(w, kProperties);
    return p.isArray() ? p.array().at1(std::size_t(n)) : Value();
}
long long propertyCount(TWindow& w) {
    Value p = classMember(w, kProperties);
    return p.isArray() ? static_cast<long long>(p.array().size()) : 0;
}

// A type of its own gives the drop value its own runtime slot, apart from the runtimeState<Value>
// slot in which the menu code keeps the selected item.
struct DropInfo {
    Value value;
};

} // namespace

void bindWindowRest(xb::Runtime& rt) {
    xb::Class* cls = rt.findClass("TWINDOW");
    xb::ClassBuilder<TWindow> c(rt, cls);
    // The choice of relay fixes what a script's block receives: relayWithSelf hands it the window,
    // relayArgs the caller's arguments. Changing one for the other breaks existing blocks. Method
    // and field names do not always match: AsyncSelect runs bSocket, RButtonDown runs bRClicked
    // and DdeInitiate runs bDdeInit.
    c.method({"Copy"}, &relayWithSelf<&TWindow::bCopy>)
        .method("Cut", &relayArgs<&TWindow::bCut>)
        .method("Delete", &relayWithSelf<&TWindow::bDelete>)
        .method("Find", &relayWithSelf<&TWindow::bFind>)
        .method("FindNext", &relayWithSelf<&TWindow::bFindNext>)
        .method("Paste", &relayWithSelf<&TWindow::bPaste>)
        .method("ReDo", &relayWithSelf<&TWindow::bReDo>)
        .method("Replace", &relayWithSelf<&TWindow::bReplace>)
        .method("SelectAll", &relayWithSelf<&TWindow::bSelectAll>)
        .method("UnDo", &relayWithSelf<&TWindow::bUnDo>)
        .method("Properties", &relayWithSelf<&TWindow::bProperties>)
        .method("AsyncSelect", &relayArgs<&TWindow::bSocket>)
        .method("CommNotify", &relayArgs<&TWindow::bCommNotify>)
        .method("TaskBar", &relayArgs<&TWindow::bTaskBar>)
        .method("Zip", &relayArgs<&TWindow::bZip>)
        .method("UnZip", &relayArgs<&TWindow::bUnZip>)
        .method("Moved", &relayArgs<&TWindow::bMoved>)
        .method("LDblClick", &relayArgs<&TWindow::bLDblClick>)
        .method("RButtonDown", &relayArgs<&TWindow::bRClicked>)
        .method("RButtonUp", &relayArgs<&TWindow::bRButtonUp>)
        .method("MButtonDown", &relayArgs<&TWindow::bMButtonDown>)
        .method("MButtonUp", &relayArgs<&TWindow::bMButtonUp>)
        .method("DdeInitiate", &relayArgs<&TWindow::bDdeInit>)
        .method("DdeExecute", &relayArgs<&TWindow::bDdeExecute>)
        // An acknowledgement or the end of a conversation runs neither block.
        .method({"DdeAck", "DdeTerminate"}, &noBehaviour)
        .method({"PaletteChanged", "QueryNewPalette", "QueryDragIcon", "CtlColor", "GetMinMaxInfo", "Close",
                 "Help", "Inspect", "NcPaint"},
                &noBehaviour)
        .method("DropOver", &TWindow::DropOver)
        .method("DropFiles", &TWindow::DropFiles)
        .method("NcActivate", &TWindow::NcActivate)
        .method("MouseWheel", &TWindow::MouseWheel)
        .method("VScroll", &TWindow::VScroll)
        .method("HScroll", &TWindow::HScroll)
        .method("Notify", &TWindow::Notify)
        .method("Timer", &TWindow::Timer)
        .method("Update", &TWindow::Update)
        .method("QueryEndSession", &TWindow::QueryEndSession)
        .method("GetFont", &TWindow::GetFont)
        .method("SetFont", &TWindow::SetFont)
        .method("SelColor", &TWindow::SelColor)
        .method("SelFont", &TWindow::SelFont)
        .method("GetRect", &TWindow::GetRect)
        .method("GetCliRect", &TWindow::GetCliRect)
        .method("SetCoors", &TWindow::SetCoors)
        .method("SetBrush", &TWindow::SetBrush)
        .method("SetIcon", &TWindow::SetIcon)
        .method("ClientEdge", &TWindow::ClientEdge)
        .method("ToolWindow", &TWindow::ToolWindow)
        .method("nVertRes", &TWindow::nVertRes)
        .method("nHorzRes", &TWindow::nHorzRes)
        .method("GetWidth", &TWindow::GetWidth)
        .method("nGetChrHeight", &TWindow::nGetChrHeight)
        .method("Capture", &TWindow::Capture)
        .method("ChildLevel", &TWindow::ChildLevel)
        .method("Keyboard", &TWindow::Keyboard)
        .method("Print", &TWindow::Print)
        .method("HardCopy", &TWindow::HardCopy)
        .method("VbxFireEvent", &TWindow::VbxFireEvent)
        .method("Command", &TWindow::Command)
        .method("SetMsg", &TWindow::SetMsg)
        .method("HelpTopic", &TWindow::HelpTopic)
        .method("HelpF1", &TWindow::HelpF1)
        .method("SayBitmap", &TWindow::SayBitmap)
        .method("SayRect", &TWindow::SayRect)
        .method("Line", &TWindow::Line)
        .method("Box", &TWindow::Box)
        .method("Circle", &TWindow::Circle)
        .method("FloodFill", &TWindow::FloodFill)
        .method("SetPixel", &TWindow::SetPixel)
        .method("Save", &TWindow::Save)
        .method("SaveFile", &TWindow::SaveFile)
        .method("SaveToText", &TWindow::SaveToText)
        .method("Load", &TWindow::Load)
        .method("LoadFile", &TWindow::LoadFile)
        .method("ReadFile", &TWindow::LoadFile)
        .method({"lRegistered", "_lRegistered"}, &classValue<kRegistered>)
        .method({"nToolTip", "_nToolTip"}, &classValue<kToolTip>)
        .method({"aProperties", "_aProperties"}, &classValue<kProperties>)
        .method({"aEvents", "_aEvents"}, &classValue<kEvents>)
        .method("Event", &eventRow)
        .method("EveCount", &eventCount)
        .method("Property", &propertyRow)
        .method("PropCount", &propertyCount)
        .method("GenDbf", &noBehaviour)
        .method("cGenPrg", &noProgram);

    // Starting values are set on the class once, at binding, through the same setClassMember that
    // a script's assignment uses later.
    setClassMember(cls, kRegistered, Value(true));
    setClassMember(cls, kToolTip, Value(900LL));
    // Eleven names are appended, so PropCount answers 11 until a script assigns another array.
    xb::Array properties;
    for (const char* p : {"cTitle", "cVarName", "nClrText", "nClrPane", "nTop", "nLeft", "nWidth", "nHeight",
                          "Cargo", "oMenu", "oFont"})
        properties.append(Value(Text(p)));
    setClassMember(cls, kProperties, Value(properties));
    // Each row is an array with the event's name first and its parameter names after it.
    // OnMouseMove, for instance, has four entries: the name, nRow, nCol and nKeyFlags. Six rows in
    // all make EveCount start at 6.
    xb::Array events;
    events.append(Value(xb::Array{Value(Text("OnClick")), Value(Text("nRow")), Value(Text("nCol"))}));
    events.append(Value(xb::Array{Value(Text("OnMouseMove")), Value(Text("nRow")), Value(Text("nCol")),
                                  Value(Text("nKeyFlags"))}));
    events.append(Value(xb::Array{Value(Text("OnKeyDown")), Value(Text("nKey")), Value(Text("nFlags"))}));
    // Events without parameters are still wrapped in a one-entry array, so readers can take the
    // name from the first entry of any starting row.
    for (const char* e : {"OnMove", "OnPaint", "OnResize"})
        events.append(Value(xb::Array{Value(Text(e))}));
    setClassMember(cls, kEvents, Value(events));

    rt.function("SETDROPINFO", [](Value v) { xb::runtimeState<DropInfo>().value = std::move(v); });
    // Reading takes the value away: a second call gives nil until SETDROPINFO stores something
    // again.
    rt.function("GETDROPINFO", [] {
        Value v = xb::runtimeState<DropInfo>().value;
        // The copy in v is made first; clearing the slot then stops the runtime state from holding
        // on to a dropped object.
        xb::runtimeState<DropInfo>().value = Value();
        return v;
    });
    // The kit's error 6, with the kit's reason for not making the window.
    rt.function("WNDCREATEERROR", [](const Value& window) {
        const Text cls = window.isObject() ? window.object()->className() : Text();
        // An object that is not a TWindow gives null here, so the message still names its class
        // but leaves the caption empty.
        auto* w = window.isObject() ? dynamic_cast<TWindow*>(window.object()) : nullptr;
        const Text caption = w && w->cCaption.value().isText() ? w->cCaption.value().text() : Text();
        Text reason = kit::lastCreateError();
        // The message always ends in a reason, even when the kit recorded none.
        if (reason.empty()) reason = "the window could not be made";
        kitError(6, Text("\r\nClass: ") + cls + "\r\nCaption: " + caption + "\r\nSystem Error: " + reason);
    });
    bindWindowSaving(rt);
    bindToolTip(rt);
}

} // namespace ui
