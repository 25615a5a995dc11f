// TDOCENC: the form of a document with a header and lines (an invoice, an order, a receipt). One
// header row of a table is shown in entry controls; a bar includes, consults, modifies, finds,
// voids, prints, lists and walks through the documents; one or more line grids (TDOCGRID) hold the
// lines of the header shown. The document's script makes it (DOCENC), binds its table (SetTable),
// adds its controls and grids (GridEdit) and activates it.
//
// Every column X of the header table is a member X of the document (the value being edited) with
// a twin X_ (the value as loaded); those, and any member a script assigns, belong to this document
// alone. A message the class does not define runs the function of that name in the document's
// script.
//
// The header is written before its first line, inside that line's transaction, and again when the
// document is saved from the bar; every line is saved on its own (document_grid_save.cpp).
//
// Its methods live in the files named in the sections below; document_header_binding.cpp
// registers the class.
#pragma once

#include "forms/own_members.h"
#include "platform/xbase/runtime.h"

#include <optional>

namespace data {
class TTable;
}
namespace script {
class TScript;
}

namespace documents {

class TDocEnc : public forms::OwnMembers {
public:
    TDocEnc() = default;

    // The members, in the class's declaration order.
    xb::Field<xb::Value> aKeys;
    xb::Field<xb::Value> aFields;
    xb::Field<xb::Value> aBtn;
    xb::Field<xb::Value> aGrids;
    xb::Field<xb::Value> aDataOrg;
    xb::Field<xb::Value> aIncremental;
    xb::Field<xb::Value> aScrollGets;
    xb::Field<xb::Value> aVxEdit;
    xb::Field<xb::Value> aBtnNew;
    xb::Field<xb::Value> aBtnEdit;
    xb::Field<xb::Value> aMemo;
    xb::Field<xb::Value> aFind;
    xb::Field<xb::Value> aDataTable;
    xb::Field<xb::Value> aSayGroup;
    xb::Field<xb::Value> aFieldsC = xb::Value(xb::Array{});
    xb::Field<xb::Value> oTable;
    xb::Field<xb::Value> oDb;
    xb::Field<xb::Value> oWnd;
    xb::Field<xb::Value> oDlg;
    xb::Field<xb::Value> oBar;
    xb::Field<xb::Value> oBrw;
    xb::Field<xb::Value> oBrwO;
    xb::Field<xb::Value> oScript;
    xb::Field<xb::Value> oControl;
    xb::Field<xb::Value> oFocus;
    xb::Field<xb::Value> oFontBtn;
    xb::Field<xb::Value> oExport;
    xb::Field<xb::Value> oScroll;
    xb::Field<xb::Value> oEditMemo;
    xb::Field<xb::Value> oFocusFind;
    xb::Field<xb::Value> oSayMsgErr;
    xb::Field<xb::Value> oGridFocus;
    xb::Field<xb::Value> oSayRecord;
    xb::Field<xb::Value> aBtnMnu = xb::Value(xb::Array{});
    xb::Field<xb::Value> cBtnList = xb::Value(xb::Text("xBrowse.bmp"));
    xb::Field<xb::Value> cTable;
    xb::Field<xb::Value> cCancel;
    xb::Field<xb::Value> cTitle;
    xb::Field<xb::Value> cFileEdit;
    xb::Field<xb::Value> cLoad;
    xb::Field<xb::Value> cAfterLoad;
    xb::Field<xb::Value> cView;
    xb::Field<xb::Value> cSql;
    xb::Field<xb::Value> cVarName;
    xb::Field<xb::Value> cPrimary;
    xb::Field<xb::Value> cWhere;
    xb::Field<xb::Value> cScript;
    xb::Field<xb::Value> cScope;
    xb::Field<xb::Value> cScopeF;
    xb::Field<xb::Value> cFieldList;
    xb::Field<xb::Value> cRepeat;
    xb::Field<xb::Value> cReport;
    xb::Field<xb::Value> cWhereRecord;
    xb::Field<xb::Value> cSqlDelete = xb::Value(xb::Text(""));
    xb::Field<xb::Value> uData;
    xb::Field<xb::Value> cIncluir;
    xb::Field<xb::Value> cConsultar;
    xb::Field<xb::Value> cModificar;
    xb::Field<xb::Value> cBuscar;
    xb::Field<xb::Value> cEliminar;
    xb::Field<xb::Value> cExport;
    xb::Field<xb::Value> cImport;
    xb::Field<xb::Value> cPreSave;
    xb::Field<xb::Value> cPostSave;
    xb::Field<xb::Value> cList;
    xb::Field<xb::Value> cSingular;
    xb::Field<xb::Value> cSayMsgErr;
    xb::Field<xb::Value> cWhereOpen;
    xb::Field<xb::Value> cScrFind = xb::Value(xb::Text("DOCFIND"));
    xb::Field<xb::Value> cCommit = xb::Value(xb::Text("DOCCOMMIT"));
    xb::Field<xb::Value> cScopeFind;
    xb::Field<xb::Value> cSetFind;
    xb::Field<xb::Value> cKey = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cIdFrm = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cFieldFile = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cTitleFile = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cFileRtf = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cFileRtfOld;
    xb::Field<xb::Value> cSqlIni;
    xb::Field<xb::Value> cSqlFin;
    xb::Field<xb::Value> cScope_Update;
    xb::Field<xb::Value> cFieldAud = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cFileEdt;
    xb::Field<xb::Value> cFileBrwZ = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cTextGroup = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cOnClose = xb::Value(xb::Text("ONCLOSE"));
    xb::Field<xb::Value> cFieldChkSum = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cDsnData;
    xb::Field<xb::Value> nFileMain = xb::Value(0);
    xb::Field<xb::Value> nTime;
    xb::Field<xb::Value> nOption;
    xb::Field<xb::Value> nContar;
    xb::Field<xb::Value> nBtnWidth;
    xb::Field<xb::Value> nBtnHeight;
    xb::Field<xb::Value> nCuerpo;
    xb::Field<xb::Value> nBtnStyle;
    xb::Field<xb::Value> nForms;
    xb::Field<xb::Value> nTop;
    xb::Field<xb::Value> nLeft;
    xb::Field<xb::Value> nWidth;
    xb::Field<xb::Value> nHeight;
    xb::Field<xb::Value> nGris;
    xb::Field<xb::Value> nRecno = xb::Value(0);
    xb::Field<xb::Value> nRecCount = xb::Value(0);
    xb::Field<xb::Value> lBar;
    xb::Field<xb::Value> lDesign;
    xb::Field<xb::Value> lMsgError;
    xb::Field<xb::Value> lActivated;
    xb::Field<xb::Value> lSaved;
    xb::Field<xb::Value> lIsDef;
    xb::Field<xb::Value> lPrint;
    xb::Field<xb::Value> lAutoEdit;
    xb::Field<xb::Value> lView;
    xb::Field<xb::Value> lFind;
    xb::Field<xb::Value> lFound;
    xb::Field<xb::Value> lOkJn;
    xb::Field<xb::Value> lValUnique;
    xb::Field<xb::Value> lAutoInc;
    xb::Field<xb::Value> lSavedDsn = xb::Value(false);
    xb::Field<xb::Value> lEOF = xb::Value(true);
    xb::Field<xb::Value> lBOF = xb::Value(false);
    xb::Field<xb::Value> lCancel = xb::Value(false);
    xb::Field<xb::Value> lCancelClic = xb::Value(false);
    xb::Field<xb::Value> lCreaRegIntRef = xb::Value(true);
    xb::Field<xb::Value> lRecordSeltor = xb::Value(true);
    xb::Field<xb::Value> lLock = xb::Value(false);
    xb::Field<xb::Value> lMsgErr = xb::Value(true);
    xb::Field<xb::Value> lOPENSIZE = xb::Value(false);
    xb::Field<xb::Value> lRegFiscal = xb::Value(false);
    xb::Field<xb::Value> lDsnData = xb::Value(true);
    xb::Field<xb::Value> lBtnText = xb::Value(false);
    xb::Field<xb::Value> lMdiBar = xb::Value(false);
    xb::Field<xb::Value> lBtnIncRun = xb::Value(false);
    xb::Field<xb::Value> lInc = xb::Value(true);
    xb::Field<xb::Value> lCon = xb::Value(true);
    xb::Field<xb::Value> lMod = xb::Value(true);
    xb::Field<xb::Value> lEli = xb::Value(true);
    xb::Field<xb::Value> lPrn = xb::Value(true);
    xb::Field<xb::Value> lAll = xb::Value(false);
    xb::Field<xb::Value> lCancelOff = xb::Value(false);
    xb::Field<xb::Value> uValue1;
    xb::Field<xb::Value> uValue2;
    xb::Field<xb::Value> uValue3;
    xb::Field<xb::Value> uValue4;
    xb::Field<xb::Value> bPostRun;
    xb::Field<xb::Value> bLostFocus;
    xb::Field<xb::Value> bGotFocus;
    xb::Field<xb::Value> NOTIFY;
    xb::Field<xb::Value> cOrderBy;

    // ---- Creation, members, publication and script dispatch (document_header.cpp) ----
    xb::Value New(const xb::Value& title, const xb::Value& varName, const xb::Value& layoutFile);
    xb::Value Get(const xb::Value& names);
    xb::Value Set(const xb::Value& name, xb::Value value);
    xb::Value Add(const xb::Value& name, xb::Value value);
    xb::Value IsDef(const xb::Value& name);
    xb::Value GetValue(const xb::Value& fields);
    xb::Value SetValue(xb::Value target, xb::Value value);
    xb::Value Prepare();
    xb::Value SetScript(const xb::Value& name);
    xb::Value RunScript(const xb::Value& function, xb::Value second, xb::Value third);
    xb::Value IsFunction(const xb::Value& name);
    xb::Value Mensaje(const xb::Value& text, const xb::Value& title);
    xb::Value MensajeErr(const xb::Value& text, const xb::Value& title);
    xb::Value SetMsg(xb::Value text);
    xb::Value ONCLOSE();
    xb::Value Inspect();
    xb::Value KillForms();
    xb::Value HandleEvent(xb::Args args);
    // The state (nOption) as a number, 0 when unset.
    long long option();
    void setOption(long long value);
    // The member of a column (or any member) by name, NIL when the document has none.
    xb::Value columnMember(const xb::Text& name);
    // New's steps: the members' defaults, and the layout file placed.
    void takeDefaults(const xb::Value& title);
    xb::Text layoutFileOf(const xb::Value& layoutFile);
    // LoadData's entry into a state: a blank new document, or the document read.
    void enterLoadedState(long long state, const xb::Value& where);
    // The bound script with its functions (fetched again when it has none), or null.
    script::TScript* boundScript();
    // A hook run through RunScript when it is set: whether it allows (true when it is not set).
    bool hookAllows(const xb::Value& hook);
    // The script's function of that name run with these arguments; a missing one is reported.
    xb::Value runFunctionOf(const xb::Text& name, xb::Args args);

    // ---- The table, loading a document and its numbering (document_header_table.cpp) ----
    xb::Value SetTable(const xb::Value& table, const xb::Value& primary, const xb::Value& where,
                       const xb::Value& u4, const xb::Value& join, const xb::Value& connection,
                       const xb::Value& orderBy, const xb::Value& last);
    xb::Value SetScope(const xb::Value& scope, const xb::Value& scopeF);
    xb::Value GetWhere(const xb::Value& fields);
    xb::Value GetMax(const xb::Value& field, const xb::Value& where);
    xb::Value LoadData(const xb::Value& option, const xb::Value& u2, const xb::Value& u3,
                       const xb::Value& where);
    xb::Value UpDateFromTable();
    xb::Value SeekTable(const xb::Value& table, const xb::Value& control, const xb::Value& field,
                        xb::Value value, const xb::Value& fieldGet, const xb::Value& say,
                        const xb::Value& andWhere);
    xb::Value Repeat(const xb::Value& field);
    xb::Value RunRepeat();
    xb::Value SetIncremental(const xb::Value& field, xb::Value where, xb::Value minimum);
    xb::Value BuildIncremental(const xb::Value& field, const xb::Value& where, xb::Value minimum);
    // What a load changes (state, column members, conditions, memo and file numbers), kept so
    // that a load its hooks refuse gives it back.
    struct LoadSnapshot;
    LoadSnapshot takeLoadSnapshot();
    void restoreLoadSnapshot(const LoadSnapshot& snapshot);
    void refreshControls();
    void readDocument(const xb::Text& where);
    void reloadLines();
    void refreshFolders(bool everyFolder); // the first folder's pages, or every folder's, re-run their whens
    void focusAfterLoad();

    // ---- The window, activation, focus, layout and closing (document_header_window.cpp) ----
    xb::Value Windows(const xb::Value& top, const xb::Value& left, const xb::Value& height,
                      const xb::Value& width);
    xb::Value Activate(xb::Value init, xb::Value valid);
    xb::Value GridEdit(xb::Value table, xb::Value linkHead, xb::Value linkGrid, xb::Value sql,
                       xb::Value scope, xb::Value orderBy, xb::Value dialog);
    xb::Value FindGet(xb::Value dialog, const xb::Value& grid);
    xb::Value SetFocusBtn(const xb::Value& name);
    xb::Value GotFocus(const xb::Value& noWindow);
    xb::Value LostFocus();
    xb::Value Say(xb::Value row, xb::Value col, const xb::Value& text, xb::Value clrText, xb::Value clrPane,
                  const xb::Value& font, const xb::Value& u7, const xb::Value& u8, xb::Value align);
    xb::Value ScrollGet(xb::Value table, xb::Value file, xb::Value exclude, xb::Value window, xb::Value u5,
                        xb::Value font, xb::Value style);
    xb::Value LinkEdit(xb::Value form);
    xb::Value SETOPENSIZE(const xb::Value& on);
    xb::Value OPENSIZE();
    xb::Value SetColorBar(xb::Value clrText, xb::Value clrPane);
    xb::Value Close();
    xb::Value End();
    // The steps of Activate.
    void activateGrids();
    void prepareDialogControls();
    void activateDialog();
    void placeGrids();
    void activateWindow(const xb::Value& init, const xb::Value& valid);
    void bindFocusNotices();
    // The child's on-init (the script's hook, the bar, size and showing) and the dialog's fit.
    bool windowInit(const xb::Value& init);
    void fitDialog();
    bool ended_ = false;         // End has run
    bool closeAllowed_ = false;  // the window's valid has let the dialog close
    bool closingWindow_ = false; // the window is closing (End need not end it)

    // ---- Memo, attachments, locks and printing (document_header_memo.cpp) ----
    xb::Value SetMemo(const xb::Value& field, xb::Value title, xb::Value u3, xb::Value u4, xb::Value u5,
                      xb::Value u6);
    xb::Value EditMemo();
    xb::Value SetAdjuntos(const xb::Value& field, xb::Value title, const xb::Value& table);
    xb::Value EditFile();
    xb::Value CTOMEMO(xb::Args args);
    bool ownsControl(const xb::Value& control);
    xb::Value LockTable();
    xb::Value UnLockTable();
    xb::Value Printer(xb::Args args);
    xb::Value RunExport();
    xb::Value SetExport(const xb::Value& target, const xb::Value& exportAs, xb::Value import);
    xb::Value lockHolder;     // the table object holding the write lock that LockTable took
    xb::Text attachmentTable; // the table of the attached files (SetAdjuntos)

    // ---- The bar, its buttons and the keys (document_header_bar.cpp) ----
    xb::Value PutBar();
    xb::Value BtnPaint();
    xb::Value AddBtn(const xb::Value& bitmap, const xb::Value& tooltip, const xb::Value& when,
                     const xb::Value& action, const xb::Value& letter, const xb::Value& u6,
                     const xb::Value& chord, const xb::Value& u8);
    xb::Value AddBtnEdit(const xb::Value& bitmap, const xb::Value& tooltip, const xb::Value& when,
                         const xb::Value& action, const xb::Value& letter, const xb::Value& u6,
                         const xb::Value& chord, const xb::Value& u8);
    xb::Value BtnSetMnu(xb::Value name, xb::Value u2, xb::Value u3, xb::Value u4, xb::Value u5);
    xb::Value BtnCancelOff();
    xb::Value RefreshBtn1(const xb::Value& names);
    xb::Value SetKey(xb::Value key, xb::Value action);
    xb::Value RunKey(const xb::Value& key);
    // Runs the bar row's action when the row is shown and enabled now, as a click would; whether
    // it ran.
    bool runBarRow(std::size_t n);
    // The steps of RunKey.
    xb::Value keyTableEntry(long long key);
    void runKeyTableEntry(const xb::Value& entry);
    void runChord(const xb::Text& pending, long long key);
    void cancelOnEscape();
    void runLetter(long long key);
    // The steps of PutBar.
    xb::Array defaultBarRows();
    void placeScriptButtons(xb::Array& rows);
    void enableBarRows(xb::Array& rows);
    void makeBarButtons(const xb::Array& rows, const xb::Value& bar, const xb::Value& pane);
    void withMenu(const xb::Value& button, const xb::Value& menu, const xb::Text& tip, xb::Value& titleFont);

    // ---- Moving through the documents, counting and finding them (document_header_moves.cpp) ----
    xb::Value Skip(const xb::Value& rows);
    xb::Value Primero(const xb::Value& last, const xb::Value& where);
    xb::Value GetWhereMax(const xb::Value& fields, const xb::Value& where, const xb::Value& max);
    xb::Value RECCOUNT(const xb::Value& count);
    xb::Value IsData();
    xb::Value Find();
    xb::Value CancelFind();
    xb::Value ListBrw(const xb::Value& where, const xb::Value& fileBrw, xb::Value title, const xb::Value& u4,
                      const xb::Value& u5);

    // ---- Saving, cancelling and deleting a document (document_header_save.cpp) ----
    xb::Value Presave(const xb::Value& save);
    xb::Value Save();
    // The steps of Save, over the save under way.
    struct HeaderSave;
    void releaseHeaderLock();
    void saveHeaderMemo();
    std::optional<bool> appendHeaderRow(HeaderSave& run);
    void fillHeaderRow(data::TTable& t);
    bool commitHeaderRow(HeaderSave& run);
    void headerWritten(const HeaderSave& run);
    xb::Value ValUnique(xb::Value value, const xb::Value& field, const xb::Value& showMessage,
                        const xb::Value& message);
    xb::Value ChkIntRef();
    xb::Value Cancel(const xb::Value& run);
    xb::Value PreDelete();
    xb::Value Delete();
    // The key of the header row this document inserted itself: the one row under its key that a
    // new header's save takes as its own. A line save that finds the row undone forgets it, and
    // so does every new document.
    xb::Array writtenKey;
    void forgetWrittenHeader() { writtenKey = xb::Array{}; }
    // The document's connection, live: one that its server dropped is replaced by the new
    // connection of the document's data source (the data layer connects again), so that the
    // document saves again after a dropped connection.
    xb::Value liveConnection();

    // A message the class does not define: "_X" assigns the document's own member X; any other
    // runs the script's function of that name.
    xb::Value otherMessage(xb::Symbol* message, xb::Args args);
};

// The documents that are open, in creation order: {number, public name, document}.
xb::Array& documentList();
// A text shown to the user, through MI with its message number.
xb::Text headerMessage(const xb::Text& text, int number);
// The record label's text: " Registro " (MI 613), then "R:" the number shown "/" the count.
xb::Value recordText(TDocEnc& doc);

void bindDocumentHeader(xb::Runtime& runtime);

} // namespace documents
