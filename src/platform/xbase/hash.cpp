/*
 * Keeps entries in a vector, in order of insertion, and finds them through an index from
 * normalised key to position. Each change must keep the two in step, so adding extends both and
 * removing rebuilds the index. The methods are const because they change the shared HashData, not
 * the handle.
 */
#include "platform/xbase/hash.h"

#include "platform/xbase/array.h"

#include <functional>

namespace xb {

// Must agree with KeyEqual: integers and doubles both hash as double because 1 and 1.0 are the
// same key.
std::size_t KeyHasher::operator()(const Value& key) const noexcept {
    switch (key.type()) {
    case Type::Text:
        return std::hash<std::string_view>()(key.bytes());
    case Type::Integer:
    case Type::Double:
        return std::hash<double>()(key.number());
    case Type::Date:
        return std::hash<std::int32_t>()(key.date().julian) ^ 0x5bd1e995;
    case Type::Logical:
        return key.logical() ? 1 : 2;
    case Type::Pointer:
        return std::hash<void*>()(key.pointer());
    default:
        return 0;
    }
}

bool KeyEqual::operator()(const Value& a, const Value& b) const noexcept {
    if (a.isNumber() && b.isNumber()) return a.number() == b.number();
    return a.type() == b.type() && identical(a, b);
}

bool Hash::validKey(const Value& key) {
    const Value& k = key.deref();
    return k.isText() || k.isNumber() || k.isDate() || k.isLogical() || k.isPointer();
}

namespace {
// Upper-cased text is used for the index alone; entries keep the key as first written.
Value normalised(const Value& key, bool caseless) {
    const Value& k = key.deref();
    if (caseless && k.isText()) return Value(k.text().upper());
    return k;
}
} // namespace

// The pointer leads into the vector, so adding or removing entries can invalidate it.
Value* Hash::find(const Value& key) const {
    auto it = data_->index.find(normalised(key, data_->caseless));
    return it == data_->index.end() ? nullptr : &data_->entries[it->second].second;
}

Value* Hash::read(const Value& key) const {
    if (Value* v = find(key)) return v;
    if (!data_->autoAdd || !data_->hasDefault || !validKey(key)) return nullptr;
    // An array default is copied deeply, or all keys added this way would share one array.
    const Value& d = data_->defaultValue;
    set(key, d.isArray() ? Value(d.array().deepCopy()) : d);
    return find(key);
}

void Hash::set(const Value& key, Value value) const {
    Value k = normalised(key, data_->caseless);
    if (auto it = data_->index.find(k); it != data_->index.end()) {
        data_->entries[it->second].second = std::move(value);
        return;
    }
    // The position is the size before the append, so this line must come before the next.
    data_->index.emplace(k, data_->entries.size());
    data_->entries.emplace_back(key.deref(), std::move(value));
}

bool Hash::remove(const Value& key) const {
    auto it = data_->index.find(normalised(key, data_->caseless));
    if (it == data_->index.end()) return false;
    removeAt(it->second);
    return true;
}

void Hash::removeAt(std::size_t i) const {
    data_->entries.erase(data_->entries.begin() + static_cast<std::ptrdiff_t>(i));
    // Entries after the removed one moved down by one, so their stored positions are stale.
    reindex();
}

std::size_t Hash::positionOf(const Value& key) const {
    auto it = data_->index.find(normalised(key, data_->caseless));
    return it == data_->index.end() ? npos : it->second;
}

void Hash::setCaseless(bool caseless) const {
    if (data_->caseless == caseless) return;
    data_->caseless = caseless;
    std::vector<std::pair<Value, Value>> old;
    old.swap(data_->entries);
    data_->index.clear();
    // Switching to caseless turns "Ab" = 1, "AB" = 2 into the single entry "Ab" = 2; switching
    // back does not restore the lost key.
    for (auto& [k, v] : old)
        set(k, std::move(v));
}

void Hash::reindex() const {
    data_->index.clear();
    for (std::size_t i = 0; i < data_->entries.size(); ++i)
        data_->index.emplace(normalised(data_->entries[i].first, data_->caseless), i);
}

Hash Hash::copy() const {
    Hash h;
    // Set before the entries are copied, since set() normalises keys by it.
    h.data_->caseless = data_->caseless;
    h.data_->autoAdd = data_->autoAdd;
    h.data_->hasDefault = data_->hasDefault;
    h.data_->defaultValue = data_->defaultValue;
    for (const auto& [k, v] : data_->entries)
        h.set(k, v);
    return h;
}

} // namespace xb
