// Code blocks compiled from text: closures over the variables of the code that made them. A
// captured variable is shared by reference, so it outlives the call that declared it.
#include "platform/xbase/compiler/nodes.h"

namespace xb::compiler {

namespace {

class CompiledBlock final : public BlockData {
public:
    CompiledBlock(Ref<BlockCode> code, std::vector<Value> captured)
        : code_(std::move(code))
        , captured_(std::move(captured)) {}

    Value call(Args args) override {
        // Whoever calls holds the block (Block::operator()), so its code and cells stay.
        BlockCode* code = code_.get();
        std::size_t n = code->localCount;
        Ref<Cell> small[4];
        std::vector<Ref<Cell>> large;
        Ref<Cell>* cells = small;
        if (n > std::size(small)) {
            large.resize(n);
            cells = large.data();
        }
        for (std::size_t i = 0; i < n; ++i) {
            // A parameter passed with @ is the caller's own cell: assigning it assigns theirs.
            if (i < code->paramCount && i < args.count() && args.raw(i).isReference())
                cells[i] = Ref<Cell>(args.raw(i).cell());
            else
                cells[i] = make<Cell>(i < code->paramCount ? args[i] : Value());
        }
        if (!code->body) return Value();
        Env env{cells, captured_.data()};
        return code->body->eval(env);
    }
    Text source() const override { return code_->source; }
    int paramCount() const override { return static_cast<int>(code_->paramCount); }
    void traverse(Visitor& visitor) const override {
        for (const Value& v : captured_)
            visitor.visit(v);
    }
    void clear() override { captured_.clear(); }

private:
    Ref<BlockCode> code_;
    std::vector<Value> captured_; // references to cells
};

} // namespace

Value BlockLiteral::eval(Env& env) {
    std::vector<Value> captured;
    captured.reserve(code_->captures.size());
    for (const Capture& c : code_->captures)
        captured.push_back(c.fromCaptured ? env.captured[c.index]
                                          : Value::reference(env.locals[c.index].get()));
    return Value(Block(make<CompiledBlock>(code_, std::move(captured))));
}

} // namespace xb::compiler
