// Code blocks: closures that scripts evaluate with Eval(). A block is compiled code with the
// variables it captured, or a native function wrapped as a block (get/set blocks and the like).
#pragma once

#include "platform/xbase/cell.h"
#include "platform/xbase/value.h"

#include <functional>

namespace xb {

class BlockData : public Heap {
public:
    BlockData() { trackAsContainer(); }
    virtual Value call(Args args) = 0;
    // The source text, as ValToPrg and the debugger show it ("{|| ... }").
    virtual Text source() const { return "{||...}"; }
    virtual int paramCount() const { return 0; }
};

class NativeBlock final : public BlockData {
public:
    using Body = std::function<Value(Args)>;
    NativeBlock(Body body, Text source, std::vector<Value> held = {})
        : body_(std::move(body))
        , source_(std::move(source))
        , held_(std::move(held)) {}
    Value call(Args args) override { return body_(args); }
    Text source() const override { return source_; }
    // Values a native body refers to are held here so that the collector sees them.
    void traverse(Visitor& visitor) const override {
        for (const Value& v : held_)
            visitor.visit(v);
    }
    void clear() override {
        held_.clear();
        body_ = [](Args) { return Value(); };
    }

private:
    Body body_;
    Text source_;
    std::vector<Value> held_;
};

class Block {
public:
    Block() = default;
    explicit Block(Ref<BlockData> data)
        : data_(std::move(data)) {}
    // A block made from C++; `held` lists the values the body keeps, for the collector.
    static Block native(NativeBlock::Body body, Text source = "{||...}", std::vector<Value> held = {}) {
        return Block(make<NativeBlock>(std::move(body), std::move(source), std::move(held)));
    }
    explicit operator bool() const { return bool(data_); }
    // Evaluates with a strong reference held, so that the block may drop the last other one.
    Value operator()(Args args) const;
    template <class... A> Value operator()(A&&... args) const {
        Value values[] = {Value(std::forward<A>(args))..., Value()};
        return (*this)(Args(values, sizeof...(A)));
    }
    BlockData* data() const { return data_.get(); }
    bool operator==(const Block& o) const { return data_ == o.data_; }

private:
    Ref<BlockData> data_;
};

} // namespace xb
