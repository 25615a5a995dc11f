// A FOR loop of 5,000,000 steps holding an IF/ELSE and arithmetic, and recursive calls of a
// script's own function, beside the same programs in python3 and in Lua 5.4 (each timed by the
// interpreter itself, as our side times the script's run and not its compile). The scripts run in
// a runtime set up as the command line sets it up, so that the engine's bookkeeping for each
// statement and call (the call trace among it) is measured with the default settings.
#include "installation.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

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

const char* const loopLua = "local n = 0\n"
                            "for i = 1, 5000000 do\n"
                            "  if i % 3 == 0 then\n"
                            "    n = n + i * 2\n"
                            "  else\n"
                            "    n = n - 1\n"
                            "  end\n"
                            "end\n";

const char* const fibLua = "local function fib(n)\n"
                           "  if n < 2 then return n end\n"
                           "  return fib(n - 1) + fib(n - 2)\n"
                           "end\n"
                           "fib(25)\n";

void runScript(benchmark::State& state, const char* text) {
    bench::Installation installation("script_loop");
    xb::Ref<script::TScript> s = xb::make<script::TScript>();
    s->New(xb::Text(text));
    s->cProgram = "BENCH";
    if (!s->Compile(std::nullopt, false)) {
        state.SkipWithError("compile failed");
        return;
    }
    xb::Value none;
    for (auto _ : state)
        benchmark::DoNotOptimize(script::TScript::Run(*s, xb::Args(&none, 1)));
    if (!s->cError().empty()) state.SkipWithError("script error");
}

// The interpreter times the program itself and prints the seconds it took, so that its start and
// its exit, which on a loaded machine swing more than the program takes, are left out as they are
// on our side.
void runPeer(benchmark::State& state, const char* interpreter, const char* flag, const std::string& program) {
    for (auto _ : state) {
        std::string output;
        host::RunResult r = host::runAndCapture({interpreter, flag, program}, &output);
        char* end = nullptr;
        double t = std::strtod(output.c_str(), &end);
        if (r.error != 0 || r.exitCode != 0 || end == output.c_str()) {
            state.SkipWithError(
                (std::string(interpreter) + (r.error != 0 ? " is not available" : " failed")).c_str());
            return;
        }
        state.SetIterationTime(t);
    }
}
void runPython(benchmark::State& state, const char* program) {
    runPeer(state, "python3", "-c",
            std::string("import time\nstarted = time.perf_counter()\n") + program +
                "print(time.perf_counter() - started)\n");
}
void runLua(benchmark::State& state, const char* program) {
    runPeer(state, "lua5.4", "-e",
            std::string("local started = os.clock()\n") + program + "print(os.clock() - started)\n");
}

void ScriptForLoop(benchmark::State& state) {
    runScript(state, loopScript);
}
void PythonForLoop(benchmark::State& state) {
    runPython(state, loopPython);
}
void LuaForLoop(benchmark::State& state) {
    runLua(state, loopLua);
}
void ScriptRecursiveCalls(benchmark::State& state) {
    runScript(state, fibScript);
}
void PythonRecursiveCalls(benchmark::State& state) {
    runPython(state, fibPython);
}
void LuaRecursiveCalls(benchmark::State& state) {
    runLua(state, fibLua);
}

} // namespace

// Pairs: the script beside CPython (the target), then CPython, measured again, beside Lua.
BENCHMARK(ScriptForLoop)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PythonForLoop)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(PythonForLoop)
    ->Name("PythonForLoop/again")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();
BENCHMARK(LuaForLoop)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(ScriptRecursiveCalls)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PythonRecursiveCalls)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(PythonRecursiveCalls)
    ->Name("PythonRecursiveCalls/again")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();
BENCHMARK(LuaRecursiveCalls)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
