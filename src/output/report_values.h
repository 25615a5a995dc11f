// The small readings the report engine and its parts make of script values: a block or a plain
// value, numbers with their fallbacks, and values shown as text.
#pragma once

#include "core/value_text.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/runtime.h"

#include <algorithm>
#include <string>

namespace output::values {

using xb::Args;
using xb::Text;
using xb::Value;

// A block's result, or the value itself when it is no block.
inline Value eval(const Value& v) {
    return v.isBlock() ? v.block()() : v;
}
inline Value eval(const Value& v, const Value& argument) {
    return v.isBlock() ? v.block()(argument) : v;
}

inline long long whole(const Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}
inline double real(const Value& v, double fallback = 0) {
    return v.isNumber() ? v.number() : fallback;
}
inline bool yes(const Value& v) {
    return v.isLogical() && v.logical();
}
// Text as it is; NIL as ""; anything else as the messages show it.
inline Text text(const Value& v) {
    return v.isText() ? v.text() : v.isNil() ? Text() : core::valueText(v);
}
inline Text digits(long long n) {
    return Text(std::to_string(n));
}
// The element n (from 1) of an array value; NIL beyond it.
inline Value at(const Value& list, long long n) {
    if (!list.isArray() || n < 1) return Value();
    xb::Array a = list.array();
    return n <= static_cast<long long>(a.size()) ? a[std::size_t(n - 1)] : Value();
}
inline long long count(const Value& list) {
    return list.isArray() ? static_cast<long long>(list.array().size()) : 0;
}
// A block that returns the value.
inline Value constant(const Value& v, const char* source = "{|| \"\" }") {
    return Value(xb::Block::native([v](Args) { return v; }, source, {v}));
}

// The sum of two numbers, whole while both are, else with the larger count of decimals.
inline Value sum(const Value& a, const Value& b) {
    if ((a.isInteger() || a.isNil()) && b.isInteger()) return Value(whole(a) + b.integer());
    const int decimals = std::max(a.isNumber() ? a.decimals() : 0, b.isNumber() ? b.decimals() : 0);
    return Value::number(real(a) + real(b), 0, decimals);
}

// Sends a message with its arguments, as a script would.
inline Value send(const Value& receiver, std::string_view message, std::vector<Value> args = {}) {
    return xb::runtime().send(receiver, message, Args(args));
}

template <class T> T* as(const Value& v) {
    return v.isObject() ? dynamic_cast<T*>(v.object()) : nullptr;
}
template <class T> Value self(T* object) {
    return Value(xb::Ref<xb::Object>(object));
}

} // namespace output::values
