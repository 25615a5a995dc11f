// Creation, members, publication, scripts and the short methods of TDOCGRID, and the small pieces
// its other files share (grid_support.h).
#include "documents/document_grid.h"

#include "data/table.h"
#include "documents/grid_support.h"
#include "documents/settings.h"
#include "script/runner.h"
#include "script/script.h"
#include "script/upcalls.h"

#include <algorithm>
#include <utility>

namespace documents {

using namespace xb;
using namespace grid;

// ---- the shared pieces ----

namespace grid {

// MI supplies the wording for the number; when it is not defined, or answers something other than
// text, the caller's own text is used.
Text message(const Text& text, int number) {
    if (!core::upcall::defined("MI")) return text;
    Value v = call("MI", {Value(text), Value(number)});
    return v.isText() ? v.text() : text;
}

// A script that is not installed yields NIL and no error, so callers test the answer, as
// GRIDGETSIZE does before it replaces aSize.
Value runInstalled(std::string_view script, std::vector<Value> args) {
    if (!script::installationScriptFound(Text(script))) return Value();
    return core::upcall::runScript(script, std::move(args));
}

void showError(const Text& text, const Text& title) {
    core::upcall::showError(text, title);
}

// Text becomes a block only when BLOQUECOD is defined. Otherwise it comes back unchanged, and
// evaluate then answers NIL because it holds no block.
Value compiled(const Value& v) {
    if (v.isText() && core::upcall::defined("BLOQUECOD")) return call("BLOQUECOD", {v});
    return v;
}

Value evaluate(const Value& blockOrText, std::vector<Value> args) {
    Value block = compiled(blockOrText);
    return block.isBlock() ? block.block()(Args(args)) : Value();
}

// Splits at '+' and ',' alike and drops blank pieces: "codigo+ numero,,item" gives CODIGO, NUMERO
// and ITEM.
std::vector<Text> splitNames(const Value& list) {
    std::vector<Text> names;
    Text all = text(list);
    std::size_t from = 0;
    // The loop runs one step past the last character so that the final name, which no separator
    // follows, is added too.
    for (std::size_t i = 0; i <= all.size(); ++i) {
        if (i < all.size() && all[i] != '+' && all[i] != ',') continue;
        Text name = all.substr(from, i - from).trimmed().upper();
        if (!name.empty()) names.push_back(name);
        from = i + 1;
    }
    return names;
}

// Positions count from 1. Anything out of range gives nullptr, so the 0 that GetPosAt answers for
// an unknown field can be passed straight in.
TDocGridCol* columnAt(const TDocGrid& g, long long n) {
    const Array cols = arrayOf(g.aCols());
    if (n < 1 || n > static_cast<long long>(cols.size())) return nullptr;
    return objectAs<TDocGridCol>(cols[std::size_t(n - 1)]);
}

long long columnCount(const TDocGrid& g) {
    return static_cast<long long>(arrayOf(g.aCols()).size());
}

ui::TXBrowse* control(const TDocGrid& g) {
    return objectAs<ui::TXBrowse>(g.oBrw());
}

// The grid's columns and the control's are paired by position alone. The control may be absent or
// hold fewer columns, hence the null answer.
ui::TXBrwColumn* controlColumn(const TDocGrid& g, long long n) {
    ui::TXBrowse* b = control(g);
    return b && n >= 1 && n <= b->columnCount() ? b->column(n) : nullptr;
}

long long rowCount(const TDocGrid& g) {
    return static_cast<long long>(arrayOf(g.aData()).size());
}

// Once a control exists its nArrayAt decides the row, and rowAt_ serves only before that. The
// answer is at least 1 even when there are no rows, so callers still compare it with the row count
// before indexing.
long long currentRow(const TDocGrid& g) {
    if (ui::TXBrowse* b = control(g)) return std::max(1LL, number(b->nArrayAt(), 1));
    return std::max(1LL, g.rowAt_);
}

// The control keeps the rows it shows where they are when the row is among them; a row out of
// view is drawn with as many rows above it as fit, never alone at the top of an empty grid.
void setCurrentRow(TDocGrid& g, long long row) {
    row = std::max(1LL, row);
    g.rowAt_ = row;
    ui::TXBrowse* b = control(g);
    if (!b) return;
    const long long lines = b->RowCount();
    const long long before = std::max(1LL, number(b->nArrayAt(), 1));
    const long long top = std::max(1LL, before - std::clamp(number(b->nRowSel(), 1), 1LL, lines) + 1);
    b->nArrayAt = Value(row);
    b->nRowSel = Value(row >= top && row < top + lines ? row - top + 1 : std::min(row, lines));
}

void showRows(TDocGrid& g) {
    ui::TXBrowse* b = control(g);
    if (!g.aData().isArray()) g.aData = Value(Array{});
    if (!b) return;
    b->aArrayData = g.aData();
    const long long rows = rowCount(g);
    // When rows were removed the control may stand beyond the end, so it is brought back to the
    // last row, or to 1 when none are left.
    if (number(b->nArrayAt(), 1) > rows) b->nArrayAt = Value(std::max(1LL, rows));
    redraw(g);
}

// The control object can still be referenced after its window has gone, so both redraw functions
// check that it is alive first.
void redraw(TDocGrid& g) {
    if (ui::TXBrowse* b = control(g); b && forms::alive(g.oBrw())) b->Refresh(Value(false));
}

void redrawLine(TDocGrid& g) {
    if (ui::TXBrowse* b = control(g); b && forms::alive(g.oBrw())) b->RefreshCurrent();
}

// Builds a block whose body receives the grid itself. The grid is taken from the kept values at
// each call, and the block yields NIL when it is not there.
Value gridBlock(TDocGrid& g, std::function<Value(TDocGrid&, Args)> body, const char* source) {
    return forms::keptBlock(
        [body = std::move(body)](Args a, const forms::Kept& kept) {
            auto* grid = objectAs<TDocGrid>(kept[0]);
            if (!grid) return Value();
            // The body may run code that drops other references to the grid; this one keeps it
            // alive until the body returns.
            Ref<Object> hold(grid);
            return body(*grid, a);
        },
        source, {Value(&g)});
}

Value fieldValue(TDocGrid& g, const Text& field) {
    return g.member(runtime().symbol(field.trimmed().view()));
}

// With loaded on, the value also goes into a second member named with a trailing underscore:
// PRECIO and PRECIO_. A later Set of PRECIO leaves PRECIO_ alone, so the value as loaded can still
// be compared.
void setField(TDocGrid& g, const Text& field, const Value& value, bool loaded) {
    const Text name = field.trimmed();
    g.setMember(runtime().symbol(name.view()), value);
    if (loaded) g.setMember(runtime().symbol((name + "_").view()), value);
}

// Copies row n of aDataQuery, counted from 1, into the grid's members. An n out of range, or an
// entry that is not a row, answers false and changes no member.
bool loadQueryRow(TDocGrid& g, long long n, bool loaded) {
    const Array query = arrayOf(g.aDataQuery());
    if (n < 1 || n > static_cast<long long>(query.size()) || !query[std::size_t(n - 1)].isArray())
        return false;
    const Array row = query[std::size_t(n - 1)].array();
    const Array names = arrayOf(g.aFieldGrid());
    // Values match the names in aFieldGrid by position, so both must keep the same order; the
    // shorter of the two ends the copy.
    for (std::size_t i = 0; i < names.size() && i < row.size(); ++i)
        setField(g, text(names[i]), row[i], loaded);
    return true;
}

void keepQueryAligned(TDocGrid& g) {
    if (!g.aDataQuery().isArray()) {
        g.aDataQuery = Value(Array{});
        return;
    }
    // Resizing this local Array also shortens the one in aDataQuery, because Array copies share
    // their elements. The rest of the file relies on this when it edits a row in place.
    const Array query = g.aDataQuery().array();
    // A new line in edit has no row read yet: the rows read stop before it.
    const long long shown = rowCount(g) - (number(g.nOption()) == 1 ? 1 : 0);
    // The query rows are only cut, never padded: 5 rows shown with nOption 1 leave at most 4. The
    // floor of 0 matters when no row is shown, since -1 as an unsigned size would be enormous.
    if (static_cast<long long>(query.size()) > std::max(0LL, shown))
        query.resize(std::size_t(std::max(0LL, shown)));
}

} // namespace grid

namespace {

// A value in the type of a column (letter C, N, D or L).
Value convertedTo(const Value& v, char type) {
    // A value already of the wanted type is returned untouched; any other is turned into text
    // first and read back from there. Letters not listed, M among them, end as text.
    switch (type) {
    case 'N':
        if (v.isNumber()) return v;
        return call("VAL", {Value(core::asText(v))});
    case 'D':
        if (v.isDate()) return v;
        return call("CTOD", {Value(core::asText(v))});
    case 'L':
        if (v.isLogical()) return v;
        {
            // Only these four spellings count as true, in either case and with blanks around them.
            // Anything else, "1" included, becomes false.
            const Text t = core::asText(v).trimmed().upper();
            return Value(t == ".T." || t == "T" || t == "S" || t == "Y");
        }
    default:
        if (v.isText()) return v;
        return Value(core::asText(v));
    }
}

Value columnObject(TDocGrid& g, long long n) {
    const Array cols = arrayOf(g.aCols());
    return n >= 1 && n <= static_cast<long long>(cols.size()) ? cols[std::size_t(n - 1)] : Value();
}

// An insertion shifts the columns after it, so the positions are all written again rather than
// just the new one.
void numberColumns(TDocGrid& g) {
    for (long long n = 1; n <= columnCount(g); ++n)
        if (TDocGridCol* c = columnAt(g, n)) c->nPos = Value(n);
}

// OPENTABLE(statement, fill) on the grid's connection, without the exclusion filter.
Value openQuery(TDocGrid& g, const Text& sql, bool fill) {
    // lExcluye is a shared setting, not an argument, so it has to be set before the call that
    // opens the table.
    vx::lExcluye.setValue(Value(false));
    return call("OPENTABLE", {Value(sql), Value(fill), g.oDb(), Value(), Value(false)});
}

void writeStatement(const Text& file, const Text& sql) {
    callIf("VXWRITE", {Value(file), Value(sql)});
}

script::TScript* scriptOf(const Value& v) {
    return dynamic_cast<script::TScript*>(v.object());
}

} // namespace

// The grid's own script wins, then the head's, then the SCRPROGRAM setting. The name is in upper
// case because RunScript and otherMessage compare it with the loaded script's program name.
Text TDocGrid::scriptName() {
    Text name = text(cScript()).trimmed();
    if (name.empty()) name = text(memberOf(oHead(), "cScript")).trimmed();
    if (name.empty()) name = text(script::upcall::namedValue("SCRPROGRAM")).trimmed();
    return name.upper();
}

Value TDocGrid::openStructure(const Text& sql) {
    return openQuery(*this, sql, false);
}

Value TDocGrid::queryRows(const Text& sql) {
    return openQuery(*this, sql, true);
}

// ---- creation ----

Value TDocGrid::New(const Value& head, const Value& table, Value linkHead, const Value& linkGrid,
                    const Value& sql, const Value& scope, const Value& orderBy, const Value& dialog) {
    Ref<Object> hold(this);
    oHead = head;
    const Text name = upperTrim(table);
    cTable = Value(name);
    // Without link names the head's cPrimary is used, and the line table is taken to use the same
    // names. Prepare later pairs the two lists by position, so CODIGO+NUMERO needs its line fields
    // in that same order.
    if (linkHead.isNil()) linkHead = memberOf(head, "cPrimary");
    cLinkHead = Value(text(linkHead).trimmed());
    cLinkGrid = Value(linkGrid.isNil() ? text(cLinkHead()) : text(linkGrid).trimmed());
    const Text statement = text(sql).trimmed().empty() ? "SELECT * FROM "_t + name : text(sql);
    cSql = Value(statement);
    // oGrid is made public here, before the table is opened, so code run from then on can reach
    // the grid by that name.
    runtime().declarePublic(runtime().symbol("oGrid"));
    runtime().assign(runtime().symbol("oGrid"), Value(this));
    oDb = memberOf(head, "oDb");

    // A bare field name becomes an ORDER BY clause.
    Text order = text(orderBy);
    // The clause starts with a blank so that it can be joined to a statement. Text that already
    // contains ORDER BY, in any case, gets only the blank; a blank order stays empty.
    if (!order.trimmed().empty()) {
        order = " "_t + order;
        if (order.upper().find("ORDER BY") == Text::npos) order = " ORDER BY "_t + order;
    } else {
        order = Text();
    }
    cOrderBy = Value(order);
    cScope = Value(text(scope));
    oDlg = dialog.isObject() ? dialog : memberOf(head, "oDlg");

    nOption = Value(0);
    aData = Value(Array{});
    aSize = Value(Array{Value(60), Value(10), Value(400), Value(200)});
    aBtnSize = Value(Array{Value(16), Value(16)});
    nBtnWidth = memberOf(head, "nBtnWidth");
    nBtnHeight = memberOf(head, "nBtnHeight");
    nCuerpo = memberOf(head, "nCuerpo");
    nBtnStyle = memberOf(head, "nBtnStyle").isNumber() ? memberOf(head, "nBtnStyle") : Value(1);
    // The shared colours are copied before the header and footer pairs below, which read nGris
    // back from the grid.
    nGris = vx::nGris.get();
    nClrPane1 = vx::nClrPane1.get();
    nClrPane2 = vx::nClrPane2.get();
    bClrHeader = Value(Array{Value(), nGris()});
    bClrFooter = Value(Array{Value(), nGris()});
    cClrText = Value(Text());
    // The block reads nClrText at each call, so a colour assigned later takes effect without
    // building a new block.
    bClrText = gridBlock(
        *this, [](TDocGrid& g, Args) { return g.nClrText(); }, "{|| oGrid:nClrText }");
    bChange = gridBlock(
        *this, [](TDocGrid&, Args) { return Value(true); }, "{|| .T. }");
    cIncluir = Value(message("Incluir", 601));
    cModificar = Value(message("Modificar", 603));
    cConsular = Value(message("Consular", 602));
    cEliminar = Value(message("Eliminar", 604));
    cRegistro = Value(message("Registro", 613));
    cFieldChar = Value(Text());
    cKeyAudita = Value(Text());
    cDataAudita = Value(Text());
    cDataHead = Value(Text());
    cPrimary = Value(Text());
    cItem = Value(Text());
    cWhere = Value(Text());
    cLoad = Value(Text());
    cTotal = Value(Text());
    cPreSave = Value(Text());
    cPostSave = Value(Text());
    cPostDelete = Value(Text());
    cDelete = Value(Text());
    cPrint = Value(Text());
    cFieldFile = Value(Text());
    cDeleteUpdate = Value(Text());
    aLineBack = Value(Array{});
    setOwn(runtime().symbol("lIfDef"), Value(false));
    setOwn(runtime().symbol("cFileSound"), Value(Text("SOUNDS\\msgerror.wav")));
    setOwn(runtime().symbol("cWhereRecord"), Value(Text()));

    // The line table's structure, read once.
    Value structure = openStructure(statement);
    // The file takes the table name as the caller gave it, since cTable may be replaced just below
    // by the name the opened table reports.
    writeStatement("TEMP\\GRID"_t + name + "_.SQL", statement);
    auto* t = dynamic_cast<data::TTable*>(structure.object());
    // The name the opened table reports takes precedence, and the four rights below are asked for
    // that name.
    if (t && !t->cTable().trimmed().empty()) cTable = Value(t->cTable().trimmed().upper());
    const Text tableName = text(cTable());
    auto right = [&](const char* function) {
        // The fallback is true, so an operation stays allowed unless its function answers
        // otherwise.
        return Value(isTrue(callIf(function, {Value(tableName)}), true));
    };
    lInc = right("ISTABINC");
    lMod = right("ISTABMOD");
    lEli = right("ISTABELI");
    lCon = right("ISTABCON");

    Array names, fields;
    Text chars;
    if (t) {
        const Array columns = t->columns();
        const Array buffers = t->buffers();
        // Columns and buffers run in parallel: entry i of buffers holds the empty value of column
        // i. Where it has none, CTOEMPTY makes one from the type and length.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Array column = arrayOf(columns[i]);
            const Text field = upperTrim(column.at1(data::colName));
            const Array buffer = i < buffers.size() ? arrayOf(buffers[i]) : Array{};
            Value empty = buffer.at1(data::bufEmpty);
            if (empty.isNil())
                empty =
                    call("CTOEMPTY", {Value(Text()), column.at1(data::colType), column.at1(data::colLength)});
            // Passing true creates both members of the field, with and without the underscore, so
            // both exist before any line is loaded.
            setField(*this, field, empty, true);
            names.append(Value(field));
            // Each column description is copied, so replacing an element in aFields leaves the
            // table's own description as it was.
            fields.append(Value(column.shallowCopy()));
            if (upperTrim(column.at1(data::colType)) == "C") chars += (chars.empty() ? " "_t : ","_t) + field;
        }
        // The table is ended here, once its structure has been copied; oTable below keeps the
        // ended object.
        t->End(false);
    }
    aFieldGrid = Value(names);
    aFields = Value(fields);
    cFieldChar = Value(chars);
    oTable = structure;
    defaultButtons();
    return Value(this);
}

// ---- columns ----

Value TDocGrid::AddCol(const Value& field, Value nameAs, const Value& pos) {
    Ref<Object> hold(this);
    Value column = send(call("TDOCGRIDCOL"), "New", {field, std::move(nameAs), Value(this)});
    Array cols = arrayOf(aCols());
    // When aCols held no array, cols is a new one that the grid does not own yet. It must be
    // stored before the insertion or the column would be lost.
    if (!aCols().isArray()) aCols = Value(cols);
    const long long at = number(pos);
    // A position inside the list inserts before the column there: 2 among three columns puts the
    // new one second. Position 0, NIL or one past the end appends, and only then does the field
    // join cSqlData.
    if (at >= 1 && at <= static_cast<long long>(cols.size())) {
        cols.items().insert(cols.items().begin() + (at - 1), column);
    } else {
        cols.append(column);
        const Text list = text(cSqlData());
        cSqlData = Value(list + (list.empty() ? ""_t : ","_t) + upperTrim(field));
    }
    // Both steps follow either path: the numbers in nPos and the stored total width would
    // otherwise describe the list without the new column.
    numberColumns(*this);
    GetTotalWidth();
    return column;
}

Value TDocGrid::InsertCol(const Value& field, Value nameAs, const Value& pos, const Value& after) {
    // A field that already has a column is not added twice; the existing column is returned and
    // the position asked for is ignored.
    const long long existing = number(GetPosAt(field));
    if (existing > 0) return columnObject(*this, existing);
    long long at = number(pos);
    // The field named in after counts only when no position was given. If it has no column, the
    // new one goes to the end.
    if (at < 1 && after.isText()) {
        const long long previous = number(GetPosAt(after));
        if (previous > 0) at = previous + 1;
    }
    // After the third of three columns the position is 4, beyond the list, so it becomes 0 and
    // AddCol appends.
    if (at > columnCount(*this)) at = 0;
    return AddCol(field, std::move(nameAs), at > 0 ? Value(at) : Value());
}

Value TDocGrid::GetCol(const Value& field, const Value& showMessage) {
    const Text name = upperTrim(field);
    // The first column whose name begins with the text is taken, so COD finds CODIGO, whereas
    // GetPosAt needs the whole name. A blank name is kept out because every name begins with it.
    for (long long n = 1; n <= columnCount(*this) && !name.empty(); ++n) {
        TDocGridCol* c = columnAt(*this, n);
        if (c && upperTrim(c->cField()).startsWith(name.view())) {
            // Insertions can change which control column stands at this position, so the pairing
            // is renewed at each lookup.
            if (ui::TXBrwColumn* cc = controlColumn(*this, n)) c->oCol = Value(cc);
            return columnObject(*this, n);
        }
    }
    // The message appears by default; callers that merely probe for a column pass false.
    if (isTrue(showMessage, true)) showError("Campo "_t + name + " no Existe");
    return Value();
}

Value TDocGrid::GetPosAt(const Value& field) {
    const Text name = upperTrim(field);
    for (long long n = 1; n <= columnCount(*this); ++n)
        if (TDocGridCol* c = columnAt(*this, n); c && upperTrim(c->cField()) == name) return Value(n);
    return Value(0);
}

// Answers the position even without a control, and 0 for an unknown field. GoNextCol compares this
// answer with the column it wants and selects that column itself when they differ.
Value TDocGrid::SetColPos(const Value& field) {
    const long long n = number(GetPosAt(field));
    if (n > 0)
        if (ui::TXBrowse* b = control(*this)) b->SelectCol(n);
    return Value(n);
}

// This is the position in the line table's structure, not among the grid's columns, and the
// beginning of a name is enough to match.
Value TDocGrid::FieldPos(const Value& field) {
    const Text name = upperTrim(field);
    const Array fields = arrayOf(aFields());
    for (std::size_t i = 0; i < fields.size() && !name.empty(); ++i)
        if (upperTrim(arrayOf(fields[i]).at1(1)).startsWith(name.view()))
            return Value(static_cast<long long>(i + 1));
    return Value(0);
}

// ---- members ----

Value TDocGrid::Set(const Value& name, Value value, const Value& cell) {
    Ref<Object> hold(this);
    const Text field = upperTrim(name);
    if (field.empty()) return value;
    // The member is set whatever follows. Without cell on, that is all: no type check, no change
    // to the row and no redraw, which is how validation stores a value still being tried.
    setMember(runtime().symbol(field.view()), value);
    if (!isTrue(cell)) return value;
    const long long n = number(GetPosAt(Value(field)));
    TDocGridCol* c = columnAt(*this, n);
    if (!c) return value;
    const Text type = upperTrim(c->cType());
    // A column without a type accepts anything, NIL is accepted by all of them, and an M column
    // also takes text.
    if (!type.empty() && !value.isNil() && value.typeLetter() != type[0] &&
        !(type[0] == 'M' && value.isText())) {
        showError("Tipo de Dato Incorrecto "_t + core::asText(value) + " En Campo " + field);
        // The value is converted, not refused: the text "12" for an N column shows the message and
        // is stored as 12. The member is written again because it already holds the unconverted
        // value.
        value = convertedTo(value, type[0]);
        setMember(runtime().symbol(field.view()), value);
    }
    c->uValue = value;
    const Array rows = arrayOf(aData());
    const long long row = currentRow(*this);
    if (row >= 1 && row <= static_cast<long long>(rows.size()) && rows[std::size_t(row - 1)].isArray()) {
        // The row shares its elements with aData, so this assignment changes the grid's data
        // without storing the row back.
        Array line = rows[std::size_t(row - 1)].array();
        if (n <= static_cast<long long>(line.size())) line[std::size_t(n - 1)] = value;
    }
    redrawLine(*this);
    return value;
}

Value TDocGrid::Get(const Value& name) {
    return member(runtime().symbol(upperTrim(name).view()));
}

Value TDocGrid::SetV(const Value& name, Value value) {
    // The name given is that of a member holding the real field name. If CAMPO holds "PRECIO",
    // SetV("CAMPO", 5) puts 5 in PRECIO and leaves CAMPO as it was; GetV reads through the same
    // way.
    const Value target = Get(name);
    return Set(target, std::move(value), Value());
}

Value TDocGrid::GetV(const Value& name) {
    return Get(Get(name));
}

Value TDocGrid::IsDef(const Value& name) {
    const Text n = upperTrim(name);
    return Value(!n.empty() && hasMember(runtime().symbol(n.view())));
}

Value TDocGrid::Replace(const Value& field, Value value, const Value& set) {
    // On its own this writes just the cell of the current row, with no type check and no redraw.
    // With set on, Set follows and also updates the member and the column's uValue, converting if
    // needed.
    const long long n = number(GetPosAt(field));
    const Array rows = arrayOf(aData());
    const long long row = currentRow(*this);
    if (n > 0 && row <= static_cast<long long>(rows.size()) && rows[std::size_t(row - 1)].isArray()) {
        Array line = rows[std::size_t(row - 1)].array();
        if (n <= static_cast<long long>(line.size())) line[std::size_t(n - 1)] = value;
    }
    if (isTrue(set)) Set(field, value, Value(true));
    return value;
}

// ---- sizes, fonts and colours ----

Value TDocGrid::GetTotalWidth() {
    // The sum is stored, and CalcWidth reads the stored figure, so a width changed directly on a
    // column counts only after this runs again.
    long long total = 0;
    for (long long n = 1; n <= columnCount(*this); ++n)
        if (TDocGridCol* c = columnAt(*this, n)) total += number(c->nWidth());
    nTotalWidth = Value(total);
    return nTotalWidth();
}

Value TDocGrid::CalcWidth(const Value& a, const Value& b) {
    // Width left over, with one unit allowed per column. For a width of 400, margin 20, 4 columns,
    // a 30, b 10 and columns totalling 300: 400 - 24 - 40 - 300 = 36.
    const long long width = number(arrayOf(aSize()).at1(3));
    // Worked out in floating point: no width a script gives can overflow it.
    return Value(Value::wholePart(double(width) - (double(number(nMargin())) + double(columnCount(*this))) -
                                  (double(number(a)) + double(number(b))) - double(number(nTotalWidth()))));
}

Value TDocGrid::SetSize() {
    const Array size = arrayOf(aSize());
    if (oBrw().isObject())
        sendIf(oBrw(), "Move", {size.at1(1), size.at1(2), size.at1(3), size.at1(4), Value(true)});
    return Value(true);
}

Value TDocGrid::GRIDGETSIZE(Args args) {
    // The script receives the grid first and then the caller's arguments, read through any
    // references. Only an array answer replaces aSize.
    std::vector<Value> all{Value(this)};
    for (const Value& v : args)
        all.push_back(v.deref());
    Value size = runInstalled("GRIDGETSIZE", all);
    if (size.isArray()) aSize = size;
    return aSize();
}

Value TDocGrid::SetScope(const Value& scope, Value option) {
    cScope = Value(text(scope));
    if (option.isNil()) option = memberOf(oHead(), "nOption");
    return NewJob(option, Value(true));
}

Value TDocGrid::SetScript(const Value& script) {
    // A blank name leaves cScript alone, so SetScript(NIL) simply loads whatever scriptName finds
    // at the moment.
    if (script.isText() && !script.text().trimmed().empty()) cScript = Value(script.text().trimmed().upper());
    const Text name = scriptName();
    if (name.empty()) return Value();
    Value s = callIf("GETRUNSCRIP", {Value(name)});
    // Only a real script object is stored. When loading fails the earlier one stays in oScript,
    // which is why callers compare its program name or look for the function before running it.
    if (scriptOf(s)) oScript = s;
    return oScript();
}

Value TDocGrid::SetFontHead(Value font) {
    oFontH = font;
    return font;
}

Value TDocGrid::SetFontFooter(Value font) {
    oFontF = font;
    return font;
}

Value TDocGrid::SetColorHead(const Value& clrText, const Value& clrPane, const Value& font) {
    // The font reaches only the control columns that exist at this moment, while the colours are
    // kept in the grid.
    if (font.isObject())
        for (long long n = 1; n <= columnCount(*this); ++n)
            if (ui::TXBrwColumn* cc = controlColumn(*this, n)) cc->oHeaderFont = font;
    nClrTextH = clrText;
    nClrPaneH = clrPane;
    bClrHeader = Value(Array{clrText, clrPane});
    return Value(true);
}

// ---- publication and scripts ----

Value TDocGrid::Prepare() {
    Ref<Object> hold(this);
    // Copies the head's link values into the line's fields, pairing names by position; a name
    // without a partner is ignored.
    const std::vector<Text> heads = splitNames(cLinkHead()), lines = splitNames(cLinkGrid());
    for (std::size_t i = 0; i < heads.size() && i < lines.size(); ++i)
        setField(*this, lines[i], memberOf(oHead(), std::string_view(heads[i].view())));
    cDataHead = Value(Text());
    auto publish = [](const char* name, const Value& v) {
        runtime().declarePublic(runtime().symbol(name));
        runtime().assign(runtime().symbol(name), v);
    };
    // These variables are shared by the whole program. With several grids they point to the one
    // prepared last, so Prepare must run just before any script that reads them.
    publish("oGrid", Value(this));
    publish("oHead", oHead());
    publish("oDoc", oHead());
    const Text varName = text(memberOf(oHead(), "cVarName")).trimmed();
    if (!varName.empty()) publish(varName.str().c_str(), oHead());
    return Value(true);
}

Value TDocGrid::RunScript(const Value& function, Value second, Value third) {
    Ref<Object> hold(this);
    const Text name = upperTrim(function);
    // No function configured counts as success, so Print with an empty cPrint does nothing and
    // answers true.
    if (name.empty()) return Value(true);
    Prepare();
    // The script is loaded again when the name now in force differs from the loaded program, for
    // instance after cScript was changed.
    if (!scriptOf(oScript()) || text(memberOf(oScript(), "cProgram")).trimmed().upper() != scriptName())
        SetScript(Value());
    script::TScript* s = scriptOf(oScript());
    if (!s || !s->IsFunction(name)) {
        Mensaje(Value("Función : "_t + name + " No Existe en " + scriptName()));
        return Value();
    }
    // The script may replace oScript while it runs; this reference keeps the running one alive.
    // Its error text is cleared first so that an old error is not shown for this call.
    Ref<script::TScript> running(s);
    running->cError = Text();
    std::vector<Value> callArgs{Value(name), Value(this), std::move(second), std::move(third)};
    Value result = script::TScript::Run(*running, Args(callArgs));
    if (!running->cError().empty()) showError(running->cError(), scriptName() + "FUNCTION " + name);
    return result;
}

Value TDocGrid::Mensaje(const Value& text) {
    showError(core::asText(text), Text());
    return Value(true);
}

Value TDocGrid::MensajeErr(Value text, Value title) {
    // The column's validation clears this flag at its start and tests it at the end, so a message
    // shown here keeps the column's own cMsgValid from appearing as well.
    lMsgError = Value(true);
    return runInstalled("XSCGMSGERR", {oBrw(), std::move(text), std::move(title)});
}

Value TDocGrid::Print() {
    return RunScript(cPrint(), Value(), Value());
}

Value TDocGrid::View() {
    return RunScript(cView(), Value(), Value());
}

Value TDocGrid::SwapLineUp() {
    Prepare();
    return runInstalled("GRIDSWAPLINE", {Value(this), Value(true)});
}

Value TDocGrid::SwapLineDown() {
    Prepare();
    return runInstalled("GRIDSWAPLINE", {Value(this), Value(false)});
}

Value TDocGrid::GridRefresca() {
    Prepare();
    return runInstalled("GRIDREFRESCA", {Value(this)});
}

Value TDocGrid::RestorePar() {
    Prepare();
    return runInstalled("GRIDRESTORE", {Value(this)});
}

Value TDocGrid::Inspect() {
    return runInstalled("INSPECT", {Value(this)});
}

Value TDocGrid::BRWREFRESCAR() {
    redraw(*this);
    return Value(true);
}

Value TDocGrid::WBrowse() {
    return callIf("VIEWARRAY", {aFields(), Value(text(cTable()))});
}

Value TDocGrid::COUNT(const Value& fields) {
    return call("COUNT", {cTable(), GetWhere(fields, Value()), oDb()});
}

Value TDocGrid::SetFocus() {
    return Value(true);
}

Value TDocGrid::HandleEvent(Args) {
    return Value(true);
}

Value TDocGrid::End() {
    Ref<Object> hold(this);
    for (const Value& row : arrayOf(aBtn()))
        if (Value button = arrayOf(row).at1(1); button.isObject()) sendIf(button, "End");
    // Emptying the list after ending the buttons means that a second End finds none to end again.
    aBtn = Value(Array{});
    for (long long n = 1; n <= columnCount(*this); ++n)
        if (ui::TXBrwColumn* cc = controlColumn(*this, n)) {
            if (cc->oBtnElip().isObject()) sendIf(cc->oBtnElip(), "End");
            if (cc->oBtnList().isObject()) sendIf(cc->oBtnList(), "End");
        }
    // The mark is set before TDOCGRIDEND runs, so that script already sees the grid as ended.
    lEnd = Value(true);
    runInstalled("TDOCGRIDEND", {Value(this)});
    return Value(true);
}

Value TDocGrid::otherMessage(Symbol* message, Args args) {
    Ref<Object> hold(this);
    const Text name = message->name.trimmed().upper();
    // An unknown message is tried as an assignment, then as a member of the grid's own, and only
    // then as a script function. Prepare comes after the first two, so plain member access
    // publishes nothing.
    if (auto v = assignment(message, args)) return *v;
    if (auto v = ownMemberMessage(message, args)) return *v;
    Prepare();
    script::TScript* s = scriptOf(oScript());
    if (!s || text(memberOf(oScript(), "cProgram")).trimmed().upper() != scriptName()) {
        SetScript(Value());
        s = scriptOf(oScript());
    }
    if (s && s->IsFunction(name)) {
        Ref<script::TScript> running(s);
        running->lNoError = !isTrue(lMsgError());
        // Unlike RunScript, the grid is not passed as an argument here; the function finds it in
        // the public oGrid. At most 11 arguments go through, and any beyond that are dropped.
        std::vector<Value> callArgs{Value(name)};
        for (std::size_t i = 0; i < args.count() && i < 11; ++i)
            callArgs.push_back(args.raw(i));
        Value result = script::TScript::Run(*running, Args(callArgs));
        // The function may have moved the focus or closed the window, so focus returns to the
        // control only if it is still alive.
        if (oBrw().isObject() && forms::alive(oBrw())) sendIf(oBrw(), "SetFocus");
        return result;
    }
    const Text stack = core::upcall::defined("GETPROCE") ? core::asText(core::upcall::callStack()) : Text();
    showError("REQUIERE COMPILAR "_t + scriptName() + "\r\nSCRIPT" + text(cScript()) + "\r\nFunción "_t +
                  name + " no Existe Clase:" + "TDOCGRID" + "\r\n" + stack,
              Text());
    return Value(false);
}

} // namespace documents
