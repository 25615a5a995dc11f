// TBRWDBF: the browse definition file read, the window with its message bar, button bar and grid
// over the table's work area, the file's editor, and the actions of the buttons. Action and
// enabling texts are compiled once into blocks (BLOQUECOD) that run under the program's error trap
// (EJEC_DEF); the blocks that call back into the browse keep it where the collector sees it.
#include "lists/dbf_browser.h"

#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/dbf_table.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "lists/calls.h"
#include "lists/settings.h"
#include "platform/host/path.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/setting.h"
#include "ui/held_value.h"
#include "ui/message_boxes.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace lists {

using namespace xb;

namespace {

// A colon counts too, so "C:items" is left as it is and gets no default folder in front.
bool hasFolder(const Text& name) {
    return name.find('\\') != Text::npos || name.find('/') != Text::npos || name.find(':') != Text::npos;
}

// The dot must come after the last separator: in "data.v2\items" the dot belongs to the folder, so
// the name still needs its extension.
bool hasExtension(const Text& name) {
    const std::size_t dot = name.view().rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::size_t slash = name.view().find_last_of("\\/");
    return slash == std::string_view::npos || dot > slash;
}

// Reads one entry through GETPVPROFSTRING and trims it, so an entry holding only blanks looks the
// same to the callers as an empty one.
Text iniValue(const Text& file, const Text& section, const char* key, const Text& fallback = Text()) {
    return textOf(call("GETPVPROFSTRING", {Value(section), Value(Text(key)), Value(fallback), Value(file)}))
        .trimmed();
}

// An empty entry gives NIL and not 0, which lets BuildFields tell "no colour given" from colour 0.
// Otherwise the leading digits count: "12abc" gives 12, and text without leading digits gives 0.
Value numberOrNil(const Text& text) {
    if (text.empty()) return Value();
    return Value(static_cast<long long>(std::atoll(text.str().c_str())));
}

TBrwDbf* browserOf(const Value& v) {
    return v.isObject() ? dynamic_cast<TBrwDbf*>(v.object()) : nullptr;
}

// A block that calls back into the browse, kept as the collector must see it.
Value browseBlock(TBrwDbf& browse, std::function<Value(TBrwDbf&, Args)> body, const char* text) {
    // The browse is looked up again among the kept values at each call, not captured as a pointer
    // in the lambda, where the collector could not see it. The block answers NIL if that value is
    // no browse.
    return forms::keptBlock(
        [body = std::move(body)](Args args, const forms::Kept& kept) {
            TBrwDbf* b = browserOf(kept.at(0));
            return b ? body(*b, args) : Value();
        },
        text, {Value(&browse)});
}

// Two digits with a leading zero: 1 gives BTN_01 and 20 gives BTN_20, the section names LoadValues
// looks for.
Text buttonSection(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "BTN_%02d", n);
    return Text(name);
}

// The extension is added before the folder: "SAVE" becomes the bitmap folder plus "SAVE.BMP",
// while "icons\save.png" comes back unchanged.
Text bitmapFile(Text bitmap) {
    if (!hasExtension(bitmap)) bitmap += ".BMP";
    if (!hasFolder(bitmap)) bitmap = textOf(vx::cPathBitmaps.get()) + bitmap;
    return bitmap;
}

// A blank ACTION or WHEN becomes the literal .T., so that compiledBlock has an expression to
// compile and a button without a condition stays enabled.
Value defaultText(const Text& text) {
    return Value(text.empty() ? Text(".T.") : text);
}

} // namespace

// Gives a block that returns field n of the table's current record as text, so it shows whatever
// record the grid has moved to. The table and the optional block are passed as kept values 0 and
// 1, while n, a plain number, is captured.
Value tableCursorBlock(const Value& table, long long n, const Value& before) {
    return forms::keptBlock(
        [n](Args, const forms::Kept& kept) -> Value {
            // The optional block runs before the field is read, so any move it makes in the table
            // shows in the value.
            if (kept.at(1).isBlock()) kept.at(1).block()(Args());
            const Value v = send(kept.at(0), "FieldGet", {Value(n)});
            // Logicals and dates get their xBase forms here, .T. or .F. and the DTOC text; other
            // types go through the general conversion.
            if (v.isLogical()) return Value(Text(v.logical() ? ".T." : ".F."));
            if (v.isDate()) return call("DTOC", {v});
            return Value(core::asText(v));
        },
        "{|| Eval( bBefore ), cValToChar( oTabla:FieldGet( n ) ) }", {table, before});
}

// Needs the window to be made already, and answers NIL for a value that is no browse or for a
// browse without a window, as after a failed New.
Value dbfBrowseSystemMenu(const Value& browser) {
    TBrwDbf* b = browserOf(browser);
    if (!b || !b->oWnd().isObject()) return Value();
    auto item = [&](const char* prompt, std::function<Value(TBrwDbf&, Args)> body, const char* text) {
        // The prompts are UTF-8 in the source and one holds an ñ, so they are converted here
        // instead of being passed as raw bytes.
        send(b->oWnd(), "AddSysItem",
             {Value(Text::fromUtf8(prompt)), browseBlock(*b, std::move(body), text)});
    };
    item(
        "&Editar Parametros ", [](TBrwDbf& self, Args) { return Value(self.EditFile()); },
        "{|| oBrwDbf:EditFile() }");
    auto ready = [](TBrwDbf&, Args) {
        core::upcall::showInformation("LISTO"_t, "LISTO"_t);
        return Value();
    };
    item("&Preparar Columnas ", ready, "{|| MsgInfo( 'LISTO' ) }");
    item("&Grabar Tamaño ", ready, "{|| MsgInfo( 'LISTO' ) }");
    return Value(true);
}

// Turns the name into a path, reads the definition, opens the table and only then builds the
// window, the bar and the grid. For example, "clients" becomes the cPathLbx folder plus
// "clients.BRD". The object itself is returned on failure too; oWnd is then unset and Activate has
// nothing to show.
Value TBrwDbf::New(const Value& file) {
    Ref<Object> hold(this);
    Text name = textOf(file).trimmed();
    if (!hasExtension(name)) name += ".BRD";
    if (!hasFolder(name)) name = textOf(vx::cPathLbx.get()) + name;
    cFileIni = Value(name);
    if (!host::fileExists(name.view())) {
        // A new file starts from the installation's default one, and is edited first.
        const Text model = textOf(vx::cPathLbx.get()) + "DEFAULT.BRD";
        host::replaceFile(name.view(), textOf(call("MEMOREAD", {Value(model)})).view());
        // The editor's answer is not looked at: after a cancel the copied default file is what
        // LoadValues reads. No grid exists yet, so the editor does not rebuild anything.
        EditFile();
    }
    // Must come before the table is made, because cTabla is filled from the file here.
    LoadValues();
    oTabla = send(call("TTABLA"), "New", {cTabla(), Value(true)});
    // A table that cannot be opened gives its reason and no window.
    if (auto* table = dynamic_cast<data::TTabla*>(oTabla().object()); !table || !table->Open()) {
        Text reason = textOf(memberOf(oTabla(), "cError")).trimmed();
        if (reason.empty()) reason = "Tabla no existe: "_t + textOf(cTabla());
        core::upcall::showError(reason, textOf(cTitle()).trimmed());
        return Value(this);
    }
    // The window comes first, since the bar and the grid are both made with oWnd as their parent.
    makeWindow();
    makeBar();
    makeGrid();
    return Value(this);
}

// Fills the browse's members from the definition file and touches no window or grid, so New can
// call it before they exist and Rebuild while they are showing. aFields, aHeads and aColsClr are
// built in step: position i in each describes the same column.
bool TBrwDbf::LoadValues() {
    const Text file = textOf(cFileIni());
    cTitle = Value(iniValue(file, "HEAD", "TITLE"));
    cTabla = Value(iniValue(file, "HEAD", "TABLA"));
    cKey = Value(iniValue(file, "HEAD", "KEY"));
    Array fields, heads, colours;
    const Text listed = iniValue(file, "HEAD", "FIELDS");
    std::string_view rest = listed.view();
    // Splits the list at the commas and drops empty pieces: "code, name,,price" gives CODE, NAME
    // and PRICE. The upper-case name is also the section in which the column's own entries are
    // read.
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const Text field = Text(rest.substr(0, comma)).trimmed().upper();
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (field.empty()) continue;
        fields.append(Value(field));
        // Without a HEAD entry the field name serves as the column's header.
        heads.append(Value(iniValue(file, field, "HEAD", field)));
        // The pair is stored pane first, text second; BuildFields swaps the two for PUTCOLOR,
        // which takes the text colour first.
        colours.append(Value(Array{numberOrNil(iniValue(file, field, "CLRPANE")),
                                   numberOrNil(iniValue(file, field, "CLRTEXT"))}));
    }
    aFields = Value(fields);
    aHeads = Value(heads);
    aColsClr = Value(colours);
    Array buttons;
    for (int n = 1; n <= 20; ++n) {
        const Text section = buttonSection(n);
        const Text bitmap = iniValue(file, section, "BITMAP");
        // Sections without a bitmap leave no gap in the array: with only BTN_01 and BTN_03 filled
        // in, the buttons are numbers 1 and 2. RunAction takes this position, not the section's
        // number.
        if (bitmap.empty()) continue;
        // The btn constants count from 1, hence the - 1 with [] and the plain constant with at1.
        // The control's slot stays empty until makeBar fills it.
        Array row(btnItems);
        row[btnBitmap - 1] = Value(bitmapFile(bitmap));
        row[btnToolTip - 1] = Value(iniValue(file, section, "TOOLTIP"));
        row[btnAction - 1] = defaultText(iniValue(file, section, "ACTION"));
        row[btnWhen - 1] = defaultText(iniValue(file, section, "WHEN"));
        row[btnOption - 1] = numberOrNil(iniValue(file, section, "OPTION"));
        row[btnMessage - 1] = Value(iniValue(file, section, "MESSAGE"));
        buttons.append(Value(row));
    }
    aBtns = Value(buttons);
    return true;
}

void TBrwDbf::makeWindow() {
    oWnd = ui::newObject("TMDICHILD", {Value(1LL), Value(1LL), Value(30LL), Value(90LL), cTitle(),
                                       forms::callIfDefined("VXWNDMAIN")});
    Value font = ui::newObject("TFONT", {Value("Verdana"_t), Value(0LL), Value(-10LL)});
    ui::newObject("TMSGBAR", {oWnd(), cTitle(), Value(), Value(), Value(), Value(), Value(), Value(), font});
}

// Makes one button for each row of aBtns, so LoadValues must have run. The blocks hold only the
// button's number and option, and RunAction finds the text to run in aBtns when they are called.
void TBrwDbf::makeBar() {
    oBar = ui::newObject("TBAR", {oWnd(), Value(40LL), Value(40LL), Value(true)});
    Array buttons = aBtns().array();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Array row = buttons[i].array();
        const long long n = static_cast<long long>(i) + 1;
        const Value option = row.at1(btnOption);
        Value action = browseBlock(
            *this, [n, option](TBrwDbf& b, Args) { return b.RunAction(n, option, true); },
            "{|| oBrwDbf:RunAction( n, nOption, .T. ) }");
        // The same call with .F. evaluates the WHEN text in place of ACTION, and neither redraws
        // the grid nor refreshes the buttons.
        Value when = browseBlock(
            *this, [n, option](TBrwDbf& b, Args) { return b.RunAction(n, option, false); },
            "{|| oBrwDbf:RunAction( n, nOption, .F. ) }");
        Value button = call("TBTNBMP");
        send(button, "NewBar",
             {row.at1(btnBitmap), row.at1(btnToolTip), row.at1(btnToolTip), oBar(), action, when});
        if (!textOf(row.at1(btnMessage)).empty()) setMemberOf(button, "cMsg", row.at1(btnMessage));
        // refreshButtons looks for the control in this slot, and passes over a row where it is
        // missing.
        row[btnControl - 1] = button;
    }
}

// Wires the grid to the table through blocks, adds the columns, creates the control and then fits
// the widths. The table must be open by now, as its alias and its records are used on the way.
void TBrwDbf::makeGrid() {
    Value grid = ui::newObject("TXBROWSE", {oWnd()});
    oBrw = grid;
    setMemberOf(grid, "nColDividerStyle", Value(1LL));
    setMemberOf(grid, "nRowDividerStyle", Value(1LL));
    setMemberOf(grid, "nMarqueeStyle", Value(5LL));
    setMemberOf(grid, "lHScroll", Value(true));
    setMemberOf(grid, "lVScroll", Value(true));
    setMemberOf(grid, "cAlias", memberOf(oTabla(), "cAlias"));
    // The grid moves through the table, whose record then follows: the actions find it there.
    if (auto* table = dynamic_cast<data::TTabla*>(oTabla().object())) {
        // The table goes into each block as a kept value, where the collector sees it, and the
        // block casts it back when it runs.
        const Value held = oTabla();
        auto tableBlock = [held](std::function<Value(data::TTabla&, Args)> body, const char* text) {
            return forms::keptBlock(
                [body = std::move(body)](Args args, const forms::Kept& kept) {
                    auto* t = dynamic_cast<data::TTabla*>(kept.at(0).object());
                    return t ? body(*t, args) : Value();
                },
                text, {held});
        };
        setMemberOf(
            grid, "bGoTop",
            tableBlock([](data::TTabla& t, Args) { return Value(t.GoTop()); }, "{|| oTabla:GoTop() }"));
        setMemberOf(
            grid, "bGoBottom",
            tableBlock([](data::TTabla& t, Args) { return Value(t.GoBottom()); }, "{|| oTabla:GoBottom() }"));
        setMemberOf(grid, "bSkip",
                    tableBlock(
                        [](data::TTabla& t, Args a) {
                            // Moves one record at a time and answers how many it really moved,
                            // which tells the grid how many rows there are. Asked for 5 with three
                            // records below, it moves 3, meets the end on the fourth step, goes
                            // back one and answers 3. Without a number it moves one forward.
                            const long long wanted = a.count() && a[0].isNumber() ? a[0].integer() : 1;
                            long long moved = 0;
                            // Past the last record there is no row to count from, so a table that
                            // has records starts from its last one.
                            if (t.Eof() && t.nRecCount() > 0) t.GoBottom();
                            while (moved != wanted) {
                                const long long step = wanted > moved ? 1 : -1;
                                t.Skip(step);
                                if (step > 0 && t.Eof()) {
                                    // A forward step off the end lands on the empty position after
                                    // the last record, so it is taken back and not counted.
                                    t.Skip(-1);
                                    break;
                                }
                                // No step back is needed at the top: an xBase skip above the first
                                // record stays on that record and only sets Bof. Asked for -5 with
                                // two records above, the answer is -2.
                                if (step < 0 && t.Bof()) break;
                                moved += step;
                            }
                            return Value(moved);
                        },
                        "{|n| oTabla:Skipper( n ) }"));
        setMemberOf(grid, "bBookMark",
                    tableBlock(
                        [](data::TTabla& t, Args a) {
                            // With a number the table goes to that record first; in both cases the
                            // answer is the record number it then stands on.
                            if (a.count() && a[0].isNumber()) t.GoTo(a[0]);
                            return t.nRecno();
                        },
                        "{|n| If( n == NIL, oTabla:nRecno, oTabla:GoTo( n ) ) }"));
        (void)table;
    }
    send(oTabla(), "GoTop");
    send(grid, "SetRDD");
    // The columns go in before the control is created, and without a refresh, as there is nothing
    // on screen to repaint.
    BuildFields(false);
    send(grid, "CreateFromCode");
    // Measuring walks through the table, so the grid is sent to the top again afterwards.
    fitColumnsToRows(grid);
    // As the window's client control, the grid fills the area the bars leave free and follows the
    // window's size.
    setMemberOf(oWnd(), "oClient", grid);
    send(grid, "GoTop");
}

// The browse file gives the columns no width: each is made as wide as the widest text of the
// first rows, where its header alone would cut the values short.
void TBrwDbf::fitColumnsToRows(const Value& gridValue) {
    auto* grid = dynamic_cast<ui::TXBrowse*>(gridValue.object());
    if (!grid) return;
    const long long count = grid->columnCount();
    // One slot more than there are columns, so that column numbers, which start at 1, index it
    // directly; slot 0 is unused.
    std::vector<long long> widest(static_cast<std::size_t>(count) + 1, 0);
    send(oTabla(), "GoTop");
    // DataWidth is asked again on each of at most 20 records, so a longer text further down does
    // not count. An empty table ends the loop at once and leaves all widths at 0.
    for (int row = 0; row < 20 && !isTrue(send(oTabla(), "Eof")); ++row) {
        for (long long i = 1; i <= count; ++i)
            if (ui::TXBrwColumn* c = grid->column(i))
                widest[static_cast<std::size_t>(i)] =
                    std::max(widest[static_cast<std::size_t>(i)], c->DataWidth());
        send(oTabla(), "Skip");
    }
    // Puts the table back on its first record after the walk.
    send(oTabla(), "GoTop");
    bool wider = false;
    for (long long i = 1; i <= count; ++i) {
        ui::TXBrwColumn* c = grid->column(i);
        // Eight units of margin are added, and a column is only ever widened: with a widest text
        // of 92 the wanted width is 100, so a column of 80 grows to 100 and one of 120 stays.
        const long long wanted = widest[static_cast<std::size_t>(i)] + 8;
        if (c && wanted > c->width()) {
            c->nWidth = Value(wanted);
            wider = true;
        }
    }
    if (wider) grid->rebuildDisplay();
}

// Replaces the grid's columns with those listed in aFields and works on the grid alone, so it
// serves both the first build and a later Rebuild. It answers false when there is no grid.
bool TBrwDbf::BuildFields(bool refresh) {
    auto* grid = dynamic_cast<ui::TXBrowse*>(oBrw().object());
    if (!grid) return false;
    // Deletes from the last column down, so the numbers of those still to go do not shift.
    for (long long i = grid->columnCount(); i >= 1; --i)
        grid->DelCol(Value(i));
    Array fields = aFields().array(), heads = aHeads().array(), colours = aColsClr().array();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Text field = textOf(fields[i]);
        Value column = grid->AddCol();
        setMemberOf(column, "cHeader", heads.at1(i + 1));
        // Position 0 stands both for a field the table does not have and for a table whose Check
        // fails; in the latter case every column shows the missing-field text.
        const long long at =
            isTrue(send(oTabla(), "Check")) ? number(send(oTabla(), "FieldPos", {Value(field)})) : 0;
        if (at > 0) {
            // The block carries the field's position, not its name, so it is bound to the table
            // structure found now.
            setMemberOf(column, "bStrData", tableCursorBlock(oTabla(), at, Value()));
        } else {
            // An unknown field keeps its column, with this text in each row, so the mistake in the
            // definition file can be seen on screen.
            const Text missing = "Campo: " + field + " no Existe";
            setMemberOf(column, "bStrData",
                        Value(Block::native([missing](Args) { return Value(missing); }, "{|| cMissing }")));
        }
        const Array pair = colours.at1(i + 1).isArray() ? colours.at1(i + 1).array() : Array{};
        // Colours are applied only as a pair; a column with just one of the two keeps the grid's
        // own.
        if (pair.at1(1).isNumber() && pair.at1(2).isNumber())
            call("PUTCOLOR", {column, pair.at1(2), pair.at1(1)});
    }
    grid->rebuildDisplay();
    if (refresh) grid->Refresh(Value(true));
    return true;
}

// Does nothing without a living window, the state that a failed New or a Close leaves.
void TBrwDbf::Activate() {
    Ref<Object> hold(this);
    if (!forms::alive(oWnd())) return;
    dbfBrowseSystemMenu(Value(this));
    // Another window may have moved or closed the table's area: focus brings it back.
    setMemberOf(oWnd(), "bGotFocus",
                browseBlock(
                    *this,
                    [](TBrwDbf& b, Args) {
                        send(b.oTabla(), "Check");
                        return Value();
                    },
                    "{|| oBrwDbf:oTabla:Check() }"));
    send(oWnd(), "Activate");
    refreshButtons();
    sendIf(oBrw(), "SetFocus");
}

void TBrwDbf::Top() {
    sendIf(oBrw(), "GoTop");
}

void TBrwDbf::Bottom() {
    sendIf(oBrw(), "GoBottom");
}

// Ends the table first, then clears the members, and ends the window last through a local copy.
// Code that runs while the window closes thus finds no grid, bar or window in the browse, and a
// second Close has no window left to end.
void TBrwDbf::Close() {
    Ref<Object> hold(this);
    sendIf(oTabla(), "End", {Value(true)});
    const Value window = oWnd();
    oBrw = Value();
    oBar = Value();
    oWnd = Value();
    if (forms::alive(window)) send(window, "End");
}

// Runs a button's ACTION text, or its WHEN text when action is false. The number counts from 1 in
// aBtns, and one outside the array gives NIL. The browse holds a reference to itself because the
// action may close it.
Value TBrwDbf::RunAction(long long button, Value option, bool action) {
    Ref<Object> hold(this);
    Array buttons = aBtns().isArray() ? aBtns().array() : Array{};
    if (button < 1 || button > static_cast<long long>(buttons.size())) return Value();
    Array row = buttons[std::size_t(button - 1)].array();
    Runtime& rt = runtime();
    Value result;
    {
        // Opens an xBase call level of its own for the private variables, which the definition
        // file's texts use by name: an action can say oTabla:GoTop(). They end with this block,
        // before the grid is refreshed.
        CallScope scope(rt.symbol("TBRWDBF:RUNACTION"), Args(), true);
        rt.declarePrivate(rt.symbol("oBrwDbf"), Value(this));
        rt.declarePrivate(rt.symbol("oBrw"), oBrw());
        rt.declarePrivate(rt.symbol("oTabla"), oTabla());
        rt.declarePrivate(rt.symbol("oWnd"), oWnd());
        rt.declarePrivate(rt.symbol("nOption"), std::move(option));
        const Value block = compiledBlock(row.at1(action ? btnAction : btnWhen));
        // A text that did not compile to a block answers false, which disables the button when it
        // was the WHEN text.
        if (!block.isBlock()) return Value(false);
        result = call("EJEC_DEF", {block});
    }
    // A WHEN check must leave here: refreshButtons calls this method for each button, so going on
    // would make the two call each other without end.
    if (!action) return Value(isTrue(result, true));
    // The action may have changed or moved the record, so the grid is redrawn and each button's
    // condition is evaluated anew.
    sendIf(oBrw(), "Refresh");
    refreshButtons();
    return result;
}

// The cache is keyed by the text itself, so buttons with the same text, such as the default .T.,
// share one block. Sharing works because the texts reach the browse through the privates that
// RunAction declares at each run. Whatever BLOQUECOD answers is kept, so a text is compiled once
// even if no block came out.
Value TBrwDbf::compiledBlock(const Value& text) {
    const std::string key = textOf(text).str();
    auto found = compiled.find(key);
    if (found == compiled.end()) found = compiled.emplace(key, call("BLOQUECOD", {text})).first;
    return found->second;
}

// Evaluates each button's WHEN text through RunAction. Rows without a living control are passed
// over before their text is run.
void TBrwDbf::refreshButtons() {
    Array buttons = aBtns().isArray() ? aBtns().array() : Array{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Value control = buttons[i].array().at1(btnControl);
        if (!forms::alive(control)) continue;
        const bool enabled =
            isTrue(RunAction(static_cast<long long>(i) + 1, buttons[i].array().at1(btnOption), false));
        send(control, enabled ? "Enable" : "Disable");
    }
}

// Lets the user edit the definition file as plain text. The answer is true once the text has been
// written at least once, even if the dialog was then left with Cancelar.
bool TBrwDbf::EditFile() {
    Ref<Object> hold(this);
    const Text file = textOf(cFileIni());
    // The text sits behind a shared pointer because the entry field's block and the write lambda
    // both work on it: what is typed is what gets written.
    auto text = std::make_shared<Value>(call("MEMOREAD", {Value(file)}));
    bool saved = false;
    Value dialog =
        ui::newObject("TDIALOG", {Value(0LL), Value(0LL), Value(420LL), Value(620LL),
                                  Value("Editar : " + file), Value(), Value(), Value(false), Value(), Value(),
                                  Value(), Value(), forms::callIfDefined("VXWNDMAIN"), Value(true)});
    Value font =
        ui::newObject("TFONT", {Value("Courier New"_t), Value(0LL), Value(-14LL), Value(false), Value(true)});
    const Value getSet = ui::heldBlock(text, "{|u| If( u == NIL, cText, cText := u ) }");
    // The arguments go by position; slots not set below stay NIL and leave those settings to the
    // control.
    std::vector<Value> memo(13);
    memo[0] = Value(8LL);
    memo[1] = Value(8LL);
    memo[2] = getSet;
    memo[3] = dialog;
    memo[4] = Value(596LL);
    memo[5] = Value(330LL);
    memo[6] = font;
    memo[11] = Value(true);
    ui::newObject("TMULTIGET", memo);
    auto write = [this, text] { host::replaceFile(textOf(cFileIni()).view(), textOf(*text).view()); };
    auto button = [&](long long left, const char* caption, const std::function<void()>& click) {
        ui::newObject("TBUTTON",
                      {Value(350LL), Value(left), Value(100LL), Value(28LL), Value(Text(caption)), dialog,
                       Value(Block::native(
                           [click](Args) {
                               click();
                               return Value();
                           },
                           "{|| ... }"))});
    };
    // Writes and leaves the dialog open, so the user can go on editing.
    button(8, " Grabar   ", [&] {
        write();
        saved = true;
    });
    // Only closes the dialog; it does not undo an earlier Grabar.
    button(116, " Cancelar ", [dialog] { send(dialog, "End"); });
    button(224, " Salir    ", [&] {
        // Writes again only after an earlier Grabar, to take in later changes; text that was never
        // saved is dropped.
        if (saved) write();
        send(dialog, "End");
    });
    // The dialog is modal, so this returns once it has closed. The buttons' lambdas rely on that,
    // as they refer to local variables of this method, and so does the test of saved below.
    send(dialog, "Activate");
    // When New calls the editor there is no grid yet, and New reads the file itself afterwards.
    if (saved && oBrw().isObject()) Rebuild(Value());
    return saved;
}

// The file is read again first, because the title and the columns set here come from the members
// it fills. The parameter is not used.
bool TBrwDbf::Rebuild(const Value&) {
    LoadValues();
    sendIf(oWnd(), "SetText", {cTitle()});
    return BuildFields(true);
}

void bindDbfBrowser(Runtime& rt) {
    // Gives the members and methods the names by which scripts and the definition file's texts
    // reach them. End only answers NIL here; releasing the table and the window is the work of
    // Close.
    rt.defineClass<TBrwDbf>("TBRWDBF")
        .member("cFileIni", &TBrwDbf::cFileIni)
        .member("cTabla", &TBrwDbf::cTabla)
        .member("cTitle", &TBrwDbf::cTitle)
        .member("cKey", &TBrwDbf::cKey)
        .member("aFields", &TBrwDbf::aFields)
        .member("aHeads", &TBrwDbf::aHeads)
        .member("aBtns", &TBrwDbf::aBtns)
        .member("aColsClr", &TBrwDbf::aColsClr)
        .member("oTabla", &TBrwDbf::oTabla)
        .member("oWnd", &TBrwDbf::oWnd)
        .member("oBrw", &TBrwDbf::oBrw)
        .member("oIni", &TBrwDbf::oIni)
        .member("oBar", &TBrwDbf::oBar)
        .method("New", &TBrwDbf::New)
        .method("LoadValues", &TBrwDbf::LoadValues)
        .method("EditFile", &TBrwDbf::EditFile)
        .method("Activate", &TBrwDbf::Activate)
        .method("Bottom", &TBrwDbf::Bottom)
        .method("Top", &TBrwDbf::Top)
        .method("Close", &TBrwDbf::Close)
        .method("BuildFields", &TBrwDbf::BuildFields)
        .method("RunAction", &TBrwDbf::RunAction)
        .method("Rebuild", &TBrwDbf::Rebuild)
        .method(
            "End", +[](TBrwDbf&) { return Value(); });
    // PUTCOLOR(oCol, nText, nPane): the column's cells in those colours.
    rt.function("PUTCOLOR", [](Value column, Value text, Value pane) {
        if (!column.isObject()) return Value();
        // Kept in the order text, pane, which the grid expects of bClrStd. Each evaluation hands
        // out a copy, so a caller that changes the array it received does not alter the column's
        // colours.
        const Value pair(Array{std::move(text), std::move(pane)});
        setMemberOf(column, "bClrStd",
                    Value(Block::native([pair](Args) { return Value(pair.array().shallowCopy()); },
                                        "{|| { nText, nPane } }")));
        return column;
    });
}

} // namespace lists
