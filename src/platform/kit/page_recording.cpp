// Recorded pages: what is drawn on a printer's page kept as the calls that drew it, in a file of
// our own, and played back onto any context through the same calls.
//
// A page file is "BRVPAGE1", then (as Qt's data stream writes them, big-endian) the page's width,
// height and pixels per inch across and down as 32-bit numbers, the number of calls, and each call:
// its code (one byte), its numbers (a count and doubles) and its bytes (text in Windows-1252, or a
// PNG picture). State calls (pen, brush, font, colours, background mode, mapping) come before the
// drawing call that first draws in them.
#include "platform/kit/device_context_side.h"
#include "platform/kit/gdi_objects.h"
#include "platform/kit/printing.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <cstring>
#include <map>
#include <optional>

namespace kit {

using namespace detail;

namespace detail {

namespace {

// Keeps the drawing on a printer context as a list of calls, writes the list to a page file, and
// plays such a file back onto a context. While a recording hangs on the context, record() puts any
// changed state in front of each drawing call; endPageRecording takes the list off the context and
// saves it. Playback reads and checks the whole file, then Player turns each call back into the
// drawing function it came from, with the page fitted into a rectangle. The order of the calls
// carries meaning, because each drawing call relies on the state calls before it.
constexpr char kMagic[] = "BRVPAGE1";

// The numbers have no names: their position means what the code says it means, and Player::play
// reads them by the same positions. A FillRect, for one, holds the four edges in Rect's order and
// then the colour.
struct Call {
    Op op;
    std::vector<double> numbers;
    QByteArray bytes;
};

// The numbers are those createPen takes, since playback hands them straight to it. Solid and
// custom styles both become 0.
int penStyleOf(Qt::PenStyle s) {
    switch (s) {
    case Qt::DashLine:
        return 1;
    case Qt::DotLine:
        return 2;
    case Qt::DashDotLine:
        return 3;
    case Qt::DashDotDotLine:
        return 4;
    case Qt::NoPen:
        return 5;
    default:
        return 0;
    }
}

// What the calls draw in, as numbers that the page file keeps.
struct State {
    std::vector<double> pen, brush, font, transform;
    QByteArray face;
    Colour text = 0, back = 0;
    int mode = 0;
};

// Reduces the context to plain values that can be compared and stored. A missing object, or a
// handle of the wrong kind, is replaced by a black pen or a white brush, so every state can be
// played back.
State stateOf(const Context& c) {
    State s;
    Gdi* p = gdi(c.pen);
    QPen pen = p && p->kind == Gdi::Kind::Pen ? p->pen : QPen(Qt::black);
    s.pen = {double(penStyleOf(pen.style())), double(pen.width()), double(fromQColor(pen.color()))};
    Gdi* b = gdi(c.brush);
    QBrush brush = b && b->kind == Gdi::Kind::Brush ? b->brush : QBrush(Qt::white);
    // Of a brush only two things are kept, whether it is hollow (1) and its colour.
    s.brush = {brush.style() == Qt::NoBrush ? 1.0 : 0.0, double(fromQColor(brush.color()))};
    FontAttributes f = isFont(c.font) ? fontAttributes(c.font) : FontAttributes{};
    s.face = QByteArray(f.face.view().data(), qsizetype(f.face.size()));
    // The tenth number says whether a font was selected at all; Player reads it at position 9 and
    // otherwise ignores the attributes. The order is part of the file format.
    s.font = {double(f.height),  double(f.width),           double(f.escapement), double(f.orientation),
              double(f.weight),  double(f.italic),          double(f.underline),  double(f.strikeOut),
              double(f.charSet), isFont(c.font) ? 1.0 : 0.0};
    const QTransform t = transformOf(c);
    s.transform = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
    s.text = c.text;
    s.back = c.back;
    s.mode = c.mode;
    return s;
}

} // namespace

// `last` is the state already in `calls`; it stays empty until the first drawing call, which is
// how recordState knows to write everything.
struct PageRecording {
    int width = 0, height = 0, dpiX = 0, dpiY = 0;
    std::vector<Call> calls;
    std::optional<State> last;
};

// Adds only what differs from the state written last. The first time all seven state calls go in,
// so a page never depends on the defaults of the context it is played on. Ten rectangles in one
// pen give 7 + 10 = 17 calls.
void recordState(Context& c, PageRecording& rec) {
    State now = stateOf(c);
    const bool first = !rec.last;
    State was = first ? State{} : *rec.last;
    if (first || now.pen != was.pen) rec.calls.push_back({Op::Pen, now.pen, {}});
    if (first || now.brush != was.brush) rec.calls.push_back({Op::Brush, now.brush, {}});
    if (first || now.font != was.font || now.face != was.face)
        rec.calls.push_back({Op::Font, now.font, now.face});
    if (first || now.text != was.text) rec.calls.push_back({Op::TextColour, {double(now.text)}, {}});
    if (first || now.back != was.back) rec.calls.push_back({Op::BackColour, {double(now.back)}, {}});
    if (first || now.mode != was.mode) rec.calls.push_back({Op::BackMode, {double(now.mode)}, {}});
    if (first || now.transform != was.transform) rec.calls.push_back({Op::Transform, now.transform, {}});
    rec.last = std::move(now);
}

// Answers false, keeping nothing, when the context is not recording. State is looked at only here,
// so a pen selected and replaced before anything is drawn never reaches the file.
bool record(Context& c, Op op, std::vector<double> numbers, QByteArray bytes) {
    if (!c.recording) return false;
    recordState(c, *c.recording);
    c.recording->calls.push_back({op, std::move(numbers), std::move(bytes)});
    return true;
}

} // namespace detail

// Only a printer context can record. Starting again while a recording runs replaces it, and the
// calls gathered so far are not kept.
bool beginPageRecording(Dc printer) {
    Context* c = findContext(printer);
    if (!c || !c->printer) return false;
    auto rec = std::make_shared<PageRecording>();
    rec->width = deviceCaps(printer, caps::HorzRes);
    rec->height = deviceCaps(printer, caps::VertRes);
    rec->dpiX = c->dpiX;
    rec->dpiY = c->dpiY;
    c->recording = std::move(rec);
    return true;
}

bool isRecordingPage(Dc dc) {
    Context* c = findContext(dc);
    return c && c->recording;
}

bool endPageRecording(Dc printer, const xb::Text& path) {
    Context* c = findContext(printer);
    if (!c || !c->recording) return false;
    // The context stops recording here, before the file is opened, so a failed write ends the
    // recording as well and cannot be tried again.
    std::shared_ptr<PageRecording> rec = std::move(c->recording);
    // Written beside and renamed: a page that could not be written whole leaves no file.
    QSaveFile file(toQt(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    QDataStream out(&file);
    // Pins the encoding whatever Qt is running; readPageFile must set the same version.
    out.setVersion(QDataStream::Qt_6_0);
    out.writeRawData(kMagic, 8);
    out << qint32(rec->width) << qint32(rec->height) << qint32(rec->dpiX) << qint32(rec->dpiY);
    out << quint32(rec->calls.size());
    for (const Call& call : rec->calls) {
        // The code is the enumerator's own value, so renumbering Op would change what existing
        // files mean.
        out << quint8(call.op) << quint32(call.numbers.size());
        for (double n : call.numbers)
            out << n;
        out << call.bytes;
    }
    return out.status() == QDataStream::Ok && file.commit();
}

namespace {

struct PageFile {
    PageFileInfo info;
    std::vector<Call> calls;
};

// Nothing comes back for a file that cannot be opened, has another magic or ends early. Without
// calls it stops after the header, so damage further on goes unnoticed.
std::optional<PageFile> readPageFile(const xb::Text& path, bool withCalls) {
    QFile file(toQt(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    char magic[8];
    if (in.readRawData(magic, 8) != 8 || std::memcmp(magic, kMagic, 8) != 0) return std::nullopt;
    PageFile page;
    qint32 w = 0, h = 0, dx = 0, dy = 0;
    quint32 count = 0;
    in >> w >> h >> dx >> dy >> count;
    // Sizes of zero must not pass: playPageFile divides by the width and height.
    if (in.status() != QDataStream::Ok || w <= 0 || h <= 0 || dx <= 0 || dy <= 0) return std::nullopt;
    page.info = {true, w, h, dx, dy};
    if (!withCalls) return page;
    for (quint32 i = 0; i < count; ++i) {
        quint8 op = 0;
        quint32 n = 0;
        in >> op >> n;
        // A count beyond what is left of the file is a broken file, not an allocation to make.
        if (in.status() != QDataStream::Ok || qint64(n) * 8 > file.size()) return std::nullopt;
        Call call{Op(op), std::vector<double>(n), {}};
        for (double& d : call.numbers)
            in >> d;
        in >> call.bytes;
        // One broken call rejects the file, so a damaged page is never played in part.
        if (in.status() != QDataStream::Ok) return std::nullopt;
        page.calls.push_back(std::move(call));
    }
    return page;
}

// The pens, brushes and fonts that a page plays in, made on the way and deleted at the end.
class Player {
public:
    Player(Dc dc, Context& c)
        : dc_(dc)
        , c_(c) {}
    // Objects stay alive until playback ends, whether it finishes or stops early.
    ~Player() {
        for (GdiObject o : made_)
            deleteObject(o);
    }

    void play(const Call& call, const QTransform& fit, const QTransform& outer) {
        const std::vector<double>& n = call.numbers;
        // Rounds to the nearest whole number, and a number the call does not have counts as 0, so
        // a short call cannot read past its end.
        auto at = [&](std::size_t i) { return i < n.size() ? int(std::lround(n[i])) : 0; };
        auto rect = [&] { return Rect{at(0), at(1), at(2), at(3)}; };
        const xb::Text text(std::string_view(call.bytes.constData(), std::size_t(call.bytes.size())));
        switch (call.op) {
        case Op::Pen:
            select(createPen(at(0), at(1), Colour(at(2))));
            break;
        case Op::Brush:
            select(at(0) == 1 ? createHollowBrush() : createSolidBrush(Colour(at(1))));
            break;
        case Op::Font:
            if (at(9)) {
                FontAttributes f;
                f.face = text;
                f.height = at(0);
                f.width = at(1);
                f.escapement = at(2);
                f.orientation = at(3);
                f.weight = at(4);
                f.italic = at(5);
                f.underline = at(6);
                f.strikeOut = at(7);
                f.charSet = at(8);
                select(createFont(f));
            } else {
                // Clears the font of an earlier call, so the text that follows is drawn without
                // one, as it was recorded.
                c_.font = 0;
            }
            break;
        case Op::TextColour:
            c_.text = Colour(at(0));
            break;
        case Op::BackColour:
            c_.back = Colour(at(0));
            break;
        case Op::BackMode:
            c_.mode = at(0);
            break;
        case Op::Transform:
            // Qt applies the leftmost matrix first: recorded mapping, then fit, then the context's
            // own. With a recorded scale of 2 and a fit of 0.5 shifted by 100, x = 30 goes to 60,
            // 30 and 130. The product replaces the mapping instead of adding to it, so successive
            // Transform calls do not pile up.
            if (n.size() == 6) c_.inner = QTransform(n[0], n[1], n[2], n[3], n[4], n[5]) * fit * outer;
            break;
        case Op::MoveTo:
            moveTo(dc_, at(0), at(1));
            break;
        case Op::LineTo:
            lineTo(dc_, at(0), at(1));
            break;
        case Op::Rectangle:
            rectangle(dc_, rect());
            break;
        case Op::FillRect:
            fillRect(dc_, rect(), Colour(at(4)));
            break;
        case Op::FillBrush:
            fillRectWithBrush(dc_, rect(), c_.brush);
            break;
        case Op::FrameRect:
            frameRect(dc_, rect(), Colour(at(4)));
            break;
        case Op::Ellipse:
            ellipse(dc_, rect());
            break;
        case Op::Polygon: {
            std::vector<Point> points;
            // Points are x, y pairs; an odd number left at the end is dropped, so seven numbers
            // give three points.
            for (std::size_t i = 0; i + 1 < n.size(); i += 2)
                points.push_back({at(i), at(i + 1)});
            polygon(dc_, points);
            break;
        }
        case Op::SetPixel:
            setPixel(dc_, at(0), at(1), Colour(at(2)));
            break;
        case Op::TextOut:
            textOut(dc_, at(0), at(1), text);
            break;
        case Op::DrawText:
            drawText(dc_, rect(), text, unsigned(at(4)));
            break;
        case Op::Image: {
            QImage image;
            // A picture that does not decode is left out and the rest of the page still plays.
            if (image.loadFromData(call.bytes, "PNG")) {
                Rect r = rect();
                drawImageOnContext(dc_, QRect(r.left, r.top, r.width(), r.height()), image);
            }
            break;
        }
        case Op::Icon:
            drawSystemIcon(dc_, at(0), at(1), at(2));
            break;
        case Op::FocusRect:
            drawFocusRect(dc_, rect());
            break;
        }
    }

private:
    void select(GdiObject o) {
        made_.push_back(o);
        selectObject(dc_, o);
    }

    Dc dc_;
    Context& c_;
    std::vector<GdiObject> made_;
};

} // namespace

PageFileInfo pageFileInfo(const xb::Text& path) {
    auto page = readPageFile(path, false);
    return page ? page->info : PageFileInfo{};
}

// The file is read in full before the context is touched, so a missing or broken one leaves the
// context as it was.
bool playPageFile(Dc dc, const xb::Text& path, const Rect& into) {
    Context* c = findContext(dc);
    if (!c) return false;
    auto page = readPageFile(path, true);
    if (!page) return false;
    // The page's pixels into the rectangle, alike across and down, centred in it.
    QTransform fit;
    // With an empty rectangle the fit stays the identity, and the page plays at its own size from
    // the origin.
    if (into.width() > 0 && into.height() > 0) {
        const double s =
            std::min(double(into.width()) / page->info.width, double(into.height()) / page->info.height);
        // Qt's translate followed by scale scales a point first, so this offset is in the
        // rectangle's units. A page of 2000 by 3000 in a rectangle of 500 by 600 gets s = 0.2,
        // covers 400 by 600 and leaves 50 on either side.
        fit.translate(into.left + (into.width() - page->info.width * s) / 2,
                      into.top + (into.height() - page->info.height * s) / 2);
        fit.scale(s, s);
    }
    // The context's own state comes back afterwards.
    const GdiObject pen = c->pen, brush = c->brush, font = c->font;
    const Colour text = c->text, back = c->back;
    const int mode = c->mode;
    const QPoint at = c->at;
    // The recorded mapping stands before the context's: points become the page's pixels first.
    const QTransform outer = c->inner;
    {
        Player player(dc, *c);
        for (const Call& call : page->calls) {
            player.play(call, fit, outer);
            // The context is looked up again after each call, because Player and the restoring
            // below both use it directly; once it is gone there is nothing to restore.
            if (!(c = findContext(dc))) return false;
        }
    }
    c->pen = pen;
    c->brush = brush;
    c->font = font;
    c->text = text;
    c->back = back;
    c->mode = mode;
    c->at = at;
    c->inner = outer;
    return true;
}

} // namespace kit
