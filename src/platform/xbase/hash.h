// Hashes: shared tables from keys (text, number, date, logical) to values, kept in insertion order.
#pragma once

#include "platform/xbase/value.h"

#include <unordered_map>
#include <vector>

namespace xb {

struct KeyHasher {
    std::size_t operator()(const Value& key) const noexcept;
};
struct KeyEqual {
    bool operator()(const Value& a, const Value& b) const noexcept;
};

class HashData final : public Heap {
public:
    HashData() { trackAsContainer(); }
    std::vector<std::pair<Value, Value>> entries;
    std::unordered_map<Value, std::size_t, KeyHasher, KeyEqual> index;
    bool caseless = false; // text keys compared without regard to case
    // Reading a missing key: with autoAdd and a default, the key is added holding a copy of the
    // default; otherwise it is a bounds error. Assignment always adds.
    bool autoAdd = true;
    bool hasDefault = false;
    Value defaultValue;
    void traverse(Visitor& visitor) const override {
        for (const auto& [k, v] : entries) {
            visitor.visit(k);
            visitor.visit(v);
        }
        visitor.visit(defaultValue);
    }
    void clear() override {
        index.clear();
        std::vector<std::pair<Value, Value>>().swap(entries);
        defaultValue = Value();
    }
};

class Hash {
public:
    Hash()
        : data_(make<HashData>()) {}
    explicit Hash(Ref<HashData> data)
        : data_(std::move(data)) {}

    static bool validKey(const Value& key);
    std::size_t size() const { return data_->entries.size(); }
    // nullptr when absent.
    Value* find(const Value& key) const;
    // Reading a key as scripts read it (h[key], HGet): a missing key is added with a copy of the
    // default when the hash adds on reading; nullptr when it is missing and not added.
    Value* read(const Value& key) const;
    // Inserts or replaces; the key must be valid (checked by callers that face scripts).
    void set(const Value& key, Value value) const;
    bool remove(const Value& key) const;
    void removeAt(std::size_t i) const; // i counted from 0, in range
    // Position of a key counted from 0; npos when absent.
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t positionOf(const Value& key) const;
    bool caseless() const { return data_->caseless; }
    // Switching to caseless merges keys that then compare equal: the first keeps its place and
    // takes the value of the last.
    void setCaseless(bool caseless) const;
    // Entries counted from 0.
    const Value& keyAt(std::size_t i) const { return data_->entries[i].first; }
    Value& valueAt(std::size_t i) const { return data_->entries[i].second; }
    Hash copy() const; // entries and settings; values shared

    HashData* data() const { return data_.get(); }
    bool operator==(const Hash& o) const { return data_ == o.data_; }

private:
    void reindex() const;
    Ref<HashData> data_;
};

} // namespace xb
