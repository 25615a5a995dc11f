// Scroll bars of self-drawn windows and "SCROLLBAR" controls, and scrolling a window's contents.
#include "platform/kit/scroll_bars.h"

#include "platform/kit/messages.h"
#include "platform/kit/qt_side.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace kit {

namespace detail {

namespace {

// With sb::Ctl the handle is the scroll bar itself; otherwise it is a window, whose own bar is
// null until showScrollBar makes it.
QScrollBar* barOf(Handle h, int bar) {
    if (bar == sb::Ctl) return widgetOf<QScrollBar>(h, Kind::ScrollBar);
    Record* r = find(h);
    if (!r) return nullptr;
    return static_cast<QScrollBar*>((bar == sb::Vert ? r->vBar : r->hBar).data());
}

int extent(const QWidget* w) {
    return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
}

// Qt's slider actions as scroll codes (Qt: none, single step add and sub, page step add and sub,
// to minimum, to maximum, move).
int codeOf(int action) {
    static constexpr int codes[] = {-1,         sb::LineDown, sb::LineUp, sb::PageDown,
                                    sb::PageUp, sb::Top,      sb::Bottom, sb::ThumbTrack};
    // Qt's action 2, a single step back, gives LineUp; no action or an unknown one gives -1, which
    // the caller drops.
    return action >= 0 && action < int(std::size(codes)) ? codes[action] : -1;
}

} // namespace

// A bar's steps reach the handler, which sets the new position itself; the thumb follows a drag.
void hookScrollBar(QScrollBar* bar, Handle owner, bool own) {
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, owner, own](int action) {
        int code = codeOf(action);
        if (code < 0) return;
        // Qt has already moved the slider but not yet the value, so this is where the step would
        // lead.
        int position = bar->sliderPosition();
        // Undoes Qt's own step, so that the bar moves when the handler calls setScrollPos. From
        // value 10, a line down reports 11 and leaves the slider at 10.
        if (code != sb::ThumbTrack) bar->setSliderPosition(bar->value());
        Record* r = find(owner);
        if (!r) return;
        // A window's own bar reports to the window with lParam 0. A control reports to its parent
        // with its own handle, or to itself when the parent has no record.
        Handle to = own ? owner : (find(r->parent) ? r->parent : owner);
        bool vertical = bar->orientation() == Qt::Vertical;
        // Comes last: the handler may destroy the window, and nothing here touches the bar or the
        // record afterwards.
        deliver(to, vertical ? wm::VScroll : wm::HScroll, std::uint64_t(makeLong(code, position)),
                own ? 0 : owner);
    });
    // The end of a drag is a separate message with the final position, after the ThumbTrack ones.
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [bar, owner, own] {
        Record* r = find(owner);
        if (!r) return;
        Handle to = own ? owner : (find(r->parent) ? r->parent : owner);
        bool vertical = bar->orientation() == Qt::Vertical;
        deliver(to, vertical ? wm::VScroll : wm::HScroll,
                std::uint64_t(makeLong(sb::ThumbPosition, bar->sliderPosition())), own ? 0 : owner);
    });
}

QSize clientSize(const Record& r) {
    QSize s = r.widget ? r.widget->size() : QSize();
    // isHidden rather than isVisible, so that a bar counts before its window is on screen. A 200
    // by 100 widget with a vertical bar 16 wide leaves 184 by 100.
    if (r.vBar && !r.vBar->isHidden()) s.rwidth() -= extent(r.vBar);
    if (r.hBar && !r.hBar->isHidden()) s.rheight() -= extent(r.hBar);
    // Keeps a window smaller than its bars, or one without a widget, at 0 rather than below.
    return s.expandedTo(QSize(0, 0));
}

// With both bars shown, each stops where the other begins, leaving the corner free. They are
// raised so that child widgets do not cover them.
void layoutScrollBars(Record& r) {
    if (!r.widget) return;
    QSize full = r.widget->size();
    QSize client = clientSize(r);
    if (r.vBar && !r.vBar->isHidden()) {
        r.vBar->setGeometry(client.width(), 0, full.width() - client.width(), client.height());
        r.vBar->raise();
    }
    if (r.hBar && !r.hBar->isHidden()) {
        r.hBar->setGeometry(0, client.height(), client.width(), full.height() - client.height());
        r.hBar->raise();
    }
}

} // namespace detail

using namespace detail;

void showScrollBar(Handle h, int bar, bool show) {
    Record* r = find(h);
    if (!r || !r->widget || (r->kind != Kind::Canvas && r->kind != Kind::Dialog) || bar == sb::Ctl) return;
    QPointer<QWidget>& slot = bar == sb::Vert ? r->vBar : r->hBar;
    // Made on the first show and merely hidden later, so its range and position survive.
    if (!slot && show) {
        auto* b = new QScrollBar(bar == sb::Vert ? Qt::Vertical : Qt::Horizontal, r->widget);
        b->setFocusPolicy(Qt::NoFocus);
        b->setRange(0, 0);
        b->setProperty("brivantWindowBar", true);
        hookScrollBar(b, h, true);
        slot = b;
    }
    if (slot) slot->setVisible(show);
    const std::uint32_t bit = bar == sb::Vert ? ws::VScroll : ws::HScroll;
    // The style bit follows the request, even when there was no bar to hide.
    r->style = show ? r->style | bit : r->style & ~bit;
    // Needs the bar's new visibility, for the layout leaves out hidden bars.
    layoutScrollBars(*r);
}

bool hasScrollBar(Handle h, int bar) {
    QScrollBar* b = barOf(h, bar);
    return b && !b->isHidden();
}

// As on Windows, a window's own bar shows only while it has a range to scroll: an empty range
// (max not above min) takes it away and a real one brings it back. A control keeps showing.
void setScrollRange(Handle h, int bar, int min, int max) {
    QScrollBar* b = barOf(h, bar);
    if (!b) return;
    // A max below min is raised to it, so 0 to -1 becomes the empty range 0 to 0.
    b->setRange(min, std::max(min, max));
    // True when the bar is hidden but needed, or shown but not needed.
    if (bar != sb::Ctl && b->isHidden() == (max > min)) showScrollBar(h, bar, max > min);
}

void setScrollPos(Handle h, int bar, int pos) {
    if (QScrollBar* b = barOf(h, bar)) {
        b->setValue(pos);
        // setValue keeps the position within the range, so the slider takes the resulting value
        // instead of pos.
        b->setSliderPosition(b->value());
    }
}

int scrollPos(Handle h, int bar) {
    QScrollBar* b = barOf(h, bar);
    return b ? b->value() : 0;
}

void setScrollPage(Handle h, int bar, int page) {
    if (QScrollBar* b = barOf(h, bar)) {
        b->setPageStep(std::max(page, 1));
        b->setSingleStep(1);
    }
}

// Shifts the picture and the child windows at once, then asks for a repaint that fills the
// uncovered strip.
void scrollWindow(Handle h, int dx, int dy) {
    Record* r = find(h);
    if (!r || !r->widget || (dx == 0 && dy == 0)) return;
    if (!r->image.isNull()) {
        // Painters still open on the old image must end before it is replaced below.
        endPaintersOn(h);
        QImage moved(r->image.size(), r->image.format());
        moved.fill(toQColor(r->background));
        QPainter p(&moved);
        p.drawImage(dx, dy, r->image);
        p.end();
        r->image = std::move(moved);
    }
    // Moves the outer widget, so that an MDI child goes with its frame. The window's own bars have
    // no record in the table and stay put.
    for (auto& [k, child] : table())
        if (child->alive && child->parent == h && (child->style & ws::Child) && child->outer)
            child->outer->move(child->outer->pos() + QPoint(dx, dy));
    r->invalid = true;
    queuePaint(*r);
}

} // namespace kit
