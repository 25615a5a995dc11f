// Conversions between values and the C++ types of our signatures and members. NIL reads as the
// type's empty value; any other value of the wrong type is refused (accepts() is false).
#pragma once

#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/hash.h"
#include "platform/xbase/object.h"
#include "platform/xbase/value.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace xb {

// A member or argument that got a value of the wrong type: a script error naming it.
[[noreturn]] void typeError(const Text& what, const char* expected, const Value& got);

// The text a value holds (through a reference), or "" for a value of any other type.
inline Text textOf(const Value& v) {
    return v.deref().isText() ? v.deref().text() : Text();
}

// A number with its display width and decimals, for results that must keep them.
struct Number {
    double value = 0;
    int width = 0;
    int decimals = 0;
};

// Only declared, so a type with no specialisation fails to compile. The second parameter gives
// enable_if a place to choose whole families of types. Call accepts() before from(), because
// from() raises no type error here: a text read as double simply gives 0.0.
template <class T, class = void> struct Convert; // specialised below

template <> struct Convert<Value> {
    static constexpr const char* expected = "any";
    static bool accepts(const Value&) { return true; }
    // The value passes through without deref(), unlike in textOf().
    static Value from(const Value& v) { return v; }
    static Value to(const Value& v) { return v; }
};

// There is no truthiness: a number is refused by accepts(), and from() would read it as false.
template <> struct Convert<bool> {
    static constexpr const char* expected = "logical";
    static bool accepts(const Value& v) { return v.isNil() || v.isLogical(); }
    static bool from(const Value& v) { return v.isLogical() && v.logical(); }
    static Value to(bool b) { return Value(b); }
};

// bool has its own specialisation. char has none, so a char in a signature does not compile
// instead of being taken for a number.
template <class T>
struct Convert<
    T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>>> {
    static constexpr const char* expected = "numeric";
    static bool accepts(const Value& v) { return v.isNil() || v.isNumber(); }
    static T from(const Value& v) {
        if (!v.isNumber()) return T{};
        return static_cast<T>(v.integer());
    }
    // Widening to long long first makes the integer types share one Value constructor.
    static Value to(T n) { return Value(static_cast<long long>(n)); }
};

template <> struct Convert<double> {
    static constexpr const char* expected = "numeric";
    static bool accepts(const Value& v) { return v.isNil() || v.isNumber(); }
    static double from(const Value& v) { return v.isNumber() ? v.number() : 0.0; }
    static Value to(double d) { return Value(d); }
};

// Use this in place of double when the display form must survive. A value of 3.5 with width 10 and
// 2 decimals comes back from to() with the same 10 and 2, while Convert<double>::to hands over the
// 3.5 alone.
template <> struct Convert<Number> {
    static constexpr const char* expected = "numeric";
    static bool accepts(const Value& v) { return v.isNil() || v.isNumber(); }
    static Number from(const Value& v) {
        return v.isNumber() ? Number{v.number(), v.width(), v.decimals()} : Number{};
    }
    static Value to(const Number& n) { return Value::number(n.value, n.width, n.decimals); }
};

template <> struct Convert<Text> {
    static constexpr const char* expected = "character";
    static bool accepts(const Value& v) { return v.isNil() || v.isText(); }
    // There is no type test here, so a NIL let through by accepts() reaches text() as well. The
    // array and hash versions below work the same way with array() and hash().
    static Text from(const Value& v) { return v.text(); }
    static Value to(const Text& t) { return Value(t); }
};

template <> struct Convert<Date> {
    static constexpr const char* expected = "date";
    static bool accepts(const Value& v) { return v.isNil() || v.isDate(); }
    static Date from(const Value& v) { return v.isDate() ? v.date() : Date{}; }
    static Value to(Date d) { return Value(d); }
};

template <> struct Convert<Array> {
    static constexpr const char* expected = "array";
    static bool accepts(const Value& v) { return v.isNil() || v.isArray(); }
    static Array from(const Value& v) { return v.array(); }
    static Value to(const Array& a) { return Value(a); }
};

template <> struct Convert<Hash> {
    static constexpr const char* expected = "hash";
    static bool accepts(const Value& v) { return v.isNil() || v.isHash(); }
    static Hash from(const Value& v) { return v.hash(); }
    static Value to(const Hash& h) { return Value(h); }
};

template <> struct Convert<Block> {
    static constexpr const char* expected = "block";
    static bool accepts(const Value& v) { return v.isNil() || v.isBlock(); }
    static Block from(const Value& v) { return v.isBlock() ? v.block() : Block(); }
    // An empty block becomes NIL, and from() turns NIL back into an empty block, so the absence of
    // a block survives both directions.
    static Value to(const Block& b) { return b ? Value(b) : Value(); }
};

// Covers Object and the classes derived from it. T must be a complete type where this is used, or
// is_base_of cannot judge it.
template <class T> struct Convert<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static constexpr const char* expected = "object";
    // The class is checked as well as the type: an object that is not a T is refused. NIL is
    // accepted and from() makes it a null pointer, so code that receives a T* has to expect null.
    static bool accepts(const Value& v) {
        if (v.isNil()) return true;
        if (!v.isObject()) return false;
        // Any object is already an Object, so no cast is needed.
        if constexpr (std::is_same_v<T, Object>)
            return true;
        else
            return dynamic_cast<T*>(v.object()) != nullptr;
    }
    static T* from(const Value& v) { return v.isObject() ? dynamic_cast<T*>(v.object()) : nullptr; }
    // The upcast gives the constructor an exact Object*, so the overload chosen does not depend on
    // T.
    static Value to(T* o) { return Value(static_cast<Object*>(o)); }
};

// The object a value holds as a T; null for NIL, another type or an object of another class.
template <class T> T* objectAs(const Value& v) {
    return v.isObject() ? dynamic_cast<T*>(v.object()) : nullptr;
}

// Shares the class check and the null for NIL with the raw pointer version, but the result is a
// Ref instead of a bare pointer that keeps nothing alive.
template <class T> struct Convert<Ref<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static constexpr const char* expected = "object";
    static bool accepts(const Value& v) { return Convert<T*>::accepts(v); }
    static Ref<T> from(const Value& v) { return Ref<T>(Convert<T*>::from(v)); }
    static Value to(const Ref<T>& o) { return Value(static_cast<Object*>(o.get())); }
};

// Tells NIL apart from an empty value. With optional<int>, NIL gives nullopt and 0 gives 0, while
// plain int reads both as 0. A wrong type is still refused, by the rule of the inner T.
template <class T> struct Convert<std::optional<T>> {
    static constexpr const char* expected = Convert<T>::expected;
    static bool accepts(const Value& v) { return Convert<T>::accepts(v); }
    static std::optional<T> from(const Value& v) {
        if (v.isNil()) return std::nullopt;
        return Convert<T>::from(v);
    }
    static Value to(const std::optional<T>& o) { return o ? Convert<T>::to(*o) : Value(); }
};

// Strips reference and const, so a parameter declared const Text& can look up Convert<Text>.
template <class T> using Bare = std::remove_cvref_t<T>;

} // namespace xb
