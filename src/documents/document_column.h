// TDOCGRIDCOL: one column of a document line grid: the line-table field it edits, its title, width
// and pictures, and the blocks that decide when its cell may be edited, how a value is validated,
// what follows an edit, which list offers values and what its footer totals. The grid makes its
// columns (AddCol, InsertCol) and pairs each, by position, with a column of its grid control.
//
// document_column.cpp: creation, defaults, pictures, totals and searching;
// document_column_edit.cpp: editability, editing, validation and lists;
// document_column_binding.cpp registers the class.
#pragma once

#include "platform/xbase/runtime.h" // with the binding pieces: ByRef, Args

namespace ui {
class TXBrowse;
class TXBrwColumn;
} // namespace ui

namespace documents {

class TDocGrid;

class TDocGridCol : public xb::Object {
public:
    TDocGridCol() = default;

    // The members, in the class's declaration order.
    xb::Field<xb::Value> uOldValue;
    xb::Field<xb::Value> oGrid;
    xb::Field<xb::Value> oDb;
    xb::Field<xb::Value> oVxLbx;
    xb::Field<xb::Value> oWnd;
    xb::Field<xb::Value> oCol;
    xb::Field<xb::Value> aItems;
    xb::Field<xb::Value> aItemsData;
    xb::Field<xb::Value> cField;
    xb::Field<xb::Value> cType;
    xb::Field<xb::Value> cPicture;
    xb::Field<xb::Value> cSayPicture;
    xb::Field<xb::Value> cTitle;
    xb::Field<xb::Value> cMsgValid;
    xb::Field<xb::Value> cListBox;
    xb::Field<xb::Value> cWhereListBox;
    xb::Field<xb::Value> cTitleListBox;
    xb::Field<xb::Value> cFieldItem;
    xb::Field<xb::Value> bExecute;
    xb::Field<xb::Value> bStrData;
    xb::Field<xb::Value> nClrPaneH;
    xb::Field<xb::Value> nClrTextH;
    xb::Field<xb::Value> lMaxSize = xb::Value(false);
    xb::Field<xb::Value> lAUTOLIST = xb::Value(false);
    xb::Field<xb::Value> uValueFind;
    xb::Field<xb::Value> uDefault;
    xb::Field<xb::Value> cFooter;
    xb::Field<xb::Value> uValue;
    xb::Field<xb::Value> nEditType = xb::Value(1);
    xb::Field<xb::Value> nDataStrAlign;
    xb::Field<xb::Value> nHeadStrAlign;
    xb::Field<xb::Value> nKeyEdit;
    xb::Field<xb::Value> nWidth = xb::Value(100);
    xb::Field<xb::Value> nCol;
    xb::Field<xb::Value> nTotal = xb::Value(0);
    xb::Field<xb::Value> nItemAdd = xb::Value(1);
    xb::Field<xb::Value> nPos;
    xb::Field<xb::Value> bValid;
    xb::Field<xb::Value> bWhen;
    xb::Field<xb::Value> bWhenGetValue;
    xb::Field<xb::Value> bWhenGetCol;
    xb::Field<xb::Value> bAction;
    xb::Field<xb::Value> bCalc;
    xb::Field<xb::Value> bPostEdit;
    xb::Field<xb::Value> bListBox;
    xb::Field<xb::Value> bFind;
    xb::Field<xb::Value> bRunOff;
    xb::Field<xb::Value> bEditBlock;
    xb::Field<xb::Value> bClrHeader;
    xb::Field<xb::Value> bClrFooter;
    xb::Field<xb::Value> bClrStd;
    xb::Field<xb::Value> bClrSel;
    xb::Field<xb::Value> bClrSelFocus;
    xb::Field<xb::Value> bClrEdit;
    xb::Field<xb::Value> lRepeat = xb::Value(false);
    xb::Field<xb::Value> lChange = xb::Value(false);
    xb::Field<xb::Value> lValid = xb::Value(true);
    xb::Field<xb::Value> lPrimary = xb::Value(false);
    xb::Field<xb::Value> lTotal = xb::Value(false);
    xb::Field<xb::Value> lRunValid = xb::Value(false);
    xb::Field<xb::Value> lMsg = xb::Value(false);
    xb::Field<xb::Value> lZero = xb::Value(false);
    xb::Field<xb::Value> lListBox = xb::Value(true);
    xb::Field<xb::Value> lTry;
    xb::Field<xb::Value> lEmpty = xb::Value(true);
    xb::Field<xb::Value> lItems = xb::Value(false);
    xb::Field<xb::Value> lViewEmpty = xb::Value(false);
    xb::Field<xb::Value> cItems = xb::Value(xb::Text("Items:"));
    xb::Field<xb::Value> cNameAs;

    // ---- Creation, defaults, pictures, totals, searching (document_column.cpp) ----
    xb::Value New(const xb::Value& field, const xb::Value& nameAs, const xb::Value& grid);
    xb::Value PrepareCol();
    xb::Value GetDefault(xb::Value value);
    xb::Value BuildPicture();
    xb::Value RunCalc();
    xb::Value CalCuleRow(const xb::Value& block);
    xb::Value ShowTotal(const xb::Value& footer);
    xb::Value Find(const xb::Value& value, const xb::Value& next);
    xb::Value Import(const xb::Value& value);
    xb::Value RunOff(xb::Value value);
    xb::Value GotFocus();
    xb::Value MensajeErr(xb::Value text);
    xb::Value SetKey(xb::Args args);
    xb::Value HandleEvent(xb::Args args);
    xb::Value End();

    // ---- Editability, editing, validation and lists (document_column_edit.cpp) ----
    xb::Value When();
    xb::Value Edit(const xb::Value& edit);
    xb::Value SetEditType(const xb::Value& type);
    xb::Value GetEditGet();
    xb::Value BuildItems(xb::ByRef texts, xb::ByRef values, const xb::Value& type);
    xb::Value PostEdit(const xb::Value& column, xb::Value value);
    xb::Value Valid(xb::Value value, const xb::Value& key, const xb::Value& column);
    xb::Value GoNextCol(const xb::Value& col);
    xb::Value ListBox(const xb::Value& focus, const xb::Value& list, const xb::Value& where);
    xb::Value VarPut(const xb::Value& value);

    // The pieces both files share.
    TDocGrid* grid() const;
    ui::TXBrowse* browse() const;     // the grid's control
    ui::TXBrwColumn* control() const; // the paired control column
    xb::Array shownRows() const;      // the rows the control shows
    long long currentRow() const;     // from 1
    xb::Value cell() const;           // this column's cell of the current row
    void setCell(const xb::Value& value);
    void redrawLine();
    long long columnCount() const;
    TDocGridCol* columnAt(long long n) const; // a column of the grid, from 1
    bool isColumnType(char type) const;
    // A block member given as text is compiled into it first; NIL when it holds neither.
    xb::Value evalMember(xb::Field<xb::Value>& block, std::vector<xb::Value> args = {});
    // The validation with the value under validation passed in and out (Valid and PostEdit).
    bool validate(xb::Value& value, const xb::Value& controlColumn);
};

void bindDocumentColumn(xb::Runtime& runtime);

} // namespace documents
