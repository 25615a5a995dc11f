// The run window's two grids over the run state's very rows: ranges ("Desde"/"Hasta") and
// criteria (relation and value), edited in place, with lists for logical and listed items and a
// lookup button whose action may read every other value through the public RGO_ variables.
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/setting.h"
#include "reports/calls.h"
#include "reports/report_run.h"
#include "reports/settings.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

namespace reports {

using namespace xb;

namespace {

// Builds and drives the two grids as a pair that shares the run object. Moving to another row
// calls RGOCHANGE or CRICHANGE, which refit the editors to that row's item. A lookup button goes
// through RGORUNBTN or CRIRUNBTN to the item's action, and a flag on the run makes the next
// post-edit skip its rule. An answer from a lookup is written straight into the row, so the run
// sees it without any copying back. A grid whose single row is a placeholder is shown blank and
// disabled.
constexpr long long kWhite = 0xFFFFFF;

TRepRun* runOf(const Value& v) {
    return objectAs<TRepRun>(v);
}

// Gives the row under the cursor, or NIL when there is no grid, no array, or the position lies
// outside 1 to the row count; an empty array always gives NIL. The row is the run's own, so
// writing to its cells changes the run.
Value currentRow(ui::TXBrowse* g) {
    if (!g || !g->aArrayData.value().isArray()) return Value();
    const Array rows = g->aArrayData.value().array();
    const long long at = ui::number(g->nArrayAt.value(), 1);
    return at >= 1 && at <= static_cast<long long>(rows.size()) ? rows.at1(std::size_t(at)) : Value();
}

// NIL values become elements like the others, which the logical list needs for its third choice.
Array listOf(std::initializer_list<Value> values) {
    Array a;
    for (const Value& v : values)
        a.append(v);
    return a;
}

// The column's setter takes an argument list, so the single value is put in a vector that lives
// through the call.
void editType(ui::TXBrwColumn* c, Value type) {
    std::vector<Value> given{std::move(type)};
    c->nEditType(Args(given));
}

// The two arrays run side by side: picking text k stores bound value k, so they need equal order
// and length. Edit type 2 is the list editor.
void setList(ui::TXBrwColumn* c, const Array& texts, const Array& bound) {
    c->aEditListTxt = Value(texts);
    c->aEditListBound = Value(bound);
    editType(c, Value(2LL));
}

// The texts of a logical item's list, for true, false and either: its own list when it has one.
Array logicalTexts(const Value& item) {
    const Text action = textOf(send(item, "cAction")).trimmed();
    // An own list comes from evaluating the item's action. It is used when it has at least three
    // elements, in the order true, false, either; anything else falls back to the standard texts.
    if (isTrue(send(item, "lList")) && !action.empty()) {
        const Value given = call("MACROEJE", {Value(action)});
        if (given.isArray() && given.array().size() >= 3) return given.array();
    }
    return listOf({Value("Si"_t), Value("No"_t), Value("Ambos"_t)});
}

// A value cell shows a logical item's value as its list shows it, either (NIL) included.
Value valueText(ui::TXBrowse* g, std::size_t column, std::size_t itemAt) {
    const Value row = currentRow(g);
    // Both positions are checked against the row's length before either is read.
    if (!row.isArray() || row.array().size() < std::max(column, itemAt)) return Value();
    Value value = row.array().at1(column), item = row.array().at1(itemAt);
    if (!item.isObject() || data::upperTrim(send(item, "cType")) != "L") return value;
    const Array texts = logicalTexts(item);
    // True takes text 1, false text 2 and anything else text 3, so with the standard texts a false
    // cell shows "No" and a NIL cell "Ambos". The order matches the bound values set in
    // adaptValueColumn.
    return texts.at1(value.isLogical() ? (value.logical() ? 1 : 2) : 3);
}

// The editor of a value column for the item of the row: a list for logical and listed items,
// else the item's edit type and picture.
void adaptValueColumn(ui::TXBrwColumn* c, const Value& item, bool criteria) {
    if (!c) return;
    const Text type = data::upperTrim(send(item, "cType"));
    const Text action = textOf(send(item, "cAction")).trimmed();
    const bool listed = isTrue(send(item, "lList"));
    // A blank picture becomes NIL, which also removes the picture left by the previous row's item.
    c->cEditPicture = textOf(send(item, "cPicture")).trimmed().empty() ? Value() : send(item, "cPicture");
    // Tested before the listed case, because lList on a logical item means that it brings its own
    // three texts, not options from a table.
    if (type == "L") {
        setList(c, logicalTexts(item), listOf({Value(true), Value(false), Value()}));
        return;
    }
    if (listed) {
        const Value options = call("GETOPTIONS", {send(item, "cTable"), send(item, "cField")});
        // Copied before the empty choice is added, so the array GETOPTIONS returned doesn't grow
        // with each row change.
        Array texts = options.isArray() ? options.array().shallowCopy() : Array{};
        const long long length = ui::number(send(item, "nLen"));
        // One more choice stands for no value. For criteria it is blanks of the item's length, so
        // nLen 5 gives five blanks; for ranges it is the empty text. A negative length counts as
        // 0.
        texts.append(Value(criteria ? Text(std::size_t(std::max(0LL, length)), ' ') : Text()));
        setList(c, texts, texts);
        return;
    }
    const long long edit = ui::number(send(item, "nEditType"), 1);
    // Type 0 would make the cell read-only, so it is raised to 1, as is a missing type.
    editType(c, Value(edit == 0 ? 1LL : edit));
}

// RGOCHANGE(range grid, run): the from/to editors follow the current row's item.
Value rangeChange(const Value& grid, const Value&) {
    auto* g = objectAs<ui::TXBrowse>(grid);
    const Value row = currentRow(g);
    if (!row.isArray() || isPlaceholder(row)) return Value();
    // An open edit belongs to the editor about to be replaced, so it is dropped before the column
    // changes.
    g->CancelEdit();
    const Value item = row.array().at1(rgoItem);
    if (!item.isObject()) return Value();
    adaptValueColumn(g->column(rgoFrom), item, false);
    adaptValueColumn(g->column(rgoTo), item, false);
    return Value(true);
}

// CRICHANGE(criteria grid, run): the relation and value editors follow the current row's item.
Value criteriaChange(const Value& grid, const Value&) {
    auto* g = objectAs<ui::TXBrowse>(grid);
    const Value row = currentRow(g);
    if (!row.isArray() || isPlaceholder(row)) return Value();
    g->CancelEdit();
    const Value item = row.array().at1(criItem);
    if (!item.isObject()) return Value();
    adaptValueColumn(g->column(criValue), item, true);
    // The relations on offer depend on the item's type, so the list is fetched again for each row.
    // If the script returns no array, the column keeps its earlier list.
    const Value relations = core::upcall::runScript("REPGETREL", {send(item, "cType")});
    if (ui::TXBrwColumn* c = g->column(criRelation); c && relations.isArray())
        setList(c, relations.array(), relations.array());
    return Value(true);
}

// A lookup: the item's action run with the run values published; its answer fills the cell.
void lookup(long long n, const Value& grid, const Value& rangeGrid, const Value& criteriaGrid, bool range) {
    auto* g = objectAs<ui::TXBrowse>(grid);
    if (!g) return;
    // The action may run any code, so the grid is held until the lookup has finished with it.
    Ref<Object> hold(g);
    // The names are kept because the same set has to be given to releaseRunValues at the end,
    // whether or not the lookup filled a cell.
    const std::vector<Text> names = publishRunValues(rangeGrid, criteriaGrid);
    vx::oBrwRepFocus.setValue(grid);
    g->CancelEdit();
    Value row = currentRow(g);
    if (row.isArray() && !isPlaceholder(row)) {
        // Shares its elements with the run's row, so the assignment below reaches the run itself.
        Array cells = row.array();
        const Value item = cells.at1(std::size_t(range ? int(rgoItem) : int(criItem)));
        // The action finds the cell's present value in uValue; a range lookup also finds both
        // bounds and the grid in aDataRgo.
        vx::uValue.setValue(cells.at1(std::size_t(n)));
        if (range) vx::aDataRgo.setValue(Value(Array{cells.at1(rgoFrom), cells.at1(rgoTo), rangeGrid}));
        const Text action = item.isObject() ? textOf(send(item, "cAction")).trimmed() : Text();
        const Value result = action.empty() ? Value() : call("MACROEJE", {Value(action)});
        // NIL and empty answers leave the cell alone. EMPTY is also true for 0 and false, so those
        // answers don't overwrite it either.
        if (!result.isNil() && !isTrue(call("EMPTY", {result}))) {
            cells[std::size_t(n - 1)] = result;
            g->DrawLine(Value(), Value());
            // After "Hasta" the cursor goes back to "Desde" and one row down, ready for the next
            // range. After other cells it moves one column to the right.
            if (range && n == rgoTo) {
                g->GoLeft();
                g->GoDown();
            } else {
                g->GoRight();
            }
        }
    }
    releaseRunValues(names);
}

// The arguments come in the order lookupBlock sends them: column, own grid, run, other grid.
Value rangeButton(long long n, const Value& rangeGrid, const Value&, const Value& criteriaGrid) {
    lookup(n, rangeGrid, rangeGrid, criteriaGrid, true);
    return Value();
}

// Here the criteria grid is the own grid, so the two are put back in the fixed order that lookup
// expects, ranges first.
Value criteriaButton(long long n, const Value& criteriaGrid, const Value&, const Value& rangeGrid) {
    lookup(n, criteriaGrid, rangeGrid, criteriaGrid, false);
    return Value();
}

// Makes a grid over the given rows and returns a plain pointer to it. The reference that keeps it
// alive is in made, so the caller has to hold on to that. Returns null when the object isn't a
// browse.
ui::TXBrowse* newGrid(const Value& dialog, const Value& rows, long long top, long long left, long long width,
                      long long height, Value& made) {
    made = send(call("TXBROWSE"), "New", {dialog});
    auto* g = objectAs<ui::TXBrowse>(made);
    if (!g) return nullptr;
    send(made, "nTop", {Value(top)});
    send(made, "nLeft", {Value(left)});
    // Both edges are inclusive: top 210 with height 168 ends at 377, and left 204 with width 628
    // ends at 831.
    send(made, "nBottom", {Value(top + height - 1)});
    send(made, "nRight", {Value(left + width - 1)});
    g->nColDividerStyle = g->nRowDividerStyle = Value(1LL);
    g->lColDividerComplete = Value(true);
    g->nMarqueeStyle = Value(3LL);
    g->lFastEdit = Value(true);
    g->lHScroll = Value(false);
    // The columns come from the rows here, so headers, widths and editors can be set just after
    // this call.
    g->SetArray(rows, Value(false));
    g->nFreeze = Value(4LL);
    return g;
}

// A column number the grid doesn't have gives null, which is passed over.
void describe(ui::TXBrwColumn* c, const Text& header, const Value& width) {
    if (!c) return;
    c->cHeader = Value(header);
    c->nWidth = width;
}

// The post-edit block of a column: the rule by name, skipped while a lookup fills the cell.
Value postEdit(TRepRun& run, const char* rule, long long n) {
    return keptBlock(
        [rule, n](Args a, const Kept& kept) {
            TRepRun* r = runOf(kept[0]);
            if (!r) return Value();
            // The edit that follows a lookup would bring the cell's old edit value to the rule, so
            // it is skipped once and the flag cleared; the edit after it is checked as usual.
            if (r->lookingUp) {
                r->lookingUp = false;
                return Value();
            }
            // The rule is called by name with column, value and column number; arguments the grid
            // didn't pass arrive as NIL.
            return call(rule, {a.count() > 0 ? a[0] : Value(), a.count() > 1 ? a[1] : Value(), Value(n)});
        },
        "{|oCol, uValue| VALRGOGET( oCol, uValue, n ) }", {Value(static_cast<Object*>(&run))});
}

// Makes the block behind a cell's lookup button. It sets the run's lookingUp flag before calling
// the button function, so a post-edit that comes during or after the call finds it set.
Value lookupBlock(TRepRun& run, const char* function, long long n, bool range) {
    return keptBlock(
        [function, n, range](Args, const Kept& kept) {
            TRepRun* r = runOf(kept[0]);
            if (!r) return Value();
            r->lookingUp = true;
            // A lookup that fails part-way fills no cell: the next post-edit is a real one.
            struct Unset {
                TRepRun* run;
                bool finished = false;
                ~Unset() {
                    if (!finished) run->lookingUp = false;
                }
            } unset{r};
            // The block's own grid goes second and the other one last, for both kinds of grid; the
            // button functions rely on that order.
            const Value mine = range ? r->oBrwR() : r->oBrwC(), other = range ? r->oBrwC() : r->oBrwR();
            call(function, {Value(n), mine, kept[0], other});
            // Reached when the call returned normally. The flag then stays set for the next
            // post-edit to clear; if an exception passes through, the destructor clears it
            // instead.
            unset.finished = true;
            return Value();
        },
        "{|| RGORUNBTN( n, oBrwR, oRun, oBrwC ) }", {Value(static_cast<Object*>(&run))});
}

void logicalColumn(ui::TXBrwColumn* c, TRepRun& run, const char* rule, long long n) {
    if (!c) return;
    describe(c, "Lógico"_t, Value(47LL));
    c->bOnPostEdit = postEdit(run, rule, n);
    // One array serves as both texts and stored values, so the row holds the very word shown; the
    // empty text means no operator.
    const Array ops = listOf({Value("And"_t), Value("Or"_t), Value(Text())});
    setList(c, ops, ops);
}

// Gives each column of a placeholder grid black text on a white ground. It runs before finish
// deletes the item column, so that column is coloured too, without effect.
void blankGrid(ui::TXBrowse* g) {
    for (long long n = 1; n <= g->columnCount(); ++n)
        if (ui::TXBrwColumn* c = g->column(n))
            c->bClrStd = Value(Block::native(
                [](Args) {
                    return Value(Array{Value(0LL), Value(kWhite)});
                },
                "{|| { 0, 16777215 } }"));
}

// Runs when a grid gets the focus and publishes that grid and the report, so code started from
// outside knows where the user is. The criteria grid is also recorded in oBrwRepFocusC, which a
// later move to the ranges leaves untouched.
Value focusBlock(TRepRun& run, bool criteria) {
    return keptBlock(
        [criteria](Args, const Kept& kept) {
            TRepRun* r = runOf(kept[0]);
            if (!r) return Value();
            const Value grid = criteria ? r->oBrwC() : r->oBrwR();
            vx::oBrwRepFocus.setValue(grid);
            if (criteria) vx::oBrwRepFocusC.setValue(grid);
            vx::oGenRep.setValue(r->oGenRep());
            return Value();
        },
        "{|| oVx:oBrwRepFocus := oBrw, oVx:oGenRep := oRun:oGenRep }", {Value(static_cast<Object*>(&run))});
}

// Calls the change function by its registered name and takes the grid from the run at that moment,
// so oBrwR and oBrwC have to be set before the user moves between rows.
Value changeBlock(TRepRun& run, const char* function, bool criteria) {
    return keptBlock(
        [function, criteria](Args, const Kept& kept) {
            TRepRun* r = runOf(kept[0]);
            if (r) call(function, {criteria ? r->oBrwC() : r->oBrwR(), kept[0]});
            return Value();
        },
        "{|| RGOCHANGE( oBrw, oRun ) }", {Value(static_cast<Object*>(&run))});
}

// Last step for both grids, after the columns are set up. A placeholder grid gets edit type 0 in
// each column and no change block, since its row has no item to follow.
void finish(ui::TXBrowse* g, bool placeholder, TRepRun& run, const char* change, bool criteria) {
    if (placeholder) {
        blankGrid(g);
        for (long long n = 1; n <= g->columnCount(); ++n)
            if (ui::TXBrwColumn* c = g->column(n)) editType(c, Value(0LL));
    } else {
        g->bChange = changeBlock(run, change, criteria);
    }
    // Takes the item's column out of the display. The rows still hold the item, which is how the
    // change functions, lookups and value texts go on reading it.
    g->DelCol(Value(static_cast<long long>(rgoItem)));
    g->bGotFocus = focusBlock(run, criteria);
    g->CreateFromCode();
    // Sent after CreateFromCode, once the grid has been created.
    if (placeholder) send(Value(static_cast<Object*>(g)), "Disable");
}

} // namespace

// Makes the range grid above the criteria grid and stores each in the run before its blocks can be
// called. If one can't be made, the other is still tried.
void makeRunGrids(TRepRun& run, const Value& dialog) {
    Ref<Object> hold(&run);
    // Exactly one row, and that one a placeholder, means the report has no ranges. The row is
    // there so that the grid has columns to show.
    const bool noRanges = run.aRango().isArray() && run.aRango().array().size() == 1 &&
                          isPlaceholder(run.aRango().array().at1(1));
    Value rangeGrid;
    if (ui::TXBrowse* g = newGrid(dialog, run.aRango(), 210, 204, 628, 168, rangeGrid)) {
        run.oBrwR = rangeGrid;
        describe(g->column(rgoTitle), "<RANGO> Campo"_t, Value(200LL));
        // The four widths are 200, 173.5, 173.5 and 47, together 594, which fits the grid's 628.
        // The criteria grid's 200, 170, 177 and 47 make the same sum.
        describe(g->column(rgoFrom), "Desde"_t, Value(173.5));
        describe(g->column(rgoTo), "Hasta"_t, Value(173.5));
        if (!noRanges) {
            for (long long n : {static_cast<long long>(rgoFrom), static_cast<long long>(rgoTo)}) {
                ui::TXBrwColumn* c = g->column(n);
                c->bOnPostEdit = postEdit(run, "VALRGOGET", n);
                c->bEditBlock = lookupBlock(run, "RGORUNBTN", n, true);
                editType(c, Value(1LL));
                const std::size_t column = static_cast<std::size_t>(n);
                // The cell's text is made from the row each time, so a logical item shows "Si" or
                // its own word while the row keeps the true value. The loop's column number is
                // copied into the block.
                c->bStrData = keptBlock(
                    [column](Args, const Kept& kept) {
                        return valueText(objectAs<ui::TXBrowse>(kept[0]), column, rgoItem);
                    },
                    n == rgoFrom ? "{|| RgoValueText( oBrw, 2 ) }" : "{|| RgoValueText( oBrw, 3 ) }",
                    {rangeGrid});
            }
            logicalColumn(g->column(rgoOperator), run, "VALRGOGET", rgoOperator);
        } else {
            describe(g->column(rgoOperator), "Lógico"_t, Value(47LL));
        }
        finish(g, noRanges, run, "RGOCHANGE", false);
        // Called once by hand, because the first row is current without any move having set its
        // editors.
        if (!noRanges) rangeChange(rangeGrid, Value());
    }
    const bool noCriteria = run.aCriterio().isArray() && run.aCriterio().array().size() == 1 &&
                            isPlaceholder(run.aCriterio().array().at1(1));
    Value criteriaGrid;
    // Starts at 386, below the range grid's last line at 377, with the same left edge and size.
    if (ui::TXBrowse* g = newGrid(dialog, run.aCriterio(), 386, 204, 628, 168, criteriaGrid)) {
        run.oBrwC = criteriaGrid;
        describe(g->column(criTitle), "<CRITERIO> Campo"_t, Value(200LL));
        describe(g->column(criRelation), "Relacional"_t, Value(170LL));
        describe(g->column(criValue), "Valor"_t, Value(177LL));
        if (!noCriteria) {
            ui::TXBrwColumn* relation = g->column(criRelation);
            relation->bOnPostEdit = postEdit(run, "VALCRIGET", criRelation);
            // The numeric type's relations are a starting list; criteriaChange below replaces them
            // with those of the first row's item.
            const Value relations = core::upcall::runScript("REPGETREL", {Value("N"_t)});
            if (relations.isArray()) setList(relation, relations.array(), relations.array());
            ui::TXBrwColumn* value = g->column(criValue);
            value->bOnPostEdit = postEdit(run, "VALCRIGET", criValue);
            value->bEditBlock = lookupBlock(run, "CRIRUNBTN", criValue, false);
            editType(value, Value(1LL));
            value->bStrData = keptBlock(
                [](Args, const Kept& kept) {
                    return valueText(objectAs<ui::TXBrowse>(kept[0]), criValue, criItem);
                },
                "{|| CriValueText( oBrw ) }", {criteriaGrid});
            logicalColumn(g->column(criOperator), run, "VALCRIGET", criOperator);
        } else {
            describe(g->column(criOperator), "Lógico"_t, Value(47LL));
        }
        finish(g, noCriteria, run, "CRICHANGE", true);
        if (!noCriteria) criteriaChange(criteriaGrid, Value());
    }
}

// The blocks above call these functions by name, so the names here must match the literals passed
// in makeRunGrids.
void bindRunWindowGrids(Runtime& rt) {
    rt.function("RGOCHANGE", &rangeChange);
    rt.function("CRICHANGE", &criteriaChange);
    rt.function("RGORUNBTN", &rangeButton);
    rt.function("CRIRUNBTN", &criteriaButton);
}

} // namespace reports
