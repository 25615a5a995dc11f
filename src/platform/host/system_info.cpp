/*
 * Gathers facts about the machine and the process from /proc, sysconf and uname. The /proc text
 * files go through procValue(), which gives "" for a missing file or key, and the number
 * conversions turn that into 0, so a fact that cannot be read never stops a report.
 */
#include "platform/host/system_info.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string_view>
#include <sys/utsname.h>
#include <unistd.h>

namespace host {

namespace {

std::string trimmed(const std::string& s) {
    auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The value of the first "key: value" line of a /proc text file whose key is `key`.
std::string procValue(const char* file, std::string_view key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        // Both sides are trimmed because /proc/cpuinfo pads its keys with tabs before the colon.
        // Only the first colon splits the line, so a value may hold more of them.
        if (trimmed(line.substr(0, colon)) == key) return trimmed(line.substr(colon + 1));
    }
    return "";
}

std::uint64_t kilobytes(const std::string& text) {
    // strtoull stops at the unit: "1234 kB" gives 1234 * 1024 = 1263616.
    return std::strtoull(text.c_str(), nullptr, 10) * 1024;
}

} // namespace

ProcessorInfo processor() {
    ProcessorInfo info;
    info.name = procValue("/proc/cpuinfo", "model name");
    info.megahertz = std::atoi(procValue("/proc/cpuinfo", "cpu MHz").c_str());
    return info;
}

std::uint64_t physicalMemory() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Widened before multiplying, so the product does not overflow where long has 32 bits.
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size);
}

SystemVersion systemVersion() {
    SystemVersion v;
    utsname u{};
    if (uname(&u) != 0) return v;
    // "6.8.0-45-generic" gives 6, 8 and 0; numbers that are not found keep their 0.
    std::sscanf(u.release, "%d.%d.%d", &v.major, &v.minor, &v.build);
    v.name = std::string(u.sysname) + " " + u.release;
    return v;
}

std::vector<std::string> runningPrograms() {
    std::vector<std::string> names;
    DIR* proc = opendir("/proc");
    if (!proc) return names;
    while (dirent* entry = readdir(proc)) {
        std::string_view id = entry->d_name;
        // Only the folders named by digits alone stand for processes.
        if (id.empty() || id.find_first_not_of("0123456789") != std::string_view::npos) continue;
        std::ifstream in("/proc/" + std::string(id) + "/comm");
        std::string name;
        // A process may end between the listing and this read; it is then left out.
        if (std::getline(in, name) && !name.empty()) names.push_back(name);
    }
    closedir(proc);
    return names;
}

std::string programFile() {
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "";
    // readlink writes no ending zero, so the length comes from n.
    return std::string(buffer, static_cast<std::size_t>(n));
}

MemoryUse processMemory() {
    MemoryUse use;
    use.current = kilobytes(procValue("/proc/self/status", "VmRSS"));
    use.highest = kilobytes(procValue("/proc/self/status", "VmHWM"));
    return use;
}

} // namespace host
