// The quick table editor's creation from its BRW file, its grid columns, its variables and the
// hooks it runs.
#include "lists/quick_editor.h"

#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/cursor_columns.h"
#include "data/open_table.h"
#include "data/table.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "lists/calls.h"
#include "lists/list_definition.h"
#include "lists/settings.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/error.h"
#include "platform/xbase/setting.h"
#include "script/script.h"
#include "script/upcalls.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

namespace lists {

using namespace xb;

namespace {

// The BRW file of a name: in the list folder, ".BRW" added to a name without an extension.
Text definitionFile(const Text& name) {
    const Text folder = textOf(vx::cPathLbx.get());
    // An empty name gives the default definition, which readDefinitionFile also asks for this way
    // to get its fallback path.
    if (name.empty()) return folder + "default.Brw";
    // The dot is looked for in the name alone, not in the folder: "clients" becomes "clients.BRW",
    // while "clients.v2" stays as it is.
    return folder + (name.find('.') == Text::npos ? name + ".BRW" : name);
}

} // namespace

// The arrays and texts start empty rather than nil, so code that appends to them or tests them for
// emptiness works before New has run. nPos 0 means that no variable is current, and Get without a
// name then ends in the unknown message error.
TQuickBrw::TQuickBrw() {
    aVars = Value(Array{});
    aBtnRun = Value(Array{});
    aBtnWhen = Value(Array{});
    aBtns = Value(Array{});
    aEditType = Value(Array{});
    aRecord = Value(Array{});
    for (Field<Value>* t :
         {&cSql, &cScript, &cFileIni, &cName, &cPreSave, &cSave, &cCancel, &cView, &cWhere, &cDataKey})
        *t = Value(Text());
    nPos = Value(0LL);
    nRowCancel = Value(1LL);
    nLineCancel = Value(1LL);
    nOption = Value(0LL);
    lAutomatic = Value(false);
    lAppend = Value(false);
}

// The definition: the named file, made from the default one when it is missing.
void TQuickBrw::readDefinitionFile(const Text& given) {
    const Text file = definitionFile(given);
    const Text fallback = definitionFile(Text());
    // With an empty name both paths are the same file, so there is nothing to copy. A copy that
    // fails is not reported here: the read below then finds no file and the editor goes on with an
    // empty definition.
    if (!given.empty() && !host::fileExists(file.view()) && host::fileExists(fallback.view()))
        if (auto copy = host::readWholeFile(fallback.view())) host::replaceFile(file.view(), *copy);
    cFileIni = Value(file);
    std::optional<std::string> text = host::readWholeFile(file.view());
    // A missing file and an empty one both give an empty text; this flag keeps them apart for
    // IniFields, which gives every field edit type 1 only when there was no file.
    hasDefinitionFile = text.has_value();
    // The definition has to be put in use first, because takeDefinition copies the rows that are
    // current at that moment.
    useDefinition(text ? Text(std::string_view(*text)) : Text(), file);
    takeDefinition();
}

// The query, with its rows; one variable for each field. nullptr (and no table left open) when
// the query gives no fields.
data::TTable* TQuickBrw::openRows() {
    Value opened = data::openTable(cSql(), Value(true), Value(), Value(), Value(), Value(), Value(), Value());
    data::TTable* table = objectAs<data::TTable>(opened);
    if (!table || table->columns().empty()) {
        if (table) table->End(false);
        return nullptr;
    }
    // oTable must be set before blankRow is called below, since blankRow takes the columns from it
    // and gives an empty row without a table.
    oTable = opened;
    aVars = Value(Array{});
    const Array columns = table->columns();
    const Array first = table->RecCount() > 0 ? table->rows()[0].array() : blankRow();
    // Variables are added in field order, so variable i stands for field i as long as the names
    // are distinct and not empty. withFieldsPublished relies on this when it takes cell i of a row
    // for variable i.
    for (std::size_t i = 0; i < columns.size(); ++i)
        Add(columns[i].array().at1(data::colName), first.at1(i + 1));
    return table;
}

// The script and its hooks, and the key (PRIMARYKEY, else presumed to be the first field).
void TQuickBrw::readScriptKeys(data::TTable& table) {
    // A VXXBASE key that is present but empty still wins, leaving the script empty; SCRPROGRAM is
    // asked for only when the key is absent.
    cScript = setting("VXXBASE") ? Value(settingText("VXXBASE").trimmed())
                                 : Value(textOf(script::upcall::namedValue("SCRPROGRAM")));
    cPreSave = Value(settingText("PRESAVE"));
    cSave = Value(settingText("SAVE"));
    cCancel = Value(settingText("CANCEL"));
    cView = Value(settingText("VIEW"));
    Text primary = settingText("PRIMARYKEY").trimmed().upper();
    presumedKey = primary.empty();
    // The first column exists, because openRows gives no table when the query has no fields.
    if (primary.empty()) primary = upperTrim(table.columns()[0].array().at1(data::colName));
    table.cPrimary = primary;
}

// The window moves to TOP and LEFT when given, and takes WIDTH and HEIGHT when both are.
void TQuickBrw::placeWindow(ui::TWindow& window, const std::optional<Text>& top,
                            const std::optional<Text>& left, long long width, long long height) {
    // One of the two is enough, and the other side stays where the window is: TOP 40 without LEFT
    // moves it to row 40 at its present left.
    if (top || left) {
        const long long t = top ? number(core::convertTo(Value(*top), 'N')) : window.nTop();
        const long long l = left ? number(core::convertTo(Value(*left), 'N')) : window.nLeft();
        window.Move(t, l, Value(), Value(), Value(true));
    }
    if (width > 0 && height > 0)
        window.Move(window.nTop(), window.nLeft(), Value(width), Value(height), Value(true));
}

// Answers the editor, or nil when the query gives no fields or when openWindow leaves no grid or
// window. The definition is read first because title, position, size, key and hooks all come from
// it.
Value TQuickBrw::New(const Value& sql, const Value& name) {
    // Keeps the editor alive until New returns, whatever the calls below do with their own
    // references to it.
    Ref<Object> hold(this);
    cSql = Value(textOf(sql));
    const Text given = textOf(name).trimmed();
    cName = Value(given);
    readDefinitionFile(given);
    const std::optional<Text> title = setting("TITLE");
    const std::optional<Text> top = setting("TOP"), left = setting("LEFT");
    const long long width = settingNumber("WIDTH"), height = settingNumber("HEIGHT");
    data::TTable* table = openRows();
    if (!table) return Value();
    readScriptKeys(*table);

    // An empty table starts with a blank row being appended.
    const bool appending = table->RecCount() == 0;
    // The blank row goes in before the window opens, so the grid is built over one row and gridRow
    // has a row to answer.
    if (appending) table->aDataFill().array().append(Value(blankRow()));
    table->GoTop();

    const Text caption = title ? *title : " Edición de Tabla "_t + table->cTable();
    // The window is made at its size, so that its status bar stands at its foot.
    const bool sized = width > 0 && height > 0;
    // The size counts only as a pair: WIDTH 600 without HEIGHT passes 0 and 0.
    openWindow(caption, sized ? width : 0, sized ? height : 0);
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(oBrw());
    auto* window = dynamic_cast<ui::TWindow*>(oWnd().object());
    if (!grid || !window) return Value();
    placeWindow(*window, top, left, width, height);
    // The local name is tested, not cName: Add has set cName to the name of the last field while
    // openRows made the variables.
    if (!given.empty()) quickEditorSystemMenu(oWnd(), Value(this));
    if (appending) {
        nRowCancel = Value(1LL);
        // False, because the blank row is already in the table.
        Append(Value(false));
    } else {
        CheckBtn();
    }
    grid->SetFocus();
    return Value(this);
}

// The grid's columns from the definition: with a [FIELDS] section only the fields that have a
// TITLE get one. Nothing is editable until a row is.
void TQuickBrw::IniFields(const Value&) {
    Ref<Object> hold(this);
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(oBrw());
    data::TTable* table = objectAs<data::TTable>(oTable());
    if (!grid || !table) return;
    // The section's heading is itself a key of the definition, so its mere presence switches the
    // rule on.
    const bool onlyTitled = setting("[FIELDS]").has_value();
    const Array columns = table->columns();
    // Columns without a title go first, from the last, so that the others keep their numbers.
    if (onlyTitled)
        for (long long n = grid->columnCount(); n >= 1; --n) {
            const long long field = fieldOfColumn(Value(grid->column(n)));
            // A column that shows no field of the query is left in place, here and in the loop
            // below.
            if (field < 1) continue;
            const Text name = upperTrim(columns[std::size_t(field - 1)].array().at1(data::colName));
            if (!setting((name + ".TITLE").view())) grid->DelCol(Value(n));
        }
    Array types;
    for (long long n = 1; n <= grid->columnCount(); ++n) {
        ui::TXBrwColumn* column = grid->column(n);
        // After deletions a column's number and its field's number differ: with fields A, B and C
        // and no title for B, column 2 shows field 3. The description is therefore looked up by
        // field, never by n.
        const long long field = column ? fieldOfColumn(Value(column)) : 0;
        if (field < 1) continue;
        const Array description = columns[std::size_t(field - 1)].array();
        const Text name = upperTrim(description.at1(data::colName));
        // With a definition file, a field without EDITTYPE gets 0 and so is not editable unless
        // WHEN says otherwise; without a file each field gets 1.
        const long long type = hasDefinitionFile ? settingNumber((name + ".EDITTYPE").view()) : 1;
        Text when = settingText((name + ".WHEN").view()).trimmed();
        if (when.empty()) when = type == 0 ? ".F." : ".T.";
        Text valid = settingText((name + ".VALID").view()).trimmed();
        if (valid.empty()) valid = ".T.";
        const std::optional<Text> title = setting((name + ".TITLE").view());
        column->cHeader = Value(title ? *title : name);
        column->cField = Value(name);
        if (upperTrim(description.at1(data::colType)) == "C")
            column->nLen = Value(number(description.at1(data::colLength)));
        // Type 0 goes into the column now; the type just read waits in aEditType, where editTypeOf
        // finds it once a row is edited.
        std::vector<Value> none{Value(0LL)};
        column->nEditType(Args(none));
        // The condition sees the fields by name, as the editor's variables hold them.
        const Value condition = call("BLOQUECOD", {Value(when)});
        // The editor and the compiled condition travel as the block's kept values, so the text is
        // compiled once per column and evaluated at each question. If either is not what is
        // expected, the cell counts as editable.
        column->bEditWhen = keptBlock(
            [](Args, const Kept& kept) {
                auto* editor = dynamic_cast<TQuickBrw*>(kept[0].object());
                if (!editor || !kept[1].isBlock()) return Value(true);
                const Value& condition = kept[1];
                return editor->withFieldsPublished([&] { return condition.block()(); });
            },
            "{|| Eval( bWhen ) }", {Value(this), condition});
        // Here n is the column's number in the grid after the deletions, not the field's number.
        quickEditorPostEdit(oBrw(), Value(this), Value(n), Value(name));
        // The order matters: editTypeOf matches on the first element and answers the second.
        types.append(Value(Array{Value(name), Value(type), Value(when), Value(valid)}));
    }
    aEditType = Value(types);
}

Value TQuickBrw::View() {
    return RunScr(cView());
}

// Ends the window; its closing ends the grid and the table.
void TQuickBrw::Close() {
    if (oWnd().isObject()) send(oWnd(), "End");
}

// A hook: empty answers true; a text holding "{|" is a block; another text names a function of
// the editor's script; a block gets the editor. What is not a logical answers true.
Value TQuickBrw::RunScr(Value hook) {
    Ref<Object> hold(this);
    // The table is put on the grid's row before the hook is looked at, so even an empty hook
    // leaves it there. While the editor itself moves the grid, the table is left alone.
    if (data::TTable* table = objectAs<data::TTable>(oTable()); table && gridRow() >= 1 && !movingGrid)
        table->GoTo(gridRow());
    if (hook.isText() && hook.text().trimmed().empty()) return Value(true);
    if (hook.isNil()) return Value(true);
    Value result = withEditorPublished([&] {
        Value action = hook;
        if (action.isText() && action.text().find("{|") != Text::npos) action = call("BLOQUECOD", {action});
        if (action.isText()) {
            Text function = action.text().trimmed().upper();
            // " check() " ends as "CHECK", so a hook may be written with or without its
            // parentheses.
            if (function.endsWith("()")) function = function.substr(0, function.size() - 2).trimmed();
            // The function's name reaches SCRRUN through this named value and not as an argument,
            // so it must be set right before the call.
            script::upcall::setNamedValue("SCRRUNFUNCTION", Value(function));
            return call("SCRRUN", {Value(textOf(cScript()).trimmed()), Value(this)});
        }
        if (action.isBlock()) return ui::evalWith(action, {Value(this)});
        return Value(true);
    });
    // Only an explicit false refuses: a hook that answers nil, 0 or a text lets the operation go
    // on.
    return result.isLogical() ? result : Value(true);
}

// Privates last as long as the call that declares them, so the scope opened here makes them
// visible to the body and to what it calls, and drops them on return. nOption is published with
// the value it has on entry.
Value TQuickBrw::withEditorPublished(const std::function<Value()>& body) {
    Runtime& rt = runtime();
    CallScope scope(rt.symbol("QUICKBRW"), Args(), true);
    rt.declarePrivate(rt.symbol("oQuickBrw"), Value(this));
    rt.declarePrivate(rt.symbol("oBrw"), oBrw());
    rt.declarePrivate(rt.symbol("oTable"), oTable());
    rt.declarePrivate(rt.symbol("oWnd"), oWnd());
    rt.declarePrivate(rt.symbol("nOption"), nOption());
    return body();
}

// The fields are declared in an outer scope and the editor's own names in an inner one, so a field
// called like one of those names is hidden by it. With rowValues the values come from the grid's
// current row instead of the variables.
Value TQuickBrw::withFieldsPublished(const std::function<Value()>& body, bool rowValues) {
    Runtime& rt = runtime();
    CallScope scope(rt.symbol("QUICKBRW"), Args(), true);
    const Array rows = tableRows();
    const long long row = gridRow();
    // Without rows gridRow answers 0, and the variables' values are used even when rowValues is
    // asked for.
    const bool fromRow = rowValues && row >= 1 && row <= static_cast<long long>(rows.size());
    for (long long i = 1; i <= variableCount(); ++i) {
        const Value name = aVars().array()[std::size_t(i - 1)].array().at1(1);
        Value value = variable(i);
        if (fromRow && rows[std::size_t(row - 1)].isArray())
            value = rows[std::size_t(row - 1)].array().at1(std::size_t(i));
        rt.declarePrivate(rt.symbol(textOf(name).view()), value);
    }
    return withEditorPublished(body);
}

// ---- the editor's definition ----

void TQuickBrw::takeDefinition() {
    // Keys are kept as they come, and setting compares them with an upper-case key, so the rows
    // must already hold them in upper case.
    definition.clear();
    for (const Value& row : definitionRows())
        if (row.isArray()) definition.emplace_back(textOf(row.array().at1(1)), textOf(row.array().at1(2)));
}

// The first row of a key wins, as in every definition.
std::optional<Text> TQuickBrw::setting(std::string_view key) const {
    const Text wanted = Text(key).trimmed().upper();
    for (const auto& [name, value] : definition)
        if (name == wanted) return value;
    return std::nullopt;
}

Text TQuickBrw::settingText(std::string_view key) const {
    // An absent key and an empty one look alike here; a caller that must tell them apart, as for
    // VXXBASE or TITLE, uses setting.
    return setting(key).value_or(Text());
}

long long TQuickBrw::settingNumber(std::string_view key) const {
    const std::optional<Text> value = setting(key);
    // An absent key gives 0, the same as a written 0, which is why WIDTH and HEIGHT are tested for
    // being positive.
    return value ? number(core::convertTo(Value(*value), 'N')) : 0;
}

// ---- variables ----

long long TQuickBrw::variableCount() const {
    return aVars().isArray() ? static_cast<long long>(aVars().array().size()) : 0;
}

long long TQuickBrw::variableAt(const Text& name) const {
    const Text wanted = name.trimmed().upper();
    for (long long i = 1; i <= variableCount(); ++i) {
        const Value entry = aVars().array()[std::size_t(i - 1)];
        if (entry.isArray() && upperTrim(entry.array().at1(1)) == wanted) return i;
    }
    return 0;
}

Value TQuickBrw::variable(long long at) const {
    if (at < 1 || at > variableCount()) return Value();
    const Value entry = aVars().array()[std::size_t(at - 1)];
    return entry.isArray() ? entry.array().at1(2) : Value();
}

void TQuickBrw::setVariable(long long at, const Value& value) {
    if (at < 1 || at > variableCount()) return;
    // The entry shares its array with aVars, so writing its second element changes the variable
    // itself. Index 1 counts from 0 and is what at1(2) reads.
    Value entry = aVars().array()[std::size_t(at - 1)];
    if (entry.isArray() && entry.array().size() >= 2) entry.array()[1] = value;
}

// Creates the variable or overwrites the one of that name, so a repeated name makes no second
// entry. Either way it becomes the current one, in both cName and nPos; an empty name changes
// nothing.
void TQuickBrw::Add(const Value& name, const Value& value) {
    const Text key = upperTrim(name);
    if (key.empty()) return;
    long long at = variableAt(key);
    if (at == 0) {
        if (!aVars().isArray()) aVars = Value(Array{});
        aVars().array().append(Value(Array{Value(key), value}));
        at = variableCount();
    } else {
        setVariable(at, value);
    }
    cName = Value(key);
    nPos = Value(at);
}

Value TQuickBrw::Get(const Value& name) {
    // Without a name the current variable is read, the one that the last Add, Get or Set left in
    // nPos.
    long long at = name.isNil() ? number(nPos()) : variableAt(textOf(name));
    if (at == 0) return unknownMessage(className(), upperTrim(name));
    nPos = Value(at);
    cName = aVars().array()[std::size_t(at - 1)].array().at1(1);
    return variable(at);
}

Value TQuickBrw::Set(const Value& name, Value value) {
    long long at = name.isNil() ? number(nPos()) : variableAt(textOf(name));
    if (at == 0) {
        // The error names the message with its underscore, "_TOTAL" for variable TOTAL, so that a
        // failed assignment can be told from a failed read.
        if (!data::isTrue(lAutomatic())) return unknownMessage(className(), "_" + upperTrim(name), Args());
        Add(name, value);
        return value;
    }
    nPos = Value(at);
    setVariable(at, value);
    return value;
}

long long TQuickBrw::GetPos(const Value& name) {
    return variableAt(textOf(name));
}

bool TQuickBrw::IsDef(const Value& name) {
    return variableAt(textOf(name)) > 0;
}

Value TQuickBrw::otherMessage(Symbol* message, Args args) {
    Ref<Object> hold(this);
    const Text name = message->name.trimmed().upper();
    // "_TOTAL" assigns TOTAL, with nil when no argument came. A lone "_" is too short to be an
    // assignment and is looked up as a name.
    if (name.size() > 1 && name[0] == '_')
        return Set(Value(name.substr(1)), args.count() > 0 ? args[0] : Value());
    // Tested before Get so that the error carries the message's arguments.
    if (variableAt(name) == 0) return unknownMessage(className(), name, args);
    return Get(Value(name));
}

// ---- shared ----

long long TQuickBrw::gridRow() const {
    ui::TXBrowse* grid = objectAs<ui::TXBrowse>(oBrw());
    const long long rows = static_cast<long long>(tableRows().size());
    if (!grid || rows == 0) return 0;
    // The grid may still hold a position from a longer list: position 5 over 3 rows answers 3, so
    // callers can index the rows with the result less one.
    return std::clamp(number(grid->nArrayAt.value(), 1), 1LL, rows);
}

Array TQuickBrw::tableRows() const {
    data::TTable* table = objectAs<data::TTable>(oTable());
    return table && table->aDataFill().isArray() ? table->aDataFill().array() : Array{};
}

long long TQuickBrw::fieldOfColumn(const Value& column) const {
    auto* c = column.isObject() ? dynamic_cast<ui::TXBrwColumn*>(column.object()) : nullptr;
    // 0 stands for no field, whether the value is not a column or the column has no number;
    // callers test for less than 1.
    return c ? number(c->nColArray.value()) : 0;
}

long long TQuickBrw::editTypeOf(const Value& column) const {
    auto* c = column.isObject() ? dynamic_cast<ui::TXBrwColumn*>(column.object()) : nullptr;
    if (!c || !aEditType().isArray()) return 0;
    // Matched by field name, so the answer holds even if the columns stand in another order than
    // aEditType. A column that is not listed gets 0.
    const Text field = upperTrim(c->cField.value());
    for (const Value& entry : aEditType().array())
        if (entry.isArray() && upperTrim(entry.array().at1(1)) == field) return number(entry.array().at1(2));
    return 0;
}

Array TQuickBrw::blankRow() const {
    data::TTable* table = objectAs<data::TTable>(oTable());
    Array row;
    if (!table) return row;
    // One value per field in column order, each empty in its own type and size, so that the row
    // can stand among the table's rows.
    for (const Value& c : table->columns()) {
        const Array column = c.array();
        row.append(data::emptyOfColumn(upperTrim(column.at1(data::colType)),
                                       number(column.at1(data::colLength)),
                                       number(column.at1(data::colDecimals))));
    }
    return row;
}

} // namespace lists
