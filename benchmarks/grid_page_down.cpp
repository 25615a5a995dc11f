// A page down on the data grid over 1,000,000 rows beside the same over 1,000 rows, for each kind
// of rows that the grid shows: an array and an indexed DBF work area. A step evaluates only the
// rows that it shows and reads the key number and count through the blocks without counting, so
// the longer list should cost no more (target: at most 1.5 times).
#include "bench_server.h"
#include "data/bind.h"
#include "installation.h"
#include "platform/host/environment.h"
#include "platform/kit/message_loop.h"
#include "platform/sql/bind.h"
#include "ui/ui.h"
#include "ui/xbrowse.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <map>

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

// One installation for every grid, kept to the end of the program: the kit's windows outlive a
// runtime that would end between them. Its data sources point at ./bench's server when there is one.
bench::Installation& installation() {
    static bench::Installation* made = [] {
        host::setEnvironmentVariable("QT_QPA_PLATFORM", "offscreen");
        const bench::Server& s = bench::server();
        auto* at = new bench::Installation("grid_page_down", [&](const std::filesystem::path& folder) {
            if (s.found)
                std::ofstream(folder / "VX" / "ODBC.INI")
                    << "[VXCONFIG]\r\nSERVER=" << s.host << "\r\nUSER=" << s.user << "\r\nPASS=" << s.password
                    << "\r\nTYPE=MYSQL\r\nPORT=" << s.port << "\r\n\r\n";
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

} // namespace

BENCHMARK(pageDown)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pageDownDbf)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
