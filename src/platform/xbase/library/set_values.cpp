// Set(), SetColor() and the set-key table.
#include "platform/xbase/library/library.h"

namespace xb {

namespace {

// Set(n [, value [, lAppend]]): the old value; a value that is not NIL changes it.
Value set(Args args) {
    const Value& id = args[0];
    if (!id.isNumber() || !Sets::valid(static_cast<int>(id.integer()))) return Value();
    Sets& sets = runtime().sets;
    int n = static_cast<int>(id.integer());
    Value old = sets[n];
    if (args.size() > 1 && !args[1].isNil()) sets.change(n, args[1]);
    return old;
}

Value setColor(std::optional<Text> colour) {
    Sets& sets = runtime().sets;
    Value old = sets[SET_COLOR];
    if (colour) sets.change(SET_COLOR, *colour);
    return old;
}

// SetKey(nKey [, bAction [, bCondition]]): the key's action before the call. An action given as
// NIL with more than one argument clears the key.
Value setKey(Args args) {
    const Value& key = args[0];
    if (!key.isNumber()) return Value();
    auto& keys = runtime().sets.keys;
    int code = static_cast<int>(key.integer());
    auto found = keys.find(code);
    Value old = found != keys.end() && found->second.action ? Value(found->second.action) : Value();
    if (args.size() > 1) {
        const Value& action = args[1];
        if (action.isBlock()) {
            const Value& condition = args[2];
            keys[code] = Sets::KeyAction{action.block(), condition.isBlock() ? condition.block() : Block()};
        } else if (action.isNil()) {
            keys.erase(code);
        }
    }
    return old;
}

// hb_SetKeyCheck(nKey, ...): runs the key's action, when its condition allows, with the further
// arguments and the key; .T. when an action ran.
bool setKeyCheck(Args args) {
    const Value& key = args[0];
    if (!key.isNumber()) return false;
    auto& keys = runtime().sets.keys;
    auto found = keys.find(static_cast<int>(key.integer()));
    if (found == keys.end()) return false;
    Sets::KeyAction entry = found->second; // the action may change the table
    if (entry.condition) {
        Value allowed = entry.condition(key);
        if (!allowed.isLogical() || !allowed.logical()) return false;
    }
    std::vector<Value> passed;
    for (std::size_t i = 1; i < args.size(); ++i)
        passed.push_back(args[i]);
    passed.push_back(key);
    entry.action(Args(passed.data(), passed.size()));
    return true;
}

} // namespace

void bindSetValues(Runtime& rt) {
    rt.function("SET", &set);
    rt.function("SETCOLOR", &setColor);
    rt.function("SETKEY", &setKey);
    rt.function("HB_SETKEYCHECK", &setKeyCheck);
}

} // namespace xb
