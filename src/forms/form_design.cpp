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

namespace forms {

using namespace xb;
using namespace layout;

namespace {

// The values that the blocks of the menu being built refer to. Every block made while a menu is
// built lists them, so that the collector sees what the blocks hold: a menu stands on its window,
// and the window, the dialog and the form it reaches must still go when the window does.
std::vector<Value>* menuValues = nullptr;

struct MenuValues {
    std::vector<Value> values;
    std::vector<Value>* outer;
    explicit MenuValues(std::vector<Value> held)
        : values(std::move(held))
        , outer(menuValues) {
        menuValues = &values;
    }
    ~MenuValues() { menuValues = outer; }
    MenuValues(const MenuValues&) = delete;
    MenuValues& operator=(const MenuValues&) = delete;
};

Value block(std::function<Value(Args)> body, const char* text, std::vector<Value> held = {}) {
    if (menuValues) held.insert(held.end(), menuValues->begin(), menuValues->end());
    return Value(Block::native([body = std::move(body)](Args a) { return body(a); }, text, std::move(held)));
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

// An item of the level being built, with its action, and a when block when given.
void item(const Text& prompt, std::function<void()> action, Value when = Value()) {
    call("MENUADDITEM", {Value(prompt), Value(), Value(), Value(true),
                         block(
                             [action](Args) {
                                 action();
                                 return Value();
                             },
                             "{|oItem| DESIGNITEM(oItem) }"),
                         Value(), Value(), Value(), Value(), Value(), when});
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
void selControl(const Value& dialog, const Value& form, bool moveAll) {
    if (moveAll) {
        script("DLGCONTROLMOVE", {form, dialog});
        return;
    }
    const Array controls = controlsOf(dialog);
    Array rows;
    std::vector<Value> listed;
    for (const Value& control : controls) {
        if (!control.isObject()) continue;
        rows.append(Value(Array{Value(classOf(control)), Value(shownCaption(control)),
                                Value(number(memberOf(control, "nResult")))}));
        listed.push_back(control);
    }
    if (rows.empty()) rows.append(Value(Array{Value(Text()), Value(Text()), Value(0)}));
    std::vector<Value> disabled;
    std::function<void(const Value&)> disableGrids = [&](const Value& window) {
        for (const Value& control : controlsOf(window)) {
            if (isGrid(control) && kit::isEnabled(handleOf(control))) {
                sendIf(control, "Disable");
                disabled.push_back(control);
            }
            if (isFolder(control))
                for (const Value& page : pagesOf(control))
                    disableGrids(page);
        }
    };
    const Value formDialog = memberOf(form, "oDlg");
    disableGrids(formDialog.isObject() ? formDialog : dialog);

    const long long gridWidth = 25 + 90 + 190 + 30 + 22, gridHeight = 260;
    const long long width = gridWidth + 16, height = gridHeight + 60;
    Value list = send(call("TDIALOG"), "New",
                      {Value(0), Value(0), Value(height), Value(width), Value(Text("Controles ")), Value(),
                       Value(), Value(), Value(), Value(), Value(), Value(), dialog, Value(true)});
    Value grid = send(call("TXBROWSE"), "New", {list});
    setMemberOf(grid, "nTop", Value(8));
    setMemberOf(grid, "nLeft", Value(8));
    setMemberOf(grid, "nBottom", Value(8 + gridHeight));
    setMemberOf(grid, "nRight", Value(8 + gridWidth));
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
    auto choose = [list, grid, listed, moveAll](Args) {
        const long long at = number(memberOf(grid, "nArrayAt"));
        if (at < 1 || std::size_t(at) > listed.size()) return Value();
        const Value control = listed[std::size_t(at - 1)];
        sendIf(list, "Hide");
        scriptFunction("ADJCONTROL", "CTRLSETSIZE", {control, Value(moveAll)});
        if (alive(list)) {
            sendIf(list, "Show");
            sendIf(grid, "SetFocus");
        }
        return Value();
    };
    std::vector<Value> withListed(listed.begin(), listed.end());
    withListed.push_back(list);
    withListed.push_back(grid);
    setMemberOf(grid, "bLDblClick", block(choose, "{|| SELCONTROLPICK(oBrw) }", withListed));
    send(grid, "CreateFromCode");
    const long long buttonTop = 8 + gridHeight + 12;
    send(call("TBUTTON"), "New",
         {Value(buttonTop), Value(width - 2 * 100 - 8), Value(92), Value(26), Value(Text(" Seleccionar ")),
          list, block(choose, "{|| SELCONTROLPICK(oBrw) }", withListed), Value(true)});
    send(call("TBUTTON"), "New",
         {Value(buttonTop), Value(width - 100 - 8), Value(92), Value(26), Value(Text(" Cerrar      ")), list,
          block(
              [list](Args) {
                  sendIf(list, "End");
                  return Value();
              },
              "{|| oDlg:End() }", {list}),
          Value(false), Value(true)});
    send(list, "Activate",
         {Value(), Value(), Value(), Value(true), Value(), Value(true),
          block(
              [grid](Args) {
                  sendIf(grid, "SetFocus");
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
    Value held = control;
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
                    "{|nRow, nCol| MENUOPCTION(oControl, nRow, nCol) }", {held}));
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
    if (!main) sendIf(dialog, "Refresh");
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

void changeMenu(Value windowArg, Value dialog, Value fileArg, Value form) {
    // No design before the login, nor on the login form. Every road through the login (the
    // installation's own, the one for a table with no users, the login form) sets the program
    // revision first; the login form is the one laid out by VXCLAVE.EDT.
    if (textOf(vx::cExeRev.get()).trimmed().empty()) return;
    const Text file = textOf(fileArg).trimmed();
    if (fileName(file).upper() == "VXCLAVE.EDT") return;
    const Text scriptName = textOf(memberOf(form, "cScript")).trimmed();
    vx::nTopCopy = Value();
    vx::nLeftCopy = Value();
    if (memberOf(dialog, "lClrPaneVx").isNil()) setMemberOf(dialog, "lClrPaneVx", Value(false));
    if (form.isObject() && memberOf(form, "cTable").isNil()) setMemberOf(form, "cTable", Value(Text()));
    if (vx::lVxXbase.get().isNil()) vx::lVxXbase = Value(true);
    const Text formClass = classOf(form);
    const bool editForm = formClass.find("VXEDIT") != Text::npos || formClass.find("TDOC") != Text::npos;
    const bool windowForm = windowArg.isObject();
    const Value window = windowForm ? windowArg : dialog;
    if (script::packedStoreOn() && editForm) {
        script("FRMSYSMENU", {window, form});
        return;
    }
    const Text table = textOf(memberOf(form, "cTable")).trimmed();
    const std::vector<Page> pages = pagesOfDialog(dialog);
    std::vector<Value> held{window, dialog, form};
    for (const Page& p : pages) {
        held.push_back(p.folder);
        held.push_back(p.page);
    }
    MenuValues menuHeld(std::move(held));

    call("MENUBEGIN", {Value(false), Value(true), window});
    separator();
    call("MENUADDITEM", {Value("&Activar Modo Diseño ["_t + fileName(file) + "]")});
    call("MENUBEGIN", {});
    // A control list marks the form: what the size adjuster changes is written when it closes.
    auto controlList = [dialog, form](const Value& window) {
        markDesign(form, dialog);
        selControl(window, form, false);
    };
    if (!windowForm)
        for (const Page& p : pages)
            item(pageTitle(p), [p, controlList] {
                sendIf(p.folder, "SetOption", {Value(p.number)});
                controlList(p.page);
            });
    if (windowForm)
        item("&Ventana Principal  ", [pages, dialog, form] {
            for (const Page& p : pages)
                designMode(p.page, false, true, form);
            designMode(dialog, true, true, form);
        });
    item("&Controles de la Ventana Principal", [dialog, controlList] { controlList(dialog); });
    if (windowForm)
        for (const Page& p : pages) {
            item(pageTitle(p), [p, dialog, form] {
                sendIf(p.folder, "SetOption", {Value(p.number)});
                designMode(p.page, false, true, form);
                markDesign(form, dialog);
            });
            item("Folder [Controles]" + p.prompt, [p, controlList] {
                sendIf(p.folder, "SetOption", {Value(p.number)});
                controlList(p.page);
            });
            item("&Inspector " + p.prompt, [p] { script("INSPECT", {p.page}); });
        }
    item("&Mover Todos los Controles de la Ventana Principal", [dialog, form] {
        markDesign(form, dialog); // what the installation moves is written at close
        script("DLGCONTROLMOVE", {form, dialog});
    });
    item("&Colorear Ventana Principal  ", [dialog, form] {
        Value colour = pickColour(dialog, memberOf(dialog, "nClrPane"));
        if (colour.isNil()) return;
        markDesign(form, dialog);
        setPane(dialog, colour);
        setMemberOf(dialog, "lClrPaneVx", Value(false));
        if (isTrue(call("MSGNOYES", {Value(Text("Pintar de este Color los Controles internos")),
                                     Value(Text("Seleccione"))})))
            paintDlg(dialog, colour, false);
        sendIf(dialog, "Refresh");
    });
    item("&Colorear Ventana Principal con Color " + colourText(vx::nGris2.get()), [dialog, form] {
        markDesign(form, dialog);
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
    if (windowForm)
        item("&Quitar Modo Diseño  ", [pages, dialog, window, form] {
            for (const Page& p : pages)
                designMode(p.page, false, false, form);
            designMode(dialog, true, false, form);
            sendIf(window, "Restore");
            sendIf(window, "SetFocus");
        });
    item(
        "&Restaurar Diseño ",
        [dialog, file, form] {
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
        block([dialog](Args) { return Value(designFlag(dialog)); }, "{|| oDlg:Cargo[1] }", {dialog}));
    item("&Ajustar Area y Tamaño"_t, [window, dialog, form] {
        markDesign(form, dialog); // what the adjuster changes is written at close
        scriptFunction("ADJCONTROL", "CTRLSETSIZE", window);
    });
    item("&Editar Plano de Controles", [file] { scriptFunction("ADJCONTROL", "CTRLMEMO", Value(file)); });
    for (const Value& object : {form, dialog, window})
        if (object.isObject())
            item("&Inspector " + classOf(object), [object] { script("INSPECT", {object}); });
    item("&Descarga " + fileName(file) + " desde Kalmora Server", [file] {
        script("VXAPTGET", {Value(file)});
        clearLayoutCache();
    });
    if (!scriptName.empty())
        item("&Descarga Programa " + scriptName + ".zxbx desde Kalmora Server",
             [scriptName] { script("VXAPTGET", {Value(scriptName + ".zxbx")}); });
    if (!table.empty()) {
        item("&Asignar Opciones en Campos de la Tabla " + table, [table] {
            script("VXOPCXTABLAS", {Value(), Value(table)});
        });
        item("&Definir Consultas para la tabla " + table, [table] { tableQueries(table); });
    }
    if (editForm) script("FRMSYSMENU", {window, form, Value(true)});
    item("&Asignar Contenido de Ayuda ", [file, form] {
        script("SETFTFEDT", {Value(fileName(file)), form});
    });
    if (!scriptName.empty()) {
        const Text trace = isTrue(vx::lTracer.get()) ? "Inactivar" : "Activar";
        item(trace + " Traza de Ejecución"_t, [] { script("VXXBASESETTRAZA", {}); });
    }
    const Text traceFile = textOf(vx::cFileToScr.get()).trimmed();
    if (!traceFile.empty())
        item("Visualizar Traza de Ejecución "_t + traceFile, [traceFile] {
            script("VIEWRTF", {Value(traceFile), Value("Visualizar Traza de Ejecución "_t + traceFile),
                               Value(), Value(true)});
        });
    item((isTrue(vx::lTracerSql.get()) ? Text("Inactivar") : Text("Activar")) + " Traza de SQL", [] {
        if (textOf(vx::cTrazaSql.get()).trimmed().empty()) vx::cTrazaSql = Value(Text("temp\\TRAZASQL.TXT"));
        vx::lTracerSql = Value(!isTrue(vx::lTracerSql.get()));
    });
    item("Visualizar Traza SQL " + textOf(vx::cTrazaSql.get()).trimmed(), [] {
        const Text f = textOf(vx::cTrazaSql.get()).trimmed();
        script("VIEWRTF", {Value(f), Value("Visualizar Traza de SQL " + f), Value(), Value(true)});
    });
    if (number(vx::nLang.get(), 3) != 3)
        item("Traducir [" + textOf(vx::cLanguage.get()).trimmed() + "] Compilado ", [form, scriptName] {
            closeForm(form);
            clearLayoutCache();
            script("VXTRANSLATOR", {Value(scriptName), Value(true)});
        });
    if (!scriptName.empty() && isTrue(call("FILE", {Value("VXXBASE\\" + scriptName + ".zxb")})))
        item("Descompilar &Programa vxxbase\\" + scriptName + ".zxb", [form, scriptName] {
            closeForm(form);
            script("VXZXBTOSCR", {Value("VXXBASE\\" + scriptName + ".zxb")});
        });
    if (!scriptName.empty())
        item("Editar &Programa " + scriptName, [form, scriptName] {
            closeForm(form);
            call("VXXBASEEDIT", {Value(3), Value(scriptName)});
        });
    call("MENUEND", {});
    call("MENUEND", {});
}

// ---- a control's design menu ----

void menuOpction(const Value& control, long long row, long long col, const Value& windowArg) {
    const Value window = windowArg.isObject() ? windowArg : memberOf(control, "oWnd");
    MenuValues menuHeld({control, window});
    Value menu = call("MENUBEGIN", {Value(true)});
    item("&Color [" + colourText(memberOf(control, "nClrPane")) + "]", [control] {
        Value colour = pickColour(control, memberOf(control, "nClrPane"));
        if (colour.isNil()) return;
        setMemberOf(control, "lClrPaneVx", Value(false));
        setPane(control, colour);
        paintObject(control);
    });
    item("&Color Fondo Definible " + colourText(vx::nGris2.get()), [control] {
        setMemberOf(control, "lClrPaneVx", Value(true));
        setPane(control, vx::nGris2.get());
        paintObject(control);
    });
    item("&Color Fondo del Contenedor " + colourText(memberOf(window, "nClrPane")), [control, window] {
        setMemberOf(control, "lClrPaneVx", Value(false));
        setPane(control, memberOf(window, "nClrPane"));
        paintObject(control);
    });
    item("&Font/Text Color [" + colourText(memberOf(control, "nClrText")) + "]", [control] {
        Value font = memberOf(control, "oFont");
        if (!font.isObject()) return;
        Value chosen = sendIf(font, "Choose");
        if (chosen.isObject() && chosen.object() != font.object()) sendIf(control, "SetFont", {chosen});
        paintObject(control);
    });
    item("&Ajustar Area y Tamaño"_t, [control] { scriptFunction("ADJCONTROL", "CTRLSETSIZE", control); });
    if (isTrue(memberOf(control, "lDrag")))
        item("&Quitar Modo Diseño"_t, [control] {
            setMemberOf(control, "lDrag", Value(false));
            sendIf(control, "HideDots");
        });
    else
        item("&Modo Diseño       "_t, [control] { setMemberOf(control, "lDrag", Value(true)); });
    item("&Hide Control....", [control] { sendIf(control, "Hide"); });
    item("&Show All........", [window] {
        for (const Value& c : controlsOf(window))
            sendIf(c, "Show");
    });
    if (isFolder(control)) {
        item("&Diseño Interno "_t, [control] {
            for (const Value& page : pagesOf(control))
                designMode(page, false, true, Value());
        });
        item("&Quitar Diseño Interno "_t, [control] {
            for (const Value& page : pagesOf(control))
                designMode(page, false, false, Value());
        });
    }
    call("MENUADDITEM", {Value(Text("&Copiar Atributos"))});
    call("MENUBEGIN", {});
    item("Posición de Línea"_t, [control] { vx::nTopCopy = sendIf(control, "nTop"); });
    item("Po&sición de Columna"_t, [control] { vx::nLeftCopy = sendIf(control, "nLeft"); });
    item("Color Fondo/Texto", [control] {
        vx::nClrPaneCopy = memberOf(control, "nClrPane");
        vx::nClrTextCopy = memberOf(control, "nClrText");
    });
    item("Color Desde el Dialogo", [window] { vx::nClrPaneCopy = memberOf(window, "nClrPane"); });
    item("Ancho y Alto", [control] {
        vx::nWidthCopy = sendIf(control, "nWidth");
        vx::nHeightCopy = sendIf(control, "nHeight");
    });
    call("MENUEND", {});
    auto copied = [](const Value& v) {
        Value held = v;
        return block([held](Args) { return Value(!held.isNil()); }, "{|| lCopied }", {held});
    };
    call("MENUADDITEM", {Value(Text("&Pegar Atributos "))});
    call("MENUBEGIN", {});
    item(
        "&Posición de Línea  "_t,
        [control] {
            sendIf(control, "Move",
                   {vx::nTopCopy.get(), sendIf(control, "nLeft"), sendIf(control, "nWidth"),
                    sendIf(control, "nHeight"), Value(true)});
        },
        copied(vx::nTopCopy.get()));
    item(
        "&Posición de Columna"_t,
        [control] {
            sendIf(control, "Move",
                   {sendIf(control, "nTop"), vx::nLeftCopy.get(), sendIf(control, "nWidth"),
                    sendIf(control, "nHeight"), Value(true)});
        },
        copied(vx::nLeftCopy.get()));
    item(
        "&Color Texto y Fondo",
        [control] {
            sendIf(control, "SetColor",
                   {vx::nClrTextCopy.get().isNil() ? memberOf(control, "nClrText") : vx::nClrTextCopy.get(),
                    vx::nClrPaneCopy.get()});
            paintObject(control);
        },
        copied(vx::nClrPaneCopy.get()));
    item("&Color Fondo Definible " + colourText(vx::nGris2.get()), [control] {
        setMemberOf(control, "lClrPaneVx", Value(true));
        setPane(control, vx::nGris2.get());
        paintObject(control);
    });
    item(
        "&Ancho y Alto       ",
        [control] {
            sendIf(control, "Move",
                   {sendIf(control, "nTop"), sendIf(control, "nLeft"), vx::nWidthCopy.get(),
                    vx::nHeightCopy.get(), Value(true)});
        },
        copied(vx::nWidthCopy.get()));
    call("MENUEND", {});
    item("&Inspector " + classOf(control), [control] { script("INSPECT", {control}); });
    call("MENUEND", {});
    sendIf(menu, "Activate", {Value(row), Value(col), control});
}

} // namespace

void bindFormDesign(Runtime& rt) {
    rt.function("CHANGEMENU", [](Value window, Value dialog, Value file, Value form, Value) {
        changeMenu(window, dialog, file, form);
        return Value();
    });
    rt.function("DLGDESING", [](Value dialog, Value main, Value on, Value form) {
        designMode(dialog, isTrue(main, true), isTrue(on, true), form);
        return Value();
    });
    rt.function("MENUOPCTION", [](Value control, long long row, long long col, Value window) {
        menuOpction(control, row, col, window);
        return Value();
    });
    rt.function("SELCONTROL", [](Value dialog, Value form, Value moveAll) {
        selControl(dialog, form, isTrue(moveAll));
        return Value();
    });
    rt.function("PAINTDLG", [](Value dialog, Value colour, Value paneVx) {
        paintDlg(dialog, colour, isTrue(paneVx));
        return Value();
    });
    rt.function("PAINTOBJECT", [](Value control) {
        paintObject(control);
        return Value();
    });
    rt.function("PUTMENU", [](Value control) {
        putMenu(control);
        return Value();
    });
    rt.function("PUT00", [](Value control, Value gotFocus, Value) {
        put00(control, isTrue(gotFocus));
        return Value();
    });
    rt.function("PUTITEM", [](Value folder, long long page, Value main, Value on, Value form) {
        Array pages = pagesOf(folder);
        if (page < 1 || std::size_t(page) > pages.size()) return Value();
        sendIf(folder, "SetOption", {Value(page)});
        designMode(pages[std::size_t(page - 1)], isTrue(main), isTrue(on, true), form);
        return Value();
    });
    rt.function("PUTMOVECONTROL", [](Value folder, long long page, Value form) {
        Array pages = pagesOf(folder);
        if (page < 1 || std::size_t(page) > pages.size()) return Value();
        return script("DLGCONTROLMOVE", {form, pages[std::size_t(page - 1)]});
    });
}

} // namespace forms
