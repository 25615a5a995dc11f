// Measuring and painting the owner-drawn menus' items (C5MENUMEASUREITEM, C5MENUDRAWITEM), the
// readers of the measure and draw structures (GETMEAUSUR, CHGMENUMEA, GETDRAWISR) and the
// drawing wrappers COMPATDC, COMPATBMP, BITBLT and DRAWFOCUSRECT.
#include "platform/kit/bitmaps.h"
#include "platform/kit/device_context.h"
#include "platform/kit/fonts.h"
#include "platform/kit/menu.h"
#include "ui/c5menu.h"
#include "ui/values.h"

namespace ui {

namespace {

constexpr int kArrowRoom = 20; // beside a popup item that opens a sub-menu

Text withoutAmpersands(const Text& prompt) {
    Text out;
    for (std::size_t i = 0; i < prompt.size(); ++i) {
        if (prompt[i] == '&') {
            if (i + 1 < prompt.size() && prompt[i + 1] == '&') out += '&';
            if (i + 1 < prompt.size())
                ++i;
            else
                continue;
        }
        out += prompt[i];
    }
    return out;
}

std::vector<Text> linesOf(const Text& prompt) {
    std::vector<Text> lines;
    std::size_t from = 0;
    while (true) {
        std::size_t at = prompt.find("\r\n", from);
        lines.push_back(prompt.substr(from, at == std::string_view::npos ? Text::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 2;
    }
    return lines;
}

TMenuItemC5* itemWithId(long long id) {
    return dynamic_cast<TMenuItemC5*>(menuItemById(id));
}

// The width of a bitmap that the item really shows (the empty stand-in has none).
int bitmapWidth(long long bitmap) {
    return bitmap && bitmap != c5Shared().hVacio ? kit::bitmapSize(bitmap).x : 0;
}

// A bar caption loses some of its measured width as it grows, so that bars stay compact.
long long barWidth(long long w) {
    if (w > 80) return w - 20;
    if (w > 70) return w - 18;
    if (w > 60) return w - 15;
    if (w > 50) return w - 10;
    return w;
}

void measure(kit::MeasureItemData& d, TMenuItemC5& item) {
    auto* menu = dynamic_cast<TC5Menu*>(item.owner());
    if (!menu) return;
    if (menu->lCalend()) {
        d.itemWidth = 9;
        d.itemHeight = 18;
        return;
    }
    const bool icon = !item.cIcon().empty() || item.hIcon();
    const bool inPopup = menu->lPopup() || menu->lSysMenu();
    const long long logo = menu->hLogo() ? kit::bitmapSize(menu->hLogo()).x : 0;
    const long long font = c5Font(item);
    if (menu->nWidth() > 0) {
        d.itemWidth = int(menu->nWidth());
    } else {
        const Text prompt = item.cPrompt();
        const std::vector<Text> lines = linesOf(prompt);
        long long w = 0;
        if (prompt.empty()) {
            w = bitmapWidth(item.hBitmap()) ? bitmapWidth(item.hBitmap()) : icon ? 36 : 0;
        } else if (lines.size() == 1) {
            long long text = kit::textWidth(font, withoutAmpersands(prompt));
            if (!inPopup)
                w = barWidth(text + (icon ? 36 : 0) + bitmapWidth(item.hBitmap()));
            else
                w = text + logo + 3 + menu->nMaxWBmp() + (icon ? 36 : 0) + (c5Shared().lNoChks ? 0 : 10);
        } else {
            long long widest = 0;
            for (const Text& line : lines)
                widest = std::max<long long>(widest, kit::textWidth(font, withoutAmpersands(line)));
            w = widest + logo + 3 + (inPopup && item.bAction.value().isBlock() ? 20 : 0) + (icon ? 36 : 0) +
                menu->nMaxWBmp();
        }
        // The arrow of a sub-menu stands in a room of its own at the right, which the text
        // is kept out of when drawn: the item is that much wider, so the caption shows whole.
        if (inPopup && item.lPadre() && !prompt.empty()) w += kArrowRoom;
        d.itemWidth = int(w);
    }
    if (item.nHeight() > 0)
        d.itemHeight = int(item.nHeight());
    else if (item.lSeparator())
        d.itemHeight = 6;
    else if (icon)
        d.itemHeight = 37;
    else if (inPopup)
        d.itemHeight = int(menu->nHItem());
    else
        d.itemHeight = 18;
}

void c5MeasureItem(long long data) {
    kit::MeasureItemData* d = kit::measureItemData(data);
    TMenuItemC5* item = d ? itemWithId(d->itemData) : nullptr;
    if (!item) return;
    xb::Ref<xb::Object> hold(item);
    measure(*d, *item);
}

void drawCheck(kit::Dc dc, int x, int yMiddle, kit::Colour colour) {
    kit::GdiObject pen = kit::createPen(0, 2, colour);
    kit::GdiObject was = kit::selectObject(dc, pen);
    kit::moveTo(dc, x, yMiddle);
    kit::lineTo(dc, x + 3, yMiddle + 3);
    kit::lineTo(dc, x + 9, yMiddle - 4);
    kit::selectObject(dc, was);
    kit::deleteObject(pen);
}

void edge(kit::Dc dc, const kit::Rect& r, bool raised) {
    kit::Colour light = 0xFFFFFF, dark = 0x808080;
    kit::GdiObject top = kit::createPen(0, 1, raised ? light : dark),
                   bottom = kit::createPen(0, 1, raised ? dark : light);
    kit::GdiObject was = kit::selectObject(dc, top);
    kit::moveTo(dc, r.left, r.bottom - 1);
    kit::lineTo(dc, r.left, r.top);
    kit::lineTo(dc, r.right - 1, r.top);
    kit::selectObject(dc, bottom);
    kit::lineTo(dc, r.right - 1, r.bottom - 1);
    kit::lineTo(dc, r.left, r.bottom - 1);
    kit::selectObject(dc, was);
    kit::deleteObject(top);
    kit::deleteObject(bottom);
}

// One item drawn on the menu's device context: what it is, and where it goes.
struct ItemPaint {
    const kit::DrawItemData& d;
    TMenuItemC5& item;
    TC5Menu& menu;
    kit::Dc dc;
    bool selected, disabled, inPopup, background;
    kit::Rect rc, box;
    int logo = 0, margin = 0, textStart = 0;

    ItemPaint(const kit::DrawItemData& data, TMenuItemC5& it, TC5Menu& m)
        : d(data)
        , item(it)
        , menu(m)
        , dc(data.dc)
        , selected(data.itemState & 1)
        , disabled((data.itemState & 6) || !it.lActive())
        , inPopup(m.lPopup() || m.lSysMenu())
        , background(m.hBmpPal() != 0)
        , rc(data.item)
        , box(data.item) {
        logo = menu.hLogo() && inPopup ? kit::bitmapSize(menu.hLogo()).x : 0;
        box.left += logo;
    }

    // The background bitmap behind the first item, the logo and its band beside the items.
    void backgroundAndLogo() const {
        const long long menuItems = static_cast<long long>(menu.items().size());
        const bool first = item.nItem() <= 1, last = item.nItem() >= menuItems;
        if (background && first && d.itemAction == 1)
            kit::drawBitmap(dc, rc.left + (inPopup ? 0 : 18), rc.top, menu.hBmpPal());
        // Only the item beside which the logo stands paints the band; the others leave it alone,
        // so that drawing them again as the selection moves keeps the logo whole.
        if (!logo || !(menu.lTitFrom1() ? first : last) || d.itemAction != 1) return;
        kit::Point size = kit::bitmapSize(menu.hLogo());
        if (menu.lTitFrom1()) {
            kit::drawBitmap(dc, rc.left, rc.top, menu.hLogo());
        } else {
            kit::fillRect(dc, kit::Rect{0, rc.left, std::max(rc.bottom - size.y, 0), rc.left + logo},
                          kit::Colour(menu.nLogoColor()));
            kit::drawBitmap(dc, rc.left, rc.bottom - size.y, menu.hLogo());
        }
    }

    // The item's ground; a separator is its two lines and nothing more (answers false).
    bool ground(long long bitmap) {
        if (!background) kit::fillRect(dc, box, kit::Colour(menu.nClrPane()));
        if (item.lSeparator()) {
            int y = box.top + (box.bottom - box.top) / 2;
            kit::fillRect(dc, kit::Rect{y - 1, box.left + 2, y, box.right - 2}, 0x808080);
            kit::fillRect(dc, kit::Rect{y, box.left + 2, y + 1, box.right - 2}, 0xFFFFFF);
            return false;
        }
        margin = (inPopup && !c5Shared().lNoChks ? 10 : 0) + 2;
        textStart = box.left + margin +
                    (!item.cIcon().empty() ? 36
                     : inPopup             ? int(menu.nMaxWBmp())
                                           : bitmapWidth(bitmap));
        return true;
    }

    // The selection: a button's edge, a sunken 3D text area, or the selection's colour framed.
    void selection() const {
        if (!selected) return;
        if (menu.lButtonize()) {
            kit::frameRect(dc, box, kit::Colour(c5Shared().nClrBox));
            edge(dc, kit::Rect{box.top + 1, box.left + 1, box.bottom - 1, box.right - 1}, false);
        } else if (menu.l3DSel()) {
            edge(dc, kit::Rect{box.top, textStart, box.bottom, box.right}, inPopup);
        } else if (!background) {
            kit::fillRect(dc, box, kit::Colour(menu.nClrSelect()));
            kit::frameRect(dc, box, kit::Colour(c5Shared().nClrBox));
        }
    }

    // A disabled item without a colour of its own is embossed.
    bool embossed() const { return disabled && !menu.nClrDisa.value().isNumber(); }

    kit::Colour ink() const {
        if (disabled && !embossed()) return kit::Colour(menu.nClrDisa.value().integer());
        return kit::Colour(selected ? menu.nClrTxtSel() : number(item.nClrText.value(), menu.nClrText()));
    }

    // The bitmap or the check mark in the margin.
    void marginPicture(long long bitmap) const {
        long long picture = disabled && item.hDisable() ? item.hDisable() : bitmap;
        const int x = box.left + margin;
        if (item.lChecked()) {
            long long check = menu.hBmpChk();
            if (check)
                kit::drawBitmap(dc, x, box.top + (box.bottom - box.top - kit::bitmapSize(check).y) / 2,
                                check);
            else
                drawCheck(dc, box.left + 2, box.top + (box.bottom - box.top) / 2,
                          selected ? kit::Colour(menu.nClrTxtSel()) : ink());
        }
        if (bitmapWidth(picture))
            kit::drawBitmap(dc, x, box.top + (box.bottom - box.top - kit::bitmapSize(picture).y) / 2,
                            picture);
    }

    // The text, after the margin, short of the right edge (and of a sub-menu's arrow); the hot
    // letter ("&" before it) underlined, as in any menu, and the accelerator after a tab at the
    // right.
    void text(const Text& prompt) const {
        const bool shifted = background || (selected && menu.l3DSel());
        kit::Rect r{box.top + (shifted ? 1 : 0), textStart + 6 + (shifted ? 1 : 0),
                    box.bottom + (shifted ? 1 : 0),
                    box.right - 3 - (item.lPadre() && inPopup ? kArrowRoom : 0)};
        const std::vector<Text> lines = linesOf(prompt);
        const unsigned align = unsigned(std::clamp<long long>(item.nTextAlign(), 0, 2));
        const unsigned flags = align | (lines.size() > 1 ? 0u : 4u | 32u) | kit::kDrawHotLetters;
        Text shown = prompt, accel;
        if (auto tab = shown.find('\t'); tab != std::string_view::npos) {
            accel = withoutAmpersands(shown.substr(tab + 1));
            shown = shown.substr(0, tab);
        }
        kit::GdiObject was = kit::selectObject(dc, c5Font(item));
        kit::setBackMode(dc, 1);
        auto say = [&](const kit::Rect& at, kit::Colour c) {
            kit::setTextColour(dc, c);
            kit::drawText(dc, at, shown, flags);
            if (!accel.empty()) kit::drawText(dc, at, accel, 2 | 4 | 32);
        };
        if (embossed()) {
            // Greyed text without a colour of its own: white one pixel lower, then grey over it.
            say(kit::Rect{r.top + 1, r.left, r.bottom + 1, r.right}, 0xFFFFFF);
            say(r, 8421504);
        } else {
            say(r, ink());
        }
        if (was) kit::selectObject(dc, was);
    }
};

void draw(const kit::DrawItemData& d, TMenuItemC5& item, const Text& prompt, long long bitmap) {
    auto* menu = dynamic_cast<TC5Menu*>(item.owner());
    if (!menu) return;
    ItemPaint paint(d, item, *menu);
    paint.backgroundAndLogo();
    if (!paint.ground(bitmap)) return;
    paint.selection();
    paint.marginPicture(bitmap);
    paint.text(prompt);
}

void c5DrawItem(long long data, const Value& prompt, const Value&, const Value& bitmap) {
    kit::DrawItemData* d = kit::drawItemData(data);
    TMenuItemC5* item = d ? itemWithId(d->itemData) : nullptr;
    if (!item) return;
    xb::Ref<xb::Object> hold(item);
    draw(*d, *item, prompt.isText() ? prompt.text() : item->cPrompt(), number(bitmap, item->hBitmap()));
}

Value measureFields(long long data) {
    kit::MeasureItemData* d = kit::measureItemData(data);
    if (!d) return Value();
    return Value(xb::Array{Value(d->ctlType), Value(d->ctlId), Value(d->itemId), Value(d->itemWidth),
                           Value(d->itemHeight), Value(static_cast<long long>(d->itemData))});
}

bool changeMeasure(long long data, const Value& width, const Value& height) {
    kit::MeasureItemData* d = kit::measureItemData(data);
    if (!d) return false;
    if (width.isNumber()) d->itemWidth = int(width.integer());
    if (height.isNumber()) d->itemHeight = int(height.integer());
    return true;
}

Value drawFields(long long data) {
    kit::DrawItemData* d = kit::drawItemData(data);
    if (!d) return Value();
    return Value(xb::Array{Value(d->ctlType), Value(d->ctlId), Value(d->itemId), Value(d->itemAction),
                           Value(d->itemState), Value(static_cast<long long>(d->menu)),
                           Value(static_cast<long long>(d->dc)), Value(d->item.top), Value(d->item.left),
                           Value(d->item.bottom), Value(d->item.right),
                           Value(static_cast<long long>(d->itemData))});
}

} // namespace

void bindC5Painting(xb::Runtime& rt) {
    rt.function("C5MENUMEASUREITEM", &c5MeasureItem);
    rt.function("C5MENUDRAWITEM", &c5DrawItem);
    rt.function("GETMEAUSUR", &measureFields);
    rt.function("CHGMENUMEA", &changeMeasure);
    rt.function("GETDRAWISR", &drawFields);
    // COMPATDC(hDC, [hBitmap]): a memory context, with the bitmap selected into it when given.
    rt.function("COMPATDC", [](long long like, long long bitmap) {
        kit::Dc dc = kit::createCompatibleDC(like);
        if (bitmap) kit::selectBitmap(dc, bitmap);
        return static_cast<long long>(dc);
    });
    rt.function("COMPATBMP", [](long long, long long width, long long height) {
        return static_cast<long long>(kit::createBitmap(int(width), int(height)));
    });
    rt.function("BITBLT", [](long long dest, long long x, long long y, long long width, long long height,
                             long long source, long long sx, long long sy, const Value& rop) {
        return kit::bitBlt(dest, int(x), int(y), int(width), int(height), source, int(sx), int(sy),
                           unsigned(number(rop, 0xCC0020)));
    });
    rt.function("DRAWFOCUSRECT",
                [](long long dc, long long top, long long left, long long bottom, long long right) {
                    kit::drawFocusRect(dc, kit::Rect{int(top), int(left), int(bottom), int(right)});
                });
}

} // namespace ui
