// Start-up and the orderly exit. Start-up builds the settings object, reads the settings and
// installation files and the data-source list, and runs the script named on the command line;
// what follows (engine, main window, connections, login) comes from the windowed shell.
#include "shell/start_up.h"

#include "core/core.h"
#include "core/messages.h"
#include "core/settings_object.h"
#include "core/upcalls.h"
#include "platform/host/path.h"
#include "platform/xbase/setting.h"
#include "shell/error_report_dialog.h"
#include "shell/login/login.h"
#include "shell/menus/table_menus.h"
#include "shell/script_run.h"
#include "shell/server_dialog.h"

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

// CHKMDI(): marks the user inactive where the user table exists.
bool chkMdi() {
    Value table = closing("ISTABLA", {Value("VXUSUARIOS")});
    if (!(table.isLogical() && table.logical())) return true;
    Text where =
        "WHERE OPE_NUMERO" + textOf(core::upcall::callByName("GETWHERE", {Value("="), member("cUsuario")}));
    Value rows = core::upcall::openTable("SELECT OPE_NUMERO,OPE_ACTIVO FROM VXUSUARIOS " + where);
    if (rows.isObject() && runtime().send(rows, "RecCount").number() > 0) {
        std::vector<Value> args{Value(false)};
        runtime().send(rows, "_OPE_ACTIVO", Args(args));
        std::vector<Value> commit{Value(where)};
        runtime().send(rows, "Commit", Args(commit));
    }
    if (rows.isObject()) runtime().send(rows, "End");
    return true;
}

// Closes the connections of the remote pool and forgets them.
void closeRemotePool() {
    for (const char* list : {"aVxMySqlBd", "aMySql"}) {
        Value entries = member(list);
        if (!entries.isArray()) continue;
        std::size_t element = std::string_view(list) == "aMySql" ? 1 : 2;
        for (const Value& e : entries.array().items()) {
            if (!e.isArray() || e.array().size() <= element || !e.array()[element].isObject()) continue;
            Value ignored;
            xb::recover([&] { runtime().send(e.array()[element], "End"); }, &ignored);
        }
        entries.array().clear();
    }
}

// SALIR(x, lAsk): the orderly end of the process.
Value salir(Value, bool ask) {
    if (ask) {
        Value answer = core::upcall::callByName(
            "MENSAJENS", {Value(message("Desea salir de ", 130) + textOf(member("cVxSys"))),
                          Value(message("Salir del Sistema", 131))});
        if (!(answer.isLogical() && answer.logical())) return Value(false);
    }
    chkMdi();
    Value open = closing("COUNTOPENODBC");
    if (open.isNumber() && open.number() > 0) core::upcall::runScript("VXPCLOGCREA", {Value(2)});
    closing("CLOSEALLTABLE");
    closing("CLOSEALLDSN");
    closeRemotePool();
    Value stores = member("aFilesStd");
    if (stores.isArray())
        for (const Value& e : stores.array().items())
            if (e.isArray() && e.array().size() >= 3 && e.array()[2].isObject())
                runtime().send(e.array()[2], "End");
    throw Quit(runtime().exitCode);
}

// VXEXIT(): the exit procedure; it may run after SALIR closed everything, and more than once.
void vxExit() {
    if (!settingsObject()) return;
    closing("CLOSEALLDSN");
    closing("DBCLOSEALL");
    Value server = member("oMySqlCon");
    if (server.isObject()) {
        Value ignored;
        xb::recover([&] { runtime().send(server, "End"); }, &ignored);
        assign("oMySqlCon", Value());
    }
    closeRemotePool();
}

} // namespace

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

int startUp(const Text& argument) {
    try {
        Array sources = settleSettings();
        if (!argument.trimmed().empty()) {
            Value result = runCommandLine(argument);
            if (!result.isLogical()) return 0;
            if (!result.logical()) salir(Value(), false);
        }
        if (sources.empty()) {
            tell(message("No hay Definición de Dsn en ODBC.INI"_t, 121),
                 textOf(member("cAplica")) + message(" Será Cerrado"_t, 122));
            return 1;
        }
        tell("La ventana principal no está disponible sin pantalla"_t, textOf(member("cVxSys")));
        return 1;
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
    // Called from a script, a command line that cannot run answers NIL, as it was told on the way;
    // only start-up turns such a failure into the program's exit status.
    rt.function(
        "VXRUNINI", +[](Text name) -> Value {
            try {
                return runCommandLine(name);
            } catch (const StartError&) {
                return Value();
            }
        });
    // Start-up again from a script: NIL when it ended cleanly, .F. when it ended on an error.
    rt.function("VXWININI",
                [](Text argument) -> Value { return startUp(argument) == 0 ? Value() : Value(false); });
    rt.function("SALIR", &salir);
    rt.function("CHKMDI", &chkMdi);
    rt.function("VXEXIT", &vxExit);
}

} // namespace shell
