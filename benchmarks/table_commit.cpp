// The table object's single-row commit on the native road, statement files on: 10,000 rows each
// inserted by AppendBlank, three Replace calls and a Commit, beside the client library sending the
// same 10,000 INSERT statements itself, measured in the same run. Needs the server that ./bench
// starts.
#include "bench_server.h"
#include "core/settings.h"
#include "data/bind.h"
#include "data/settings.h"
#include "data/table.h"
#include "installation.h"
#include "platform/sql/bind.h"
#include "platform/sql/mysql_connection.h"

#include <benchmark/benchmark.h>
#include <mysql.h>

namespace {

constexpr long long commitCount = 10'000;

// The static runs the DROP and CREATE on the first call only and keeps the outcome, so both
// benchmarks share one table and a failed setup makes both skip.
bool ready() {
    static const bool made = bench::prepare(
        {"DROP TABLE IF EXISTS commit_rows",
         "CREATE TABLE commit_rows (id INT PRIMARY KEY, name VARCHAR(40), amount DECIMAL(12,2))"});
    return made;
}

// Builds the same row that tableSingleCommits stores through Replace, so the two sides stay
// comparable: n = 1234 gives 1234, 'Nombre 1234' and 234.25. Change both places together.
std::string insertText(long long n) {
    return "INSERT INTO commit_rows (ID,NAME,AMOUNT) VALUES (" + std::to_string(n) + ", 'Nombre " +
           std::to_string(n) + "', " + std::to_string(n % 1000) + ".25 )";
}

// Each iteration numbers its rows from 1 again, so rows left by the previous one would collide on
// the primary key.
void emptyTable(MYSQL* m) {
    const char* clear = "TRUNCATE TABLE commit_rows";
    mysql_real_query(m, clear, std::char_traits<char>::length(clear));
}

void clientSingleInserts(benchmark::State& state) {
    if (!ready()) return bench::skipWithoutServer(state);
    MYSQL* m = bench::clientConnection();
    for (auto _ : state) {
        // Emptying the table is preparation, so the clock stops for it and covers only the
        // inserts.
        state.PauseTiming();
        emptyTable(m);
        state.ResumeTiming();
        for (long long n = 1; n <= commitCount; ++n) {
            std::string text = insertText(n);
            if (mysql_real_query(m, text.data(), text.size()) != 0) state.SkipWithError("an INSERT failed");
        }
    }
    mysql_close(m);
    state.SetItemsProcessed(state.iterations() * commitCount);
}

void tableSingleCommits(benchmark::State& state) {
    if (!ready()) return bench::skipWithoutServer(state);
    // This second connection only empties the table between iterations; the measured rows go
    // through the database opened below.
    MYSQL* m = bench::clientConnection();
    bench::Installation installation("table_commit");
    xb::Runtime& rt = installation.runtime();
    sql::bindSql(rt);
    data::bindData(rt);
    data::lSaveSqlFile.setValue(xb::Value(true));
    bench::startNative(rt);
    std::vector<xb::Value> open{xb::Value(xb::Text("brivant")), xb::Value(false)};
    xb::Value database = rt.call("MYOPENDATABASE", xb::Args(open));
    using xb::Value;
    for (auto _ : state) {
        state.PauseTiming();
        emptyTable(m);
        // A fresh table object is opened after the truncation, so its SELECT starts from no rows,
        // and the cost of opening stays outside the measured time.
        xb::Ref<data::TTable> t = xb::make<data::TTable>();
        t->New(Value(), Value(xb::Text("SELECT * FROM commit_rows")), database, Value(), Value(0),
               Value(xb::Text("ID")), Value(), Value(false), Value(false));
        t->lFileLog = true;
        state.ResumeTiming();
        for (long long n = 1; n <= commitCount; ++n) {
            t->AppendBlank();
            t->Replace(Value(xb::Text("ID")), Value(n), Value(), Value(), Value());
            t->Replace(Value(xb::Text("NAME")), Value(xb::Text("Nombre " + std::to_string(n))), Value(),
                       Value(), Value());
            // A quarter is exact in binary, so the double holds the same amount as the decimal
            // text that insertText writes.
            t->Replace(Value(xb::Text("AMOUNT")), Value(static_cast<double>(n % 1000) + 0.25), Value(),
                       Value(), Value());
            if (!t->Commit(Value(), false, Value(), false, Value())) state.SkipWithError("a commit failed");
        }
        // Closing the table is left out of the time, as opening is.
        state.PauseTiming();
        t->End(true);
        state.ResumeTiming();
    }
    mysql_close(m);
    state.SetItemsProcessed(state.iterations() * commitCount);
}

} // namespace

// Real time is reported because waiting for the server uses no CPU time in this process. Two fixed
// iterations write 20,000 rows on each side.
BENCHMARK(clientSingleInserts)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(tableSingleCommits)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
