// TREPRUN and the rows it shows: the range and criteria rows built from the report's lists, the
// rules that run after a cell of either grid is edited, the clearing of every value, the public
// RGO_ variables that lookups read, and the small lookup actions of the run window.
#include "reports/report_run.h"

#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/objects.h"
#include "platform/kit/printing.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/setting.h"
#include "reports/calls.h"
#include "reports/reports.h"
#include "reports/settings.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <utility>

namespace reports {

using namespace xb;

namespace {

// The report's definition rows: field, type, alias, table, description, item.
enum DefinitionRow : std::size_t { defField = 1, defItem = 6 };

// NIL for anything that is not an object, so lookups can be chained: a row without an item gives a
// NIL type, title or length instead of a failed message.
Value memberOr(const Value& object, const char* name) {
    return object.isObject() ? send(object, name) : Value();
}

// Emptiness follows the script rule, so a number 0, a blank text and a blank date count as empty,
// not just NIL. The range rules below depend on this and treat numbers apart where 0 may be a real
// bound.
bool emptyValue(const Value& v) {
    return isTrue(call("EMPTY", {v}));
}

// The empty value of an item's type and length.
Value emptyOf(const Value& item) {
    // A row without an item still gets here; type and length are then both NIL and CTOEMPTY
    // decides the result.
    return call("CTOEMPTY", {Value(), memberOr(item, "cType"), memberOr(item, "nLen")});
}

// Positions count from 1. Zero, a negative position or one past the end gives NIL, which callers
// catch with their isArray test.
Value rowAt(const Array& rows, long long at) {
    return at >= 1 && at <= static_cast<long long>(rows.size()) ? rows.at1(std::size_t(at)) : Value();
}

// The grid of a column and its current row.
struct GridRow {
    // Null when the column or its grid could not be resolved. The row can be NIL even with a grid,
    // so callers test the row first.
    ui::TXBrowse* grid = nullptr;
    Value row;
};

// Goes from the column to the grid that owns it, and from there to the row at nArrayAt. The row is
// the grid's own array and not a copy: the edit rules write into it and then only need a redraw to
// show the change.
GridRow currentRow(const Value& column) {
    auto* c = objectAs<ui::TXBrwColumn>(column);
    auto* g = c ? objectAs<ui::TXBrowse>(c->oBrw.value()) : nullptr;
    if (!g || !g->aArrayData.value().isArray()) return {};
    return {g, rowAt(g->aArrayData.value().array(), ui::number(g->nArrayAt.value(), 1))};
}

// Which is greater of two values of one type (numbers, dates, texts); false for other types.
bool greater(const Value& a, const Value& b) {
    // Numbers compare by value and dates by day number, but texts compare character by character,
    // so "9" is greater than "10". That is why the range rule zero-fills before it compares: "09"
    // and "10" come out in the right order. Mixed types answer false, which leaves a range as it
    // stands.
    if (a.isNumber() && b.isNumber()) return a.number() > b.number();
    if (a.isDate() && b.isDate()) return a.date().julian > b.date().julian;
    if (a.isText() && b.isText()) return a.text().view() > b.text().view();
    return false;
}

// Redraws the current line only; a null grid is ignored.
void redraw(ui::TXBrowse* grid) {
    if (grid) grid->DrawLine(Value(), Value());
}

// Where the cursor goes after an edit: the grid keeps it (the edit does not move on by itself);
// with `down`, the given column of the next row.
void stayOrMove(const Value& column, ui::TXBrowse* grid, bool down, long long to) {
    // Focus is settled before the cursor moves, and the row step comes before the column step, so
    // the column is selected on the new row. Without `down` nothing moves and only the focus is
    // handed back.
    if (!grid) return;
    // Only while a cell editor is open: it hands the focus on as it closes.
    if (auto* c = objectAs<ui::TXBrwColumn>(column); c && c->oEditGet.value().isObject())
        vx::oFocus.setValue(Value(static_cast<Object*>(grid)));
    if (down) {
        grid->GoDown();
        grid->SelectCol(to);
    }
}

// RUNBUILDRGO(run, report): {title, from, to, operator, item} for each range with a field.
Value buildRanges(const Value&, const Value& report) {
    // Skipped definitions leave no gap, so a grid row's position can differ from its definition's.
    // With fields "A", blank and "B", the grid has two rows and "B" is the second, which is also
    // the number its RGO_ variables get. The definition's item goes into the row itself, as the
    // edit rules need it there.
    Array rows;
    const Value ranges = memberOr(report, "aRango");
    if (ranges.isArray())
        for (const Value& r : ranges.array()) {
            if (!r.isArray() || r.array().size() < defItem) continue;
            if (textOf(r.array().at1(defField)).trimmed().empty()) continue;
            const Value item = r.array().at1(defItem);
            rows.append(Value(Array{memberOr(item, "cTitle"), emptyOf(item), emptyOf(item),
                                    memberOr(item, "cOperator"), item}));
        }
    // The grid keeps one row even when the report has no ranges; the edit and clear rules
    // recognise this row and leave it alone.
    if (rows.empty()) rows.append(Value(placeholderRow()));
    return Value(rows);
}

// RUNBUILDCRI(run): {title, relation, value, operator, item} for each criterion with a field.
Value buildCriteria(const Value& run) {
    Array rows;
    const Value report = memberOr(run, "oGenRep");
    const Value criteria = memberOr(report, "aCriterio");
    // If the script does not answer a list, the relations are empty and relationText gives back
    // each item's relation unchanged.
    const Value listed = core::upcall::runScript("REPGETREL", {Value("C"_t)});
    const Array relations = listed.isArray() ? listed.array() : Array{};
    if (criteria.isArray())
        for (const Value& r : criteria.array()) {
            if (!r.isArray() || r.array().size() < defItem) continue;
            if (textOf(r.array().at1(defField)).trimmed().empty()) continue;
            const Value item = r.array().at1(defItem);
            // The default is written to the item, not just to the row, so later readers of the
            // item find "=" as well. Only NIL is replaced; a blank text stays and is resolved by
            // relationText.
            if (item.isObject() && memberOr(item, "cRelation").isNil())
                send(item, "cRelation", {Value("="_t)});
            const Text relation = relationText(textOf(memberOr(item, "cRelation")), relations);
            // A logical criterion starts as NIL, meaning either value, because its empty value
            // could not be told from a chosen false. clearValues restores the same start.
            const bool logical = data::upperTrim(memberOr(item, "cType")) == "L";
            rows.append(Value(Array{memberOr(item, "cTitle"), Value(relation),
                                    logical ? Value() : emptyOf(item), memberOr(item, "cOperator"), item}));
        }
    if (rows.empty()) rows.append(Value(placeholderRow()));
    return Value(rows);
}

// VALRGOGET(column, value, n): the range rules after "Desde" (2) or "Hasta" (3) is edited.
Value rangePostEdit(const Value& column, Value value, long long n) {
    // The steps run in a fixed order: fill an empty upper bound, zero-fill, copy to an empty lower
    // bound, store, swap if reversed, then update the item. Each step uses the value left by the
    // one before. Every path answers true, also when the edit is ignored because there is no real
    // row or n is outside the from, to and operator columns.
    GridRow at = currentRow(column);
    if (!at.row.isArray() || isPlaceholder(at.row) || n < rgoFrom || n > rgoOperator) return Value(true);
    Array row = at.row.array();
    // The operator goes into the row alone: no filling, no change to the item's bounds and no
    // cursor move.
    if (n == rgoOperator) {
        row[n - 1] = value;
        redraw(at.grid);
        return Value(true);
    }
    const Value item = row.at1(rgoItem);
    // An upper bound left empty closes the range on its lower one: from "0005" and nothing typed
    // gives "0005" to "0005".
    if (n == rgoTo && emptyValue(value)) value = row.at1(rgoFrom);
    if (isTrue(memberOr(item, "lZero")) && value.isText()) {
        // Only texts are zero-filled. The item's length is passed when it is positive; otherwise
        // CTOZERO is called without one.
        const long long length = ui::number(memberOr(item, "nLen"));
        value = length > 0 ? call("CTOZERO", {value, Value(length)}) : call("CTOZERO", {value});
    }
    // "Hasta" typed first fills "Desde" too, zero-filled as it is.
    if (n == rgoTo && emptyValue(row.at1(rgoFrom)) && !value.isNumber()) row[rgoFrom - 1] = value;
    // Numbers are left out of the copy above because 0 counts as empty but may be meant: from 0
    // and to 50 stays 0 to 50, where copying would give 50 to 50.
    row[n - 1] = value;
    if (n == rgoTo) {
        const Value from = row.at1(rgoFrom);
        // With from 20 and 5 typed as the upper bound, the row becomes 5 to 20. `from` is read
        // before either cell is written, so the swap loses nothing. An empty lower bound is never
        // swapped, and only an edit of the upper bound leads here.
        if (!emptyValue(from) && greater(from, value)) {
            row[rgoFrom - 1] = value;
            row[rgoTo - 1] = from;
        }
    }
    if (item.isObject()) {
        // An edit of the lower bound updates just uRgoIni, unless it was emptied: then the upper
        // bound is emptied too, in the row and in the item, so no half range stays behind. If the
        // type has no empty value of its own, the emptied value itself is used.
        if (n == rgoFrom) {
            send(item, "uRgoIni", {value});
            if (emptyValue(value)) {
                row[rgoTo - 1] = emptyOf(item).isNil() ? value : emptyOf(item);
                send(item, "uRgoFin", {row.at1(rgoTo)});
            }
        } else {
            // The stored bounds follow the row, also after a reversed range was put right.
            send(item, "uRgoIni", {row.at1(rgoFrom)});
            send(item, "uRgoFin", {row.at1(rgoTo)});
        }
    } else if (n == rgoFrom && emptyValue(value)) {
        // A row that has a title but no item is not a placeholder and gets here; emptying its
        // lower bound empties the upper one as well.
        row[rgoTo - 1] = value;
    }
    redraw(at.grid);
    // After the upper bound the cursor goes to column 1 of the next row; after the lower bound it
    // stays where it is.
    stayOrMove(column, at.grid, n == rgoTo, 1);
    return Value(true);
}

// VALCRIGET(column, value, n): stores the value; after the value column, the next row's value.
Value criteriaPostEdit(const Value& column, Value value, long long n) {
    GridRow at = currentRow(column);
    // n becomes an index after subtracting 1, so it must lie between 1 and the operator column;
    // the item in the last cell can't be overwritten from here.
    if (!at.row.isArray() || isPlaceholder(at.row) || n < 1 || n > static_cast<long long>(criOperator))
        return Value(true);
    // Writes into the grid's own row. Unlike a range edit, this sends nothing to the item.
    at.row.array()[std::size_t(n - 1)] = std::move(value);
    redraw(at.grid);
    // Moving down in the same column lets the user type one criterion value after another.
    stayOrMove(column, at.grid, n == criValue, criValue);
    return Value(true);
}

// RANCRIINICIAR(run): every from, to and criteria value back to the value it starts with: the
// empty value of its type, and for a logical criterion NIL (either).
Value clearValues(const Value& run) {
    // Rows are changed in place, so whoever shares the arrays sees the cleared values.
    // `logicalEither` separates the two lists: a logical criterion goes back to NIL, while logical
    // range bounds get the empty value of their type.
    auto clear = [](const Value& rows, std::initializer_list<std::size_t> columns, std::size_t itemAt,
                    bool logicalEither) {
        if (!rows.isArray()) return;
        for (const Value& r : rows.array()) {
            // The placeholder has no item to give a type, so its blank cells are kept.
            if (!r.isArray() || isPlaceholder(r)) continue;
            Array row = r.array();
            const Value item = row.at1(itemAt);
            const bool logical = data::upperTrim(memberOr(item, "cType")) == "L";
            for (std::size_t column : columns)
                row[column - 1] = logical && logicalEither ? Value() : emptyOf(item);
        }
    };
    clear(memberOr(run, "aRango"), {rgoFrom, rgoTo}, rgoItem, false);
    clear(memberOr(run, "aCriterio"), {criValue}, criItem, true);
    // Both lists are cleared before either grid is repainted. A grid that does not exist yet is
    // passed over.
    for (const char* grid : {"oBrwR", "oBrwC"})
        if (auto* g = objectAs<ui::TXBrowse>(memberOr(run, grid))) g->Refresh(Value());
    return Value(true);
}

// CREAVARRGO(range grid, criteria grid): the public RGO_ variables; their names.
Value createRunValues(const Value& rangeGrid, const Value& criteriaGrid) {
    // The variables outlive this call; TRepRun::End removes them by their prefix.
    Array names;
    for (const Text& name : publishRunValues(rangeGrid, criteriaGrid))
        names.append(Value(name));
    return Value(names);
}

// COLPUTCOLOR(column, text colour, even rows' colour, odd rows' colour).
Value putColours(const Value& column, const Value& text, const Value& even, const Value& odd) {
    auto* c = objectAs<ui::TXBrwColumn>(column);
    if (!c) return Value();
    // The block captures a plain pointer, so the column is also handed to the block as a held
    // value, which keeps it visible to the collector.
    Object* held = c;
    c->bClrStd = Value(Block::native(
        [held, text, even, odd](Args) {
            auto* col = static_cast<ui::TXBrwColumn*>(held);
            auto* g = objectAs<ui::TXBrowse>(col->oBrw.value());
            // The row is read each time the block runs, not when the colours are set. Row 4 gets
            // the even colour and row 5 the odd one; a column without a grid counts as row 1 and
            // so gets the odd colour.
            const long long at = g ? ui::number(g->nArrayAt.value(), 1) : 1;
            return Value(Array{text, at % 2 == 0 ? even : odd});
        },
        "{|| { nClrText, IIf( oBrw:nArrayAt % 2 == 0, nClrEven, nClrOdd ) } }", {column}));
    return Value(true);
}

// REPFCHINIMES / REPFCHFINMES(table, date field, condition): the month of the latest value.
Value latestDate(Value table, Value field, const Value& where) {
    // A blank table or field is replaced on its own, so a caller may give only one of them.
    if (textOf(table).trimmed().empty()) table = Value("VXCBTE"_t);
    if (textOf(field).trimmed().empty()) field = Value("CBT_FECHA"_t);
    std::vector<Value> args{table, field};
    // The condition is added only when given, so SQLGETMAX gets two arguments, not a third that is
    // NIL.
    if (!where.isNil()) args.push_back(where);
    return call("SQLGETMAX", std::move(args));
}

} // namespace

// Has the same five cells as a real row, so the grid's columns can read it. The empty title and
// the NIL item are what isPlaceholder looks for; change the two functions together.
Array placeholderRow() {
    return Array{Value(Text()), Value(Text(10, ' ')), Value(Text(10, ' ')), Value(Text()), Value()};
}

// Both signs are needed: a row with a title but no item, or with an item but no title, is real.
// The size is tested first because the item cell is read next.
bool isPlaceholder(const Value& row) {
    return row.isArray() && row.array().size() >= rgoItem && !row.array().at1(rgoItem).isObject() &&
           textOf(row.array().at1(rgoTitle)).empty();
}

// Finds the list entry that stands for a stored relation, trying the whole entry, then its
// operator, then its beginning. The operator pass must come before the prefix pass: "<" is also
// the beginning of "<> Distinto", so a prefix search alone could pick the wrong entry. A blank
// relation matches any beginning and so gets the first entry at the latest; one that matches
// nothing comes back unchanged.
Text relationText(const Text& relation, const Array& relations) {
    const Text wanted = relation.trimmed();
    // An entry is its operator, often followed by a blank and its name ("<> Distinto").
    auto operatorOf = [](const Text& entry) {
        const Text t = entry.trimmed();
        const std::size_t blank = t.find(" ");
        // An entry without a blank is all operator.
        return blank == Text::npos ? t : t.substr(0, blank);
    };
    for (const Value& r : relations)
        if (textOf(r).trimmed() == wanted) return textOf(r);
    for (const Value& r : relations)
        if (operatorOf(textOf(r)) == wanted) return textOf(r);
    for (const Value& r : relations)
        if (textOf(r).view().starts_with(wanted.view())) return textOf(r);
    return relation;
}

// Guarantees a list whose first entry is itself an array, which TRepRun::New relies on when it
// takes the first file name. A missing, empty or malformed list is replaced by one entry made from
// the report's code: "R01" gives "crystal\R01.rpt".
Array crystalFiles(const Value& report) {
    Value files = memberOr(report, "aFilesRpt");
    if (!files.isArray() || files.array().empty() || !files.array().at1(1).isArray()) {
        const Text code = textOf(memberOr(report, "REP_CODIGO")).trimmed();
        files = Value(Array{Value(Array{Value("crystal\\"_t + code + ".rpt"), memberOr(report, "REP_DESCRI"),
                                        Value(Text()), Value(false)})});
        // Stored on the report so that the next call finds the same list instead of building
        // another.
        if (report.isObject()) send(report, "aFilesRpt", {files});
    }
    return files.array();
}

// Names follow grid position: the third range row gives RGO_I3 and RGO_F3, the second criterion
// RGO_C2. The names are returned in the order published, for releaseRunValues to undo exactly
// these.
std::vector<Text> publishRunValues(const Value& rangeGrid, const Value& criteriaGrid) {
    std::vector<Text> names;
    Runtime& rt = runtime();
    auto publish = [&](const Text& name, const Value& value) {
        Symbol* symbol = rt.symbol(name.view());
        // Publishing again overwrites the value, so a second call refreshes the variables with
        // what the grids now hold.
        rt.declarePublic(symbol)->value = value;
        names.push_back(name);
    };
    // Anything that is not a grid holding an array counts as having no rows, so either argument
    // may be NIL.
    auto rowsOf = [](const Value& grid) {
        auto* g = objectAs<ui::TXBrowse>(grid);
        return g && g->aArrayData.value().isArray() ? g->aArrayData.value().array() : Array{};
    };
    long long n = 0;
    for (const Value& r : rowsOf(rangeGrid)) {
        // Counted before the size test, so a row that is too short uses up its number and later
        // rows keep their position in the name.
        ++n;
        if (!r.isArray() || r.array().size() < rgoTo) continue;
        const Text suffix = textOf(call("LSTR", {Value(n)}));
        publish("RGO_I"_t + suffix, r.array().at1(rgoFrom));
        publish("RGO_F"_t + suffix, r.array().at1(rgoTo));
    }
    // Criteria have their own numbering, starting again from 1.
    n = 0;
    for (const Value& r : rowsOf(criteriaGrid)) {
        ++n;
        if (!r.isArray() || r.array().size() < criValue) continue;
        publish("RGO_C"_t + textOf(call("LSTR", {Value(n)})), r.array().at1(criValue));
    }
    return names;
}

// Removes just the given names, while releaseAllRunValues goes by prefix.
void releaseRunValues(const std::vector<Text>& names) {
    Runtime& rt = runtime();
    for (const Text& name : names)
        rt.forgetPublic(rt.symbol(name.view()));
}

// Takes every public that starts with RGO_, including any that publishRunValues did not create, so
// no other public should use that prefix.
void releaseAllRunValues() {
    Runtime& rt = runtime();
    for (Symbol* symbol : rt.publicNames())
        if (symbol->name.view().starts_with("RGO_")) rt.forgetPublic(symbol);
}

Value TRepRun::New(const Value& report) {
    // Keeps the object alive while the scripts called below run, even if they drop their own
    // references to it.
    Ref<Object> hold(this);
    Value me(static_cast<Object*>(this));
    // Must be set before the builders run: buildCriteria gets only the run object and reaches the
    // report through oGenRep.
    oGenRep = report;
    if (report.isObject()) {
        send(report, "oRepRun", {me});
        send(report, "oRun", {me});
    }
    const Value title = memberOr(report, "cTitle");
    cTitle = textOf(title).trimmed().empty() ? memberOr(report, "REP_DESCRI") : title;
    cFileTmp = Value(Text());
    nWidth = Value();
    nHeight = Value();
    nOut = Value(1LL);
    nCopies = Value(1LL);
    lFileDbf = lSummary = lOem = Value(false);
    lIsPrinter = Value(!kit::installedPrinters().empty());
    // The rows come from the named builders, so that an installation may replace them.
    aRango = call("RUNBUILDRGO", {me, report});
    aCriterio = call("RUNBUILDCRI", {me});
    // Called even when a file is already chosen, because it also fills the report's aFilesRpt. A
    // cFileRpt that is already set is kept.
    const Array files = crystalFiles(report);
    if (textOf(cFileRpt()).trimmed().empty()) cFileRpt = files.at1(1).array().at1(1);
    // Comes last, so the window finds the rows, title and output settings in place.
    call("RUNWINDOW", {me});
    return me;
}

void TRepRun::End() {
    // Ending the grids may release the last outside reference to this object; the hold keeps it
    // valid to the end of the method.
    Ref<Object> hold(this);
    const Value form = oFrmRun();
    if (form.isObject()) {
        const Value label = forms::memberOf(form, "oSayPrinter");
        if (label.isObject()) send(label, "End");
    }
    // The range grid gets a new empty array before it ends; the array it was showing is not itself
    // emptied.
    if (auto* g = objectAs<ui::TXBrowse>(oBrwR())) g->aArrayData = Value(Array{});
    for (const Value& grid : {oBrwR(), oBrwC()})
        if (grid.isObject()) send(grid, "End");
    aRango = Value(Array{});
    releaseAllRunValues();
    // Runs after the grids are ended and the rows and variables let go, so the forced collection
    // can reclaim what they held.
    call("HB_GCALL", {Value(true)});
}

// New calls the builders and the window by these registered names, not directly, so a name changed
// here must be changed there too.
void bindReportRun(Runtime& rt) {
    rt.defineClass<TRepRun>("TREPRUN", "TVXCLASS")
        .member("oBrwR", &TRepRun::oBrwR)
        .member("oBrwC", &TRepRun::oBrwC)
        .member("oGenRep", &TRepRun::oGenRep)
        .member("oFrmRun", &TRepRun::oFrmRun)
        .member("aRango", &TRepRun::aRango)
        .member("aCriterio", &TRepRun::aCriterio)
        .member("nWidth", &TRepRun::nWidth)
        .member("nHeight", &TRepRun::nHeight)
        .member("nOut", &TRepRun::nOut)
        .member("nCopies", &TRepRun::nCopies)
        .member("lSummary", &TRepRun::lSummary)
        .member("lOem", &TRepRun::lOem)
        .member("lIsPrinter", &TRepRun::lIsPrinter)
        .member("lFileDbf", &TRepRun::lFileDbf)
        .member("lViewDbf", &TRepRun::lViewDbf)
        .member("cTitle", &TRepRun::cTitle)
        .member("cFileTmp", &TRepRun::cFileTmp)
        .member("cFileRpt", &TRepRun::cFileRpt)
        .member("cFileTxt", &TRepRun::cFileTxt)
        .member("cNameRpt", &TRepRun::cNameRpt)
        .method("New", &TRepRun::New)
        .method(
            "Run",
            +[](TRepRun&) {
                // Run only shows a message; it does not produce the report.
                call("MSGALERT", {call("MI", {Value("LISTO"_t), Value(814LL)})});
                return Value();
            })
        .method(
            "Window", +[](TRepRun& r) { return call("RUNWINDOW", {Value(static_cast<Object*>(&r))}); })
        .method(
            "ClassName", +[](TRepRun&) { return Value("TREPRUN"_t); })
        .method(
            "SetMsg",
            +[](TRepRun& r, Value text) {
                // Messages sent while there is no window are dropped.
                const Value form = r.oFrmRun();
                if (form.isObject()) send(form, "SetMsg", {std::move(text)});
                return Value();
            })
        .method(
            "HandleEvent", +[](TRepRun&) { return true; })
        .method("End", &TRepRun::End)
        .otherwise(+[](Object& o, Symbol* m, Args a) { return static_cast<TRepRun&>(o).otherMessage(m, a); });

    rt.function("RUNBUILDRGO", &buildRanges);
    rt.function("RUNBUILDCRI", &buildCriteria);
    rt.function("VALRGOGET", &rangePostEdit);
    rt.function("VALCRIGET", &criteriaPostEdit);
    rt.function("RANCRIINICIAR", &clearValues);
    rt.function("CREAVARRGO", &createRunValues);
    rt.function("COLPUTCOLOR", &putColours);
    rt.function("REPCALENDAR", [] {
        return core::upcall::runScript("REPCALENDAR", {vx::uValue.get(), vx::oBrwRepFocus.get()});
    });
    rt.function("REPLIST", [](Args a) {
        std::vector<Value> given;
        // Passes on at most the first 12 arguments. Fewer are not padded, so the script sees how
        // many were really given.
        for (std::size_t i = 0; i < a.count() && i < 12; ++i)
            given.push_back(a[i]);
        return core::upcall::runScript("REPLIST", std::move(given));
    });
    // Looks up the latest date first and then hands it to FCHINIMES; REPFCHFINMES does the same
    // with FCHFINMES.
    rt.function("REPFCHINIMES", [](Value table, Value field, const Value& where) {
        return call("FCHINIMES", {latestDate(std::move(table), std::move(field), where)});
    });
    rt.function("REPFCHFINMES", [](Value table, Value field, const Value& where) {
        return call("FCHFINMES", {latestDate(std::move(table), std::move(field), where)});
    });
    bindRunWindow(rt);
    bindRunWindowGrids(rt);
}

} // namespace reports
