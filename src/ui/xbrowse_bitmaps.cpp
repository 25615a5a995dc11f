// The grid's drawing resources and its columns' bitmaps. The grid makes its pens (the dividers',
// and the shadow and white pens of raised and sunken lines), the record selector's brush and its
// own small bitmaps (the current-row mark, the list button's arrow and the two sort marks) once,
// and releases them with its window. A column's bitmaps come from picture files or from bitmap
// handles; every bitmap is drawn with the colour of its top-left pixel left out, so that the
// cell's own colours show around it.
#include "platform/host/path.h"
#include "platform/kit/bitmaps.h"
#include "platform/kit/device_context.h"
#include "platform/kit/system.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <algorithm>

namespace ui {

using namespace kit;

namespace {

constexpr Colour kKey = 0xFF00FF; // the background of the grid's own bitmaps, left out when drawn

// A small bitmap with one filled polygon on the left-out background.
Bitmap markBitmap(int width, int height, const std::vector<Point>& shape, Colour colour) {
    Bitmap b = createBitmap(width, height, kKey);
    Dc dc = createCompatibleDC(0);
    Bitmap was = selectBitmap(dc, b);
    GdiObject pen = createPen(0, 1, colour), brush = createSolidBrush(colour);
    GdiObject oldPen = selectObject(dc, pen), oldBrush = selectObject(dc, brush);
    polygon(dc, shape);
    selectObject(dc, oldPen);
    selectObject(dc, oldBrush);
    deleteObject(pen);
    deleteObject(brush);
    selectBitmap(dc, was);
    deleteCompatibleDC(dc);
    return b;
}

void releaseHandle(Field<Value>& handle, bool bitmap) {
    if (handle.value().isNumber() && handle.value().integer() != 0) {
        if (bitmap)
            deleteBitmap(handle.value().integer());
        else
            deleteObject(handle.value().integer());
    }
    handle = Value(0LL);
}

bool made(const Field<Value>& handle) {
    return handle.value().isNumber() && handle.value().integer() != 0;
}

// A divider's colour by its style: 1 black, 2 grey, 3 the text colour, 4 to 6 silver.
Colour dividerColour(long long style, Colour text) {
    switch (style) {
    case 1:
        return 0;
    case 2:
        return 8421504;
    case 3:
        return text;
    default:
        return 12632256;
    }
}

} // namespace

TXBrowse::~TXBrowse() {
    releaseDrawingResources();
}

void TXBrowse::makeDrawingResources() {
    if (!made(hBtnShadowPen))
        hBtnShadowPen = Value(static_cast<long long>(createPen(0, 1, systemColour(16))));
    if (!made(hWhitePen)) hWhitePen = Value(static_cast<long long>(createPen(0, 1, 0xFFFFFF)));
    if (!made(hBmpRecSel))
        hBmpRecSel = Value(static_cast<long long>(markBitmap(7, 11, {{1, 0}, {6, 5}, {1, 10}}, 0)));
    if (!made(hBmpBtnList))
        hBmpBtnList = Value(static_cast<long long>(markBitmap(9, 6, {{0, 1}, {8, 1}, {4, 5}}, 0)));
    if (!made(hBmpSortAsc))
        hBmpSortAsc = Value(static_cast<long long>(markBitmap(11, 7, {{1, 6}, {9, 6}, {5, 1}}, 0x808080)));
    if (!made(hBmpSortDes))
        hBmpSortDes = Value(static_cast<long long>(markBitmap(11, 7, {{1, 1}, {9, 1}, {5, 6}}, 0x808080)));
    makeDividerPens();
}

// The divider pens follow the divider styles and the text colour, and the selector's brush the
// record selector's colour; Adjust makes them again when those change.
void TXBrowse::makeDividerPens() {
    releaseHandle(hRowPen, false);
    releaseHandle(hColPen, false);
    releaseHandle(hBrushRecSel, false);
    const Colour text = Colour(number(nClrText.value()));
    hRowPen =
        Value(static_cast<long long>(createPen(0, 1, dividerColour(number(nRowDividerStyle.value()), text))));
    hColPen =
        Value(static_cast<long long>(createPen(0, 1, dividerColour(number(nColDividerStyle.value()), text))));
    hBrushRecSel =
        Value(static_cast<long long>(createSolidBrush(Colour(number(nRecSelColor.value(), 0xC0C0C0)))));
}

void TXBrowse::releaseDrawingResources() {
    for (Field<Value>* pen : {&hBtnShadowPen, &hWhitePen, &hColPen, &hRowPen, &hBrushRecSel})
        releaseHandle(*pen, false);
    for (Field<Value>* bitmap : {&hBmpRecSel, &hBmpBtnList, &hBmpSortAsc, &hBmpSortDes})
        releaseHandle(*bitmap, true);
}

// --- the columns' bitmaps ---

bool TXBrwColumn::addBitmap(std::int64_t bitmap, bool owned) {
    const Point size = bitmap ? bitmapSize(bitmap) : Point{0, 0};
    xb::Array all = aBitmaps.value().isArray() ? aBitmaps.value().array() : xb::Array{};
    all.append(Value(xb::Array{Value(static_cast<long long>(bitmap)), Value(static_cast<long long>(size.x)),
                               Value(static_cast<long long>(size.y)), Value(owned && bitmap != 0)}));
    aBitmaps = Value(all);
    return bitmap != 0;
}

// A picture file of the installation (a Windows path).
bool TXBrwColumn::AddBmpFile(const Value& file) {
    const Text path = file.isText() ? file.text().trimmed() : Text();
    const Bitmap b = path.empty() ? 0 : loadPictureFile(Text(host::resolve(path.view())));
    return addBitmap(b, true);
}

// There are no picture resources: a resource name is a picture file of the installation, its
// ".bmp" understood when the name has no extension.
bool TXBrwColumn::AddResource(const Value& name) {
    const Text given = name.isText() ? name.text().trimmed() : Text();
    Bitmap b = given.empty() ? 0 : loadPictureFile(Text(host::resolve(given.view())));
    if (!b && !given.empty() && given.view().find('.') == std::string_view::npos)
        b = loadPictureFile(Text(host::resolve((given + ".bmp").view())));
    return addBitmap(b, true);
}

// A bitmap that someone else owns (the grid's sort marks, say): drawn, never deleted here.
bool TXBrwColumn::AddBmpHandle(const Value& handle) {
    const std::int64_t b = handle.isNumber() ? handle.integer() : 0;
    return addBitmap(isBitmap(b) ? b : 0, false);
}

std::int64_t TXBrwColumn::bitmapAt(long long n) const {
    if (n < 1 || !aBitmaps.value().isArray()) return 0;
    const xb::Array all = aBitmaps.value().array();
    if (n > static_cast<long long>(all.size())) return 0;
    const Value& entry = all[std::size_t(n - 1)];
    const Value h = entry.isArray() && !entry.array().empty() ? entry.array()[0] : entry;
    return h.isNumber() && isBitmap(h.integer()) ? h.integer() : 0;
}

Point TXBrwColumn::largestBitmap() const {
    Point most{0, 0};
    const long long count =
        aBitmaps.value().isArray() ? static_cast<long long>(aBitmaps.value().array().size()) : 0;
    for (long long n = 1; n <= count; ++n)
        if (const std::int64_t b = bitmapAt(n)) {
            const Point size = bitmapSize(b);
            most = {std::max(most.x, size.x), std::max(most.y, size.y)};
        }
    return most;
}

void TXBrwColumn::releaseBitmaps() {
    if (!aBitmaps.value().isArray()) return;
    for (const Value& entry : aBitmaps.value().array().items())
        if (entry.isArray() && entry.array().size() >= 4 && truth(entry.array()[3]) &&
            entry.array()[0].isNumber())
            deleteBitmap(entry.array()[0].integer());
    aBitmaps = Value(xb::Array{});
}

} // namespace ui
