// A page down on the data grid over 1,000,000 array rows beside the same over 1,000 rows: a step
// evaluates only the rows that it shows and reads the key number and count through the blocks
// without counting, so the longer list should cost no more (target: at most 1.5 times).
#include "installation.h"
#include "platform/host/environment.h"
#include "platform/kit/message_loop.h"
#include "ui/ui.h"
#include "ui/xbrowse.h"

#include <benchmark/benchmark.h>

namespace {

const char* const gridScript = "FUNCTION Main( nRows )\r\n"
                               "   LOCAL oWnd, oBrw, a := Array( nRows ), i\r\n"
                               "   FOR i := 1 TO nRows\r\n"
                               "      a[ i ] := { i, \"Fila\", i * 2, .T. }\r\n"
                               "   NEXT\r\n"
                               "   oWnd := TWindow():New( 0, 0, 399, 599, \"Rejilla\" )\r\n"
                               "   oWnd:oFont := NIL\r\n"
                               "   oBrw := TXBrowse():New( oWnd )\r\n"
                               "   oBrw:nTop := 0\r\n"
                               "   oBrw:nLeft := 0\r\n"
                               "   oBrw:nBottom := 380\r\n"
                               "   oBrw:nRight := 580\r\n"
                               "   oBrw:SetArray( a )\r\n"
                               "   oBrw:CreateFromCode()\r\n"
                               "RETURN oBrw\r\n";

void pageDown(benchmark::State& state) {
    host::setEnvironmentVariable("QT_QPA_PLATFORM", "offscreen");
    // One installation for both sizes, kept to the end of the program: the kit's windows outlive
    // a runtime that would end between them.
    static bench::Installation* installation = [] {
        auto* made = new bench::Installation("grid_page_down");
        ui::bindUi(made->runtime());
        return made;
    }();
    (void)installation;
    xb::Ref<script::TScript> s = xb::make<script::TScript>();
    s->New(xb::Text(gridScript));
    s->cProgram = "BENCH";
    if (!s->Compile(std::nullopt, false)) {
        state.SkipWithError("compile failed");
        return;
    }
    std::vector<xb::Value> args{xb::Value(xb::Text()), xb::Value(static_cast<long long>(state.range(0)))};
    xb::Value made = script::TScript::Run(*s, xb::Args(args));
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

} // namespace

BENCHMARK(pageDown)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
