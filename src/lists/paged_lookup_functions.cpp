// VXBRWPAG, the validation of a field through a paged lookup, and the module's small functions
// that lookups and list browsers share: BRWSETPICTURE, BUILDMACRO, GETFROMLOGIC, BRWCOLSETCOLOR,
// BRWCOLSETCOLORDEF and GETCOLOR_OPC.
#include "core/conversions.h"
#include "core/sql_literals.h"
#include "data/statement_files.h"
#include "data/values.h"
#include "forms/kept_block.h"
#include "lists/calls.h"
#include "lists/paged_lookup.h"
#include "lists/settings.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "ui/control.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <utility>

namespace lists {

using namespace xb;

namespace {

bool memberIs(const Value& object, std::string_view name) {
    return send(object, name).isBlock();
}

bool isGrid(const Value& v) {
    return v.isObject() && dynamic_cast<ui::TXBrowse*>(v.object()) != nullptr;
}

bool emptyValue(const Value& v) {
    if (v.isNil()) return true;
    if (v.isText()) return v.text().trimmed().empty();
    return false;
}

// The cell of the current array row that a grid's column n shows (n an array element when the
// grid has no such column).
Value arrayCell(ui::TXBrowse& grid, long long n, bool byColumn) {
    long long element = n;
    if (byColumn)
        if (ui::TXBrwColumn* c = grid.column(n)) element = number(c->nColArray.value(), n);
    const Value rows = grid.aArrayData.value();
    if (!rows.isArray()) return Value();
    const Value row = rows.array().at1(std::size_t(std::max(1LL, number(grid.nArrayAt.value(), 1))));
    return row.isArray() ? row.array().at1(std::size_t(std::max(1LL, element))) : Value();
}

// The zebra background of the grid's current row: both panes alternate, even rows the first;
// only the first: every row; none: the grid's own.
long long zebra(ui::TXBrowse& grid, const Value& pane1, const Value& pane2) {
    const long long one = number(pane1), two = number(pane2);
    if (one && two) return number(grid.nArrayAt.value(), 1) % 2 == 0 ? one : two;
    if (one) return one;
    return number(grid.nClrPane.value(), 0xFFFFFF);
}

} // namespace

// GETFROMLOGIC over a grid: a block giving bitmap 1 for a true array cell of element n, 2 for false.
Value arrayLogicalBitmapBlock(const Value& grid, long long n) {
    return keptBlock(
        [n](Args, const Kept& kept) {
            auto* g = isGrid(kept[0]) ? dynamic_cast<ui::TXBrowse*>(kept[0].object()) : nullptr;
            return Value(g && truth(arrayCell(*g, n, false)) ? 1LL : 2LL);
        },
        "{|| If( oBrw:aArrayData[ oBrw:nArrayAt, n ], 1, 2 ) }", {grid});
}

namespace {

// BRWSETPICTURE(oGrid, cPicture, n): column n shows its array cell through the picture.
Value setPicture(const Value& gridValue, const Text& picture, long long n) {
    auto* grid = isGrid(gridValue) ? dynamic_cast<ui::TXBrowse*>(gridValue.object()) : nullptr;
    ui::TXBrwColumn* c = grid ? grid->column(n) : nullptr;
    if (!c) return Value();
    c->bStrData = keptBlock(
        [picture, n](Args, const Kept& kept) {
            auto* g = dynamic_cast<ui::TXBrowse*>(kept[0].object());
            if (!g) return Value(Text());
            return call("TRANSFORM", {arrayCell(*g, n, true), Value(picture)});
        },
        "{|| TRANSFORM( oBrw:aArrayData[ oBrw:nArrayAt, n ], cPicture ) }", {gridValue});
    return c->bStrData.value();
}

// BUILDMACRO(cText): a text beginning with "&" and a double quote is the value of the rest.
Value buildMacro(Value text) {
    const Text t = textOf(text).trimmed();
    if (t.size() >= 2 && t[0] == '&' && t[1] == '"') return call("MACROEJE", {Value(t.substr(1))});
    return text;
}

// BRWCOLSETCOLOR(oGrid, nClrText, nPane1, nPane2): the colour block {text, zebra background}.
Value setColour(Value gridValue, Value ink, Value pane1, Value pane2) {
    return keptBlock(
        [](Args, const Kept& kept) {
            auto* g = dynamic_cast<ui::TXBrowse*>(kept[0].object());
            if (!g) return Value(Array{kept[1], Value(0xFFFFFF)});
            return Value(Array{Value(number(kept[1])), Value(zebra(*g, kept[2], kept[3]))});
        },
        "{|| { nClrText, IIf( oBrw:nArrayAt % 2 == 0, nPane1, nPane2 ) } }",
        {std::move(gridValue), std::move(ink), std::move(pane1), std::move(pane2)});
}

// GETCOLOR_OPC(oGrid, n, cTable, cField): the colour of the option that the cell of column n shows.
Value optionColour(const Value& gridValue, long long n, const Text& table, const Text& field) {
    auto* grid = isGrid(gridValue) ? dynamic_cast<ui::TXBrowse*>(gridValue.object()) : nullptr;
    if (!grid) return Value(0);
    const Value cell = arrayCell(*grid, n, true);
    vx::nClrOptions.setValue(Value(0));
    if (cell.isText()) call("SAYOPTIONS", {Value(table), Value(field), Value(cell.text().trimmed())});
    return Value(number(vx::nClrOptions.value()));
}

// BRWCOLSETCOLORDEF(oGrid, n, cTable, cField, nPane1, nPane2): {option colour, zebra}.
Value setOptionColour(Value gridValue, Value n, Value table, Value field, Value pane1, Value pane2) {
    return keptBlock(
        [](Args, const Kept& kept) {
            auto* g = dynamic_cast<ui::TXBrowse*>(kept[0].object());
            if (!g) return Value(Array{Value(0), Value(0xFFFFFF)});
            const Value ink = optionColour(kept[0], number(kept[1]), textOf(kept[2]), textOf(kept[3]));
            return Value(Array{ink, Value(zebra(*g, kept[4], kept[5]))});
        },
        "{|| { GETCOLOR_OPC( oBrw, n, cTable, cField ), nZebra } }",
        {std::move(gridValue), std::move(n), std::move(table), std::move(field), std::move(pane1),
         std::move(pane2)});
}

// Puts the chosen key into the field and lets its validation run again with it.
void putIntoField(const Value& get, const Value& key) {
    auto* control = get.isObject() ? dynamic_cast<ui::TControl*>(get.object()) : nullptr;
    if (!control || !memberIs(get, "bSetGet")) return;
    Ref<Object> hold(get.object());
    send(get, "VarPut", {key});
    send(get, "Refresh");
    if (Value window = send(get, "oWnd"); window.isObject()) send(window, "AEvalWhen");
    send(get, "Refresh");
    send(get, "SetFocus");
    // Enter, as a key press brings it: the key, then its character, which moves on after the
    // validation.
    kit::postMessage(control->handle(), kit::wm::GetDlgCode, kit::vk::Return, 0);
    kit::postMessage(control->handle(), kit::wm::KeyDown, kit::vk::Return, 0);
    kit::postMessage(control->handle(), kit::wm::Char, kit::vk::Return, 0);
}

} // namespace

// VXBRWPAG(cFileBrw, oGet, @uValue, cPrimary, lShow, cWhere, cTitle, oDb, cWhereDef, cJoin): true
// when the value names a row; otherwise the lookup opens, and a row chosen in it gives its key
// through uValue and into the field, whose validation then runs again.
Value vxBrwPag(const Value& file, const Value& get, ByRef value, const Value& primary, const Value& show,
               const Value& where, const Value& title, Value db, const Value& whereDef, const Value& join) {
    vx::lLbxRun.setValue(Value(false));
    lastChosenKey() = Value();
    vx::cBrwPagGet.setValue(Value(Text()));
    if (db.isNil()) db = call("GETDBSERVER");
    Value made = call("TVXBRWPAG");
    auto* lookup = dynamic_cast<TVxBrwPag*>(made.object());
    if (!lookup) return Value(false);
    Ref<TVxBrwPag> hold(lookup);
    lookup->New(file, title, where.isText() ? where : Value(Text()), db, whereDef, join);
    if (!lookup->loaded()) return Value(false);
    // The caller names the field it wants back; without one, the lookup's order gives it.
    if (!textOf(primary).trimmed().empty()) lookup->cPrimary = Value(withoutDirections(textOf(primary)));
    const Text key = textOf(lookup->cPrimary()).trimmed();
    Value wanted = value.get();
    if (wanted.isNil() && get.isObject() && memberIs(get, "bSetGet"))
        wanted = send(get, "bSetGet").block()(Args());
    if (!emptyValue(wanted) && !key.empty()) {
        const Text table = textOf(lookup->cTabla()).trimmed();
        const Text sql =
            "SELECT " + key + " FROM " + table + " WHERE " + key + core::comparison("=", wanted) + " LIMIT 1";
        Value cursor = call("OPENTABLE", {Value(sql), Value(true), db});
        vx::cSqlBrw.setValue(Value(sql));
        data::writeTempFile("VXBRWPAG_" + table + ".SQL", sql, db);
        bool found = false;
        if (cursor.isObject()) {
            vx::cWhere.setValue(send(cursor, "cWhere"));
            found = number(send(cursor, "RecCount")) > 0;
            send(cursor, "End");
        }
        if (found && !truth(show)) return Value(true);
    }
    lookup->oGet = get;
    lookup->Run();
    const Value chosen = lookup->chosen();
    lookup->End();
    if (chosen.isNil()) return Value(false);
    value.set(chosen);
    if (get.isObject()) putIntoField(get, chosen);
    return Value(false);
}

void bindPagedLookupFunctions(Runtime& rt) {
    rt.function("VXBRWPAG", &vxBrwPag);
    rt.function("BRWSETPICTURE", &setPicture);
    rt.function("BUILDMACRO", &buildMacro);
    rt.function("BRWCOLSETCOLOR", &setColour);
    rt.function("BRWCOLSETCOLORDEF", &setOptionColour);
    rt.function("GETCOLOR_OPC", &optionColour);
}

} // namespace lists
