// Device contexts over images: a self-drawn window's own image, or an image of the context's own.
#include "platform/kit/device_context.h"

#include "platform/kit/gdi_objects.h"

#include <QApplication>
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

struct Context {
    Handle window = 0;
    std::unique_ptr<QImage> own;
    std::unique_ptr<QPainter> painter;
    GdiObject pen = 0;
    GdiObject brush = 0;
    GdiObject font = 0;
    Colour text = 0;
    Colour back = 0xFFFFFF;
    int mode = 2;
    QPoint at;
};

std::map<Dc, Context> contexts;

QImage* targetOf(Context& c) {
    if (c.own) return c.own.get();
    Record* r = find(c.window);
    return r ? &r->image : nullptr;
}

Context* context(Dc dc) {
    auto it = contexts.find(dc);
    if (it == contexts.end()) return nullptr;
    Context& c = it->second;
    // A window's image can be replaced by a resize: paint on the one it has now.
    QImage* target = targetOf(c);
    if (!target || target->isNull()) return nullptr;
    if (!c.painter) c.painter = std::make_unique<QPainter>();
    // After end() a painter still names its old device: begin again unless it is painting.
    if (!c.painter->isActive() || c.painter->device() != target) {
        if (c.painter->isActive()) c.painter->end();
        c.painter->begin(target);
    }
    return &c;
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

Dc open(Handle window, std::unique_ptr<QImage> own) {
    Dc dc = nextHandle();
    Context c;
    c.window = window;
    c.own = std::move(own);
    if (Record* r = find(window)) c.font = r->font;
    contexts.emplace(dc, std::move(c));
    return dc;
}

void close(Dc dc) {
    auto it = contexts.find(dc);
    if (it == contexts.end()) return;
    if (it->second.painter && it->second.painter->isActive()) it->second.painter->end();
    contexts.erase(it);
}

} // namespace

namespace detail {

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

Colour textColour(Dc dc) {
    auto it = contexts.find(dc);
    return it == contexts.end() ? 0 : it->second.text;
}

Colour backColour(Dc dc) {
    auto it = contexts.find(dc);
    return it == contexts.end() ? 0xFFFFFF : it->second.back;
}

void moveTo(Dc dc, int x, int y) {
    if (auto it = contexts.find(dc); it != contexts.end()) it->second.at = QPoint(x, y);
}

void lineTo(Dc dc, int x, int y) {
    Context* c = context(dc);
    if (!c) return;
    c->painter->setPen(penOf(*c));
    c->painter->drawLine(c->at, QPoint(x, y));
    c->at = QPoint(x, y);
}

void rectangle(Dc dc, const Rect& r) {
    Context* c = context(dc);
    if (!c) return;
    c->painter->setPen(penOf(*c));
    c->painter->setBrush(brushOf(*c));
    c->painter->drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
}

void fillRect(Dc dc, const Rect& r, Colour colour) {
    if (Context* c = context(dc)) c->painter->fillRect(qRect(r), toQColor(colour));
}

void fillRectWithBrush(Dc dc, const Rect& r, GdiObject brush) {
    Context* c = context(dc);
    auto it = gdiTable().find(brush);
    if (!c || it == gdiTable().end() || it->second.kind != Gdi::Kind::Brush) return;
    c->painter->fillRect(qRect(r), it->second.brush);
}

void frameRect(Dc dc, const Rect& r, Colour colour) {
    Context* c = context(dc);
    if (!c) return;
    c->painter->setPen(toQColor(colour));
    c->painter->setBrush(Qt::NoBrush);
    c->painter->drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
}

void ellipse(Dc dc, const Rect& r) {
    Context* c = context(dc);
    if (!c) return;
    c->painter->setPen(penOf(*c));
    c->painter->setBrush(brushOf(*c));
    c->painter->drawEllipse(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
}

void polygon(Dc dc, const std::vector<Point>& points) {
    Context* c = context(dc);
    if (!c || points.empty()) return;
    QPolygon shape;
    for (const Point& p : points)
        shape << QPoint(p.x, p.y);
    c->painter->setPen(penOf(*c));
    c->painter->setBrush(brushOf(*c));
    c->painter->drawPolygon(shape);
}

bool drawPicture(Dc dc, const Rect& r, const xb::Text& path) {
    Context* c = context(dc);
    if (!c) return false;
    QImage picture(QString::fromUtf8(path.view().data(), qsizetype(path.size())));
    if (picture.isNull()) return false;
    QRect at(r.left, r.top, r.right > r.left ? r.width() : picture.width(),
             r.bottom > r.top ? r.height() : picture.height());
    c->painter->drawImage(at, picture);
    return true;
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
    Context* c = context(dc);
    if (!c) return false;
    QPixmap picture = QApplication::style()->standardIcon(which).pixmap(32, 32);
    c->painter->drawPixmap(QRect(x, y, 32, 32), picture);
    return true;
}

void setPixel(Dc dc, int x, int y, Colour colour) {
    auto it = contexts.find(dc);
    if (it == contexts.end()) return;
    if (Context* c = context(dc); c && c->painter->isActive()) c->painter->end();
    QImage* t = targetOf(it->second);
    if (t && t->valid(x, y)) t->setPixelColor(x, y, toQColor(colour));
}

Colour getPixel(Dc dc, int x, int y) {
    auto it = contexts.find(dc);
    if (it == contexts.end()) return 0xFFFFFFFFu;
    if (Context* c = context(dc); c && c->painter->isActive()) c->painter->end();
    QImage* t = targetOf(it->second);
    return t && t->valid(x, y) ? fromQColor(t->pixelColor(x, y)) : 0xFFFFFFFFu;
}

void floodFill(Dc dc, int x, int y, Colour border) {
    auto it = contexts.find(dc);
    if (it == contexts.end()) return;
    Context* c = context(dc);
    if (!c) return;
    QColor fill = brushOf(*c).color();
    c->painter->end();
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
    c.painter->setFont(qtFont(c.font));
    c.painter->setPen(toQColor(c.text));
    c.painter->setBackgroundMode(c.mode == 1 ? Qt::TransparentMode : Qt::OpaqueMode);
    c.painter->setBackground(toQColor(c.back));
}

} // namespace

void textOut(Dc dc, int x, int y, const xb::Text& text) {
    Context* c = context(dc);
    if (!c) return;
    prepareText(*c);
    QFontMetrics m(c->painter->font());
    QString q = toQt(text);
    QRect box(x, y, m.horizontalAdvance(q), m.height());
    if (c->mode != 1) c->painter->fillRect(box, toQColor(c->back));
    int tenths = fontAttributes(c->font).escapement;
    if (tenths) {
        c->painter->save();
        c->painter->translate(x, y);
        c->painter->rotate(-tenths / 10.0);
        c->painter->drawText(0, m.ascent(), q);
        c->painter->restore();
    } else {
        c->painter->drawText(x, y + m.ascent(), q);
    }
}

int drawText(Dc dc, const Rect& r, const xb::Text& text, unsigned flags) {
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
    if (c->mode != 1) c->painter->fillRect(box, toQColor(c->back));
    if (!(flags & 256)) c->painter->setClipRect(box);
    c->painter->drawText(box, align, toQt(text).replace("\r\n", "\n"), &used);
    c->painter->setClipping(false);
    return used.height();
}

void drawFocusRect(Dc dc, const Rect& r) {
    Context* c = context(dc);
    if (!c) return;
    c->painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
    c->painter->setBrush(Qt::NoBrush);
    c->painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    c->painter->drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
    c->painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

Point textExtent(Dc dc, const xb::Text& text) {
    auto it = contexts.find(dc);
    QFontMetrics m(qtFont(it == contexts.end() ? 0 : it->second.font));
    return {m.horizontalAdvance(toQt(text)), m.height()};
}

int pixelsPerInchY(Dc) {
    return 96;
}

} // namespace kit
