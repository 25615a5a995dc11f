// The value of the scripts' language: 16 bytes holding NIL, a logical, a number with its xBase width
// and decimals, a date, text, an array or hash (shared), a code block, an object, a reference to a
// variable, or an opaque pointer.
#pragma once

#include "platform/xbase/heap.h"
#include "platform/xbase/text.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace xb {

enum class Type : std::uint8_t {
    Nil,
    Logical,
    Integer, // a number without decimals, held exactly
    Double,  // a number with decimals
    Date,
    Text,
    Array,
    Hash,
    Block,
    Object,
    Reference, // a variable passed with @, or a captured variable
    Pointer,   // an opaque address handed out by native code
};

// A date as its Julian day number; 0 is the empty date.
struct Date {
    std::int32_t julian = 0;
    bool empty() const { return julian == 0; }
    static Date fromYmd(int year, int month, int day); // empty when invalid
    void toYmd(int& year, int& month, int& day) const;
    int dayOfWeek() const;                                       // 1 Sunday .. 7 Saturday, 0 when empty
    friend auto operator<=>(const Date&, const Date&) = default; // NOLINT(modernize-use-nullptr)
};

class ArrayData;
class HashData;
class BlockData;
class Object;
class Cell;
class Array;
class Hash;
class Block;

class Value {
public:
    Value() noexcept { u_.i = 0; }
    Value(bool b) noexcept
        : type_(Type::Logical) {
        u_.b = b;
    } // NOLINT(google-explicit-constructor)
    Value(int n) noexcept
        : Value(static_cast<long long>(n)) {} // NOLINT
    Value(long n) noexcept
        : Value(static_cast<long long>(n)) {} // NOLINT
    Value(long long n) noexcept
        : type_(Type::Integer) {
        u_.i = n;
    } // NOLINT
    Value(unsigned n) noexcept
        : Value(static_cast<long long>(n)) {} // NOLINT
    Value(double d) noexcept
        : type_(Type::Double) {
        u_.d = d;
    } // NOLINT
    Value(Date d) noexcept
        : type_(Type::Date) {
        u_.i = d.julian;
    }                              // NOLINT
    Value(const Text& t) noexcept; // NOLINT
    Value(std::string_view bytes)
        : Value(Text(bytes)) {} // NOLINT
    Value(const char* bytes)
        : Value(Text(bytes)) {}     // NOLINT
    Value(const Array& a) noexcept; // NOLINT
    Value(const Hash& h) noexcept;  // NOLINT
    Value(const Block& b) noexcept; // NOLINT
    Value(Object* o) noexcept;      // NOLINT: NIL for nullptr
    template <class T>
    Value(const Ref<T>& o) noexcept
        : Value(static_cast<Object*>(o.get())) {} // NOLINT
    static Value reference(Cell* cell) noexcept;
    static Value pointer(void* p) noexcept;

    // A number with an explicit width and decimals (as a field, a literal or Str() give it).
    static Value number(double d, int width, int decimals) noexcept;
    static Value integer(std::int64_t i, int width) noexcept;

    Value(const Value& o) noexcept;
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o) noexcept;
    Value& operator=(Value&& o) noexcept;
    ~Value();

    Type type() const noexcept { return type_; }
    bool isNil() const noexcept { return type_ == Type::Nil; }
    bool isLogical() const noexcept { return type_ == Type::Logical; }
    bool isNumber() const noexcept { return type_ == Type::Integer || type_ == Type::Double; }
    bool isInteger() const noexcept { return type_ == Type::Integer; }
    bool isDate() const noexcept { return type_ == Type::Date; }
    bool isText() const noexcept { return type_ == Type::Text; }
    bool isArray() const noexcept { return type_ == Type::Array; }
    bool isHash() const noexcept { return type_ == Type::Hash; }
    bool isBlock() const noexcept { return type_ == Type::Block; }
    bool isObject() const noexcept { return type_ == Type::Object; }
    bool isReference() const noexcept { return type_ == Type::Reference; }
    bool isPointer() const noexcept { return type_ == Type::Pointer; }

    // Unchecked reads: the caller has tested the type.
    bool logical() const noexcept { return u_.b; }
    // The whole part; NaN reads as 0 and values beyond the 64-bit range as its ends.
    std::int64_t integer() const noexcept { return type_ == Type::Integer ? u_.i : wholePart(u_.d); }
    static std::int64_t wholePart(double d) noexcept {
        if (!(d == d)) return 0;
        if (d >= 9.2e18) return INT64_MAX;
        if (d <= -9.2e18) return INT64_MIN;
        return static_cast<std::int64_t>(d);
    }
    double number() const noexcept { return type_ == Type::Integer ? static_cast<double>(u_.i) : u_.d; }
    Date date() const noexcept { return Date{static_cast<std::int32_t>(u_.i)}; }
    Text text() const;                       // "" unless text
    std::string_view bytes() const noexcept; // view of the text, "" unless text
    // The same value bit for bit (for text and containers: the same heap object), a cheap test
    // before an assignment that would change nothing.
    bool isSame(const Value& o) const noexcept { return type_ == o.type_ && u_.i == o.u_.i; }
    // True when the value holds that very text (the same buffer, not only the same bytes): code
    // that publishes a name often can tell cheaply that it is already there.
    bool holdsSameText(const Text& t) const noexcept {
        return type_ == Type::Text && u_.h && u_.h == static_cast<const Heap*>(t.buffer());
    }
    // Appends to the text (a value of another type becomes text): in place, without making a Text,
    // when nothing else shares its buffer and there is room, as a log that grows often wants.
    void appendText(std::string_view more);
    Array array() const; // checked: an empty new array unless array
    Hash hash() const;
    Block block() const;
    Object* object() const noexcept {
        return type_ == Type::Object ? reinterpret_cast<Object*>(u_.h) : nullptr;
    }
    Cell* cell() const noexcept { return type_ == Type::Reference ? reinterpret_cast<Cell*>(u_.h) : nullptr; }
    void* pointer() const noexcept { return type_ == Type::Pointer ? u_.p : nullptr; }

    // The display width and decimals of a number (0 width: the default for its value).
    int width() const noexcept { return width_; }
    int decimals() const noexcept { return decimals_; }
    void setWidth(int width, int decimals) noexcept {
        width_ = static_cast<std::uint16_t>(width);
        decimals_ = static_cast<std::uint8_t>(decimals);
    }

    // Follows references to the value of the variable they stand for.
    const Value& deref() const noexcept;
    Value& deref() noexcept;

    // The xBase type letter: U L N D C A H B O P (M is a field's, not a value's).
    char typeLetter() const noexcept;

    // The heap object a value holds, for the collector; nullptr for scalars and text.
    Heap* heap() const noexcept;

    // Same value for ==: same type and content; arrays, hashes, blocks and objects by identity.
    friend bool identical(const Value& a, const Value& b) noexcept;

private:
    // Text up to Reference hold a counted heap object; the order of Type keeps them together.
    static bool holdsHeap(Type t) noexcept { return t >= Type::Text && t <= Type::Reference; }
    void retainHeap() const noexcept {
        if (holdsHeap(type_) && u_.h) u_.h->retain();
    }
    void releaseHeap() noexcept {
        if (holdsHeap(type_) && u_.h) {
            Heap* h = u_.h;
            type_ = Type::Nil;
            u_.i = 0;
            h->release();
        }
    }

    Type type_ = Type::Nil;
    std::uint8_t decimals_ = 0;
    std::uint16_t width_ = 0;
    std::uint32_t spare_ = 0;
    union {
        bool b;
        std::int64_t i;
        double d;
        Heap* h;
        void* p;
    } u_;
};

static_assert(sizeof(Value) == 16, "a value is 16 bytes");

// Copies, moves and destruction are inline: every statement and operator makes several, and most
// hold no heap object at all.
inline Value::Value(const Value& o) noexcept
    : type_(o.type_)
    , decimals_(o.decimals_)
    , width_(o.width_)
    , spare_(o.spare_)
    , u_(o.u_) {
    retainHeap();
}

inline Value::Value(Value&& o) noexcept
    : type_(o.type_)
    , decimals_(o.decimals_)
    , width_(o.width_)
    , spare_(o.spare_)
    , u_(o.u_) {
    o.type_ = Type::Nil;
    o.u_.i = 0;
}

inline Value& Value::operator=(const Value& o) noexcept {
    if (this == &o) return *this;
    o.retainHeap();
    Heap* old = holdsHeap(type_) ? u_.h : nullptr;
    type_ = o.type_;
    decimals_ = o.decimals_;
    width_ = o.width_;
    spare_ = o.spare_;
    u_ = o.u_;
    if (old) old->release(); // last: o may live inside what we held
    return *this;
}

inline Value& Value::operator=(Value&& o) noexcept {
    if (this == &o) return *this;
    Heap* old = holdsHeap(type_) ? u_.h : nullptr;
    type_ = o.type_;
    decimals_ = o.decimals_;
    width_ = o.width_;
    spare_ = o.spare_;
    u_ = o.u_;
    o.type_ = Type::Nil;
    o.u_.i = 0;
    if (old) old->release();
    return *this;
}

inline Value::~Value() {
    releaseHeap();
}

// Text in and out is inline too: the script engine publishes names and statements as text.
inline Value::Value(const Text& t) noexcept
    : type_(Type::Text) {
    u_.h = t.buffer();
    retainHeap();
}

inline Text Value::text() const {
    if (type_ != Type::Text || !u_.h) return {};
    return Text(Ref<TextBuffer>(static_cast<TextBuffer*>(u_.h)));
}

inline std::string_view Value::bytes() const noexcept {
    if (type_ != Type::Text || !u_.h) return {};
    auto* b = static_cast<TextBuffer*>(u_.h);
    return {b->bytes(), b->size};
}

// Arguments of a call. Omitted ones are NIL; count() is what PCount() answers.
class Args {
public:
    Args() = default;
    Args(Value* values, std::size_t count)
        : values_(values)
        , count_(count) {}
    Args(std::vector<Value>& values)
        : values_(values.data())
        , count_(values.size()) {} // NOLINT

    std::size_t count() const { return count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The i-th argument (from 0), dereferenced; NIL beyond the end.
    const Value& operator[](std::size_t i) const;
    // The i-th argument as passed: a Reference when the caller wrote @x.
    Value& raw(std::size_t i) const { return values_[i]; }
    bool isReference(std::size_t i) const { return i < count_ && values_[i].isReference(); }
    // Stores into a by-reference argument; does nothing when it was not passed by reference.
    void store(std::size_t i, const Value& v) const;
    Args from(std::size_t first) const {
        return first >= count_ ? Args() : Args(values_ + first, count_ - first);
    }
    Value* begin() const { return values_; }
    Value* end() const { return values_ + count_; }

private:
    Value* values_ = nullptr;
    std::size_t count_ = 0;
};

} // namespace xb
