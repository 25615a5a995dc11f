// The argument sets: each value of a wrong type that a script could pass, alone, then too many.
#include "platform/xbase/error.h"
#include "sweep.h"

namespace sweep {

using xb::Value;

namespace {

// Only the description is filled in; the other fields keep what ErrorInfo starts with.
Value errorObject() {
    xb::ErrorInfo info;
    info.description = "sweep";
    return Value(xb::ErrorObject::from(info).get());
}

// Ignores whatever it is given and returns NIL, so a callee that evaluates it gets no usable
// result.
Value block() {
    return Value(xb::Block::native([](xb::Args) { return Value(); }));
}

Value hash() {
    xb::Hash h;
    h.set(Value(xb::Text("a")), Value(1LL));
    return Value(h);
}

// The rows differ in length: code that reads column 1 of each row finds 1 in the first and nothing
// in the second.
Value nested() {
    return Value(xb::Array{Value(xb::Array{Value(1LL), Value(xb::Text("a"))}), Value(xb::Array{})});
}

} // namespace

// Built anew on each call, so an array or hash that one step alters does not reach the next. Steps
// pick a set by its index here, so reordering changes what a setIndex means.
std::vector<ArgumentSet> argumentSets() {
    return {
        {"none", {}},
        {"NIL", {Value()}},
        {"1", {Value(1LL)}},
        {"-1", {Value(-1LL)}},
        {"1e12", {Value(1e12)}},
        {"1e300", {Value(1e300)}},
        {"\"\"", {Value(xb::Text())}},
        {"long text", {Value(xb::Text(std::string(70000, 'x')))}},
        {"quote", {Value(xb::Text("O'Brien \"x\""))}},
        {"CR LF", {Value(xb::Text("a\r\nb\r\n"))}},
        {"..\\x", {Value(xb::Text("..\\x"))}},
        {"date", {Value(xb::Date::fromYmd(2024, 2, 29))}},
        {".T.", {Value(true)}},
        {"{}", {Value(xb::Array{})}},
        {"{{1,\"a\"},{}}", {nested()}},
        {"block", {block()}},
        {"object", {errorObject()}},
        {"hash", {hash()}},
        {"too many",
         {Value(1LL), Value(xb::Text("a")), Value(true), Value(xb::Array{}), Value(), block(), Value(-1LL),
          Value(xb::Text("..\\x")), Value(xb::Date::fromYmd(2024, 2, 29)), errorObject(), Value(1e12), hash(),
          Value(0LL), Value(xb::Text()), Value(false), Value(2LL)}},
    };
}

} // namespace sweep
