// The customer's tables (GETIDPERSONALIZA), the upload of a list of files into them
// (UP_PERSONALIZA, UPSELAPL_PER) and the listing and restore of what they hold
// (VXAPTGETPERSONALIZA, DESCARGAR_PERSONALIZA). Table names carry the customer's id: they are
// always written as quoted identifiers.
#include "services/customizations.h"

#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/values.h"
#include "forms/objects.h"
#include "platform/host/path.h"
#include "platform/kit/window.h"
#include "platform/xbase/binding.h"
#include "script/runner.h"
#include "services/remote_pool.h"
#include "services/server_settings.h"
#include "services/services.h"
#include "services/settings.h"
#include "services/store_connection.h"
#include "services/store_paths.h"

#include <cstdlib>
#include <utility>

namespace services {

using namespace xb;
using data::call;
using data::isTrue;
using forms::memberOf;
using forms::setMemberOf;

namespace {

using vx::cMemoUp;
using vx::cTableAdd;

// Takes the lines a file's store reports where a progress box would: an upload that reports
// through oVx:cMemoUp alone shows no box of its own for a file that failed.
class TUploadTrace : public Object {
public:
    Text lines;
    void Append(const Text& line) { lines += line; }
};

Value newUploadTrace() {
    Ref<TUploadTrace> trace = make<TUploadTrace>();
    trace->setClass(runtime().findClass("TUPLOADTRACE"));
    return Value(Ref<Object>(trace.get()));
}

// The last line a store reported: why the file failed.
Text traceOf(const Value& memo) {
    auto* trace = memo.isObject() ? dynamic_cast<TUploadTrace*>(memo.object()) : nullptr;
    if (!trace) return Text();
    std::string_view lines = trace->lines.view();
    while (!lines.empty() && (lines.back() == '\r' || lines.back() == '\n' || lines.back() == ' '))
        lines.remove_suffix(1);
    const std::size_t last = lines.find_last_of("\r\n");
    return Text(last == std::string_view::npos ? lines : lines.substr(last + 1)).trimmed();
}

Text folderOf(const Text& path) {
    const std::size_t slash = path.view().find_last_of("\\/");
    return slash == std::string_view::npos ? Text() : path.substr(0, slash + 1);
}

// The customer's tables made current in oVx; the id.
Text useCustomerTables() {
    loadServerSettings();
    Text id = customerId();
    const StoreTables tables = customerTables(storeTables(), id);
    vx::cVxDirApl_.setValue(Value(tables.directory));
    vx::cVxDirAplPag_.setValue(Value(tables.pages));
    cTableAdd.setValue(Value(id));
    return id;
}

// UPSELAPL_PER(oDb, aFiles, oMemo): each file in one transaction with its pages, replacing the
// rows of its name; true when every file was stored.
bool uploadList(const Value& db, const Value& files, Value memo) {
    if (!db.isObject()) return false;
    useCustomerTables();
    const StoreTables tables = storeTables();
    if (!checkStoreTables(db, tables)) return false;
    Text trace = tables.directory;
    cMemoUp.setValue(Value(trace));
    if (auto version = storeQuery(db, "SELECT VERSION()"); version && version->rowCount() > 0)
        memoLine(memo, "MySql Versión : "_t + Text(cellOf(*version, 0, 0)));
    std::vector<Text> paths;
    if (files.isArray())
        for (const Value& row : files.array()) {
            const Value& r = row.deref();
            const Value path = r.isArray() ? r.array().at1(1) : r;
            if (path.isText() && !path.text().trimmed().empty()) paths.push_back(path.text().trimmed());
        }
    const Text count = Text(std::to_string(paths.size()));
    // Each file's rows are replaced in the transaction that stores it, not removed up front.
    if (!paths.empty()) memoLine(memo, "Leyendo : "_t + " " + count);
    const Value stamp = call("VXFECHA");
    const Text time = textOf(call("VXHORA"));
    bool all = true;
    for (const Text& path : paths) {
        memoLine(memo, "Subiendo : "_t + path);
        // Without a box to show them, a failed file's lines go into the trace instead.
        const Value into = memo.deref().isObject() ? memo : newUploadTrace();
        // A missing file is reported by a box of the store's own: the trace says it here.
        if (!memo.deref().isObject() && !host::fileExists(path.view())) {
            all = false;
            trace += "\r\n" + path + " no fue almacenado: Archivo no Existe";
        } else if (storeFile(db, path, folderOf(path), StoreStamp{stamp, time}, into, tables)) {
            trace += "\r\n" + path;
        } else {
            all = false;
            const Text why = traceOf(into);
            trace += "\r\n" + path + " no fue almacenado" + (why.empty() ? Text() : ": " + why);
        }
        cMemoUp.setValue(Value(trace));
        core::upcall::servePendingMessages();
    }
    return all;
}

// UP_PERSONALIZA(aFiles)
bool uploadCustomizations(const Value& files) {
    loadServerSettings();
    cMemoUp.setValue(Value(Text()));
    const Text host = textOf(vx::cUrl_.value()).trimmed();
    const auto address = serviceHost(host);
    if (!address) {
        cMemoUp.setValue(Value("No fué posible Conectarse con Kalmora Server "_t + host));
        return false;
    }
    // An unset login would be sent as the company database's own; said through the trace alone.
    if (textOf(vx::cLogin_.value()).trimmed().empty() || textOf(vx::cPass_.value()).trimmed().empty()) {
        cMemoUp.setValue(Value("Datos de Kalmora Server "_t + host + " estan incompletos, Reemplace " +
                               serverSettingsFile));
        return false;
    }
    useCustomerTables();
    const Value db = remoteDatabase(
        vx::cDbUpdate.value(),
        RemoteLogin{Value(*address), vx::cLogin_.value(), vx::cPass_.value(), vx::nPort_.value()}, false,
        false, false, false);
    if (!db.isObject()) {
        cMemoUp.setValue(Value("No fué posible Conectarse con Kalmora Server"_t));
        return false;
    }
    setMemberOf(db, "lRemote", Value(true));
    const bool stored = uploadList(db, files, Value());
    closePool();
    core::upcall::servePendingMessages();
    return stored;
}

Text removeDownload(const Text& folder) {
    const Text upper = folder.upper();
    return upper.startsWith("DOWNLOAD\\") ? folder.substr(9) : upper == "DOWNLOAD" ? Text() : folder;
}

// VXAPTGETPERSONALIZA(cWhere, lView, cTable, lCheck)
bool fetchCustomizations(const Value& whereArg, const Value& viewArg, const Value& tableArg,
                         const Value& checkArg) {
    const Text where =
        whereArg.isText() && !whereArg.text().trimmed().empty() ? whereArg.text() : Text(" 1=1 ");
    const bool view = !viewArg.isLogical() || viewArg.logical();
    const bool check = isTrue(checkArg);
    const Text id = useCustomerTables();
    StoreTables tables = storeTables();
    if (tableArg.isText() && !tableArg.text().trimmed().empty())
        tables = StoreTables{tableArg.text().trimmed(), tableArg.text().trimmed() + "pag"};
    host::replaceFile("TEMP\\VXAPTGETPERSONALIZA.TXT", (tables.directory + "\r\n" + tables.pages).view());
    const Text host = textOf(vx::cUrl_.value()).trimmed();
    const auto address = serviceHost(host);
    if (!address) {
        core::upcall::showError("No hay Conexión con "_t + host, "Kalmora Server"_t);
        return false;
    }
    // An unset login would be sent as the company database's own.
    if (!serverLoginComplete()) return false;
    const Value db = remoteDatabase(
        vx::cDbUpdate.value(),
        RemoteLogin{Value(*address), vx::cLogin_.value(), vx::cPass_.value(), vx::nPort_.value()}, false);
    if (!db.isObject()) return false;
    setMemberOf(db, "lRemote", Value(true));
    auto present = [&] {
        return storeQuery(db, "SELECT 1 FROM "_t + quotedName(tables.directory) + " LIMIT 0");
    };
    if (check && !present()) {
        closePool();
        core::upcall::showError("No hay Tabla : "_t + tables.directory + " en Kalmora Server",
                                "Kalmora Server"_t);
        return false;
    }
    script::runInstallationScript("VXDIRDOWNDEL"_t, {});
    vx::cVxDirApl_.setValue(Value(tables.directory));
    vx::cVxDirAplPag_.setValue(Value(tables.pages));
    if (!checkStoreTables(db, tables)) {
        closePool();
        return false;
    }
    Array rows;
    if (auto result =
            storeQuery(db, "SELECT DIR_FILE,DIR_SIZE,DIR_CARPET,DIR_TXT FROM "_t +
                               quotedName(tables.directory) + " WHERE " + where + " ORDER BY DIR_CARPET")) {
        for (std::size_t i = 0; i < result->rowCount(); ++i)
            rows.append(
                Value(Array{Value(Text(cellOf(*result, i, 0)).trimmed()),
                            Value(std::strtod(cellOf(*result, i, 1).c_str(), nullptr)),
                            Value(removeDownload(Text(cellOf(*result, i, 2)).trimmed())),
                            Value(std::strtod(cellOf(*result, i, 3).c_str(), nullptr)), Value(true)}));
    } else {
        core::upcall::showError("No hay Tabla : "_t + tables.directory + " en Kalmora Server",
                                "Kalmora Server"_t);
    }
    if (rows.empty()) {
        closePool();
        core::upcall::showError("No hay Registros en ID : "_t + id + " en Kalmora Server",
                                "Kalmora Server"_t);
        return false;
    }
    if (!view) {
        const bool all = restoreRows(db, rows, tables, Value(), Text(), Value());
        closePool();
        return all;
    }
    call("VIEWPERSONALIZA",
         {Value(rows), Value("Descargar Componentes Personalizados desde Kalmora Server"_t), Value("1=1"_t),
          Value(id), db, Value(tables.directory)});
    return true;
}

} // namespace

Text customerId() {
    if (isTrue(vx::lPublica.value())) return "J0000DEMO"_t;
    Text rif = textOf(vx::cRif.value()).trimmed();
    if (!rif.empty()) return rif;
    return textOf(vx::cRifLic.value()).trimmed() + "_demo";
}

StoreTables customerTables(const StoreTables& configured, const Text& id) {
    Text directory = configured.directory, pages = configured.pages;
    if (directory.find("_") != Text::npos) {
        directory = directory.substr(0, 3);
        pages = pages.substr(0, 3);
    }
    return StoreTables{directory + id, pages + id + "pag"};
}

bool downloadSelected(const Value& memo) {
    Cell* cell = runtime().variable(runtime().symbol("oFrmGetPer"));
    const Value form = cell ? cell->value : Value();
    if (!form.isObject()) return false;
    Ref<Object> hold(form.object());
    const Text backup = backupFolderNow();
    const Value grid = memberOf(form, "oBrw");
    const Value data = memberOf(grid, "aArrayData");
    Array names;
    if (data.isArray())
        for (const Value& row : data.array())
            if (row.isArray() && isTrue(row.array().at1(5))) names.append(row.array().at1(1));
    if (names.empty()) {
        core::upcall::showInformation("No hay Ficheros Seleccionados"_t, "Descargar"_t);
        return true;
    }
    const Value db = memberOf(form, "oDb");
    const StoreTables tables{textOf(memberOf(form, "cDirApl")).trimmed(),
                             textOf(memberOf(form, "cDirAplPag")).trimmed()};
    Text list;
    for (const Value& name : names)
        list += (list.empty() ? "" : " OR ") + Text("DIR_FILE = ") + storeLiteral(db, name);
    const Text sql = " SELECT DIR_FILE,DIR_SIZE,DIR_CARPET,DIR_TXT FROM "_t + quotedName(tables.directory) +
                     " WHERE " + list + " ORDER BY DIR_CARPET";
    host::replaceFile("TEMP\\SQLDOWNSERVER_PERSONALIZA.SQL", sql.view());
    Array rows;
    bool restored = false;
    kit::showWaitCursor();
    if (auto result = storeQuery(db, sql)) {
        for (std::size_t i = 0; i < result->rowCount(); ++i)
            rows.append(Value(Array{Value(Text(cellOf(*result, i, 0)).trimmed()),
                                    Value(std::strtod(cellOf(*result, i, 1).c_str(), nullptr)),
                                    Value(Text(cellOf(*result, i, 2)).trimmed()),
                                    Value(std::strtod(cellOf(*result, i, 3).c_str(), nullptr))}));
        const Value meter = memberOf(form, "oMeter");
        forms::sendIf(meter, "Show");
        restored = restoreRows(db, rows, tables, memo, backup, meter) && !rows.empty();
    }
    closePool();
    setMemberOf(form, "oDb", Value());
    forms::sendIf(form, "End");
    if (!restored) {
        core::upcall::showError("Descarga de Componentes Personalizados no Exitosa: no se instalaron"_t,
                                "Kalmora Server"_t);
        return false;
    }
    script::runInstallationScript("VXAPTGETPERUPDATE"_t, {});
    script::runInstallationScript("PLUGIN_DOWN"_t, {Value(), Value(), Value(false)});
    return true;
}

void bindCustomizations(Runtime& rt) {
    rt.defineClass<TUploadTrace>("TUPLOADTRACE").method("Append", &TUploadTrace::Append);
    rt.function("GETIDPERSONALIZA", [](const Value&) { return useCustomerTables(); });
    rt.function("UP_PERSONALIZA", &uploadCustomizations);
    rt.function("UPSELAPL_PER", &uploadList);
    rt.function("VXAPTGETPERSONALIZA", &fetchCustomizations);
    rt.function("DESCARGAR_PERSONALIZA", [](const Value& memo) { return downloadSelected(memo); });
}

} // namespace services
