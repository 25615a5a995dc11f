// The main window: the MDI frame with the one-item menu, the button bar, the status bar with the
// installation's items, the wallpaper, and its close request. Its on-init runs the second half of
// start-up; its message loop runs until the frame closes.
#include "core/upcalls.h"
#include "platform/host/path.h"
#include "platform/kit/mdi.h"
#include "platform/kit/system.h"
#include "platform/xbase/block.h"
#include "shell/start/start_parts.h"
#include "shell/start_up.h"
#include "ui/mdi.h"
#include "ui/message_boxes.h"

#include <string>

namespace shell::start {

using namespace xb;

namespace {

Value runsScript(const char* name, const std::vector<Value>& args = {}) {
    Text script = name;
    return Value(Block::native([script, args](Args) { return start::script(script.view(), args); },
                               "{|| EJECUTAR(\"" + script + "\") }"));
}

// The wallpaper for the screen: "mural\vx" + height + "x" + width + ".bmp", else the one for
// 1280 by 1024; none when the installation switched it off or has neither.
Text wallpaper() {
    const int width = kit::systemMetric(0), height = kit::systemMetric(1);
    assign("cModeVideo", Value(width > 800 ? Text("2") : Text()));
    if (!isTrue(member("lBitmapShow"))) return Text();
    Text file = "mural\\vx" + Text(std::to_string(height)) + "x" + Text(std::to_string(width)) + ".bmp";
    if (!host::fileExists(file.view())) file = "mural\\vx1024x1280.bmp";
    return host::fileExists(file.view()) ? file : Text();
}

// One item of the status bar: its text, width and the script its click runs.
Value statusItem(const Value& bar, const Value& text, long long width, const char* onClick) {
    std::vector<Value> a(9);
    a[0] = bar;
    a[1] = text;
    a[2] = Value(width);
    a[7] = runsScript(onClick);
    return ui::newObject("TMSGITEM", std::move(a));
}

// The status bar: clock, date and keyboard, item 1 with the application code, and the items the
// installation asks for by answering a width.
void statusBar(const Value& frame) {
    std::vector<Value> a(9);
    a[0] = frame;
    a[1] = member("cMsgBar");
    a[2] = Value(false);
    a[3] = Value(true);
    a[4] = Value(true);
    a[5] = Value(true);
    Value bar = ui::newObject("TMSGBAR", std::move(a));
    assign("oItem", statusItem(bar, member("cCodApl"), 140, "VXITEMRUN"));
    const struct {
        const char* widthScript;
        const char* member;
        const char* text;
        const char* onClick;
    } optional[] = {{"VXITEM2", "oItem2", nullptr, "VXITEM2RUN"},
                    {"VXITEMUS", "oItemUs", "cUsuario", "VXUSUARIOITEM"},
                    {"VXITEMDB", "oItemDb", "cDsnData", "VXDBITEM"}};
    for (const auto& o : optional) {
        Value width = script(o.widthScript);
        if (!width.isNumber() || width.number() <= 0) continue;
        Value text = o.text ? member(o.text) : Value(Text(std::string(10, ' ')));
        assign(o.member, statusItem(bar, text, static_cast<long long>(width.number()), o.onClick));
    }
}

// The close request: the installation's VXFIN decides; only a close it accepts marks the user
// inactive, so a refused close leaves the session as it was.
Value closeRequest() {
    return Value(Block::native(
        [](Args) -> Value {
            Value accepted = script("VXFIN", {Value(false)});
            if (!isTrue(accepted)) return Value(false);
            sendIf(member("oIco"), "End");
            runtime().call("CHKMDI", {});
            return Value(true);
        },
        "{|| EJECUTAR(\"VXFIN\", .F.) .AND. CHKMDI() }"));
}

// The frame's on-init: the frame shown and published, the second half of start-up, the
// installation's SETBMPFRAME, and the focus.
Value onInit(const Text& argument) {
    return Value(Block::native(
        [argument](Args) -> Value {
            Value frame = member("oFrameVx");
            sendIf(frame, "Show");
            core::upcall::callByName("VP", {Value("oFrameVx"), frame});
            runStartDialog(argument);
            script("SETBMPFRAME");
            sendIf(frame, "SetFocus");
            return Value();
        },
        "{|| DIALOGINI() }"));
}

void showWallpaper(const Value& frame, const Text& file) {
    if (file.empty()) return;
    auto* f = frame.isObject() ? dynamic_cast<ui::TMdiFrame*>(frame.object()) : nullptr;
    if (!f) return;
    assign("oBmp", Value(file));
    kit::setMdiWallpaper(f->clientHandle(), Text(host::resolve(file.view())));
}

} // namespace

// XBUILDMENU(): the frame's first menu, with its one exit item.
Value firstMenu() {
    core::upcall::callByName("MENUBEGIN", {Value(false), Value(false), Value()});
    core::upcall::callByName("MENUADDITEM", {Value(message("&Salir....", 132)), Value(Text()), Value(false),
                                             Value(true), runsScript("VXFIN")});
    return core::upcall::callByName("MENUEND", {});
}

// XBUILDBAR(): the frame's button bar, sized by the named value "aBARSIZE".
void buttonBar() {
    Value size = core::upcall::callByName("VP", {Value("aBARSIZE")});
    Array sizes = size.isArray() && size.array().size() >= 4
                      ? size.array()
                      : Array{Value(38LL), Value(38LL), Value(true), Value("TOP")};
    Value cursor = ui::newObject("TCURSOR", {Value("HAND")});
    Value bar = ui::newObject(
        "TBAR", {member("oFrameVx"), sizes[0], sizes[1], sizes[2], sizes[3], cursor, member("nGris")});
    assign("oBar", bar);
}

void openMainWindow(const Text& argument) {
    assign("cVxSys", Value(textOf(member("cVxSys")) + " [" + textOf(member("cTypeBD")) + "]"));
    const Text mural = wallpaper();
    if (!host::fileExists("MYSQL.MEM") && isTrue(member("lNativo")))
        callIfDefined("MYSQLINI", {}, Value(true));
    Value icon = ui::newObject("TICON", {Value("bitmaps\\vx.ico")});
    assign("oIco", icon);
    Value menu = firstMenu();
    Value frame = ui::newObject("TMDIFRAME", {Value(), Value(), Value(), Value(), member("cVxSys"), menu,
                                              icon, member("nCrlFrame"), Value(true), Value(true)});
    assign("oFrameVx", frame);
    buttonBar();
    sendIf(frame, "SetIcon", {icon});
    showWallpaper(frame, mural);
    statusBar(frame);
    std::vector<Value> activate(19);
    activate[0] = Value("MAXIMIZED");
    activate[16] = closeRequest();
    std::vector<Value> init{onInit(argument)};
    runtime().send(frame, "_bInit", Args(init));
    runtime().send(frame, "Activate", Args(activate));
}

} // namespace shell::start
