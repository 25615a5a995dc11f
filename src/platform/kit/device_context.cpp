// Device contexts over images: a self-drawn window's own image, or an image of the context's own.
#include "platform/kit/device_context.h"

#include "platform/kit/device_context_side.h"
#include "platform/kit/gdi_objects.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <map>
#include <memory>
#include <vector>

namespace kit {

using namespace detail;

namespace {

std::map<Dc, Context> contexts;

QImage* targetOf(Context& c) {
    if (c.own) return c.own.get();
    Record* r = find(c.window);
    return r ? &r->image : nullptr;
}

// The context of a handle, ready to paint on (null when there is nothing to paint).
Context* context(Dc dc) {
    auto it = contexts.find(dc);
    if (it == contexts.end()) return nullptr;
    return painterOf(it->second) ? &it->second : nullptr;
}

// The painter of a context that context() answered.
QPainter* painterNow(Context* c) {
    return c->printer ? pagePainter(*c->printer) : c->painter.get();
}

QPen penOf(const Context& c) {
    Gdi* g = gdi(c.pen);
    return g && g->kind == Gdi::Kind::Pen ? g->pen : QPen(Qt::black);
}

QBrush brushOf(const Context& c) {
    Gdi* g = gdi(c.brush);
    return g && g->kind == Gdi::Kind::Brush ? g->brush : QBrush(Qt::white);
}

QRect qRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

std::vector<double> numbers(const Rect& r) {
    return {double(r.top), double(r.left), double(r.bottom), double(r.right)};
}

// A recorded page keeps the call; answers whether it did.
bool recorded(Dc dc, Op op, std::vector<double> n, QByteArray bytes = {}) {
    auto it = contexts.find(dc);
    return it != contexts.end() && record(it->second, op, std::move(n), std::move(bytes));
}

Dc open(Handle window, std::unique_ptr<QImage> own) {
    Context c;
    c.window = window;
    c.own = std::move(own);
    if (Record* r = find(window)) c.font = r->font;
    return openContext(std::move(c));
}

void close(Dc dc) {
    auto it = contexts.find(dc);
    if (it == contexts.end()) return;
    if (it->second.painter && it->second.painter->isActive()) it->second.painter->end();
    contexts.erase(it);
}

// Windows' fixed mapping modes: logical units per inch, and whether y grows upwards.
double unitsPerInch(int mode) {
    switch (mode) {
    case mm::LoMetric:
        return 254;
    case mm::HiMetric:
        return 2540;
    case mm::LoEnglish:
        return 100;
    case mm::HiEnglish:
        return 1000;
    case mm::Twips:
        return 1440;
    default:
        return 0;
    }
}

} // namespace

namespace detail {

Context* findContext(Dc dc) {
    auto it = contexts.find(dc);
    return it == contexts.end() ? nullptr : &it->second;
}

Dc openContext(Context c) {
    Dc dc = nextHandle();
    contexts.emplace(dc, std::move(c));
    return dc;
}

QTransform transformOf(const Context& c) {
    double sx = 1, sy = 1;
    if (double per = unitsPerInch(c.mapMode)) {
        sx = c.dpiX / per;
        sy = -c.dpiY / per;
    } else if (c.mapMode == mm::Isotropic || c.mapMode == mm::Anisotropic) {
        sx = c.windowExt.width() ? double(c.viewportExt.width()) / c.windowExt.width() : 1;
        sy = c.windowExt.height() ? double(c.viewportExt.height()) / c.windowExt.height() : 1;
        if (c.mapMode == mm::Isotropic) {
            const double s = std::min(std::abs(sx), std::abs(sy));
            sx = sx < 0 ? -s : s;
            sy = sy < 0 ? -s : s;
        }
    }
    QTransform map(sx, 0, 0, sy, c.viewportOrg.x() - c.windowOrg.x() * sx,
                   c.viewportOrg.y() - c.windowOrg.y() * sy);
    return c.inner * map;
}

QPainter* painterOf(Context& c) {
    if (c.recording) return nullptr;
    QPainter* p = nullptr;
    if (c.printer) {
        p = pagePainter(*c.printer);
    } else {
        // A window's image can be replaced by a resize: paint on the one it has now.
        QImage* target = targetOf(c);
        if (!target || target->isNull()) return nullptr;
        if (!c.painter) c.painter = std::make_unique<QPainter>();
        // After end() a painter still names its old device: begin again unless it is painting.
        if (!c.painter->isActive() || c.painter->device() != target) {
            if (c.painter->isActive()) c.painter->end();
            // An image takes one painter at a time: another context on the same image (a
            // window's own drawing while it paints) hands it over.
            for (auto& [dc, other] : contexts)
                if (&other != &c && other.painter && other.painter->isActive() &&
                    other.painter->device() == target)
                    other.painter->end();
            c.painter->begin(target);
        }
        p = c.painter.get();
        p->setCompositionMode(c.rop2 == 7   ? QPainter::RasterOp_SourceXorDestination
                              : c.rop2 == 6 ? QPainter::RasterOp_NotDestination
                                            : QPainter::CompositionMode_SourceOver);
    }
    if (p) p->setWorldTransform(transformOf(c));
    return p;
}

bool drawImageOnContext(Dc dc, const QRect& r, const QImage& image) {
    Context* c = findContext(dc);
    if (!c || image.isNull()) return false;
    if (c->recording) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return record(*c, Op::Image,
                      {double(r.top()), double(r.left()), double(r.bottom() + 1), double(r.right() + 1)},
                      png);
    }
    QPainter* p = painterOf(*c);
    if (!p) return false;
    p->drawImage(r, image);
    return true;
}

void endPaintersOn(Handle h) {
    for (auto& [dc, c] : contexts)
        if (c.window == h && !c.own && c.painter && c.painter->isActive()) c.painter->end();
}

} // namespace detail

Dc getDC(Handle h) {
    Record* r = find(h);
    if (!r || r->image.isNull()) {
        if (!r || (r->kind != Kind::Canvas && r->kind != Kind::Dialog)) return 0;
        QSize s = r->widget ? r->widget->size().expandedTo(QSize(1, 1)) : QSize(1, 1);
        r->image = QImage(s, QImage::Format_RGB32);
        r->image.fill(toQColor(r->background));
    }
    return open(h, nullptr);
}

void releaseDC(Handle h, Dc dc) {
    close(dc);
    if (Record* r = find(h); r && r->widget) r->widget->update();
}

Dc beginPaint(Handle h, bool erase) {
    Dc dc = getDC(h);
    if (Record* r = find(h); dc && erase) r->image.fill(toQColor(r->background));
    return dc;
}

void endPaint(Handle h, Dc dc) {
    if (Record* r = find(h)) r->invalid = false;
    releaseDC(h, dc);
}

Dc createMemoryDC(int width, int height) {
    auto image = std::make_unique<QImage>(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image->fill(Qt::white);
    return open(0, std::move(image));
}

void deleteDC(Dc dc) {
    close(dc);
}

GdiObject createPen(int style, int width, Colour colour) {
    GdiObject h = nextHandle();
    Gdi g;
    g.kind = Gdi::Kind::Pen;
    Qt::PenStyle s = style == 1   ? Qt::DashLine
                     : style == 2 ? Qt::DotLine
                     : style == 3 ? Qt::DashDotLine
                     : style == 4 ? Qt::DashDotDotLine
                     : style == 5 ? Qt::NoPen
                                  : Qt::SolidLine;
    g.pen = QPen(toQColor(colour), std::max(width, 1), s);
    gdiTable().emplace(h, std::move(g));
    return h;
}

GdiObject createSolidBrush(Colour colour) {
    GdiObject h = nextHandle();
    Gdi g;
    g.kind = Gdi::Kind::Brush;
    g.brush = QBrush(toQColor(colour));
    gdiTable().emplace(h, std::move(g));
    return h;
}

GdiObject createHollowBrush() {
    GdiObject h = nextHandle();
    Gdi g;
    g.kind = Gdi::Kind::Brush;
    g.brush = QBrush(Qt::NoBrush);
    gdiTable().emplace(h, std::move(g));
    return h;
}

GdiObject selectObject(Dc dc, GdiObject object) {
    auto it = contexts.find(dc);
    Gdi* g = gdi(object);
    if (it == contexts.end() || !g) return 0;
    Context& c = it->second;
    GdiObject* slot = g->kind == Gdi::Kind::Pen ? &c.pen : g->kind == Gdi::Kind::Brush ? &c.brush : &c.font;
    GdiObject was = *slot;
    *slot = object;
    return was;
}

bool deleteObject(GdiObject object) {
    auto it = gdiTable().find(object);
    if (it == gdiTable().end() || it->second.stock) return false;
    gdiTable().erase(it);
    return true;
}

bool isGdiObject(GdiObject object) {
    return gdi(object) != nullptr;
}

Colour setTextColour(Dc dc, Colour colour) {
    auto it = contexts.find(dc);
    if (it == contexts.end()) return 0;
    return std::exchange(it->second.text, colour);
}

Colour setBackColour(Dc dc, Colour colour) {
    auto it = contexts.find(dc);
    if (it == contexts.end()) return 0;
    return std::exchange(it->second.back, colour);
}

int setBackMode(Dc dc, int mode) {
    auto it = contexts.find(dc);
    if (it == contexts.end()) return 0;
    return std::exchange(it->second.mode, mode);
}

int setDrawMode(Dc dc, int mode) {
    auto it = contexts.find(dc);
    if (it == contexts.end()) return 0;
    return std::exchange(it->second.rop2, mode);
}

Colour textColour(Dc dc) {
    auto it = contexts.find(dc);
    return it == contexts.end() ? 0 : it->second.text;
}

Colour backColour(Dc dc) {
    auto it = contexts.find(dc);
    return it == contexts.end() ? 0xFFFFFF : it->second.back;
}

void moveTo(Dc dc, int x, int y) {
    recorded(dc, Op::MoveTo, {double(x), double(y)});
    if (auto it = contexts.find(dc); it != contexts.end()) it->second.at = QPoint(x, y);
}

void lineTo(Dc dc, int x, int y) {
    if (recorded(dc, Op::LineTo, {double(x), double(y)})) return;
    Context* c = context(dc);
    if (!c) return;
    painterNow(c)->setPen(penOf(*c));
    painterNow(c)->drawLine(c->at, QPoint(x, y));
    c->at = QPoint(x, y);
}

void rectangle(Dc dc, const Rect& r) {
    if (recorded(dc, Op::Rectangle, numbers(r))) return;
    Context* c = context(dc);
    if (!c) return;
    painterNow(c)->setPen(penOf(*c));
    painterNow(c)->setBrush(brushOf(*c));
    painterNow(c)->drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
}

void fillRect(Dc dc, const Rect& r, Colour colour) {
    std::vector<double> n = numbers(r);
    n.push_back(colour);
    if (recorded(dc, Op::FillRect, n)) return;
    // FillRect copies whatever the drawing mode, as in Windows.
    if (Context* c = context(dc)) {
        painterNow(c)->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painterNow(c)->fillRect(qRect(r), toQColor(colour));
    }
}

void fillRectWithBrush(Dc dc, const Rect& r, GdiObject brush) {
    auto it = gdiTable().find(brush);
    if (it != gdiTable().end() && it->second.kind == Gdi::Kind::Brush)
        if (Context* rec = findContext(dc); rec && rec->recording) {
            // The brush goes with the call: it need not be the one selected.
            const GdiObject selected = std::exchange(rec->brush, brush);
            record(*rec, Op::FillBrush, numbers(r));
            rec->brush = selected;
            return;
        }
    Context* c = context(dc);
    if (!c || it == gdiTable().end() || it->second.kind != Gdi::Kind::Brush) return;
    painterNow(c)->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painterNow(c)->fillRect(qRect(r), it->second.brush);
}

void frameRect(Dc dc, const Rect& r, Colour colour) {
    std::vector<double> n = numbers(r);
    n.push_back(colour);
    if (recorded(dc, Op::FrameRect, n)) return;
    Context* c = context(dc);
    if (!c) return;
    painterNow(c)->setPen(toQColor(colour));
    painterNow(c)->setBrush(Qt::NoBrush);
    painterNow(c)->drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
}

void ellipse(Dc dc, const Rect& r) {
    if (recorded(dc, Op::Ellipse, numbers(r))) return;
    Context* c = context(dc);
    if (!c) return;
    painterNow(c)->setPen(penOf(*c));
    painterNow(c)->setBrush(brushOf(*c));
    painterNow(c)->drawEllipse(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
}

void polygon(Dc dc, const std::vector<Point>& points) {
    std::vector<double> n;
    for (const Point& p : points) {
        n.push_back(p.x);
        n.push_back(p.y);
    }
    if (!points.empty() && recorded(dc, Op::Polygon, n)) return;
    Context* c = context(dc);
    if (!c || points.empty()) return;
    QPolygon shape;
    for (const Point& p : points)
        shape << QPoint(p.x, p.y);
    painterNow(c)->setPen(penOf(*c));
    painterNow(c)->setBrush(brushOf(*c));
    painterNow(c)->drawPolygon(shape);
}

bool drawPicture(Dc dc, const Rect& r, const xb::Text& path) {
    if (!findContext(dc)) return false;
    QImage picture(QString::fromUtf8(path.view().data(), qsizetype(path.size())));
    if (picture.isNull()) return false;
    QRect at(r.left, r.top, r.right > r.left ? r.width() : picture.width(),
             r.bottom > r.top ? r.height() : picture.height());
    return drawImageOnContext(dc, at, picture);
}

bool drawSystemIcon(Dc dc, int x, int y, int icon) {
    QStyle::StandardPixmap which;
    switch (icon) {
    case 32513:
        which = QStyle::SP_MessageBoxCritical;
        break;
    case 32514:
        which = QStyle::SP_MessageBoxQuestion;
        break;
    case 32515:
        which = QStyle::SP_MessageBoxWarning;
        break;
    case 32516:
        which = QStyle::SP_MessageBoxInformation;
        break;
    default:
        return false;
    }
    if (recorded(dc, Op::Icon, {double(x), double(y), double(icon)})) return true;
    Context* c = context(dc);
    if (!c) return false;
    QPixmap picture = QApplication::style()->standardIcon(which).pixmap(32, 32);
    painterNow(c)->drawPixmap(QRect(x, y, 32, 32), picture);
    return true;
}

void setPixel(Dc dc, int x, int y, Colour colour) {
    auto it = contexts.find(dc);
    if (it == contexts.end() || recorded(dc, Op::SetPixel, {double(x), double(y), double(colour)})) return;
    if (it->second.printer) {
        if (QPainter* p = painterOf(it->second)) p->fillRect(QRect(x, y, 1, 1), toQColor(colour));
        return;
    }
    if (Context* c = context(dc); c && painterNow(c)->isActive()) painterNow(c)->end();
    QImage* t = targetOf(it->second);
    if (t && t->valid(x, y)) t->setPixelColor(x, y, toQColor(colour));
}

Colour getPixel(Dc dc, int x, int y) {
    auto it = contexts.find(dc);
    // Pages are written, not read.
    if (it == contexts.end() || it->second.printer || it->second.recording) return 0xFFFFFFFFu;
    if (Context* c = context(dc); c && painterNow(c)->isActive()) painterNow(c)->end();
    QImage* t = targetOf(it->second);
    return t && t->valid(x, y) ? fromQColor(t->pixelColor(x, y)) : 0xFFFFFFFFu;
}

void floodFill(Dc dc, int x, int y, Colour border) {
    auto it = contexts.find(dc);
    // A fill that follows the pixels drawn cannot be done on a page, which is never read.
    if (it == contexts.end() || it->second.printer || it->second.recording) return;
    Context* c = context(dc);
    if (!c) return;
    QColor fill = brushOf(*c).color();
    painterNow(c)->end();
    QImage* t = targetOf(it->second);
    if (!t || !t->valid(x, y)) return;
    const QRgb stop = toQColor(border).rgb();
    const QRgb paint = fill.rgb();
    if (t->pixel(x, y) == stop || t->pixel(x, y) == paint) return;
    std::vector<QPoint> todo{QPoint(x, y)};
    while (!todo.empty()) {
        QPoint p = todo.back();
        todo.pop_back();
        if (!t->valid(p) || t->pixel(p) == stop || t->pixel(p) == paint) continue;
        t->setPixel(p, paint);
        todo.push_back(p + QPoint(1, 0));
        todo.push_back(p - QPoint(1, 0));
        todo.push_back(p + QPoint(0, 1));
        todo.push_back(p - QPoint(0, 1));
    }
}

namespace {

void prepareText(Context& c) {
    painterNow(&c)->setFont(qtFont(c.font));
    painterNow(&c)->setPen(toQColor(c.text));
    painterNow(&c)->setBackgroundMode(c.mode == 1 ? Qt::TransparentMode : Qt::OpaqueMode);
    painterNow(&c)->setBackground(toQColor(c.back));
}

} // namespace

void textOut(Dc dc, int x, int y, const xb::Text& text) {
    if (recorded(dc, Op::TextOut, {double(x), double(y)},
                 QByteArray(text.view().data(), qsizetype(text.size()))))
        return;
    Context* c = context(dc);
    if (!c) return;
    prepareText(*c);
    QFontMetrics m(painterNow(c)->font());
    QString q = toQt(text);
    QRect box(x, y, m.horizontalAdvance(q), m.height());
    if (c->mode != 1) painterNow(c)->fillRect(box, toQColor(c->back));
    int tenths = fontAttributes(c->font).escapement;
    if (tenths) {
        painterNow(c)->save();
        painterNow(c)->translate(x, y);
        painterNow(c)->rotate(-tenths / 10.0);
        painterNow(c)->drawText(0, m.ascent(), q);
        painterNow(c)->restore();
    } else {
        painterNow(c)->drawText(x, y + m.ascent(), q);
    }
}

int drawText(Dc dc, const Rect& r, const xb::Text& text, unsigned flags) {
    std::vector<double> n = numbers(r);
    n.push_back(flags);
    if (recorded(dc, Op::DrawText, n, QByteArray(text.view().data(), qsizetype(text.size())))) {
        QFontMetrics m(qtFont(findContext(dc)->font));
        return m.boundingRect(qRect(r), Qt::TextWordWrap, toQt(text)).height();
    }
    Context* c = context(dc);
    if (!c) return 0;
    prepareText(*c);
    int align = (flags & 1) ? Qt::AlignHCenter : (flags & 2) ? Qt::AlignRight : Qt::AlignLeft;
    align |= (flags & 4) ? Qt::AlignVCenter : (flags & 8) ? Qt::AlignBottom : Qt::AlignTop;
    if (!(flags & 32)) align |= Qt::TextWordWrap;
    if (flags & 256) align |= Qt::TextDontClip; // Qt clips to the box unless told otherwise
    if (flags & kDrawHotLetters) align |= Qt::TextShowMnemonic;
    QRect box = qRect(r);
    QRect used;
    if (c->mode != 1) painterNow(c)->fillRect(box, toQColor(c->back));
    if (!(flags & 256)) painterNow(c)->setClipRect(box);
    painterNow(c)->drawText(box, align, toQt(text).replace("\r\n", "\n"), &used);
    painterNow(c)->setClipping(false);
    return used.height();
}

void drawFocusRect(Dc dc, const Rect& r) {
    if (recorded(dc, Op::FocusRect, numbers(r))) return;
    Context* c = context(dc);
    if (!c) return;
    // Every other pixel of the outline inverted, so that drawing it again takes it away: white
    // is the colour whose exclusive-or inverts (black would leave the pixels as they are).
    painterNow(c)->setPen(QPen(Qt::white, 1, Qt::DotLine));
    painterNow(c)->setBrush(Qt::NoBrush);
    painterNow(c)->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painterNow(c)->drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
    painterNow(c)->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

Point textExtent(Dc dc, const xb::Text& text) {
    auto it = contexts.find(dc);
    QFontMetrics m(qtFont(it == contexts.end() ? 0 : it->second.font));
    return {m.horizontalAdvance(toQt(text)), m.height()};
}

int pixelsPerInchY(Dc dc) {
    Context* c = findContext(dc);
    return c ? c->dpiY : 96;
}

int setMapMode(Dc dc, int mode) {
    Context* c = findContext(dc);
    if (!c || mode < mm::Text || mode > mm::Anisotropic) return 0;
    return std::exchange(c->mapMode, mode);
}

int mapMode(Dc dc) {
    Context* c = findContext(dc);
    return c ? c->mapMode : 0;
}

namespace {

Point exchangeSize(Dc dc, QSize Context::*member, int cx, int cy) {
    Context* c = findContext(dc);
    if (!c) return {};
    QSize was = std::exchange(c->*member, QSize(cx, cy));
    return {was.width(), was.height()};
}

Point exchangePoint(Dc dc, QPoint Context::*member, int x, int y) {
    Context* c = findContext(dc);
    if (!c) return {};
    QPoint was = std::exchange(c->*member, QPoint(x, y));
    return {was.x(), was.y()};
}

} // namespace

Point setWindowExt(Dc dc, int cx, int cy) {
    return exchangeSize(dc, &Context::windowExt, cx, cy);
}

Point setViewportExt(Dc dc, int cx, int cy) {
    return exchangeSize(dc, &Context::viewportExt, cx, cy);
}

Point setViewportOrg(Dc dc, int x, int y) {
    return exchangePoint(dc, &Context::viewportOrg, x, y);
}

bool drawWindowImage(Dc dc, const Rect& r, Handle window) {
    Record* w = find(window);
    if (!w || !w->outer) return false;
    QApplication::processEvents();
    if (!(w = find(window)) || !w->widget) return false;
    // A self-drawn window shows its image; its children are widgets of their own.
    QImage shot = w->widget->grab().toImage();
    if (shot.isNull()) return false;
    return drawImageOnContext(dc, qRect(r), shot);
}

} // namespace kit
