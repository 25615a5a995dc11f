/*
 * Runs systemctl and loginctl as child processes and turns their results into one number or a list
 * of names. Starting and stopping share askManager(), which checks the name first; outcome() then
 * folds the run's two results together.
 */
#include "platform/host/service_control.h"

#include "platform/host/environment.h"
#include "platform/host/error_number.h"
#include "platform/host/process.h"

namespace host {

namespace {

// A failure to run the command comes before its exit code, which means something only when the
// command ran.
int outcome(const RunResult& r) {
    return r.error != 0 ? r.error : r.exitCode;
}

int askManager(const char* verb, std::string_view name) {
    if (!isServiceName(name)) return InvalidParameter;
    return outcome(runAndWait({"systemctl", verb, "--no-ask-password", "--", std::string(name)}));
}

} // namespace

bool isServiceName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 32 || c == 127 || c == '/') return false;
    return true;
}

std::optional<std::vector<std::string>> runningServices() {
    std::string listed;
    const RunResult r = runAndCapture({"systemctl", "list-units", "--type=service", "--state=running",
                                       "--no-legend", "--plain", "--no-pager"},
                                      &listed);
    if (r.error != 0 || r.exitCode != 0) return std::nullopt;
    std::vector<std::string> names;
    std::size_t at = 0;
    while (at < listed.size()) {
        std::size_t end = listed.find('\n', at);
        if (end == std::string::npos) end = listed.size();
        const std::string line = listed.substr(at, end - at);
        at = end + 1;
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        const std::size_t last = line.find_first_of(" \t", first);
        // Only the first column is kept: in "mariadb.service loaded active running" first is 0 and
        // last is 15, which gives "mariadb.service".
        names.push_back(line.substr(first, last == std::string::npos ? std::string::npos : last - first));
    }
    return names;
}

int startService(std::string_view name) {
    return askManager("start", name);
}

int stopService(std::string_view name) {
    return askManager("stop", name);
}

int requestShutdown(Shutdown how) {
    switch (how) {
    case Shutdown::LogOff:
        return outcome(runAndWait({"loginctl", "terminate-user", "--", userName()}));
    case Shutdown::PowerOff:
        return outcome(runAndWait({"systemctl", "poweroff", "--no-ask-password"}));
    case Shutdown::Restart:
        return outcome(runAndWait({"systemctl", "reboot", "--no-ask-password"}));
    }
    // Reached only by a value outside the enumerators.
    return InvalidParameter;
}

} // namespace host
