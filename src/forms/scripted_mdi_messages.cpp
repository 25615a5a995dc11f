// TMDI's message bar items and its read-only linked tables, on the form's window: items are kept
// until the window is activated, then made on the window's message bar; a click on one runs its
// action. A linked table follows the member it is bound to as the edit form's do.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/edit_form.h"
#include "forms/objects.h"
#include "forms/scripted_mdi.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/runtime.h"

#include <utility>

namespace forms {

using namespace xb;

void TMdi::SetMsgItem(const Value& text, const Value& width, const Value& action) {
    addMessageItem(aMsgItem, text, width, action);
    lMsgBar = Value(true);
    if (isTrue(lActivated())) SETMSGBAR_ON();
}

void TMdi::SetMsgItemText(const Value& item, const Value& text) {
    setMessageItemText(aMsgItem(), item, text);
}

// The text goes to the form's own message bar; the frame's bar is not the form's.
void TMdi::SetMsg(const Value& text) {
    if (!isTrue(lMsgBar())) return;
    Value bar = memberOf(oWnd(), "oMsgBar");
    if (bar.isObject()) sendIf(bar, "SetMsg", {Value(core::asText(text))});
}

void TMdi::messageBar() {
    Value h = memberOf(oWnd(), "hWnd");
    if (!h.isNumber() || !kit::isWindow(static_cast<kit::Handle>(h.integer()))) return;
    if (memberOf(oWnd(), "oMsgBar").isObject()) return;
    Text text = core::asText(cMsgBar()).trimmed().empty() ? core::asText(cTitle()) : core::asText(cMsgBar());
    send(call("TMSGBAR"), "New", {oWnd(), Value(text)});
}

// The items not made yet, on the window's message bar (made when missing).
void TMdi::SETMSGBAR_ON() {
    Ref<TMdi> self(this);
    if (isTrue(lVScroll()) || !aMsgItem().isArray() || aMsgItem().array().empty()) return;
    messageBar();
    Value bar = memberOf(oWnd(), "oMsgBar");
    if (bar.isObject()) makeMessageItems(bar, aMsgItem());
}

Value TMdi::ViewTable(const Value& table, const Value& fields, const Value& whereField,
                      const Value& localField, Value memberName, const Value& variable) {
    Ref<TMdi> self(this);
    const Text name = core::asText(table).trimmed();
    const Text list =
        fields.isText() && !fields.text().trimmed().empty() ? fields.text().trimmed() : Text("*");
    const Text field = core::asText(whereField).trimmed();
    const Text local = core::asText(localField).trimmed();
    Text condition;
    if (!local.empty()) condition = linkCondition(field, member(runtime().symbol(local.upper().view())));
    Value opened = core::upcall::openTable("SELECT " + list + " FROM " + name + " " + condition);
    Text var = variable.isText() && !variable.text().trimmed().empty() ? variable.text() : "O" + name;
    setMember(runtime().symbol(var.trimmed().upper().view()), opened);
    if (!aTableLink().isArray()) aTableLink = Value(Array{});
    aTableLink.get().array().append(
        Value(Array{Value(name), Value(list), Value(field), Value(local), std::move(memberName), opened}));
    return opened;
}

} // namespace forms
