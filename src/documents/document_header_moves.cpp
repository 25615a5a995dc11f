// Moving through the documents of TDOCENC, counting and finding them: Skip, Primero,
// GetWhereMax, RECCOUNT, IsData, Find, CancelFind and ListBrw.
//
// The documents walk in the order of their order columns (cOrderBy, else the key), compared
// column by column, each by its own type, as SQL row values: a numeric number puts 9 before 10,
// and a key of two columns orders by the first and then the second, never as one joined text.
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/values.h"
#include "documents/calls.h"
#include "documents/document_header.h"
#include "documents/document_header_keys.h"
#include "documents/settings.h"
#include "forms/find_controls.h"
#include "forms/objects.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/cell.h"

#include <algorithm>
#include <utility>

namespace documents {

using namespace xb;

// ---- the key pieces every move and save shares ----

std::vector<Text> keyNames(const Value& list) {
    // The loop runs one step past the last character, so that the final piece is closed by the
    // same branch as one ended by a separator. "num, Year+NUM" gives NUM, YEAR.
    std::vector<Text> names;
    Text piece;
    const Text all = textOf(list);
    for (std::size_t i = 0; i <= all.size(); ++i) {
        if (i == all.size() || all[i] == ',' || all[i] == '+') {
            Text one = piece.trimmed().upper();
            // Empty pieces are dropped, so "A,,B" gives two names and no caller meets a blank one;
            // a repeated name keeps its first position.
            if (!one.empty() && std::find(names.begin(), names.end(), one) == names.end())
                names.push_back(one);
            piece = Text();
        } else {
            piece += all.substr(i, 1);
        }
    }
    return names;
}

// The separator goes before each name but the first, told by whether anything has been written
// yet; no names give an empty text.
Text joinedNames(const std::vector<Text>& names, const char* separator) {
    Text out;
    for (const Text& n : names)
        out += (out.empty() ? Text() : Text(separator)) + n;
    return out;
}

// Values match the names by position, and at1 counts from 1. Callers make sure there is at least
// one name. A row value is decided by the first column that differs: (2,1) comes after (1,9).
Text rowComparison(const std::vector<Text>& names, const Array& values, const char* op) {
    if (names.size() == 1) return names[0] + core::comparison(op, values.at1(1));
    Text literals;
    for (std::size_t i = 1; i <= names.size(); ++i)
        literals += Text(i > 1 ? "," : "") + core::sqlLiteral(values.at1(i));
    return "(" + joinedNames(names, ",") + ")" + op + "(" + literals + ")";
}

// The names count from 0 and the values from 1, hence the i + 1. No names give an empty condition,
// which scopedWhere takes as no condition at all.
Text keyEquals(const std::vector<Text>& names, const Array& values) {
    Text out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i ? Text(" AND ") : Text()) + names[i] + core::comparison("=", values.at1(i + 1));
    return out;
}

Text scopedWhere(const Text& scopeArg, const Text& condition) {
    // Trimming takes away the blank before a leading JOIN, which is why the tests below look for
    // the word at the start as well as inside the text.
    const Text scope = scopeArg.trimmed();
    const Text cond = condition.trimmed();
    if (scope.upper().find(" JOIN ") != Text::npos || scope.upper().startsWith("JOIN ") ||
        scope.upper().startsWith("INNER ") || scope.upper().startsWith("LEFT ")) {
        // A join scope may bring its own WHERE, and then the condition is added with AND;
        // otherwise the condition opens the WHERE. "INNER JOIN T ON T.A=B" with "C>1" becomes "
        // INNER JOIN T ON T.A=B WHERE C>1".
        const bool hasWhere = scope.upper().find("WHERE ") != Text::npos;
        return " " + scope +
               (cond.empty() ? (hasWhere ? Text() : Text(" WHERE 1=1"))
                             : (hasWhere ? " AND " : " WHERE ") + cond);
    }
    if (scope.empty()) return cond.empty() ? Text() : " WHERE " + cond;
    // The parentheses keep an OR inside the scope together, since AND binds tighter: "X=1 OR X=2"
    // with "A>5" gives " WHERE (X=1 OR X=2) AND A>5".
    return " WHERE (" + scope + ")" + (cond.empty() ? Text() : " AND " + cond);
}

// DESC affects only the column it follows, so it is repeated after each name; with one at the end
// only, a backward walk would reverse just the last column.
Text orderList(const std::vector<Text>& names, bool descending) {
    Text out;
    for (const Text& n : names)
        out += (out.empty() ? Text() : Text(", ")) + n + (descending ? " DESC" : "");
    return out;
}

std::vector<Text> walkNames(const Value& orderBy, const Value& primary) {
    std::vector<Text> names = keyNames(orderBy);
    // The key columns break ties between equal order values. Order "YEAR" with key "NUM,YEAR"
    // walks by YEAR, NUM; a key column already in the order is not repeated.
    for (const Text& k : keyNames(primary))
        if (std::find(names.begin(), names.end(), k) == names.end()) names.push_back(k);
    return names;
}

bool sameValues(const Array& a, const Array& b) {
    // Two empty rows are not the same key: Skip relies on this so that an edge query that reads
    // nothing marks no end.
    if (a.size() != b.size() || a.empty()) return false;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        const Value x = a.at1(i), y = b.at1(i);
        if (x.isText() && y.isText()) {
            if (x.text().trimmed() != y.text().trimmed()) return false;
        } else if (x.isNumber() && y.isNumber()) {
            // Values of any other kind, or of two different kinds, are compared by the SQL text
            // that CTOSQL makes of them.
            if (x.number() != y.number()) return false;
        } else if (textOf(call("CTOSQL", {x})) != textOf(call("CTOSQL", {y}))) {
            return false;
        }
    }
    return true;
}

namespace {

// A value that is not a number gives the fallback; that is how Skip without a count moves one
// document forward.
long long number(const Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}

Text tableName(TDocEnc& doc) {
    return textOf(doc.cTable()).trimmed().upper();
}

// The key is used only when there is no order column, unlike walkOf, which always adds it; rows
// sharing an order value are therefore not told apart by these names.
std::vector<Text> orderNames(TDocEnc& doc) {
    std::vector<Text> names = keyNames(doc.cOrderBy());
    if (names.empty()) names = keyNames(doc.cPrimary());
    return names;
}

// The values are those the document's members hold now, in the order of the names, and not a fresh
// read of the table.
Array memberValues(TDocEnc& doc, const std::vector<Text>& names) {
    Array values;
    for (const Text& n : names)
        values.append(doc.member(runtime().symbol(n.view())));
    return values;
}

// The order values of the first row that the statement reads; empty when it reads none.
Array firstRow(TDocEnc& doc, const Text& sql) {
    Value opened = call("OPENTABLE", {Value(sql), Value(true), doc.oDb()});
    Array values;
    // A table that does not open gives the same empty row as a statement that reads none.
    if (!opened.isObject()) return values;
    Value rows = memberOf(opened, "aDataFill");
    // The first row is copied before the table object is ended, so the answer does not share its
    // array.
    if (rows.isArray() && !rows.array().empty() && rows.array()[0].isArray())
        values = rows.array()[0].array().shallowCopy();
    sendIf(opened, "End");
    return values;
}

// The order values of the first (or last) document within the scope and the extra condition.
Array edgeRow(TDocEnc& doc, const std::vector<Text>& names, bool last, const Text& extra) {
    // The last document is the first one in descending order, so one statement form serves both
    // ends. Columns are selected in the order of the names, which lets the row be matched to them
    // by position.
    const Text sql = "SELECT " + joinedNames(names, ",") + " FROM " + tableName(doc) +
                     scopedWhere(textOf(doc.cScope()), extra) + " ORDER BY " + orderList(names, last) +
                     " LIMIT 1";
    return firstRow(doc, sql);
}

// The documents walk by their order columns and then by their key, so that documents sharing
// an order value are each reached once.
std::vector<Text> walkOf(TDocEnc& doc) {
    return walkNames(doc.cOrderBy(), doc.cPrimary());
}

// The key condition of a row of walk values; by the order columns when there is no key.
Text keyOfRow(TDocEnc& doc, const std::vector<Text>& walk, const Array& row) {
    std::vector<Text> keys = keyNames(doc.cPrimary());
    if (keys.empty()) return keyEquals(walk, row);
    Array values;
    for (const Text& k : keys) {
        // The search finds every key column, because walkNames put them all into the walk. With
        // walk YEAR, NUM, key NUM and row (2020, 7), NUM is at index 1, at1(2) is 7 and the
        // condition is NUM=7.
        const auto at = std::find(walk.begin(), walk.end(), k);
        values.append(row.at1(std::size_t(at - walk.begin()) + 1));
    }
    return keyEquals(keys, values);
}

// Loads the document of a condition; a load that its hooks refuse leaves the condition as it was.
bool loadAt(TDocEnc& doc, const Text& condition) {
    const Value before = doc.cWhere();
    doc.cWhere = Value(condition);
    if (isTrue(send(Value(&doc), "LoadData", {Value(0), Value(), Value(), Value(condition)}))) return true;
    doc.cWhere = before;
    return false;
}

long long countWhere(TDocEnc& doc, const Text& condition) {
    // The scope is applied here, so callers pass only their own condition; an empty one counts the
    // whole scope.
    return number(call(
        "COUNT", {Value(tableName(doc)), Value(scopedWhere(textOf(doc.cScope()), condition)), doc.oDb()}));
}

std::vector<Text> fieldNames(TDocEnc& doc) {
    std::vector<Text> names;
    // An entry of aFields is either the name itself or an array whose first element is the name.
    for (const Value& f : doc.aFields().isArray() ? doc.aFields().array() : Array{})
        names.push_back(textOf(f.isArray() ? f.array().at1(1) : f).trimmed().upper());
    return names;
}

} // namespace

Value TDocEnc::Skip(const Value& rowsArg) {
    Ref<TDocEnc> self(this);
    // Only the sign of the count matters: it chooses the direction, and one document is moved over
    // per call.
    const long long n = number(rowsArg, 1);
    const std::vector<Text> names = walkOf(*this);
    if (names.empty() || tableName(*this).empty()) return Value(false);
    if (n == 0) {
        RefreshBtn1(Value());
        return Value(true);
    }
    // The starting point is the key held in the members, not a row position, so the move works
    // even when that row is no longer in the table.
    const Array values = memberValues(*this, names);
    // The nearest neighbour is the first row past the current values in the direction of the walk.
    // With 7, 9 and 10 stored, going back from 10 asks for values below 10 in descending order and
    // reads 9.
    const Text sql = "SELECT " + joinedNames(names, ",") + " FROM " + tableName(*this) +
                     scopedWhere(textOf(cScope()), rowComparison(names, values, n > 0 ? ">" : "<")) +
                     " ORDER BY " + orderList(names, n < 0) + " LIMIT 1";
    const Array found = firstRow(*this, sql);
    // Nothing lies beyond, so the end is marked and the document shown stays.
    if (found.empty()) {
        (n > 0 ? lEOF : lBOF) = Value(true);
        RefreshBtn1(Value());
        return Value(false);
    }
    // A document that its load hooks refuse is not moved to: the counter and the ends stay.
    if (!loadAt(*this, keyOfRow(*this, names, found))) {
        RefreshBtn1(Value());
        return Value(false);
    }
    lEOF = Value(false);
    lBOF = Value(false);
    // The end is marked on arrival at the outermost document, without waiting for a further move
    // to fail. This must follow the clearing of both flags.
    if (sameValues(found, edgeRow(*this, names, n > 0, Text()))) (n > 0 ? lEOF : lBOF) = Value(true);
    // The counter is stepped, not counted again, and never goes below 1; RECCOUNT works out the
    // position by counting.
    nRecno = Value(std::max<long long>(1, number(nRecno()) + (n > 0 ? 1 : -1)));
    RefreshBtn1(Value());
    return Value(true);
}

Value TDocEnc::Primero(const Value& lastArg, const Value& whereArg) {
    Ref<TDocEnc> self(this);
    const bool last = isTrue(lastArg);
    const std::vector<Text> names = walkOf(*this);
    if (names.empty() || tableName(*this).empty()) return Value(false);
    Text extra = textOf(whereArg).trimmed();
    // The caller may give the condition with or without its WHERE; the six characters are cut
    // because scopedWhere writes its own.
    if (extra.upper().startsWith("WHERE ")) extra = extra.substr(6).trimmed();
    const Array found = edgeRow(*this, names, last, extra);
    // With no document found nothing is loaded, but the flags are still set and the answer is
    // false.
    if (!found.empty() && !loadAt(*this, keyOfRow(*this, names, found))) {
        RefreshBtn1(Value());
        return Value(false);
    }
    lEOF = Value(last);
    lBOF = Value(!last);
    RefreshBtn1(Value());
    return Value(!found.empty());
}

// The answer is a condition that picks the row, not the bare value: for "NUM" with 120 as the
// highest it is "NUM=120". The highest is taken unless maxArg says otherwise, and no row gives an
// empty text.
Value TDocEnc::GetWhereMax(const Value& fieldsArg, const Value& whereArg, const Value& maxArg) {
    Ref<TDocEnc> self(this);
    std::vector<Text> names = keyNames(fieldsArg);
    if (names.empty()) names = orderNames(*this);
    if (names.empty() || tableName(*this).empty()) return Value(Text());
    const bool max = isTrue(maxArg, true);
    Text extra = textOf(whereArg).trimmed();
    if (extra.upper().startsWith("WHERE ")) extra = extra.substr(6).trimmed();
    if (names.size() > 1)
        call("VXWRITE", {Value("TEMP\\VXDOCENC" + tableName(*this) + "_COUNT.SQL"),
                         Value(scopedWhere(textOf(cScope()), extra))});
    const Array found = edgeRow(*this, names, max, extra);
    if (found.empty()) return Value(Text());
    return Value(keyEquals(names, found));
}

// The position is the number of documents from the first one up to the current one, both included:
// with 3, 5 and 9 stored and 5 shown, NUM>=3 AND NUM<=5 counts 2. The total is counted only when
// countArg is true.
Value TDocEnc::RECCOUNT(const Value& countArg) {
    Ref<TDocEnc> self(this);
    const std::vector<Text> names = walkOf(*this);
    if (names.empty() || tableName(*this).empty()) return Value(0);
    const Array first = edgeRow(*this, names, false, Text());
    if (first.empty()) {
        nRecno = Value(0);
        if (isTrue(countArg)) nRecCount = Value(0);
    } else {
        cSqlIni = Value(rowComparison(names, first, ">="));
        cSqlFin = Value(rowComparison(names, memberValues(*this, names), "<="));
        const Text condition = "(" + textOf(cSqlIni()) + " AND " + textOf(cSqlFin()) + ")";
        call("VXWRITE",
             {Value("TEMP\\TDOCENC" + tableName(*this) + "RECCOUNT.SQL"),
              Value("SELECT COUNT(*) FROM " + tableName(*this) + scopedWhere(textOf(cScope()), condition))});
        nRecno = Value(countWhere(*this, condition));
        if (isTrue(countArg)) nRecCount = Value(countWhere(*this, Text()));
    }
    if (alive(oSayRecord())) sendIf(oSayRecord(), "SetText", {recordText(*this)});
    return nRecno();
}

Value TDocEnc::IsData() {
    Ref<TDocEnc> self(this);
    // The document is there when its key is: other documents may share its order values.
    std::vector<Text> names = keyNames(cPrimary());
    if (names.empty()) names = orderNames(*this);
    if (!names.empty() && countWhere(*this, keyEquals(names, memberValues(*this, names))) > 0)
        return Value(true);
    // The order matters, as the first move that succeeds stops the rest: the previous document,
    // then the next, then the last. Each one loads what it finds, so if 5 is gone from 3, 5, 9 the
    // document becomes 3 and the answer is true.
    if (isTrue(Skip(Value(-1))) || isTrue(Skip(Value(1))) || isTrue(Primero(Value(true), Value())))
        return Value(true);
    runBarRow(1); // a new document, when the include is allowed now
    return Value(false);
}

Value TDocEnc::Find() {
    Ref<TDocEnc> self(this);
    Value doc(this);
    // Option 5 marks the search mode that CancelFind looks for; lFound left false is what makes it
    // reload the document.
    nOption = Value(5);
    lFound = Value(false);
    if (alive(oWnd()))
        sendIf(oWnd(), "SetText", {Value(textOf(cTitle()).trimmed() + " [" + textOf(cBuscar()) + "]")});
    BtnPaint();
    // The loop runs over a copy of the list, so a grid's handlers may change aGrids without
    // disturbing it.
    for (const Value& grid : aGrids().isArray() ? aGrids().array().shallowCopy() : Array{}) {
        sendIf(grid, "NewJob", {Value(1), Value(true)});
        setMemberOf(grid, "nOption", Value(0));
        sendIf(grid, "AdjustBtn", {Value(true)});
    }
    // What emptyForFind returns is kept in aFind, since CancelFind needs it to restore the
    // controls.
    aFind = Value(forms::emptyForFind(*this, fieldNames(*this), [&](const Value& control, const Text& name) {
        return call("FRMFINDBLQ", {doc, control, Value(name), cScrFind()});
    }));
    for (const Value& c : oDlg().isObject() && memberOf(oDlg(), "aControls").isArray()
                              ? memberOf(oDlg(), "aControls").array().shallowCopy()
                              : Array{})
        if (forms::kindOf(c, "TSAY")) sendIf(c, "Refresh");
    Value focus = oFocusFind().isObject() ? oFocusFind() : oFocus();
    sendIf(focus, "SetFocus");
    // The search script runs last, when the controls are already emptied and the focus is set.
    if (!textOf(cSetFind()).trimmed().empty()) send(doc, "RunScript", {cSetFind()});
    return Value(true);
}

Value TDocEnc::CancelFind() {
    Ref<TDocEnc> self(this);
    forms::restoreFromFind(aFind().isArray() ? aFind().array().shallowCopy() : Array{});
    // Emptied once used, so a second CancelFind has nothing to restore.
    aFind = Value(Array{});
    // An option other than 5 was set by something else in the meantime and is left alone.
    if (number(nOption()) == 5) nOption = Value(0);
    // Nothing found: the document shown before comes back.
    if (!isTrue(lFound())) send(Value(this), "LoadData", {Value(0)});
    BtnPaint();
    return Value(true);
}

Value TDocEnc::ListBrw(const Value& whereArg, const Value& fileArg, Value title, const Value& u4,
                       const Value& u5) {
    (void)u4;
    (void)u5;
    Ref<TDocEnc> self(this);
    Text file = textOf(fileArg.isNil() ? cList() : fileArg).trimmed();
    if (file.empty()) return Value(false);
    if (file.find('.') == Text::npos) file += ".BRW";
    // Cleared before the browse opens, because the choice is read from this variable afterwards
    // and an earlier one would pass for a new pick.
    vx::cWhereBrw.setValue(Value(Text()));
    const Text scope = textOf(cScope()).trimmed();
    const Text extra = textOf(whereArg).trimmed();
    Text where = scope;
    if (!extra.empty() && scope.upper().find(" JOIN ") == Text::npos)
        where = scope.empty() ? extra : scope + " AND " + extra;
    if (core::upcall::defined("SETDBSERVER")) call("SETDBSERVER", {oDb()});
    Ref<Cell> picked(new Cell(Value()));
    call("VXBRWPAG", {Value(file), Value(), Value::reference(picked.get()), Value(), Value(true),
                      Value(where), std::move(title), oDb()});
    // The server is set back before any of the returns below, so a browse closed without a choice
    // also undoes it.
    if (core::upcall::defined("SETDBSERVER")) call("SETDBSERVER", {Value()});
    const Text chosen = textOf(vx::cWhereBrw.get()).trimmed();
    if (chosen.empty()) return Value(false);
    // The scope is added only when the choice does not already contain it: scope "X=1" with choice
    // "NUM=7" loads " WHERE X=1 AND NUM=7".
    const bool scoped = scope.empty() || chosen.find(scope.view()) != Text::npos ||
                        scope.upper().find(" JOIN ") != Text::npos;
    // A document that its hooks refuse to load leaves the condition on the one shown.
    if (!loadAt(*this, " WHERE " + (scoped ? Text() : scope + " AND ") + chosen)) return Value(false);
    // The choice may be any distance away, so the position is counted anew; false leaves the total
    // as it was.
    RECCOUNT(Value(false));
    return Value(true);
}

} // namespace documents
