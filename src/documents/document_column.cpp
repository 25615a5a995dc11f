// Creation, defaults, pictures, totals, searching of TDOCGRIDCOL, and the pieces both of its files
// share: the grid, its control and the column's cell of the current row.
#include "documents/document_column.h"

#include "core/conversions.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/values.h"
#include "documents/document_grid.h"
#include "documents/documents.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/operators.h"
#include "ui/xbrowse.h"

#include <utility>

namespace documents {

using namespace xb;
using data::call;
using data::isTrue;

namespace {

Value alwaysTrue() {
    return Value(Block::native([](Args) { return Value(true); }, "{|| .T. }"));
}

// A value that is not a number reads as the fallback, so the nCol of a column not yet placed
// counts as 0 unless the caller asks for 1.
long long numberOf(const Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}

Symbol* symbolOf(const Text& name) {
    return runtime().symbol(name.trimmed().upper().view());
}

// A cell as text for searching: text trimmed, anything else as it reads.
Text searchText(const Value& v) {
    return v.isText() ? v.text().trimmed() : core::asText(v).trimmed();
}

} // namespace

// ---- the shared pieces ----

TDocGrid* TDocGridCol::grid() const {
    // Null when oGrid holds no TDocGrid, which is why the methods below test it before use.
    return objectAs<TDocGrid>(oGrid());
}

ui::TXBrowse* TDocGridCol::browse() const {
    TDocGrid* g = grid();
    return g ? objectAs<ui::TXBrowse>(g->oBrw()) : nullptr;
}

ui::TXBrwColumn* TDocGridCol::control() const {
    // The control held in oCol wins; without one, the browse's column at nCol stands in. Null as
    // long as neither can be had.
    if (auto* c = objectAs<ui::TXBrwColumn>(oCol())) return c;
    ui::TXBrowse* b = browse();
    return b && nCol().isNumber() ? b->column(nCol().integer()) : nullptr;
}

Array TDocGridCol::shownRows() const {
    // The browse's own rows come before the grid's aData because currentRow() is a position in the
    // browse: cell(), setCell() and Find() need both to speak of the same array.
    if (ui::TXBrowse* b = browse(); b && b->aArrayData.value().isArray())
        return b->aArrayData.value().array();
    TDocGrid* g = grid();
    return g && g->aData().isArray() ? g->aData().array() : Array();
}

long long TDocGridCol::currentRow() const {
    ui::TXBrowse* b = browse();
    return b ? numberOf(b->nArrayAt.value(), 1) : 1;
}

Value TDocGridCol::cell() const {
    const Array rows = shownRows();
    const long long row = currentRow(), col = numberOf(nCol());
    // Rows count from 1 in the browse and from 0 in the array. With no rows, or a position past
    // the last one, the cell reads as NIL.
    if (row < 1 || row > static_cast<long long>(rows.size()) || !rows[row - 1].isArray()) return Value();
    return rows[row - 1].array().at1(static_cast<std::size_t>(col));
}

void TDocGridCol::setCell(const Value& value) {
    const Array rows = shownRows();
    const long long row = currentRow(), col = numberOf(nCol());
    if (row < 1 || row > static_cast<long long>(rows.size()) || !rows[row - 1].isArray()) return;
    Array line = rows[row - 1].array();
    // Writes only inside the line as it stands: a column not placed (0) or past the line's end is
    // ignored, and the line never grows.
    if (col >= 1 && col <= static_cast<long long>(line.size())) line[col - 1] = value;
}

void TDocGridCol::redrawLine() {
    if (ui::TXBrowse* b = browse()) {
        // Holds the browse for as long as the refresh runs.
        Ref<Object> hold(b);
        b->RefreshCurrent();
    }
}

long long TDocGridCol::columnCount() const {
    TDocGrid* g = grid();
    return g && g->aCols().isArray() ? static_cast<long long>(g->aCols().array().size()) : 0;
}

TDocGridCol* TDocGridCol::columnAt(long long n) const {
    TDocGrid* g = grid();
    if (!g || !g->aCols().isArray()) return nullptr;
    return objectAs<TDocGridCol>(g->aCols().array().at1(static_cast<std::size_t>(n)));
}

bool TDocGridCol::isColumnType(char type) const {
    // Only the first letter of cType counts, and it is put in upper case, so the type asked for
    // must be an upper case letter.
    const Text t = textOf(cType()).trimmed().upper();
    return !t.empty() && t[0] == type;
}

Value TDocGridCol::evalMember(Field<Value>& block, std::vector<Value> args) {
    // A block given as text is compiled on first use and stored back in the member, so later calls
    // find it ready. Whatever is still not a block after that answers NIL.
    if (block().isText()) block = call("BLOQUECOD", {block()});
    if (!block().isBlock()) return Value();
    Ref<Object> hold(this);
    // Runs a local copy, so the code it runs may replace the member without pulling the block from
    // under itself.
    const Block b = block().block();
    return b(Args(args));
}

// ---- creation ----

Value TDocGridCol::New(const Value& field, const Value& nameAs, const Value& gridValue) {
    const Text name = textOf(field).trimmed().upper();
    // Set before anything else asks for the grid: grid() and columnCount() both read this member.
    oGrid = gridValue;
    cField = Value(name);
    cNameAs = nameAs;
    cTitle = Value(name);
    TDocGrid* g = grid();
    if (g) {
        oDb = g->oDb();
        oWnd = g->oBrw();
    }
    // The field must be one of the line table's (a prefix names it, as scripts write it).
    bool known = false;
    // The name given may be the start of a field's name: "COD" is accepted when the table has
    // "CODIGO".
    if (g && g->aFields().isArray())
        for (const Value& f : g->aFields().array())
            if (f.isArray() && textOf(f.array().at1(1)).trimmed().upper().startsWith(name.view()))
                known = true;
    // An unknown field is only reported; the column is still built and returned.
    if (!known) core::upcall::showError("Campo " + name + " no Existe", Text());

    // The type comes from the value the grid's member of that name holds at this moment, so
    // without a grid it is the letter of NIL. Numbers get alignment 1 in data and header, the rest
    // 0.
    const Value current = g ? g->member(symbolOf(name)) : Value();
    cType = Value(Text(1, current.typeLetter()));
    const long long align = current.isNumber() ? 1 : 0;
    nDataStrAlign = Value(align);
    nHeadStrAlign = Value(align);
    nEditType = Value(1);
    nWidth = Value(100);
    nTotal = Value(0);
    nItemAdd = Value(1);
    // One past the columns the grid lists now: with three in aCols, this one gets 4.
    nPos = Value(columnCount() + 1);
    uValueFind = Value();
    // Default blocks that agree to everything, so evaluating one answers true where an unset
    // member would answer NIL.
    bValid = alwaysTrue();
    bWhen = alwaysTrue();
    bRunOff = alwaysTrue();
    return Value(this);
}

Value TDocGridCol::PrepareCol() {
    if (TDocGrid* g = grid()) {
        Ref<Object> hold(g);
        g->Prepare();
    }
    return Value(true);
}

Value TDocGridCol::GetDefault(Value value) {
    // Without a default the value passes through. A block receives the value and its answer
    // replaces it; a plain default replaces it outright, so a default of 5 turns 7 into 5.
    if (uDefault().isNil()) return value;
    if (uDefault().isBlock()) return uDefault().block()(value);
    return uDefault();
}

// ---- pictures, computed cells and totals ----

Value TDocGridCol::BuildPicture() {
    // The picture is settled once: cSayPicture if filled, else cPicture, else one worked out from
    // the field. As the result stays in cSayPicture, a later change of cPicture has no effect
    // until cSayPicture is emptied.
    if (!textOf(cSayPicture()).empty()) return cSayPicture();
    cSayPicture = cPicture();
    if (!textOf(cSayPicture()).empty()) return cSayPicture();
    TDocGrid* g = grid();
    // The first row's cell decides whether the column is numeric. With no rows yet the picture
    // stays empty, and the next call tries again.
    const Array rows = g && g->aData().isArray() ? g->aData().array() : Array();
    const Value first = !rows.empty() && rows[0].isArray()
                            ? rows[0].array().at1(static_cast<std::size_t>(numberOf(nCol(), 1)))
                            : Value();
    if (first.isNumber() && g) {
        nDataStrAlign = Value(1);
        nHeadStrAlign = Value(1);
        cSayPicture = call("FIELDPICTURE", {g->cTable(), cField(), Value(true)});
        // Fills cPicture as well, which RunCalc() and ShowTotal() read.
        if (textOf(cPicture()).empty()) cPicture = cSayPicture();
    }
    return cSayPicture();
}

Value TDocGridCol::RunCalc() {
    if (bCalc().isNil()) return Value();
    Ref<Object> hold(this);
    PrepareCol();
    Value result = evalMember(bCalc);
    // A number is stored as VALSTRTRAN returns it under the picture, not as the block gave it;
    // without a picture NIL is passed.
    if (result.isNumber())
        result = call("VALSTRTRAN", {result, textOf(cPicture()).empty() ? Value() : cPicture()});
    // The result goes to both the shown cell and the grid's field, and before the redraw, so the
    // line is drawn with the new value.
    setCell(result);
    if (TDocGrid* g = grid()) g->Set(cField(), result, Value());
    redrawLine();
    return result;
}

// The sum of a block over every row, with the field members set to each row's cells in turn; the
// members hold the line being edited, so they get their values back afterwards.
Value TDocGridCol::CalCuleRow(const Value& blockValue) {
    TDocGrid* g = grid();
    if (!g) return Value(0);
    Ref<Object> hold(g);
    // Text is compiled into a local here, so each call compiles it again, unlike evalMember().
    Value compiled = blockValue.isText() ? call("BLOQUECOD", {blockValue}) : blockValue;
    if (!compiled.isBlock()) return Value(0);
    const Block block = compiled.block();
    std::vector<std::pair<Symbol*, Value>> kept;
    std::vector<Symbol*> fields;
    for (long long c = 1; c <= columnCount(); ++c) {
        TDocGridCol* col = columnAt(c);
        Symbol* s = col ? symbolOf(textOf(col->cField())) : nullptr;
        // A column without an object still takes a null slot, so that slot c keeps matching cell c
        // + 1 of each row.
        fields.push_back(s);
        if (s) kept.emplace_back(s, g->member(s));
    }
    double sum = 0;
    int decimals = 0;
    for (const Value& row : shownRows()) {
        if (!row.isArray()) continue;
        for (std::size_t c = 0; c < fields.size(); ++c)
            if (fields[c]) g->setMember(fields[c], row.array().at1(c + 1));
        // The block gets no arguments: it sees the row through the grid's members just set.
        // Results that are not numbers add nothing.
        const Value v = block();
        if (v.isNumber()) {
            sum += v.number();
            // The sum keeps the most decimals met: 1.5 and 2.25 give 3.75 with two. When no result
            // has decimals it is returned as an integer.
            decimals = std::max(decimals, static_cast<int>(v.decimals()));
        }
    }
    for (auto& [s, v] : kept)
        g->setMember(s, v);
    return decimals > 0 ? Value::number(sum, 0, decimals) : Value(static_cast<long long>(sum));
}

Value TDocGridCol::ShowTotal(const Value& footer) {
    TDocGrid* g = grid();
    ui::TXBrwColumn* c = control();
    // A column that counts items shows cItems, the number of rows and, if nMaxItems is above zero,
    // a slash and that limit, as in 12/50. The footer argument is then ignored and no total is
    // made.
    if (isTrue(lItems())) {
        Text text = textOf(cItems()) + core::numberText(Value(static_cast<long long>(shownRows().size())));
        if (g && numberOf(g->nMaxItems()) > 0) text += "/" + core::numberText(g->nMaxItems());
        if (c) c->cFooter = Value(text);
        return Value(false);
    }
    // Kept in cFooter even when there is no control yet, so a later call can show it. If lTotal is
    // set, the total below takes its place on the control.
    if (footer.isText()) cFooter = footer;
    if (c && cFooter().isText()) c->cFooter = cFooter();
    if (!isTrue(lTotal())) return Value(false);
    const Value total = g ? g->GetTotal(cField()) : Value(0);
    const Value picture = textOf(cPicture()).empty() ? Value(Text("9,999,999,999,999.99")) : cPicture();
    if (c) {
        c->cFooter = call("TRANSFORM", {total, picture});
        c->nFootStrAlign = Value(1);
    }
    return Value(true);
}

// ---- searching ----

Value TDocGridCol::Find(const Value& value, const Value& nextValue) {
    const bool next = isTrue(nextValue);
    if (nCol().isNil()) {
        // Not placed yet: the grid runs the search once its control stands.
        Value me(this);
        // The column and the value travel in the block's kept list, and the later search starts
        // from the first row. False here means only that nothing has been searched yet.
        bFind = forms::keptBlock(
            [](Args, const forms::Kept& kept) {
                auto* col = objectAs<TDocGridCol>(kept[0]);
                return col ? col->Find(kept[1], Value(false)) : Value(false);
            },
            "{|| oCol:Find(uValue, .F.) }", {me, value});
        return Value(false);
    }
    uValueFind = value;
    // Numbers skip the empty test, so zero can be searched for. The value is already in
    // uValueFind, even an empty one.
    if (!value.isNumber() && core::isEmpty(value)) return Value(false);
    const Array rows = shownRows();
    const std::size_t col = static_cast<std::size_t>(numberOf(nCol(), 1));
    // The current row counts from 1, so used as an index from 0 it is already the row after: from
    // row 4, the next search begins at index 4, the fifth row.
    const long long start = next ? currentRow() : 0; // rows after it, from 0
    auto cellOf = [&](std::size_t r) { return rows[r].isArray() ? rows[r].array().at1(col) : Value(); };
    long long found = 0;
    if (!value.isText()) {
        for (std::size_t r = static_cast<std::size_t>(start); r < rows.size() && !found; ++r)
            if (exactEqual(cellOf(r), value)) found = static_cast<long long>(r) + 1;
    } else {
        Text sought = value.text().trimmed();
        // Each round looks first for a cell that starts with the text, case included, then, unless
        // lPrimary is set, for one that contains it in any case. If both fail the last letter is
        // dropped: "ABX" finds nothing, "AB" then finds "ABC".
        while (!found) {
            for (std::size_t r = static_cast<std::size_t>(start); r < rows.size() && !found; ++r)
                if (searchText(cellOf(r)).startsWith(sought.view())) found = static_cast<long long>(r) + 1;
            if (!found && !isTrue(lPrimary()))
                for (std::size_t r = static_cast<std::size_t>(start); r < rows.size() && !found; ++r)
                    if (searchText(cellOf(r)).upper().find(sought.upper().view()) != Text::npos)
                        found = static_cast<long long>(r) + 1;
            // A search for the next match is not shortened, and the empty text ends the loop.
            // uValueFind follows the shortening but keeps the last text that was not empty.
            if (found || next || sought.empty()) break;
            sought = sought.substr(0, sought.size() - 1);
            if (!sought.empty()) uValueFind = Value(sought);
        }
    }
    if (!found) return Value(false);
    if (ui::TXBrowse* b = browse()) {
        Ref<Object> hold(b);
        // The row found is an index into shownRows(), so it serves directly as the browse's
        // position; it must be set before the refresh.
        b->nArrayAt = Value(found);
        b->Refresh(Value(true));
    }
    return Value(true);
}

Value TDocGridCol::Import(const Value& value) {
    TDocGrid* g = grid();
    if (!g) return Value();
    Ref<Object> hold(g);
    g->Prepare();
    // An empty value leaves the field as it is, but the edit below still opens.
    if (!core::isEmpty(value)) g->Set(cField(), value, Value(true));
    forms::sendIf(g->oBrw(), "SetFocus");
    g->Edit(Value(true));
    return Value(true);
}

Value TDocGridCol::RunOff(Value value) {
    return evalMember(bRunOff, {std::move(value)});
}

Value TDocGridCol::GotFocus() {
    TDocGrid* g = grid();
    if (g && isTrue(g->lEdit())) g->BrwGotFocus();
    return Value(true);
}

Value TDocGridCol::MensajeErr(Value text) {
    if (isTrue(lMsg())) return Value(false);
    // Raised before the message is shown, so a second call meanwhile answers false instead of
    // showing another. Nothing here lowers it: whoever wants a new message must reset lMsg.
    lMsg = Value(true);
    if (TDocGrid* g = grid()) g->MensajeErr(std::move(text), Value());
    return Value(true);
}

Value TDocGridCol::SetKey(Args) {
    return Value(true);
}

Value TDocGridCol::HandleEvent(Args) {
    return Value();
}

Value TDocGridCol::End() {
    return Value();
}

// CTOITEM(x): the items a value stands for: none for NIL, a block's result, anything else itself.
void bindColumnFunctions(Runtime& rt) {
    rt.function("CTOITEM", [](Value x) {
        if (x.isNil()) return Value(Array{});
        // Run again at each call, so a list made by a block can change between calls; its answer
        // is passed on unchecked, even when it is not an array.
        if (x.isBlock()) return x.block()();
        return x;
    });
}

} // namespace documents
