// Processes and the system's services: KILLPROCESSBYNAME, GCP, ISSERVICERUN, SERVICERUN,
// SERVICESTOP and APAGAR. Services are the service manager's (host/service_control.h); what a
// batch file once did is an argument vector now, so no command file is written and a service
// name never becomes part of a command line. The list of started services is still left in
// MySql.run, where scripts have read it.
#include "core/value_text.h"
#include "platform/host/path.h"
#include "platform/host/process.h"
#include "platform/host/service_control.h"
#include "platform/xbase/convert.h"
#include "shell/system/system.h"

namespace shell::system {

using namespace xb;

namespace {

constexpr const char* startedList = "MySql.run";
constexpr const char* oldCommandFile = "Mysql.Bat";

// The running services as the list file holds them, upper case, one a line; nullopt when the
// manager cannot be asked.
std::optional<Text> startedServices() {
    host::removeFile(startedList);
    const auto names = host::runningServices();
    if (!names) return std::nullopt;
    Text list;
    for (const std::string& name : *names)
        list += Text(name) + "\r\n";
    core::writeWholeFile(startedList, list.view());
    return list.upper();
}

bool isRunning(const Text& name) {
    const Text wanted = name.trimmed().upper();
    if (wanted.empty() || !host::isServiceName(wanted.view())) return false;
    const auto list = startedServices();
    return list && list->find(wanted.view()) != Text::npos;
}

// "NET START name" and "NET STOP name", the only commands a script hands over, go to the manager.
void runNetCommand(const Text& command) {
    const Text upper = command.trimmed().upper();
    const std::size_t at = upper.find("NET ");
    if (at == Text::npos) return;
    Text rest = command.trimmed().substr(at + 4).trimmed();
    const Text verb = rest.upper();
    if (verb.startsWith("START "))
        host::startService(rest.substr(6).trimmed().view());
    else if (verb.startsWith("STOP "))
        host::stopService(rest.substr(5).trimmed().view());
}

// ISSERVICERUN(cService): whether it is started; a "NET " command is run instead, and answers .F.
bool isServiceRun(const Text& service) {
    host::removeFile(oldCommandFile);
    if (service.upper().find("NET ") != Text::npos) {
        runNetCommand(service);
        return false;
    }
    return isRunning(service);
}

// SERVICERUN(cService): started when it is not; whether it runs now.
bool serviceRun(const Text& service) {
    if (isRunning(service)) return true;
    if (!host::isServiceName(service.trimmed().view())) return false;
    host::startService(service.trimmed().view());
    return isRunning(service);
}

// SERVICESTOP(cService): .F. when it was not running; else stopped, and whether it still runs.
bool serviceStop(const Text& service) {
    if (!isRunning(service)) return false;
    host::stopService(service.trimmed().view());
    return isRunning(service);
}

// APAGAR(nFlags, nReserved): logs off, powers off or restarts as ExitWindowsEx's flags ask (0 log off, 1 shut
// down, 2 restart, 8 power off; 4 and 16, forcing, change nothing here). 1 when the system took
// the request, 0 when not.
int apagar(const Value& flags, const Value&) {
    const long long how = flags.isNumber() ? static_cast<long long>(flags.number()) : 0;
    host::Shutdown end = host::Shutdown::LogOff;
    if (how & 2)
        end = host::Shutdown::Restart;
    else if (how & (1 | 8))
        end = host::Shutdown::PowerOff;
    return host::requestShutdown(end) == 0 ? 1 : 0;
}

} // namespace

void bindProcesses(Runtime& rt) {
    rt.function("KILLPROCESSBYNAME",
                [](const Text& name) { return host::terminateProcessesNamed(name.str()) > 0; });
    rt.function("GCP", [] { return host::processId(); });
    rt.function("ISSERVICERUN", &isServiceRun);
    rt.function("SERVICERUN", &serviceRun);
    rt.function("SERVICESTOP", &serviceStop);
    rt.function("APAGAR", &apagar);
}

} // namespace shell::system
