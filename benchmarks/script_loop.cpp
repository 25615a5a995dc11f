// A FOR loop of 5,000,000 steps holding an IF/ELSE and arithmetic, and recursive calls of a
// script's own function, beside the same programs in python3 when the machine has it (timed as
// a whole process, less the time of an empty one). The scripts run with the settings object that
// start-up installs, so that the engine's bookkeeping for each statement and call is measured.
#include "core/core.h"
#include "core/settings_object.h"
#include "platform/host/process.h"
#include "platform/xbase/library/library.h"
#include "script/script.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

const char* const loopScript = "FUNCTION Main()\r\n"
                               "   LOCAL i, n := 0\r\n"
                               "   FOR i := 1 TO 5000000\r\n"
                               "      IF i % 3 == 0\r\n"
                               "         n := n + i * 2\r\n"
                               "      ELSE\r\n"
                               "         n := n - 1\r\n"
                               "      ENDIF\r\n"
                               "   NEXT\r\n"
                               "RETURN n\r\n";

const char* const fibScript = "FUNCTION Main()\r\n"
                              "RETURN Fib(25)\r\n"
                              "FUNCTION Fib(n)\r\n"
                              "   IF n < 2\r\n"
                              "      RETURN n\r\n"
                              "   ENDIF\r\n"
                              "RETURN Fib(n - 1) + Fib(n - 2)\r\n";

const char* const loopPython = "n = 0\n"
                               "for i in range(1, 5000001):\n"
                               "    if i % 3 == 0:\n"
                               "        n = n + i * 2\n"
                               "    else:\n"
                               "        n = n - 1\n";

const char* const fibPython = "def fib(n):\n"
                              "    if n < 2:\n"
                              "        return n\n"
                              "    return fib(n - 1) + fib(n - 2)\n"
                              "fib(25)\n";

void runScript(benchmark::State& state, const char* text) {
    xb::Runtime rt;
    xb::bindStandardLibrary(rt);
    core::bindCore(rt);
    script::bindScript(rt);
    core::installSettingsObject(rt);
    xb::Ref<script::TScript> s = xb::make<script::TScript>();
    s->New(xb::Text(text));
    if (!s->Compile(std::nullopt, false)) {
        state.SkipWithError("compile failed");
        return;
    }
    xb::Value none;
    for (auto _ : state)
        benchmark::DoNotOptimize(script::TScript::Run(*s, xb::Args(&none, 1)));
    if (!s->cError().empty()) state.SkipWithError("script error");
}

double seconds(const std::vector<std::string>& command) {
    auto start = std::chrono::steady_clock::now();
    host::RunResult r = host::runAndWait(command);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r.error == 0 && r.exitCode == 0 ? elapsed : -1;
}

void runPython(benchmark::State& state, const char* program) {
    double empty = seconds({"python3", "-c", "pass"});
    if (empty < 0) {
        state.SkipWithError("python3 is not available");
        return;
    }
    for (auto _ : state) {
        double t = seconds({"python3", "-c", program});
        if (t < 0) {
            state.SkipWithError("python3 failed");
            return;
        }
        state.SetIterationTime(std::max(0.0, t - empty));
    }
}

void ScriptForLoop(benchmark::State& state) {
    runScript(state, loopScript);
}
void PythonForLoop(benchmark::State& state) {
    runPython(state, loopPython);
}
void ScriptRecursiveCalls(benchmark::State& state) {
    runScript(state, fibScript);
}
void PythonRecursiveCalls(benchmark::State& state) {
    runPython(state, fibPython);
}

} // namespace

BENCHMARK(ScriptForLoop)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PythonForLoop)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(ScriptRecursiveCalls)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PythonRecursiveCalls)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
