// Array functions: building, growing, searching, walking, copying and sorting arrays.
// Positions are counted from 1, as scripts count them.
#include "platform/xbase/library/library.h"
#include "platform/xbase/operators.h"

#include <algorithm>

namespace xb {

namespace {

std::size_t checkedSize(double n, std::string_view operation, Args args) {
    if (!(n >= 0) || n > static_cast<double>(Array::maxSize)) argumentError(operation, 3010, args);
    return static_cast<std::size_t>(n);
}

// Array(n1 [, n2 ...]): an array of n1 elements, each an array of n2 elements, and so on.
Value makeArray(Args args) {
    if (args.empty()) return Value();
    std::vector<std::size_t> sizes;
    double total = 1;
    for (const Value& v : args) {
        if (!v.deref().isNumber()) argumentError("ARRAY", 1131, args);
        sizes.push_back(checkedSize(v.deref().number(), "ARRAY", args));
        total *= std::max<double>(1, static_cast<double>(sizes.back()));
    }
    // Nested arrays cost far more than their elements: their total is held lower.
    if (total > static_cast<double>(Array::maxSize) / 4) argumentError("ARRAY", 1131, args);
    auto build = [&](auto& self, std::size_t level) -> Array {
        Array a(sizes[level]);
        if (level + 1 < sizes.size())
            for (std::size_t i = 0; i < a.size(); ++i)
                a[i] = self(self, level + 1);
        return a;
    };
    return build(build, 0);
}

Value aAdd(const Array& a, Value v) {
    if (a.size() >= Array::maxSize) argumentError("AADD", 1123);
    a.append(v);
    return v;
}

Array aSize(Array a, double n) {
    a.resize(checkedSize(n, "ASIZE", {}));
    return a;
}

Array aDel(Array a, std::size_t pos, bool shrink) {
    if (pos >= 1 && pos <= a.size()) {
        a.items().erase(a.items().begin() + static_cast<std::ptrdiff_t>(pos - 1));
        if (!shrink) a.append(Value());
    }
    return a;
}

Array aIns(Array a, std::size_t pos, const Value& v, bool grow) {
    if (pos >= 1 && pos <= a.size() + (grow ? 1 : 0)) {
        a.items().insert(a.items().begin() + static_cast<std::ptrdiff_t>(pos - 1), v);
        if (!grow) a.items().pop_back();
    }
    return a;
}

// The range [start, start + count) of an array, clipped, for the functions that take one.
struct Range {
    std::size_t first = 0, last = 0; // from 0, last exclusive
};
Range rangeOf(const Array& a, std::optional<long long> start, std::optional<long long> count) {
    long long size = static_cast<long long>(a.size());
    long long s = start.value_or(1);
    if (s < 1) s = 1;
    if (s > size) return Range{};
    long long n = count.value_or(size - s + 1);
    if (n < 0) n = 0;
    long long e = std::min(size, s - 1 + n);
    return Range{static_cast<std::size_t>(s - 1), static_cast<std::size_t>(e)};
}

Array aFill(Array a, const Value& v, std::optional<long long> start, std::optional<long long> count) {
    Range r = rangeOf(a, start, count);
    for (std::size_t i = r.first; i < r.last; ++i)
        a[i] = v;
    return a;
}

// AScan(a, value | block [, start, count]): the position of the first match, 0 when none. A value
// matches as "=" does; a block matches when it answers .T. for the element (and its position).
std::size_t aScan(const Array& a, const Value& what, std::optional<long long> start,
                  std::optional<long long> count) {
    Range r = rangeOf(a, start, count);
    for (std::size_t i = r.first; i < r.last && i < a.size(); ++i) {
        Value element = a[i];
        if (what.isBlock()) {
            Value found = what.block()(element, Value(static_cast<long long>(i + 1)));
            if (found.isLogical() && found.logical()) return i + 1;
        } else if (element.type() == what.type() || (element.isNumber() && what.isNumber())) {
            if (equal(element, what)) return i + 1;
        }
    }
    return 0;
}

Array aEval(Array a, const Block& body, std::optional<long long> start, std::optional<long long> count) {
    if (!body) argumentError("AEVAL", 1123);
    Range r = rangeOf(a, start, count);
    // The block may shrink the array: read the size again at each step.
    for (std::size_t i = r.first; i < r.last && i < a.size(); ++i)
        body(a[i], Value(static_cast<long long>(i + 1)));
    return a;
}

Array aCopy(const Array& source, Array target, std::optional<long long> start, std::optional<long long> count,
            std::optional<long long> targetPos) {
    Range r = rangeOf(source, start, count);
    long long t = targetPos.value_or(1);
    if (t < 1) t = 1;
    for (std::size_t i = r.first, j = static_cast<std::size_t>(t - 1); i < r.last && j < target.size();
         ++i, ++j)
        target[j] = source[i];
    return target;
}

Value aClone(const Value& v) {
    return v.isArray() ? Value(v.array().deepCopy()) : Value();
}

Value aTail(const Array& a) {
    return a.empty() ? Value() : a[a.size() - 1];
}

// ASort(a [, start, count, order]): in place; the order block answers .T. when its first
// argument goes before its second. A block that is not a strict order cannot break the sort.
Array aSort(Array a, std::optional<long long> start, std::optional<long long> count, Block order) {
    Range r = rangeOf(a, start, count);
    std::vector<Value> part(a.begin() + static_cast<std::ptrdiff_t>(r.first),
                            a.begin() + static_cast<std::ptrdiff_t>(r.last));
    auto before = [&](const Value& x, const Value& y) {
        if (order) {
            Value answer = order(x, y);
            return answer.isLogical() && answer.logical();
        }
        return compare(x, y, "ASORT") < 0;
    };
    // A merge sort asks only "before?" and never steps outside the range, whatever the block says.
    std::stable_sort(part.begin(), part.end(), [&](const Value& x, const Value& y) { return before(x, y); });
    for (std::size_t i = 0; i < part.size() && r.first + i < a.size(); ++i)
        a[r.first + i] = part[i];
    return a;
}

} // namespace

void bindArrays(Runtime& rt) {
    rt.function("ARRAY", &makeArray);
    rt.function("AADD", &aAdd);
    rt.function("ASIZE", &aSize);
    rt.function("ADEL", &aDel, defaults(false));
    rt.function("AINS", &aIns, defaults(Value(), false));
    rt.function("AFILL", &aFill);
    rt.function("ASCAN", &aScan);
    rt.function("AEVAL", &aEval);
    rt.function("ACOPY", &aCopy);
    rt.function("ACLONE", &aClone);
    rt.function("ATAIL", &aTail);
    rt.function("ASORT", &aSort);
}

} // namespace xb
