// From the process's start to its first window on the screen: build/brivant on the demonstration
// installation up to the login form (BRIVANT_BENCH_END_AT_LOGIN ends it there), against a bare Qt
// program that shows a window and ends when it is exposed. The demo is laid out once a run on the
// benchmarks' private server; both programs start the same way, in the installation folder, on
// the display that ./bench gives them.
#include "bench_server.h"
#include "platform/host/environment.h"
#include "platform/host/process.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// The installation, laid out (and started once, so that its first start's checks are done).
bool demoReady() {
    static const bool ready = [] {
        const char* server = std::getenv("BRIVANT_BENCH_SERVER");
        if (!server) return false;
        if (host::runAndWait({"bash", BRIVANT_LAY_OUT_DEMO, BRIVANT_PROGRAM, server, BRIVANT_BENCH_DEMO})
                .exitCode != 0)
            return false;
        return host::runAndWait(
                   {"env", "-C", BRIVANT_BENCH_DEMO, "BRIVANT_BENCH_END_AT_LOGIN=1", BRIVANT_PROGRAM})
                   .exitCode == 0;
    }();
    return ready;
}

void startsUntilShown(benchmark::State& state, const std::vector<std::string>& program) {
    if (!host::environmentVariable("DISPLAY")) {
        state.SkipWithError("no display: run ./bench, which gives one");
        return;
    }
    if (!demoReady()) {
        state.SkipWithError("the demonstration installation could not be laid out and started: run ./bench");
        return;
    }
    for (auto _ : state) {
        const host::RunResult run = host::runAndWait(program);
        if (run.error != 0 || run.exitCode != 0) {
            state.SkipWithError("the program did not reach its window");
            return;
        }
    }
}

void BM_BareQtWindowShown(benchmark::State& state) {
    startsUntilShown(state, {"env", "-C", BRIVANT_BENCH_DEMO, BRIVANT_BARE_WINDOW});
}
BENCHMARK(BM_BareQtWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProgramStartToLoginForm(benchmark::State& state) {
    startsUntilShown(state,
                     {"env", "-C", BRIVANT_BENCH_DEMO, "BRIVANT_BENCH_END_AT_LOGIN=1", BRIVANT_PROGRAM});
}
BENCHMARK(BM_ProgramStartToLoginForm)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
