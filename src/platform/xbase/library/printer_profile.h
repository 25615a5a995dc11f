// The printers as the Windows profile lists them: its "Devices" section (each printer's name with
// "driver,port") and the "device" entry of its "windows" section ("name,driver,port" of the default
// printer). The printing layer gives them, so that the profile functions and the printers that the
// print jobs open are one list.
#pragma once

#include "platform/xbase/runtime.h"

#include <functional>
#include <utility>
#include <vector>

namespace xb {

struct PrinterProfile {
    std::function<std::vector<std::pair<Text, Text>>()> devices;
    std::function<Text()> defaultDevice;
    std::function<void(const Text&)> setDefaultDevice;
};
void setPrinterProfile(PrinterProfile profile); // ini_files.cpp

} // namespace xb
