// Messages: translation of the texts the system shows (MI), the error and information boxes
// (MENSAJEERR and kin), for the core library's own C++ code as for scripts.
#pragma once

#include "platform/xbase/runtime.h"

namespace core {

// MI(text, number): the text in the configured language; the Spanish text itself while the
// language is Spanish or the number is 0; a text the table lacks is marked " [module/number]".
xb::Text translate(const xb::Text& spanish, long long number);

// MENSAJEERR(text, title, condition).
xb::Value showErrorMessage(const xb::Value& text, const xb::Value& title = xb::Value(),
                           const xb::Value& condition = xb::Value());

void bindTranslation(xb::Runtime& runtime);
void bindMessages(xb::Runtime& runtime);

} // namespace core
