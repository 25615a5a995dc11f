// The macro compiler: text that scripts build at run time and evaluate (`&cExpr`, `&(cText)`,
// `obj:&cName`, index keys, filters, menu actions). The text is compiled once into a tree of
// nodes that is then run as often as needed; it is never read again to run it.
//
// Any text gives a value or a script error (EG_SYNTAX for text that is no expression); none
// crashes or hangs, however deep or large.
#pragma once

#include "platform/xbase/block.h"
#include "platform/xbase/heap.h"
#include "platform/xbase/text.h"
#include "platform/xbase/value.h"

namespace xb {

// A compiled expression, shared by all who evaluate the same text.
class CompiledExpression : public Heap {
public:
    virtual Value evaluate() = 0;
    // Assigns through the expression when it names a place (a variable, a field, a member or an
    // element); a script error otherwise.
    virtual void assign(const Value& value) = 0;
    virtual bool assignable() const = 0;
    // The text it was compiled from.
    virtual const Text& source() const = 0;
};

// Compiles an expression (a comma list is allowed; its value is the last one). A block literal
// ("{|a| a + 1}") compiles to an expression whose value is the block. EG_SYNTAX on bad text.
Ref<CompiledExpression> compileExpression(const Text& source);

// Compiles and evaluates, with a cache of recently compiled texts.
Value evaluateMacro(const Text& source);

// A block that evaluates the text each time it is called: for index keys and filters stored as
// text. A text that is itself a block literal gives that block.
Block macroBlock(const Text& source);

// The type letter that Type() gives for the text: "U" for undefined, "UE" for a syntax error,
// "UI" for an error while evaluating, else the letter of the value.
Text macroType(const Text& source);

} // namespace xb
