// TVXLBX: the list browser. A window (an MDI child, or a modal dialog) holding a data grid over the
// rows of one SQL query, a button bar whose buttons run the list's actions, a status bar with the
// current row, column totals and zebra rows. Everything about a list comes from its definition
// file (list_definition.h). Scripts open lists with VXLBX; a lookup field opens one as a picker
// that hands the chosen key back to the field.
//
// The class is large; its methods live in files named for what they do (list_browser.cpp:
// creation, the query and the small methods; list_window.cpp: the window, grid, columns and
// activation; list_bar.cpp: the bar and the actions its buttons and keys run; list_finding.cpp:
// seeking, locating, sorting and the picker; list_delete.cpp: deleting a row).
// list_browser_binding.cpp registers them all, in the class's declaration order.
#pragma once

#include "platform/xbase/runtime.h"
#include "script/script_class.h"

#include <optional>
#include <string_view>
#include <vector>

namespace data {
class TTable;
}
namespace ui {
class TXBrowse;
class TXBrwColumn;
} // namespace ui

namespace lists {

class TVxLbx : public script::TVxClass {
public:
    TVxLbx();

    // Buttons: {action block, action text}, {enabling block, text}, and per button {bitmap,
    // action text, when text, tool tip, message, option, type, button control, caption}.
    xb::Field<xb::Value> aBtnRun, aBtnWhen, aBtns;
    // Free slots for scripts; aFields the query's field descriptions, aParam the caller's array.
    xb::Field<xb::Value> aZero, aFind, aCargo, aFields, aLineEmpty, aParam;
    xb::Field<xb::Value> aColColor = xb::Value(xb::Array{}); // {column, table, field} of option fields
    xb::Field<xb::Value> aColEdit = xb::Value(xb::Array{});  // the editable-column table
    xb::Field<xb::Value> nNumLbx;                            // this list's number
    xb::Field<xb::Value> nStyle, nKey;
    xb::Field<xb::Value> nBtnDblClic = xb::Value(0);
    xb::Field<xb::Value> nWidth, nHeight;
    xb::Field<xb::Value> nClrPane1, nClrPane2; // oVx:nClrPane1 and oVx:nClrPane2 until the definition says
    xb::Field<xb::Value> nColSel, nDataLines;
    xb::Field<xb::Value> nHeaderLines = xb::Value(0);
    xb::Field<xb::Value> nItemLen = xb::Value(100), nItemLen1 = xb::Value(100), nItemLen2 = xb::Value(0);
    // The definition file; the table (upper case); the query; ORDER BY without its words; the key
    // fields; the current order field.
    xb::Field<xb::Value> cFileLbx, cTable, cSql, cOrderBy, cPrimary, cOrder;
    xb::Field<xb::Value> cPreDelete, cPostDelete, cTopic, cFileChm;
    xb::Field<xb::Value> uFind, cFieldFound; // last searched value and field
    // Free; the scope condition; the window title; the effective condition; the picker's field.
    xb::Field<xb::Value> cIniSql, cCargo, cScope, cTitle, cWhere, cFieldFind;
    xb::Field<xb::Value> cFileRtf = xb::Value(xb::Text());
    xb::Field<xb::Value> cFileRtfOld; // oVx:cHelpRtf when the list was made
    xb::Field<xb::Value> cIniFilter = xb::Value(xb::Text()), cMessage = xb::Value(xb::Text()),
                         cFileSql = xb::Value(xb::Text()), cPrgIni = xb::Value(xb::Text()),
                         cMemo = xb::Value(xb::Text());
    xb::Field<xb::Value> cFilter_Log = xb::Value(xb::Text()), cFilter_text = xb::Value(xb::Text("Activo"));
    xb::Field<xb::Value> cItem = xb::Value(xb::Text()), cItem1 = xb::Value(xb::Text()),
                         cItem2 = xb::Value(xb::Text());
    xb::Field<xb::Value> uValueFind, uValue1, uValue2, uData1, uData2;
    xb::Field<xb::Value> cSqlFilter; // the query with the condition marker
    // Free colour slots for scripts.
    xb::Field<xb::Value> nClrText; // oVx:nGris
    xb::Field<xb::Value> nClrText1 = xb::Value(0), nClrText2 = xb::Value(0), nClrText3 = xb::Value(0),
                         nClrText4 = xb::Value(0), nClrText5 = xb::Value(0), nFrezer = xb::Value(0);
    xb::Field<xb::Value> cClrText = xb::Value(xb::Text()), cClrText1 = xb::Value(xb::Text()),
                         cClrText2 = xb::Value(xb::Text()), cClrText3 = xb::Value(xb::Text()),
                         cClrText4 = xb::Value(xb::Text()), cClrText5 = xb::Value(xb::Text());
    // Sub-query texts: 01-10 from the definition, 11-20 for scripts.
    xb::Field<xb::Value> cSub01 = xb::Value(xb::Text()), cSub02 = xb::Value(xb::Text()),
                         cSub03 = xb::Value(xb::Text()), cSub04 = xb::Value(xb::Text()),
                         cSub05 = xb::Value(xb::Text()), cSub06 = xb::Value(xb::Text()),
                         cSub07 = xb::Value(xb::Text()), cSub08 = xb::Value(xb::Text()),
                         cSub09 = xb::Value(xb::Text()), cSub10 = xb::Value(xb::Text()),
                         cSub11 = xb::Value(xb::Text()), cSub12 = xb::Value(xb::Text()),
                         cSub13 = xb::Value(xb::Text()), cSub14 = xb::Value(xb::Text()),
                         cSub15 = xb::Value(xb::Text()), cSub16 = xb::Value(xb::Text()),
                         cSub17 = xb::Value(xb::Text()), cSub18 = xb::Value(xb::Text()),
                         cSub19 = xb::Value(xb::Text()), cSub20 = xb::Value(xb::Text());
    xb::Field<xb::Value> nClrPane3 = xb::Value(0);
    // The query's rows (a TTABLE); grid; bar; window; status bar; the control focused before; the
    // connection; the calling field; the main window; self; the filter check box; fonts.
    xb::Field<xb::Value> oCursor, oBrw, oBar, oWnd, oMsgBar, oFocusOld, oDb, oGet, oWndMain, oLbx, oFilterLog,
        oFontBtn, oFontBrw;
    xb::Field<xb::Value> oItem, oItem1, oItem2; // status bar items
    xb::Field<xb::Value> bLDblClick, bRClicked, bStart, bFor;
    xb::Field<xb::Value> bValid; // the closing hook
    // Members may be added; find flag; the caller's paging flag; DELETEREF; dialog mode; not yet
    // started; picker mode active; the query opened.
    xb::Field<xb::Value> lAutomatic, lFind, lPage, lDeleteRef, lDialog, lStart, lExport, lSqlOk;
    xb::Field<xb::Value> lTablaAcc = xb::Value(true);
    xb::Field<xb::Value> lGoBottom, lFullSize, lFullHight, lIniFilter, lFullWidht, lBtnText, lONCHANGE, lDesc,
        lResized;
    xb::Field<xb::Value> lFilterLog = xb::Value(false);
    xb::Field<xb::Value> uData3;
    // Made by New: the variables; a position; a name; the buttons made; one row of the display
    // values of an empty cursor; the filter condition the filter script prepared; the cursor's own
    // condition.
    xb::Field<xb::Value> aVars, nPos, cName, aBts, aDataEmpty, cWhereLog, cWhere_;

    // ---- Creation, the query and the small methods (list_browser.cpp) ----
    xb::Value New(const xb::Value& file, const xb::Value& title, const xb::Value& where,
                  const xb::Value& page, const xb::Value& fieldFind, const xb::Value& find,
                  const xb::Value& param, const xb::Value& dialog, const xb::Value& db, const xb::Value& get,
                  const xb::Value& window, const xb::Value& block);
    xb::Value Replace(xb::Value p1, xb::Value p2, xb::Value p3);
    void Set(const xb::Value& name, xb::Value value);
    bool IsDef(const xb::Value& name);
    void Gotop();
    void GotFocus();
    void Query();
    void Find(const xb::Value& find);
    void SetFilter();
    bool Reporte(const xb::Value& code);
    xb::Array GetRowSql();
    xb::Value ClassName();
    bool ChkData();
    void Preview();
    xb::Value CTOHTML(xb::Value x);
    void SetMsg(xb::Value text);
    bool LbxChange();
    void Reload();
    void Inspect();
    void OpenTable(xb::Value sql);
    void CancelEdit() {}
    bool CancelFind();
    xb::Value RunScript(const xb::Value& function, xb::Args args);
    bool IsFunction(const xb::Value& name);
    xb::Value HandleEvent(xb::Value message, xb::Value wParam, xb::Value lParam);
    void End();

    // ---- The window, grid, columns and activation (list_window.cpp) ----
    xb::Value Activate();

    // ---- The bar and the actions of buttons and keys (list_bar.cpp) ----
    xb::Value SetBar(const xb::Value& window, xb::ByRef bar, const xb::Value& grid);
    xb::Value RunAction(const xb::Value& button, const xb::Value& option, const xb::Value& run);
    bool RunKey(const xb::Value& key);
    xb::Value Refresh(const xb::Value& append, const xb::Value& key);
    void Close();
    void Print(const xb::Value& report, const xb::Value& where);

    // ---- Seeking, locating, sorting and the picker (list_finding.cpp) ----
    bool GetValue(const xb::Value& field, const xb::Value& get, xb::Value action, xb::Value prefix,
                  xb::Value value);
    bool Locate(const xb::Value& condition, const xb::Value& next, xb::ByRef record);
    bool FindMas();
    void SetOrder(const xb::Value& field);
    bool DbSeek(const xb::Value& column, const xb::Value& value, const xb::Value& key);
    bool DbSeek2(const xb::Value& column, xb::Value value, const xb::Value& key);

    // ---- Deleting a row (list_delete.cpp) ----
    bool Delete(const xb::Value& message, const xb::Value& ask, const xb::Value& option,
                const xb::Value& keyValue, const xb::Value& keyFields, const xb::Value& sqlDelete,
                const xb::Value& script);

    // A message the class does not define: "_X" with one argument adds member X and assigns it;
    // any other runs the function of that name through RunScript.
    xb::Value otherMessage(xb::Symbol* message, xb::Args args);

    // Publishes the list as oVxLbx, the current list of the scripts.
    void publishCurrent();
    // Out of the open lists (this list alone).
    void leaveOpenLists();
    // A list that did not open: out of the open lists, its cursor ended, no window left.
    void discard();
    // Whether the button's enabling block allows it now; whether the bar has the button on (a
    // button not on the bar counts as on); whether both hold, as they must for a key or a double
    // click to run it; the number of the first button of a type.
    bool buttonAllowed(long long button);
    bool buttonOnBar(long long button);
    bool buttonRunnable(long long button) { return buttonOnBar(button) && buttonAllowed(button); }
    long long buttonOfType(std::string_view type);
    long long findButton();

private:
    // What the definition says of the bar, read when the list is made.
    struct BarLook {
        long long height = 40, width = 40;
        bool shaded = false, captions = false;
    };
    BarLook bar_;
    std::vector<xb::Text> deleted_; // DELETECOL's fields, upper case
    xb::Value oFontMsg_;            // the status bar's font
    xb::Value clrText_;             // COLORTEXT
    xb::Value totals_;              // the column totals, by field
    bool hScroll_ = true;           // LHSCROLL
    bool canModify_ = true;         // ISTABMOD of the table when the list opened
    bool closed_ = false;

    void readButtons();
    void openCursor(const xb::Text& sql);
    // The window, its grid and columns and its bar (list_window.cpp).
    void buildWindow();
    void makeWindow(bool dialog, long long rows);
    void styleGrid(ui::TXBrowse& g, bool dialog);
    void gridEvents(ui::TXBrowse& g);
    void placeGrid(ui::TXBrowse& g, bool dialog);
    void setDoubleClick();
    void activateDialog(long long top, long long left, long long width, long long height);
    void setWindowBlocks();
    void placeWindow(bool field, long long top, long long left, long long width, long long height);
    void buildColumns();
    // The steps of making a column over a field of the cursor, and of reading its COLnn keys.
    struct ColumnEdit {
        xb::Text valid, picture;
        long long editType = 0;
    };
    ui::TXBrwColumn* addFieldColumn(ui::TXBrowse& g, const xb::Text& name, const xb::Text& type,
                                    long long fieldNo, bool first);
    void setColumnHeader(ui::TXBrowse& g, ui::TXBrwColumn& col, long long nn);
    ColumnEdit setColumnEditing(ui::TXBrwColumn& col, long long nn, const xb::Text& type,
                                const xb::Value& fieldLength);
    void setColumnLook(ui::TXBrwColumn& col, long long nn, const xb::Text& type, const xb::Text& name,
                       long long fieldNo, const xb::Text& picture);
    void setColumnColours(ui::TXBrwColumn& col, long long nn, const xb::Text& name, long long fieldNo,
                          data::TTable& cursor);
    xb::Value columnEditRow(long long nn, const xb::Text& name, const ColumnEdit& edit);
    void setNavigation();
    void whenEmpty();
    // The bar's buttons enabled as their blocks say; on an empty list all but the last are off.
    void refreshButtons();
    // The cursor's rows shown again, the totals with them.
    void showRows();
    // The order, its direction and the headers' marks as the query's ORDER BY gives them, for
    // rows just read from the server; the marks' bitmaps put in every column (list_finding.cpp).
    void followQueryOrder();
    void addSortMarks();
    void showTotals();
    // The steps of running a button (RunAction, list_bar.cpp).
    void publishForAction(const xb::Value& option);
    std::optional<xb::Value> currentKey();
    xb::Value runButton(long long n, const xb::Value& option);
    // The steps of making the bar (SetBar, list_bar.cpp).
    xb::Value buttonAction(long long n, const xb::Value& option);
    xb::Value buttonWhen(long long n, const xb::Value& option);
    void attachFindMenu(const xb::Value& button, const xb::Value& menu);
    void addBarButton(const xb::Value& bar, const xb::Array& row, long long n, const xb::Value& menu,
                      bool captions);
    long long paintBarPane(const xb::Value& bar, const xb::Value& pane);
    void addFilterCheckBox(const xb::Value& bar, long long right, long long height, const xb::Value& pane);
    // The picker seeks the value its control holds (GetValue, list_finding.cpp).
    bool seekPicked(const xb::Text& field, const xb::Value& sought);
};

// The open lists, in creation order; the list of that number, or null.
xb::Array& openLists();
TVxLbx* listNumbered(long long number);

void bindListBrowser(
    xb::Runtime& runtime); // TVXLBX, VXLBX, GETVXLBX, CLOSEALLVXLBX and the module's functions

} // namespace lists
