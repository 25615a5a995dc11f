// TXBrowse's keys, the incremental seek, the mouse (clicks, dragging and sizing columns and rows,
// the column menu, the wheel) and the cells' tool tips.
#include "platform/kit/fonts.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "ui/dialog.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <algorithm>
#include <utility>

namespace ui {

using namespace kit;

namespace {

// Comes back to HandleEvent with the chosen item's id in w; SetColumns hands it to the menu.
constexpr unsigned kColumnMenu = wm::User + 0x61; // a column chosen in the column menu
constexpr int kTipTimer = 1;                      // the tool tip waits for a still mouse
// Also tells a click from a drag: a pressed header that has moved 3 pixels or less still counts as
// clicked.
constexpr long long kEdgeSlack = 3;               // pixels either side of a column's edge

// False for a null window, so KeyChar can pass parent() straight in.
bool isDialogWindow(TWindow* w) {
    return w && w->klass()->isKindOf("TDIALOG");
}

} // namespace

Value TXBrowse::GetDlgCode(long long) {
    // A disabled grid answers nil and so claims no keys; an enabled one claims them all, so a
    // dialog leaves it Enter, Tab and the arrows.
    if (!isEnabled(handle())) return Value();
    return Value(static_cast<long long>(dlgc::WantAllKeys));
}

Value TXBrowse::GotFocus(const Value& lost) {
    Value answer = TControl::GotFocus(lost);
    invalidate(handle());
    return answer;
}

Value TXBrowse::LostFocus(Value gaining) {
    Value answer = TControl::LostFocus(gaining);
    // The base handler may run code that closes the window, so the handle is tested again before
    // it is used.
    if (isWindow(handle())) invalidate(handle());
    return answer;
}

Value TXBrowse::KeyDown(long long key, long long flags) {
    // Moves and edits can run the program's blocks, which may drop the last reference to the grid;
    // this one keeps it alive until the method returns.
    xb::Ref<xb::Object> hold(this);
    nLastKey = Value(key);
    charTaken_ = CharTaken::No; // a new key: what the owner decided for the last one is over
    const bool control = keyHeld(vk::Control);
    // With marquee style 6 the order matters: the old selection is emptied, the move changes the
    // row, then Select(1) acts on the row arrived at. Other styles just move.
    auto moved = [this](auto&& move) {
        if (number(nMarqueeStyle.value(), 2) == 6) aSelected = Value(xb::Array{});
        move();
        if (number(nMarqueeStyle.value(), 2) == 6) Select(1);
        return Value(0LL);
    };
    switch (key) {
    case vk::Up:
        return moved([this] { GoUp(); });
    case vk::Down:
        return moved([this] { GoDown(); });
    case vk::Home:
        return moved([this] { GoTop(); });
    case vk::End:
        return moved([this] { GoBottom(); });
    case vk::Prior:
        return moved([this, control] { control ? GoTop() : PageUp(Value()); });
    case vk::Next:
        return moved([this, control] { control ? GoBottom() : PageDown(Value()); });
    case vk::Left:
        // Moving sideways stays on the same row, so these two bypass the helper and leave
        // aSelected as it is.
        control ? GoLeftMost() : GoLeft();
        return Value(0LL);
    case vk::Right:
        control ? GoRightMost() : GoRight();
        return Value(0LL);
    default:
        break;
    }
    // The column's own edit key. It is looked at only after the switch, so an nKey equal to an
    // arrow or paging key never opens the edit. An nKey of 0 means no key, and lEditMode must be
    // on.
    if (TXBrwColumn* c = displayed(number(nColSel.value(), 1));
        c && truth(lEditMode.value()) && number(c->nKey.value()) != 0 && number(c->nKey.value()) == key &&
        c->IsEdit()) {
        c->Edit(Value(key));
        return Value(0LL);
    }
    return TControl::KeyDown(key, flags);
}

// The keys the grid leaves go on to the control's own handling (Tab, SET KEY), without the key
// block, which KeyChar runs once.
Value TXBrowse::passOnChar(long long key, long long flags) {
    // Puts the key block back on every way out, exceptions included. It does so only while the
    // field is still nil, so a block assigned during the control's handling is kept. The old block
    // is copied here, before the field is cleared below.
    struct Aside {
        Field<Value>& block;
        Value kept;
        ~Aside() {
            if (block.value().isNil()) block = kept;
        }
    } aside{bKeyChar, bKeyChar.value()};
    bKeyChar = Value();
    return TControl::KeyChar(key, flags);
}

// Enter runs bSelect; else it posts Enter to an open edit of the column, or opens its edit.
void TXBrowse::enterKey(TXBrwColumn* c, bool mayEditCell) {
    if (bSelect.value().isBlock()) {
        // A block in bSelect takes Enter over completely: neither an open edit nor a new one is
        // tried after it.
        evaluate(bSelect.value(), {self(this), Value(static_cast<long long>(vk::Return))});
    } else if (c && c->oEditGet.value().isObject()) {
        // Posted rather than sent, so the editor gets its Enter from the message queue and not
        // from inside this handler. An edit that is already open gets it whatever mayEditCell
        // says.
        if (auto* editor = asWindow(c->oEditGet.value()))
            postMessage(editor->handle(), wm::KeyDown, vk::Return, 0);
    } else if (c && mayEditCell && c->IsEdit()) {
        c->Edit(Value());
    }
}

// Whether a character starts an edit of the column with itself: on an editable column, with a
// marquee of 3 or less, a letter (the code page's, accented ones included), a digit or "-". A
// grid that seeks nothing gives every other printable character to the cell as well: a quantity
// typed as ",5" or a text that opens with "(" would otherwise lose its first key.
bool TXBrowse::startsCellEdit(TXBrwColumn* c, bool mayEditCell, long long key) {
    // The range test comes before the cast to char, which would otherwise fold larger codes onto
    // other characters. Example: "," (44) is no letter, digit or "-", so it opens an edit only
    // while bSeek holds no block; with one, KeyChar passes it to seekKey.
    return c && mayEditCell && c->IsEdit() && number(nMarqueeStyle.value(), 2) <= 3 && key > 0 && key < 256 &&
           (xb::isAlphaChar(char(key)) || (key >= '0' && key <= '9') || key == '-' ||
            (key >= 32 && !bSeek.value().isBlock()));
}

// Backspace shortens the seek text; a printable character lengthens it, and goes on when nothing
// is found.
Value TXBrowse::seekKey(long long key, long long flags) {
    Text seek = cSeek.value().isText() ? cSeek.value().text() : Text();
    if (key == vk::Back) {
        // "abc" becomes "ab" and is sought again. With nothing typed, Backspace is simply
        // consumed.
        if (!seek.empty()) Seek(Value(Text(seek.view().substr(0, seek.size() - 1))));
        return Value(0LL);
    }
    const char ch = char(key);
    // The view is given its length of 1 because a lone char has no terminating zero.
    seek += Text(std::string_view(&ch, 1));
    // A failed Seek leaves cSeek alone, so after "ab" is found and "abx" is not, the next
    // character is added to "ab". Without a seek block Seek returns false at once and the
    // character goes to the control.
    return Seek(Value(seek)) ? Value(0LL) : passOnChar(key, flags);
}

Value TXBrowse::KeyChar(long long key, long long flags) {
    xb::Ref<xb::Object> hold(this);
    // Read and reset in one step, so the owner's decision covers one character only. Dropped ends
    // the key here, before even bKeyChar hears it. Any value other than No still lets the key
    // seek, but keeps it from opening an edit.
    const CharTaken taken = std::exchange(charTaken_, CharTaken::No);
    if (taken == CharTaken::Dropped) return Value(0LL);
    TXBrwColumn* c = displayed(number(nColSel.value(), 1));
    const bool mayEditCell = taken == CharTaken::No;
    // Escape is used up here whether or not the parent is a dialog, and the key block below does
    // not hear it.
    if (key == vk::Escape) {
        if (TWindow* p = parent(); isDialogWindow(p)) sendTo(*p, "End", {});
        return Value(0LL);
    }
    Value answer(0LL);
    if (key == vk::Return)
        enterKey(c, mayEditCell);
    else if (key == 18) // Ctrl+R
        PageUp(Value());
    else if (key == 3) // Ctrl+C
        PageDown(Value());
    else if (startsCellEdit(c, mayEditCell, key))
        c->Edit(Value(key));
    else if (key == vk::Back || (key >= 32 && key < 256))
        answer = seekKey(key, flags);
    else
        answer = passOnChar(key, flags);
    // The grid's own key block hears every key once, here, with the grid as its third argument.
    if (bKeyChar.value().isBlock()) {
        Value heard = evaluate(bKeyChar.value(), {Value(key), Value(flags), self(this)});
        // The block's answer counts only when the handling above gave nil, which only the keys
        // passed on to the control can do; the others answer 0.
        if (answer.isNil()) answer = heard;
    }
    return answer;
}

// True when the text was found or cleared, false without a seek block or when nothing matches.
// seekKey relies on this to decide whether the character goes on.
bool TXBrowse::Seek(const Value& text) {
    xb::Ref<xb::Object> hold(this);
    if (!bSeek.value().isBlock()) return false;
    // Open edits are closed while the grid is still on their record, before the seek block can
    // move it.
    endEdits();
    const Text wanted = text.isText() ? text.text() : Text();
    auto showSeek = [this](const Text& shown) {
        if (auto* label = asWindow(oSeek.value())) label->SetText(shown);
    };
    // Clearing the text moves no record: the grid stays where the last seek left it.
    if (wanted.empty()) {
        cSeek = Value(Text());
        showSeek(Text());
        return true;
    }
    // Taken before the seek block runs, since that block may move the record even when it finds
    // nothing; the mark then brings it back.
    const Value mark = evalBlock(bBookMark, {});
    const long long before = KeyNo();
    const long long top = before - number(nRowSel.value(), 1) + 1;
    if (!truth(evalBlock(bSeek, {Value(wanted)}))) {
        evalBlock(bBookMark, {mark});
        beep();
        return false;
    }
    cSeek = Value(wanted);
    showSeek(wanted);
    const long long now = KeyNo();
    if (now >= top && now < top + RowCount())
        nRowSel = Value(now - top + 1);
    else
        nRowSel = Value(1LL);
    changed();
    Refresh(Value(false));
    return true;
}

// --- the mouse ---

long long TXBrowse::MouseAtHeader(long long row) {
    // A header of height 0 is never hit, so row 0 then belongs to the data.
    return HeaderHeight() > 0 && row >= 0 && row < HeaderHeight() ? 1 : 0;
}

long long TXBrowse::MouseAtFooter(long long row) {
    return FooterHeight() > 0 && row >= FooterRow() ? 1 : 0;
}

// The display position of the column under a pixel column, 0 left of the columns, -1 past them.
long long TXBrowse::MouseColPos(long long col) {
    if (col < recordSelectorWidth()) return 0;
    for (long long pos : snapshot.columns) {
        const long long x = ColPos(pos);
        TXBrwColumn* c = displayed(pos);
        // The right border is excluded, so a pixel where two columns meet belongs to the
        // right-hand one.
        if (c && col >= x && col < x + c->width()) return pos;
    }
    return -1;
}

// The screen line under a pixel row, 0 when it is outside the rows drawn.
long long TXBrowse::MouseRowPos(long long row) {
    // At least 1, as the height is a divisor below.
    const long long h = std::max(1LL, number(nRowHeight.value(), 20));
    if (row < FirstRow()) return 0;
    const long long line = (row - FirstRow()) / h + 1;
    return line <= static_cast<long long>(snapshot.rows.size()) ? line : 0;
}

bool TXBrowse::HorzLine(long long row) {
    const long long h = std::max(1LL, number(nRowHeight.value(), 20));
    if (row <= FirstRow()) return false;
    // Distance below the top of the line. For a height of 20, the values 0, 1, 18 and 19 count as
    // on the dividing line.
    const long long inside = (row - FirstRow()) % h;
    return inside <= 1 || inside >= h - 2;
}

// Starts whatever the press means and notes it in nCaptured for MouseMove and LButtonUp: 1 a
// header held, 2 the footer, 3 a column being sized, 4 a row being sized, 0 nothing.
Value TXBrowse::LButtonDown(long long row, long long col, long long flags) {
    xb::Ref<xb::Object> hold(this);
    if (focusedWindow() != handle()) SetFocus();
    // With the mouse captured, the moves and the release reach the grid even outside its window,
    // so a drag is ended there.
    captureMouse(handle());
    dragX_ = col;
    if (MouseAtHeader(row)) {
        // An edge of a column that may be sized, else the header itself.
        for (long long pos : snapshot.columns) {
            TXBrwColumn* c = displayed(pos);
            if (!c) continue;
            const long long edge = ColPos(pos) + c->width();
            // Edges are tried before the header, since these pixels lie over a header too: an edge
            // at 120 is taken from 117 to 123.
            if (truth(c->lAllowSizing.value(), true) && std::llabs(col - edge) <= kEdgeSlack) {
                resizeCol_ = pos;
                nCaptured = Value(3LL);
                return Value(0LL);
            }
        }
        dragFrom_ = MouseColPos(col);
        nCaptured = Value(dragFrom_ > 0 ? 1LL : 0LL);
        if (TXBrwColumn* c = dragFrom_ > 0 ? displayed(dragFrom_) : nullptr) oCapCol = self(c);
        return Value(0LL);
    }
    if (MouseAtFooter(row)) {
        nCaptured = Value(2LL);
        if (TXBrwColumn* c = displayed(MouseColPos(col)))
            c->FooterLButtonDown(Value(row), Value(col), Value(flags));
        return Value(0LL);
    }
    // Rows are sized only from the record selector strip; on the cells, the same dividing lines
    // just select.
    if (truth(lAllowRowSizing.value(), true) && col < recordSelectorWidth() && HorzLine(row)) {
        nCaptured = Value(4LL);
        return Value(0LL);
    }
    const long long line = MouseRowPos(row);
    if (line == 0) return Value(0LL);
    endPendingWork();
    const long long moved = Skip(line - number(nRowSel.value(), 1));
    nRowSel = Value(number(nRowSel.value(), 1) + moved);
    // A click beside the columns gives 0 or -1 and keeps the current column while still changing
    // the row.
    if (long long pos = MouseColPos(col); pos > 0) nColSel = Value(pos);
    if (number(nMarqueeStyle.value(), 2) == 6) {
        if (flags & mk::Control)
            Select(2);
        else if (flags & mk::Shift)
            Select(3);
        else {
            aSelected = Value(xb::Array{});
            Select(1);
        }
    }
    changed();
    Refresh(Value(false));
    // Runs last, so the block sees the new row, column and selection.
    if (bLClicked.value().isBlock())
        evaluate(bLClicked.value(), {Value(row), Value(col), Value(flags), self(this)});
    return Value(0LL);
}

Value TXBrowse::LButtonUp(long long row, long long col, long long flags) {
    xb::Ref<xb::Object> hold(this);
    captureMouse(0);
    const long long captured = number(nCaptured.value());
    // Cleared before any block runs, so mouse messages handled while a block is busy are not taken
    // for part of this drag.
    nCaptured = Value(0LL);
    oCapCol = Value();
    if (captured == 3) {
        if (TXBrwColumn* c = displayed(resizeCol_)) {
            // The new width runs from the column's left side to the mouse: a column at 100
            // released at 180 is 80 wide. Anything under 10 becomes 10, which leaves an edge to
            // grab again.
            c->nWidth = Value(std::max(10LL, col - ColPos(resizeCol_)));
            Refresh(Value(false));
        }
        resizeCol_ = 0;
    } else if (captured == 4) {
        nRowHeight = Value(std::max(20LL, row - FirstRow()));
        // Taller rows mean fewer lines, so the selected line is pulled back onto the last one that
        // fits.
        const long long rows = RowCount();
        if (number(nRowSel.value(), 1) > rows) nRowSel = Value(rows);
        VSetRange();
        Refresh(Value(false));
    } else if (captured == 1) {
        endHeaderDrag();
        const long long to = MouseColPos(col);
        TXBrwColumn* c = displayed(dragFrom_);
        // A drag needs both another column and more than the slack. When swapping is not allowed
        // such a drag does nothing; it does not fall through to the header's click block.
        if (to > 0 && to != dragFrom_ && std::llabs(col - dragX_) > kEdgeSlack) {
            if (truth(lAllowColSwapping.value(), true)) {
                SwapCols(Value(dragFrom_), Value(to), Value(true));
                nColSel = Value(to);
                Refresh(Value(false));
            }
        } else if (c && c->bLClickHeader.value().isBlock()) {
            Value col_ = self(c);
            evalWith(c->bLClickHeader.value(), {Value(row), Value(col), Value(flags), col_});
            Refresh(Value(false));
        }
        dragFrom_ = 0;
    } else if (bLButtonUp.value().isBlock()) {
        evaluate(bLButtonUp.value(), {Value(row), Value(col), Value(flags)});
    }
    return Value(0LL);
}

Value TXBrowse::MouseMove(long long row, long long col, long long flags) {
    if (number(nCaptured.value()) == 3) {
        if (TXBrwColumn* c = displayed(resizeCol_)) {
            // The same width as LButtonUp sets, so the size shown while dragging is the one kept.
            // Here the window is only repainted; the full Refresh waits for the release.
            c->nWidth = Value(std::max(10LL, col - ColPos(resizeCol_)));
            invalidate(handle());
        }
        return Value(0LL);
    }
    if (number(nCaptured.value()) == 1) {
        // A header taken far enough is being dragged: its image follows the mouse.
        if (dragFrom_ > 0 && truth(lAllowColSwapping.value(), true) &&
            std::llabs(col - dragX_) > kEdgeSlack) {
            beginHeaderDrag(col);
            moveHeaderDrag(col);
        }
        return Value(0LL);
    }
    // While the footer is held or a row is being sized, no tip is started and the control does not
    // see the move.
    if (number(nCaptured.value()) != 0) return Value(0LL);
    // Windows can send a mouse move without any movement; comparing positions keeps such a message
    // from hiding the tip or restarting its wait.
    if (row != mouseRow_ || col != mouseCol_) {
        mouseRow_ = row;
        mouseCol_ = col;
        if (tipShown_) {
            DestroyToolTip();
            oToolTip = Value();
            tipShown_ = false;
        }
        // Setting a timer again under the same id restarts it, so each real move begins the 200 ms
        // anew and the tip waits for the mouse to rest.
        setTimer(handle(), kTipTimer, 200);
    }
    return TControl::MouseMove(row, col, flags);
}

Value TXBrowse::Timer(long long id, long long lParam) {
    if (id != kTipTimer) return TControl::Timer(id, lParam);
    // Windows timers repeat, so this one is stopped first and the tip is checked once for each
    // rest.
    killTimer(handle(), kTipTimer);
    CheckToolTip();
    return Value(0LL);
}

// The tool tip of the cell under a still mouse: the column's cToolTip, else the cell's text when
// it does not fit.
void TXBrowse::CheckToolTip() {
    const long long pos = MouseColPos(mouseCol_), line = MouseRowPos(mouseRow_);
    TXBrwColumn* c = pos > 0 ? displayed(pos) : nullptr;
    if (!c) return;
    Value tip = c->cToolTip.value();
    // Only a nil cToolTip falls back to the cell's text; any other value that is neither text nor
    // a block shows no tip.
    if (tip.isNil() && line > 0) {
        std::size_t at = 0;
        // Finds the index of the column in the snapshot, which is also the index of its cell in
        // each snapshot row.
        for (; at < snapshot.columns.size() && snapshot.columns[at] != pos; ++at) {
        }
        if (at < snapshot.columns.size()) {
            const Text& text = snapshot.rows[std::size_t(line - 1)][at].text;
            // 6 pixels are kept off the width: in a column 80 wide, text wider than 74 gets a tip.
            if (textWidth(windowFont(handle()), text) > c->width() - 6) tip = Value(text);
        }
    }
    if (!tip.isText() && !tip.isBlock()) return;
    oToolTip = ShowToolTip(Value(mouseRow_ + 20), Value(mouseCol_), tip);
    tipShown_ = true;
}

Value TXBrowse::NcMouseMove(long long hitTest, long long x, long long y) {
    // The mouse has left the client area, where MouseMove would have removed the tip.
    if (tipShown_) {
        DestroyToolTip();
        oToolTip = Value();
        tipShown_ = false;
    }
    return TControl::NcMouseMove(hitTest, x, y);
}

Value TXBrowse::LDblClick(long long row, long long col, long long flags) {
    xb::Ref<xb::Object> hold(this);
    TXBrwColumn* c = displayed(MouseColPos(col));
    if (MouseAtHeader(row)) {
        if (c && c->bLDClickHeader.value().isBlock())
            evalWith(c->bLDClickHeader.value(), {Value(row), Value(col), Value(flags), self(c)});
        return Value(0LL);
    }
    const long long line = MouseRowPos(row);
    // The cell is acted on only when the click is on the selected line; other places, such as
    // below the rows or beside the columns, go to the grid's own block.
    if (!c || line != number(nRowSel.value(), 1))
        return evaluate(bLDblClick.value(), {Value(row), Value(col), Value(flags)});
    // An editable column wins over its bLDClickData block, and the grid's bLDblClick is the last
    // resort.
    if (c->IsEdit())
        c->Edit(Value());
    else if (c->bLDClickData.value().isBlock())
        evalWith(c->bLDClickData.value(), {Value(row), Value(col), Value(flags), self(c)});
    else
        evaluate(bLDblClick.value(), {Value(row), Value(col), Value(flags)});
    return Value(0LL);
}

Value TXBrowse::RButtonDown(long long row, long long col, long long flags) {
    xb::Ref<xb::Object> hold(this);
    const long long pos = MouseColPos(col);
    // Left of the columns there is no column to ask: the strip's header part opens the column menu
    // if hiding is allowed, and everything else goes to bRClicked.
    if (pos == 0) {
        if (MouseAtHeader(row) && truth(lAllowColHiding.value(), true)) {
            SetColumns(Value(row), Value(col));
            return Value(0LL);
        }
        return evaluate(bRClicked.value(), {Value(row), Value(col), Value(flags), self(this)});
    }
    TXBrwColumn* c = displayed(pos);
    if (MouseAtHeader(row)) {
        // A header block of the column replaces the column menu.
        if (c && c->bRClickHeader.value().isBlock())
            evalWith(c->bRClickHeader.value(), {Value(row), Value(col), Value(flags), self(c)});
        else if (truth(lAllowColHiding.value(), true))
            SetColumns(Value(row), Value(col));
        return Value(0LL);
    }
    if (MouseAtFooter(row)) {
        if (c && c->bRClickFooter.value().isBlock())
            evalWith(c->bRClickFooter.value(), {Value(row), Value(col), Value(flags), self(c)});
        return Value(0LL);
    }
    if (const long long line = MouseRowPos(row); line > 0) {
        // As with the left button, pending work is ended before the record moves, and the clicked
        // cell becomes current before bRClickData runs. The rows in aSelected are left alone.
        endPendingWork();
        nRowSel = Value(number(nRowSel.value(), 1) + Skip(line - number(nRowSel.value(), 1)));
        if (pos > 0) nColSel = Value(pos);
        changed();
        Refresh(Value(false));
    }
    if (c && c->bRClickData.value().isBlock())
        evalWith(c->bRClickData.value(), {Value(row), Value(col), Value(flags), self(c)});
    return Value(0LL);
}

Value TXBrowse::MouseWheel(long long keys, long long delta, long long x, long long y) {
    const bool page = (keys & 16) != 0;
    // One row or page per message, whatever the size of delta; only its sign counts.
    if (delta > 0)
        page ? PageUp(Value()) : GoUp();
    else if (delta < 0)
        page ? PageDown(Value()) : GoDown();
    TControl::MouseWheel(keys, delta, x, y);
    return Value(0LL);
}

// The pop-up menu of the columns, each checked while it shows; choosing one shows or hides it.
void TXBrowse::SetColumns(const Value& row, const Value& col) {
    std::vector<MenuItem> items;
    for (long long i = 1; i <= columnCount(); ++i) {
        TXBrwColumn* c = column(i);
        if (!c) continue;
        Text header = c->cHeader.value().isText() ? c->cHeader.value().text().trimmed() : Text();
        // The id is the column's place among all columns, hidden ones included, and not its
        // display position, so HandleEvent can look it up with column(w). A column with a blank
        // header is listed by that number.
        items.push_back(MenuItem{int(i), header.empty() ? Text(std::to_string(i)) : header,
                                 !truth(c->lHide.value()), false});
    }
    // The click arrives in window coordinates, while the menu is placed on the screen.
    const Point at = clientToScreen(handle(), Point{int(number(col)), int(number(row))});
    popupMenu(handle(), items, at, kColumnMenu);
}

Value TXBrowse::HandleEvent(long long message, long long w, long long l) {
    switch (unsigned(message)) {
    case kColumnMenu:
        // The id is checked against the columns before a block is asked for; the block returned by
        // GENMENUBLOCK then does the showing or hiding.
        if (TXBrwColumn* c = column(w)) {
            Value toggle = callWith("GENMENUBLOCK", {aCols.value(), Value(w)});
            if (toggle.isBlock()) toggle.block()(Args());
            (void)c;
        }
        return Value(0LL);
    case wm::LButtonDblClk:
        // The row is in the high word of l and the column in the low word; w carries the key
        // flags.
        return LDblClick(highWord(l), lowWord(l), w);
    case wm::RButtonDown:
        return RButtonDown(highWord(l), lowWord(l), w);
    default:
        return TControl::HandleEvent(message, w, l);
    }
}

// Blanks the current cell (before an edit that erases it).
Value TXBrowse::EraseData() {
    // Only the snapshot's text is emptied and repainted. The record itself is not written, and a
    // line or column that is not in the snapshot changes nothing.
    const long long line = number(nRowSel.value(), 1), pos = number(nColSel.value(), 1);
    if (line >= 1 && line <= static_cast<long long>(snapshot.rows.size()))
        for (std::size_t i = 0; i < snapshot.columns.size(); ++i)
            if (snapshot.columns[i] == pos) snapshot.rows[std::size_t(line - 1)][i].text = Text();
    invalidate(handle());
    return Value();
}

} // namespace ui
