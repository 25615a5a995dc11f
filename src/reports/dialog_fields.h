// The pieces the design steps' small dialogs are made of, in pixels: a value held for an entry
// field or check box, a label, an entry field, a check box.
#pragma once

#include "platform/xbase/runtime.h"
#include "ui/held_value.h"

#include <functional>
#include <memory>
#include <vector>

namespace reports {

using ui::Held;
using ui::held;
using ui::heldBlock;

xb::Value dialogLabel(const xb::Value& dialog, long long top, long long left, const xb::Text& text,
                      long long width = 100);
// picture may be empty; a read-only field takes no focus.
xb::Value dialogEntry(const xb::Value& dialog, long long top, long long left, long long width,
                      const Held& value, const xb::Text& picture = {}, bool readOnly = false);
xb::Value dialogCheckBox(const xb::Value& dialog, long long top, long long left, long long width,
                         const xb::Text& caption, const Held& value);

// A bar button with its caption under the bitmap (in the bitmap folder), and its tooltip.
xb::Value captionedButton(const xb::Value& bar, const xb::Text& bitmap, const xb::Text& caption,
                          const xb::Text& toolTip, std::function<void(const std::vector<xb::Value>&)> action,
                          const char* source, std::vector<xb::Value> kept = {});

// The bar of an item's dialog: "Grabar" runs `save`, "Salir" ends the dialog; its buttons are
// `width` by `height`.
xb::Value saveOrLeaveBar(const xb::Value& dialog, const xb::Value& save, long long width, long long height);

} // namespace reports
