// Batch inserts through TINSERTINTO on the native connection grow linearly: the cost of a row is
// the same for 2,000 rows as for 20,000, with statements of 100 rows and of 1,000. Each pair is
// the smaller load first, so the pair's ratio (per row) stays near 1. Needs a server: ./bench
// starts a private one and names its folder in BRIVANT_BENCH_SERVER.
#include "bench_server.h"
#include "data/bind.h"
#include "installation.h"
#include "platform/sql/bind.h"

#include <benchmark/benchmark.h>
#include <fstream>

namespace {

// Times filling one five-column table row by row through a batch object, with the server's work
// included. The two helpers pass an argument list to a runtime function or to an object's message,
// so the benchmark drives the data layer by name, as a script would. Set-up runs once per call of
// the benchmark: an installation folder, the bindings, the settings, the connection, then the
// table. The timed loop then repeats the whole load on an emptied table.
xb::Value call(xb::Runtime& rt, std::string_view function, std::vector<xb::Value> args = {}) {
    return rt.call(function, xb::Args(args));
}
xb::Value send(xb::Runtime& rt, const xb::Value& to, std::string_view message,
               std::vector<xb::Value> args = {}) {
    return rt.send(to, message, xb::Args(args));
}

void batchInserts(benchmark::State& state) {
    const bench::Server& s = bench::server();
    if (!s.found) return bench::skipWithoutServer(state);
    bench::Installation installation("batch_inserts", [&](const std::filesystem::path& at) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before LOADDSN runs.
        std::ofstream(at / "VX" / "ODBC.INI")
            << "[VXCONFIG]\r\nSERVER=" << s.host << "\r\nUSER=" << s.user << "\r\nPASS=" << s.password
            << "\r\nTYPE=MYSQL\r\nPORT=" << s.port << "\r\n\r\n";
    });
    xb::Runtime& rt = installation.runtime();
    sql::bindSql(rt);
    data::bindData(rt);
    xb::Setting<xb::Value>("cDsnConfig").setValue(xb::Value(xb::Text("VXCONFIG")));
    xb::Setting<xb::Value>("cDsnData").setValue(xb::Value(xb::Text("VXCONFIG")));
    xb::Setting<xb::Value>("cTypeBD").setValue(xb::Value(xb::Text("MYSQL")));
    xb::Setting<xb::Value>("lLogicField").setValue(xb::Value(false));
    call(rt, "LOADDSN");
    call(rt, "MYSQLINI", {xb::Value(true)});
    call(rt, "MYSQLSTART");
    xb::Value db = call(rt, "MYOPENDATABASE", {xb::Value(xb::Text("brivant")), xb::Value(false)});
    if (!db.isObject()) {
        state.SkipWithError("no native connection to the server");
        return;
    }
    // The benchmark library may call this function several times in a run, and each call creates
    // the table, so one left by an earlier call has to go first.
    send(rt, db, "ExecSQL", {xb::Value(xb::Text("DROP TABLE IF EXISTS batch_rows"))});
    send(rt, db, "ExecSQL",
         {xb::Value(xb::Text("CREATE TABLE batch_rows (id INT PRIMARY KEY, code CHAR(10), name VARCHAR(40), "
                             "amount DECIMAL(12,2), born DATE)"))});
    const long long rows = state.range(0), perStatement = state.range(1);
    // Built once, outside the loop, so that making the column names adds nothing to the cost of a
    // row.
    const xb::Value id(xb::Text("ID")), code(xb::Text("CODE")), name(xb::Text("NAME")),
        amount(xb::Text("AMOUNT")), born(xb::Text("BORN"));
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration inserts ids from 1 again, which would break the primary key if the
        // previous rows stayed. Emptying the table is not part of the load, hence the pause.
        send(rt, db, "ExecSQL", {xb::Value(xb::Text("TRUNCATE TABLE batch_rows"))});
        state.ResumeTiming();
        xb::Value batch =
            call(rt, "INSERTINTO", {xb::Value(xb::Text("batch_rows")), db, xb::Value(perStatement)});
        for (long long i = 1; i <= rows; ++i) {
            send(rt, batch, "AppendBlank");
            send(rt, batch, "Replace", {id, xb::Value(i)});
            send(rt, batch, "Replace", {code, xb::Value(xb::Text("C" + std::to_string(i)))});
            // The apostrophe makes each row carry a character that is special inside an SQL text.
            send(rt, batch, "Replace", {name, xb::Value(xb::Text("Nombre O'Neil " + std::to_string(i)))});
            send(rt, batch, "Replace", {amount, xb::Value(static_cast<double>(i) / 100)});
            // The day stays within 1 to 28, valid in any month: i = 27 gives 28 and i = 28 gives 1
            // again.
            send(rt, batch, "Replace", {born, xb::Value(xb::Date::fromYmd(2024, 1, 1 + int(i % 28)))});
            send(rt, batch, "Commit");
        }
        // Inside the timing, so that closing the batch counts as part of the load.
        send(rt, batch, "End");
    }
    // Rows, not loads, are the items, so the rates of 2,000 and 20,000 rows compare directly.
    state.SetItemsProcessed(state.iterations() * rows);
}

} // namespace

// Wall-clock time, because the process's own CPU time would leave out the waits for the server.
BENCHMARK(batchInserts)
    ->Args({2'000, 100})
    ->Args({20'000, 100})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->UseRealTime();
BENCHMARK(batchInserts)
    ->Args({2'000, 1'000})
    ->Args({20'000, 1'000})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->UseRealTime();
