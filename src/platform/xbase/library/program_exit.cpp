// Ending the program: QUIT, and the exit code the program returns.
#include "platform/xbase/library/library.h"

namespace xb {

namespace {

// ErrorLevel([n]): the exit code before the call; n sets it.
long long errorLevel(std::optional<long long> code) {
    Runtime& rt = runtime();
    long long old = rt.exitCode;
    if (code) rt.exitCode = static_cast<int>(*code);
    return old;
}

// __Quit(): ends the program through every frame; exit procedures run on the way out.
[[noreturn]] void quit() {
    throw Quit(runtime().exitCode);
}

} // namespace

void bindProgramExit(Runtime& rt) {
    rt.function("ERRORLEVEL", &errorLevel);
    rt.function("__QUIT", [] { quit(); });
}

} // namespace xb
