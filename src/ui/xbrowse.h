// TXBrowse: the data grid of every grid-shaped screen. It draws itself on its own window, with the
// window's two scroll bars, and reaches its rows only through the navigation blocks, which read and
// move the current row of whatever it shows (a DBF work area, an array, or a table object fed by
// its owner). Its members are its only state: scripts change them freely and the grid reads them
// again at every step. The visible cells are evaluated into a snapshot outside the paint event,
// with the row pointer put back afterwards, and the paint event draws only that snapshot.
#pragma once

#include "ui/control.h"
// after the control, whose headers bring the runtime first
#include "platform/kit/device_context.h"

#include <vector>

namespace ui {

class TXBrwColumn;
class TListBox;

// A window object, or nullptr.
inline TWindow* asWindow(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}
// Evaluates a block (NIL when it is none), calls a function and sends a message, with the
// arguments given in place.
inline Value evalWith(const Value& block, std::vector<Value> args) {
    return block.isBlock() ? block.block()(Args(args)) : Value();
}
inline Value callWith(std::string_view function, std::vector<Value> args) {
    return xb::runtime().call(function, Args(args));
}
inline Value sendWith(const Value& receiver, std::string_view message, std::vector<Value> args) {
    return xb::runtime().send(receiver, message, Args(args));
}

// What the paint event draws: the cells of the visible rows as they were evaluated.
struct GridSnapshot {
    struct Cell {
        Text text;
        std::int64_t bitmap = 0; // the kit bitmap the cell shows beside its text, or 0
        kit::Colour fore = 0, back = 0xFFFFFF;
    };
    std::vector<long long> columns; // positions in aCols (from 1) of the columns drawn, in order
    std::vector<std::vector<Cell>> rows;
    std::vector<bool> selected; // rows of a multi-selection
    struct Pair {
        kit::Colour fore = 0, back = 0xFFFFFF;
    };
    std::vector<Pair> header, footer, sel, selFocus;      // by column drawn; sel for the current row
    std::vector<std::int64_t> headerBitmap, footerBitmap; // by column drawn, 0 for none
    Pair multi;                                           // the rows of a multi-selection
    long long currentLine = 0;                            // from 1; 0 when there are no rows
};

class TXBrowse : public TControl {
public:
    TXBrowse() { drawsOwnFocus_ = true; }
    ~TXBrowse() override;

    Field<Value> oCapCol, oSeek, oDbf, oToolTip, oTmr, oLbx, oScript;
    Field<Value> Col1, Col2, Col3, Col4, Col5, Col6, Col7, Col8;
    Field<Value> aCols, aDisplay, aSelected, aArrayData, aData, aFilter, aFilterIni, aLine;
    Field<Value> bGoTop, bGoBottom, bSkip, bBof, bEof, bKeyNo, bKeyCount, bBookMark, bSeek, bSelect, bPastEof;
    Field<Value> bClrHeader, bClrFooter, bClrStd, bClrSel, bClrSelFocus, bPreSave, bPostSave;
    Field<Value> cAlias, cSeek;
    Field<Value> nRowSel, nColSel, nFreeze, nColOffset, nHeaderLines, nFooterLines, nDataLines, nDataType;
    Field<Value> nHeaderHeight, nFooterHeight, nRowHeight, nRecSelColor, nRowDividerStyle, nColDividerStyle;
    Field<Value> nMarqueeStyle, nLen, nDataRows, nCaptured, nArrayAt, nLastEditCol;
    Field<Value> nEditCol, nEditAt, nEditSel, nColSubTotal, nVScrollPos;
    Field<Value> hBtnShadowPen, hWhitePen, hColPen, hRowPen, hBmpRecSel, hBrushRecSel, hBmpBtnList,
        hBmpSortAsc, hBmpSortDes;
    Field<Value> lCreated, lRecordSelector, lHScroll, lVScroll, lAllowRowSizing, lColDividerComplete,
        lFastEdit, lEditMode, lRefreshOnlyData, lSetFilter, lDownAuto, lMsgError, lAllowColSwapping,
        lAllowColHiding, lHeader, lFooter;

    // --- creation and columns (xbrowse.cpp) ---
    Value New(Args args) override;
    Value Destroy() override;
    Value SetRDD(Args args);
    Value SetArray(const Value& rows, const Value& sort);
    Value AddCol();
    Value InsCol(const Value& position);
    Value DelCol(const Value& position);
    void SwapCols(const Value& from, const Value& to, const Value& refresh);
    void MoveCol(const Value& from, const Value& to, const Value& refresh);
    Value CreateFromCode();
    Value CreateFromResource(const Value& id);
    Value Initiate(long long dialog) override;
    void Adjust();
    void createIn(kit::Handle parentHandle) override;

    // --- navigation (xbrowse.cpp) ---
    long long Skip(long long rows);
    bool Bof();
    bool Eof();
    long long KeyNo();
    long long KeyCount();
    void GoUp();
    void GoDown();
    void PageUp(const Value& lines);
    void PageDown(const Value& lines);
    void GoTop();
    void GoBottom();
    void GoLeft();
    void GoRight();
    void GoLeftMost();
    void GoRightMost();
    void SelectCol(long long displayPos);
    void GotoCol(const Value& column);
    void Select(long long how);
    void SelectAll();
    void SelectNone();
    Text SaveState();
    bool RestoreState(const Value& state);

    // --- scroll bars ---
    void VUpdatePos();
    void VUpdateAll();
    void VSetPos(long long pos);
    long long VThumbPos(long long pos);
    long long VGetPos();
    void VSetRange();
    long long VGetMax();
    void VGoDown();
    void VGoUp();
    long long VGetThumbPos();
    void VGoBottom();
    void VGoTop();
    Value VScroll(long long wParam, long long lParam) override;
    Value HScroll(long long wParam, long long lParam) override;

    // --- geometry (xbrowse.cpp) ---
    Value GetDisplayCols();
    Value GetVisibleCols();
    long long GetActualCols();
    long long GetDisplayColsWidth();
    long long ColAtPos(long long displayPos);
    long long ColPos(long long displayPos);
    Value SelectedCol();
    Value ColCreatedAtOrder(long long order);
    bool IsDisplayPosVisible(long long displayPos);
    bool IsColVisible(long long displayPos);
    long long LastDisplayPos();
    long long LastColVisible();
    long long NextDisplayCol(long long displayPos);
    long long PrevDisplayCol(long long displayPos);
    long long BrwWidth();
    long long BrwHeight();
    long long HeaderHeight();
    long long FooterHeight();
    long long RowCount();
    long long FirstRow();
    long long LastRow();
    long long FooterRow();
    long long DataHeight();
    long long nGetColSel(const Value& column);
    long long recordSelectorWidth();

    // --- painting (xbrowse_paint.cpp) ---
    void Refresh(const Value& erase) override;
    void RefreshCurrent();
    void DrawLine(const Value& selected, const Value& line);
    void Display();
    Value Paint() override;
    Value EraseBkGnd(const Value& dc) override;
    void RefreshFooters();
    Value ReSize(Value type, Value width, Value height) override;
    // Evaluates the visible rows into the snapshot and puts the row pointer back.
    void takeSnapshot();
    // The cell buttons stand at the current cell of their column, and hide elsewhere.
    void placeButtons();
    // One header cell as the header band shows it, on any context (the drag image uses it too).
    void paintHeaderCell(kit::Dc dc, const kit::Rect& cell, std::size_t drawn);

    // --- drawing resources (xbrowse_bitmaps.cpp): the pens, the brush and the bitmaps that the
    // grid draws with, made once and released by Destroy; the divider pens and the selector's
    // brush are made again by Adjust ---
    void makeDrawingResources();
    void makeDividerPens();
    void releaseDrawingResources();

    // --- keys and mouse (xbrowse_keys.cpp) ---
    Value GetDlgCode(long long key) override;
    Value GotFocus(const Value& lost) override;
    Value LostFocus(Value gaining) override;
    Value KeyDown(long long key, long long flags) override;
    Value KeyChar(long long key, long long flags) override;
    bool Seek(const Value& text);
    Value LButtonDown(long long row, long long col, long long flags) override;
    Value LButtonUp(long long row, long long col, long long flags) override;
    Value MouseMove(long long row, long long col, long long flags) override;
    Value LDblClick(long long row, long long col, long long flags);
    Value RButtonDown(long long row, long long col, long long flags);
    Value MouseWheel(long long keys, long long delta, long long x, long long y) override;
    Value HandleEvent(long long message, long long wParam, long long lParam) override;
    bool HorzLine(long long row);
    long long MouseAtHeader(long long row);
    long long MouseAtFooter(long long row);
    long long MouseColPos(long long col);
    long long MouseRowPos(long long row);
    void SetColumns(const Value& row, const Value& col);
    Value EraseData();
    Value Timer(long long id, long long lParam) override;
    Value NcMouseMove(long long hitTest, long long x, long long y) override;

    // --- editing (xbrowse_edit.cpp) ---
    void CancelEdit();
    void endEdits();
    // After an edit; the result of bPreSave or bPostSave when one ran.
    Value goNext(const Value& handle);
    void GoNextCtrl(const Value& handle) override { goNext(handle); }
    void GoPrevCtrl(const Value& handle) override;
    void CheckToolTip();
    Value EVALCHANGE(const Value& block, Value a, Value b);

    // --- members and scripts (xbrowse_functions.cpp) ---
    void Add(const Value& name, Value value);
    Value Get(const Value& name);
    void Set(const Value& name, Value value);
    bool IsDef(const Value& name);
    Value otherMessage(xb::Symbol* message, Args args);
    Value Print(Args args);

    // The column at a position of aCols (from 1), or nullptr.
    TXBrwColumn* column(long long position) const;
    // The column shown at a display position (from 1), or nullptr.
    TXBrwColumn* displayed(long long displayPos) const;
    long long columnCount() const;
    long long displayCount() const;
    // Rebuilds aDisplay from the columns that are not hidden.
    void rebuildDisplay();
    // The selected line moves with the rows, kept within the screen.
    void afterMove(long long moved);
    void changed();
    void endPendingWork();
    Value evalBlock(const Field<Value>& block, std::initializer_list<Value> args);
    long long nDataLinesOf() const;
    GridSnapshot snapshot;
    bool downQueued = false; // the edit that ends has queued its Down key

    // What the owner's key-down block decides for the character of the key being pressed, which
    // follows it: dropped altogether (the owner took the key as a command), or kept from starting
    // a cell edit (the owner's rows are not being edited). Each holds for that one key.
    void dropKeyChar() { charTaken_ = CharTaken::Dropped; }
    void keepKeyCharFromCells() {
        if (charTaken_ == CharTaken::No) charTaken_ = CharTaken::NotForCells;
    }

private:
    // The steps of a character (KeyChar).
    Value passOnChar(long long key, long long flags);
    void enterKey(TXBrwColumn* c, bool mayEditCell);
    bool startsCellEdit(TXBrwColumn* c, bool mayEditCell, long long key);
    Value seekKey(long long key, long long flags);
    // The steps of taking the snapshot (takeSnapshot): the columns drawn, their bands' colours
    // and the visible rows.
    void snapshotColumns(GridSnapshot& shot);
    void snapshotBands(GridSnapshot& shot);
    void snapshotRows(GridSnapshot& shot, const GridSnapshot::Pair& plain);
    void snapshotRow(GridSnapshot& shot, const GridSnapshot::Pair& plain, bool current);
    bool rowChosen(const xb::Array& chosen);
    // The steps of painting (Paint): the header band, each row with its cells, the dividers below
    // the rows and the footer band, all drawn from the snapshot with what the frame holds.
    struct PaintFrame;
    PaintFrame paintFrame(kit::Dc dc);
    void paintHeaderBand(const PaintFrame& f);
    void paintRow(const PaintFrame& f, std::size_t r);
    void paintDataCell(const PaintFrame& f, std::size_t r, std::size_t i, int top, bool current);
    void paintCompleteDividers(const PaintFrame& f);
    void paintFooterBand(const PaintFrame& f);
    void paintFooterCell(const PaintFrame& f, std::size_t drawn);
    // The steps of printing (Print).
    Value printJob(const Text& title, bool preview, bool modal);
    Value printReport(const Value& printer, const Text& title);
    void addPrintColumns(const Value& report);
    void runPrintReport(const Value& report);
    void addSortBlocks();
    void addArrayBlocks();
    // The drag image of a header (oDragWnd of the column taken) follows the mouse.
    void beginHeaderDrag(long long col);
    void moveHeaderDrag(long long col);
    void endHeaderDrag();
    long long dragFrom_ = 0;  // the display column whose header the mouse took
    long long resizeCol_ = 0; // the display column whose edge is dragged
    long long dragX_ = 0;     // where the drag began
    long long mouseRow_ = -1, mouseCol_ = -1;
    bool tipShown_ = false;
    enum class CharTaken { No, NotForCells, Dropped } charTaken_ = CharTaken::No;
};

class TXBrwColumn : public xb::Object {
public:
    ~TXBrwColumn() override;
    Field<Value> oBrw, oDataFont, oHeaderFont, oFooterFont, oDragWnd, oBtnList, oBtnElip, oEditGet, oEditLbx,
        oFontGet, oFrm;
    Field<Value> aBitmaps, aEditListTxt, aEditListBound;
    Field<Value> bStrData, bBmpData, bEditValue, bEditValid, bEditBlock, bEditWhen, bInitGet, bPostGet,
        bWhenGetValue, bKeyAction, bOnPostEdit;
    Field<Value> bLClickHeader, bRClickHeader, bLDClickHeader, bLClickFooter, bRClickFooter, bLDClickData,
        bRClickData;
    Field<Value> bClrHeader, bClrFooter, bClrStd, bClrSel, bClrSelFocus, bClrEdit;
    Field<Value> cHeader, cFooter, cEditPicture, cSayPicture, cOrder, cToolTip, cValid, cWhen, cAction,
        cField, cType, cFunction, nLen, cTotal;
    Field<Value> nWidth, nWidthL, nDisplayCol, nCreationOrder, nResizeCol, nColArray, nPos, nKey;
    Field<Value> nDataStrAlign, nHeadStrAlign, nFootStrAlign, nDataBmpAlign, nHeadBmpAlign, nFootBmpAlign;
    Field<Value> nDataStyle, nHeadStyle, nFootStyle, nHeadBmpNo, nFootBmpNo, hEditType;
    Field<Value> lAllowSizing, lEditBorder, lHide, lOnPostEdit, lValid, lWidth, lBmpGet, lColor, lEraseBox,
        lAutoList, lCustom, lAvg, lTotal, lSelectAll, lButton, Cargo;

    // --- xbrowse_column.cpp ---
    Value New(const Value& browse, const Value& numeric);
    void End();
    Value nEditType(Args args);
    // The column's bitmaps (aBitmaps), numbered from 1 for bBmpData and the header's and
    // footer's bitmap numbers: each entry is {hBitmap, nWidth, nHeight, lOwned}. A name or file
    // that reads no picture still takes its number, and draws nothing.
    bool AddResource(const Value& name);
    bool AddBmpFile(const Value& file);
    bool AddBmpHandle(const Value& handle);
    // The bitmap of a number, 0 when there is none; the widest and highest of them.
    std::int64_t bitmapAt(long long n) const;
    kit::Point largestBitmap() const;
    void releaseBitmaps();
    long long DefStyle(const Value& align, const Value& singleLine);
    void Show();
    void Hide();
    void SetKey(const Value& key);
    bool IsEdit();
    bool IsVisible();
    void Adjust();
    long long HeaderHeight();
    long long HeaderWidth();
    long long FooterHeight();
    long long FooterWidth();
    long long DataHeight();
    long long DataWidth();
    void PaintHeader();
    void PaintData(const Value& row, const Value& col, const Value& height, const Value& selected);
    void EraseData();
    void Box();
    void PaintFooter();
    void RefreshFooter();
    Value HandleEvent(long long message, long long wParam, long long lParam);
    void HeaderLButtonDown(const Value& row, const Value& col, const Value& flags);
    void HeaderLButtonUp(const Value& row, const Value& col, const Value& flags);
    void FooterLButtonDown(Value row, Value col, Value flags);
    void FooterLButtonUp(const Value& row, const Value& col, const Value& flags);
    void MouseMove(const Value& row, const Value& col, const Value& flags);
    void ResizeBeg();
    void ResizeEnd();
    // The list button (edit types 2 and 4) or the action button (3 and 5): a real button on the
    // grid, shown at the right edge of the column's current cell (xbrowse_buttons.cpp).
    void CreateButtons();
    void placeButton();
    void dropButtons();
    // The text shown in a cell of the current row, and its bitmap number.
    Text cellText();
    long long cellBitmap();
    long long width() const;

    // --- xbrowse_edit.cpp ---
    Value Edit(const Value& key);
    void KillGet();
    Value ShowBtnList(const Value& key);
    Value RunBtnAction(Value key);
    Value PostEdit(Value value, const Value& button);
    // Writes an open edit's value now, as Enter does, with no move after it; an edit that cannot
    // be written is dropped.
    void endEdit();
    Value VarPut(Value value, const Value& refresh, const Value& row);
    TXBrowse* grid() const;
    bool inPostEdit = false;
    bool ending_ = false; // endEdit is writing the value
    Value editType() const { return hEditType.value(); }

private:
    bool addBitmap(std::int64_t bitmap, bool owned);
    // The steps of opening a cell's editor (Edit), and where it stands: the column's cell on the
    // grid's current row.
    struct EditCell {
        long long top = 0, left = 0, rowHeight = 1;
    };
    long long displayPosition() const;
    EditCell cellAt(long long displayPos) const;
    Value valueToEdit();
    Value fittedValue(Value value) const;
    void traceFieldEdit(const Value& value) const;
    Value lookupAction() const;
    Value makeEditor(const Value& value, const EditCell& cell, long long type);
    void watchEditor(TWindow& field);
    void showEditColours(TWindow& field);
    void focusEditor(TWindow& field, const Value& key);
    // The steps of a list edit (ShowBtnList).
    TListBox* makeEditList(TXBrowse& g);
    void chooseListItem(TListBox& box);
    void watchEditList(TListBox& box);
};

// The image of a column header that follows the mouse while the header is dragged.
class TXBrwDragWnd : public TWindow {
public:
    ~TXBrwDragWnd() override;
    std::int64_t picture = 0; // the header's image, owned
    Value Paint() override;
};

// EDITGETKEYDOWN(oCol, nKey): the keys of a cell's editor.
Value editGetKeyDown(TXBrwColumn& column, long long key);

void bindXBrowse(xb::Runtime& runtime);
void bindXBrowseFunctions(xb::Runtime& runtime);

} // namespace ui
