// What the interface functions share: objects made and messages sent by name, blocks over kept
// values, and the readings of script values.
#pragma once

#include "core/messages.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/xbase/array.h"
#include "platform/xbase/convert.h"
#include "ui/values.h"

#include <string_view>
#include <vector>

namespace shell::interface {

using forms::callIfDefined;
using forms::Kept;
using forms::keptBlock;
using forms::memberOf;
using forms::send;
using forms::sendIf;
using forms::setMemberOf;
using ui::number;
using ui::truth;
using xb::Args;
using xb::Array;
using xb::Text;
using xb::textOf;
using xb::Value;

// A new object of the class: Class():New(args).
inline Value made(std::string_view klass, std::vector<Value> args) {
    return send(forms::call(klass), "New", std::move(args));
}
// The upper-cased class name of an object, empty for other values.
Text classOf(const Value& v);
// The text shown to the user, translated.
inline Text said(const Text& text, int number) {
    return core::translate(text, number);
}
// Evaluates a block with the arguments; NIL when it is none.
Value evaluate(const Value& block, std::vector<Value> args = {});
// A window object's kit handle (0 when it has none).
long long handleOf(const Value& window);

void bindDatePickers(xb::Runtime& runtime);
void bindMemoEditor(xb::Runtime& runtime);
void bindInspector(xb::Runtime& runtime);
void bindTableLookups(xb::Runtime& runtime);
void bindGridLooks(xb::Runtime& runtime);
void bindEntryFunctions(xb::Runtime& runtime);
void bindWebcamDialogs(xb::Runtime& runtime);

} // namespace shell::interface
