/*
 * Keeps, beside the members a class declares, a map of values that belong to one object. Reads and
 * assignments both look in that map first and then at the class, so a name assigned is read back
 * from the same place. Script messages reach the map through assignment and ownMemberMessage,
 * which give nothing when the message is not theirs.
 */
#include "forms/own_members.h"

#include "core/open_members.h"
#include "core/value_text.h"

#include <vector>

namespace forms {

using namespace xb;

Value* OwnMembers::ownSlot(Symbol* name) {
    auto it = own_.find(name);
    return it == own_.end() ? nullptr : &it->second;
}

void OwnMembers::setOwn(Symbol* name, const Value& value) {
    own_[name] = value;
}

bool OwnMembers::declared(Symbol* name) {
    Class* c = klass();
    const Class::Entry* e = c ? c->find(name) : nullptr;
    // Methods do not count, so assigning to a method's name makes an own member instead of calling
    // set.
    return e && e->kind != Class::Kind::Method;
}

Value OwnMembers::member(Symbol* name) {
    if (Value* v = ownSlot(name)) return *v;
    return declared(name) ? get(name) : Value();
}

bool OwnMembers::hasMember(Symbol* name) {
    return ownSlot(name) || declared(name);
}

void OwnMembers::setMember(Symbol* name, const Value& value) {
    if (!ownSlot(name) && declared(name))
        set(name, value);
    else
        own_[name] = value;
}

Value OwnMembers::joinedValues(const Value& fields) {
    const Text list = textOf(fields);
    std::vector<Text> names;
    std::size_t from = 0;
    std::string_view s = list.view();
    for (std::size_t i = 0; i <= s.size(); ++i) {
        // The extra pass at the end of the text closes the last name: "A, B+C" gives A, B and C,
        // and empty pieces are dropped.
        if (i == s.size() || s[i] == ',' || s[i] == '+') {
            Text one = Text(s.substr(from, i - from)).trimmed();
            if (!one.empty()) names.push_back(one);
            from = i + 1;
        }
    }
    auto valueOf = [this](const Text& name) {
        Symbol* sym = core::memberName(Value(name));
        return sym ? member(sym) : Value();
    };
    // A single name keeps its value's type; no names at all give an empty text, not NIL.
    if (names.size() == 1) return valueOf(names[0]);
    Text joined;
    for (const Text& one : names) {
        Value v = valueOf(one);
        joined += v.isText() ? v.text() : core::valueText(v);
    }
    return Value(joined);
}

std::optional<Value> OwnMembers::assignment(Symbol* message, Args args) {
    const Text name = message->name.trimmed().upper();
    // "_TOTAL" assigns TOTAL, and without an argument assigns NIL; a lone "_" names nothing and is
    // refused.
    if (name.size() < 2 || name[0] != '_') return std::nullopt;
    Value v = args.count() ? args[0] : Value();
    setMember(runtime().symbol(name.view().substr(1)), v);
    return v;
}

std::optional<Value> OwnMembers::ownMemberMessage(Symbol* message, Args args) {
    if (!ownSlot(message)) return std::nullopt;
    if (args.count() >= 1) setOwn(message, args[0]);
    return *ownSlot(message);
}

void OwnMembers::traverse(Visitor& visitor) const {
    Object::traverse(visitor);
    for (const auto& [name, value] : own_)
        visitor.visit(value);
}

void OwnMembers::clear() {
    // The swap empties own_ before the old values are released, so code run by their release finds
    // no half-cleared map.
    std::unordered_map<Symbol*, Value>().swap(own_);
    Object::clear();
}

} // namespace forms
