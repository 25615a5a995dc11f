// The grid's cell edits: a real entry field, bitmap-button field, memo field or list box over the
// cell, its keys (EDITGETKEYDOWN), the write-back of the edited value and the move that follows
// (fast edit with its row-save hooks).
#include "core/conversions.h"
#include "core/upcalls.h"
#include "platform/kit/control_contents.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "ui/get.h"
#include "ui/list_box.h"
#include "ui/multi_get.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <utility>

namespace ui {

using namespace kit;
using xb::operator""_t;

namespace {

xb::Setting<Value> oGetFocus{"oGetFocus"};   // the cell's editor while it is open
xb::Setting<Value> oColEdited{"oCol"};       // the column being edited
xb::Setting<Value> oFocusNext{"oFocus"};     // a control that takes the focus after the edit
xb::Setting<Value> cBrwPagGet{"cBrwPagGet"}; // the key a paged lookup chose last
xb::Setting<Value> getTextColour{"GET_nClrText"};
xb::Setting<Value> grey2{"nGris2"};

void stop(const char* text) {
    core::upcall::messageBox("MSGSTOP", Text(text), Text("Class TXBrwColumn"));
}

Value newObject(const char* cls) {
    return xb::runtime().call(cls, Args());
}

// A get/set block over a value of its own.
Value holder(const std::shared_ptr<Value>& held) {
    return Value(xb::Block::native(
        [held](Args a) {
            if (a.count() > 0) *held = a[0];
            return *held;
        },
        "{|u| If( PCount() == 0, uValue, uValue := u ) }"));
}

// The item of a list box under a point of its client area, -1 when none is.
int itemAt(Handle list, long long row, long long col) {
    for (int i = 0, n = listCount(list); i < n; ++i) {
        const Rect r = listItemRect(list, i);
        if (row >= r.top && row < r.bottom && col >= r.left && col < r.right) return i;
    }
    return -1;
}

Text typeLetter(const Value& v) {
    if (v.isText()) return "C";
    if (v.isNumber()) return "N";
    if (v.isLogical()) return "L";
    if (v.isDate()) return "D";
    if (v.isArray()) return "A";
    if (v.isBlock()) return "B";
    if (v.isObject()) return "O";
    return "U";
}

} // namespace

// --- TXBrwColumn ---

// The display position of the column (0 when it is not shown), and its cell on the current row.
long long TXBrwColumn::displayPosition() const {
    TXBrowse* g = grid();
    long long pos = 0;
    for (long long i = 1; g && i <= g->displayCount(); ++i)
        if (g->displayed(i) == this) pos = i;
    return pos;
}

TXBrwColumn::EditCell TXBrwColumn::cellAt(long long displayPos) const {
    TXBrowse* g = grid();
    EditCell cell;
    cell.rowHeight = std::max(1LL, number(g->nRowHeight.value(), 20));
    cell.top = g->FirstRow() + (number(g->nRowSel.value(), 1) - 1) * cell.rowHeight;
    cell.left = std::max(0LL, g->ColPos(displayPos));
    return cell;
}

// The value the edit starts from: bEditValue's (else the display block's), which bWhenGetValue
// may replace; the cell is erased first when the column asks.
Value TXBrwColumn::valueToEdit() {
    Value me = self(this);
    Value value;
    if (bEditValue.value().isBlock())
        value = evalWith(bEditValue.value(), {me});
    else if (bStrData.value().isBlock())
        value = evalWith(bStrData.value(), {me});
    if (truth(lEraseBox.value())) EraseData();
    if (bWhenGetValue.value().isBlock()) {
        Value other = evalWith(bWhenGetValue.value(), {value, me});
        if (!other.isNil()) value = other;
    }
    return value;
}

// The value an entry field edits: of the column's type, and a text as long as the column's length.
Value TXBrwColumn::fittedValue(Value value) const {
    if (cType.value().isText() && !cType.value().text().empty())
        value = core::convertTo(value, cType.value().text()[0]);
    if (value.isText() && number(nLen.value()) > 0) {
        Text t = value.text();
        const std::size_t n = std::size_t(number(nLen.value()));
        t = t.size() >= n ? Text(t.view().substr(0, n)) : t + Text(n - t.size(), ' ');
        value = Value(t);
    }
    return value;
}

// The edit of a named column leaves its value and type in a trace file of the field.
void TXBrwColumn::traceFieldEdit(const Value& value) const {
    Text field = cField.value().isText() ? cField.value().text().trimmed() : Text();
    if (!field.empty())
        callWith("MEMOWRIT", {Value("TEMP\\field_edit_"_t + field + ".TXT"),
                              Value(core::asText(value) + " Type=" + typeLetter(value))});
}

// The action of a bitmap-button editor's button: the column's lookup, which starts afresh (no key
// that an earlier lookup chose stays), or a note that the column has none.
Value TXBrwColumn::lookupAction() const {
    Value lookup = bEditBlock.value();
    if (lookup.isBlock())
        return Value(xb::Block::native(
            [lookup](Args a) {
                cBrwPagGet.setValue(Value(Text()));
                return lookup.block()(a);
            },
            "{|oGet| oVx:cBrwPagGet := \"\", Eval( oCol:bEditBlock, oGet ) }", {lookup}));
    return Value(xb::Block::native(
        [](Args) {
            core::upcall::showInformation("Falta Acción"_t, Text("TXBrwColumn"));
            return Value();
        },
        "{|| MsgInfo( \"Falta Acción\" ) }"_t));
}

// The editor over the cell, narrower when a button shares the cell: a memo field for a column
// without a picture in a grid of several data lines, else an entry field (with a lookup button
// when lBmpGet).
Value TXBrwColumn::makeEditor(const Value& value, const EditCell& cell, long long type) {
    TXBrowse* g = grid();
    const long long cellWidth = width() - (type >= 3 && type <= 5 ? 13 : 0);
    const Text picture = cEditPicture.value().isText() ? cEditPicture.value().text() : Text();
    auto held = std::make_shared<Value>(value);
    const Value font = oFontGet.value().isObject() ? oFontGet.value() : oDataFont.value(); // the editor's
    Value setGet = holder(held);
    Value editor;
    if (picture.empty() && g->nDataLinesOf() > 1) {
        *held = Value(core::asText(value));
        editor = newObject("TMULTIGET");
        sendWith(editor, "New",
                 {Value(cell.top), Value(cell.left), setGet, self(g), Value(cellWidth), Value(cell.rowHeight),
                  font, Value(), Value(), Value(), Value(), Value(true)});
        return editor;
    }
    *held = fittedValue(*held);
    if (!truth(lBmpGet.value())) traceFieldEdit(*held);
    std::vector<Value> args(25);
    args[0] = Value(cell.top);
    args[1] = Value(cell.left);
    args[2] = setGet;
    args[3] = self(g);
    args[4] = Value(cellWidth);
    args[5] = Value(cell.rowHeight);
    args[6] = picture.empty() ? Value() : Value(picture);
    args[10] = font;
    args[13] = Value(true);
    if (truth(lBmpGet.value())) {
        editor = newObject("TBMPGET");
        Value action = lookupAction();
        xb::runtime().send(editor, "New", Args(args));
        sendWith(editor, "SetBitmap", {Value(Text("BITMAPS\\xfindxcol.bmp")), Value(), action, Value()});
    } else {
        editor = newObject("TGET");
        xb::runtime().send(editor, "New", Args(args));
    }
    return editor;
}

// The editor's keys go to EDITGETKEYDOWN; losing the focus posts the value.
void TXBrwColumn::watchEditor(TWindow& field) {
    Value me = self(this);
    field.bKeyDown = Value(
        xb::Block::native([this](Args a) { return editGetKeyDown(*this, a.count() > 0 ? number(a[0]) : 0); },
                          "{|nKey| EditGetKeyDown( oCol, nKey ) }", {me}));
    Value previous = field.bLostFocus.value();
    field.bLostFocus = Value(xb::Block::native(
        [this, previous](Args a) {
            if (previous.isBlock()) previous.block()(a);
            if (!oEditGet.value().isObject() || inPostEdit) return Value();
            // A Cancel button that takes the focus leaves the cell unchecked, as it leaves an
            // entry field: the edit ends as Esc ends it, and the button's action follows.
            TWindow* to = a.count() > 0 && a[0].isNumber() ? windowOf(a[0].integer()) : nullptr;
            if (to && to->klass() && to->klass()->isKindOf("TBUTTON") && truth(to->lCancel.value())) {
                KillGet();
                if (TXBrowse* g = grid()) g->RefreshCurrent();
                return Value();
            }
            PostEdit(Value(), Value(false));
            return Value();
        },
        "{|| oCol:PostEdit() }", {me, previous}));
}

// The editor shows the column's edit colours (bClrEdit), in place of the focus colours of other
// entry fields: it is the cell, being edited.
void TXBrwColumn::showEditColours(TWindow& field) {
    Value colours = bClrEdit.value().isBlock() ? evalWith(bClrEdit.value(), {self(this)}) : bClrEdit.value();
    if (!colours.isArray() || colours.array().size() < 2 || !colours.array()[0].isNumber() ||
        !colours.array()[1].isNumber())
        return;
    field.SetColor(colours.array()[0], colours.array()[1], Value());
    if (auto* get = dynamic_cast<TGet*>(&field)) {
        get->nClrDef = colours.array()[1];
        get->bGotFocus = Value(xb::Block::native(
            [](Args a) {
                if (a.count() > 0) oGetFocus.setValue(a[0]);
                return Value();
            },
            "{|oGet| oVx:oGetFocus := oGet }"));
    }
}

// The editor takes the focus, its text selected when the column asks. The key that opened it is
// typed into it: the edit has a last key, so that leaving it after that one key (by a click, say)
// posts the value, as leaving it after two would.
void TXBrwColumn::focusEditor(TWindow& field, const Value& key) {
    field.SetFocus();
    if (auto* get = dynamic_cast<TGet*>(&field); get && truth(lSelectAll.value(), true)) get->SelectAll();
    if (key.isNumber() && key.integer() > 0) {
        field.nLastKey = key;
        postMessage(field.handle(), wm::Char, std::uint64_t(key.integer()), 0);
    }
}

Value TXBrwColumn::Edit(const Value& key) {
    xb::Ref<xb::Object> hold(this);
    TXBrowse* g = grid();
    if (!g) return Value(false);
    Value me = self(this);
    if (!bOnPostEdit.value().isBlock()) {
        stop("oCol:bOnPostEdit not defined");
        return Value(false);
    }
    if (bInitGet.value().isBlock()) evalWith(bInitGet.value(), {me});
    const long long type = number(hEditType.value());
    if (type == 2) return ShowBtnList(key);
    if (type == 3) return RunBtnAction(key);

    const Value value = valueToEdit();
    const long long pos = displayPosition();
    if (pos == 0) return Value(false);
    if (number(g->nColSel.value(), 1) != pos) g->SelectCol(pos);
    Value editor = makeEditor(value, cellAt(pos), type);
    auto* field = asWindow(editor);
    if (!field || !isWindow(field->handle())) return Value(false);
    oEditGet = editor;
    g->lEditMode = Value(true);
    oGetFocus.setValue(editor);
    oColEdited.setValue(me);
    watchEditor(*field);
    showEditColours(*field);
    focusEditor(*field, key);
    if (bPostGet.value().isBlock()) evalWith(bPostGet.value(), {me, editor});
    return Value(true);
}

void TXBrwColumn::endEdit() {
    xb::Ref<xb::Object> hold(this);
    if (auto* editor = asWindow(oEditGet.value()); editor && isWindow(editor->handle()) && !inPostEdit) {
        editor->nLastKey = Value(static_cast<long long>(vk::Return));
        ending_ = true;
        PostEdit(Value(), Value(false));
        ending_ = false;
    }
    // A value that its valid refused, or a list still open, cannot follow the grid to another row.
    if (!inPostEdit && (oEditGet.value().isObject() || oEditLbx.value().isObject())) KillGet();
}

// Ends the editor without posting its value (the kit deletes its window later).
void TXBrwColumn::KillGet() {
    for (Field<Value>* f : {&oEditGet, &oEditLbx}) {
        Value editor = f->value();
        *f = Value();
        if (auto* w = asWindow(editor)) {
            w->bLostFocus = Value();
            w->bKeyDown = Value();
            if (isWindow(w->handle())) destroyWindow(w->handle());
        }
    }
    if (TXBrowse* g = grid()) g->lEditMode = Value(false);
}

// The list box of a list edit under the cell (over it when there is no room below), at most
// eight items high, in the entry fields' colours on grey; nullptr when it could not be made.
TListBox* TXBrwColumn::makeEditList(TXBrowse& g) {
    const EditCell cell = cellAt(displayPosition());
    const xb::Array items = aEditListTxt.value().array();
    const long long height = std::min<long long>(static_cast<long long>(items.size()) * 16 + 6, 8 * 16 + 6);
    long long top = cell.top + cell.rowHeight;
    if (top + height > g.BrwHeight() && cell.top - height >= 0) top = cell.top - height; // upwards
    auto chosen = std::make_shared<Value>(items.empty() ? Value() : items[0]);
    Value list = newObject("TLISTBOX");
    sendWith(list, "New",
             {Value(top), Value(cell.left), Value(std::max(width(), 80LL)), Value(height), holder(chosen),
              aEditListTxt.value(), self(&g)});
    auto* box = dynamic_cast<TListBox*>(asWindow(list));
    if (!box || !isWindow(box->handle())) return nullptr;
    box->SetColor(getTextColour.value().isNumber() ? getTextColour.value() : Value(0LL),
                  grey2.value().isNumber() ? grey2.value() : Value(0xE0E0E0LL), Value());
    return box;
}

// The item chosen in the list is posted: its value in aEditListBound, else its text.
void TXBrwColumn::chooseListItem(TListBox& box) {
    const long long at = box.GetPos();
    Value value;
    if (aEditListBound.value().isArray() && at >= 1 &&
        at <= static_cast<long long>(aEditListBound.value().array().size()))
        value = aEditListBound.value().array()[std::size_t(at - 1)];
    else if (at >= 1 && at <= static_cast<long long>(aEditListTxt.value().array().size()))
        value = aEditListTxt.value().array()[std::size_t(at - 1)];
    PostEdit(value, Value(true));
}

// Enter and Tab choose, Esc ends the list and hands the focus back to the grid; a click, single
// or double, chooses the item under the mouse, and one beside the items (on the list's scroll
// bar, or below the last item) chooses nothing.
void TXBrwColumn::watchEditList(TListBox& box) {
    Value me = self(this), list = self(&box);
    TListBox* shown = &box;
    box.bKeyDown = Value(xb::Block::native(
        [this, shown](Args a) {
            const long long key = a.count() > 0 ? number(a[0]) : 0;
            if (key == vk::Return || key == vk::Tab) {
                chooseListItem(*shown);
                return Value(0LL);
            }
            if (key == vk::Escape) {
                KillGet();
                if (TXBrowse* grid_ = grid()) grid_->SetFocus();
                return Value(0LL);
            }
            return Value();
        },
        "{|nKey| ListKeys( oCol, nKey ) }", {me, list}));
    Value onItem = Value(xb::Block::native(
        [this, shown](Args a) {
            const int at =
                itemAt(shown->handle(), a.count() > 0 ? number(a[0]) : -1, a.count() > 1 ? number(a[1]) : -1);
            if (at < 0) return Value();
            listSelect(shown->handle(), at);
            chooseListItem(*shown);
            return Value(0LL);
        },
        "{|nRow, nCol| ChooseAt( oCol, nRow, nCol ) }", {me, list}));
    box.bLDblClick = onItem;
    box.bLButtonUp = onItem;
}

Value TXBrwColumn::ShowBtnList(const Value&) {
    xb::Ref<xb::Object> hold(this);
    TXBrowse* g = grid();
    if (!g) return Value(false);
    if (!aEditListTxt.value().isArray()) {
        stop("oCol:aEditListTxt not defined");
        return Value(false);
    }
    if (!bOnPostEdit.value().isBlock()) {
        stop("oCol:bOnPostEdit not defined");
        return Value(false);
    }
    TListBox* box = makeEditList(*g);
    if (!box) return Value(false);
    oEditLbx = self(box);
    g->lEditMode = Value(true);
    watchEditList(*box);
    box->SetFocus();
    return Value(true);
}

Value TXBrwColumn::RunBtnAction(Value key) {
    xb::Ref<xb::Object> hold(this);
    TXBrowse* g = grid();
    if (!bEditBlock.value().isBlock()) {
        stop("oCol:bEditBlock not defined");
        return Value(false);
    }
    cBrwPagGet.setValue(Value(Text())); // a lookup starts: no key of an earlier one stays
    Value result = evalWith(bEditBlock.value(),
                            {Value(g ? number(g->nRowSel.value(), 1) : 1),
                             Value(g ? number(g->nColSel.value(), 1) : 1), self(this), std::move(key)});
    PostEdit(result, Value(true));
    return Value(true);
}

Value TXBrwColumn::PostEdit(Value value, const Value& button) {
    if (inPostEdit) return Value();
    xb::Ref<xb::Object> hold(this);
    inPostEdit = true;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{inPostEdit};
    TXBrowse* g = grid();
    if (!g) return Value();
    Value keep = self(g);
    const long long type = number(hEditType.value());
    auto* editor = asWindow(oEditGet.value());
    const long long lastKey = editor ? number(editor->nLastKey.value()) : number(g->nLastKey.value());
    const bool typed = type == 1 || ((type == 4 || type == 5) && !truth(button));
    if (typed && editor) {
        if (auto* get = dynamic_cast<TGet*>(editor)) {
            get->Assign();
            value = get->bSetGet.value().isBlock() ? get->bSetGet.value().block()(Args()) : Value();
        } else if (auto* memo = dynamic_cast<TMultiGet*>(editor)) {
            memo->writeBack();
            value = memo->bSetGet.value().isBlock() ? memo->bSetGet.value().block()(Args()) : Value();
        }
        if (lastKey == 0) { // nothing was typed: the edit is cancelled
            KillGet();
            g->SetFocus();
            g->RefreshCurrent();
            return Value();
        }
        if (bEditValid.value().isBlock() &&
            !truth(evalWith(bEditValid.value(), {oEditGet.value(), self(this)}), true)) {
            if (auto* get = dynamic_cast<TGet*>(editor)) {
                get->SetFocus();
                get->SelectAll();
            } else {
                editor->SetFocus();
            }
            return Value(false);
        }
    }
    Value editorValue = oEditGet.value();
    if (bOnPostEdit.value().isBlock()) evalWith(bOnPostEdit.value(), {self(this), value, Value(lastKey)});
    KillGet();
    g->nLastEditCol = g->nColSel.value();
    g->SetFocus();
    g->RefreshCurrent();
    if (ending_) return Value(true); // the grid is about to move by itself
    const bool queued = truth(g->lDownAuto.value()) && (type == 1 || type == 2 || type == 5);
    if (queued) postMessage(g->handle(), wm::KeyDown, vk::Down, 0);
    if (Value next = oFocusNext.value(); next.isObject()) {
        oFocusNext.setValue(Value());
        if (auto* w = asWindow(next)) w->SetFocus();
    } else if (lastKey == vk::Return) {
        g->downQueued = queued;
        g->goNext(Value());
        g->downQueued = false;
    }
    return Value(true);
}

// Writes a value into the column's own element of an array row (the current one by default).
Value TXBrwColumn::VarPut(Value value, const Value& refresh, const Value& row) {
    TXBrowse* g = grid();
    if (!g || !g->aArrayData.value().isArray()) return Value(false);
    xb::Array rows = g->aArrayData.value().array();
    const long long at = number(row, number(g->nArrayAt.value(), 1));
    if (at < 1 || at > static_cast<long long>(rows.size()) || !rows[std::size_t(at - 1)].isArray())
        return Value(false);
    xb::Array cells = rows[std::size_t(at - 1)].array();
    const long long element = number(nColArray.value());
    if (element < 1 || element > static_cast<long long>(cells.size())) return Value(false);
    cells.items()[std::size_t(element - 1)] = std::move(value);
    if (truth(refresh)) {
        g->Refresh(Value(false));
        g->SetFocus();
    }
    return Value(true);
}

Value editGetKeyDown(TXBrwColumn& c, long long key) {
    xb::Ref<xb::Object> hold(&c);
    TXBrowse* g = c.grid();
    auto* editor = asWindow(c.oEditGet.value());
    if (!editor) {
        // A paged lookup left its chosen key, text or number as stored: it goes into the cell.
        Value chosen = cBrwPagGet.value();
        const bool blank = chosen.isNil() || (chosen.isText() && chosen.text().trimmed().empty());
        if (!blank) {
            cBrwPagGet.setValue(Value(Text()));
            c.VarPut(chosen, Value(false), Value());
            c.PostEdit(chosen, Value(true));
            return Value(0LL);
        }
        return Value();
    }
    const bool memo = dynamic_cast<TMultiGet*>(editor) != nullptr;
    if (key == vk::Escape) {
        c.KillGet();
        if (g) {
            g->SetFocus();
            g->RefreshCurrent();
        }
        return Value(0LL);
    }
    if (key == vk::Return) {
        if (memo && keyHeld(vk::Control)) return Value();
        editor->nLastKey = Value(key);
        c.PostEdit(Value(), Value(false));
        return Value(0LL);
    }
    if (key == vk::F6) {
        cBrwPagGet.setValue(Value(Text())); // a lookup starts
        if (c.bEditBlock.value().isBlock())
            evalWith(c.bEditBlock.value(),
                     {Value(g ? number(g->nRowSel.value(), 1) : 1),
                      Value(g ? number(g->nColSel.value(), 1) : 1), self(&c), Value(key)});
        return Value(0LL);
    }
    if (number(c.nKey.value()) != 0 && key == number(c.nKey.value())) {
        cBrwPagGet.setValue(Value(Text()));
        if (c.bKeyAction.value().isBlock()) evalWith(c.bKeyAction.value(), {self(&c), Value(key)});
        if (asWindow(c.oEditGet.value())) c.PostEdit(Value(), Value(false));
        return Value(0LL);
    }
    return Value();
}

// --- TXBrowse ---

// Ends every open cell edit: an Enter is posted to each editor. An edit that its window's end
// overtakes is so cancelled; a move of the grid writes it first (endEdits).
void TXBrowse::CancelEdit() {
    for (long long i = 1; i <= columnCount(); ++i)
        if (TXBrwColumn* c = column(i))
            if (auto* editor = asWindow(c->oEditGet.value()); editor && isWindow(editor->handle()))
                postMessage(editor->handle(), wm::KeyDown, vk::Return, 0);
}

// Ends every open cell edit at once, as Enter would, but without the move that follows Enter:
// the value goes into the row it was typed on before the grid moves, sorts or seeks.
void TXBrowse::endEdits() {
    xb::Ref<xb::Object> hold(this);
    for (long long i = 1; i <= columnCount(); ++i)
        if (TXBrwColumn* c = column(i)) c->endEdit();
}

// After an edit that ended with Enter: fast edit moves to the next editable column, and past the
// last one saves the row through the hooks and goes down.
Value TXBrowse::goNext(const Value& window) {
    xb::Ref<xb::Object> hold(this);
    if (window.isNumber() && window.integer() != 0) {
        TWindow* from = windowOf(window.integer());
        if (number(nLastKey.value()) == vk::Tab || (from && number(from->nLastKey.value()) == vk::Tab))
            postMessage(window.integer(), wm::KeyDown, vk::Return, 0);
        return Value();
    }
    Value answer;
    if (truth(lFastEdit.value())) {
        const long long at = number(nColSel.value(), 1), count = displayCount();
        TXBrwColumn* c = displayed(at);
        if (c && number(c->hEditType.value()) > 1) nLastEditCol = Value(at);
        if (at == count && bPreSave.value().isBlock()) {
            answer = evaluate(bPreSave.value(), {self(this)});
            SetFocus();
            return answer;
        }
        nLastEditCol = Value(0LL);
        const long long next = at + 1;
        if (TXBrwColumn* n = displayed(next); n && n->IsEdit()) SelectCol(next);
        if (next > count && bPostSave.value().isBlock()) {
            answer = evaluate(bPostSave.value(), {self(this)});
            if (!truth(answer)) {
                SetFocus();
                return answer;
            }
            lDownAuto = Value(true);
        }
        if (truth(lDownAuto.value())) {
            lDownAuto = Value(false);
            if (!downQueued) GoDown(); // else the Down key the edit queued makes the move

            long long first = 1;
            while (first < count && !(displayed(first) && displayed(first)->IsEdit()))
                ++first;
            SelectCol(first);
        }
    }
    SetFocus();
    return answer;
}

void TXBrowse::GoPrevCtrl(const Value& window) {
    if (window.isNumber() && window.integer() != 0) return;
    GoLeft();
    SetFocus();
}

Value TXBrowse::EVALCHANGE(const Value& block, Value a, Value b) {
    if (!block.isBlock()) return Value();
    return evalWith(block, {std::move(a), std::move(b)});
}

} // namespace ui
