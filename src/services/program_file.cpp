/*
 * Dates the running program by its file's modification time, and falls back to the working date.
 */
#include "services/program_file.h"

#include "core/date_arguments.h"
#include "platform/host/path.h"
#include "platform/host/system_info.h"

#include <cstdint>

namespace services {

xb::Value programDate() {
    const std::string path = host::programFile();
    if (!path.empty())
        for (const host::DirEntry& entry : host::listFolder(host::toWindows(path)))
            if (!entry.folder && entry.modified > 0) {
                // 2440588 is the Julian day of 1 January 1970; 86400 seconds give 2440589, the day
                // after.
                xb::Date d;
                // The entry's seconds are local time already.
                d.julian = static_cast<std::int32_t>(2440588 + entry.modified / 86400);
                return xb::Value(d);
            }
    return xb::Value(core::workingDate());
}

} // namespace services
