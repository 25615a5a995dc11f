// A list browser over 100,000 rows opened (VXLBX: its query, window, grid, columns, bar and
// totals) beside OPENTABLE of the same query, measured in the same run on the server that
// ./bench starts (target: the list at most 1.5 times the table). The list's window is closed
// outside the timing.
#include "bench_server.h"
#include "data/bind.h"
#include "forms/forms.h"
#include "installation.h"
#include "lists/lists.h"
#include "platform/host/environment.h"
#include "platform/kit/message_loop.h"
#include "platform/sql/bind.h"
#include "platform/xbase/setting.h"
#include "ui/ui.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>

namespace {

// Tied to seq_1_to_100000 in ready(): both benchmarks compare RecCount with this number exactly,
// so the two must change together.
constexpr long long rowCount = 100'000;
// Asks for the same table in the same order as ROWS.LBX does below, so that the table and the list
// read the same rows.
constexpr const char* query = "SELECT * FROM LIST_ROWS  ORDER BY code";

// The static is filled on the first call, so both benchmarks share one set of tables. A failure is
// kept as well: later calls return false without trying again.
bool ready() {
    // Row 1001, for example, gets the name "Fila 1001", qty 1.50 (1001 % 1000 + 0.5) and born
    // 2024-04-11 (1001 % 300 = 101 days after 1 January).
    static const bool made = bench::prepare(
        {"CREATE DATABASE IF NOT EXISTS listcfg", "CREATE DATABASE IF NOT EXISTS listemp",
         "DROP TABLE IF EXISTS listcfg.VXTABLAS", bench::dictionaryTable("listcfg"),
         "INSERT INTO listcfg.VXTABLAS VALUES ('0007', 'LIST_ROWS', '<', '01', 'CODE', 'Filas', 'Fila', 0)",
         "DROP TABLE IF EXISTS listemp.list_rows",
         "CREATE TABLE listemp.list_rows (code INT PRIMARY KEY, name CHAR(20), qty DECIMAL(10,2), born DATE)",
         "INSERT INTO listemp.list_rows SELECT seq, CONCAT('Fila ', seq), seq % 1000 + 0.5, "
         "'2024-01-01' + INTERVAL (seq % 300) DAY FROM seq_1_to_100000"});
    return made;
}

// An installation with a frame for the list's window, made for each run of a benchmark and ended
// after it: one runtime lives at a time, and the lookup benchmarks make theirs after these.
struct ListInstallation {
    // Held by pointer because a plain member would be built before the constructor's body, ahead
    // of the environment variable set there.
    std::unique_ptr<bench::Installation> at;
    xb::Value frame; // ended before the installation's runtime

    ListInstallation() {
        // Qt reads this variable when its application object is created, so it has to be set
        // before anything is bound.
        host::setEnvironmentVariable("QT_QPA_PLATFORM", "offscreen");
        // The Installation constructor calls this lambda before it enters the folder, so the form
        // and the data sources are on disk by the time the runtime starts.
        at = std::make_unique<bench::Installation>("list_open", [](const std::filesystem::path& folder) {
            bench::writeDataSources(folder, "LISTCFG", "LISTEMP");
            std::filesystem::create_directories(folder / "FORMS");
            std::filesystem::create_directories(folder / "TEMP");
            std::ofstream(folder / "FORMS" / "ROWS.LBX")
                << "TITLE:=Filas\r\nTABLE:=LIST_ROWS\r\nORDER BY:=code\r\nLCHKSQL:=.F.\r\nWIDTH:=600\r\n"
                   "HEIGHT:=400\r\nCOL03_TOTAL:=.T.\r\nCOL03_PICTURE:=999,999.99\r\nBTN01_BMP:=xopen.bmp\r\n"
                   "BTN01_TYPE:=OPEN\r\nBTN01_ACTION:=.T.\r\n";
        });
        xb::Runtime& rt = at->runtime();
        ui::bindUi(rt);
        sql::bindSql(rt);
        data::bindData(rt);
        forms::bindForms(rt);
        lists::bindLists(rt);
        bench::connectDataSources(rt, "LISTCFG", "LISTEMP");
        // A path relative to the installation folder, which is the current one by now. It names
        // the folder where ROWS.LBX was written.
        xb::Setting<xb::Value>{"cPathLbx"}.setValue(xb::Value(xb::Text("FORMS\\")));
        // Arguments go by position: the five empty values only hold the places between the title
        // and the last one.
        std::vector<xb::Value> args{
            xb::Value(0),   xb::Value(0), xb::Value(599), xb::Value(799), xb::Value(xb::Text("Brivant")),
            xb::Value(),    xb::Value(),  xb::Value(),    xb::Value(),    xb::Value(),
            xb::Value(true)};
        frame = rt.send(rt.call("TMDIFRAME", xb::Args()), "New", xb::Args(args));
    }
    // The order matters: the frame is ended, its reference dropped and the pending messages
    // handled while the runtime still exists, since the members are destroyed only after this
    // body.
    ~ListInstallation() {
        if (frame.isObject()) at->runtime().send(frame, "End", xb::Args());
        frame = xb::Value();
        kit::processPending();
    }
};

void openTableForList(benchmark::State& state) {
    // The server is looked for first, so ready() sends no statements when there is none.
    if (!bench::server().found || !ready()) return bench::skipWithoutServer(state);
    ListInstallation installation;
    xb::Runtime& rt = installation.at->runtime();
    std::vector<xb::Value> args{xb::Value(xb::Text(query)), xb::Value(true)};
    for (auto _ : state) {
        xb::Value table = rt.call("OPENTABLE", xb::Args(args));
        // A result that is not an object leaves the count nil, which then fails the number test
        // instead of being sent a message.
        xb::Value count = table.isObject() ? rt.send(table, "RecCount", xb::Args()) : xb::Value();
        if (!count.isNumber() || count.integer() != rowCount) state.SkipWithError("OPENTABLE read no rows");
        state.PauseTiming();
        if (table.isObject()) rt.send(table, "End", xb::Args());
        state.ResumeTiming();
    }
}

void openList(benchmark::State& state) {
    if (!bench::server().found || !ready()) return bench::skipWithoutServer(state);
    ListInstallation installation;
    xb::Runtime& rt = installation.at->runtime();
    std::vector<xb::Value> args{xb::Value(xb::Text("ROWS"))};
    for (auto _ : state) {
        xb::Value list = rt.call("VXLBX", xb::Args(args));
        // The cursor and its count are asked for within the timing, as RecCount is for the table,
        // so both sides include that call.
        xb::Value cursor = list.isObject() ? rt.send(list, "oCursor", xb::Args()) : xb::Value();
        xb::Value count = cursor.isObject() ? rt.send(cursor, "RecCount", xb::Args()) : xb::Value();
        state.PauseTiming();
        if (!count.isNumber() || count.integer() != rowCount) state.SkipWithError("the list read no rows");
        if (list.isObject()) rt.send(rt.send(list, "oWnd", xb::Args()), "End", xb::Args());
        // Messages left by the closed window are handled here, before the clock restarts, so they
        // are not charged to the next opening.
        kit::processPending();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(openTableForList)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
// Real time is measured because the server works in another process, which this process's CPU time
// would not show.
BENCHMARK(openList)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
