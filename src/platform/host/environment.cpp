// Environment variables and the names of user and machine.
#include "platform/host/environment.h"

#include "platform/host/codepage.h"
#include "platform/host/error_number.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace host {

namespace {

// Tries the exact name first, then walks the environment comparing folded names. If several differ
// only in case, the first in the environment's order wins.
std::optional<std::string> lookUp(const std::string& utf8Name) {
    if (const char* value = std::getenv(utf8Name.c_str())) return utf8ToAnsi(value);
    const std::string wanted = foldCase(utf8ToAnsi(utf8Name));
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view pair = *entry;
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        if (foldCase(utf8ToAnsi(pair.substr(0, equals))) == wanted)
            return utf8ToAnsi(pair.substr(equals + 1));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> environmentVariable(std::string_view name) {
    if (name.empty() || name.find('=') != std::string_view::npos) return std::nullopt;
    if (auto value = lookUp(ansiToUtf8(name))) return value;
    // Reached only when the environment has no such variable, so a TEMP that is set wins over
    // these.
    const std::string folded = foldCase(name);
    if (folded == "temp" || folded == "tmp") {
        std::string folder = tempFolder();
        // tempFolder ends in a slash, which the variable's value goes without: "/tmp/" becomes
        // "/tmp".
        folder.pop_back();
        return folder;
    }
    if (folded == "username") return userName();
    if (folded == "computername") return machineName();
    return std::nullopt;
}

int setEnvironmentVariable(std::string_view name, std::optional<std::string_view> value) {
    // '=' separates name from value in the environment, and a zero byte would cut the name short
    // at the C call.
    if (name.empty() || name.find('=') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return InvalidParameter;
    const std::string key = ansiToUtf8(name);
    // The 1 makes setenv replace an existing value. Removing a variable that is not set succeeds.
    const int result = value ? ::setenv(key.c_str(), ansiToUtf8(*value).c_str(), 1) : ::unsetenv(key.c_str());
    return result == 0 ? Ok : errorNumber(errno);
}

// Asks the user database for the effective user before trusting to USER. The entry's strings live
// in buffer, so the name is converted before that goes away. Empty when neither source has one.
std::string userName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_name != nullptr)
        return utf8ToAnsi(found->pw_name);
    if (const char* user = std::getenv("USER")) return utf8ToAnsi(user);
    return {};
}

std::string machineName() {
    // Zeroed, and offered one byte short, so the name stays terminated even if it is cut off.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return utf8ToAnsi(name);
}

std::string tempFolder() {
    std::string folder;
    // TMPDIR counts only if it is absolute and names an existing folder; otherwise /tmp is used.
    if (const char* given = std::getenv("TMPDIR"); given != nullptr && given[0] == '/') {
        struct stat info {};
        if (::stat(given, &info) == 0 && S_ISDIR(info.st_mode)) folder = given;
    }
    if (folder.empty()) folder = "/tmp";
    if (folder.back() != '/') folder += '/';
    return utf8ToAnsi(folder);
}

} // namespace host

namespace host {

std::size_t stackLimit() {
    constexpr std::size_t cap = std::size_t{64} << 20;
    rlimit limit{};
    // A failed query is treated like an unlimited stack. A limit of 8 MiB is returned as it is,
    // one of 100 MiB becomes 64 MiB.
    if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return cap;
    return std::min<std::size_t>(static_cast<std::size_t>(limit.rlim_cur), cap);
}

} // namespace host
