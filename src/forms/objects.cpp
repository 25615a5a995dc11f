/*
 * Puts the forms' C++ code in touch with script objects whose class it knows only at run time:
 * members are looked up by name, and a missing object gives NIL or does nothing. The message bar
 * rows are filled in two stages. addMessageItem stores text, width and action with an empty fourth
 * place, and makeMessageItems later puts the item control there, which setMessageItemText then
 * updates.
 */
#include "forms/objects.h"

#include "core/conversions.h"
#include "core/upcalls.h"
#include "forms/own_members.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"

namespace forms {

using namespace xb;

Value alwaysTrue() {
    return Value(Block::native([](Args) { return Value(true); }, "{|| .T. }"));
}

Text message(const Text& text, int number) {
    if (!core::upcall::defined("MI")) return text;
    Value v = call("MI", {Value(text), Value(number)});
    return v.isText() ? v.text() : text;
}

// Blank text gives NIL without reaching BLOQUECOD; any other text takes that function's answer as
// it is.
Value compiled(const Value& code) {
    if (code.isBlock()) return code;
    if (!code.isText() || code.text().trimmed().empty()) return Value();
    return call("BLOQUECOD", {code});
}

bool kindOf(const Value& object, std::string_view className) {
    Class* k = object.isObject() ? object.object()->klass() : nullptr;
    return k && k->isKindOf(className);
}

// An object with members of its own (a form's columns, a document's) answers them as well.
Value memberOf(const Value& object, std::string_view name) {
    Object* o = object.object();
    if (auto* own = dynamic_cast<OwnMembers*>(o)) return own->member(runtime().symbol(name));
    return o ? o->get(runtime().symbol(name)) : Value();
}

void setMemberOf(const Value& object, std::string_view name, const Value& value) {
    if (auto* own = dynamic_cast<OwnMembers*>(object.object()))
        own->setMember(runtime().symbol(name), value);
    else if (Object* o = object.object())
        o->setOrAdd(runtime().symbol(name), value);
}

void windowScroller(const Value& window, const Value& range) {
    if (!range.isArray() || range.array().empty()) return;
    const Array r = range.array();
    send(call("TSCRWND"), "New", {window, r.at1(1), r.at1(2), r.at1(3), r.at1(4)});
}

kit::Handle handleOf(const Value& window) {
    Value h = memberOf(window, "hWnd");
    return h.isNumber() ? static_cast<kit::Handle>(h.integer()) : 0;
}

// A window object can still hold its number after the window is gone, so the kit is asked as well.
bool alive(const Value& window) {
    kit::Handle h = handleOf(window);
    return h > 0 && kit::isWindow(h);
}

void addMessageItem(Field<Value>& items, const Value& text, const Value& width, const Value& action) {
    if (!items.get().isArray()) items = Value(Array{});
    items.get().array().append(Value(Array{text, width, action, Value()}));
}

void setMessageItemText(const Value& items, const Value& item, const Value& text) {
    if (!items.isArray() || !item.isNumber()) return;
    const Array list = items.array();
    const long long n = item.integer();
    // Items count from 1: with three rows, item 3 changes list[2], while 0 and 4 are ignored.
    if (n < 1 || n > static_cast<long long>(list.size()) || !list[n - 1].isArray()) return;
    Array row = list[n - 1].array();
    const Text shown = core::asText(text);
    // Stored even when no control exists yet, so that makeMessageItems starts the item with the
    // newer text.
    row[0] = Value(shown);
    sendIf(row.at1(4), "SetText", {Value(shown)});
    sendIf(row.at1(4), "Refresh");
}

void makeMessageItems(const Value& bar, const Value& items) {
    if (!items.isArray()) return;
    for (const Value& entry : items.array()) {
        // Rows that already hold a control are passed over, so a repeated call makes only the
        // missing ones.
        if (!entry.isArray() || entry.array().at1(4).isObject()) continue;
        Array row = entry.array();
        // The control is written to row[3] below, so a shorter row must first grow to four places.
        if (row.size() < 4) row.resize(4);
        const Text text = row.at1(1).isText() ? row.at1(1).text() : Text();
        // Without a numeric width the text's length serves: "Listo" gives 5.
        const long long width =
            row.at1(2).isNumber() ? row.at1(2).integer() : static_cast<long long>(text.size());
        Value action = row.at1(3);
        if (action.isText() && !action.text().trimmed().empty())
            action = callIfDefined("BLOQUECOD", {Value(action.text())});
        else if (!action.isBlock())
            action = Value();
        std::vector<Value> args{bar,     Value(text), Value(width), Value(), Value(),
                                Value(), Value(true), action,       Value()};
        std::vector<Value> none;
        row[3] = runtime().send(runtime().call("TMSGITEM", Args(none)), "New", Args(args));
    }
}

} // namespace forms
