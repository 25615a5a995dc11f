// TREPSELECT: the two-list picker of a report's design steps. The left list offers the data
// dictionary's fields of one of the report's tables at a time (chosen in a table combo), the
// right list holds the chosen rows in order. The fields step edits aSelect with it; the order,
// range, criteria and column steps are its subclasses, each editing its own list of the report.
// The dialogs are functions of their own (SELDIALOG, ORDDIALOG ...), run by name from the
// classes, so an installation may replace them.
//
// A field row: field, type, alias, table, description (and, in the order, range and criteria
// lists, a sixth slot for the row's item). An empty list shows one placeholder row of empty texts.
#pragma once

#include "platform/xbase/runtime.h"

namespace reports {

// Positions in a field row (from 1).
enum FieldRow : std::size_t { fldName = 1, fldType, fldAlias, fldTable, fldDescription, fldItem };

class TRepSelect : public xb::Object {
public:
    // Per table: the table's name and its still-available field rows; aCampos the same with
    // every field; aSelect the right list; aTablas the table descriptions of the combo.
    xb::Field<xb::Value> aTodos, aCampos, aSelect, aFields, aTablas, aEmptyA, aEmptyB;
    xb::Field<xb::Value> oBrwB, oBrwA, oBar, oGenRep, oCbxTab, oSayCampo;
    xb::Field<xb::Value> cTitle = xb::Value("SELECT "), cTable;
    xb::Field<xb::Value> nTable = xb::Value(4LL); // where a row names its table: 4, 6 for columns
    // How the dialog ended.
    xb::Field<xb::Value> lSeguir = xb::Value(false), lCerrar = xb::Value(false), lRegresar = xb::Value(false),
                         lAceptar = xb::Value(false);

    virtual ~TRepSelect() = default;

    virtual xb::Value New(xb::Value report);
    virtual xb::Value Dialog();
    virtual void BuildArray();
    xb::Text SeekName() const { return {}; }
    void ChangeTable(long long n);
    void Select(bool all);
    void UnSelect(bool all);
    void ViewFields();
    // The rows whose values at c1 and c2 (trimmed) do not both match a row of `exclude`.
    xb::Array Unique(xb::Array rows, xb::Array exclude, long long c1, long long c2) const;
    void SWAPLINE(xb::Value grid, bool up);
    virtual void End();

    // The right list: the member of this picker that the right grid shows and edits.
    virtual xb::Field<xb::Value>& chosen() { return aSelect; }
};

// TREPORDERBY: the order step; its ranges and criteria subclasses are in range_criteria.h.
class TRepOrderBy : public TRepSelect {
public:
    xb::Field<xb::Value> aOrderBy, aCols, oBrwC, oDlg;

    TRepOrderBy() { cTitle = xb::Value(" ORDER BY "); }
    xb::Value New(xb::Value report) override;
    // Fills the given list (the picker's right list) from the report's.
    void BuildArray(xb::Value& list);
    void BuildArray() override;
    xb::Value Dialog() override;
    void End() override;

    xb::Field<xb::Value>& chosen() override { return aOrderBy; }
};

// The placeholder row of a list of `width` empty texts.
xb::Array emptyFieldRow(std::size_t width);
bool isEmptyFieldRow(const xb::Value& row);

} // namespace reports
