// The drag image of a grid column: while a header is dragged to another place, a small window with
// a picture of that header (the column's oDragWnd) follows the mouse along the header band. It is a
// child of the grid, which keeps the mouse meanwhile, and goes when the button is released.
#include "platform/kit/bitmaps.h"
#include "platform/kit/device_context.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <algorithm>

namespace ui {

using namespace kit;

TXBrwDragWnd::~TXBrwDragWnd() {
    if (picture) deleteBitmap(picture);
}

Value TXBrwDragWnd::Paint() {
    if (paintDc_ && picture) drawBitmap(paintDc_, 0, 0, picture);
    return Value(0LL);
}

void TXBrowse::beginHeaderDrag(long long col) {
    TXBrwColumn* c = displayed(dragFrom_);
    if (!c || c->oDragWnd.value().isObject()) return;
    std::size_t drawn = 0;
    while (drawn < snapshot.columns.size() && snapshot.columns[drawn] != dragFrom_)
        ++drawn;
    if (drawn == snapshot.columns.size()) return;
    const int width = int(c->width()), height = int(HeaderHeight());
    if (width <= 0 || height <= 0) return;
    // The picture: the header cell drawn on a bitmap of its own.
    xb::Ref<TXBrwDragWnd> image = xb::make<TXBrwDragWnd>();
    image->setClass(xb::runtime().findClass("TXBRWDRAG"));
    image->picture = createBitmap(width, height);
    Dc dc = createCompatibleDC(0);
    Bitmap was = selectBitmap(dc, image->picture);
    paintHeaderCell(dc, Rect{0, 0, height, width}, drawn);
    selectBitmap(dc, was);
    deleteCompatibleDC(dc);
    image->oWnd = self(this);
    image->aControls = Value(xb::Array{});
    const long long left = ColPos(dragFrom_) + (col - dragX_);
    image->Create(Value(Text("TXBRWDRAG")), Value(Text()),
                  Value(static_cast<long long>(ws::Child | ws::Visible | ws::Border)), Value(0LL),
                  Value(left), Value(static_cast<long long>(height - 1)), Value(left + width - 1),
                  Value(static_cast<long long>(handle())), Value(0LL));
    if (!isWindow(image->handle())) return;
    raiseWindow(image->handle());
    invalidate(image->handle());
    c->oDragWnd = self(image.get());
}

void TXBrowse::moveHeaderDrag(long long col) {
    TXBrwColumn* c = displayed(dragFrom_);
    auto* image = c ? asWindow(c->oDragWnd.value()) : nullptr;
    if (!image || !isWindow(image->handle())) return;
    const long long left = std::clamp(ColPos(dragFrom_) + (col - dragX_), 0LL, std::max(0LL, BrwWidth() - 8));
    moveWindow(image->handle(), int(left), 0, int(c->width()), int(HeaderHeight()));
}

void TXBrowse::endHeaderDrag() {
    for (long long i = 1; i <= columnCount(); ++i)
        if (TXBrwColumn* c = column(i); c && c->oDragWnd.value().isObject()) {
            if (auto* image = asWindow(c->oDragWnd.value()); image && isWindow(image->handle()))
                destroyWindow(image->handle());
            c->oDragWnd = Value();
        }
}

} // namespace ui
