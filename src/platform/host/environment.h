// The process's environment and the machine it runs on, in Windows-1252 as scripts see them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// An environment variable, found without regard to the case of its name as on Windows (an exact
// match first). The names that Windows always has stand in for themselves when the environment
// lacks them: TEMP and TMP (the temp folder), USERNAME, COMPUTERNAME. nullopt when unset.
std::optional<std::string> environmentVariable(std::string_view name);
// Sets (or, with nullopt, removes) a variable of this process; 0 or an error number.
int setEnvironmentVariable(std::string_view name, std::optional<std::string_view> value);

std::string userName();
std::string machineName();
// The folder for temporary files, absolute, with a trailing slash.
std::string tempFolder();

// How far the main thread's stack may grow, in bytes (capped at 64 MiB when unlimited).
std::size_t stackLimit();

} // namespace host
