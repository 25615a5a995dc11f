// The download window of a customer's customizations (VIEWPERSONALIZA): a scripted MDI form over
// the layout BRGETPERSONALIZA.EDT, published as oFrmGetPer, whose grid lists the stored
// components with a selection mark each, and its bar (PERSONALIZA_BAR).
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/objects.h"
#include "script/runner.h"
#include "services/customizations.h"
#include "services/form_controls.h"
#include "services/services.h"
#include "services/settings.h"

#include <algorithm>
#include <utility>

namespace services {

using namespace xb;
using data::call;
using data::isTrue;
using data::send;
using forms::Kept;
using forms::memberOf;
using forms::sendIf;
using forms::setMemberOf;

namespace {

using vx::aCoors;
using vx::cSql;
using vx::lSel;
using vx::nClrPane1;
using vx::nClrPane2;
using vx::nClrYellow;
using vx::nClrYellowText;
using vx::nLbxClrHeaderPane;
using vx::nLbxClrHeaderText;
using vx::nSayClrPane;
using vx::nSayClrText;

// Positions in a row of the grid.
[[maybe_unused]] constexpr std::size_t rowFile = 1, rowSize = 2, rowText = 4, rowSelected = 5;
constexpr long long greyText = 63 + 63 * 256 + 63 * 65536;

Value formNow() {
    Cell* cell = runtime().variable(runtime().symbol("oFrmGetPer"));
    return cell ? cell->value : Value();
}

Array rowsOf(const Value& grid) {
    const Value data = memberOf(grid, "aArrayData");
    return data.isArray() ? data.array() : Array{};
}

long long current(const Value& grid) {
    const Value at = memberOf(grid, "nArrayAt");
    const long long n = at.isNumber() ? at.integer() : 0;
    return n >= 1 && n <= static_cast<long long>(rowsOf(grid).size()) ? n : 0;
}

Array rowAt(const Value& grid, long long at) {
    if (at < 1) return Array{};
    const Value row = rowsOf(grid)[std::size_t(at - 1)];
    return row.isArray() ? row.array() : Array{};
}

long long screenSize(std::size_t at, long long fallback) {
    const Value c = aCoors.value();
    return c.isArray() && c.array().size() > at && c.array()[at].isNumber() ? c.array()[at].integer()
                                                                            : fallback;
}

Value font(long long height, bool bold) {
    return send(call("TFONT"), "New", {Value("Tahoma"_t), Value(0LL), Value(height), Value(), Value(bold)});
}

Value colours(const Value& ink, const Value& pane) {
    return Value(Array{ink, pane});
}

Text sizeText(double size) {
    return textOf(call("TRANSFORM", {Value(size), Value("999,999,999"_t)}));
}

void showTotals(const Value& grid) {
    const Array rows = rowsOf(grid);
    double total = 0;
    for (const Value& row : rows)
        if (row.isArray() && row.array().at1(rowSize).isNumber()) total += row.array().at1(rowSize).number();
    const Value columns = memberOf(grid, "aCols");
    if (!columns.isArray() || columns.array().size() < 2) return;
    setMemberOf(columns.array()[0], "cFooter", Value(" #"_t + Text(std::to_string(rows.size()))));
    setMemberOf(columns.array()[1], "cFooter", Value(sizeText(total)));
}

void checkColumn(const Value& column, std::size_t position) {
    send(column, "AddBmpFile", {Value("BITMAPS\\checkverde.bmp"_t)});
    send(column, "AddBmpFile", {Value("BITMAPS\\checkrojo.bmp"_t)});
    setMemberOf(column, "bStrData", Value(Block::native([](Args) { return Value(Text()); }, "{|| '' }")));
    const Value grid = memberOf(column, "oBrw");
    setMemberOf(column, "bBmpData",
                forms::keptBlock(
                    [position](Args, const Kept& k) {
                        const Value v = rowAt(k[0], current(k[0])).at1(position);
                        return Value(isTrue(v) || (v.isNumber() && v.number() != 0) ? 1LL : 2LL);
                    },
                    "{|| If( oBrw:aArrayData[ oBrw:nArrayAt, n ], 1, 2 ) }", {grid}));
    setMemberOf(column, "nDataBmpAlign", Value(2LL));
}

// The five columns' headers, widths, fonts and header colours; a click on the header of the
// first four sorts by it.
void shapeColumns(const Value& columns, const Value& dataFont, const Value& headerFont) {
    const struct {
        const char* header;
        long long width;
    } shape[] = {{"Fichero", 240}, {"Tamaño", 60}, {"Carpeta", 160}, {"TXT", 60}, {"Selec.", 60}};
    Value header = colours(nLbxClrHeaderText.value(), nLbxClrHeaderPane.value());
    const Value headerColours =
        Value(Block::native([header](Args) { return header; }, "{|| {nClrText, nClrPane} }"));
    for (std::size_t i = 0; i < 5 && columns.isArray() && i < columns.array().size(); ++i) {
        const Value column = columns.array()[i];
        setMemberOf(column, "cHeader", Value(Text::fromUtf8(shape[i].header)));
        setMemberOf(column, "nWidth", Value(shape[i].width));
        setMemberOf(column, "oHeaderFont", headerFont);
        setMemberOf(column, "oDataFont", dataFont);
        setMemberOf(column, "bClrHeader", headerColours);
        setMemberOf(column, "bClrFooter", headerColours);
        if (i < 4)
            setMemberOf(column, "bLClickHeader",
                        forms::keptBlock(
                            [](Args, const Kept& k) {
                                call("SORTARRAY", {k[0], memberOf(memberOf(k[0], "oBrw"), "aArrayData")});
                                return Value();
                            },
                            "{|r, c, f, o| SortArray( o, oBrw:aArrayData ) }", {column}));
    }
}

// The size shown with its thousands; the text and selection columns as marks, a click on the
// marks' header setting every row to the opposite of the first row's mark.
void sizeAndMarkColumns(const Value& grid, const Array& columns) {
    const Value size = columns[1];
    setMemberOf(size, "cSayPicture", Value("999,999,999"_t));
    setMemberOf(size, "bStrData",
                forms::keptBlock(
                    [](Args, const Kept& k) {
                        const Value v = rowAt(k[0], current(k[0])).at1(rowSize);
                        return Value(sizeText(v.isNumber() ? v.number() : 0));
                    },
                    "{|| Transform( oBrw:aArrayData[ oBrw:nArrayAt, 2 ], '999,999,999' ) }", {grid}));
    for (const char* align : {"nDataStrAlign", "nHeadStrAlign", "nFootStrAlign"})
        setMemberOf(size, align, Value(1LL));
    checkColumn(columns[3], rowText);
    checkColumn(columns[4], rowSelected);
    // A click on the marks' header sets every row to the opposite of the first row's mark.
    setMemberOf(
        columns[4], "bLClickHeader",
        forms::keptBlock(
            [](Args, const Kept& k) {
                const Array rows = rowsOf(k[0]);
                if (rows.empty()) return Value();
                lSel.setValue(Value(!isTrue(rowAt(k[0], 1).at1(rowSelected))));
                for (const Value& row : rows)
                    if (row.isArray()) row.array()[rowSelected - 1] = lSel.value();
                sendIf(k[0], "Refresh");
                return Value();
            },
            "{|| oVx:lSel := !oBrw:aArrayData[1, 5], AEval( oBrw:aArrayData, {|a| a[5] := oVx:lSel} ) }",
            {grid}));
}

// A double click turns the row's mark; a selected row is black, the others grey, on alternate
// panes; changes and clicks go to the installation.
void rowBlocks(const Value& grid) {
    setMemberOf(grid, "bLDblClick",
                forms::keptBlock(
                    [](Args, const Kept& k) {
                        const Array row = rowAt(k[0], current(k[0]));
                        if (row.size() >= rowSelected)
                            row[rowSelected - 1] = Value(!isTrue(row.at1(rowSelected)));
                        sendIf(k[0], "RefreshCurrent");
                        return Value();
                    },
                    "{|| oBrw:aArrayData[ oBrw:nArrayAt, 5 ] := !oBrw:aArrayData[ oBrw:nArrayAt, 5 ] }",
                    {grid}));
    setMemberOf(grid, "bClrStd",
                forms::keptBlock(
                    [](Args, const Kept& k) {
                        const long long at = current(k[0]);
                        const bool selected = isTrue(rowAt(k[0], at).at1(rowSelected));
                        return colours(Value(selected ? 0LL : greyText),
                                       at % 2 == 0 ? nClrPane1.value() : nClrPane2.value());
                    },
                    "{|| { If( oBrw:aArrayData[ oBrw:nArrayAt, 5 ], 0, RGB(63,63,63) ), "
                    "If( oBrw:nArrayAt % 2 == 0, oVx:nClrPane1, oVx:nClrPane2 ) } }",
                    {grid}));
    setMemberOf(grid, "bChange",
                Value(Block::native([](Args) { return call("BRWCHANGE"); }, "{|| BRWCHANGE() }")));
    setMemberOf(grid, "bLClicked",
                Value(Block::native([](Args) { return call("RUNCLICK"); }, "{|| RUNCLICK() }")));
}

Value makeGrid(const Value& form, const Value& window, const Array& rows) {
    Value grid = send(call("TXBROWSE"), "New", {window});
    send(grid, "SetArray", {Value(rows), Value(false)});
    const Value dataFont = font(-12, false), headerFont = font(-12, true);
    sendIf(grid, "SetFont", {dataFont});
    setMemberOf(grid, "lFooter", Value(true));
    setMemberOf(grid, "lHScroll", Value(false));
    setMemberOf(grid, "nHeaderLines", Value(2LL));
    setMemberOf(grid, "nDataLines", Value(1LL));
    setMemberOf(grid, "nFooterLines", Value(1LL));
    const Value columns = memberOf(grid, "aCols");
    shapeColumns(columns, dataFont, headerFont);
    if (columns.isArray() && columns.array().size() >= 5) sizeAndMarkColumns(grid, columns.array());
    rowBlocks(grid);
    showTotals(grid);
    send(grid, "CreateFromCode");
    setMemberOf(window, "oClient", grid);
    setMemberOf(form, "oBrw", grid);
    return grid;
}

// VIEWPERSONALIZA(aRows, cTitle, cWhere, cId, oDb, cDirTable)
bool viewCustomizations(const Value& rowsArg, Value title, const Value& where, const Value& id,
                        const Value& db, const Value& directory) {
    Array rows;
    if (rowsArg.isArray())
        for (const Value& row : rowsArg.array())
            if (row.isArray()) {
                Array copy = row.array().shallowCopy();
                while (copy.size() < rowSelected)
                    copy.append(Value(true));
                rows.append(Value(copy));
            }
    const Value form =
        call("VXMDI", {std::move(title), Value("oFrmGetPer"_t), Value("BRGETPERSONALIZA.EDT"_t)});
    if (!form.isObject()) return true;
    setMemberOf(form, "lMsgBar", Value(false));
    setMemberOf(form, "cNombre", Value(Text()));
    setMemberOf(form, "cWhere_", where);
    setMemberOf(form, "cWhereQry", Value(Text()));
    setMemberOf(form, "cSql", cSql.value());
    setMemberOf(form, "lWhen", Value(true));
    setMemberOf(form, "cTextTit", Value(Text()));
    setMemberOf(form, "oDb", db);
    setMemberOf(form, "lTMdi", Value(true));
    setMemberOf(form, "nCuantos", Value(0LL));
    setMemberOf(form, "lTodos", Value(true));
    setMemberOf(form, "cTableAdd", id);
    setMemberOf(form, "cDirApl", directory);
    // The page table is the one the customer's names gave: not always the directory's + "pag".
    setMemberOf(form, "cDirAplPag", vx::cVxDirAplPag_.value());
    setMemberOf(form, "aData", Value(rows.shallowCopy()));
    for (const char* member : {"oBar", "oSay", "oID", "oMeter"})
        setMemberOf(form, member, Value());
    send(form, "Windows",
         {Value(0LL), Value(0LL), Value(screenSize(2, 768) - 160),
          Value(std::min<long long>(640, screenSize(3, 1024) - 10))});
    makeGrid(form, memberOf(form, "oWnd"), rows);
    send(form, "Activate",
         {Value(Block::native([](Args) { return call("PERSONALIZA_BAR"); }, "{|| PERSONALIZA_BAR() }"))});
    return true;
}

// PERSONALIZA_BAR()
bool customizationsBar() {
    const Value form = formNow();
    if (!form.isObject()) return false;
    const Value window = memberOf(form, "oWnd"), grid = memberOf(form, "oBrw");
    sendIf(grid, "GoBottom");
    const Value bar = call("SETBOTBAR", {window, Value(60LL), Value(60LL)});
    setMemberOf(form, "oBar", bar);
    const Value captions = controls::captionFont();
    auto act = [&](const std::function<Value(const Value&, const Value&)>& body, const char* source) {
        return controls::action([body](const Kept& k) { return body(k[0], k[1]); }, source, {form, grid});
    };
    controls::barButton(bar, "DOWNLOAD.BMP"_t, "Descargar"_t, "Descargar Componentes Seleccionados"_t,
                        act([](const Value&, const Value&) { return Value(downloadSelected(Value())); },
                            "{|| DESCARGAR_PERSONALIZA() }"),
                        Value(), captions);
    const Value filter = controls::barButton(
        bar, "FILTRAR.BMP"_t, "Filtrar"_t, "Filtrar Registros"_t,
        act([](const Value&, const Value& g) { return script::runInstallationScript("BRWSETFILTER"_t, {g}); },
            "{|| EJECUTAR( 'BRWSETFILTER', oBrw ) }"),
        Value(), captions);
    if (const Value menu = script::runInstallationScript("BRBTNMENUFILTER"_t, {grid, form}); menu.isObject())
        setMemberOf(filter, "oPopup", menu);
    controls::barButton(
        bar, "html.BMP"_t, "HTML"_t, "Generar Archivo html"_t,
        act(
            [](const Value& f, const Value& g) {
                if (forms::understands(f, "HTMLHEAD")) send(f, "HTMLHEAD");
                return script::runInstallationScript(
                    "BRWTOHTML"_t, {g, Value(), memberOf(f, "cTitle"), memberOf(f, "aHead")});
            },
            "{|| oFrmGetPer:HTMLHEAD(), EJECUTAR( 'BRWTOHTML', oBrw, NIL, cTitle, oFrmGetPer:aHead ) }"),
        Value(), captions);
    controls::barButton(
        bar, "PREVIEW.BMP"_t, "PreView"_t, "Previsualización"_t,
        act([](const Value&, const Value& g) { return script::runInstallationScript("BRWPREVIEW"_t, {g}); },
            "{|| EJECUTAR( 'BRWPREVIEW', oBrw ) }"),
        Value(), captions);
    controls::barButton(bar, "xTOP.BMP"_t, "Primero"_t, Text(),
                        act(
                            [](const Value&, const Value& g) {
                                sendIf(g, "GoTop");
                                return sendIf(g, "SetFocus");
                            },
                            "{|| oBrw:GoTop(), oBrw:SetFocus() }"),
                        Value(), captions);
    controls::barButton(bar, "xFIN.BMP"_t, "Ultimo"_t, Text(),
                        act(
                            [](const Value&, const Value& g) {
                                sendIf(g, "GoBottom");
                                return sendIf(g, "SetFocus");
                            },
                            "{|| oBrw:GoBottom(), oBrw:SetFocus() }"),
                        Value(), captions);
    controls::barButton(bar, "XSALIR.BMP"_t, "Salir"_t, Text(),
                        act(
                            [](const Value& f, const Value&) {
                                send(f, "End");
                                return Value();
                            },
                            "{|| oFrmGetPer:End() }"),
                        Value(), captions);
    const long long x = 32 + 7 * 60;
    const Value label = send(call("TSAY"), "New",
                             {Value(1LL), Value(x - 10), Value(30LL), Value(20LL), Value(" ID "_t), bar,
                              Value(0LL), nSayClrText.value(), nSayClrPane.value()});
    setMemberOf(form, "oSay", label);
    const Value shown = send(call("TSAY"), "New",
                             {Value(1LL), Value(x + 20), Value(140LL), Value(20LL),
                              Value(" "_t + textOf(memberOf(form, "cTableAdd"))), bar, Value(0LL),
                              nClrYellowText.value(), nClrYellow.value()});
    setMemberOf(form, "oID", shown);
    const Value meter = send(call("TMETER"), "New",
                             {Value(22LL), Value(x - 10), Value(170LL), Value(20LL), bar, Value(100LL),
                              controls::memberBlock(form, "nCuantos")});
    setMemberOf(form, "oMeter", meter);
    return true;
}

} // namespace

void bindCustomizationsWindow(Runtime& rt) {
    rt.function("VIEWPERSONALIZA", &viewCustomizations);
    rt.function("PERSONALIZA_BAR", &customizationsBar);
    rt.function("RUNCLICK", [] { return true; });
    rt.function("BRWCHANGE", [] { return true; });
}

} // namespace services
