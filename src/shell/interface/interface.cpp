// Registers the interface functions, and what their files share.
#include "shell/interface/interface.h"

#include "shell/interface/interface_parts.h"

namespace shell::interface {

Text classOf(const Value& v) {
    const Value& x = v.deref();
    // An object without a class also gives empty text, so callers can compare the result without
    // checking first, but only with an upper-case name such as "TXSCROLL".
    return x.isObject() && x.object()->klass() ? x.object()->klass()->name().upper() : Text();
}

Value evaluate(const Value& block, std::vector<Value> args) {
    // A missing end block is thus skipped quietly: the memo editor passes its own here without
    // testing it.
    return block.isBlock() ? block.block()(Args(args)) : Value();
}

long long handleOf(const Value& window) {
    return static_cast<long long>(forms::handleOf(window));
}

void bindInterface(xb::Runtime& rt) {
    // Each call adds its group's script names to the same runtime, as bindMemoEditor does with
    // VXMEMOEDIT and SETBAR.
    bindDatePickers(rt);
    bindMemoEditor(rt);
    bindInspector(rt);
    bindTableLookups(rt);
    bindGridLooks(rt);
    bindEntryFunctions(rt);
    bindWebcamDialogs(rt);
}

} // namespace shell::interface
