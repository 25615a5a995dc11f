// FTP transfers driven by client scripts: VXGETFILEFTP fetches a file with the installation's
// script template, VXRUNFTP runs a script it is given. The scripts run in this process
// (host/ftp_script.h): no script, batch or command file is written, the login goes to the
// server only, and the log that is kept and handed back shows the user and password as "*****".
// A value put into a script (server, folder, file, user, password) that holds a line break would
// add commands of its own, and is refused before anything is sent.
#include "core/upcalls.h"
#include "core/value_text.h"
#include "platform/host/ftp_script.h"
#include "platform/host/path.h"
#include "platform/xbase/convert.h"
#include "script/runner.h"
#include "services/remote_pool.h"
#include "services/server_settings.h"
#include "shell/system/settings.h"
#include "shell/system/system.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace shell::system {

using namespace xb;

namespace {

constexpr const char* getTemplate = "VX\\VXFTPGETV4.DLL";
constexpr const char* getLog = "vx\\vxftplog.dll";
constexpr const char* runLog = "temp\\vxfileOut.log";
// Where earlier versions left their scripts and batch files, which held the password.
constexpr const char* oldCommandFiles[] = {"vx\\vxftprun.dll", "vxftprun.bat", "temp\\vxfileftp.ftp"};
constexpr std::string_view masked = "*****";

// The FTP server's settings from VX\INSTALL.INI, with the service link's CA file.
void loadFtpSettings() {
    using Kind = services::InstallationKey::Kind;
    services::loadServerSettings();
    services::applyInstallationKeys({{"FTPSERVER", "cFtpServer", Kind::Text, Value()},
                                     {"FTPLOGIN", "cFtpUser", Kind::Text, Value()},
                                     {"FTPPASSWORD", "cFtpPassword", Kind::Text, Value()},
                                     {"FTPFOLDER", "cFtpFolder", Kind::Text, Value(Text())}});
}

Text setting(const xb::Setting<Value>& s) {
    return textOf(s.value()).trimmed();
}

bool breaksLine(const Text& t) {
    return t.find('\r') != Text::npos || t.find('\n') != Text::npos;
}

Text replaceAll(Text text, std::string_view what, const Text& with) {
    if (what.empty()) return text;
    std::string out;
    std::string_view rest = text.view();
    for (std::size_t at; (at = rest.find(what)) != std::string_view::npos;) {
        out.append(rest.substr(0, at));
        out.append(with.view());
        rest.remove_prefix(at + what.size());
    }
    out.append(rest);
    return Text(out);
}

Text maskLogin(Text text, const Text& user, const Text& password) {
    if (!password.empty()) text = replaceAll(text, password.view(), Text(masked));
    if (!user.empty()) text = replaceAll(text, user.view(), Text(masked));
    return text;
}

// The progress memo hears of each step through the installation's script VXCHKOMEMO, when it
// has one: the memo only watches, and a transfer goes on without it.
void report(const Value& memo, const Text& text) {
    script::runInstallationScript("VXCHKOMEMO", {memo, Value(text)});
}

void eraseOldCommandFiles() {
    for (const char* file : oldCommandFiles)
        if (host::fileExists(file)) host::removeFile(file);
}

// The host of a "name:port" server setting, and the script's "open" arguments for it.
Text hostOf(const Text& server) {
    const std::size_t colon = server.find(':');
    return colon == Text::npos ? server : server.substr(0, colon);
}
Text openTarget(const Text& server) {
    const std::size_t colon = server.find(':');
    return colon == Text::npos ? server : server.substr(0, colon) + " " + server.substr(colon + 1);
}

host::FtpScriptOptions optionsFor(const Text& localFolder) {
    host::FtpScriptOptions options;
    const Text ca = setting(vx::cSrvCaFile);
    if (!ca.empty()) options.caFile = host::resolve(ca.view());
    options.localFolder = localFolder.str();
    return options;
}

// Erases a log before a transfer; the error text when it is in use.
std::optional<Text> clearLog(const char* log) {
    if (host::fileExists(log) && host::removeFile(log) != 0) return "Archivo "_t + log + " está en Uso"_t;
    return std::nullopt;
}

// VXGETFILEFTP(oMemo, cFile, cLocal, cRemote, lFlag): the transfer's log, or an error text.
Text getFileFtp(const Value& memo, Text file, const Value& localGiven, const Value& remoteGiven,
                const Value&) {
    loadFtpSettings();
    const auto templateText = core::readWholeFile(getTemplate);
    if (!templateText) return Text(getTemplate) + " no Existe";
    const Text local = localGiven.isText() && !localGiven.text().trimmed().empty()
                           ? localGiven.text().trimmed()
                           : Text("download\\");
    const Text remote = remoteGiven.isText() && !remoteGiven.text().trimmed().empty()
                            ? remoteGiven.text().trimmed()
                            : setting(vx::cFtpFolder);
    const Text server = setting(vx::cFtpServer), user = setting(vx::cFtpUser),
               password = setting(vx::cFtpPassword);
    file = file.trimmed();
    for (const Text& value : {file, local, remote, server, user, password})
        if (breaksLine(value)) {
            Text refused = "Nombre no válido (salto de línea): no se envió nada al servidor FTP"_t;
            report(memo, refused);
            return refused;
        }
    if (server.empty()) {
        Text missing = "Servidor FTP no definido en "_t + services::serverSettingsFile;
        report(memo, missing);
        return missing;
    }
    Text script = Text(*templateText);
    script = replaceAll(script, "{URL}", openTarget(server));
    script = replaceAll(script, "{DIR}", remote);
    script = replaceAll(script, "{GETFILE}", file);
    script = replaceAll(script, "{LOGIN}", user);
    script = replaceAll(script, "{CLAVE}", password);

    if (!(vx::lChkUrl.value().isLogical() && vx::lChkUrl.value().logical())) {
        report(memo, "Verificando Conexión con "_t + server);
        const auto address = services::resolveHost(hostOf(server));
        if (!address) {
            Text lost = "No hay Conexión Internet o "_t + server + " no fué Encontrada"_t;
            report(memo, lost);
            return lost;
        }
        report(memo, "Servidor "_t + *address + " Encontrado");
        vx::lChkUrl.setValue(Value(true));
    }

    report(memo, "Descargando Archivos Solicitados"_t);
    eraseOldCommandFiles();
    if (auto inUse = clearLog(getLog)) {
        report(memo, *inUse);
        return *inUse;
    }
    const std::size_t binary = script.upper().find("BINARY");
    const Text shown = binary == Text::npos ? script : script.substr(binary + 6);
    report(memo, "Ejecutando "_t + maskLogin(shown, user, password));

    if (!host::folderExists(local.view())) host::makeFolder(local.view());
    const auto started = std::chrono::steady_clock::now();
    const host::FtpScriptOutcome outcome = host::runFtpScript(script.view(), optionsFor(local));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Text log = maskLogin(Text(outcome.log), user, password);
    core::writeWholeFile(getLog, log.view());
    report(memo, "Descargado ("_t + core::numberText(std::round(seconds)) + ") Segundos \r\n" + getLog);
    report(memo, log);
    core::upcall::servePendingMessages();
    return log;
}

// VXRUNFTP(cScript, cMode, oMemo): runs an FTP script with the server's values put in; its log,
// or an error text. The mode is not used; the memo hears when the log is in use.
Text runFtp(Text scriptGiven, const Value&, const Value& memo) {
    loadFtpSettings();
    eraseOldCommandFiles();
    if (auto inUse = clearLog(runLog)) {
        report(memo, *inUse);
        return *inUse;
    }
    const Text server = setting(vx::cFtpServer), user = setting(vx::cFtpUser),
               password = setting(vx::cFtpPassword);
    for (const Text& value : {server, user, password})
        if (breaksLine(value)) return "Nombre no válido (salto de línea): no se envió nada al servidor FTP"_t;
    Text script = replaceAll(std::move(scriptGiven), "{URL}", openTarget(server));
    script = replaceAll(script, "{LOGIN}", user);
    script = replaceAll(script, "{CLAVE}", password);
    const host::FtpScriptOutcome outcome = host::runFtpScript(script.view(), optionsFor(Text()));
    Text log = maskLogin(Text(outcome.log), user, password);
    if (!host::folderExists("temp")) host::makeFolder("temp");
    core::writeWholeFile(runLog, log.view());
    return log;
}

} // namespace

void bindFtpTransfers(Runtime& rt) {
    rt.function("VXGETFILEFTP", &getFileFtp);
    rt.function("VXRUNFTP", &runFtp);
}

} // namespace shell::system
