// Array functions that take a position or search with a chosen rule: hb_AIns and hb_ADel, which
// may grow and shrink the array, and hb_AScan with exact and case-blind matching.
#include "platform/xbase/library/library.h"
#include "platform/xbase/operators.h"

#include <utility>

namespace xb {

namespace {

// hb_AIns(a, n [, value, lGrow]): value put at n, the elements from n moved up; the last one
// drops off unless the array grows. A position outside the array changes nothing.
Array insert(Array a, long long pos, const Value& v, bool grow) {
    const auto size = static_cast<long long>(a.size());
    if (grow && a.size() >= Array::maxSize) argumentError("HB_AINS", 1123);
    if (pos >= 1 && pos <= size + (grow ? 1 : 0)) {
        a.items().insert(a.items().begin() + static_cast<std::ptrdiff_t>(pos - 1), v);
        if (!grow) a.items().pop_back();
    }
    return a;
}

// hb_ADel(a, n [, lShrink]): the element at n removed, the rest moved down; NIL fills the end
// unless the array shrinks.
Array remove(Array a, long long pos, bool shrink) {
    if (pos >= 1 && pos <= static_cast<long long>(a.size())) {
        a.items().erase(a.items().begin() + static_cast<std::ptrdiff_t>(pos - 1));
        if (!shrink) a.append(Value());
    }
    return a;
}

bool sameCaseBlind(const Value& element, const Value& what, bool exact) {
    if (!element.isText() || !what.isText()) return false;
    const Text e = element.text().upper();
    const Text w = what.text().upper();
    if (exact) return e == w;
    return equal(Value(e), Value(w));
}

// hb_AScan(a, value | block [, start, count, lExact]): as AScan; with lExact values match as "=="
// does. hb_AScanI is the same with text compared without regard to case.
long long scan(const Array& a, const Value& what, std::optional<long long> start,
               std::optional<long long> count, bool exact, bool caseBlind) {
    const auto size = static_cast<long long>(a.size());
    const long long first = std::max(1LL, start.value_or(1));
    const long long last = std::min(size, first - 1 + std::max(0LL, count.value_or(size)));
    for (long long i = first; i <= last && i <= static_cast<long long>(a.size()); ++i) {
        Value element = a[static_cast<std::size_t>(i - 1)];
        if (what.isBlock()) {
            Value found = what.block()(element, Value(i));
            if (found.isLogical() && found.logical()) return i;
        } else if (caseBlind && what.isText()) {
            if (sameCaseBlind(element, what, exact)) return i;
        } else if (element.type() == what.type() || (element.isNumber() && what.isNumber())) {
            if (exact ? exactEqual(element, what) : equal(element, what)) return i;
        }
    }
    return 0;
}

} // namespace

void bindArrayPositions(Runtime& rt) {
    rt.function("HB_AINS", &insert);
    rt.function("HB_ADEL", &remove);
    rt.function("HB_ASCAN", [](const Array& a, const Value& what, std::optional<long long> start,
                               std::optional<long long> count,
                               bool exact) { return scan(a, what, start, count, exact, false); });
    rt.function("HB_ASCANI", [](const Array& a, const Value& what, std::optional<long long> start,
                                std::optional<long long> count,
                                bool exact) { return scan(a, what, start, count, exact, true); });
}

} // namespace xb
