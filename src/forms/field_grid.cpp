// The field grid's rows: the definition file read (or the dictionary's fields), the edit types,
// and the rows kept in step with the form's members. The grid itself is in field_grid_cells.cpp.
#include "forms/field_grid.h"

#include "core/conversions.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/cursor_columns.h"
#include "data/dictionary.h"
#include "forms/edit_form.h"
#include "forms/field_grid_rows.h"
#include "forms/kept_block.h"
#include "forms/settings.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "platform/xbase/convert.h"
#include "script/runner.h"

#include <utility>

namespace forms {

using namespace xb;
using namespace fieldgrid;

namespace fieldgrid {

long long number(const Value& v, long long fallback) {
    return v.isNumber() ? v.integer() : fallback;
}

Value constant(const Value& answer, const char* text) {
    return keptBlock([](Args, const Kept& kept) { return kept[0]; }, text, {answer});
}

Value shownLogical(const Value& v) {
    return Value(Text(v.isLogical() && v.logical() ? "Si" : "No"));
}

Text errorText(const Value& error) {
    Value message = callIfDefined("ERRORMESSAGE", {error});
    if (message.isText() && !message.text().trimmed().empty()) return message.text();
    return textOf(memberOf(error, "description"));
}

void showExpressionError(const Text& field, const Text& expression, const Value& error) {
    callIfDefined("MENSAJEERR",
                  {Value("Campo : "_t + field + "\r\n" + expression + "\r\n" + errorText(error)),
                   Value("Error de Sintaxis "_t)});
}

Value compiled(const Text& code) {
    Value block, caught;
    quietly([&] { block = callIfDefined("BLOQUECOD", {Value(code)}); }, &caught);
    return block.isBlock() ? block : Value();
}

Text replaced(const Text& text, std::string_view what, std::string_view with) {
    std::string s(text.view());
    for (std::size_t at = 0; (at = s.find(what, at)) != std::string::npos; at += with.size())
        s.replace(at, what.size(), with);
    return Text(s);
}

} // namespace fieldgrid

namespace {

// The definitions read so far, one entry each: {file name, rows, rows as read, grid}.
struct Definitions {
    Array entries;
};
Array& cache() {
    return runtimeState<Definitions>().entries;
}
void remember(TXScroll& grid) {
    cache().append(Value(Array{grid.cFileScg(), grid.aData(), grid.aDataOrg(), Value(&grid)}));
}

Array split(std::string_view text, char separator) {
    Array parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.append(Value(Text(text.substr(0, at))));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

Text withoutFolder(const Text& name) {
    const std::size_t slash = name.view().find_last_of("\\/:");
    return slash == std::string_view::npos ? name : Text(name.view().substr(slash + 1));
}

bool fileThere(const Text& path) {
    return isTrue(call("FILE", {Value(path)}));
}

// The definition's text: from the packed store when the installation uses it, else from the file,
// else from the installation's file table.
Text definitionText(const Text& path, const Text& name) {
    if (script::packedStoreOn()) {
        if (isTrue(call("ISFILESTD", {Value(path), Value(false)})))
            return textOf(call("GETFILESTD", {Value(path)}));
        return Text();
    }
    if (fileThere(path)) return textOf(call("MEMOREAD", {Value(path)}));
    return data::fileTableText(name).trimmed();
}

} // namespace

// --- the form's members ---

bool TXScroll::formHas(const Text& field) {
    if (field.empty()) return false;
    if (auto* form = dynamic_cast<OwnMembers*>(oForm().object()))
        return form->hasMember(runtime().symbol(field.view()));
    return isTrue(sendIf(oForm(), "IsDef", {Value(field)}));
}

Value TXScroll::formMember(const Text& field) {
    if (auto* form = dynamic_cast<OwnMembers*>(oForm().object()))
        return form->member(runtime().symbol(field.view()));
    return oForm().isObject() && formHas(field) ? send(oForm(), field.view()) : Value();
}

void TXScroll::setFormMember(const Text& field, const Value& v) {
    if (field.empty() || !oForm().isObject()) return;
    if (auto* form = dynamic_cast<OwnMembers*>(oForm().object()))
        form->setMember(runtime().symbol(field.view()), v);
    else
        send(oForm(), "_" + field.str(), {v});
}

long long TXScroll::state() {
    if (auto* form = dynamic_cast<VxEdit*>(oForm().object())) return form->option();
    return number(memberOf(oForm(), "nOption"));
}

// --- rows ---

Array TXScroll::row(long long at) {
    const Value rows = aData();
    if (!rows.isArray() || at < 1 || at > static_cast<long long>(rows.array().size())) return Array{};
    const Value r = rows.array()[std::size_t(at - 1)];
    return r.isArray() ? r.array() : Array{};
}

void TXScroll::setCell(long long at, std::size_t slot, const Value& v) {
    Array r = row(at);
    if (r.size() < slot) return;
    r[slot - 1] = v;
}

long long TXScroll::rowOf(const Value& field) {
    const Text wanted = textOf(field).trimmed().upper();
    if (wanted.empty() || !aData().isArray()) return 0;
    const Array rows = aData().array();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].isArray() && textOf(rows[i].array().at1(sField)).trimmed().upper() == wanted)
            return static_cast<long long>(i) + 1;
    return 0;
}

long long TXScroll::current() {
    return std::max(1LL, number(memberOf(grid(), "nArrayAt"), 1));
}

void TXScroll::showRow(long long at, const Value& value, const Value& reference) {
    if (!aView().isArray() || at < 1 || at > static_cast<long long>(aView().array().size())) return;
    const Value shown = aView().array()[std::size_t(at - 1)];
    if (!shown.isArray() || shown.array().size() < 3) return;
    shown.array()[1] = value.isLogical() ? shownLogical(value) : value;
    if (!reference.isNil()) shown.array()[2] = reference;
}

// The edit type: "GET" an entry, "COMBOBOX" a list of the field's options (an entry when it has
// none), "GETBUTTON" an entry with a lookup; a logical value a Si/No list; read-only when the user
// may not touch the field in the form's state. A combo's value is mapped onto its options.
long long TXScroll::editTypeOf(const Array& line, const Text& control, Value& value) {
    const Text field = textOf(line.at1(sField));
    long long type = 1;
    if (control == "COMBOBOX") {
        Value options = call("GETOPTIONS", {cTable(), Value(field)});
        if (options.isArray() && !options.array().empty()) {
            type = 2;
            value = Value(
                textOf(call("SAYOPTIONS", {cTable(), Value(field), value, Value(), options})).trimmed());
        }
    } else if (control == "GETBUTTON") {
        type = 5;
    }
    if (value.isLogical()) type = 2;
    if (!isTrue(call("ACCESSFIELD", {cTable(), Value(field), Value(state())}))) type = 0;
    return type;
}

// --- loading ---

// The dictionary's fields of the table, as plain entries.
Array TXScroll::dictionaryRows() {
    Text sql = "SELECT * FROM VXCAMPOS WHERE CAM_TABLE "_t + textOf(call("GETWHERE", {cTable()}));
    Array excluded;
    for (const Value& name : split(textOf(cExcluye()).view(), ','))
        if (!textOf(name).trimmed().empty()) excluded.append(Value(textOf(name).trimmed().upper()));
    if (!excluded.empty())
        sql = sql + " AND NOT " + textOf(call("GETWHEREOR", {Value(Text("CAM_NAME")), Value(excluded)}));
    cSql = Value(sql);
    Array rows;
    Value config = data::openDataSource(textOf(core::cDsnConfig.value()));
    if (!config.isObject()) return rows;
    auto read = data::namedRowsOf(config, sql);
    if (!read) return rows;
    for (const Value& r : read->rows) {
        if (!r.isArray()) continue;
        const Array f = r.array();
        const Text field = core::asText(read->get(f, "CAM_NAME")).trimmed().upper();
        const Value length = read->get(f, "CAM_LEN"), decimals = read->get(f, "CAM_DEC");
        Value empty = data::emptyOfColumn(core::asText(read->get(f, "CAM_TYPE")).trimmed().upper(),
                                          length.isNumber() ? length.integer() : 10,
                                          decimals.isNumber() ? decimals.integer() : 0);
        Array line(sCount);
        line[sField - 1] = Value(field);
        line[sLabel - 1] = Value(core::asText(read->get(f, "CAM_DESCRI")).trimmedRight());
        line[sValue - 1] = empty;
        line[sType - 1] = Value(1);
        line[sWhen - 1] = constant(Value(true), "{|| .T. }");
        line[sValid - 1] = constant(Value(true), "{|| .T. }");
        line[sRefer - 1] = constant(Value(Text()), "{|| \"\" }");
        line[sAction - 1] = constant(Value(true), "{|| .T. }");
        line[sUsed - 1] = Value(true);
        line[sPicture - 1] = Value(Text());
        line[sMessage - 1] = Value(Text());
        rows.append(Value(line));
    }
    return rows;
}

// The lines of a definition: a line with fewer than ten columns, or naming a field the form
// lacks, is dropped (the field listed in aMsgErr); so is one not marked used.
void TXScroll::readDefinition(const Text& text) {
    const Text table = textOf(cTable());
    Array used;
    for (const Value& line : split(replaced(text, "\r", "").view(), '\n')) {
        if (textOf(line).empty()) continue;
        Array cols = split(line.text().view(), '\t');
        const Text field = textOf(cols.at1(sField)).trimmed().upper();
        if (!formHas(field)) {
            aMsgErr().array().append(Value(
                Array{Value("Campo "_t + field + " no Existe en Tabla " + table + ",XSCROLLGet:LoadValues"),
                      Value(Text("TABLE"))}));
            continue;
        }
        if (cols.size() < 10) continue;
        while (cols.size() < sCount)
            cols.append(Value(Text()));
        cols[sField - 1] = Value(field);
        Text label = textOf(cols.at1(sLabel));
        if (label.find('{') != Text::npos) {
            Value expanded = callIfDefined("GETFROMVAR", {Value(label)});
            if (expanded.isText()) label = expanded.text();
        }
        cols[sLabel - 1] = Value(label);
        for (std::size_t c = sValue; c <= sAction; ++c)
            cols[c - 1] = Value(replaced(textOf(cols.at1(c)), "\x08", c <= sValid ? "\r\n" : ""));
        cols[sUsed - 1] = Value(textOf(cols.at1(sUsed)).trimmed() == "T");
        const Text flag = textOf(cols.at1(sFlag)).trimmed();
        cols[sFlag - 1] = Value(flag.empty() || flag == "T");
        if (isTrue(cols.at1(sUsed))) used.append(Value(cols));
    }
    aData = Value(used);
    aDataOrg = Value(used.deepCopy());
}

// The control type a field's line had as read. The rows may since have been filtered or
// reordered (SCROLLGETCHK), so the field's name finds it, not the row's position.
Text TXScroll::controlAsRead(const Text& field) {
    const Value original = aDataOrg();
    if (!original.isArray()) return Text();
    for (const Value& line : original.array())
        if (line.isArray() && textOf(line.array().at1(sField)).trimmed().upper() == field.trimmed().upper())
            return textOf(line.array().at1(sValue));
    return Text();
}

void TXScroll::prepareRows() {
    Array types, controls;
    const Array rows = aData().array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isArray()) continue;
        Array r = rows[i].array();
        const Text field = textOf(r.at1(sField));
        cField = Value(field);
        if (!formHas(field)) {
            lFieldNotFound = Value(true);
            aMsgErr().array().append(Value(Array{Value("Campo "_t + field + " no Existe en Tabla " +
                                                       textOf(cTable()) + ",XSCROLLGet:LoadValues"),
                                                 Value(Text("TABLE"))}));
            continue;
        }
        Value value = formMember(field);
        Text control = r.at1(sValue).isText() ? textOf(r.at1(sValue)) : controlAsRead(field);
        control = control.trimmed().upper();
        const long long type = editTypeOf(r, control, value);
        r[sValue - 1] = value;
        r[sType - 1] = Value(type);
        types.append(Value(type));
        controls.append(Value(control));

        auto code = [&](std::size_t slot, const char* fallback) {
            const Text t = textOf(r.at1(slot)).trimmed();
            return t.empty() ? Text(fallback) : replaced(replaced(t, "\r\n", " "), "\n", " ");
        };
        cWhen = Value(code(sWhen, ".T."));
        cValid = Value(code(sValid, ".T."));
        cRefere = Value(code(sRefer, "\"\""));
        cAction = Value(code(sAction, ".T."));
        const Value when = compiled(cWhen().text()), valid = compiled(cValid().text()),
                    refer = compiled(cRefere().text()), action = compiled(cAction().text());
        r[sWhen - 1] = when.isBlock() ? when : constant(Value(true), "{|| .T. }");
        r[sValid - 1] = valid.isBlock() ? valid : constant(Value(true), "{|| .T. }");
        r[sRefer - 1] =
            refer.isBlock() ? refer : constant(Value("Error de Sintaxis"_t), "{|| \"Error de Sintaxis\" }");
        r[sAction - 1] = action.isBlock()
                             ? action
                             : Value(Block::native(
                                   [](Args) {
                                       core::upcall::messageBox("MSGSTOP", "Error de Sintaxis"_t, "ACTION"_t);
                                       return Value();
                                   },
                                   "{|| MsgStop( \"Error de Sintaxis\", \"ACTION\" ) }"));
        r[sPicture - 1] = Value(textOf(r.at1(sPicture)).trimmed());
        const Text error = textOf(r.at1(sError));
        r[sError - 1] =
            Value(error.trimmed().empty() ? "Valor Incorrecto para: \r\n"_t + textOf(r.at1(sLabel))
                                          : textOf(r.at1(sLabel)) + "\r\n" + error);
    }
    aEditType = Value(types);
    aEditTypeC = Value(controls);
}

bool TXScroll::LoadValues(const Value&) {
    const Text folder = textOf(vx::cPathEdt.value());
    const Text name = withoutFolder(textOf(cFileScg())).upper();
    Text path = replaced(folder + name, "\\\\", "\\");
    if (number(vx::nLang.value(), 3) != 3) {
        const Text local = replaced(folder + textOf(vx::cLanguage.value()) + "\\" + name, "\\\\", "\\");
        if (fileThere(local)) {
            path = local;
            cFileLang = Value(local);
        }
    }
    if (name.empty()) return false;
    if (!aData().isArray() || aData().array().empty()) {
        const Text text = definitionText(path, name);
        if (text.empty()) return false;
        readDefinition(text);
    }
    prepareRows();
    core::lCallar.setValue(Value(false));
    remember(*this);
    Value checked = script::runInstallationScript("SCROLLGETCHK", {Value(this)});
    if (checked.isArray()) aData = checked;
    return !aData().array().empty();
}

// Edit types again from the rows as read, the values as the form holds them now.
Value TXScroll::GetEditType() {
    Array types;
    const Array rows = aData().isArray() ? aData().array() : Array{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Array r = rows[i].isArray() ? rows[i].array() : Array{};
        Text control = controlAsRead(textOf(r.at1(sField))).trimmed().upper();
        if (control.empty()) control = "GET";
        Value value = formHas(textOf(r.at1(sField))) ? formMember(textOf(r.at1(sField))) : r.at1(sValue);
        const long long type = r.empty() ? 0 : editTypeOf(r, control, value);
        if (!r.empty()) r[sType - 1] = Value(type);
        types.append(Value(type));
    }
    aEditType = Value(types);
    return aEditType();
}

// --- values ---

Value TXScroll::Get(const Value& field) {
    return formMember(textOf(field).trimmed().upper());
}

Value TXScroll::GetValue(const Value& field, const Value& col) {
    const long long r = rowOf(field);
    if (r == 0 || !aView().isArray() || r > static_cast<long long>(aView().array().size())) return Value();
    return aView().array()[std::size_t(r - 1)].array().at1(std::size_t(number(col, 2)));
}

// Stores without validation: the form's member, the row's value and the cell.
Value TXScroll::Put(const Value& field, Value value, const Value&, const Value& draw) {
    const long long r = rowOf(field);
    if (r == 0) return Value(false);
    setFormMember(textOf(row(r).at1(sField)), value);
    setCell(r, sValue, value);
    showRow(r, value, Value());
    if (isTrue(draw)) PutRefresh(Value(), Value(r), value, Value(false), Value(), Value(false));
    return value;
}

// As Put, with the reference refreshed, the row kept and the grid focused.
Value TXScroll::Import(const Value& field, Value value, const Value& col) {
    const long long r = rowOf(field);
    if (r == 0) return Value(false);
    Put(field, value, col, Value(false));
    PutRefresh(Value(), Value(r), value, Value(false), Value(), Value(false));
    SetFocus();
    return value;
}

// A member the form changed: the cell follows, the form is not touched again.
Value TXScroll::SetFromForm(const Value& field, Value value, const Value& draw) {
    const long long r = rowOf(field);
    if (r == 0) return Value(false);
    value = value.deref();
    setCell(r, sValue, value);
    showRow(r, value, Value());
    if (isTrue(draw, true)) PutRefresh(Value(), Value(r), value, Value(false), Value(), Value(false));
    return value;
}

Value TXScroll::Set(const Value& field, Value value, const Value& draw) {
    const long long r = rowOf(field);
    if (r == 0) return Value(false);
    setFormMember(textOf(row(r).at1(sField)), value.deref());
    return SetFromForm(field, value, Value(isTrue(draw)));
}

// The rows again from the form: its members (or its table's row), defaults in include, values
// repeated from the first loaded row, lists shown by their option text.
void TXScroll::UpdateFromForm() {
    GetEditType();
    Runtime& rt = runtime();
    rt.declarePublic(rt.symbol("oForm"));
    rt.assign(rt.symbol("oForm"), oForm());
    rt.declarePublic(rt.symbol("oScrollGet"));
    rt.assign(rt.symbol("oScrollGet"), Value(this));
    const long long option = state();
    auto* form = dynamic_cast<VxEdit*>(oForm().object());
    const Value loaded = form ? form->aDataTable() : Value();
    const Value table = form ? form->oTable() : Value();
    for (long long r = 1; r <= static_cast<long long>(aData().array().size()); ++r) {
        Array line = row(r);
        const Text field = textOf(line.at1(sField));
        if (line.empty() || !formHas(field)) continue;
        // Load keeps the members in step with the table's row: the member is the value.
        Value value = formMember(field);
        if (value.isNumber() && number(line.at1(sType)) == 2) line[sType - 1] = Value(1);
        const Text byDefault = textOf(line.at1(sDefault)).trimmed();
        if (option == 1 && !byDefault.empty()) {
            Value block = compiled(byDefault), caught, given;
            if (block.isBlock()) {
                if (quietly([&] { given = block.block()(); }, &caught)) {
                    value = given;
                    setFormMember(field, value);
                } else {
                    showExpressionError(field, byDefault, caught);
                }
            }
        }
        if (byDefault.empty() && loaded.isArray()) {
            if (isTrue(line.at1(sRepeat)) || textOf(line.at1(sRepeat)).trimmed() == "T") {
                const Value first = loaded.array().empty() ? Value() : loaded.array()[0];
                const long long position = number(sendIf(table, "FieldPos", {Value(field)}));
                if (first.isArray() && position > 0) {
                    value = first.array().at1(std::size_t(position));
                    setFormMember(field, value);
                }
            }
            // Otherwise the field keeps what the form holds: an include carries numbers, dates
            // and logicals over from the row it started on.
        }
        long long type = number(line.at1(sType));
        Value reference;
        if (type == 2 && !value.isLogical()) {
            Value options = call("GETOPTIONS", {cTable(), Value(field)});
            if (options.isArray() && !options.array().empty()) {
                value = Value(
                    textOf(call("SAYOPTIONS", {cTable(), Value(field), value, Value(), options})).trimmed());
                setFormMember(field, value);
                reference = Value(Text());
            } else {
                line[sType - 1] = Value(1);
            }
        }
        line[sValue - 1] = value;
        showRow(r, value, reference);
        if (reference.isNil()) PutRefresh(Value(), Value(r), value, Value(false), Value(), Value(false));
    }
    redraw();
}

// Read-only: every edit type kept and set to 0, every row without access. Editable: the access
// of each field in the form's state, the edit types as they stand.
Value TXScroll::SetEdit(const Value& edit, Value option) {
    UpdateFromForm();
    GetEditType();
    const bool editable = isTrue(edit, true);
    lEdit = Value(editable);
    const Array rows = aData().array();
    const Array view = aView().isArray() ? aView().array() : Array{};
    if (!editable) aTypes = Value(aEditType().array().shallowCopy());
    for (std::size_t i = 0; i < rows.size() && i < view.size(); ++i) {
        Array line = rows[i].array();
        Array shown = view[i].array();
        if (!editable) {
            line[sType - 1] = Value(0);
            shown[3] = Value(false);
        } else {
            shown[3] = Value(isTrue(call("ACCESSFIELD", {cTable(), line.at1(sField), Value(state())})));
        }
    }
    script::runInstallationScript("XSCROLLEDIT", {Value(this), Value(editable), std::move(option)});
    if (grid().isObject()) {
        send(grid(), "GoTop");
        redraw();
    }
    return Value(true);
}

void TXScroll::Release() {
    cache().clear();
}

void TXScroll::End() {
    KillEdit();
    aData = Value(Array{});
    aView = Value(Array{});
    aDataOrg = Value(Array{});
    aMsgErr = Value(Array{});
    Array& entries = cache();
    for (std::size_t i = entries.size(); i-- > 0;)
        if (entries[i].isArray() && entries[i].array().at1(4).object() == this)
            entries.items().erase(entries.items().begin() + std::ptrdiff_t(i));
    oForm = Value();
}

Value TXScroll::New(const Value& table, const Value& file, const Value& exclude, Value window, const Value&,
                    const Value& form, Value font, const Value& style) {
    Ref<TXScroll> hold(this);
    if (!font.isObject()) {
        std::vector<Value> a(17);
        a[0] = Value(Text("MS Sans Serif"));
        a[2] = Value(-8);
        font = send(call("TFONT"), "New", a);
    }
    cTable = Value(textOf(table).trimmed().upper());
    Text name = textOf(file).trimmed();
    if (!name.empty() && name.find('.') == Text::npos) name = name + ".Scg";
    cFileScg = Value(name);
    cExcluye = Value(textOf(exclude).trimmed().upper());
    nStyle = Value(number(style, 1));
    aView = Value(Array{});
    aData = Value(Array{});
    aEditType = Value(Array{});
    aEditTypeC = Value(Array{});
    lEdit = Value(true);
    nLastRow = Value(0);
    nRow = Value(1);
    nAt = Value(1);
    lInit = Value(false);
    lAutoSave = Value(false);
    vx::oScrollGet.setValue(Value(this));
    oForm = form;

    bool loaded = false;
    Value caught;
    if (!quietly([&] { loaded = LoadValues(Value()); }, &caught)) {
        callIfDefined("MENSAJEERR",
                      {Value("Campo : "_t + textOf(cField()) + "\r\nRefere: " + textOf(cRefere()) +
                             "\r\nAccion: " + textOf(cAction()) + "\r\nWhen  : " + textOf(cWhen()) +
                             "\r\ncValid: " + textOf(cValid()) + "\r\n" + errorText(caught) + "\r\n" +
                             textOf(callIfDefined("GETPROCE"))),
                       cField()});
        lError = Value(true);
    }
    if (!loaded || !aData().isArray() || aData().array().empty()) {
        aData = Value(dictionaryRows());
        aDataOrg = Value(aData().array().deepCopy());
        for (const Value& r : aDataOrg().array())
            r.array()[sValue - 1] = Value(Text("GET"));
        for (const Value& r : aData().array()) {
            Array line = r.array();
            const Text field = textOf(line.at1(sField));
            if (formHas(field)) line[sValue - 1] = formMember(field);
        }
        remember(*this);
    }

    Value brw = call("TXBROWSE");
    send(brw, "New", {std::move(window)});
    oBrw = brw;
    setMemberOf(brw, "oFont", font);
    setMemberOf(brw, "lFastEdit", Value(true));
    setMemberOf(brw, "nFreeze", Value(3));
    SetValues(Value(false), Value(false));
    setMemberOf(brw, "nTop", Value(40));
    setMemberOf(brw, "nLeft", Value(0));
    setMemberOf(brw, "nBottom", Value(240));
    setMemberOf(brw, "nRight", Value(300));
    Array types;
    for (long long i = 1; i <= static_cast<long long>(aData().array().size()); ++i)
        types.append(row(i).at1(sType));
    aTypes = Value(types);
    Value cols = memberOf(brw, "aCols");
    if (cols.isArray() && !cols.array().empty()) {
        setMemberOf(cols.array()[0], "nDataStrAlign", Value(1));
        setMemberOf(cols.array()[0], "nHeadStrAlign", Value(1));
    }
    send(brw, "CreateFromCode");
    if (cols.isArray() && cols.array().size() >= 4) send(brw, "DelCol", {Value(4)});
    return Value(this);
}

// SCROLLGET(cTable, cFileScg, cExcluye, oWnd, nU5, oForm, oFont, nStyle): a field grid.
Value scrollGet(const Value& table, const Value& file, const Value& exclude, Value window, const Value& u5,
                const Value& form, Value font, const Value& style) {
    if (!vx::nClrScrollOff.value().isNumber()) vx::nClrScrollOff.setValue(Value(8421504));
    const Value made = call("TXSCROLL");
    auto* grid = dynamic_cast<TXScroll*>(made.object());
    return grid ? grid->New(table, file, exclude, std::move(window), u5, form, std::move(font), style)
                : Value();
}

// The form's field grid: its table and window by default, named like the layout file.
Value VxEdit::ScrollGet(Value table, Value file, const Value& exclude, Value window, const Value& u5,
                        Value font, const Value& style) {
    Ref<VxEdit> hold(this);
    if (!oDlg().isObject()) CreateWindow(Value(), Value(), Value(), Value(), Value());
    if (table.isNil()) table = cTable();
    if (file.isNil()) file = Value(withoutFolder(textOf(cFileEdit())));
    if (window.isNil()) window = oDlg().isObject() ? oDlg() : call("GETWNDDEFAULT");
    Value grid = scrollGet(table, file, exclude, window, u5, Value(this), std::move(font), style);
    if (!aScrollGets().isArray()) aScrollGets = Value(Array{});
    aScrollGets().array().append(grid);
    if (option() == 0) send(grid, "SetEdit", {Value(false), Value(0)});
    return grid;
}

void bindFieldGrid(Runtime& rt) {
    rt.defineClass<TXScroll>("TXSCROLL")
        .member("aData", &TXScroll::aData)
        .member("aDataOrg", &TXScroll::aDataOrg)
        .member("aView", &TXScroll::aView)
        .member("aTypes", &TXScroll::aTypes)
        .member("aEditType", &TXScroll::aEditType)
        .member("aEditTypeC", &TXScroll::aEditTypeC)
        .member("nLastRow", &TXScroll::nLastRow)
        .member("nStyle", &TXScroll::nStyle)
        .member("cFileScg", &TXScroll::cFileScg)
        .member("cFileLang", &TXScroll::cFileLang)
        .member("cTable", &TXScroll::cTable)
        .member("cExcluye", &TXScroll::cExcluye)
        .member("cMsgErr", &TXScroll::cMsgErr)
        .member("cSql", &TXScroll::cSql)
        .member("cMsgErrLoad", &TXScroll::cMsgErrLoad)
        .member("aMsgErr", &TXScroll::aMsgErr)
        .member("cRefere", &TXScroll::cRefere)
        .member("cAction", &TXScroll::cAction)
        .member("cField", &TXScroll::cField)
        .member("cWhen", &TXScroll::cWhen)
        .member("cValid", &TXScroll::cValid)
        .member("bLDblClick", &TXScroll::bLDblClick)
        .member("bRClicked", &TXScroll::bRClicked)
        .member("bPostEdit", &TXScroll::bPostEdit)
        .member("bFor", &TXScroll::bFor)
        .member("oForm", &TXScroll::oForm)
        .member("oBrw", &TXScroll::oBrw)
        .member("nRow", &TXScroll::nRow)
        .member("nAt", &TXScroll::nAt)
        .member("oFocus", &TXScroll::oFocus)
        .member("lAutomatic", &TXScroll::lAutomatic)
        .member("lEdit", &TXScroll::lEdit)
        .member("lInit", &TXScroll::lInit)
        .member("lAutoSave", &TXScroll::lAutoSave)
        .member("lDesign", &TXScroll::lDesign)
        .member("lMsgErr", &TXScroll::lMsgErr)
        .member("lError", &TXScroll::lError)
        .member("lFieldNotFound", &TXScroll::lFieldNotFound)
        .method("New", &TXScroll::New)
        .method("PutData", &TXScroll::PutData, defaults(true))
        .method("SetSize", &TXScroll::SetSize)
        .method("IniGet", &TXScroll::IniGet)
        .method("PostGet", &TXScroll::PostGet)
        .method("LoadValues", &TXScroll::LoadValues)
        .method("SetValues", &TXScroll::SetValues)
        .method("PutRefresh", &TXScroll::PutRefresh)
        .method("ValidCol", &TXScroll::ValidCol)
        .method("RunButton", &TXScroll::RunButton, defaults(2, Value(), Value()))
        .method(
            "RunKey", +[](TXScroll&) { return true; })
        .method("Put", &TXScroll::Put, defaults(2, false))
        .method("Get", &TXScroll::Get)
        .method("UpdateFromForm", &TXScroll::UpdateFromForm)
        .method("KeyDown", &TXScroll::KeyDown)
        .method("KillEdit", &TXScroll::KillEdit)
        .method("Import", &TXScroll::Import)
        .method(
            "Default", +[](TXScroll&) { return Value(); })
        .method("SetFocus", &TXScroll::SetFocus)
        .method("Release", &TXScroll::Release)
        .method("GetValue", &TXScroll::GetValue, defaults(2))
        .method(
            "UpDateToForm", +[](TXScroll&) { return true; })
        .method("SetFromForm", &TXScroll::SetFromForm, defaults(true))
        .method("Set", &TXScroll::Set, defaults(false))
        .method("SetDesign", &TXScroll::SetDesign)
        .method("SetEdit", &TXScroll::SetEdit)
        .method("GetEditType", &TXScroll::GetEditType)
        .method("SetColSize", &TXScroll::SetColSize)
        .method("SetColorHead", &TXScroll::SetColorHead)
        .method(
            "SetColorEven", +[](TXScroll&) { return Value(); })
        .method(
            "SetColorUnEven", +[](TXScroll&) { return Value(); })
        .method("SetColor", &TXScroll::SetColor)
        .method("GotFocus", &TXScroll::GotFocus)
        .method("End", &TXScroll::End)
        .method(
            "HandleEvent", +[](TXScroll&) { return true; });
    rt.function("SCROLLGET", &scrollGet, defaults(1, Value(), Value(), 1));
    rt.function("SCROLLGET_RESET", [](const Value& block) {
        cache().clear();
        return block.isBlock() ? block.block()() : Value();
    });
    bindFieldGridCells(rt);
    bindFieldGridEditor(rt);
}

} // namespace forms
