/*
 * Copies an array with its nested arrays; one reached twice is copied once, so sharing and cycles
 * survive in the copy.
 */
#include "platform/xbase/array.h"

#include <unordered_map>

namespace xb {

namespace {
Value cloneValue(const Value& v, std::unordered_map<const ArrayData*, Array>& done) {
    if (!v.isArray()) return v;
    Array source = v.array();
    if (auto it = done.find(source.data()); it != done.end()) return it->second;
    Array copy(source.size());
    // Entered before the elements are copied, so an array containing itself finds its copy here
    // instead of recursing forever.
    done.emplace(source.data(), copy);
    for (std::size_t i = 0; i < source.size(); ++i)
        copy[i] = cloneValue(source[i], done);
    return copy;
}
} // namespace

Array Array::deepCopy() const {
    std::unordered_map<const ArrayData*, Array> done;
    return cloneValue(Value(*this), done).array();
}

} // namespace xb
