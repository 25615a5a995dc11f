// Messages: translation of the texts the system shows (MI), the error and information boxes
// (MENSAJEERR and kin), for the core library's own C++ code as for scripts.
#pragma once

#include "platform/xbase/runtime.h"

#include <optional>

namespace core {

// MI(text, number): the text in the configured language; the Spanish text itself while the
// language is Spanish or the number is 0; a text the table lacks is marked " [module/number]".
xb::Text translate(const xb::Text& spanish, long long number);

// MENSAJEERR(text, title, condition).
xb::Value showErrorMessage(const xb::Value& text, const xb::Value& title = xb::Value(),
                           const xb::Value& condition = xb::Value());

// With oVx:lMsgOff a message is handed to the installation's script MSGOFF instead of a box. A
// message raised while MSGOFF is being looked up or run (its lookup can itself report a missing
// table) is not handed on again: nullopt, and the caller keeps it to its log file, so that a
// missing script never recurses.
std::optional<xb::Value> handToMsgOff(const xb::Text& message, const xb::Text& caption);

void bindTranslation(xb::Runtime& runtime);
void bindMessages(xb::Runtime& runtime);

} // namespace core
