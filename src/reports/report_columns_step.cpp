// The columns step: TREPCOLS over the pickers' common dialog (COLDIALOG, its bar COLPUTBAR).
// Its rows are column rows, so the left lists are built from the report's chosen fields rather
// than from the dictionary, and the right grid shows a column's alias, type, length and title.
#include "reports/calls.h"
#include "reports/report_columns.h"
#include "ui/xbrowse.h"

#include <algorithm>

namespace reports {

using namespace xb;

namespace {

ui::TXBrowse* gridOf(const Value& v) {
    return v.isObject() ? dynamic_cast<ui::TXBrowse*>(v.object()) : nullptr;
}

TRepCols* picker(const Value& v) {
    return v.isObject() ? dynamic_cast<TRepCols*>(v.object()) : nullptr;
}

Text key(const Value& v) {
    return textOf(v).trimmed().upper();
}

Array chosenFields(const Value& report) {
    Array rows;
    const Value chosen = send(report, "aSelect");
    if (chosen.isArray())
        for (const Value& row : chosen.array())
            if (row.isArray() && !isEmptyFieldRow(row)) rows.append(row);
    return rows;
}

// Pads a row in place to the given width.
void widen(const Value& row, std::size_t width) {
    Array r = row.array();
    while (r.size() < width)
        r.append(Value());
}

// A row of the picker's own, as wide as a column row: what the dialog does to it (taking a
// column out drops its item) leaves the report's row alone until the step is accepted.
Value copyOf(const Value& row) {
    Value copy(row.array().shallowCopy());
    widen(copy, colsItem);
    return copy;
}

// The right grid: alias, type, length and title; the rest hidden.
void columnHeadings(ui::TXBrowse& g) {
    struct Heading {
        std::size_t element;
        Text header;
        long long width;
    };
    const Heading shownColumns[] = {{colsAlias, "Alias\r\nQuery"_t, 110},
                                    {colsType, "Tipo"_t, 40},
                                    {colsLength, "Lon"_t, 40},
                                    {colsTitle, "Título"_t, 170}};
    for (long long i = 1; i <= g.columnCount(); ++i) {
        ui::TXBrwColumn* c = g.column(i);
        if (!c) continue;
        const auto element = static_cast<std::size_t>(number(c->nCreationOrder.value()));
        const auto found = std::find_if(std::begin(shownColumns), std::end(shownColumns),
                                        [element](const Heading& h) { return h.element == element; });
        if (found == std::end(shownColumns)) {
            c->Hide();
            continue;
        }
        c->cHeader = Value(found->header);
        c->nWidth = Value(found->width);
        c->Show();
    }
}

PickerStep columnsStep() {
    PickerStep s;
    s.helpTopic = shown("COLUMNAS"_t, 445);
    s.bar = "COLPUTBAR";
    s.back = "Ruptura";
    s.next = "BuildPrg";
    s.edit = true;
    s.editRow = [](TRepSelect& p) {
        if (auto* c = dynamic_cast<TRepCols*>(&p)) c->EditCol(0, true);
    };
    s.extras = [](TRepSelect& p, const Value&, long long) {
        if (ui::TXBrowse* g = gridOf(p.oBrwB())) columnHeadings(*g);
        // The label under the grids shows a column row's title, where field rows keep their
        // description.
        for (Field<Value> TRepSelect::*grid : {&TRepSelect::oBrwA, &TRepSelect::oBrwB}) {
            ui::TXBrowse* g = gridOf((p.*grid)());
            if (!g) continue;
            for (Field<Value>* event : {&g->bChange, &g->bGotFocus})
                *event = keptBlock(
                    [](Args a, const Kept& k) {
                        Value answer = k.at(1).isBlock() ? k.at(1).block()(a) : Value();
                        if (TRepCols* c = picker(k.at(0))) c->showTitle();
                        return answer;
                    },
                    "{|| oPicker:ShowDescription() }", {Value(static_cast<Object*>(&p)), (*event)()});
        }
    };
    s.finish = [](TRepSelect& p, bool accepted) {
        auto* c = dynamic_cast<TRepCols*>(&p);
        if (!c) return;
        if (accepted) send(c->oGenRep(), "aCols", {Value(c->chosenRows())});
        c->BuildTCol();
    };
    return s;
}

} // namespace

TRepCols::TRepCols() {
    cTitle = Value(shown(" COLUMNAS "_t, 816));
    nTable = Value(static_cast<long long>(colsTable));
}

Value TRepCols::New(const Value& report, bool dialog) {
    Ref<Object> hold(this);
    oGenRep = report;
    nTable = Value(static_cast<long long>(colsTable));
    BuildArray();
    if (dialog) {
        Dialog();
    } else {
        send(report, "aCols", {Value(chosenRows())});
        BuildTCol();
    }
    return Value(static_cast<Object*>(this));
}

Value TRepCols::Dialog() {
    return runByName("COLDIALOG", {oGenRep(), Value(static_cast<Object*>(this))});
}

// Per table of the report, the chosen fields of that table as column rows; the right list the
// report's columns, or every chosen field for a new report that has none yet; the left lists
// without what is a column already (same alias and table).
void TRepCols::BuildArray() {
    Ref<Object> hold(this);
    const Value report = oGenRep();
    if (!report.isObject()) return;
    send(report, "GetTablas");
    const Value tables = send(report, "aTablas");
    const Array fields = chosenFields(report);
    Array todos, campos, names;
    if (tables.isArray())
        for (const Value& table : tables.array()) {
            const Text name = key(table);
            if (name.empty()) continue;
            const auto sizes = dictionaryFieldSizes(name);
            Array rows;
            for (const Value& field : fields) {
                if (key(field.array().at1(fldTable)) != name) continue;
                const auto size = sizes.find(key(field.array().at1(fldName)));
                rows.append(Value(columnRowOf(field.array(), size == sizes.end() ? 0 : size->second.length)));
            }
            campos.append(Value(Array{Value(name), Value(rows)}));
            names.append(Value(textIn(call("GETTABLENAME", {Value(name)}))));
        }
    aCampos = Value(campos);
    aTablas = Value(names);
    aEmptyA = Value(emptyFieldRow(colsItem));
    aEmptyB = Value(emptyFieldRow(colsItem));

    Array right;
    const Value stored = send(report, "aCols");
    if (stored.isArray())
        for (const Value& row : stored.array())
            if (row.isArray() && !isEmptyFieldRow(row)) right.append(copyOf(row));
    const bool everyField = right.empty() && number(send(report, "nOption"), 0) == 1;
    for (const Value& table : campos) {
        Array left = everyField
                         ? Array{}
                         : Unique(table.array().at1(2).array().shallowCopy(), right, colsAlias, colsTable);
        if (everyField)
            for (const Value& row : table.array().at1(2).array())
                right.append(Value(row.array().shallowCopy()));
        if (left.empty()) left.append(Value(emptyFieldRow(colsItem)));
        todos.append(Value(Array{table.array().at1(1), Value(left)}));
    }
    aTodos = Value(todos);
    if (right.empty()) right.append(Value(emptyFieldRow(colsItem)));
    aCols = Value(right);
    aFields = Value(campos.empty() ? Array{} : campos.at1(1).array().at1(2).array());
    cTable = campos.empty() ? Value(Text()) : campos.at1(1).array().at1(1);
}

void TRepCols::EditCol(long long n, bool edit) {
    Ref<Object> hold(this);
    if (!aCols().isArray()) return;
    const Array rows = aCols().array();
    if (n <= 0) n = currentRow(oBrwB());
    const Value row =
        rows.at1(std::size_t(std::clamp<long long>(n, 1, std::max<std::size_t>(rows.size(), 1))));
    if (!row.isArray() || isEmptyFieldRow(row)) {
        // Nothing to edit: the report has no columns.
        if (rows.size() <= 1) send(oGenRep(), "aCols", {Value(Array{})});
        return;
    }
    widen(row, colsItem);
    Value item = row.array().at1(colsItem);
    if (!dynamic_cast<TCol*>(item.object())) {
        item = newColumnItem(row.array(), oGenRep());
        row.array()[colsItem - 1] = item;
    }
    if (edit) runByName("COLEDIT", {item});
    if (ui::TXBrowse* g = gridOf(oBrwB())) g->RefreshCurrent();
}

void TRepCols::BuildTCol() {
    Ref<Object> hold(this);
    const Value report = oGenRep();
    const Value cols = send(report, "aCols");
    if (!cols.isArray()) return;
    for (const Value& row : cols.array()) {
        if (!row.isArray() || isEmptyFieldRow(row)) continue;
        widen(row, colsItem);
        if (!dynamic_cast<TCol*>(row.array().at1(colsItem).object()))
            row.array()[colsItem - 1] = newColumnItem(row.array(), report);
    }
}

void TRepCols::showTitle() {
    if (!oSayCampo().isObject()) return;
    Value grid = oBrwA();
    if (ui::TXBrowse* b = gridOf(oBrwB()); b && isTrue(b->lFocused.value())) grid = oBrwB();
    Text title;
    if (ui::TXBrowse* g = gridOf(grid); g && g->aArrayData.value().isArray()) {
        const Value row = g->aArrayData.value().array().at1(std::size_t(currentRow(grid)));
        if (row.isArray()) title = textOf(row.array().at1(colsTitle)).trimmed();
    }
    send(oSayCampo(), "SetText", {Value(title)});
}

void TRepCols::End() {
    TRepSelect::End();
    if (oBrwC().isObject()) {
        const Value g = oBrwC();
        oBrwC = Value();
        send(g, "End");
    }
}

Value columnsDialog(const Value& report, const Value& pickerValue) {
    TRepCols* p = picker(pickerValue);
    if (!p) return Value(false);
    Ref<Object> hold(p);
    if (chosenFields(report.isObject() ? report : p->oGenRep()).empty()) {
        call("MSGSTOP", {Value(shown("No hay Campos Seleccionados"_t, 446)), Value()});
        return Value(false);
    }
    p->step = columnsStep();
    const bool accepted = runPickerDialog(*p);
    // "Seguir" goes on to the program only while there is none.
    if (!textOf(send(p->oGenRep(), "cMemo")).trimmed().empty()) p->lSeguir = Value(false);
    finishStep(*p, accepted);
    return Value(accepted);
}

Value columnsBar(const Value& dialog, const Value& pickerValue) {
    TRepCols* p = picker(pickerValue);
    if (!p) return Value();
    putPickerBar(dialog, *p);
    // "Seguir" (the bar's second button) is there only while the program text is empty.
    const Value buttons = memberOf(p->oBar(), "aButtons");
    if (buttons.isArray() && buttons.array().size() >= 2) {
        const Value next = buttons.array().at1(2);
        const Value report = p->oGenRep();
        setMemberOf(
            next, "bWhen",
            keptBlock(
                [](Args, const Kept& k) { return Value(textOf(send(k.at(0), "cMemo")).trimmed().empty()); },
                "{|| Empty( oGenRep:cMemo ) }", {report}));
        if (!textOf(send(report, "cMemo")).trimmed().empty()) sendIf(next, "Disable");
    }
    return p->oBar();
}

} // namespace reports
