/*
 * Keeps four things in step for a drop-down: the script array aItems, the kit window's own list,
 * the chosen position nAt (counted from 1, with 0 for none) and the caller's value behind bSetGet.
 * New and ReDefine store their arguments; the list is filled by Default, which createIn runs for a
 * control placed on a live window and Initiate for one whose window a dialog has made. A choice by
 * the user arrives through Change, typed text is settled in LostFocus, and scripts go through Set,
 * VarPut or Refresh, which write the value with assign. Kit positions count from 0, so crossings
 * between nAt and the kit add or take 1. The text last shown is kept in shown_, so that Change can
 * hand the previous text to bChange.
 */
#include "ui/combo_box.h"

#include "core/upcalls.h"
#include "platform/host/path.h"
#include "platform/kit/bitmaps.h"
#include "platform/kit/fonts.h"
#include "platform/kit/list_controls.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/values.h"

#include <utility>

namespace ui {

using namespace kit;

namespace {

constexpr int kClosedHeight = 24; // the window keeps the closed height; the list drops below it

// The handle is read through the object's hFont field, whatever its class; 0 stands for no font,
// and Default then leaves the window's font alone.
long long fontOf(const Value& font) {
    if (!font.isObject()) return 0;
    Value h = font.object()->get(xb::runtime().symbol("hFont"));
    return h.isNumber() ? h.integer() : 0;
}
// Items compare trimmed and without regard to case.
bool sameItem(const Text& a, const Text& b) {
    return a.trimmed().upper() == b.trimmed().upper();
}

} // namespace

// New(nRow, nCol, bSetGet, aItems, nWidth, nHeight, oWnd, nHelpId, bChange, bValid, nClrText,
// nClrPane, lPixel, oFont, cMsg, lUpdate, bWhen, lDesign, aBitmaps, bDrawItem, nStyle, cPict,
// bEditChange)
Value TComboBox::New(Args a) {
    // Without lPixel, row and column are character cells of 14 by 8 pixels: row 2, column 10 gives
    // nTop 28 and nLeft 80. Width and height are pixels either way.
    const bool pixel = truth(a[12]);
    long long row = coordinate(a[0]), col = coordinate(a[1]);
    long long width = coordinate(a[4], 140), height = coordinate(a[5], 60);
    nTop = pixel ? row : row * 14;
    nLeft = pixel ? col : col * 8;
    // Bottom and right are inclusive edges: top 28 with height 60 gives nBottom 87, and code that
    // needs a size adds the 1 back.
    nBottom = nTop() + height - 1;
    nRight = nLeft() + width - 1;
    // A control given no value block gets one that answers nil and ignores what it is sent. Such a
    // control counts as holding text, and each Default starts it on its first item.
    bSetGet = a[2].isBlock() ? a[2] : Value(xb::Block::native([](Args) { return Value(); }, "{|| NIL }", {}));
    aItems = a[3].isArray() ? a[3] : Value(xb::Array{});
    nHelpId = a[7];
    bChange = a[8];
    bValid = a[9];
    nClrText = a[10].isNumber() ? a[10] : Value(static_cast<long long>(systemColour(8)));
    // The pane colour counts only together with a text colour here: given alone, it gives way to
    // the system colour. ReDefine takes the two independently.
    nClrPane = a[10].isNumber() && a[11].isNumber() ? a[11] : Value(static_cast<long long>(systemColour(5)));
    oFont = a[13];
    cMsg = a[14];
    lUpdate = Value(truth(a[15]));
    bWhen = a[16];
    lDrag = Value(truth(a[17]));
    lDesign = Value(truth(a[17]));
    aBitmaps = a[18];
    bDrawItem = a[19];
    // Only 2 asks for the entry field; every other number becomes 3, so comboStyle_ is 2 or 3 and
    // nothing else.
    comboStyle_ = number(a[20], 3) == 2 ? 2 : 3;
    editChange_ = a[22];
    // Pictures beside the items make the list owner-drawn, as SetBitmaps does.
    lOwnerDraw = Value(a[18].isArray() && !a[18].array().empty());
    lCaptured = Value(false);
    nAt = 0;
    // comboStyle_ itself is or-ed in as the low bits of the window style, so a value other than 2
    // or 3 would switch on unrelated style bits.
    std::uint32_t s = ws::Child | ws::Visible | ws::Border | ws::VScroll | ws::TabStop |
                      std::uint32_t(comboStyle_) | 0x1000u | (comboStyle_ != 2 ? 1u : 0u);
    // The sizing handles of design mode are siblings of this window, and clipping keeps the combo
    // from painting over them.
    if (truth(a[17])) s |= ws::ClipSiblings;
    if (a[18].isArray() && !a[18].array().empty()) s |= 16u; // owner-drawn items, with pictures
    // Asking for all keys brings Enter, Tab and the arrows to KeyDown here, which turns Enter into
    // a move.
    nDlgCode = Value(static_cast<long long>(dlgc::WantAllKeys));
    // This comes last because place may create the window at once, and createIn then runs Default,
    // which reads the items, the value block and the font set above.
    place(a[6], "COMBOBOX", s);
    return self(this);
}

// ReDefine(nId, bSetGet, aItems, oWnd, nHelpId, bValid, bChange, nClrText, nClrPane, cMsg, lUpdate,
// bWhen, aBitmaps, bDrawItem, nStyle, cPict, bEditChange)
Value TComboBox::ReDefine(Args a) {
    bSetGet = a[1].isBlock() ? a[1] : Value(xb::Block::native([](Args) { return Value(); }, "{|| NIL }", {}));
    aItems = a[2].isArray() ? a[2] : Value(xb::Array{});
    nHelpId = a[4];
    // bValid comes before bChange in this argument list, the reverse of New, so indexes cannot be
    // carried from one method to the other.
    bValid = a[5];
    bChange = a[6];
    nClrText = a[7].isNumber() ? a[7] : Value(static_cast<long long>(systemColour(8)));
    nClrPane = a[8].isNumber() ? a[8] : Value(static_cast<long long>(systemColour(5)));
    cMsg = a[9];
    lUpdate = Value(truth(a[10]));
    bWhen = a[11];
    aBitmaps = a[12];
    lOwnerDraw = Value(a[12].isArray() && !a[12].array().empty());
    bDrawItem = a[13];
    comboStyle_ = number(a[14], 3) == 2 ? 2 : 3;
    editChange_ = a[16];
    // Redefine takes no window class, so it is recorded here; for New, place records it.
    kitClass_ = "COMBOBOX";
    nDlgCode = Value(static_cast<long long>(dlgc::WantAllKeys));
    // The dialog only learns of the control at this point. Its window is found later by Initiate,
    // which is when the list gets filled.
    Redefine(a[0], a[3]);
    return self(this);
}

// The base class creates the window at the full height asked for, and it is then cut to the closed
// height: a control given height 60 is made 60 high and set to 24.
void TComboBox::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    // When creation fails the base class has already reported it and there is no window, so
    // neither the resize nor the filling may run.
    if (!isWindow(handle())) return;
    moveWindow(handle(), int(nLeft()), int(nTop()), int(nRight() - nLeft() + 1), kClosedHeight);
    Default();
}

// The window already exists here, so it keeps the height the dialog gave it; only the list and the
// selection remain to be set up.
Value TComboBox::Initiate(long long dialog) {
    TControl::Initiate(dialog);
    if (isWindow(handle())) Default();
    return Value();
}

// --- the value ---

bool TComboBox::numeric() const {
    // The type is read from the value block at each call and not remembered, so storing a value of
    // another type changes how later choices are stored: as positions for a number, as texts for
    // anything else, nil included.
    return current().isNumber();
}

// One block serves both directions: called with no argument it gives the value, and called with
// one, as in assign, it stores it.
Value TComboBox::current() const {
    if (!bSetGet.value().isBlock()) return Value();
    return bSetGet.value().block()(xb::Args());
}

void TComboBox::assign(const Value& value) {
    if (bSetGet.value().isBlock()) {
        std::vector<Value> a{value};
        bSetGet.value().block()(xb::Args(a));
    }
}

std::vector<Text> TComboBox::items() const {
    std::vector<Text> out;
    if (!aItems.value().isArray()) return out;
    // An entry that is not text becomes an empty text and is not dropped, so that a position in
    // this copy is the same position in aItems and in the kit's list.
    xb::Array list = aItems.value().array();
    for (std::size_t i = 0; i < list.size(); ++i)
        out.push_back(list[i].isText() ? list[i].text() : Text());
    return out;
}

// Clearing first lets this run any number of times. The pictures come after the items because they
// are set by item position, and the callers choose an item again afterwards, since the cleared
// list has no selection.
void TComboBox::fillList() {
    clearItems(handle());
    for (const Text& item : items())
        insertItem(handle(), item);
    showPictures();
}

// Fills the window and brings the selection into line with the value. A nil value is first
// replaced by the first item's text, or by an empty text when there are no items, and that
// replacement is written to the value block.
void TComboBox::Default() {
    // The value block is script code and may drop the last reference to this control; the hold
    // keeps it alive until the method returns.
    xb::Ref<xb::Object> hold(this);
    const std::vector<Text> list = items();
    Value value = current();
    const bool wasNil = value.isNil();
    if (wasNil) {
        value = list.empty() ? Value(Text()) : Value(list.front());
        assign(value);
    }
    if (isWindow(handle())) {
        fillList();
        if (long long font = fontOf(oFont.value())) setWindowFont(handle(), font);
    }
    long long at = 0;
    if (value.isNumber()) {
        at = value.integer();
    } else if (value.isText()) {
        // The first match wins, so of two items that differ only in case or outer blanks the later
        // one is never chosen by its text.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (sameItem(list[i], value.text())) {
                at = static_cast<long long>(i) + 1;
                break;
            }
    }
    // A value that matches no item gives 1 for the moment. Set, below, lowers it to 0 for a plain
    // list, while an entry field showing free text keeps 1.
    nAt = std::max(at, 1LL);
    if (wasNil)
        selectItem(handle(), int(nAt() - 1));
    else
        Set(value);
    shown_ = windowText(handle());
}

// Shows a value and stores it. A number is a position counted from 1, and 0 or less shows the
// first item while the number is stored as given: Set(0) selects kit position 0, makes nAt 1 and
// stores 0. A value that is neither number nor text changes neither selection nor value.
void TComboBox::Set(const Value& value) {
    const std::vector<Text> list = items();
    if (value.isNumber()) {
        long long n = value.integer();
        selectItem(handle(), int(n <= 0 ? 0 : n - 1));
        nAt = n <= 0 ? 1 : n;
        assign(value);
    } else if (value.isText()) {
        long long found = 0;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (sameItem(list[i], value.text())) {
                found = static_cast<long long>(i) + 1;
                break;
            }
        if (found) {
            selectItem(handle(), int(found - 1));
            nAt = found;
        } else if (isEditable()) {
            // Free text in an entry field leaves nAt as it was, since no item stands for it.
            setWindowText(handle(), value.text());
        } else {
            // A list shows no item for a value that is none of them, and nothing is chosen.
            selectItem(handle(), -1);
            nAt = 0;
        }
        // The text is stored as it was given, not in the item's spelling: "rome" selects an item
        // "Rome" and stays "rome" in the value.
        assign(value);
    }
    shown_ = windowText(handle());
}

Value TComboBox::Change() {
    xb::Ref<xb::Object> hold(this);
    const long long selected = selectedItem(handle()) + 1;
    const Value value = current();
    // An empty value (nil, blank text or 0) must let a choice through even when the position has
    // not moved. After Set(0) the first item is shown and nAt is already 1, yet the value is 0;
    // picking that item has to store 1.
    const bool empty = value.isNil() || (value.isText() && value.text().trimmed().empty()) ||
                       (value.isNumber() && value.integer() == 0);
    if (selected == nAt() && !empty) return Value();
    // The previous text is taken before shown_ is renewed below, because bChange receives it as
    // its second argument.
    const Text before = shown_;
    nAt = selected;
    if (value.isNumber())
        assign(Value(selected));
    else
        assign(Value(itemText(handle(), int(selected - 1))));
    shown_ = windowText(handle());
    // The get is refreshed after the value is stored, and bChange runs last, so both find the new
    // value, nAt and shown text in place.
    if (oGet.value().isObject()) sendTo(*oGet.value().object(), "Refresh", {});
    return evaluate(bChange.value(), {self(this), Value(before)});
}

Value TComboBox::CloseUp() {
    return evaluate(bCloseUp.value(), {self(this)});
}

// Settles the value from what the window shows, then lets the base class do its part of losing the
// focus. Each branch stores a position for a numeric value and a text for any other.
Value TComboBox::LostFocus(Value gaining) {
    xb::Ref<xb::Object> hold(this);
    if (isWindow(handle())) {
        // The typed text is read before an item is selected, because selecting one replaces what
        // the field shows.
        const Text typed = windowText(handle());
        const int selected = selectedItem(handle());
        if (isEditable()) {
            // The typed text is the value; the item it begins selects, and the text stays.
            const int found = findItemPrefix(handle(), typed.trimmed());
            if (!typed.trimmed().empty() && found >= 0) {
                selectItem(handle(), found);
                nAt = found + 1;
            }
            // Puts the typed text back over the item's: typing "Ma" with an item "Madrid" selects
            // Madrid, but the field and a text value keep "Ma".
            setWindowText(handle(), typed);
            // For a numeric value a search that found nothing, -1, is stored as 0.
            assign(numeric() ? Value(static_cast<long long>(found + 1)) : Value(typed));
        } else if (selected >= 0) {
            nAt = selected + 1;
            assign(numeric() ? Value(static_cast<long long>(selected + 1))
                             : Value(itemText(handle(), selected)));
        } else if (numeric()) {
            // Nothing chosen: a number stays a number.
            nAt = 0;
            assign(Value(0LL));
        }
        // Nothing chosen from a list: a text that is none of its items stays the value.
    }
    return TControl::LostFocus(gaining);
}

// Answers from the window and not from the value block, and as text even when the value is a
// number; on the way it brings nAt into line with the selection.
Value TComboBox::VarGet() {
    const int selected = selectedItem(handle());
    if (selected >= 0) {
        nAt = selected + 1;
        return Value(itemText(handle(), selected));
    }
    return Value(windowText(handle()));
}

// Unlike Set, this matches by the beginning of an item and stores the item's full text: VarPut of
// "Ma" with an item "Madrid" stores "Madrid". Anything that is not text is searched for as an
// empty text.
void TComboBox::VarPut(const Value& text) {
    const Text t = text.isText() ? text.text() : Text();
    const int found = findItemPrefix(handle(), t);
    if (found >= 0) {
        selectItem(handle(), found);
        nAt = found + 1;
        assign(numeric() ? Value(static_cast<long long>(found + 1)) : Value(itemText(handle(), found)));
    } else {
        if (isEditable()) setWindowText(handle(), t);
        // With no match a numeric value becomes 0, since the text has no position to stand for it,
        // and any other value takes the text itself.
        assign(numeric() ? Value(0LL) : Value(t));
    }
    shown_ = windowText(handle());
}

// Rereads the value block to show a value the program has changed. Set writes the same value back,
// so the block sees a read followed by a write.
void TComboBox::Refresh(const Value& erase) {
    Set(current());
    TControl::Refresh(erase);
}

// --- keys and validation ---

Value TComboBox::KeyDown(long long key, long long flags) {
    TWindow* p = parent();
    // The real key is recorded before Enter is turned into Tab, so that what reads nLastKey
    // afterwards can tell the two apart.
    if (p) p->nLastKey = Value(key);
    enterAsTab_ = key == vk::Return;
    // Enter moves on as Tab does; the Enter's character that follows is then spent.
    return TControl::KeyDown(key == vk::Return ? vk::Tab : key, flags);
}

Value TComboBox::KeyChar(long long key, long long flags) {
    // Without this, the character of the Enter that has already moved the focus would reach
    // pressEnter in the base class and act a second time.
    if (key == vk::Return && enterAsTab_) {
        enterAsTab_ = false;
        return Value(0LL);
    }
    return TControl::KeyChar(key, flags);
}

// Two checks in a row, either of which can refuse: bValidDos, asked only when the last key was
// Enter, Tab, Up or Down, and then bValid, asked however the focus left. The caller puts the focus
// back on a refusal.
bool TComboBox::lValid() {
    xb::Ref<xb::Object> hold(this);
    TWindow* p = parent();
    const long long last = p ? number(p->nLastKey.value()) : 0;
    if ((last == vk::Return || last == vk::Tab || last == vk::Down || last == vk::Up) &&
        bValidDos.value().isBlock()) {
        const bool vp = core::upcall::defined("VP");
        if (vp) core::upcall::callByName("VP", {Value(Text("nLastKey")), Value(last)});
        Value ok = evaluate(bValidDos.value(), {self(this)});
        if (vp) core::upcall::callByName("VP", {Value(Text("nLastKey")), Value(0LL)});
        // The fallback is true, so a block has to answer false to refuse.
        if (!truth(ok, true)) return false;
    }
    if (!bValid.value().isBlock()) return true;
    // bValid receives the get object, where bValidDos receives the control.
    return truth(evaluate(bValid.value(), {oGet.value()}), true);
}

Value TComboBox::HandleEvent(long long message, long long w, long long l) {
    // Typing in the entry field is not a choice of item.
    if (unsigned(message) == fm::Change && unsigned(highWord(w)) == notify::ComboEditChange) {
        // The change block sees the text as it is typed, while the value block is left alone until
        // LostFocus settles it.
        if (editChange_.isBlock()) return evaluate(editChange_, {Value(windowText(handle())), self(this)});
        return Value();
    }
    return TControl::HandleEvent(message, w, l);
}

Value TComboBox::Destroy() {
    aBitmaps = Value();
    if (oGet.value().isObject()) oGet = Value();
    return TControl::Destroy();
}

// --- the list ---

void TComboBox::Add(const Text& item, long long position) {
    if (!aItems.value().isArray()) aItems = Value(xb::Array{});
    auto& list = aItems.value().array().items();
    // A position of 0, below 0 or past the end appends. Both branches make the same change to the
    // array and to the kit's list, which have to stay aligned entry by entry.
    if (position <= 0 || position > static_cast<long long>(list.size())) {
        list.push_back(Value(item));
        insertItem(handle(), item);
    } else {
        list.insert(list.begin() + (position - 1), Value(item));
        insertItem(handle(), item, int(position - 1));
        // With item 2 chosen, adding at 1 or 2 makes it item 3, while adding at 3 leaves it where
        // it is.
        if (position <= nAt()) nAt = nAt() + 1; // the chosen item moved down
    }
}

// No position means the front of the list here, where Add would append.
void TComboBox::Insert(const Text& item, long long position) {
    Add(item, position <= 0 ? 1 : position);
}

void TComboBox::Modify(const Text& item, long long position) {
    if (!aItems.value().isArray()) return;
    auto& list = aItems.value().array().items();
    // Positions outside the list are ignored, so the subtraction below cannot go under 0.
    if (position < 1 || position > static_cast<long long>(list.size())) return;
    list[std::size_t(position - 1)] = Value(item);
    setItemText(handle(), int(position - 1), item);
}

void TComboBox::Del(long long position) {
    if (!aItems.value().isArray()) return;
    auto& list = aItems.value().array().items();
    if (position < 1 || position > static_cast<long long>(list.size())) return;
    list.erase(list.begin() + (position - 1));
    removeItem(handle(), int(position - 1));
    // Deleting item 1 while item 3 is chosen makes the choice item 2. When the chosen item itself
    // goes, the kit is asked what is selected now, which is why it is removed there first.
    if (position < nAt())
        nAt = nAt() - 1;
    else if (position == nAt())
        nAt = selectedItem(handle()) + 1;
}

void TComboBox::SetItems(const Value& newItems) {
    xb::Ref<xb::Object> hold(this);
    // The type is noted before the value is emptied, so that the empty value has the same type: a
    // number stays a number, and later choices are still stored as positions.
    const bool wasNumber = numeric();
    aItems = newItems.isArray() ? newItems : Value(xb::Array{});
    assign(wasNumber ? Value(0LL) : Value(Text()));
    nAt = 0;
    // Without a window only the array changes, and Default fills the list once the window exists.
    if (isWindow(handle())) {
        fillList();
        selectItem(handle(), -1);
    }
    shown_ = windowText(handle());
    // bChange runs here with no arguments, where Change would pass the control and the previous
    // text.
    evaluate(bChange.value(), {});
}

void TComboBox::Reset() {
    xb::Ref<xb::Object> hold(this);
    const bool wasNumber = numeric();
    aItems = Value(xb::Array{});
    clearItems(handle());
    assign(wasNumber ? Value(0LL) : Value(Text()));
    nAt = 0;
    // The value just emptied passes the test in Change, so bChange runs even though nAt and the
    // selection are both 0.
    Change();
}

// Change is called directly so that the value, nAt and bChange follow the new selection; selecting
// the position already held with a value in place therefore does nothing more.
void TComboBox::Select(long long item) {
    selectItem(handle(), int(item - 1));
    Change();
}

void TComboBox::Open() {
    showItemList(handle(), true);
}

// The answer counts from 1, with 0 for no match, which is what Find tests; a negative start is
// raised to 0.
long long TComboBox::FindString(const Text& text, long long from) {
    return findItemPrefix(handle(), text, int(std::max(from, 0LL))) + 1;
}

bool TComboBox::Find(const Text& text) {
    return FindString(text, 0) > 0;
}

void TComboBox::SetBitmaps(const Value& names) {
    aBitmaps = names.isArray() ? names : Value(xb::Array{});
    lOwnerDraw = Value(true);
    // Forgetting the size lets the first picture of the new set give it; otherwise the old set's
    // size would apply.
    nBmpWidth = Value();
    nBmpHeight = Value();
    showPictures();
}

// Each picture is a file; a name that is no file shows no picture. The first one gives the size.
void TComboBox::showPictures() {
    // SetBitmaps may come before the window exists. The names are kept in aBitmaps, and fillList
    // comes back here once there is a list.
    if (!aBitmaps.value().isArray() || !isWindow(handle())) return;
    xb::Array names = aBitmaps.value().array();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A picture file, else a resource's name: there are no picture resources, so the name is
        // an installation's file, its ".bmp" understood when it has no extension.
        const Text given = names[i].isText() ? names[i].text().trimmed() : Text();
        Text path;
        if (!given.empty() && host::fileExists(given.view()))
            path = Text(host::resolve(given.view()));
        else if (!given.empty() && given.view().find('.') == std::string_view::npos &&
                 host::fileExists((given + ".bmp").view()))
            path = Text(host::resolve((given + ".bmp").view()));
        // A width that is already a number, whether measured earlier or set by a script, skips the
        // measuring. The picture is loaded only to learn its size and is deleted at once, as the
        // item takes the path.
        if (!path.empty() && !nBmpWidth.value().isNumber()) {
            const Bitmap picture = loadPictureFile(path);
            const Point size = bitmapSize(picture);
            if (picture) deleteBitmap(picture);
            // A size of 0 is replaced by 16, so that the pictures have a box to be drawn in.
            nBmpWidth = Value(static_cast<long long>(size.x > 0 ? size.x : 16));
            nBmpHeight = Value(static_cast<long long>(size.y > 0 ? size.y : 16));
        }
        // Entries without a picture are passed on too, with an empty path, so that one shown there
        // before is taken away.
        setItemPicture(handle(), int(i), path, int(number(nBmpWidth.value(), 16)),
                       int(number(nBmpHeight.value(), 16)));
    }
}

// --- what scripts see ---

namespace {

Value newCombo(TComboBox& c, Args a) {
    return c.New(a);
}
Value redefineCombo(TComboBox& c, Args a) {
    return c.ReDefine(a);
}
Value comboToChar(TComboBox& c) {
    return Value(c.cToChar(Value(Text("COMBOBOX"))));
}
// DrawItem and FillMeasure can be called by scripts and answer nil, since the pictures are handed
// to the kit item by item.
Value nothing(TComboBox&) {
    return Value();
}
void addItem(TComboBox& c, const Text& item, long long position) {
    c.Add(item, position);
}
Value defControl(TComboBox& c, Value control) {
    if (auto* d = c.parent()) return sendTo(*d, "DefControl", {std::move(control)});
    return Value();
}

} // namespace

void bindComboBox(xb::Runtime& rt) {
    rt.defineClass<TComboBox>("TCOMBOBOX", "TCONTROL")
        .member("aItems", &TComboBox::aItems)
        .member("aBitmaps", &TComboBox::aBitmaps)
        .member("lOwnerDraw", &TComboBox::lOwnerDraw)
        .member("nBmpHeight", &TComboBox::nBmpHeight)
        .member("nBmpWidth", &TComboBox::nBmpWidth)
        .member("nAt", &TComboBox::nAt)
        .member("bDrawItem", &TComboBox::bDrawItem)
        .member("bCloseUp", &TComboBox::bCloseUp)
        .member("cError", &TComboBox::cError)
        .member("oGet", &TComboBox::oGet)
        .member("bValidDos", &TComboBox::bValidDos)
        .method("New", &newCombo)
        .method("ReDefine", &redefineCombo)
        .method("Add", &addItem)
        .method("cToChar", &comboToChar)
        .method("Change", &TComboBox::Change)
        .method("CloseUp", &TComboBox::CloseUp)
        .method("Default", &TComboBox::Default)
        .method("DefControl", &defControl)
        .method("Del", &TComboBox::Del)
        .method("Destroy", &TComboBox::Destroy)
        .method("KeyDown", &TComboBox::KeyDown)
        .method({"DrawItem", "FillMeasure"}, &nothing)
        .method("FindString", &TComboBox::FindString, xb::defaults(0LL))
        .method("Find", &TComboBox::Find)
        .method("Initiate", &TComboBox::Initiate)
        .method("Insert", &TComboBox::Insert)
        .method("LostFocus", &TComboBox::LostFocus)
        .method("lValid", &TComboBox::lValid)
        .method("Modify", &TComboBox::Modify)
        .method("Open", &TComboBox::Open)
        .method("Refresh", &TComboBox::Refresh)
        .method("Reset", &TComboBox::Reset)
        .method("Select", &TComboBox::Select)
        .method("Set", &TComboBox::Set)
        .method("SetBitmaps", &TComboBox::SetBitmaps)
        .method("SetItems", &TComboBox::SetItems)
        .method("VarGet", &TComboBox::VarGet)
        .method("VarPut", &TComboBox::VarPut);
}

} // namespace ui
