// Programs started with posix_spawn or, when detached, with a double fork; no shell in between.
#include "platform/host/process.h"

#include "platform/host/codepage.h"
#include "platform/host/error_number.h"
#include "platform/host/path.h"

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace host {

namespace {

// The Linux argument vector: UTF-8, the program through the resolver when it is a path.
std::vector<std::string> linuxArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> out;
    out.reserve(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (i == 0 && argument.find_first_of("\\/") != std::string::npos)
            out.push_back(resolve(argument));
        else
            out.push_back(ansiToUtf8(argument));
    }
    return out;
}

std::vector<char*> pointers(std::vector<std::string>& arguments) {
    std::vector<char*> out;
    out.reserve(arguments.size() + 1);
    for (auto& argument : arguments)
        out.push_back(argument.data());
    out.push_back(nullptr);
    return out;
}

int exitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

int spawnError(int error) {
    return error == ENOENT || error == ENOTDIR ? FileNotFound : errorNumber(error);
}

} // namespace

Process::Process(Process&& other) noexcept
    : pid_(std::exchange(other.pid_, 0))
    , exitCode_(other.exitCode_) {}

Process& Process::operator=(Process&& other) noexcept {
    if (this != &other) {
        if (pid_ > 0 && !exitCode_) wait();
        pid_ = std::exchange(other.pid_, 0);
        exitCode_ = other.exitCode_;
    }
    return *this;
}

Process::~Process() {
    if (pid_ > 0 && !exitCode_) wait();
}

std::optional<Process> Process::start(const std::vector<std::string>& arguments, int* error) {
    if (error != nullptr) *error = Ok;
    if (arguments.empty() || arguments[0].empty()) {
        if (error != nullptr) *error = InvalidParameter;
        return std::nullopt;
    }
    std::vector<std::string> converted = linuxArguments(arguments);
    std::vector<char*> argv = pointers(converted);
    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        if (error != nullptr) *error = spawnError(failed);
        return std::nullopt;
    }
    Process process;
    process.pid_ = pid;
    return process;
}

int Process::wait() {
    if (exitCode_) return *exitCode_;
    if (pid_ <= 0) return -1;
    int status = 0;
    pid_t done = 0;
    do
        done = ::waitpid(static_cast<pid_t>(pid_), &status, 0);
    while (done < 0 && errno == EINTR);
    exitCode_ = done < 0 ? -1 : exitCodeOf(status);
    return *exitCode_;
}

RunResult runAndWait(const std::vector<std::string>& arguments) {
    RunResult result;
    auto process = Process::start(arguments, &result.error);
    if (process) result.exitCode = process->wait();
    return result;
}

RunResult runAndCapture(const std::vector<std::string>& arguments, std::string* output) {
    RunResult result;
    if (output != nullptr) output->clear();
    if (arguments.empty() || arguments[0].empty()) {
        result.error = InvalidParameter;
        return result;
    }
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        result.error = errorNumber(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<std::string> converted = linuxArguments(arguments);
    std::vector<char*> argv = pointers(converted);
    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (failed != 0) {
        ::close(out[0]);
        result.error = spawnError(failed);
        return result;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        if (output != nullptr) output->append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    pid_t done = 0;
    do
        done = ::waitpid(pid, &status, 0);
    while (done < 0 && errno == EINTR);
    result.exitCode = done < 0 ? -1 : exitCodeOf(status);
    return result;
}

int startDetached(const std::vector<std::string>& arguments, long long* id) {
    if (arguments.empty() || arguments[0].empty()) return InvalidParameter;
    std::vector<std::string> converted = linuxArguments(arguments);
    std::vector<char*> argv = pointers(converted);
    // The grandchild reports a failed exec (its errno) and its id through the pipe; the pipe closes
    // on a successful exec.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return errorNumber(errno);
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return errorNumber(error);
    }
    if (child == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild < 0) ::_exit(1);
        if (grandchild > 0) ::_exit(0);
        const long long self = ::getpid();
        if (::write(report[1], &self, sizeof self) != sizeof self) ::_exit(127);
        ::execvp(argv[0], argv.data());
        const int error = errno;
        [[maybe_unused]] const auto written = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    long long started = 0;
    int execError = 0;
    ssize_t got = 0;
    do
        got = ::read(report[0], &started, sizeof started);
    while (got < 0 && errno == EINTR);
    const bool haveId = got == static_cast<ssize_t>(sizeof started);
    do
        got = ::read(report[0], &execError, sizeof execError);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (!haveId) return GeneralFailure;
    if (got == static_cast<ssize_t>(sizeof execError)) return spawnError(execError);
    if (id != nullptr) *id = started;
    return Ok;
}

int terminateProcessesNamed(const std::string& name) {
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) return 0;
    const std::string wanted = ansiToUtf8(name);
    int ended = 0;
    while (const dirent* entry = ::readdir(proc)) {
        const std::string id = entry->d_name;
        if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string target(4096, '\0');
        const ssize_t length = ::readlink(("/proc/" + id + "/exe").c_str(), target.data(), target.size());
        if (length <= 0) continue;
        target.resize(static_cast<std::size_t>(length));
        if (target.ends_with(" (deleted)")) target.resize(target.size() - 10);
        const auto slash = target.find_last_of('/');
        if (target.substr(slash + 1) != wanted) continue;
        if (::kill(static_cast<pid_t>(std::stoll(id)), SIGKILL) == 0) ++ended;
    }
    ::closedir(proc);
    return ended;
}

long long processId() {
    return ::getpid();
}

} // namespace host
