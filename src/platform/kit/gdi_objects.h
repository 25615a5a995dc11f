// Inside the kit only: pens, brushes and fonts behind GDI handles.
#pragma once

#include "platform/kit/fonts.h"
#include "platform/kit/qt_side.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <map>

namespace kit::detail {

struct Gdi {
    enum class Kind : std::uint8_t { Pen, Brush, Font } kind = Kind::Pen;
    QPen pen;
    QBrush brush;
    QFont font;
    FontAttributes attributes;
    bool stock = false;
};

std::map<GdiObject, Gdi>& gdiTable(); // every pen, brush and font by its handle
Gdi* gdi(GdiObject h);
QFont qtFont(GdiObject font); // the application font when the handle is no font

} // namespace kit::detail
