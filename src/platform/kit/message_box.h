// Message boxes: the text, the title, the Windows box type (buttons, icon, default button) and the
// answer as the Windows button id. Off screen a box goes to standard error and answers No (or
// Cancel, or OK, when the box has no No button). Tests may answer boxes themselves.
#pragma once

#include "platform/kit/kit.h"

#include <functional>
#include <optional>

namespace kit {

int messageBox(Handle owner, const xb::Text& text, const xb::Text& title, unsigned type);

// A test's answerer: given text, title and type, answers a button id, or nullopt to show the box.
using BoxAnswerer =
    std::function<std::optional<int>(const xb::Text& text, const xb::Text& title, unsigned type)>;
void setBoxAnswerer(BoxAnswerer answerer);

} // namespace kit
