// The report run window (RUNWINDOW): a form over the layout "reprun.edt" with the output choice
// ("Salida por"), the printer, the Crystal file, "Sumarizado ", the range and criteria grids and
// a bar (RUNPUTBAR). It is built hidden so that REPRESTFIJ can restore kept values first; the
// output choice and the Crystal file are then made sound before the controls show them.
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/kit/printing.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "reports/calls.h"
#include "reports/report_run.h"
#include "reports/settings.h"
#include "ui/values.h"

namespace reports {

using namespace xb;

namespace {

// Builds the run window around one shared run object: the controls write their choices into it,
// and the bar's buttons read them back when pressed. RUNWINDOW sets defaults, lets kept values
// replace them, settles the output and Crystal file, makes the controls and then activates the
// form. The init block given to Activate makes the bar through RUNPUTBAR and publishes the report;
// the valid block ends the grids and releases the bar. Blocks look up the form and the report at
// the moment they are called, so they follow later changes to the run.
TRepRun* runOf(const Value& v) {
    return objectAs<TRepRun>(v);
}

// The outputs of "Salida por": caption and the report's member that permits it.
struct Output {
    Text caption;
    // Name of a logical member of the report, read afresh by outputPermitted; a member that isn't
    // true refuses the output.
    const char* permittedBy;
    // Refuses the output whatever the report says, while its caption keeps its place in the list
    // so that the later numbers don't shift.
    bool alwaysOff;
};
// The order is the meaning of nOut, counted from 1: nOut 3 is "&Ventana" and nOut 8 is "&Crystal
// Preview". Moving or inserting a row would break the tests on 1, 2, 5, 8 and 9 elsewhere in this
// code, and any number a script has kept.
const Output kOutputs[] = {
    {"&Previsualización"_t, "lPreview", false},
    {"&Impresora"_t, "lPrinter", false},
    {"&Ventana"_t, "lVentana", false},
    {"&Txt [Windows]"_t, "lTxtWnd", false},
    {"&Excel"_t, "lExcel", true},
    {"&DBF"_t, "lDbf", false},
    {"&Html"_t, "lHtml", true},
    {"&Crystal Preview"_t, "lCrystalP", false},
    {"C&rystal Print"_t, "lCrystalW", false},
    {"PDF Archivo"_t, "lPdfFile", false},
    {"PDF Visualizar"_t, "lPdfView", false},
    {"Browse"_t, "lBrowse", false},
};
// The controls stand below the bar, which the window's activation adds.
constexpr long long kTop = 44;

// Counted from the table, so the loop and the range check follow when an output is added at the
// end.
constexpr long long kOutputCount = static_cast<long long>(std::size(kOutputs));

// The default printer's name, "" when there is none or it names no installed printer.
Text defaultPrinter() {
    // The entry is a comma-separated text whose first part is the name: "Office,winspool,Ne01:"
    // gives "Office". An entry with no comma is taken whole.
    const Text entry = kit::defaultPrinterEntry().trimmed();
    const std::size_t comma = entry.find(',');
    Text name = comma == Text::npos ? entry : Text(entry.view().substr(0, comma)).trimmed();
    // The name must match an installed printer, ignoring case, so an entry left behind by a
    // removed printer counts as no default.
    for (const kit::PrinterEntry& printer : kit::installedPrinters())
        if (printer.name.upper() == name.upper()) return name;
    return Text();
}

// Whether output n may be chosen for this report.
bool outputPermitted(const Value& report, long long n, bool hasDefault, bool anyPrinter) {
    // The number may come from a kept value, so it is checked before it indexes the table; 0 and
    // 13 are both refused.
    if (n < 1 || n > kOutputCount) return false;
    const Output& o = kOutputs[n - 1];
    if (o.alwaysOff) return false;
    // Previsualización and Impresora both need a default printer; Impresora also needs the run's
    // own printer flag. The other outputs depend on the report's member alone, once alwaysOff has
    // been ruled out.
    if ((n == 1 || n == 2) && !hasDefault) return false;
    if (n == 2 && !anyPrinter) return false;
    return isTrue(memberOf(report, o.permittedBy));
}

// Makes the block through which a control reads and writes one member of the run. With a value it
// assigns and then returns what the member now holds; with no argument or NIL it just reads, so
// NIL can't be stored this way. The member name is kept as a pointer, so pass a literal.
Value getSet(Object* held, const char* member) {
    return Value(Block::native(
        [held, member](Args a) {
            if (a.count() > 0 && !a[0].isNil()) send(Value(held), member, {a[0]});
            return send(Value(held), member);
        },
        "{|u| If( u == NIL, oRun:" + Text(member) + ", oRun:" + Text(member) + " := u ) }"));
}

// Fills an argument list with NIL up to the count a constructor is given here, so that trailing
// parameters exist. A list that is already longer is left whole: 8 values with count 9 gain one
// NIL.
std::vector<Value> padded(std::vector<Value> args, std::size_t count) {
    args.resize(std::max(args.size(), count));
    return args;
}

// 8 and 9 are the two Crystal rows of kOutputs, counted from 1.
bool crystalOutput(long long n) {
    return n == 8 || n == 9;
}

// Lets the Crystal format be chosen just while a Crystal output is selected. It can be called
// before the combo exists, as the radio is made first; then it does nothing.
void refreshCrystalCombo(const Value& form, TRepRun& run) {
    const Value combo = memberOf(form, "oCbxRpt");
    if (!combo.isObject()) return;
    send(combo, crystalOutput(ui::number(run.nOut(), 1)) ? "Enable" : "Disable");
}

// Reads the default printer again instead of using the value from when the window opened, because
// the printer button may have changed it since.
void refreshPrinterLabel(const Value& form) {
    const Value label = memberOf(form, "oSayPrinter");
    const Text name = defaultPrinter();
    if (label.isObject()) send(label, "SetText", {Value(name.empty() ? "No Instalada"_t : name)});
}

// The groups, the printer, the output choice and "Sumarizado ", with the outputs this report
// permits enabled.
void makeOutputControls(const Value& form, const Value& dialog, TRepRun& run, bool hasDefault) {
    // The blocks below are given the run as an object value, so they work on this same run and not
    // on a copy.
    Object* held = &run;
    const Value report = run.oGenRep();
    auto group = [&](long long top, long long left, long long bottom, long long right, const Text& label) {
        send(call("TGROUP"), "New",
             {Value(top), Value(left), Value(bottom), Value(right), Value(label), dialog});
    };
    // Tops and bottoms are offsets from kTop. With kTop at 44 this group spans 52 to 376, and the
    // right-hand groups end at 202, above the first grid, which starts at 210.
    group(kTop + 8, 8, kTop + 332, 196, "Salida por"_t);
    group(kTop + 8, 204, kTop + 58, 832, "Modelo Impresora"_t);
    group(kTop + 64, 204, kTop + 114, 832, "Formato Crystal"_t);
    group(kTop + 120, 204, kTop + 158, 832, "Otras Características"_t);
    const Text printer = defaultPrinter();
    const Value label = send(call("TSAY"), "New",
                             {Value(kTop + 28), Value(216LL), Value(600LL), Value(20LL),
                              Value(hasDefault && !printer.empty() ? printer : "No Instalada"_t), dialog});
    // Stored on the form so that refreshPrinterLabel can find the label later.
    setMemberOf(form, "oSayPrinter", label);

    // One prompt per table row in table order, which makes the radio's option number equal to
    // nOut.
    Array prompts;
    for (const Output& o : kOutputs)
        prompts.append(Value(o.caption));
    const Value radio =
        send(call("TRADMENU"), "New",
             padded({Value(kTop + 28), Value(20LL), Value(prompts), getSet(held, "nOut"), dialog,
                     Value(168LL), Value(25LL),
                     keptBlock(
                         [](Args, const Kept& kept) {
                             // After a change of output, both dependent controls are brought into
                             // line: the combo for outputs 8 and 9, the check box for outputs 1 to
                             // 4. The check box is made after the radio, hence the test that it is
                             // there.
                             if (TRepRun* r = runOf(kept[0])) {
                                 refreshCrystalCombo(r->oFrmRun(), *r);
                                 const Value check = memberOf(r->oFrmRun(), "oChkSummary");
                                 if (check.isObject())
                                     send(check, ui::number(r->nOut(), 1) < 5 ? "Enable" : "Disable");
                             }
                             return Value();
                         },
                         "{|| RunOutChange( oRun ) }", {Value(held)})},
                    9));
    setMemberOf(form, "oRadOut", radio);
    const Value check =
        send(call("TCHECKBOX"), "New",
             padded({Value(kTop + 132), Value(216LL), Value("Sumarizado "_t), getSet(held, "lSummary"),
                     dialog, Value(160LL), Value(20LL), Value(), Value(), Value(), Value(), Value(), Value(),
                     Value(), Value(true), Value(), Value(),
                     keptBlock(
                         [](Args, const Kept& kept) {
                             // The same limit as in the radio's change block: output 4 allows a
                             // summary, output 5 doesn't. Change both together.
                             TRepRun* r = runOf(kept[0]);
                             return Value(r && ui::number(r->nOut(), 1) < 5);
                         },
                         "{|| oRun:nOut < 5 }", {Value(held)})},
                    18));
    setMemberOf(form, "oChkSummary", check);

    // Two jobs in one pass: radio items that aren't permitted are disabled, and the first
    // permitted number is remembered as a fallback.
    const bool anyPrinter = isTrue(run.lIsPrinter());
    const Value items = memberOf(radio, "aItems");
    long long firstPermitted = 0;
    for (long long n = 1; n <= kOutputCount; ++n) {
        const bool on = outputPermitted(report, n, hasDefault, anyPrinter);
        if (on && firstPermitted == 0) firstPermitted = n;
        // The items array is checked for length first, so a radio with fewer items than the table
        // is not indexed past its end.
        if (items.isArray() && n <= static_cast<long long>(items.array().size()) && !on)
            send(items.array().at1(std::size_t(n)), "Disable");
    }
    const long long chosen = ui::number(run.nOut(), 1);
    // A choice this report refuses moves to the first permitted output. If nOut is 1 but the
    // report permits only Ventana and DBF, firstPermitted is 3 and nOut becomes 3. With no
    // permitted output at all, the choice is left as it was.
    if (!outputPermitted(report, chosen, hasDefault, anyPrinter) && firstPermitted > 0) {
        run.nOut = Value(firstPermitted);
        // The radio was made with the earlier choice, so it has to be told of the new one as well
        // as the run.
        send(radio, "SetOption", {Value(firstPermitted)});
        send(radio, "Refresh");
    }
}

// The Crystal combo over the descriptions; a choice sets the file.
void makeCrystalCombo(const Value& form, const Value& dialog, TRepRun& run, const Array& files) {
    // The combo works on descriptions, element 2 of each row; the file name, element 1, follows
    // through the change block.
    Object* held = &run;
    Array names;
    for (const Value& f : files)
        names.append(f.array().at1(2));
    const Value combo = send(call("TCOMBOBOX"), "New",
                             padded({Value(kTop + 82), Value(216LL), getSet(held, "cNameRpt"), Value(names),
                                     Value(600LL), Value(200LL), dialog, Value(),
                                     keptBlock(
                                         [](Args, const Kept& kept) {
                                             TRepRun* r = runOf(kept[0]);
                                             if (!r) return Value();
                                             // The combo has stored the chosen description in
                                             // cNameRpt, and the file is found from it in a
                                             // freshly read list. There is no early exit, so the
                                             // last of several equal descriptions decides. With no
                                             // match, cFileRpt keeps its value.
                                             const Text name = textOf(r->cNameRpt());
                                             for (const Value& f : crystalFiles(r->oGenRep()))
                                                 if (textOf(f.array().at1(2)) == name)
                                                     r->cFileRpt = f.array().at1(1);
                                             return Value();
                                         },
                                         "{|| oRun:cFileRpt := RptFileOf( oRun:cNameRpt ) }", {Value(held)}),
                                     Value(), Value(), Value(), Value(true)},
                                    17));
    setMemberOf(form, "oCbxRpt", combo);
}

// The output choice and the Crystal file made sound.
void settleChoices(TRepRun& run, const Array& files, bool hasDefault) {
    long long out = ui::number(run.nOut(), 1);
    // Without a default printer outputs 1 and 2 can't be used, so the least choice is 3: a kept 2
    // becomes 3, while a kept 6 stays. Numbers above the table pass here and are dealt with by
    // makeOutputControls.
    if (!hasDefault) out = std::max(out, 3LL);
    run.nOut = Value(std::max(out, 1LL));
    // Slashes are made backslashes so that a kept path compares equal to the list's form; case and
    // outer blanks are ignored too. A kept "rpt/sales.rpt " finds "RPT\SALES.RPT".
    const Text file = textOf(call("STRTRAN", {Value(textOf(run.cFileRpt())), Value("/"_t), Value("\\"_t)}));
    // Points into the caller's list, which has to stay unchanged until the two assignments at the
    // end.
    const Value* found = nullptr;
    for (const Value& f : files)
        if (!file.trimmed().empty() && textOf(f.array().at1(1)).trimmed().upper() == file.trimmed().upper())
            found = &f;
    // A blank or unknown file falls back to the first row, so the list must hold at least one.
    if (!found) found = &files[0];
    // File and description are taken from the same row, in the list's own spelling, so the combo's
    // text and the file to be run agree.
    run.cFileRpt = found->array().at1(1);
    run.cNameRpt = found->array().at1(2);
}

// Returns the form, or false when the argument isn't a run or the form can't be made. The order
// matters: defaults, then kept values, then settling, then controls, because the controls take
// their first state from the run.
Value runWindow(const Value& runValue) {
    TRepRun* run = runOf(runValue);
    if (!run) return Value(false);
    // Keeps the run alive while scripts and window calls run, whatever they do to the caller's
    // reference.
    Ref<Object> hold(run);
    const Value report = run->oGenRep();
    // Taken once and passed on, so settleChoices and makeOutputControls judge by the same answer.
    const bool hasDefault = !defaultPrinter().empty();
    const Array files = crystalFiles(report);
    // Reports without these two members set get false, so the PDF outputs are refused unless the
    // report asks for them.
    for (const char* flag : {"lPdfView", "lPdfFile"})
        if (report.isObject() && memberOf(report, flag).isNil()) send(report, flag, {Value(false)});

    core::upcall::runScript("REPPRERUN", {report});
    call("VP", {Value("SCRPROGRAM"_t), Value(Text())});

    const Value title = call("GETFROMVAR", {run->cTitle()});
    Value form =
        send(call("VXEDIT"), "New",
             {Value("Informe: "_t + textOf(title)), Value("reprun.edt"_t), Value("oFrmRun"_t), Value(true)});
    if (!form.isObject()) return Value(false);
    run->oFrmRun = form;
    setMemberOf(form, "cFileChm", Value("CAPITULO1.CHM"_t));
    setMemberOf(form, "cTopic", Value("EMISIONINFORMES"_t));
    setMemberOf(form, "lEscClose", Value(true));
    // The message bar at its foot is where SetMsg confirms what the bar's buttons did.
    setMemberOf(form, "lMsgBar", Value(true));
    if (vx::nClrPane.value().isNumber()) setMemberOf(form, "nClrPane", vx::nClrPane.value());
    // These defaults must stand before REPRESTFIJ runs; set after it, they would wipe out the kept
    // values.
    run->lSummary = run->lOem = Value(false);
    run->nOut = run->nCopies = Value(1LL);
    run->cFileRpt = files.at1(1).array().at1(1);
    const Value window = memberOf(form, "oWnd");
    if (window.isObject()) send(window, "Hide");

    core::upcall::runScript("REPRESTFIJ", {report});
    settleChoices(*run, files, hasDefault);

    const Value dialog = memberOf(form, "oDlg");
    makeOutputControls(form, dialog, *run, hasDefault);
    makeRunGrids(*run, dialog);
    makeCrystalCombo(form, dialog, *run, files);

    Object* held = run;
    // A one-element array shared by both blocks. The bar's release block doesn't exist until init
    // has run, so init leaves it here and valid picks it up.
    const Value barRelease = Value(Array{Value()});
    const Value init = keptBlock(
        [](Args, const Kept& kept) {
            TRepRun* r = runOf(kept[0]);
            if (!r) return Value();
            kept[1].array()[0] = call("RUNPUTBAR", {r->oFrmRun(), kept[0]});
            // The combo was made without regard to the output choice, so its enabled state is set
            // here for the first time.
            refreshCrystalCombo(r->oFrmRun(), *r);
            const Value rep = r->oGenRep();
            if (rep.isObject()) {
                // The report gets the grids and the form as members of its own, so code that is
                // handed just the report can reach them.
                setMemberOf(rep, "oBrwC", r->oBrwC());
                setMemberOf(rep, "oBrwR", r->oBrwR());
                setMemberOf(rep, "oFrmRun", r->oFrmRun());
            }
            // No grid has the focus yet, so a grid left over from an earlier run window is
            // forgotten.
            vx::oBrwRepFocus.setValue(Value());
            vx::oGenRep.setValue(rep);
            return Value(true);
        },
        "{|| RunPutBar( oFrmRun, oRun ) }", {Value(held), barRelease});
    // Ends both grids, then runs the bar's release block if init left one. It returns true in
    // every case, so this block doesn't hold the window open.
    const Value valid = keptBlock(
        [](Args, const Kept& kept) {
            if (TRepRun* r = runOf(kept[0]))
                for (const Value& grid : {r->oBrwR(), r->oBrwC()})
                    if (grid.isObject()) send(grid, "End");
            const Value release = kept[1].array()[0];
            if (release.isBlock()) release.block()();
            return Value(true);
        },
        "{|| oRun:oBrwR:End(), oRun:oBrwC:End(), Eval( bRelease ), .T. }", {Value(held), barRelease});
    send(form, "Activate", {init, valid});
    // The window hidden earlier is shown after Activate has been sent, so the form isn't seen half
    // built.
    if (window.isObject()) send(window, "Show");
    return form;
}

// RUNPUTBAR(form, run): the bar; returns a block that lets go of what its buttons hold.
Value putBar(const Value& form, Value runValue) {
    // Without a run or a window no bar is made and NIL is returned; the valid block tests for that
    // before it calls the result.
    TRepRun* run = runOf(runValue);
    const Value window = memberOf(form, "oWnd");
    if (!run || !window.isObject()) return Value();
    const Value bar = send(call("TBAR"), "New", {window, Value(36LL), Value(36LL), Value(true)});
    // Adds one button. The action is called with the run, found again from the kept value at each
    // press. An empty condition leaves bWhen unset.
    auto button = [&](const char* bitmap, const Text& tip, const std::function<void(TRepRun&)>& action,
                      const std::function<bool(TRepRun&)>& when) {
        const Value run = keptBlock(
            [action](Args, const Kept& kept) {
                if (TRepRun* r = runOf(kept[0])) action(*r);
                return Value();
            },
            "{|| RunBarAction( oRun ) }", {runValue});
        Value b = send(call("TBTNBMP"), "NewBar",
                       {Value("BITMAPS\\"_t + bitmap), Value(Text()), Value(tip), bar, run});
        setMemberOf(b, "cMsg", Value(tip));
        if (when)
            setMemberOf(b, "bWhen",
                        keptBlock(
                            [when](Args, const Kept& kept) {
                                TRepRun* r = runOf(kept[0]);
                                return Value(r && when(*r));
                            },
                            "{|| RunBarWhen( oRun ) }", {runValue}));
        return b;
    };
    // Read at each press, so a button acts on the report the run holds then.
    auto reportOf = [](TRepRun& r) { return r.oGenRep(); };
    auto chosenFile = [](TRepRun& r) {
        // The file of the description chosen in the combo.
        const Text name = textOf(r.cNameRpt());
        for (const Value& f : crystalFiles(r.oGenRep()))
            if (textOf(f.array().at1(2)) == name) r.cFileRpt = f.array().at1(1);
    };
    button("RUN.BMP", "Ejecución del Informe"_t,
           [reportOf](TRepRun& r) {
               const Value rep = reportOf(r);
               // Design mode is switched off before Run, so the report's flag can't carry over
               // from an earlier action.
               send(rep, "lCrystalDesign", {Value(false)});
               send(rep, "Run");
           },
           {});
    button(
        "CRYSTAL.BMP", "Salida con Opciones de Crystal Report"_t,
        [reportOf](TRepRun& r) { core::upcall::runScript("REPCRYSTALOUT", {reportOf(r)}); },
        [](TRepRun&) { return isTrue(vx::lCrystalDesign.value()); });
    button(
        "UPLOAD.BMP", "Subir Formatos Crystal en Kalmora Server"_t,
        [reportOf, chosenFile](TRepRun& r) {
            // The file is matched to the combo's description first, because cFileRpt is what the
            // script receives.
            chosenFile(r);
            core::upcall::runScript("REPCRYSTAL_UP", {reportOf(r), r.cFileRpt()});
        },
        [reportOf](TRepRun& r) { return isTrue(memberOf(reportOf(r), "lUpServer")); });
    button(
        "DOWNLOAD.BMP", "Descargar Formatos Crystal desde Kalmora Server"_t,
        [reportOf, chosenFile](TRepRun& r) {
            chosenFile(r);
            core::upcall::runScript("REPCRYSTAL_DOWN", {reportOf(r), r.cFileRpt()});
        },
        [reportOf](TRepRun& r) { return isTrue(memberOf(reportOf(r), "lDownServer")); });
    button(
        "XPRINT.BMP", "Configuración de la Impresora"_t,
        [](TRepRun& r) {
            kit::PrinterSetup setup;
            setup.name = defaultPrinter();
            const Value w = memberOf(r.oFrmRun(), "oWnd");
            // Cancelling, or an empty name, leaves the default as it is. A chosen "Office" is
            // written as "Office,,", which defaultPrinter reads back as "Office". The label is
            // refreshed either way.
            if (kit::printDialog(forms::handleOf(w), setup) && !setup.name.empty())
                kit::setDefaultPrinterEntry(setup.name + ",,");
            refreshPrinterLabel(r.oFrmRun());
        },
        [](TRepRun& r) { return isTrue(r.lIsPrinter()); });
    button("XSAVE.BMP", "Fijar parámetros"_t,
           [reportOf](TRepRun& r) { core::upcall::runScript("REPFIJAR", {reportOf(r)}); }, {});
    // This script gets the run itself, where the other scripts called from the bar get the report.
    button("Erase01.bmp", "Iniciar Valores de Rango y Criterio"_t,
           [](TRepRun& r) { core::upcall::runScript("REPCLEAN", {Value(static_cast<Object*>(&r))}); }, {});
    const Value report = run->oGenRep();
    // Decided once, while the bar is made: a report whose cHelp is blank has no help button.
    if (!textOf(memberOf(report, "cHelp")).trimmed().empty())
        button("HELP.bmp", "Información Acerca del Reporte "_t,
               [reportOf](TRepRun& r) {
                   const Value rep = reportOf(r);
                   call("RUNCHM", {memberOf(rep, "cFileChm"), memberOf(rep, "cHelp")});
               },
               {});
    button("xSALIR.BMP", "Cerrar Informe"_t,
           [](TRepRun& r) {
               const Value f = r.oFrmRun();
               if (f.isObject()) send(f, "Close");
           },
           {});
    setMemberOf(form, "oBar", bar);
    return keptBlock(
        [](Args, const Kept& kept) {
            // Held while the scripts it calls run.
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            const Value b = kept[0];
            // The button blocks keep the run, and the run leads to the form and its bar. Emptying
            // both blocks of each control undoes that ring of references, so the objects can be
            // freed after closing.
            const Value controls = memberOf(b, "aControls");
            if (controls.isArray())
                for (const Value& c : controls.array()) {
                    setMemberOf(c, "bAction", Value());
                    setMemberOf(c, "bWhen", Value());
                }
            return Value();
        },
        "{|| RunBarRelease( oBar ) }", {bar});
}

} // namespace

// The init block reaches putBar by the name RUNPUTBAR, so both names must be registered before a
// run window opens.
void bindRunWindow(Runtime& rt) {
    rt.function("RUNWINDOW", &runWindow);
    rt.function("RUNPUTBAR", &putBar);
}

} // namespace reports
