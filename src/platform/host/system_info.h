// What the machine and this process are, as an error report describes them: processor, memory,
// operating system, the programs running, and this program's file and memory use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct ProcessorInfo {
    std::string name; // "" when the system does not say
    int megahertz = 0;
};
ProcessorInfo processor();

// Physical memory of the machine in bytes; 0 when unknown.
std::uint64_t physicalMemory();

// The operating system's release: major, minor and build numbers and a descriptive text.
struct SystemVersion {
    int major = 0, minor = 0, build = 0;
    std::string name;
};
SystemVersion systemVersion();

// Names of the programs running for any user.
std::vector<std::string> runningPrograms();

// The program file of this process (absolute Linux path); "" when unknown.
std::string programFile();

// Memory this process uses now and has used at most, in bytes; 0 when unknown.
struct MemoryUse {
    std::uint64_t current = 0;
    std::uint64_t highest = 0;
};
MemoryUse processMemory();

} // namespace host
