/*
 * Builds tagged values over shared heap data and reads them back, and does the argument and date
 * work around them. A heap value gets its tag and pointer first and then takes a reference;
 * array(), hash() and block() hand out new references, or an empty handle for another type. A
 * Reference value points to a Cell, and deref() follows it before typeLetter, identical and
 * Args::operator[] look at the value. Dates are plain day numbers, converted by arithmetic alone.
 */
#include "platform/xbase/value.h"

#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/cell.h"
#include "platform/xbase/hash.h"
#include "platform/xbase/object.h"

#include <cstring>

namespace xb {

Value::Value(const Array& a) noexcept
    : type_(Type::Array) {
    u_.h = a.data();
    retainHeap();
}
Value::Value(const Hash& h) noexcept
    : type_(Type::Hash) {
    u_.h = h.data();
    retainHeap();
}
Value::Value(const Block& b) noexcept
    : type_(b ? Type::Block : Type::Nil) {
    u_.h = b.data();
    retainHeap();
}
Value::Value(Object* o) noexcept
    : type_(o ? Type::Object : Type::Nil) {
    u_.h = o;
    retainHeap();
}

Value Value::reference(Cell* cell) noexcept {
    Value v;
    v.type_ = Type::Reference;
    v.u_.h = cell;
    v.retainHeap();
    return v;
}

Value Value::pointer(void* p) noexcept {
    Value v;
    v.type_ = Type::Pointer;
    v.u_.p = p;
    return v;
}

Value Value::number(double d, int width, int decimals) noexcept {
    Value v(d);
    // A whole number with no decimals becomes an Integer: 5.0 does, 5.5 does not. The range test
    // must come before the cast, which is undefined for a double outside int64.
    if (decimals == 0 && d >= -9.0e18 && d <= 9.0e18 &&
        d == static_cast<double>(static_cast<std::int64_t>(d)))
        v = Value(static_cast<long long>(d));
    v.setWidth(width, decimals);
    return v;
}

Value Value::integer(std::int64_t i, int width) noexcept {
    Value v(static_cast<long long>(i));
    v.setWidth(width, 0);
    return v;
}

void Value::appendText(std::string_view more) {
    auto* b = type_ == Type::Text ? static_cast<TextBuffer*>(u_.h) : nullptr;
    if (b && b->refCount() == 1 && !b->isStatic && b->capacity - b->size >= more.size()) {
        // memmove: the bytes may come from this very buffer, which stays where it is
        std::memmove(b->bytes() + b->size, more.data(), more.size());
        b->size += more.size();
        b->bytes()[b->size] = '\0';
        return;
    }
    Text grown = text();
    *this = Value(); // let go of our share, so that the append may reuse the buffer
    grown.append(more);
    *this = Value(grown);
}

Array Value::array() const {
    if (type_ != Type::Array) return Array();
    return Array(Ref<ArrayData>(static_cast<ArrayData*>(u_.h)));
}

Hash Value::hash() const {
    if (type_ != Type::Hash) return Hash();
    return Hash(Ref<HashData>(static_cast<HashData*>(u_.h)));
}

Block Value::block() const {
    if (type_ != Type::Block) return Block();
    return Block(Ref<BlockData>(static_cast<BlockData*>(u_.h)));
}

const Value& Value::deref() const noexcept {
    const Value* v = this;
    // The limit ends a chain of references that loops; the result may then still be a Reference.
    for (int guard = 0; v->type_ == Type::Reference && guard < 64; ++guard)
        v = &static_cast<Cell*>(v->u_.h)->value;
    return *v;
}

Value& Value::deref() noexcept {
    Value* v = this;
    for (int guard = 0; v->type_ == Type::Reference && guard < 64; ++guard)
        v = &static_cast<Cell*>(v->u_.h)->value;
    return *v;
}

char Value::typeLetter() const noexcept {
    switch (deref().type_) {
    case Type::Nil:
        return 'U';
    case Type::Logical:
        return 'L';
    case Type::Integer:
    case Type::Double:
        return 'N';
    case Type::Date:
        return 'D';
    case Type::Text:
        return 'C';
    case Type::Array:
        return 'A';
    case Type::Hash:
        return 'H';
    case Type::Block:
        return 'B';
    case Type::Object:
        return 'O';
    case Type::Pointer:
        return 'P';
    case Type::Reference:
        return 'U';
    }
    return 'U';
}

Heap* Value::heap() const noexcept {
    if (type_ == Type::Array || type_ == Type::Hash || type_ == Type::Block || type_ == Type::Object ||
        type_ == Type::Reference)
        return u_.h;
    return nullptr;
}

bool identical(const Value& a, const Value& b) noexcept {
    const Value& x = a.deref();
    const Value& y = b.deref();
    // Integer and Double compare by value, so 1 and 1.0 are identical; this must precede the type
    // test.
    if (x.isNumber() && y.isNumber()) return x.number() == y.number();
    if (x.type_ != y.type_) return false;
    switch (x.type_) {
    case Type::Nil:
        return true;
    case Type::Logical:
        return x.u_.b == y.u_.b;
    case Type::Date:
        return x.u_.i == y.u_.i;
    case Type::Text:
        return x.bytes() == y.bytes();
    case Type::Pointer:
        return x.u_.p == y.u_.p;
    default:
        // Arrays, hashes, blocks and objects match only as the same instance: two arrays with
        // equal elements differ.
        return x.u_.h == y.u_.h;
    }
}

const Value& Args::operator[](std::size_t i) const {
    static const Value nil;
    // A missing argument reads as Nil, so a function need not check the count first.
    return i < count_ ? values_[i].deref() : nil;
}

void Args::store(std::size_t i, const Value& v) const {
    // An argument passed by value has no variable to write to, so the call does nothing.
    if (i < count_ && values_[i].isReference()) values_[i].deref() = v;
}

// Dates: Julian day numbers of the proleptic Gregorian calendar.
Date Date::fromYmd(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return Date{};
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int limit = days[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day > limit) return Date{};
    // Years run from March, which puts the leap day last. For 1 January 2000, a = 1, y = 6799 and
    // m = 10, giving day number 2451545.
    int a = (14 - month) / 12;
    int y = year + 4800 - a;
    int m = month + 12 * a - 3;
    return Date{day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045};
}

void Date::toYmd(int& year, int& month, int& day) const {
    if (julian == 0) {
        year = month = day = 0;
        return;
    }
    int a = julian + 32044;
    // 146097 is the days in 400 years and 1461 those in 4; b counts centuries and d the years
    // within one. 2451545 gives b = 67, d = 99 and m = 10, thus 1 January 2000.
    int b = (4 * a + 3) / 146097;
    int c = a - 146097 * b / 4;
    int d = (4 * c + 3) / 1461;
    int e = c - 1461 * d / 4;
    int m = (5 * e + 2) / 153;
    day = e - (153 * m + 2) / 5 + 1;
    month = m + 3 - 12 * (m / 10);
    year = 100 * b + d - 4800 + m / 10;
}

int Date::dayOfWeek() const {
    // 1 is Sunday and 7 Saturday: 2451545 gives 6 + 1 = 7. An empty date gives 0.
    return julian == 0 ? 0 : (julian + 1) % 7 + 1;
}

} // namespace xb
