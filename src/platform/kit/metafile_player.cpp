// Windows metafiles (.wmf, placeable or plain) played onto a context: the common records of the
// files other programs make (letterheads, logos): window origin and extent, pens, brushes and
// fonts made, selected and deleted, colours and background mode, lines, polylines, polygons,
// rectangles, ellipses, text (plain and extended, with its alignment) and device-independent
// bitmaps stretched into place. The metafile's units are mapped into the rectangle alike across
// and down, from its top left, as an isotropic mapping does; what it draws goes through the
// context's own calls, so that a recorded page keeps it too.
#include "platform/kit/bitmaps.h"
#include "platform/kit/device_context_side.h"
#include "platform/kit/fonts.h"
#include "platform/kit/printing.h"

#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstring>
#include <set>

namespace kit {

using namespace detail;

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;

// Record functions.
enum : std::uint16_t {
    Eof = 0x0000,
    SaveDc = 0x001E,
    SetBkColor = 0x0201,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetRop2 = 0x0104,
    SetPolyFillMode = 0x0106,
    SetStretchBltMode = 0x0107,
    SetTextColor = 0x0209,
    SetTextAlign = 0x012E,
    SelectObject = 0x012D,
    RestoreDc = 0x0127,
    DeleteObject = 0x01F0,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    Escape = 0x0626,
    ExtTextOut = 0x0A32,
    DibStretchBlt = 0x0B41,
    StretchDib = 0x0F43,
};

// The records that only set state a page on paper does not show.
bool harmless(std::uint16_t f) {
    switch (f) {
    case SaveDc:
    case RestoreDc:
    case SetMapMode:
    case SetRop2:
    case SetPolyFillMode:
    case SetStretchBltMode:
    case Escape:
        return true;
    default:
        return false;
    }
}

// A record's parameters, read as the little-endian words they are.
class Params {
public:
    Params(const char* data, std::size_t size)
        : data_(data)
        , size_(size) {}
    std::size_t size() const { return size_; }
    bool has(std::size_t bytes) const { return bytes <= size_; }
    std::uint16_t u16(std::size_t at) const {
        if (at + 2 > size_) return 0;
        return std::uint16_t(std::uint8_t(data_[at]) | (std::uint8_t(data_[at + 1]) << 8));
    }
    int i16(std::size_t at) const { return std::int16_t(u16(at)); }
    std::uint32_t u32(std::size_t at) const { return u16(at) | (std::uint32_t(u16(at + 2)) << 16); }
    std::uint8_t u8(std::size_t at) const { return at < size_ ? std::uint8_t(data_[at]) : 0; }
    std::string bytes(std::size_t at, std::size_t n) const {
        if (at >= size_) return {};
        return std::string(data_ + at, std::min(n, size_ - at));
    }

private:
    const char* data_;
    std::size_t size_;
};

class MetafilePlayer {
public:
    MetafilePlayer(Dc dc, Context& c, const Rect& into, std::size_t objects)
        : dc_(dc)
        , into_(into)
        , objects_(objects, 0) {
        saved_ = {c.pen, c.brush, c.font, c.text, c.back, c.mode, c.at, c.inner};
        outer_ = c.inner;
    }
    ~MetafilePlayer() {
        if (Context* c = findContext(dc_)) {
            c->pen = saved_.pen;
            c->brush = saved_.brush;
            c->font = saved_.font;
            c->text = saved_.text;
            c->back = saved_.back;
            c->mode = saved_.mode;
            c->at = saved_.at;
            c->inner = saved_.inner;
        }
        for (GdiObject o : made_)
            deleteObject(o);
    }

    void frame(int left, int top, int right, int bottom) {
        org_ = {left, top};
        ext_ = {right - left, bottom - top};
    }

    // False for a record that draws something this player cannot.
    bool play(std::uint16_t function, const Params& p) {
        Context* c = findContext(dc_);
        if (!c) return true;
        c->inner = mapping() * outer_;
        switch (function) {
        case SetWindowOrg:
            org_ = {p.i16(2), p.i16(0)};
            return true;
        case SetWindowExt:
            ext_ = {p.i16(2), p.i16(0)};
            return true;
        case SetBkColor:
            setBackColour(dc_, p.u32(0) & 0xFFFFFF);
            return true;
        case SetBkMode:
            setBackMode(dc_, p.u16(0) == 1 ? 1 : 2);
            return true;
        case SetTextColor:
            setTextColour(dc_, p.u32(0) & 0xFFFFFF);
            return true;
        case SetTextAlign:
            align_ = p.u16(0);
            return true;
        case CreatePenIndirect:
            return add(createPen(p.u16(0) & 0x0F, std::max(1, p.i16(2)), p.u32(6) & 0xFFFFFF));
        case CreateBrushIndirect:
            return add(p.u16(0) == 1 ? createHollowBrush() : createSolidBrush(p.u32(2) & 0xFFFFFF));
        case CreateFontIndirect: {
            FontAttributes f;
            f.height = p.i16(0);
            f.width = p.i16(2);
            f.escapement = p.i16(4);
            f.orientation = p.i16(6);
            f.weight = p.i16(8);
            f.italic = p.u8(10) != 0;
            f.underline = p.u8(11) != 0;
            f.strikeOut = p.u8(12) != 0;
            f.charSet = p.u8(13);
            const std::string face = p.bytes(18, 32);
            f.face = xb::Text(face.substr(0, std::min(face.size(), std::strlen(face.c_str()))));
            return add(createFont(f));
        }
        case SelectObject: {
            const std::size_t i = p.u16(0);
            if (i < objects_.size() && objects_[i]) selectObject(dc_, objects_[i]);
            return true;
        }
        case DeleteObject: {
            // The slot is free again; the object itself goes at the end, once nothing holds it.
            const std::size_t i = p.u16(0);
            if (i < objects_.size()) objects_[i] = 0;
            return true;
        }
        case MoveTo:
            moveTo(dc_, p.i16(2), p.i16(0));
            return true;
        case LineTo:
            lineTo(dc_, p.i16(2), p.i16(0));
            return true;
        case Polyline:
        case Polygon: {
            const std::vector<Point> points = pointsAt(p, 2, p.u16(0));
            if (points.empty()) return true;
            if (function == Polygon) {
                polygon(dc_, points);
            } else {
                moveTo(dc_, points[0].x, points[0].y);
                for (std::size_t i = 1; i < points.size(); ++i)
                    lineTo(dc_, points[i].x, points[i].y);
            }
            return true;
        }
        case PolyPolygon: {
            const std::size_t count = p.u16(0);
            std::size_t at = 2 + 2 * count;
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t n = p.u16(2 + 2 * i);
                polygon(dc_, pointsAt(p, at, n));
                at += 4 * n;
            }
            return true;
        }
        case Rectangle:
            rectangle(dc_, Rect{p.i16(4), p.i16(6), p.i16(0), p.i16(2)});
            return true;
        case Ellipse:
            ellipse(dc_, Rect{p.i16(4), p.i16(6), p.i16(0), p.i16(2)});
            return true;
        case TextOut: {
            const std::size_t n = p.u16(0), words = (n + 1) / 2;
            text(p.i16(2 + 2 * words + 2), p.i16(2 + 2 * words), xb::Text(p.bytes(2, n)));
            return true;
        }
        case ExtTextOut: {
            const std::size_t n = p.u16(4), options = p.u16(6);
            const std::size_t at = (options & 0x0006) ? 16 : 8; // a clipping or opaque rectangle first
            text(p.i16(2), p.i16(0), xb::Text(p.bytes(at, n)));
            return true;
        }
        case StretchDib:
            // rop, usage, source height, width, y, x, destination height, width, y, x, the DIB
            return picture(p, 22, p.i16(14), p.i16(16), p.i16(18), p.i16(20));
        case DibStretchBlt:
            // rop, source height, width, y, x, destination height, width, y, x, the DIB
            return picture(p, 20, p.i16(12), p.i16(14), p.i16(16), p.i16(18));
        default:
            return harmless(function);
        }
    }

private:
    // The metafile's units into the rectangle, alike across and down, from its top left.
    QTransform mapping() const {
        QTransform t;
        if (ext_.x == 0 || ext_.y == 0 || into_.width() <= 0 || into_.height() <= 0) return t;
        const double s =
            std::min(std::abs(double(into_.width()) / ext_.x), std::abs(double(into_.height()) / ext_.y));
        t.translate(into_.left, into_.top);
        t.scale(ext_.x < 0 ? -s : s, ext_.y < 0 ? -s : s);
        t.translate(-org_.x, -org_.y);
        return t;
    }

    // The object takes the lowest free slot of the metafile's table.
    bool add(GdiObject object) {
        made_.insert(object);
        for (GdiObject& slot : objects_)
            if (!slot) {
                slot = object;
                return true;
            }
        objects_.push_back(object);
        return true;
    }

    static std::vector<Point> pointsAt(const Params& p, std::size_t at, std::size_t n) {
        std::vector<Point> points;
        for (std::size_t i = 0; i < n && p.has(at + 4 * i + 4); ++i)
            points.push_back({p.i16(at + 4 * i), p.i16(at + 4 * i + 2)});
        return points;
    }

    // Text at (x, y) as the alignment says: left, right or centred; top, baseline or bottom.
    void text(int x, int y, const xb::Text& s) {
        const Point size = textExtent(dc_, s);
        if ((align_ & 6) == 6)
            x -= size.x / 2;
        else if (align_ & 2)
            x -= size.x;
        if ((align_ & 24) == 24)
            y -= fontAscent();
        else if (align_ & 8)
            y -= size.y;
        textOut(dc_, x, y, s);
    }

    int fontAscent() const {
        Context* c = findContext(dc_);
        return c && c->font ? fontCharHeight(c->font) * 4 / 5 : 0;
    }

    // A device-independent bitmap (its header, colours and pixels) stretched into place.
    bool picture(const Params& p, std::size_t at, int height, int width, int y, int x) {
        const std::string dib = p.bytes(at, p.size());
        if (dib.size() < 40) return false;
        const Params header(dib.data(), dib.size());
        const std::uint32_t headerSize = header.u32(0), bits = header.u16(14), used = header.u32(32);
        const std::uint32_t colours = used ? used : (bits <= 8 ? 1u << bits : 0);
        const std::uint32_t offset = 14 + headerSize + 4 * colours;
        // A BMP file is its DIB after a file header that says where the pixels begin.
        std::string file = "BM";
        auto put32 = [&file](std::uint32_t v) {
            for (int i = 0; i < 4; ++i)
                file += char((v >> (8 * i)) & 0xFF);
        };
        put32(std::uint32_t(14 + dib.size()));
        put32(0);
        put32(offset);
        file += dib;
        const QImage image =
            QImage::fromData(reinterpret_cast<const uchar*>(file.data()), int(file.size()), "BMP");
        if (image.isNull()) return false;
        return drawImageOnContext(dc_, QRect(QPoint(x, y), QSize(width, height)).normalized(), image);
    }

    struct Saved {
        GdiObject pen, brush, font;
        Colour text, back;
        int mode;
        QPoint at;
        QTransform inner;
    };

    Dc dc_;
    Rect into_;
    std::vector<GdiObject> objects_;
    std::set<GdiObject> made_;
    Saved saved_{};
    QTransform outer_;
    Point org_{0, 0}, ext_{0, 0};
    std::uint16_t align_ = 0;
};

} // namespace

MetafilePlay playMetafile(Dc dc, const xb::Text& path, const Rect& into) {
    MetafilePlay result;
    Context* c = findContext(dc);
    QFile file(toQt(path));
    if (!c || !file.open(QIODevice::ReadOnly)) return result;
    const QByteArray bytes = file.readAll();
    const Params all(bytes.constData(), std::size_t(bytes.size()));
    std::size_t at = 0;
    bool placeable = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    if (all.u32(0) == kPlaceableKey) {
        placeable = true;
        left = all.i16(6);
        top = all.i16(8);
        right = all.i16(10);
        bottom = all.i16(12);
        at = 22;
    }
    // The header: a file in memory (1) or on disk (2), nine words long.
    const std::uint16_t type = all.u16(at), headerWords = all.u16(at + 2);
    if ((type != 1 && type != 2) || headerWords != 9 || !all.has(at + 18)) return result;
    result.metafile = true;
    const std::size_t objects = all.u16(at + 10);
    MetafilePlayer player(dc, *c, into, objects);
    if (placeable) player.frame(left, top, right, bottom);
    at += 18;
    std::set<int> unplayed;
    while (all.has(at + 6)) {
        const std::size_t words = all.u32(at);
        const std::uint16_t function = all.u16(at + 4);
        if (function == Eof || words < 3 || !all.has(at + 2 * words)) break;
        const Params params(bytes.constData() + at + 6, 2 * words - 6);
        if (!player.play(function, params)) unplayed.insert(function);
        at += 2 * words;
    }
    result.unplayed.assign(unplayed.begin(), unplayed.end());
    return result;
}

} // namespace kit
