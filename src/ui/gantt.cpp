// TGantt: creation, painting, the month grid, the rubber shapes and the mouse.
#include "ui/gantt.h"

#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "ui/tool_tip.h"
#include "ui/values.h"

#include <algorithm>
#include <cstdio>

namespace ui {

using namespace kit;

namespace {

// Cursors, as Windows numbers them. The link cursor and the move cursor have no picture of their
// own here: the cross and the four-way arrow stand for them.
constexpr int kArrow = 32512, kLinkCursor = 32515, kMoveCursor = 32646, kSizeWE = 32644, kHand = 32649;
// Drawing a shape twice in this mode restores the pixels beneath, which is how the rubber shapes
// are taken away.
constexpr int kXorMode = 7;
constexpr long long kGrey = 0x808080;    // the rubber pen, RGB 128, 128, 128
constexpr long long kTipBack = 15823930; // the tip's pane
constexpr int kHandle = 5;               // pixels right of a bar that start a link

// One entry of aItems in pixels of the control; in the script's array the order is top, left,
// bottom, right, colour.
struct Bar {
    long long top = 0, left = 0, bottom = 0, right = 0;
    Value colour;
};

// Forgiving on purpose: a missing or non-numeric edge counts as 0, a value that is no array gives
// a bar of zeros, and without a fifth element the colour stays empty.
Bar barOf(const Value& v) {
    Bar b;
    if (!v.isArray()) return b;
    const xb::Array& a = v.array();
    auto at = [&](std::size_t i) { return i < a.size() ? number(a[i]) : 0; };
    b.top = at(0);
    b.left = at(1);
    b.bottom = at(2);
    b.right = at(3);
    if (a.size() > 4) b.colour = a[4];
    return b;
}

// The way back from barOf. It writes five elements, so anything a script kept beyond the fifth is
// lost when a bar is stored again.
Value barValue(const Bar& b) {
    return Value(xb::Array{Value(b.top), Value(b.left), Value(b.bottom), Value(b.right), b.colour});
}

// Zero for a value that is no object; callers read a zero handle as no brush, font or pen.
long long memberOf(const Value& object, std::string_view member) {
    return object.isObject() ? number(object.object()->get(xb::runtime().symbol(member))) : 0;
}

// The companion list: an object, or a block that answers it.
Value companion(const Value& v) {
    if (v.isBlock()) return v.block()(xb::Args());
    return v;
}

// The list beside the bars is told of a press or a double click 32 pixels lower, at its column 40,
// so that it selects the line beside the bar. A press reaches it as a whole click, released at
// once: a list takes the mouse while its button is down, and the drag that follows is the chart's.
void tellCompanion(const Value& lbx, std::string_view method, long long row, long long col, long long flags) {
    Value list = companion(lbx);
    if (!list.isObject()) return;
    sendTo(*list.object(), method, {Value(row), Value(col), Value(flags)});
    if (method == "LButtonDown") sendTo(*list.object(), "LButtonUp", {Value(row), Value(col), Value(flags)});
}

} // namespace

// --- creation ---

Value TGantt::New(Args a) {
    // The arguments in order: bounds (0 to 3), owner (4), border, vertical and horizontal scroll
    // bar (5 to 7), text and pane colour (8, 9), then the blocks bChange, bPressed and bLbx. The
    // border is on unless refused.
    setBounds(number(a[0]), number(a[1]), number(a[2], 100), number(a[3], 100));
    SetColor(Value(number(a[8], 0)), Value(number(a[9], 16777215)), Value());
    bChange = a[10];
    bPressed = a[11];
    bLbx = a[12];
    cToolTip = Value(Text());
    makePen();
    std::uint32_t style = ws::Child | ws::Visible | ws::TabStop;
    if (truth(a[5], true)) style |= ws::Border;
    if (truth(a[6])) style |= ws::VScroll;
    if (truth(a[7])) style |= ws::HScroll;
    place(a[4], "TGANTT", style);
    return self(this);
}

// Takes over a control through TControl::Redefine, which gets the first two arguments; colours and
// blocks follow in the order New has them. The pen, class name and style are set before that call.
Value TGantt::RedefineGantt(Args a) {
    setBounds(0, 0, 100, 100);
    SetColor(Value(number(a[2], 0)), Value(number(a[3], 16777215)), Value());
    bChange = a[4];
    bPressed = a[5];
    bLbx = a[6];
    cToolTip = Value(Text());
    makePen();
    kitClass_ = "TGANTT";
    nStyle = Value(static_cast<long long>(ws::Child | ws::Visible | ws::TabStop | ws::Border));
    return TControl::Redefine(a[0], a[1]);
}

// Drops an earlier pen first, so that a repeated call does not leave one behind.
void TGantt::makePen() {
    dropPen();
    hTrazoPen = createPen(0, 1, Colour(kGrey));
}

void TGantt::dropPen() {
    if (hTrazoPen()) deleteObject(hTrazoPen());
    // Zeroed so that End followed by Destroy deletes the pen once.
    hTrazoPen = 0;
}

Value TGantt::Destroy() {
    dropPen();
    return TControl::Destroy();
}

Value TGantt::End(Args a) {
    // Keeps the object alive until End is done with it.
    xb::Ref<xb::Object> hold(this);
    dropPen();
    if (!isWindow(handle())) return Value(true);
    return TControl::End(a);
}

// --- drawing ---

template <typename F> void TGantt::onDc(F&& draw) {
    // During a paint the paint's own device context is used; at other times one is fetched and
    // given back. Drawing methods go through here so that scripts can call them from bPainted as
    // well as outside it.
    if (paintDc_) {
        draw(Dc(paintDc_));
        return;
    }
    Dc dc = Dc(number(GetDC()));
    if (dc) draw(dc);
    ReleaseDC();
}

Value TGantt::EraseBkGnd(const Value&) {
    return Value(1LL); // Paint covers the whole control
}

// Draws from back to front: pane, month grid, bars, the script's bPainted, then a rubber shape in
// progress. Does nothing outside a paint.
Value TGantt::Paint() {
    if (!paintDc_) return Value(0LL);
    xb::Ref<xb::Object> hold(this);
    const Dc dc = Dc(paintDc_);
    const Rect all = clientRect(handle());
    if (GdiObject brush = memberOf(oBrush.value(), "hBrush"))
        fillRectWithBrush(dc, all, brush);
    else
        fillRect(dc, all, Colour(number(nClrPane.value(), 0xFFFFFF)));
    if (lGridMonth()) GridMonth(Value(static_cast<long long>(dc)));
    const xb::Array bars = aItems();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar b = barOf(bars[i]);
        fillRect(dc, Rect{int(b.top), int(b.left), int(b.bottom), int(b.right)}, Colour(number(b.colour)));
    }
    evaluate(bPainted.value(), {hDC.value(), cPS.value(), self(this)});
    // The block may have closed the window or ended the paint, and then dc must not be used again.
    if (!isWindow(handle()) || !paintDc_) return Value(0LL);
    // A rubber shape that shows is drawn again over what was painted, so that it still shows and
    // the next drawing of it still takes it away.
    if (rectShown_) drawRubberRect(dc);
    if (lineShown_) drawRubberLine(dc);
    return Value(0LL);
}

// Draws the day numbers and lines on the device context given, or on one from onDc when the
// argument is no number or zero.
void TGantt::GridMonth(const Value& dcValue) {
    auto draw = [&](Dc dc) {
        const int width = int(nWidth({}));
        const int height = int(nHeight({}));
        // Whole pixels per day: a width of 320 gives 10, with lines at 10 to 300, and the last day
        // takes the 20 pixels left over.
        const int day = width / 31;
        moveTo(dc, 0, 18);
        lineTo(dc, width, 18);
        for (int k = 1; k <= 30; ++k) {
            moveTo(dc, k * day, 0);
            lineTo(dc, k * day, height);
        }
        GdiObject font = memberOf(oFont.value(), "hFont");
        GdiObject was = font ? selectObject(dc, font) : 0;
        const int mode = setBackMode(dc, 1);
        const Colour text = setTextColour(dc, Colour(number(nClrText.value())));
        for (int k = 1; k <= 31; ++k) {
            // Room for two digits and the closing zero, which is enough for 1 to 31.
            char number[4];
            std::snprintf(number, sizeof number, "%2d", k);
            textOut(dc, (k - 1) * day + 7, 3, Text(number));
        }
        // The text colour, back mode and font go back as they were, because bars and bPainted
        // still draw on this device context.
        setTextColour(dc, text);
        setBackMode(dc, mode);
        if (was) selectObject(dc, was);
    };
    if (dcValue.isNumber() && dcValue.integer())
        draw(Dc(dcValue.integer()));
    else
        onDc(draw);
}

void TGantt::Display() {
    Refresh(Value(false));
}

// Fills a rectangle at once and, if item is 1 or more, also records it in aItems so that later
// paints show it.
void TGantt::FillRect(const Value& rect, Value brush, const Value& item) {
    const Bar shape = barOf(rect);
    onDc([&](Dc dc) {
        if (GdiObject b = memberOf(brush, "hBrush"))
            fillRectWithBrush(dc, Rect{int(shape.top), int(shape.left), int(shape.bottom), int(shape.right)},
                              b);
    });
    if (!item.isNumber() || item.integer() < 1) return;
    // A bar keeps the colour it had; a new one takes the brush's, so that painting shows it as it
    // was filled here.
    xb::Array bars = aItems();
    const std::size_t n = std::size_t(item.integer());
    Bar b = shape;
    const Value brushColour = Value(memberOf(brush, "nRGBColor"));
    // A number past the end adds one bar at the end, whatever the number: with three bars, item 9
    // becomes the fourth.
    if (n <= bars.size()) {
        const Value kept = barOf(bars[n - 1]).colour;
        b.colour = kept.isNumber() ? kept : brushColour;
        bars[n - 1] = barValue(b);
    } else {
        b.colour = brushColour;
        bars.append(barValue(b));
    }
    aItems = bars;
}

// Draws straight to the device context and records nothing, so the next Paint wipes it unless
// bPainted draws it again. Without a pen handle the context's current pen is used. Rectang works
// the same way.
void TGantt::Line(long long top, long long left, long long bottom, long long right, Value pen) {
    onDc([&](Dc dc) {
        GdiObject p = memberOf(pen, "hPen");
        GdiObject was = p ? selectObject(dc, p) : 0;
        moveTo(dc, int(left), int(top));
        lineTo(dc, int(right), int(bottom));
        if (was) selectObject(dc, was);
    });
}

void TGantt::Rectang(long long top, long long left, long long bottom, long long right, Value pen) {
    onDc([&](Dc dc) {
        GdiObject p = memberOf(pen, "hPen");
        GdiObject was = p ? selectObject(dc, p) : 0;
        rectangle(dc, Rect{int(top), int(left), int(bottom), int(right)});
        if (was) selectObject(dc, was);
    });
}

// Draws or takes away, depending on what is there already. The hollow brush leaves the bars inside
// the frame alone, and it is selected out before it is deleted, as a brush in use cannot be
// deleted.
void TGantt::drawRubberRect(Dc dc) {
    iRop = setDrawMode(dc, kXorMode);
    GdiObject hollow = createHollowBrush();
    GdiObject wasBrush = selectObject(dc, hollow);
    hOldPen = selectObject(dc, hTrazoPen());
    rectangle(dc, Rect{int(nRow1()), int(nCol1()), int(nRow2()), int(nCol2())});
    selectObject(dc, hOldPen());
    selectObject(dc, wasBrush);
    deleteObject(hollow);
    setDrawMode(dc, int(iRop()));
}

void TGantt::drawRubberLine(Dc dc) {
    iRop = setDrawMode(dc, kXorMode);
    hOldPen = selectObject(dc, hTrazoPen());
    moveTo(dc, int(nColi1()), int(nRowi1()));
    lineTo(dc, int(nColi2()), int(nRowi2()));
    selectObject(dc, hOldPen());
    setDrawMode(dc, int(iRop()));
}

// A switch: the first call shows the frame and the second takes it away. That holds only if the
// corners are unchanged in between, so callers hide the shape before they move it. DibLine follows
// the same rule.
void TGantt::DibRect() {
    onDc([&](Dc dc) { drawRubberRect(dc); });
    rectShown_ = !rectShown_;
}

void TGantt::DibLine() {
    onDc([&](Dc dc) { drawRubberLine(dc); });
    lineShown_ = !lineShown_;
}

// --- the mouse ---

long long TGantt::barAt(long long row, long long col) const {
    // Answers the bar's number from 1, or 0 for none. Where bars overlap, the first in the list
    // wins. The area reaches kHandle pixels past the right edge, for the link handle.
    const xb::Array& bars = aItems();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar b = barOf(bars[i]);
        if (row >= b.top && row <= b.bottom && col >= b.left && col <= b.right + kHandle)
            return static_cast<long long>(i) + 1;
    }
    return 0;
}

void TGantt::showCursorFor(long long row, long long col) {
    const long long n = barAt(row, col);
    int cursor = kArrow;
    if (n) {
        const Bar b = barOf(aItems()[std::size_t(n - 1)]);
        // For a bar from 100 to 150, columns 100 to 102 and 147 to 150 show the sizing cursor; the
        // rest, with the handle up to 155, shows the hand.
        const bool onEnd = col <= b.left + 2 || (col >= b.right - 3 && col <= b.right);
        cursor = onEnd ? kSizeWE : kHand;
    }
    setCursorShape(handle(), cursor);
}

// The companion list hears of the press first. Its script may close this window, so that is
// checked before a bar is looked up. On a bar, the press starts either a link or a drag, told
// apart later by lCaptuPre and lCaptured.
Value TGantt::LButtonDown(long long row, long long col, long long flags) {
    xb::Ref<xb::Object> hold(this);
    if (!bLbx.value().isNil()) tellCompanion(bLbx.value(), "LButtonDown", row + 32, 40, flags);
    if (!isWindow(handle())) return Value(0LL);
    const long long n = barAt(row, col);
    nItem = n;
    if (n) {
        const Bar b = barOf(aItems()[std::size_t(n - 1)]);
        // The press point and the bar's edges stay fixed through the drag; each move is worked out
        // from them, so no rounding or skipped message adds up.
        fromRow_ = row;
        fromCol_ = col;
        barLeft_ = b.left;
        barRight_ = b.right;
        // With a right edge at 150, columns 152 to 155 start a link, while 151 still takes hold of
        // the whole bar.
        if (col - b.right >= 2) {
            // The link handle: a line from here to the bar the button is released on.
            nRowi1 = nRowi2 = row;
            nColi1 = nColi2 = col;
            lCaptuPre = true;
            DibLine();
            setCursorShape(handle(), kLinkCursor);
        } else {
            // The left end is tested first, so on a very narrow bar it wins over the right one.
            nLCol = col <= b.left + 2;
            nRCol = !nLCol() && col >= b.right - 3 && col <= b.right; // just past the edge moves it
            if (!nLCol() && !nRCol()) nLCol = nRCol = true;           // inside: both ends move
            setCursorShape(handle(), nLCol() && nRCol() ? kMoveCursor : kSizeWE);
            // The frame stands two pixels above the bar and one below; LButtonUp takes these
            // margins off again.
            nRow1 = b.top - 2;
            nRow2 = b.bottom + 1;
            nCol1 = b.left;
            nCol2 = b.right;
            lCaptured = Value(true);
            DibRect();
        }
    }
    return TControl::LButtonDown(row, col, flags);
}

// Turns a drag of the whole bar into a link: the frame goes, and a line runs from the bar's lower
// right corner to the pointer. nItem must be a valid bar number, which MouseMove has checked.
void TGantt::startLink(long long row, long long col) {
    if (rectShown_) DibRect();
    lCaptured = Value(false);
    const Bar b = barOf(aItems()[std::size_t(nItem() - 1)]);
    nRowi1 = b.bottom;
    nColi1 = b.right;
    nRowi2 = row;
    nColi2 = col;
    lCaptuPre = true;
    DibLine();
    setCursorShape(handle(), kArrow);
}

// Three cases in turn: a bar in hand, a link being drawn, or a plain move that sets the cursor,
// the tip and bMMoved. The first two return early, so neither the tip nor bMMoved runs during
// them.
Value TGantt::MouseMove(long long row, long long col, long long flags) {
    xb::Ref<xb::Object> hold(this);
    const bool moving = truth(lCaptured.value()) && nItem() > 0 && nItem() <= (long long)aItems().size();
    if (moving) {
        const long long dx = col - fromCol_;
        const bool both = nLCol() && nRCol();
        // Leaving the frame upwards or downwards over empty ground, within the bar's first
        // columns, means a link. For a bar at 100 to 150 in rows 20 to 30 the frame spans 18 to
        // 31, so row 40, column 120 starts one, but column 160 goes on moving the bar.
        if (both && (row < nRow1() || row > nRow2()) && barAt(row, col) == 0 && col >= barLeft_ &&
            col <= barRight_) {
            startLink(row, col);
            return Value(0LL);
        }
        // Hidden with the old corners before they change, or the old frame would stay on the
        // screen.
        if (rectShown_) DibRect();
        long long left = barLeft_, right = barRight_;
        if (both) {
            left += dx;
            right += dx;
        } else if (nLCol()) {
            // An end stops one pixel short of the other. For 100 to 150, pulling the left end by
            // 80 gives 149, not 180, and pulling the right end by -80 gives 101.
            left = std::min(barLeft_ + dx, barRight_ - 1);
        } else {
            right = std::max(barRight_ + dx, barLeft_ + 1);
        }
        nCol1 = left;
        nCol2 = right;
        DibRect();
        return Value(0LL);
    }
    if (lCaptuPre()) {
        if (lineShown_) DibLine();
        nRowi2 = row;
        nColi2 = col;
        DibLine();
        const long long target = barAt(row, col);
        // Tells scripts which bar the line is over, 0 for none; this may be the starting bar
        // itself, which LButtonUp rules out.
        nItePre = target;
        setCursorShape(handle(), target ? kLinkCursor : kArrow);
        return Value(0LL);
    }
    showCursorFor(row, col);
    runTipBlock(row, col);
    if (!isWindow(handle())) return Value(0LL);
    if (bMMoved.value().isBlock()) return evaluate(bMMoved.value(), {Value(row), Value(col), Value(flags)});
    return Value(0LL);
}

// bTrovaTIP is expected to set cToolTip, which is read after the block has run. An empty or blank
// text closes the tip, as does having no block.
void TGantt::runTipBlock(long long row, long long col) {
    if (!bTrovaTIP.value().isBlock()) {
        closeToolTip();
        return;
    }
    evaluate(bTrovaTIP.value(), {self(this)});
    if (!isWindow(handle())) return;
    const Value tip = cToolTip.value();
    if (!tip.isText() || tip.text().trimmed().empty()) {
        closeToolTip();
        return;
    }
    // Shown 16 pixels below the pointer's row.
    Value shown = ShowToolTip(Value(row + 16), Value(col), tip);
    if (shown.isObject())
        if (auto* w = dynamic_cast<TWindow*>(shown.object()))
            w->SetColor(Value(0LL), Value(kTipBack), Value());
}

// Ends whichever of the two actions is under way, then lets TControl have the release.
Value TGantt::LButtonUp(long long row, long long col, long long flags) {
    xb::Ref<xb::Object> hold(this);
    closeToolTip();
    if (truth(lCaptured.value())) {
        if (rectShown_) DibRect();
        lCaptured = Value(false);
        const long long n = nItem();
        // A click that moved nothing leaves the bar and bChange alone. The number is checked again
        // because scripts may have shortened aItems during the drag.
        if ((nCol1() != barLeft_ || nCol2() != barRight_) && n > 0 && n <= (long long)aItems().size()) {
            xb::Array bars = aItems();
            Bar b = barOf(bars[std::size_t(n - 1)]);
            b.top = nRow1() + 2;
            b.bottom = nRow2() - 1;
            b.left = nCol1();
            b.right = nCol2();
            bars[std::size_t(n - 1)] = barValue(b);
            // Stored before bChange runs, so the block finds the new edges under nItem.
            aItems = bars;
            Refresh(Value(true));
            evaluate(bChange.value(), {self(this)});
            if (!isWindow(handle())) return Value(0LL);
        }
    } else if (lCaptuPre()) {
        if (lineShown_) DibLine();
        lCaptuPre = false;
        const long long target = barAt(row, col);
        // Releasing on empty ground or on the starting bar makes no link. Otherwise bPressed finds
        // the source in nItem and the target in nItePre, which is cleared once the block is done.
        if (target && target != nItem()) {
            nItePre = target;
            evaluate(bPressed.value(), {self(this)});
            if (!isWindow(handle())) return Value(0LL);
        }
        nItePre = 0;
    }
    return TControl::LButtonUp(row, col, flags);
}

// Drops any drag or link in progress without storing it, then passes the double click to the
// companion list.
Value TGantt::LDblClick(long long row, [[maybe_unused]] long long col, long long flags) {
    xb::Ref<xb::Object> hold(this);
    if (rectShown_) DibRect();
    if (lineShown_) DibLine();
    lCaptured = Value(false);
    lCaptuPre = false;
    if (!bLbx.value().isNil()) tellCompanion(bLbx.value(), "LDblClick", row + 32, 40, flags);
    return Value();
}

Value TGantt::HandleEvent(long long message, long long w, long long l) {
    if (unsigned(message) == fm::LostFocus && truth(lCaptured.value())) {
        // The list kept beside the chart takes the focus when it hears of a press, and the chart's
        // validation then lets go of what it held: the bar in hand stays so until the release.
        xb::Ref<xb::Object> hold(this);
        Value answer = TControl::HandleEvent(message, w, l);
        // The base class may have closed the window, so the drag is taken up again only if it
        // still exists.
        if (isWindow(handle())) lCaptured = Value(true);
        return answer;
    }
    // The row is in the high word of l and the column in the low word. The message still goes on
    // to TControl unless the window was closed.
    if (unsigned(message) == wm::LButtonDblClk) {
        xb::Ref<xb::Object> hold(this);
        LDblClick(highWord(l), lowWord(l), w);
        if (!isWindow(handle())) return Value(0LL);
    }
    return TControl::HandleEvent(message, w, l);
}

} // namespace ui
