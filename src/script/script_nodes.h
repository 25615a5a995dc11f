// Nodes that the script compiler adds to the macro compiler's set: a call of a function by name
// that the script itself may define.
#pragma once

#include "platform/xbase/compiler/nodes.h"
#include "script/script.h"

namespace script {

// name(args): a system function of that name when there is one (it hides the script's), else
// the script's own function, else an abbreviation of a standard function or error 12.
class ScriptCall final : public xb::compiler::Node {
public:
    ScriptCall(Symbol* name, std::vector<xb::compiler::Argument> args, std::shared_ptr<TScript::Link> link)
        : name_(name)
        , args_(std::move(args))
        , link_(std::move(link)) {}
    Value eval(xb::compiler::Env& env) override;

private:
    Symbol* name_;
    std::vector<xb::compiler::Argument> args_;
    std::shared_ptr<TScript::Link> link_;
    std::shared_ptr<TScrFun*> cached_;
    unsigned generation_ = ~0u;
};

// PUBLIC a := 1, b: each name a public variable (unless one is visible already), then assigned.
class PublicDeclaration final : public xb::compiler::Node {
public:
    explicit PublicDeclaration(std::vector<std::pair<Symbol*, NodeRef>> names)
        : names_(std::move(names)) {}
    Value eval(xb::compiler::Env& env) override;

private:
    std::vector<std::pair<Symbol*, NodeRef>> names_;
};

// The error block of a running script function: calls of the script's own functions, zero
// division as 0, sharing and append-lock failures as a network error; the rest breaks out to the
// statement loop, which records it.
Value errorBlockFor(const std::shared_ptr<TScript::Link>& link);

} // namespace script
