// The main window's menu: BUILDMENU (owner-drawn, one pop-up per group of the module), the plain
// BUILDOLDMENU, HACERMENU (a group's entries with their sub-menus and separators), the window and
// help pop-ups (ADDMDI, ADDHELP) and NEWMENU.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/convert.h"
#include "platform/xbase/send_if.h"
#include "shell/menus/menu_parts.h"
#include "shell/menus/table_menus.h"
#include "shell/start_up.h"
#include "ui/menu.h"

namespace shell {

using namespace xb;

namespace {

using namespace menus;

Value script(const char* name, std::vector<Value> args = {}) {
    return core::upcall::runScript(name, std::move(args));
}

// A block that runs an installation script with fixed arguments.
Value scriptBlock(const char* name, const std::vector<Value>& args = {}) {
    Text source = Text("{|| EJECUTAR(\"") + name + "\")}";
    return Value(Block::native([name, args](Args) { return script(name, args); }, source, args));
}

// The two ways of building a menu: the owner-drawn levels (C5MENU*) and the plain ones (MENU*).
// Pop-ups of the owner-drawn bar take the item colours of the settings.
struct Builder {
    bool ownerDrawn;

    Value beginBar(const Value& window) const {
        if (!ownerDrawn) return call("MENUBEGIN", {Value(false), Value(false), window});
        return call("C5MENUBEGIN",
                    {Value(false), Value(false), window, Value(), Value(), setting("nMenuMainClrPane"),
                     setting("nMenuHeight"), Value(), setting("oFontMenu"), setting("nMenuMainClrText"),
                     setting("lMenu3D"), Value(), Value(), setting("nMenuMainSelPane"),
                     setting("nMenuMainSelText"), Value(), setting("cMenuWav"), setting("nMenuBoxClrText")});
    }
    void beginPopup() const {
        if (!ownerDrawn) {
            call("MENUBEGIN", {Value(true)});
            return;
        }
        call("C5MENUBEGIN",
             {Value(true), Value(false), Value(), Value(), Value(), setting("nMenuItemClrPane"), Value(),
              Value(), setting("oFontMenu"), setting("nMenuItemClrText"), setting("lMenu3D"), Value(),
              Value(), setting("nMenuItemSelPane"), setting("nMenuItemSelText"), Value(),
              setting("cMenuWav")});
    }
    Value item(const Text& prompt, const Text& note, bool active, const Value& action, const Text& bitmap,
               const Value& when) const {
        std::vector<Value> a{Value(prompt), Value(note), Value(false), Value(active), action, Value(bitmap)};
        if (ownerDrawn) {
            a.resize(9);
            a[8] = when;
            return call("C5MENUADDITEM", a);
        }
        a.resize(11);
        a[10] = when;
        return call("MENUADDITEM", a);
    }
    void separator() const { call(ownerDrawn ? "C5MENUADDITEM" : "MENUADDITEM"); }
    Value end() const { return call(ownerDrawn ? "C5MENUEND" : "MENUEND"); }
};

// The builder of the menu level being built, for HACERMENU, ADDMDI and ADDHELP called by a
// script: the kind of level that is open, and the settings' look when none (or both) are.
Builder currentBuilder() {
    const bool plain = ui::plainMenuLevelsOpen() > 0, ownerDrawn = ui::ownerDrawnMenuLevelsOpen() > 0;
    if (plain != ownerDrawn) return Builder{ownerDrawn};
    return Builder{flagSetting("lMenuXP", true)};
}

Array columnOf(const Array& group, std::size_t column) {
    if (column > group.size() || !group[column - 1].isArray()) return Array{};
    return group[column - 1].array();
}

std::size_t entryCount(const Value& group) {
    return group.isArray() ? columnOf(group.array(), grpCaption).size() : 0;
}

// HACERMENU(aGroup): the group's entries at the level being built. An entry of type 2 opens a
// sub-menu for the entries after it, which stay open to the group's end; an entry of type 4 is
// followed by a separator. Every entry, a sub-menu's too, is closed by its condition.
void addGroupEntries(const Builder& b, const Value& given) {
    if (!given.isArray()) return;
    const Array& group = given.array();
    Array captions = columnOf(group, grpCaption), actions = columnOf(group, grpAction),
          conditions = columnOf(group, grpCondition), bitmaps = columnOf(group, grpBitmap),
          types = columnOf(group, grpType);
    int open = 0;
    for (std::size_t i = 1; i <= captions.size(); ++i) {
        const long long type = types.at1(i).isNumber() ? types.at1(i).integer() : 0;
        const Text caption = core::asText(captions.at1(i)), bitmap = textOf(bitmaps.at1(i));
        if (type == kSubMenuEntry) {
            b.item(caption, Text(), true, Value(), bitmap, conditions.at1(i));
            b.beginPopup();
            ++open;
            continue;
        }
        b.item(caption, Text(), true, actions.at1(i), bitmap, conditions.at1(i));
        if (type == kSeparatorAfter) b.separator();
    }
    for (; open > 0; --open)
        b.end();
}

// The live children of an MDI frame (none for another window).
long long childCount(const Value& window) {
    Value children = sendIf(window, "aChildren");
    return children.isArray() ? static_cast<long long>(children.array().size()) : 0;
}

// ADDMDI(oWnd): the "Ventana" pop-up; Next Window wants two children, the others one. The frame
// lists its open windows under it. Answers the pop-up's item.
Value addWindowPopup(const Builder& b, const Value& window) {
    Value entry = b.item(textSetting("cMenu08", message("Ventana", 145)), Text(), true, Value(),
                         textSetting("cBmpWindows"), Value());
    b.beginPopup();
    auto when = [&window](long long atLeast) {
        return Value(Block::native([window, atLeast](Args) { return Value(childCount(window) >= atLeast); },
                                   "{|| Len(oWnd:aChildren()) >= n}", {window}));
    };
    auto act = [&window](const char* method, const std::vector<Value>& args = {}) {
        std::string name(method);
        std::vector<Value> held = args;
        held.push_back(window);
        return Value(Block::native([window, name, args](Args) { return sendIf(window, name, args); },
                                   Text("{|| oWnd:") + Text(name) + "()}", held));
    };
    b.item("&Tile Vertical", "Vertical arranges the windows as nonoverlapping tiles", true,
           act("Tile", {Value(true)}), Text(), when(1));
    b.item("&Tile Horizontal", "Horizontal arranges the windows as nonoverlapping tiles", true,
           act("Tile", {Value(false)}), Text(), when(1));
    b.item("&Cascade", "Arranges the windows so they overlap", true, act("Cascade"), Text(), when(1));
    b.item("&Next Window\tCtrl+F6", "Activates the next window", true, act("NextWin"), Text(), when(2));
    b.separator();
    b.item("&Arrange Icons", "Arranges the icons of the minimised windows", true, act("ArrangeIcons"), Text(),
           when(1));
    b.item("&Iconize All", "Minimises every window", true, act("IconizeAll"), Text(), when(1));
    b.item("C&lose All", "Closes every window", true, act("CloseAll"), Text(), when(1));
    b.end();
    return entry;
}

// The window menu's place for the frame: counted back from the bar's last item, as SetMenu
// takes it (0 when the bar has no such item).
long long placeFromEnd(const Value& menu, const Value& entry) {
    Value items = menu.isObject() ? sendTo(menu, "aItems") : Value();
    if (!items.isArray()) return 0;
    const Array& list = items.array();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].isObject() && entry.isObject() && list[i].object() == entry.object())
            return static_cast<long long>(list.size() - 1 - i);
    return 0;
}

// ADDHELP(cAbout, cName): the "Ayuda" pop-up: the installation's help files (oVx:aMenuHlp rows
// {caption, file, topic, bitmap}, opened by the script RUNCHM), its web address (BRIVANTNET) and
// e-mail (MAILTO) when it has them, and the about box (ACERCADE) under oVx:cCercaDe.
void addHelpPopup(const Builder& b, const Value& aboutGiven, const Value& nameGiven) {
    const Text about = (aboutGiven.isText() ? aboutGiven.text() : message("ACERCA DE ", 668)) +
                       (nameGiven.isText() ? nameGiven.text() : Text(" Brivant"));
    b.item(textSetting("cMenu09", message("Ayuda", 146)), Text(), true, Value(), textSetting("cBmpHelp"),
           Value());
    b.beginPopup();
    bool above = false;
    Value entries = setting("aMenuHlp");
    if (entries.isArray())
        for (const Value& e : entries.array()) {
            if (!e.isArray() || e.array().empty()) continue;
            const Array& row = e.array();
            b.item(core::asText(row.at1(1)), Text(), true, scriptBlock("RUNCHM", {row.at1(2), row.at1(3)}),
                   textOf(row.at1(4)), Value());
            above = true;
        }
    const Text web = textSetting("cWww").trimmed(), mail = textSetting("cEmail").trimmed();
    if (above && (!web.empty() || !mail.empty())) b.separator();
    if (!web.empty()) b.item(web, Text(), true, scriptBlock("BRIVANTNET", {Value(web)}), Text(), Value());
    if (!mail.empty())
        b.item(textSetting("cMsgEmail", mail), Text(), true, scriptBlock("MAILTO", {Value(mail)}), Text(),
               Value());
    if (above || !web.empty() || !mail.empty()) b.separator();
    b.item(textSetting("cCercaDe", message("Acerca de...", 110)), Text(), true,
           scriptBlock("ACERCADE", {Value(about)}), Text(), Value());
    b.end();
}

Value mainWindow(const Value& given) {
    if (given.isObject()) return given;
    Value frame = setting("oFrameVx");
    return frame.isObject() ? frame : call("VP", {Value("oFrameVx")});
}

// The groups are read when none are loaded, and again for another module.
void groupsFor(const Text& module) {
    Value macros = setting("aMenuMac");
    if (!macros.isArray() || macros.array().empty() || loadedMenuModule() != module) loadMenuGroups(module);
}

struct Group {
    const char* member;
    const char* caption;
    const char* spanish;
    long long number;
    const char* bitmap;
};
// The owner-drawn bar's pop-ups, in their order.
constexpr Group kGroups[] = {
    {"aMenuMac", "cMenu01", "M&acros", 138, "cBmpMacros"},
    {"aMenuApl", "cMenu02", "A&plicaciones", 139, "cBmpAplicaciones"},
    {"aMenuFil", "cMenu03", "F&ifcheros", 140, "cBmpFicheros"}, // the system's text 140, as written
    {"aMenuTra", "cMenu04", "T&ransacciones", 141, "cBmpTransacciones"},
    {"aMenuCon", "cMenuCon", "Consultas", 0, "cBmpTransacciones"},
    {"aMenuInf", "cMenu05", "I&nformes", 142, "cBmpInformes"},
    {"aMenuPro", "cMenu06", "P&rocesos", 143, "cBmpInformes"},
    {"aMenuOtr", "cMenu07", "O&tros", 144, "cBmpOtros"},
};

// A group's pop-up: active when it has entries and the hours allow work.
void addGroupPopup(const Builder& b, const Text& caption, const Value& group, const Text& bitmap) {
    const bool active = entryCount(group) > 0 && flagSetting("lHorario", true);
    b.item(caption, Text(), active, Value(), bitmap, Value());
    b.beginPopup();
    addGroupEntries(b, group);
    b.end();
}

// The one-item menu of a window without table menus.
Value exitOnlyMenu(const Value& window) {
    if (core::upcall::defined("XBUILDMENU")) {
        Value menu = call("XBUILDMENU");
        sendIf(window, "SetMenu", {menu});
        return menu;
    }
    Builder b{false};
    b.beginBar(window);
    b.item(message("&Salir....", 132), Text(), true, scriptBlock("VXFIN"), Text(), Value());
    return b.end();
}

// The native connection lost (error 2013, or 2006 when the server closed it) is made again
// before the menu is read; the window's title says so meanwhile and then reads as it did.
void reconnectIfLost(const Value& window) {
    Value server = setting("oMySqlCon");
    Value error = sendIf(server, "GetErrNo");
    if (!error.isNumber() || (error.integer() != 2013 && error.integer() != 2006)) return;
    const Value title = sendIf(window, "GetText");
    sendIf(window, "SetText", {Value(message("Reconectando Servidor", 660))});
    sendIf(server, "Reconnect");
    sendIf(window, "SetText", {title.isText() ? title : setting("cVxSys")});
}

// The exit entry: the script VXFIN, whatever the hours.
void addExitItem(const Builder& b) {
    b.item(textSetting("cMenu10", message("S&alir", 132)), message("Salir de ", 661) + textSetting("cVxSys"),
           true, scriptBlock("VXFIN"), textSetting("cBmpSalir"), Value());
}

Value buildOldMenu(const Value& windowGiven, const Value& moduleGiven) {
    const Value window = mainWindow(windowGiven);
    const Text module = moduleGiven.isText() ? moduleGiven.text() : textSetting("cModulo", "01");
    assign("cModulo", Value(module));
    groupsFor(module);
    const Builder b{false};
    Value menu = b.beginBar(window);
    // The edit pop-up works on the focused control.
    b.item("&Editar", Text(), true, Value(), Text(), Value());
    b.beginPopup();
    for (auto [prompt, method] :
         {std::pair{"&Deshacer", "UnDo"}, {"Cor&tar", "Cut"}, {"&Copiar", "Copy"}, {"&Pegar", "Paste"}}) {
        std::string name(method);
        b.item(prompt, Text(), true,
               Value(Block::native([name](Args) { return sendIf(setting("oControl"), name); })), Text(),
               Value());
    }
    b.end();
    script("MENUKALMORA", {menu});
    const struct {
        const char* member;
        const char* spanish;
        long long number;
    } groups[] = {{"aMenuMac", "Macros ", 0},     {"aMenuApl", "Aplicaciones", 672},
                  {"aMenuFil", "Ficheros ", 673}, {"aMenuTra", "Transacciones ", 674},
                  {"aMenuInf", "Informes ", 675}, {"aMenuPro", "Procesos", 676},
                  {"aMenuOtr", "Otros", 677}};
    for (const auto& g : groups)
        addGroupPopup(b, g.number ? message(g.spanish, g.number) : Text(g.spanish), setting(g.member),
                      Text());
    addWindowPopup(b, window);
    b.item(
        message("&Cerrar", 678), Text(), true,
        Value(Block::native([window](Args) { return sendIf(window, "End"); }, "{|| oWnd:End()}", {window})),
        Text(), Value());
    b.end();
    Value info = call("VP", {Value("nMenuInfo")});
    sendIf(window, "SetMenu", {menu, info.isNumber() ? info : Value(1LL)});
    return menu;
}

// BUILDMENU(oWnd, cModulo): the module's owner-drawn bar on the main window.
Value buildMenu(const Value& windowGiven, const Value& moduleGiven) {
    checkAllowedHours(false, Text());
    const Value window = mainWindow(windowGiven);
    if (!flagSetting("lMenu", true)) return exitOnlyMenu(window);
    reconnectIfLost(window);
    if (!flagSetting("lMenuXP", true)) return buildOldMenu(window, moduleGiven);
    const Text module = moduleGiven.isText() ? moduleGiven.text() : textSetting("cModulo", "01");
    assign("cModulo", Value(module));
    if (Value font = setting("oFontMenu"); font.isObject()) sendIf(window, "SetFont", {font});
    kit::showWaitCursor();
    if (Value key = setting("bKeyF10"); key.isBlock()) call("SETKEY", {Value(121LL), key});
    call("LEEMAPAS");
    const Builder b{true};
    Value current = window.isObject() ? sendTo(window, "oMenu") : Value();
    if (current.isObject() && current.object()->klass()->isKindOf("TC5MENU"))
        call("C5INITITEMS", {current});
    else
        b.beginBar(window);
    groupsFor(module);
    for (const Group& g : kGroups) {
        const Text caption = g.number ? textSetting(g.caption, message(g.spanish, g.number))
                                      : textSetting(g.caption, g.spanish);
        addGroupPopup(b, caption, setting(g.member), textSetting(g.bitmap));
    }
    Value windows = addWindowPopup(b, window);
    addHelpPopup(b, Value(), Value());
    script("MENUKALMORA", {call("LASTMENU")});
    addExitItem(b);
    Value menu = b.end();
    // oVx:nMenuInfo places the window list; by default it goes under "Ventana".
    Value info = setting("nMenuInfo");
    sendIf(window, "SetMenu", {menu, info.isNumber() ? info : Value(placeFromEnd(menu, windows))});
    return menu;
}

} // namespace

namespace menus {

void bindMainMenu(Runtime& rt) {
    rt.function("BUILDMENU", &buildMenu);
    rt.function("BUILDOLDMENU", &buildOldMenu);
    rt.function("HACERMENU", [](Value group) { addGroupEntries(currentBuilder(), group.deref()); });
    rt.function("ADDMDI", [](const Value& window) { addWindowPopup(currentBuilder(), mainWindow(window)); });
    rt.function("ADDHELP",
                [](const Value& about, const Value& name) { addHelpPopup(currentBuilder(), about, name); });
    rt.function("NEWMENU", [](Value menu) { sendIf(menu.deref(), "DelItems"); });
}

} // namespace menus

} // namespace shell
