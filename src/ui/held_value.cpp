/*
 * Builds a get-and-set block that co-owns its value, so the value lives as long as the block.
 */
#include "ui/held_value.h"

#include "platform/xbase/block.h"

namespace ui {

xb::Value heldBlock(const Held& value, const char* source) {
    return xb::Value(xb::Block::native(
        [value](xb::Args a) {
            if (a.count() && !a[0].isNil()) *value = a[0];
            return *value;
        },
        source));
}

} // namespace ui
