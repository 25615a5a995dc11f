// A page down on the data grid over 1,000,000 rows beside the same over 1,000 rows, for each kind
// of rows that the grid shows: an array, an indexed DBF work area and a table object over a query
// of the private server that ./bench starts. A step evaluates only the rows that it shows and
// reads the key number and count through the blocks without counting, so the longer list should
// cost no more (target: at most 1.5 times).
#include "bench_server.h"
#include "core/settings.h"
#include "data/bind.h"
#include "data/settings.h"
#include "installation.h"
#include "platform/host/environment.h"
#include "platform/kit/message_loop.h"
#include "platform/sql/bind.h"
#include "ui/ui.h"
#include "ui/xbrowse.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

// The window and grid that every script below ends with.
#define GRID_WINDOW                                                                                          \
    "   oWnd := TWindow():New( 0, 0, 399, 599, \"Rejilla\" )\r\n"                                            \
    "   oWnd:oFont := NIL\r\n"                                                                               \
    "   oBrw := TXBrowse():New( oWnd )\r\n"                                                                  \
    "   oBrw:nTop := 0\r\n"                                                                                  \
    "   oBrw:nLeft := 0\r\n"                                                                                 \
    "   oBrw:nBottom := 380\r\n"                                                                             \
    "   oBrw:nRight := 580\r\n"

const char* const arrayScript = "FUNCTION Main( nRows )\r\n"
                                "   LOCAL oWnd, oBrw, a := Array( nRows ), i\r\n"
                                "   FOR i := 1 TO nRows\r\n"
                                "      a[ i ] := { i, \"Fila\", i * 2, .T. }\r\n"
                                "   NEXT\r\n" GRID_WINDOW "   oBrw:SetArray( a )\r\n"
                                "   oBrw:CreateFromCode()\r\n"
                                "RETURN oBrw\r\n";

// The DBF's rows are appended by the benchmark; the script indexes them and shows them in key
// order (the codes run the other way round from the records).
const char* const dbfScript = "FUNCTION Main( cAlias )\r\n"
                              "   LOCAL oWnd, oBrw\r\n"
                              "   OrdCreate( , \"COD\", \"CODIGO\", {|| CODIGO } )\r\n"
                              "   OrdSetFocus( 1 )\r\n"
                              "   DbGoTop()\r\n" GRID_WINDOW "   oBrw:cAlias := cAlias\r\n"
                              "   oBrw:CreateFromCode()\r\n"
                              "RETURN oBrw\r\n";

// The table object's rows are a query of the server's table; the grid walks them through blocks
// on the table, as a script does. The table is kept in the settings, where the blocks find it once
// the script has returned.
const char* const tableScript =
    "FUNCTION Main( cTable )\r\n"
    "   LOCAL oWnd, oBrw, oCol\r\n"
    "   oVx:oGridTable := TTABLE():New( , \"SELECT * FROM \" + cTable + \" ORDER BY code\", "
    "OPENODBC( \"<\" ), , 0, \"CODE\" )\r\n"
    "   IF oVx:oGridTable:RecCount() == 0\r\n"
    "      RETURN NIL\r\n"
    "   ENDIF\r\n" GRID_WINDOW "   oBrw:bGoTop := {|| oVx:oGridTable:GoTop() }\r\n"
    "   oBrw:bGoBottom := {|| oVx:oGridTable:GoBottom() }\r\n"
    "   oBrw:bSkip := {|n| TableSkip( oVx:oGridTable, n ) }\r\n"
    "   oBrw:bBof := {|| oVx:oGridTable:nRecno <= 1 }\r\n"
    "   oBrw:bEof := {|| oVx:oGridTable:nRecno >= oVx:oGridTable:RecCount() }\r\n"
    "   oBrw:bBookMark := {|n| If( n == NIL, oVx:oGridTable:nRecno, ( oVx:oGridTable:GoTo( n ), n ) ) }\r\n"
    "   oBrw:bKeyNo := {|| oVx:oGridTable:nRecno }\r\n"
    "   oBrw:bKeyCount := {|| oVx:oGridTable:RecCount() }\r\n"
    "   oCol := oBrw:AddCol()\r\n"
    "   oCol:bStrData := {|| Str( oVx:oGridTable:CODE, 8 ) }\r\n"
    "   oCol := oBrw:AddCol()\r\n"
    "   oCol:bStrData := {|| oVx:oGridTable:NAME }\r\n"
    "   oCol := oBrw:AddCol()\r\n"
    "   oCol:bStrData := {|| Transform( oVx:oGridTable:QTY, \"99,999.99\" ) }\r\n"
    "   oBrw:CreateFromCode()\r\n"
    "RETURN oBrw\r\n"
    "FUNCTION TableSkip( oTable, n )\r\n"
    "   LOCAL nFrom := oTable:nRecno\r\n"
    "   oTable:GoTo( Max( 1, Min( oTable:RecCount(), nFrom + n ) ) )\r\n"
    "RETURN oTable:nRecno - nFrom\r\n";

// One installation for every grid, kept to the end of the program: the kit's windows outlive a
// runtime that would end between them. Its data sources point at ./bench's server when there is one.
bench::Installation& installation() {
    static bench::Installation* made = [] {
        host::setEnvironmentVariable("QT_QPA_PLATFORM", "offscreen");
        const bench::Server& s = bench::server();
        auto* at = new bench::Installation("grid_page_down", [&](const std::filesystem::path& folder) {
            // The grid's configuration and company data sources; the password is the settings'.
            if (s.found) bench::writeDataSources(folder, "GRIDCFG", "GRIDEMP");
        });
        ui::bindUi(at->runtime());
        sql::bindSql(at->runtime());
        data::bindData(at->runtime());
        return at;
    }();
    return *made;
}

xb::Value run(const char* text, std::vector<xb::Value> args) {
    xb::Ref<script::TScript> s = xb::make<script::TScript>();
    s->New(xb::Text(text));
    s->cProgram = "BENCH";
    if (!s->Compile(std::nullopt, false)) return xb::Value();
    args.insert(args.begin(), xb::Value(xb::Text()));
    return script::TScript::Run(*s, xb::Args(args));
}

// Pages down through the grid, back to the top out of the timing when it nears the end.
void pageDownThrough(benchmark::State& state, xb::Value made) {
    auto* grid = made.isObject() ? dynamic_cast<ui::TXBrowse*>(made.object()) : nullptr;
    if (!grid || grid->RowCount() < 5) {
        state.SkipWithError("no grid");
        return;
    }
    const long long last = state.range(0) - 2 * grid->RowCount();
    for (auto _ : state) {
        if (grid->KeyNo() >= last) {
            state.PauseTiming();
            grid->GoTop();
            state.ResumeTiming();
        }
        grid->PageDown(xb::Value());
    }
    // The window and its grid end before the runtime does.
    xb::Value window = grid->oWnd.value();
    grid = nullptr;
    made = xb::Value();
    ui::sendWith(window, "End", {});
    kit::processPending();
}

void pageDown(benchmark::State& state) {
    installation();
    pageDownThrough(state, run(arrayScript, {xb::Value(static_cast<long long>(state.range(0)))}));
}

// A DBF of the given number of records, open in its own work area under the alias it answers.
xb::Text openRows(long long records) {
    xb::Runtime& rt = installation().runtime();
    const std::string alias = "ROWS" + std::to_string(records);
    const std::string file = (installation().folder() / (alias + ".dbf")).string();
    std::vector<xb::Value> create{
        xb::Value(xb::Text(file)),
        xb::Value(xb::Array{
            xb::Value(xb::Array{xb::Value("CODIGO"), xb::Value("C"), xb::Value(9), xb::Value(0)}),
            xb::Value(xb::Array{xb::Value("NOMBRE"), xb::Value("C"), xb::Value(20), xb::Value(0)})})};
    rt.call("DBCREATE", xb::Args(create));
    std::vector<xb::Value> use{xb::Value(true),           xb::Value(),
                               xb::Value(xb::Text(file)), xb::Value(xb::Text(alias)),
                               xb::Value(false),          xb::Value(false)};
    rt.call("DBUSEAREA", xb::Args(use));
    const int area = rt.workAreas->selected();
    xb::Symbol* code = rt.symbol("CODIGO");
    xb::Symbol* name = rt.symbol("NOMBRE");
    char text[24];
    for (long long i = 0; i < records; ++i) {
        rt.call("DBAPPEND", {});
        std::snprintf(text, sizeof text, "%09lld", records - i);
        rt.workAreas->putField(area, code, xb::Value(xb::Text(text)));
        rt.workAreas->putField(area, name, xb::Value(xb::Text("Fila")));
    }
    return xb::Text(alias);
}

void pageDownDbf(benchmark::State& state) {
    installation();
    const xb::Text alias = openRows(state.range(0));
    pageDownThrough(state, run(dbfScript, {xb::Value(alias)}));
    installation().runtime().call("DBCLOSEAREA", {});
}

xb::Setting<xb::Value> gridTable{"oGridTable"};

// A table of that many rows on the server, filled once a run by the server's own sequence.
std::string serverRows(long long rows) {
    static std::set<long long> made;
    const std::string table = "grid_rows_" + std::to_string(rows);
    if (made.count(rows)) return table;
    if (!bench::prepare(
            {"CREATE DATABASE IF NOT EXISTS gridcfg", "CREATE DATABASE IF NOT EXISTS gridemp",
             "DROP TABLE IF EXISTS gridemp." + table,
             "CREATE TABLE gridemp." + table + " (code INT PRIMARY KEY, name CHAR(12), qty DECIMAL(8,2))",
             "INSERT INTO gridemp." + table +
                 " SELECT seq, CONCAT('Fila ', seq), seq % 1000 + 0.5 FROM seq_1_to_" +
                 std::to_string(rows)}))
        return {};
    made.insert(rows);
    return table;
}

// The installation's data sources on the server, as the start-up connects a native installation.
void connectCompany() {
    static const bool connected = [] {
        xb::Runtime& rt = installation().runtime();
        bench::connectDataSources(rt, "GRIDCFG", "GRIDEMP");
        return true;
    }();
    (void)connected;
}

void pageDownTable(benchmark::State& state) {
    if (!bench::server().found) return bench::skipWithoutServer(state);
    installation();
    const std::string table = serverRows(state.range(0));
    if (table.empty()) {
        state.SkipWithError("the server's table was not filled");
        return;
    }
    connectCompany();
    xb::Value made = run(tableScript, {xb::Value(xb::Text(table))});
    pageDownThrough(state, made);
    gridTable.setValue(xb::Value()); // its rows go with the grid
}

} // namespace

BENCHMARK(pageDown)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pageDownDbf)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pageDownTable)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
