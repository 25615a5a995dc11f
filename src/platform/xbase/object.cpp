/*
 * Finds members and methods of script objects by name and moves values in and out of them. A
 * lookup walks from a class up through its parents and yields an Entry; its kind tells whether the
 * value lives in a C++ field, reached through the field's slot function, or in the object's own
 * map of added members. The names of added members belong to the class and so are shared by its
 * objects, while the values stay in each object.
 */
#include "platform/xbase/object.h"

#include "platform/xbase/runtime.h"

#include <typeinfo>

namespace xb {

bool Class::isKindOf(const Class* other) const {
    for (const Class* c = this; c; c = c->parent_)
        if (c == other) return true;
    return false;
}

bool Class::isKindOf(std::string_view className) const {
    for (const Class* c = this; c; c = c->parent_)
        if (sameName(c->name().view(), className)) return true;
    return false;
}

// The nearest class wins, so an entry here hides one of the same name in a parent.
const Class::Entry* Class::find(Symbol* name) const {
    for (const Class* c = this; c; c = c->parent_)
        if (auto it = c->entries_.find(name); it != c->entries_.end()) return &it->second;
    return nullptr;
}

const Otherwise* Class::otherwise() const {
    for (const Class* c = this; c; c = c->parent_)
        if (c->otherwise_) return &c->otherwise_;
    return nullptr;
}

// Order is kept per class: a parent with field A and added member B, and a child with field C,
// give A, B, C.
std::vector<Symbol*> Class::memberNames() const {
    std::vector<Symbol*> names = parent_ ? parent_->memberNames() : std::vector<Symbol*>{};
    for (const auto& f : fields_)
        names.push_back(f.name);
    for (Symbol* s : added_)
        names.push_back(s);
    return names;
}

std::vector<Symbol*> Class::methodNames() const {
    std::vector<Symbol*> names = parent_ ? parent_->methodNames() : std::vector<Symbol*>{};
    names.insert(names.end(), methodOrder_.begin(), methodOrder_.end());
    return names;
}

void Class::addField(FieldMember member) {
    Symbol* name = member.name;
    fields_.push_back(std::move(member));
    entries_[name] = Entry{Kind::Field, this, fields_.size() - 1};
}

void Class::addMethod(Symbol* name, Method method) {
    methods_.push_back(std::move(method));
    methodOrder_.push_back(name);
    entries_[name] = Entry{Kind::Method, this, methods_.size() - 1};
}

void Class::addMember(Symbol* name) {
    // A name already known here or in a parent, even as a method, leaves memberVersion_ alone, so
    // cached misses stay valid.
    if (find(name)) return;
    added_.push_back(name);
    entries_[name] = Entry{Kind::Added, this, added_.size() - 1};
    ++memberVersion_;
}

Object::~Object() = default;

Class* Object::klass() const {
    // The result is cached. During construction typeid sees only the class whose constructor is
    // running, so a call from a base constructor would cache that class.
    if (!class_) class_ = runtime().classOf(std::type_index(typeid(*this)));
    return class_;
}

const Text& Object::className() const {
    static const Text unknown("OBJECT");
    Class* c = klass();
    return c ? c->name() : unknown;
}

Value* Object::slot(Symbol* name) {
    publishPendingMembers(name);
    Class* c = klass();
    const Class::Entry* e = c ? c->find(name) : nullptr;
    if (!e) return nullptr;
    switch (e->kind) {
    case Class::Kind::Field:
        return &c->field(*e).slot(*this);
    case Class::Kind::Added:
        // The first access creates a NIL entry. Its address survives later insertions, because
        // unordered_map does not move elements when it rehashes.
        return &added_[name];
    case Class::Kind::Method:
        return nullptr;
    }
    return nullptr;
}

Value Object::get(Symbol* name) {
    Value* v = slot(name);
    return v ? *v : Value();
}

bool Object::set(Symbol* name, const Value& value) {
    publishPendingMembers(name);
    Class* c = klass();
    const Class::Entry* e = c ? c->find(name) : nullptr;
    if (!e || e->kind == Class::Kind::Method) return false;
    if (e->kind == Class::Kind::Field) {
        const FieldMember& f = c->field(*e);
        // The check runs before the storage is touched, so a raised error leaves the old value in
        // place.
        if (f.check && !value.isNil()) f.check(value, c->name() + ":" + name->name);
        Value& held = f.slot(*this);
        if (f.assigned) {
            const Value before = held;
            held = value;
            f.assigned(*this, before);
        } else {
            held = value;
        }
    } else {
        added_[name] = value;
    }
    return true;
}

void Object::setOrAdd(Symbol* name, const Value& value) {
    if (set(name, value)) return;
    if (Class* c = klass()) c->addMember(name);
    added_[name] = value;
}

bool Object::has(Symbol* name) const {
    Class* c = klass();
    const Class::Entry* e = c ? c->find(name) : nullptr;
    return e && e->kind != Class::Kind::Method;
}

void Object::traverse(Visitor& visitor) const {
    for (const auto& [name, value] : added_)
        visitor.visit(value);
    auto& self = const_cast<Object&>(*this);
    for (const Class* k = klass(); k; k = k->parent())
        for (const FieldMember& f : k->fields())
            visitor.visit(f.slot(self));
}

void Object::clear() {
    added_.clear();
    // Covers the same fields as traverse() and writes the storage directly, so neither check nor
    // assigned runs.
    for (const Class* k = klass(); k; k = k->parent())
        for (const FieldMember& f : k->fields())
            f.slot(*this) = Value();
}

} // namespace xb
