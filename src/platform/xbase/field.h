// Field<T>: a member that scripts can see. It holds any value (scripts assign at will) and reads as
// T; it is the only copy of that state. NIL reads as T's empty value.
#pragma once

#include "platform/xbase/convert.h"

namespace xb {

template <class T> class Field {
public:
    Field() = default;
    Field(const T& initial)
        : value_(Convert<T>::to(initial)) {} // NOLINT(google-explicit-constructor)
    Field& operator=(const T& v) {
        value_ = Convert<T>::to(v);
        return *this;
    }
    operator T() const { return Convert<T>::from(value_); } // NOLINT(google-explicit-constructor)
    T operator()() const { return Convert<T>::from(value_); }
    T get() const { return Convert<T>::from(value_); }

    bool isNil() const { return value_.isNil(); }
    Value& value() { return value_; }
    const Value& value() const { return value_; }
    void setValue(const Value& v) { value_ = v; }

private:
    Value value_;
};

template <> class Field<Value> {
public:
    Field() = default;
    Field(const Value& initial)
        : value_(initial) {} // NOLINT(google-explicit-constructor)
    Field& operator=(const Value& v) {
        value_ = v;
        return *this;
    }
    operator const Value&() const { return value_; } // NOLINT(google-explicit-constructor)
    const Value& operator()() const { return value_; }
    const Value& get() const { return value_; }
    bool isNil() const { return value_.isNil(); }
    Value& value() { return value_; }
    const Value& value() const { return value_; }
    void setValue(const Value& v) { value_ = v; }

private:
    Value value_;
};

template <class T> struct IsField : std::false_type {};
template <class T> struct IsField<Field<T>> : std::true_type { using type = T; };

} // namespace xb
