// TREPLINK: the joins of a report, edited in a grid. Each row joins an origin table to a
// destination that the data dictionary links to it, with a join type; the first row starts from
// the report's main table. The report scripts turn the rows into the JOIN part of the query.
//
// report_links.cpp holds the dialog and its rules, report_links_binding.cpp the script face and
// the older four-column functions (REPLINKS and its family).
#pragma once

#include "platform/xbase/runtime.h"

namespace ui {
class TXBrowse;
class TXBrwColumn;
} // namespace ui

namespace reports {

// Positions in a join row (the report's aLinks).
enum LinkItem : std::size_t { lnkOrigin = 1, lnkOriginName, lnkTarget, lnkTargetName, lnkJoin };

class TRepLink : public xb::Object {
public:
    xb::Field<xb::Value> oGenRep, oBrw;
    xb::Field<xb::Value> oDlg; // the dialog while it is open

    xb::Value New(const xb::Value& report, const xb::Value& unused, bool listOnly);
    void LinkChange();
    xb::Value LinkDepura();
    void LinkAppend();
    void LinkDelete();
    xb::Array GetListLinks(const xb::Text& table, bool descriptions, bool other);
    bool LinkSaveCol(long long column, const xb::Value& value);
    xb::Text GetTableName(xb::Text table);

    // The dialog's buttons: the cleaned rows go to the report, and "Seguir" goes on afterwards.
    void keepRows(bool goOn);

    // The older four-column form (REPLINKS and its functions): rows without a join type, the
    // main table in REP_TABLE and its description in the caption of oTabDescri.
    bool legacy = false;

private:
    void runDialog();
    xb::Array startingRows(const xb::Value& report, const xb::Text& main);
    void makeButtons(const xb::Value& dialog);
    void makeColumns(ui::TXBrowse& grid);
    ui::TXBrowse* grid() const;
    ui::TXBrwColumn* column(long long n) const;
    xb::Array rows() const;
    xb::Text mainTable() const;
    xb::Array newRow() const;
    // A column's in-place list: shown by description, stored by name.
    void offer(long long column, const xb::Array& names);
    void editable(long long column, bool on);
    xb::Array originChoices();
    xb::Text none() const;
    xb::Array namedTables(bool skipNone) const;
    xb::Array tables_; // the dictionary's table list while the dialog is open
    bool goOn_ = false;
};

// Removes, in place, the rows that join nothing, and (unless legacy) the repeats; answers them.
xb::Array cleanLinks(xb::Array rows, bool legacy);

// A table name as the grid compares it.
xb::Text tableKey(const xb::Value& name);

} // namespace reports
