// The list browser module's functions: the blocks its grid's columns show, colour and act with
// (GENCURSORBLOCK, GENCURSORDATA, GETFROMLOGIC, GETFROMLOGIC_NUM, LBXGETDATA, GENHEADBLOCK,
// GENBLQACTION, BRWCOLSETCOLORFIELD, LBXCOLSETCOLORDEF, LBXGETCOLOR_OPC), the sub-query text
// (BUILDSUBC), ending a grid's cell edits (KILLFIND) and the button bar's font and refresh
// (FONTBNTBAR, VXBAR_REFRESH). ATOTALES is the core library's.
//
// Every block reads the cursor's current row when it runs, and keeps what it reads in itself,
// where the collector sees it.
#include "core/conversions.h"
#include "data/dbf_table.h"
#include "data/table.h"
#include "lists/dbf_browser.h"
#include "lists/list_browser.h"
#include "lists/list_module.h"
#include "lists/paged_lookup.h"
#include "lists/settings.h"
#include "platform/kit/kit.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "ui/bitmap_button.h"
#include "ui/xbrowse.h"

#include <utility>

namespace lists {

using namespace xb;

namespace {

// The value of a field in the current row of the cursor (or of the one that took its place);
// NIL when there is none.
Value cellOf(const Value& cursor, long long field) {
    data::TTable* t = objectAs<data::TTable>(liveCursor(cursor));
    if (!t || t->RecCount() == 0 || field < 1) return Value();
    const long long at = std::clamp<long long>(t->Recno(), 1, t->RecCount());
    const Value row = t->rows()[static_cast<std::size_t>(at - 1)];
    return row.isArray() ? row.array().at1(static_cast<std::size_t>(field)) : Value();
}

Array columnOf(const Value& cursor, long long field) {
    data::TTable* t = objectAs<data::TTable>(cursor);
    if (!t || field < 1) return Array{};
    const Array cols = t->columns();
    if (field > static_cast<long long>(cols.size())) return Array{};
    const Value c = cols[static_cast<std::size_t>(field - 1)];
    return c.isArray() ? c.array() : Array{};
}

} // namespace

Value liveCursor(const Value& cursor) {
    data::TTable* built = objectAs<data::TTable>(cursor);
    Value* by = built ? built->slot(runtime().symbol(kReplacedBy)) : nullptr;
    if (!by || !by->isObject()) return cursor;
    Value live = memberOf(*by, "oCursor");
    data::TTable* t = objectAs<data::TTable>(live);
    if (!t || t == built) return cursor;
    // On the row the grid is showing, as the first column's block puts the cursor it was built over.
    const long long at = numberOf(memberOf(memberOf(*by, "oBrw"), "nArrayAt"));
    if (at >= 1 && at <= t->RecCount() && t->Recno() != at) t->GoTo(at);
    return live;
}

// The display block of a column: numbers through the field's picture, logicals "Si"/"No", fields
// with option texts through SAYOPTIONS, text as stored, the rest as text. `before` runs first.
Value cursorBlock(const Value& cursor, long long field, const Value& before, const Value& list) {
    data::TTable* t = objectAs<data::TTable>(cursor);
    const Array column = columnOf(cursor, field);
    const Text type = textIn(column.at1(data::colType)).trimmed().upper();
    const Value name = column.at1(data::colName);
    Value picture;
    if (type == "N")
        picture = data::call("BUILDPICTURE",
                             {column.at1(data::colLength), column.at1(data::colDecimals), Value(true)});
    Value table = memberOf(list, "cTable");
    if (!table.isText() && t) table = Value(t->cTable());
    Value options = type == "C" || type == "N" ? data::call("GETOPTIONS", {table, name}) : Value();
    if (!options.isArray() || options.array().empty()) options = Value();
    return keptBlock(
        [field, type](Args, const Kept& kept) {
            evalBlock(kept[1]);
            Value v = cellOf(kept[0], field);
            if (kept[4].isArray())
                return Value(textIn(data::call("SAYOPTIONS", {kept[3], kept[5], v, Value(), kept[4]})));
            if (v.isNumber() && kept[2].isText()) return data::call("TRANSFORM", {v, kept[2]});
            if (v.isLogical()) return Value(Text(v.logical() ? "Si" : "No"));
            if (v.isText()) return v;
            if (v.isNil()) return Value(Text());
            return Value(core::asText(v));
        },
        "{|| GENCURSORBLOCK( oCursor, nField ) }", {cursor, before, picture, table, options, name});
}

Value logicalBitmapBlock(const Value& cursor, long long field, bool numeric) {
    return keptBlock(
        [field, numeric](Args, const Kept& kept) {
            const Value v = cellOf(kept[0], field);
            const bool on = numeric ? v.isNumber() && v.number() > 0 : v.isLogical() && v.logical();
            return Value(on ? 1 : 2);
        },
        numeric ? "{|| If( oCursor:FieldGet( nField ) > 0, 1, 2 ) }"
                : "{|| If( oCursor:FieldGet( nField ), 1, 2 ) }",
        {cursor});
}

// An expression of the list file over oCursor, compiled once as a block with that parameter.
Value expressionBlock(const Text& expression, const Value& cursor) {
    Value compiled = compileBlock("{|oCursor| " + expression + " }");
    return keptBlock([](Args, const Kept& kept) { return evalBlock(kept[1], {liveCursor(kept[0])}); },
                     "{|| LBXGETDATA( cExpr, oCursor ) }", {cursor, compiled});
}

Value rowPane(const Value& grid, const Value& pane1, const Value& pane2) {
    const long long row = numberOf(memberOf(grid, "nArrayAt"));
    if (numberOf(pane1) != 0 && numberOf(pane2) != 0) return row % 2 == 0 ? pane1 : pane2;
    if (numberOf(pane1) != 0) return pane1;
    return Value(0xFFFFFFLL);
}

// {the value of a field as the text colour, the row's background}.
Value fieldColourBlock(const Value& list, long long field, const Value& pane1, const Value& pane2) {
    return keptBlock(
        [field](Args, const Kept& kept) {
            const Value ink = cellOf(memberOf(kept[0], "oCursor"), field);
            return Value(
                Array{ink.isNumber() ? ink : Value(0), rowPane(memberOf(kept[0], "oBrw"), kept[1], kept[2])});
        },
        "{|| { oCursor:FieldGet( nField ), nClrPane } }", {list, pane1, pane2});
}

// The colour of the field's current option: SAYOPTIONS leaves it in oVx:nClrOptions.
Value optionColour(const Value& cursor, long long field, const Value& table, const Value& name) {
    data::call("SAYOPTIONS", {table, name, cellOf(cursor, field)});
    const Value colour = vx::nClrOptions.get();
    return colour.isNumber() ? colour : Value(0);
}

Value optionColourBlock(const Value& cursor, const Value& grid, long long field, const Value& table,
                        const Value& fieldName, const Value& pane1, const Value& pane2) {
    return keptBlock(
        [field](Args, const Kept& kept) {
            return Value(
                Array{optionColour(kept[0], field, kept[2], kept[3]), rowPane(kept[1], kept[4], kept[5])});
        },
        "{|| { LBXGETCOLOR_OPC( oCursor, nField ), nClrPane } }",
        {cursor, grid, table, fieldName, pane1, pane2});
}

Value shadeColours() {
    return Value(Array{Value(static_cast<long long>(kit::rgb(243, 250, 200))), Value(0LL), Value(5LL)});
}

Value makeBarButton(const Value& bar, const BarButton& b) {
    Value button = data::call(b.shaded ? "TSBUTTON" : "TBTNBMP");
    if (!b.disabled.isNil()) setMemberOf(button, "cBmpFile2", b.disabled);
    // The pane and the shade come before the button's window, which takes them when made.
    if (b.shaded) {
        setMemberOf(button, "nClrPane", Value(kShadePane));
        setMemberOf(button, "aGradColors", shadeColours());
    }
    data::send(button, "NewBar", {b.picture, b.text, b.tip, bar, b.action, b.when, Value(false)});
    setMemberOf(button, "cMsg", b.message);
    if (auto* picture = objectAs<ui::TBtnBmp>(button);
        picture && b.titled && truthOf(data::call("FILE", {b.picture})) && !textIn(b.text).empty())
        picture->setTitle(textIn(b.text), b.titleFont);
    return button;
}

Value barFont() {
    return data::send(data::call("TFONT"), "New",
                      {Value(Text("Tahoma")), Value(0), Value(-9), Value(false), Value(true)});
}

bool refreshBar(const Value& bar, const Value& font) {
    if (!windowAlive(bar)) return true;
    if (font.isObject()) sendIf(bar, "SetFont", {font});
    Value buttons = memberOf(bar, "aButtons");
    for (const Value& b : buttons.isArray() ? buttons.array().shallowCopy() : Array{}) {
        if (!windowAlive(b)) continue;
        if (font.isObject()) sendIf(b, "SetFont", {font});
        const Value when = memberOf(b, "bWhen");
        if (!when.isBlock()) continue;
        if (truthOf(evalBlock(when), true))
            sendIf(b, "Enable");
        else
            sendIf(b, "Disable");
    }
    return true;
}

// Ends the grid's cell editing: post-edit blocks of open edits emptied, the grid's CancelEdit,
// the row kept, every column's edit type 0.
bool endGridEdits(const Value& grid) {
    auto* g = grid.isObject() ? dynamic_cast<ui::TXBrowse*>(grid.object()) : nullptr;
    if (!g) return true;
    Ref<ui::TXBrowse> hold(g);
    const Value row = g->nArrayAt.value();
    for (long long i = 1; i <= g->columnCount(); ++i)
        if (ui::TXBrwColumn* c = g->column(i); c && c->oEditGet.value().isObject()) c->bOnPostEdit = Value();
    g->CancelEdit();
    for (long long i = 1; i <= g->columnCount(); ++i)
        if (ui::TXBrwColumn* c = g->column(i); c && numberOf(c->hEditType.value()) != 0) {
            std::vector<Value> none{Value(0)};
            c->nEditType(Args(none));
        }
    g->nArrayAt = row;
    return true;
}

namespace {

// A list's cursor (a TTABLE) or a DBF browse's table (a TTABLA), each its own way.
Value genCursorBlock(const Value& cursor, long long field, const Value& before, const Value& list) {
    if (cursor.isObject() && dynamic_cast<data::TTabla*>(cursor.object()))
        return tableCursorBlock(cursor, field, before);
    if (!objectAs<data::TTable>(cursor)) return Value();
    return cursorBlock(cursor, field, before, list);
}

Value genCursorData(Value cursor, long long field) {
    return keptBlock([field](Args, const Kept& kept) { return cellOf(kept[0], field); },
                     "{|| oCursor:FieldGet( nField ) }", {std::move(cursor)});
}

Value genHeadBlock(Value list, long long field) {
    return keptBlock(
        [field](Args, const Kept& kept) { return data::send(kept[0], "SetOrder", {Value(field)}); },
        "{|| oLbx:SetOrder( nField ) }", {std::move(list)});
}

Value genActionBlock(Value list, Value button, Value option, Value run) {
    return keptBlock(
        [](Args, const Kept& kept) {
            vx::oLbx = kept[0];
            return data::send(kept[0], "RunAction", {kept[1], kept[2], kept[3]});
        },
        "{|| oVx:oLbx := oLbx, oLbx:RunAction( nButton, nOption, lRun ) }",
        {std::move(list), std::move(button), std::move(option), std::move(run)});
}

Value buildSubQuery(const Value& text, const Value&) {
    if (!text.isText() || text.text().trimmed().empty()) return Value(false);
    return Value("\r\n("_t + text.text() + " LIMIT 1) ");
}

} // namespace

void bindListFunctions(Runtime& rt) {
    rt.function("GENCURSORBLOCK", &genCursorBlock);
    rt.function("GENCURSORDATA", &genCursorData);
    // A list's cursor, or a lookup's grid over its array rows.
    rt.function("GETFROMLOGIC", [](const Value& source, long long n) {
        if (source.isObject() && dynamic_cast<ui::TXBrowse*>(source.object()))
            return arrayLogicalBitmapBlock(source, n);
        return logicalBitmapBlock(source, n, false);
    });
    rt.function("GETFROMLOGIC_NUM",
                [](const Value& cursor, long long field) { return logicalBitmapBlock(cursor, field, true); });
    rt.function("LBXGETDATA", [](const Text& expression, const Value& cursor) {
        return expressionBlock(expression, cursor);
    });
    rt.function("GENHEADBLOCK", &genHeadBlock);
    rt.function("GENBLQACTION", &genActionBlock);
    rt.function("BRWCOLSETCOLORFIELD",
                [](const Value& list, long long field, const Value& pane1, const Value& pane2) {
                    return fieldColourBlock(list, field, pane1, pane2);
                });
    rt.function("LBXCOLSETCOLORDEF",
                [](const Value& cursor, const Value& grid, long long field, const Value& table,
                   const Value& name, const Value& pane1, const Value& pane2) {
                    return optionColourBlock(cursor, grid, field, table, name, pane1, pane2);
                });
    rt.function("LBXGETCOLOR_OPC", [](const Value& cursor, long long field, Value table, Value name) {
        data::TTable* t = objectAs<data::TTable>(cursor);
        if (!table.isText() && t) table = Value(t->cTable());
        if (!name.isText()) name = columnOf(cursor, field).at1(data::colName);
        return optionColour(cursor, field, table, name);
    });
    rt.function("BUILDSUBC", &buildSubQuery);
    rt.function("KILLFIND", [](const Value& grid, const Value&) { return endGridEdits(grid); });
    rt.function("VXBAR_REFRESH", &refreshBar);
    rt.function("FONTBNTBAR", &barFont);
}

} // namespace lists
