// The node set of compiled expressions: values, variables, operators, assignments, calls, sends,
// macros, blocks and indexing.
#pragma once

#include "platform/xbase/block.h"
#include "platform/xbase/compiler/node.h"
#include "platform/xbase/object.h"

#include <functional>

namespace xb::compiler {

// --- values ---

class Literal final : public Node {
public:
    explicit Literal(Value v)
        : value_(std::move(v)) {}
    Value eval(Env&) override { return value_; }
    const Value& value() const { return value_; }

private:
    Value value_;
};

class ArrayLiteral final : public Node {
public:
    explicit ArrayLiteral(std::vector<NodeRef> items)
        : items_(std::move(items)) {}
    Value eval(Env& env) override;

private:
    std::vector<NodeRef> items_; // nullptr: an empty element, NIL
};

class HashLiteral final : public Node {
public:
    explicit HashLiteral(std::vector<std::pair<NodeRef, NodeRef>> pairs)
        : pairs_(std::move(pairs)) {}
    Value eval(Env& env) override;

private:
    std::vector<std::pair<NodeRef, NodeRef>> pairs_;
};

// --- variables ---

// A parameter or local of the running function or block.
class LocalVariable final : public Node {
public:
    explicit LocalVariable(std::size_t slot)
        : slot_(slot) {}
    Value eval(Env& env) override { return env.locals[slot_]->value; }
    bool assignable() const override { return true; }
    void assign(Env& env, const Value& v) override { env.locals[slot_]->value = v; }
    Value* place(Env& env) override { return &env.locals[slot_]->value; }
    bool referable() const override { return true; }
    Value reference(Env& env) override { return Value::reference(env.locals[slot_].get()); }
    bool sameVariable(const Node& o) const override;

private:
    std::size_t slot_;
};

// A variable of the code around a block, captured by reference when the block was made.
class CapturedVariable final : public Node {
public:
    explicit CapturedVariable(std::size_t index)
        : index_(index) {}
    Value eval(Env& env) override { return cell(env)->value; }
    bool assignable() const override { return true; }
    void assign(Env& env, const Value& v) override { cell(env)->value = v; }
    Value* place(Env& env) override { return &cell(env)->value; }
    bool referable() const override { return true; }
    Value reference(Env& env) override { return Value::reference(cell(env)); }
    bool sameVariable(const Node& o) const override;

private:
    Cell* cell(Env& env) const { return env.captured[index_].cell(); }
    std::size_t index_;
};

// A name nobody declared: a field of the current work area when it has one, else a memory
// variable (reading one that does not exist is error 14; assigning creates a private).
class UndeclaredName final : public Node {
public:
    explicit UndeclaredName(Symbol* name)
        : name_(name) {}
    Value eval(Env& env) override;
    bool assignable() const override { return true; }
    void assign(Env& env, const Value& v) override;
    Value* place(Env& env) override;
    bool referable() const override { return true; }
    Value reference(Env& env) override;
    bool sameVariable(const Node& o) const override;
    Symbol* name() const { return name_; }

private:
    Symbol* name_;
};

// M->name, MEMVAR->name: the memory variable only.
class MemoryVariable final : public Node {
public:
    explicit MemoryVariable(Symbol* name)
        : name_(name) {}
    Value eval(Env& env) override;
    bool assignable() const override { return true; }
    void assign(Env& env, const Value& v) override;
    Value* place(Env& env) override;
    bool referable() const override { return true; }
    Value reference(Env& env) override;
    bool sameVariable(const Node& o) const override;

private:
    Symbol* name_;
};

// FIELD->name (alias null: the current area) and alias->name.
class FieldVariable final : public Node {
public:
    FieldVariable(NodeRef alias, Symbol* name)
        : alias_(std::move(alias))
        , name_(name) {}
    Value eval(Env& env) override;
    bool assignable() const override { return true; }
    void assign(Env& env, const Value& v) override;

private:
    int area(Env& env);
    NodeRef alias_;
    Symbol* name_;
};

// alias->(expression): evaluated with the alias's area selected, which is restored afterwards.
class AliasedExpression final : public Node {
public:
    AliasedExpression(NodeRef alias, NodeRef body)
        : alias_(std::move(alias))
        , body_(std::move(body)) {}
    Value eval(Env& env) override;

private:
    NodeRef alias_, body_;
};

// The work area that an alias value (a name, a number) stands for; error 15 when none is open.
int areaOfAlias(const Value& alias);

// --- operators ---

enum class BinaryOp : unsigned char {
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    Power,
    Equal,
    ExactEqual,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Contains,
};
Value applyBinary(BinaryOp op, const Value& a, const Value& b);

class Binary final : public Node {
public:
    Binary(BinaryOp op, NodeRef left, NodeRef right)
        : op_(op)
        , left_(std::move(left))
        , right_(std::move(right)) {}
    Value eval(Env& env) override;
    BinaryOp op() const { return op_; }
    const NodeRef& left() const { return left_; }
    const NodeRef& right() const { return right_; }

private:
    BinaryOp op_;
    NodeRef left_, right_;
};

enum class UnaryOp : unsigned char { Negate, Plus, Not };

class Unary final : public Node {
public:
    Unary(UnaryOp op, NodeRef operand)
        : op_(op)
        , operand_(std::move(operand)) {}
    Value eval(Env& env) override;

private:
    UnaryOp op_;
    NodeRef operand_;
};

// .AND. and .OR., which evaluate their right side only when it decides.
class Logical final : public Node {
public:
    Logical(bool isAnd, NodeRef left, NodeRef right)
        : and_(isAnd)
        , left_(std::move(left))
        , right_(std::move(right)) {}
    Value eval(Env& env) override;

private:
    bool and_;
    NodeRef left_, right_;
};

// IIF(c, a, b) and IF(c, a, b): only the branch taken is evaluated.
class Conditional final : public Node {
public:
    Conditional(NodeRef c, NodeRef a, NodeRef b)
        : cond_(std::move(c))
        , then_(std::move(a))
        , else_(std::move(b)) {}
    Value eval(Env& env) override;

private:
    NodeRef cond_, then_, else_;
};

// (a, b, c): each in turn; the value is the last one.
class Sequence final : public Node {
public:
    explicit Sequence(std::vector<NodeRef> items)
        : items_(std::move(items)) {}
    Value eval(Env& env) override;

private:
    std::vector<NodeRef> items_;
};

// target := value.
class Assignment final : public Node {
public:
    Assignment(NodeRef target, NodeRef value)
        : target_(std::move(target))
        , value_(std::move(value)) {}
    Value eval(Env& env) override;

private:
    NodeRef target_, value_;
};

// target op= value, and target := target op value (which reads the same). Text appended to a
// variable that nothing else shares grows in place.
class CompoundAssignment final : public Node {
public:
    CompoundAssignment(BinaryOp op, NodeRef target, NodeRef value)
        : op_(op)
        , target_(std::move(target))
        , value_(std::move(value)) {}
    Value eval(Env& env) override;

private:
    BinaryOp op_;
    NodeRef target_, value_;
};

// ++x, --x, x++, x--.
class Increment final : public Node {
public:
    Increment(NodeRef target, bool up, bool prefix)
        : target_(std::move(target))
        , up_(up)
        , prefix_(prefix) {}
    Value eval(Env& env) override;

private:
    NodeRef target_;
    bool up_, prefix_;
};

// --- calls and messages ---

// Evaluates arguments into a small buffer kept on the stack for the common counts. Only the
// values passed are made (every call builds one of these).
class ArgumentValues {
public:
    ArgumentValues(const std::vector<Argument>& args, Env& env);
    ~ArgumentValues() {
        for (std::size_t i = made_; i-- > 0;)
            data_[i].~Value();
    }
    ArgumentValues(const ArgumentValues&) = delete;
    ArgumentValues& operator=(const ArgumentValues&) = delete;
    Args args() { return Args(data_, count_); }

private:
    static constexpr std::size_t smallCount = 6;
    alignas(Value) unsigned char small_[smallCount * sizeof(Value)];
    std::vector<Value> large_;
    Value* data_;
    std::size_t count_;
    std::size_t made_ = 0; // values constructed in small_ so far
};

// name(args): the function is resolved once, and again while none is found.
class FunctionCall final : public Node {
public:
    FunctionCall(Symbol* name, std::vector<Argument> args)
        : name_(name)
        , args_(std::move(args)) {}
    Value eval(Env& env) override;

private:
    Symbol* name_;
    std::vector<Argument> args_;
    Function* abbreviation_ = nullptr;
};

// Calls a function by symbol with the usual frame; error 12 (which the error block may answer)
// when none is defined.
Value callFunction(Symbol* name, Function* function, Args args);

// receiver:message(args), receiver:message, receiver:message := value. The member or method is
// cached for the receiver's class.
class Send final : public Node {
public:
    Send(NodeRef receiver, Symbol* message, NodeRef macroMessage, std::vector<Argument> args, bool call)
        : receiver_(std::move(receiver))
        , message_(message)
        , macroMessage_(std::move(macroMessage))
        , args_(std::move(args))
        , call_(call) {}
    Value eval(Env& env) override;
    bool assignable() const override { return !call_; }
    void assign(Env& env, const Value& v) override;
    Value update(Env& env, Change& change) override;

private:
    Symbol* messageOf(Env& env);
    Value read(const Value& receiver, Symbol* message, Args args);
    void write(const Value& receiver, Symbol* member, const Value& v);
    NodeRef receiver_;
    Symbol* message_;      // nullptr when the name comes from a macro
    NodeRef macroMessage_; // obj:&name, obj:&(text)
    std::vector<Argument> args_;
    bool call_;
    Class* readClass_ = nullptr;
    const Class::Entry* readEntry_ = nullptr;
    Class* writeClass_ = nullptr;
    const Class::Entry* writeEntry_ = nullptr;
    Symbol* setter_ = nullptr;
};

// base[index], with assignment.
class Index final : public Node {
public:
    Index(NodeRef base, NodeRef index)
        : base_(std::move(base))
        , index_(std::move(index)) {}
    Value eval(Env& env) override;
    bool assignable() const override { return true; }
    void assign(Env& env, const Value& v) override;
    Value update(Env& env, Change& change) override;

private:
    NodeRef base_, index_;
};

// --- macros ---

// &name, &name.suffix and &(text): the text is compiled (once per distinct text) and evaluated;
// as a place it assigns through what the text names.
class Macro final : public Node {
public:
    Macro(NodeRef text, std::string suffix)
        : text_(std::move(text))
        , suffix_(std::move(suffix)) {}
    Value eval(Env& env) override;
    bool assignable() const override { return true; }
    void assign(Env& env, const Value& v) override;
    bool referable() const override { return true; }
    Value reference(Env& env) override;
    Text textOf(Env& env);

private:
    NodeRef text_;
    std::string suffix_;
};

// &name(args): calls the function that the text names.
class MacroCall final : public Node {
public:
    MacroCall(Ref<Macro> name, std::vector<Argument> args)
        : name_(std::move(name))
        , args_(std::move(args)) {}
    Value eval(Env& env) override;

private:
    Ref<Macro> name_;
    std::vector<Argument> args_;
};

// The compiled text of a macro, shared by every macro that evaluates the same text.
NodeRef compiledMacro(const Text& text);

// --- blocks ---

// Where a block finds a variable it captures: a slot of the code that makes it, or a cell that
// code itself captured.
struct Capture {
    bool fromCaptured = false;
    std::size_t index = 0;
};

struct BlockCode final : Heap {
    std::size_t paramCount = 0;
    std::size_t localCount = 0; // parameters first
    std::vector<Capture> captures;
    NodeRef body; // nullptr: NIL
    Text source;
};

// {|params| body}: each evaluation makes a closure over the captured cells.
class BlockLiteral final : public Node {
public:
    explicit BlockLiteral(Ref<BlockCode> code)
        : code_(std::move(code)) {}
    Value eval(Env& env) override;

private:
    Ref<BlockCode> code_;
};

} // namespace xb::compiler
