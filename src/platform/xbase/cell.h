// A variable's storage: what a memory variable, a by-reference argument or a value captured by a
// code block points at. Cells are shared, so a block can outlive the call that made its variables.
#pragma once

#include "platform/xbase/value.h"

namespace xb {

class Cell final : public Heap {
public:
    Cell() { trackAsContainer(); }
    explicit Cell(Value v)
        : value(std::move(v)) {
        trackAsContainer();
    }
    Value value;
    void traverse(Visitor& visitor) const override { visitor.visit(value); }
    void clear() override { value = Value(); }
};

} // namespace xb
