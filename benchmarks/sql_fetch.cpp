// Fetching 200,000 rows of 5 columns: the client library's own store-and-fetch loop beside our
// query, which converts every value for scripts (rows as arrays). Needs a server: ./bench starts
// a private one and names its folder in BRIVANT_BENCH_SERVER.
#include "bench_server.h"
#include "platform/sql/mysql_connection.h"
#include "platform/xbase/runtime.h"

#include <benchmark/benchmark.h>

namespace {

constexpr long long rowCount = 200'000;
constexpr const char* selectAll = "SELECT id, code, name, amount, born FROM fetch_rows";

bool ready() {
    static const bool made = bench::fiveColumnTable("fetch_rows", rowCount);
    return made;
}

void clientStoreAndFetch(benchmark::State& state) {
    if (!ready()) return bench::skipWithoutServer(state);
    bench::clientStoreAndFetch(state, selectAll, rowCount);
}

void ourQueryRows(benchmark::State& state) {
    if (!ready()) return bench::skipWithoutServer(state);
    const bench::Server& s = bench::server();
    xb::Runtime rt;
    sql::MysqlConnection c;
    c.connect(xb::Text(s.host), xb::Text(s.user), xb::Text(s.password), xb::Text(s.database), s.port);
    for (auto _ : state) {
        auto result = c.query(selectAll);
        xb::Array rows = result->rows();
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}

} // namespace

BENCHMARK(clientStoreAndFetch)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(ourQueryRows)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
