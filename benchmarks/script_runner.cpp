// A cached EJECUTAR (the script found in the cache, its function run, the names saved and
// restored) beside one stat call of a file that exists: the first should cost at most 20 of the
// second.
#include "core/core.h"
#include "core/settings_object.h"
#include "platform/host/path.h"
#include "platform/host/process.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path scratchFolder() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() /
                 ("brivant_bench_runner_" + std::to_string(host::processId()));
        std::filesystem::create_directories(p / "SCRIPT");
        std::filesystem::create_directories(p / "VXXBASE");
        std::ofstream(p / "SCRIPT" / "BENCH.SCR") << "FUNCTION Main(a)\r\nRETURN a + 1\r\n";
        return p;
    }();
    return folder;
}

void CachedEjecutar(benchmark::State& state) {
    std::filesystem::path folder = scratchFolder();
    xb::Runtime rt;
    xb::bindStandardLibrary(rt);
    core::bindCore(rt);
    script::bindScript(rt);
    core::installSettingsObject(rt);
    host::enterInstallationFolder(folder.string());
    xb::Value args[2] = {xb::Value(xb::Text("BENCH")), xb::Value(1)};
    if (!rt.call("EJECUTAR", xb::Args(args, 2)).isNumber()) {
        state.SkipWithError("the script did not run");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(rt.call("EJECUTAR", xb::Args(args, 2)));
    xb::setSettingsObject(xb::Ref<xb::Object>());
}

void OneStatCall(benchmark::State& state) {
    std::filesystem::path file = scratchFolder() / "SCRIPT" / "BENCH.SCR";
    for (auto _ : state)
        benchmark::DoNotOptimize(std::filesystem::exists(file));
}

} // namespace

BENCHMARK(CachedEjecutar);
BENCHMARK(OneStatCall);
