// TBRWDBF: a DBF table (TTABLA) browsed in an MDI child as a small browse definition file lays it
// out: the title, the table, the columns shown with their headers and colours, and up to twenty
// buttons whose actions and enabling conditions are expressions of the file, run with the
// browse, the grid, the table, the window and the button's option as private values.
//
// The .BRD file is an INI file:
//   [HEAD]      TITLE, TABLA, FIELDS (names separated by ","), KEY
//   [<field>]   HEAD (header), CLRPANE, CLRTEXT
//   [BTN_01] .. [BTN_20]  BITMAP, TOOLTIP, ACTION, WHEN, OPTION, MESSAGE (no BITMAP: no button)
#pragma once

#include "platform/xbase/field.h"
#include "platform/xbase/runtime.h"

#include <string>
#include <unordered_map>

namespace lists {

// Positions in a button's row of aBtns.
enum BrowseButtonItem : std::size_t {
    btnBitmap = 1,
    btnToolTip,
    btnAction,
    btnWhen,
    btnOption,
    btnMessage,
    btnFree,
    btnControl,
    btnItems = btnControl
};

class TBrwDbf : public xb::Object {
public:
    xb::Field<xb::Value> cFileIni, cTabla, cTitle, cKey;
    xb::Field<xb::Value> aFields = xb::Value(xb::Array{}), aHeads = xb::Value(xb::Array{}),
                         aBtns = xb::Value(xb::Array{}), aColsClr = xb::Value(xb::Array{});
    xb::Field<xb::Value> oTabla, oWnd, oBrw, oIni, oBar;

    xb::Value New(const xb::Value& file);
    bool LoadValues();
    bool EditFile();
    void Activate();
    void Bottom();
    void Top();
    void Close();
    bool BuildFields(bool refresh);
    void fitColumnsToRows(const xb::Value& grid);
    xb::Value RunAction(long long button, xb::Value option, bool action);
    bool Rebuild(const xb::Value& unused);

    // Enables each button as its condition says now.
    void refreshButtons();

private:
    // The buttons' expressions, each compiled once: the text is the key.
    std::unordered_map<std::string, xb::Value> compiled;
    xb::Value compiledBlock(const xb::Value& text);
    void makeWindow();
    void makeBar();
    void makeGrid();
};

// The display block of a table's column: runs `before` (when it is a block), then gives field n
// of the table's current record as text. The TTABLA case of GENCURSORBLOCK.
xb::Value tableCursorBlock(const xb::Value& table, long long n, const xb::Value& before);
// The browse's system menu: the file editor, "Preparar Columnas" and "Grabar Tamaño". The TBRWDBF
// case of CHANGESYSMENU.
xb::Value dbfBrowseSystemMenu(const xb::Value& browser);

void bindDbfBrowser(xb::Runtime& runtime); // TBRWDBF, PUTCOLOR

} // namespace lists
