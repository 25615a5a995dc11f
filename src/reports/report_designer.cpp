// The design window of a report: an MDI child with the report's program text in an editor, a
// message bar that follows the editor (size, line, column) and the bar whose buttons open the
// design steps in any order, generate the program, run it, attach Crystal files, fix parameters,
// save and leave. The window belongs to one TGENREP; its Close asks before what it shows is lost.
#include "core/upcalls.h"
#include "forms/settings.h"
#include "lists/settings.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/convert.h"
#include "reports/calls.h"
#include "reports/report_definition.h"
#include "reports/reports.h"
#include "reports/settings.h"
#include "ui/rich_edit.h"

#include <utility>

namespace reports {

using namespace xb;

namespace {

constexpr long long kGrey = 0x808080; // the text of a report shown to read only
constexpr long long kBlack = 0;

Value self(TGenRep& report) {
    return Value(static_cast<Object*>(&report));
}

TGenRep* reportIn(const Value& v) {
    return v.isObject() ? dynamic_cast<TGenRep*>(v.object()) : nullptr;
}

ui::TRichEdit* editorOf(const TGenRep& report) {
    const Value editor = report.oMemo();
    return editor.isObject() ? dynamic_cast<ui::TRichEdit*>(editor.object()) : nullptr;
}

// A block over the report, which it keeps where the collector sees it.
Value reportBlock(TGenRep& report, const char* source, std::function<Value(TGenRep&, Args)> body) {
    return keptBlock(
        [body = std::move(body)](Args a, const Kept& kept) {
            TGenRep* r = reportIn(kept.at(0));
            if (!r) return Value();
            Ref<Object> hold(r);
            return body(*r, a);
        },
        source, {self(report)});
}

// The editor's text and the report's, whatever their line ends (the editor ends lines with CR LF).
bool sameText(const Text& a, const Text& b) {
    auto plain = [](const Text& t) {
        std::string s(t.view());
        std::erase(s, '\r');
        return s;
    };
    return plain(a) == plain(b);
}

// The whole text in one colour; the caret goes back to the start.
void colourText(ui::TRichEdit& editor, long long colour) {
    const long long size = static_cast<long long>(editor.GetText().size());
    editor.SetSelection(Value(0LL), Value(size));
    editor.SetTextColor(colour);
    editor.SetSelection(Value(0LL), Value(0LL));
    editor.nClrText = Value(colour);
}

// The steps read the program text from the report and may write a new one (the columns step
// generates it when there is none): the editor and the report agree before and after each.
void takeEditorText(TGenRep& report) {
    if (ui::TRichEdit* editor = editorOf(report)) report.cMemo = Value(editor->GetText());
}

void showReportText(TGenRep& report) {
    ui::TRichEdit* editor = editorOf(report);
    if (!editor) return;
    const Text memo = textOf(report.cMemo());
    if (editor->GetText() == memo) return;
    Ref<Object> hold(editor);
    editor->SetText(memo);
    report.Changed();
}

// The joins button is enabled while the main table has links.
void enableLinks(TGenRep& report) {
    const Value button = report.oBtnLink();
    if (!button.isObject()) return;
    send(button, isTrue(report.lLinks()) ? "Enable" : "Disable");
}

// A design step from the bar: the message sent to the report, then the bar set again.
void runStep(TGenRep& report, const char* message, std::vector<Value> args = {}) {
    takeEditorText(report);
    send(self(report), message, std::move(args));
    showReportText(report);
    send(self(report), "BarPutFont");
    enableLinks(report);
}

// "Ejecutar": the editor's text is the report's program; the definition is written, read back
// as a run reads it, and the stored report runs by its code.
void runReport(TGenRep& report) {
    takeEditorText(report);
    // The lists are written out and read back so that the run sees what is designed; reading
    // back what was just written changes nothing, so the saved state stays as it was.
    const Value saved = report.lSave();
    report.runWithSelf("REPWRITE");
    report.runWithSelf("REPREAD", {Value(true)});
    report.lSave = saved;
    call("REPORTE", {report.REP_CODIGO()});
}

struct BarButton {
    const char* bitmap;
    Text caption;
    Text toolTip;
    const char* source;
    std::function<void(TGenRep&)> action;
    bool group = false;
};

} // namespace

void designHelp(const Text& topic) {
    if (core::upcall::defined("GETFILECHM"))
        vx::cFileChm.setValue(core::upcall::callByName("GETFILECHM", {Value("ZUVEVAVAZU"_t)}));
    vx::cHelpTopic.setValue(Value(topic));
}

namespace {

// The design reads the stored report, or starts an empty one; a copy is saved as a new row,
// under a code still to be given.
void readForDesign(TGenRep& report, long long option) {
    report.cFileIni = Value(legacyFile(textOf(report.REP_CODIGO()), ".REP"));
    if (option != 1) {
        report.runWithSelf("REPREAD");
        report.lLinks = Value(number(call("NGETLINKS", {Value(textOf(report.REP_TABLA()).trimmed())})) > 0);
    } else {
        report.cMemo = Value(Text());
    }
    prepareFindState();
    if (option == 5) {
        report.REP_CODIGO = Value(Text(textOf(report.REP_CODIGO()).size(), ' '));
        report.cCodigoOld = Value(Text());
    }
}

// The program text's editor, filling the window, read-only for a consult.
Value designEditor(TGenRep& report, const Value& window, long long option) {
    const bool largeVideo = !textIn(lists::vx::cModeVideo.value()).trimmed().empty();
    const Value editorFont = newObject("TFONT", {Value("Courier New"_t), Value(0LL),
                                                 Value(largeVideo ? -16LL : -14LL), Value(), Value(true)});
    std::vector<Value> a(22);
    a[0] = Value(0LL);
    a[1] = Value(0LL);
    a[2] = reportBlock(report, "{|u| If( u == NIL, oGenRep:cMemo, oGenRep:cMemo := u ) }",
                       [](TGenRep& r, Args args) {
                           if (args.count() && !args[0].isNil()) r.cMemo = args[0];
                           return r.cMemo();
                       });
    a[3] = window;
    a[6] = editorFont;
    a[7] = Value(true);
    a[10] = Value(option == 2);
    Value editorValue = newObject("TRICHEDIT", std::move(a));
    auto* editor = dynamic_cast<ui::TRichEdit*>(editorValue.isObject() ? editorValue.object() : nullptr);
    if (!editor) return Value();
    editor->nFormat = 1;
    editor->SetBkGndColor(0xFFFFFF);
    editor->SetText(textOf(report.cMemo()));
    editor->SetModify(Value(false));
    return editorValue;
}

// A change of the editor's text shows in the message bar and makes the report unsaved; a caret
// that moves saves nothing.
Value editorChange(const Value& report, const Value& editor, const StatusItems& items) {
    return keptBlock(
        [](Args, const Kept& k) {
            TGenRep* rep = reportIn(k.at(0));
            auto* e = dynamic_cast<ui::TRichEdit*>(k.at(1).object());
            if (!rep || !e) return Value();
            showPosition(StatusItems{k.at(2), k.at(3), k.at(4)}, *e);
            if (!e->lReadOnly() && !sameText(e->GetText(), textOf(rep->cMemo()))) rep->Changed();
            return Value();
        },
        "{|| RTFSTATUS( oMemo ), oGenRep:lSave := .F. }",
        {report, editor, items.bytes, items.line, items.column});
}

// Once the window shows: the text in its colour, changes watched, and the caller's start run;
// only a false start closes the window (a start with nothing to do answers NIL), else the bar
// goes up.
Value designStart(const Value& report, const Value& editor, Value init, const StatusItems& items) {
    return keptBlock(
        [](Args, const Kept& kept) {
            TGenRep* r = reportIn(kept.at(0));
            auto* ed = dynamic_cast<ui::TRichEdit*>(kept.at(1).object());
            if (!r || !ed) return Value();
            Ref<Object> hold(r);
            const bool readOnly = number(r->nOption()) == 2;
            colourText(*ed, readOnly ? kGrey : kBlack);
            setMemberOf(
                kept.at(1), "bChange",
                editorChange(kept.at(0), kept.at(1), StatusItems{kept.at(3), kept.at(4), kept.at(5)}));
            // Held while the scripts it calls run.
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            const Value start = kept.at(2);
            const Value result = start.isBlock() ? start.block()(Args()) : Value();
            send(kept.at(0), result.isLogical() && !result.logical() ? "Close" : "PutBar");
            return Value();
        },
        "{|| oMemo:SetTextColor( nClrText ), If( Eval( bInit ), oGenRep:PutBar(), oGenRep:Close() ) }",
        {report, editor, std::move(init), items.bytes, items.line, items.column});
}

} // namespace

Value TGenRep::EditReport(Value init) {
    Ref<Object> hold(this);
    const long long option = number(nOption());
    designHelp("EDITOR");
    readForDesign(*this, option);

    const bool fresh = option == 1 || option == 5;
    const Text title = fresh ? "Nuevo Diseño de Reporte "_t : "Modificar Reporte "_t + textOf(cCodigoOld());
    const Value window = mdiChild(title, true);
    oWnd = window;
    barShown_ = false;
    const Value itemFont = newObject("TFONT", {Value("Arial"_t), Value(0LL), Value(-10LL)});
    const Value messages = send(call("TMSGBAR"), "New",
                                {window, Value("Generador de Reportes"_t), Value(), Value(), Value(), Value(),
                                 Value(), Value(), itemFont});
    const StatusItems items = addStatusItems(messages, itemFont, 80, 60);

    const Value editorValue = designEditor(*this, window, option);
    auto* editor = dynamic_cast<ui::TRichEdit*>(editorValue.isObject() ? editorValue.object() : nullptr);
    if (!editor) return Value();
    oMemo = editorValue;
    setMemberOf(window, "oClient", editorValue);
    showPosition(items, *editor);

    setMemberOf(
        window, "bGotFocus",
        actionBlock([](const Kept&) { designHelp("EDITOR"); }, "{|| SetHelp( 'ZUVEVAVAZU', 'EDITOR' ) }"));
    // The frame's own close of the child asks as "Salir" does.
    setMemberOf(window, "bValid", reportBlock(*this, "{|| oGenRep:Close(), .F. }", [](TGenRep& r, Args) {
                    if (r.closingWindow_) return Value(true);
                    send(Value(static_cast<Object*>(&r)), "Close");
                    return Value(false);
                }));
    setMemberOf(window, "bInit", designStart(self(*this), editorValue, std::move(init), items));

    if (!isTrue(vx::lMenuXP.value(), true)) sendIf(memberOf(window, "oWnd"), "Cascade");
    send(window, "Activate");
    return Value();
}

bool TGenRep::PutBar() {
    Ref<Object> hold(this);
    const Value window = oWnd();
    if (!window.isObject()) return false;
    barShown_ = true;
    const Value pane = forms::vx::nGris2.value();
    const Value bar = send(
        call("TBAR"), "New",
        {window, Value(58LL), Value(48LL), Value(true), Value(), Value(), pane.isNumber() ? pane : Value()});
    auto step = [](const char* message) { return [message](TGenRep& r) { runStep(r, message); }; };
    const BarButton buttons[] = {
        {"VIEW.BMP", "Datos"_t, "Datos del Informe"_t, "{|| oGenRep:EditHead( {|| .T. } ) }",
         [](TGenRep& r) {
             runStep(r, "EditHead", {Value(Block::native([](Args) { return Value(true); }, "{|| .T. }"))});
         }},
        {"LINK.BMP", "Enlace"_t, "Relación Entre Tablas [INNER JOIN]"_t, "{|| oGenRep:Links() }",
         step("Links")},
        {"QUERY.BMP", "Select"_t, "Campos del Query [SELECT]"_t, "{|| oGenRep:Select() }", step("Select")},
        {"INDEX.BMP", "Order By"_t, "Order By [Query]"_t, "{|| oGenRep:OrderBy() }", step("OrderBy")},
        {"RANGO.BMP", "Rango"_t, "Rango del Reporte [WHERE LOGICO]"_t, "{|| oGenRep:Rango() }",
         step("Rango")},
        {"CRITERIO.BMP", "Criterio"_t, "Criterios  [WHERE RELACIONAL]"_t, "{|| oGenRep:Criterio() }",
         step("Criterio")},
        {"GROUPBY.BMP", "Grupos "_t, "Seleccionar Grupos (Rupturas de Control)"_t, "{|| oGenRep:Ruptura() }",
         step("Ruptura"), true},
        {"COLUMNAS.BMP", "Columnas "_t, "Seleccionar Columnas del Informe"_t, "{|| oGenRep:Cols() }",
         step("Cols")},
        {"PRG.BMP", "Crear"_t, "Generar Código PRG del Reporte"_t, "{|| oGenRep:BuildPrg() }",
         step("BuildPrg")},
        {"RUN.BMP", "Ejecutar"_t, "Ejecutar Reporte "_t,
         "{|| oGenRep:cMemo := oMemo:GetText(), REPWRITE( oGenRep ), REPREAD( oGenRep, .T. ), "
         "REPORTE( oGenRep:REP_CODIGO ) }",
         [](TGenRep& r) { runReport(r); }, true},
        {"CRYSTAL.BMP", "Crytal"_t, "Asociar Archivos RPT de Crystal"_t, "{|| CRPBROWSE( oGenRep ) }",
         [](TGenRep& r) { call("CRPBROWSE", {self(r)}); }},
        {"FIJAR.BMP", "Fijar"_t, "Fijar parámetros"_t, "{|| REPPARAM( oGenRep ) }",
         [](TGenRep& r) { r.runWithSelf("REPPARAM"); }},
        {"XSAVE.BMP", "Grabar"_t, "Grabar y Continuar "_t, "{|| oGenRep:Save() }",
         [](TGenRep& r) { send(self(r), "Save"); }},
        {"XSALIR.BMP", "Salir"_t, "Salir del Informe"_t, "{|| oGenRep:Close() }",
         [](TGenRep& r) { send(self(r), "Close"); }},
    };
    const Text folder = "BITMAPS\\"_t;
    for (const BarButton& b : buttons) {
        const auto action = b.action;
        const Value block = reportBlock(*this, b.source, [action](TGenRep& r, Args) {
            action(r);
            return Value();
        });
        Value when;
        const bool links = b.caption == "Enlace";
        if (links)
            when = reportBlock(*this, "{|| oGenRep:lLinks }",
                               [](TGenRep& r, Args) { return Value(isTrue(r.lLinks())); });
        const Value button = send(call("TBTNBMP"), "NewBar",
                                  {Value(folder + Text(b.bitmap)), Value(b.caption), Value(b.toolTip), bar,
                                   block, when, Value(b.group)});
        setMemberOf(button, "cMsg", Value(b.toolTip));
        if (links) {
            setMemberOf(button, "cBmpFile2", Value(folder + "LINKG.BMP"));
            oBtnLink = button;
            enableLinks(*this);
        }
    }
    BarPutFont();
    send(window, "Maximize");
    return true;
}

void TGenRep::endWindow() {
    const Value window = oWnd();
    closingWindow_ = true;
    if (window.isObject()) send(window, "End");
    closingWindow_ = false;
    oWnd = Value();
    oMemo = Value();
    oBtnLink = Value();
}

bool TGenRep::Close() {
    Ref<Object> hold(this);
    if (!oWnd().isObject()) return true;
    const Text code = textOf(REP_CODIGO()).trimmed();
    if (!isTrue(lSave())) {
        if (isTrue(call("MSGYESNO", {Value("Desea Grabar"_t), Value("Grabar Reporte "_t + code)}))) {
            // A save the server refused keeps the window, and what it shows, as they were.
            if (!isTrue(send(self(*this), "Save"))) return false;
            endWindow();
            return true;
        }
        if (!isTrue(call("MSGNOYES", {Value("Desea Cancelar"_t), Value("Reporte "_t + code)}))) return false;
        // What the scripts keep for a new report goes with it, unless a save has stored its row.
        if (number(nOption()) == 1 && !isTrue(lSaved())) send(self(*this), "Delete");
    }
    endWindow();
    return true;
}

namespace {

// RTFSTATUS(oEditor): reads the character and paragraph formats at the caret.
bool rtfStatus(const Value& editor) {
    if (auto* e = dynamic_cast<ui::TRichEdit*>(editor.isObject() ? editor.object() : nullptr)) {
        e->GetCharFormat();
        e->GetAlign();
    }
    return true;
}

} // namespace

void bindReportDesigner(Runtime& rt) {
    rt.function("RTFSTATUS", &rtfStatus);
    bindIdentificationDialog(rt);
}

} // namespace reports
