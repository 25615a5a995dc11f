// A folder of its own for each print job's or preview's page files.
#pragma once

#include "platform/xbase/text.h"

#include <string_view>

namespace output {

// A new folder "<temporary folder>\<prefix><process>_<n>" (the system's temporary folder, else the
// installation's TEMP), numbered past any that already exist, so that two jobs, in this process or
// another, never share a file. `own` is false when no folder could be made: `path` is then the
// temporary folder itself.
struct JobFolder {
    xb::Text path;
    bool own = false;
};
JobFolder jobFolder(std::string_view prefix);

} // namespace output
