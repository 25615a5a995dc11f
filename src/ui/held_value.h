// A value held on its own for a control that edits it (an entry field, a check box, a memo),
// and the get-and-set block the control reads and assigns it through.
#pragma once

#include "platform/xbase/value.h"

#include <memory>

namespace ui {

using Held = std::shared_ptr<xb::Value>;

inline Held held(xb::Value v) {
    return std::make_shared<xb::Value>(std::move(v));
}

// The block {|u| If( u == NIL, x, x := u ) } over the held value; `source` is what scripts see.
xb::Value heldBlock(const Held& value, const char* source = "{|u| If( u == NIL, uValue, uValue := u ) }");

} // namespace ui
