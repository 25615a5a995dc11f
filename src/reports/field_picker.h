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

#include <functional>

namespace ui {
class TXBrowse;
} // namespace ui

namespace reports {

class TRepSelect;

// How one step's dialog differs from the others: its help topic, the steps its buttons open,
// its extra controls and what accepting it does. The common dialog (runPickerDialog) and its bar
// (putPickerBar) read it.
struct PickerStep {
    xb::Text helpTopic;            // "SELECT", "ORDERBY" ...
    const char* bar = "SELPUTBAR"; // the function that makes the dialog's bar
    const char* back = "";         // the report's slot that "Regresar" opens ("" for none)
    const char* next = "";         // the report's slot that "Seguir" opens
    std::vector<xb::Value> nextArgs;
    bool edit = false;       // an "Editar" button (and the right grid's double-click) edits
    bool viewFields = false; // a "Campos" button shows the table's fields
    // Extra controls, made on the dialog below the grids (top of their row given).
    std::function<void(TRepSelect&, const xb::Value& dialog, long long top)> extras;
    // Run after the dialog closed, before the next step opens; `accepted` is false for "Cerrar".
    std::function<void(TRepSelect&, bool accepted)> finish;
    // "Editar" and the right grid's double-click.
    std::function<void(TRepSelect&)> editRow;
    // The grids' columns (left, right), made before the grids are created; without it the field,
    // table and type columns of field rows are shown (and the alias, where viewFields is on).
    std::function<void(TRepSelect&, const xb::Value& left, const xb::Value& right)> columns;
};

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

    ~TRepSelect() override = default;

    virtual xb::Value New(const xb::Value& report);
    virtual xb::Value Dialog();
    virtual void BuildArray();
    xb::Text SeekName() const { return {}; }
    void ChangeTable(long long n);
    void Select(bool all);
    void UnSelect(bool all);
    void ViewFields();
    // The rows whose values at c1 and c2 (trimmed) do not both match a row of `exclude`.
    xb::Array Unique(xb::Array rows, const xb::Array& exclude, long long c1, long long c2) const;
    void SWAPLINE(xb::Value grid, bool up);
    virtual void End();

    // The right list: the member of this picker that the right grid shows and edits.
    virtual xb::Field<xb::Value>& chosen() { return aSelect; }
    // The report's member the right list starts from and goes back to.
    virtual const char* reportList() const { return "aSelect"; }
    // Elements of a row: five, six where rows carry an item.
    virtual std::size_t rowWidth() const { return 5; }

    // The rows of the right list without the placeholder (a new array; the rows are shared).
    xb::Array chosenRows();
    // The table combo's position of a table name (0 when the report has no such table).
    std::size_t tableIndex(const xb::Value& table) const;
    // The current row of a grid of this picker (its rows and position).
    static long long currentRow(const xb::Value& grid);
    // The left list of the table shown.
    xb::Value leftRows() const;
    // The grids show the lists again after a change; the label the current row's description.
    void refreshGrids();
    void showDescription();

    // The step's description while its dialog is open.
    PickerStep step;
};

// TREPORDERBY: the order step; its ranges and criteria subclasses are in range_criteria.h.
class TRepOrderBy : public TRepSelect {
public:
    xb::Field<xb::Value> aOrderBy, aCols, oBrwC, oDlg;

    TRepOrderBy() { cTitle = xb::Value(" ORDER BY "); }
    xb::Value New(const xb::Value& report) override;
    // Fills the given list (the picker's right list) from the report's.
    void BuildArray(xb::Value& list);
    void BuildArray() override;
    xb::Value Dialog() override;
    void End() override;

    xb::Field<xb::Value>& chosen() override { return aOrderBy; }
    const char* reportList() const override { return "aOrderBy"; }
    std::size_t rowWidth() const override { return 6; }
};

// The common dialog of the pickers: the step's differences in `step` of the picker. Answers
// whether a button other than "Cerrar" closed it; the next step is opened by `finishStep`.
bool runPickerDialog(TRepSelect& picker);
// After the dialog: the step's own ending, then the step that "Regresar" or "Seguir" asked for.
void finishStep(TRepSelect& picker, bool accepted);
// The bar of a picker's dialog (the step's *PUTBAR functions).
void putPickerBar(const xb::Value& dialog, TRepSelect& picker);
// The step functions by name: SELDIALOG, ORDDIALOG (report, picker) and the bars' (dialog, picker).
xb::Value fieldsDialog(const xb::Value& report, const xb::Value& picker);
xb::Value orderDialog(const xb::Value& report, const xb::Value& picker);
xb::Value pickerBar(const xb::Value& dialog, const xb::Value& picker);
// SELSELECT and SELSELTAB (field_lookup.cpp).
void bindFieldLookup(xb::Runtime& runtime);

// SELSWAP: the current row of a grid over an array moves up or down, wrapping around.
void swapRows(const xb::Value& grid, bool up);

// A grid's current row moved to `at`, the rows shown scrolling only as far as needed.
void moveCursor(ui::TXBrowse& grid, long long at);

// The dictionary's rows of a table: field, type, alias, table, description.
xb::Array dictionaryFields(const xb::Text& table);

// The placeholder row of a list of `width` empty texts.
xb::Array emptyFieldRow(std::size_t width);
bool isEmptyFieldRow(const xb::Value& row);

} // namespace reports
