// What the kit holds alive, for tests that open and close windows many times: the handles it
// keeps (windows, device contexts and drawing objects) and Qt's widgets, deleted ones gone.
#pragma once

#include <cstddef>

namespace kit::testing {

std::size_t liveHandles();
std::size_t liveWidgets();

} // namespace kit::testing
