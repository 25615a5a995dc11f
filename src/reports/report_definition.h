// TGENREP: a stored report held in memory while it is designed or run. Its row lives in
// ZUVEVAVAZU on the configuration data source; building the SQL, generating the program and
// reading and writing the definition text are the installation's report scripts' work, which the
// object hands over by name (EJECUTAR). The design window and its identification dialog are the
// object's own; the design steps and the run window are classes of their own, reached by name
// through the runtime.
//
// report_definition.cpp holds creation, loading and saving; report_definition_binding.cpp the
// script face, in the class's declaration order, the named values, the run values and TCQUERY.
#pragma once

#include "platform/xbase/runtime.h"
#include "script/script_class.h"

namespace reports {

class TGenRep : public script::TVxClass {
public:
    // Identity and texts. cScript (the parent's) ends as "ZUVEVAVAZU".
    xb::Field<xb::Value> cCodigo, cCodTab, cScope;
    xb::Field<xb::Value> cNameRep = xb::Value("REPORTE");
    xb::Field<xb::Value> cFileIni; // the legacy definition file, "" when the code can have none
    xb::Field<xb::Value> cMemo = xb::Value(xb::Text()), cParameter = xb::Value(xb::Text());
    xb::Field<xb::Value> cSql;
    xb::Field<xb::Value> cSelect = xb::Value(xb::Text()), cSqlWhere = xb::Value(xb::Text()),
                         cSqlOrderBy = xb::Value(xb::Text()), cSqlInnerJoin = xb::Value(xb::Text()),
                         cSqlGroupBy = xb::Value(xb::Text());
    xb::Field<xb::Value> cInnerJoin, cGroupBy = xb::Value(xb::Text());
    xb::Field<xb::Value> cCodigoOld; // the code of the stored row: a save finds the row by it
    xb::Field<xb::Value> cOrderRupt, cCodOrg, cHelp, cFileChm, cTitle, cSqlRun, cPrgBrowse;
    // Copies of the row.
    xb::Field<xb::Value> REP_CODIGO, REP_DESCRI, REP_TABLA, REP_APLICA, REP_GRUPO, REP_FECHA, REP_HORA,
        REP_CODADD;
    // Controls of the design dialogs.
    xb::Field<xb::Value> oTable, oREP_CODIGO, oREP_DESCRI, oREP_TABLA, oREP_APLICA, oREP_GRUPO, oBtnLink,
        oMemo, oRango, oCriterio, oRun;
    // Definition lists.
    xb::Field<xb::Value> aLinks, aAplica, aAddOn, aTablas, aBtn, aSelect, aCols, aOrderBy, aRango, aCriterio,
        aRuptura, aFilesRpt, aSet, aTitle, aCargo;
    xb::Field<xb::Value> nOption = xb::Value(0), nNumLbx, nFijar = xb::Value(3), nOut = xb::Value(1);
    xb::Field<xb::Value> oVxEdit, oTabDescri, oGruDescri, oWnd, oRepRun, oFrmRun;
    // lSave: what is in memory is what the row holds (or the new report was abandoned).
    xb::Field<xb::Value> lTable = xb::Value(false), lGroupBy = xb::Value(false), lSum = xb::Value(false),
                         lSave = xb::Value(false), lAppend = xb::Value(false), lLinks = xb::Value(true),
                         lDescend = xb::Value(false), lMenu = xb::Value(false);
    xb::Field<xb::Value> lQuery = xb::Value(false), lBrowse = xb::Value(false),
                         lCrystalDesign = xb::Value(false), lPdfFile = xb::Value(false),
                         lPdfView = xb::Value(false);
    xb::Field<xb::Value> bPostPrint;
    // Output permissions, one for each output of the run window.
    xb::Field<xb::Value> lPreview = xb::Value(true), lPrinter = xb::Value(true), lVentana = xb::Value(true),
                         lTxtWnd = xb::Value(true), lExcel = xb::Value(false), lDbf = xb::Value(true),
                         lHtml = xb::Value(false), lCrystalP = xb::Value(true), lCrystalW = xb::Value(true);
    xb::Field<xb::Value> bPostRun, uValue1, uValue2, uValue3, uValue4;
    // True once a save of this object has stored its row: abandoning the design of a new report
    // deletes its row only while this is false.
    xb::Field<xb::Value> lSaved = xb::Value(false);

    // ---- Creation, loading and saving (report_definition.cpp) ----
    xb::Value New(xb::Value code);
    xb::Value IniReport(const xb::Value& option, xb::Value code, const xb::Value& head);
    bool Save();
    void End();

    // ---- The design window (report_designer.cpp, report_identification.cpp) ----
    // The window over the program text; `init` runs once it shows: false closes it, true puts
    // up its bar.
    xb::Value EditReport(xb::Value init);
    // The identification dialog; `next` runs when it continues. True when it did.
    bool EditHead(xb::Value next);
    bool PutBar();
    // Ends the design window, asking first while what it shows is not saved; true when it ended.
    bool Close();

    // ---- The rest (report_definition_binding.cpp) ----
    xb::Value Load() { return xb::Value(); }
    void Changed();
    // A script gave a member of the definition a value: a different one is a change.
    void definitionAssigned(const xb::Value& before, const xb::Value& now);
    xb::Value OutPut(xb::Value p1, xb::Value p2);
    bool SetRango(const xb::Value& n, const xb::Value& from, const xb::Value& to, bool refresh);
    bool SetCriterio(const xb::Value& n, const xb::Value& value, const xb::Value& relation,
                     const xb::Value& logical);
    xb::Value PutPar(const xb::Value& name, xb::Value value);
    xb::Value GetPar(const xb::Value& name, xb::Value fallback);
    long long GetPosParam(const xb::Value& name);
    xb::Value Set(const xb::Value& name, const xb::Value& value);
    void GetTablas();
    bool BarPutFont();
    xb::Value ClassName() { return xb::Value("TGENREP"); }
    xb::Value otherMessage(xb::Symbol* message, xb::Args args);

    // The script of that name run with the report (and the values given after it).
    xb::Value runWithSelf(const char* script, std::vector<xb::Value> more = {});

private:
    bool migrate(const xb::Text& code);
    void endWindow();
    bool closingWindow_ = false; // the window ends through Close: its own close asks nothing
    // The design window has its bar: the identification dialog is no longer the design's first
    // step, so leaving it abandons nothing.
    bool barShown_ = false;
};

// TCQUERY: a query definition, a report object with the query's own row copies.
class TCQuery final : public TGenRep {
public:
    xb::Field<xb::Value> QRY_CODIGO, QRY_DESCRI, QRY_TABLA, QRY_APLICA, QRY_GRUPO, QRY_FECHA, QRY_HORA;
    xb::Field<xb::Value> oQRY_CODIGO, oQRY_DESCRI, oQRY_TABLA, oQRY_APLICA, oQRY_GRUPO;

    TCQuery() { lQuery = xb::Value(true); }
    xb::Value New();
    xb::Value End() { return xb::Value(this); }
};

// The legacy files of a code, "Report\" + code + extension; empty when the code could name a
// file outside that folder (a separator, a drive or "..").
xb::Text legacyFile(const xb::Text& code, const char* extension);

// The field of the next parameter criterion: "@" and the first two-digit number that no row of
// the criteria list uses yet.
xb::Text nextParameterField(const xb::Array& criteria);

} // namespace reports
