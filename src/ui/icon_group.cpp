/*
 * Shows captioned icons in a grid and lets the user choose, run and rename them. Each row of
 * aItems holds an icon's file, caption and action; items are numbered from 1, and nOption 0 means
 * none is chosen. Mouse and key handlers work out an item number and pass it to Select, Run or
 * EditCaption, while changes only invalidate the window and leave the drawing to Paint. Renaming
 * opens a child edit control, and EndEdit, whether called by the group or by the edit, closes it.
 * Pictures are loaded on first painting and kept by file path until Destroy.
 */
#include "ui/icon_group.h"

#include "platform/host/path.h"
#include "platform/kit/device_context.h"
#include "platform/kit/edit_field.h"
#include "platform/kit/fonts.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "ui/values.h"

#include <algorithm>
#include <utility>

namespace ui {

using namespace kit;

namespace {

constexpr int kIcon = 32;  // icons are drawn 32 by 32
constexpr int kMargin = 4; // around the whole group and above each icon
constexpr int kGap = 4;    // between an icon and its caption

// Takes a bare font handle or an object with an hFont; 0 means no font, and callers then leave the
// current one selected.
long long fontOf(const Value& font) {
    if (font.isNumber()) return font.integer();
    if (!font.isObject()) return 0;
    Value h = font.object()->get(xb::runtime().symbol("hFont"));
    return h.isNumber() ? h.integer() : 0;
}
Colour colour(const Value& v, Colour fallback) {
    return v.isNumber() ? Colour(v.integer()) : fallback;
}
xb::Array rowOf(const Value& v) {
    return v.isArray() ? v.array() : xb::Array{};
}

// A picture that stands in for a missing icon: a framed page with a hill and a sun on it.
void drawStandIn(Dc dc, int x, int y) {
    fillRect(dc, Rect{y, x, y + kIcon, x + kIcon}, 0xFFFFFF);
    frameRect(dc, Rect{y, x, y + kIcon, x + kIcon}, 0x808080);
    GdiObject pen = createPen(5, 1, 0);
    GdiObject hill = createSolidBrush(0x3C9A3C);
    GdiObject sun = createSolidBrush(0x00C8F0);
    GdiObject oldPen = selectObject(dc, pen);
    GdiObject oldBrush = selectObject(dc, hill);
    polygon(dc, {{x + 3, y + kIcon - 4},
                 {x + 13, y + 12},
                 {x + 20, y + 20},
                 {x + 24, y + 16},
                 {x + kIcon - 4, y + kIcon - 4}});
    selectObject(dc, sun);
    ellipse(dc, Rect{y + 5, x + 20, y + 12, x + 27});
    // GDI objects must not be deleted while selected, so the old brush and pen go back in first.
    selectObject(dc, oldBrush);
    selectObject(dc, oldPen);
    deleteObject(sun);
    deleteObject(hill);
    deleteObject(pen);
}

// The caption as it fits in two lines of a width, measured on `measure` in the caption's font:
// a longer one is cut and ends in "...".
// The height of a caption drawn in lines of a width, and whether that is more than one line.
int wrappedHeight(Dc measure, const Text& caption, int width) {
    // The height is drawText's answer for a box eight lines tall; callers pass a scratch DC, so
    // nothing shows on screen.
    return drawText(measure, Rect{0, 0, 8 * textExtent(measure, "Ag").y, width}, caption, 1);
}
// Half a line of slack absorbs small differences: with lines of 16 the limit is 24, so 16 is one
// line and 32 is several.
bool severalLines(Dc measure, int height) {
    const int line = textExtent(measure, "Ag").y;
    return height > line + line / 2;
}

Text fitCaption(Dc measure, const Text& caption, int width) {
    const int line = textExtent(measure, "Ag").y;
    // Two lines stand in less than two and a half.
    auto fits = [&](const Text& t) { return wrappedHeight(measure, t, width) <= 2 * line + line / 2; };
    if (fits(caption)) return caption;
    Text cut = caption;
    // Drops one character at a time and trims the end, so the dots never follow a space. At one
    // character or fewer it gives up, and the result is returned whether or not it fits.
    while (cut.size() > 1) {
        cut = cut.substr(0, cut.size() - 1).trimmedRight();
        if (fits(Text(cut.str() + "..."))) break;
    }
    return Text(cut.str() + "...");
}

} // namespace

// New(nTop, nLeft, nWidth, nHeight, oWnd, oFont, nClrText, nClrPane, nItemWidth, nItemHeight), in
// pixels of the parent's client area; the parent's font when none is given.
Value TIconGroup::New(Args a) {
    const long long top = coordinate(a[0]), left = coordinate(a[1]);
    nTop = top;
    nLeft = left;
    // Bottom and right are inclusive: top 10 with the default height of 200 ends at 209.
    nBottom = top + coordinate(a[3], 200) - 1;
    nRight = left + coordinate(a[2], 240) - 1;
    aItems = Value(xb::Array{});
    nOption = 0;
    nItemWidth = std::max(number(a[8], 76), 40LL);
    // Margin, icon and gap take 40 of the height, so the minimum of 60 leaves 20 for the caption.
    nItemHeight = std::max(number(a[9], 76), 60LL);
    TWindow* p = a[4].isObject() ? dynamic_cast<TWindow*>(a[4].object()) : nullptr;
    oFont = a[5].isObject() ? a[5] : p ? p->oFont.value() : Value();
    nClrText = Value(static_cast<long long>(colour(a[6], systemColour(8))));
    nClrPane = Value(static_cast<long long>(colour(a[7], systemColour(5))));
    nDlgCode = Value(static_cast<long long>(dlgc::WantAllKeys));
    // The window is created only after the items, sizes and colours are set, since painting reads
    // them.
    place(a[4], "TICONGROUP", ws::Child | ws::Visible | ws::TabStop | ws::Border);
    return self(this);
}

// Answers the new item's number. The first item added becomes the choice directly, without running
// bChange.
long long TIconGroup::Add(const Value& icon, const Value& caption, Value action) {
    // Scripts can assign aItems, so it may no longer hold an array; a fresh one replaces it.
    if (!aItems.value().isArray()) aItems = Value(xb::Array{});
    xb::Array items = aItems.value().array();
    items.append(Value(xb::Array{Value(textOf(icon)), Value(textOf(caption)), std::move(action)}));
    if (nOption() == 0) nOption = 1;
    invalidate(handle());
    return static_cast<long long>(items.size());
}

bool TIconGroup::Del(long long at) {
    const long long n = Len();
    if (at < 1 || at > n) return false;
    auto& rows = aItems.value().array().items();
    rows.erase(rows.begin() + (at - 1));
    // The choice keeps its number unless that passes the new count: with item 3 of 3 chosen it
    // becomes 2, and deleting the only item leaves 0.
    nOption = std::min(nOption(), n - 1);
    invalidate(handle());
    return true;
}

long long TIconGroup::Len() {
    return aItems.value().isArray() ? static_cast<long long>(aItems.value().array().size()) : 0;
}

// Ignores numbers out of range and the present choice, so bChange runs only on a real change.
// nOption is set first, so the block already sees the new choice.
void TIconGroup::Select(long long at) {
    if (at < 1 || at > Len() || at == nOption()) return;
    nOption = at;
    invalidate(handle());
    if (bChange.value().isBlock()) evaluate(bChange.value(), {Value(at), self(this)});
}

// Runs an icon's action (the chosen one by default) with the group and the icon's number;
// answers what the action answers, NIL without one.
Value TIconGroup::Run(const Value& at) {
    const long long which = number(at, nOption());
    if (which < 1 || which > Len()) return Value();
    // The action is script code that may let go of the group; this reference keeps it alive until
    // the action returns.
    xb::Ref<xb::Object> hold(this);
    const xb::Array row = rowOf(aItems.value().array()[std::size_t(which - 1)]);
    const Value action = row.size() > 2 ? row[2] : Value();
    return action.isBlock() ? evaluate(action, {self(this), Value(which)}) : Value();
}

// NIL for a number out of range or a row without a caption.
Value TIconGroup::GetCaption(long long at) {
    if (at < 1 || at > Len()) return Value();
    xb::Array row = rowOf(aItems.value().array()[std::size_t(at - 1)]);
    return row.size() > 1 ? row[1] : Value();
}

bool TIconGroup::SetCaption(long long at, const Value& caption) {
    if (at < 1 || at > Len() || !caption.isText()) return false;
    xb::Array row = rowOf(aItems.value().array()[std::size_t(at - 1)]);
    if (row.size() < 2) return false;
    row[1] = caption;
    invalidate(handle());
    return true;
}

// Stores only the file name; the next painting finds or loads the picture through picture.
bool TIconGroup::SetIcon(long long at, const Value& icon) {
    if (at < 1 || at > Len() || !icon.isText()) return false;
    xb::Array row = rowOf(aItems.value().array()[std::size_t(at - 1)]);
    if (row.empty()) return false;
    row[0] = icon;
    invalidate(handle());
    return true;
}

// At least one column, however narrow the window, because cell divides by this. A client area 240
// wide with cells of 76 gives 232 / 76 = 3.
int TIconGroup::columns() {
    const Rect r = clientRect(handle());
    return std::max(1, int((r.right - 2 * kMargin) / nItemWidth()));
}

// The index counts from 0, unlike item numbers. With 3 columns and cells of 76, index 4 is the
// second row's second cell, with its top and left both at 80.
Rect TIconGroup::cell(long long index) {
    const int cols = columns();
    const int top = kMargin + int(index / cols * nItemHeight());
    const int left = kMargin + int(index % cols * nItemWidth());
    return Rect{top, left, top + int(nItemHeight()), left + int(nItemWidth())};
}

// Takes client pixels and answers an item number, or 0 between and beyond the items. Right and
// bottom edges are excluded, so a shared edge belongs to one cell only.
long long TIconGroup::ItemAt(long long row, long long col) {
    for (long long i = 0; i < Len(); ++i) {
        const Rect r = cell(i);
        if (row >= r.top && row < r.bottom && col >= r.left && col < r.right) return i + 1;
    }
    return 0;
}

Value TIconGroup::HandleEvent(long long message, long long w, long long l) {
    if (message == wm::LButtonDblClk) {
        // Both bChange and the action may release the group, yet the base handler still has to run
        // on it afterwards.
        xb::Ref<xb::Object> hold(this);
        // The message packs the row in the high word and the column in the low word.
        const long long at = ItemAt(highWord(l), lowWord(l));
        if (at) {
            Select(at);
            Run(Value(at));
        }
    }
    return TControl::HandleEvent(message, w, l);
}

// Asks for all keys so that Enter and the arrows reach KeyDown. Enter or Tab is also noted on the
// parent, with the Shift state, unless the parent is validating.
Value TIconGroup::GetDlgCode(long long key) {
    movedByKey_ = false;
    TWindow* p = parent();
    if (p && !truth(p->lValidating.value()) && (key == vk::Return || key == vk::Tab)) {
        p->nLastKey = Value(key);
        p->shiftWithLastKey = keyHeld(vk::Shift);
    }
    return Value(static_cast<long long>(dlgc::WantAllKeys));
}

// The arrows move the choice along the rows and between them; Enter runs the chosen icon.
Value TIconGroup::KeyDown(long long key, long long flags) {
    xb::Ref<xb::Object> hold(this);
    const long long n = Len(), at = nOption(), cols = columns();
    long long to = -1;
    switch (key) {
    case vk::Left:
        to = at - 1;
        break;
    case vk::Right:
        to = at + 1;
        break;
    case vk::Up:
        to = at - cols;
        break;
    case vk::Down:
        to = at + cols;
        break;
    case vk::Home:
        to = 1;
        break;
    case vk::End:
        to = n;
        break;
    case vk::Return:
        // With no items, Enter goes to the base handler, as F2 does then or when editing is off.
        if (n == 0) break;
        Run(Value());
        return Value(0LL);
    case vk::F2:
        if (!lEditable() || n == 0) break;
        EditCaption(Value());
        return Value(0LL);
    default:
        break;
    }
    if (to == -1) return TControl::KeyDown(key, flags);
    // A move past either end is swallowed and the choice stays: Down from item 5 of 7 in 3 columns
    // aims at 8.
    if (to >= 1 && to <= n) Select(to);
    return Value(0LL);
}

Value TIconGroup::LButtonDown(long long row, long long col, long long flags) {
    if (!truth(lDrag.value())) {
        // Must be read before setFocus, or it would be true for every click. A click that merely
        // brings focus to the group therefore does not start editing.
        const bool hadFocus = focusedWindow() == handle();
        setFocus(handle());
        const long long at = ItemAt(row, col);
        // A click on the caption of the icon already chosen edits it.
        const Rect r = at ? cell(at - 1) : Rect{};
        // The caption starts 4 + 32 + 4 = 40 pixels below the cell's top; clicks above that only
        // select.
        if (at && at == nOption() && hadFocus && lEditable() && row >= r.top + kMargin + kIcon + kGap)
            EditCaption(Value(at));
        else if (at)
            Select(at);
    }
    return TControl::LButtonDown(row, col, flags);
}

// Answers 1 once the pane is filled, to say the background is done; without a DC it answers NIL.
Value TIconGroup::EraseBkGnd(const Value& dc) {
    const Dc d = number(dc);
    if (!d) return Value();
    fillRect(d, clientRect(handle()), colour(nClrPane.value(), 0xFFFFFF));
    return Value(1LL);
}

Bitmap TIconGroup::picture(const Value& icon) {
    if (!icon.isText() || icon.text().empty()) return 0;
    const std::string file = host::resolve(icon.text().view());
    auto known = pictures_.find(file);
    if (known != pictures_.end()) return known->second;
    // A file that fails is remembered too, so that painting does not try it again.
    const Bitmap b = loadPictureFile(Text(file));
    pictures_.emplace(file, b);
    return b;
}

void TIconGroup::drawItem(Dc dc, Dc measure, long long index, const xb::Array& row) {
    const Rect r = cell(index);
    const int x = r.left + (r.right - r.left - kIcon) / 2, y = r.top + kMargin;
    if (const Bitmap b = picture(row.empty() ? Value() : row[0]))
        drawBitmap(dc, x, y, b, kIcon, kIcon);
    else
        drawStandIn(dc, x, y);
    const bool chosen = index + 1 == nOption();
    const Rect room{y + kIcon + kGap, r.left + 2, r.bottom - 2, r.right - 2};
    const int roomWidth = room.right - room.left;
    // Measured 6 narrower than the room because the text is drawn 3 pixels in from each side. A
    // cell of 76 has a room of 72 and text of at most 66.
    const Text caption = fitCaption(measure, row.size() > 1 ? textOf(row[1]) : Text(), roomWidth - 6);
    // The caption's own box, as wide as its lines, centred under the icon. One line is drawn
    // unbroken: wrapping it again at its own width could break it.
    const int height = wrappedHeight(measure, caption, roomWidth - 6);
    const bool wrapped = severalLines(measure, height);
    const int width = wrapped ? roomWidth : std::min(textExtent(measure, caption).x + 6, roomWidth);
    Rect box = room;
    box.left = r.left + (r.right - r.left - width) / 2;
    box.right = box.left + width;
    // The extra 2 pixels are space above and below the text; the limit keeps the box inside its
    // cell.
    box.bottom = std::min(room.bottom, box.top + height + 2);
    fillRect(dc, box, chosen ? systemColour(13) : colour(nClrPane.value(), 0xFFFFFF));
    setTextColour(dc, chosen ? systemColour(14) : colour(nClrText.value(), 0));
    drawText(dc, Rect{box.top + 1, box.left + 3, box.bottom, box.right - 3}, caption,
             wrapped ? 1 : 1 | 32 | 256);
    if (chosen && focusedWindow() == handle()) drawFocusRect(dc, box);
}

Value TIconGroup::Paint() {
    const Dc dc = paintDc_;
    if (!dc) return Value();
    const long long f = fontOf(oFont.value());
    const GdiObject oldFont = f ? selectObject(dc, f) : 0;
    setBackMode(dc, 1);
    fillRect(dc, clientRect(handle()), colour(nClrPane.value(), 0xFFFFFF));
    const Dc measure = createMemoryDC(1, 1);
    // The scratch DC needs the same font as the painting one, or captions would be cut and centred
    // by the wrong sizes.
    if (f) selectObject(measure, f);
    const xb::Array rows = rowOf(aItems.value());
    for (std::size_t i = 0; i < rows.size(); ++i)
        drawItem(dc, measure, static_cast<long long>(i), rowOf(rows[i]));
    deleteDC(measure);
    // The font belongs to oFont, so it is only deselected here, not deleted.
    if (oldFont) selectObject(dc, oldFont);
    return TControl::Paint();
}

// Failed loads are stored as 0 and have nothing to delete. Emptying the map prevents a second
// deletion and lets a later painting load the files again.
void TIconGroup::freePictures() {
    for (auto& [file, b] : pictures_)
        if (b) deleteBitmap(b);
    pictures_.clear();
}

// Opens an edit control over the caption of the given item, or of the chosen one, and answers
// whether it opened.
bool TIconGroup::EditCaption(const Value& at) {
    const long long which = number(at, nOption());
    if (which < 1 || which > Len() || !isWindow(handle())) return false;
    // There is one editor at a time: an open one is closed first and its text kept, before
    // editing_ moves to another item.
    EndEdit(true);
    Select(which);
    const Rect r = cell(which - 1);
    const long long f = fontOf(oFont.value());
    const int line = f ? int(fontCharHeight(f)) : 14;
    Value edit = xb::runtime().call("TICONCAPTIONEDIT", xb::Args());
    auto* e = dynamic_cast<TIconCaptionEdit*>(edit.object());
    if (!e) return false;
    e->oGroup = self(this);
    // Starts 38 pixels below the cell's top, 2 above the caption, and is one line high plus 6 for
    // border and padding.
    e->setBounds(r.top + kMargin + kIcon + kGap - 2, r.left + 1, r.right - r.left - 2, line + 6);
    e->cCaption = Value(textOf(GetCaption(which)));
    e->nDlgCode = Value(static_cast<long long>(dlgc::WantAllKeys));
    editing_ = which;
    // Recorded before the window exists, so that a loss of focus or an EndEdit finds this editor;
    // if creation fails, both fields are reset below.
    oEdit = edit;
    e->place(self(this), "EDIT", ws::Child | ws::Visible | ws::Border | style::EditAutoHScroll);
    if (!isWindow(e->handle())) {
        oEdit = Value();
        editing_ = 0;
        return false;
    }
    if (f) setWindowFont(e->handle(), f);
    setFocus(e->handle());
    // Everything is selected, so typing replaces the old caption.
    setEditSelection(e->handle(), 0, int(windowText(e->handle()).size()));
    return true;
}

void TIconGroup::EndEdit(bool keep) {
    auto* e = oEdit.value().isObject() ? dynamic_cast<TIconCaptionEdit*>(oEdit.value().object()) : nullptr;
    if (!e) return;
    // Clearing oEdit may drop the last reference to the edit, which is still needed below.
    xb::Ref<xb::Object> hold(e);
    const long long which = editing_;
    // Cleared before End, because closing the edit can take its focus, and LostFocus would call
    // EndEdit again. With oEdit empty it does nothing.
    oEdit = Value();
    editing_ = 0;
    const bool hadFocus = focusedWindow() == e->handle();
    // The text has to be read before End closes the window.
    const Text typed = isWindow(e->handle()) ? windowText(e->handle()) : Text();
    // A blank entry leaves the old caption in place; otherwise the text is stored as typed, outer
    // spaces included.
    if (keep && !typed.trimmed().empty()) SetCaption(which, Value(typed));
    e->End({});
    // Focus returns to the group only if the edit had it, so a control the user has moved to keeps
    // it.
    if (hadFocus && isWindow(handle())) setFocus(handle());
    invalidate(handle());
}

TIconGroup* TIconCaptionEdit::group() {
    return oGroup.value().isObject() ? dynamic_cast<TIconGroup*>(oGroup.value().object()) : nullptr;
}

Value TIconCaptionEdit::GetDlgCode(long long) {
    return Value(static_cast<long long>(dlgc::WantAllKeys));
}

// Enter keeps the text and Escape drops it. Tab is swallowed, so it neither enters a character nor
// leaves the edit.
Value TIconCaptionEdit::KeyChar(long long key, long long flags) {
    if (key == vk::Return || key == vk::Escape) {
        if (TIconGroup* g = group()) {
            xb::Ref<xb::Object> hold(g);
            g->EndEdit(key == vk::Return);
        }
        return Value(0LL);
    }
    if (key == vk::Tab) return Value(0LL);
    return TControl::KeyChar(key, flags);
}

Value TIconCaptionEdit::LostFocus(Value gaining) {
    Value answer = TControl::LostFocus(gaining);
    // Only the group's current editor ends the edit here, keeping its text; one that EndEdit is
    // already closing is no longer in oEdit.
    if (TIconGroup* g = group(); g && g->oEdit.value().isObject() && g->oEdit.value().object() == this) {
        xb::Ref<xb::Object> hold(g);
        g->EndEdit(true);
    }
    return answer;
}

// An unfinished caption is dropped, and the edit and the pictures go before the base class
// destroys the group.
Value TIconGroup::Destroy() {
    EndEdit(false);
    freePictures();
    return TControl::Destroy();
}

void bindIconGroup(xb::Runtime& rt) {
    rt.defineClass<TIconGroup>("TICONGROUP", "TCONTROL")
        .member("aItems", &TIconGroup::aItems)
        .member("nOption", &TIconGroup::nOption)
        .member("nItemWidth", &TIconGroup::nItemWidth)
        .member("nItemHeight", &TIconGroup::nItemHeight)
        .member("lEditable", &TIconGroup::lEditable)
        .member("oEdit", &TIconGroup::oEdit)
        .method("EditCaption", &TIconGroup::EditCaption)
        .method("EndEdit", &TIconGroup::EndEdit)
        .method("Add", &TIconGroup::Add)
        .method("Del", &TIconGroup::Del)
        .method("Select", &TIconGroup::Select)
        .method("Run", &TIconGroup::Run)
        .method("Len", &TIconGroup::Len)
        .method("GetCaption", &TIconGroup::GetCaption)
        .method("SetCaption", &TIconGroup::SetCaption)
        .method("SetIcon", &TIconGroup::SetIcon)
        .method("ItemAt", &TIconGroup::ItemAt);
    // EditCaption creates its editor through this class name, so the two must match.
    rt.defineClass<TIconCaptionEdit>("TICONCAPTIONEDIT", "TCONTROL")
        .member("oGroup", &TIconCaptionEdit::oGroup);
}

} // namespace ui
