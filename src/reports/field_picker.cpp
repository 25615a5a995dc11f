// The two-list picker's lists: building them from the dictionary and the report, moving rows
// between them and within the right one, and the picker's life.
#include "reports/field_picker.h"

#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "data/values.h"
#include "reports/calls.h"
#include "ui/xbrowse.h"

#include <algorithm>
#include <utility>

namespace reports {

using namespace xb;

namespace {

Value me(TRepSelect* picker) {
    return Value(static_cast<Object*>(picker));
}

// Null for a NIL value or an object of another class, so callers can test and use the grid in one
// `if`.
ui::TXBrowse* gridOf(const Value& v) {
    return v.isObject() ? dynamic_cast<ui::TXBrowse*>(v.object()) : nullptr;
}

Text trimmedText(const Value& v) {
    return textOf(v).trimmed();
}

// A list held in a member: the array itself (made when the member holds none).
Array listIn(Field<Value>& member) {
    if (!member().isArray()) member = Value(Array{});
    return member().array();
}

// The rows of a list shown with the placeholder when it has none.
void fillEmpty(Array& rows, std::size_t width) {
    if (rows.empty()) rows.append(Value(emptyFieldRow(width)));
}

// A list with no rows at all counts too, so callers need not have run fillEmpty before asking.
bool onlyPlaceholder(const Array& rows) {
    return rows.empty() || (rows.size() == 1 && isEmptyFieldRow(rows[0]));
}

// A row as wide as the picker's rows (padded with NIL), a row of its own.
Value widened(const Value& row, std::size_t width) {
    // The copy keeps later edits of the row away from its source, such as the report's own list. A
    // 5-column row widened to 6 gains one NIL; a wider row is not cut, and a value that is no
    // array becomes a row of NILs.
    Array r = row.isArray() ? row.array().shallowCopy() : Array{};
    while (r.size() < width)
        r.append(Value());
    return Value(r);
}

} // namespace

// Moves the array position and shifts the highlighted screen row by the same distance. From
// position 5 on screen row 3, going to 8 asks for screen row 6; with a RowCount of 4 it is held at
// 4. The screen row also never exceeds `at`, as a row cannot stand lower than the number of rows
// up to it.
void moveCursor(ui::TXBrowse& g, long long at) {
    const long long before = number(g.nArrayAt.value(), 1);
    const long long shown = number(g.nRowSel.value(), 1) + (at - before);
    g.nArrayAt = Value(at);
    g.nRowSel = Value(std::clamp(shown, 1LL, std::max(1LL, std::min(at, g.RowCount()))));
}

// Blank texts rather than NILs, so the grid has something to show; isEmptyFieldRow recognises the
// result.
Array emptyFieldRow(std::size_t width) {
    Array row;
    for (std::size_t i = 0; i < width; ++i)
        row.append(Value(Text()));
    return row;
}

// Anything that is not an array counts as empty, and so does an array with no columns. One value
// that is neither NIL nor blank text, a number for instance, makes the row a real one.
bool isEmptyFieldRow(const Value& row) {
    if (!row.isArray()) return true;
    return std::all_of(row.array().begin(), row.array().end(), [](const Value& v) {
        return v.isNil() || (v.isText() && v.text().trimmed().empty());
    });
}

// The SELECT's column order is the row layout that the fld... positions index, so the two must
// change together. The alias starts out as the field's own name. A failed read gives an empty
// array, the same as a table without fields.
Array dictionaryFields(const Text& table) {
    Array rows;
    const Text sql =
        "SELECT CAM_NAME,CAM_TYPE,CAM_NAME AS ALIAS,CAM_TABLE,CAM_DESCRI FROM VXCAMPOS WHERE CAM_TABLE"_t +
        textIn(call("GETWHERE", {Value("="_t), Value(table.trimmed().upper())})) + " ORDER BY CAM_NAME";
    if (auto read = data::namedRowsOf(data::openDataSource(data::dictionaryDataSource()), sql))
        for (const Value& r : read->rows) {
            Array row;
            for (std::size_t i = fldName; i <= fldDescription; ++i)
                row.append(Value(trimmedText(r.array().at1(i))));
            rows.append(Value(row));
        }
    return rows;
}

// Position counted from 1, and 1 as well when the value is no grid. It is not checked against the
// list's length, so callers that index a list limit it themselves.
long long TRepSelect::currentRow(const Value& grid) {
    ui::TXBrowse* g = gridOf(grid);
    return g ? std::max(1LL, number(g->nArrayAt.value(), 1)) : 1;
}

// Position counted from 1 in aTodos, compared without case or outer spaces; 0 means the table is
// not there.
std::size_t TRepSelect::tableIndex(const Value& table) const {
    const Text wanted = trimmedText(table).upper();
    if (!aTodos().isArray()) return 0;
    const Array all = aTodos().array();
    for (std::size_t i = 1; i <= all.size(); ++i)
        if (all.at1(i).isArray() && trimmedText(all.at1(i).array().at1(1)).upper() == wanted) return i;
    return 0;
}

// The list held inside aTodos, not a copy: Select edits it in place and stores nothing back.
Value TRepSelect::leftRows() const {
    const std::size_t at = tableIndex(cTable());
    if (at == 0) return aEmptyA();
    return aTodos().array().at1(at).array().at1(2);
}

// A new array without the placeholder; its rows are the same ones the list holds.
Array TRepSelect::chosenRows() {
    Array rows;
    for (const Value& row : listIn(chosen()))
        if (!isEmptyFieldRow(row)) rows.append(row);
    return rows;
}

// The lists: every table's dictionary rows, the descriptions of the chosen rows refreshed from
// them, the left lists without what is chosen, and the right list from the report's.
void TRepSelect::BuildArray() {
    Ref<Object> hold(this);
    const Value report = oGenRep();
    if (!report.isObject()) return;
    // Sent before aTablas is read, so the tables are the ones the report has after this call.
    send(report, "GetTablas");
    const Value tables = send(report, "aTablas");
    const std::size_t width = rowWidth();
    const std::size_t tableAt = static_cast<std::size_t>(std::max(1LL, number(nTable(), 4)));
    Array todos, campos, names;
    if (tables.isArray())
        for (const Value& table : tables.array()) {
            const Text name = trimmedText(table).upper();
            if (name.empty()) continue;
            Array rows;
            for (const Value& row : dictionaryFields(name))
                rows.append(widened(row, width));
            // aCampos keeps the full field list of each table. aTodos is built below in the same
            // order, and ChangeTable and UnSelect use one index for both.
            campos.append(Value(Array{Value(name), Value(rows)}));
            names.append(Value(textIn(call("GETTABLENAME", {Value(name)}))));
        }
    aCampos = Value(campos);
    aTablas = Value(names);
    aEmptyA = Value(emptyFieldRow(width));
    aEmptyB = Value(emptyFieldRow(width));

    Array right;
    const Value stored = send(report, reportList());
    // Each stored row is copied as it is widened, so moving or changing rows here leaves the
    // report's own list alone.
    if (stored.isArray())
        for (const Value& row : stored.array())
            if (row.isArray() && !isEmptyFieldRow(row)) right.append(widened(row, width));
    // Descriptions as the dictionary has them now.
    for (Value& row : right.items()) {
        Array r = row.array();
        for (const Value& table : campos) {
            if (trimmedText(table.array().at1(1)).upper() != trimmedText(r.at1(tableAt)).upper()) continue;
            // Tables and names are compared without case. `r` shares its storage with the row in
            // `right`, so writing the slot updates the list; operator[] counts from 0, at1() from
            // 1.
            for (const Value& field : table.array().at1(2).array())
                if (trimmedText(field.array().at1(fldName)).upper() == trimmedText(r.at1(fldName)).upper())
                    r[fldDescription - 1] = field.array().at1(fldDescription);
        }
    }
    for (const Value& table : campos) {
        // The shallow copy matters when nothing is chosen: Unique then returns the very array it
        // was given, and without the copy Select would remove rows from aCampos too.
        Array left = Unique(table.array().at1(2).array().shallowCopy(), right, fldName, long(tableAt));
        fillEmpty(left, width);
        todos.append(Value(Array{table.array().at1(1), Value(left)}));
    }
    aTodos = Value(todos);
    // Done after the left lists are filtered, so the placeholder does not take part in the
    // exclusion.
    fillEmpty(right, width);
    chosen() = Value(right);
    aFields = Value(campos.empty() ? Array{} : campos.at1(1).array().at1(2).array());
    cTable = campos.empty() ? Value(Text()) : campos.at1(1).array().at1(1);
}

// Drops the rows whose columns c1 and c2 both match a row of `exclude`. Both are needed, as two
// tables may have a field of the same name: choosing CODE of table A leaves CODE of table B. The
// comparison ignores outer spaces but not case.
Array TRepSelect::Unique(Array rows, const Array& exclude, long long c1, long long c2) const {
    if (exclude.empty()) return rows;
    Array kept;
    for (const Value& row : rows) {
        if (!row.isArray()) continue;
        const Text a = trimmedText(row.array().at1(std::size_t(c1))),
                   b = trimmedText(row.array().at1(std::size_t(c2)));
        const bool excluded = std::any_of(exclude.begin(), exclude.end(), [&](const Value& other) {
            return other.isArray() && trimmedText(other.array().at1(std::size_t(c1))) == a &&
                   trimmedText(other.array().at1(std::size_t(c2))) == b;
        });
        if (!excluded) kept.append(row);
    }
    return kept;
}

// Brings both grids in line with the lists after a change. The array is assigned only when it
// differs from the one shown, and the position is then limited to the new length: at 7 in a list
// cut to 4 it becomes 4, and the screen row can be no greater.
void TRepSelect::refreshGrids() {
    if (ui::TXBrowse* g = gridOf(oBrwA())) {
        const Value rows = leftRows();
        if (!(g->aArrayData.value().isArray() && rows.isArray() &&
              g->aArrayData.value().array() == rows.array()))
            g->aArrayData = rows;
        const long long count = rows.isArray() ? static_cast<long long>(rows.array().size()) : 1;
        g->nArrayAt = Value(std::clamp(number(g->nArrayAt.value(), 1), 1LL, std::max(1LL, count)));
        g->nRowSel = Value(std::clamp(number(g->nRowSel.value(), 1), 1LL, number(g->nArrayAt.value(), 1)));
        g->Refresh(Value());
    }
    if (ui::TXBrowse* g = gridOf(oBrwB())) {
        const Array rows = listIn(chosen());
        if (!(g->aArrayData.value().isArray() && g->aArrayData.value().array() == rows))
            g->aArrayData = Value(rows);
        const long long count = static_cast<long long>(rows.size());
        g->nArrayAt = Value(std::clamp(number(g->nArrayAt.value(), 1), 1LL, std::max(1LL, count)));
        g->nRowSel = Value(std::clamp(number(g->nRowSel.value(), 1), 1LL, number(g->nArrayAt.value(), 1)));
        g->Refresh(Value());
    }
    showDescription();
}

// The label under the grids: the description of the current row of the grid in use.
void TRepSelect::showDescription() {
    if (!oSayCampo().isObject()) return;
    Value grid = oBrwA();
    // The right grid counts only while it has the focus; otherwise the left one is described.
    if (ui::TXBrowse* b = gridOf(oBrwB()); b && isTrue(b->lFocused.value())) grid = oBrwB();
    Text description;
    if (ui::TXBrowse* g = gridOf(grid); g && g->aArrayData.value().isArray()) {
        const Value row = g->aArrayData.value().array().at1(std::size_t(currentRow(grid)));
        if (row.isArray()) description = trimmedText(row.array().at1(fldDescription));
    }
    send(oSayCampo(), "SetText", {Value(description)});
}

// `n` counts from 1 in aTodos; a position without an entry changes nothing. cTable must be set
// first, because leftRows finds its list through it.
void TRepSelect::ChangeTable(long long n) {
    if (!aTodos().isArray()) return;
    const Value entry = aTodos().array().at1(std::size_t(n));
    if (!entry.isArray()) return;
    cTable = entry.array().at1(1);
    const std::size_t at = tableIndex(cTable());
    aFields = aCampos().isArray() ? aCampos().array().at1(at).array().at1(2) : Value(Array{});
    if (ui::TXBrowse* g = gridOf(oBrwA())) {
        g->aArrayData = leftRows();
        g->nArrayAt = Value(1LL);
        g->nRowSel = Value(1LL);
    }
    // Sent only when the combo stands elsewhere, so a change that came from the combo is not sent
    // back to it.
    if (oCbxTab().isObject() && number(send(oCbxTab(), "nAt"), 0) != n) send(oCbxTab(), "Select", {Value(n)});
    refreshGrids();
}

// Moves the current left row, or all of them, to the right list. Both arrays are the stored ones,
// so the edits need no assignment, and refreshGrids then shows them.
void TRepSelect::Select(bool all) {
    Ref<Object> hold(this);
    const Value leftValue = leftRows();
    if (!leftValue.isArray()) return;
    Array left = leftValue.array();
    Array right = listIn(chosen());
    if (onlyPlaceholder(left)) return;
    // The right row after which the new one goes, 0 for an empty list. With 3 rows and the cursor
    // on 2, the row is inserted at index 2, becomes row 3, and `shown` is 3.
    const long long rightAt =
        onlyPlaceholder(right) ? 0 : std::min<long long>(currentRow(oBrwB()), right.size());
    if (onlyPlaceholder(right)) right.items().clear();
    long long shown = rightAt;
    if (all) {
        for (const Value& row : left)
            if (!isEmptyFieldRow(row)) right.append(row);
        left.items().clear();
        shown = static_cast<long long>(right.size());
    } else {
        const long long at = std::min<long long>(currentRow(oBrwA()), left.size());
        // Taken before the erase, which shifts the later rows down.
        const Value row = left.at1(std::size_t(at));
        left.items().erase(left.items().begin() + (at - 1));
        right.items().insert(right.items().begin() + rightAt, row);
        shown = rightAt + 1;
    }
    fillEmpty(left, rowWidth());
    // Before refreshGrids, which limits the position to the list's length and redraws.
    if (ui::TXBrowse* g = gridOf(oBrwB())) moveCursor(*g, shown);
    refreshGrids();
}

// Gives the current right row, or all of them, back to the left lists. A row returns to the list
// of its own table, which need not be the one on show.
void TRepSelect::UnSelect(bool all) {
    Ref<Object> hold(this);
    Array right = listIn(chosen());
    if (onlyPlaceholder(right)) return;
    const std::size_t tableAt = static_cast<std::size_t>(std::max(1LL, number(nTable(), 4)));
    if (all) {
        right.items().clear();
        fillEmpty(right, rowWidth());
        // The left lists are refilled from aCampos rather than from the removed rows, which also
        // restores the dictionary's order. The rows are copied, so aCampos stays as it was.
        if (aTodos().isArray() && aCampos().isArray())
            for (std::size_t i = 1; i <= aTodos().array().size(); ++i) {
                Array left = aTodos().array().at1(i).array().at1(2).array();
                left.items().clear();
                for (const Value& row : aCampos().array().at1(i).array().at1(2).array())
                    left.append(widened(row, rowWidth()));
                fillEmpty(left, rowWidth());
            }
        refreshGrids();
        return;
    }
    const long long at = std::min<long long>(currentRow(oBrwB()), right.size());
    Value row = right.at1(std::size_t(at));
    right.items().erase(right.items().begin() + (at - 1));
    // The placeholder goes in at once, as the early return below would otherwise leave the right
    // list empty.
    fillEmpty(right, rowWidth());
    // The row goes back without its item, which a picker with items keeps in its rows' last slot.
    const std::size_t itemAt = rowWidth();
    // With rows 6 wide and the description in slot 5, slot 6 (index 5) is cleared; rows that end
    // at the description have no item and stay untouched.
    if (itemAt > fldDescription && row.isArray() && row.array().size() >= itemAt)
        row.array()[itemAt - 1] = Value();
    const std::size_t table = tableIndex(row.isArray() ? row.array().at1(tableAt) : Value());
    // A row whose table is not among the lists has no place to return to: it just leaves the right
    // list.
    if (table == 0) {
        refreshGrids();
        return;
    }
    Array left = aTodos().array().at1(table).array().at1(2).array();
    // The placeholder must go before the row is added, or it would stay as a blank line above it.
    if (onlyPlaceholder(left)) left.items().clear();
    left.append(row);
    // Ordered by the first column, the field name, to put the row back in its place; the
    // comparison is case-sensitive.
    std::stable_sort(left.items().begin(), left.items().end(), [](const Value& a, const Value& b) {
        return trimmedText(a.array().at1(1)).view() < trimmedText(b.array().at1(1)).view();
    });
    // Comes before the search below, since ChangeTable puts the cursor on row 1 and moveCursor
    // then takes it to the returned row.
    if (tableIndex(cTable()) != table) ChangeTable(static_cast<long long>(table));
    if (ui::TXBrowse* g = gridOf(oBrwA())) {
        const auto found = std::find_if(left.begin(), left.end(),
                                        [&row](const Value& r) { return r.array() == row.array(); });
        moveCursor(*g, static_cast<long long>(found - left.begin()) + 1);
    }
    refreshGrids();
}

// Moves the current row one place and wraps round at the ends. It works on the array the grid
// shows, so for the right grid the order of the chosen list changes with it. Fewer than two rows
// leave nothing to do.
void swapRows(const Value& grid, bool up) {
    ui::TXBrowse* g = gridOf(grid);
    if (!g || !g->aArrayData.value().isArray()) return;
    Array rows = g->aArrayData.value().array();
    const long long count = static_cast<long long>(rows.size());
    if (count < 2) return;
    const long long at = std::clamp(number(g->nArrayAt.value(), 1), 1LL, count);
    auto& items = rows.items();
    long long to;
    if (up && at == 1) {
        // The first row goes to the end.
        std::rotate(items.begin(), items.begin() + 1, items.end());
        to = count;
    } else if (!up && at == count) {
        // Rotating through reverse iterators brings the last row to the front: A, B, C becomes C,
        // A, B, while the branch above turns it into B, C, A.
        std::rotate(items.rbegin(), items.rbegin() + 1, items.rend());
        to = 1;
    } else {
        to = up ? at - 1 : at + 1;
        std::swap(items[std::size_t(at - 1)], items[std::size_t(to - 1)]);
    }
    moveCursor(*g, to);
    g->Refresh(Value());
}

void TRepSelect::SWAPLINE(Value grid, bool up) {
    runByName("SELSWAP", {std::move(grid), Value(up)});
}

// The lists must be built before the dialog runs, because its grids show them. `hold` keeps a
// reference to the picker during both calls.
Value TRepSelect::New(const Value& report) {
    Ref<Object> hold(this);
    oGenRep = report;
    nTable = Value(4LL);
    BuildArray();
    Dialog();
    return me(this);
}

Value TRepSelect::Dialog() {
    return runByName("SELDIALOG", {oGenRep(), me(this)});
}

void TRepSelect::End() {
    // The members get new arrays instead of having theirs cleared, so an array held elsewhere
    // keeps its rows. After this the picker has no chosen rows left, so they must be taken before.
    for (Field<Value>* list : {&aTodos, &aCampos, &aFields, &aTablas})
        *list = Value(Array{});
    chosen() = Value(Array{});
    for (Field<Value>* grid : {&oBrwA, &oBrwB})
        if ((*grid)().isObject()) {
            // The member is emptied before the grid is told to end, so anything that runs during
            // its End no longer finds it here.
            const Value g = (*grid)();
            *grid = Value();
            send(g, "End");
        }
}

// ---- TREPORDERBY ----

Value TRepOrderBy::New(const Value& report) {
    Ref<Object> hold(this);
    oGenRep = report;
    nTable = Value(4LL);
    BuildArray(aOrderBy.value());
    Dialog();
    return Value(static_cast<Object*>(this));
}

// Also hands the chosen rows to `list`, which New points at aOrderBy; the assignment must follow
// the base build, which is what fills chosen().
void TRepOrderBy::BuildArray(Value& list) {
    TRepSelect::BuildArray();
    list = chosen()();
}

void TRepOrderBy::BuildArray() {
    TRepSelect::BuildArray();
}

Value TRepOrderBy::Dialog() {
    return runByName("ORDDIALOG", {oGenRep(), Value(static_cast<Object*>(this))});
}

// The base ends the two shared grids and empties the lists; the third grid follows in the same
// way, and the dialog reference is dropped last.
void TRepOrderBy::End() {
    TRepSelect::End();
    if (oBrwC().isObject()) {
        const Value g = oBrwC();
        oBrwC = Value();
        send(g, "End");
    }
    oDlg = Value();
}

} // namespace reports
