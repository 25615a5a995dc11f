// The buttons of a grid's editable cells: a column whose edit type is a list (2, or 4 beside a
// text) has a list button that shows the grid's arrow bitmap, and one whose edit is an action (3,
// or 5 beside a text) a "..." button. Each is a real button on the grid, shown at the right edge
// of the column's cell on the current row and hidden elsewhere; a click runs the list or the
// action as the column's edit does.
#include "platform/kit/bitmaps.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/button.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

namespace ui {

using namespace kit;

namespace {

constexpr long long kButtonWidth = 13; // the cell's editor is this much narrower beside it

void dropWindow(Field<Value>& f) {
    if (auto* w = asWindow(f.value()); w && isWindow(w->handle())) destroyWindow(w->handle());
    f = Value();
}

} // namespace

void TXBrwColumn::dropButtons() {
    dropWindow(oBtnList);
    dropWindow(oBtnElip);
}

void TXBrwColumn::CreateButtons() {
    const long long type = number(hEditType.value());
    const bool list = type == 2 || type == 4, action = type == 3 || type == 5;
    lButton = Value(list || action);
    TXBrowse* g = grid();
    if (!list && oBtnList.value().isObject()) dropWindow(oBtnList);
    if (!action && oBtnElip.value().isObject()) dropWindow(oBtnElip);
    if (!g || !isWindow(g->handle()) || (!list && !action)) return;
    Field<Value>& slot = list ? oBtnList : oBtnElip;
    if (slot.value().isObject()) return;
    Value me = self(this);
    Value click(xb::Block::native(
        [this, list](Args) {
            xb::Ref<xb::Object> hold(this);
            list ? ShowBtnList(Value()) : RunBtnAction(Value());
            return Value();
        },
        list ? "{|| oCol:ShowBtnList() }" : "{|| oCol:RunBtnAction() }", {me}));
    Value button = xb::runtime().call("TBUTTON", Args());
    const long long height = std::max(8LL, number(g->nRowHeight.value(), 20) - 2);
    sendWith(button, "New",
             {Value(0LL), Value(0LL), Value(kButtonWidth - 1), Value(height), Value(Text(list ? "" : "...")),
              self(g), click});
    auto* b = asWindow(button);
    if (!b || !isWindow(b->handle())) return;
    if (list) setButtonBitmap(b->handle(), number(g->hBmpBtnList.value()));
    showWindow(b->handle(), sw::Hide);
    slot = button;
    placeButton();
}

// At the right edge of the column's cell on the current row, while the column is the selected one
// and shows (beside the cell's editor too, which leaves it room); hidden otherwise.
void TXBrwColumn::placeButton() {
    TXBrowse* g = grid();
    for (Field<Value>* slot : {&oBtnList, &oBtnElip}) {
        auto* b = asWindow(slot->value());
        if (!b || !isWindow(b->handle())) continue;
        const long long pos = number(nDisplayCol.value());
        const long long line = g ? g->snapshot.currentLine : 0;
        const bool shown =
            g && pos > 0 && pos == number(g->nColSel.value(), 1) && line > 0 && g->IsDisplayPosVisible(pos);
        if (!shown) {
            if (isVisible(b->handle())) showWindow(b->handle(), sw::Hide);
            continue;
        }
        const long long rowHeight = std::max(1LL, number(g->nRowHeight.value(), 20));
        const long long top = g->FirstRow() + (line - 1) * rowHeight + 1;
        moveWindow(b->handle(), int(g->ColPos(pos) + width() - kButtonWidth), int(top), int(kButtonWidth - 1),
                   int(rowHeight - 2));
        showWindow(b->handle(), sw::NoActivate);
    }
}

void TXBrowse::placeButtons() {
    for (long long i = 1; i <= columnCount(); ++i)
        if (TXBrwColumn* c = column(i); c && truth(c->lButton.value())) c->placeButton();
}

} // namespace ui
