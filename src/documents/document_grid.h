// TDOCGRID: the lines of a document, the rows of a line table that belong to the header row of a
// TDOCENC, shown and edited in place in a data grid over an array of rows. The document's script
// makes it with the header's GridEdit and adds its columns (AddCol, each a TDOCGRIDCOL); the header
// activates it. The grid copies the header's key into its link fields, reads the document's lines
// with one query (aData: the cells shown, one per column; aDataQuery: the rows as read, one value
// per field), and saves each line on its own as soon as its last editable cell is left.
//
// Every field X of the line table is a member X (current value) with a twin X_ (as loaded); those,
// and any member a script assigns, belong to this grid alone. A message the class does not define
// runs the function of that name in the grid's script.
//
// Its methods live in the files named in the sections below; document_grid_binding.cpp registers
// the class.
#pragma once

#include "forms/own_members.h"
#include "platform/xbase/runtime.h"

namespace ui {
class TXBrowse;
}

namespace documents {

class TDocGrid : public forms::OwnMembers {
public:
    TDocGrid() = default;

    // Objects.
    xb::Field<xb::Value> oTable;
    xb::Field<xb::Value> oDb;
    xb::Field<xb::Value> oBrw;
    xb::Field<xb::Value> oScript;
    xb::Field<xb::Value> oHead;
    xb::Field<xb::Value> oFont;
    xb::Field<xb::Value> oFontH;
    xb::Field<xb::Value> oFontF;
    xb::Field<xb::Value> oFontBtn;
    xb::Field<xb::Value> oSayOpc;
    xb::Field<xb::Value> oEditMemo;
    xb::Field<xb::Value> oFocus;
    xb::Field<xb::Value> oDlg;

    // State.
    xb::Field<xb::Value> uEdit;
    xb::Field<xb::Value> nOption;
    xb::Field<xb::Value> nOptionOld = xb::Value(-1);
    xb::Field<xb::Value> nColEdit = xb::Value(1);
    xb::Field<xb::Value> nLineGet = xb::Value(0);
    xb::Field<xb::Value> nRowSel;
    xb::Field<xb::Value> nLastKey = xb::Value(0);
    xb::Field<xb::Value> nArrayAt;
    xb::Field<xb::Value> nAtData = xb::Value(1);
    xb::Field<xb::Value> nFileMain = xb::Value(0);
    xb::Field<xb::Value> nId = xb::Value(0);
    xb::Field<xb::Value> nTime = xb::Value(0);
    xb::Field<xb::Value> cKey = xb::Value(xb::Text(""));
    xb::Field<xb::Value> lEdit = xb::Value(false);
    xb::Field<xb::Value> lEof;
    xb::Field<xb::Value> lBof = xb::Value(true);
    xb::Field<xb::Value> lMsgError = xb::Value(false);
    xb::Field<xb::Value> lShowMsgErr = xb::Value(false);
    xb::Field<xb::Value> lLockHead;
    xb::Field<xb::Value> lEnd = xb::Value(true);
    xb::Field<xb::Value> lShow = xb::Value(false);

    // Layout.
    xb::Field<xb::Value> nHeaderLines = xb::Value(1);
    xb::Field<xb::Value> nBtnWidth;
    xb::Field<xb::Value> nBtnHeight;
    xb::Field<xb::Value> nCuerpo;
    xb::Field<xb::Value> nBtnStyle;
    xb::Field<xb::Value> nTotalWidth = xb::Value(0);
    xb::Field<xb::Value> nMargin = xb::Value(60);
    xb::Field<xb::Value> aSize;
    xb::Field<xb::Value> aBtnSize;
    xb::Field<xb::Value> nStyle = xb::Value(1);
    xb::Field<xb::Value> nMarqueeStyle = xb::Value(2);
    xb::Field<xb::Value> nColDividerStyle = xb::Value(0);
    xb::Field<xb::Value> nRowDividerStyle = xb::Value(1);
    xb::Field<xb::Value> lColDividerComplete = xb::Value(false);
    xb::Field<xb::Value> lHScroll = xb::Value(false);
    xb::Field<xb::Value> lSwapCol = xb::Value(false);
    xb::Field<xb::Value> cBrwWidth = xb::Value(xb::Text(""));

    // Colours.
    xb::Field<xb::Value> nGris;
    xb::Field<xb::Value> nClrPane1;
    xb::Field<xb::Value> nClrPane2;
    xb::Field<xb::Value> nClrPane3 = xb::Value(0);
    xb::Field<xb::Value> nClrText = xb::Value(0);
    xb::Field<xb::Value> nClrText1 = xb::Value(0);
    xb::Field<xb::Value> nClrText2 = xb::Value(0);
    xb::Field<xb::Value> nClrText3 = xb::Value(0);
    xb::Field<xb::Value> nClrText4 = xb::Value(0);
    xb::Field<xb::Value> nClrText5 = xb::Value(0);
    xb::Field<xb::Value> cClrText;
    xb::Field<xb::Value> cClrText1 = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cClrText2 = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cClrText3 = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cClrText4 = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cClrText5 = xb::Value(xb::Text(""));
    xb::Field<xb::Value> nClrFind = xb::Value(16711680);
    xb::Field<xb::Value> nRecSelColor;
    xb::Field<xb::Value> nClrPaneH;
    xb::Field<xb::Value> nClrTextH;
    xb::Field<xb::Value> nClrPaneF;
    xb::Field<xb::Value> nClrTextF;
    xb::Field<xb::Value> bClrHeader;
    xb::Field<xb::Value> bClrFooter;
    xb::Field<xb::Value> bClrText;

    // Data.
    xb::Field<xb::Value> aCols = xb::Value(xb::Array{});
    xb::Field<xb::Value> aData;
    xb::Field<xb::Value> aDataQuery = xb::Value(xb::Array{});
    xb::Field<xb::Value> aFields;
    xb::Field<xb::Value> aFieldGrid = xb::Value(xb::Array{});
    xb::Field<xb::Value> aLineBack;
    xb::Field<xb::Value> aDataGet = xb::Value(xb::Array{});
    xb::Field<xb::Value> aColsSave;
    xb::Field<xb::Value> aCargo = xb::Value(xb::Array{});
    xb::Field<xb::Value> aMemo;
    xb::Field<xb::Value> nMaxItems = xb::Value(0);
    xb::Field<xb::Value> nItemAdd = xb::Value(1);

    // Query.
    xb::Field<xb::Value> cTable;
    xb::Field<xb::Value> cSql;
    xb::Field<xb::Value> cSqlData = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cSqlDataQuery;
    xb::Field<xb::Value> cOrderBy;
    xb::Field<xb::Value> cScope;
    xb::Field<xb::Value> cLinkHead;
    xb::Field<xb::Value> cLinkGrid;
    xb::Field<xb::Value> cPrimary;
    xb::Field<xb::Value> cPrimaryItem = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cItem;
    xb::Field<xb::Value> cItem_A;
    xb::Field<xb::Value> cFieldChar;
    xb::Field<xb::Value> cWhere;
    xb::Field<xb::Value> cKeyAudita;
    xb::Field<xb::Value> cDataAudita;
    xb::Field<xb::Value> cDataHead;
    xb::Field<xb::Value> cFieldFile;
    xb::Field<xb::Value> cFieldAud = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cDeleteUpdate;

    // Scripts.
    xb::Field<xb::Value> cScript = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cLoad;
    xb::Field<xb::Value> cTotal;
    xb::Field<xb::Value> cPreSave;
    xb::Field<xb::Value> cPostSave;
    xb::Field<xb::Value> cPreDelete = xb::Value(xb::Text(""));
    xb::Field<xb::Value> cPostDelete;
    xb::Field<xb::Value> cDelete;
    xb::Field<xb::Value> cMemo;
    xb::Field<xb::Value> cView = xb::Value(xb::Text("GRIDVIEW"));
    xb::Field<xb::Value> cPrint;
    xb::Field<xb::Value> cCommit = xb::Value(xb::Text("GRIDCOMMIT"));
    xb::Field<xb::Value> cFileEdit;

    // Words.
    xb::Field<xb::Value> cIncluir;
    xb::Field<xb::Value> cModificar;
    xb::Field<xb::Value> cConsular;
    xb::Field<xb::Value> cEliminar;
    xb::Field<xb::Value> cRegistro;

    // Buttons.
    xb::Field<xb::Value> aBtn;
    xb::Field<xb::Value> aBtnNew = xb::Value(xb::Array{});
    xb::Field<xb::Value> aBtnEdit = xb::Value(xb::Array{});

    // Blocks.
    xb::Field<xb::Value> bWhen;
    xb::Field<xb::Value> bValid;
    xb::Field<xb::Value> bChange;
    xb::Field<xb::Value> bDataDel; // the text of the delete question, when a block

    // Switches.
    xb::Field<xb::Value> lView = xb::Value(true);
    xb::Field<xb::Value> lFind = xb::Value(true);
    xb::Field<xb::Value> lPrint = xb::Value(false);
    xb::Field<xb::Value> lBar = xb::Value(false);
    xb::Field<xb::Value> lBtnBrow = xb::Value(true);
    xb::Field<xb::Value> lTotal = xb::Value(false);
    xb::Field<xb::Value> lIsDef;
    xb::Field<xb::Value> lAskDelete = xb::Value(true);
    xb::Field<xb::Value> lAuditaEliMod = xb::Value(false);
    xb::Field<xb::Value> lInc;
    xb::Field<xb::Value> lMod;
    xb::Field<xb::Value> lEli;
    xb::Field<xb::Value> lCon;
    xb::Field<xb::Value> lGetRowData = xb::Value(true);
    xb::Field<xb::Value> lInc_Auditar = xb::Value(true);
    xb::Field<xb::Value> lViewArray = xb::Value(false);
    xb::Field<xb::Value> lSwapLine = xb::Value(false);
    xb::Field<xb::Value> lLostFocus = xb::Value(true);
    xb::Field<xb::Value> lCreaRegIntRef = xb::Value(true);

    // ---- Creation, members, publication, scripts and the short methods (document_grid.cpp) ----
    xb::Value New(const xb::Value& head, const xb::Value& table, xb::Value linkHead,
                  const xb::Value& linkGrid, const xb::Value& sql, const xb::Value& scope,
                  const xb::Value& orderBy, const xb::Value& dialog);
    xb::Value AddCol(const xb::Value& field, xb::Value nameAs, const xb::Value& pos);
    xb::Value InsertCol(const xb::Value& field, xb::Value u2, const xb::Value& pos, const xb::Value& after);
    xb::Value GetCol(const xb::Value& field, const xb::Value& showMessage);
    xb::Value GetPosAt(const xb::Value& field);
    xb::Value SetColPos(const xb::Value& field);
    xb::Value FieldPos(const xb::Value& field);
    xb::Value Set(const xb::Value& name, xb::Value value, const xb::Value& cell);
    xb::Value Get(const xb::Value& name);
    xb::Value SetV(const xb::Value& name, xb::Value value);
    xb::Value GetV(const xb::Value& name);
    xb::Value IsDef(const xb::Value& name);
    xb::Value Replace(const xb::Value& field, xb::Value value, const xb::Value& set);
    xb::Value GetTotalWidth();
    xb::Value CalcWidth(const xb::Value& a, const xb::Value& b);
    xb::Value SetSize();
    xb::Value GRIDGETSIZE(xb::Args args);
    xb::Value SetScope(const xb::Value& scope, xb::Value option);
    xb::Value SetScript(const xb::Value& script);
    xb::Value SetFontHead(xb::Value font);
    xb::Value SetFontFooter(xb::Value font);
    xb::Value SetColorHead(const xb::Value& clrText, const xb::Value& clrPane, const xb::Value& font);
    xb::Value Prepare();
    xb::Value RunScript(const xb::Value& function, xb::Value second, xb::Value third);
    xb::Value Mensaje(const xb::Value& text);
    xb::Value MensajeErr(xb::Value text, xb::Value title);
    xb::Value Print();
    xb::Value View();
    xb::Value SwapLineUp();
    xb::Value SwapLineDown();
    xb::Value GridRefresca();
    xb::Value RestorePar();
    xb::Value Inspect();
    xb::Value BRWREFRESCAR();
    xb::Value WBrowse();
    xb::Value COUNT(const xb::Value& fields);
    xb::Value SetFocus();
    xb::Value HandleEvent(xb::Args args);
    xb::Value End();
    // The grid's own pieces: the name of its script (its own, else the header's, else the running
    // one), the structure or the rows of a statement on its connection without the exclusion
    // filter, the default button rows, and the row the grid stands on before its control exists.
    xb::Text scriptName();
    xb::Value openStructure(const xb::Text& sql);
    xb::Value queryRows(const xb::Text& sql);
    void defaultButtons();
    long long rowAt_ = 1;

    // ---- The lines: the key condition, reading, moving, new and opened lines, totals
    // (document_grid_lines.cpp) ----
    xb::Value GetWhere(const xb::Value& fields, const xb::Value& item);
    xb::Value NewJob(xb::Value option, const xb::Value& empty);
    xb::Value LoadData();
    xb::Value Skip(const xb::Value& rows);
    xb::Value Change(const xb::Value& change);
    xb::Value LoadRecord(const xb::Value& row);
    xb::Value Append();
    xb::Value NewItem(const xb::Value& isNew);
    xb::Value Open();
    xb::Value Recno();
    xb::Value Goto(const xb::Value& row);
    xb::Value RecCount();
    xb::Value Eof();
    xb::Value Bof();
    xb::Value Gotop();
    xb::Value GoBottom();
    xb::Value CalCols();
    xb::Value ShowTotal();
    xb::Value GetTotal(const xb::Value& field);
    xb::Value ColCalc(const xb::Value& field);
    xb::Value CalculeRow(const xb::Value& block);
    xb::Value ChkRecord();
    xb::Value SetMemo(const xb::Value& field, const xb::Value& title, xb::Value u3, xb::Value u4,
                      xb::Value u5, xb::Value u6);
    xb::Value SetAdjuntos(const xb::Value& field, const xb::Value& title, const xb::Value& u3,
                          const xb::Value& table);
    xb::Value NewMemo(const xb::Value& number);

    // ---- Activation, focus and the double click (document_grid_window.cpp) ----
    xb::Value Activate();
    // The steps of Activate, over the grid control it made.
    void styleControl(ui::TXBrowse& b);
    void pairColumns(ui::TXBrowse& b);
    void bindControlBlocks(ui::TXBrowse& b);
    void dressColumns(ui::TXBrowse& b);
    void createControl(ui::TXBrowse& b);
    xb::Text defaultLineKey();
    xb::Value GotFocus();
    xb::Value DocGotFocus();
    xb::Value DocLostFocus();
    xb::Value BrwGotFocus();
    xb::Value BrwLostFocus();
    xb::Value RunDblClick();
    xb::Value RunOff(xb::Value value);

    // ---- The buttons and the editing state (document_grid_buttons.cpp) ----
    xb::Value AddBtn(xb::Value bitmap, const xb::Value& tooltip, const xb::Value& when,
                     const xb::Value& action, const xb::Value& letter, const xb::Value& chord);
    xb::Value CreateBtn(const xb::Value& parent);
    xb::Value PutBar();
    xb::Value AdjustBtn(const xb::Value& forWhen);
    xb::Value Edit(const xb::Value& edit);
    xb::Value CancelEdit(const xb::Value& adjust);
    xb::Value Cancel(const xb::Value& button);
    xb::Value OpcSay();
    // The rows completed at activation; whether a row's button may run now (enabled, and shown
    // when it has a control); a modified line put back as read, members and totals too.
    void completeButtons();
    bool buttonRuns(const xb::Value& buttonRow);
    void restoreLine();
    // Browsing, Enter on a row opens that line (for a user who may modify lines); editing, Enter
    // is the cell's.
    void enterOpensLine(bool browsing);

    // ---- Keys, logical cells, finding and row colours (document_grid_keys.cpp) ----
    xb::Value KeyBoard(const xb::Value& key);
    xb::Value RunKey(const xb::Value& key);
    xb::Value GetColEdit();
    xb::Value ItemSelect();
    xb::Value SetFind(const xb::Value& on);
    xb::Value DbSeek(const xb::Value& u1, const xb::Value& value, const xb::Value& u3);
    xb::Value Find();
    xb::Value ColorFind();
    xb::Value SetColor();
    xb::Value GridColorText();
    // The grid control's character handler: RunKey for a character, which is a letter or sign
    // and never a key code (120 is "x" there, not F9; 17 and 18 are Ctrl+Q and Ctrl+R).
    xb::Value KeyCharacter(const xb::Value& key);
    bool characterRoad_ = false;
    // The find's end, by its seek or by Esc in its editor: the cells leave the find.
    void endFind();
    bool finding_ = false; // the cells are in find (SetFind on, not ended yet)

    // ---- Saving a line (document_grid_save.cpp) ----
    xb::Value IsFinish(const xb::Value& finish);
    xb::Value BtnSave(const xb::Value& all);
    xb::Value PreSave();
    xb::Value Save();
    xb::Value PostSave();
    xb::Value GetRowData();

    // ---- Deleting a line (document_grid_delete.cpp) ----
    xb::Value PreDelete(const xb::Value& noAsk);
    xb::Value Delete(const xb::Value& statement);
    xb::Value PostDelete(const xb::Value& noAsk, const xb::Value& keyCondition);

    // A message the class does not define: "_X" assigns the grid's own member X; any other runs
    // the grid script's function of that name.
    xb::Value otherMessage(xb::Symbol* message, xb::Args args);
};

void bindDocumentGrid(xb::Runtime& runtime);

} // namespace documents
