// Setting<T>: a typed handle on one member of the process's settings object (oVx), which is an
// open bag that scripts read and extend at will. Each folder declares the handles of the members
// it owns in its settings.h:
//
//   inline xb::Setting<Text> cDsnData{"cDsnData"};
//   ...
//   Text dsn = cDsnData();      // NIL reads as ""
//   cDsnData = "VXCONFIG";      // adds the member when the object lacks it
//
// A handle finds its member's slot once and then reads it live, so a script's assignment to
// oVx:cDsnData is seen at once. A value of another type is a script error naming the member.
#pragma once

#include "platform/xbase/convert.h"
#include "platform/xbase/runtime.h"

namespace xb {

// The settings object that handles read: the one start-up makes (and tests install).
Object* settingsObject();
void setSettingsObject(Ref<Object> settings);
// Changes whenever another settings object is installed.
inline unsigned settingsGeneration = 1;

class SettingSlot {
public:
    explicit constexpr SettingSlot(const char* name)
        : name_(name) {}
    const char* name() const { return name_; }
    // The member's storage; nullptr while the object lacks the member (or there is no object).
    // Inline while nothing changed: the script engine asks for several members per statement.
    // A member that the script engine publishes on demand is brought up to date first.
    Value* find() const {
        if (owner_ && generation_ == settingsGeneration && (slot_ || members_ == Class::memberVersion())) {
            if (membersPending && slot_) publishPendingMembers(symbol_);
            return slot_;
        }
        return lookUp();
    }
    // The member's storage, adding the member first when the object lacks it.
    Value& findOrAdd() const;

private:
    Value* lookUp() const;
    const char* name_;
    mutable Value* slot_ = nullptr;
    mutable Symbol* symbol_ = nullptr;
    mutable const Object* owner_ = nullptr;
    mutable unsigned generation_ = 0;
    mutable unsigned members_ = 0; // Class::memberVersion() when the member was found missing
};

template <class T> class Setting {
public:
    explicit constexpr Setting(const char* name)
        : slot_(name) {}

    T operator()() const { return get(); }
    operator T() const { return get(); } // NOLINT(google-explicit-constructor)
    T get() const {
        const Value* v = slot_.find();
        if (!v || v->isNil()) return Convert<T>::from(Value());
        if (!Convert<T>::accepts(*v)) typeError(Text("oVx:") + slot_.name(), Convert<T>::expected, *v);
        return Convert<T>::from(*v);
    }
    Setting& operator=(const T& v) {
        slot_.findOrAdd() = Convert<T>::to(v);
        return *this;
    }
    // The value as it stands, of whatever type.
    Value value() const {
        const Value* v = slot_.find();
        return v ? *v : Value();
    }
    void setValue(const Value& v) { slot_.findOrAdd() = v; }
    // The member's storage, for code that writes it very often: nullptr while it is missing, and
    // valid until another settings object is installed (settingsGeneration changes).
    const Value* find() const { return slot_.find(); }
    Value& storage() const { return slot_.findOrAdd(); }
    bool isNil() const { return value().isNil(); }
    const char* name() const { return slot_.name(); }

private:
    SettingSlot slot_;
};

} // namespace xb
