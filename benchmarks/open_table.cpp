// OPENTABLE of 200,000 rows of 5 columns on a native installation (a data-source file, a
// dictionary that places the table on the company data source, oVx:cTypeBD "MYSQL"), beside the
// client library's own store-and-fetch of the same statement, measured in the same run. The
// process's peak memory is reported as "MB". Needs the server that ./bench starts.
#include "bench_server.h"
#include "core/core.h"
#include "core/settings.h"
#include "data/bind.h"
#include "data/settings.h"
#include "installation.h"
#include "platform/host/system_info.h"
#include "platform/sql/bind.h"
#include "platform/sql/mysql_connection.h"

#include <benchmark/benchmark.h>
#include <fstream>

namespace {

constexpr long long rowCount = 200'000;
constexpr const char* selectAll = "SELECT id, code, name, amount, born FROM open_rows";

// Two databases as an installation has them: the dictionary in "benchcfg", the rows in "benchemp".
bool ready() {
    static const bool made =
        bench::prepare(
            {"DROP DATABASE IF EXISTS benchcfg", "DROP DATABASE IF EXISTS benchemp",
             "CREATE DATABASE benchcfg", "CREATE DATABASE benchemp", bench::dictionaryTable("benchcfg"),
             "INSERT INTO benchcfg.VXTABLAS VALUES ('0006', 'OPEN_ROWS', '<', '01', 'ID', 'Filas', 'Fila', "
             "0)"}) &&
        bench::fiveColumnTable("benchemp.open_rows", rowCount);
    return made;
}

void clientStoreAndFetchForOpenTable(benchmark::State& state) {
    if (!ready()) return bench::skipWithoutServer(state);
    bench::clientStoreAndFetch(state, selectAll, rowCount, "benchemp");
}

// The data-source file of the installation: the configuration and the company data sources on the
// private server, the password left to the settings as a real installation keeps it.
void writeDataSources(const std::filesystem::path& folder) {
    bench::writeDataSources(folder, "BENCHCFG", "BENCHEMP");
}

void openTableRows(benchmark::State& state) {
    if (!ready()) return bench::skipWithoutServer(state);
    bench::Installation installation("opentable", writeDataSources);
    xb::Runtime& rt = installation.runtime();
    sql::bindSql(rt);
    data::bindData(rt);
    bench::connectDataSources(rt, "BENCHCFG", "BENCHEMP");
    std::vector<xb::Value> args{xb::Value(xb::Text(selectAll))};
    bench::restartPeakMemory();
    double held = 0;
    for (auto _ : state) {
        xb::Value table = rt.call("OPENTABLE", xb::Args(args));
        xb::Value count = table.isObject() ? rt.send(table, "RecCount", xb::Args()) : xb::Value();
        held = static_cast<double>(host::processMemory().highest) / 1e6;
        if (!count.isNumber() || count.integer() != rowCount) state.SkipWithError("OPENTABLE read no rows");
        if (table.isObject()) rt.send(table, "End", xb::Args());
        benchmark::DoNotOptimize(count);
    }
    state.counters["MB"] = held;
    state.SetItemsProcessed(state.iterations() * rowCount);
}

} // namespace

BENCHMARK(clientStoreAndFetchForOpenTable)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(openTableRows)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
