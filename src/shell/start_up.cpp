// Start-up and the orderly exit. Start-up builds the settings object, reads the settings and
// installation files and the data-source list, runs the script named on the command line, takes
// the data sources' roles and the engine, and opens the main window (start/), which checks the
// connections, logs the user in and runs the first application.
#include "shell/start_up.h"

#include "core/core.h"
#include "core/messages.h"
#include "core/settings_object.h"
#include "core/upcalls.h"
#include "platform/host/path.h"
#include "platform/kit/kit.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "services/remote_pool.h"
#include "shell/editor/editor.h"
#include "shell/error_report_dialog.h"
#include "shell/interface/interface.h"
#include "shell/login/login.h"
#include "shell/menus/table_menus.h"
#include "shell/script_run.h"
#include "shell/server_dialog.h"
#include "shell/start/start_parts.h"
#include "shell/system/system.h"

#include <cstdio>

namespace shell {

using namespace xb;

namespace {

Text message(const Text& text, int number) {
    return core::translate(text, number);
}

// Calls a closing step of a later folder when it is loaded: without it there is nothing to close.
Value closing(std::string_view function, std::vector<Value> args = {}) {
    if (!core::upcall::defined(function)) return Value();
    return core::upcall::callByName(function, std::move(args));
}

void runStartScript() {
    if (host::fileExists("VXXBASE\\VXSETVAR.ZXBX") || host::fileExists("VXXBASE\\VXSETVAR.ZXB"))
        runNamed("VXSETVAR", {});
}

// CHKMDI(): lets the rich-text library go and marks the user inactive where the user table exists.
bool chkMdi() {
    if (Value rtf = member("hDllRtf"); rtf.isNumber() && rtf.number() != 0) assign("hDllRtf", Value(0));
    Value table = closing("ISTABLA", {Value("VXUSUARIOS")});
    if (!(table.isLogical() && table.logical())) return true;
    Text where =
        "WHERE OPE_NUMERO" + textOf(core::upcall::callByName("GETWHERE", {Value("="), member("cUsuario")}));
    Value rows = core::upcall::openTable("SELECT OPE_NUMERO,OPE_ACTIVO FROM VXUSUARIOS " + where);
    if (rows.isObject() && runtime().send(rows, "RecCount").number() > 0) {
        // The flag goes through Replace: a commit writes the table's pending values, and a member
        // assigned alone is none.
        std::vector<Value> off{Value("OPE_ACTIVO"), Value(false)};
        runtime().send(rows, "Replace", Args(off));
        std::vector<Value> commit{Value(where)};
        runtime().send(rows, "Commit", Args(commit));
    }
    if (rows.isObject()) runtime().send(rows, "End");
    return true;
}

// SALIR(x, lAsk): the orderly end of the process.
Value salir(const Value&, bool ask) {
    if (ask) {
        Value answer = core::upcall::callByName(
            "MENSAJENS", {Value(message("Desea salir de ", 130) + textOf(member("cVxSys"))),
                          Value(message("Salir del Sistema", 131))});
        if (!(answer.isLogical() && answer.logical())) return Value(false);
    }
    kit::showWaitCursor();
    chkMdi();
    Value open = closing("COUNTOPENODBC");
    if (open.isNumber() && open.number() > 0) core::upcall::runScript("VXPCLOGCREA", {Value(2)});
    closing("CLOSEALLTABLE");
    closing("CLOSEALLDSN");
    services::closePool();
    Value stores = member("aFilesStd");
    if (stores.isArray())
        for (const Value& e : stores.array().items())
            if (e.isArray() && e.array().size() >= 3 && e.array()[2].isObject())
                runtime().send(e.array()[2], "End");
    // The main window closes without asking anyone again.
    if (Value frame = member("oFrameVx"); frame.isObject()) {
        std::vector<Value> always{Value(Block::native([](Args) { return Value(true); }, "{|| .T. }"))};
        runtime().send(frame, "_bValid", Args(always));
        std::vector<Value> close{Value(16LL), Value(0LL), Value(0LL)};
        runtime().send(frame, "SendMsg", Args(close));
    }
    throw Quit(runtime().exitCode);
}

// VXEXIT(): the exit procedure; it may run after SALIR closed everything, and more than once,
// and closes what it finds open even when the settings object is gone. The screens' own
// resources go with the kit's windows.
void vxExit() {
    Value ignored;
    xb::recover([&] { closing("CLOSEALLDSN"); }, &ignored);
    closing("DBCLOSEALL");
    closing("DBSELECTAREA", {Value(1)});
    if (!settingsObject()) return;
    closing("WEBCAMDISCONNECT");
    Value server = member("oMySqlCon");
    if (server.isObject()) {
        Value ignored;
        xb::recover([&] { runtime().send(server, "End"); }, &ignored);
        assign("oMySqlCon", Value());
    }
    services::closePool();
}

} // namespace

namespace {
bool& displayRequired() {
    static bool required = false;
    return required;
}
} // namespace

void requireDisplay(bool required) {
    displayRequired() = required;
}

void start::salir(bool ask) {
    shell::salir(Value(), ask);
}

void eraseStaleCompiledScripts() {
    for (const host::DirEntry& e : host::listFolder("temp\\*.*"))
        host::removeFile("VXXBASE\\" + e.name);
}

Array settleSettings() {
    eraseStaleCompiledScripts();
    runtime().sets.change(SET_DELETED, Value(false));
    Value settings = core::installSettingsObject(runtime());
    std::vector<Value> automatic{Value(true)};
    runtime().send(settings, "New", Args(automatic));
    assignFirstDefaults();
    readInstallationFile();
    readSettingsFile();
    if (!host::folderExists("TEMP")) host::makeFolder("TEMP");
    assignRemainingDefaults();
    readDataSourceNames();
    runStartScript();
    Array sources = runtime().call("LOADDSN", {}).array();
    assign("aDsn", Value(sources.shallowCopy()));
    // The SQL date pattern is settled before the command line, whose scripts write dates too.
    assignSqlDatePattern();
    return sources;
}

namespace {

// The roles of the first two data sources, the engine, the date format, and an argument that
// asks for the editor. False when start-up ends here.
bool settleDataSources(const Array& sources) {
    const Text closing = textOf(member("cAplica")) + message(" Será Cerrado"_t, 122);
    if (sources.empty()) {
        tell(message("No hay Definición de Dsn en ODBC.INI"_t, 121), closing);
        return false;
    }
    // The company data comes from the second data source: without one there is nothing to open.
    if (sources.size() < 2) {
        tell("ODBC.INI define un solo Dsn ("_t + start::databaseOf(sources[0]) +
                 "); se requiere el de configuración y el de la empresa"_t,
             closing);
        return false;
    }
    const Text type = start::typeOf(sources[0]);
    assign("cTypeDB", Value(type));
    if (type.upper() != "MYSQL") {
        assign("lNativo", Value(false));
        assign("lMySqlToMsql", Value(true));
    }
    assign("cDsnConfig", Value(start::databaseOf(sources[0]).upper()));
    assign("cDsnData", Value(start::databaseOf(sources[1]).upper()));
    runtime().sets.change(SET_DATEFORMAT, Value("dd/mm/yyyy"));
    core::upcall::callByName("__SETCENTURY", {Value(true)});
    const start::Engine engine = start::chooseEngine(sources);
    assign("cTypeBD", Value(engine.typeBD));
    assign("cRdd", Value(engine.rdd));
    return true;
}

} // namespace

int startUp(const Text& argument) {
    try {
        Array sources = settleSettings();
        if (!argument.trimmed().empty()) {
            Value result = runCommandLine(argument);
            if (!result.isLogical()) return 0;
            if (!result.logical()) salir(Value(), false);
        }
        if (!settleDataSources(sources)) return 1;
        if (argument.trimmed().upper().startsWith("EDIT")) {
            closing("LOADDSN");
            closing("LOADTABLAS", {Value(true)});
            core::upcall::messageBox("MSGALERT", "EDIT, PARAMETRO"_t, textOf(member("cVxSys")));
            return 0;
        }
        if (!core::upcall::defined("TMDIFRAME")) {
            tell("La ventana principal no está disponible en este programa"_t, textOf(member("cVxSys")));
            return 1;
        }
        if (displayRequired() && (kit::start(), !kit::onScreen())) {
            const Text lost = kit::unreachableDisplay();
            tell(lost.empty()
                     ? "La ventana principal no está disponible sin pantalla: inicie una sesión gráfica "
                       "o indique una en DISPLAY (por ejemplo, Xvfb :1 & DISPLAY=:1)"_t
                     : "La ventana principal no está disponible: la pantalla "_t + lost +
                           " de DISPLAY no responde. Inicie una sesión gráfica o indique en "
                           "DISPLAY una pantalla en marcha (por ejemplo, Xvfb :1 & DISPLAY=:1)"_t,
                 textOf(member("cVxSys")));
            return 1;
        }
        start::openMainWindow(argument);
        return 0;
    } catch (const StartError& e) {
        std::fprintf(stderr, "%s\n", e.message.toUtf8().c_str());
        return 1;
    } catch (const Break& b) {
        auto* error = dynamic_cast<ErrorObject*>(b.value().object());
        Text text =
            error ? error->Description() + (error->Operation().empty() ? Text() : ": " + error->Operation())
                  : Text("BREAK");
        std::fprintf(stderr, "%s\n", text.toUtf8().c_str());
        return 1;
    }
}

void bindShell(Runtime& rt) {
    bindErrorReportDialog(rt);
    bindServerDialog(rt);
    bindTableMenus(rt);
    login::bindLogin(rt);
    editor::bindEditor(rt);
    interface::bindInterface(rt);
    // Called from a script, a command line that cannot run answers NIL, as it was told on the way;
    // only start-up turns such a failure into the program's exit status.
    rt.function(
        "VXRUNINI", +[](const Text& name) -> Value {
            try {
                return runCommandLine(name);
            } catch (const StartError&) {
                return Value();
            }
        });
    // Start-up again from a script: NIL when it ended cleanly, .F. when it ended on an error.
    rt.function("VXWININI", [](const Text& argument) -> Value {
        return startUp(argument) == 0 ? Value() : Value(false);
    });
    rt.function("SALIR", &salir);
    rt.function("CHKMDI", &chkMdi);
    rt.function("VXEXIT", &vxExit);
    start::bindStart(rt);
    system::bindSystem(rt);
}

} // namespace shell
