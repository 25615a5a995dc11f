// The identification dialog of a report: its code, description, main table, group, application,
// add-on and whether it goes into the menu. For a new report or a copy it is the first step of
// the design, and what follows it runs only when the user goes on; abandoned, the design ends
// without a row written. The table and the group are checked against the dictionary and the
// group table as they are left, and open their lookups when they name nothing there.
#include "core/messages.h"
#include "core/stored_reports.h"
#include "core/upcalls.h"
#include "data/table.h"
#include "forms/settings.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/cell.h"
#include "platform/xbase/convert.h"
#include "reports/calls.h"
#include "reports/report_definition.h"
#include "reports/reports.h"
#include "ui/bmp_get.h"
#include "ui/combo_box.h"

#include <memory>
#include <utility>

namespace reports {

using namespace xb;

namespace {

constexpr long long kTab = 9, kReturn = 13;

Value self(TGenRep& report) {
    return Value(static_cast<Object*>(&report));
}

TGenRep* reportIn(const Value& v) {
    return v.isObject() ? dynamic_cast<TGenRep*>(v.object()) : nullptr;
}

// " = 'value'", the value escaped as a literal.
Text equalTo(const Text& value) {
    return textOf(call("GETWHERE", {Value("="_t), Value(value)}));
}

// The rows of a statement on the configuration connection, where the dictionary, the menus, the
// report groups and the add-ons are kept; none when it cannot be read.
Array configurationRows(const Text& statement) {
    const Value connection = core::configurationConnection();
    if (!connection.isObject()) return Array{};
    const Value opened = call("OPENTABLE", {Value(statement), Value(true), connection});
    auto* table = opened.isObject() ? dynamic_cast<data::TTable*>(opened.object()) : nullptr;
    if (!table) return Array{};
    Ref<Object> hold(table);
    Array rows = table->rows().shallowCopy();
    table->End(true);
    return rows;
}

// The first column of the first row, or NIL.
Value firstValue(const Text& statement) {
    const Array rows = configurationRows(statement);
    if (rows.empty() || !rows.at1(1).isArray() || rows.at1(1).array().empty()) return Value();
    return rows.at1(1).array().at1(1);
}

// Each row as one text, its values joined by a blank.
Array joinedRows(const Text& statement) {
    Array items;
    for (const Value& row : configurationRows(statement)) {
        if (!row.isArray()) continue;
        Text item;
        for (std::size_t i = 1; i <= row.array().size(); ++i)
            item += (i > 1 ? " "_t : Text()) + textOf(row.array().at1(i)).trimmed();
        items.append(Value(item));
    }
    return items;
}

// The fields edit the row's texts in the widths of its columns: a new report's are still empty.
void padToColumns(TGenRep& report) {
    const Value connection = core::configurationConnection();
    if (!connection.isObject()) return;
    const Value opened =
        call("OPENTABLE",
             {Value("SELECT REP_CODIGO, REP_DESCRI, REP_TABLA, REP_GRUPO FROM ZUVEVAVAZU WHERE 1=0"_t),
              Value(true), connection});
    auto* table = opened.isObject() ? dynamic_cast<data::TTable*>(opened.object()) : nullptr;
    if (!table) return;
    Ref<Object> hold(table);
    for (const Value& c : table->columns()) {
        const Text name = textOf(c.array().at1(data::colName)).trimmed().upper();
        const long long width = data::TTable::number(c.array().at1(data::colLength));
        const Value now = memberOf(self(report), name.view());
        const Text text = now.isText() ? now.text() : Text();
        if (width > 0 && static_cast<long long>(text.size()) < width)
            setMemberOf(self(report), name.view(), Value(text + Text(std::size_t(width) - text.size(), ' ')));
    }
    table->End(true);
}

Text descriptionOr40(const Value& found) {
    return found.isText() ? found.text() : Text(40, ' ');
}

Value fieldValue(const Value& get) {
    const Value block = get.isObject() ? send(get, "bSetGet") : Value();
    return block.isBlock() ? block.block()(Args()) : Value();
}

// What the field shows: while it is being left its value is not yet assigned.
Text typedIn(const Value& get) {
    if (auto* field = dynamic_cast<ui::TGet*>(get.isObject() ? get.object() : nullptr))
        if (xb::GetBuffer* buffer = field->get()) return buffer->buffer();
    return textOf(fieldValue(get));
}

// The value into the field, shown, and Enter pressed in it so that its validation runs.
void putAndEnter(const Value& get, const Value& value) {
    auto* control = get.isObject() ? dynamic_cast<ui::TControl*>(get.object()) : nullptr;
    if (!control) return;
    Ref<Object> hold(control);
    send(get, "VarPut", {value});
    send(get, "Refresh");
    send(get, "SetFocus");
    kit::postMessage(control->handle(), kit::wm::GetDlgCode, kit::vk::Return, 0);
    kit::postMessage(control->handle(), kit::wm::KeyDown, kit::vk::Return, 0);
    kit::postMessage(control->handle(), kit::wm::Char, kit::vk::Return, 0);
}

void openLookup(const Value& get) {
    if (auto* field = dynamic_cast<ui::TBmpGet*>(get.isObject() ? get.object() : nullptr)) {
        Ref<Object> hold(field);
        field->runAction();
    }
}

void showIn(const Value& label, const Text& text) {
    if (label.isObject()) send(label, "SetText", {Value(text)});
}

// The item of a list ("code description") whose code is the code; 0 when the code is blank or
// none is. "AD1" is not the item "AD10 ...".
std::size_t itemOf(const Value& items, const Text& code) {
    const Text wanted = code.trimmed();
    if (wanted.empty() || !items.isArray()) return 0;
    const Array list = items.array();
    for (std::size_t i = 1; i <= list.size(); ++i) {
        const Text item = textOf(list.at1(i));
        if (item.view().starts_with(wanted.view()) &&
            (item.size() == wanted.size() || item[wanted.size()] == ' '))
            return i;
    }
    return 0;
}

// What a combo's item stands for in the row: its code, the text before the first blank. A blank
// value stays as it is.
Value codeOfItem(const Value& value) {
    const Text text = textOf(value);
    const Text trimmed = text.trimmed();
    if (trimmed.empty()) return value;
    const std::size_t blank = trimmed.view().find(' ');
    return Value(blank == std::string_view::npos ? trimmed : Text(trimmed.view().substr(0, blank)));
}

// VALTABLE(oGet, oSay, oReport): the main table, looked up in the dictionary as the field is left
// by Enter or Tab. Not there: the lookup opens and the focus stays.
bool validTable(const Value& get, const Value& label, const Value& reportValue) {
    TGenRep* report = reportIn(reportValue);
    if (!report || !get.isObject()) return true;
    Ref<Object> hold(report);
    const Value dialog = send(get, "oWnd");
    const long long last = dialog.isObject() ? number(send(dialog, "nLastKey")) : 0;
    if (last != kReturn && last != kTab) return true;
    const Text name = typedIn(get).trimmed().upper();
    const Array rows = configurationRows(
        "SELECT TAB_NOMBRE, TAB_DESCRI, TAB_APLICA FROM VXTABLAS WHERE TAB_NOMBRE"_t + equalTo(name));
    const bool found = !name.empty() && !rows.empty();
    report->lTable = Value(found);
    if (!found) {
        showIn(label, Text());
        openLookup(get);
        return false;
    }
    const Array row = rows.at1(1).array();
    showIn(label, textOf(row.at1(2)).trimmed());
    // A report of no application yet takes the table's.
    if (textOf(report->REP_APLICA()).trimmed().empty()) {
        const Text module = textOf(row.at1(3)).trimmed();
        if (const std::size_t at = itemOf(report->aAplica(), module.substr(0, 2)); at > 0) {
            const Value item = report->aAplica().array().at1(at);
            report->REP_APLICA = item;
            if (auto* combo = dynamic_cast<ui::TComboBox*>(
                    report->oREP_APLICA().isObject() ? report->oREP_APLICA().object() : nullptr)) {
                Ref<Object> holdCombo(combo);
                combo->Select(static_cast<long long>(at));
                combo->VarPut(item);
            }
        }
    }
    return true;
}

// LISTTABLAS(oGet): the dictionary's tables in a paged lookup; the one chosen goes into the field.
Value listTables(const Value& get) {
    const Value before = fieldValue(get);
    Ref<Cell> chosen(new Cell(before));
    call("VXBRWPAG", {Value("VXTABLASEL.BRW"_t), get, Value::reference(chosen.get()), Value("TAB_NOMBRE"_t),
                      Value(true)});
    return Value(textOf(chosen->value) != textOf(before));
}

// VALGRUPO(oGet, oSay, oReport): the group, zero-filled when it is a number, looked up in the
// group table. A blank group is no group.
bool validGroup(const Value& get, const Value& label, const Value& reportValue) {
    TGenRep* report = reportIn(reportValue);
    if (!report || !get.isObject()) return true;
    Ref<Object> hold(report);
    const Text typed = typedIn(get);
    const Text code = textOf(call("CTOZERO", {Value(typed)}));
    if (code != typed) {
        send(get, "VarPut", {Value(code)});
        send(get, "Refresh");
    }
    report->REP_GRUPO = Value(code);
    if (code.trimmed().empty()) {
        showIn(label, Text());
        return true;
    }
    const Value name =
        firstValue("SELECT GRR_DESCRI FROM VXGRUREP WHERE GRR_CODIGO"_t + equalTo(code.trimmed()));
    if (name.isNil()) {
        showIn(label, Text());
        openLookup(get);
        return false;
    }
    showIn(label, textOf(name).trimmed());
    return true;
}

// LISTGRUPOS(oGet, oReport): the installation's list of the group table; a group chosen goes
// into the field and the report.
Value listGroups(const Value& get, const Value& reportValue) {
    const Value chosen = runByName(
        "REPBDLIST", {Value("VXGRUREP"_t), Value(Array{Value("GRR_CODIGO"_t), Value("GRR_DESCRI"_t)}), get});
    if (textOf(chosen).trimmed().empty()) return Value(false);
    setMemberOf(reportValue, "REP_GRUPO", chosen);
    putAndEnter(get, chosen);
    return Value(true);
}

// What the dialog edits, to tell whether it changed anything.
std::vector<Value> identity(const TGenRep& r) {
    return {r.REP_CODIGO(), r.REP_DESCRI(), r.REP_TABLA(), r.REP_GRUPO(),
            r.REP_APLICA(), r.REP_CODADD(), r.lMenu()};
}

bool sameIdentity(const std::vector<Value>& a, const std::vector<Value>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (textOf(a[i]).trimmed() != textOf(b[i]).trimmed() || a[i].isLogical() != b[i].isLogical() ||
            (a[i].isLogical() && a[i].logical() != b[i].logical()))
            return false;
    return true;
}

// A field's block over a member of the report.
Value memberBlock(TGenRep& report, const char* member) {
    return keptBlock(
        [member](Args a, const Kept& kept) {
            if (a.count() && !a[0].isNil()) setMemberOf(kept.at(0), member, a[0]);
            return memberOf(kept.at(0), member);
        },
        "{|u| If( u == NIL, oGenRep:Member, oGenRep:Member := u ) }", {self(report)});
}

Value whenBlock(bool on) {
    return Value(Block::native([on](Args) { return Value(on); }, on ? "{|| .T. }" : "{|| .F. }"));
}

// The identification dialog's layout, in dialog units: rows of labels and fields.
constexpr long long labelLeft = 16, fieldLeft = 150, rowHeight = 32, firstRow = 18;
constexpr long long rowTop(int n) {
    return firstRow + n * rowHeight;
}

// The dialog's rows: the labels (kept in *labels, made bold once the dialog has given its controls
// its own font), the code, description, table and group fields with their lookups, the
// application and add-on combos and the menu check box.
void identificationRows(TGenRep& report, const Value& dialog, const Value& font, bool isNew, bool groups,
                        const Text& tableName, const Text& groupName, Kept* labelsOut) {
    Kept& labels = *labelsOut;
    const Value me = self(report);
    auto label = [&](int n, const Text& text) {
        const Value say = newObject(
            "TSAY", {Value(rowTop(n) + 3), Value(labelLeft), Value(130LL), Value(20LL), Value(text), dialog});
        labels.push_back(say);
    };
    auto description = [&](int n, long long left, const Text& text) {
        Value say = newObject("TSAY", {Value(rowTop(n) + 3), Value(left), Value(592LL - left - 16),
                                       Value(20LL), Value(text.trimmed()), dialog});
        setMemberOf(say, "oFont", font);
        return say;
    };
    // An entry field; with a lookup, the field's button runs it.
    auto field = [&](int n, const char* member, long long width, const char* picture, bool editable,
                     bool lookup) {
        std::vector<Value> a(33);
        a[0] = Value(rowTop(n));
        a[1] = Value(fieldLeft);
        a[2] = memberBlock(report, member);
        a[3] = dialog;
        a[4] = Value(width);
        a[5] = Value(22LL);
        if (picture) a[6] = Value(Text(picture));
        a[10] = font;
        a[13] = Value(true);
        a[16] = whenBlock(editable);
        if (lookup) a[30] = Value("BITMAPS\\FIND.BMP"_t);
        return newObject(lookup ? "TBMPGET" : "TGET", std::move(a));
    };

    label(0, "Código:"_t);
    label(1, "Descripción:"_t);
    label(2, "Nombre de Tabla:"_t);
    label(3, "Grupo:"_t);
    label(4, "Aplicación:"_t);
    label(5, "Add-On:"_t);
    report.oREP_CODIGO = field(0, "REP_CODIGO", 60, "@!", true, false);
    setMemberOf(report.oREP_CODIGO(), "cToolTip", Value("Código que Indentifica al Reporte"_t));
    report.oREP_DESCRI = field(1, "REP_DESCRI", 400, nullptr, true, false);
    report.oREP_TABLA = field(2, "REP_TABLA", 170, "@!", isNew, true);
    report.oTabDescri = description(2, fieldLeft + 200, tableName);
    // Wider than the code it holds: the lookup button stands inside the field.
    report.oREP_GRUPO = field(3, "REP_GRUPO", 100, nullptr, groups, true);
    report.oGruDescri = description(3, fieldLeft + 120, groupName);
    setMemberOf(report.oREP_TABLA(), "bAction",
                keptBlock([](Args, const Kept& k) { return call("LISTTABLAS", {k.at(0)}); },
                          "{|o| LISTTABLAS( o ) }", {report.oREP_TABLA()}));
    setMemberOf(report.oREP_TABLA(), "bValid",
                keptBlock(
                    [](Args, const Kept& k) {
                        return call("VALTABLE", {k.at(0), k.at(1), k.at(2)});
                    },
                    "{|o| VALTABLE( o, oTabDescri, oGenRep ) }",
                    {report.oREP_TABLA(), report.oTabDescri(), me}));
    setMemberOf(report.oREP_GRUPO(), "bAction",
                keptBlock(
                    [](Args, const Kept& k) {
                        return call("LISTGRUPOS", {k.at(0), k.at(1)});
                    },
                    "{|o| LISTGRUPOS( o, oGenRep ) }", {report.oREP_GRUPO(), me}));
    setMemberOf(report.oREP_GRUPO(), "bValid",
                keptBlock(
                    [](Args, const Kept& k) {
                        return call("VALGRUPO", {k.at(0), k.at(1), k.at(2)});
                    },
                    "{|o| VALGRUPO( o, oGruDescri, oGenRep ) }",
                    {report.oREP_GRUPO(), report.oGruDescri(), me}));
    auto combo = [&](int n, const char* member, const Value& items) {
        std::vector<Value> a(23);
        a[0] = Value(rowTop(n));
        a[1] = Value(fieldLeft);
        a[2] = memberBlock(report, member);
        a[3] = items.isArray() ? Value(items.array().shallowCopy()) : Value(Array{});
        a[4] = Value(300LL);
        a[5] = Value(160LL);
        a[6] = dialog;
        a[12] = Value(true);
        a[13] = font;
        return newObject("TCOMBOBOX", std::move(a));
    };
    report.oREP_APLICA = combo(4, "REP_APLICA", report.aAplica());
    combo(5, "REP_CODADD", report.aAddOn());
    std::vector<Value> check(18);
    check[0] = Value(rowTop(6));
    check[1] = Value(fieldLeft);
    check[2] = Value("Agregar en Menú"_t);
    check[3] = memberBlock(report, "lMenu");
    check[4] = dialog;
    check[5] = Value(160LL);
    check[6] = Value(22LL);
    check[9] = font;
    check[14] = Value(true);
    check[17] = whenBlock(isNew);
    newObject("TCHECKBOX", std::move(check));
}

// Only a table of more than one link has joins to choose: a new report on another goes straight to
// its fields (the continuation, replaced). The joins button stays enabled while the table has any
// link.
void linksAfterIdentification(TGenRep& report, bool isNew, Value* continuation) {
    const Value links = call("GETLINKS", {Value(textOf(report.REP_TABLA()).trimmed())});
    const std::size_t linkCount = links.isArray() ? links.array().size() : 0;
    report.lLinks = Value(linkCount > 0);
    if (linkCount <= 1) {
        if (isNew)
            *continuation = keptBlock([](Args, const Kept& k) { return send(k.at(0), "Select"); },
                                      "{|| oGenRep:Select() }", {self(report)});
        if (!report.aLinks().isArray() || report.aLinks().array().empty()) {
            const Text main = textOf(report.REP_TABLA()).trimmed();
            const Value named = call("GETTABLENAME", {Value(main)});
            report.aLinks = Value(
                Array{Value(Array{Value(main), Value(textOf(named).trimmed()), Value(Text(main.size(), ' ')),
                                  Value(core::translate("Ninguno"_t, 820))})});
        }
    }
}

// What the identification dialog shows beside the report's own row.
struct IdentityShown {
    bool groups = false;
    Text tableName, groupName;
};

// The descriptions of the report's table and group, the modules and add-ons the combos offer.
IdentityShown readIdentification(TGenRep& report, bool isNew) {
    IdentityShown shown;
    shown.groups = number(firstValue("SELECT COUNT(*) FROM VXGRUREP"_t)) > 0;
    const Text table = textOf(report.REP_TABLA()).trimmed().upper();
    shown.tableName =
        descriptionOr40(firstValue("SELECT TAB_DESCRI FROM VXTABLAS WHERE TAB_NOMBRE"_t + equalTo(table)));
    shown.groupName = descriptionOr40(firstValue("SELECT GRR_DESCRI FROM VXGRUREP WHERE GRR_CODIGO"_t +
                                                 equalTo(textOf(report.REP_GRUPO()).trimmed())));
    report.aAplica = Value(joinedRows("SELECT MNU_MODULO,MNU_TITULO FROM VXMENU  WHERE MNU_VERTIC='A'"_t));
    report.aAddOn = Value(joinedRows("SELECT ADD_CODIGO,ADD_DESCRI FROM VXADDON WHERE ADD_ACTIVO=1"_t));
    designHelp("CREAR");
    report.lTable = Value(!isNew);
    padToColumns(report);
    return shown;
}

// The combos show the item of the value each holds; closed, the row keeps their codes again.
void showComboItems(TGenRep& report) {
    if (const std::size_t at = itemOf(report.aAplica(), textOf(report.REP_APLICA())); at > 0)
        report.REP_APLICA = report.aAplica().array().at1(at);
    if (const std::size_t at = itemOf(report.aAddOn(), textOf(report.REP_CODADD())); at > 0)
        report.REP_CODADD = report.aAddOn().array().at1(at);
}

void keepComboCodes(TGenRep& report) {
    report.REP_APLICA = codeOfItem(report.REP_APLICA());
    report.REP_CODADD = codeOfItem(report.REP_CODADD());
}

// The identification dialog and how it ended: only its two buttons end it.
struct HeadDialog {
    Value dialog, font, bold;
    std::shared_ptr<bool> ending = std::make_shared<bool>(false);
    std::shared_ptr<bool> goOn = std::make_shared<bool>(false);
};

HeadDialog headDialog() {
    HeadDialog d;
    d.font = newObject("TFONT", {Value("Tahoma"_t), Value(0LL), Value(-12LL)});
    d.bold = newObject("TFONT", {Value("Tahoma"_t), Value(0LL), Value(-12LL), Value(), Value(true)});
    const Value pane = forms::vx::nGris2.value();
    std::vector<Value> a(16);
    a[0] = Value(0LL);
    a[1] = Value(0LL);
    a[2] = Value(22LL);
    a[3] = Value(74LL);
    a[4] = Value("Identificación del Informe "_t);
    a[10] = pane.isNumber() ? pane : Value();
    a[15] = d.font;
    d.dialog = newObject("TDIALOG", std::move(a));
    return d;
}

// "Seguir", once the report has its table, and "Cerrar", which asks first when it would abandon a
// new report.
void headButtons(TGenRep& report, const HeadDialog& d, bool abandonsNew) {
    const Value& dialog = d.dialog;
    const Value seguir = newObject("TBUTTON", {Value(rowTop(8)), Value(592LL - 232), Value(100LL),
                                               Value(28LL), Value("Seguir"_t), dialog,
                                               keptBlock(
                                                   [ending = d.ending, goOn = d.goOn](Args, const Kept& k) {
                                                       *ending = *goOn = true;
                                                       send(k.at(0), "End");
                                                       return Value();
                                                   },
                                                   "{|| lSeguir := .T., oDlg:End() }", {dialog})});
    setMemberOf(seguir, "cToolTip", Value("Continuar"_t));
    setMemberOf(seguir, "bWhen",
                keptBlock([](Args, const Kept& k) { return Value(isTrue(memberOf(k.at(0), "lTable"))); },
                          "{|| oGenRep:lTable }", {self(report)}));
    const Value cerrar = newObject(
        "TBUTTON",
        {Value(rowTop(8)), Value(592LL - 120), Value(100LL), Value(28LL), Value("Cerrar"_t), dialog,
         keptBlock(
             [ending = d.ending, abandonsNew](Args, const Kept& k) {
                 if (abandonsNew &&
                     !isTrue(call("MSGNOYES", {Value("Desea Abandonar la Creación de un Nuevo Reporte"_t),
                                               Value("Cerrar"_t)}))) {
                     sendIf(k.at(1), "SetFocus");
                     return Value();
                 }
                 *ending = true;
                 send(k.at(0), "End");
                 return Value();
             },
             "{|| If( oGenRep:nOption != 1 .OR. MsgNoYes( cAbandonar, 'Cerrar' ), oDlg:End(), "
             "oCodigo:SetFocus() ) }",
             {dialog, report.oREP_CODIGO()}),
         Value(false), Value(true)});
    setMemberOf(cerrar, "cToolTip", Value("Salir"_t));
}

// Shows the dialog with its labels in bold and the code focused; the controls' handles go with it.
void runHeadDialog(TGenRep& report, const HeadDialog& d, Kept labels) {
    const Value valid =
        Value(Block::native([ending = d.ending](Args) { return Value(*ending); }, "{|| lEnding }"));
    labels.insert(labels.begin(), {d.bold, report.oREP_CODIGO()});
    const Value init = keptBlock(
        [](Args, const Kept& k) {
            for (std::size_t i = 2; i < k.size(); ++i)
                send(k[i], "SetFont", {k[0]});
            sendIf(k[1], "SetFocus");
            return Value();
        },
        "{|| AEval( aLabels, {|o| o:SetFont( oBold ) } ), oCodigo:SetFocus() }", labels);
    send(d.dialog, "Activate", {Value(), Value(), Value(), Value(true), valid, Value(true), init});
    for (Field<Value>* control :
         {&report.oREP_CODIGO, &report.oREP_DESCRI, &report.oREP_TABLA, &report.oREP_APLICA,
          &report.oREP_GRUPO, &report.oTabDescri, &report.oGruDescri})
        *control = Value();
}

} // namespace

bool TGenRep::EditHead(Value next) {
    Ref<Object> hold(this);
    const long long option = number(nOption());
    const bool isNew = option == 1, fresh = option == 1 || option == 5;
    // Only as the design's first step does leaving the dialog abandon a new report or a copy;
    // reopened from the bar ("Datos") it closes like any other.
    const bool abandoning = fresh && !barShown_;
    lMenu = Value(fresh);
    const IdentityShown shown = readIdentification(*this, isNew);
    const std::vector<Value> before = identity(*this);
    showComboItems(*this);

    const HeadDialog d = headDialog();
    Kept labels;
    identificationRows(*this, d.dialog, d.font, isNew, shown.groups, shown.tableName, shown.groupName,
                       &labels);
    headButtons(*this, d, isNew && abandoning);
    runHeadDialog(*this, d, std::move(labels));
    keepComboCodes(*this);

    Value continuation = std::move(next);
    linksAfterIdentification(*this, isNew, &continuation);
    if (*d.goOn) {
        Changed();
        if (continuation.isBlock()) continuation.block()(Args());
        return true;
    }
    if (abandoning) {
        // Abandoned before it had a row: nothing to save, and the design ends here.
        lSave = Value(true);
        endWindow();
        send(self(*this), "End");
        return false;
    }
    if (!sameIdentity(before, identity(*this))) Changed();
    return false;
}

void bindIdentificationDialog(Runtime& rt) {
    rt.function("VALTABLE", &validTable);
    rt.function("LISTTABLAS", &listTables);
    rt.function("VALGRUPO", &validGroup);
    rt.function("LISTGRUPOS", &listGroups);
    rt.function("VALGENREP", [] { return true; });
}

} // namespace reports
