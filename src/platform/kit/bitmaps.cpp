// Bitmaps behind handles, and memory contexts that draw on them.
//
// A memory context is a context on a window record of its own that has no widget. Selecting a
// bitmap moves the bitmap's pixels into that record while it is selected (a bitmap sits in one
// context at a time, as on Windows), so every drawing call of the context draws on the bitmap.
#include "platform/kit/bitmaps.h"

#include "platform/kit/bitmap_side.h"
#include "platform/kit/device_context_side.h"
#include "platform/kit/gdi_objects.h"
#include "platform/kit/qt_side.h"

#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <map>

namespace kit {

using namespace detail;

namespace {

struct MemoryDc {
    Handle record = 0;
    Bitmap selected = 0;
};

std::map<Bitmap, QImage>& bitmaps() {
    static auto* m = new std::map<Bitmap, QImage>();
    return *m;
}
std::map<Dc, MemoryDc>& memoryDcs() {
    static auto* m = new std::map<Dc, MemoryDc>();
    return *m;
}
std::map<Dc, Handle>& windowDcs() {
    static auto* m = new std::map<Dc, Handle>();
    return *m;
}

// The pixels of a bitmap wherever they are now: in the table, or in the context that holds it.
QImage* pixels(Bitmap b) {
    for (auto& [dc, m] : memoryDcs())
        if (m.selected == b) {
            Record* r = find(m.record);
            return r ? &r->image : nullptr;
        }
    auto it = bitmaps().find(b);
    return it == bitmaps().end() ? nullptr : &it->second;
}

// The image a context draws on, when the kit knows it; its painters are ended first.
QImage* imageOf(Dc dc) {
    Handle window = 0;
    if (auto m = memoryDcs().find(dc); m != memoryDcs().end())
        window = m->second.record;
    else if (auto w = windowDcs().find(dc); w != windowDcs().end())
        window = w->second;
    Record* r = window ? find(window) : nullptr;
    if (!r || r->image.isNull()) return nullptr;
    endPaintersOn(window);
    return &r->image;
}

QPainter::CompositionMode modeOf(unsigned rop) {
    switch (rop) {
    case 0x8800C6:
        return QPainter::RasterOp_SourceAndDestination;
    case 0xEE0086:
        return QPainter::RasterOp_SourceOrDestination;
    case 0x660046:
        return QPainter::RasterOp_SourceXorDestination;
    default:
        return QPainter::CompositionMode_Source;
    }
}

// A printer's page or a recorded one: pixels are not read there, and a picture goes whole.
bool onPage(Dc dc) {
    Context* c = findContext(dc);
    return c && (c->printer || c->recording);
}

// Copies pixels onto a context the kit does not know, one by one, through its own calls.
void copyByPixels(Dc dest, int x, int y, const QImage& from) {
    for (int j = 0; j < from.height(); ++j)
        for (int i = 0; i < from.width(); ++i)
            setPixel(dest, x + i, y + j, fromQColor(from.pixelColor(i, j)));
}

QImage readContext(Dc source, int sx, int sy, int width, int height) {
    if (QImage* img = imageOf(source)) return img->copy(sx, sy, width, height);
    QImage out(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            out.setPixelColor(i, j, toQColor(getPixel(source, sx + i, sy + j) & 0xFFFFFF));
    return out;
}

bool paint(Dc dest, int x, int y, const QImage& image, QPainter::CompositionMode mode) {
    if (QImage* target = imageOf(dest)) {
        QPainter p(target);
        p.setCompositionMode(mode);
        p.drawImage(x, y, image);
        return true;
    }
    // A printer's page, or a recorded one, takes the picture whole.
    if (onPage(dest)) return drawImageOnContext(dest, QRect(x, y, image.width(), image.height()), image);
    copyByPixels(dest, x, y, image);
    return true;
}

} // namespace

namespace detail {

Bitmap bitmapFromImage(const QImage& image) {
    if (image.isNull()) return 0;
    Bitmap b = nextHandle();
    bitmaps().emplace(b, image.convertToFormat(QImage::Format_RGB32));
    return b;
}

const QImage* imageOfBitmap(Bitmap bitmap) {
    return bitmap ? pixels(bitmap) : nullptr;
}

} // namespace detail

Bitmap loadPictureFile(const xb::Text& path) {
    start();
    QImageReader reader(toQt(path));
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        // Formats with no mark of their own in the contents (TGA) are known by the name alone.
        QImageReader byName(toQt(path));
        image = byName.read();
    }
    if (image.isNull()) return 0;
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white); // transparent parts show white, as on a menu or a window's pane
    QPainter(&opaque).drawImage(0, 0, image);
    Bitmap b = nextHandle();
    bitmaps().emplace(b, std::move(opaque));
    return b;
}

std::optional<PicturePixels> readPicturePixels(const xb::Text& path) {
    start();
    QImageReader reader(toQt(path));
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    PicturePixels out;
    out.width = image.width();
    out.height = image.height();
    out.grey = image.isGrayscale();
    QImage opaque(image.size(), QImage::Format_RGB888);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, image);
    const int samples = out.grey ? 1 : 3;
    out.samples.reserve(std::size_t(out.width) * std::size_t(out.height) * std::size_t(samples));
    for (int y = 0; y < out.height; ++y) {
        const uchar* row = opaque.constScanLine(y);
        if (!out.grey) {
            out.samples.append(reinterpret_cast<const char*>(row), std::size_t(out.width) * 3);
            continue;
        }
        for (int x = 0; x < out.width; ++x)
            out.samples += char(row[std::ptrdiff_t{x} * 3]);
    }
    return out;
}

Bitmap createBitmap(int width, int height, Colour fill) {
    start();
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(toQColor(fill));
    Bitmap b = nextHandle();
    bitmaps().emplace(b, std::move(image));
    return b;
}

bool deleteBitmap(Bitmap bitmap) {
    for (auto& [dc, m] : memoryDcs())
        if (m.selected == bitmap) return false; // selected bitmaps stay, as on Windows
    return bitmaps().erase(bitmap) > 0;
}

bool isBitmap(Bitmap bitmap) {
    return pixels(bitmap) != nullptr;
}

Point bitmapSize(Bitmap bitmap) {
    QImage* p = pixels(bitmap);
    return p ? Point{p->width(), p->height()} : Point{};
}

Colour bitmapPixel(Bitmap bitmap, int x, int y) {
    QImage* p = pixels(bitmap);
    return p && p->valid(x, y) ? fromQColor(p->pixelColor(x, y)) : 0xFFFFFFFFu;
}

GdiObject createPatternBrush(Bitmap bitmap) {
    QImage* image = bitmap ? pixels(bitmap) : nullptr;
    if (!image || image->isNull()) return 0;
    GdiObject h = nextHandle();
    Gdi g;
    g.kind = Gdi::Kind::Brush;
    g.brush = QBrush(*image);
    gdiTable().emplace(h, std::move(g));
    return h;
}

Bitmap resizedBitmap(Bitmap bitmap, int width, int height, Colour fill) {
    QImage* p = pixels(bitmap);
    if (!p) return 0;
    QImage out(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    out.fill(toQColor(fill));
    QPainter(&out).drawImage(0, 0, *p);
    Bitmap b = nextHandle();
    bitmaps().emplace(b, std::move(out));
    return b;
}

Dc createCompatibleDC(Dc) {
    start();
    auto rec = std::make_unique<Record>();
    rec->handle = nextHandle();
    rec->className = "#MEMDC";
    rec->image = QImage(1, 1, QImage::Format_RGB32);
    rec->image.fill(Qt::white);
    Handle h = rec->handle;
    table().emplace(h, std::move(rec));
    Dc dc = getDC(h);
    memoryDcs()[dc] = MemoryDc{h, 0};
    return dc;
}

Bitmap selectBitmap(Dc memory, Bitmap bitmap) {
    auto m = memoryDcs().find(memory);
    if (m == memoryDcs().end()) return 0;
    auto b = bitmaps().find(bitmap);
    if (bitmap && b == bitmaps().end()) return 0; // no bitmap, or one selected elsewhere
    Record* r = find(m->second.record);
    if (!r) return 0;
    endPaintersOn(r->handle);
    Bitmap was = m->second.selected;
    if (was) bitmaps()[was] = std::move(r->image); // the old one goes back to the table
    r->image = QImage(1, 1, QImage::Format_RGB32);
    r->image.fill(Qt::white);
    m->second.selected = 0;
    if (bitmap) {
        r->image = std::move(bitmaps()[bitmap]);
        bitmaps().erase(bitmap);
        m->second.selected = bitmap;
    }
    return was;
}

void deleteCompatibleDC(Dc memory) {
    auto m = memoryDcs().find(memory);
    if (m == memoryDcs().end()) return;
    selectBitmap(memory, 0);
    Handle record = m->second.record;
    memoryDcs().erase(m);
    deleteDC(memory);
    table().erase(record);
}

bool bitBlt(Dc dest, int x, int y, int width, int height, Dc source, int sx, int sy, unsigned rop) {
    if (width <= 0 || height <= 0) return false;
    QImage part = readContext(source, sx, sy, width, height);
    return paint(dest, x, y, part, modeOf(rop));
}

bool drawBitmap(Dc dest, int x, int y, Bitmap bitmap, int width, int height, bool transparent) {
    QImage* p = pixels(bitmap);
    if (!p) return false;
    QImage image = *p;
    if (width > 0 && height > 0 && (width != image.width() || height != image.height()))
        image = image.scaled(width, height);
    if (transparent) {
        QImage withAlpha = image.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = image.pixel(0, 0);
        for (int j = 0; j < withAlpha.height(); ++j)
            for (int i = 0; i < withAlpha.width(); ++i)
                if (image.pixel(i, j) == key) withAlpha.setPixel(i, j, 0);
        if (QImage* target = imageOf(dest)) {
            QPainter(target).drawImage(x, y, withAlpha);
            return true;
        }
        if (onPage(dest))
            return drawImageOnContext(dest, QRect(x, y, withAlpha.width(), withAlpha.height()), withAlpha);
        for (int j = 0; j < withAlpha.height(); ++j)
            for (int i = 0; i < withAlpha.width(); ++i)
                if (qAlpha(withAlpha.pixel(i, j)))
                    setPixel(dest, x + i, y + j, fromQColor(image.pixelColor(i, j)));
        return true;
    }
    return paint(dest, x, y, image, QPainter::CompositionMode_SourceOver);
}

bool setButtonBitmap(Handle button, Bitmap bitmap) {
    Record* r = find(button);
    auto* b = r && r->widget ? qobject_cast<QPushButton*>(r->widget.data()) : nullptr;
    QImage* p = pixels(bitmap);
    if (!b || !p) return false;
    QImage shown = p->convertToFormat(QImage::Format_ARGB32);
    const QRgb key = p->pixel(0, 0);
    for (int j = 0; j < shown.height(); ++j)
        for (int i = 0; i < shown.width(); ++i)
            if (p->pixel(i, j) == key) shown.setPixel(i, j, 0);
    b->setIcon(QIcon(QPixmap::fromImage(shown)));
    b->setIconSize(shown.size());
    b->setText(QString());
    return true;
}

void noteWindowDC(Dc dc, Handle window) {
    windowDcs()[dc] = window;
}

void forgetWindowDC(Dc dc) {
    windowDcs().erase(dc);
}

} // namespace kit
