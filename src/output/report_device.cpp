#include "output/report_device.h"

#include "platform/xbase/object.h"

namespace output {

ReportDevice* reportDevice(const xb::Value& value) {
    return value.isObject() ? dynamic_cast<ReportDevice*>(value.object()) : nullptr;
}

} // namespace output
