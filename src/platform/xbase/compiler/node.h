// The compiled form of an expression: a tree of nodes, each evaluated in the environment of the
// function or block that runs it. The macro compiler builds trees from text; the script compiler
// builds its statements on the same nodes and gives its functions' variables through a
// CompileContext.
#pragma once

#include "platform/xbase/cell.h"
#include "platform/xbase/heap.h"
#include "platform/xbase/symbol.h"
#include "platform/xbase/value.h"

#include <vector>

namespace xb::compiler {

// The variables of one running function or block: its own cells (parameters and locals, in slot
// order) and the cells its block captured from the code around it (references to cells).
struct Env {
    Ref<Cell>* locals = nullptr;
    const Value* captured = nullptr;
};

class Node : public Heap {
public:
    virtual Value eval(Env& env) = 0;
    // A place that can be assigned: a variable, a field, a member, an element.
    virtual bool assignable() const { return false; }
    virtual void assign(Env& env, const Value& value);
    // The storage of a plain variable, for appending to text in place; nullptr for anything else.
    virtual Value* place(Env&) { return nullptr; }
    // The value passed for @x: a reference to the variable's cell. Only variables have one.
    virtual bool referable() const { return false; }
    virtual Value reference(Env& env);
    // True when both nodes name the same variable (`c := c + x` becomes an append).
    virtual bool sameVariable(const Node&) const { return false; }
    // Reads the place, gives the new value and stores it, evaluating what names the place (a
    // receiver, an array and its index) once: for compound assignments and ++/--.
    class Change {
    public:
        virtual Value operator()(const Value& old) = 0;

    protected:
        ~Change() = default;
    };
    virtual Value update(Env& env, Change& change);
};

using NodeRef = Ref<Node>;

// An argument of a call: nullptr for one omitted (NIL), or passed with @.
struct Argument {
    NodeRef node;
    bool byReference = false;
};

// What the code around an expression declares. The script compiler fills `locals` with its
// function's parameters and locals (blocks capture them by reference) and answers other names
// that it owns (statics, fields) through resolveName; everything else is a field of the current
// work area or a memory variable, looked up when it runs. resolveCall may take a call by name
// (a script's calls of its own functions); nullptr leaves it an ordinary function call.
class CompileContext {
public:
    virtual ~CompileContext() = default;
    std::vector<Symbol*> locals;
    virtual NodeRef resolveName(Symbol*) { return {}; }
    virtual NodeRef resolveCall(Symbol*, std::vector<Argument>&) { return {}; }
};

// A failed compile: the general code (EG_SYNTAX for text that is no expression), a Spanish
// description of what is wrong and where.
struct CompileError {
    int genCode = 0;
    Text description;
    std::size_t offset = 0;
};

// Limits that keep any text from exhausting the stack or the memory: nesting of the parser, depth of
// the tree (its evaluation recurses), and the size of the text.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int maxNesting = 120;
#else
inline constexpr int maxNesting = 250;
#endif
inline constexpr int maxTreeDepth = 400;
inline constexpr std::size_t maxSourceSize = std::size_t{16} << 20;

// Compiles the text of an expression (a comma list is allowed; its value is the last one).
// Returns nullptr and fills `error` when the text is no expression.
NodeRef compile(std::string_view source, CompileContext* context, CompileError& error);

} // namespace xb::compiler
