// The lines of TDOCGRID: the key condition, reading them, moving between them, new and opened
// lines, totals, the unique-line check and the memo and attachment links.
//
// aDataQuery holds the rows read, one value per field, row for row with the rows shown (aData);
// a new line in edit is shown last and has no row read yet. Opening a line reads the lines again
// and keeps every row at the place of the line it belongs to, found by its key.
#include "data/table.h"
#include "documents/document_grid.h"
#include "documents/document_grid_rows.h"
#include "documents/grid_support.h"
#include "documents/settings.h"
#include "platform/xbase/operators.h"

#include <algorithm>
#include <utility>

namespace documents {

using namespace xb;
using namespace grid;

namespace {

// The width of a field of the line table (0 when unknown).
long long fieldWidth(TDocGrid& g, const Text& field) {
    for (const Value& f : arrayOf(g.aFields())) {
        const Array d = arrayOf(f);
        if (upperTrim(d.at1(1)) == field) return number(d.at1(3));
    }
    return 0;
}

// The empty value of a field by its type in the table's structure: a new line's number field
// starts at 0 even after its member held a text (the item's blank of the line before).
Value emptyField(TDocGrid& g, const Text& field) {
    for (const Value& f : arrayOf(g.aFields())) {
        const Array d = arrayOf(f);
        if (upperTrim(d.at1(1)) == field) return call("CTOEMPTY", {Value(Text()), d.at1(2), d.at1(3)});
    }
    return call("CTOEMPTY", {fieldValue(g, field)});
}

// The query of the document's lines: the grid's statement with the link's condition (joined to
// a condition it holds, ahead of its own ORDER BY or GROUP BY), in the grid's order unless the
// statement has one.
Text linesQuery(TDocGrid& g) {
    Text query = text(g.cSql()).trimmed();
    if (query.empty()) query = "SELECT * FROM "_t + text(g.cTable()).trimmed();
    if (!text(g.cLinkGrid()).trimmed().empty())
        query = withCondition(query, textOf(g.GetWhere(g.cLinkGrid(), Value())));
    if (query.upper().find(" ORDER BY ") == Text::npos) query += " "_t + text(g.cOrderBy());
    return query;
}

// One comparison: field = literal, a text value cut to the field's width first.
Text comparisonOf(TDocGrid& g, const Text& field, Value value) {
    if (value.isText()) {
        const long long width = fieldWidth(g, field);
        if (width > 0 && static_cast<long long>(value.text().size()) > width)
            value = Value(value.text().substr(0, std::size_t(width)));
    }
    return field + textOf(call("GETWHERE", {Value(Text("=")), value}));
}

bool contains(const std::vector<Text>& list, const Text& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Two values read from the server are the same value: numbers as numbers, texts trimmed.
bool sameValue(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) return a.number() == b.number();
    if (a.isText() && b.isText()) return a.text().trimmedRight() == b.text().trimmedRight();
    if (a.isDate() && b.isDate()) return a.date() == b.date();
    if (a.isLogical() && b.isLogical()) return a.logical() == b.logical();
    return a.isNil() && b.isNil();
}

// The positions in aFieldGrid of the fields that name one line: the key and the item; when those
// are only the document's link, every field.
std::vector<std::size_t> keyPositions(TDocGrid& g) {
    const Array names = arrayOf(g.aFieldGrid());
    std::vector<Text> key = splitNames(g.cPrimary());
    if (!upperTrim(g.cItem()).empty()) key.push_back(upperTrim(g.cItem()));
    const std::vector<Text> link = splitNames(g.cLinkGrid());
    const bool linkOnly =
        std::all_of(key.begin(), key.end(), [&](const Text& k) { return contains(link, k); });
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (linkOnly || contains(key, upperTrim(names[i]))) out.push_back(i);
    return out;
}

bool sameLine(const Array& a, const Array& b, const std::vector<std::size_t>& positions) {
    for (std::size_t i : positions)
        if (i >= a.size() || i >= b.size() || !sameValue(a[i], b[i])) return false;
    return true;
}

// The rows read again, each at the place of the row it was read from before; rows read anew
// that no earlier row matches (lines another user added) keep their order after them.
Array alignedRows(TDocGrid& g, const Array& before, const Array& again) {
    const std::vector<std::size_t> key = keyPositions(g);
    std::vector<bool> used(again.size(), false);
    Array out;
    for (const Value& old : before) {
        Value found = old;
        for (std::size_t j = 0; j < again.size(); ++j)
            if (!used[j] && sameLine(arrayOf(old), arrayOf(again[j]), key)) {
                used[j] = true;
                found = again[j];
                break;
            }
        out.append(found);
    }
    for (std::size_t j = 0; j < again.size(); ++j)
        if (!used[j]) out.append(again[j]);
    return out;
}

void emptyMemo(TDocGrid& g, const Value& number) {
    if (!g.aMemo().isArray()) return;
    Array memo = g.aMemo().array();
    if (memo.size() < 9) memo.resize(9);
    memo[6] = number;
    memo[7] = Value(Text());
    memo[8] = Value(Text());
}

void runLoadHook(TDocGrid& g) {
    if (!upperTrim(g.cLoad()).empty()) g.RunScript(g.cLoad(), Value(), Value());
}

void focusControl(TDocGrid& g) {
    if (g.oBrw().isObject() && forms::alive(g.oBrw())) sendIf(g.oBrw(), "SetFocus");
}

} // namespace

// ---- the key condition ----

Value TDocGrid::GetWhere(const Value& fields, const Value& item) {
    const bool defaulted = fields.isNil() || text(fields).trimmed().empty();
    Text list = text(fields).trimmed();
    if (list.empty()) list = text(cPrimary()).trimmed();
    if (list.empty()) list = text(cLinkHead()).trimmed();
    if (list.empty()) return Value(Text());
    const Text itemField = upperTrim(cItem());
    const bool withItem = isTrue(item) && !itemField.empty();
    if (withItem) list += ","_t + itemField;
    if (text(cKeyAudita()).trimmed().empty()) cKeyAudita = Value(list);
    std::vector<Text> taken;
    Text where;
    for (const Text& field : splitNames(Value(list))) {
        if (contains(taken, field)) continue;
        taken.push_back(field);
        where += (where.empty() ? ""_t : " AND "_t) + comparisonOf(*this, field, fieldValue(*this, field));
    }
    // A key that is only the document's link names every line of the document: the values the
    // line was loaded with make it name that one line.
    const std::vector<Text> link = splitNames(cLinkGrid());
    if (defaulted && itemField.empty() && !where.empty() &&
        std::all_of(taken.begin(), taken.end(), [&](const Text& k) { return contains(link, k); }))
        for (const Value& name : arrayOf(aFieldGrid())) {
            const Text field = upperTrim(name);
            if (contains(taken, field)) continue;
            const Value loaded = fieldValue(*this, field + "_");
            if (loaded.isNil()) continue;
            where += " AND "_t + valueComparison(*this, field, loaded);
        }
    if (!where.empty() && !text(cScope()).trimmed().empty()) where += " AND "_t + text(cScope());
    return Value(where);
}

// ---- reading the lines ----

namespace {

// A document without lines offers a new line at once where one may start (the right to include
// lines, the header not browsing); elsewhere one empty row that is not in edit.
void offerLine(TDocGrid& grid, bool mayStart) {
    grid.NewItem(Value(true));
    if (mayStart) return;
    grid.nOption = Value(0);
    grid.Edit(Value(false));
    grid.CancelEdit(Value(false));
}

// A new job: the line grid starts empty (its members blank when asked) and offers a new line.
void startNewLines(TDocGrid& g, bool blankMembers) {
    if (blankMembers)
        for (const Value& name : arrayOf(g.aFieldGrid()))
            setField(g, upperTrim(name), emptyField(g, upperTrim(name)));
    g.nOption = Value(1);
    g.nFileMain = Value(0);
    g.aDataQuery = Value(Array{});
    showRows(g);
    offerLine(g, isTrue(g.lInc(), true));
}

// The lines as read (every field) into `read`, and as shown (one cell a column) into `shown`.
void linesOf(TDocGrid& g, data::TTable& t, Array& read, Array& shown) {
    const Array names = arrayOf(g.aFieldGrid());
    for (const Value& r : t.rows()) {
        const Array row = arrayOf(r);
        read.append(Value(row.shallowCopy()));
        Array cells;
        for (long long n = 1; n <= columnCount(g); ++n) {
            TDocGridCol* c = columnAt(g, n);
            const Text field = c ? upperTrim(c->cField()) : Text();
            Value cell;
            for (std::size_t i = 0; i < names.size() && i < row.size(); ++i)
                if (upperTrim(names[i]) == field) cell = row[i];
            cells.append(cell);
        }
        shown.append(Value(cells));
    }
}

// The document's lines read and shown, near the row that was current; without lines a new one
// is offered while the document is edited.
void loadLines(TDocGrid& g, const Text& query, long long keptRow, bool headBrowses) {
    if (!upperTrim(g.cFieldFile()).empty()) g.nFileMain = fieldValue(g, upperTrim(g.cFieldFile()));
    Value table = g.queryRows(query);
    callIf("VXWRITE", {Value("TEMP\\GRID_NEWLOAD"_t + text(g.cTable()) + ".SQL"), Value(query)});
    Array read, shown;
    if (auto* t = dynamic_cast<data::TTable*>(table.object())) {
        linesOf(g, *t, read, shown);
        t->End(false);
    }
    g.aDataQuery = Value(read);
    g.nOption = Value(0);
    if (shown.empty()) {
        showRows(g);
        offerLine(g, !headBrowses && isTrue(g.lInc(), true));
        return;
    }
    g.aData = Value(shown);
    setCurrentRow(g, std::min(keptRow, static_cast<long long>(shown.size())));
    showRows(g);
}

// A text column with fixed items shows the item that begins with the cell's value.
void showItemTexts(TDocGrid& g) {
    for (long long n = 1; n <= columnCount(g); ++n) {
        TDocGridCol* c = columnAt(g, n);
        if (!c || !c->aItems().isArray() || c->aItems().array().empty()) continue;
        const Array items = c->aItems().array();
        for (const Value& r : arrayOf(g.aData())) {
            Array row = arrayOf(r);
            if (n > static_cast<long long>(row.size()) || !row[std::size_t(n - 1)].isText()) continue;
            const Text cell = row[std::size_t(n - 1)].text().trimmed();
            for (const Value& item : items)
                if (item.isText() && item.text().startsWith(cell.view())) {
                    row[std::size_t(n - 1)] = item;
                    break;
                }
        }
    }
}

} // namespace

Value TDocGrid::NewJob(Value option, const Value& empty) {
    Ref<Object> hold(this);
    if (option.isNil()) option = memberOf(oHead(), "nOption");
    const long long keptRow = currentRow(*this);
    aData = Value(Array{});
    Prepare();
    if (text(cOrderBy()).trimmed().empty() && !upperTrim(cItem()).empty())
        cOrderBy = Value(" ORDER BY "_t + upperTrim(cItem()));
    const Text query = linesQuery(*this);
    cSqlDataQuery = Value(query);
    const bool headBrowses = number(memberOf(oHead(), "nOption")) == 0;
    if (number(option) == 1)
        startNewLines(*this, isTrue(empty));
    else
        loadLines(*this, query, keptRow, headBrowses);
    if (number(nOption()) != 1) {
        enterOpensLine(true);
        Gotop();
    }
    showItemTexts(*this);
    if (!upperTrim(cTotal()).empty()) RunScript(cTotal(), Value(), Value());
    ShowTotal();
    AdjustBtn(Value());
    return Value(true);
}

Value TDocGrid::LoadData() {
    Prepare();
    if (number(nOption()) == 0) AdjustBtn(Value(true));
    if (number(nOption()) > 1) Skip(Value(0));
    GetWhere(cLinkGrid(), Value());
    runLoadHook(*this);
    return Value(true);
}

// ---- moving and loading members ----

Value TDocGrid::Skip(const Value& rows) {
    const long long n = number(rows);
    lEof = Value(false);
    lBof = Value(false);
    const long long count = rowCount(*this);
    long long at = currentRow(*this);
    if (n > 0) {
        if (at >= count)
            lEof = Value(true);
        else
            at = std::min(count, at + n);
    } else if (n < 0) {
        if (at <= 1)
            lBof = Value(true);
        else
            at = std::max(1LL, at + n);
    }
    setCurrentRow(*this, at);
    if (at >= 1 && at <= count && loadQueryRow(*this, at, true)) runLoadHook(*this);
    return Value(n);
}

Value TDocGrid::Change(const Value& change) {
    Ref<Object> hold(this);
    Prepare();
    bChange = compiled(bChange());
    const long long count = rowCount(*this);
    const long long at = std::clamp(currentRow(*this), 1LL, std::max(1LL, count));
    setCurrentRow(*this, at);
    if (isTrue(change, true) && number(nOption()) != 1 &&
        at <= static_cast<long long>(arrayOf(aDataQuery()).size())) {
        lEdit = Value(false);
        loadQueryRow(*this, at, false);
        evaluate(bChange(), {Value(this)});
    }
    return Value(true);
}

Value TDocGrid::LoadRecord(const Value& row) {
    const long long n = row.isNumber() ? row.integer() : currentRow(*this);
    Change(Value());
    loadQueryRow(*this, n, true);
    return Value(true);
}

// ---- line values ----

Value TDocGrid::Append() {
    Ref<Object> hold(this);
    Array row;
    for (long long n = 1; n <= columnCount(*this); ++n) {
        TDocGridCol* c = columnAt(*this, n);
        if (!c) {
            row.append(Value());
            continue;
        }
        const Text field = upperTrim(c->cField());
        Value value = fieldValue(*this, field);
        if (!isTrue(c->lRepeat())) value = emptyField(*this, field);
        value = c->GetDefault(value);
        setField(*this, field, value);
        if (value.isNumber()) {
            c->nDataStrAlign = Value(1);
            c->nHeadStrAlign = Value(1);
            if (ui::TXBrwColumn* cc = controlColumn(*this, n)) {
                cc->nDataStrAlign = Value(1);
                cc->nHeadStrAlign = Value(1);
            }
        }
        c->lChange = Value(false);
        row.append(value);
    }
    return Value(row);
}

Value TDocGrid::NewItem(const Value& isNew) {
    Ref<Object> hold(this);
    nOption = Value(1);
    cDataAudita = Value(Text());
    if (!aData().isArray()) aData = Value(Array{});
    if (isTrue(isNew) || rowCount(*this) == 0) {
        lEdit = Value(false);
        // A new line starts empty in the fields no column shows, as in those it shows: only the
        // link to the document is carried, never what the line loaded last held.
        std::vector<Text> kept = splitNames(cLinkGrid());
        for (long long n = 1; n <= columnCount(*this); ++n)
            if (TDocGridCol* c = columnAt(*this, n)) kept.push_back(upperTrim(c->cField()));
        for (const Value& name : arrayOf(aFieldGrid()))
            if (!contains(kept, upperTrim(name)))
                setField(*this, upperTrim(name), emptyField(*this, upperTrim(name)));
        Array rows = aData().array().shallowCopy();
        rows.append(Append());
        aData = Value(rows);
        showRows(*this);
    }
    keepQueryAligned(*this);
    setCurrentRow(*this, rowCount(*this));
    if (ui::TXBrowse* b = control(*this)) b->SelectCol(1);
    redraw(*this);
    ShowTotal(); // the footers count the new row too
    aLineBack = Value(Array{});
    nLineGet = Value(rowCount(*this));
    focusControl(*this);
    emptyMemo(*this, Value(0));
    if (!upperTrim(cItem()).empty()) setField(*this, upperTrim(cItem()), Value(Text(" ")));
    runLoadHook(*this);
    OpcSay();
    Edit(Value(true));
    return Value(true);
}

Value TDocGrid::Open() {
    Ref<Object> hold(this);
    const long long at = currentRow(*this);
    nArrayAt = Value(at);
    Goto(Value(at));
    const Array rows = arrayOf(aData());
    aLineBack = at <= static_cast<long long>(rows.size())
                    ? Value(arrayOf(rows[std::size_t(at - 1)]).shallowCopy())
                    : Value(Array{});
    nOption = Value(3);
    cWhere = Value(Text());
    AdjustBtn(Value(true));
    nLineGet = Value(at);
    nRowSel = Value(at);
    if (ui::TXBrowse* b = control(*this)) b->SelectCol(1);

    if (!text(cSqlDataQuery()).trimmed().empty()) {
        Prepare();
        // Read as the lines were, on the grid's connection and without the exclusion filter.
        const Text query = linesQuery(*this);
        vx::lExcluye.setValue(Value(false));
        const Value again = call("ASQL", {Value(query), oDb()});
        if (!again.isArray() || again.array().empty()) {
            nOption = Value(0);
            AdjustBtn(Value(true)); // the buttons of browsing again
            return Value(false);
        }
        aDataQuery = Value(alignedRows(*this, arrayOf(aDataQuery()), again.array()));
    }
    Change(Value(true));
    LoadData();
    Skip(Value(0));
    if (at > static_cast<long long>(arrayOf(aDataQuery()).size())) {
        const Text query = text(cSqlDataQuery());
        callIf("CLPCOPY", {Value(query)});
        showError("Error en lectura de Query "_t + query);
        nOption = Value(0);
        AdjustBtn(Value(true));
        return Value(false);
    }
    loadQueryRow(*this, at, true);
    cWhere = GetWhere(Value(), Value(true));
    if (aMemo().isArray()) {
        const Value numberValue = fieldValue(*this, upperTrim(aMemo().array().at1(1)));
        emptyMemo(*this, numberValue);
        if (number(numberValue) != 0) {
            call("SQLGET",
                 {vx::cVxMemo.get(), Value(Text("MEM_MEMO,MEM_DESCRI")),
                  Value("MEM_NUMERO"_t + textOf(call("GETWHERE", {Value(Text("=")), numberValue})))});
            const Array row = arrayOf(vx::aRow.get());
            Array memo = aMemo().array();
            memo[7] = row.at1(1);
            memo[8] = row.at1(2);
        }
    }
    if (!upperTrim(cFieldFile()).empty()) nFileMain = fieldValue(*this, upperTrim(cFieldFile()));
    runLoadHook(*this);
    Edit(Value(true));
    OpcSay();
    focusControl(*this);
    return Value(true);
}

// ---- positions ----

Value TDocGrid::Recno() {
    return Value(currentRow(*this));
}

Value TDocGrid::Goto(const Value& row) {
    setCurrentRow(*this, number(row, 1));
    Skip(Value(0));
    return Value(currentRow(*this));
}

Value TDocGrid::RecCount() {
    return Value(rowCount(*this));
}

Value TDocGrid::Eof() {
    return Value(isTrue(lEof()) || rowCount(*this) == 0);
}

Value TDocGrid::Bof() {
    return Value(isTrue(lBof()) || rowCount(*this) == 0);
}

Value TDocGrid::Gotop() {
    setCurrentRow(*this, 1);
    Skip(Value(0));
    redraw(*this);
    return Value(true);
}

Value TDocGrid::GoBottom() {
    setCurrentRow(*this, std::max(1LL, rowCount(*this)));
    Skip(Value(0));
    redraw(*this);
    return Value(true);
}

// ---- totals ----

Value TDocGrid::CalCols() {
    bool totals = false;
    const Array rows = arrayOf(aData());
    for (long long n = 1; n <= columnCount(*this); ++n) {
        TDocGridCol* c = columnAt(*this, n);
        if (!c) continue;
        c->nTotal = Value(0);
        if (!isTrue(c->lTotal())) continue;
        totals = true;
        // The total carries the decimals of its cells, as an xBase sum does (3.20, not 3).
        Value sum(0);
        for (const Value& r : rows) {
            const Value cell = arrayOf(r).at1(std::size_t(n));
            std::vector<Value> args{cell};
            if (c->cPicture().isText()) args.push_back(c->cPicture());
            const Value v = call("VALSTRTRAN", args);
            sum = xb::add(sum, v.isNumber() ? v : Value(0));
        }
        c->nTotal = sum;
    }
    if (totals) redrawLine(*this);
    return Value(true);
}

Value TDocGrid::ShowTotal() {
    for (long long n = 1; n <= columnCount(*this); ++n)
        if (TDocGridCol* c = columnAt(*this, n)) c->ShowTotal(Value());
    if (ui::TXBrowse* b = control(*this); b && forms::alive(oBrw())) b->RefreshFooters();
    return Value(true);
}

Value TDocGrid::GetTotal(const Value& field) {
    CalCols();
    TDocGridCol* c = columnAt(*this, number(GetPosAt(field)));
    return c ? c->nTotal() : Value(0);
}

Value TDocGrid::ColCalc(const Value& field) {
    TDocGridCol* c = columnAt(*this, number(GetPosAt(field)));
    if (!c) {
        showError("Columna "_t + upperTrim(field), "No Existe, GRID:ColCal(");
        return Value();
    }
    return c->RunCalc();
}

Value TDocGrid::CalculeRow(const Value& block) {
    TDocGridCol* c = columnAt(*this, 1);
    return c ? c->CalCuleRow(block) : Value(0);
}

// ---- the unique line ----

Value TDocGrid::ChkRecord() {
    const Text where = textOf(GetWhere(Value(), Value()));
    const Text sql = "SELECT "_t + text(cPrimary()) + " FROM " + text(cTable()) + " WHERE " + where;
    const Text shown = replaceAll(where, " AND ", " Y ");
    Value table = queryRows(sql);
    callIf("VXWRITE", {Value("TEMP\\GRID"_t + text(cTable()) + ".SQL"), Value(sql)});
    auto* t = dynamic_cast<data::TTable*>(table.object());
    const bool found = t && t->RecCount() > 0;
    if (t) t->End(false);
    if (found && number(nOption()) == 1) {
        Mensaje(Value("Registro "_t + shown + " ya Existe"));
        return Value(false);
    }
    return Value(true);
}

// ---- memo and attachments ----

Value TDocGrid::SetMemo(const Value& field, const Value& title, Value u3, Value u4, Value u5, Value u6) {
    const Text name = upperTrim(field);
    if (name.empty() || !hasMember(runtime().symbol(name.view()))) {
        showError("Campo "_t + name + " no existe", "SetMemo()");
        return Value(false);
    }
    Value caption = title.isNil() ? Value("Descripción Amplia"_t) : title;
    if (core::upcall::defined("GETFROMVAR")) caption = call("GETFROMVAR", {caption});
    aMemo = Value(Array{Value(name), caption, std::move(u3), std::move(u4), std::move(u5), std::move(u6),
                        fieldValue(*this, name), Value(Text()), Value(Text())});
    Array edit = arrayOf(aBtnEdit());
    if (!aBtnEdit().isArray()) aBtnEdit = Value(edit);
    edit.append(
        Value(Array{Value(Text("xMemo2.bmp")), caption, Value(Text("oGrid:nOption!=0")),
                    Value(Text("KillGetCol(oGrid:oBrw),oGrid:oEditMemo:=_VXMEMOEDIT(oGrid,oGrid:oEditMemo,"
                               "oGrid:oBrw),oGrid:oHead:LinkEdit(oGrid:oEditMemo)")),
                    Value(Text("Mem")), call("STR", {Value(1787)})}));
    return Value(true);
}

Value TDocGrid::SetAdjuntos(const Value& field, const Value& title, const Value&, const Value& table) {
    const Text name = upperTrim(field);
    if (name.empty() || !hasMember(runtime().symbol(name.view()))) {
        showError("Campo "_t + name + " No Existe");
        return Value(false);
    }
    Value caption = title.isNil() ? Value(Text("Asociar Archivos Adjuntos")) : title;
    if (core::upcall::defined("GETFROMVAR")) caption = call("GETFROMVAR", {caption});
    (void)table;
    cFieldFile = Value(name);
    nFileMain = fieldValue(*this, name);
    Array edit = arrayOf(aBtnEdit());
    if (!aBtnEdit().isArray()) aBtnEdit = Value(edit);
    edit.append(Value(
        Array{Value(Text("adjuntar.bmp")), caption, Value(Text("oGrid:nOption!=0")),
              Value("oGrid:nFileMain:=EJECUTAR('VXFILEEMPMAIN',oGrid:nFileMain,'"_t + core::asText(caption) +
                    "',oGrid:cTable,(oGrid:nOption=0 .OR. oGrid:nOption=2),nil,nil,nil,oGrid)"),
              Value(Text("Adj")), call("STR", {Value(1787)})}));
    return Value(true);
}

Value TDocGrid::NewMemo(const Value& numberValue) {
    if (numberValue.isNil() || (numberValue.isNumber() && numberValue.number() == 0) ||
        (numberValue.isText() && numberValue.text().trimmed().empty()))
        return Value(Text());
    const Value found =
        call("SQLGET", {vx::cVxMemo.get(), Value(Text("MEM_MEMO")),
                        Value("MEM_NUMERO"_t + textOf(call("GETWHERE", {Value(Text("=")), numberValue})))});
    if (found.isText() && !found.text().empty() && aMemo().isArray())
        emptyMemo(*this, Value(0)), aMemo().array()[7] = found;
    return found.isText() ? found : Value(Text());
}

} // namespace documents
