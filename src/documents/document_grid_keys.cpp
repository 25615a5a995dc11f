// The keys of TDOCGRID, its logical cells, finding and row colours.
//
// Keys arrive twice from the grid control: as key-down codes (KeyBoard) and as characters
// (KeyCharacter, then RunKey). Letters are taken from the characters only; the key-down road
// passes on the modifiers, function keys and the second key of a chord, and drops the character
// of a key it took, so that no key acts twice.
#include "documents/chords.h"
#include "documents/document_grid.h"
#include "documents/grid_support.h"
#include "documents/settings.h"

#include <utility>

namespace documents {

using namespace xb;
using namespace grid;

namespace {

constexpr long long keyTab = 9, keyShift = 16, keyCtrl = 17, keyAlt = 18, keyEnter = 13, keyEscape = 27,
                    keyF6 = 117, keyF9 = 120;

long long selectedColumn(TDocGrid& g) {
    ui::TXBrowse* b = control(g);
    return b ? number(b->nColSel(), 1) : 1;
}

Value currentCell(TDocGrid& g, long long n) {
    const Array rows = arrayOf(g.aData());
    const long long at = currentRow(g);
    if (at < 1 || at > static_cast<long long>(rows.size())) return Value();
    return arrayOf(rows[std::size_t(at - 1)]).at1(std::size_t(n));
}

bool lineInEdit(TDocGrid& g) {
    const long long option = number(g.nOption());
    return option == 1 || option == 3;
}

// The row's action, its button's block when it has one, run with the selected column's
// validation off.
Value runRow(TDocGrid& g, const Array& row) {
    const long long col = selectedColumn(g);
    g.nColEdit = Value(col);
    TDocGridCol* c = columnAt(g, col);
    const Value was = c ? c->lValid() : Value();
    if (c) c->lValid = Value(false);
    Value action;
    if (Value button = row.at1(1); button.isObject()) action = memberOf(button, "bAction");
    if (!action.isBlock())
        action = call("GENBLOCK", {Value("oPar1:Prepare(),"_t + core::asText(row.at1(5))), Value(&g)});
    Value result = action.isBlock() ? action.block()(row.at1(1)) : Value();
    if (c) c->lValid = was;
    return result;
}

bool onLogicalCell(TDocGrid& g) {
    return lineInEdit(g) && currentCell(g, selectedColumn(g)).isLogical();
}

// A key on a logical cell in edit: S and N toggle it; any other validates it and, valid, finishes
// the line (a cell whose validation fails keeps the line open).
Value logicalKey(TDocGrid& g, long long key) {
    if (key == 'S' || key == 'N') return g.ItemSelect();
    const long long col = selectedColumn(g);
    TDocGridCol* c = columnAt(g, col);
    if (c && isTrue(c->Valid(currentCell(g, col), Value(keyEnter), Value(controlColumn(g, col)))))
        g.IsFinish(Value(true));
    return Value(true);
}

} // namespace

Value TDocGrid::KeyBoard(const Value& keyValue) {
    Ref<Object> hold(this);
    const long long key = number(keyValue);
    ui::TXBrowse* b = control(*this);
    Ref<Object> holdControl(b);
    const bool modifier = key == keyShift || key == keyCtrl || key == keyAlt;
    // Browsing, the rows are not edited: the key's character may be a command, never a cell's text.
    if (b && number(nOption()) == 0) b->keepKeyCharFromCells();
    if (number(memberOf(oHead(), "nOption")) == 0) {
        CancelEdit(Value(true));
        Value handler = memberOf(memberOf(oHead(), "oDlg"), "bKeyDown");
        if (handler.isBlock()) handler.block()(Value(key), Value(0));
        return Value(true);
    }
    const long long col = selectedColumn(*this);
    const bool chordPending = text(cKey()).size() == 2;
    // Esc, where no cell editor took it, backs out: of the line in edit, as the Cancelar button
    // does, and with no line to drop (the only, new line of a document) of the document, as its
    // Cancel does. Its character then closes nothing. A logical cell writes nothing for it.
    if (key == keyEscape && !chordPending) {
        if (b) b->dropKeyChar();
        cKey = Value(Text());
        const bool onlyNewLine = number(nOption()) == 1 && rowCount(*this) <= 1;
        if (lineInEdit(*this) && !onlyNewLine) return Cancel(Value(true));
        Value handler = memberOf(memberOf(oHead(), "oDlg"), "bKeyDown");
        if (handler.isBlock()) handler.block()(Value(key), Value(0));
        return Value(true);
    }
    // A chord begun on a logical cell is the chord's (Cancelar, Salvar), not the cell's.
    if (onLogicalCell(*this) && !modifier && !chordPending) {
        // The logical cell takes the key; its character opens no text editor on it.
        if (b) b->dropKeyChar();
        return logicalKey(*this, key);
    }
    if (key == keyEnter && number(nOption()) == 0 && !memberOf(oHead(), "oExport").isNil()) {
        if (b) b->dropKeyChar();
        return RunDblClick();
    }
    if (key == keyF6) {
        // The list of a cell in edit: the value chosen is posted as if typed, and the line goes on.
        TDocGridCol* c = columnAt(*this, col);
        const Value list = c ? c->cListBox() : Value();
        if (c && lineInEdit(*this) && !list.isNil() && !(list.isText() && list.text().trimmed().empty())) {
            Ref<Object> holdColumn(c);
            Value chosen = c->ListBox(Value(), Value(), Value());
            if (!chosen.isNil() && !(chosen.isText() && chosen.text().trimmed().empty()) &&
                isTrue(c->PostEdit(Value(controlColumn(*this, col)), chosen)))
                IsFinish(Value());
        }
        return Value(true);
    }
    if (modifier || (key >= 112 && key <= 123) || chordPending) {
        Value answer = RunKey(Value(key));
        // A chord's second key, run or ended late, is that and not a letter as well.
        if (chordPending && !modifier && b) b->dropKeyChar();
        return answer;
    }
    return Value();
}

Value TDocGrid::KeyCharacter(const Value& keyValue) {
    Ref<Object> hold(this);
    const bool was = std::exchange(characterRoad_, true);
    Value answer = RunKey(keyValue);
    characterRoad_ = was;
    return answer;
}

Value TDocGrid::RunKey(const Value& keyValue) {
    Ref<Object> hold(this);
    const long long key = number(keyValue);
    const bool character = std::exchange(characterRoad_, false);
    // Tab moves the focus before the key-down road sees it; its character still comes here.
    if (character && key == keyTab && onLogicalCell(*this)) return logicalKey(*this, key);
    const long long headOption = number(memberOf(oHead(), "nOption"));
    if (headOption == 0 && number(nOption()) == 0) return Value();
    // The modifiers and function keys come by the key-down road; as characters these codes are
    // control characters and letters ("x" is 120).
    const bool keyCode = !character;
    if (keyCode && (key == keyCtrl || key == keyAlt)) {
        startChord(cKey, nTime, key);
        return Value(true);
    }
    if (text(cKey()).size() == 2) {
        // A chord lasts one second; a key after that only ends it.
        const Text chord = endChord(cKey, nTime, key);
        if (chord.empty()) return Value(true);
        for (const Value& r : arrayOf(aBtn())) {
            const Array row = arrayOf(r);
            const Text held = text(row.at1(7)).trimmed();
            if (held.substr(0, 4) != chord) continue;
            if (buttonRuns(r)) runRow(*this, row);
            break;
        }
        return Value(true);
    }
    cKey = Value(Text());
    if (keyCode && key == keyF9 && (headOption == 1 || headOption == 3))
        sendIf(oHead(), "Presave", {Value(true)});
    // Lines change only while the document is included or modified (not while it is found).
    const bool linesChange = headOption != 0 && headOption != 5;
    if (number(nOption()) == 0) {
        switch (key) {
        case 'I':
        case 'i':
            if (linesChange && isTrue(lInc(), true)) {
                NewItem(Value(true));
                AdjustBtn(Value(true));
            }
            break;
        case 'E':
        case 'e':
            if (linesChange && isTrue(lEli(), true)) PreDelete(Value(false));
            break;
        case 'M':
        case 'm':
            if (linesChange && isTrue(lMod(), true)) Open();
            break;
        case 'B':
        case 'b':
            SetFind(Value(true));
            break;
        case '+':
            if (TDocGridCol* c = columnAt(*this, selectedColumn(*this)))
                c->Find(c->uValueFind(), Value(true));
            break;
        default:
            break;
        }
    }
    return Value(true);
}

Value TDocGrid::GetColEdit() {
    return Value(selectedColumn(*this));
}

// ---- logical cells ----

Value TDocGrid::ItemSelect() {
    Ref<Object> hold(this);
    if (number(nOption()) == 0) return Value(false);
    const long long col = selectedColumn(*this);
    TDocGridCol* c = columnAt(*this, col);
    const Value before = currentCell(*this, col);
    if (!c || !before.isLogical()) return Value(false);
    const Value after(!before.logical());
    Set(c->cField(), after, Value(true));
    redrawLine(*this);
    c->uValue = after;
    Prepare();
    const Value valid = evaluate(c->bValid(), {after});
    if (valid.isLogical() && !valid.logical()) {
        Set(c->cField(), before, Value(true));
        c->uValue = before;
        redrawLine(*this);
        return Value(false);
    }
    return Value(true);
}

// ---- finding ----

namespace {

// The find's editors: Esc, once the editor has taken it, ends the find as its seek would.
constexpr const char* findEditorSource = "{|oCol, oGet| oGrid:FindEditor(oCol, oGet) }";

void watchFindEscape(const Value& grid, const Value& editor) {
    Value keys = memberOf(editor, "bKeyDown");
    setMemberOf(editor, "bKeyDown",
                forms::keptBlock(
                    [](Args a, const forms::Kept& kept) {
                        Value answer = kept[1].isBlock() ? kept[1].block()(a) : Value();
                        auto* g = objectAs<TDocGrid>(kept[0]);
                        if (g && g->finding_ && a.count() > 0 && number(a[0]) == keyEscape) {
                            Ref<Object> hold(g);
                            g->endFind();
                        }
                        return answer;
                    },
                    "{|nKey, nFlags| oGrid:FindKey(nKey, nFlags) }", {grid, keys}));
}

} // namespace

void TDocGrid::endFind() {
    Ref<Object> hold(this);
    finding_ = false;
    lFind = Value(false);
    callIf("KILLFIND", {oBrw(), Value(selectedColumn(*this))});
}

Value TDocGrid::SetFind(const Value& on) {
    Ref<Object> hold(this);
    const bool finding = isTrue(on);
    ui::TXBrowse* b = control(*this);
    if (!b) return Value(false);
    finding_ = finding;
    for (long long n = 1; n <= b->columnCount(); ++n) {
        ui::TXBrwColumn* cc = b->column(n);
        if (!cc) continue;
        std::vector<Value> type{Value(finding ? 1 : 0)};
        cc->nEditType(Args(type));
        if (!finding) continue;
        cc->bOnPostEdit = gridBlock(
            *this,
            [](TDocGrid& g, Args a) {
                g.DbSeek(a[0], a[1], a[2]);
                g.endFind();
                return Value();
            },
            "{|o, v, k| oGrid:DbSeek(o, v, k), oGrid:lFind := .F., KillFind(oGrid:oBrw, "
            "oGrid:oBrw:nColSel) }");
        // Every editor the find opens (B's, or a double click's on another cell) is watched; a
        // block that the column had is kept and runs first.
        const Value before = cc->bPostGet();
        const bool watched = before.isBlock() && before.block().data()->source() == findEditorSource;
        if (!watched)
            cc->bPostGet = forms::keptBlock(
                [](Args a, const forms::Kept& kept) {
                    if (kept[1].isBlock()) kept[1].block()(a);
                    auto* g = objectAs<TDocGrid>(kept[0]);
                    if (g && g->finding_ && a.count() > 1 && a[1].isObject()) watchFindEscape(kept[0], a[1]);
                    return Value();
                },
                findEditorSource, {Value(this), before});
    }
    if (finding)
        if (ui::TXBrwColumn* cc = b->column(selectedColumn(*this))) {
            cc->Edit(Value());
            if (cc->oEditGet().isObject()) callIf("VXFOCUS", {cc->oEditGet()});
        }
    return Value(true);
}

Value TDocGrid::DbSeek(const Value&, const Value& value, const Value&) {
    TDocGridCol* c = columnAt(*this, selectedColumn(*this));
    return c ? c->Find(value, Value()) : Value(false);
}

Value TDocGrid::Find() {
    for (long long n = 1; n <= columnCount(*this); ++n)
        if (TDocGridCol* c = columnAt(*this, n); c && c->bFind().isBlock()) {
            const Value pending = c->bFind();
            c->bFind = Value();
            pending.block()();
        }
    return Value(true);
}

Value TDocGrid::ColorFind() {
    for (long long n = 1; n <= columnCount(*this); ++n) {
        TDocGridCol* c = columnAt(*this, n);
        if (!c || !c->uValueFind().isText()) continue;
        const Text wanted = c->uValueFind().text().trimmed().upper();
        const Value cell = currentCell(*this, n);
        if (!wanted.empty() && cell.isText() && cell.text().upper().find(wanted.view()) != Text::npos)
            return Value(true);
    }
    return Value(false);
}

Value TDocGrid::SetColor() {
    ui::TXBrowse* b = control(*this);
    if (!b) return Value(false);
    b->bClrStd = gridBlock(
        *this,
        [](TDocGrid& g, Args) {
            const Value textColour = isTrue(g.ColorFind()) ? g.nClrFind() : g.GridColorText();
            const bool one = !g.nClrPane1().isNil(), two = !g.nClrPane2().isNil();
            Value pane(0xFFFFFF);
            if (one && two)
                pane = currentRow(g) % 2 == 0 ? g.nClrPane1() : g.nClrPane2();
            else if (one)
                pane = g.nClrPane1();
            return Value(Array{textColour, pane});
        },
        "{|| {oGrid:GridColorText(), IIf(oGrid:oBrw:nArrayAt % 2 = 0, oGrid:nClrPane1, oGrid:nClrPane2)} }");
    return Value(true);
}

Value TDocGrid::GridColorText() {
    if (bClrText().isText()) bClrText = compiled(bClrText());
    if (bClrText().isBlock()) {
        const Array rows = arrayOf(aData());
        const long long at = currentRow(*this);
        const Value row =
            at >= 1 && at <= static_cast<long long>(rows.size()) ? rows[std::size_t(at - 1)] : Value();
        Value colour = bClrText().block()(row, Value(at), Value(this));
        if (colour.isNumber()) return colour;
    }
    return nClrText().isNumber() ? nClrText() : Value(0);
}

} // namespace documents
