// Sounds: a WAV file played once, without waiting for it to end.
#pragma once

#include "platform/kit/kit.h"

namespace kit {

// False when the file is missing; a machine without sound output plays nothing and says true.
bool playSound(const xb::Text& path);

} // namespace kit
