// The paged lookup's dialog: the grid over the page's rows (its columns, footer totals, zebra
// rows and option colours), the button bar, the system menu, the parameters editor, and the keys
// that page: Page Down on the last row reads the next page, Page Up on the first the one before,
// Down and Up past the page's ends move it by one row.
#include "core/messages.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/values.h"
#include "forms/kept_block.h"
#include "lists/calls.h"
#include "lists/dbf_browser.h"
#include "lists/list_definition.h"
#include "lists/paged_lookup.h"
#include "lists/quick_editor.h"
#include "lists/settings.h"
#include "platform/host/path.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "platform/xbase/cell.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"
#include "ui/message_boxes.h"
#include "ui/multi_get.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <utility>

namespace lists {

using namespace xb;

namespace {

// Gives null for NIL, for a value that is no object and for an object of another class, so callers
// test the result before they use it. The blocks below keep the lookup as a value and come through
// here each time they run.
TVxBrwPag* lookupOf(const Value& v) {
    return v.isObject() ? dynamic_cast<TVxBrwPag*>(v.object()) : nullptr;
}

Value member(const Value& object, std::string_view name) {
    return xb::runtime().send(object, name, Args());
}

// The runtime assigns through a message named with a leading underscore: setting "oFont" sends
// "_oFont".
void setMember(const Value& object, std::string_view name, const Value& value) {
    std::vector<Value> one{value};
    xb::runtime().send(object, "_" + std::string(name), Args(one));
}

Value runIfFound(const char* script, std::vector<Value> args) {
    return script::runInstallationScript(Text(script), std::move(args));
}

} // namespace

// The lookup's grid: the grid with the keys that page.
class PagedGrid : public ui::TXBrowse {
public:
    // Takes over four keys at the edges of the page and leaves the rest to the grid. With Ctrl
    // held, without a lookup, or with a page size of zero or less, the grid handles these keys
    // too.
    Value KeyDown(long long key, long long flags) override {
        // The reference keeps the grid alive until the call returns, whatever the page move sets
        // off.
        Ref<Object> hold(this);
        TVxBrwPag* lookup = lookupOf(oLbx.value());
        const bool control = kit::keyHeld(kit::vk::Control);
        if (lookup && !control && number(lookup->nLimit()) > 0) {
            // The grid's row position counts from 1, and a position that is not a number counts as
            // 1. With no rows the count is 0, so both the "last row" and the "first row" tests
            // hold.
            const long long at = number(nArrayAt.value(), 1);
            const long long count =
                lookup->aData().isArray() ? static_cast<long long>(lookup->aData().array().size()) : 0;
            Ref<TVxBrwPag> keep(lookup);
            // With 20 rows, Page Down on row 20 reads the next page, while on row 19 it goes to
            // the grid and moves within the rows. The result of nextPage is not used: when there
            // is no further page the key is still consumed and the rows stay.
            if (key == kit::vk::Next && at >= count) {
                lookup->nextPage();
                return Value(0LL);
            }
            if (key == kit::vk::Prior && at <= 1) {
                lookup->previousPage();
                return Value(0LL);
            }
            if (key == kit::vk::Down && at >= count) {
                lookup->Skip(1);
                return Value(0LL);
            }
            if (key == kit::vk::Up && at <= 1) {
                lookup->Skip(-1);
                return Value(0LL);
            }
        }
        return ui::TXBrowse::KeyDown(key, flags);
    }
};

namespace {

// The footers: each total column's sum through its picture, and the row count in the first
// column when any column totals.
void setFooters(TVxBrwPag& lookup, const Array& rows) {
    // Without a grid there is nowhere to put a footer, so the call does nothing.
    auto* grid = dynamic_cast<ui::TXBrowse*>(lookup.oBrw().object());
    if (!grid) return;
    const Array cols = lookup.aCols().isArray() ? lookup.aCols().array() : Array{};
    // The placeholder rows hold header texts, not data, so an empty array is totalled in their
    // place.
    Value totals = call("ATOTALES", {Value(lookup.showsPlaceholder() ? Array{} : rows)});
    bool any = false;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        // Grid columns count from 1 and the lookup's from 0. The pairing rests on makeColumns
        // having added the grid's columns in the order of aCols.
        ui::TXBrwColumn* c = grid->column(static_cast<long long>(i) + 1);
        if (!c) continue;
        const Text picture = textOf(member(cols[i], "cPicture")).trimmed();
        // A column marked for a total but without a picture gets no footer, and does not by itself
        // switch the footer line on.
        if (!truth(member(cols[i], "lTotal")) || picture.empty()) continue;
        any = true;
        // The sum is found by the field's place in the row, not by the column's place in the grid.
        // A column that is second on screen but shows the fifth field takes total 5. The lower
        // bound of 1 keeps the index valid when no place is set.
        const long long element = number(c->nColArray.value());
        const Value sum =
            totals.isArray() ? totals.array().at1(std::size_t(std::max(1LL, element))) : Value(0);
        // The extra "9" gives the sum one more digit than a single row needs: a column shown
        // through "999.99" is totalled through "9999.99". A total that is not a number is shown as
        // 0.
        c->cFooter = call("FVX", {sum.isNumber() ? sum : Value(0), Value("9" + picture)});
        c->nFootStrAlign = Value(1LL);
    }
    if (any)
        if (ui::TXBrwColumn* first = grid->column(1)) {
            // This counts the rows handed in, which are those of the page, not of the whole table.
            // It is set after the loop, so in the first column the count replaces a sum put there.
            const long long count = lookup.showsPlaceholder() ? 0 : static_cast<long long>(rows.size());
            first->cFooter = Value(textOf(call("FVX", {Value(count), Value("9,999,999"_t)})).trimmed());
            first->nFootStrAlign = Value(1LL);
        }
    grid->lFooter = Value(any);
}

} // namespace

// Puts a new page into the lookup and its grid. setFooters reads showsPlaceholder(), so that flag
// has to be right for these rows before the call.
void TVxBrwPag::showRows(const Array& rows, bool goBottom) {
    Ref<TVxBrwPag> hold(this);
    // Stored before the grid is looked for, so the lookup holds the new rows even when it has no
    // grid.
    aData = Value(rows);
    auto* grid = dynamic_cast<ui::TXBrowse*>(oBrw().object());
    if (!grid) return;
    grid->aArrayData = Value(rows);
    // The old position may lie beyond the new page, for example row 20 when only 7 rows came back,
    // so both positions return to 1 before anything is drawn.
    grid->nArrayAt = Value(1LL);
    grid->nRowSel = Value(1LL);
    setFooters(*this, rows);
    // Before the window exists, setting the fields is enough. Afterwards the grid has to count the
    // new rows first, because GoBottom depends on how many there are.
    if (kit::isWindow(grid->handle())) {
        grid->KeyCount();
        grid->RefreshFooters();
        goBottom ? grid->GoBottom() : grid->GoTop();
        grid->Refresh(Value(false));
    }
}

namespace {

// The grid's columns, one for each column of the lookup, over the element of its field.
void makeColumns(TVxBrwPag& lookup, ui::TXBrowse& grid, const Array& rows) {
    const Value me = ui::self(&grid);
    // Columns the grid already has are ended and the list emptied, so that the columns added below
    // start at number 1 and match aCols.
    for (long long i = 1; i <= grid.columnCount(); ++i)
        if (ui::TXBrwColumn* c = grid.column(i)) c->End();
    grid.aCols = Value(Array{});
    grid.makeDrawingResources();
    const Array cols = lookup.aCols().isArray() ? lookup.aCols().array() : Array{};
    // The first row serves as a sample of each field's type. On an empty page it is a placeholder
    // row of texts, so no column is then treated as logical or numeric.
    const Array first = !rows.empty() && rows[0].isArray() ? rows[0].array() : Array{};
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const Value wanted = cols[i];
        auto* c = dynamic_cast<ui::TXBrwColumn*>(grid.AddCol().object());
        if (!c) continue;
        const Value col = ui::self(c);
        // The element is the field's place in the query: for the fields CODE, NAME, PRICE a column
        // on PRICE gets 3. A field the query does not have gives 0, which is raised to 1, so the
        // column then shows the first field.
        const long long element = std::max(1LL, lookup.fieldAt(textOf(member(wanted, "cField"))));
        c->nColArray = Value(element);
        c->cField = member(wanted, "cField");
        Text header = textOf(member(wanted, "cHeader")).trimmed();
        // A semicolon in a header starts a new line: "Unit;Price" counts as 2 lines and is shown
        // with a line break. The grid's header height only grows here, so it ends up fitting the
        // tallest header.
        long long lines = 1;
        for (char ch : header.view())
            if (ch == ';') ++lines;
        if (lines > number(grid.nHeaderLines.value(), 1)) grid.nHeaderLines = Value(lines);
        Text shown;
        for (char ch : header.view())
            shown += ch == ';' ? Text("\r\n") : Text(std::string(1, ch));
        c->cHeader = Value(shown);
        // A width that is missing, zero or negative leaves the column with the grid's own width.
        if (Value w = member(wanted, "nWidth"); w.isNumber() && w.integer() > 0) c->nWidth = w;
        const Value sample = first.at1(std::size_t(element));
        // With false the block gives the element's value; the same call with true, further down,
        // gives the block for the text shown. The Si/No text below reads the value through this
        // block, so it has to be set.
        c->bEditValue = call("GENARRAYBLOCK", {me, Value(element), Value(false), col});
        const Text picture = textOf(member(wanted, "cPicture")).trimmed();
        const Text view = textOf(member(wanted, "cView")).trimmed();
        // Logical values are dealt with before pictures, so a picture on a logical column has no
        // effect on its display. Views "2", "3" and "4" each choose a pair of bitmaps; any other
        // view shows Si or No.
        if (sample.isLogical() && (view == "2" || view == "3" || view == "4")) {
            const char* on = view == "2" ? "xCheckOn.bmp" : view == "3" ? "ledverde.bmp" : "checkverde.bmp";
            const char* off = view == "2" ? "xCheckOff.bmp" : view == "3" ? "ledrojo.bmp" : "checkrojo.bmp";
            c->AddBmpFile(Value("BITMAPS\\"_t + Text(on)));
            c->AddBmpFile(Value("BITMAPS\\"_t + Text(off)));
            // The bitmap for true is added before the one for false, and this block chooses
            // between them for the row. The empty string block keeps text from appearing beside
            // the bitmap.
            c->bBmpData = arrayLogicalBitmapBlock(me, element);
            c->bStrData = Value(Block::native([](Args) { return Value(Text()); }, "{|| \"\" }"));
        } else if (sample.isLogical()) {
            // The value is read through bEditValue each time the block runs, so the text follows
            // the current row. The block uses a raw pointer to the column, and the column given at
            // the end is the reference that goes with it.
            c->bStrData = Value(Block::native(
                [c](Args) {
                    Value v =
                        c->bEditValue.value().isBlock() ? c->bEditValue.value().block()(Args()) : Value();
                    return Value(Text(truth(v) ? "Si" : "No "));
                },
                "{|| If( Eval( oCol:bEditValue ), \"Si\", \"No \" ) }", {col}));
        } else if (!picture.empty()) {
            // The picture is set by the column's number in the grid, which is one more than the
            // loop index. The column must already have been added.
            call("BRWSETPICTURE", {me, Value(picture), Value(static_cast<long long>(i + 1))});
        } else {
            c->bStrData = call("GENARRAYBLOCK", {me, Value(element), Value(true), col});
        }
        // Header and footer take the alignment of the data, so a number, its heading and its total
        // line up.
        if (sample.isNumber()) c->nDataStrAlign = c->nHeadStrAlign = c->nFootStrAlign = Value(1LL);
        // A click on the header sorts the rows by the column.
        c->AddBmpHandle(grid.hBmpSortAsc.value());
        c->AddBmpHandle(grid.hBmpSortDes.value());
        c->nHeadBmpAlign = Value(1LL);
        // Only the rows of the page held by the grid are sorted; no query runs and the paging
        // order does not change. Since the rows move within the array, a row's position no longer
        // tells which row was read there, which is why the lookup matches shown and stored rows by
        // identity.
        c->bLClickHeader = Value(Block::native(
            [c](Args) {
                if (ui::TXBrowse* g = c->grid()) call("SORTARRAY", {ui::self(c), g->aArrayData.value()});
                return Value();
            },
            "{|r, c, f, o| SortArray( o, oBrw:aArrayData ) }", {col}));
        // Zero is the default and means that the column has no text colour of its own.
        if (const long long ink = number(member(wanted, "nClrText")); ink != 0)
            c->bClrStd = call("BRWCOLSETCOLOR", {me, Value(ink), Value(), Value()});
        if (const Text font = textOf(member(wanted, "cFont")).trimmed(); !font.empty())
            c->oDataFont = ui::newObject("TFONT", {Value(font), Value(0), Value(-12)});
    }
    grid.rebuildDisplay();
}

// The colours of the rows: zebra rows, the text colour, the option columns' own colours.
void setColours(TVxBrwPag& lookup, ui::TXBrowse& grid, long long ink, long long pane1, long long pane2) {
    const Value me = ui::self(&grid);
    // A background of 0 in the definition means none was given and is passed on as NIL.
    const Value pane1Value = pane1 ? Value(pane1) : Value(), pane2Value = pane2 ? Value(pane2) : Value();
    if (ink || pane1 || pane2)
        grid.bClrStd = call("BRWCOLSETCOLOR", {me, Value(ink), pane1Value, pane2Value});
    // These columns come after the grid's general colours and replace a colour block that
    // makeColumns set from nClrText. An entry whose column does not exist in the grid is passed
    // over.
    for (const Value& r : lookup.aColColor().isArray() ? lookup.aColColor().array() : Array{}) {
        if (!r.isArray()) continue;
        const long long n = number(r.array().at1(1));
        if (ui::TXBrwColumn* c = grid.column(n))
            c->bClrStd = call("BRWCOLSETCOLORDEF",
                              {me, Value(n), r.array().at1(2), r.array().at1(3), pane1Value, pane2Value});
    }
}

// Two rows that hold the columns' headers, shown when the first page has no rows.
Array placeholderRows(TVxBrwPag& lookup, long long width) {
    Array rows;
    for (int k = 0; k < 2; ++k) {
        Array row;
        // The row gets its full width in empty texts first, so each element a column block may ask
        // for exists. Headers then go to their field's place: a field at position 3 fills element
        // 2 of the C++ array.
        for (long long i = 0; i < width; ++i)
            row.append(Value(Text()));
        const Array cols = lookup.aCols().isArray() ? lookup.aCols().array() : Array{};
        for (const Value& c : cols) {
            const long long at = lookup.fieldAt(textOf(member(c, "cField")));
            if (at >= 1 && at <= width) row[std::size_t(at - 1)] = member(c, "cHeader");
        }
        rows.append(Value(row));
    }
    return rows;
}

// The grid's look as the definition gives it (style, colours, frozen columns, header lines), its
// footers and scroll bars, and Enter, a double click and the end of the page.
void styleGrid(TVxBrwPag& lookup, ui::TXBrowse& g, const Array& rows) {
    const Value me = ui::self(&lookup);
    // definitionNumber reads the definition currently in use, so runLookupDialog has to call
    // useDefinition for this lookup before the grid is styled.
    const long long style = static_cast<long long>(definitionNumber("STYLE"));
    const long long pane1 = static_cast<long long>(definitionNumber("COLORPANE1"));
    const long long pane2 = static_cast<long long>(definitionNumber("COLORPANE2"));
    const long long ink = static_cast<long long>(definitionNumber("COLORTEXT"));
    const long long freeze = static_cast<long long>(definitionNumber("FREEZE"));
    const long long headerLines = std::max(1LL, static_cast<long long>(definitionNumber("HEADERLINES")));
    if (style == 1) {
        g.nRowDividerStyle = Value(1LL);
        g.nColDividerStyle = Value(1LL);
        g.lColDividerComplete = Value(true);
        g.nMarqueeStyle = Value(5LL);
    }
    g.nFreeze = Value(freeze);
    g.lRecordSelector = Value(false);
    // makeColumns has already counted the lines in the headers, and the larger number wins:
    // HEADERLINES=1 with a header of three lines gives 3.
    g.nHeaderLines = Value(std::max(headerLines, number(g.nHeaderLines.value(), 1)));
    g.nFooterLines = Value(1LL);
    // A scroll bar is shown unless the lookup says otherwise: an unset value counts as true.
    g.lHScroll = Value(truth(lookup.lHScroll(), true));
    g.lVScroll = Value(truth(lookup.lVScroll(), true));
    setFooters(lookup, rows);
    setColours(lookup, g, ink, pane1, pane2);
    // Enter and a double click choose the row.
    const Value choose = keptBlock(
        [](Args, const Kept& kept) {
            if (TVxBrwPag* l = lookupOf(kept[0])) l->Select();
            return Value();
        },
        "{|| oBrwPag:Select() }", {me});
    g.bSelect = choose;
    g.bLDblClick = choose;
    // Gives moves past the last row that do not come through KeyDown the same one-row step as the
    // Down key.
    g.bPastEof = keptBlock(
        [](Args, const Kept& kept) {
            if (TVxBrwPag* l = lookupOf(kept[0])) l->Skip(1);
            return Value();
        },
        "{|| oBrwPag:Skip( 1 ) }", {me});
}

// Closing ends the cursor and runs the lookup's valid.
Value closing(const Value& me) {
    return keptBlock(
        [](Args, const Kept& kept) {
            TVxBrwPag* l = lookupOf(kept[0]);
            // Without a lookup nothing can object, so the dialog may close.
            if (!l) return Value(true);
            Ref<TVxBrwPag> keep(l);
            // The valid is looked up when the dialog closes, not when this block is made, so a
            // block assigned in between is the one that runs. No block, or an answer of NIL,
            // counts as agreement.
            const Value answer = l->bValid().isBlock() ? l->bValid().block()(Args()) : Value(true);
            // A refusal returns before End(), so the lookup's cursor stays open for the dialog
            // that remains on screen.
            if (!truth(answer, true)) return Value(false);
            l->End();
            return Value(true);
        },
        "{|| oBrwPag:End(), Eval( oBrwPag:bValid ) }", {me});
}

// The dialog's start: the installation's hooks, the bar, the system menu and the grid's colours.
Value starting(const Value& me) {
    return keptBlock(
        [](Args, const Kept& kept) {
            TVxBrwPag* l = lookupOf(kept[0]);
            if (!l) return Value();
            Ref<TVxBrwPag> keep(l);
            // This script runs before the bar, the system menu and the colours are set up, so what
            // it changes on the lookup is in place when they are made.
            runIfFound("VXBRWPAGINI", {kept[0], l->oDlg(), l->oBrw()});
            call("VXBRWSETBAR", {l->oDlg(), l->oBrw(), kept[0]});
            call("CHANGESYSMENU", {kept[0]});
            auto* g = dynamic_cast<ui::TXBrowse*>(l->oBrw().object());
            if (g) {
                g->SetColor(Value(0LL), Value(15790320LL), Value());
                const Value headerText = vx::nLbxClrHeaderText.value(),
                            headerPane = vx::nLbxClrHeaderPane.value();
                // The header colours are used only when both are numbers; otherwise the grid keeps
                // its own. The pair is captured once and shared by header and footer, so a later
                // change of the settings does not reach a dialog that is already open.
                if (headerText.isNumber() && headerPane.isNumber()) {
                    Value pair = Value(Array{headerText, headerPane});
                    const Value b =
                        Value(Block::native([pair](Args) { return pair; },
                                            "{|| { oVx:nLbxClrHeaderText, oVx:nLbxClrHeaderPane } }"));
                    g->bClrHeader = b;
                    g->bClrFooter = b;
                }
                g->Refresh(Value(false));
                g->SetFocus();
            }
            return Value();
        },
        "{|| VXBRWSETBAR( oDlg, oBrw, oBrwPag ) }", {me});
}

} // namespace

// Reads the first page, builds the dialog and grid around it and runs them until the user closes.
// The page comes first because the columns take their types from its rows and a replacing script
// takes its data from it.
Value runLookupDialog(TVxBrwPag& lookup) {
    Ref<TVxBrwPag> hold(&lookup);
    const Value me = ui::self(&lookup);
    // Makes this lookup's definition the current one, since another lookup may have been using its
    // own. styleGrid reads the colours and style from it.
    useDefinition(lookup.definitionText_);
    // Keyset paging needs an ordering column. Without one, the field of the first column is used,
    // and it also becomes the key returned when none is named. This comes before buildHead so that
    // the queries are built with both values set.
    if (textOf(lookup.cOrder()).trimmed().empty() && lookup.aCols().isArray() &&
        !lookup.aCols().array().empty()) {
        lookup.cOrder = member(lookup.aCols().array()[0], "cField");
        if (textOf(lookup.cPrimary()).trimmed().empty()) lookup.cPrimary = lookup.cOrder();
    }
    lookup.buildHead();

    // No window is asked for, so this is the first page, and no refresh, since there is no grid
    // yet.
    Array rows = lookup.readPage(TVxBrwPag::Window::None, {}, false, false);
    // Recorded before the rows are replaced: afterwards the array is no longer empty, and the
    // footers would total and count the two placeholder rows.
    lookup.placeholder_ = rows.empty();
    if (rows.empty()) {
        // Wide enough for both the query's fields and the columns: no field names and 4 columns
        // give 4. The width is never below 1.
        const long long width = std::max<long long>(
            static_cast<long long>(lookup.fieldNames_.size()),
            lookup.aCols().isArray() ? static_cast<long long>(lookup.aCols().array().size()) : 1);
        rows = placeholderRows(lookup, std::max(1LL, width));
    }
    lookup.aData = Value(rows);
    // The replacing script takes the place of the dialog. It receives the lookup with the first
    // page already in aData, and the result is then NIL.
    if (!textOf(lookup.cPrgBrw()).trimmed().empty()) {
        core::upcall::runScript(textOf(lookup.cPrgBrw()).trimmed().view(), {me});
        return Value();
    }

    const long long top = number(lookup.nRow()), left = number(lookup.nCol());
    const Value title = call("GETFROMVAR", {lookup.cTitle()});
    // The lookup keeps a position and a size, while the dialog takes its bottom and right edges:
    // top 5 and height 20 give bottom 25.
    Value dialog = ui::newObject(
        "TDIALOG",
        {Value(top), Value(left), Value(top + number(lookup.nHeight())),
         Value(left + number(lookup.nWidth())), Value(textOf(title)), Value(), Value(), Value(false),
         Value(static_cast<long long>(kit::ws::Popup | kit::ws::Caption | kit::ws::SysMenu | 0x80))});
    lookup.oDlg = dialog;
    // The grid is created by its registered class name, so bindPagedLookupDialog must have run
    // before a lookup opens.
    const Value gridValue = call("TVXBRWPAGGRID");
    send(gridValue, "New", {dialog});
    auto* grid = dynamic_cast<ui::TXBrowse*>(gridValue.object());
    if (!grid) return Value();
    lookup.oBrw = gridValue;
    // KeyDown finds the lookup through this field; without it the grid would not page.
    grid->oLbx = me;
    // SetArray comes before makeColumns, which clears the columns present and builds the lookup's
    // own over the same rows.
    grid->SetArray(Value(rows), Value(false));
    makeColumns(lookup, *grid, rows);
    // The placeholder rows hold the headers as they are, through no picture.
    if (lookup.placeholder_)
        for (long long i = 1; i <= grid->columnCount(); ++i)
            if (ui::TXBrwColumn* c = grid->column(i))
                c->bStrData =
                    call("GENARRAYBLOCK", {gridValue, c->nColArray.value(), Value(true), ui::self(c)});
    styleGrid(lookup, *grid, rows);
    grid->CreateFromCode();

    // This script runs once the grid exists and before the dialog is shown. Its counterpart runs
    // from the valid set next, when the dialog closes.
    runIfFound("BRWPAGRESTOREPAR", {me});
    lookup.bValid = keptBlock(
        [](Args, const Kept& kept) {
            runIfFound("BRWPAGSAVEPAR", {kept[0]});
            return Value(true);
        },
        "{|| EJECUTAR( \"BRWPAGSAVEPAR\", oBrwPag ) }", {me});
    send(dialog, "Activate",
         {Value(), Value(), Value(), Value(false), closing(me), Value(true), starting(me)});
    // Cleared once Activate returns. CHANGESYSMENU tests this member and does nothing for a lookup
    // without a dialog.
    lookup.oDlg = Value();
    return dialog;
}

Value TVxBrwPag::Run() {
    if (!loaded_) return Value();
    return runLookupDialog(*this);
}

// The lookup takes no part in message handling: the answer is NIL whatever arrives.
Value TVxBrwPag::HandleEvent(const Value&, const Value&, const Value&) {
    return Value();
}

// ---- the bar ----

namespace {

Value barButton(const Value& bar, const char* bitmap, const Text& tip, Value action) {
    return send(call("TBTNBMP"), "NewBar",
                {Value("BITMAPS\\"_t + Text(bitmap)), Value(tip), Value(tip), bar, std::move(action)});
}

// The bar of a lookup's dialog, in the bar's grey, with its own bold font.
Value makeLookupBar(const Value& dialog, TVxBrwPag* lookup) {
    const Value cursor = ui::newObject("TCURSOR", {Value(Text("HAND"))});
    // The grey of the settings is used when it is a number, otherwise the system's own colour.
    const Value pane = vx::nGris.value().isNumber() ? vx::nGris.value()
                                                    : Value(static_cast<long long>(kit::systemColour(15)));
    Value bar = ui::newObject("TBAR", {dialog, Value(48), Value(43), Value(true), Value(), cursor, pane});
    const Value font = ui::newObject("TFONT", {Value("Tahoma"_t), Value(0), Value(-8), Value(false),
                                               Value(true), Value(0), Value(0), Value(700)});
    setMember(bar, "oFont", font);
    if (lookup) lookup->oBar = bar;
    return bar;
}

// The buttons that run the installation's scripts on the grid: find, filter, filter by field,
// export to a spreadsheet and to HTML, preview.
void addScriptButtons(const Value& bar, const Value& grid, const Value& title) {
    // The block keeps only the pointer to the script's name and outlives this function, so names
    // must be string literals. The arguments are kept as values and reach the script in the order
    // given.
    auto script = [&](const char* name, std::vector<Value> args) {
        return keptBlock(
            [name](Args, const Kept& kept) {
                return runIfFound(name, std::vector<Value>(kept.begin(), kept.end()));
            },
            "{|| EJECUTAR( cScript, oBrw ) }", std::move(args));
    };
    barButton(bar, "XFIND.BMP", core::translate("BUSCAR"_t, 1011), script("BRWSETFIND", {grid}));
    barButton(bar, "FILTRAR.BMP", core::translate("Filtrar Registros"_t, 1012),
              script("BRWSETFILTER", {grid}));
    barButton(bar, "OPTIONS.BMP", core::translate("Filtrar por Campo"_t, 1013),
              script("BRWSETOPTIONS", {grid}));
    // The title is worked out through GETFROMVAR when the bar is built, not at the click. The
    // preview script gets the title as it stands.
    barButton(bar, "EXCEL.BMP", core::translate("Exportar hacia Excel"_t, 1014),
              script("BRWTOEXCEL", {grid, Value(textOf(call("GETFROMVAR", {title}))), Value(Text())}));
    barButton(bar, "html.BMP", core::translate("Generar Archivo html"_t, 1015),
              script("BRWTOHTML", {grid, Value(), Value(textOf(call("GETFROMVAR", {title})))}));
    barButton(bar, "PREVIEW.BMP", core::translate("Previsualización"_t, 1016),
              script("BRWPREVIEW", {grid, title, Value(true)}));
}

// A move of the page, which gives the grid the focus.
Value pageMove(const Value& lookupValue, const Value& grid, void (*step)(TVxBrwPag*, ui::TXBrowse*),
               const char* text) {
    return keptBlock(
        [step](Args, const Kept& kept) {
            // The lookup may be null when the bar belongs to another grid, so each step has to
            // test it. Without a grid nothing moves.
            TVxBrwPag* l = lookupOf(kept[0]);
            auto* g = dynamic_cast<ui::TXBrowse*>(kept[1].object());
            if (!g) return Value();
            Ref<Object> keepGrid(g);
            step(l, g);
            // A click takes the focus to the button; giving it back lets the paging keys work
            // again at once.
            g->SetFocus();
            return Value();
        },
        text, {lookupValue, grid});
}

// The moves of the page: the first page, a page on and back, the last page; without paging they
// move the grid. Then the button that ends the dialog.
void addPageButtons(const Value& bar, const Value& dialog, const Value& grid, const Value& lookupValue) {
    barButton(bar, "xTOP.BMP", "Primero"_t,
              pageMove(
                  lookupValue, grid,
                  [](TVxBrwPag* l, ui::TXBrowse* g) {
                      // With a page size of zero or less there is no first page to read, so the
                      // grid itself goes to its top.
                      if (l && number(l->nLimit()) > 0)
                          l->Top();
                      else
                          g->GoTop();
                  },
                  "{|| oBrwPag:Top(), oBrw:SetFocus() }"));
    barButton(bar, "xSIG.BMP", "Avance"_t,
              pageMove(
                  lookupValue, grid,
                  [](TVxBrwPag* l, ui::TXBrowse* g) {
                      // When there is no next page, or no lookup, the grid moves down within the
                      // rows it already shows. The button for the page before works the same way
                      // upwards.
                      if (!l || !l->nextPage()) g->PageDown(Value());
                  },
                  "{|| oBrw:PageDown(), oBrw:SetFocus() }"));
    barButton(bar, "xANT.BMP", "Anterior"_t,
              pageMove(
                  lookupValue, grid,
                  [](TVxBrwPag* l, ui::TXBrowse* g) {
                      if (!l || !l->previousPage()) g->PageUp(Value());
                  },
                  "{|| oBrw:PageUp(), oBrw:SetFocus() }"));
    barButton(bar, "xFIN.BMP", "Ultimo"_t,
              pageMove(
                  lookupValue, grid,
                  [](TVxBrwPag* l, ui::TXBrowse* g) {
                      if (l)
                          l->Bottom();
                      else
                          g->GoBottom();
                  },
                  "{|| oBrwPag:Bottom(), oBrw:SetFocus() }"));
    barButton(bar, "XSALIR.BMP", "Salir"_t,
              keptBlock(
                  [](Args, const Kept& kept) {
                      // Ending the dialog leads to its valid, so the closing block may still
                      // refuse.
                      send(kept[0], "End");
                      return Value();
                  },
                  "{|| oDlg:End() }", {dialog}));
}

// The grid stands under the bar and fills the dialog.
void placeGridUnderBar(const Value& dialog, const Value& grid, const Value& bar) {
    // The bar must already exist, as its height is measured. With a client area of 600 by 400 and
    // a bar 48 high, the grid starts at 50, is 596 wide and 348 high, and so leaves 2 pixels at
    // the left, right and bottom.
    const kit::Handle dlg = kit::Handle(number(member(dialog, "hWnd")));
    const kit::Rect client = kit::clientRect(dlg);
    const long long barBottom = kit::windowRect(kit::Handle(number(member(bar, "hWnd")))).height();
    send(grid, "Move",
         {Value(barBottom + 2), Value(2), Value(static_cast<long long>(client.width()) - 4),
          Value(static_cast<long long>(client.height()) - barBottom - 4)});
}

// VXBRWSETBAR(oDlg, oGrid, oLookup): the bar of the lookup's dialog. The installation adds its
// buttons after the scripts' (VXBRWADDBTN) and after the page's (VXBRWPAGBAR).
Value setBar(const Value& dialog, Value grid, Value lookupValue) {
    // The owner need not be a lookup: the title is then empty and the page buttons move the grid
    // alone.
    TVxBrwPag* lookup = lookupOf(lookupValue);
    if (!dialog.isObject()) return Value();
    Value bar = makeLookupBar(dialog, lookup);
    addScriptButtons(bar, grid, lookup ? lookup->cTitle() : Value(Text()));
    // The shared variables are set before the installation's scripts run, so a script that reads
    // them finds this dialog and not an earlier one.
    vx::oVxBrw.setValue(lookupValue);
    vx::oDlg.setValue(dialog);
    vx::oBrw.setValue(grid);
    runIfFound("VXBRWADDBTN", {bar, dialog, grid, lookupValue});
    addPageButtons(bar, dialog, grid, lookupValue);
    runIfFound("VXBRWPAGBAR", {bar, dialog, grid, lookupValue});
    // The grid is placed last, after both scripts have had their turn at the bar.
    placeGridUnderBar(dialog, grid, bar);
    return bar;
}

// CHANGESYSMENU(oOwner): the system menu of a screen, by the owner's class: a lookup's, a DBF
// browse's, or (oWnd, oEditor) a quick editor's.
Value changeSysMenu(const Value& owner, const Value& editor) {
    // The editor is tested first because in that call the owner is only its window, and the class
    // that decides is the second argument's.
    if (editor.isObject() && dynamic_cast<TQuickBrw*>(editor.object()))
        return quickEditorSystemMenu(owner, editor);
    if (owner.isObject() && dynamic_cast<TBrwDbf*>(owner.object())) return dbfBrowseSystemMenu(owner);
    TVxBrwPag* lookup = lookupOf(owner);
    // The menu belongs to the dialog's window, so the lookup must have its oDlg set. The start
    // block calls this while the dialog is active.
    if (!lookup || !lookup->oDlg().isObject()) return Value();
    const Value& me = owner;
    // Items go to the menu that was opened last, so MENUBEGIN, the items and MENUEND have to stay
    // in this order.
    call("MENUBEGIN", {Value(false), Value(true), lookup->oDlg()});
    call("MENUADDITEM", {});
    auto item = [&](const Text& prompt, Value action) {
        call("MENUADDITEM", {Value(prompt), Value(), Value(), Value(), std::move(action)});
    };
    item(core::translate("&Editar Parametros "_t, 1017), keptBlock(
                                                             [](Args, const Kept& kept) {
                                                                 if (TVxBrwPag* l = lookupOf(kept[0]))
                                                                     l->EditFile();
                                                                 return Value();
                                                             },
                                                             "{|| oBrwPag:EditFile() }", {me}));
    // One block serves both items below and only shows a message.
    const Value ready = Value(Block::native(
        [](Args) {
            core::upcall::showInformation("LISTO"_t, Text());
            return Value();
        },
        "{|| MsgInfo( \"LISTO\" ) }"));
    item(core::translate("&Preparar Columnas "_t, 1018), ready);
    item(core::translate("&Grabar Tamaño "_t, 1019), ready);
    return call("MENUEND", {});
}

// MENUPOP(oWnd): a small pop-up at the window's client area.
Value menuPop(Value window) {
    // MENUEND gives back the menu collected since MENUBEGIN, which is then shown at 10, 10 in the
    // window.
    call("MENUBEGIN", {Value(true)});
    call("MENUADDITEM", {Value("&Undo"_t), Value(), Value(), Value(),
                         Value(Block::native(
                             [](Args) {
                                 core::upcall::showInformation("UNO"_t, Text());
                                 return Value();
                             },
                             "{|| MsgInfo( \"UNO\" ) }"))});
    call("MENUADDITEM", {Value("&Select All"_t), Value(), Value(), Value(),
                         Value(Block::native([](Args) { return Value(); }, "{|| NIL }"))});
    const Value menu = call("MENUEND", {});
    return send(menu, "Activate", {Value(10), Value(10), std::move(window)});
}

} // namespace

// ---- the parameters editor ----

void TVxBrwPag::EditFile() {
    Ref<TVxBrwPag> hold(this);
    const Text file = textOf(cFileBrw());
    Text shown = file;
    // When the file does not exist, the default definition is shown as a starting text. Saving
    // still goes to the lookup's own file name, so the first save creates that file and leaves the
    // default alone.
    if (!host::fileExists(file.view())) shown = textOf(vx::cPathLbx.value()) + "DEFAULT.BRD";
    // The text and the saved mark live in counted cells because several blocks share them: the
    // editor and the buttons all have to see the same value. A file that cannot be read gives an
    // empty text.
    Ref<Cell> text(new Cell(Value(Text(core::readWholeFile(shown.view()).value_or(std::string())))));
    Ref<Cell> saved(new Cell(Value(false)));
    const Value dialog = ui::newObject("TDIALOG", {Value(0), Value(0), Value(34), Value(125),
                                                   Value(core::translate("Editar : "_t, 1007) + file)});
    const Value font = ui::newObject("TFONT", {Value("Courier New"_t), Value(0), Value(-14), Value(false),
                                               Value(true), Value(0), Value(0), Value(700)});
    // Called with an argument the block stores it, without one it only reads; either way it
    // returns the current text.
    const Value setGet = Value(Block::native(
        [text](Args a) {
            if (a.count() > 0) text->value = a[0];
            return text->value;
        },
        "{|u| If( u == NIL, cText, cText := u ) }"));
    const Value memo =
        ui::newObject("TMULTIGET", {Value(2), Value(2), setGet, dialog, Value(980), Value(470), font,
                                    Value(false), Value(), Value(), Value(), Value(true)});
    // The buttons find the editor in what their blocks keep, where the collector sees it.
    auto write = [text, file](const Value& editor) {
        // What was typed may still be only in the control. writeBack brings it into the shared
        // text first; without it the file would get the older text.
        if (auto* m = dynamic_cast<ui::TMultiGet*>(editor.object())) m->writeBack();
        host::replaceFile(file.view(), textOf(text->value).view());
    };
    auto button = [&](long long left, const Text& caption, forms::KeptBlock::Body body, const char* source) {
        ui::newObject("TBUTTON", {Value(480), Value(left), Value(90), Value(24), Value(caption), dialog,
                                  keptBlock(std::move(body), source, {dialog, memo})});
    };
    button(
        10, core::translate(" Grabar   "_t, 1008),
        [write, saved](Args, const Kept& kept) {
            // Saves and leaves the dialog open. The mark set here changes what the exit button
            // does later.
            write(kept[1]);
            saved->value = Value(true);
            return Value();
        },
        "{|| MemoWrit( cFile, cText ) }");
    button(
        110, core::translate(" Cancelar "_t, 1009),
        [](Args, const Kept& kept) {
            // Leaves without writing, but does not undo what an earlier save has already put in
            // the file.
            send(kept[0], "End");
            return Value();
        },
        "{|| oDlg:End() }");
    button(
        210, core::translate(" Salir    "_t, 1010),
        [write, saved](Args, const Kept& kept) {
            // Edits made after a save are written on leaving; if nothing was saved in this dialog,
            // the file is not touched.
            if (truth(saved->value)) write(kept[1]);
            send(kept[0], "End");
            return Value();
        },
        "{|| IIf( lSaved, MemoWrit( cFile, cText ), ), oDlg:End() }");
    // Nothing here reads the definition again: the lookup on screen goes on with the text it
    // loaded.
    send(dialog, "Activate", {Value(), Value(), Value(), Value(true)});
}

// Has to run before a lookup opens, since runLookupDialog and its start block reach the grid
// class, the bar and the system menu by these names.
void bindPagedLookupDialog(Runtime& rt) {
    rt.defineClass<PagedGrid>("TVXBRWPAGGRID", "TXBROWSE");
    rt.function("VXBRWSETBAR", &setBar);
    rt.function("CHANGESYSMENU", &changeSysMenu);
    rt.function("MENUPOP", &menuPop);
}

} // namespace lists
