// Fetching components on demand from the update server's file store: VXAPTGET, which the script
// runner calls for a script it cannot load, and ISVXFILE. A fetched file lands in the folder of
// its store row (inside the program folder; the restore refuses any other) and is handed to the
// installation's script UPSAVEAPL.
#include "services/component_fetch.h"

#include "core/conversions.h"
#include "core/upcalls.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/host/replacement_file.h"
#include "platform/host/text_file.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/runtime.h"
#include "script/runner.h"
#include "script/script.h"
#include "services/file_store.h"
#include "services/remote_pool.h"
#include "services/server_settings.h"
#include "services/settings.h"
#include "services/store_connection.h"
#include "services/store_paths.h"

#include <set>

namespace services {

using namespace xb;

namespace {

Text callText(std::string_view function, std::vector<Value> args = {}) {
    return textOf(core::upcall::callByName(function, std::move(args)));
}

// The file's name alone and its folder ("" for none), from a script's path.
std::pair<Text, Text> splitPath(const Text& path) {
    const Text p = path.trimmed();
    std::size_t cut = p.rfind("\\");
    const std::size_t slash = p.rfind("/");
    if (slash != Text::npos && (cut == Text::npos || slash > cut)) cut = slash;
    if (cut == Text::npos) return {p, Text()};
    return {p.substr(cut + 1), p.substr(0, cut + 1)};
}

// A function run inside the wait box of MSGRUN.
void inWaitBox(const Text& text, const Text& title, std::function<void()> work) {
    Value block(Block::native(
        [work = std::move(work)](Args) {
            work();
            return Value();
        },
        "{|| VXAPTGET() }", {}));
    if (core::upcall::defined("MSGRUN"))
        core::upcall::callByName("MSGRUN", {Value(text), Value(title), block});
    else
        block.block()();
}

Value send(const Value& receiver, std::string_view message, std::vector<Value> args = {}) {
    return runtime().send(receiver, message, Args(args));
}

// The program of the script running now, for the diagnostic box; oVx:cScript when none runs.
Text runningProgram() {
    if (const script::TScript* running = script::runningScript()) return running->cProgram();
    return core::asText(Setting<Value>("cScript").value());
}

// TRAZA\VXAPTGET.TXT, a line a named request: opened (or made) anew as a TFILE, appended to and
// left open in oVx:oFile_AptGet. The previous object is closed first, so no handle is left behind.
void traceRequestLine(const Text& name, const Text& folder) {
    host::makeFolder("TRAZA");
    const Value previous = vx::oFile_AptGet.value();
    if (previous.isObject()) send(previous, "End");
    Value file = send(core::upcall::callByName("TFILE", {}), "New", {Value("TRAZA\\VXAPTGET.TXT"_t)});
    vx::oFile_AptGet.setValue(file);
    send(file, "AppStr",
         {Value(name + "->" + folder + "-> " + callText("DTOC", {core::upcall::callByName("DATE", {})}) +
                " -> " + callText("TIME") + "\r\n")});
}

// TEMP\VXAPTGET.TXT, extended with the name asked for (empty for a list) and the caller's stack,
// only where someone left it with content to ask for that.
void traceRequestStack(const Text& name) {
    if (!host::fileExists("TEMP\\VXAPTGET.TXT")) return;
    const auto old = host::readWholeFile("TEMP\\VXAPTGET.TXT");
    if (!old || old->empty()) return;
    host::replaceFile("TEMP\\VXAPTGET.TXT",
                      *old + "\r\n" + name.str() + "\r\n" + textOf(core::upcall::callStack()).str());
}

// The folder of a store row as this fetch has always read it: "DOWNLOAD\" and then every
// backslash taken out ("DOWNLOAD\VXXBASE\" is VXXBASE, "DOWNLOAD\" the program folder).
Text rowFolder(const Text& carpet) {
    Text folder = carpet.trimmed();
    for (std::size_t at = folder.upper().find("DOWNLOAD\\"); at != Text::npos;
         at = folder.upper().find("DOWNLOAD\\"))
        folder = folder.substr(0, at) + folder.substr(at + 9);
    return replaceAll(folder, "\\", "");
}

// A table name with its channel replaced: its text up to and including the last "_", then the
// suffix.
Text withChannel(const Text& table, const Text& suffix) {
    const std::size_t last = table.rfind("_");
    return (last == Text::npos ? table : table.substr(0, last + 1)) + suffix;
}

bool isScriptFile(const Text& ext) {
    return ext == "ZXB" || ext == "ZXBX" || ext == "SCR" || ext == "PRG";
}

} // namespace

void installedScriptFile(const Text& path, const Text& twinFolder) {
    const auto [name, folder] = splitPath(path);
    const std::size_t dot = name.find('.');
    if (dot == Text::npos) return;
    const Text base = name.substr(0, dot);
    const Text ext = name.substr(dot + 1).upper();
    if (!isScriptFile(ext)) return;
    // The compressed twin is read before the text form: an old one would hide the new file.
    if (ext == "ZXB") {
        const Text twin = (!twinFolder.empty() ? twinFolder
                           : folder.empty()    ? Text("VXXBASE\\")
                                               : folder) +
                          base.lower() + ".zxbx";
        if (host::fileExists(twin.view())) host::removeFile(twin.view());
    }
    core::upcall::callByName("SHUTDOWNSCR", {Value(base.upper())});
}

namespace {

// The request traced and shown where the installation asks; answers false when fetching is
// switched off, which asks the server nothing.
bool announceFetch(const FetchRequest& request, const Text& shownName, bool single) {
    if (single) traceRequestLine(shownName, request.traceFolder);
    const bool fetching = !vx::lServerDown.value().isLogical() || vx::lServerDown.value().logical();
    const Text toScreen = textOf(vx::cFileToScr.value()).trimmed();
    if (!fetching && toScreen.empty()) return false;
    if (!toScreen.empty())
        script::runInstallationScript("FILETOSCRSAY",
                                      {Value("VXAPTGET:"_t + shownName + " FROM Kalmora-Server")});
    if (!fetching) return false;
    host::makeFolder("VXAPTGET");
    traceRequestStack(shownName);
    return true;
}

// The store's tables, on the request's channel when it names one.
StoreTables fetchTables(const FetchRequest& request) {
    StoreTables tables = storeTables();
    if (!request.suffix.empty()) {
        tables.directory = withChannel(tables.directory, request.suffix);
        tables.pages = withChannel(tables.pages, request.suffix);
    }
    return tables;
}

// Where the fetch was asked from, for the installation's debugging.
void showFetchOrigin(const FetchRequest& request, const Text& shownName) {
    core::upcall::callByName(
        "MSGMEMO", {Value("Descargando desde "_t + shownName + " " + request.suffix + "\r\n" +
                          runningProgram() + " Function " + textOf(Setting<Value>("cScrFunc").value()) + " " +
                          core::asText(Setting<Value>("cScrLine").value()) + "\r\n" +
                          textOf(core::upcall::callStack()))});
}

// The listing's query and what it found, for the installation's debugging (the query also on the
// clipboard).
void showFetchListing(const Text& query, const StoreTables& tables, const sql::MysqlResult& rows) {
    Text list;
    for (std::size_t i = 0; i < rows.rowCount(); ++i)
        list = list + Text(cellOf(rows, i, 2)).trimmed() + Text(cellOf(rows, i, 0)).trimmed() + "\r\n";
    kit::setClipboardText(query);
    core::upcall::callByName(
        "MSGMEMO", {Value(query + "\r\n" + tables.directory + "\r\n" + tables.pages + "\r\n" + list)});
}

// Each listed file restored into its folder and, a script, made to be read again; a run's files
// go to the installation's UPSAVEAPL. Answers whether every wanted name came whole.
bool installFetched(const Value& db, const sql::MysqlResult& rows, const StoreTables& tables,
                    const std::set<std::string>& wanted, bool run) {
    bool ok = true;
    std::set<std::string> found;
    const Text backup = backupFolderNow();
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
        const Text file = Text(cellOf(rows, i, 0)).trimmed();
        const Text folder = rowFolder(Text(cellOf(rows, i, 2)));
        const std::string txt = cellOf(rows, i, 3);
        found.insert(file.upper().str());
        const bool restored =
            restoreFile(db, StoredFile{file, folder, !txt.empty() && txt != "0"}, tables, Value(), backup);
        if (!restored) {
            core::upcall::callByName("MSGMEMO", {Value("Descarga "_t + file + " no Exitosa\r\n")});
            ok = false;
            continue;
        }
        const Text path = folder + "\\" + file;
        installedScriptFile(folder.empty() ? file : folder + "\\" + file);
        if (run) script::runInstallationScript("UPSAVEAPL", {Value(path)});
    }
    if (found.size() < wanted.size()) ok = false; // a name the store does not hold
    return ok;
}

// Connected to the store: the wanted names listed and installed.
bool fetchFromStore(const FetchRequest& request, const Text& address, const StoreTables& tables,
                    const std::set<std::string>& wanted) {
    Value db = remoteDatabase(
        vx::cDbUpdate.value(),
        RemoteLogin{Value(address), vx::cLogin_.value(), vx::cPass_.value(), vx::nPort_.value()}, true);
    if (!liveDatabase(db)) return false;
    if (!checkStoreTables(db, tables)) {
        closePool();
        return false;
    }
    Text where;
    for (const std::string& n : wanted)
        where = where + (where.empty() ? "" : " OR ") + "DIR_FILE = " + storeLiteral(db, Value(Text(n)));
    const Text query = "SELECT DIR_FILE,DIR_SIZE,DIR_CARPET,DIR_TXT FROM "_t + quotedName(tables.directory) +
                       " WHERE " + where + " ORDER BY DIR_CARPET";
    host::replaceFile("TEMP\\VXAPTGET.SQL", query.str());
    auto rows = storeQuery(db, query);
    if (!rows) {
        closePool();
        return false;
    }
    if (request.debug) showFetchListing(query, tables, *rows);
    const bool ok = installFetched(db, *rows, tables, wanted, request.run);
    closePool();
    return ok;
}

} // namespace

bool fetchComponents(const FetchRequest& request) {
    loadServerSettings();
    const bool single = request.names.size() == 1 && request.single;
    const Text shownName = single ? request.names[0] : Text();
    if (!announceFetch(request, shownName, single)) return true;
    const StoreTables tables = fetchTables(request);
    const Text host = textOf(vx::cUrl_.value()).trimmed();
    if (request.debug) showFetchOrigin(request, shownName);

    std::optional<Text> address;
    kit::showWaitCursor();
    inWaitBox("Conectando con "_t + host, "Leyendo"_t, [&] { address = serviceHost(host); });
    if (!address) return false;
    if (!serverLoginComplete()) return false;

    std::set<std::string> wanted;
    bool named = true;
    for (const Text& n : request.names) {
        if (!isBareName(n)) {
            named = false; // a path in a list of names is no component's name
            continue;
        }
        wanted.insert(n.upper().str());
    }
    if (wanted.empty()) return false;

    bool ok = false;
    inWaitBox("Descargando "_t + shownName + " Desde " + host, "Procesando"_t,
              [&] { ok = fetchFromStore(request, *address, tables, wanted); });
    core::upcall::servePendingMessages();
    return ok && named;
}

namespace {

// VXAPTGET(xFiles, cFolder, lDebug, cSuffix, lRun)
bool vxAptGet(Value files, const Value& folder, bool debug, const Value& suffix, std::optional<bool> run) {
    FetchRequest request;
    const Value& f = files.deref();
    if (f.isArray()) {
        for (const Value& v : f.array().items())
            if (v.deref().isText() && !v.deref().text().trimmed().empty())
                request.names.push_back(v.deref().text().trimmed());
        request.single = false;
    } else {
        const auto [name, pathFolder] = splitPath(textOf(f));
        request.names.push_back(name);
        request.traceFolder = folder.isNil() ? pathFolder : textOf(folder);
    }
    request.debug = debug;
    request.suffix = textOf(suffix).trimmed();
    request.run = run.value_or(true);
    return fetchComponents(request);
}

// ISVXFILE(cFile, lDebug): the file, fetched when it is missing.
bool isVxFile(const Text& file, bool debug) {
    const Text path = file.trimmed();
    if (host::fileExists(path.view())) return true;
    // Named parts, not a structured binding: the lambda below captures them.
    const auto parts = splitPath(path);
    const Text& name = parts.first;
    const Text& folder = parts.second;
    inWaitBox("Descargando "_t + path + " desde Kalmora Server", "Por favor espere.."_t, [&] {
        FetchRequest request;
        request.names.push_back(name);
        request.traceFolder = folder;
        request.debug = debug;
        fetchComponents(request);
    });
    return host::fileExists(path.view());
}

} // namespace

void bindComponentFetch(Runtime& rt) {
    rt.function("VXAPTGET", &vxAptGet);
    rt.function("ISVXFILE", &isVxFile);
}

} // namespace services
