// OPENTABLE's native road: MYTABLE reading 200,000 rows of 5 columns into arrays, beside the
// client library's own store-and-fetch of the same statement, measured in the same run. The
// process's peak memory is reported as "MB". Needs the server that ./bench starts.
#include "bench_server.h"
#include "core/settings.h"
#include "data/bind.h"
#include "data/settings.h"
#include "installation.h"
#include "platform/host/system_info.h"
#include "platform/sql/bind.h"
#include "platform/sql/mysql_connection.h"

#include <benchmark/benchmark.h>

namespace {

constexpr long long rowCount = 200'000;
constexpr const char* selectAll = "SELECT id, code, name, amount, born FROM cursor_rows";

bool ready() {
    static const bool made = bench::fiveColumnTable("cursor_rows", rowCount);
    return made;
}

void clientStoreAndFetchForCursor(benchmark::State& state) {
    if (!ready()) return bench::skipWithoutServer(state);
    bench::clientStoreAndFetch(state, selectAll, rowCount);
}

void myTableRows(benchmark::State& state) {
    if (!ready()) return bench::skipWithoutServer(state);
    bench::Installation installation("mytable");
    xb::Runtime& rt = installation.runtime();
    sql::bindSql(rt);
    data::bindData(rt);
    bench::startNative(rt);
    std::vector<xb::Value> args{xb::Value(xb::Text(selectAll)), xb::Value(true),
                                xb::Value(xb::Text("brivant"))};
    bench::restartPeakMemory();
    double held = 0;
    for (auto _ : state) {
        xb::Value cursor = rt.call("MYTABLE", xb::Args(args));
        xb::Value rows = rt.send(cursor, "aFill", xb::Args());
        held = static_cast<double>(host::processMemory().highest) / 1e6;
        if (!rows.isArray() || rows.array().size() != rowCount) state.SkipWithError("MYTABLE read no rows");
        benchmark::DoNotOptimize(rows);
    }
    state.counters["MB"] = held;
    state.SetItemsProcessed(state.iterations() * rowCount);
}

} // namespace

BENCHMARK(clientStoreAndFetchForCursor)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(myTableRows)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
