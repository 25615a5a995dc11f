// Looks that scripts give a data grid: logical columns shown as a green or red check
// (BRWBLQBMPFILE, SETBRWBLQBMPFILE) and alternating row colours (BRWSETCLRSTD).
#include "shell/interface/interface_parts.h"
#include "shell/interface/settings.h"
#include "ui/xbrowse.h"

#include <utility>

namespace shell::interface {

namespace {

constexpr const char* kTrue = "BITMAPS\\checkverde.bmp";
constexpr const char* kFalse = "BITMAPS\\checkrojo.bmp";

// BRWBLQBMPFILE(oBrw, oCol): the column shows the check bitmaps for its logical value, no text.
bool brwBlqBmpFile(Value grid, Value column) {
    column = column.deref();
    if (!column.isObject()) return false;
    send(column, "AddBmpFile", {Value(Text(kTrue))});
    send(column, "AddBmpFile", {Value(Text(kFalse))});
    const Value value = memberOf(column, "bEditValue");
    setMemberOf(column, "bBmpData",
                keptBlock([](Args, const Kept& k) { return Value(truth(evaluate(k[0])) ? 1LL : 2LL); },
                          "{|| If( Eval( oCol:bEditValue ), 1, 2 ) }", {value}));
    setMemberOf(column, "bStrData",
                keptBlock([](Args, const Kept&) { return Value(Text()); }, "{|| '' }", {}));
    sendIf(grid.deref(), "Refresh");
    return true;
}

// SETBRWBLQBMPFILE(oBrw): every column whose value in the first row is logical.
bool setBrwBlqBmpFile(Value grid) {
    grid = grid.deref();
    const Value cols = memberOf(grid, "aCols");
    if (!cols.isArray()) return false;
    sendIf(grid, "GoTop");
    for (const Value& c : cols.array().shallowCopy())
        if (evaluate(memberOf(c, "bEditValue")).isLogical()) brwBlqBmpFile(Value(), c);
    sendIf(grid, "Refresh");
    return true;
}

// BRWSETCLRSTD(oBrw, nPane1, nPane2, nText, oSource): even rows in the first pane colour, odd
// ones in the second; the defaults come from the source (oVx when none).
bool brwSetClrStd(Value grid, Value pane1, Value pane2, Value ink, Value source) {
    grid = grid.deref();
    if (!grid.isObject()) return false;
    source = source.deref();
    auto from = [&](const char* name, const xb::Setting<Value>& fallback, Value given) {
        if (given.isNumber()) return given;
        const Value own = source.isObject() ? memberOf(source, name) : Value();
        return own.isNumber() ? own : fallback.value();
    };
    const Value even = from("nClrPane1", vx::nClrPane1, std::move(pane1));
    const Value odd = from("nClrPane2", vx::nClrPane2, std::move(pane2));
    Value text = from("nClrText", vx::nClrText, std::move(ink));
    if (!text.isNumber()) text = Value(0LL);
    const Value before = memberOf(grid, "bClrStd");
    const Value colours = keptBlock(
        [](Args, const Kept& k) {
            auto* grid = dynamic_cast<ui::TXBrowse*>(k[0].isObject() ? k[0].object() : nullptr);
            const long long row = grid ? grid->KeyNo() : 1;
            return Value(Array{k[3], row % 2 == 0 ? k[1] : k[2]});
        },
        "{|| { nClrText, If( oBrw:KeyNo() % 2 == 0, nPane1, nPane2 ) } }",
        {grid, even.isNumber() ? even : Value(0xFFFFFFLL), odd.isNumber() ? odd : Value(0xF0F0F0LL), text});
    setMemberOf(grid, "bClrStd", colours);
    // Columns made already took the grid's colours: those that still have them take the new ones.
    const Value cols = memberOf(grid, "aCols");
    for (const Value& c : cols.isArray() ? cols.array() : Array{}) {
        const Value own = memberOf(c, "bClrStd");
        if (own.isNil() || (own.isBlock() && before.isBlock() && own.block() == before.block()))
            setMemberOf(c, "bClrStd", colours);
    }
    sendIf(grid, "Refresh");
    return true;
}

} // namespace

void bindGridLooks(xb::Runtime& rt) {
    rt.function("BRWBLQBMPFILE", &brwBlqBmpFile);
    rt.function("SETBRWBLQBMPFILE", &setBrwBlqBmpFile);
    rt.function("BRWSETCLRSTD", &brwSetClrStd);
}

} // namespace shell::interface
