// VP: the process-wide store of named values through which windows, scripts and start-up hand
// objects to one another. Names are compared exactly; entries keep their order of insertion.
#include "core/core.h"

namespace core {

namespace {

using NamedValues = std::vector<std::pair<xb::Text, xb::Value>>;

NamedValues& store() {
    return xb::runtimeState<NamedValues>();
}

bool standsForNil(const xb::Value& v) {
    return v.isText() && !v.text().empty() && v.text()[0] == '\0';
}

xb::Value namedValue(xb::Args args) {
    auto& values = store();
    xb::Text name = args[0].isText() ? args[0].text() : xb::Text();
    if (!name.empty() && name[0] == '\0') {
        for (auto& entry : values)
            entry.second = xb::Value();
        values.clear();
        return xb::Value();
    }
    bool given = args.count() >= 2;
    for (auto& entry : values) {
        if (!(entry.first == name)) continue;
        if (!given) return entry.second;
        entry.second = standsForNil(args[1]) ? xb::Value() : args[1];
        return xb::Value();
    }
    xb::Value value = given ? args[1] : xb::Value();
    values.emplace_back(name, standsForNil(value) ? xb::Value() : value);
    return value;
}

} // namespace

void bindNamedValues(xb::Runtime& runtime) {
    runtime.function("VP", &namedValue);
}

} // namespace core
