// 100,000 rows to a spreadsheet beside 10,000, measured in the same run (target: at most 12
// times). Each row is five cells (a code, a name, an amount, a date and a logical) written by a
// script's Say calls, and each run writes the whole file and renames it over the last one. A sheet
// holds 65,536 rows, so rows past 50,000 go to the five columns beside the first 50,000: every row
// is written whatever its number.
#include "output_rows.h"

namespace {

const char* const sheetScript =
    "FUNCTION Main( aRows, cFile )\r\n"
    "   LOCAL oXls := TXls():New( cFile, { \"#,##0.00\" } ), i, nRow, nCol, aRow\r\n"
    "   oXls:Say( 1, 1, \"Ventas\", .T., .T. )\r\n"
    "   FOR i := 1 TO Len( aRows )\r\n"
    "      aRow := aRows[ i ]\r\n"
    "      nRow := ( i - 1 ) % 50000 + 2\r\n"
    "      nCol := Int( ( i - 1 ) / 50000 ) * 5\r\n"
    "      oXls:Say( nRow, nCol + 1, aRow[ 1 ] )\r\n"
    "      oXls:Say( nRow, nCol + 2, aRow[ 2 ] )\r\n"
    "      oXls:Say( nRow, nCol + 3, aRow[ 3 ], NIL, NIL, 1, 3 )\r\n"
    "      oXls:Say( nRow, nCol + 4, aRow[ 4 ] )\r\n"
    "      oXls:Say( nRow, nCol + 5, aRow[ 5 ] )\r\n"
    "   NEXT\r\n"
    "RETURN oXls:End()\r\n";

// The rows, made once for each size, with a date and a logical after the amount.
xb::Value rows(long long count) {
    static std::map<long long, xb::Value> made;
    return bench::salesRows(made, count, [](long long i) {
        return xb::Array{xb::Value(xb::Date::fromYmd(2024, 1 + int(i % 12), 1 + int(i % 28))),
                         xb::Value(i % 2 == 0)};
    });
}

void spreadsheetRows(benchmark::State& state) {
    bench::outputInstallation("spreadsheet_rows");
    xb::Ref<script::TScript> s = bench::compiledScript(state, sheetScript);
    if (!s) return;
    const xb::Value data = rows(state.range(0));
    for (auto _ : state) {
        std::vector<xb::Value> args{xb::Value(xb::Text()), data, xb::Value(xb::Text("ventas.xls"))};
        const xb::Value done = script::TScript::Run(*s, xb::Args(args));
        if (!done.isLogical() || !done.logical()) {
            state.SkipWithError("the sheet was not written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(spreadsheetRows)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
