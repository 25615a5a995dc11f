// The system as scripts ask about it: OS(), Version(), Memory(), and hb_gcAll() to free cycles now.
#include "platform/xbase/library/library.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace xb {

namespace {

// The first number of a line "Name: n kB" of the kernel's memory report; nullopt when absent.
std::optional<long long> memoryFigure(const std::string& report, std::string_view name) {
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line))
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':')
            return std::strtoll(line.c_str() + name.size() + 1, nullptr, 10);
    return std::nullopt;
}

// Memory(n): kilobytes of memory: 0, 1 and 2 (and any other n) what is available to programs,
// 101 (or 3) the total.
long long memory(long long which) {
    std::ifstream in("/proc/meminfo");
    std::stringstream report;
    report << in.rdbuf();
    const auto figure = memoryFigure(report.str(), which == 101 || which == 3 ? "MemTotal" : "MemAvailable");
    return figure.value_or(0);
}

Text os() {
    return "Linux";
}

// Version(): the runtime's name and version, as the error report prints it. The number is the
// project's version in the top CMakeLists.txt.
Text version() {
    return "Brivant " BRIVANT_VERSION;
}

void collectAll() {
    Collector::collect();
}

} // namespace

void bindSystem(Runtime& rt) {
    rt.function("OS", &os);
    rt.function("VERSION", &version);
    rt.function("MEMORY", &memory);
    rt.function("HB_GCALL", &collectAll);
}

} // namespace xb
