// What the forms of the update link know of the program's own file.
#pragma once

#include "platform/xbase/value.h"

namespace services {

// The date of the program's own file; the working date when it is not found.
xb::Value programDate();

} // namespace services
