// Storing files into the store: one file (UPSAVEAPL) and an upload folder with its subfolders
// (UPSELAPL). Each file is one transaction: its old rows go, its directory row and its pages come,
// and a file whose limits, pages or commit fail leaves the store as it was.
#include "core/upcalls.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "services/file_store.h"
#include "services/settings.h"
#include "services/store_connection.h"

#include <vector>

namespace services {

using namespace xb;

namespace {

// A failure of one file: a line to the memo, or the error box without one.
bool failed(const Value& memo, const Text& text) {
    if (memo.deref().isObject())
        memoLine(memo, text);
    else
        core::upcall::showError(text, "UPSAVEAPL"_t);
    // The fixed false lets storeFile report a failure and return it in one statement.
    return false;
}

// Both separators count, so "UPLOAD\A.ZIP" gives "A.ZIP"; a path that ends in a separator gives an
// empty name.
Text nameOf(const Text& path) {
    const std::size_t slash = path.view().find_last_of("\\/");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The separator stays on the result: "UPLOAD\A.ZIP" gives "UPLOAD\", and a bare name gives an
// empty folder.
Text folderOf(const Text& path) {
    const std::size_t slash = path.view().find_last_of("\\/");
    return slash == std::string_view::npos ? Text() : path.substr(0, slash + 1);
}

// An object that is not a TMSDataBase counts as not local. The check for an empty configuration is
// needed because every source name begins with an empty text.
bool isLocalStore(const Value& db) {
    auto* database = dynamic_cast<data::TMSDataBase*>(db.deref().object());
    const Text config = textOf(vx::cDsnConfig.value()).trimmed().upper();
    // The scripts' non-exact comparison: the source's name begins with the configuration's.
    return database && !config.empty() &&
           textOf(database->cDsn()).trimmed().upper().startsWith(config.view());
}

// The pages of a file: its whole text, or what the script BINTOPAGES makes of it.
std::optional<std::vector<Text>> pagesOf(const Text& path, bool text, const std::string& bytes) {
    // A text file is one page whatever its length, so the page limit can only stop a binary one.
    // The script is given the path, not the bytes already read.
    if (text) return std::vector<Text>{Text(bytes)};
    const Value answer = core::upcall::runScript("BINTOPAGES", {Value(path)});
    if (!answer.isArray() || answer.array().size() == 0) return std::nullopt;
    std::vector<Text> pages;
    for (const Value& page : answer.array().items()) {
        // One page that is not text refuses the whole file; skipping it would store a file with a
        // gap in it.
        if (!page.deref().isText()) return std::nullopt;
        pages.push_back(page.deref().text());
    }
    return pages;
}

// The statements of one file, in one transaction; the server's text when one fails.
std::optional<Text> writeRows(const Value& db, const std::vector<Text>& statements) {
    // The answer is inverted: nothing means that all went in, a text is the reason it did not.
    // When the transaction does not begin there is nothing to roll back.
    if (!storeBegin(db)) return storeError(db);
    for (const Text& statement : statements)
        if (!storeExecute(db, statement)) {
            // The error is read before the rollback, which runs on the same connection and could
            // replace it.
            const Text why = storeError(db);
            storeRollBack(db);
            return why;
        }
    if (!storeCommit(db)) {
        const Text why = storeError(db);
        storeRollBack(db);
        return why;
    }
    return std::nullopt;
}

// A name is taken as it is and a table object is asked for its cTable. Anything else gives NIL,
// which the caller's isText test drops, so the configured table stays.
Value tableName(const Value& table) {
    const Value& t = table.deref();
    if (t.isText()) return t;
    if (t.isObject()) return runtime().send(t, "cTable");
    return Value();
}

// UPSAVEAPL(cFile, oDb, cFolder, , , , , dDate, cTime, oMemo, oDirTable, oPageTable): the tables
// are those of the table objects (or names) given, else those of oVx.
bool upSaveApl(const Value& file, const Value& db, const Value& folder, const Value&, const Value&,
               const Value&, const Value&, const Value& date, const Value& time, const Value& memo,
               const Value& directoryTable, const Value& pageTable) {
    const Text path = file.isText() && !file.text().trimmed().empty() ? file.text().trimmed()
                                                                      : Text("UPLOAD\\VXTABLAS.ZIP");
    // Each table is replaced on its own: a call may name the directory table and still use the
    // configured page table.
    StoreTables tables = storeTables();
    if (const Value name = tableName(directoryTable); name.isText() && !name.text().trimmed().empty())
        tables.directory = name.text().trimmed();
    if (const Value name = tableName(pageTable); name.isText() && !name.text().trimmed().empty())
        tables.pages = name.text().trimmed();
    // Date and time fall back separately: a call with a date but no time text keeps its date and
    // takes the time from VXHORA.
    StoreStamp stamp{date.isDate() ? date : core::upcall::callByName("VXFECHA", {}),
                     time.isText() ? time.text() : textOf(core::upcall::callByName("VXHORA", {}))};
    // An empty folder text is still a given folder and is stored as such; only a value that is not
    // text makes the file's own folder the stored one.
    return storeFile(db, path, folder.isText() ? folder.text() : folderOf(path), stamp, memo, tables);
}

// UPSELAPL(oDb, cDirUp, cDirDw, cId, oMemo, dDate, cTime, lErase)
bool upSelApl(const Value& db, const Value& up, const Value& down, const Value& id, const Value& memo,
              const Value& date, const Value& time, const Value& erase) {
    // The stamp is made once, so the files of a run share it. storeFile takes it by value, and a
    // release file that changes its copy does not alter the next file's.
    StoreStamp stamp{date.isDate() ? date : core::upcall::callByName("VXFECHA", {}),
                     time.isText() ? time.text() : textOf(core::upcall::callByName("VXHORA", {}))};
    // Sources are erased by default: only a logical false in lErase keeps them after they are
    // stored.
    return storeFolder(db, up.isText() ? up.text() : Text("UPLOAD\\"),
                       down.isText() ? down.text() : Text("DOWNLOAD\\"), textOf(id), memo, stamp,
                       erase.isLogical() ? erase.logical() : true, storeTables());
}

// An empty folder stays empty, since a lone separator would turn it into the root of the drive.
// "UPLOAD" becomes "UPLOAD\".
Text withSeparator(const Text& folder) {
    return folder.empty() || folder.endsWith("\\") || folder.endsWith("/") ? folder : folder + "\\";
}

} // namespace

// The checks and the scripts come first and the SQL last, so a file refused on the way has not
// touched its stored rows. Only writeRows changes the store.
bool storeFile(const Value& db, const Text& pathGiven, const Text& folder, StoreStamp stamp,
               const Value& memo, const StoreTables& tables) {
    const Text path = pathGiven.trimmed();
    const Text name = nameOf(path);
    // The mark is looked for in the whole path, folder included, in any case. cHoraRel is set to
    // the stamp's time before the script runs, so a script that leaves it alone keeps that time.
    if (path.upper().find("RELEASE_") != Text::npos) {
        vx::cHoraRel.setValue(Value(stamp.time));
        const Value released = core::upcall::runScript("GETFCHRELEASE", {Value(path)});
        // An empty date or an answer that is not a date leaves the caller's date in place.
        if (released.isDate() && !released.date().empty()) stamp.date = released;
        if (vx::cHoraRel.value().isText()) stamp.time = vx::cHoraRel.value().text();
    }
    // A missing file goes to the error box even when there is a memo, unlike the failures below,
    // which go through failed.
    if (!host::fileExists(path.view())) {
        core::upcall::showError("Archivo "_t + name + " no Existe", "UPSAVEAPL"_t);
        return false;
    }
    const auto bytes = host::readWholeFile(path.view());
    if (!bytes) return failed(memo, "Archivo "_t + name + " no se pudo leer");
    if (bytes->empty()) return failed(memo, "Archivo "_t + name + " Vacio ");
    // The tables' limits, before anything is sent.
    if (name.size() > maxStoredName)
        return failed(memo, "Archivo "_t + name + " no fue almacenado: su nombre excede de 40 caracteres");
    // The folder is measured with its closing separator, which is stored too.
    if (folder.size() > maxStoredName)
        return failed(memo, "Archivo "_t + name + " no fue almacenado: la carpeta " + folder +
                                " excede de 40 caracteres");

    // The script sees the bare name, not the path. Any answer but a logical true makes the file
    // binary and sends it to BINTOPAGES.
    const Value isText = core::upcall::runScript("ISFILETXT", {Value(name)}).deref();
    const bool text = isText.isLogical() && isText.logical();
    memoLine(memo, path);
    const auto pages = pagesOf(path, text, *bytes);
    if (!pages)
        return failed(memo, "Archivo "_t + name + " no fue almacenado: BINTOPAGES no dio sus páginas"_t);
    if (pages->size() > maxStoredPages)
        return failed(memo, "Archivo "_t + name + " no fue almacenado: " +
                                Text(std::to_string(pages->size())) + " páginas, el máximo es 99"_t);

    // The scripts above may have closed the pool: the literals need the connection.
    if (!liveDatabase(db)) return failed(memo, "Archivo "_t + name + " no fue almacenado: sin conexión"_t);
    const Text dir = quotedName(tables.directory), pag = quotedName(tables.pages);
    // The bare name is the key of both tables: the deletes do not look at the folder, so storing
    // A.ZIP from a second folder replaces the rows of the first.
    const Text key = storeLiteral(db, Value(name));
    // The deletes go first, so storing a file again replaces it instead of adding a second set of
    // rows; for a new file they match nothing.
    std::vector<Text> statements{
        "DELETE FROM "_t + pag + " WHERE PAD_FILE = " + key,
        "DELETE FROM "_t + dir + " WHERE DIR_FILE = " + key,
        "INSERT INTO "_t + dir +
            " (DIR_FILE, DIR_FECHA, DIR_HORA, DIR_CARPET, DIR_TXT, DIR_SIZE, DIR_PAGE, DIR_VERSIO, "
            "DIR_LOCAL) VALUES (" +
            key + ", " + storeLiteral(db, stamp.date) + ", " + storeLiteral(db, Value(stamp.time)) + ", " +
            storeLiteral(db, Value(folder)) + ", " + (text ? "1" : "0") + ", " +
            Text(std::to_string(bytes->size())) + ", " + Text(std::to_string(pages->size())) + ", " +
            storeLiteral(db, vx::nVersion.value()) + ", " + (isLocalStore(db) ? "1" : "0") + ")"};
    // PAD_ORDEN counts from 1, so the last page's order equals DIR_PAGE. A file of 3 pages has
    // orders 1, 2 and 3 and sends 6 statements: two deletes, the directory row and three pages.
    for (std::size_t n = 0; n < pages->size(); ++n)
        statements.push_back("INSERT INTO "_t + pag + " (PAD_MEMO, PAD_ORDEN, PAD_FILE) VALUES (" +
                             storeLiteral(db, Value((*pages)[n])) + ", " + Text(std::to_string(n + 1)) +
                             ", " + key + ")");
    if (auto why = writeRows(db, statements))
        return failed(memo, "Archivo "_t + name + " no fue almacenado: " + *why);
    return true;
}

// One file's failure does not stop the run: the others are still tried and the answer turns false.
// A folder without files gives true.
bool storeFolder(const Value& db, const Text& uploadFolder, const Text& downloadFolder, const Text& id,
                 const Value& memo, StoreStamp stamp, bool erase, const StoreTables& tables) {
    memoLine(memo, "Iniciando ID: "_t + id);
    if (!liveDatabase(db)) {
        memoLine(memo, "No hay Conexión con : "_t + id);
        return false;
    }
    // The version is only a line for the memo; a query that fails here does not stop the upload.
    if (auto version = storeQuery(db, "SELECT VERSION()"); version && version->rowCount() > 0)
        memoLine(memo, "MySql Versión : "_t + Text(cellOf(*version, 0, 0)));
    const Text up = withSeparator(uploadFolder), down = withSeparator(downloadFolder);
    bool all = true;
    // The folder's own files, then those of each subfolder (one level) into the same subfolder.
    auto storeAll = [&](const Text& from, const Text& shown, const Text& into) {
        // The listing is complete before the first file is stored, so erasing sources in the loop
        // does not disturb it. Folders match the pattern too and are dropped here.
        std::vector<host::DirEntry> files = host::listFolder((from + "*.*").view());
        std::erase_if(files, [](const host::DirEntry& e) { return e.folder; });
        if (files.empty()) return;
        memoLine(memo, "Leyendo : "_t + shown + " " + Text(std::to_string(files.size())));
        for (const host::DirEntry& entry : files) {
            const Text source = from + Text(entry.name);
            memoLine(memo, "Subiendo : "_t + source);
            // The continue skips the erasing, so a file that was not stored stays in the upload
            // folder for another run.
            if (!storeFile(db, source, into, stamp, memo, tables)) {
                all = false;
                continue;
            }
            // Reached only after storeFile's commit: the source goes once its pages are in the
            // store.
            if (erase) host::removeFile(source.view());
        }
    };
    storeAll(up, up, down);
    // Names that begin with a dot are left out, which covers "." and "..". With "UPLOAD\" and
    // "DOWNLOAD\", the files of a subfolder BIN are read from "UPLOAD\BIN\" and stored under
    // "DOWNLOAD\BIN\".
    for (const host::DirEntry& entry : host::listFolder(up.view(), true))
        if (entry.folder && !entry.name.starts_with("."))
            storeAll(up + Text(entry.name) + "\\", up + Text(entry.name), down + Text(entry.name) + "\\");
    return all;
}

void bindPageUpload(Runtime& rt) {
    rt.function("UPSAVEAPL", &upSaveApl);
    rt.function("UPSELAPL", &upSelApl);
}

} // namespace services
