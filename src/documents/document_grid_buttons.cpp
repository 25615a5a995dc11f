// The buttons of TDOCGRID and its editing state. A button row is {id, bitmap, tooltip, enabling
// text, action text, letter, chord}; the id gives way to the button control once it is made, and
// the chord is held as STR text of its number, compared trimmed.
#include "documents/document_grid.h"
#include "documents/documents.h"
#include "documents/grid_support.h"
#include "documents/settings.h"
#include "platform/kit/window.h"

#include <algorithm>
#include <utility>

namespace documents {

using namespace xb;
using namespace grid;

namespace {

// Slots count from 1 to suit at1; direct indexing with [] needs slot - 1, as in r[slotChord - 1].
enum Slot : std::size_t { slotId = 1, slotBitmap, slotTooltip, slotWhen, slotAction, slotLetter, slotChord };

// A number goes through STR, text passes unchanged, and anything else, nil included, becomes empty
// text, so the chord slot holds text whatever the caller gave.
Value chordText(const Value& chord) {
    if (chord.isNumber()) return call("STR", {chord});
    return chord.isText() ? chord : Value(Text());
}

// Builds one seven-slot row. A chord of 0, the default, means no chord and is stored as empty
// text, not as the text of zero.
Value row(long long id, const char* bitmap, const char* tooltip, const char* when, const char* action,
          const char* letter, long long chord = 0) {
    return Value(Array{Value(id), Value(Text(bitmap)), Value(Text(tooltip)), Value(Text(when)),
                       Value(Text(action)), Value(Text(letter)),
                       chord ? chordText(Value(chord)) : Value(Text())});
}

bool isNavigation(const Array& r) {
    // Bitmap names are written with mixed case and trailing blanks ("xTop2.bmp ", "xSig2.BMP"), so
    // the comparison needs the trimmed upper-case form.
    const Text bitmap = upperTrim(r.at1(slotBitmap));
    return bitmap == "XTOP2.BMP" || bitmap == "XANT2.BMP" || bitmap == "XSIG2.BMP" || bitmap == "XFIN2.BMP";
}

// The row's enabling text or block, evaluated after the grid's Prepare.
bool enabled(TDocGrid& g, const Array& r) {
    g.Prepare();
    // A blank condition enables the row at once, even when its control carries a bWhen block.
    Value when = r.at1(slotWhen);
    if (when.isText() && when.text().trimmed().empty()) return true;
    // Once CreateBtn has put the control in the id slot, its own bWhen decides and receives the
    // control. Before that, or without a block there, the row's text is compiled and receives the
    // grid. A condition that does not compile to a block counts as enabled.
    if (Value control = r.at1(slotId); control.isObject()) {
        Value block = memberOf(control, "bWhen");
        if (block.isBlock()) return isTrue(block.block()(Value(control)), true);
    }
    when = compiled(when);
    return !when.isBlock() || isTrue(when.block()(Value(&g)), true);
}

// Puts a Prepare call in front of the row's text, so "oGrid:View()" becomes
// "oPar1:Prepare(),oGrid:View()". The grid goes to GENBLOCK along with the text, and Prepare runs
// before the text names oGrid.
Value genBlock(TDocGrid& g, const Value& text) {
    return call("GENBLOCK", {Value("oPar1:Prepare(),"_t + core::asText(text)), Value(&g)});
}

} // namespace

// Replaces aBtn with a fresh list of rows that still hold numeric ids. No control exists until
// CreateBtn runs, so rows can be added or removed freely before then.
void TDocGrid::defaultButtons() {
    Array rows;
    rows.append(row(1, "xNew2.bmp ", "Incluir        ",
                    "oHead:nOption<>0 .AND. oHead:nOption<>5 .AND. oGrid:nOption=0 .AND. oGrid:lInc",
                    "oGrid:RunKey(73)", "Inc", 1773));
    rows.append(row(2, "xView2.bmp", "Consultar      ",
                    "oHead:nOption<>0 .AND. oGrid:nOption=0 .AND. oGrid:lCon", "oGrid:View()", "Con", 1786));
    rows.append(row(3, "xEdit2.bmp", "Modificar      ",
                    "oHead:nOption<>0 .AND. oHead:nOption<>5 .AND. oGrid:nOption=0 .AND. oGrid:lMod",
                    "oGrid:Open()", "Mod", 1777));
    rows.append(row(4, "xdelete2.bmp", "Eliminar       ",
                    "oHead:nOption<>0 .AND. oHead:nOption<>5 .AND. oGrid:nOption=0 .AND. oGrid:lEli",
                    "oGrid:RunKey(69)", "Eli", 1788));
    rows.append(row(5, "xFind2.bmp", "Buscar         ", "oGrid:nOption=0", "oGrid:SetFind(.T.)", "Bus"));
    rows.append(
        row(9, "xPrint.bmp", "Imprimir       ", "oGrid:nOption=0.AND.oGrid:lPrint", "oGrid:Print()", ">> "));
    // Ids 5 and 9 are used by more than one row, so an id does not identify a row and the order
    // counts: the search row must stay ahead of this one, because CreateBtn drops the first row
    // with id 5 when lFind is off.
    rows.append(row(5, "UP.BMP", "Subir",
                    "oHead:nOption=3 .AND. oGrid:nOption=0 .AND. oGrid:lSwapLine .AND. oGrid:RecCount()>1",
                    "oGrid:SwapLineUp()", "Sub"));
    rows.append(row(9, "DOWN.BMP", "Bajar",
                    "oHead:nOption=3 .AND. oGrid:nOption=0 .AND. oGrid:lSwapLine .AND. oGrid:RecCount()>1",
                    "oGrid:SwapLineDown()", "Baj"));
    rows.append(row(6, "xTop2.bmp", "Primer         ", "oGrid:nOption=0 ", "oGrid:oBrw:GoTop(.t.)", "<< "));
    rows.append(row(7, "xAnt2.bmp", "Pagina Abajo   ", "oGrid:nOption=0 ", "oGrid:oBrw:GoUp(.t.)", " < "));
    rows.append(row(8, "xSig2.BMP", "Pagina Arriba  ", "oGrid:nOption=0 ", "oGrid:oBrw:GoDown(.t.)", " > "));
    rows.append(
        row(9, "xFin2.bmp", "Ultimo Registro", "oGrid:nOption=0 ", "oGrid:oBrw:GoBottom(.t.)", ">> "));
    // This row is enabled while nOption is not 0, the opposite of the rows above, so AdjustBtn
    // swaps the browsing buttons for the editing ones as the state changes.
    rows.append(
        row(11, "xSave2.bmp", "Salvar         ", "oGrid:nOption!=0 ", "oGrid:BtnSave()", "Gra", 1771));
    aBtn = Value(rows);
}

// The rows as activation leaves them: navigation per lBtnBrow, the audit, close, edit-state and
// cancel rows.
void TDocGrid::completeButtons() {
    // The rows added below reach aBtn through the shared array, as nothing stores them again at
    // the end. That is why a missing array is replaced and assigned first. Run this before
    // CreateBtn, which makes controls for the rows it finds, and once per list, since each call
    // appends again.
    Array rows = arrayOf(aBtn());
    if (!aBtn().isArray()) aBtn = Value(rows);
    if (!isTrue(lBtnBrow(), true))
        rows.items().erase(std::remove_if(rows.items().begin(), rows.items().end(),
                                          [](const Value& r) { return isNavigation(arrayOf(r)); }),
                           rows.items().end());
    // The audit row goes through AddBtn into aBtnNew, not into these rows; CreateBtn later places
    // it among the first buttons.
    if (!text(cFieldAud()).trimmed().empty())
        AddBtn(Value(Text("AUDITORIA2.BMP")), Value(Text("Visualizar Auditoria")),
               Value(Text("oGrid:nOption=0")), Value(Text("EJECUTAR(\"GRIDVIEW_AUDITOR\",oGrid)")),
               Value(Text("AUD")), Value());
    if (isTrue(lBar()))
        rows.append(row(10, "xSalir.bmp", "Cerrar", "oGrid:nOption=0 ", "oGrid:oHead:Close()", "Fin", 1781));
    const Array edit = arrayOf(aBtnEdit());
    for (const Value& e : edit) {
        // The copy leaves aBtnEdit as the caller gave it, since the id, the length and the chord
        // are changed here.
        Array r = arrayOf(e).shallowCopy();
        // A row of six values has no id. With 0 put in front, {bitmap, tooltip, when, action,
        // letter, chord} moves into slots 2 to 7; the resize then pads shorter rows and cuts
        // longer ones to seven.
        if (r.size() == 6) r.items().insert(r.items().begin(), Value(0));
        r.resize(7);
        r[slotChord - 1] = chordText(r[slotChord - 1]);
        rows.append(Value(r));
    }
    // The id follows the count of edit rows: none gives 12, two give 14. The letter "Esc" is more
    // than a caption, as CreateBtn sets lCancel on the button whose letter is ESC.
    rows.append(row(static_cast<long long>(edit.size()) + 12, "xCancel2.bmp", "Cancelar       ",
                    "oGrid:nOption!=0 ", "oGrid:Cancel(.T.)", "Esc", 1767));
}

// Queues a row in aBtnNew with id 0; no button appears until CreateBtn merges the queue. Nil
// arguments take defaults: an empty tooltip, enabled while browsing, a message as action, the
// letter OTHER and the chord text cKey.
Value TDocGrid::AddBtn(Value bitmap, const Value& tooltip, const Value& when, const Value& action,
                       const Value& letter, const Value& chord) {
    Array rows = arrayOf(aBtnNew());
    if (!aBtnNew().isArray()) aBtnNew = Value(rows);
    rows.append(Value(Array{Value(0), std::move(bitmap), tooltip.isNil() ? Value(Text()) : tooltip,
                            when.isNil() ? Value(Text("oGrid:nOption=0")) : when,
                            action.isNil() ? Value(Text("MsgAlert('OK')")) : action,
                            letter.isNil() ? Value(Text("OTHER")) : letter,
                            chord.isNil() ? Value(Text("cKey")) : chordText(chord)}));
    return Value(true);
}

// Turns the rows of aBtn into controls in three steps: unwanted rows go, queued rows come in, then
// a control is made for each row left. It returns false, with aBtn emptied, when nBtnStyle is 0.
Value TDocGrid::CreateBtn(const Value& parent) {
    Ref<Object> hold(this);
    Array rows = arrayOf(aBtn());
    // Stops at the first match, because the erase invalidates the iterator and because ids repeat:
    // dropFirst(5) removes Buscar and leaves Subir, which also has id 5.
    auto dropFirst = [&](long long id) {
        for (auto it = rows.items().begin(); it != rows.items().end(); ++it)
            if (number(arrayOf(*it).at1(slotId)) == id) {
                rows.items().erase(it);
                return;
            }
    };
    if (!isTrue(lView(), true)) dropFirst(2);
    if (!isTrue(lFind(), true)) dropFirst(5);
    // Queued rows go in after the first four, or at the end of a shorter list, and at++ keeps
    // their order. With the default rows they follow Eliminar; if lView dropped Consultar, they
    // follow Buscar instead.
    std::size_t at = std::min<std::size_t>(4, rows.size());
    for (const Value& extra : arrayOf(aBtnNew()))
        rows.items().insert(rows.items().begin() + static_cast<long>(at++),
                            Value(arrayOf(extra).shallowCopy()));
    const long long style = number(nBtnStyle(), 1);
    if (style == 0) {
        aBtn = Value(Array{});
        return Value(false);
    }
    const Array size = arrayOf(aBtnSize());
    const long long width = number(size.at1(1), 16), height = number(size.at1(2), 16);
    const bool onBar = isTrue(lBar());
    const Value pane = vx::nGris.get();
    for (const Value& r : rows) {
        Array one = arrayOf(r);
        // The default tooltips are padded with blanks on the right, which must not be shown.
        const Value tip = Value(text(one.at1(slotTooltip)).trimmedRight());
        const Value action = genBlock(*this, one.at1(slotAction));
        const Value when = genBlock(*this, one.at1(slotWhen));
        Value button;
        if (onBar && style == 1) {
            // Without its picture a bar button shows the first word of its tooltip, as the
            // header's bar buttons do.
            button = send(call("TBTNBMP"), "NewBar",
                          {Value("BITMAPS\\"_t + text(one.at1(slotBitmap)).trimmed()),
                           Value(captionOfTip(text(tip))), tip, parent, action, when});
        } else if (style == 1) {
            // The small button under the grid shows, without its picture, the tooltip's first
            // word: the whole tooltip would be cut to its middle.
            button = send(call("TXBUTTON"), "New",
                          {Value(0), Value(0), Value(width), Value(height),
                           Value(text(vx::cPathBitmaps.get()) + text(one.at1(slotBitmap)).trimmed()),
                           Value(captionOfTip(text(tip))), parent, action, tip, when, Value(false), Value(0),
                           pane});
        } else {
            // Styles other than 0 and 1 get a text button, on the bar as well. It shows the row's
            // letter and is width + height wide, the width AdjustBtn gives buttons under the grid.
            button = send(call("TBUTTON"), "New",
                          {Value(0), Value(0), Value(width + height), Value(height),
                           Value(text(one.at1(slotLetter))), parent, action});
            if (oFontBtn().isObject()) sendIf(button, "SetFont", {oFontBtn()});
            setMemberOf(button, "cToolTip", tip);
            setMemberOf(button, "bWhen", when);
        }
        // A row whose control could not be made keeps its numeric id, and AdjustBtn passes over
        // it.
        if (!button.isObject()) continue;
        setMemberOf(button, "bAction", action);
        // enabled() reads bWhen back from the control, so it is set here whichever class made the
        // button.
        setMemberOf(button, "bWhen", when);
        if (upperTrim(one.at1(slotLetter)) == "ESC") setMemberOf(button, "lCancel", Value(true));
        sendIf(button, "SetColor", {Value(0), pane});
        // The row is shared with the list, so this write is what lets AdjustBtn and buttonRuns
        // find the control through aBtn.
        one[slotId - 1] = button;
    }
    aBtn = Value(rows);
    // A value that no editing state uses, so the next AdjustBtn does not take the layout as
    // already done.
    nOptionOld = Value(-1);
    return Value(true);
}

Value TDocGrid::PutBar() {
    if (!isTrue(lBar())) return Value(false);
    // CreateBtn and AdjustBtn read their sizes from aBtnSize, so the header's sizes must be stored
    // before the buttons are made.
    aBtnSize = Value(Array{memberOf(oHead(), "nBtnWidth"), memberOf(oHead(), "nBtnHeight")});
    Value bar = send(call("TBAR"), "New",
                     {memberOf(oHead(), "oDlg"), memberOf(oHead(), "nBtnWidth"),
                      memberOf(oHead(), "nBtnHeight"), Value(true)});
    setMemberOf(oHead(), "oBar", bar);
    CreateBtn(bar);
    sendIf(bar, "SetColor", {Value(0), vx::nGris.get()});
    return bar;
}

// Lays out the buttons for the current nOption: enabled ones are moved side by side and shown, the
// others hidden. Set nOption before calling it, as the conditions read it.
Value TDocGrid::AdjustBtn(const Value& forWhen) {
    Ref<Object> hold(this);
    // The two defaults differ, so a pair of unset values does not pass for an unchanged state.
    if (number(nOptionOld(), -1) == number(nOption(), -2)) return Value(false);
    const Array rows = arrayOf(aBtn());
    // A first row without a control is taken to mean that CreateBtn has not run, and nothing is
    // laid out.
    if (rows.empty() || !arrayOf(rows[0]).at1(slotId).isObject() || number(nBtnStyle(), 1) == 0)
        return Value(false);
    Prepare();
    const Array size = arrayOf(aBtnSize());
    const long long width = number(size.at1(1), 16), height = number(size.at1(2), 16);
    const bool onBar = isTrue(lBar());
    const Array place = arrayOf(aSize());
    long long top = number(place.at1(1)) + number(place.at1(4)), left = number(place.at1(2));
    // With a grid control the buttons start one pixel below its bottom edge; otherwise the
    // position is worked out from aSize.
    if (ui::TXBrowse* b = control(*this)) {
        top = number(b->nBottom()) + 1;
        left = number(b->nLeft());
    }
    // Counts shown buttons, not rows, so hidden ones leave no gap. With 16 by 16 sizes the third
    // shown button is at 2 * 17 = 34 on the bar, and at left + 2 * 34 = left + 68 under the grid.
    long long shown = 0;
    Value first;
    for (const Value& r : rows) {
        const Array one = arrayOf(r);
        const Value button = one.at1(slotId);
        if (!button.isObject()) continue;
        // Taken before the enabled test, so the button that receives ForWhen at the end may be a
        // hidden one.
        if (first.isNil()) first = button;
        if (!enabled(*this, one)) {
            sendIf(button, "Hide");
            continue;
        }
        if (onBar)
            sendIf(button, "Move", {Value(3), Value(shown * (width + 1)), Value(width), Value(height)});
        else
            sendIf(button, "Move",
                   {Value(top), Value(left + shown * (width + height + 2)), Value(width + height),
                    Value(height)});
        sendIf(button, "Show");
        sendIf(button, "Refresh");
        ++shown;
    }
    // Back in browsing, the focus returns to the grid, as the button that had it may just have
    // been hidden.
    if (number(nOption()) == 0 && oBrw().isObject() && forms::alive(oBrw())) sendIf(oBrw(), "SetFocus");
    if (isTrue(forWhen) && first.isObject()) sendIf(first, "ForWhen");
    return Value(true);
}

// Whether the button of a row may run now: it is enabled and, when it has a control, shown.
bool TDocGrid::buttonRuns(const Value& buttonRow) {
    const Array one = arrayOf(buttonRow);
    const Value button = one.at1(slotId);
    // Visibility counts while the control is alive. A row with a plain id or a destroyed control
    // is judged by its condition alone.
    if (button.isObject() && forms::alive(button) && !kit::isVisible(forms::handleOf(button))) return false;
    return enabled(*this, one);
}

// ---- the editing state ----

Value TDocGrid::Edit(const Value& edit) {
    Ref<Object> hold(this);
    const bool on = edit.isNil() || isTrue(edit);
    nArrayAt = Value(currentRow(*this));
    ui::TXBrowse* b = control(*this);
    if (b)
        for (long long n = 1; n <= b->columnCount(); ++n)
            if (ui::TXBrwColumn* cc = b->column(n)) {
                // Any open entry field is closed and the edit type set to 0 before the grid's own
                // columns receive the new state further down.
                cc->KillGet();
                std::vector<Value> zero{Value(0)};
                cc->nEditType(Args(zero));
                // Ties the control column to its grid column: a value that PostEdit accepts leads
                // to IsFinish, while escape leaves the block without calling either.
                if (TDocGridCol* c = columnAt(*this, n))
                    cc->bOnPostEdit = call("PUTONEDIT", {Value(c), Value(this), Value(n)});
            }
    Prepare();
    bWhen = compiled(bWhen());
    for (long long n = 1; n <= columnCount(*this); ++n)
        if (TDocGridCol* c = columnAt(*this, n)) {
            c->lRunValid = Value(false);
            c->Edit(Value(on));
        }
    lEdit = Value(on);
    if (b) b->nMarqueeStyle = nMarqueeStyle();
    // While a line is edited the select block is removed, so selecting cannot open a line again on
    // top of the edit.
    enterOpensLine(!on);
    return Value(on);
}

// Installs or clears the control's select block. The conditions are tested when the block runs,
// not here, so later changes to nOption, lMod or the header's state count without installing it
// again.
void TDocGrid::enterOpensLine(bool browsing) {
    ui::TXBrowse* b = control(*this);
    if (!b) return;
    b->bSelect = !browsing ? Value()
                           : gridBlock(
                                 *this,
                                 [](TDocGrid& g, Args) {
                                     if (number(g.nOption()) == 0 && isTrue(g.lMod(), true) &&
                                         number(memberOf(g.oHead(), "nOption")) != 0 &&
                                         memberOf(g.oHead(), "oExport").isNil())
                                         return g.Open();
                                     return Value();
                                 },
                                 "{|| IIf(oGrid:lMod, oGrid:Open(), NIL) }");
}

// Closes the entry fields and returns to browsing without restoring any data; Cancel calls
// restoreLine first when a modified line must go back.
Value TDocGrid::CancelEdit(const Value& adjust) {
    Ref<Object> hold(this);
    if (ui::TXBrowse* b = control(*this)) {
        b->CancelEdit();
        for (long long n = 1; n <= b->columnCount(); ++n)
            if (ui::TXBrwColumn* cc = b->column(n)) {
                cc->KillGet();
                std::vector<Value> zero{Value(0)};
                cc->nEditType(Args(zero));
            }
    }
    redrawLine(*this);
    // Must come before Change and AdjustBtn: the button conditions read nOption, and with the old
    // value the save and cancel buttons would stay up.
    nOption = Value(0);
    enterOpensLine(true);
    Change(Value(false));
    if (isTrue(adjust, true)) AdjustBtn(Value(true));
    return Value(true);
}

// Leaving a modified line puts it back as it was read: its cells, its members, and the totals
// that counted its unsaved cells.
void TDocGrid::restoreLine() {
    const long long line = number(nLineGet());
    const Array back = arrayOf(aLineBack());
    Array rows = arrayOf(aData());
    if (number(nOption()) == 3 && !back.empty() && line >= 1 && line <= static_cast<long long>(rows.size()))
        rows[std::size_t(line - 1)] = Value(back.shallowCopy());
    if (line >= 1) loadQueryRow(*this, line, true);
    // Emptying the backup keeps a second call from writing old cells over a later state. The
    // totals come after it because they must count the restored values.
    aLineBack = Value(Array{});
    CalCols();
    ShowTotal();
}

// Cancels by button, or without one when the user has moved off the line. True means something was
// cancelled; false leaves the edit as it was.
Value TDocGrid::Cancel(const Value& button) {
    Ref<Object> hold(this);
    const bool byButton = isTrue(button);
    const long long option = number(nOption());
    const long long rows = rowCount(*this);
    const bool ownBar = isTrue(lBar()) && !isTrue(memberOf(oHead(), "lBar"));
    // When the new line is the only one and the bar belongs to the grid, not the header, the
    // button cancels the whole header.
    if (rows == 1 && option == 1 && ownBar && byButton) {
        sendIf(oHead(), "Cancel");
        return Value(true);
    }
    // A sole new line is otherwise kept, so the grid is not left without rows.
    if (!isTrue(lEdit()) || (rows == 1 && option == 1)) return Value(false);
    const long long at = currentRow(*this), line = number(nLineGet());
    // Without the button, staying on the line being added or modified cancels nothing.
    if (at == line && (option == 1 || option == 3) && !byButton) return Value(false);
    if (oBrw().isObject() && forms::alive(oBrw())) sendIf(oBrw(), "SetFocus");
    if (at != line && option != 1) {
        if (option == 3) restoreLine();
        CancelEdit(Value());
        // The members follow the row moved to, not the line left.
        Change(Value(true));
        loadQueryRow(*this, currentRow(*this), true);
        return Value(true);
    }
    if (option == 1) {
        // The rows read stop before the new line, which goes: it is counted out once, here.
        keepQueryAligned(*this);
        Array all = arrayOf(aData());
        // The new line is the last row. If it was the fifth and rowCount then gives 4, row 4
        // becomes current, unless the user had already moved to a row before that, such as 2,
        // which is kept.
        if (!all.empty()) all.items().pop_back();
        setCurrentRow(*this, std::max(1LL, rowCount(*this)));
        if (at != line && at < rowCount(*this)) setCurrentRow(*this, at);
        showRows(*this);
        loadQueryRow(*this, currentRow(*this), true);
        CalCols();
        ShowTotal();
    } else {
        restoreLine();
    }
    // Edit(false) clears lEdit and the columns' edit state, then CancelEdit closes the fields and
    // lays out the buttons, which needs nOption at 0 already.
    nOption = Value(0);
    Edit(Value(false));
    CancelEdit(Value());
    redraw(*this);
    if (oBrw().isObject() && forms::alive(oBrw())) sendIf(oBrw(), "SetFocus");
    return Value(true);
}

Value TDocGrid::OpcSay() {
    if (!oSayOpc().isObject()) return Value(false);
    const long long option = number(nOption());
    // States other than 2, 3 and 4, including 0, show the cIncluir word. PreDelete sets nOption to
    // 4 just before calling this, so the label reads cEliminar during its question.
    const Value word = option == 2   ? cConsular()
                       : option == 3 ? cModificar()
                       : option == 4 ? cEliminar()
                                     : cIncluir();
    sendIf(oSayOpc(), "SetText", {Value(text(word) + " " + text(cRegistro()))});
    return Value(true);
}

} // namespace documents
