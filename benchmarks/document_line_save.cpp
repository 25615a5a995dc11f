// Saving one new line of an invoice that holds 4 lines (the line is the 5th) and of one that holds
// 499 (the 500th), measured in the same run (target: the 500th at most 3 times the 5th). A save is
// the line's whole road through the document's grid: its transaction, the item drawn, the row
// written, read back and audited, the totals and the next line started. Between saves, outside the
// timing, the line saved is deleted and the grid reads its lines again, so that every save finds
// the same document. Needs the server that ./bench starts.
#include "bench_server.h"
#include "data/bind.h"
#include "documents/documents.h"
#include "forms/forms.h"
#include "installation.h"
#include "lists/lists.h"
#include "platform/host/environment.h"
#include "platform/sql/bind.h"
#include "ui/ui.h"

#include <benchmark/benchmark.h>
#include <fstream>

namespace {

bool yes(const xb::Value& v) {
    return v.isLogical() && v.logical();
}

bool ready() {
    static const bool made = bench::prepare(
        {"DROP DATABASE IF EXISTS doccfg", "DROP DATABASE IF EXISTS docemp", "CREATE DATABASE doccfg",
         "CREATE DATABASE docemp", bench::dictionaryTable("doccfg"),
         "INSERT INTO doccfg.VXTABLAS VALUES ('0030', 'FACTURAS', '<', '01', 'FAC_NUMERO', 'Facturas', "
         "'Factura', 0), ('0031', 'FACTURAS_LIN', '<', '01', 'LIN_NUMERO,LIN_ITEM', 'Lineas', 'Linea', 0), "
         "('0016', 'VXLINK', 'DOCCFG', '01', '', 'Vinculos', 'Vinculo', 0), ('0017', 'VXPROGRA', 'DOCCFG', "
         "'01', 'PRG_CODIGO', 'Programas', 'Programa', 0)",
         "CREATE TABLE doccfg.VXPROGRA (PRG_CODIGO CHAR(20) PRIMARY KEY, PRG_TEXTO LONGTEXT)",
         "CREATE TABLE doccfg.VXLINK (LNK_TABLES CHAR(20), LNK_FIELDS CHAR(60), LNK_TABLED CHAR(20), "
         "LNK_FIELDD CHAR(60), LNK_SETS CHAR(60), LNK_SETD CHAR(60), LNK_UPDATE TINYINT, LNK_DELETE TINYINT, "
         "LNK_RUN TINYINT)",
         "CREATE TABLE docemp.facturas (fac_numero INT PRIMARY KEY, fac_codcli CHAR(6), fac_total "
         "DECIMAL(12,2) DEFAULT 0) ENGINE=InnoDB",
         "INSERT INTO docemp.facturas VALUES (1, 'C001', 0), (2, 'C001', 0)",
         "CREATE TABLE docemp.facturas_lin (lin_numero INT, lin_item INT, lin_codpro CHAR(6), lin_cantid "
         "DECIMAL(10,2), lin_monto DECIMAL(12,2), PRIMARY KEY (lin_numero, lin_item)) ENGINE=InnoDB",
         "INSERT INTO docemp.facturas_lin SELECT 1, seq, 'P01', seq % 7 + 1, seq % 7 + 1 FROM seq_1_to_4",
         "INSERT INTO docemp.facturas_lin SELECT 2, seq, 'P01', seq % 7 + 1, seq % 7 + 1 FROM seq_1_to_499"});
    return made;
}

// The document's script: the invoice in modify with its grid of lines (no window: the road of a
// line is the same), a line typed into its members and saved, and the line taken away again.
void prepareFolder(const std::filesystem::path& folder) {
    bench::writeDataSources(folder, "DOCCFG", "DOCEMP");
    std::filesystem::create_directories(folder / "SCRIPT");
    std::filesystem::create_directories(folder / "TEMP");
    std::ofstream(folder / "SCRIPT" / "FACBENCH.SCR")
        << "FUNCTION Main(nNumber)\r\n"
           "   LOCAL oDoc := DOCENC('Factura', 'oFact', ''), oGrid, oCol\r\n"
           "   oDoc:SetTable('FACTURAS', 'FAC_NUMERO', 'FAC_NUMERO=' + LTrim(Str(nNumber)))\r\n"
           "   oGrid := oDoc:GridEdit('FACTURAS_LIN', 'FAC_NUMERO', 'LIN_NUMERO', NIL, NIL, 'LIN_ITEM')\r\n"
           "   oGrid:cItem := 'LIN_ITEM'\r\n"
           "   oGrid:cPrimary := 'LIN_NUMERO,LIN_ITEM'\r\n"
           "   oGrid:AddCol('LIN_ITEM')\r\n"
           "   oGrid:AddCol('LIN_CODPRO')\r\n"
           "   oGrid:AddCol('LIN_CANTID')\r\n"
           "   oCol := oGrid:AddCol('LIN_MONTO')\r\n"
           "   oCol:lTotal := .T.\r\n"
           "   oDoc:LoadData(3)\r\n"
           "RETURN oDoc\r\n"
           "FUNCTION LOAD(oDoc)\r\n"
           "RETURN .T.\r\n"
           "FUNCTION SAVELINE(oDoc)\r\n"
           "   LOCAL oGrid := oDoc:aGrids[1]\r\n"
           "   oGrid:NewItem(.T.)\r\n"
           "   oGrid:Set('LIN_CODPRO', 'P02   ', .T.)\r\n"
           "   oGrid:Set('LIN_CANTID', 3, .T.)\r\n"
           "   oGrid:Set('LIN_MONTO', 3, .T.)\r\n"
           "RETURN oGrid:IsFinish(.T.)\r\n"
           "FUNCTION TAKEBACK(oDoc, nLines)\r\n"
           "   LOCAL oGrid := oDoc:aGrids[1]\r\n"
           "   OPENODBC('DOCEMP'):Execute('DELETE FROM facturas_lin WHERE lin_numero=' + "
           "LTrim(Str(oDoc:FAC_NUMERO)) + "
           "' AND lin_item>' + LTrim(Str(nLines)))\r\n"
           "   oGrid:NewJob(0)\r\n"
           "RETURN oGrid:RecCount() == nLines\r\n";
}

void saveLine(benchmark::State& state, long long number, long long lines) {
    if (!ready()) return bench::skipWithoutServer(state);
    host::setEnvironmentVariable("QT_QPA_PLATFORM", "offscreen");
    bench::Installation installation("document_line_save", prepareFolder);
    xb::Runtime& rt = installation.runtime();
    ui::bindUi(rt);
    sql::bindSql(rt);
    data::bindData(rt);
    forms::bindForms(rt);
    lists::bindLists(rt);
    documents::bindDocuments(rt);
    bench::connectDataSources(rt, "DOCCFG", "DOCEMP");
    std::vector<xb::Value> args{xb::Value(xb::Text("FACBENCH")), xb::Value(number)};
    xb::Value doc = rt.call("EJECUTAR", xb::Args(args));
    if (!doc.isObject()) return state.SkipWithError("the document script did not run");
    std::vector<xb::Value> save{xb::Value(xb::Text("FACBENCH")), xb::Value(xb::Text("SAVELINE")), doc};
    std::vector<xb::Value> back{xb::Value(xb::Text("FACBENCH")), xb::Value(xb::Text("TAKEBACK")), doc,
                                xb::Value(lines)};
    if (!yes(rt.call("RUNFUNC", xb::Args(back)))) return state.SkipWithError("the invoice has not its lines");
    for (auto _ : state) {
        if (!yes(rt.call("RUNFUNC", xb::Args(save)))) state.SkipWithError("the line was not saved");
        state.PauseTiming();
        if (!yes(rt.call("RUNFUNC", xb::Args(back)))) state.SkipWithError("the line was not taken back");
        state.ResumeTiming();
    }
    std::vector<xb::Value> end;
    rt.send(doc, "End", xb::Args(end));
}

void saveLine5(benchmark::State& state) {
    saveLine(state, 1, 4);
}

void saveLine500(benchmark::State& state) {
    saveLine(state, 2, 499);
}

} // namespace

BENCHMARK(saveLine5)->Unit(benchmark::kMillisecond)->MinTime(1)->UseRealTime();
BENCHMARK(saveLine500)->Unit(benchmark::kMillisecond)->MinTime(1)->UseRealTime();
