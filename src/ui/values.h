// The small readings of script values that every window class makes: a number or a logical with
// a default for NIL and other types, and an object as a value.
#pragma once

#include "platform/xbase/object.h"
#include "platform/xbase/value.h"

namespace ui {

inline long long number(const xb::Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}
inline bool truth(const xb::Value& v, bool fallback = false) {
    return v.isLogical() ? v.logical() : fallback;
}
inline xb::Value self(xb::Object* o) {
    return xb::Value(xb::Ref<xb::Object>(o));
}

} // namespace ui
