// The native server's set-up: its settings at start (MYSQL.MEM, else the first data source), the
// first connection that makes the data sources' databases, and the local server and driver work
// that has no form here. A local server, its service and its ODBC drivers are installed by the
// system's packages: what would start or copy them reports that it is unavailable and fails.
#include "data/server_setup.h"

#include "core/core.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/native_server.h"
#include "data/settings.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"

#include <cstdio>
#include <filesystem>

namespace data {

using namespace xb;

namespace {

constexpr std::string_view memFile = "MYSQL.MEM";
constexpr std::string_view checkFile = "MYSQL.CHK";

inline Setting<Value> cMySqlService{"cMySqlService"};
inline Setting<Value> lDebug{"lDebug"};

Text address() {
    return textOf(cIp.value()).trimmed();
}

long long port() {
    const Value v = core::nPort.value();
    const long long n = v.isNumber() ? static_cast<long long>(v.number()) : 0;
    return n <= 0 ? 3306 : n;
}

bool localAddress(const Text& ip) {
    const Text upper = ip.trimmed().upper();
    return upper == "LOCALHOST" || upper.startsWith("127.0.0.1");
}

sql::TMSConnect* server() {
    return sql::connectionOf(oMySqlCon.value());
}

void say(const Text& text, const Text& title) {
    core::upcall::showError(text, title);
}

void unavailable(const Text& what, const Text& title) {
    say(what + " no está disponible en este sistema: el servidor y sus controladores se instalan con "
               "los paquetes del sistema"_t,
        title);
}

// The date literal function of the pattern: day, month and year as two, two and four digits. No
// pattern saved is the standard one, as at start-up.
} // namespace

void settleSqlDate() {
    Text pattern = textOf(core::cSqlDate.value()).trimmed().upper();
    if (pattern.empty()) pattern = "AAAA-MM-DD";
    core::cSqlDate.setValue(Value(pattern));
    core::bSqlDate.setValue(Value(Block::native(
        [pattern](Args args) -> Value {
            auto digits = [](const Value& v, int width) {
                char buffer[24];
                std::snprintf(buffer, sizeof buffer, "%0*lld", width,
                              static_cast<long long>(v.isNumber() ? v.number() : 0));
                return std::string(buffer);
            };
            Text text = replaceAll(pattern, "AAAA", digits(args[2], 4));
            text = replaceAll(text, "MM", digits(args[1], 2));
            return Value(replaceAll(text, "DD", digits(args[0], 2)));
        },
        "{|d, m, y| ... }")));
}

void endProgram(const Text& text, const Text& title) {
    say(text, title);
    if (runtime().exitCode == 0) runtime().exitCode = 1;
    // Not SALIR: it marks the user inactive through the server that did not answer. The exit
    // procedures still close what is open on the way out.
    throw Quit(runtime().exitCode);
}

namespace {

void trimSettings() {
    cIp.setValue(Value(address()));
    cLogin.setValue(Value(textOf(cLogin.value()).trimmed()));
    cPass.setValue(Value(textOf(cPass.value()).trimmed()));
}

// The progress box of the kit around a connection, when there is a display.
bool withProgress(const Text& text, const Text& title, const std::function<bool()>& work) {
    if (!core::upcall::defined("METERDIALOG")) return work();
    bool ok = false;
    core::upcall::meterDialog(Value(Block::native(
                                  [&](Args) -> Value {
                                      ok = work();
                                      return Value();
                                  },
                                  "{|| MYSQLCONECT() }")),
                              text, title, Text());
    return ok;
}

// The server dialog, where the shell is loaded: it answers once the server answered, or ends the
// program.
void runDialog() {
    core::upcall::callIfDefined("MYDSN");
}

} // namespace

bool mysqlRun(const Text& ip);
bool mysqlServer(const Text& ip);
bool chkServer(const Value& ip, const Value& login, const Value& password, const Value& portValue);

// MYSQLCONECT(cDb): the server connection, and a database for every data source that lacks one.
bool mysqlConect(const Value& database) {
    const Array sources = core::dataSources();
    if (sources.size() == 0) {
        say("No hay Bases de Datos Definidas \r\n Revise el Archivo: ODBC.INI"_t, "MYSQLCONECT");
        return false;
    }
    bool connected = mysqlStart(false);
    if (!connected) {
        mysqlRun(address());
    } else {
        const Text marker = textOf(cDsnData.value()).trimmed() + ".chk";
        if (!textOf(cDsnData.value()).trimmed().empty() && host::fileExists(marker.view())) return true;
    }
    if (!connected) {
        mysqlServer(address());
        if (!chkServer(cIp.value(), cLogin.value(), cPass.value(), core::nPort.value())) {
            say("No Conexion con el Servidor: " + address() + " Puerto: " + Text(std::to_string(port())),
                "MYSQLCONECT");
            return false;
        }
    }
    sql::TMSConnect* c = server();
    bool created = false;
    for (const Value& v : sources) {
        if (!v.isArray()) continue;
        const Array entry = v.array();
        Text name = textOf(entry[6]).trimmed();
        if (name.empty()) name = textOf(entry[0]).trimmed();
        if (name.empty() || c->ExistDB(name)) continue;
        c->CreateDB(name.upper());
        host::removeFile((name + ".chk").view());
        host::removeFile("REZUZ32.CHK");
        created = true;
    }
    if (!created && database.isText() && !database.text().trimmed().empty()) created = true;
    if (created) {
        closeAllDsn();
        c = server();
        if (!c) return false;
        c->SetAutoError(false);
        if (!c->ExistDB("mysql")) {
            c->Close();
            say("BD MySQL no existe o sin privilegios"_t, "MYSQLCONECT");
            core::upcall::callIfDefined("SALIR");
            return false;
        }
        cMySqlVersion.setValue(Value(Text()));
        script::runInstallationScript("MYSQLVERSION", {});
    }
    return true;
}

// CHKSERVER(cIp, cLogin, cPass, nPort): the values into oVx and a connection tried with them.
bool chkServer(const Value& ip, const Value& login, const Value& password, const Value& portValue) {
    if (ip.isText()) cIp.setValue(ip);
    if (login.isText()) cLogin.setValue(login);
    if (password.isText()) cPass.setValue(password);
    if (portValue.isNumber()) core::nPort.setValue(portValue);
    core::upcall::callByName("MYSQLCLOSEDATABASE", {});
    if (mysqlStart(false)) return true;
    if (localAddress(address()) &&
        (host::fileExists("mysqlrunini.bat") || host::fileExists("MYSQL\\MYSQLSTART.BAT")))
        unavailable("La instalación del servicio con archivos de proceso por lotes"_t,
                    "Instalando Servicio"_t);
    return false;
}

// MYSQLRUN(cIp): the local server's service; only a local address is served.
bool mysqlRun(const Text& ip) {
    if (!localAddress(ip)) return false;
    unavailable("El inicio del servicio " + textOf(cMySqlService.value()).trimmed(), "MYSQLRUN");
    return false;
}

// MYSQLSERVER(cIp): a local server copied from the program folder and started.
bool mysqlServer(const Text& ip) {
    if (ip.trimmed().upper() != "LOCALHOST" || host::fileExists("\\mysql\\bin\\mysqld.exe")) return true;
    unavailable("La copia e inicio de un servidor local"_t, "MYSQLSERVER");
    return false;
}

// COPYDIR(cFrom, cTo, cMask): the tree copied, files that exist at the target kept. Both folders
// must be named (an empty name would be the root of the disk), and the target may not be the
// source or lie inside it, where the copy would grow under the walk without end.
bool copyDir(Text from, Text to, Text mask) {
    auto slash = [](const Text& folder) {
        return folder.endsWith("\\") || folder.endsWith("/") ? folder : folder + "\\";
    };
    if (from.trimmed().empty() || to.trimmed().empty()) return false;
    from = slash(from.trimmed());
    to = slash(to.trimmed());
    auto absolute = [](const Text& folder) {
        std::error_code ignored;
        std::string path = std::filesystem::weakly_canonical(host::resolve(folder.view()), ignored).string();
        while (!path.empty() && path.back() == '/')
            path.pop_back();
        return path + "/";
    };
    if (absolute(to).starts_with(absolute(from))) return false;
    if (mask.trimmed().empty()) mask = "*.*";
    if (!host::folderExists(to.view()) && host::makeFolder(to.view()) != 0) return false;
    bool ok = true;
    for (const host::DirEntry& e : host::listFolder((from + mask).view())) {
        if (e.folder) continue;
        const Text target = to + Text(e.name);
        if (host::fileExists(target.view())) continue;
        host::IoResult read;
        host::File file =
            host::File::open((from + Text(e.name)).view(), host::Access::Read, host::Share::DenyNone, &read);
        if (!read) {
            ok = false;
            continue;
        }
        ok = host::replaceFile(target.view(),
                               file.readAt(0, static_cast<std::size_t>(file.size().value_or(0)))) == 0 &&
             ok;
    }
    for (const host::DirEntry& e : host::listFolder((from + "*.*").view(), true))
        if (e.folder) ok = copyDir(from + Text(e.name), to + Text(e.name), mask) && ok;
    return ok;
}

// MYSQLINI(lLoadOnly): the server settings at start; unless only loading, the first connection,
// after which MYSQL.CHK and MYSQL.MEM are written.
bool mysqlIni(bool loadOnly) {
    cIdTras.setValue(Value(Text("MYSQL")));
    script::runInstallationScript("MYSQLPREINSTALL", {});
    restoreMysqlMem();
    core::nPort.setValue(Value(port()));
    settleSqlDate();
    if (loadOnly) return true;
    // The client library is linked into the program: there is no library file to check.
    const Text progress = core::translate("Servidor"_t, 300) + " " + address();
    const Text title = core::translate("Conectando con MySql-Server"_t, 301);
    if (host::fileExists(checkFile) && host::fileExists(memFile)) {
        if (withProgress(progress, title, [] { return mysqlConect(Value()); })) {
            trimSettings();
            return true;
        }
    } else {
        runDialog();
    }
    if (!mysqlConect(Value())) {
        runDialog();
        mysqlServer(address());
        if (!mysqlConect(Value()))
            endProgram(textOf(core::cVxSys.value()).trimmed() + " Será Cerrado"_t, title);
    }
    if (!host::fileExists(checkFile)) host::replaceFile(checkFile, "MySQL Levantado\r\n");
    trimSettings();
    return saveMysqlMem();
}

// MDEBUG(cText, cTitle, cFunction): an information box while oVx:lDebug is on.
bool mDebug(const Value& text, const Value& title, const Value& function) {
    const Value on = lDebug.value();
    if (!on.isLogical() || !on.logical()) return false;
    core::upcall::showInformation(textOf(title) + "\r\nFuncion. " + textOf(function) + "\r\n" + textOf(text),
                                  "Modo Debug esta Activo. oVx:lDebug=.T. ");
    return true;
}

void bindServerSetup(Runtime& rt) {
    rt.function("MYSQLINI", &mysqlIni, defaults(false));
    rt.function("MYSQLCONECT", &mysqlConect);
    rt.function("CHKSERVER", &chkServer);
    rt.function("MYSQLRUN", &mysqlRun);
    rt.function("MYSQLSERVER", &mysqlServer);
    rt.function("COPYDIR", &copyDir, defaults("", "", "*.*"));
    rt.function("MYCOPYDLL", [](const Value&) {
        unavailable("La copia de los controladores ODBC"_t, "Copiando Driver MySql "_t);
        return false;
    });
    rt.function({"MYSQLPRIVILEGIOS", "SAVEINI"}, [] { return true; });
    rt.function("MDEBUG", &mDebug);
}

} // namespace data
