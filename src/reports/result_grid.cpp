// REPVIEWDBF: a query's rows, or a DBF file's records, in a grid of their own MDI child, with the
// buttons that save the rows as DBF and hand the grid to the installation's find, filter and export
// scripts. A text column that holds several lines shows its first line; the rows keep the whole
// text, which a double-click on the cell shows (REPVIEWMEMO).
#include "data/table.h"
#include "platform/host/path.h"
#include "platform/xbase/convert.h"
#include "reports/calls.h"
#include "reports/settings.h"
#include "ui/xbrowse.h"

#include <algorithm>

namespace reports {

using namespace xb;

namespace {

// What the grid shows: the rows, their field names and, for a query, its statement.
struct Result {
    // Each row is an array of cells. No rows at all means there is nothing to show, whatever the
    // cause.
    Array rows;
    // In the order of the cells: names[n - 1] is the heading of element n.
    std::vector<Text> names;
    // Stays NIL for a file; the save button hands it on with the rows.
    Value statement;
    // Decides in makeBar whether the save, find, filter and export buttons appear; the records of
    // a file get the close button alone.
    bool fromQuery = false;
};

Result queryResult(data::TTable& table) {
    Result r;
    // Each row is copied one level deep, so replacing a cell in the grid's rows does not change
    // the table's own row.
    for (const Value& row : table.rows())
        r.rows.append(row.isArray() ? Value(row.array().shallowCopy()) : row);
    for (const Value& c : table.columns())
        r.names.push_back(textOf(c.array().at1(data::colName)).trimmed().upper());
    r.statement = table.cSql.value();
    r.fromQuery = true;
    return r;
}

// The records of a DBF file, read in a work area of their own: the areas the caller has open and
// the one selected stay as they were.
Result fileResult(const Text& file) {
    Result r;
    // Remembered before the open, which selects another area, and selected again at the end on
    // both paths.
    const Value previous = call("SELECT");
    // Opens in a new area, shared and read-only, so other users of the file are not shut out and
    // its records cannot be changed from here.
    call("DBUSEAREA", {Value(true), Value("DBFCDX"_t), Value(file), Value(), Value(true), Value(true)});
    // Both signs are needed: no network error and an alias in the selected area. If either fails,
    // the result stays empty and viewResult reports it like a query without rows.
    const bool opened = !isTrue(call("NETERR")) && !textIn(call("ALIAS")).trimmed().empty();
    if (opened) {
        const long long fields = number(call("FCOUNT"));
        for (long long i = 1; i <= fields; ++i)
            r.names.push_back(textIn(call("FIELDNAME", {Value(i)})).trimmed().upper());
        // All records are read into memory, so the file can be closed before the grid opens, and a
        // large file costs memory in proportion.
        for (call("DBGOTOP"); !isTrue(call("EOF")); call("DBSKIP", {Value(1LL)})) {
            Array row;
            for (long long i = 1; i <= fields; ++i)
                row.append(call("FIELDGET", {Value(i)}));
            r.rows.append(Value(row));
        }
        // Inside the test on purpose: only an area opened here is closed.
        call("DBCLOSEAREA");
    }
    call("DBSELECTAREA", {previous});
    return r;
}

// The columns whose first-row value is a text of several lines.
Array multiLineColumns(const Array& rows) {
    // Numbers count from 1, as in nColArray. A first row of 7, "a" CR LF "b" and "c" gives a list
    // holding just 2. Later rows are not looked at, which keeps the test cheap but lets the first
    // row decide for the column.
    Array columns;
    if (rows.empty() || !rows[0].isArray()) return columns;
    const Array first = rows[0].array();
    for (std::size_t i = 0; i < first.size(); ++i)
        if (first[i].isText() && first[i].text().find('\r') != Text::npos)
            columns.append(Value(static_cast<long long>(i + 1)));
    return columns;
}

bool listed(const Array& columns, long long column) {
    return std::any_of(columns.begin(), columns.end(),
                       [column](const Value& v) { return number(v) == column; });
}

// The text of a cell up to its first carriage return.
Value firstLineBlock(ui::TXBrowse& grid, long long element) {
    // The block asks the grid for its rows and current position each time it runs instead of
    // keeping the rows, so it follows the grid when its array is sorted or replaced.
    return keptBlock(
        [element](Args, const Kept& kept) {
            auto* g = dynamic_cast<ui::TXBrowse*>(kept.at(0).object());
            if (!g || !g->aArrayData.value().isArray()) return Value(Text());
            const Array rows = g->aArrayData.value().array();
            const long long at = number(g->nArrayAt.value(), 1);
            // The array may be empty, as it is once the window's bValid has run; the cell is then
            // blank instead of a read past the end.
            if (at < 1 || at > static_cast<long long>(rows.size())) return Value(Text());
            const Value cell = rows[std::size_t(at - 1)].array().at1(std::size_t(element));
            const Text text = textIn(cell);
            // "Total", CR, LF, "12" shows as "Total"; a text without a CR shows whole.
            const std::size_t cr = text.find('\r');
            return Value(cr == Text::npos ? text : text.substr(0, cr));
        },
        "{|| MemoLine1( oBrw:aArrayData[ oBrw:nArrayAt ][ n ] ) }", {Value(&grid)});
}

Value paneBlock(ui::TXBrowse& grid) {
    // The two colours are taken once, when the grid is made, with white and a light grey in place
    // of a setting that is not a number.
    const Value pane1 = vx::nClrPane1.value().isNumber() ? vx::nClrPane1.value() : Value(0xFFFFFFLL);
    const Value pane2 = vx::nClrPane2.value().isNumber() ? vx::nClrPane2.value() : Value(0xF0F0F0LL);
    return keptBlock(
        [](Args, const Kept& kept) {
            auto* g = dynamic_cast<ui::TXBrowse*>(kept.at(0).object());
            const long long at = g ? number(g->nArrayAt.value(), 1) : 1;
            // The pair is text colour and background. Rows 1, 3, 5 get the first background and
            // rows 2, 4, 6 the second, by position in the array.
            return Value(Array{Value(0LL), at % 2 ? kept.at(1) : kept.at(2)});
        },
        "{|| { 0, If( oBrw:nArrayAt % 2 == 1, oVx:nClrPane1, oVx:nClrPane2 ) } }",
        {Value(&grid), pane1, pane2});
}

// Needs at least one row, because the first one is read to set up the columns; viewResult turns an
// empty result away before this.
Value makeGrid(const Value& window, const Result& result, const Array& memoColumns) {
    Value gridValue = send(call("TXBROWSE"), "New", {window});
    auto* grid = dynamic_cast<ui::TXBrowse*>(gridValue.object());
    if (!grid) return gridValue;
    grid->nColDividerStyle = Value(1LL);
    grid->nRowDividerStyle = Value(1LL);
    grid->nMarqueeStyle = Value(5LL);
    grid->lHScroll = Value(true);
    grid->lVScroll = Value(true);
    const Value font = newObject("TFONT", {Value("Tahoma"_t), Value(0LL), Value(-12LL)});
    setMemberOf(gridValue, "oFont", font);
    // Comes before the loop, which works on the columns made from the array.
    grid->SetArray(Value(result.rows), Value(false));
    const Array first = result.rows[0].isArray() ? result.rows[0].array() : Array{};
    for (long long n = 1; n <= grid->columnCount(); ++n) {
        ui::TXBrwColumn* column = grid->column(n);
        if (!column) continue;
        // A column knows which element of the row it shows. Headings, alignment and the memo test
        // go by that element, not by the column's place on the screen.
        const long long element = number(column->nColArray.value(), n);
        if (element >= 1 && std::size_t(element) <= result.names.size())
            column->cHeader = Value(result.names[std::size_t(element - 1)]);
        // The first row's value decides for the whole column, and the heading is aligned like the
        // data.
        if (first.at1(std::size_t(element)).isNumber())
            column->nDataStrAlign = column->nHeadStrAlign = Value(1LL);
        // Only what is drawn is cut. The row keeps the full text, which the double-click below and
        // the save button take from the array.
        if (listed(memoColumns, element)) column->bStrData = firstLineBlock(*grid, element);
    }
    grid->bClrStd = paneBlock(*grid);
    grid->bLDblClick = keptBlock(
        [](Args, const Kept& kept) {
            auto* g = dynamic_cast<ui::TXBrowse*>(kept.at(0).object());
            if (!g) return Value();
            ui::TXBrwColumn* c = g->column(number(g->nColSel.value(), 1));
            const Value element = c ? c->nColArray.value() : Value();
            // Row position and array are both the grid's current ones, so they belong together
            // after a sort. For a column outside the memo list viewMemo answers false, and a
            // double-click there opens nothing.
            return viewMemo(g->nArrayAt.value(), element, kept.at(1), g->aArrayData.value());
        },
        "{|| REPVIEWMEMO( oBrw:nArrayAt, oBrw:SelectedCol():nColArray, aMemo, oBrw:aArrayData ) }",
        {gridValue, Value(memoColumns)});
    // Creates the control once columns, colours and blocks are all in place.
    grid->CreateFromCode();
    send(font, "End", {}); // the grid counted its own use of it
    setMemberOf(window, "oClient", gridValue);
    return gridValue;
}

void makeBar(const Value& window, const Value& grid, const Result& result, const Text& file,
             const Text& title) {
    const Value bar = send(call("TBAR"), "New", {window, Value(50LL), Value(50LL), Value(true)});
    if (result.fromQuery) {
        // The rows are read from the grid at the moment of the click, so what is saved is the
        // array the grid holds then, not the one it opened with.
        barButton(
            bar, "XSAVE.BMP", shown("Guardar consulta en ", 468) + file,
            [file](const Kept& k) { saveRowsAsDbf(k.at(1), Value(file), memberOf(k.at(0), "aArrayData")); },
            "{|| REPSAVEDBF( cSql, cFile, oBrw:aArrayData ) }", {grid, result.statement});
        // Find, filter and export go through runByName, so an installation can supply them as
        // scripts.
        barButton(bar, "XFIND.BMP", shown("Buscar", 429),
                  [](const Kept& k) { runByName("BRWSETFIND", {k.at(0)}); }, "{|| BRWSETFIND( oBrw ) }",
                  {grid});
        barButton(bar, "FILTRAR.BMP", "Filtrar", [](const Kept& k) { runByName("BRWSETFILTER", {k.at(0)}); },
                  "{|| BRWSETFILTER( oBrw ) }", {grid});
        barButton(bar, "OPTIONS.BMP", "Filtrar según Valores Comunes"_t,
                  [](const Kept& k) { runByName("BRWSETOPTIONS", {k.at(0)}); }, "{|| BRWSETOPTIONS( oBrw ) }",
                  {grid});
        barButton(bar, "EXCEL.BMP", shown("Mostrar Consulta a Través de Excel "_t, 469),
                  [title](const Kept& k) {
                      runByName("BRWTOEXCEL", {k.at(0), Value(title), Value(Text())});
                  },
                  "{|| BRWTOEXCEL( oBrw, cTitle, '' ) }", {grid});
        barButton(bar, "html.BMP", shown("Mostrar Consulta a Través de HTML "_t, 470),
                  [title](const Kept& k) {
                      runByName("BRWTOHTML", {k.at(0), Value(title)});
                  },
                  "{|| BRWTOHTML( oBrw, cTitle ) }", {grid});
    }
    barButton(bar, "XSALIR.BMP", "Cerrar Consulta ", [](const Kept& k) { sendIf(k.at(0), "End"); },
              "{|| oWnd:End() }", {window});
}

// REPVIEWDBF(cFile, cTitle, oTable)
Value viewResult(const Value& fileValue, const Value& titleValue, const Value& tableValue) {
    const Text file = textIn(fileValue).trimmed();
    const Text title = textIn(titleValue);
    Result result;
    // A table wins over a file. With a table, the file name only serves as the target of the save
    // button and need not exist.
    if (auto* table = dynamic_cast<data::TTable*>(tableValue.isObject() ? tableValue.object() : nullptr))
        result = queryResult(*table);
    else if (!file.empty() && host::fileExists(file.view()))
        result = fileResult(file);
    // An empty query, a missing file and one that would not open all end here with the same
    // message, before any window is made.
    if (result.rows.empty()) {
        call("MENSAJEERR", {Value(shown("Consulta Vacia", 467))});
        return Value(true);
    }
    const Array memoColumns = multiLineColumns(result.rows);
    const Value window = mdiChild(title);
    const Value msgFont = newObject("TFONT", {Value("Tahoma"_t), Value(0LL), Value(-12LL)});
    const Value msgBar =
        send(call("TMSGBAR"), "New",
             {window, Value(title), Value(), Value(), Value(), Value(), Value(), Value(), msgFont});
    // Counted at opening; nothing here updates the text when a filter later changes the rows.
    const Text count = Text(std::to_string(result.rows.size())) + shown(" Registros", 471);
    send(call("TMSGITEM"), "New", {msgBar, Value(count), Value(), msgFont, Value(), Value(), Value(true)});
    const Value grid = makeGrid(window, result, memoColumns);
    makeBar(window, grid, result, file, title);
    // Closing ends the grid and lets its rows go.
    setMemberOf(window, "bValid",
                keptBlock(
                    [](Args, const Kept& kept) {
                        if (auto* g = dynamic_cast<ui::TXBrowse*>(kept.at(0).object())) {
                            // With the array emptied, firstLineBlock finds no row and answers
                            // blank text if the grid is still painted while it closes.
                            g->aArrayData = Value(Array{});
                            g->bLDblClick = Value();
                        }
                        // True lets the window close; this block only releases, it never holds the
                        // closing back.
                        return Value(true);
                    },
                    "{|| oBrw:aArrayData := {}, .T. }", {grid}));
    send(window, "Activate", {Value("MAXIMIZED"_t)});
    sendIf(grid, "SetFocus");
    return Value(true);
}

} // namespace

// REPVIEWMEMO(nRow, nCol, aMemoCols, aRows): the whole text of a cell the grid shows cut, in a
// window of its own that shows it and nothing else.
Value viewMemo(const Value& row, const Value& column, const Value& memoColumns, const Value& rows) {
    const long long r = number(row), c = number(column);
    // The column must be one the grid shows cut, and the row must exist; otherwise the answer is
    // false and no dialog opens.
    if (!memoColumns.isArray() || !listed(memoColumns.array(), c) || !rows.isArray()) return Value(false);
    if (r < 1 || r > static_cast<long long>(rows.array().size())) return Value(false);
    const Value cell = rows.array()[std::size_t(r - 1)].array().at1(std::size_t(c));
    // Shared with the block below, so the text lives as long as the field that shows it.
    auto text = std::make_shared<Value>(Value(textIn(cell)));
    const Value dialog =
        newObject("TDIALOG", {Value(0LL), Value(0LL), Value(400LL), Value(600LL), Value("Texto Completo"_t),
                              Value(), Value(), Value(false), Value(), Value(), Value(), Value(),
                              forms::callIfDefined("VXWNDMAIN"), Value(true)});
    std::vector<Value> memo(18);
    // The field spans columns 8 to 584 (8 + 576) and rows 8 to 318 (8 + 310). The button starts
    // below it at row 330 and ends at the same column, 490 + 94 = 584, so a change of one size
    // needs the others adjusted.
    memo[0] = Value(8LL);
    memo[1] = Value(8LL);
    // The block ignores whatever it is called with, so nothing can be stored back into the text.
    memo[2] = Value(Block::native([text](Args) { return *text; }, "{|| cText }"));
    memo[3] = dialog;
    memo[4] = Value(576LL);
    memo[5] = Value(310LL);
    memo[6] = newObject("TFONT", {Value("Courier New"_t), Value(0LL), Value(-12LL)});
    memo[11] = Value(true);
    // Makes the field read-only; the text can still be scrolled.
    memo[17] = Value(true);
    newObject("TMULTIGET", memo);
    newObject("TBUTTON",
              {Value(330LL), Value(490LL), Value(94LL), Value(28LL), Value("Cerrar"_t), dialog,
               actionBlock([](const Kept& k) { sendIf(k.at(0), "End"); }, "{|| oDlg:End() }", {dialog}),
               Value(), Value(true)});
    send(dialog, "Activate");
    return Value(true);
}

// Runs from bindReportViewers. REPSAVEDBF is registered here as well because the grid's save
// button uses the same function directly.
void bindResultGrid(Runtime& rt) {
    rt.function("REPVIEWDBF", &viewResult);
    rt.function("REPVIEWMEMO", &viewMemo);
    rt.function("REPSAVEDBF", &saveRowsAsDbf);
}

} // namespace reports
