// A cached EJECUTAR (the script found in the cache, its function run, the names saved and
// restored), with the settings the command line runs with, beside one stat call of a file that
// exists: the first should cost at most 20 of the second.
#include "installation.h"

#include <benchmark/benchmark.h>
#include <fstream>

namespace {

void writeScript(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "SCRIPT");
    std::filesystem::create_directories(folder / "VXXBASE");
    std::ofstream(folder / "SCRIPT" / "BENCH.SCR") << "FUNCTION Main(a)\r\nRETURN a + 1\r\n";
}

void CachedEjecutar(benchmark::State& state) {
    bench::Installation installation("runner", writeScript);
    xb::Value args[2] = {xb::Value(xb::Text("BENCH")), xb::Value(1)};
    xb::Runtime& rt = installation.runtime();
    if (!rt.call("EJECUTAR", xb::Args(args, 2)).isNumber()) {
        state.SkipWithError("the script did not run");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(rt.call("EJECUTAR", xb::Args(args, 2)));
}

void OneStatCall(benchmark::State& state) {
    auto folder =
        std::filesystem::temp_directory_path() / ("brivant_bench_stat_" + std::to_string(host::processId()));
    writeScript(folder);
    std::filesystem::path file = folder / "SCRIPT" / "BENCH.SCR";
    for (auto _ : state)
        benchmark::DoNotOptimize(std::filesystem::exists(file));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace

BENCHMARK(CachedEjecutar);
BENCHMARK(OneStatCall);
