// The browse window of TRDDARRAY (WBrowse): a data grid over the rows in a dialog, or in an MDI
// child with the button bar RDDBOTBAR; and VIEWARRAY, which shows any array through it. The grid
// edits its cells in place; a header click sorts by that column (SORTARRAY).
#include "core/conversions.h"
#include "core/upcalls.h"
#include "platform/kit/system.h"
#include "platform/xbase/binding.h"
#include "script/runner.h"
#include "ui/array_table.h"
#include "ui/bitmap_button.h"
#include "ui/message_boxes.h"
#include "ui/settings.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <utility>

namespace ui {

using xb::Args;
using xb::Array;
using xb::Text;
using xb::Value;
using xb::operator""_t;

namespace {

constexpr long long defaultPane1 = 16773345, defaultPane2 = 16769476;

// The test is for a number, not for truth, so a setting of 0 is kept as a colour and just NIL or
// another type gives way to the fallback.
Value colourOr(const xb::Setting<Value>& setting, long long fallback) {
    return setting.value().isNumber() ? setting.value() : Value(fallback);
}

// A block over the grid and the objects it keeps, as the collector must see them.
Value heldBlock(xb::NativeBlock::Body body, const char* text, std::vector<Value> held) {
    // Bodies capture grids, columns and tables as raw pointers, which the collector cannot follow.
    // Each such object has to be listed in held as well, or it could go while the block can still
    // run.
    return Value(xb::Block::native(std::move(body), Text(text), std::move(held)));
}

// Runs a script of the installation with the browse (and what else it takes), when it is there.
Value runBarScript(const char* script, std::vector<Value> args) {
    return script::runInstallationScript(Text(script), std::move(args));
}

// The height is passed negated, so 12 goes out as -12: in the Windows font convention a negative
// height measures the characters, not the whole cell.
Value newFont(const char* face, long long height, bool bold) {
    return newObject("TFONT", {Value(Text(face)), Value(0LL), Value(-height), Value(false), Value(bold)});
}

// The grid's columns: headers, font, alignment, editing, sorting by a header click.
void dressColumns(TXBrowse& grid, const Array& headers, const Value& font, const Array& names,
                  bool editable) {
    // The first row stands as the sample for cell types. With no rows it stays NIL, and no column
    // is then aligned as a number.
    const Value first = grid.aArrayData.value().isArray() && !grid.aArrayData.value().array().empty()
                            ? grid.aArrayData.value().array()[0]
                            : Value();
    grid.makeDrawingResources();
    bool twoLines = false;
    // The count comes from the grid, so its array must have been set before this runs. Columns,
    // headers and names are all counted from 1.
    for (long long i = 1; i <= grid.columnCount(); ++i) {
        TXBrwColumn* c = grid.column(i);
        if (!c) continue;
        const Value given = headers.at1(std::size_t(i));
        // An empty or non-text header gives way to the column's name.
        Text header =
            given.isText() && !given.text().empty() ? given.text() : xb::textOf(names.at1(std::size_t(i)));
        // One header with a line break is enough to give the whole grid two header lines; a header
        // with more breaks still gets two.
        if (header.find("\r\n") != Text::npos) twoLines = true;
        c->cHeader = Value(header);
        c->oDataFont = font;
        c->oHeaderFont = font;
        // A row that is not an array is itself the single cell, as in a plain list handed over
        // without copying.
        const Value cell = first.isArray() ? first.array().at1(std::size_t(i)) : first;
        // The first row decides for the whole column: a number there sets the alignment of data
        // and header even if later rows hold text.
        if (cell.isNumber()) c->nDataStrAlign = c->nHeadStrAlign = Value(1LL);
        c->releaseBitmaps();
        c->AddBmpHandle(grid.hBmpSortAsc.value());
        c->AddBmpHandle(grid.hBmpSortDes.value());
        c->nHeadBmpAlign = Value(1LL);
        if (editable) {
            std::vector<Value> editType{Value(1LL)};
            c->nEditType(Args(editType));
        }
        TXBrwColumn* column = c;
        // The grid and its rows are looked up at the click, not now, so the sort works on the
        // array the grid holds at that moment. A column that has no grid by then does nothing.
        c->bLClickHeader = heldBlock(
            [column](Args) {
                if (TXBrowse* g = column->grid())
                    callWith("SORTARRAY", {self(column), g->aArrayData.value()});
                return Value();
            },
            "{|r, c, f, o| SortArray( o, oBrw:aArrayData ) }", {self(c)});
    }
    if (twoLines) grid.nHeaderLines = Value(2LL);
}

// Even rows take the first colour, odd rows the second; header and footer the lists' colours.
void colourRows(TXBrowse& grid) {
    TXBrowse* g = &grid;
    // Both colours are read once and captured by value; a later change of the settings does not
    // reach a grid already coloured.
    const Value pane1 = colourOr(nClrPane1, defaultPane1), pane2 = colourOr(nClrPane2, defaultPane2);
    grid.bClrStd = heldBlock(
        [g, pane1, pane2](Args) {
            // Row 2 gives remainder 0 and takes pane1, row 3 takes pane2. A position that is not a
            // number counts as 1, hence pane2.
            const long long at = number(g->nArrayAt.value(), 1);
            return Value(Array{Value(0LL), at % 2 == 0 ? pane1 : pane2});
        },
        "{|| { 0, If( oBrw:nArrayAt % 2 == 0, nClrPane1, nClrPane2 ) } }", {self(g)});
    const Value text = colourOr(nLbxClrHeaderText, 0),
                pane = colourOr(nLbxClrHeaderPane, static_cast<long long>(kit::systemColour(15)));
    const Value pair = Value(Array{text, pane});
    // Each call hands out a fresh copy, so a caller that alters the array it got cannot change the
    // colours of the next call. The footer shares this same block.
    grid.bClrHeader = heldBlock([pair](Args) { return Value(pair.array().shallowCopy()); },
                                "{|| { oVx:nLbxClrHeaderText, oVx:nLbxClrHeaderPane } }", {});
    grid.bClrFooter = grid.bClrHeader.value();
}

// Copying goes one level deep: each row becomes a new array, but arrays or objects inside its
// cells stay shared. A plain list is wrapped on the way, so {5, 7} becomes {{5}, {7}}. Without
// copying the grid is handed the table's own array, plain elements included.
Value rowsFor(TRddArray& table, bool copy) {
    if (!copy) return table.aData();
    Array rows;
    for (const Value& row : table.rows())
        rows.append(row.isArray() ? Value(row.array().shallowCopy()) : Value(Array{row}));
    return Value(rows);
}

} // namespace

// The result has three forms: true when there are no rows, NIL when the grid object is not a
// TXBrowse, otherwise the grid. Callers must check before using it as a grid.
Value TRddArray::WBrowse(const Value& title, const Value& copy, const Value& font, const Value& mdi,
                         const Value& heads, const Value& run) {
    // Activate and the blocks run scripts that may drop the last reference to this table; the hold
    // keeps it alive until the method returns.
    xb::Ref<xb::Object> hold(this);
    const Text shownTitle = xb::textOf(title.isText() ? title : cTitle());
    // The window kind asked, else the table's own, else the installation's.
    const bool inMdi = mdi.isLogical()      ? mdi.logical()
                       : lMdi().isLogical() ? lMdi().logical()
                                            : truth(lViewArrayMdi.value(), true);
    const Array headers = browseHeaders(heads);
    const Value action = run.isNil() ? bRun() : run;
    // This comes before a font or window is made, so an empty table leaves nothing to release, and
    // oWnd and oBrw keep their earlier values.
    if (rowCount() == 0) {
        core::upcall::showInformation("Consulta Vacia"_t, shownTitle);
        return Value(true);
    }
    // A font passed in remains the caller's to end; the one made here is released once the grid
    // has been created.
    const Value shownFont = font.isObject() ? font : newFont("Tahoma", 12, false);
    Value window;
    if (inMdi) {
        window = newObject("TMDICHILD", {Value(10LL), Value(10LL), Value(610LL), Value(610LL),
                                         Value("Browse "_t + shownTitle), callWith("VXWNDMAIN", {}),
                                         newObject("TICON", {Value(), Value("ICON"_t)}), Value(), Value(),
                                         Value(false), Value(false), Value(true)});
    } else {
        window =
            newObject("TDIALOG", {Value(10LL), Value(10LL), Value(610LL), Value(610LL),
                                  Value("Browse "_t + shownTitle), Value(), Value(), Value(false), Value(),
                                  Value(), Value(), Value(), callWith("VXWNDMAIN", {}), Value(true)});
    }
    // Set before the grid is checked, so after a NIL result oWnd already names the new window
    // while oBrw is unchanged.
    oWnd = window;
    Value gridValue = newObject("TXBROWSE", {window});
    auto* grid = dynamic_cast<TXBrowse*>(gridValue.object());
    if (!grid) return Value();
    oBrw = gridValue;
    grid->oFont = shownFont;
    grid->lHScroll = Value(true);
    grid->lVScroll = Value(true);
    grid->setBounds(0, 0, 580, 560);
    // Copying is the default; just an explicit false hands over the table's own rows. The array
    // has to be set before the columns are dressed, because dressColumns walks the columns the
    // grid has by then.
    grid->SetArray(rowsFor(*this, !copy.isLogical() || copy.logical()), Value(false));
    // A double click runs the action when there is one; without one the cells are edited in place.
    dressColumns(*grid, headers, shownFont, names(), action.isNil());
    colourRows(*grid);
    if (!action.isNil()) {
        TRddArray* table = this;
        // The block is bound to this table and this grid, and both are in its held list beside the
        // action.
        grid->bLDblClick = heldBlock(
            [table, grid, action](Args) {
                return runBarScript("RDDARRAYRUN", {action, self(grid), self(table)});
            },
            "{|| Ejecutar( 'RDDARRAYRUN', bRun, oBrw, oRdd ) }", {self(this), gridValue, action});
    }
    grid->CreateFromCode();
    if (!font.isObject()) sendTo(*shownFont.object(), "End", {}); // the grid counted its own use of it
    sendWith(window, "oClient", {gridValue});
    // The MDI child gets its bar before it is activated and the focus afterwards. The dialog has
    // no bar, and its focus is set by a block passed as the seventh argument of Activate, index 6,
    // with the six before it left NIL.
    if (inMdi) {
        callWith("RDDBOTBAR", {window, gridValue, Value(shownTitle), self(this)});
        xb::runtime().send(window, "Activate", Args());
        grid->SetFocus();
    } else {
        TXBrowse* g = grid;
        std::vector<Value> activate(7);
        activate[6] = heldBlock(
            [g](Args) {
                g->SetFocus();
                return Value();
            },
            "{|| oBrw:SetFocus() }", {gridValue});
        xb::runtime().send(window, "Activate", Args(activate));
    }
    return gridValue;
}

namespace {

// RDDBOTBAR(oWnd, oBrw, cTitle, oRdd): the browse's bar; each button runs a script with the grid.
Value rddBotBar(const Value& window, Value gridValue, const Text& title, const Value& table) {
    // With a grid of another class or no window object, NIL is returned before the bar, its cursor
    // or its font is made.
    auto* grid = dynamic_cast<TXBrowse*>(gridValue.object());
    if (!grid || !window.isObject()) return Value();
    const Value grey =
        nGris.value().isNumber() ? nGris.value() : Value(static_cast<long long>(kit::systemColour(15)));
    Value bar = newObject("TBAR", {window, Value(37LL), Value(45LL), Value(true), Value(),
                                   newObject("TCURSOR", {Value("HAND"_t)}), grey});
    const Value captionFont = newFont("Arial", 10, true);
    // The caption goes in twice, as button text and as tooltip. NewBar turns lCaption off, so the
    // text is seen on the button when the picture cannot be loaded, and otherwise in the tooltip.
    auto button = [&](const char* bitmap, const Text& caption, Value action, Value when = Value()) {
        Value b = callWith("TBTNBMP", {});
        sendWith(
            b, "NewBar",
            {Value(Text(bitmap)), Value(caption), Value(caption), bar, std::move(action), std::move(when)});
        sendWith(b, "SetColor", {Value(0LL), grey});
        if (xb::Object* o = b.object()) o->setOrAdd(xb::runtime().symbol("oFont"), captionFont);
        return b;
    };
    // The script receives the grid first and then the extras: BRWTOEXCEL gets the grid, the title
    // and an empty text. The held list repeats the same values in the same order.
    auto script = [&](const char* name, std::vector<Value> extra = {}) {
        return heldBlock(
            [name, extra, gridValue](Args) {
                std::vector<Value> args{gridValue};
                args.insert(args.end(), extra.begin(), extra.end());
                return runBarScript(name, args);
            },
            "{|| Ejecutar( cScript, oBrw ) }",
            [&] {
                std::vector<Value> held{gridValue};
                held.insert(held.end(), extra.begin(), extra.end());
                return held;
            }());
    };
    // A table of another class gives no action, and the bar is then built without the run button.
    auto* rdd = dynamic_cast<TRddArray*>(table.object());
    const Value action = rdd ? rdd->bRun() : Value();
    if (!action.isNil())
        button("BITMAPS\\RUN.BMP", "Ejecutar"_t,
               heldBlock(
                   [action, gridValue, table](Args) {
                       return runBarScript("RDDARRAYRUN", {action, gridValue, table});
                   },
                   "{|| Ejecutar( 'RDDARRAYRUN', bRun, oBrw, oRdd ) }", {action, gridValue, table}));
    button("BITMAPS\\XFIND.BMP", "Buscar"_t, script("BRWSETFIND"));
    button("BITMAPS\\FILTRAR.BMP", "Filtrar Registros"_t, script("BRWSETFILTER"));
    // The condition asks for at least two rows: with one row, 1 > 1 is false and TBtnBmp::build
    // disables the button as it is made.
    Value options = button("BITMAPS\\OPTIONS.BMP", "Filtrar según Valores Comunes"_t, script("BRWSETOPTIONS"),
                           heldBlock(
                               [grid](Args) {
                                   const Value rows = grid->aArrayData.value();
                                   return Value(rows.isArray() && rows.array().size() > 1);
                               },
                               "{|| Len( oBrw:aArrayData ) > 1 }", {gridValue}));
    // The disabled picture is named after NewBar has already run the condition, so that Disable
    // found no second picture to show. LoadBitmap with NIL keeps cBmpFile and chooses the picture
    // again.
    if (auto* o = dynamic_cast<TBtnBmp*>(options.object())) {
        o->cBmpFile2 = Value("BITMAPS\\OPTIONSG.BMP"_t);
        o->LoadBitmap(Value()); // disabled already when the rows are too few
    }
    button("BITMAPS\\EXCEL.BMP", "Exportar hacia Excel"_t,
           script("BRWTOEXCEL", {Value(title), Value(Text())}));
    button("BITMAPS\\html.BMP", "Generar Archivo html"_t, script("BRWTOHTML"));
    button("BITMAPS\\PREVIEW.BMP", "Previsualización"_t, script("BRWPREVIEW"));
    // Steps are lambdas without captures, so they pass as plain function pointers and stay valid
    // after this function returns. The focus goes back to the grid so that the keyboard works
    // there after a press.
    auto move = [&](const char* bitmap, const char* caption, void (*step)(TXBrowse&)) {
        button(bitmap, Text(caption),
               heldBlock(
                   [grid, step](Args) {
                       step(*grid);
                       grid->SetFocus();
                       return Value();
                   },
                   "{|| oBrw:Move(), oBrw:SetFocus() }", {gridValue}));
    };
    move("BITMAPS\\xTOP.BMP", "Inicio", [](TXBrowse& g) { g.GoTop(); });
    move("BITMAPS\\xSIG.BMP", "Siguiente", [](TXBrowse& g) { g.PageDown(Value()); });
    move("BITMAPS\\xANT.BMP", "Anterior", [](TXBrowse& g) { g.PageUp(Value()); });
    move("BITMAPS\\xFIN.BMP", "Final", [](TXBrowse& g) { g.GoBottom(); });
    button("BITMAPS\\XSALIR.BMP", "Salir"_t,
           heldBlock([window](Args) { return xb::runtime().send(window, "End", Args()); }, "{|| oWnd:End() }",
                     {window}));
    if (grid) grid->nClrPane = colourOr(nClrPane1, defaultPane1);
    return bar;
}

// VIEWARRAY(aData, cTitle, lFlag, lMdi, bRun): the array shown through a new TRDDARRAY.
Value viewArray(const Value& data, const Value& title, const Value&, const Value& mdi, const Value& run) {
    Value table = newObject("TRDDARRAY", {});
    auto* rdd = dynamic_cast<TRddArray*>(table.object());
    if (!rdd) return Value();
    // The window kind defaults to MDI here and is passed on as a logical, so WBrowse does not
    // consult the table's lMdi or the installation's lViewArrayMdi.
    const bool inMdi = mdi.isLogical() ? mdi.logical() : true;
    rdd->New(data, title.isText() ? title : Value("Array"_t), Value(inMdi), run);
    // The NIL title makes WBrowse use the table's cTitle, and true has the rows copied. WBrowse's
    // result is dropped: the caller gets the table even when it was empty.
    rdd->WBrowse(Value(), Value(true), Value(), Value(inMdi), Value(), run);
    return table;
}

} // namespace

void bindArrayBrowse(xb::Runtime& rt) {
    rt.function("RDDBOTBAR", &rddBotBar);
    rt.function({"VIEWARRAY", "VIEWARRAY32"}, &viewArray);
    // RDD_GETFIELDARRAY(a, b): a block that yields "aqui".
    rt.function("RDD_GETFIELDARRAY", [](const Value&, const Value&) {
        return Value(xb::Block::native([](Args) { return Value("aqui"_t); }, "{|| \"aqui\" }"));
    });
}

} // namespace ui
