// The small readings of script values that every window class makes: a number or a logical with
// a default for NIL and other types, and an object as a value.
#pragma once

#include "platform/xbase/object.h"
#include "platform/xbase/value.h"

#include <algorithm>

namespace ui {

inline long long number(const xb::Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}
// A position or size on the screen, in pixels or dialog units: a number beyond what any window can
// measure (the widest widget Qt makes) stands for that limit, so what is worked out from it in
// pixels cannot overflow.
inline constexpr long long kMaxCoordinate = (1LL << 24) - 1;
inline long long coordinate(const xb::Value& v, long long fallback = 0) {
    return std::clamp(number(v, fallback), -kMaxCoordinate, kMaxCoordinate);
}
inline bool truth(const xb::Value& v, bool fallback = false) {
    return v.isLogical() ? v.logical() : fallback;
}
inline xb::Value self(xb::Object* o) {
    return xb::Value(xb::Ref<xb::Object>(o));
}

} // namespace ui
