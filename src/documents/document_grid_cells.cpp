// The module functions of the line grids: the cells' validation, post-edit, display and colour
// blocks, the check-mark bitmaps of logical cells and the colour blocks of columns.
#include "documents/document_grid.h"
#include "documents/documents.h"
#include "documents/grid_support.h"
#include "documents/settings.h"
#include "forms/class_cases.h"

#include <utility>

namespace documents {

using namespace xb;
using namespace grid;
using forms::Kept;
using forms::keptBlock;

namespace {

constexpr long long keyEscape = 27;

// The cell of column n on the current row of a grid control over an array.
Value cellOf(const Value& brw, long long n) {
    const Array rows = arrayOf(memberOf(brw, "aArrayData"));
    const long long at = number(memberOf(brw, "nArrayAt"), 1);
    if (at < 1 || at > static_cast<long long>(rows.size())) return Value();
    return arrayOf(rows[std::size_t(at - 1)]).at1(std::size_t(n));
}

Value colours(const Value& block) {
    return block.isBlock() ? block.block()() : block;
}

// PUTVALID(oBrwCol, oCol, oGrid): the control column accepts every value; the column's PostEdit
// validates.
Value putValid(const Value& brwColumn, const Value&, const Value&) {
    setMemberOf(brwColumn, "bEditValid", Value(Block::native([](Args) { return Value(true); }, "{|| .T. }")));
    return Value(true);
}

// PUTONEDIT(oCol, oGrid, nCol): the post-edit block: the column takes the value and, accepted,
// the grid finishes the line when nothing is left to edit.
Value putOnEdit(Value column, Value gridValue, const Value&) {
    return keptBlock(
        [](Args a, const Kept& kept) {
            auto* c = objectAs<TDocGridCol>(kept[0]);
            auto* g = objectAs<TDocGrid>(kept[1]);
            if (!c || !g || number(a[2]) == keyEscape) return Value();
            Ref<Object> holdColumn(c), holdGrid(g);
            if (isTrue(c->PostEdit(a[0], a[1]))) return g->IsFinish(Value());
            return Value(false);
        },
        "{|o, v, k| IIf(oCol:PostEdit(o, v), oGrid:IsFinish(), .F.) }",
        {std::move(column), std::move(gridValue)});
}

// BRWVIEWDATA(oBrw, nCol, oCol): the cell's text through the control column's display picture;
// nothing for an empty cell of a column that shows no empty values.
Value brwViewData(Value brw, Value col, Value column) {
    return keptBlock(
        [](Args, const Kept& kept) {
            const Value cell = cellOf(kept[0], number(kept[1]));
            auto* c = objectAs<TDocGridCol>(kept[2]);
            if (c && isTrue(c->lViewEmpty()) && isTrue(call("EMPTY", {cell}))) return Value(Text());
            const Value picture = c ? memberOf(c->oCol(), "cSayPicture") : Value();
            if (picture.isText() && !picture.text().trimmed().empty() && !cell.isLogical())
                return call("TRANSFORM", {cell, picture});
            return Value(core::asText(cell));
        },
        "{|| BrwViewData(oBrw, nCol, oCol) }", {std::move(brw), std::move(col), std::move(column)});
}

// BRWCOLORDATA(oBrw, nCol, oGrid, oCol) for a line grid: the entry fields' focus colours on the
// cell in edit, the column's standard colours elsewhere.
Value brwColorData(Args a) {
    const Value& brw = a[0];
    const Value &col = a[1], &gridValue = a[2];
    const Value kept = memberOf(controlColumnValue(brw, number(col)), "bClrStd");
    return keptBlock(
        [](Args, const Kept& k) {
            const Value &brw = k[0], &gridValue = k[2], &byDefault = k[3];
            const long long n = number(k[1]);
            auto* g = objectAs<TDocGrid>(gridValue);
            const bool editing = g && number(g->nOption()) != 0 &&
                                 number(memberOf(brw, "nArrayAt"), 1) == number(g->nLineGet()) &&
                                 number(memberOf(brw, "nColSel"), 1) == n;
            if (editing)
                return Value(
                    Array{vx::GET_nClrText.get().isNumber() ? vx::GET_nClrText.get() : Value(0),
                          vx::GET_nClrPane.get().isNumber() ? vx::GET_nClrPane.get() : Value(0xC8FAF3)});
            return colours(byDefault.isBlock() ? byDefault : memberOf(brw, "bClrStd"));
        },
        "{|| BrwColorData(oBrw, nCol, oGrid, oCol) }", {brw, col, gridValue, kept});
}

// PUTBMPDATA(oBrw, nCol, oBrwCol, oGrid): the check mark of a logical cell, 1 true and 2 false.
Value putBmpData(Value brw, Value col, const Value&, const Value&) {
    return keptBlock(
        [](Args, const Kept& k) {
            const Value cell = cellOf(k[0], number(k[1]));
            return Value(cell.isLogical() && cell.logical() ? 1 : 2);
        },
        "{|| IIf(oBrw:aArrayData[oBrw:nArrayAt, nCol], 1, 2) }", {std::move(brw), std::move(col)});
}

// CAMBIALOGICO(oBrw, nCol): the current row's logical cell negated.
Value cambiaLogico(const Value& brw, const Value& col) {
    const Array rows = arrayOf(memberOf(brw, "aArrayData"));
    const long long at = number(memberOf(brw, "nArrayAt"), 1), n = number(col);
    if (at < 1 || at > static_cast<long long>(rows.size())) return Value(false);
    Array row = arrayOf(rows[std::size_t(at - 1)]);
    if (n < 1 || n > static_cast<long long>(row.size()) || !row[std::size_t(n - 1)].isLogical())
        return Value(false);
    row[std::size_t(n - 1)] = Value(!row[std::size_t(n - 1)].logical());
    sendIf(brw, "RefreshCurrent");
    return row[std::size_t(n - 1)];
}

// GETBLQ(oGrid, x): a colour block that publishes the grid first; an array becomes a block that
// gives it.
Value getBlq(Value gridValue, const Value& colour) {
    if (colour.isNil()) return Value();
    return keptBlock(
        [](Args a, const Kept& k) {
            runtime().declarePublic(runtime().symbol("oGrid"));
            runtime().assign(runtime().symbol("oGrid"), k[0]);
            if (k[1].isBlock()) {
                std::vector<Value> given(a.begin(), a.end());
                return k[1].block()(Args(given));
            }
            return k[1];
        },
        "{|| oGrid, aColour }", {std::move(gridValue), colour});
}

} // namespace

namespace grid {
Value controlColumnValue(const Value& brw, long long n) {
    const Array cols = arrayOf(memberOf(brw, "aCols"));
    return n >= 1 && n <= static_cast<long long>(cols.size()) ? cols[std::size_t(n - 1)] : Value();
}
} // namespace grid

void bindGridFunctions(Runtime& rt) {
    rt.function("PUTVALID", &putValid);
    rt.function("PUTONEDIT", &putOnEdit);
    rt.function("BRWVIEWDATA", &brwViewData);
    rt.function("PUTBMPDATA", &putBmpData);
    rt.function("CAMBIALOGICO", &cambiaLogico);
    rt.function("GETBLQ", &getBlq);
    forms::serveByClass("BRWCOLORDATA", "TDOCGRID", &brwColorData);
}

} // namespace documents
