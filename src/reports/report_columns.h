// The columns of a report: its aCols, rows of {alias, type, length, title, field, table, TCOL},
// each a column of the printed report over one chosen field. TCOL holds how the column prints:
// its titles, the expressions over the query's cursor, picture, print width, alignment and total.
// TREPCOLS is the step that chooses them, a two-list picker over the chosen fields; COLEDIT is the
// column dialog. The dialogs are functions of their own, run by name, so an installation may
// replace them.
//
// report_columns.cpp holds TCOL, the rules of a new column and the script face;
// report_column_dialog.cpp the column dialog; report_columns_step.cpp the step.
#pragma once

#include "reports/field_picker.h"

#include <map>

namespace reports {

// Positions in a column row (the report's aCols).
enum ColumnRow : std::size_t {
    colsAlias = 1,
    colsType,
    colsLength,
    colsTitle,
    colsField,
    colsTable,
    colsItem,
};

// How a column is aligned (TCOL's nAling).
enum Alignment : long long { alignRight = 1, alignCentre = 2, alignLeft = 3 };

class TCol : public xb::Object {
public:
    xb::Field<xb::Value> oGenRep, cTitle1, cTitle2, cExp, cExp2, cExp3, cType, cTable, cField, cPicture;
    xb::Field<xb::Value> nLen = xb::Value(0LL), nDec = xb::Value(0LL), nSize = xb::Value(0LL),
                         nAling = xb::Value(static_cast<long long>(alignLeft)), lTotal = xb::Value(false);

    // Fills a new column from its row: the expression over the cursor, the titles, and by type
    // the picture, alignment and width; `decimals` are the field's declared decimals.
    void fromRow(const xb::Array& row, long long decimals);
    // The column dialog.
    bool Edit();
    void End() { oGenRep = xb::Value(); }
};

// A new TCOL for a column row of the report.
xb::Value newColumnItem(const xb::Array& row, const xb::Value& report);
// The declared length and decimals of a field, from the data dictionary ({0, 0} when unknown).
struct FieldSize {
    long long length = 0, decimals = 0;
};
FieldSize dictionaryFieldSize(const xb::Text& table, const xb::Text& field);
// The same for every field of a table, by the field's name in upper case.
std::map<xb::Text, FieldSize> dictionaryFieldSizes(const xb::Text& table);

// TREPCOLS: the columns step. The left list holds the chosen fields (as column rows) that are
// not columns yet, per table; the right list the report's columns.
class TRepCols : public TRepSelect {
public:
    xb::Field<xb::Value> aCols, oBrwC;

    TRepCols();
    xb::Value New(const xb::Value& report) override { return New(report, true); }
    xb::Value New(const xb::Value& report, bool dialog);
    xb::Value Dialog() override;
    void BuildArray() override;
    // The column of right row n (0: the current one) gets its item; with `edit` its dialog opens.
    void EditCol(long long n, bool edit);
    // Every column row of the report gets its item.
    void BuildTCol();
    void End() override;
    // The label under the grids: the current column row's title.
    void showTitle();

    xb::Field<xb::Value>& chosen() override { return aCols; }
    const char* reportList() const override { return "aCols"; }
    std::size_t rowWidth() const override { return colsItem; }
};

// A chosen field's row (field, type, alias, table, description) as a column row, with the
// field's declared length.
xb::Array columnRowOf(const xb::Array& field, long long length);

// COLDIALOG(report, picker), COLPUTBAR(oDlg, picker) (report_columns_step.cpp).
xb::Value columnsDialog(const xb::Value& report, const xb::Value& picker);
xb::Value columnsBar(const xb::Value& dialog, const xb::Value& picker);

// COLEDIT(item) and its bar PUTCOLEDIT(oDlg, bSave) (report_column_dialog.cpp).
bool editColumn(const xb::Value& item);
xb::Value columnDialogBar(const xb::Value& dialog, const xb::Value& save);

} // namespace reports
