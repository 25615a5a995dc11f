// VP(name, value): the process's named values, through which windows, scripts and start-up hand
// objects to one another. Names are compared exactly (case counts); entries keep their order.
#include "core/core.h"

namespace core {

using namespace xb;

namespace {

// Rows {name, value}, for the life of the runtime.
struct NamedValues {
    Array rows;
};

Array store() {
    return xb::runtimeState<NamedValues>().rows;
}

// A name that begins with CHR(0) clears the store; a value that does stands for NIL. A value is
// passed when it is not NIL.
Value namedValue(const Text& name, Value value) {
    Array rows = store();
    if (!name.empty() && name[0] == '\0') {
        for (Value& row : rows.items())
            if (row.isArray() && row.array().size() > 1) row.array()[1] = Value();
        rows.clear();
        return Value();
    }
    for (Value& row : rows.items()) {
        Array pair = row.array();
        if (!(pair[0].text() == name)) continue;
        if (value.isNil()) return pair[1];
        if (value.isText() && !value.text().empty() && value.text()[0] == '\0') value = Value();
        pair[1] = value;
        return Value();
    }
    rows.append(Value(Array{Value(name), value}));
    return value;
}

} // namespace

void bindNamedValues(Runtime& rt) {
    rt.function("VP", &namedValue);
}

} // namespace core
