// The small calls the forms make on the script objects they hold: a member read or assigned by
// name, a message sent only when the object answers it, a function called only when it is
// defined, and whether a window still stands.
#pragma once

#include "core/upcalls.h"
#include "data/values.h"
#include "platform/kit/kit.h"
#include "platform/xbase/field.h"
#include "platform/xbase/runtime.h"
#include "platform/xbase/send_if.h"

#include <string_view>
#include <vector>

namespace forms {

// The data layer's small readings and calls by name, as every form file uses them.
using data::call;
using data::isTrue;
using data::send;

// A block that answers true, as an enabling or when that always allows.
xb::Value alwaysTrue();
// The system's message of that number in the installation's language (MI); the text given when
// the installation has none.
xb::Text message(const xb::Text& text, int number);
// A stored text compiled into a block (a block stays as it is); NIL when it does not compile.
xb::Value compiled(const xb::Value& code);
// Whether the object is of that class or a subclass of it.
bool kindOf(const xb::Value& object, std::string_view className);
using xb::understands;
// A member by name; NIL when there is no object or no such member.
xb::Value memberOf(const xb::Value& object, std::string_view name);
// Assigns a member by name, adding it when the object lacks it.
void setMemberOf(const xb::Value& object, std::string_view name, const xb::Value& value);
using core::upcall::callIfDefined;
// The window scroller over a window for a scroll range {nVMin, nVMax, nHMin, nHMax}; nothing when
// no range is given.
void windowScroller(const xb::Value& window, const xb::Value& range);
using xb::sendIf;
// A window object's kit handle (0 when it has none), and whether that window still stands.
kit::Handle handleOf(const xb::Value& window);
bool alive(const xb::Value& window);

// The message items of a form's message bar, rows {text, width, action, item control}: one added
// (the list made when the member holds none), and one item's text shown again.
void addMessageItem(xb::Field<xb::Value>& items, const xb::Value& text, const xb::Value& width,
                    const xb::Value& action);
void setMessageItemText(const xb::Value& items, const xb::Value& item, const xb::Value& text);
// Makes on the bar the item control of every row that has none yet; a text action is compiled.
void makeMessageItems(const xb::Value& bar, const xb::Value& items);

} // namespace forms
