// VXEDIT's table: binding it (SetTable), the members made from its columns (CreateVars), loading a
// row into a state (Load) and copying the current row into the members (UpdateFromTable).
//
// A character member is held padded to its column's width and with the quote substitutes of the
// stored text undone, whichever road filled it: CreateVars, UpdateFromTable and Load all read a
// column through columnValue, so a save compares and writes what the user saw.
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/dictionary.h"
#include "data/query_text.h"
#include "data/table.h"
#include "data/values.h"
#include "forms/edit_form.h"
#include "forms/settings.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/operators.h"
#include "script/runner.h"
#include "script/script.h"

namespace forms {

using namespace xb;
using data::TTable;

namespace {

TTable* tableOf(const Value& v) {
    return dynamic_cast<TTable*>(v.object());
}

Text columnName(const Array& column) {
    return textOf(column.at1(data::colName)).trimmed().upper();
}

char columnType(const Array& column) {
    Text type = textOf(column.at1(data::colType)).trimmed().upper();
    return type.empty() ? 'C' : type[0];
}

long long columnWidth(const Array& column) {
    const Value& w = column.at1(data::colLength);
    return w.isNumber() ? w.integer() : 0;
}

Text padded(const Text& text, long long width) {
    Text out = text;
    if (width > 0 && static_cast<long long>(out.size()) < width) out.resize(std::size_t(width), ' ');
    return out;
}

// Column n (1-based) of the current row as a member holds it: character columns padded to their
// width and unescaped; in include, character columns are blank and the others keep the row's
// value.
Value columnValue(TTable& table, std::size_t n, bool include) {
    Array column = table.columns()[n - 1].array();
    Value value = table.FieldGet(Value(static_cast<long long>(n)));
    if (columnType(column) != 'C') return value;
    const long long width = columnWidth(column);
    Text text = include ? Text() : value.isText() ? value.text() : Text();
    return Value(padded(core::sqlUnescape(text, table.engine()), width));
}

// The buffer of column n takes the value a member was given from it.
void writeBuffer(TTable& table, std::size_t n, const Value& value) {
    Array buffers = table.buffers();
    if (n == 0 || n > buffers.size() || !buffers[n - 1].isArray()) return;
    buffers[n - 1].array()[data::bufValue - 1] = value;
}

bool listed(const Value& keep, const Text& name) {
    if (!keep.isArray()) return false;
    for (const Value& v : keep.array())
        if (textOf(v).trimmed().upper() == name) return true;
    return false;
}

// The key columns: the table's primary key, or the first column when it has none.
std::vector<Text> keyColumns(TTable& table) {
    std::vector<Text> keys;
    Text primary = table.cPrimary().trimmed();
    std::size_t from = 0;
    for (std::size_t i = 0; i <= primary.size(); ++i)
        if (i == primary.size() || primary[i] == ',') {
            Text one = primary.substr(from, i - from).trimmed().upper();
            if (!one.empty()) keys.push_back(one);
            from = i + 1;
        }
    if (keys.empty() && !table.columns().empty()) keys.push_back(columnName(table.columns()[0].array()));
    return keys;
}

bool hasWhere(TTable& table) {
    return table.cSql().upper().find(" WHERE ") != Text::npos;
}

bool hasIntegrityLinks(TTable& table) {
    if (!core::upcall::defined("ISINTREF")) return false;
    return isTrue(call("ISINTREF", {Value(table.cTable().trimmed())}));
}

void endObject(Field<Value>& member) {
    if (member().isObject() && understands(member(), "End")) send(member(), "End");
    member = Value();
}

} // namespace

// ---- SetTable ----

// A member for every column of the table, with the current row's value; a memo's text is
// trimmed in the buffer, whose width follows.
void VxEdit::columnMembers(TTable& t) {
    Array columns = t.columns();
    Array buffers = t.buffers();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Array column = columns[i].array();
        Value value = t.FieldGet(Value(static_cast<long long>(i + 1)));
        if (columnType(column) == 'M' && value.isText() && i < buffers.size() && buffers[i].isArray()) {
            value = Value(value.text().trimmed());
            buffers[i].array()[data::bufValue - 1] = value;
            buffers[i].array()[data::bufLength - 1] = Value(static_cast<long long>(value.text().size()));
        }
        setOwn(runtime().symbol(columnName(column).view()), value);
    }
}

// The key is the table's, else the dictionary's, else the first column; the moves go by it. A
// maintenance form over a table without rows stands after its last row.
void VxEdit::settleTableKey(TTable& t, const Value& table) {
    const Array columns = t.columns();
    if (t.cPrimary().trimmed().empty())
        if (auto row = data::tableRow(textOf(cTable())))
            t.cPrimary = textOf(row->at1(data::tabPrimary)).trimmed().upper();
    if (t.cPrimary().trimmed().empty() && !columns.empty()) t.cPrimary = columnName(columns[0].array());
    if (isTrue(nMode().isNumber() && nMode().integer() == 1) && t.RecCount() == 0) {
        send(table, "GotoMax", {Value(), cScope()});
        cWhere = Value(data::sqlWhere(t.cSql()));
        lEof = Value(true);
        lBof = Value(false);
    }
}

bool VxEdit::SetTable(Value table, const Value& createWindow, const Value& connection) {
    Ref<Object> hold(this);
    lSetDef = Value(true);
    lCancel = Value(false);
    if (table.isText()) {
        Value db = connection.isObject() ? connection : oDb();
        table = call("OPENTABLE", {table, Value(false), db});
    }
    TTable* t = tableOf(table);
    if (!t) return false;
    Ref<TTable> held(t);
    oDb = t->oOdbc();

    const Array columns = t->columns();
    columnMembers(*t);
    aFieldsTable = Value(columns.deepCopy());
    cTable = Value(t->cTable().trimmed().upper());
    oTable = table;
    t->lSetFieldDef = false;
    cTopic = cTable();
    if (textOf(cFileChm()).trimmed().empty() && core::upcall::defined("GETFILECHM"))
        cFileChm = call("GETFILECHM", {cTable()});

    settleTableKey(*t, table);

    CreateVars(Value(), Value(), Value(), Value(), Value(isTrue(createWindow, true)), Value());
    if (option() != 0 && option() != 1) cDataKey = t->GetValKey(Value(t->cPrimary()));

    // No row: the form opens in include.
    lFirst = Value(false);
    Value key = t->RecCount() > 0 ? t->GetValKey(Value(t->cPrimary())) : Value();
    if (key.isNil() || (key.isText() && key.text().trimmed().empty())) {
        lFirst = Value(true);
        setOption(1);
        CreateVars(Value(), Value(), Value(), Value(), Value(false), Value());
    }

    if (option() != 0 && option() != 1 && hasWhere(*t) && hasIntegrityLinks(*t)) {
        cWhere = Value(data::sqlWhere(t->cSql()));
        oIntRef = call("INTREF", {table});
    }
    script::runInstallationScript("LOADLINKINSERT", {cTable()});
    takeSnapshot();
    return true;
}

// ---- CreateVars ----

void VxEdit::CreateVars(const Value&, const Value&, const Value& state, const Value&,
                        const Value& createWindow, const Value& keep) {
    Ref<Object> hold(this);
    const long long option = state.isNumber() ? state.integer() : this->option();
    const bool include = option == 1;
    if (!tableOf(oTable()) && !textOf(cTable()).trimmed().empty()) {
        Value made =
            call("OPENTABLE", {Value("SELECT * FROM " + textOf(cTable()).trimmed()), Value(false), oDb()});
        if (tableOf(made)) oTable = made;
    }
    TTable* t = tableOf(oTable());
    if (t) {
        Ref<TTable> held(t);
        Array columns = t->columns();
        Array record;
        for (std::size_t i = 1; i <= columns.size(); ++i)
            record.append(t->FieldGet(Value(static_cast<long long>(i))));
        aRecord = Value(record);
        for (std::size_t i = 1; i <= columns.size(); ++i) {
            Array column = columns[i - 1].array();
            const Text name = columnName(column);
            if (include && listed(keep, name)) continue;
            Value value = columnValue(*t, i, include);
            if (columnType(column) == 'C') writeBuffer(*t, i, value);
            setOwn(runtime().symbol(name.view()), value);
            setOwn(runtime().symbol((name + "_").view()), value);
        }
    }

    lSetDef = Value(true);
    if (include) script::runInstallationScript("VXEDITSETDEF", {Value(this)});
    if (include || option == 3) SetDefValue();

    // The key of the row, and the condition that finds it again.
    if (t && (!aDataKey().isArray() || aDataKey().array().empty())) {
        Array values;
        Text where;
        for (const Text& key : keyColumns(*t)) {
            Value v = member(runtime().symbol(key.view()));
            values.append(v);
            where += (where.empty() ? " WHERE " : " AND ") + key + core::comparison("=", v);
        }
        aDataKey = Value(values);
        cWhere = Value(where);
    }
    if (isTrue(createWindow, true)) CreateWindow(Value(), Value(), Value(), Value(), Value());
}

// ---- UpdateFromTable ----

void VxEdit::UpdateFromTable(const Value& browse) {
    TTable* t = tableOf(oTable());
    if (!t) return;
    Ref<TTable> held(t);
    // The table's quick editor over its statement, left open beside the form.
    if (isTrue(browse) && core::upcall::defined("QUICKBRW")) call("QUICKBRW", {Value(t->cSql())});
    Array columns = t->columns();
    for (std::size_t i = 1; i <= columns.size(); ++i)
        setOwn(runtime().symbol(columnName(columns[i - 1].array()).view()), columnValue(*t, i, false));
}

// ---- Load ----

Value VxEdit::Load(const Value& state, const Value&) {
    Ref<Object> hold(this);
    const long long previous = option();
    if (understands(Value(this), "DestroyMsg")) send(Value(this), "DestroyMsg");
    setOption(state.isNumber() ? state.integer() : 0);
    // Browse let the form go without asking; an edit or a search must ask again before its
    // typed values are dropped.
    if (option() == 1 || option() == 3 || option() == 4) lCancel = Value(false);
    aDataTable = Value(Array{});
    TTable* t = tableOf(oTable());
    Ref<TTable> held(t);
    if (!readLoadedRow(t)) return Value(true);

    CreateVars(Value(), Value(), Value(), Value(), Value(false), Value());
    UpdateFromTable(Value(false));
    if (option() == 0 && !exactEqual(nRecno(), nRecnoOld())) nRecnoOld = nRecno();
    if (std::optional<Value> shown = consultView(t)) return *shown;
    if (option() == 1) {
        CreateVars(Value(), Value(), Value(), Value(), Value(false), Value());
        SetDefValue();
    } else if (option() == 3) {
        UpdateFromTable(Value(false));
    }
    runLoadHook(t, previous);
    if (option() == 1) SetDefValue();
    afterLoad(t);
    captionLoadedState();
    followRowWithMemo();
    takeSnapshot();
    showLoadedRow();
    focusAfterLoad();
    if (option() == 2) setOption(0);
    return Value(true);
}

void VxEdit::caption(const Text& text) {
    if (oWnd().isObject() && understands(oWnd(), "SetText")) send(oWnd(), "SetText", {Value(text)});
}

// The row read again from the server. Without a row only an include goes on: any other state
// shows the title and browses; false then.
bool VxEdit::readLoadedRow(TTable* t) {
    if (t && t->RecCount() > 0) {
        t->Reload();
        // The condition of the row shown now: the moves rewrite the query, not the table's own.
        cWhere = Value(data::sqlWhere(t->cSql(), false));
        aDataTable = Value(t->rows().deepCopy());
        return true;
    }
    if (option() == 1) return true;
    caption(textOf(cTitle()));
    setOption(0);
    return false;
}

// Consult is audited, then shown by the view hook when there is one; a hook that is a function
// name or a block shows the row itself, and its answer is Load's.
std::optional<Value> VxEdit::consultView(TTable* t) {
    if (option() != 2 || cView().isNil() || (cView().isText() && cView().text().trimmed().empty()))
        return std::nullopt;
    script::runInstallationScript("AUDITORIA",
                                  {Value(Text("DCON")), Value(), cTable(),
                                   t ? t->GetValKey(Value(t->cPrimary())) : Value(), Value(), Value(this)});
    if (cView().isText() && cView().text().find('(') != Text::npos) {
        RunScript(cView(), Value(), Value());
    } else if (cView().isText()) {
        setOption(0);
        return core::upcall::runScript(cView().text().trimmed().view(), {Value(this)});
    } else if (cView().isBlock()) {
        setOption(0);
        std::vector<Value> form{Value(this)};
        return cView().block()(Args(form));
    }
    return std::nullopt;
}

// The load hook may refuse the state: the form goes back to the one it had, with its members.
void VxEdit::runLoadHook(TTable* t, long long previous) {
    Value answer = RunScr(cLoad());
    if (!cLoad().isText() || isTrue(answer, true)) return;
    setOption(previous);
    // Include blanked the row's buffers: the row is read into them again first.
    if (t && t->RecCount() > 0) t->GoTo(t->Recno());
    CreateVars(Value(), Value(), Value(), Value(), Value(false), Value());
}

// After loading: the field grids editable in include and modify, the after-load hook, the
// counter and the bar, the integrity object of a row with links, and the linked tables.
void VxEdit::afterLoad(TTable* t) {
    const bool editing = option() == 1 || option() == 3;
    for (const Value& grid : aScrollGets().isArray() ? aScrollGets().array() : Array{})
        if (understands(grid, "SetEdit")) send(grid, "SetEdit", {Value(editing), Value(option())});

    if (script::TScript* s = dynamic_cast<script::TScript*>(oScript().object());
        s && cAfterLoad().isText() && s->IsFunction(cAfterLoad().text().trimmed().upper()))
        RunScr(cAfterLoad());

    Value self(this);
    if (understands(self, "RECCOUNT")) send(self, "RECCOUNT", {Value(false)});
    if (understands(self, "CheckBtn")) send(self, "CheckBtn");

    if (option() == 1) endObject(oIntRef);
    if (t && option() != 1 && hasWhere(*t) && hasIntegrityLinks(*t)) {
        endObject(oIntRef);
        oIntRef = call("INTREF", {oTable()});
    }
    if (understands(self, "BuildLink")) send(self, "BuildLink");
}

// The caption names the state: the title in browse, else the state's word and the singular.
void VxEdit::captionLoadedState() {
    if (option() == 0) {
        caption(textOf(cTitle()));
        return;
    }
    Setting<Value>* prefix = option() == 1   ? &vx::cInc
                             : option() == 3 ? &vx::cMod
                             : option() == 4 ? &vx::cBus
                                             : nullptr;
    Text text = prefix ? textOf(prefix->get()) : Text();
    Text singular = textOf(cSingular()).trimmed().empty() ? textOf(cTitle()) : textOf(cSingular());
    caption(text + singular);
}

void memoFollowsRow(OwnMembers& object, const Value& memo, const Value& fileField, Field<Value>& fileNumber,
                    bool newRow) {
    auto column = [&object](const Value& name) {
        return object.member(runtime().symbol(textOf(name).trimmed().upper().view()));
    };
    if (memo.isArray() && memo.array().size() >= 9) {
        Array m = memo.array();
        m[6] = newRow ? Value(0) : column(m[0]);
        m[7] = Value(Text());
        m[8] = Value(Text());
    }
    if (!textOf(fileField).trimmed().empty()) fileNumber = newRow ? Value(0) : column(fileField);
}

// The memo and the attachments follow the row: a new row has none.
void VxEdit::followRowWithMemo() {
    memoFollowsRow(*this, aMemo(), cFieldFile(), nFileMain, option() == 1);
    if (option() == 1) clearLinkedNumbers();
}

void VxEdit::focusAfterLoad() {
    Value self(this);
    auto focus = [](const Value& w) {
        if (w.isObject() && understands(w, "SetFocus")) send(w, "SetFocus");
    };
    const bool maintenance = nMode().isNumber() && nMode().integer() == 1;
    if (option() == 1 && maintenance) {
        if (core::upcall::defined("SETFOCUSGET")) call("SETFOCUSGET", {oDlg()});
        focus(oFocus().isObject() ? oFocus() : firstControl({"TGET", "TMULTIGET", "TCOMBOBOX", "TCHECKBOX"}));
    } else if (option() == 0 && oBar().isObject()) {
        Value grid = firstControl({"TXBROWSE"});
        focus(grid.isObject() ? grid : oDlg());
    } else {
        oControl = oFocus();
    }
}

// The entry controls show the members just loaded, whether they hold the focus or not: a control
// shows its value anew only when asked to.
void VxEdit::showLoadedRow() {
    Object* dlg = oDlg().object();
    Value controls = dlg ? dlg->get(runtime().symbol("aControls")) : Value();
    if (!controls.isArray()) return;
    for (const Value& c : controls.array().shallowCopy()) {
        Class* k = c.isObject() ? c.object()->klass() : nullptr;
        if (!k) continue;
        for (const char* name : {"TGET", "TMULTIGET", "TCHECKBOX", "TCOMBOBOX"})
            if (k->isKindOf(name)) {
                if (understands(c, "Refresh")) send(c, "Refresh");
                break;
            }
    }
}

// The dialog's first control of one of those classes (or a class made from one), NIL when none.
Value VxEdit::firstControl(std::initializer_list<const char*> classes) {
    Object* dlg = oDlg().object();
    if (!dlg) return Value();
    Value controls = dlg->get(runtime().symbol("aControls"));
    if (!controls.isArray()) return Value();
    for (const Value& c : controls.array()) {
        Class* k = c.isObject() ? c.object()->klass() : nullptr;
        if (!k) continue;
        for (const char* name : classes)
            if (k->isKindOf(name)) return c;
    }
    return Value();
}

} // namespace forms
