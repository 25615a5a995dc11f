// A window's help: its topic, or the topic of the menu item under the mouse.
#include "ui/window.h"

namespace ui {

namespace {

Value call(std::string_view function, std::vector<Value> args = {}) {
    return xb::runtime().call(function, Args(args));
}

} // namespace

void TWindow::HelpTopic() {
    call("HELPTOPIC", {nHelpId.value()});
}

void TWindow::HelpF1() {
    const Value item = sendTo(*this, "oMItemSelect", {});
    const Value topic = item.isObject() ? item.object()->get(xb::runtime().symbol("nHelpId")) : Value();
    if (item.isObject() && !topic.isNil()) {
        call("HELPTOPIC", {topic});
        return;
    }
    HelpTopic();
}

} // namespace ui
