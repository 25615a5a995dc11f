// The quick editor's window: an MDI child of the main window with a status bar and the grid, the
// bar whose buttons come from the BRW file, the editor's items of the system menu, and the
// picker mode that hands a row's field to a form.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/table.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "lists/calls.h"
#include "lists/list_definition.h"
#include "lists/list_module.h"
#include "lists/quick_editor.h"
#include "lists/settings.h"
#include "platform/kit/fonts.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"
#include "script/upcalls.h"
#include "ui/bitmap_button.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace lists {

using namespace xb;

namespace {

// Builds the editor's screen and connects it to the editing cycle. openWindow makes the window,
// the grid and the bar in that order, each step reading what the earlier ones left in oWnd, oFont
// and oBrw, and ends in browsing mode. A bar button goes through RunAction, which runs its script
// block and then has CheckBtn lay the bar out again. SetRequest replaces what Enter does while
// browsing with a pick for a form. The blocks given to the grid, the window and the menu carry the
// editor as a kept value and look it up again when they run.
TQuickBrw* editorOf(const Value& v) {
    return objectAs<TQuickBrw>(v);
}

// The value of a field in the grid's current row, as a picker hands it on.
Value pickedValue(TQuickBrw& editor, const Text& name) {
    // Both positions count from 1, with 0 for none, so an unknown field or a grid without a
    // current row gives NIL. A field's variable and its cell in the row share the same position,
    // which is why variableAt can index the row.
    const long long row = editor.gridRow(), at = editor.variableAt(name);
    const Array rows = editor.tableRows();
    return row > 0 && at > 0 ? rows[std::size_t(row - 1)].array().at1(std::size_t(at)) : Value();
}

Text fileName(const Text& path) {
    // Either separator counts, so "lists\sub/a.brw" gives "a.brw"; a path without one comes back
    // whole.
    const std::size_t slash = path.view().find_last_of("\\/");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

Text twoDigits(int n) {
    // Room for three characters and the terminator; 7 becomes "07", as the names BTN01_ to BTN20_
    // need.
    char text[4];
    std::snprintf(text, sizeof text, "%02d", n);
    return Text(text);
}

} // namespace

// The MDI child (640 by 420 unless given) of the main window, with its font, icon and status bar;
// nullptr when it could not be made.
ui::TWindow* TQuickBrw::makeChildWindow(const Text& title, long long width, long long height) {
    const Value frame = core::upcall::defined("VXWNDMAIN") ? call("VXWNDMAIN") : Value();
    // Made before the status bar and the grid, which both take their font from oFont.
    oFont = send(call("TFONT"), "New", {Value(Text("Verdana")), Value(0LL), Value(-10LL)});
    const Value icon = send(call("TICON"), "New", {Value(), Value(Text("ICON"))});
    // The corner is 0, 0, so the third and fourth values act as height and width, in that order. A
    // size of zero or less counts as not given: width 800 with height 0 makes a window 800 wide
    // and 420 high.
    oWnd = send(call("TMDICHILD"), "New",
                {Value(0LL), Value(0LL), Value(height > 0 ? height : 420LL), Value(width > 0 ? width : 640LL),
                 Value(title), frame, icon, Value(), Value(), Value(false), Value(false), Value(true),
                 Value(true)});
    ui::TWindow* window = objectAs<ui::TWindow>(oWnd());
    if (!window) return nullptr;
    oMsgBar = send(call("TMSGBAR"), "New",
                   {oWnd(), Value(title), Value(), Value(), Value(), Value(), Value(), Value(), oFont()});
    return window;
}

// A header click sorts only while browsing: the row being edited is known by its place.
void TQuickBrw::sortOnlyWhileBrowsing(ui::TXBrowse& g) {
    for (long long n = 1; n <= g.columnCount(); ++n)
        if (ui::TXBrwColumn* column = g.column(n); column && column->bLClickHeader.value().isBlock())
            column->bLClickHeader = keptBlock(
                [](Args a, const Kept& kept) {
                    auto* e = editorOf(kept[0]);
                    // nOption is 0 while browsing, 1 while appending and 3 while modifying. Save
                    // and Cancel find the row by its index in editedRow: if row 3 were in edit and
                    // a sort put another row there, they would work on the wrong one.
                    if (!e || number(e->nOption()) != 0) return Value();
                    // The click's arguments are passed on unchanged to the block that was on the
                    // header before, kept as kept[1].
                    std::vector<Value> given(a.count());
                    for (std::size_t i = 0; i < a.count(); ++i)
                        given[i] = a[i];
                    return kept[1].block()(Args(given));
                },
                "{|r, c, f, o| IIf( oQuickBrw:nOption == 0, SortArray( o, oBrw:aArrayData ), NIL ) }",
                {Value(this), column->bLClickHeader.value()});
}

// The grid over the table's rows, sorted by a header click while browsing and edited fast; a
// move tells the editor. Not yet created; nullptr when it could not be made.
ui::TXBrowse* TQuickBrw::makeEditorGrid(data::TTable& table) {
    Value grid = send(call("TXBROWSE"), "New", {oWnd()});
    // Set before the rest of the set-up, because the editor's methods reach the grid through oBrw.
    oBrw = grid;
    ui::TXBrowse* g = objectAs<ui::TXBrowse>(grid);
    if (!g) return nullptr;
    g->nColDividerStyle = Value(1LL);
    g->nRowDividerStyle = Value(1LL);
    g->lColDividerComplete = Value(true);
    g->nMarqueeStyle = Value(5LL);
    g->SetArray(table.aDataFill(), Value(true));
    // Must follow SetArray: just the columns that already exist and already have a header block
    // are wrapped.
    sortOnlyWhileBrowsing(*g);
    g->lHScroll = Value(true);
    g->lFastEdit = Value(true);
    setMemberOf(grid, "oFont", oFont());
    IniFields(Value());
    // Set after the rows and columns are in place, so the set-up above does not reach Move through
    // this block.
    g->bChange = keptBlock(
        [](Args, const Kept& kept) {
            if (auto* e = editorOf(kept[0])) e->Move();
            return Value();
        },
        "{|| oQuickBrw:Move() }", {Value(this)});
    return g;
}

// Closing ends the grid's edits and the table.
void TQuickBrw::endOnClose(ui::TWindow& window) {
    window.bValid = keptBlock(
        [](Args, const Kept& kept) {
            // Cell edits are dropped first, so none is open over the table when it ends. The block
            // answers true in every case: closing is not refused while a row is in edit, and
            // nothing typed is saved here.
            if (auto* e = editorOf(kept[0])) {
                if (auto* gr = objectAs<ui::TXBrowse>(e->oBrw()))
                    for (long long n = 1; n <= gr->columnCount(); ++n)
                        if (ui::TXBrwColumn* c = gr->column(n)) c->KillGet();
                if (auto* t = dynamic_cast<data::TTable*>(e->oTable().object())) t->End(false);
            }
            return Value(true);
        },
        "{|| oQuickBrw:oTable:End(), .T. }", {Value(this)});
}

void TQuickBrw::openWindow(const Text& title, long long width, long long height) {
    // The calls below run window code and blocks that may let go of the editor; this reference
    // keeps it alive until the method returns.
    Ref<Object> hold(this);
    data::TTable* table = dynamic_cast<data::TTable*>(oTable().object());
    if (!table) return;
    ui::TWindow* window = makeChildWindow(title, width, height);
    if (!window) return;
    ui::TXBrowse* g = makeEditorGrid(*table);
    if (!g) return;
    g->CreateFromCode();
    // Comes after the columns are set up, since the widths are measured with the fonts the columns
    // hold.
    fitColumns();
    window->oClient = Value(g);
    {
        // Move returns at once while movingGrid is set, so going to the first row is not taken for
        // a move by the user. The earlier value is put back rather than false, in case a caller
        // had already set it.
        const bool was = movingGrid;
        movingGrid = true;
        g->GoTop();
        movingGrid = was;
    }
    makeBar(oWnd());
    endOnClose(*window);
    send(oWnd(), "Activate");
    // Last, because it places the buttons through CheckBtn and gives the grid the focus, which
    // needs the bar and the window. It also sets what Enter does: the pick when bExport holds a
    // block, otherwise modifying the row.
    toBrowsing();
}

Value TQuickBrw::SetBar(Value window, ByRef barOut) {
    // makeBar replaces oBar and the button arrays, so from here on RunAction and CheckBtn serve
    // the new bar and no longer the one before.
    Value bar = makeBar(std::move(window));
    if (barOut.passed()) barOut.set(bar);
    return bar;
}

// Each column as wide as its field's length (up to 30 characters) and its title with the sort mark
// beside it, so that no row's value and no header is cut.
void TQuickBrw::fitColumns() {
    ui::TXBrowse* g = objectAs<ui::TXBrowse>(oBrw());
    data::TTable* table = dynamic_cast<data::TTable*>(oTable().object());
    if (!g || !table) return;
    const Array columns = table->columns();
    for (long long n = 1; n <= g->columnCount(); ++n) {
        ui::TXBrwColumn* column = g->column(n);
        const long long field = column ? fieldOfColumn(Value(column)) : 0;
        // A column that shows no field of the table keeps the width it has.
        if (field < 1 || field > static_cast<long long>(columns.size())) continue;
        const Array description = columns[std::size_t(field - 1)].array();
        const bool numeric = upperTrim(description.at1(data::colType)) == "N";
        // A field of length 100 is measured as 30 characters and one of length 1 as 2.
        const long long length = std::clamp(number(description.at1(data::colLength)), 2LL, 30LL);
        const kit::GdiObject dataFont = number(memberOf(column->oDataFont.value(), "hFont"));
        const kit::GdiObject headerFont = number(memberOf(column->oHeaderFont.value(), "hFont"));
        // The sample text repeats one character, a digit for numbers and a letter for the rest: a
        // numeric field of length 8 is measured as "00000000".
        const long long data = kit::textWidth(dataFont, Text(std::size_t(length), numeric ? '0' : 'n'));
        const long long header = kit::textWidth(headerFont, core::asText(column->cHeader.value())) + 20;
        // The widest of value, header and 30 wins, plus a margin of 8: a value of 56 and a title
        // of 50 give max(56, 70, 30) + 8 = 78.
        column->nWidth = Value(std::max({data, header, 30LL}) + 8);
    }
    g->Refresh(Value(false));
}

// The bar: one shaded button for each BTNnn_BMP of the definition (01 to 20).
Value TQuickBrw::makeBar(Value window) {
    Ref<Object> hold(this);
    Value bar = send(call("TBAR"), "New",
                     {std::move(window), Value(number(vx::nBar_nWidth.get(), 36)),
                      Value(number(vx::nBar_nHight.get(), 36)), Value(true)});
    oBar = bar;
    // The three arrays run in parallel: entry i of each belongs to the same button. They are
    // emptied together so that a second bar does not inherit entries of the first.
    aBtnRun = Value(Array{});
    aBtnWhen = Value(Array{});
    aBtns = Value(Array{});
    const Value titleFont = barFont();
    for (int n = 1; n <= 20; ++n) {
        const Text prefix = "BTN" + twoDigits(n) + "_";
        const Text bitmap = settingText((prefix + "BMP").view()).trimmed();
        // A number without a bitmap is skipped and takes no place in the arrays: with just BTN01
        // and BTN03 defined, BTN03 is button 2 for RunAction.
        if (bitmap.empty()) continue;
        Text action = settingText((prefix + "ACTION").view()).trimmed();
        // A button without an action still gets a block, one that just gives true; the same text
        // as a missing WHEN below keeps the button shown.
        if (action.empty()) action = ".T.";
        Text when = settingText((prefix + "WHEN").view()).trimmed();
        if (when.empty()) when = ".T.";
        Text tip = settingText((prefix + "TOOLTIP").view()),
             message = settingText((prefix + "MESSAGE").view());
        // Tip and message stand in for each other, so giving either one fills both; with neither,
        // both stay empty.
        if (tip.empty()) tip = message;
        if (message.empty()) message = tip;
        const long long option = settingNumber((prefix + "OPTION").view());
        aBtnRun().array().append(Value(Array{call("BLOQUECOD", {Value(action)}), Value(action)}));
        aBtnWhen().array().append(Value(Array{call("BLOQUECOD", {Value(when)}), Value(when)}));
        // Taken after the append, so it is this button's position counted from 1, as RunAction
        // expects. The block below holds it by value, since the loop's variables are gone when the
        // button is pressed.
        const long long index = static_cast<long long>(aBtnRun().array().size());
        const Value run = keptBlock(
            [index, option](Args, const Kept& kept) {
                auto* e = editorOf(kept[0]);
                return e ? e->RunAction(Value(index), Value(option), Value(true)) : Value();
            },
            "{|| oQuickBrw:RunAction( nButton, nOption, .T. ) }", {Value(this)});
        const Value button =
            makeBarButton(bar, BarButton{call("VXBMP", {Value(bitmap)}), Value(), Value(message), Value(tip),
                                         Value(message), run, Value(), true, true, titleFont});
        aBtns().array().append(button);
    }
    // Forgets where the old bar began; the next CheckBtn reads the left edge from the new first
    // button.
    barLeft = -1;
    return bar;
}

Value TQuickBrw::RunAction(const Value& button, const Value& option, const Value& run) {
    Ref<Object> hold(this);
    // The result tells the cases apart: true when told not to run, NIL for a button number out of
    // range or an action that is not a block, and otherwise what the action returned.
    if (!data::isTrue(run)) return Value(true);
    const long long n = number(button);
    if (!aBtnRun().isArray() || n < 1 || n > static_cast<long long>(aBtnRun().array().size())) return Value();
    const Value action = aBtnRun().array()[std::size_t(n - 1)].array().at1(1);
    if (!action.isBlock()) return Value();
    Runtime& rt = runtime();
    // The names declared below are visible to the action and to what it calls, and end with this
    // scope.
    CallScope scope(rt.symbol("RUNACTION"), Args(), true);
    rt.declarePrivate(rt.symbol("oQuickBrw"), Value(this));
    rt.declarePrivate(rt.symbol("oBrw"), oBrw());
    rt.declarePrivate(rt.symbol("oTable"), oTable());
    rt.declarePrivate(rt.symbol("oWnd"), oWnd());
    // Inside the action, nOption is the button's OPTION number from the definition and not the
    // editor's mode, which stays reachable as oQuickBrw:nOption.
    rt.declarePrivate(rt.symbol("nOption"), Value(number(option)));
    Value result = ui::evalWith(action, {Value(this)});
    // The action may have closed the window, and its buttons with it; they are laid out again just
    // when it is still there.
    if (forms::alive(oWnd())) CheckBtn();
    return result;
}

// The buttons whose condition holds stand side by side from where the first one stands.
void TQuickBrw::CheckBtn() {
    Ref<Object> hold(this);
    if (!aBtns().isArray() || aBtns().array().empty()) return;
    // Holds the array for the whole loop, as a condition evaluated below is script code and could
    // replace aBtns.
    const Array buttons = aBtns().array();
    ui::TWindow* first = objectAs<ui::TWindow>(buttons[0]);
    if (!first) return;
    // The first button's size is used for the whole row. Edges are inclusive, hence the + 1: left
    // 10 and right 45 make a width of 36.
    const long long top = first->nTop(), width = first->nRight() - first->nLeft() + 1,
                    height = first->nBottom() - first->nTop() + 1;
    if (barLeft < 0) barLeft = first->nLeft();
    long long left = barLeft;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ui::TWindow* button = objectAs<ui::TWindow>(buttons[i]);
        if (!button) continue;
        const Value when = i < aBtnWhen().array().size() ? aBtnWhen().array()[i].array().at1(1) : Value();
        // A button without a condition block is shown. The condition runs with the editor's names
        // published, so it can ask for the mode, for instance.
        const bool shown =
            !when.isBlock() || data::isTrue(withEditorPublished([&] { return when.block()(); }), true);
        if (!shown) {
            button->Hide();
            continue;
        }
        button->Move(top, left, Value(width), Value(height), Value(true));
        button->Show(Value());
        // Advances for shown buttons only, so a hidden one leaves no gap: with the first at 10 and
        // a width of 36 the next shown button stands at 47, whichever it is.
        left += width + 1;
    }
}

// SetRequest: the editor becomes a picker whose Enter or double click hands a field of the row
// to a form: a line grid's SetValue, which ends the editor, or an entry field of an edit form,
// which each pick adds to while the editor stays open.
void TQuickBrw::SetRequest(const Value& target, const Value& field, const Value& prefix, Value get) {
    Ref<Object> hold(this);
    Text before, after;
    // An array gives the text before and the text after the picked value; a single value is the
    // text before, and nothing follows.
    if (prefix.isArray()) {
        before = textOf(prefix.array().at1(1));
        after = textOf(prefix.array().at1(2));
    } else {
        before = textOf(prefix);
    }
    // The target is told apart by its script class name, in upper case; a target that is not an
    // object gives an empty name and ends in the last branch.
    const Text cls =
        target.isObject() && target.object()->klass() ? target.object()->klass()->name().upper() : Text();
    const Text name = textOf(field).trimmed().upper();
    Value action;
    if (cls == "VXBODY") {
        action = keptBlock(
            [name, before](Args, const Kept& kept) {
                auto* e = editorOf(kept[0]);
                if (!e) return Value();
                // Read before Close, while the grid's rows are still there.
                const Value value = pickedValue(*e, name);
                e->Close();
                // The form may have been closed while the picker was open, so the value is sent
                // only if the target's form window or its own window is alive. nColEdit is read at
                // the pick, not when SetRequest was called.
                if (forms::alive(memberOf(memberOf(kept[1], "oForm"), "oWnd")) ||
                    forms::alive(memberOf(kept[1], "oWnd")))
                    sendIf(kept[1], "SetValue", {value, memberOf(kept[1], "nColEdit"), Value(before)});
                return Value();
            },
            "{|| oTarget:SetValue( oQuickBrw:GetField( cField ), oTarget:nColEdit, cPrefix ) }",
            {Value(this), target});
    } else if (cls == "VXEDIT") {
        action = keptBlock(
            [name, before, after](Args, const Kept& kept) {
                auto* e = editorOf(kept[0]);
                if (!e) return Value();
                const Value value = pickedValue(*e, name);
                // Held while the scripts it calls run.
                // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
                const Value get = kept[1];
                const Text was = core::asText(sendIf(get, "VarGet"));
                // With a prefix the pick is added to what the field holds: "A1   " with prefix ","
                // and value "B2" gives "A1,B2". Without one it replaces the field's text.
                Text text = (before.empty() ? Text() : was.trimmed() + before) +
                            core::asText(value).trimmed() + after;
                // Padded with blanks to the earlier length, so a field of 10 characters that
                // receives "A1,B2" still holds 10. A longer text is not cut here.
                if (text.size() < was.size()) text += Text(was.size() - text.size(), ' ');
                // The editor stays open: each further pick adds to the field.
                sendIf(get, "VarPut", {Value(text)});
                sendIf(get, "Refresh");
                sendIf(get, "SetFocus");
                return Value();
            },
            "{|| oGet:VarPut( oQuickBrw:GetField( cField ) ), oGet:SetFocus() }",
            {Value(this), std::move(get)});
    } else {
        action = keptBlock(
            [](Args, const Kept&) {
                core::upcall::messageBox("MSGALERT", "Implantar SetRequest()", "SetRequest");
                return Value();
            },
            "{|| MsgAlert( 'Implantar SetRequest()' ) }", {});
    }
    // Kept in the editor as well as in the grid, because toBrowsing sets bSelect again from
    // bExport after each edit; without it the pick would be lost.
    bExport = action;
    if (ui::TXBrowse* g = objectAs<ui::TXBrowse>(oBrw())) {
        g->bLDblClick = action;
        // While a row is in edit bSelect is empty so that Enter opens the cell; the pick then
        // waits for toBrowsing to install it.
        if (number(nOption()) == 0) g->bSelect = action;
    }
}

// The editor's items of its window's system menu.
Value quickEditorSystemMenu(const Value& window, const Value& editorValue) {
    TQuickBrw* editor = editorOf(editorValue);
    if (!editor || !objectAs<ui::TWindow>(window)) return Value();
    // Read once, when the menu is built: the last item's text and the file it opens both come from
    // this value.
    const Text file = textOf(editor->cFileIni());
    // Each item's block keeps the editor itself and hands it to the action, so the actions need
    // not capture it.
    auto item = [](const Text& prompt, const Value& editorValue, std::function<void(const Value&)> action) {
        call("MENUADDITEM", {Value(prompt), Value(), Value(), Value(true),
                             keptBlock(
                                 [action = std::move(action)](Args, const Kept& kept) {
                                     action(kept[0]);
                                     return Value();
                                 },
                                 "{|| QuickBrwMenu( oQuickBrw ) }", {editorValue})});
    };
    // One script serves both items, and the flag tells it which was chosen: true for the size,
    // false for the position. When the script is not installed the item does nothing.
    auto saveCoordinates = [](bool size) {
        return [size](const Value& editor) {
            if (!script::installationScriptFound("QUICKBRW")) return;
            // Set before the script runs, as it names the function wanted from it.
            script::upcall::setNamedValue("SCRRUNFUNCTION", Value(Text("SAVECOORD")));
            script::runInstallationScript("QUICKBRW", {editor, Value(size)});
        };
    };
    // The items carry no reference to the menu: they go between MENUBEGIN and MENUEND, and the
    // order of the calls is their order in the menu.
    Value menu = call("MENUBEGIN", {Value(false), Value(true), window});
    call("MENUADDITEM", {});
    item("&Grabar Tamaño         "_t, editorValue, saveCoordinates(true));
    item("&Grabar Posición (X,Y) "_t, editorValue, saveCoordinates(false));
    call("MENUADDITEM", {});
    item("&Editar Parámetros de "_t + fileName(file), editorValue,
         [file](const Value&) { script::runInstallationScript("LBXEDITLBX", {Value(file)}); });
    call("MENUEND");
    return menu;
}

} // namespace lists
