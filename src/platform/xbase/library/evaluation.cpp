// Blocks and evaluation: Eval(), Type() and ValType(), the call stack as scripts ask for it, the
// error block and Break(), and the tests of emptiness and length that every script uses.
#include "platform/xbase/library/library.h"
#include "platform/xbase/macro.h"

#include <utility>

namespace xb {

namespace {

// Eval(block, args...): arguments passed with @ stay references.
Value eval(Args args) {
    const Value& b = args[0];
    if (!b.isBlock()) {
        // The error carries all the arguments, the one that is no block included. When
        // substitute() returns, its value becomes the result of Eval().
        ErrorInfo e;
        e.genCode = EG_NOMETHOD;
        e.subCode = 1004;
        e.operation = "EVAL";
        e.args.assign(args.begin(), args.end());
        e.canSubstitute = true;
        return substitute(std::move(e));
    }
    Block block = b.block();
    // The block itself is left out, so Eval(b, 5) runs b with 5 as its first argument.
    return block(args.from(1));
}

Text type(Args args) {
    if (!args[0].isText()) argumentError("TYPE", 1121, args);
    return macroType(args[0].text());
}

// Looks through a reference, so a variable passed with @ gives the letter of the value it holds.
Text valType(Value v) {
    return Text(std::string(1, v.deref().typeLetter()));
}

// The level that PCount() and the like speak of: the procedure that called them.
const Frame* callerFrame(std::size_t level) {
    // Frame 0 is passed over: ProcName(0) looks at frame 1, ProcName(1) at frame 2.
    return runtime().frameAt(level + 1);
}

// Unlike ProcName(), this skips frames that are not procedures and counts the arguments of the
// nearest one that is. Past the end of the stack frameAt() gives null, which ends the search with
// 0.
long long pCount() {
    Runtime& rt = runtime();
    for (std::size_t level = 1; const Frame* f = rt.frameAt(level); ++level)
        if (f->procedure) return static_cast<long long>(f->args.count());
    return 0;
}

Text procName(long long level) {
    // Negative levels are refused before the cast: -1 would become the largest size, and the
    // addition in callerFrame() would wrap it round to frame 0.
    const Frame* f = level >= 0 ? callerFrame(static_cast<std::size_t>(level)) : nullptr;
    return f && f->name ? f->name->name : Text();
}

long long procLine(long long level) {
    const Frame* f = level >= 0 ? callerFrame(static_cast<std::size_t>(level)) : nullptr;
    return f ? f->line : 0;
}

Value errorBlock(const Value& replacement) {
    Runtime& rt = runtime();
    // Copied before the assignment, so the caller can restore it. Anything but a block leaves the
    // present handler in place, which makes a call with NIL a plain query.
    Value previous = rt.errorBlock;
    if (replacement.isBlock()) rt.errorBlock = replacement;
    return previous;
}

// Leaves by a C++ exception that carries the value, so destructors run in the native functions it
// passes through.
[[noreturn]] void breakTo(Value v) {
    throw Break(std::move(v));
}

// An empty text counts as blank; a character other than blank, tab, CR or LF makes it filled.
bool blankText(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

Value len(Args args) {
    const Value& v = args[0];
    // Counts the bytes of the text as stored, not those of its UTF-8 form.
    if (v.isText()) return Value(static_cast<long long>(v.bytes().size()));
    if (v.isArray()) return Value(static_cast<long long>(v.array().size()));
    if (v.isHash()) return Value(static_cast<long long>(v.hash().size()));
    ErrorInfo e;
    e.genCode = EG_ARG;
    e.subCode = 1111;
    e.operation = "LEN";
    e.args.assign(args.begin(), args.end());
    e.canSubstitute = true;
    return substitute(std::move(e));
}

} // namespace

// References are followed first. 0, .F. and a text of blanks are empty; a date, array or hash is
// so when it holds nothing.
bool isEmptyValue(const Value& x) {
    const Value& v = x.deref();
    switch (v.type()) {
    case Type::Nil:
        return true;
    case Type::Logical:
        return !v.logical();
    case Type::Integer:
    case Type::Double:
        return v.number() == 0;
    case Type::Date:
        return v.date().empty();
    case Type::Text:
        return blankText(v.bytes());
    case Type::Array:
        return v.array().empty();
    case Type::Hash:
        return v.hash().size() == 0;
    case Type::Pointer:
        return v.pointer() == nullptr;
    // Types without a case of their own count as filled.
    default:
        return false;
    }
}

// EVAL, TYPE and LEN take the raw arguments because their errors report the whole list; EVAL also
// hands the rest on unchanged.
void bindEvaluation(Runtime& rt) {
    rt.function("EVAL", &eval);
    rt.function("TYPE", &type);
    rt.function("VALTYPE", &valType);
    rt.function("PCOUNT", &pCount);
    rt.function("PROCNAME", &procName);
    rt.function("PROCLINE", &procLine);
    rt.function("ERRORBLOCK", &errorBlock);
    rt.function("BREAK", &breakTo);
    rt.function("EMPTY", [](const Value& v) { return isEmptyValue(v); });
    rt.function("LEN", &len);
}

} // namespace xb
