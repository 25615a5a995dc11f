// The running system: the menu groups, the start scripts, the login, the frame's focus handlers
// and the first application, whose action builds its module's menu bar and buttons.
#include "core/upcalls.h"
#include "platform/xbase/block.h"
#include "platform/xbase/convert.h"
#include "script/runner.h"
#include "shell/menus/table_menus.h"
#include "shell/start/start_parts.h"
#include "shell/start_up.h"

namespace shell::start {

using namespace xb;

namespace {

Value column(const Array& group, std::size_t column, std::size_t row) {
    if (group.size() < column || !group[column - 1].isArray()) return Value();
    const Array values = group[column - 1].array();
    return row < values.size() ? values[row] : Value();
}

// The login: the shell's GETUSUARIO where it is built, else the installation's script of that
// name; neither means nobody asks, and the start goes on. Its answer decides nothing here: false
// is an empty user table, which logs in as user "00", and a login that fails ends the program
// inside GETUSUARIO itself.
void login() {
    if (core::upcall::defined("GETUSUARIO"))
        core::upcall::callByName("GETUSUARIO", {});
    else
        script("GETUSUARIO");
}

// A start script whose false answer ends the program (VXINI, VXINIEMP), run as EJECUTAR runs it
// (a row of the script table will do). One the installation does not supply counts as false,
// and says so.
bool startScriptAllows(std::string_view name) {
    if (!script::installationScriptFound(Text(name))) {
        core::upcall::showError("Programa "_t + Text(name) + " no Existe",
                                textOf(member("cVxSys")).trimmed() + message(" será Cerrado ", 332));
        return false;
    }
    std::vector<Value> none;
    return !isFalse(script::runByName(Text(name), Args(none)));
}

// The frame becomes the default window when it gains or loses the focus.
void focusHandlers(const Value& frame) {
    if (!frame.isObject()) return;
    auto setDefault = [frame](bool gained) {
        return Value(Block::native(
            [frame, gained](Args) -> Value {
                core::upcall::callByName("SETWNDDEFAULT", {frame});
                core::upcall::callByName("VP", {Value("oWndDefault"), frame});
                if (gained) core::upcall::callByName("VP", {Value("lWndMain"), Value(true)});
                return Value();
            },
            gained ? "{|| SETWNDDEFAULT(oFrame), VP(\"oWndDefault\", oFrame), VP(\"lWndMain\", .T.) }"
                   : "{|| SETWNDDEFAULT(oFrame), VP(\"oWndDefault\", oFrame) }",
            {frame}));
    };
    std::vector<Value> gained{setDefault(true)}, lost{setDefault(false)};
    runtime().send(frame, "_bGotFocus", Args(gained));
    runtime().send(frame, "_bLostFocus", Args(lost));
}

// The first application that is active and whose condition holds: the frame's menu cleared,
// its module current, its action run. Later applications are not run.
void firstApplication(const Value& frame) {
    Value applications = member("aMenuApl");
    if (!applications.isArray()) return;
    const Array group = applications.array();
    const Value captions = group.size() >= grpCaption ? group[grpCaption - 1] : Value();
    const std::size_t rows = captions.isArray() ? captions.array().size() : 0;
    // The user's maps are read first: an application that the map forbids is not the first.
    callIfDefined("LEEMAPAS", {}, Value());
    for (std::size_t row = 0; row < rows; ++row) {
        if (!isTrue(column(group, grpActive, row))) continue;
        Value condition = column(group, grpCondition, row);
        if (condition.isBlock() && !conditionHolds(condition)) continue;
        sendIf(frame, "SetMenu", {Value()});
        assign("cModulo", column(group, grpModule, row));
        if (Value action = column(group, grpAction, row); action.isBlock()) action.block()();
        return;
    }
}

} // namespace

void runSystem(const Text&) {
    progress(message("Cargando, Por Favor Espere", 100));
    assign("cModulo", Value("01"));
    loadMenuGroups("01");
    if (!startScriptAllows("VXINI")) salir(false);
    login();
    assign("cModulo", Value("01"));
    if (!startScriptAllows("VXINIEMP")) salir(false);
    const Value frame = member("oFrameVx");
    focusHandlers(frame);
    firstApplication(frame);
}

} // namespace shell::start
