// The table, loading a document and its numbering of TDOCENC.
//
// Every column X of the header table is a member X (the value shown and edited) with its twin X_
// (the value as loaded); a character member is held padded to its column's width. A load that
// its hooks refuse leaves the document as it was before it: members, state and condition.
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/table.h"
#include "data/values.h"
#include "documents/document_grid.h"
#include "documents/document_header.h"
#include "documents/document_header_keys.h"
#include "documents/settings.h"
#include "forms/edit_form.h"
#include "forms/objects.h"
#include "platform/xbase/array.h"
#include "script/runner.h"

#include <utility>

namespace documents {

using namespace xb;
using data::TTable;
using forms::callIfDefined;
using forms::isTrue;
using forms::memberOf;
using forms::send;
using forms::sendIf;
using forms::understands;

namespace {

TTable* tableOf(const Value& v) {
    return dynamic_cast<TTable*>(v.object());
}

Text columnName(const Value& column) {
    return column.isArray() ? textOf(column.array().at1(data::colName)).trimmed().upper() : Text();
}

char columnType(const Value& column) {
    Text type = column.isArray() ? textOf(column.array().at1(data::colType)).trimmed().upper() : Text();
    return type.empty() ? 'C' : type[0];
}

long long columnWidth(const Value& column) {
    const Value w = column.isArray() ? column.array().at1(data::colLength) : Value();
    return w.isNumber() ? w.integer() : 0;
}

bool holds(const Text& text, std::string_view what) {
    return text.upper().find(what) != Text::npos;
}

// A condition without its leading WHERE.
Text withoutWhere(const Text& condition) {
    Text c = condition.trimmed();
    if (c.upper().startsWith("WHERE ")) c = c.substr(6).trimmed();
    return c;
}

// The names of a field list split at "," or "+", trimmed and upper case, each once.
std::vector<Text> fieldNames(const Value& fields) {
    std::vector<Text> names;
    const Text all = textOf(fields);
    std::size_t from = 0;
    for (std::size_t i = 0; i <= all.size(); ++i)
        if (i == all.size() || all[i] == ',' || all[i] == '+') {
            Text one = all.substr(from, i - from).trimmed().upper();
            from = i + 1;
            if (!one.empty() && std::find(names.begin(), names.end(), one) == names.end())
                names.push_back(one);
        }
    return names;
}

// A column's value as a member holds it: text padded to the column's width, substitutes undone.
Value memberValue(TTable& table, std::size_t n) {
    const Value column = table.columns()[n - 1];
    Value value = table.FieldGet(Value(static_cast<long long>(n)));
    if (columnType(column) != 'C') return value;
    Text text = value.isText() ? core::sqlUnescape(value.text(), table.engine()) : Text();
    const long long width = columnWidth(column);
    if (width > 0 && static_cast<long long>(text.size()) < width) text.resize(std::size_t(width), ' ');
    return Value(text);
}

// The empty value of a column's type.
Value emptyOf(const Value& column, const Value& current) {
    switch (columnType(column)) {
    case 'C':
    case 'M':
        return Value(Text(std::string(std::size_t(std::max<long long>(columnWidth(column), 0)), ' ')));
    case 'N':
        return current.isNumber() ? Value::number(0, current.width(), current.decimals()) : Value(0);
    case 'L':
        return Value(false);
    case 'D':
        return data::call("CTOD", {Value(Text())});
    default:
        return callIfDefined("CTOEMPTY", {current});
    }
}

void writeStatement(const Text& file, const Text& statement) {
    callIfDefined("VXWRITE", {Value(file), Value(statement)});
}

void endTable(Field<Value>& member) {
    if (member().isObject()) sendIf(member(), "End");
    member = Value();
}

} // namespace

// ---- the table ----

Value TDocEnc::SetTable(const Value& table, const Value& primary, const Value& where, const Value&,
                        const Value& join, const Value& connection, const Value& orderBy, const Value& last) {
    Ref<Object> hold(this);
    const bool lastDocument = isTrue(last, true);
    cTable = Value(textOf(table).trimmed().upper());
    cPrimary = Value(textOf(primary).trimmed().upper());
    setOption(1);
    cOrderBy = orderBy.isText() && !orderBy.text().trimmed().empty() ? orderBy : cPrimary();
    oDb = connection.isObject() ? connection : vx::oDbServer.get();
    const Text name = textOf(cTable()), joinText = textOf(join);

    Text condition = where.isText() && !where.text().trimmed().empty()
                         ? where.text()
                         : textOf(GetWhereMax(cOrderBy(), Value(), Value()));
    condition = holds(condition, " JOIN ") ? condition.trimmed() : withoutWhere(condition);
    const Text scope = textOf(cScope()).trimmed();
    if (condition.empty())
        condition = scope;
    else if (!scope.empty() && condition.upper().find(scope.upper().view()) == Text::npos &&
             !holds(scope, " JOIN "))
        condition = scope + " AND " + condition;
    if (!condition.empty() && !holds(condition, " JOIN ")) condition = " WHERE " + condition;

    cSql = Value("SELECT * FROM " + name + " " + joinText);
    Text statement = textOf(cSql());
    bool found = false;
    if (!condition.trimmed().empty()) {
        // A join is counted with its table, on the table's own connection: the joined text is no
        // table of the dictionary.
        const Text from = joinText.trimmed().empty() ? name : name + " " + joinText.trimmed();
        const Value db =
            oDb().isObject() || joinText.trimmed().empty() ? oDb() : data::call("GETODBC", {Value(name)});
        Value count = data::call("COUNT", {Value(from), Value(condition), db});
        found = count.isNumber() && count.integer() > 0;
    }
    if (found) {
        statement += condition;
        setOption(0);
    } else {
        lAutoInc = Value(true);
    }
    // Every order column descends for the last document, and the key breaks ties.
    statement += " ORDER BY " + orderList(walkNames(cOrderBy(), cPrimary()), lastDocument);
    statement += " LIMIT 1";
    writeStatement("TEMP\\" + name + "_SETTABLE.SQL", statement);
    // Without a document in the scope the members start empty: a row outside it is no document
    // of this form.
    Value opened = data::call("OPENTABLE", {Value(statement), Value(found), oDb()});
    TTable* t = tableOf(opened);
    if (!t) return Value();
    Ref<TTable> held(t);
    Array columns = t->columns();
    for (std::size_t i = 1; i <= columns.size(); ++i) {
        const Text column = columnName(columns[i - 1]);
        Value value = found && t->RecCount() > 0 ? memberValue(*t, i) : emptyOf(columns[i - 1], Value());
        setOwn(runtime().symbol(column.view()), value);
        setOwn(runtime().symbol((column + "_").view()), value);
    }
    aFields = Value(columns.deepCopy());
    cWhere = Value(found ? withoutWhere(condition) : Text());
    if (lastDocument && found) cWhere = GetWhere(Value());
    const Text dsn = t->dataSourceName();
    cDsnData = Value(dsn);
    lDsnData = Value(dsn.trimmed().upper() == textOf(vx::cDsnData.get()).trimmed().upper());
    if (!oDb().isObject()) oDb = t->oOdbc();
    t->End(false);
    return opened;
}

Value TDocEnc::SetScope(const Value& scope, const Value& scopeF) {
    if (!scope.isNil()) cScope = Value(textOf(scope).trimmed());
    if (!scopeF.isNil()) cScopeF = Value(textOf(scopeF).trimmed());
    return cScope();
}

// GetWhere(cFields=cPrimary): field = value for every key field, joined by " AND ", with the
// fixed scope cScopeF; no WHERE.
Value TDocEnc::GetWhere(const Value& fields) {
    std::vector<Text> names =
        fieldNames(fields.isText() && !fields.text().trimmed().empty() ? fields : cPrimary());
    Text where;
    for (const Text& field : names) {
        Value value = columnMember(field);
        where += (where.empty() ? "" : " AND ") + field +
                 textOf(data::call("GETWHERE", {Value(Text("=")), value}));
    }
    const Text scopeF = textOf(cScopeF()).trimmed();
    if (!where.empty() && !scopeF.empty()) where += " AND " + scopeF;
    return Value(where);
}

// GetMax(cField, cWhere): the largest value of a column among the documents of the scope.
Value TDocEnc::GetMax(const Value& field, const Value& where) {
    Text condition = withoutWhere(textOf(where));
    const Text scope = textOf(cScope()).trimmed();
    if (!scope.empty() && condition.upper().find(scope.upper().view()) == Text::npos)
        condition = condition.empty() ? scope : scope + " AND " + condition;
    return core::upcall::sqlGet(textOf(cTable()), "MAX(" + textOf(field).trimmed() + ")",
                                condition.empty() ? Text() : " WHERE " + condition);
}

// ---- loading a document ----

// What a load changes, kept so that a refused load gives it back.
struct TDocEnc::LoadSnapshot {
    long long option = 0;
    std::vector<std::pair<Symbol*, Value>> members;
    Value saved, where, whereOpen, autoInc, fileMain, memo, dataTable, cancelOff;
};

TDocEnc::LoadSnapshot TDocEnc::takeLoadSnapshot() {
    LoadSnapshot s;
    s.option = option();
    for (const Value& column : aFields().isArray() ? aFields().array() : Array{}) {
        const Text name = columnName(column);
        for (const Text& member : {name, name + "_"}) {
            Symbol* sym = runtime().symbol(member.view());
            s.members.emplace_back(sym, this->member(sym));
        }
    }
    s.saved = lSaved();
    s.where = cWhere();
    s.whereOpen = cWhereOpen();
    s.autoInc = lAutoInc();
    s.fileMain = nFileMain();
    s.memo = aMemo().isArray() ? Value(aMemo().array().shallowCopy()) : aMemo();
    s.dataTable = aDataTable();
    s.cancelOff = lCancelOff();
    return s;
}

void TDocEnc::restoreLoadSnapshot(const LoadSnapshot& s) {
    setOption(s.option);
    for (const auto& [sym, value] : s.members)
        setMember(sym, value);
    lSaved = s.saved;
    cWhere = s.where;
    cWhereOpen = s.whereOpen;
    lAutoInc = s.autoInc;
    nFileMain = s.fileMain;
    aMemo = s.memo;
    aDataTable = s.dataTable;
    lCancelOff = s.cancelOff;
    refreshControls();
    // The grids take the kept document's link again, and the bar may have been laid out for the
    // state refused.
    Prepare();
    if (oBar().isObject()) BtnPaint();
}

// The entry controls "O" + X show their members again.
void TDocEnc::refreshControls() {
    for (const Value& column : aFields().isArray() ? aFields().array() : Array{}) {
        Value control = columnMember("O" + columnName(column));
        if (!control.isObject()) continue;
        if (columnType(column) == 'D' && understands(control, "VarPut"))
            send(control, "VarPut", {columnMember(columnName(column))});
        sendIf(control, "Refresh");
    }
}

// A new document starts blank (the repeated columns kept, new numbers drawn) over the table's
// structure; any other state reads the document under the condition given, else its own.
void TDocEnc::enterLoadedState(long long state, const Value& where) {
    if (state == 1) {
        RunRepeat();
        BuildIncremental(Value(false), Value(), Value());
        lSaved = Value(false);
        forgetWrittenHeader();
        endTable(oTable);
        oTable = data::call("OPENTABLE", {cSql(), Value(false), oDb()});
        return;
    }
    lSaved = Value(true);
    readDocument(where.isText() && !where.text().trimmed().empty() ? where.text() : textOf(cWhere()));
}

Value TDocEnc::LoadData(const Value& optionArg, const Value&, const Value&, const Value& whereArg) {
    Ref<Object> hold(this);
    const long long state = optionArg.isNumber() ? optionArg.integer() : 0;
    // Consulting runs the script's view and changes nothing of the document.
    if (state == 2) {
        if (cView().isText() && !cView().text().trimmed().empty()) RunScript(cView(), Value(), Value());
        return Value(false);
    }
    const LoadSnapshot before = takeLoadSnapshot();
    aDataTable = Value(Array{});
    lCancelClic = Value(false);
    // The Cancel button's disabling belonged to the document shown before.
    lCancelOff = Value(false);
    if (state != 1) lAutoInc = Value(false);

    setOption(state);
    if (textOf(cWhere()).trimmed().empty() || state == 3) cWhere = GetWhere(Value());
    enterLoadedState(state, whereArg);
    // The memo and the attachments follow the document now shown.
    forms::memoFollowsRow(*this, aMemo(), cFieldFile(), nFileMain, state == 1);

    // A document that opens in modify does so on a document it has: a new one is entered as an
    // include, so that its first line writes its header row.
    if (isTrue(lAutoEdit()) && state != 1) setOption(3);
    if (!hookAllows(cLoad())) {
        restoreLoadSnapshot(before);
        endTable(oTable);
        return Value(false);
    }

    if (option() != 0) {
        if (oBar().isObject()) BtnPaint();
        refreshFolders(false);
    }
    reloadLines();
    if (option() == 0) refreshFolders(true);

    cWhereOpen = GetWhere(Value());
    if (!hookAllows(cAfterLoad())) {
        restoreLoadSnapshot(before);
        reloadLines();
        endTable(oTable);
        return Value(false);
    }

    // After an include save the next document is ready: the save that asked for it goes on.
    if (isTrue(lOkJn())) {
        lOkJn = Value(false);
        endTable(oTable);
        return Value(false);
    }

    focusAfterLoad();
    endTable(oTable);
    return Value(true);
}

// The header row read for a condition: cScope in front, WHERE put back; its columns into the
// members and their controls.
void TDocEnc::readDocument(const Text& where) {
    Text condition = where.trimmed();
    const Text scope = textOf(cScope()).trimmed();
    if (!scope.empty() && condition.upper().find(scope.upper().view()) == Text::npos)
        condition = condition.empty() ? scope : scope + " AND " + withoutWhere(condition);
    if (!holds(condition, " JOIN ")) condition = withoutWhere(condition);
    if (!condition.empty()) condition = " WHERE " + condition;
    const Text statement = textOf(cSql()) + condition;
    endTable(oTable);
    oTable = data::call("OPENTABLE", {Value(statement), Value(true), oDb()});
    writeStatement("TEMP\\" + textOf(cTable()) + "_LOADDATA.SQL", statement);
    TTable* t = tableOf(oTable());
    if (!t) return;
    Ref<TTable> held(t);
    aDataTable = Value(t->rows().deepCopy());
    if (t->RecCount() == 0) return;
    Array columns = t->columns();
    for (std::size_t i = 1; i <= columns.size(); ++i) {
        const Text name = columnName(columns[i - 1]);
        Value value = memberValue(*t, i);
        setOwn(runtime().symbol(name.view()), value);
        setOwn(runtime().symbol((name + "_").view()), value);
    }
    // The document shown is the one a cancel returns to and a save writes.
    cWhere = GetWhere(Value());
    refreshControls();
}

// Every line grid reads the lines of the document shown, and every field grid takes the form's
// members, editable in include and modify.
void TDocEnc::reloadLines() {
    const bool editing = option() == 1 || option() == 3;
    for (const Value& grid : aGrids().isArray() ? aGrids().array().shallowCopy() : Array{})
        if (auto* g = dynamic_cast<TDocGrid*>(grid.object())) {
            Ref<TDocGrid> held(g);
            g->NewJob(Value(option()), Value(true));
        }
    for (const Value& grid : aScrollGets().isArray() ? aScrollGets().array().shallowCopy() : Array{}) {
        sendIf(grid, "SetFromForm");
        sendIf(grid, "SetEdit", {Value(editing), Value(option())});
    }
}

// The pages of the document's first folder (in browse, of every folder): their whens are asked
// again, unless a page's first control is a grid, which keeps its own.
void TDocEnc::refreshFolders(bool everyFolder) {
    Value controls = memberOf(oDlg(), "aControls");
    for (const Value& c : controls.isArray() ? controls.array() : Array{}) {
        Class* k = c.isObject() ? c.object()->klass() : nullptr;
        if (!k || !k->isKindOf("TFOLDER")) continue;
        Value pages = memberOf(c, "aDialogs");
        for (const Value& page : pages.isArray() ? pages.array() : Array{}) {
            Value inside = memberOf(page, "aControls");
            if (!inside.isArray() || inside.array().empty()) continue;
            Class* first = inside.array()[0].isObject() ? inside.array()[0].object()->klass() : nullptr;
            if (first && !first->isKindOf("TXBROWSE")) sendIf(page, "AEvalWhen");
        }
        if (!everyFolder) break;
    }
}

// After a load: the focus and the caption that names the state.
void TDocEnc::focusAfterLoad() {
    if (oFocus().isObject() && forms::alive(oFocus())) sendIf(oFocus(), "SetFocus");
    sendIf(oDlg(), "AEvalWhen");
    Text word;
    switch (option()) {
    case 1:
        word = textOf(cIncluir());
        break;
    case 2:
        word = textOf(cConsultar());
        break;
    case 3:
        word = textOf(cModificar());
        break;
    case 4:
        word = textOf(cEliminar());
        break;
    case 5:
        word = textOf(cBuscar());
        break;
    default:
        break;
    }
    Text caption = textOf(cTitle()).trimmed();
    if (!word.empty()) caption += " [" + word + "]";
    sendIf(oWnd(), "SetText", {Value(caption)});
    if ((option() == 1 || option() == 3) && forms::alive(oDlg())) FindGet(oDlg(), Value());
}

Value TDocEnc::UpDateFromTable() {
    TTable* t = tableOf(oTable());
    if (!t) return Value(false);
    Ref<TTable> held(t);
    Array columns = t->columns();
    for (std::size_t i = 1; i <= columns.size(); ++i)
        setOwn(runtime().symbol(columnName(columns[i - 1]).view()), memberValue(*t, i));
    return Value(true);
}

// SeekTable(cTable, oControl, cField, xValue, cFieldGet, oSay, cAndWhere): the row of another
// table whose field holds the value; the label shows its cFieldGet. Whether one was found.
Value TDocEnc::SeekTable(const Value& table, const Value& control, const Value& field, Value value,
                         const Value& fieldGet, const Value& say, const Value& andWhere) {
    value = value.deref();
    if (value.isNil() && understands(control, "VarGet")) value = send(control, "VarGet");
    Text where =
        " WHERE " + textOf(field).trimmed() + textOf(data::call("GETWHERE", {Value(Text("=")), value}));
    if (!textOf(andWhere).trimmed().empty()) where += " AND " + textOf(andWhere).trimmed();
    const Text get =
        textOf(fieldGet).trimmed().empty() ? textOf(field).trimmed() : textOf(fieldGet).trimmed();
    Value found = core::upcall::sqlGet(textOf(table).trimmed(), get, where);
    const bool there = !found.isNil() && !(found.isText() && found.text().trimmed().empty());
    if (say.isObject()) sendIf(say, "SetText", {Value(there ? textOf(found).trimmed() : Text())});
    // A value not found in a field with a lookup opens the lookup, as F6 there does.
    Class* k = control.isObject() ? control.object()->klass() : nullptr;
    if (!there && k && k->isKindOf("TBMPGET")) sendIf(control, "KeyDown", {Value(117), Value(0)});
    return Value(there);
}

// ---- repeat and numbering ----

Value TDocEnc::Repeat(const Value& field) {
    const Text name = textOf(field).trimmed().upper();
    if (name.empty()) return cRepeat();
    const Text list = textOf(cRepeat()).trimmed();
    cRepeat = Value(list.empty() ? name : list + "," + name);
    return cRepeat();
}

// RunRepeat(): a new document keeps the columns named in cRepeat; every other one takes its
// empty value and its control shows it. Then the installation's defaults (VXEDITSETDEF).
Value TDocEnc::RunRepeat() {
    const std::vector<Text> kept = fieldNames(cRepeat());
    for (const Value& column : aFields().isArray() ? aFields().array() : Array{}) {
        const Text name = columnName(column);
        if (std::find(kept.begin(), kept.end(), name) != kept.end()) continue;
        Symbol* sym = runtime().symbol(name.view());
        setMember(sym, emptyOf(column, member(sym)));
        Value control = columnMember("O" + name);
        if (columnType(column) == 'D' && understands(control, "VarPut"))
            send(control, "VarPut", {member(sym)});
        sendIf(control, "Refresh");
    }
    script::runInstallationScript("VXEDITSETDEF", {Value(this)});
    return Value(true);
}

Value TDocEnc::SetIncremental(const Value& field, Value where, Value minimum) {
    if (!aIncremental().isArray()) aIncremental = Value(Array{});
    aIncremental().array().append(
        Value(Array{Value(textOf(field).trimmed().upper()), std::move(where), std::move(minimum)}));
    return Value(true);
}

// BuildIncremental(cField, cWhere, xMin): with a field, its next number; without, every numbered
// column takes its next number (at least its minimum).
Value TDocEnc::BuildIncremental(const Value& field, const Value& where, Value minimum) {
    const Text table = textOf(cTable());
    if (field.isText() && !field.text().trimmed().empty())
        return data::call("SQLINCREMENTAL", {Value(table), Value(field.text().trimmed()),
                                             Value(textOf(where)), Value(), std::move(minimum)});
    for (const Value& row : aIncremental().isArray() ? aIncremental().array().shallowCopy() : Array{}) {
        if (!row.isArray()) continue;
        const Text name = textOf(row.array().at1(1)).trimmed().upper();
        const Value floor = row.array().at1(3);
        Value next = data::call(
            "SQLINCREMENTAL", {Value(table), Value(name), Value(textOf(row.array().at1(2))), Value(), floor});
        writeStatement("TEMP\\" + table + "_INCREMENTAL.SQL", textOf(vx::cSql.get()));
        if (next.isNil() && floor.isNil() && columnMember(name).isNumber()) next = Value(1);
        // The new number shows in its field, as every member given through Set does.
        if (!next.isNil()) Set(Value(name), next);
    }
    return Value(true);
}

} // namespace documents
