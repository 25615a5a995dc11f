#include "platform/xbase/setting.h"

namespace xb {

namespace {

struct SettingsHolder {
    Ref<Object> object;
    unsigned generation = 1; // changes whenever another object is installed
};

// At namespace scope, not inside holder(): the engine reads settings for every statement it runs.
SettingsHolder installed;

SettingsHolder& holder() {
    return installed;
}

} // namespace

Object* settingsObject() {
    return holder().object.get();
}

void setSettingsObject(Ref<Object> settings) {
    holder().object = std::move(settings);
    ++holder().generation;
}

Value* SettingSlot::find() const {
    Object* owner = settingsObject();
    if (!owner) return nullptr;
    // Found once, and a missing member is not looked up again until some class gains a member:
    // the engine asks for members that are mostly unset several times for each statement.
    if (owner_ == owner && generation_ == holder().generation &&
        (slot_ || members_ == Class::memberVersion()))
        return slot_;
    slot_ = owner->slot(runtime().symbol(name_));
    owner_ = owner;
    generation_ = holder().generation;
    members_ = Class::memberVersion();
    return slot_;
}

Value& SettingSlot::findOrAdd() const {
    if (Value* v = find()) return *v;
    Object* owner = settingsObject();
    if (!owner) {
        ErrorInfo e;
        e.genCode = EG_NOVAR;
        e.subCode = 1003;
        e.operation = Text("oVx:") + name_;
        e.description = "No hay objeto de configuración"_t;
        fail(e);
    }
    owner->setOrAdd(runtime().symbol(name_), Value());
    slot_ = owner->slot(runtime().symbol(name_));
    return *slot_;
}

} // namespace xb
