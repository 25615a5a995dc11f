// A band report of 100,000 rows to a text file beside the same of 10,000, measured in the same
// run (target: at most 12 times). The report has four columns, one a total with its picture, and
// a group by zone with its header and footer; each run writes the whole file, pages and all,
// through the progress dialog, as a user's report to a file does.
#include "output_rows.h"
#include "platform/kit/message_loop.h"

namespace {

const char* const reportScript =
    "FUNCTION Main( aRows, cFile )\r\n"
    "   LOCAL oRpt, nAt := 1\r\n"
    "   oRpt := TReport():New( { {|| \"Ventas por zona\" } }, { {|| \"EMPRESA\" } }, NIL, NIL, NIL, .F., "
    "NIL, "
    "NIL, .F., .F., cFile )\r\n"
    "   oRpt:AddColumn( TRColumn():New( { {|| \"Codigo\" } }, NIL, { {|| aRows[ nAt ][ 1 ] } }, 8, NIL, NIL, "
    ".F., NIL, NIL, NIL, NIL, NIL, oRpt ) )\r\n"
    "   oRpt:AddColumn( TRColumn():New( { {|| \"Nombre\" } }, NIL, { {|| aRows[ nAt ][ 2 ] } }, 20, NIL, "
    "NIL, "
    ".F., NIL, NIL, NIL, NIL, NIL, oRpt ) )\r\n"
    "   oRpt:AddColumn( TRColumn():New( { {|| \"Zona\" } }, NIL, { {|| aRows[ nAt ][ 4 ] } }, 4, NIL, NIL, "
    ".F., NIL, NIL, NIL, NIL, NIL, oRpt ) )\r\n"
    "   oRpt:AddColumn( TRColumn():New( { {|| \"Monto\" } }, NIL, { {|| aRows[ nAt ][ 3 ] } }, 14, "
    "{ \"999,999,999.99\" }, NIL, .T., NIL, NIL, NIL, NIL, NIL, oRpt ) )\r\n"
    "   oRpt:AddGroup( TRGroup():New( {|| aRows[ nAt ][ 4 ] }, {|| \"Zona \" + aRows[ nAt ][ 4 ] }, "
    "\"Total zona\", NIL, .F., oRpt ) )\r\n"
    "   oRpt:bSkip := {|n| nAt += n }\r\n"
    "   oRpt:Activate( NIL, {|| nAt <= Len( aRows ) } )\r\n"
    "RETURN oRpt:nPage\r\n";

// The rows, made once for each size; their fourth column is the zone, which changes every 500.
xb::Value rows(long long count) {
    static std::map<long long, xb::Value> made;
    return bench::salesRows(
        made, count, [](long long i) { return xb::Array{xb::Value(xb::Text(std::to_string(i / 500)))}; });
}

void textReport(benchmark::State& state) {
    bench::outputInstallation("report_text_rows");
    xb::Ref<script::TScript> s = bench::compiledScript(state, reportScript);
    if (!s) return;
    const xb::Value data = rows(state.range(0));
    const xb::Text file = "ventas.txt";
    for (auto _ : state) {
        std::vector<xb::Value> args{xb::Value(xb::Text()), data, xb::Value(file)};
        const xb::Value pages = script::TScript::Run(*s, xb::Args(args));
        if (!pages.isNumber() || pages.integer() < state.range(0) / 64) {
            state.SkipWithError("the report made too few pages");
            break;
        }
    }
    kit::processPending();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(textReport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
