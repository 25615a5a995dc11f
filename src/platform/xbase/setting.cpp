#include "platform/xbase/setting.h"

namespace xb {

namespace {

// At namespace scope, with no guard to test: the engine reads it for every statement it runs.
Ref<Object> installedObject;

Ref<Object>& installed() {
    return installedObject;
}

} // namespace

Object* settingsObject() {
    return installed().get();
}

void setSettingsObject(Ref<Object> settings) {
    installed() = std::move(settings);
    ++settingsGeneration;
}

Value* SettingSlot::lookUp() const {
    Object* owner = settingsObject();
    owner_ = owner;
    symbol_ = owner ? runtime().symbol(name_) : nullptr;
    slot_ = owner ? owner->slot(symbol_) : nullptr;
    generation_ = settingsGeneration;
    // A missing member is not looked up again until some class gains a member.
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
    symbol_ = runtime().symbol(name_);
    owner->setOrAdd(symbol_, Value());
    slot_ = owner->slot(symbol_);
    return *slot_;
}

} // namespace xb
