// TQuickBrw: the quick table editor. An MDI child holding a data grid over the rows of one query,
// edited in place: the user moves through the rows, edits cells, appends rows at the end and
// deletes rows, and each row is saved as soon as its last editable column is left. A ".BRW"
// definition file (list_definition.h) gives the title, the columns' titles, edit types and
// conditions, the bar's buttons and the hooks that may refuse a save, a cancel or a delete.
// Scripts open one with QUICKBRW.
//
// The editor keeps one variable per field of the query (aVars, {name, value}); the cell edits
// write into them and into the grid's row, and a save writes them all into the table.
//
// quick_editor.cpp: creation, the columns, the variables and the hooks;
// quick_editor_editing.cpp: the editing cycle (modify, append, save, cancel, delete) and the
// grid columns' write-back and validation (PUTPOSTEDIT's case for the editor);
// quick_editor_window.cpp: the window, the bar and its buttons, the system menu and the picker;
// quick_editor_binding.cpp registers the class in its declaration order.
#pragma once

#include "platform/xbase/runtime.h"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace data {
class TTable;
}
namespace ui {
class TWindow;
class TXBrowse;
} // namespace ui

namespace lists {

class TQuickBrw : public xb::Object {
public:
    TQuickBrw();

    xb::Field<xb::Value> aVars;             // {name, value}, one per field of the query
    xb::Field<xb::Value> aBtnRun, aBtnWhen; // per button {compiled block, text}
    xb::Field<xb::Value> aBtns;             // the button controls
    xb::Field<xb::Value> aEditType;         // per column {field, edit type, when text, valid text}
    xb::Field<xb::Value> aRecord;           // {field, value} of the row as its editing began
    xb::Field<xb::Value> bExport;           // what a picker's double click or Enter does
    xb::Field<xb::Value> cSql, cScript, cFileIni, cName;
    xb::Field<xb::Value> cPreSave, cSave, cCancel, cView; // the hooks
    xb::Field<xb::Value> cWhere;   // the key condition of the row being modified, as it was read
    xb::Field<xb::Value> cDataKey; // that row's key value
    xb::Field<xb::Value> nPos;     // the current variable
    xb::Field<xb::Value> nRowCancel, nLineCancel; // where a cancelled append returns to
    xb::Field<xb::Value> oTable, oBrw, oWnd;
    xb::Field<xb::Value> lAutomatic, lAppend;
    xb::Field<xb::Value> nOption; // 0 browsing, 1 appending, 3 modifying
    // The window's bar, its status bar and the font of the grid and the status bar.
    xb::Field<xb::Value> oBar, oMsgBar, oFont;

    // ---- Creation, columns, variables and hooks (quick_editor.cpp) ----
    xb::Value New(const xb::Value& sql, const xb::Value& name);
    void IniFields(const xb::Value& unused);
    xb::Value View();
    void Close();
    xb::Value RunScr(xb::Value hook);
    void Add(const xb::Value& name, const xb::Value& value);
    xb::Value Get(const xb::Value& name);
    xb::Value Set(const xb::Value& name, xb::Value value);
    long long GetPos(const xb::Value& name);
    bool IsDef(const xb::Value& name);
    void End() {}
    // "_X" with one argument assigns variable X (made when lAutomatic); X reads it. A variable
    // that does not exist is a run-time error.
    xb::Value otherMessage(xb::Symbol* message, xb::Args args);

    // ---- The editing cycle (quick_editor_editing.cpp) ----
    bool Append(const xb::Value& add);
    bool Delete();
    void ActivateGets(const xb::Value& unused);
    bool Cancel(const xb::Value& quiet);
    bool Save(const xb::Value& unused);
    void Move();
    void CheckCol(const xb::Value& column, long long n);
    bool RunScrCol(const xb::Value& kind, const xb::Value& n, const xb::Value& column, const xb::Value& field,
                   const xb::Value& value, const xb::Value& enter);

    // ---- The window, the bar and the picker (quick_editor_window.cpp) ----
    xb::Value SetBar(xb::Value window, xb::ByRef bar);
    xb::Value RunAction(const xb::Value& button, const xb::Value& option, const xb::Value& run);
    void CheckBtn();
    void SetRequest(const xb::Value& target, const xb::Value& field, const xb::Value& prefix, xb::Value get);
    // The MDI child with its status bar and grid, made by New.
    void openWindow(const xb::Text& title, long long width, long long height);
    // The steps of New.
    void readDefinitionFile(const xb::Text& given);
    data::TTable* openRows();
    void readScriptKeys(data::TTable& table);
    void placeWindow(ui::TWindow& window, const std::optional<xb::Text>& top,
                     const std::optional<xb::Text>& left, long long width, long long height);
    // The steps of opening the window (openWindow).
    ui::TWindow* makeChildWindow(const xb::Text& title, long long width, long long height);
    void sortOnlyWhileBrowsing(ui::TXBrowse& g);
    ui::TXBrowse* makeEditorGrid(data::TTable& table);
    void endOnClose(ui::TWindow& window);
    xb::Value makeBar(xb::Value window);
    void fitColumns();

    // ---- Shared by the files of the class ----
    // The variables' names (upper case) and the position of one (from 1, 0 when missing).
    long long variableAt(const xb::Text& name) const;
    xb::Value variable(long long at) const;
    void setVariable(long long at, const xb::Value& value);
    long long variableCount() const;
    // The grid's current row (from 1; 0 without rows) and the table's rows.
    long long gridRow() const;
    xb::Array tableRows() const;
    // The column of the grid that shows a field, by its field number (from 1), and the reverse.
    long long fieldOfColumn(const xb::Value& column) const;
    // The edit type a column takes while a row is edited, from aEditType.
    long long editTypeOf(const xb::Value& column) const;
    // Runs the body with every field a private variable holding its variable's value, and
    // oQuickBrw, oBrw, oTable, oWnd and nOption, as the hooks and conditions see them.
    xb::Value withFieldsPublished(const std::function<xb::Value()>& body, bool rowValues = false);
    xb::Value withEditorPublished(const std::function<xb::Value()>& body);
    // Every column's edit type set: none while browsing, its own while a row is edited.
    void setEditTypes(bool editing);
    // The grid back to browsing: whole-row marquee, the line drawn again, buttons laid out.
    void toBrowsing();
    // The grid's rows taken from the table again, in the order the grid sorted them.
    void takeTableRows();
    // A blank value for every field, as a row of the table.
    xb::Array blankRow() const;
    bool hasDefinitionFile = false;
    // The editor's own definition, {key, value} as its file was read: what it reads later comes
    // from here, not from whichever definition the process loaded last.
    std::vector<std::pair<xb::Text, xb::Text>> definition;
    void takeDefinition();
    std::optional<xb::Text> setting(std::string_view key) const;
    xb::Text settingText(std::string_view key) const;
    long long settingNumber(std::string_view key) const;
    // No PRIMARYKEY was given: the key is the first field, which need not name one row.
    bool presumedKey = false;
    // Whether the key condition names one row at most; several under a presumed key are refused,
    // and the user is told so. The doing ("modifica", "borra") goes into what the user reads.
    bool keyNamesOneRow(const xb::Text& condition, const xb::Value& key, const xb::Text& doing,
                        const xb::Text& title);
    // A commit that the server refused: the user is told why.
    void reportRefusedCommit(bool appending);
    long long editedRow = 0; // the grid row being modified or appended
    long long barLeft = -1;  // where the bar's buttons are laid out from
    bool movingGrid = false; // the grid moves by the editor's own doing: no row change hook
};

// QUICKBRW(cSql, cName): a quick table editor over the query, with the named BRW file.
xb::Value quickBrw(const xb::Value& sql, const xb::Value& name);

// The editor's items of its window's system menu: a separator, the two that save its size and
// its position through the script QUICKBRW, a separator and the one that edits its BRW file.
// The system menu function of the module hands this call on when its second argument is a quick
// editor.
xb::Value quickEditorSystemMenu(const xb::Value& window, const xb::Value& editor);

// PUTPOSTEDIT's case for a quick editor: column n of its grid writes the edited value into the
// table's row and the editor's variable, and validates through the editor.
xb::Value quickEditorPostEdit(const xb::Value& grid, const xb::Value& editor, const xb::Value& n,
                              const xb::Value& field);

void bindQuickEditor(xb::Runtime& runtime); // TQUICKBRW, QUICKBRW

} // namespace lists
