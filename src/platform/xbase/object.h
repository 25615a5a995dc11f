// Objects and classes. A class lists typed members (C++ Field<T> declarations), members added at run
// time, methods, and a handler for messages it does not define. Native classes are ordinary C++
// classes deriving from Object; one binding block per class makes them visible to scripts.
#pragma once

#include "platform/xbase/symbol.h"
#include "platform/xbase/value.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace xb {

class Class;
class Object;

using Method = std::function<Value(Object& self, Args args)>;
// Answers a message the class does not define. For an assignment the message starts with "_".
using Otherwise = std::function<Value(Object& self, Symbol* message, Args args)>;

struct FieldMember {
    Symbol* name;
    std::function<Value&(Object&)> slot;
    // Checks a value assigned by a script (NIL is always accepted); raises a script error naming
    // the member when the type does not fit. Empty for members that hold any value.
    std::function<void(const Value&, const Text& member)> check;
    // Runs after a script (or an assignment by name) gave the member a value, with the value it
    // had before. Empty for most members.
    std::function<void(Object& self, const Value& before)> assigned;
};

class Class {
public:
    enum class Kind : std::uint8_t { Field, Added, Method };
    struct Entry {
        Kind kind;
        const Class* owner;
        std::size_t index; // into owner's fields or methods
    };

    Class(Symbol* name, Class* parent)
        : symbol_(name)
        , parent_(parent) {}
    const Text& name() const { return symbol_->name; }
    Symbol* symbol() const { return symbol_; }
    Class* parent() const { return parent_; }
    bool isKindOf(const Class* other) const;
    bool isKindOf(std::string_view className) const;

    // Finds a member or method here or in a parent class.
    const Entry* find(Symbol* name) const;
    const FieldMember& field(const Entry& e) const { return e.owner->fields_[e.index]; }
    const Method& method(const Entry& e) const { return e.owner->methods_[e.index]; }
    const Otherwise* otherwise() const;

    // Every member name, parents first, in declaration order; added members last.
    std::vector<Symbol*> memberNames() const;
    std::vector<Symbol*> methodNames() const;

    const std::vector<FieldMember>& fields() const { return fields_; } // this class's own
    void addField(FieldMember member);
    void addMethod(Symbol* name, Method method);
    void setOtherwise(Otherwise handler) { otherwise_ = std::move(handler); }
    // A member added at run time: every object of the class answers it from then on.
    void addMember(Symbol* name);
    // Grows whenever any class gains a member, so that a cached "no such member" can be trusted
    // until then.
    static unsigned memberVersion() { return memberVersion_; }

    std::function<Ref<Object>()> create; // a new object of this class, for the class function

private:
    Symbol* symbol_;
    Class* parent_;
    std::vector<FieldMember> fields_;
    std::vector<Symbol*> added_;
    std::vector<Method> methods_;
    std::vector<Symbol*> methodOrder_;
    std::unordered_map<Symbol*, Entry> entries_;
    static inline unsigned memberVersion_ = 0;
    Otherwise otherwise_;
};

class Object : public Heap {
public:
    Object() { trackAsContainer(); }
    ~Object() override;

    // The object's class. Objects made in C++ find theirs by their C++ type.
    Class* klass() const;
    void setClass(Class* c) { class_ = c; }
    const Text& className() const;

    // Members by name, as scripts reach them. get() gives NIL for an unknown name.
    Value get(Symbol* name);
    // Assigns an existing member; false when the class has none of that name.
    bool set(Symbol* name, const Value& value);
    // Assigns, adding the member to the class when it lacks it.
    void setOrAdd(Symbol* name, const Value& value);
    bool has(Symbol* name) const;
    // The storage of a member, stable for the object's life; nullptr when the class has none.
    Value* slot(Symbol* name);

    void traverse(Visitor& visitor) const override;
    void clear() override;

private:
    mutable Class* class_ = nullptr;
    std::unordered_map<Symbol*, Value> added_;
};

} // namespace xb
