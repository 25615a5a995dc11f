// TXSCROLL: the field grid. A data grid (TXBrowse) over the members of a form, one row per field,
// showing the field's label, its value (edited in place, straight into the form's member) and a
// reference text computed from the value. Which fields it shows, how each is edited, when it may
// be edited, what it accepts and what it says when it refuses come from a field-grid definition
// file (".Scg", one TAB-separated line per field); without one, every field of the table in the
// data dictionary is a plain entry.
//
// A row of aData (20 slots): 1 field, 2 label, 3 current value, 4 edit type (0 read-only, 1 entry,
// 2 list, 5 entry with a lookup button), 5 when, 6 valid, 7 reference and 8 action as blocks,
// 9 used, 10 picture, 11 message-bar text, 12 error text, 13 last validation, 15 repeat from the
// first loaded row, 19 default expression, 20 logical flag for scripts. A row of aView, which the
// grid shows: {label, value shown, reference, access}.
//
// field_grid.cpp reads the definition and keeps the rows and the form in step;
// field_grid_cells.cpp is the grid itself: its columns, the cell edits, validation and colours.
#pragma once

#include "forms/objects.h"
#include "platform/xbase/runtime.h"

namespace forms {

class TXScroll : public xb::Object {
public:
    xb::Field<xb::Value> aData = xb::Value(xb::Array{}), aDataOrg = xb::Value(xb::Array{});
    xb::Field<xb::Value> aView, aTypes, aEditType, aEditTypeC, nLastRow, nStyle;
    xb::Field<xb::Value> cFileScg, cFileLang = xb::Value(xb::Text()), cTable, cExcluye, cMsgErr, cSql,
                                   cMsgErrLoad = xb::Value(xb::Text());
    xb::Field<xb::Value> aMsgErr = xb::Value(xb::Array{});
    xb::Field<xb::Value> cRefere = xb::Value(xb::Text()), cAction = xb::Value(xb::Text()),
                         cField = xb::Value(xb::Text()), cWhen = xb::Value(xb::Text()),
                         cValid = xb::Value(xb::Text());
    xb::Field<xb::Value> bLDblClick, bRClicked, bPostEdit, bFor;
    xb::Field<xb::Value> oForm, oBrw, nRow, nAt, oFocus;
    xb::Field<xb::Value> lAutomatic, lEdit, lInit, lAutoSave;
    xb::Field<xb::Value> lDesign = xb::Value(false), lMsgErr, lError = xb::Value(true),
                         lFieldNotFound = xb::Value(false);

    // --- field_grid.cpp ---
    xb::Value New(const xb::Value& table, const xb::Value& file, const xb::Value& exclude, xb::Value window,
                  const xb::Value&, const xb::Value& form, xb::Value font, const xb::Value& style);
    bool LoadValues(const xb::Value& reload);
    xb::Value Put(const xb::Value& field, xb::Value value, const xb::Value& col, const xb::Value& draw);
    xb::Value Get(const xb::Value& field);
    void UpdateFromForm();
    xb::Value Import(const xb::Value& field, xb::Value value, const xb::Value& col);
    void Release();
    xb::Value GetValue(const xb::Value& field, const xb::Value& col);
    xb::Value SetFromForm(const xb::Value& field, xb::Value value, const xb::Value& draw);
    xb::Value Set(const xb::Value& field, xb::Value value, const xb::Value& draw);
    xb::Value SetEdit(const xb::Value& edit, xb::Value option);
    xb::Value GetEditType();
    void End();

    // --- field_grid_cells.cpp ---
    xb::Value PutData(const xb::Value& col, xb::Value value, const xb::Value&, const xb::Value& field,
                      const xb::Value& row, const xb::Value&, const xb::Value& valid);
    void SetSize(const xb::Value& widths);
    xb::Value IniGet(const xb::Value& col);
    xb::Value PostGet(const xb::Value& col);
    void SetValues(const xb::Value& reset, const xb::Value& refreshOnly);
    xb::Value PutRefresh(const xb::Value& col, const xb::Value& row, const xb::Value& value,
                         const xb::Value& goNext, const xb::Value&, const xb::Value& refresh);
    xb::Value ValidCol(xb::Value block, const xb::Value& col, const xb::Value& showErr, const xb::Value& row,
                       const xb::Value& field, xb::Value value);
    xb::Value RunButton(const xb::Value& col, const xb::Value& row, const xb::Value&);
    xb::Value KeyDown(const xb::Value& key);
    void KillEdit();
    void SetFocus();
    void SetDesign();
    void SetColSize(xb::Value w1, xb::Value w2, xb::Value w3);
    void SetColorHead(const xb::Value& ink, const xb::Value& pane, const xb::Value& font);
    void SetColor(const xb::Value& pane, const xb::Value& ink, const xb::Value& col, const xb::Value& paneOdd,
                  const xb::Value& font);
    void GotFocus();

    // --- shared by the two files ---
    // The row of a field (from 1), 0 when the grid has none.
    long long rowOf(const xb::Value& field);
    xb::Array row(long long at);
    void setCell(long long at, std::size_t slot, const xb::Value& v);
    // The grid's row shows a value (logicals as "Si"/"No") and, when given, a reference.
    void showRow(long long at, const xb::Value& value, const xb::Value& reference);
    // The grid's current row (from 1).
    long long current();
    // The form's members, and the edit state it is in.
    bool formHas(const xb::Text& field);
    xb::Value formMember(const xb::Text& field);
    // Assigns the form's member.
    void setFormMember(const xb::Text& field, const xb::Value& v);
    long long state();
    // The edit type the row takes now: from its control type, its value and the user's access.
    long long editTypeOf(const xb::Array& line, const xb::Text& control, xb::Value& value);
    xb::Value grid() { return oBrw(); }
    // The grid's data replaced by aView and drawn again.
    void redraw();
    // SetValues' steps: the columns laid out, the value column's edits, the grid's events.
    bool layColumns(const xb::Value& brw);
    void valueColumnEvents(const xb::Value& brw, const xb::Value& col);
    void gridEvents(const xb::Value& brw);

private:
    xb::Array dictionaryRows();
    void readDefinition(const xb::Text& text);
    // The rows' expressions compiled, error texts made; the edit types set.
    void prepareRows();
    xb::Text controlAsRead(const xb::Text& field);
    bool movingOn_ = false; // IniGet is moving the cursor past a row it refused
};

// SCROLLGET(cTable, cFileScg, cExcluye, oWnd, nU5, oForm, oFont, nStyle): a field grid.
xb::Value scrollGet(const xb::Value& table, const xb::Value& file, const xb::Value& exclude, xb::Value window,
                    const xb::Value& u5, const xb::Value& form, xb::Value font, const xb::Value& style);

void bindFieldGridCells(xb::Runtime& runtime);  // SCRGETVIEW, BRWCOLORDATA
void bindFieldGridEditor(xb::Runtime& runtime); // SCROLLFIELD

} // namespace forms
