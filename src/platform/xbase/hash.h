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
    void traverse(Visitor& visitor) const override {
        for (const auto& [k, v] : entries) {
            visitor.visit(k);
            visitor.visit(v);
        }
    }
    void clear() override {
        index.clear();
        std::vector<std::pair<Value, Value>>().swap(entries);
    }
};

class Hash {
public:
    Hash() : data_(make<HashData>()) {}
    explicit Hash(Ref<HashData> data) : data_(std::move(data)) {}

    static bool validKey(const Value& key);
    std::size_t size() const { return data_->entries.size(); }
    // nullptr when absent.
    Value* find(const Value& key) const;
    // Inserts or replaces; the key must be valid (checked by callers that face scripts).
    void set(const Value& key, Value value) const;
    bool remove(const Value& key) const;
    // Entries counted from 0.
    const Value& keyAt(std::size_t i) const { return data_->entries[i].first; }
    Value& valueAt(std::size_t i) const { return data_->entries[i].second; }
    Hash copy() const;

    HashData* data() const { return data_.get(); }
    bool operator==(const Hash& o) const { return data_ == o.data_; }

private:
    void reindex() const;
    Ref<HashData> data_;
};

} // namespace xb
