// Blocks made in C++ over the objects of a form.
#pragma once

#include "platform/xbase/block.h"

#include <functional>
#include <vector>

namespace forms {

// A block whose body reads the values it keeps from the block itself. A body that owned copies
// of them would hold references that the collector cannot see, and so keep a closed form (and
// all that it reaches) alive; kept here, they are seen, and dropped when a cycle is broken.
using Kept = std::vector<xb::Value>;

class KeptBlock final : public xb::BlockData {
public:
    using Body = std::function<xb::Value(xb::Args, const Kept&)>;
    KeptBlock(Body body, xb::Text source, Kept kept)
        : body_(std::move(body))
        , source_(std::move(source))
        , kept_(std::move(kept)) {}
    // The body may end the window that holds the block: it works on its own copy of the list.
    xb::Value call(xb::Args args) override {
        const Kept kept = kept_;
        const Body body = body_;
        return body(args, kept);
    }
    xb::Text source() const override { return source_; }
    void traverse(xb::Visitor& visitor) const override {
        for (const xb::Value& v : kept_)
            visitor.visit(v);
    }
    void clear() override {
        kept_.clear();
        body_ = [](xb::Args, const Kept&) { return xb::Value(); };
    }

private:
    Body body_;
    xb::Text source_;
    Kept kept_;
};

inline xb::Value keptBlock(KeptBlock::Body body, const char* text, Kept kept) {
    return xb::Value(xb::Block(xb::make<KeptBlock>(std::move(body), xb::Text(text), std::move(kept))));
}

} // namespace forms
