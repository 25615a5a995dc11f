// Fonts: Windows attributes turned into Qt fonts, with the Liberation faces for the Windows ones.
#include "platform/kit/fonts.h"

#include "platform/kit/gdi_objects.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

namespace kit {

namespace detail {

std::map<GdiObject, Gdi>& gdiTable() {
    static std::map<GdiObject, Gdi> objects;
    return objects;
}

Gdi* gdi(GdiObject h) {
    auto it = gdiTable().find(h);
    return it == gdiTable().end() ? nullptr : &it->second;
}

QFont qtFont(GdiObject font) {
    Gdi* g = gdi(font);
    return g && g->kind == Gdi::Kind::Font ? g->font : QApplication::font();
}

} // namespace detail

using namespace detail;

namespace {

QString standIn(const xb::Text& face) {
    xb::Text f = face.upper();
    if (f.empty() || f == "ARIAL" || f == "MS SANS SERIF" || f == "TAHOMA" || f == "VERDANA" ||
        f == "SEGOE UI" || f == "MS SHELL DLG" || f == "MS SHELL DLG 2" || f == "SYSTEM" || f == "HELV" ||
        f == "ARIAL NARROW")
        return "Liberation Sans";
    if (f == "TIMES NEW ROMAN" || f == "TIMES" || f == "MS SERIF" || f == "GEORGIA")
        return "Liberation Serif";
    if (f == "COURIER NEW" || f == "COURIER" || f == "FIXEDSYS" || f == "TERMINAL" || f == "LUCIDA CONSOLE" ||
        f == "CONSOLAS")
        return "Liberation Mono";
    return detail::toQt(face);
}

QFont makeQtFont(const FontAttributes& s) {
    QFont f(standIn(s.face));
    // A negative height is the character height; a positive one the cell, of which the character
    // takes about seven eighths. Zero is the default size.
    int px = s.height < 0 ? -s.height : s.height > 0 ? std::max(1, s.height * 7 / 8) : 13;
    f.setPixelSize(std::max(px, 1));
    f.setWeight(QFont::Weight(std::clamp(s.weight == 0 ? 400 : s.weight, 1, 1000)));
    f.setItalic(s.italic);
    f.setUnderline(s.underline);
    f.setStrikeOut(s.strikeOut);
    if (s.width > 0) {
        // Windows' width is the average character width: stretch to meet it.
        QFontMetrics m(f);
        int natural = std::max(1, m.averageCharWidth());
        f.setStretch(std::clamp(s.width * 100 / natural, 1, 4000));
    }
    return f;
}

} // namespace

GdiObject createFont(const FontAttributes& wanted) {
    start();
    GdiObject h = nextHandle();
    Gdi g;
    g.kind = Gdi::Kind::Font;
    g.attributes = wanted;
    g.font = makeQtFont(wanted);
    gdiTable().emplace(h, std::move(g));
    return h;
}

GdiObject stockFont(int number) {
    static std::map<int, GdiObject> made;
    if (auto it = made.find(number); it != made.end()) return it->second;
    FontAttributes s;
    switch (number) {
    case 10:
    case 11:
        s.face = "Courier New";
        s.height = -13;
        break;
    case 12:
        s.face = "Arial";
        s.height = -13;
        break;
    case 16:
        s.face = "Courier New";
        s.height = -16;
        s.weight = 700;
        break;
    default:
        s.face = "System";
        s.height = -16;
        s.weight = 700;
        break;
    }
    GdiObject h = createFont(s);
    gdiTable()[h].stock = true;
    made[number] = h;
    return h;
}

bool isFont(GdiObject font) {
    Gdi* g = gdi(font);
    return g && g->kind == Gdi::Kind::Font;
}

FontAttributes fontAttributes(GdiObject font) {
    Gdi* g = gdi(font);
    return g && g->kind == Gdi::Kind::Font ? g->attributes : FontAttributes{};
}

int fontCharHeight(GdiObject font) {
    start(); // metrics need the application, which measuring before any window has not started
    return QFontMetrics(qtFont(font)).height();
}
int fontCharWidth(GdiObject font) {
    start(); // metrics need the application, which measuring before any window has not started
    return QFontMetrics(qtFont(font)).averageCharWidth();
}
int fontDescent(GdiObject font) {
    start(); // metrics need the application, which measuring before any window has not started
    return QFontMetrics(qtFont(font)).descent();
}
int fontInternalLeading(GdiObject font) {
    start(); // metrics need the application, which measuring before any window has not started
    QFont f = qtFont(font);
    return std::max(QFontMetrics(f).height() - QFontInfo(f).pixelSize(), 0);
}
int textWidth(GdiObject font, const xb::Text& text) {
    start(); // metrics need the application, which measuring before any window has not started
    return QFontMetrics(qtFont(font)).horizontalAdvance(toQt(text));
}

std::vector<int> characterWidths(const xb::Text& face, bool bold, bool italic,
                                 const std::vector<char32_t>& characters) {
    start(); // metrics need the application
    QFont f(standIn(face));
    f.setPixelSize(1000);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    const QFontMetricsF metrics(f);
    std::vector<int> widths;
    widths.reserve(characters.size());
    for (char32_t c : characters)
        widths.push_back(int(std::lround(metrics.horizontalAdvance(QString::fromUcs4(&c, 1)))));
    return widths;
}

void setWindowFont(Handle h, GdiObject font) {
    Record* r = find(h);
    if (!r || !r->widget) return;
    r->font = font;
    r->widget->setFont(isFont(font) ? qtFont(font) : QApplication::font());
}

GdiObject windowFont(Handle h) {
    Record* r = find(h);
    return r ? r->font : 0;
}

} // namespace kit
