// TVXBRWPAG: the paged lookup. It validates a code typed into a field and, when the code does not
// exist, lets the user pick one from a modal dialog with a data grid over one page of the table's
// rows at a time. A ".BRW" file of the list folder, in the list definition's key/value form,
// describes the table, its joins, condition, order, page size and columns.
//
// Pages are read by keyset paging on the ordering column, under one filter: the definition's and
// the caller's conditions and the key window, joined into a single WHERE. A page forward asks for
// the keys above the last one shown, in key order; a page back for the keys below the first one
// shown, in reverse key order, turned round; the last page for the highest keys. Each page query
// so costs the same whatever the table's size.
//
// paged_lookup.cpp: creation and the queries; paged_lookup_dialog.cpp: the dialog, its grid, bar
// and system menu; paged_lookup_functions.cpp: VXBRWPAG and the module's small functions.
#pragma once

#include "platform/xbase/runtime.h"

#include <vector>

namespace lists {

// TBRWCOL: one column of a lookup.
class TBrwCol : public xb::Object {
public:
    xb::Field<xb::Value> cField, cHeader, cPicture, nWidth;
    xb::Field<xb::Value> lTotal = xb::Value(false);
    xb::Field<xb::Value> cView = xb::Value(xb::Text());
    xb::Field<xb::Value> nClrText = xb::Value(0);
    xb::Field<xb::Value> cFont = xb::Value(xb::Text());

    xb::Value New(const xb::Value& field, const xb::Value& header, const xb::Value& width,
                  const xb::Value& picture, const xb::Value& total, const xb::Value& view,
                  const xb::Value& textColour, const xb::Value& font);
    void End() {}
};

class TVxBrwPag : public xb::Object {
public:
    xb::Field<xb::Value> oDb, oBar;
    xb::Field<xb::Value> cSql = xb::Value(xb::Text());
    xb::Field<xb::Value> cTabla, cFileBrw, cTitle;
    xb::Field<xb::Value> cInner = xb::Value(xb::Text()), cInner2 = xb::Value(xb::Text()),
                         cInner3 = xb::Value(xb::Text()), cInner4 = xb::Value(xb::Text()),
                         cInner5 = xb::Value(xb::Text());
    // The head of the page query (select list, FROM and joins); the ordering and paging column;
    // grouping; the definition's condition; the key returned; the keys of the page's first and
    // last rows; free; the effective condition; the condition on groups; the replacing script.
    xb::Field<xb::Value> cSelect, cOrder, cGroupBy, cWhere, cPrimary, cDesde, cHasta, cSelectRec, cWhere_,
        cHaving;
    xb::Field<xb::Value> cPrgBrw = xb::Value(xb::Text());
    xb::Field<xb::Value> aFields, aHeader, aCols, aJoin;
    xb::Field<xb::Value> aColColor = xb::Value(xb::Array{}); // {column, table, field} of option fields
    xb::Field<xb::Value> aData = xb::Value(xb::Array{});     // the rows shown
    xb::Field<xb::Value> bLDblClick, bRClicked, bFor;
    xb::Field<xb::Value> bValid;
    xb::Field<xb::Value> nRow, nCol, nWidth, nHeight, nLimit, nPages, nPage;
    xb::Field<xb::Value> oDlg, oBrw, oTable, oGet;
    xb::Field<xb::Value> lHScroll, lVScroll, lEof;
    xb::Field<xb::Value> lFullSize = xb::Value(false), lTotal = xb::Value(true);

    TVxBrwPag();

    // ---- creation and the queries (paged_lookup.cpp) ----
    xb::Value New(const xb::Value& file, const xb::Value& title, const xb::Value& where, const xb::Value& db,
                  const xb::Value& whereDef, const xb::Value& join);
    xb::Value AddCol(const xb::Value& field, const xb::Value& header, const xb::Value& width,
                     xb::Value picture, xb::Value total, xb::Value view, xb::Value textColour,
                     xb::Value font);
    xb::Value BuildArray(bool next, bool refresh, bool goBottom);
    bool SetJoin(const xb::Text& table, const xb::Value& from, const xb::Value& kind);
    void Select();
    void EditFile();
    bool Find();
    void Skip(long long rows);
    void Bottom();
    // The first page again, as when the lookup opened.
    void Top();
    xb::Value ClassName() const { return xb::Value(xb::Text("TVxBrwPag")); }
    void End();

    // ---- the dialog (paged_lookup_dialog.cpp) ----
    xb::Value HandleEvent(const xb::Value& message, const xb::Value& wParam, const xb::Value& lParam);
    xb::Value Run();

    // Whether the file was found and read: without it there is nothing to browse.
    bool loaded() const { return loaded_; }
    // The key chosen by Select, NIL until one is chosen.
    const xb::Value& chosen() const { return chosen_; }
    // Whether the rows shown are the two placeholder rows of an empty page.
    bool showsPlaceholder() const { return placeholder_; }
    // The row as read, before option texts replaced its coded values.
    xb::Array storedRow(const xb::Value& shownRow) const;
    // Moves a page forward or back from the rows shown; false when there is none that way.
    bool nextPage();
    bool previousPage();
    // The position (from 1) of a field among the query's fields; 0 when it is none of them.
    long long fieldAt(const xb::Text& field) const;

private:
    enum class Window { None, After, Before, Last, From };
    // One column of the order: the ordering columns, then the table's key when it is not among
    // them, so that rows that share an ordering value still have one place between the pages.
    struct SortKey {
        xb::Text column;
        bool descending = false;
    };
    std::vector<SortKey> sortKeys() const;
    // The values of the sort keys in a row, as far as the row holds them.
    std::vector<xb::Value> rowKeys(const xb::Array& row) const;
    // The keys of a page's edge row when the member still holds its first value; otherwise the
    // member's value alone (a script set it).
    static std::vector<xb::Value> edgeKeys(const xb::Value& member, const std::vector<xb::Value>& kept);
    // The key window: the rows after (or before) the given keys in the order of the sort keys.
    xb::Text keyWindow(const std::vector<xb::Value>& keys, bool forward, bool inclusive) const;
    // The rows of one page under the filter, in key order; shown in the grid with refresh.
    xb::Array readPage(Window window, const std::vector<xb::Value>& keys, bool refresh, bool goBottom);
    // The page query: the head, the filter with the key window, grouping, order and page size.
    xb::Text pageQuery(Window window, const std::vector<xb::Value>& keys, long long limit) const;
    // A look-ahead query of a row or two: it leaves the lookup's cursor, statement and files alone.
    xb::Array probe(const xb::Text& sql, xb::Array& fieldNames) const;
    // The joins and the single WHERE of every condition, with the key condition given.
    xb::Text filterPart(const xb::Text& keyCondition) const;
    xb::Text joinTexts() const;
    xb::Text keyColumn() const;
    xb::Value keyOf(const xb::Array& row) const;
    xb::Array runQuery(const xb::Text& sql, xb::Array& fieldNames);
    void countRows();
    void showOptions(xb::Array& rows);
    void showRows(const xb::Array& rows, bool goBottom);
    void readDefinition(const xb::Value& join, const xb::Value& whereDef, const xb::Value& callerWhere);
    void readQueryKeys(const xb::Value& join);
    void readWindowKeys();
    void joinConditions(const xb::Value& whereDef, const xb::Value& callerWhere);
    void readColumnKeys();
    void readJoinKeys();
    void buildHead();
    static xb::Value memberOfColumn(const xb::Value& column);
    static xb::Value memberOf(const xb::Value& object, std::string_view name);

    bool loaded_ = false;
    bool placeholder_ = false;
    bool atStart_ = true;    // the rows shown begin at the first key of the filter
    long long rowCount_ = 0; // what the count query gave
    xb::Text definitionText_;
    xb::Text selectList_ = "*";
    xb::Text callerJoin_;  // the caller's joins, put in front of the definition's
    xb::Text callerWhere_; // the caller's condition
    xb::Text fileName_;    // the BRW file's name without folder and extension
    xb::Array fieldNames_; // the query's fields, upper case
    xb::Value chosen_;
    std::vector<xb::Value> firstKeys_, lastKeys_; // the sort keys of the page's first and last rows
    // Shown rows and the rows as read, by identity: the grid sorts the shown ones in place.
    std::vector<std::pair<xb::Value, xb::Value>> stored_;

    friend class PagedGrid;
    friend xb::Value runLookupDialog(TVxBrwPag& lookup);
};

// An order's fields without their directions ("a DESC, b" gives "a,b").
xb::Text withoutDirections(const xb::Text& order);

// The process-wide key that the last lookup chose; cleared when a lookup starts.
xb::Value& lastChosenKey();

// GETFROMLOGIC's block over a grid's array rows (the function itself also serves list cursors).
xb::Value arrayLogicalBitmapBlock(const xb::Value& grid, long long n);

void bindPagedLookup(xb::Runtime& runtime);          // TVXBRWPAG, TBRWCOL and the module's functions
void bindPagedLookupDialog(xb::Runtime& runtime);    // VXBRWSETBAR, CHANGESYSMENU, MENUPOP
void bindPagedLookupFunctions(xb::Runtime& runtime); // VXBRWPAG, BRWSETPICTURE, BUILDMACRO ...

} // namespace lists
