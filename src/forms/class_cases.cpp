/*
 * Keeps the runtime's table of handlers by function and class name, in which registering an equal
 * pair replaces its handler and a lookup takes the first row that fits the object.
 */
#include "forms/class_cases.h"

#include <string>
#include <vector>

namespace forms {

using namespace xb;

namespace {

struct Case {
    std::string function, className;
    ClassCase handler;
};

std::vector<Case>& cases() {
    return runtimeState<std::vector<Case>>();
}

} // namespace

void serveByClass(std::string_view function, std::string_view className, ClassCase handler) {
    for (Case& c : cases())
        if (c.function == function && c.className == className) {
            c.handler = std::move(handler);
            return;
        }
    cases().push_back({std::string(function), std::string(className), std::move(handler)});
}

const ClassCase* caseFor(std::string_view function, const Value& object) {
    Class* k = object.isObject() ? object.object()->klass() : nullptr;
    if (!k) return nullptr;
    // Rows are tried in order of registration, so a parent class registered earlier wins over its
    // subclass.
    for (const Case& c : cases())
        if (c.function == function && k->isKindOf(c.className)) return &c.handler;
    return nullptr;
}

} // namespace forms
