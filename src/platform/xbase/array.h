// Arrays: shared, growable lists of values (xBase arrays are references: an assignment shares).
#pragma once

#include "platform/xbase/value.h"

#include <initializer_list>
#include <vector>

namespace xb {

class ArrayData final : public Heap {
public:
    ArrayData() { trackAsContainer(); }
    explicit ArrayData(std::vector<Value> v)
        : items(std::move(v)) {
        trackAsContainer();
    }
    std::vector<Value> items;
    void traverse(Visitor& visitor) const override {
        for (const Value& v : items)
            visitor.visit(v);
    }
    void clear() override { std::vector<Value>().swap(items); }
};

class Array {
public:
    // Arrays longer than this cannot be made; asking for one is a script error.
    static constexpr std::size_t maxSize = std::size_t{1} << 26;

    Array()
        : data_(make<ArrayData>()) {}
    Array(std::initializer_list<Value> values)
        : data_(make<ArrayData>(std::vector<Value>(values))) {}
    explicit Array(std::vector<Value> values)
        : data_(make<ArrayData>(std::move(values))) {}
    explicit Array(std::size_t count)
        : data_(make<ArrayData>(std::vector<Value>(count))) {}
    explicit Array(Ref<ArrayData> data)
        : data_(std::move(data)) {}

    std::size_t size() const { return data_->items.size(); }
    bool empty() const { return data_->items.empty(); }
    // Positions from 0 here; scripts count from 1.
    Value& operator[](std::size_t i) const { return data_->items[i]; }
    // Element n counted from 1, NIL when out of range.
    Value at1(std::size_t n) const { return n >= 1 && n <= size() ? data_->items[n - 1] : Value(); }
    void append(Value v) const { data_->items.push_back(std::move(v)); }
    void resize(std::size_t n) const { data_->items.resize(n); }
    void clear() const { data_->items.clear(); }
    std::vector<Value>& items() const { return data_->items; }
    auto begin() const { return data_->items.begin(); }
    auto end() const { return data_->items.end(); }

    Array shallowCopy() const { return Array(data_->items); }
    Array deepCopy() const; // nested arrays copied too (ACLONE)

    ArrayData* data() const { return data_.get(); }
    bool operator==(const Array& o) const { return data_ == o.data_; }

private:
    Ref<ArrayData> data_;
};

} // namespace xb
