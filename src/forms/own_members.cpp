#include "forms/own_members.h"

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

void OwnMembers::traverse(Visitor& visitor) const {
    Object::traverse(visitor);
    for (const auto& [name, value] : own_)
        visitor.visit(value);
}

void OwnMembers::clear() {
    std::unordered_map<Symbol*, Value>().swap(own_);
    Object::clear();
}

} // namespace forms
