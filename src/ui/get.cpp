// TGet's behaviour: the buffer behind the field, what the field shows, focus, validation, keys,
// the mouse, the clipboard and the spinner.
#include "ui/get.h"

#include "core/upcalls.h"
#include "platform/kit/edit_field.h"
#include "platform/kit/message_box.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/pickers.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/sets.h"
#include "platform/xbase/setting.h"
#include "ui/dialog.h"
#include "ui/values.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

using namespace kit;

namespace {

// The members of oVx that entry fields read and write.
xb::Setting<Value> aKeyFk{"aKeyFk"};           // {{nKey, bAction}, ...}: function keys of every field
xb::Setting<Value> oVxGet{"oGet"};             // the field whose function-key action runs
xb::Setting<Value> oGetFocus{"oGetFocus"};     // the field that last got the focus
xb::Setting<Value> getClrText{"GET_nClrText"}; // the focused field's text colour
xb::Setting<Value> getClrPane{"GET_nClrPane"}; // and its pane colour

constexpr unsigned kCut = 768, kCopy = 769, kPaste = 770, kClear = 771, kUndo = 772;
constexpr int kSpinnerWidth = 16;

TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}
bool insertMode() {
    const Value& v = xb::runtime().sets[xb::SET_INSERT];
    return v.isLogical() && v.logical();
}
bool confirmOn() {
    const Value& v = xb::runtime().sets[xb::SET_CONFIRM];
    return v.isLogical() && v.logical();
}
Text dateFormat() {
    return xb::runtime().sets.dateFormat();
}

// The picture with the template's thousands separators taken out.
Text withoutThousands(const Text& picture) {
    std::string p = picture.str();
    std::size_t from = 0;
    if (p.starts_with("@")) {
        std::size_t blank = p.find(' ');
        from = blank == std::string::npos ? p.size() : blank;
    }
    std::string out = p.substr(0, from);
    for (std::size_t i = from; i < p.size(); ++i)
        if (p[i] != ',') out += p[i];
    return Text(out);
}

std::size_t controlCount(TWindow& p) {
    return p.aControls.value().isArray() ? p.aControls.value().array().size() : 0;
}

} // namespace

int lastDayOfMonth(xb::Date date) {
    if (date.empty()) return 0;
    int y = 0, m = 0, d = 0;
    date.toYmd(y, m, d);
    for (int day = 31; day >= 28; --day)
        if (!xb::Date::fromYmd(y, m, day).empty()) return day;
    return 28;
}

// --- the buffer ---

xb::GetBuffer* TGet::get() const {
    return oGet.value().isObject() ? dynamic_cast<xb::GetBuffer*>(oGet.value().object()) : nullptr;
}
bool TGet::isDate() const {
    return get() && get()->type().view() == "D";
}
bool TGet::isNumber() const {
    return get() && get()->type().view() == "N";
}
bool TGet::isText() const {
    return get() && get()->type().view() == "C";
}

void TGet::Assign() {
    if (auto* g = get()) g->Assign();
}

void TGet::AssignEditing() {
    auto* g = get();
    if (!g || lReadOnly() || !g->hasFocus() || g->badDate() || !g->changed()) return;
    g->Assign();
    // The variable holds the text now: leaving the field later has nothing more to write back,
    // and must not write it over a value the variable has been given meanwhile.
    g->changed = false;
}

Value TGet::Value_() {
    auto* g = get();
    return g ? g->varGet() : Value();
}

Value TGet::cText(Args a) {
    if (a.count() > 0 && !a[0].isNil()) {
        VarPut(a[0], true);
        return a[0];
    }
    return Value(GetText());
}

// While focused the raw buffer shows, otherwise the buffer as the picture formats it; a password
// shows one "*" for each character it holds.
void TGet::DispText() {
    auto* g = get();
    if (!g || !isWindow(handle())) return;
    Text shown = g->buffer();
    if (truth(lPassword.value()) && isText()) shown = Text(shown.trimmed().size(), '*');
    if (windowText(handle()) != shown) setWindowText(handle(), shown);
}

void TGet::EditUpdate() {
    DispText();
    auto* g = get();
    if (!g || !g->hasFocus() || !isWindow(handle())) return;
    int caret = int(std::max(1LL, g->pos())) - 1;
    if (truth(lPassword.value()) && isText()) caret = std::min(caret, int(windowText(handle()).size()));
    setEditSelection(handle(), caret, caret);
    nPos = g->pos();
}

void TGet::Refresh(const Value&) {
    auto* g = get();
    if (!g) return;
    if (g->hasFocus()) {
        g->UpdateBuffer();
    } else {
        g->SetFocus();
        g->KillFocus();
    }
    EditUpdate();
}

void TGet::UnDo() {
    auto* g = get();
    if (!g || lReadOnly()) return;
    if (g->hasFocus())
        g->Undo();
    else
        g->varPut(g->original());
    EditUpdate();
}

void TGet::showCaret() {
    setEditCaretWidth(handle(), insertMode() ? 6 : 2);
}

// --- selection and the clipboard ---

Text TGet::GetSel() {
    EditSelection s = editSelection(handle());
    Text shown = windowText(handle());
    if (s.end <= s.start) return Text();
    return shown.substr(std::size_t(s.start), std::size_t(s.end - s.start));
}

void TGet::GetSelPos(xb::ByRef start, xb::ByRef end) {
    EditSelection s = editSelection(handle());
    start.set(Value(static_cast<long long>(s.start)));
    end.set(Value(static_cast<long long>(s.end)));
}

// Removes the characters from `start` to `end` (0-based, end exclusive). Free text closes up and
// is padded with blanks; a picture with literals (dates, masks) keeps its places and blanks them.
void TGet::GetDelSel(long long start, long long end) {
    auto* g = get();
    if (!g || end <= start) return;
    if (!g->hasFocus()) g->SetFocus();
    std::string s = g->buffer().str();
    const auto size = static_cast<long long>(s.size());
    start = std::clamp(start, 0LL, size);
    end = std::clamp(end, 0LL, size);
    bool literals = false;
    for (long long p = 1; p <= size; ++p)
        literals = literals || !g->editable(p);
    if (!literals && isText()) {
        s.erase(std::size_t(start), std::size_t(end - start));
        s.resize(std::size_t(size), ' ');
    } else {
        for (long long p = start + 1; p <= end; ++p)
            if (g->editable(p)) s[std::size_t(p - 1)] = ' ';
    }
    g->buffer = Text(s);
    g->changed = true;
    g->SetPosition(start + 1);
    if (!lReadOnly()) g->Assign();
    EditUpdate();
}

bool TGet::deleteSelection() {
    EditSelection s = editSelection(handle());
    if (s.end <= s.start) return false;
    if (truth(lPassword.value()) && isText()) s.end = std::min<int>(s.end, int(get()->buffer().size()));
    GetDelSel(s.start, s.end);
    return true;
}

void TGet::SetSel(const Value& start, const Value& end) {
    long long from = number(start, 1);
    setEditSelection(handle(), int(from), int(number(end, from)));
}

// 1-based: SetPos(n) puts the caret on place n, SetPos(a, b) selects places a to b.
void TGet::SetPos(const Value& start, const Value& end) {
    long long from = number(start, 1), to = number(end, from);
    auto* g = get();
    if (g && g->hasFocus()) {
        g->SetPosition(from);
        nPos = g->pos();
    }
    if (to == from)
        setEditSelection(handle(), int(from - 1), int(from - 1));
    else
        setEditSelection(handle(), int(from - 1), int(to));
}

void TGet::HideSel() {
    EditSelection s = editSelection(handle());
    setEditSelection(handle(), s.caret, s.caret);
}

void TGet::SelectAll() {
    setEditSelection(handle(), 0, int(windowText(handle()).size()));
}

// A password's characters never reach the clipboard.
void TGet::Copy() {
    if (truth(lPassword.value())) return;
    Text selected = GetSel();
    if (!selected.empty()) setClipboardText(selected);
}

// The selection leaves the buffer (and, when asked, goes to the clipboard first).
void TGet::Cut(const Value& copy) {
    if (lReadOnly()) {
        messageBox(handle(), "The get is read only!", "Can't cut", mb::Ok | mb::IconExclamation);
        return;
    }
    xb::Ref<xb::Object> hold(this);
    if (truth(copy, true)) Copy();
    if (!deleteSelection()) return;
    changeBlock(Value(), Value());
}

// The text goes into the buffer at the caret, place by place, as if typed in insert mode: the
// picture decides what each place takes, and nothing goes past the buffer's length.
void TGet::Paste(const Value& textValue) {
    xb::Ref<xb::Object> hold(this);
    oGetFocus.setValue(Value());
    if (lReadOnly()) return;
    auto* g = get();
    if (!g) return;
    Text text = textValue.isText() ? textValue.text() : clipboardText();
    if (text.empty()) return;
    deleteSelection();
    if (!g->hasFocus()) g->SetFocus();
    g->clear = false;
    std::string_view all = text.view();
    // In a number, the last point or comma is the decimal point; the others group thousands.
    std::size_t decimal = isNumber() ? all.find_last_of(".,") : std::string_view::npos;
    for (std::size_t i = 0; i < all.size(); ++i) {
        char c = all[i];
        if (c == '\r' || c == '\n') break;
        if (isNumber() && (c == '.' || c == ',') && i != decimal) continue;
        if (isNumber() && i == decimal) {
            g->ToDecPos();
            continue;
        }
        g->Insert(Text(std::string_view(&c, 1)));
        if (g->typeOut()) break;
    }
    g->typeOut = false;
    if (isText() && !lReadOnly()) g->Assign();
    EditUpdate();
    changeBlock(Value(), Value());
}

void TGet::SelFile(const Value& mask, const Value& title) {
    Value now = Value_();
    Text filter = mask.isText()                                   ? mask.text()
                  : now.isText() && !now.text().trimmed().empty() ? now.text().trimmed()
                                                                  : Text("*.*");
    Text chosen = chooseFile(handle(), title.isText() ? title.text() : Text("Please select a file"), Text(),
                             {Text("Files|") + filter}, false);
    if (chosen.empty()) return;
    VarPut(Value(chosen), true);
}

// --- focus and validation ---

Value TGet::GotFocus(const Value& lost) {
    // The focus coming back from the field's own edit menu is no new visit: the caret and the
    // selection the chosen item works on stay as they are.
    if (inMenu_) return Value(0LL);
    xb::Ref<xb::Object> hold(this);
    auto* g = get();
    if (g && !truth(lDrag.value())) {
        if (!g->hasFocus()) {
            // No thousands separators while editing a number.
            if (isNumber() && cPicture.value().isText())
                g->picture = Value(withoutThousands(cPicture.value().text()));
            g->SetFocus();
        }
        if ((isDate() || isNumber()) && g->editable(1)) g->pos = 1;
        EditUpdate();
        showCaret();
    } else if (truth(lDrag.value())) {
        setEditCaretWidth(handle(), 0); // a field being laid out is not typed in
    }
    TControl::GotFocus(lost);
    return Value(0LL);
}

Value TGet::KillFocus(Value gaining) {
    // The field's own edit menu takes the focus for a moment: the field is not being left.
    if (inMenu_) return Value(0LL);
    return TControl::KillFocus(gaining);
}

Value TGet::LostFocus(Value gaining) {
    xb::Ref<xb::Object> hold(this);
    TControl::LostFocus(gaining);
    auto* g = get();
    if (!g || !g->hasFocus()) return Value();
    if (!g->badDate() && !lReadOnly() && g->changed()) g->Assign();
    if (g->badDate()) {
        // An invalid date stays in the buffer, at its first place, for the field to be corrected.
        g->pos = 1;
        nPos = 1;
        DispText();
        return Value();
    }
    g->picture = cPicture.value();
    g->KillFocus();
    DispText();
    return Value();
}

// True without checks when no key left the field (parent's nLastKey 0); an invalid date is never
// valid; otherwise the valid block decides, and a refusal clears the parent's last key.
bool TGet::lValid() {
    TWindow* p = parent();
    if (!p || number(p->nLastKey.value()) == 0) return true;
    xb::Ref<xb::Object> hold(this), holdParent(p);
    core::upcall::callIfDefined("VP", {Value(Text("oControl")), self(this)});
    if (auto* g = get(); g && g->badDate()) {
        beep();
        return false;
    }
    bool ok = TWindow::lValid();
    if (!ok) p->nLastKey = Value(0LL);
    return ok;
}

Value TGet::GetDlgCode(long long key) {
    movedByKey_ = false;
    TWindow* p = parent();
    if (p && !truth(p->lValidating.value()) && controlCount(*p) > 1 && !p->klass()->isKindOf("TXBROWSE")) {
        p->nLastKey = Value(key);
        p->shiftWithLastKey = keyHeld(vk::Shift);
    }
    return Value(static_cast<long long>(dlgc::WantAllKeys));
}

void TGet::focusColours(bool focused) {
    if (focused) {
        oGetFocus.setValue(self(this));
        savedText_ = nClrText.value();
        savedPane_ = nClrPane.value();
        coloursSaved_ = true;
        SetColor(getClrText.value().isNumber() ? getClrText.value() : Value(0LL),
                 getClrPane.value().isNumber() ? getClrPane.value()
                                               : Value(static_cast<long long>(rgb(243, 250, 200))),
                 Value());
    } else if (coloursSaved_) {
        coloursSaved_ = false;
        SetColor(savedText_, savedPane_, Value());
    }
}

// --- keys ---

Value TGet::changeBlock(Value key, Value flags) {
    if (!bChange.value().isBlock()) return Value(true);
    return evaluate(bChange.value(), {std::move(key), std::move(flags), self(this)});
}

void TGet::postKey() {
    auto* g = get();
    if (bPostKey.value().isBlock() && g) evaluate(bPostKey.value(), {self(this), Value(g->buffer())});
}

void TGet::moveByKey(long long key, long long flags, bool backwards) {
    TWindow* p = parent();
    if (!p) return;
    if (bChange.value().isBlock() && !truth(changeBlock(Value(key), Value(flags)))) return;
    if (!isWindow(handle())) return;
    const Value from(static_cast<long long>(handle()));
    if (backwards)
        p->GoPrevCtrl(from);
    else
        p->GoNextCtrl(from);
    movedByKey_ = true;
}

// The function-key table (oVx:aKeyFk): the first entry for the key runs, and the key goes on.
// False when the entry's action ended the field.
bool TGet::runFunctionKey(long long key) {
    Value table = aKeyFk.value();
    if (!table.isArray()) return true;
    xb::Array entries = table.array();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Value& e = entries[i];
        if (!e.isArray() || e.array().size() < 2 || number(e.array()[0], -1) != key) continue;
        oVxGet.setValue(self(this));
        evaluate(e.array()[1], {self(this)});
        break;
    }
    return isWindow(handle());
}

// Up and Down move to the previous or next field, when the parent has more than this one.
bool TGet::moveToField(bool backwards) {
    TWindow* p = parent();
    if (!p || controlCount(*p) <= 1) return false;
    if (backwards)
        p->GoPrevCtrl(Value(static_cast<long long>(handle())));
    else
        p->GoNextCtrl(Value(static_cast<long long>(handle())));
    movedByKey_ = true;
    return true;
}

// Left and Right step the caret, with Ctrl a word at a time.
void TGet::stepCaret(bool left, bool control) {
    auto* g = get();
    if (!g) return;
    if (!g->hasFocus()) g->SetFocus();
    if (left)
        control ? g->WordLeft() : g->Left();
    else
        control ? g->WordRight() : g->Right();
    g->typeOut = false;
    EditUpdate();
}

// Insert alone toggles the insert mode; Shift+Insert pastes into a writable field.
void TGet::insertKey(long long key, long long flags, bool shift, bool control) {
    if (!shift && !control) {
        xb::runtime().sets.change(xb::SET_INSERT, Value(!insertMode()));
        showCaret();
        return;
    }
    if (shift && !lReadOnly()) {
        Paste(Value());
        changeBlock(Value(key), Value(flags));
    }
}

// Home and End go to the first or last position; with Shift they extend the selection from its
// anchor, and the position follows its start.
void TGet::homeOrEnd(bool home, bool shift) {
    auto* g = get();
    if (!g) return;
    if (!g->hasFocus()) g->SetFocus();
    if (!shift) {
        home ? g->Home() : g->End();
        EditUpdate();
        return;
    }
    EditSelection s = editSelection(handle());
    int length = int(windowText(handle()).size());
    int anchor = s.start == s.end ? s.caret : (s.caret == s.end ? s.start : s.end);
    if (home)
        setEditSelection(handle(), std::min(anchor, length), 0);
    else
        setEditSelection(handle(), anchor, length);
    g->SetPosition(editSelection(handle()).start + 1);
    nPos = g->pos();
}

// Delete and Backspace remove the selection, else the character at or before the position, in a
// writable field; in design mode Delete goes to the control (which removes it).
Value TGet::deleteKey(long long key, long long flags) {
    auto* g = get();
    if (lReadOnly() || !g) return Value(0LL);
    if (truth(lDrag.value()) && key == vk::Delete) return TControl::KeyDown(key, flags);
    if (!g->hasFocus()) g->SetFocus();
    if (!deleteSelection()) {
        key == vk::Delete ? g->Delete() : g->BackSpace();
        if (!lReadOnly() && isText()) g->changed = true;
    }
    EditUpdate();
    changeBlock(Value(key), Value(flags));
    postKey();
    return Value(0LL);
}

// Ctrl+V, X, C, A and Z: paste, cut, copy, select all and undo (the writing ones in a writable
// field only). False for another key.
bool TGet::editChord(long long key, long long flags) {
    if (key != 'V' && key != 'X' && key != 'C' && key != 'A' && key != 'Z') return false;
    const bool readOnly = lReadOnly();
    if (key == 'V' && !readOnly) {
        Paste(Value());
        changeBlock(Value(key), Value(flags));
    } else if (key == 'X' && !readOnly) {
        Cut(Value(true));
        changeBlock(Value(key), Value(flags));
    } else if (key == 'C') {
        Copy();
    } else if (key == 'A') {
        SelectAll();
    } else if (key == 'Z' && !readOnly) {
        UnDo();
    }
    return true;
}

Value TGet::KeyDown(long long key, long long flags) {
    GetTime();
    xb::Ref<xb::Object> hold(this);
    nLastKey = Value(key);
    const bool shift = keyHeld(vk::Shift), control = keyHeld(vk::Control);
    if (!runFunctionKey(key)) return Value(0LL);
    switch (key) {
    case vk::Up:
    case vk::Down:
        if (moveToField(key == vk::Up)) return Value(1LL);
        break;
    case vk::Tab:
        return Value(0LL); // Tab moves in KeyChar, where the change block may keep the focus
    case vk::Left:
    case vk::Right:
        stepCaret(key == vk::Left, control);
        return Value(0LL);
    case vk::Insert:
        insertKey(key, flags, shift, control);
        return Value(0LL);
    case vk::Home:
    case vk::End:
        homeOrEnd(key == vk::Home, shift);
        return Value(0LL);
    case vk::Delete:
    case vk::Back:
        return deleteKey(key, flags);
    default:
        break;
    }
    if (control && editChord(key, flags)) return Value(0LL);
    // A set-key (F10 saving the form, say) acts on the variable: it gets what is typed first.
    if (xb::runtime().sets.keys.count(int(key))) AssignEditing();
    return TControl::KeyDown(key, flags);
}

void TGet::typeInto(char c) {
    auto* g = get();
    if (!g) return;
    if (isNumber() && (c == '.' || c == ',')) {
        g->ToDecPos();
        return;
    }
    const Text one(std::string_view(&c, 1));
    insertMode() ? g->Insert(one) : g->OverStrike(one);
    if (g->rejected()) beep();
}

Value TGet::KeyChar(long long key, long long flags) {
    GetTime();
    xb::Ref<xb::Object> hold(this);
    if ((flags & ExtendedKey) && xb::runtime().sets.keys.count(int(key)))
        return TControl::KeyChar(key, flags);
    TWindow* p = parent();
    const bool shift = keyHeld(vk::Shift);
    if (key == vk::Tab) {
        if (!movedByKey_) moveByKey(key, flags, shift);
        return Value(0LL);
    }
    if (key == vk::Return) {
        if (movedByKey_) return Value(0LL);
        const kit::Handle me = handle();
        moveByKey(key, flags, false);
        // Enter then goes on as in any control, once the field has been left: the form's
        // default button, its OK button bar button, or the field's own bKeyChar.
        if (p && isWindow(p->handle()) && isWindow(me)) pressEnter(key, flags, true);
        return Value(0LL);
    }
    if (lReadOnly()) {
        if (key == vk::Escape && p) sendTo(*p, "End", {});
        return Value(0LL);
    }
    if (key == vk::Back) return Value(0LL);
    if (key >= 32 && key <= 255) {
        auto* g = get();
        if (!g) return Value(0LL);
        deleteSelection();
        if (!g->hasFocus()) g->SetFocus();
        const char c = char(key);
        if (!(isNumber() && (c == '.' || c == ','))) {
            if (bChange.value().isBlock() && !truth(changeBlock(Value(key), Value(flags)))) return Value(0LL);
            if (!isWindow(handle())) return Value(0LL);
        }
        typeInto(c);
        EditUpdate();
        if (g->typeOut()) {
            g->typeOut = false;
            if (confirmOn()) {
                beep();
            } else if (p) {
                p->nLastKey = Value(static_cast<long long>(vk::Return));
                p->GoNextCtrl(Value(static_cast<long long>(handle())));
            }
        }
        postKey();
        return Value(0LL);
    }
    return TControl::KeyChar(key, flags);
}

Value TGet::KeyUp(long long key, long long) {
    if (key == vk::Up || key == vk::Down) return Value(1LL);
    return Value();
}

// --- the mouse ---

Value TGet::LButtonDown(long long row, long long col, long long flags) {
    if (truth(lDrag.value())) return TControl::LButtonDown(row, col, flags);
    if (TWindow* p = parent()) p->nLastKey = Value(1002LL);
    lMouseDown = Value(true);
    return Value(); // the edit window places the caret; LButtonUp reads it
}

// A click in an empty-looking field starts at its beginning; otherwise the buffer's place follows
// the caret that the click put.
Value TGet::LButtonUp(long long row, long long col, long long flags) {
    if (truth(lDrag.value())) return TControl::LButtonUp(row, col, flags);
    lMouseDown = Value(false);
    auto* g = get();
    if (!g || !g->hasFocus()) return TControl::LButtonUp(row, col, flags);
    Text shown = windowText(handle()).trimmed();
    EditSelection s = editSelection(handle());
    if (shown == "(   )") {
        g->SetPosition(2);
    } else if (shown.empty() || shown == "/  /" || shown == "0" || shown == "-  -") {
        g->Home();
    } else {
        g->SetPosition((s.caret == s.end ? s.end : s.start) + 1);
    }
    nPos = g->pos();
    if (s.start == s.end) setEditSelection(handle(), int(g->pos() - 1), int(g->pos() - 1));
    return TControl::LButtonUp(row, col, flags);
}

Value TGet::MouseMove(long long row, long long col, long long flags) {
    return TControl::MouseMove(row, col, flags);
}

// The Spanish edit menu, from the owner-drawn menu family; none without it.
Value TGet::RButtonDown(long long row, long long col, long long flags) {
    xb::Ref<xb::Object> hold(this);
    if (focusedWindow() != handle()) setFocus(handle());
    if (focusedWindow() != handle()) return Value(0LL);
    if (bRClicked.value().isBlock())
        return evaluate(bRClicked.value(), {Value(row), Value(col), Value(flags), self(this)});
    if (!core::upcall::defined("C5MENUBEGIN") || !core::upcall::defined("C5MENUADDITEM") ||
        !core::upcall::defined("C5MENUEND"))
        return Value(0LL);
    auto* g = get();
    const bool readOnly = lReadOnly();
    const bool selected = !GetSel().empty();
    const bool unchanged = !g || !g->hasFocus() || !g->changed();
    const bool clipboardEmpty = clipboardText().empty();
    Value me = self(this);
    auto item = [&](const char* prompt, bool active, const std::function<void()>& action) {
        Value block(xb::Block::native(
            [action](Args) {
                action();
                return Value();
            },
            "{|| oGet:Edit() }", {me}));
        core::upcall::callByName("C5MENUADDITEM",
                                 {Value(Text(prompt)), Value(), Value(false), Value(active), block});
    };
    core::upcall::callByName("C5MENUBEGIN", {Value(true)});
    item("&Deshacer", !readOnly && !unchanged, [this] { UnDo(); });
    core::upcall::callByName("C5MENUADDITEM", {});
    item("&Cortar", !readOnly && selected, [this] { Cut(Value(true)); });
    item("C&opiar", selected, [this] { Copy(); });
    item("&Pegar", !clipboardEmpty && !readOnly, [this] { Paste(Value()); });
    item("&Borrar", !readOnly && selected, [this] {
        deleteSelection();
        EditUpdate();
    });
    core::upcall::callByName("C5MENUADDITEM", {});
    item("&Seleccionar Todo", true, [this] { SelectAll(); });
    Value menu = core::upcall::callByName("C5MENUEND", {});
    if (!menu.isObject()) return Value(0LL);
    inMenu_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inMenu_};
    sendTo(*menu.object(), "Activate", {Value(row - 60), Value(col), me});
    return Value(0LL);
}

void TGet::Move(long long top, long long left, const Value& width, const Value& height,
                const Value& repaint) {
    TControl::Move(top, left, width, height, repaint);
    if (spinBar_ && isWindow(spinBar_)) {
        Rect c = clientRect(handle());
        moveWindow(spinBar_, c.right - kSpinnerWidth - 2, 2, kSpinnerWidth, std::max(4, c.bottom - 4));
    }
}

Value TGet::Resize(Value type, Value width, Value height) {
    if (truth(lDrag.value())) Refresh(Value());
    return TWindow::ReSize(std::move(type), std::move(width), std::move(height));
}

// --- messages ---

Value TGet::HandleEvent(long long message, long long w, long long l) {
    switch (unsigned(message)) {
    case kCut:
        Cut(Value(true));
        return Value(0LL);
    case kCopy:
        Copy();
        return Value(0LL);
    case kPaste:
        Paste(Value());
        return Value(0LL);
    case kClear:
        Cut(Value(false));
        return Value(0LL);
    case kUndo:
        UnDo();
        return Value(0LL);
    case wm::KeyUp:
        return KeyUp(w, l);
    case wm::KeyDown:
    case wm::Char: {
        // The buffer does the editing: no key reaches the edit window itself.
        Value answer = TControl::HandleEvent(message, w, l);
        return answer.isNil() ? Value(0LL) : answer;
    }
    case wm::RButtonDown:
        return RButtonDown(highWord(l), lowWord(l), w);
    case wm::MButtonDown:
    case wm::MButtonUp:
        TControl::HandleEvent(message, w, l);
        return Value(0LL);
    case wm::Size:
        return Resize(Value(w), Value(lowWord(l)), Value(highWord(l)));
    case wm::VScroll:
        if (spinBar_ && l == spinBar_) {
            const int code = lowWord(w);
            if (code == 0 || code == 1) {
                xb::Ref<xb::Object> hold(this);
                if (focusedWindow() != handle()) setFocus(handle());
                code == 0 ? Inc() : Dec();
            }
            return Value(0LL);
        }
        return TControl::HandleEvent(message, w, l);
    default:
        return TControl::HandleEvent(message, w, l);
    }
}

// --- the spinner ---

void TGet::Spinner(const Value& up, const Value& down, const Value& min, const Value& max) {
    if (lReadOnly()) return;
    auto one = [](Args) { return Value(1LL); };
    bUp = up.isBlock() ? up : Value(xb::Block::native(one, "{|| 1 }"));
    bDown = down.isBlock() ? down : Value(xb::Block::native(one, "{|| 1 }"));
    if (min.isBlock()) bMin = min;
    if (max.isBlock()) bMax = max;
    spinner_ = true;
    if (!isWindow(handle()) || spinBar_) return;
    Rect c = clientRect(handle());
    WindowRequest wanted;
    wanted.className = "SCROLLBAR";
    wanted.style = ws::Child | ws::Visible | style::ScrollVertical;
    // Inside the field's frame, along its right edge.
    wanted.rect = Rect{2, c.right - kSpinnerWidth - 2, std::max(6, c.bottom - 2), c.right - 2};
    wanted.parent = handle();
    spinBar_ = createWindow(wanted);
}

void TGet::Inc() {
    auto* g = get();
    if (!g) return;
    xb::Ref<xb::Object> hold(this);
    if (!lReadOnly() && g->hasFocus() && !g->badDate()) g->Assign();
    if (isDate()) {
        ScrollDate(1);
    } else if (isNumber()) {
        Value step = evaluate(bUp.value(), {});
        ScrollNumber(step.isNumber() ? step.number() : 1.0);
    }
}

void TGet::Dec() {
    auto* g = get();
    if (!g) return;
    xb::Ref<xb::Object> hold(this);
    if (!lReadOnly() && g->hasFocus() && !g->badDate()) g->Assign();
    if (isDate()) {
        ScrollDate(-1);
    } else if (isNumber()) {
        Value step = evaluate(bDown.value(), {});
        ScrollNumber(-(step.isNumber() ? step.number() : 1.0));
    }
}

// A step of 1 with the caret in the decimals steps that decimal place; a result beyond the
// maximum (going up) or the minimum (going down) beeps and leaves the value.
void TGet::ScrollNumber(double step) {
    auto* g = get();
    if (!g) return;
    Value old = g->varGet();
    double value = old.isNumber() ? old.number() : 0;
    const long long place = g->pos(), dec = g->decPos();
    if (dec > 0 && std::fabs(step) == 1 && place > dec)
        step = (step > 0 ? 1 : -1) / std::pow(10.0, double(std::max(1LL, place - dec - 1)));
    double next = value + step;
    if (step > 0 && bMax.value().isBlock()) {
        Value max = evaluate(bMax.value(), {});
        if (max.isNumber() && next > max.number() + 1e-9) return beep();
    }
    if (step < 0 && bMin.value().isBlock()) {
        Value min = evaluate(bMin.value(), {});
        if (min.isNumber() && next < min.number() - 1e-9) return beep();
    }
    const int decimals = old.isNumber() ? old.decimals() : 0;
    const int width = old.isNumber() ? old.width() : 10;
    int places = std::max(decimals, dec > 0 ? int(g->buffer().size() - std::size_t(dec)) : 0);
    Value stepped = places == 0 && std::fabs(next - std::round(next)) < 1e-9
                        ? Value::integer(std::int64_t(std::llround(next)), width)
                        : Value::number(std::round(next * std::pow(10.0, places)) / std::pow(10.0, places),
                                        width, std::max(decimals, places));
    g->varPut(stepped);
    if (g->hasFocus()) g->UpdateBuffer();
    g->SetPosition(place);
    EditUpdate();
    if (!(stepped.number() == value)) changeBlock(Value(), Value());
}

// Steps the part of the date under the caret (day, month or year, by the date format). A month
// or year step that lands past the end of the month gives its last day (29 February plus a year
// is 28 February).
void TGet::ScrollDate(long long step) {
    auto* g = get();
    if (!g) return;
    const Text format = dateFormat().upper();
    if (format.empty()) return;
    long long at =
        std::clamp<long long>(g->hasFocus() ? g->pos() : nPos(), 1, static_cast<long long>(format.size()));
    char part = format[std::size_t(at - 1)];
    if (part != 'D' && part != 'M' && part != 'Y' && at > 1) part = format[std::size_t(at - 2)];
    if (part != 'D' && part != 'M' && part != 'Y') return;
    Value old = g->varGet();
    xb::Date date =
        old.isDate() && !old.date().empty() ? old.date() : xb::runtime().call("DATE", xb::Args()).date();
    int y = 0, m = 0, d = 0;
    date.toYmd(y, m, d);
    // No date lies a million years away, as none lies past the last day a step can reach.
    if (step > 365000000 || step < -365000000) return beep();
    xb::Date next;
    if (part == 'D') {
        next.julian = date.julian + std::int32_t(step);
    } else {
        if (part == 'M') {
            long long months = static_cast<long long>(y) * 12 + (m - 1) + step;
            y = int(months / 12);
            m = int(months % 12) + 1;
        } else {
            y += int(step);
        }
        int last = lastDayOfMonth(xb::Date::fromYmd(y, m, 1));
        next = xb::Date::fromYmd(y, m, std::min(d, last));
    }
    if (next.empty()) return beep();
    if (step > 0 && bMax.value().isBlock()) {
        Value max = evaluate(bMax.value(), {});
        if (max.isDate() && !max.date().empty() && next > max.date()) return beep();
    }
    if (step < 0 && bMin.value().isBlock()) {
        Value min = evaluate(bMin.value(), {});
        if (min.isDate() && !min.date().empty() && next < min.date()) return beep();
    }
    g->varPut(Value(next));
    if (g->hasFocus()) g->UpdateBuffer();
    // The stepped part stays selected, and the caret after it.
    const std::size_t start = format.find(part);
    const int length = part == 'Y' && format.size() > 8 ? 4 : 2;
    g->SetPosition(static_cast<long long>(start) + 1);
    DispText();
    setEditSelection(handle(), int(start), int(start) + length);
    nPos = g->pos();
    if (!(next == old.date())) changeBlock(Value(), Value());
}

} // namespace ui

// --- creation ---

namespace ui {

namespace {

// The font handle of a TFont object, or 0.
long long fontHandle(const Value& font) {
    if (!font.isObject()) return 0;
    return number(font.object()->get(xb::runtime().symbol("hFont")));
}

Text threeWide(long long n) {
    char out[32];
    std::snprintf(out, sizeof out, "%3lld", n);
    return Text(out);
}

} // namespace

// New(nRow, nCol, bSetGet, oWnd, nWidth, nHeight, cPict, bValid, nClrFore, nClrBack, oFont, lDesign,
//     oCursor, lPixel, cMsg, lUpdate, bWhen, lCenter, lRight, bChanged, lReadOnly, lPassword,
//     lNoBorder, nHelpId, lSpinner, bUp, bDown, bMin, bMax)
// The runtime's get over the value block (GETNEW), focused and unfocused once so that the
// caption holds the value as the picture shows it (one "*" a character in a password field).
void TGet::makeGetObject(const Value& block) {
    std::vector<Value> getArgs{Value(0LL), Value(0LL), block, Value(Text()), cPicture.value()};
    oGet = xb::runtime().call("GETNEW", xb::Args(getArgs));
    auto* g = get();
    g->SetFocus();
    g->KillFocus();
    cCaption =
        Value(truth(lPassword.value()) && isText() ? Text(g->buffer().trimmed().size(), '*') : g->buffer());
}

// Where the field stands: rows of 13 and columns of 8 unless in pixels; as high as its font (12
// without one), a spinner at least 15 and 20 wider; as wide as given, else by its caption.
void TGet::placeByArguments(Args a, bool pixel, bool spinner) {
    long long height = number(a[5], 0);
    if (height == 0) {
        long long fontHeight =
            a[10].isObject() ? number(a[10].object()->get(xb::runtime().symbol("nHeight"))) : 0;
        height = fontHeight ? std::llabs(fontHeight) : 12;
    }
    if (spinner) height = std::max(height, 15LL);
    const long long top = pixel ? coordinate(a[0]) : coordinate(a[0]) * 13;
    const long long left = pixel ? coordinate(a[1]) : coordinate(a[1]) * 8;
    long long width = a[4].isNumber() ? a[4].integer() - 1
                                      : static_cast<long long>((double(get()->buffer().size()) + 1) * 3.5);
    if (spinner) width += 20;
    nTop = top;
    nLeft = left;
    nBottom = top + height - 1;
    nRight = left + width;
}

namespace {

// The edit window's style bits by New's switches.
std::uint32_t fieldStyle(Args a, bool readOnly, bool design, bool spinner) {
    std::uint32_t s = ws::Child | ws::Visible | style::EditAutoHScroll | ws::Border;
    if (!readOnly) s |= ws::TabStop;
    if (design) s |= ws::ClipSiblings;
    if (spinner) s |= ws::VScroll;
    if (readOnly) s |= style::EditReadOnly;
    if (truth(a[17]))
        s |= style::EditCenter;
    else if (truth(a[18]))
        s |= style::EditRight;
    if (truth(a[22])) s &= ~ws::Border;
    return s;
}

// A block over a text of 50 blanks of its own, for a field given no value block.
Value blankValueBlock() {
    auto held = std::make_shared<Value>(Text(50, ' '));
    return Value(xb::Block::native(
        [held](Args args) {
            if (args.count() > 0) *held = args[0];
            return *held;
        },
        "{|u| If( u == NIL, cText, cText := u ) }"));
}

} // namespace

// Focus colours from oVx: switched on when the field gets the focus, restored when it leaves.
void TGet::watchFocusColours() {
    bGotFocus = Value(xb::Block::native(
        [](Args args) {
            if (auto* field = args.count() > 0 ? dynamic_cast<TGet*>(windowArg(args[0])) : nullptr)
                field->focusColours(true);
            return Value();
        },
        "{|oGet| oVx:oGetFocus := oGet, SetFocusColours( oGet ) }"));
    bLostFocus = Value(xb::Block::native(
        [this](Args) {
            focusColours(false);
            return Value();
        },
        "{|| RestoreColours( oGet ) }", {self(this)}));
}

Value TGet::New(Args a) {
    const Value block = a[2].isBlock() ? a[2] : blankValueBlock();
    const bool pixel = truth(a[13]), spinner = truth(a[24]), readOnly = truth(a[20]);
    const bool design = truth(a[11]);
    cPicture = a[6].isText() ? a[6] : Value();
    bSetGet = block;
    lReadOnly = readOnly;
    lPassword = truth(a[21]);
    bPostKey =
        Value(xb::Block::native([](Args args) { return args.count() > 0 ? args[0] : Value(); }, "{|x| x }"));
    makeGetObject(block);
    placeByArguments(a, pixel, spinner);
    const std::uint32_t s = fieldStyle(a, readOnly, design, spinner);

    bValid = a[7];
    if (a[10].isObject()) oFont = a[10];
    lDrag = Value(design);
    if (a[12].isObject()) oCursor = a[12];
    cMsg = a[14];
    lUpdate = Value(truth(a[15]));
    bWhen = a[16];
    bChange = a[19];
    nHelpId = a[23];
    SetColor(a[8].isNumber() ? a[8] : Value(static_cast<long long>(systemColour(8))),
             a[9].isNumber() ? a[9] : Value(static_cast<long long>(systemColour(5))), Value());
    nClrDef = nClrPane.value();
    watchFocusColours();

    if (spinner && !readOnly) Spinner(a[25], a[26], a[27], a[28]);
    place(a[3], "EDIT", s);
    return self(this);
}

// ReDefine(nId, bSetGet, oWnd, nHelpId, cPict, bValid, nClrFore, nClrBack, oFont, oCursor, cMsg,
//          lUpdate, bWhen, bChanged, lReadOnly, lSpinner, bUp, bDown, bMin, bMax)
Value TGet::ReDefine(Args a) {
    const Value& block = a[1];
    if (block.isBlock() && block.block()(xb::Args()).isNil()) {
        std::vector<Value> blanks{Value(Text(30, ' '))};
        block.block()(xb::Args(blanks));
    }
    bSetGet = block;
    cPicture = a[4].isText() ? a[4] : Value();
    nHelpId = a[3];
    bValid = a[5];
    if (a[8].isObject()) oFont = a[8];
    if (a[9].isObject()) oCursor = a[9];
    cMsg = a[10];
    lUpdate = Value(truth(a[11]));
    bWhen = a[12];
    bChange = a[13];
    lReadOnly = truth(a[14]);
    bPostKey =
        Value(xb::Block::native([](Args args) { return args.count() > 0 ? args[0] : Value(); }, "{|x| x }"));
    std::vector<Value> getArgs{Value(0LL), Value(0LL), block, Value(Text()), cPicture.value()};
    oGet = xb::runtime().call("GETNEW", xb::Args(getArgs));
    SetColor(a[6].isNumber() ? a[6] : Value(static_cast<long long>(systemColour(8))),
             a[7].isNumber() ? a[7] : Value(static_cast<long long>(systemColour(5))), Value());
    nClrDef = nClrPane.value();
    kitClass_ = "EDIT";
    if (truth(a[15]) && !lReadOnly()) Spinner(a[16], a[17], a[18], a[19]);
    Redefine(a[0], a[2]);
    return self(this);
}

void TGet::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    if (!isWindow(handle())) return;
    setEditShowOnly(handle());
    Default();
    DispText();
    if (spinner_ && !spinBar_) Spinner(bUp.value(), bDown.value(), bMin.value(), bMax.value());
    if (truth(lDrag.value())) CheckDots();
}

// A field of a dialog made from its template: the window's style tells password and read-only.
Value TGet::Initiate(long long dialog) {
    TControl::Initiate(dialog);
    const kit::Handle h = handle();
    if (!isWindow(h)) return Value();
    const std::uint32_t s = windowStyle(h);
    if (s & style::EditPassword) lPassword = true;
    if (s & style::EditReadOnly) lReadOnly = true;
    if (lReadOnly()) {
        setWindowStyle(h, s & ~ws::TabStop);
        if (number(nClrText.value()) == systemColour(8) && number(nClrPane.value()) == systemColour(5))
            SetColor(Value(static_cast<long long>(systemColour(17))),
                     Value(static_cast<long long>(systemColour(15))), Value());
    }
    setEditShowOnly(h);
    if (!spinBar_ && spinner_) Spinner(bUp.value(), bDown.value(), bMin.value(), bMax.value());
    DispText();
    return Value();
}

Value TGet::Create(const Value&) {
    TWindow* p = parent();
    if (!isWindow(handle()) && p && isWindow(p->handle())) createIn(p->handle());
    return Value(static_cast<long long>(handle()));
}

void TGet::Default() {
    if (long long font = fontHandle(oFont.value())) setWindowFont(handle(), font);
}

Value TGet::Destroy() {
    hHeap = 0;
    spinBar_ = 0;
    return TControl::Destroy();
}

void TGet::Disable() {
    TControl::Disable();
}

Text TGet::cGenPrg() {
    return Text("\r\n   @ ") + threeWide(nTop()) + ", " + threeWide(nLeft()) + " GET oGet SIZE " +
           threeWide(nWidth({})) + ", " + threeWide(nHeight({})) + " PIXEL OF oWnd " + "\r\n";
}

} // namespace ui
