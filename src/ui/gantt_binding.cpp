// What scripts see of TGantt, and CLSETROP2.
#include "platform/kit/device_context.h"
#include "ui/gantt.h"
#include "ui/values.h"

namespace ui {

namespace {

Value newGantt(TGantt& g, Args a) {
    return g.New(a);
}
Value redefineGantt(TGantt& g, Args a) {
    return g.RedefineGantt(a);
}
Value paintGantt(TGantt& g) {
    return g.Paint();
}
Value endGantt(TGantt& g, Args a) {
    return g.End(a);
}
} // namespace

void bindGantt(xb::Runtime& rt) {
    rt.defineClass<TGantt>("TGANTT", "TCONTROL")
        .member("aItems", &TGantt::aItems)
        .member("lCaptuPre", &TGantt::lCaptuPre)
        .member("nItem", &TGantt::nItem)
        .member("nItePre", &TGantt::nItePre)
        .member("nRow1", &TGantt::nRow1)
        .member("nRow2", &TGantt::nRow2)
        .member("nCol1", &TGantt::nCol1)
        .member("nCol2", &TGantt::nCol2)
        .member("nRowi1", &TGantt::nRowi1)
        .member("nRowi2", &TGantt::nRowi2)
        .member("nColi1", &TGantt::nColi1)
        .member("nColi2", &TGantt::nColi2)
        .member("hTrazoPen", &TGantt::hTrazoPen)
        .member("hOldPen", &TGantt::hOldPen)
        .member("iRop", &TGantt::iRop)
        .member("bLbx", &TGantt::bLbx)
        .member("nLCol", &TGantt::nLCol)
        .member("nRCol", &TGantt::nRCol)
        .member("bPressed", &TGantt::bPressed)
        .member("bTrovaTIP", &TGantt::bTrovaTIP)
        .member("bIniziofine", &TGantt::bIniziofine)
        .member("cTipIniFine", &TGantt::cTipIniFine)
        .member("lGridMonth", &TGantt::lGridMonth)
        .method("New", &newGantt)
        .method("Redefine", &redefineGantt)
        .method("FillRect", &TGantt::FillRect)
        .method("GridMonth", &TGantt::GridMonth)
        .method("Display", &TGantt::Display)
        .method("Paint", &paintGantt)
        .method("LDblClick", &TGantt::LDblClick, xb::defaults(0LL))
        .method("Line", &TGantt::Line)
        .method("Rectang", &TGantt::Rectang)
        .method("DibRect", &TGantt::DibRect)
        .method("DibLine", &TGantt::DibLine)
        .method({"End", "Destroy"}, &endGantt);

    rt.function("CLSETROP2", [](long long dc, long long mode) {
        return Value(static_cast<long long>(kit::setDrawMode(kit::Dc(dc), int(mode))));
    });
}

} // namespace ui
