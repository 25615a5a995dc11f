// TVXLBX's finding, sorting and picking: seeking a value as it is typed (DbSeek, DbSeek2),
// locating a row by a condition and going on with it (Locate, the numeric pad's plus), going on
// with the last search ("+", FindMas), sorting by a column (SetOrder, the header click), and the
// picker: a list opened from a field hands the chosen row's key back to it (GetValue, GETVALUE).
//
// All of them work on the rows the list already holds; only GETVALUE goes back to the server,
// for a field that the list's query does not show.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/table.h"
#include "lists/list_browser.h"
#include "lists/list_module.h"
#include "lists/settings.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"
#include "ui/xbrowse.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace lists {

using namespace xb;

namespace {

TVxLbx* listIn(const Kept& kept) {
    return kept.empty() || !kept[0].isObject() ? nullptr : dynamic_cast<TVxLbx*>(kept[0].object());
}

// The first name of a comma list, without " DESC" or " ASC", upper case.
Text firstField(const Text& list) {
    Text name = list;
    if (std::size_t comma = name.find(","); comma != Text::npos) name = name.substr(0, comma);
    name = name.trimmed().upper();
    for (std::string_view word : {" DESC", " ASC"})
        if (name.endsWith(word)) name = name.substr(0, name.size() - word.size()).trimmed();
    return name;
}

// The first name of an ORDER BY list as a column names it: without its table, upper case.
Text orderField(const Text& list) {
    Text name = firstField(list);
    if (std::size_t dot = name.rfind("."); dot != Text::npos) name = name.substr(dot + 1).trimmed();
    return name;
}

// Whether the first name of an ORDER BY list sorts downwards.
bool orderDescending(const Text& list) {
    Text first = list;
    if (std::size_t comma = first.find(","); comma != Text::npos) first = first.substr(0, comma);
    return first.trimmed().upper().endsWith(" DESC");
}

Text upperText(const Value& v) {
    return (v.isText() ? v.text() : core::asText(v)).trimmed().upper();
}

// What kind of control a picker hands its value to.
enum class Target { None, Field, GridColumn, DocumentColumn };

Target targetOf(const Value& get) {
    if (!get.isObject()) return Target::None;
    if (dynamic_cast<ui::TXBrwColumn*>(get.object())) return Target::GridColumn;
    const Class* k = get.object()->klass();
    if (k && (k->isKindOf("TDOCGRIDCOL") || k->name().upper().find("DOCGRID") != Text::npos))
        return Target::DocumentColumn;
    return Target::Field;
}

// GETVALUE: the value of a field in the cursor's current row; a field the cursor lacks is read
// from its table, for the row that every other non-empty field of the current row matches.
Value pickedValue(const Value& fieldArg, const Value& cursor, const Value& prefix) {
    data::TTable* t = objectAs<data::TTable>(cursor);
    if (!t) return Value();
    const Text field = firstField(textIn(fieldArg));
    Value value;
    if (field.empty()) return Value();
    if (t->FieldPos(Value(field)) > 0) {
        value = t->FieldGet(Value(field));
    } else if (t->RecCount() > 0) {
        Text where;
        const Array columns = t->columns();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Value name = columns[i].array().at1(data::colName);
            const Value cell = t->FieldGet(name);
            if (truthOf(data::call("EMPTY", {cell}))) continue;
            where += (where.empty() ? Text(" WHERE ") : Text(" AND ")) + textIn(name).trimmed() +
                     textIn(data::call("GETWHERE", {Value(Text("=")), cell}));
        }
        value =
            data::call("SQLGET", {Value(t->cTable()), Value(field), Value(where), Value(false), t->oOdbc()});
    }
    if (prefix.isText() && !prefix.text().empty())
        value = Value(prefix.text() + (value.isText() ? value.text() : core::asText(value)));
    return value;
}

// Whether a cell holds what is sought: a text by containment, case aside; another value by
// equality once converted to the cell's type.
bool cellHolds(const Value& cell, const Value& wanted) {
    if (wanted.isText()) {
        const Text sought = wanted.text().trimmed().upper();
        return upperText(cell).find(sought.view()) != Text::npos;
    }
    const char type = cell.isNumber() ? 'N' : cell.isDate() ? 'D' : cell.isLogical() ? 'L' : 'C';
    const Value converted = core::convertTo(wanted, type);
    if (cell.isNumber() && converted.isNumber()) return cell.number() == converted.number();
    if (cell.isDate() && converted.isDate()) return cell.date() == converted.date();
    if (cell.isLogical() && converted.isLogical()) return cell.logical() == converted.logical();
    return upperText(cell) == upperText(converted);
}

// The field a picker hands back: the first of the given list, else of the list's order.
Text pickerField(const Value& fieldArg, const Value& order) {
    Text fieldList = textIn(fieldArg).trimmed();
    if (fieldList.empty()) fieldList = textIn(order).trimmed();
    return firstField(fieldList);
}

// A block over the list (the first kept value) and what else it keeps; the body runs with the
// list held, and not at all once the list is gone.
Value listBlock(const char* source, Kept kept, std::function<Value(TVxLbx&, const Kept&)> body) {
    return keptBlock(
        [body = std::move(body)](Args, const Kept& k) {
            TVxLbx* l = listIn(k);
            if (!l) return Value();
            Ref<TVxLbx> hold(l);
            return body(*l, k);
        },
        source, std::move(kept));
}

// The chosen row's value of the field (kept second), with the prefix kept at `prefix`; then the
// list ends.
Value chosenAndEnded(TVxLbx& l, const Kept& kept, std::size_t prefix) {
    Value chosen = pickedValue(kept[1], l.oCursor(), kept[prefix]);
    l.End();
    return chosen;
}

// What the chosen row hands to each kind of control, when the list's double click (or Enter)
// picks it: the field's value is read (GETVALUE), the list ends, and the control takes it.
// A field takes it with an Enter typed after it.
Value pickForField(const Value& list, const Value& field, const Value& get, const Value& action,
                   const Value& prefix) {
    return listBlock(
        "{|| uValue := GETVALUE( cField, oCursor, cPrefix ), oLbx:End(), oGet:VarPut( uValue ) }",
        {list, field, get, action, prefix}, [](TVxLbx& l, const Kept& kept) {
            // Held while the list ends.
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            const Value got = kept[2];
            Value chosen = chosenAndEnded(l, kept, 4);
            sendIf(got, "VarPut", {chosen, Value(true)});
            sendIf(got, "SetFocus");
            evalBlock(kept[3], {chosen, got});
            sendIf(got, "SetFocus");
            sendIf(got, "KeyBoard", {Value(Text("\r"))}); // Enter, typed into the field
            return chosen;
        });
}

// A grid column takes it into the row it was opened from, and posts it as an Enter would.
Value pickForGridColumn(const Value& list, const Value& field, const Value& get, const Value& action,
                        const Value& prefix) {
    return listBlock(
        "{|| uValue := GETVALUE( cField, oCursor, cPrefix ), oLbx:End(), oCol:VarPut( uValue ) }",
        {list, field, get, action, prefix}, [](TVxLbx& l, const Kept& kept) {
            // Held while the list ends.
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            const Value column = kept[2];
            auto* c = dynamic_cast<ui::TXBrwColumn*>(column.object());
            ui::TXBrowse* grid = c ? c->grid() : nullptr;
            const Value row = grid ? grid->nArrayAt.value() : Value();
            Value chosen = chosenAndEnded(l, kept, 4);
            if (!c) return chosen;
            c->lButton = Value(false);
            c->VarPut(chosen, Value(true), row);
            evalBlock(kept[3], {chosen, column});
            evalBlock(c->bOnPostEdit.value(), {column, chosen, Value(13)});
            return chosen;
        });
}

// A document's column takes it, with the chosen row's values in oVx:aRowSql, unless the list
// ended by Esc.
Value pickForDocumentColumn(const Value& list, const Value& field, const Value& get, const Value& prefix) {
    return listBlock(
        "{|| oVx:aRowSql := oLbx:GetRowSql(), uValue := GETVALUE( cField, oCursor ), oLbx:End() }",
        {list, field, get, prefix}, [](TVxLbx& l, const Kept& kept) {
            vx::aRowSql = Value(l.GetRowSql());
            Value chosen = chosenAndEnded(l, kept, 3);
            if (numberOf(l.nKey()) != 27) {
                sendIf(kept[2], "SetFocus");
                sendIf(kept[2], "VarPut", {chosen});
            }
            return chosen;
        });
}

// Without a control, the action and then oVx:bLbxRun get it.
Value pickForNoControl(const Value& list, const Value& field, const Value& action, const Value& prefix) {
    return listBlock(
        "{|| uValue := GETVALUE( cField, oCursor, cPrefix ), oLbx:End(), Eval( oVx:bLbxRun, uValue ) }",
        {list, field, action, prefix}, [](TVxLbx& l, const Kept& kept) {
            Value chosen = chosenAndEnded(l, kept, 3);
            evalBlock(kept[2], {chosen, Value()});
            evalBlock(vx::bLbxRun.get(), {chosen});
            return chosen;
        });
}

// A row found stays current (its record in oVx:nRecord); else the grid goes back to the row it
// was on.
void keepFoundOrGoBack(bool found, ui::TXBrowse& g, data::TTable& t, long long row, long long line) {
    if (found) {
        vx::nRecord = Value(t.Recno());
    } else if (row > 0) {
        t.GoTo(row);
        g.nArrayAt = Value(row);
        g.nRowSel = Value(line);
    }
}

Value pickBlock(Target target, const Value& list, const Value& field, const Value& get, const Value& action,
                const Value& prefix) {
    switch (target) {
    case Target::Field:
        return pickForField(list, field, get, action, prefix);
    case Target::GridColumn:
        return pickForGridColumn(list, field, get, action, prefix);
    case Target::DocumentColumn:
        return pickForDocumentColumn(list, field, get, prefix);
    case Target::None:
        break;
    }
    return pickForNoControl(list, field, action, prefix);
}

} // namespace

// ---- the picker ----

// The value the calling control holds is sought in the list's rows, unless the query already
// narrows them: a text from its whole length down to its first letter, as typed and in upper case.
bool TVxLbx::seekPicked(const Text& field, const Value& sought) {
    if (truthOf(data::call("EMPTY", {sought})) || textIn(cSql()).upper().find("WHERE") != Text::npos)
        return false;
    if (!sought.isText()) return DbSeek2(Value(field), sought, Value());
    for (Text s = sought.text().trimmedRight(); !s.empty(); s = s.substr(0, s.size() - 1))
        if (DbSeek2(Value(field), Value(s), Value()) || DbSeek2(Value(field), Value(s.upper()), Value()))
            return true;
    return false;
}

bool TVxLbx::GetValue(const Value& fieldArg, const Value& get, Value action, Value prefix, Value value) {
    Ref<TVxLbx> self(this);
    ui::TXBrowse* g = objectAs<ui::TXBrowse>(oBrw());
    data::TTable* t = objectAs<data::TTable>(oCursor());
    if (!action.isBlock()) action = keptBlock([](Args, const Kept&) { return Value(true); }, "{|| .T. }", {});
    oGet = get;
    if (!g || !t) return false;
    const long long notedRow = numberOf(g->nArrayAt.value()), notedLine = numberOf(g->nRowSel.value(), 1);
    const Target target = targetOf(get);

    if (target == Target::Field && prefix.isText()) {
        prefix = Value(textIn(sendIf(get, "cText")).trimmed() + prefix.text());
        setMemberOf(get, "nLastKey", Value(0));
    }
    const Text field = pickerField(fieldArg, cOrder());
    if (field.empty() || t->FieldPos(Value(field)) == 0) {
        core::upcall::alert("Campo: "_t + field + " No está en la Lista"_t, Text());
        return false;
    }
    Value sought;
    if (target == Target::Field) sought = sendIf(get, "VarGet");
    if (target == Target::GridColumn) sought = std::move(value);
    const bool found = seekPicked(field, sought);

    bLDblClick = pickBlock(target, Value(this), Value(field), get, action, prefix);
    lExport = Value(true);
    keepFoundOrGoBack(found, *g, *t, notedRow, notedLine);
    CancelFind();
    g->Refresh(Value(false));
    return found;
}

// ---- seeking ----

bool TVxLbx::DbSeek(const Value& column, const Value& value, const Value& key) {
    Ref<TVxLbx> self(this);
    if (!value.isText()) return DbSeek2(column, value, key);
    for (Text s = value.text().trimmedRight(); !s.empty(); s = s.substr(0, s.size() - 1)) {
        if (DbSeek2(column, Value(s), key)) return true;
        if (s.upper() != s && DbSeek2(column, Value(s.upper()), key)) return true;
    }
    return false;
}

bool TVxLbx::DbSeek2(const Value& column, Value value, const Value&) {
    Ref<TVxLbx> self(this);
    vx::nRecord = Value(0);
    data::TTable* t = objectAs<data::TTable>(oCursor());
    ui::TXBrowse* g = objectAs<ui::TXBrowse>(oBrw());
    // The column's field: a grid column, its number in the grid, or a field's name.
    Text field;
    if (auto* c = column.isObject() ? dynamic_cast<ui::TXBrwColumn*>(column.object()) : nullptr)
        field = textIn(c->cField.value());
    else if (column.isNumber() && g)
        field = g->column(column.integer()) ? textIn(g->column(column.integer())->cField.value()) : Text();
    else
        field = textIn(column);
    field = firstField(field);
    const long long at = t && !field.empty() ? t->FieldPos(Value(field)) : 0;
    if (at <= 0) return false;
    const Array columnDef = t->columns()[static_cast<std::size_t>(at - 1)].array();
    const bool textField = textIn(columnDef.at1(data::colType)).trimmed().upper() == "C";

    if (value.isText() && textField && truthOf(data::call("FIELDZERO", {cTable(), Value(field)})))
        value = data::call("CTOZERO", {value, columnDef.at1(data::colLength)});
    uFind = value;
    cFieldFound = Value(field);

    const long long from = t->RecCount() ? std::clamp<long long>(t->Recno(), 1, t->RecCount()) : 0;
    const Array rows = t->rows();
    auto cell = [&](std::size_t r) { return rows[r].array().at1(static_cast<std::size_t>(at)); };
    long long found = 0;
    if (value.isText() && textField && orderField(textIn(cOrder())) != field) {
        // Begins with, else contains; then once more one character shorter.
        Text sought = value.text().trimmed().upper();
        for (int round = 0; round < 2 && !found && !sought.empty(); ++round) {
            for (std::size_t r = 0; r < rows.size() && !found; ++r)
                if (upperText(cell(r)).startsWith(sought.view())) found = static_cast<long long>(r) + 1;
            for (std::size_t r = 0; r < rows.size() && !found; ++r)
                if (upperText(cell(r)).find(sought.view()) != Text::npos)
                    found = static_cast<long long>(r) + 1;
            sought = sought.substr(0, sought.size() - 1);
        }
    } else if (value.isText() && textField) {
        // The order field: the cursor's ordered search.
        if (t->DbSeek(value, Value(), Value(field))) found = t->Recno();
    } else {
        for (std::size_t r = 0; r < rows.size() && !found; ++r)
            if (cellHolds(cell(r), value)) found = static_cast<long long>(r) + 1;
    }

    if (!g) {
        Close();
        End();
        return false;
    }
    if (!found) {
        // Nothing found: the list stays where it was.
        if (from > 0) t->GoTo(from);
        return false;
    }
    vx::nRecord = Value(found);
    t->GoTo(found);
    g->nArrayAt = Value(found);
    g->nRowSel = Value(std::clamp<long long>(found, 1, std::max(1LL, g->RowCount())));
    g->Refresh(Value(false));
    LbxChange();
    sendIf(oBrw(), "SetFocus");
    return true;
}

// ---- locating ----

bool TVxLbx::Locate(const Value& condition, const Value& next, ByRef record) {
    Ref<TVxLbx> self(this);
    if (record.passed()) record.set(Value(0));
    if (condition.isBlock()) bFor = condition;
    const Value test = bFor();
    data::TTable* t = objectAs<data::TTable>(oCursor());
    ui::TXBrowse* g = objectAs<ui::TXBrowse>(oBrw());
    if (!test.isBlock() || !t || t->RecCount() == 0) return false;
    kit::showWaitCursor();
    SetMsg(Value(Text("Localizando Registro....")));
    const bool onward = truthOf(next);
    const long long rows = t->RecCount();
    const long long from =
        std::clamp<long long>(g ? numberOf(g->nArrayAt.value(), t->Recno()) : t->Recno(), 1, rows);
    long long found = 0;
    for (long long r = onward ? from + 1 : from; r <= rows && !found; ++r) {
        t->GoTo(r);
        if (truthOf(evalBlock(test, {oCursor(), Value(r)}))) found = r;
        t = objectAs<data::TTable>(oCursor()); // the condition may have ended the list
        if (!t) return false;
    }
    if (!found) {
        t->GoTo(from);
        SetMsg(Value(Text("Registro no Localizado")));
    } else {
        SetMsg(Value(Text("[+] Seguir Localizando")));
        if (record.passed()) record.set(Value(found));
        if (onward && g) {
            g->nArrayAt = Value(found);
            g->nRowSel = Value(std::clamp<long long>(found, 1, std::max(1LL, g->RowCount())));
            g->Refresh(Value(false));
            LbxChange();
            sendIf(oBrw(), "SetFocus");
        }
    }
    core::upcall::servePendingMessages();
    return found > 0;
}

bool TVxLbx::FindMas() {
    Ref<TVxLbx> self(this);
    data::TTable* t = objectAs<data::TTable>(oCursor());
    ui::TXBrowse* g = objectAs<ui::TXBrowse>(oBrw());
    const Value wanted = uFind();
    if (!t || !g || truthOf(data::call("EMPTY", {wanted}))) return true;
    const long long rows = t->RecCount();
    const long long from = numberOf(g->nArrayAt.value());
    const long long at = t->FieldPos(cFieldFound());
    if (at <= 0 || from >= rows) return true;
    const bool key = firstField(textIn(cPrimary())) == firstField(textIn(cFieldFound()));
    const Text sought = upperText(wanted);
    const Array all = t->rows();
    long long found = 0;
    for (long long r = from + 1; r <= rows && !found; ++r) {
        const Value cell = all[static_cast<std::size_t>(r - 1)].array().at1(static_cast<std::size_t>(at));
        const bool hit = !wanted.isText() ? cellHolds(cell, wanted)
                         : key            ? upperText(cell).startsWith(sought.view())
                                          : upperText(cell).find(sought.view()) != Text::npos;
        if (hit) found = r;
    }
    if (!found) return true;
    vx::nRecord = Value(found);
    t->GoTo(found);
    g->nArrayAt = Value(found);
    g->nRowSel =
        Value(std::min(numberOf(g->nRowSel.value(), 1) + found - from, std::max(1LL, g->RowCount())));
    g->Refresh(Value(false));
    LbxChange();
    return true;
}

// ---- sorting ----

namespace {

// The number of the bitmap the column holds, 0 when none.
long long bitmapNumber(const ui::TXBrwColumn& c, std::int64_t bitmap) {
    if (!bitmap || !c.aBitmaps.value().isArray()) return 0;
    for (long long n = 1; n <= static_cast<long long>(c.aBitmaps.value().array().size()); ++n)
        if (c.bitmapAt(n) == bitmap) return n;
    return 0;
}

// The headers show which column the rows are sorted by, and which way, with the grid's own sort
// marks (which every column holds after its own bitmaps): the sorted column's cOrder is "A" or
// "D", the others' empty.
void markSorted(ui::TXBrowse& g, data::TTable& t, const Text& field, bool descending) {
    g.makeDrawingResources();
    const std::int64_t up = numberOf(g.hBmpSortAsc.value()), down = numberOf(g.hBmpSortDes.value());
    for (long long i = 1; i <= g.columnCount(); ++i) {
        ui::TXBrwColumn* c = g.column(i);
        if (!c) continue;
        // A column shows the field of its number, whatever name its definition gives it.
        const long long fieldNo = numberOf(c->nColArray.value());
        const bool sorted =
            !field.empty() && fieldNo > 0 && textIn(t.FieldName(fieldNo)).trimmed().upper() == field;
        c->cOrder = Value(Text(sorted ? (descending ? "D" : "A") : ""));
        const long long upAt = bitmapNumber(*c, up), downAt = bitmapNumber(*c, down);
        if (sorted && upAt && downAt) {
            c->nHeadBmpNo = Value(descending ? downAt : upAt);
        } else if (const long long shown = numberOf(c->nHeadBmpNo.value());
                   shown > 0 && (shown == upAt || shown == downAt)) {
            c->nHeadBmpNo = Value(0LL);
        }
    }
}

} // namespace

// Each column holds the grid's sort marks after its own bitmaps, before the grid sizes the columns,
// so that a header keeps room for the mark it may show.
void TVxLbx::addSortMarks() {
    ui::TXBrowse* g = objectAs<ui::TXBrowse>(oBrw());
    if (!g) return;
    g->makeDrawingResources();
    for (long long i = 1; i <= g->columnCount(); ++i)
        if (ui::TXBrwColumn* c = g->column(i)) {
            for (const Value& mark : {g->hBmpSortAsc.value(), g->hBmpSortDes.value()})
                if (!bitmapNumber(*c, numberOf(mark))) c->AddBmpHandle(mark);
            if (c->nHeadBmpAlign.value().isNil()) c->nHeadBmpAlign = Value(1LL); // the mark at the right
        }
}

// The rows came back from the server in the query's own order: the list's order is that one again,
// and so are the headers' marks, so that the next header click starts from what the rows show.
void TVxLbx::followQueryOrder() {
    const Text orderBy = textIn(cOrderBy());
    cOrder = cOrderBy();
    lDesc = Value(orderDescending(orderBy));
    ui::TXBrowse* g = objectAs<ui::TXBrowse>(oBrw());
    data::TTable* t = objectAs<data::TTable>(oCursor());
    if (g && t) markSorted(*g, *t, orderField(orderBy), truthOf(lDesc()));
}

// The field of that number becomes the order: ascending, and the other way round each time the
// field that already is the order is chosen again.
void TVxLbx::SetOrder(const Value& fieldArg) {
    Ref<TVxLbx> self(this);
    data::TTable* t = objectAs<data::TTable>(oCursor());
    ui::TXBrowse* g = objectAs<ui::TXBrowse>(oBrw());
    if (!t) return;
    Text field;
    if (fieldArg.isNumber()) {
        field = textIn(t->FieldName(fieldArg.integer())).trimmed().upper();
    } else {
        field = firstField(textIn(fieldArg));
    }
    if (field.empty() || t->FieldPos(Value(field)) == 0) return;
    // A native server cursor can be ordered only by the table's own columns.
    const Class* k = t->klass();
    if (k && k->name().upper().find("MY") != Text::npos &&
        !truthOf(data::call("ISFIELD", {cTable(), Value(field)})))
        return;
    const bool descending = orderField(textIn(cOrder())) == field ? !truthOf(lDesc()) : false;
    t->Sort(Value(field), descending);
    lDesc = Value(descending);
    cOrder = Value(field);
    if (!g) return;
    markSorted(*g, *t, field, descending);
    g->aArrayData = Value(t->rows().shallowCopy());
    g->KeyDown(36, 0); // Home
    g->Refresh(Value(true));
    LbxChange();
}

void bindListFinding(Runtime& rt) {
    rt.function("GETVALUE", [](const Value& field, const Value& cursor, const Value& prefix) {
        return pickedValue(field, cursor, prefix);
    });
}

} // namespace lists
