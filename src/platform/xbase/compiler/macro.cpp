// Macro evaluation: texts compiled once and kept in a cache of the runtime, the & operator, and
// the entry points that the rest of the system uses (compileExpression, evaluateMacro, Type()).
#include "platform/xbase/macro.h"

#include "platform/xbase/compiler/nodes.h"
#include "platform/xbase/runtime.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace xb {

namespace compiler {

namespace {

// Compiled texts by their bytes. It belongs to the runtime (its nodes name the runtime's symbols
// and functions), so it is kept in a hidden function of the runtime and ends with it.
class MacroCache {
public:
    static constexpr std::size_t capacity = 4096;

    NodeRef find(std::string_view text) const {
        auto it = nodes_.find(std::string(text));
        return it == nodes_.end() ? NodeRef() : it->second;
    }
    void add(std::string_view text, NodeRef node) {
        if (nodes_.size() >= capacity) nodes_.clear(); // those running are held by their callers
        nodes_.emplace(std::string(text), std::move(node));
    }

private:
    std::unordered_map<std::string, NodeRef> nodes_;
};

struct CacheHolder {
    std::shared_ptr<MacroCache> cache;
    Value operator()(Args) const { return Value(); }
};

MacroCache& macroCache() {
    Runtime& rt = runtime();
    Symbol* s = rt.symbol("__MACROCACHE");
    if (s->function)
        if (auto* holder = s->function->call.target<CacheHolder>()) return *holder->cache;
    auto cache = std::make_shared<MacroCache>();
    rt.addFunction("__MACROCACHE", CacheHolder{cache}, false);
    return *cache;
}

[[noreturn]] void syntaxError(const Text& source, const CompileError& error) {
    ErrorInfo e;
    e.genCode = error.genCode;
    e.subCode = 1449;
    e.operation = "&";
    e.description = error.description;
    e.args.push_back(Value(source));
    fail(e);
}

} // namespace

NodeRef compiledMacro(const Text& text) {
    MacroCache& cache = macroCache();
    if (NodeRef n = cache.find(text.view())) return n;
    CompileError error;
    NodeRef n = compile(text.view(), nullptr, error);
    if (!n) syntaxError(text, error);
    cache.add(text.view(), n);
    return n;
}

Text Macro::textOf(Env& env) {
    Value v = text_->eval(env).deref();
    if (!v.isText()) {
        ErrorInfo e;
        e.genCode = EG_ARG;
        e.subCode = 1065;
        e.operation = "&";
        e.args.push_back(v);
        fail(e);
    }
    Text t = v.text();
    if (!suffix_.empty()) t.append(suffix_);
    return t;
}

// A macro's text sees no local variable of the code around it: it runs in an empty environment.
Value Macro::eval(Env& env) {
    runtime().checkStack(); // a macro may name a text that is itself a macro
    NodeRef n = compiledMacro(textOf(env));
    Env own;
    return n->eval(own);
}

void Macro::assign(Env& env, const Value& v) {
    runtime().checkStack();
    NodeRef n = compiledMacro(textOf(env));
    Env own;
    n->assign(own, v);
}

Value Macro::reference(Env& env) {
    runtime().checkStack();
    NodeRef n = compiledMacro(textOf(env));
    Env own;
    return n->referable() ? n->reference(own) : n->eval(own);
}

namespace {

class Expression final : public CompiledExpression {
public:
    Expression(NodeRef root, Text source)
        : root_(std::move(root))
        , source_(std::move(source)) {}
    Value evaluate() override {
        Env env;
        return root_->eval(env);
    }
    void assign(const Value& value) override {
        Env env;
        root_->assign(env, value);
    }
    bool assignable() const override { return root_->assignable(); }
    const Text& source() const override { return source_; }

private:
    NodeRef root_;
    Text source_;
};

} // namespace

} // namespace compiler

Ref<CompiledExpression> compileExpression(const Text& source) {
    compiler::NodeRef root = compiler::compiledMacro(source);
    return Ref<CompiledExpression>(new compiler::Expression(root, source));
}

Value evaluateMacro(const Text& source) {
    compiler::NodeRef root = compiler::compiledMacro(source);
    compiler::Env env;
    return root->eval(env);
}

Block macroBlock(const Text& source) {
    Ref<CompiledExpression> expression = compileExpression(source);
    Text trimmed = source.trimmed();
    if (trimmed.startsWith("{") &&
        trimmed.view().substr(1).find_first_not_of(" \t") != std::string_view::npos &&
        trimmed.view()[trimmed.view().find_first_not_of(" \t", 1)] == '|') {
        Value v = expression->evaluate();
        if (v.isBlock()) return v.block();
    }
    return Block::native([expression](Args) { return expression->evaluate(); }, "{|| " + source + " }");
}

Text macroType(const Text& source) {
    if (source.trimmed().empty()) return "U";
    compiler::CompileError error;
    compiler::NodeRef root = compiler::compile(source.view(), nullptr, error);
    if (!root) return "UE";
    Value result;
    Value caught;
    bool ok = xb::quietly(
        [&] {
            compiler::Env env;
            result = root->eval(env);
        },
        &caught);
    if (ok) return Text(std::string(1, result.deref().typeLetter()));
    auto* e = dynamic_cast<ErrorObject*>(caught.object());
    if (e &&
        (e->GenCode.get() == EG_NOVAR || e->GenCode.get() == EG_NOFUNC || e->GenCode.get() == EG_NOALIAS))
        return "U";
    return "UI";
}

} // namespace xb
