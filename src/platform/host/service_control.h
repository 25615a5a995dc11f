// The system's services through its service manager, systemctl: which are running, and starting and
// stopping one. A name reaches the manager as an argument of its own, after "--", and a name that
// is empty or holds a line break, a control character or "/" is refused before anything runs.
// Logging off, powering off and restarting go through the same managers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

bool isServiceName(std::string_view name);

// The names of the running services as the manager lists them ("mariadb.service"); nullopt when
// it cannot be asked.
std::optional<std::vector<std::string>> runningServices();

// 0 when the manager did it; else its exit code, an error number (2: no manager) or 87 for a name
// that is refused.
int startService(std::string_view name);
int stopService(std::string_view name);

enum class Shutdown { LogOff, PowerOff, Restart };
// Asks the system to log this user off ("loginctl terminate-user"), to power off ("systemctl poweroff")
// or to restart ("systemctl reboot"). 0 when the request was taken.
int requestShutdown(Shutdown how);

} // namespace host
