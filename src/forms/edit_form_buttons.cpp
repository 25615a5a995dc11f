// VXEDIT's button bar and keys: the button table (DEFBTN and what scripts add to it), the bar a
// maintenance form carries (PUTBAR), running a row (RunBtn, BUILDRUN), laying the bar out after
// every load (CheckBtn), the keys (RunKey, SetKey, ACTIVATEKEY, RUN_KEY), the record counter
// (RECCOUNT), the bars a script builds itself (SetBotBar, SETBTNBAR) and the line grid's buttons
// (AJUSTBUTTONS).
//
// A row of the table is {button, bitmap, tooltip, action, when, enabled, name, key}. The action and
// the when are texts, compiled when they run with the form in the private variable oVxEdit, so that
// scripts may change them; the enabled block is the table's access right. A key runs its row only
// as the button would run: when the row shows and its right allows it.
//
// The counter compares a key of one column by its own type (a numeric key counts 10 after 9) and a
// key of several columns as one joined text, the order in which the navigation buttons walk it. It
// counts the rows again on every load, so that it stays right after an include or a delete.
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/table.h"
#include "data/values.h"
#include "forms/bar_buttons.h"
#include "forms/edit_form.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "forms/settings.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"
#include "script/upcalls.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace forms {

using namespace xb;
using data::TTable;

namespace {

// The slots of a button table row.
enum Slot : std::size_t { sButton = 1, sBitmap, sToolTip, sAction, sWhen, sEnabled, sName, sKey, sCount = 8 };

Setting<Value> cPathBitmaps{"cPathBitmaps"};

long long number(const Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}

Value evaluate(const Value& block, std::vector<Value> args = {}) {
    return block.isBlock() ? block.block()(Args(args)) : Value();
}

Array rowsOf(VxEdit& form) {
    if (!form.aButtons().isArray()) form.aButtons = Value(Array{});
    return form.aButtons().array();
}

Array rowAt(VxEdit& form, long long n) {
    Array rows = rowsOf(form);
    if (n < 1 || n > static_cast<long long>(rows.size()) || !rows[std::size_t(n - 1)].isArray())
        return Array{};
    Array row = rows[std::size_t(n - 1)].array();
    while (row.size() < sCount)
        row.append(Value());
    return row;
}

Text nameOf(const Array& row) {
    return row.size() >= sName ? textOf(row.at1(sName)).trimmed().upper() : Text();
}

// The first row of that name, 0 when none.
long long rowNamed(VxEdit& form, const Text& name) {
    Array rows = rowsOf(form);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].isArray() && nameOf(rows[i].array()) == name) return static_cast<long long>(i) + 1;
    return 0;
}

// The bitmap's path in the installation's bitmap folder.
Text bitmapPath(const Text& bitmap) {
    if (bitmap.trimmed().empty()) return Text();
    if (core::upcall::defined("VXBMP")) return textOf(call("VXBMP", {Value(bitmap.trimmed())}));
    return textOf(cPathBitmaps.get()) + bitmap.trimmed();
}

// The button's caption: the first line of its tooltip, shown when its bitmap is missing.
Text captionOf(const Array& row) {
    Text tip = textOf(row.at1(sToolTip));
    std::size_t cut = tip.find("\r\n");
    return (cut == Text::npos ? tip : tip.substr(0, cut)).trimmed();
}

TTable* tableOf(const Value& v) {
    return dynamic_cast<TTable*>(v.object());
}

std::vector<Text> namesOf(const Text& list) {
    std::vector<Text> names;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= list.size(); ++i)
        if (i == list.size() || list[i] == ',' || list[i] == '+') {
            Text one = list.substr(from, i - from).trimmed().upper();
            if (!one.empty()) names.push_back(one);
            from = i + 1;
        }
    return names;
}

Text joined(const std::vector<Text>& names) {
    Text out;
    for (const Text& n : names)
        out += (out.empty() ? "" : ",") + n;
    return out;
}

Text numberText(const Value& v) {
    return Text(std::to_string(number(v)));
}

} // namespace

// The key as the navigation compares it: the column itself, or its columns joined as one text.
Text keyOrder(const std::vector<Text>& names) {
    return names.size() == 1 ? names[0] : "CONCAT(" + joined(names) + ")";
}

// The comparison of the key with those values: typed for one column, joined text for several.
Text keyCompare(const std::vector<Text>& names, const Array& values, const char* op) {
    if (names.size() == 1) return names[0] + core::comparison(op, values.at1(1));
    Text literals;
    for (std::size_t i = 1; i <= names.size(); ++i)
        literals += Text(i > 1 ? "," : "") + core::sqlLiteral(values.at1(i));
    return keyOrder(names) + op + "CONCAT(" + literals + ")";
}

// ---- the button table ----

Value VxEdit::DEFBTN() {
    scriptButtonsPlaced_ = false;
    Array rows;
    const Text key = message("Tecla", 600);
    auto add = [&](const Text& bitmap, const Text& text, int number, const char* keyText, const char* action,
                   const char* when, const char* name, long long code) {
        Text tip = message(text, number) + "\r\n" + (keyText ? key + keyText : Text());
        rows.append(Value(Array{Value(), Value(bitmap), Value(tip), Value(Text(action)), Value(Text(when)),
                                alwaysTrue(), Value(Text(name)), Value(code)}));
    };
    add("xNew.bmp", "Incluir", 601, " [I]", "oVxEdit:Load(1)", "oVxEdit:nOption =0 .AND. oVxEdit:lInc", "NEW",
        73);
    add("view.bmp", "Consultar", 602, " [C]", "oVxEdit:Load(2)", "oVxEdit:nOption =0 .AND. oVxEdit:lCon",
        "VIEW", 67);
    add("xEdit.bmp", "Modificar", 603, " [M]", "oVxEdit:Load(3)", "oVxEdit:nOption =0 .AND. oVxEdit:lMod",
        "OPEN", 77);
    add("xDelete.bmp", "Eliminar", 604, " [E]", "oVxEdit:Delete(3)", "oVxEdit:nOption =0 .AND. oVxEdit:lEli",
        "DELETE", 69);
    add("xFind.bmp", "Buscar  ", 605, " [B]", "oVxEdit:Find(3)", "oVxEdit:nOption =0", "FIND", 66);
    // The definable query, when the installation defines queries for this table.
    const Text table = textOf(cTable()).trimmed();
    if (oTable().isObject() && !table.empty() &&
        isTrue(callIfDefined("ISTABLA", {Value(Text("VXVIEWGRU"))})) &&
        number(call("COUNT", {Value(Text("VXVIEWGRU")),
                              Value("VIG_TABLA" + core::comparison("=", Value(table)))})) > 0)
        add("viewdef.bmp", "Consulta Definible", 602, " [C]", "oVxEdit:ViewDef(0)",
            "oVxEdit:nOption =0 .AND. oVxEdit:lCon", "VIEW", 67);
    add(textOf(cBtnList()).trimmed().empty() ? Text("xbrowse.bmp") : textOf(cBtnList()).trimmed(), "Listar",
        606, " [L]", "oVxEdit:List()", "oVxEdit:nOption =0", "BROWSE", 76);
    if (isTrue(lPrint(), true))
        add("xPrint.bmp", "Imprimir", 607, " [P]", "oVxEdit:RUNPRINT()", "oVxEdit:nOption =0", "PRINT", 80);
    add("xTop.bmp", "Primero", 608, " [Home]", "oVxEdit:oTable:GotoMin(NIL,oVxEdit:cScope),oVxEdit:Load(0)",
        "oVxEdit:nOption =0", "TOP", 36);
    add("xSig.bmp", "Siguiente", 609, " [S] [<-]",
        "oVxEdit:oTable:GotoSkip(+1,NIL,oVxEdit:cScope),oVxEdit:Load(0,+1)", "oVxEdit:nOption =0", "NEXT",
        83);
    add("xAnt.bmp", "Anterior ", 610, " [A] [->]",
        "oVxEdit:oTable:GotoSkip(-1,NIL,oVxEdit:cScope),oVxEdit:Load(0,-1)", "oVxEdit:nOption =0", "FORWARD",
        65);
    add("xFin.bmp", "Ultimo   ", 611, " [End]", "oVxEdit:oTable:GotoMax(NIL,oVxEdit:cScope),oVxEdit:Load(0)",
        "oVxEdit:nOption =0", "BUTTON", 35);
    // Close runs the close hook itself, once for the whole close.
    add("xSalir.BMP", "Cerrar   ", 612, " [Esc]", "oVxEdit:nOption:=0,oVxEdit:Close()", "oVxEdit:nOption =0",
        "CLOSE", 27);
    add("xSave.BMP", "Grabar   ", 613, " [F10]", "oVxEdit:Save()",
        "oVxEdit:nOption!=0.and.oVxEdit:nOption!=4", "SAVE", 0);
    add("paste.BMP", "pegar Búsquedas"_t, 614, nullptr, "oVxEdit:Paste(),oVxEdit:Load(0)",
        "oVxEdit:lPaste .AND. oVxEdit:nOption=4", "PASTE", 27);
    // The row is reloaded only when the cancel went through: after a "No" the typed values stay.
    add("xCancel.BMP", "Cancelar ", 615, " [Esc]", "oVxEdit:Cancel(.t.) .AND. oVxEdit:Load(0)",
        "oVxEdit:nOption!=0", "CANCEL", 27);
    aButtons = Value(rows);
    return aButtons();
}

Value VxEdit::OpcButtons(const Value& text, Value bitmap, Value action, Value when, const Value& key,
                         Value extra) {
    if (!aOpcButtons().isArray()) aOpcButtons = Value(Array{});
    Value shown = core::upcall::defined("GETFROMVAR") ? call("GETFROMVAR", {text}) : text;
    aOpcButtons().array().append(Value(Array{std::move(bitmap), shown, std::move(action), std::move(when),
                                             key.isNumber() ? key : Value(0), std::move(extra)}));
    return aOpcButtons();
}

Value VxEdit::EditButtons(Value text, Value bitmap, Value action, Value when, const Value& key) {
    if (!aEditButtons().isArray()) aEditButtons = Value(Array{});
    aEditButtons().array().append(Value(Array{std::move(bitmap), std::move(text), std::move(action),
                                              std::move(when), key.isNumber() ? key : Value(0)}));
    return aEditButtons();
}

Value VxEdit::BtnSetMnu(Value name, Value second, Value third, Value bitmap, Value fifth) {
    Value list = member(runtime().symbol("aBtnMnu"));
    if (!list.isArray()) {
        list = Value(Array{});
        setMember(runtime().symbol("aBtnMnu"), list);
    }
    list.array().append(Value(
        Array{std::move(name), std::move(second), std::move(third), std::move(bitmap), std::move(fifth)}));
    return list;
}

Value VxEdit::SetKey(Value key, Value action) {
    if (!aSetKey().isArray()) aSetKey = Value(Array{});
    if (action.isObject() && !action.isBlock()) action = memberOf(action, "bAction");
    aSetKey().array().append(Value(Array{std::move(key), action}));
    return aSetKey();
}

// ---- the bar ----

void VxEdit::putBar() {
    Ref<VxEdit> self(this);
    if (number(nMode()) != 1) return;
    if (oBar().isObject() && alive(oBar())) {
        CheckBtn();
        return;
    }
    if (!aButtons().isArray() || aButtons().array().empty()) DEFBTN();
    Array rows = rowsOf(*this);
    runtime().declarePublic(runtime().symbol("oVxEdit"));
    runtime().assign(runtime().symbol("oVxEdit"), Value(this));
    placeScriptButtons(rows);
    enableRows(rows);
    Value bar = newButtonBar(oDlg(), 43, number(nBarHeight(), 45));
    oBar = bar;
    makeBarButtons(rows, bar);

    RECCOUNT(Value(true));
    RECCOUNT(Value(false));
    const Value pane = vx::nGris.get().isNumber() ? vx::nGris.get() : Value();
    if (pane.isNumber()) {
        sendIf(bar, "SetColor", {Value(0), pane});
        for (const Value& v : rows)
            if (v.isArray()) sendIf(v.array().at1(sButton), "SetColor", {Value(0), pane});
    }
    // The record counter, shown by CheckBtn in browse.
    oSayRecord = recordCounterLabel(bar, 13, nRecCount(), Value(Text()), pane);
    RECCOUNT(Value(false));
    CheckBtn();
}

// The script's option buttons go before the navigation, its edit buttons before Cancel, once: a
// bar built again (its window died) finds them in the table already.
void VxEdit::placeScriptButtons(Array& rows) {
    const bool placed = scriptButtonsPlaced_;
    scriptButtonsPlaced_ = true;
    if (placed) return;
    long long top = rowNamed(*this, "TOP");
    std::size_t at = top > 0 ? std::size_t(top - 1) : std::min<std::size_t>(7, rows.size());
    // A script's button {bitmap, tooltip, action, when, width} as a row of the button table; an
    // empty when takes the state in which that kind of button serves.
    auto scriptRow = [](const Array& b, const char* defaultWhen) {
        Value when = textOf(b.at1(4)).trimmed().empty() ? Value(Text(defaultWhen)) : b.at1(4);
        return Value(Array{Value(), b.at1(1), b.at1(2), b.at1(3), when, alwaysTrue(),
                           Value(textOf(b.at1(1)).trimmed()), Value(number(b.at1(5)))});
    };
    for (const Value& opc : aOpcButtons().isArray() ? aOpcButtons().array() : Array{}) {
        if (!opc.isArray()) continue;
        rows.items().insert(rows.items().begin() + std::ptrdiff_t(at++),
                            scriptRow(opc.array(), "oVxEdit:nOption=0"));
    }
    for (const Value& edit : aEditButtons().isArray() ? aEditButtons().array() : Array{}) {
        if (!edit.isArray()) continue;
        std::size_t before = rows.empty() ? 0 : rows.size() - 1;
        rows.items().insert(rows.items().begin() + std::ptrdiff_t(before),
                            scriptRow(edit.array(), "oVxEdit:nOption !=0 .AND. oVxEdit:nOption!=4"));
    }
}

// Every row's enabling block: the table's access rights by the rows' names, read live from the
// user's maps; the moves while there is a row to move to; any other row always.
void VxEdit::enableRows(Array& rows) {
    static constexpr std::pair<const char*, const char*> rights[] = {
        {"NEW", "ISTABINC(oVxEdit:cTable)"},   {"VIEW", "ISTABCON(oVxEdit:cTable)"},
        {"OPEN", "ISTABMOD(oVxEdit:cTable)"},  {"DELETE", "ISTABELI(oVxEdit:cTable)"},
        {"PRINT", "ISTABPRN(oVxEdit:cTable)"},
    };
    static constexpr std::pair<const char*, const char*> edges[] = {{"TOP", "!oVxEdit:lBof"},
                                                                    {"NEXT", "!oVxEdit:lEof"},
                                                                    {"FORWARD", "!oVxEdit:lBof"},
                                                                    {"BUTTON", "!oVxEdit:lEof"}};
    for (Value& v : rows.items()) {
        if (!v.isArray()) continue;
        Array row = v.array();
        while (row.size() < sCount)
            row.append(Value());
        for (const auto& [name, right] : rights)
            if (nameOf(row) == name) row[sEnabled - 1] = compiled(Value(Text(right)));
        for (const auto& [name, edge] : edges)
            if (nameOf(row) == name) row[sEnabled - 1] = compiled(Value(Text(edge)));
        if (!row[sEnabled - 1].isBlock()) row[sEnabled - 1] = alwaysTrue();
    }
}

// A picture button for every row, its menu when the script asked for one, running the row by
// its number.
void VxEdit::makeBarButtons(const Array& rows, const Value& bar) {
    const Value menus = member(runtime().symbol("aBtnMnu"));
    const long long width = number(nBtnWidth(), 40), height = number(nBtnHeight(), 40);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isArray()) continue;
        Array row = rows[i].array();
        const Text name = nameOf(row);
        Value bitmap;
        Value menu = barButtonMenu(Value(this), menus, name, &bitmap);
        if (!bitmap.isNil()) row[sBitmap - 1] = bitmap;
        if ((name == "BROWSE" || name == "XBROWSE") && !textOf(cBtnList()).trimmed().empty())
            row[sBitmap - 1] = cBtnList();
        const long long n = static_cast<long long>(i) + 1;
        Value action = formBlock(
            *this, [n](VxEdit& f, Args) { return f.RunBtn(Value(n), Value(true)); },
            "{|| oVxEdit:RunBtn(n, .T.) }");
        // The bar asks every button's when after each click: a button without its right stays
        // disabled however the click went.
        Value when = formBlock(
            *this,
            [n](VxEdit& f, Args) {
                Array r = rowAt(f, n);
                if (!isTrue(f.RunBtn(Value(n), Value(false)))) return Value(false);
                return Value(f.rowEnabled(r));
            },
            "{|| oVxEdit:RunBtn(n, .F.) }");
        Value button = barPictureButton(bar, bitmapPath(textOf(row.at1(sBitmap))), captionOf(row),
                                        row.at1(sToolTip), action, when);
        setMemberOf(button, "lCancel", Value(true));
        if (menu.isObject()) setMemberOf(button, "oPopup", menu);
        const bool withMenu = menu.isObject();
        sendIf(button, "Move",
               {memberOf(button, "nTop"), memberOf(button, "nLeft"), Value(withMenu ? width + 30 : width),
                Value(withMenu ? height + 45 : height)});
        row[sButton - 1] = button;
    }
}

Value VxEdit::RunBtn(const Value& rowArg, const Value& actionArg) {
    Ref<VxEdit> self(this);
    const long long n = number(rowArg);
    Array row = rowAt(*this, n);
    if (row.empty()) return Value();
    const bool action = isTrue(actionArg, true);
    Runtime& rt = runtime();
    CallScope scope(rt.symbol("RUNBTN"), Args(), true);
    rt.declarePrivate(rt.symbol("oVxEdit"), Value(this));
    publish();
    // A row without its right does nothing, whoever asks it to run.
    if (action && !rowEnabled(row)) return Value();
    callIfDefined("SETDBSERVER", {oDb()});
    Value block = compiled(row.at1(action ? sAction : sWhen));
    Value result = evaluate(block);
    callIfDefined("SETDBSERVER", {Value()});
    return result;
}

// Whether a row's right and edge allow it now. Its condition names oVxEdit, which is this form
// while it is asked: the public one is whichever form built its bar last.
bool VxEdit::rowEnabled(const Array& row) {
    Runtime& rt = runtime();
    CallScope scope(rt.symbol("RUNBTN"), Args(), true);
    rt.declarePrivate(rt.symbol("oVxEdit"), Value(this));
    return isTrue(evaluate(row.at1(sEnabled)), true);
}

bool VxEdit::CheckBtn() {
    Ref<VxEdit> self(this);
    Array rows = aButtons().isArray() ? aButtons().array().shallowCopy() : Array{};
    Value first = rows.empty() || !rows[0].isArray() ? Value() : rows[0].array().at1(sButton);
    if (!first.isObject()) return false;
    const long long width = number(sendIf(first, "nWidth"), number(nBtnWidth(), 40));
    const long long height = number(sendIf(first, "nHeight"), number(nBtnHeight(), 40));
    for (const Value& v : rows)
        if (v.isArray()) sendIf(v.array().at1(sButton), "Hide");

    long long x = 3, sum = 30;
    Array shown;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isArray()) continue;
        Array row = rows[i].array();
        Value button = row.at1(sButton);
        if (!button.isObject() || !alive(button)) continue;
        if (!isTrue(RunBtn(Value(static_cast<long long>(i) + 1), Value(false)))) continue;
        sendIf(button, "Enable");
        sendIf(button, "Move", {Value(3), Value(x), Value(width), Value(height)});
        x += width + 1;
        if (!rowEnabled(row)) sendIf(button, "Disable");
        shown.append(button);
        sum += width;
    }
    for (const Value& b : shown)
        sendIf(b, "Show");

    // The record label belongs to browse: while a row is edited it would show a stale position.
    if (option() != 0) sendIf(oSayRecord(), "Hide");
    if (option() == 0) {
        lCancel = Value(true);
        if (oSayRecord().isObject() && sum > 10) {
            // Right of the buttons; kept inside the bar when that would push it out, never over
            // the last button.
            const long long labelWidth = number(sendIf(oSayRecord(), "nWidth"));
            const long long barWidth = number(sendIf(oBar(), "nWidth"));
            long long at = sum;
            if (barWidth > 0 && at + labelWidth > barWidth) at = std::max(barWidth - labelWidth, x + 1);
            sendIf(oSayRecord(), "Move",
                   {Value(0), Value(at), Value(labelWidth), sendIf(oSayRecord(), "nHeight")});
            sendIf(oSayRecord(), "Show");
        }
    }
    if (madeAsWindow && oDlg().isObject() && alive(oDlg())) sendIf(oDlg(), "SetFocus");
    return true;
}

// ---- keys ----

bool VxEdit::RunKey(const Value& keyArg) {
    Ref<VxEdit> self(this);
    const long long key = number(keyArg);
    if (!oTable().isObject()) {
        if (key == 27 && isTrue(lEscClose(), true)) Close();
        return true;
    }
    const long long state = option();
    Text name;
    long long n = 0;
    if (key == 76 && state == 0) {
        name = "BROWSE";
    } else if (key == 27 && state == 0) {
        Close();
        return true;
    } else if (key == 27 && (state == 1 || state == 3 || state == 4)) {
        name = "CANCEL";
    } else if (key == 121 && (state == 1 || state == 3)) {
        name = "SAVE";
    } else if (key == 112) {
        return true;
    } else if (state == 0) {
        Array rows = rowsOf(*this);
        for (std::size_t i = 0; i < rows.size() && n == 0; ++i)
            if (rows[i].isArray() && number(rows[i].array().at1(sKey)) == key && key != 0)
                n = static_cast<long long>(i) + 1;
    }
    if (!name.empty()) n = rowNamed(*this, name);
    Array row = rowAt(*this, n);
    if (row.empty() || !row.at1(sButton).isObject()) return true;
    // A key obeys the button: it runs only what the bar shows enabled now.
    if (!isTrue(RunBtn(Value(n), Value(false)))) return true;
    if (!rowEnabled(row)) return true;
    RunBtn(Value(n), Value(true));
    return true;
}

// ---- the record counter ----

void VxEdit::RECCOUNT(const Value& countArg) {
    Ref<VxEdit> self(this);
    TTable* t = tableOf(oTable());
    if (!t) return;
    Ref<TTable> held(t);
    const Text table =
        textOf(cTable()).trimmed().empty() ? t->cTable().trimmed() : textOf(cTable()).trimmed();
    const Text primary = t->cPrimary().trimmed();
    cPrimary = Value(primary);
    std::vector<Text> order = namesOf(textOf(cOrderBy()));
    if (order.empty()) order = namesOf(primary);
    if (order.empty()) return;
    const Text scope = textOf(cScope()).trimmed();
    auto count = [&](const Text& where) { return call("COUNT", {Value(table), Value(where), oDb()}); };

    nRecCount = Value(number(count(scope)));
    if (isTrue(countArg, true)) {
        nRecno = Value(1);
        // The first and the last row in the order of the key.
        auto edge = [&](bool last) -> Text {
            Text sql = "SELECT " + joined(order) + " FROM " + table +
                       (scope.empty() ? Text() : " WHERE " + scope) + " ORDER BY " +
                       (order.size() == 1 ? order[0] : keyOrder(order)) + (last ? " DESC" : "") + " LIMIT 1";
            Value found = call("OPENTABLE", {Value(sql), Value(true), oDb()});
            TTable* e = tableOf(found);
            if (!e) return Text();
            Ref<TTable> keep(e);
            Text condition;
            if (e->RecCount() > 0) {
                Array values = e->rows()[0].array();
                condition = keyCompare(order, values, "=");
            }
            e->End(true);
            return condition;
        };
        cDesde = Value(edge(false));
        cHasta = Value(edge(true));
        return;
    }
    Array values;
    for (const Text& column : order)
        values.append(member(runtime().symbol(column.view())));
    cActual = Value(keyCompare(order, values, "<="));
    // The scope is one condition, whatever ORs it holds.
    const Text where = textOf(cActual()) + (scope.empty() ? Text() : " AND (" + scope + ")");
    nRecno = Value(number(count(where)));
    lBof = Value(number(nRecno()) == 1);
    lEof = Value(number(nRecno()) == number(nRecCount()));
    if (oSayRecord().isObject())
        sendIf(oSayRecord(), "SetText",
               {Value(message(" Registro ", 613) + "\r\n R:" + numberText(nRecno()) + "/" +
                      numberText(nRecCount()))});
}

// ---- bars that scripts build ----

void VxEdit::SetColorBar(const Value& text, const Value& pane) {
    if (!oBar().isObject()) return;
    sendIf(oBar(), "SetColor", {text, pane});
    Value controls = memberOf(oBar(), "aControls");
    for (const Value& c : controls.isArray() ? controls.array() : Array{})
        sendIf(c, "SetColor", {text, pane});
}

Value VxEdit::SetBotBar(const Value& width, const Value& height) {
    if (oBar().isObject() && alive(oBar())) return oBar();
    oBar = call("SETBOTBAR", {Value(this), Value(number(width, 37)), Value(number(height, 45))});
    return oBar();
}

Value VxEdit::SETBTNBAR(const Value& heightArg, const Value& widthArg, const Value& barArg,
                        const Value& leftArg) {
    Value bar = barArg.isObject() ? barArg : oBar();
    if (!bar.isObject()) return Value();
    Array cargo(10);
    cargo[0] = Value(true);
    setMemberOf(bar, "Cargo", Value(cargo));
    setMember(runtime().symbol("lBarDef"), Value(false));
    if (vx::nGris.get().isNumber()) sendIf(bar, "SetColor", {Value(0), vx::nGris.get()});
    const long long width = number(widthArg, 40), height = number(heightArg, 40);
    long long x = number(leftArg, 15);
    Value controls = memberOf(bar, "aControls");
    Array list = controls.isArray() ? controls.array().shallowCopy() : Array{};
    Value buttons = memberOf(bar, "aButtons");
    if (buttons.isArray())
        for (const Value& b : buttons.array())
            if (std::none_of(list.begin(), list.end(),
                             [&](const Value& c) { return c.object() == b.object(); }))
                list.append(b);
    for (const Value& c : list) {
        if (!c.isObject()) continue;
        setMemberOf(c, "Cargo", Value(Text("TXBUTTON")));
        setMemberOf(c, "nId", Value(0));
        sendIf(c, "Move", {Value(5), Value(x + 1), Value(width), Value(height)});
        x += width;
    }
    callIfDefined("AUTOID", {bar});
    callIfDefined("SETWNDDEFAULT", {bar});
    lMdiBar = Value(true);
    return bar;
}

Value runKeyEntry(const Value& keys, const Value& key) {
    for (const Value& entry : keys.isArray() ? keys.array() : Array{})
        if (entry.isArray() && number(entry.array().at1(1)) == number(key))
            return evaluate(entry.array().at1(2), {key});
    return Value();
}

namespace {

// AJUSTBUTTONS(oForm): the buttons of an attached line grid, in a row under the grid.
void adjustGridButtons(const Value& formArg) {
    auto* form = dynamic_cast<VxEdit*>(formArg.object());
    if (!form) return;
    Ref<VxEdit> hold(form);
    Value body = form->oBody();
    Value grid = memberOf(body, "oBrw");
    if (!body.isObject() || !grid.isObject()) return;
    if (memberOf(body, "aEditType").isNil()) sendIf(body, "Create");
    Value buttons = memberOf(body, "aBtns"), whens = memberOf(body, "aBtnsWhen");
    const long long top = number(sendIf(grid, "nTop")) + number(sendIf(grid, "nHeight")) + 5;
    const long long left = number(sendIf(grid, "nLeft"));
    long long offset = 0;
    const Array list = buttons.isArray() ? buttons.array() : Array{};
    for (std::size_t i = 0; i < list.size(); ++i) {
        Value when = whens.isArray() ? whens.array().at1(i + 1) : Value();
        Value block = compiled(when);
        if (block.isBlock() && !isTrue(evaluate(block), true)) {
            sendIf(list[i], "Hide");
            continue;
        }
        sendIf(list[i], "Move", {Value(top), Value(left + offset), Value(35), Value(35)});
        sendIf(list[i], "Show");
        offset += 36;
    }
    sendIf(grid, "SetFocus");
}

} // namespace

void bindFormButtons(Runtime& rt) {
    rt.function("PUTBAR", [](const Value& form) {
        if (auto* f = dynamic_cast<VxEdit*>(form.object())) f->putBar();
        return Value();
    });
    // BUILDRUN(oForm, nRow, lAction): a block that runs the row's action or asks its when.
    rt.function("BUILDRUN", [](const Value& form, const Value& row, const Value& action) -> Value {
        auto* f = dynamic_cast<VxEdit*>(form.object());
        if (!f) return Value();
        runtime().declarePublic(runtime().symbol("oVxEdit"));
        runtime().assign(runtime().symbol("oVxEdit"), form);
        const long long n = number(row);
        const bool run = isTrue(action, true);
        return formBlock(
            *f, [n, run](VxEdit& e, Args) { return e.RunBtn(Value(n), Value(run)); },
            "{|| oVxEdit:RunBtn() }");
    });
    // RUN_KEY(nKey, aKeys): the first entry of that key evaluates its action with the key.
    rt.function("RUN_KEY", [](const Value& key, const Value& keys) { return runKeyEntry(keys, key); });
    // ACTIVATEKEY(aKeys, oDlg): every control of the dialog without a key handler takes those keys.
    rt.function("ACTIVATEKEY", [](const Value& keys, const Value& dialog) {
        if (!keys.isArray() || keys.array().empty()) return Value(false);
        Value controls = memberOf(dialog, "aControls");
        for (const Value& c : controls.isArray() ? controls.array() : Array{}) {
            if (!c.isObject() || !memberOf(c, "bKeyDown").isNil()) continue;
            setMemberOf(c, "bKeyDown",
                        keptBlock(
                            [](Args a, const Kept& kept) {
                                return call("RUN_KEY", {a.count() ? a[0] : Value(), kept[0]});
                            },
                            "{|nKey| RUN_KEY(nKey, aKeys) }", {keys}));
        }
        return Value(true);
    });
    rt.function("AJUSTBUTTONS", &adjustGridButtons);
}

} // namespace forms
