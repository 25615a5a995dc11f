// The update download run (SERVERDESCARGAR): the components of the form's window listed from the
// store (a consult) or restored into DOWNLOAD\, recorded on the server and installed (a run), and
// the release window of HACERFECHADOWN.
//
// A consult moves no stored value and writes no file but the trace of its query
// (TEMP\SQLDOWNSERVER.SQL), nor runs the service-pack scripts. A run that could not restore every file
// installs nothing, records nothing and leaves the stored window start where it was, so that the
// next run brings the same window again; it answers false.
#include "services/update_download.h"

#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/values.h"
#include "forms/objects.h"
#include "platform/host/path.h"
#include "platform/host/system_info.h"
#include "platform/host/text_file.h"
#include "script/runner.h"
#include "services/file_store.h"
#include "services/remote_pool.h"
#include "services/server_settings.h"
#include "services/services.h"
#include "services/settings.h"
#include "services/store_connection.h"
#include "services/store_paths.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace services {

using namespace xb;
using data::call;
using data::isTrue;
using data::send;
using forms::memberOf;
using forms::sendIf;
using forms::setMemberOf;

namespace {

using vx::cDown_Memo;
using vx::cDown_Voz;
using vx::cFileF;
using vx::cFileI;
using vx::cHora;
using vx::cPcName;
using vx::cSqlD;

Text number2(int n) {
    return Text((n < 10 ? "0" : "") + std::to_string(n));
}

Text sqlDate(const Value& date) {
    if (!date.isDate() || date.date().empty()) return Text();
    int y = 0, m = 0, d = 0;
    date.date().toYmd(y, m, d);
    return Text(std::to_string(y)) + "-" + number2(m) + "-" + number2(d);
}

Text shownDate(const Value& date) {
    return textOf(call("DTOC", {date}));
}

// The progress box of the form and the text of the whole run (logged and recorded on the server):
// the box's own text, which the restore's lines and the scripts' reach too.
struct Progress {
    Value memo;
    Text text;
    void line(const Text& l) {
        text += l + "\r\n";
        if (memo.isObject()) memoLine(memo, l);
    }
    Text all() const { return memo.isObject() ? textOf(send(memo, "GetText")) : text; }
};

Text kb(double bytes) {
    return Text(std::to_string(std::llround(bytes / 1024.0)));
}

// A row of the listing: {DIR_FILE, DIR_SIZE, DIR_CARPET, DIR_TXT}.
Array rowsOf(const sql::MysqlResult& result) {
    Array rows;
    for (std::size_t i = 0; i < result.rowCount(); ++i) {
        auto number = [&](std::size_t column) {
            return Value(std::strtod(cellOf(result, i, column).c_str(), nullptr));
        };
        rows.append(Value(Array{Value(Text(cellOf(result, i, 0)).trimmed()), number(1),
                                Value(Text(cellOf(result, i, 2)).trimmed()), number(3)}));
    }
    return rows;
}

// The names of files registered locally as the customer's own (DIR_LOCAL = 1): a download leaves
// them out.
Array localExclusions() {
    const Value registry = core::upcall::connectionOf("VXDIRAPL"_t);
    Array names;
    auto found = storeQuery(registry, "SELECT DIR_FILE  FROM VXDIRAPL WHERE DIR_LOCAL=1 "_t);
    if (!found) return names;
    for (std::size_t i = 0; i < found->rowCount(); ++i)
        names.append(Value(Text(cellOf(*found, i, 0)).trimmed()));
    return names;
}

Text orList(const Value& db, const char* column, const Array& names) {
    Text list;
    for (const Value& name : names)
        list += (list.empty() ? "" : " OR ") + Text(column) + " = " + storeLiteral(db, name);
    return list;
}

// The rows a download restores: those whose folder lies in DOWNLOAD\. A download only fills the
// download area (the installer moves things from there), so a row that points elsewhere is
// refused before anything is written, and the run fails.
Array downloadAreaRows(const Array& rows, Progress& progress, bool& refused) {
    Array inside;
    for (const Value& r : rows) {
        const Array row = r.array();
        const Text folder = textOf(row[2]).trimmed();
        const auto checked = folderInside(folder);
        if (checked && checked->upper().startsWith("DOWNLOAD\\")) {
            inside.append(r);
            continue;
        }
        refused = true;
        progress.line("Descarga "_t + textOf(row[0]).trimmed() + " no Exitosa: la carpeta " + folder +
                      " no está en DOWNLOAD\\"_t);
    }
    return inside;
}

// Every file of a folder's subfolders, at any depth; the folder's own files only when asked.
void emptyFolder(const Text& base, bool ownFiles) {
    for (const host::DirEntry& entry : host::listFolder((base + "*.*").view(), true)) {
        if (entry.name.starts_with(".")) continue;
        if (entry.folder)
            emptyFolder(base + Text(entry.name) + "\\", true);
        else if (ownFiles)
            host::removeFile((base + Text(entry.name)).view());
    }
}

// Every file in every subfolder of DOWNLOAD\ (the files directly in it stay).
void emptyDownloadFolders() {
    emptyFolder("DOWNLOAD\\"_t, false);
}

Text programName() {
    const std::string path = host::programFile();
    const std::size_t slash = path.find_last_of('/');
    return Text(slash == std::string::npos ? path : path.substr(slash + 1));
}

// The stored window start moves to the end of the window just downloaded.
void moveWindowStart(const Value& form, bool local) {
    const Value id = memberOf(form, "cIdCnf");
    const Value end = memberOf(form, "dHasta"), endTime = memberOf(form, "cHoraH");
    const Value all = call("DATASET", {id, Value("ALL"_t)});
    if (!local) {
        send(all, "Set", {Value("dDesde"_t), end});
        send(all, "Set", {Value("cHoraD"_t), endTime});
        send(all, "Set", {Value("cPcName"_t), cPcName.value()});
        send(all, "End");
        return;
    }
    const Value start = send(all, "Get", {Value("dDesde"_t), end});
    const Value startTime = send(all, "Get", {Value("cHoraD"_t), endTime});
    send(all, "End", {Value(false)});
    const Value pc = call("DATASET", {id, Value("PC"_t)});
    send(pc, "Set", {Value("dDesde"_t), start});
    send(pc, "Set", {Value("cHoraD"_t), startTime});
    send(pc, "Set", {Value("cPcName"_t), cPcName.value()});
    send(pc, "End");
}

// The download script PLUGIN_DOWN (and, from a packed store, its companions) put in place, each
// copy it had dropped from the script cache by name; the text to run in its place, or nothing
// when a file could not be put in place.
std::optional<Text> installDownloadScript(const Value& memo, bool local) {
    call("SHUTDOWNSCR", {Value("PLUGIN_DOWN"_t)});
    const bool packed = isTrue(call("ISVXSTD"));
    if (!packed) {
        if (host::fileExists("DOWNLOAD\\SCRIPT\\PLUGIN_DOWN.SCR")) {
            const auto text = host::readWholeFile("DOWNLOAD\\SCRIPT\\PLUGIN_DOWN.SCR");
            if (!text) return std::nullopt;
            host::makeFolder("SCRIPT");
            if (host::replaceFile("SCRIPT\\PLUGIN_DOWN.SCR", *text) != 0) return std::nullopt;
            // The compiled form and its compressed twin would stand for the old text.
            host::removeFile("VXXBASE\\PLUGIN_DOWN.ZXB");
            host::removeFile("VXXBASE\\PLUGIN_DOWN.ZXBX");
            if (isTrue(call("ISFIELD", {Value("VXPROGRA"_t), Value("PRG_TEXTO"_t)})))
                call("SQLUPDATE", {Value("VXPROGRA"_t), Value("PRG_TEXTO"_t), Value(Text(*text)),
                                   Value("PRG_CODIGO" +
                                         textOf(call("GETWHERE", {Value("="_t), Value("PLUGIN_DOWN"_t)})))});
            call("SHUTDOWNSCR", {Value("PLUGIN_DOWN"_t)});
        }
        return Text();
    }
    for (const char* file : {"DOWNLOAD\\VXXBASE\\PLUGIN_DOWN.ZXB", "DOWNLOAD\\VXXBASE\\PAQTOVXTABLAS.ZXB"}) {
        if (!host::fileExists(file)) continue;
        call("SCRCLOSE");
        // AADDSTD answers false (after its own box) when the store did not take the file.
        const Value added = core::upcall::callByName("AADDSTD", {Value(Text(file))});
        call("GETFILESTD", {Value("PLUGIN_DOWN"_t), Value(), Value(), Value(true)});
        if (added.isLogical() && !added.logical()) return std::nullopt;
    }
    call("SHUTDOWNSCR", {Value("PLUGIN_DOWN"_t)});
    script::runInstallationScript("DOWNVXSTD"_t, {Value(), Value(true), Value(true), memo});
    if (!local) {
        const auto text = host::readWholeFile("STDSCR\\PLUGIN_DOWN.SCR");
        return text ? Text(*text) : Text();
    }
    return textOf(script::runInstallationScript("VXDIRAPLDOWN"_t, {Value("VXSVRDOWNLOCAL.TXT"_t)}));
}

// This workstation becomes the master of the installation, every other one not.
void becomeMaster() {
    if (!isTrue(call("ISFIELD", {Value("VXPCLOG"_t), Value("PC_MASTER"_t)}))) return;
    const Value name = Value(textOf(cPcName.value()).trimmed());
    const Value log = core::upcall::connectionOf("VXPCLOG"_t);
    if (log.isObject())
        send(log, "Execute",
             {Value("UPDATE VXPCLOG SET PC_MASTER = (PC_NAME" +
                    textOf(call("GETWHERE", {Value("="_t), name})) + ")")});
}

void recordDownload(const Value& db, const Value& form, Progress& progress) {
    auto lit = [&](const Value& v) { return storeLiteral(db, v); };
    const Text statement =
        "INSERT INTO vxdirapl_download (DES_HORAD, DES_HORAH, DES_RIF, DES_NUMLIC, DES_DESDE, DES_HASTA, "
        "DES_IPBD, DES_MEMO) VALUES ("_t +
        lit(memberOf(form, "cHoraD")) + ", " + lit(memberOf(form, "cHoraH")) + ", " +
        lit(Value(textOf(vx::cRif.value()).trimmed())) + ", " +
        lit(Value(textOf(vx::cNumLic.value()).trimmed())) + ", " + lit(memberOf(form, "dDesde")) + ", " +
        lit(memberOf(form, "dHasta")) + ", " + lit(Value(textOf(vx::cIp.value()).trimmed())) + ", " +
        lit(Value(progress.all())) + ")";
    if (!storeExecute(db, statement))
        progress.line("Registro de descarga no grabado en Kalmora Server: "_t + storeError(db));
}

void settleWindow(const Value& form) {
    Value start = memberOf(form, "dDesde"), end = memberOf(form, "dHasta");
    const bool startEmpty = !start.isDate() || start.date().empty();
    const bool endEmpty = !end.isDate() || end.date().empty();
    if (startEmpty && !endEmpty) setMemberOf(form, "dDesde", end);
    if (endEmpty && !startEmpty) setMemberOf(form, "dHasta", start);
    for (const char* time : {"cHoraD", "cHoraH"})
        if (textOf(memberOf(form, time)).trimmed().empty()) setMemberOf(form, time, Value("00:00"_t));
}

Text yearMonth(const Value& date) {
    int y = 0, m = 0, d = 0;
    if (date.isDate()) date.date().toYmd(y, m, d);
    return Text(std::to_string(y)) + "_" + number2(m);
}

// One run or consult of the download: the form, what it shows, and the store it reads.
struct DownloadRun {
    Value form;
    Progress progress;
    bool run = false, local = false;
    double started = 0;
    Value db;
    StoreTables tables;
    Text backup;
    bool refused = false; // a file of the listing was refused (outside the download area or incomplete)
};

// Folders for a run, the server date's timer quieted, the window's empty ends filled in.
void prepareDownload(const DownloadRun& r) {
    if (r.run) {
        host::makeFolder("DOWNLOAD");
        host::makeFolder("DOWNLOAD\\LOG");
        host::removeFile(("BIN\\"_t + programName()).view());
    }
    // The server date's periodic action gives way to an empty one while the run works.
    call("VXSETTIMER", {Value(Block::native([](Args) { return Value(); }, "{|| NIL }")),
                        Value("FECHADELSERVIDOR"_t), Value(0LL)});
    settleWindow(r.form);
}

// Connects to the update server (or, local, to the configured DSN). Answers the run's result when
// it ends here: refused, not connected, or a service pack that installs itself.
std::optional<bool> connectStore(DownloadRun& r) {
    const Value& form = r.form;
    if (r.local) {
        r.db = call("OPENODBC", {vx::cDsnConfig.value()});
        r.tables = StoreTables{"VXDIRAPL"_t, "VXDIRAPLPAG"_t};
        vx::aVxMySqlBd.setValue(Value(Array{}));
        if (!liveDatabase(r.db)) {
            r.progress.line("Conexión no exitosa "_t);
            return false;
        }
        return std::nullopt;
    }
    if (r.run &&
        !isTrue(call("MSGNOYES", {Value("Desea Actualizar el Sistema desde el Servidor de Kalmora"_t),
                                  Value("Seleccione una Opción"_t)})))
        return false;
    sendIf(r.progress.memo, "SetText", {Value(Text())});
    setMemberOf(form, "cMemo", Value(Text()));
    if (isTrue(memberOf(form, "lServicePack"))) {
        // The service-pack scripts install as they go: a consult has nothing to list.
        if (!r.run) return true;
        if (isTrue(script::runInstallationScript("DOWNLOADSERVICEPACKP"_t, {r.progress.memo}))) {
            script::runInstallationScript("DOWNLOADSERVICEPACK"_t, {r.progress.memo});
            setMemberOf(form, "lActualizo", Value(true));
        }
        return true;
    }
    loadServerSettings();
    const Text host = textOf(vx::cUrl_.value()).trimmed();
    // An unset login would log in as the company's own database user.
    if (!serverLoginComplete()) return false;
    const auto address = serviceHost(host);
    if (!address) {
        core::upcall::showError("No hay Conexión con "_t + host, "Descarga"_t);
        return false;
    }
    r.progress.line("Comprobando Conexión con "_t + host);
    r.db = remoteDatabase(
        vx::cDbUpdate.value(),
        RemoteLogin{Value(*address), vx::cLogin_.value(), vx::cPass_.value(), vx::nPort_.value()}, true,
        false, false);
    if (!r.db.isObject()) {
        r.progress.line("Conexión no exitosa "_t);
        return false;
    }
    setMemberOf(r.db, "lDateNull", Value(true));
    setMemberOf(r.db, "lRemote", Value(true));
    r.progress.line("Conexión exitosa con BD "_t + textOf(memberOf(r.db, "cName")));
    r.tables = storeTables();
    return std::nullopt;
}

// The listing's query: the window's period or its releases, less the local customizations and,
// for the standard installation, its own script kinds. Empty when the store has no directory.
std::optional<Text> packageQuery(DownloadRun& r) {
    const Value& form = r.form;
    const Value& db = r.db;
    r.progress.line("Lista de Paquetes por descargar "_t + textOf(memberOf(db, "cName")));
    const Value start = memberOf(form, "dDesde"), end = memberOf(form, "dHasta");
    if (!r.local) r.progress.line("Leyendo datos desde "_t + shownDate(start) + " - " + shownDate(end));

    Text types;
    if (isTrue(call("ISVXSTD")))
        for (const char* ext : {".SCR", ".ZXB", ".EDT", ".LBX", ".SCG", ".BRW", ".BRT"})
            types += (types.empty() ? "" : " AND ") + Text(" NOT (DIR_FILE LIKE \"%") + ext + "\")";

    if (!r.local && !storeQuery(db, "SELECT 1 FROM "_t + quotedName(r.tables.directory) + " LIMIT 0")) {
        core::upcall::showError("No existe la Tabla "_t + r.tables.directory + " en Kalmora Server",
                                "Descarga"_t);
        return std::nullopt;
    }
    if (!r.local) r.progress.line("Tablas: "_t + r.tables.directory + "\r\n" + r.tables.pages);

    const Text firstRelease = "RELEASE_"_t + yearMonth(start) + ".ZIP";
    const Text lastRelease = "RELEASE_"_t + yearMonth(end) + ".ZIP";
    cFileI.setValue(Value(firstRelease));
    cFileF.setValue(Value(lastRelease));
    const Text stamp = "CONCAT(DIR_FECHA,DIR_HORA)"_t;
    Text condition =
        "((" + stamp +
        " >= " + storeLiteral(db, Value(sqlDate(start) + textOf(memberOf(form, "cHoraD")).trimmed())) +
        " AND " + stamp +
        " <= " + storeLiteral(db, Value(sqlDate(end) + textOf(memberOf(form, "cHoraH")).trimmed())) +
        ") OR (DIR_FILE >= " + storeLiteral(db, Value(firstRelease)) +
        " AND DIR_FILE <= " + storeLiteral(db, Value(lastRelease)) + "))";
    const Array excluded = localExclusions();
    if (!excluded.empty()) {
        r.progress.line("Exclusiones "_t);
        for (const Value& name : excluded)
            r.progress.line(textOf(name));
        condition += " AND NOT (" + orList(db, "DIR_FILE", excluded) + ")";
    } else {
        r.progress.line("Sin Personalizaciones Registradas Localmente "_t);
    }
    r.backup = backupFolderNow();
    Text query = "SELECT DIR_FILE,DIR_SIZE,DIR_CARPET,DIR_TXT FROM "_t + quotedName(r.tables.directory) +
                 " WHERE " + condition + (types.empty() ? Text() : " AND " + types);
    r.progress.line("Traza TEMP\\SQLDOWNSERVER.SQL"_t);
    r.progress.line("Respaldo de Componentes: "_t + r.backup);
    return query;
}

// The map of executables is a file of the store itself: only a run brings it, a consult uses the
// one already here. Its script may answer another listing query.
void applyExecutableMap(DownloadRun& r, Text& query) {
    if (!host::fileExists("VXXBASE\\UPMAPFILEBIN.ZXBX")) return;
    r.progress.line("Mapa de Ejecutables "_t);
    const Text map = "SELECT DIR_FILE,DIR_SIZE,DIR_CARPET,DIR_TXT FROM "_t + quotedName(r.tables.directory) +
                     " WHERE DIR_FILE = " + storeLiteral(r.db, Value("FILEMAPBIN.TXT"_t));
    cSqlD.setValue(Value(map));
    // A map that did not come whole fails the run, as any other file does.
    if (auto rows = r.run ? storeQuery(r.db, map) : std::optional<sql::MysqlResult>())
        if (!restoreRows(r.db, downloadAreaRows(rowsOf(*rows), r.progress, r.refused), r.tables,
                         r.progress.memo, r.backup, Value()))
            r.refused = true;
    const Value other = script::runInstallationScript("UPMAPFILEBIN"_t, {Value(false), Value(query)});
    if (other.isText() && !other.text().trimmed().empty()) query = other.text();
}

// Shows each listed file with its size; answers their total in bytes.
double listPackages(Progress& progress, const Array& rows) {
    double total = 0;
    for (const Value& r : rows) {
        const Array row = r.array();
        total += row[1].number();
        progress.line((textOf(row[0]) + " , " + Text(std::to_string(std::llround(row[1].number())))).lower());
    }
    progress.line(Text(std::to_string(rows.size())) + " Archivo(s), Tamaño "_t + kb(total) + " Kb");
    return total;
}

Text secondsSince(double started) {
    return Text(std::to_string(std::llround(core::secondsSinceMidnight() - started)));
}

// A run whose files are in place: its installer runs, the log is written and the window's period
// moves on. The window moves only once what it brought is in place: else the next run brings it
// again.
bool installDownload(DownloadRun& r, double total) {
    Progress& progress = r.progress;
    const Value& form = r.form;
    progress.line("Conexión Concluida, Descarga de "_t + kb(total) + " Kb en " + secondsSince(r.started) +
                  " Segundos");
    const auto installed = installDownloadScript(progress.memo, r.local);
    if (!installed) {
        progress.line("Instalación no exitosa: no se ejecutó la actualización y la próxima descarga repite "
                      "el mismo periodo"_t);
        setMemberOf(form, "cMemo", Value(progress.all()));
        return false;
    }
    const Text& install = *installed;
    moveWindowStart(form, r.local);
    const Value dialog = memberOf(form, "oDlg");
    sendIf(dialog, "Hide");
    if (install.trimmed().empty())
        script::runInstallationScript("PLUGIN_DOWN"_t, {Value(), progress.memo, Value(r.local)});
    else
        script::runInstallationScript("RUNMEMO"_t, {Value(install), Value(), progress.memo, Value(r.local)});
    const Text log = "DOWNLOAD\\LOG\\FILE"_t + Text(std::to_string(std::llround(r.started))) + ".LOG";
    host::replaceFile(log.view(), progress.all().view());
    progress.line("Registro de descarga en: "_t + log);
    progress.line("Proceso de Actualización Concluido"_t);
    becomeMaster();
    setMemberOf(form, "lActualizo", Value(true));
    setMemberOf(form, "lRun", Value(true));
    setMemberOf(form, "dDesde", memberOf(form, "dHasta"));
    setMemberOf(form, "cHoraD", memberOf(form, "cHoraH"));
    for (const char* control : {"oDesde", "oHoraD"})
        sendIf(memberOf(form, control), "Refresh");
    sendIf(memberOf(form, "oBar"), "AEvalWhen");
    sendIf(dialog, "Show");
    setMemberOf(form, "cMemo", Value(progress.all()));
    cDown_Voz.setValue(Value(Text()));
    const Text notice = textOf(cDown_Memo.value());
    if (!notice.trimmed().empty()) host::replaceFile("VX\\VXUPDATE.TXT", notice.view());
    return true;
}

// SERVERDESCARGAR(lRun, lLocal)
bool serverDownload(bool run, bool local) {
    const Value form = downloadForm();
    if (!form.isObject()) return false;
    Ref<Object> hold(form.object());
    DownloadRun r{form, Progress{memberOf(form, "oMemo"), Text()}, run, local, core::secondsSinceMidnight()};
    prepareDownload(r);
    if (const auto ended = connectStore(r)) return *ended;
    for (const char* member : {"cLogin", "cPass", "nPort", "cDb"})
        setMemberOf(form, member, Value());
    auto listing = packageQuery(r);
    if (!listing) {
        closePool();
        return false;
    }
    Text& query = *listing;
    applyExecutableMap(r, query);
    query += " ORDER BY DIR_CARPET,DIR_FILE";
    const auto result = storeQuery(r.db, query);
    host::replaceFile("TEMP\\SQLDOWNSERVER.SQL", query.view());
    if (!result) {
        r.progress.line("Consulta no exitosa: "_t + storeError(r.db));
        closePool();
        return false;
    }
    const Array rows = rowsOf(*result);
    const double total = listPackages(r.progress, rows);

    bool restored = true;
    if (run) {
        emptyDownloadFolders();
        const Array inside = downloadAreaRows(rows, r.progress, r.refused);
        restored = restoreRows(r.db, inside, r.tables, r.progress.memo, r.backup, Value()) && !r.refused;
        if (restored) recordDownload(r.db, form, r.progress);
    }
    closePool();
    if (!run) {
        r.progress.line("Conexión Concluida, Consulta de "_t + kb(total) + " Kb en " +
                        secondsSince(r.started) + " Segundos");
        setMemberOf(form, "cMemo", Value(r.progress.all()));
        cDown_Voz.setValue(Value(Text()));
        return true;
    }
    if (!restored) {
        r.progress.line("Descarga incompleta: no se instaló la actualización y la próxima descarga repite el "
                        "mismo periodo"_t);
        setMemberOf(form, "cMemo", Value(r.progress.all()));
        return false;
    }
    return installDownload(r, total);
}

} // namespace

Value downloadForm() {
    Cell* cell = runtime().variable(runtime().symbol("oFrmDown"));
    return cell ? cell->value : Value();
}

Text windowPoint(const Value& date, const Value& time) {
    return textOf(call("DTOS", {date})) + textOf(time).trimmed();
}

bool releaseDates(const Value& form) {
    auto month = [&](const char* member) {
        const int m =
            std::atoi(std::string(textOf(memberOf(form, member)).trimmed().view().substr(0, 2)).c_str());
        return m >= 1 && m <= 12 ? m : 1;
    };
    auto year = [&](const char* member) {
        const Value y = memberOf(form, member);
        return y.isNumber() ? static_cast<int>(y.integer()) : 0;
    };
    const int startMonth = month("cMesIni"), endMonth = month("cMesFin");
    const Date start = Date::fromYmd(year("nAnoIni"), startMonth, 1);
    Date end =
        Date::fromYmd(year("nAnoFin") + (endMonth == 12 ? 1 : 0), endMonth == 12 ? 1 : endMonth + 1, 1);
    if (!end.empty()) end.julian -= 1;
    host::removeFile("DOWNRELEASE.TXT");
    if (isTrue(memberOf(form, "lRelease"))) host::replaceFile("DOWNRELEASE.TXT", "RELEASE");
    const Value focused = call("GETCONTROL");
    setMemberOf(form, "dDesde", Value(start));
    setMemberOf(form, "dHasta", Value(end));
    setMemberOf(form, "cHoraD", Value("00:00:00"_t));
    setMemberOf(form, "cHoraH", Value("24:00:00"_t));
    for (const char* control : {"oDesde", "oHoraD", "oHasta", "oHoraH"})
        sendIf(memberOf(form, control), "Refresh");
    if (focused.isObject() && forms::alive(focused)) sendIf(focused, "SetFocus");
    return true;
}

void bindUpdateDownload(Runtime& rt) {
    rt.function("SERVERDESCARGAR", [](const Value& run, const Value& local) {
        return serverDownload(isTrue(run), isTrue(local));
    });
    rt.function("HACERFECHADOWN", [](const Value& form) {
        releaseDates(form.isObject() ? form : downloadForm());
        return true;
    });
}

} // namespace services
