// Design mode: the design submenu of a form's system menu (CHANGEMENU), the switch of a window's
// controls into and out of design mode (DLGDESING), a control's own design menu on right-click
// (MENUOPCTION, through PUTMENU), the focus handlers of design mode (PUT00), the painting of a
// window and its controls (PAINTDLG, PAINTOBJECT) and the folder-page steps (PUTITEM,
// PUTMOVECONTROL). Every item that changes the layout marks the form (lDesign) and its dialog
// (the design flag, Cargo[1]), so that SAVEDLG writes the layout when the form closes.
//
// The design menu is only for a user who has logged in: the login dialog itself, and any form
// shown before it, gets none, since its script editor would open the installation to anyone.
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/edit_form.h"
#include "forms/form_layout.h"
#include "forms/kept_block.h"
#include "forms/settings.h"
#include "platform/kit/pickers.h"
#include "platform/kit/window.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/convert.h"
#include "script/runner.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace forms {

using namespace xb;
using namespace layout;

namespace {

// A block over no script values. Blocks over windows, controls or forms are keptBlocks, which hold
// those values where the collector sees them: a menu or a list stands on its window, and must not
// keep that window, its dialog or its form alive once they are dropped.
Value block(std::function<Value(Args)> body, const char* text) {
    return Value(Block::native([body = std::move(body)](Args a) { return body(a); }, text));
}

Value always(bool answer) {
    return block([answer](Args) { return Value(answer); }, answer ? "{|| .T. }" : "{|| .F. }");
}

Value script(const char* name, std::vector<Value> args) {
    return script::runInstallationScript(Text(name), std::move(args));
}

// SCRRUN of an installation script with the function to run in it.
Value scriptFunction(const char* name, const char* function, std::vector<Value> args) {
    call("VP", {Value(Text("SCRRUNFUNCTION")), Value(Text(function))});
    args.insert(args.begin(), Value(Text(name)));
    return call("SCRRUN", std::move(args));
}

Value scriptFunction(const char* name, const char* function, Value argument) {
    return scriptFunction(name, function, std::vector<Value>{std::move(argument)});
}

void markDesign(const Value& form, const Value& dialog) {
    setMemberOf(form, "lDesign", Value(true));
    Value cargo = memberOf(dialog, "Cargo");
    if (!cargo.isArray() || cargo.array().empty()) {
        cargo = Value(Array{Value(), Value(), Value()});
        setMemberOf(dialog, "Cargo", cargo);
    }
    cargo.array()[0] = Value(true);
}

bool designFlag(const Value& dialog) {
    Value cargo = memberOf(dialog, "Cargo");
    return cargo.isArray() && isTrue(cargo.array().at1(1));
}

Text fileName(const Text& file) {
    std::size_t cut = file.view().find_last_of("\\/:");
    return cut == std::string_view::npos ? file : file.substr(cut + 1);
}

Text colourText(const Value& v) {
    return Text(std::to_string(number(v)));
}

// The colour picker from a starting colour: the colour chosen, or NIL.
Value pickColour(const Value& owner, const Value& start) {
    kit::Colour colour = kit::Colour(number(start));
    if (!kit::chooseColour(kit::Handle(number(memberOf(owner, "hWnd"))), colour)) return Value();
    return Value(static_cast<long long>(colour));
}

void setPane(const Value& window, const Value& pane) {
    sendIf(window, "SetColor", {memberOf(window, "nClrText"), pane});
}

// ---- menus ----

// An item of the level being built, whose action works on the values that it keeps, and a when
// block when given. Actions capture no script values of their own, only texts and numbers.
using Action = std::function<void(const Kept&)>;

void item(const Text& prompt, const Kept& kept, Action action, Value when = Value()) {
    call("MENUADDITEM", {Value(prompt), Value(), Value(), Value(true),
                         keptBlock(
                             [action = std::move(action)](Args, const Kept& values) {
                                 action(values);
                                 return Value();
                             },
                             "{|oItem| DESIGNITEM(oItem) }", kept),
                         Value(), Value(), Value(), Value(), Value(), std::move(when)});
}

void separator() {
    call("MENUADDITEM", {});
}

void designMode(const Value& window, bool main, bool on, const Value& form);

void paintDlg(const Value& window, const Value& colour, bool paneVx) {
    setPane(window, colour);
    setMemberOf(window, "lClrPaneVx", Value(paneVx));
    for (const Value& control : controlsOf(window)) {
        if (isFolder(control))
            for (const Value& page : pagesOf(control))
                paintDlg(page, colour, paneVx);
        setPane(control, memberOf(window, "nClrPane"));
    }
    sendIf(window, "Refresh");
}

void paintObject(const Value& control) {
    if (isFolder(control))
        for (const Value& page : pagesOf(control)) {
            sendIf(page, "SetColor", {memberOf(control, "nClrText"), memberOf(control, "nClrPane")});
            sendIf(page, "Refresh");
        }
    sendIf(control, "Refresh");
}

// ---- the control list ----

bool isGrid(const Value& control) {
    Object* o = control.object();
    return o && o->klass() && (o->klass()->isKindOf("TXBROWSE") || o->klass()->isKindOf("TSBROWSE"));
}

// A control's text as the list shows it: on one line.
Text shownCaption(const Value& control) {
    Text text = textOf(sendIf(control, "GetText"));
    return replaceAll(replaceAll(text, "\r", " "), "\n", "");
}

// SELCONTROL(oDlg, oForm, lMoveAll): the controls of a window listed by class, text and id; the
// one chosen (double click or " Seleccionar ") goes to the installation's size adjuster while
// the list stands aside, and the list comes back for the next. The form's data grids stay
// disabled while the list is open, so that none of them takes the keys meant for the list.
// The dialog's controls as the list's rows {class, caption, id}; `listed` takes the controls in
// the same order.
Array controlRows(const Value& dialog, std::vector<Value>& listed) {
    Array rows;
    for (const Value& control : controlsOf(dialog)) {
        if (!control.isObject()) continue;
        rows.append(Value(Array{Value(classOf(control)), Value(shownCaption(control)),
                                Value(number(memberOf(control, "nResult")))}));
        listed.push_back(control);
    }
    if (rows.empty()) rows.append(Value(Array{Value(Text()), Value(Text()), Value(0)}));
    return rows;
}

// Every enabled data grid of the window and of its folders' pages disabled while the list is
// open, and kept in `disabled` to be enabled again.
void disableGrids(const Value& window, std::vector<Value>& disabled) {
    for (const Value& control : controlsOf(window)) {
        if (isGrid(control) && kit::isEnabled(handleOf(control))) {
            sendIf(control, "Disable");
            disabled.push_back(control);
        }
        if (isFolder(control))
            for (const Value& page : pagesOf(control))
                disableGrids(page, disabled);
    }
}

// The list's grid over the rows, at 8 by 8 in the list, with its class, caption and id columns.
Value controlGrid(const Value& list, const Array& rows, long long width, long long height) {
    Value grid = send(call("TXBROWSE"), "New", {list});
    setMemberOf(grid, "nTop", Value(8));
    setMemberOf(grid, "nLeft", Value(8));
    setMemberOf(grid, "nBottom", Value(8 + height));
    setMemberOf(grid, "nRight", Value(8 + width));
    send(grid, "SetArray", {Value(rows), Value(false)});
    setMemberOf(grid, "lRecordSelector", Value(true));
    const Array columns = memberOf(grid, "aCols").array();
    const struct {
        const char* header;
        long long width;
        long long align;
    } shape[] = {{"Control", 90, 0}, {"Data", 190, 0}, {"ID", 30, 1}};
    for (std::size_t i = 0; i < 3 && i < columns.size(); ++i) {
        setMemberOf(columns[i], "cHeader", Value(Text(shape[i].header)));
        setMemberOf(columns[i], "nWidth", Value(shape[i].width));
        setMemberOf(columns[i], "nDataStrAlign", Value(shape[i].align));
        setMemberOf(columns[i], "nHeadStrAlign", Value(shape[i].align));
    }
    return grid;
}

// A pick in the list ({list, grid, controls...}): the chosen row's control goes to the size
// adjuster with the list hidden, and the list shows again when it is still open.
Value pickControl(const Kept& k, bool moveAll) {
    const Value& list = k[0];
    const Value& grid = k[1];
    const long long at = number(memberOf(grid, "nArrayAt"));
    if (at < 1 || std::size_t(at) > k.size() - 2) return Value();
    // Held while the scripts it calls run.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const Value control = k[std::size_t(at) + 1];
    sendIf(list, "Hide");
    scriptFunction("ADJCONTROL", "CTRLSETSIZE", {control, Value(moveAll)});
    if (alive(list)) {
        sendIf(list, "Show");
        sendIf(grid, "SetFocus");
    }
    return Value();
}

// The list's two buttons below its grid: Seleccionar picks, Cerrar closes.
void listButtons(const Value& list, long long top, long long width, const Value& pick) {
    send(call("TBUTTON"), "New",
         {Value(top), Value(width - 2LL * 100 - 8), Value(92), Value(26), Value(Text(" Seleccionar ")), list,
          pick, Value(true)});
    send(call("TBUTTON"), "New",
         {Value(top), Value(width - 100 - 8), Value(92), Value(26), Value(Text(" Cerrar      ")), list,
          keptBlock(
              [](Args, const Kept& k) {
                  sendIf(k[0], "End");
                  return Value();
              },
              "{|| oDlg:End() }", {list}),
          Value(false), Value(true)});
}

void selControl(const Value& dialog, const Value& form, bool moveAll) {
    if (moveAll) {
        script("DLGCONTROLMOVE", {form, dialog});
        return;
    }
    std::vector<Value> listed;
    const Array rows = controlRows(dialog, listed);
    std::vector<Value> disabled;
    const Value formDialog = memberOf(form, "oDlg");
    disableGrids(formDialog.isObject() ? formDialog : dialog, disabled);

    const long long gridWidth = 25 + 90 + 190 + 30 + 22, gridHeight = 260;
    const long long width = gridWidth + 16, height = gridHeight + 60;
    Value list = send(call("TDIALOG"), "New",
                      {Value(0), Value(0), Value(height), Value(width), Value(Text("Controles ")), Value(),
                       Value(), Value(), Value(), Value(), Value(), Value(), dialog, Value(true)});
    Value grid = controlGrid(list, rows, gridWidth, gridHeight);
    // The list's blocks keep the list, its grid and the listed controls: {list, grid, controls...}.
    Kept kept{list, grid};
    kept.insert(kept.end(), listed.begin(), listed.end());
    auto choose = [moveAll](Args, const Kept& k) { return pickControl(k, moveAll); };
    setMemberOf(grid, "bLDblClick", keptBlock(choose, "{|| SELCONTROLPICK(oBrw) }", kept));
    send(grid, "CreateFromCode");
    listButtons(list, 8 + gridHeight + 12, width, keptBlock(choose, "{|| SELCONTROLPICK(oBrw) }", kept));
    send(list, "Activate",
         {Value(), Value(), Value(), Value(true), Value(), Value(true),
          keptBlock(
              [](Args, const Kept& k) {
                  sendIf(k[0], "SetFocus");
                  return Value(true);
              },
              "{|| oBrw:SetFocus() }", {grid})});
    for (const Value& control : disabled)
        if (alive(control)) sendIf(control, "Enable");
}

// The dialog (or bar) whose controls a design step works on.
Value designTarget(const Value& dialog, const Value& form) {
    if (form.isObject() && isTrue(memberOf(form, "lMdiBar")) && memberOf(form, "oBar").isObject())
        return memberOf(form, "oBar");
    return dialog;
}

void put00(const Value& control, bool gotFocus) {
    if (!isTrue(memberOf(control, "lDrag"))) return;
    if (gotFocus) {
        sendIf(control, "ShowDots");
        return;
    }
    const long long top = number(sendIf(control, "nTop")), left = number(sendIf(control, "nLeft"));
    if (top < 0 || left < 0)
        sendIf(control, "Move",
               {Value(std::max(top, 0LL)), Value(std::max(left, 0LL)), sendIf(control, "nWidth"),
                sendIf(control, "nHeight"), Value(true)});
    sendIf(control, "Refresh");
}

void menuOpction(const Value& control, long long row, long long col, const Value& window);

void putMenu(const Value& control) {
    setMemberOf(control, "bRClicked",
                keptBlock(
                    [](Args a, const Kept& kept) {
                        const Value& held = kept[0];
                        if (!isTrue(memberOf(held, "lDrag"))) return Value();
                        Value parent = memberOf(held, "oWnd");
                        menuOpction(held, a.count() > 0 ? number(a[0]) : 0, a.count() > 1 ? number(a[1]) : 0,
                                    parent);
                        return Value();
                    },
                    "{|nRow, nCol| MENUOPCTION(oControl, nRow, nCol) }", {control}));
}

void designMode(const Value& dialogArg, bool main, bool on, const Value& form) {
    const Value dialog = designTarget(dialogArg, form);
    markDesign(form, dialog);
    for (const Value& control : controlsOf(dialog)) {
        if (!control.isObject()) continue;
        const Text cls = classOf(control);
        // Normalised: the stored size is the window's own, the position kept.
        sendIf(control, "Move",
               {sendIf(control, "nTop"), sendIf(control, "nLeft"), sendIf(control, "nWidth"),
                sendIf(control, "nHeight"), Value(true)});
        setMemberOf(control, "lDrag", Value(on));
        if (!on) sendIf(control, "HideDots");
        setMemberOf(control, "bWhen", always(true));
        if (cls == "TGET" || cls == "TMULTIGET" || cls == "TCHECKBOX" || cls == "TBMPGET")
            setMemberOf(control, "bValid", always(true));
        if (cls == "TCHECKBOX") setMemberOf(control, "bSetGet", always(true));
        if (cls == "TBMPGET" || cls.find("BTN") != Text::npos || cls == "TSAYREF")
            setMemberOf(control, "bAction", block([](Args) { return Value(); }, "{|| NIL }"));
        if (cls.find("TSAY") != Text::npos) setMemberOf(control, "lWantClick", Value(false));
        Value held = control;
        setMemberOf(control, "bGotFocus",
                    keptBlock(
                        [](Args, const Kept& kept) {
                            put00(kept[0], true);
                            return Value();
                        },
                        "{|| PUT00(oControl, .T.) }", {held}));
        setMemberOf(control, "bLostFocus",
                    keptBlock(
                        [](Args, const Kept& kept) {
                            put00(kept[0], false);
                            return Value();
                        },
                        "{|| PUT00(oControl, .F.) }", {held}));
        putMenu(control);
    }
    // A folder page repaints itself whenever it gets or loses the focus, so that what its design
    // moved or recoloured shows when its tab is chosen again.
    if (!main) {
        for (const char* handler : {"bGotFocus", "bLostFocus"})
            setMemberOf(dialog, handler,
                        keptBlock(
                            [](Args, const Kept& kept) {
                                sendIf(kept[0], "Refresh");
                                return Value();
                            },
                            "{|| oPage:Refresh() }", {dialog}));
        sendIf(dialog, "Refresh");
    }
}

// Every folder page of the dialog, with the folder and the page's number.
struct Page {
    Value folder;
    Value page;
    long long number;
    Text prompt;
};

std::vector<Page> pagesOfDialog(const Value& dialog) {
    std::vector<Page> out;
    for (const Value& control : controlsOf(dialog)) {
        if (!isFolder(control)) continue;
        Array pages = pagesOf(control);
        Value prompts = memberOf(control, "aPrompts");
        for (std::size_t n = 1; n <= pages.size(); ++n)
            out.push_back(Page{control, pages[n - 1], static_cast<long long>(n),
                               prompts.isArray() ? textOf(prompts.array().at1(n)) : Text()});
    }
    return out;
}

Text pageTitle(const Page& p) {
    Text folder = textOf(call("MI", {Value(Text("Folder ")), Value()}));
    if (folder.empty()) folder = "Folder ";
    return Text(std::to_string(p.number)) + ". " + folder + ":" + p.prompt;
}

// The list of a table's definable queries: a list browser, which a later part of the program
// brings. Without it the user is told so rather than left with an item that does nothing.
void tableQueries(const Text& table) {
    if (!core::upcall::defined("VXLBX")) {
        core::upcall::messageBox("MSGALERT",
                                 "El navegador de listas no está disponible: no se pueden definir las "
                                 "consultas de la tabla "_t +
                                     table,
                                 Text("Definir Consultas"));
        return;
    }
    const Text where = "VIG_TABLA" + core::comparison("=", Value(table));
    call("VXLBX", {Value(Text("VXVIEWGRU.LBX")), Value("Consultas de la tabla " + table), Value(where)});
}

void closeForm(const Value& form) {
    sendIf(form, "Close");
}

// What every item of a form's design menu keeps: {window, dialog, form, then each page's folder
// and page}.
enum DesignSlot : std::size_t { dWindow, dDialog, dForm, dPages };

const Value& folderAt(const Kept& k, std::size_t i) {
    return k[dPages + 2 * i];
}
const Value& pageAt(const Kept& k, std::size_t i) {
    return k[dPages + 2 * i + 1];
}
void allPages(const Kept& k, bool on) {
    for (std::size_t i = 0; dPages + 2 * i + 1 < k.size(); ++i)
        designMode(pageAt(k, i), false, on, k[dForm]);
}
// A control list marks the form: what the size adjuster changes is written when it closes.
void controlList(const Kept& k, const Value& window) {
    markDesign(k[dForm], k[dDialog]);
    selControl(window, k[dForm], false);
}
// A page of the folder shown, as the user's click on its tab would show it.
void showPage(const Kept& k, std::size_t i) {
    sendIf(folderAt(k, i), "SetOption", {Value(static_cast<long long>(i + 1))});
}

// The design menu being built: what its items show and keep.
struct DesignMenu {
    Kept ctx;
    std::vector<Page> pages;
    bool windowForm = false; // the form has a window around its dialog
    bool editForm = false;   // a record edit form or a document
    Text file, scriptName, table;
};

// The pages and the main window in design, and their control lists.
void pageItems(const DesignMenu& m) {
    if (!m.windowForm)
        for (std::size_t i = 0; i < m.pages.size(); ++i)
            item(pageTitle(m.pages[i]), m.ctx, [i](const Kept& k) {
                showPage(k, i);
                controlList(k, pageAt(k, i));
            });
    if (m.windowForm)
        item("&Ventana Principal  ", m.ctx, [](const Kept& k) {
            allPages(k, true);
            designMode(k[dDialog], true, true, k[dForm]);
        });
    item("&Controles de la Ventana Principal", m.ctx, [](const Kept& k) { controlList(k, k[dDialog]); });
    if (!m.windowForm) return;
    for (std::size_t i = 0; i < m.pages.size(); ++i) {
        item(pageTitle(m.pages[i]), m.ctx, [i](const Kept& k) {
            showPage(k, i);
            designMode(pageAt(k, i), false, true, k[dForm]);
            markDesign(k[dForm], k[dDialog]);
        });
        item("Folder [Controles]" + m.pages[i].prompt, m.ctx, [i](const Kept& k) {
            showPage(k, i);
            controlList(k, pageAt(k, i));
        });
        item("&Inspector " + m.pages[i].prompt, m.ctx,
             [i](const Kept& k) { script("INSPECT", {pageAt(k, i)}); });
    }
}

// The controls moved together, and the main window coloured.
void colourItems(const DesignMenu& m) {
    item("&Mover Todos los Controles de la Ventana Principal", m.ctx, [](const Kept& k) {
        markDesign(k[dForm], k[dDialog]); // what the installation moves is written at close
        script("DLGCONTROLMOVE", {k[dForm], k[dDialog]});
    });
    item("&Colorear Ventana Principal  ", m.ctx, [](const Kept& k) {
        const Value& dialog = k[dDialog];
        Value colour = pickColour(dialog, memberOf(dialog, "nClrPane"));
        if (colour.isNil()) return;
        markDesign(k[dForm], dialog);
        setPane(dialog, colour);
        setMemberOf(dialog, "lClrPaneVx", Value(false));
        if (isTrue(call("MSGNOYES", {Value(Text("Pintar de este Color los Controles internos")),
                                     Value(Text("Seleccione"))})))
            paintDlg(dialog, colour, false);
        sendIf(dialog, "Refresh");
    });
    item("&Colorear Ventana Principal con Color " + colourText(vx::nGris2.get()), m.ctx, [](const Kept& k) {
        const Value& dialog = k[dDialog];
        markDesign(k[dForm], dialog);
        setPane(dialog, vx::nGris2.get());
        setMemberOf(dialog, "lClrPaneVx", Value(true));
        if (isTrue(call("MSGNOYES", {Value(Text("Pintar de este Color los Controles internos")),
                                     Value(Text("Seleccione"))}))) {
            vx::aId = Value(Array{});
            call("AUTOID", {dialog, Value(0), Value(Text()), Value(true)});
            paintDlg(dialog, vx::nGris2.get(), true);
        }
        sendIf(dialog, "Refresh");
    });
}

// Design left, the layout restored from its file, the controls' area and plan, and inspectors of
// the form, the dialog and the window.
void layoutItems(const DesignMenu& m) {
    if (m.windowForm)
        item("&Quitar Modo Diseño  "_t, m.ctx, [](const Kept& k) {
            allPages(k, false);
            designMode(k[dDialog], true, false, k[dForm]);
            sendIf(k[dWindow], "Restore");
            sendIf(k[dWindow], "SetFocus");
        });
    const Text file = m.file;
    item(
        "&Restaurar Diseño "_t, m.ctx,
        [file](const Kept& k) {
            const Value& dialog = k[dDialog];
            const Value& form = k[dForm];
            if (!isTrue(call("MSGNOYES", {Value("Restaurar Diseño"_t), Value(Text("Seleccione"))}))) return;
            setMemberOf(form, "lDesign", Value(false));
            Value cargo = memberOf(dialog, "Cargo");
            if (cargo.isArray() && !cargo.array().empty()) cargo.array()[0] = Value(false);
            clearLayoutCache();
            call("LOADFILEEDT", {Value(file), form});
            call("PUTCONTROLS", {dialog, Value(true), Value(), Value(), Value(), form});
            designMode(dialog, true, false, form);
            setMemberOf(form, "lDesign", Value(false));
            if (cargo.isArray() && !cargo.array().empty()) cargo.array()[0] = Value(false);
        },
        keptBlock([](Args, const Kept& k) { return Value(designFlag(k[0])); }, "{|| oDlg:Cargo[1] }",
                  {m.ctx[dDialog]}));
    item("&Ajustar Area y Tamaño"_t, m.ctx, [](const Kept& k) {
        markDesign(k[dForm], k[dDialog]); // what the adjuster changes is written at close
        scriptFunction("ADJCONTROL", "CTRLSETSIZE", k[dWindow]);
    });
    item("&Editar Plano de Controles", m.ctx,
         [file](const Kept&) { scriptFunction("ADJCONTROL", "CTRLMEMO", Value(file)); });
    for (std::size_t at : {std::size_t(dForm), std::size_t(dDialog), std::size_t(dWindow)})
        if (m.ctx[at].isObject())
            item("&Inspector " + classOf(m.ctx[at]), m.ctx,
                 [at](const Kept& k) { script("INSPECT", {k[at]}); });
}

// The layout and the form's program fetched again from the update server.
void downloadItems(const DesignMenu& m) {
    const Text file = m.file, scriptName = m.scriptName;
    item("&Descarga " + fileName(file) + " desde Kalmora Server", m.ctx, [file](const Kept&) {
        script("VXAPTGET", {Value(file)});
        clearLayoutCache();
    });
    if (!scriptName.empty())
        item("&Descarga Programa " + scriptName + ".zxbx desde Kalmora Server", m.ctx,
             [scriptName](const Kept&) { script("VXAPTGET", {Value(scriptName + ".zxbx")}); });
}

// The table's field options and queries, the installation's own items of an edit form, and the
// form's help.
void tableItems(const DesignMenu& m) {
    const Text table = m.table, file = m.file;
    if (!table.empty()) {
        item("&Asignar Opciones en Campos de la Tabla " + table, m.ctx, [table](const Kept&) {
            script("VXOPCXTABLAS", {Value(), Value(table)});
        });
        item("&Definir Consultas para la tabla " + table, m.ctx,
             [table](const Kept&) { tableQueries(table); });
    }
    if (m.editForm) script("FRMSYSMENU", {m.ctx[dWindow], m.ctx[dForm], Value(true)});
    item("&Asignar Contenido de Ayuda ", m.ctx, [file](const Kept& k) {
        script("SETFTFEDT", {Value(fileName(file)), k[dForm]});
    });
}

// The traces of the program's run and of its SQL, switched and shown.
void traceItems(const DesignMenu& m) {
    if (!m.scriptName.empty()) {
        const Text trace = isTrue(vx::lTracer.get()) ? "Inactivar" : "Activar";
        item(trace + " Traza de Ejecución"_t, m.ctx, [](const Kept&) { script("VXXBASESETTRAZA", {}); });
    }
    const Text traceFile = textOf(vx::cFileToScr.get()).trimmed();
    if (!traceFile.empty())
        item("Visualizar Traza de Ejecución "_t + traceFile, m.ctx, [traceFile](const Kept&) {
            script("VIEWRTF", {Value(traceFile), Value("Visualizar Traza de Ejecución "_t + traceFile),
                               Value(), Value(true)});
        });
    item((isTrue(vx::lTracerSql.get()) ? Text("Inactivar") : Text("Activar")) + " Traza de SQL", m.ctx,
         [](const Kept&) {
             if (textOf(vx::cTrazaSql.get()).trimmed().empty())
                 vx::cTrazaSql = Value(Text("temp\\TRAZASQL.TXT"));
             vx::lTracerSql = Value(!isTrue(vx::lTracerSql.get()));
         });
    item("Visualizar Traza SQL " + textOf(vx::cTrazaSql.get()).trimmed(), m.ctx, [](const Kept&) {
        const Text f = textOf(vx::cTrazaSql.get()).trimmed();
        script("VIEWRTF", {Value(f), Value("Visualizar Traza de SQL " + f), Value(), Value(true)});
    });
}

// The form's program translated, decompiled or edited; each closes the form first.
void programItems(const DesignMenu& m) {
    const Text scriptName = m.scriptName;
    if (number(vx::nLang.get(), 3) != 3)
        item("Traducir [" + textOf(vx::cLanguage.get()).trimmed() + "] Compilado ", m.ctx,
             [scriptName](const Kept& k) {
                 closeForm(k[dForm]);
                 clearLayoutCache();
                 script("VXTRANSLATOR", {Value(scriptName), Value(true)});
             });
    if (!scriptName.empty() && isTrue(call("FILE", {Value("VXXBASE\\" + scriptName + ".zxb")})))
        item("Descompilar &Programa vxxbase\\" + scriptName + ".zxb", m.ctx, [scriptName](const Kept& k) {
            closeForm(k[dForm]);
            script("VXZXBTOSCR", {Value("VXXBASE\\" + scriptName + ".zxb")});
        });
    if (!scriptName.empty())
        item("Editar &Programa " + scriptName, m.ctx, [scriptName](const Kept& k) {
            closeForm(k[dForm]);
            call("VXXBASEEDIT", {Value(3), Value(scriptName)});
        });
}

void changeMenu(const Value& windowArg, const Value& dialog, const Value& fileArg, const Value& form) {
    // No design before the login, nor on the login form. Every road through the login (the
    // installation's own, the one for a table with no users, the login form) sets the program
    // revision first; the login form is the one laid out by VXCLAVE.EDT.
    if (textOf(vx::cExeRev.get()).trimmed().empty()) return;
    DesignMenu m;
    m.file = textOf(fileArg).trimmed();
    if (fileName(m.file).upper() == "VXCLAVE.EDT") return;
    m.scriptName = textOf(memberOf(form, "cScript")).trimmed();
    vx::nTopCopy = Value();
    vx::nLeftCopy = Value();
    if (memberOf(dialog, "lClrPaneVx").isNil()) setMemberOf(dialog, "lClrPaneVx", Value(false));
    if (form.isObject() && memberOf(form, "cTable").isNil()) setMemberOf(form, "cTable", Value(Text()));
    if (vx::lVxXbase.get().isNil()) vx::lVxXbase = Value(true);
    const Text formClass = classOf(form);
    m.editForm = formClass.find("VXEDIT") != Text::npos || formClass.find("TDOC") != Text::npos;
    m.windowForm = windowArg.isObject();
    const Value window = m.windowForm ? windowArg : dialog;
    if (script::packedStoreOn() && m.editForm) {
        script("FRMSYSMENU", {window, form});
        return;
    }
    m.table = textOf(memberOf(form, "cTable")).trimmed();
    m.pages = pagesOfDialog(dialog);
    m.ctx = Kept{window, dialog, form};
    for (const Page& p : m.pages) {
        m.ctx.push_back(p.folder);
        m.ctx.push_back(p.page);
    }

    call("MENUBEGIN", {Value(false), Value(true), window});
    separator();
    call("MENUADDITEM", {Value("&Activar Modo Diseño ["_t + fileName(m.file) + "]")});
    call("MENUBEGIN", {});
    pageItems(m);
    colourItems(m);
    layoutItems(m);
    downloadItems(m);
    tableItems(m);
    traceItems(m);
    programItems(m);
    call("MENUEND", {});
    call("MENUEND", {});
}

// ---- a control's design menu ----

// What every item of a control's design menu keeps: {control, its window}.
enum ControlSlot : std::size_t { cControl, cWindow };

// The control's pane and text colours and its font.
void controlColourItems(const Kept& ctx) {
    const Value& control = ctx[cControl];
    item("&Color [" + colourText(memberOf(control, "nClrPane")) + "]", ctx, [](const Kept& k) {
        Value colour = pickColour(k[cControl], memberOf(k[cControl], "nClrPane"));
        if (colour.isNil()) return;
        setMemberOf(k[cControl], "lClrPaneVx", Value(false));
        setPane(k[cControl], colour);
        paintObject(k[cControl]);
    });
    item("&Color Fondo Definible " + colourText(vx::nGris2.get()), ctx, [](const Kept& k) {
        setMemberOf(k[cControl], "lClrPaneVx", Value(true));
        setPane(k[cControl], vx::nGris2.get());
        paintObject(k[cControl]);
    });
    item("&Color Fondo del Contenedor " + colourText(memberOf(ctx[cWindow], "nClrPane")), ctx,
         [](const Kept& k) {
             setMemberOf(k[cControl], "lClrPaneVx", Value(false));
             setPane(k[cControl], memberOf(k[cWindow], "nClrPane"));
             paintObject(k[cControl]);
         });
    item("&Font/Text Color [" + colourText(memberOf(control, "nClrText")) + "]", ctx, [](const Kept& k) {
        Value font = memberOf(k[cControl], "oFont");
        if (!font.isObject()) return;
        Value chosen = sendIf(font, "Choose");
        if (chosen.isObject() && chosen.object() != font.object()) sendIf(k[cControl], "SetFont", {chosen});
        paintObject(k[cControl]);
    });
}

// The control's area and size, its dragging in design, hiding and showing, and a folder's
// pages in design.
void controlDesignItems(const Kept& ctx) {
    const Value& control = ctx[cControl];
    item("&Ajustar Area y Tamaño"_t, ctx,
         [](const Kept& k) { scriptFunction("ADJCONTROL", "CTRLSETSIZE", k[cControl]); });
    if (isTrue(memberOf(control, "lDrag")))
        item(message("&Quitar Modo Diseño"_t, 222), ctx, [](const Kept& k) {
            setMemberOf(k[cControl], "lDrag", Value(false));
            sendIf(k[cControl], "HideDots");
        });
    else
        item("&Modo Diseño       "_t, ctx,
             [](const Kept& k) { setMemberOf(k[cControl], "lDrag", Value(true)); });
    item("&Hide Control....", ctx, [](const Kept& k) { sendIf(k[cControl], "Hide"); });
    item("&Show All........", ctx, [](const Kept& k) {
        for (const Value& c : controlsOf(k[cWindow]))
            sendIf(c, "Show");
    });
    if (!isFolder(control)) return;
    item("&Diseño Interno "_t, ctx, [](const Kept& k) {
        for (const Value& page : pagesOf(k[cControl]))
            designMode(page, false, true, Value());
    });
    item("&Quitar Diseño Interno "_t, ctx, [](const Kept& k) {
        for (const Value& page : pagesOf(k[cControl]))
            designMode(page, false, false, Value());
    });
}

// The submenu that copies the control's position, colours and size for a later paste.
void copyAttributeItems(const Kept& ctx) {
    call("MENUADDITEM", {Value(message("&Copiar Atributos", 200))});
    call("MENUBEGIN", {});
    item(message("Posición de Línea"_t, 201), ctx,
         [](const Kept& k) { vx::nTopCopy = sendIf(k[cControl], "nTop"); });
    item(message("Po&sición de Columna"_t, 202), ctx,
         [](const Kept& k) { vx::nLeftCopy = sendIf(k[cControl], "nLeft"); });
    item(message("Color Fondo/Texto", 203), ctx, [](const Kept& k) {
        vx::nClrPaneCopy = memberOf(k[cControl], "nClrPane");
        vx::nClrTextCopy = memberOf(k[cControl], "nClrText");
    });
    item(message("Color Desde el Dialogo", 204), ctx,
         [](const Kept& k) { vx::nClrPaneCopy = memberOf(k[cWindow], "nClrPane"); });
    item(message("Ancho y Alto", 205), ctx, [](const Kept& k) {
        vx::nWidthCopy = sendIf(k[cControl], "nWidth");
        vx::nHeightCopy = sendIf(k[cControl], "nHeight");
    });
    call("MENUEND", {});
}

// The submenu that pastes what was copied; each paste is offered when its value was copied
// before this menu opened.
void pasteAttributeItems(const Kept& ctx) {
    auto copied = [](const Value& v) { return always(!v.isNil()); };
    call("MENUADDITEM", {Value(Text("&Pegar Atributos "))});
    call("MENUBEGIN", {});
    item(
        "&Posición de Línea  "_t, ctx,
        [](const Kept& k) {
            sendIf(k[cControl], "Move",
                   {vx::nTopCopy.get(), sendIf(k[cControl], "nLeft"), sendIf(k[cControl], "nWidth"),
                    sendIf(k[cControl], "nHeight"), Value(true)});
        },
        copied(vx::nTopCopy.get()));
    item(
        "&Posición de Columna"_t, ctx,
        [](const Kept& k) {
            sendIf(k[cControl], "Move",
                   {sendIf(k[cControl], "nTop"), vx::nLeftCopy.get(), sendIf(k[cControl], "nWidth"),
                    sendIf(k[cControl], "nHeight"), Value(true)});
        },
        copied(vx::nLeftCopy.get()));
    item(
        "&Color Texto y Fondo", ctx,
        [](const Kept& k) {
            sendIf(
                k[cControl], "SetColor",
                {vx::nClrTextCopy.get().isNil() ? memberOf(k[cControl], "nClrText") : vx::nClrTextCopy.get(),
                 vx::nClrPaneCopy.get()});
            paintObject(k[cControl]);
        },
        copied(vx::nClrPaneCopy.get()));
    item("&Color Fondo Definible " + colourText(vx::nGris2.get()), ctx, [](const Kept& k) {
        setMemberOf(k[cControl], "lClrPaneVx", Value(true));
        setPane(k[cControl], vx::nGris2.get());
        paintObject(k[cControl]);
    });
    item(
        "&Ancho y Alto       ", ctx,
        [](const Kept& k) {
            sendIf(k[cControl], "Move",
                   {sendIf(k[cControl], "nTop"), sendIf(k[cControl], "nLeft"), vx::nWidthCopy.get(),
                    vx::nHeightCopy.get(), Value(true)});
        },
        copied(vx::nWidthCopy.get()));
    call("MENUEND", {});
}

void menuOpction(const Value& control, long long row, long long col, const Value& windowArg) {
    const Value window = windowArg.isObject() ? windowArg : memberOf(control, "oWnd");
    const Kept ctx{control, window};
    Value menu = call("MENUBEGIN", {Value(true)});
    controlColourItems(ctx);
    controlDesignItems(ctx);
    copyAttributeItems(ctx);
    pasteAttributeItems(ctx);
    item("&Inspector " + classOf(control), ctx, [](const Kept& k) { script("INSPECT", {k[cControl]}); });
    call("MENUEND", {});
    sendIf(menu, "Activate", {Value(row), Value(col), control});
}

} // namespace

void bindFormDesign(Runtime& rt) {
    rt.function("CHANGEMENU", [](const Value& window, const Value& dialog, const Value& file,
                                 const Value& form, const Value&) {
        changeMenu(window, dialog, file, form);
        return Value();
    });
    rt.function("DLGDESING", [](const Value& dialog, const Value& main, const Value& on, const Value& form) {
        designMode(dialog, isTrue(main, true), isTrue(on, true), form);
        return Value();
    });
    rt.function("MENUOPCTION", [](const Value& control, long long row, long long col, const Value& window) {
        menuOpction(control, row, col, window);
        return Value();
    });
    rt.function("SELCONTROL", [](const Value& dialog, const Value& form, const Value& moveAll) {
        selControl(dialog, form, isTrue(moveAll));
        return Value();
    });
    rt.function("PAINTDLG", [](const Value& dialog, const Value& colour, const Value& paneVx) {
        paintDlg(dialog, colour, isTrue(paneVx));
        return Value();
    });
    rt.function("PAINTOBJECT", [](const Value& control) {
        paintObject(control);
        return Value();
    });
    rt.function("PUTMENU", [](const Value& control) {
        putMenu(control);
        return Value();
    });
    rt.function("PUT00", [](const Value& control, const Value& gotFocus, const Value&) {
        put00(control, isTrue(gotFocus));
        return Value();
    });
    rt.function("PUTITEM", [](const Value& folder, long long page, const Value& main, const Value& on,
                              const Value& form) {
        Array pages = pagesOf(folder);
        if (page < 1 || std::size_t(page) > pages.size()) return Value();
        sendIf(folder, "SetOption", {Value(page)});
        designMode(pages[std::size_t(page - 1)], isTrue(main), isTrue(on, true), form);
        return Value();
    });
    rt.function("PUTMOVECONTROL", [](const Value& folder, long long page, Value form) {
        Array pages = pagesOf(folder);
        if (page < 1 || std::size_t(page) > pages.size()) return Value();
        return script("DLGCONTROLMOVE", {std::move(form), pages[std::size_t(page - 1)]});
    });
}

} // namespace forms
