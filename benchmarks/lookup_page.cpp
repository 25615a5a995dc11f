// One page of a paged lookup (13 rows by keyset paging on the key, under a condition) from a table
// of 1,000 rows and from one of 1,000,000, measured in the same run: the page after a key in the
// middle of each table. The count query runs once, when the lookup opens, outside the loop. Needs
// the server that ./bench starts.
#include "bench_server.h"
#include "data/bind.h"
#include "forms/forms.h"
#include "installation.h"
#include "lists/lists.h"
#include "platform/sql/bind.h"
#include "ui/ui.h"

#include <benchmark/benchmark.h>
#include <fstream>

namespace {

bool ready() {
    static const bool made =
        bench::prepare(
            {"DROP DATABASE IF EXISTS benchcfg", "DROP DATABASE IF EXISTS benchemp",
             "CREATE DATABASE benchcfg", "CREATE DATABASE benchemp", bench::dictionaryTable("benchcfg"),
             "INSERT INTO benchcfg.VXTABLAS VALUES ('0006', 'LOOKUP_SMALL', '<', '01', 'ID', 'Filas', "
             "'Fila', 0), ('0007', 'LOOKUP_LARGE', '<', '01', 'ID', 'Filas', 'Fila', 0)"}) &&
        bench::fiveColumnTable("benchemp.lookup_small", 1'000) &&
        bench::fiveColumnTable("benchemp.lookup_large", 1'000'000);
    return made;
}

void prepareFolder(const std::filesystem::path& folder) {
    bench::writeDataSources(folder, "BENCHCFG", "BENCHEMP");
    std::filesystem::create_directories(folder / "FORMS");
    for (const char* table : {"LOOKUP_SMALL", "LOOKUP_LARGE"})
        std::ofstream(folder / "FORMS" / (std::string(table) + ".BRW"))
            << "TABLE:=" << table << "\r\nWHERE:=id % 10 <> 0\r\nORDER BY:=id\r\nLIMIT:=13\r\n"
            << "COL01_HEADER:=Id\r\nCOL01_FIELD:=id\r\nCOL02_HEADER:=Nombre\r\nCOL02_FIELD:=name\r\n"
            << "COL03_HEADER:=Importe\r\nCOL03_FIELD:=amount\r\nCOL03_PICTURE:=999,999.99\r\nCOL03_TOTAL:=.T."
               "\r\n";
}

void pageAfter(benchmark::State& state, const char* table, long long middle) {
    if (!ready()) return bench::skipWithoutServer(state);
    bench::Installation installation(std::string("lookup_") + table, prepareFolder);
    xb::Runtime& rt = installation.runtime();
    sql::bindSql(rt);
    data::bindData(rt);
    ui::bindUi(rt);
    forms::bindForms(rt);
    lists::bindLists(rt);
    bench::connectDataSources(rt, "BENCHCFG", "BENCHEMP");
    xb::Value lookup = rt.call("TVXBRWPAG", xb::Args());
    std::vector<xb::Value> created{xb::Value(xb::Text(std::string(table) + ".BRW"))};
    rt.send(lookup, "New", xb::Args(created));
    rt.send(lookup, "BuildArray", xb::Args()); // the first page, with the count
    std::vector<xb::Value> key{xb::Value(middle)};
    for (auto _ : state) {
        rt.send(lookup, "cHasta", xb::Args(key));
        xb::Value rows = rt.send(lookup, "BuildArray", xb::Args());
        if (!rows.isArray() || rows.array().size() != 13) state.SkipWithError("the page has not 13 rows");
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * 13);
}

void lookupPageOf1000Rows(benchmark::State& state) {
    pageAfter(state, "LOOKUP_SMALL", 500);
}

void lookupPageOf1000000Rows(benchmark::State& state) {
    pageAfter(state, "LOOKUP_LARGE", 500'000);
}

} // namespace

BENCHMARK(lookupPageOf1000Rows)->Unit(benchmark::kMillisecond)->MinTime(1)->UseRealTime();
BENCHMARK(lookupPageOf1000000Rows)->Unit(benchmark::kMillisecond)->MinTime(1)->UseRealTime();
