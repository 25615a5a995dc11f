// A window's menus (drawing, measuring, selecting and commanding their items through the menu
// objects), its message bar and its help.
#include "platform/kit/fonts.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "ui/tool_tip.h"
#include "ui/window_table.h"

namespace ui {

namespace {

Value send(const Value& to, std::string_view message, std::vector<Value> args = {}) {
    return xb::runtime().send(to, message, Args(args));
}
Value call(std::string_view function, std::vector<Value> args = {}) {
    return xb::runtime().call(function, Args(args));
}
bool answers(const Value& object, std::string_view message) {
    return object.isObject() && object.object()->klass() &&
           object.object()->klass()->find(xb::runtime().symbol(message));
}
Value member(const Value& object, std::string_view name) {
    return object.isObject() ? object.object()->get(xb::runtime().symbol(name)) : Value();
}
// The menu item of an id (or handle) in a menu object, NIL when it has none.
Value itemIn(const Value& menu, const Value& id) {
    if (!answers(menu, "GetMenuItem")) return Value();
    Value item = send(menu, "GetMenuItem", {id});
    return item.isObject() ? item : Value();
}
Text withoutAmpersand(const Text& prompt) {
    std::string out;
    for (char c : prompt.view())
        if (c != '&') out.push_back(c);
    return Text(out);
}

} // namespace

Value TWindow::DrawItem(long long controlId, Value drawData) {
    if (controlId != 0) {
        kit::Handle control = kit::childById(handle(), int(controlId));
        auto answer = control ? kit::sendMessage(control, kit::fm::Draw, 0, 0) : std::nullopt;
        (void)drawData;
        return answer ? Value(static_cast<long long>(*answer)) : Value();
    }
    const Value id = member(drawData, "itemID");
    Value item = itemIn(oPopup.value(), id);
    if (item.isNil()) item = itemIn(oSysMenu.value(), id);
    if (item.isNil() && oPopup.value().isObject()) oPopup = Value();
    if (item.isNil()) item = itemIn(oMenu.value(), id);
    if (item.isNil()) return Value();
    const Value prompt = member(item, "cPrompt"), action = member(item, "bAction"),
                bitmap = member(item, "hBitmap");
    const bool isC5 = item.object()->className().view().find("C5") != std::string_view::npos;
    return call(isC5 ? "C5MENUDRAWITEM" : "MENUDRAWITEM",
                {drawData, prompt, Value(action.isObject()), bitmap});
}

Value TWindow::MeasureItem(long long controlId, Value measureData) {
    if (controlId != 0) {
        if (aControls.value().isArray()) {
            xb::Array controls = aControls.value().array();
            for (std::size_t i = 0; i < controls.size(); ++i)
                if (member(controls[i], "nId").isNumber() &&
                    member(controls[i], "nId").integer() == controlId && answers(controls[i], "FillMeasure"))
                    return send(controls[i], "FillMeasure", {measureData});
        }
        return Value();
    }
    const Value id = member(measureData, "itemID");
    Value item = itemIn(oPopup.value(), id);
    if (item.isNil()) item = itemIn(oSysMenu.value(), id);
    if (item.isNil()) {
        oPopup = Value();
        item = itemIn(oMenu.value(), id);
    }
    if (item.isNil()) return Value(false);
    const Value prompt = member(item, "cPrompt"), action = member(item, "bAction");
    const Text shown = prompt.isText() ? withoutAmpersand(prompt.text()) : Text();
    long long width = GetWidth(shown, Value()) + (action.isBlock() ? 20 : 0) + 20;
    const bool isC5 = item.object()->className().view().find("C5") != std::string_view::npos;
    call(isC5 ? "C5MENUMEASUREITEM" : "MENUMEASUREITEM", {measureData, Value(width)});
    return Value(false);
}

Value TWindow::MenuSelect(Value id, long long flags, long long menu) {
    closeToolTip();
    if (flags == -1 && menu == 0) {
        setClassMember(klass(), "oMItemSelect", Value());
        return Value();
    }
    Value item = itemIn(oPopup.value(), id);
    if (item.isNil()) item = itemIn(oMenu.value(), id);
    if (item.isObject()) {
        setClassMember(klass(), "oMItemSelect", item);
        const Value msg = member(item, "cMsg");
        if (msg.isText()) SetMsg(msg, Value());
    }
    return evaluate(bMenuSelect.value(), {item, Value(flags), Value(menu)});
}

Value TWindow::MenuChar(long long key, long long, Value menu) {
    const Value items = member(menu.isObject() ? menu : oMenu.value(), "aItems");
    if (!items.isArray()) return Value();
    const char wanted = char(std::toupper(int(key & 0xFF)));
    for (std::size_t i = 0; i < items.array().size(); ++i) {
        const Value prompt = member(items.array()[i], "cPrompt");
        if (!prompt.isText()) continue;
        const auto at = prompt.text().find('&');
        if (at != std::string_view::npos && at + 1 < prompt.text().size() &&
            std::toupper(int(static_cast<unsigned char>(prompt.text().view()[at + 1]))) == wanted)
            return Value(static_cast<long long>(kit::makeLong(int(i), 2))); // execute item i
    }
    return Value();
}

Value TWindow::InitMenuPopup(Value menu, long long position, Value system) {
    for (const Value& owner :
         {oPopup.value(), oMenu.value(), system.isLogical() && system.logical() ? oSysMenu.value() : Value()})
        if (answers(owner, "InitMenuPopup")) send(owner, "InitMenuPopup", {menu, Value(position)});
    return Value();
}

void TWindow::SetMenu(Value menu) {
    oMenu = menu;
    if (answers(menu, "Activate")) send(menu, "Activate", {Value(xb::Ref<xb::Object>(this))});
    if (answers(menu, "SetAccelerators")) send(menu, "SetAccelerators");
}

void TWindow::HelpTopic() {
    call("HELPTOPIC", {nHelpId.value()});
}

void TWindow::HelpF1() {
    const Value item = classMember(*this, "oMItemSelect");
    const Value topic = member(item, "nHelpId");
    if (item.isObject() && !topic.isNil()) {
        call("HELPTOPIC", {topic});
        return;
    }
    HelpTopic();
}

} // namespace ui
