/*
 * Builds a folder path from TEMP or TMP, the process number and a counter, then creates it,
 * skipping names already taken.
 */
#include "output/job_folder.h"

#include "platform/host/environment.h"
#include "platform/host/path.h"
#include "platform/host/process.h"

#include <atomic>
#include <string>

namespace output {

using xb::Text;

JobFolder jobFolder(std::string_view prefix) {
    Text base;
    for (const char* name : {"TEMP", "TMP"})
        if (auto v = host::environmentVariable(name); v && !v->empty()) {
            base = Text(host::toWindows(*v));
            break;
        }
    // Separators at the end go, so that "D:\Temp\" and "D:\Temp" give the same path once the name
    // is joined on.
    while (!base.empty() && (base.view().back() == '\\' || base.view().back() == '/'))
        base = Text(base.view().substr(0, base.size() - 1));
    if (base.empty() || !host::folderExists(base.view())) {
        base = "TEMP";
        host::makeFolder("TEMP");
    }
    static std::atomic<long long> jobs = 0;
    for (;;) {
        Text dir = base + "\\" + Text(prefix) + Text(std::to_string(host::processId())) + "_" +
                   Text(std::to_string(++jobs));
        if (host::folderExists(dir.view())) continue;
        // A failed creation ends the search: trying further numbers in a base that takes no
        // folders might never stop.
        if (host::makeFolder(dir.view()) != 0) return {base, false};
        return {dir, true};
    }
}

} // namespace output
