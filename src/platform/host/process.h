// Programs run by argument vector, never through a shell: the first element names the program
// (looked up in PATH unless it holds a separator, in which case it is a script's path and goes
// through the resolver); the others reach it as they are. Texts are Windows-1252.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// A started program that has not been waited for yet.
class Process {
public:
    Process() = default;
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process(); // waits for a program still running, so that none is left behind unreaped

    // Starts a program; an error number (2 when the program is not found) in *error on failure.
    static std::optional<Process> start(const std::vector<std::string>& arguments, int* error = nullptr);

    long long id() const { return pid_; }
    // Waits for the end; the exit code, or 128 + signal number for a program ended by a signal.
    int wait();

private:
    long long pid_ = 0;
    std::optional<int> exitCode_;
};

struct RunResult {
    int error = 0;     // 0 when the program ran; else an error number (2: not found)
    int exitCode = -1; // its exit code when it ran
};

// Runs a program and waits for its end.
RunResult runAndWait(const std::vector<std::string>& arguments);
// The same, with what the program writes to its standard output kept in *output (its standard
// input reads nothing).
RunResult runAndCapture(const std::vector<std::string>& arguments, std::string* output);

// Starts a program that goes on by itself, in a process group of its own; nobody waits for it.
// 0 or an error number (2 when the program is not found); its process id in *id.
int startDetached(const std::vector<std::string>& arguments, long long* id = nullptr);

// Ends every process of this user whose program file name is exactly name (case counts), with
// exit code 9 as scripts expect; the number of processes ended.
int terminateProcessesNamed(const std::string& name);

long long processId();

} // namespace host
