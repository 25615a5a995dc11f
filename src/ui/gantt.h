// TGantt: planning bars drawn as coloured rectangles over an optional month grid. The user moves
// a bar or stretches either end of it with the mouse, and draws a link from one bar to another;
// what a bar means is the script's business, told through bChange and bPressed.
//
// While the mouse is held the control shows a rubber rectangle (moving, stretching) or a rubber
// line (linking) drawn in exclusive-or, so that drawing it a second time takes it away. A paint
// that comes while one shows draws it again over the bars, so that the next erasing still finds it.
#pragma once

#include "platform/kit/device_context.h"
#include "ui/control.h"

namespace ui {

class TGantt : public TControl {
public:
    // Bars, each {top, left, bottom, right, colour} in pixels of the client area.
    Field<xb::Array> aItems = xb::Array{};
    Field<bool> lCaptuPre = false;
    Field<long long> nItem = 0, nItePre = 0;
    Field<long long> nRow1 = 0, nRow2 = 0, nCol1 = 0, nCol2 = 0;
    Field<long long> nRowi1 = 0, nRowi2 = 0, nColi1 = 0, nColi2 = 0;
    Field<long long> hTrazoPen = 0, hOldPen = 0, iRop = 0;
    Field<Value> bLbx;
    Field<bool> nLCol = false, nRCol = false;
    Field<Value> bPressed, bTrovaTIP, bIniziofine;
    Field<Text> cTipIniFine;
    Field<bool> lGridMonth = false;

    // New(top, left, width, height, parent, border, vertical scroll, horizontal scroll, text
    // colour, pane colour, change block, link block, companion list).
    Value New(Args args) override;
    // Redefine(id, parent, text colour, pane colour, change block, link block, companion list).
    Value RedefineGantt(Args args);
    Value EraseBkGnd(const Value& dc) override;
    Value HandleEvent(long long message, long long wParam, long long lParam) override;
    // FillRect(aRect, oBrush, nItem): fills {top, left, bottom, right} with the brush; with an item
    // number that bar takes the rectangle (a number past the last bar adds one).
    void FillRect(const Value& rect, Value brush, const Value& item);
    void GridMonth(const Value& dc);
    void Display();
    Value Paint() override;
    Value LButtonDown(long long row, long long col, long long flags) override;
    Value LButtonUp(long long row, long long col, long long flags) override;
    Value MouseMove(long long row, long long col, long long flags) override;
    Value LDblClick(long long row, long long col, long long flags);
    void Line(long long top, long long left, long long bottom, long long right, Value pen);
    void Rectang(long long top, long long left, long long bottom, long long right, Value pen);
    // The rubber rectangle (nRow1, nCol1, nRow2, nCol2) and line (nRowi1, nColi1 to nRowi2, nColi2).
    void DibRect();
    void DibLine();
    Value End(Args args) override;
    Value Destroy() override;

    // The bar (from 1) under a point, its link handle included; 0 when none.
    long long barAt(long long row, long long col) const;

private:
    // Runs `draw` on the context being painted, or on the window's own outside painting.
    template <typename F> void onDc(F&& draw);
    void makePen();
    void dropPen();
    void drawRubberRect(kit::Dc dc);
    void drawRubberLine(kit::Dc dc);
    void showCursorFor(long long row, long long col);
    void startLink(long long row, long long col);
    void runTipBlock(long long row, long long col);
    bool rectShown_ = false, lineShown_ = false;
    long long fromRow_ = 0, fromCol_ = 0;  // where the drag started
    long long barLeft_ = 0, barRight_ = 0; // the bar's ends when it started
};

// CLSETROP2(hDC, nMode): the context's drawing mode; answers the mode before.
void bindGantt(xb::Runtime& runtime);

} // namespace ui
