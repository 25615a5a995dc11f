// Restoring stored files from their pages: one file (LECTURAPAG) and a list of directory rows
// (LISTAPAG). Everything is read and checked first; only a file found whole is written.
#include "core/upcalls.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/host/replacement_file.h"
#include "platform/xbase/base64.h"
#include "services/file_store.h"
#include "services/package_archive.h"
#include "services/store_connection.h"
#include "services/store_paths.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace services {

using namespace xb;

namespace {

// What a restore writes: each target's script path and its bytes.
struct Output {
    Text path;
    std::string bytes;
};

// Why a file was refused; empty while it is sound.
struct Refusal {
    Text why;
    bool noPages = false; // the store has no page of it: the caller reports
};

bool hasArchiveName(const Text& file) {
    const Text upper = file.upper();
    return upper.find(".ZIP") != Text::npos || upper.find(".PAQ") != Text::npos;
}

// The row of the directory table: its page count and size; nothing when it has none.
struct DirectoryRow {
    std::optional<long long> pages, size;
};
std::optional<DirectoryRow> directoryRow(const Value& db, const StoreTables& tables, const Text& file,
                                         Refusal& refusal) {
    // A page table without a foreign key, given without its directory table's name.
    if (tables.directory.empty()) {
        refusal.why = "no se conoce la tabla de directorio de "_t + tables.pages;
        return std::nullopt;
    }
    auto result = storeQuery(db, "SELECT DIR_PAGE, DIR_SIZE FROM "_t + quotedName(tables.directory) +
                                     " WHERE DIR_FILE = " + storeLiteral(db, Value(file)));
    if (!result) {
        refusal.why = "sin respuesta del servidor: "_t + storeError(db);
        return std::nullopt;
    }
    if (result->rowCount() == 0) {
        refusal.why = "sin registro en "_t + tables.directory;
        refusal.noPages = true;
        return std::nullopt;
    }
    DirectoryRow row;
    auto number = [&](std::size_t column) -> std::optional<long long> {
        auto bytes = result->bytes(0, column);
        if (!bytes || bytes->empty()) return std::nullopt;
        return std::llround(std::strtod(std::string(*bytes).c_str(), nullptr));
    };
    row.pages = number(0);
    row.size = number(1);
    return row;
}

// The pages joined in order, each without its surrounding blanks; every page 1 to n must be there,
// n the row's page count.
std::optional<std::string> joinedPages(const Value& db, const StoreTables& tables, const Text& file,
                                       const DirectoryRow& row, Refusal& refusal) {
    auto result =
        storeQuery(db, "SELECT PAD_ORDEN, PAD_MEMO FROM "_t + quotedName(tables.pages) +
                           " WHERE PAD_FILE = " + storeLiteral(db, Value(file)) + " ORDER BY PAD_ORDEN");
    if (!result) {
        refusal.why = "sin respuesta del servidor: "_t + storeError(db);
        return std::nullopt;
    }
    const std::size_t count = result->rowCount();
    if (count == 0) {
        refusal.why = "sin páginas"_t;
        refusal.noPages = true;
        return std::nullopt;
    }
    if (row.pages && *row.pages != static_cast<long long>(count)) {
        refusal.why = Text(std::to_string(count) + " de " + std::to_string(*row.pages)) + " páginas"_t;
        return std::nullopt;
    }
    std::string joined;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string order = cellOf(*result, i, 0);
        if (order.empty() ||
            std::llround(std::strtod(order.c_str(), nullptr)) != static_cast<long long>(i) + 1) {
            refusal.why = "falta la página "_t + Text(std::to_string(i + 1));
            return std::nullopt;
        }
        joined += Text(cellOf(*result, i, 1)).trimmed().view();
    }
    return joined;
}

// The members of an archive as outputs in the folder; a member's path checked against the folder.
bool addMembers(const ArchiveContent& archive, const Text& folder, std::vector<Output>& outputs,
                Refusal& refusal) {
    for (const ArchiveMember& member : archive.members) {
        if (member.folder) continue;
        Text path = folder;
        for (std::size_t i = 0; i < member.parts.size(); ++i)
            path = path + Text(member.parts[i]) + (i + 1 < member.parts.size() ? "\\" : "");
        // Inside the program folder and inside the target, whatever links lie between.
        if (!staysInside(path) || !staysInside(path, folder.empty() ? Text(".") : folder)) {
            refusal.why = "la entrada "_t + path + " sale de la carpeta";
            return false;
        }
        outputs.push_back(Output{path, member.bytes});
    }
    return true;
}

// What a non-text file writes, from the bytes its pages decode to.
bool archiveOutputs(const std::string& decoded, const StoredFile& file, const Text& folder,
                    const DirectoryRow& row, std::vector<Output>& outputs, Refusal& refusal) {
    const ArchiveContent archive = readArchive(decoded);
    if (!archive.refused.empty()) {
        refusal.why = Text::fromUtf8(archive.refused);
        return false;
    }
    const Text upper = file.file.upper();
    if (hasArchiveName(file.file)) {
        // The archive itself is the file; a ".ZIP" is also unpacked in place.
        if (row.size && *row.size != static_cast<long long>(decoded.size())) {
            refusal.why = "tamaño "_t +
                          Text(std::to_string(decoded.size()) + " en lugar de " + std::to_string(*row.size));
            return false;
        }
        outputs.push_back(Output{joinPath(folder, file.file), decoded});
        if (upper.find(".ZIP") != Text::npos) return addMembers(archive, folder, outputs, refusal);
        return true;
    }
    const ArchiveMember* own = nullptr;
    for (const ArchiveMember& member : archive.members)
        if (!member.folder && member.parts.size() == 1 && Text(member.parts[0]).upper() == upper)
            own = &member;
    if (!own) {
        refusal.why = "el paquete no contiene "_t + file.file;
        return false;
    }
    if (row.size && *row.size != static_cast<long long>(own->bytes.size())) {
        refusal.why = "tamaño "_t +
                      Text(std::to_string(own->bytes.size()) + " en lugar de " + std::to_string(*row.size));
        return false;
    }
    return addMembers(archive, folder, outputs, refusal);
}

// The folders of a path below the program folder, made when missing.
bool makeFoldersOf(const Text& path) {
    const std::size_t slash = path.rfind("\\");
    if (slash == Text::npos) return true;
    Text sofar;
    const Text folder = path.substr(0, slash);
    std::size_t at = 0;
    while (at <= folder.size()) {
        std::size_t next = folder.find('\\', at);
        if (next == Text::npos) next = folder.size();
        sofar = sofar + (sofar.empty() ? Text() : Text("\\")) + folder.substr(at, next - at);
        if (!host::folderExists(sofar.view()) && host::makeFolder(sofar.view()) != 0) return false;
        at = next + 1;
    }
    return true;
}

// Writes every output beside its target, copies the targets it replaces into the backup folder,
// then renames them over; nothing under a target's name before all are whole.
bool writeOutputs(const std::vector<Output>& outputs, const Text& backup, Refusal& refusal) {
    for (const Output& o : outputs)
        if (!makeFoldersOf(o.path)) {
            refusal.why = "no se pudo crear la carpeta de "_t + o.path;
            return false;
        }
    std::vector<host::ReplacementFile> staged;
    for (const Output& o : outputs) {
        host::ReplacementFile file = host::ReplacementFile::begin(o.path.view());
        if (!file.isOpen() || file.write(o.bytes) != 0) {
            refusal.why = "no se pudo escribir "_t + o.path;
            return false; // the staged files are abandoned
        }
        staged.push_back(std::move(file));
    }
    for (const Output& o : outputs) {
        if (!host::fileExists(o.path.view())) continue;
        const auto old = host::readWholeFile(o.path.view());
        const std::size_t slash = o.path.rfind("\\");
        const Text copy = joinPath(backup, slash == Text::npos ? o.path : o.path.substr(slash + 1));
        if (!old || !makeFoldersOf(copy) || host::replaceFile(copy.view(), *old) != 0) {
            refusal.why = "no se pudo respaldar "_t + o.path + " en " + backup;
            return false;
        }
    }
    for (std::size_t i = 0; i < staged.size(); ++i)
        if (staged[i].commit() != 0) {
            refusal.why = "no se pudo reemplazar "_t + outputs[i].path;
            return false;
        }
    return true;
}

bool restoreChecked(const Value& db, const StoredFile& file, const StoreTables& tables,
                    const Text& backupGiven, Text& target, Refusal& refusal) {
    const Text name = file.file.trimmed();
    target = joinPath(file.folder.trimmed(), name);
    if (!isBareName(name)) {
        refusal.why = "el nombre no es el de un archivo"_t;
        return false;
    }
    const auto folder = folderInside(file.folder.trimmed());
    if (!folder) {
        refusal.why = "la carpeta sale de la del programa"_t;
        return false;
    }
    target = joinPath(*folder, name);
    const auto backup = folderInside(backupGiven.empty() ? backupFolderNow() : backupGiven);
    if (!backup) {
        refusal.why = "la carpeta de respaldo sale de la del programa"_t;
        return false;
    }
    const auto row = directoryRow(db, tables, name, refusal);
    if (!row) return false;
    const auto pages = joinedPages(db, tables, name, *row, refusal);
    if (!pages) return false;
    std::vector<Output> outputs;
    if (file.text) {
        outputs.push_back(Output{target, *pages});
    } else {
        const auto decoded = xb::decodeBase64Strictly(*pages);
        if (!decoded) {
            refusal.why = "codificación base64 no válida"_t;
            return false;
        }
        if (!archiveOutputs(*decoded, StoredFile{name, *folder, false}, *folder, *row, outputs, refusal))
            return false;
    }
    return writeOutputs(outputs, *backup, refusal);
}

bool logical(const Value& v) {
    const Value& d = v.deref();
    if (d.isLogical()) return d.logical();
    if (d.isNumber()) return d.number() != 0;
    return false;
}

// LECTURAPAG(cFolder, cFile, lTxt, oDb, oMemo, cPageTable, cBackup, cDirTable): the directory
// table is named by the last argument, else found through the page table's foreign key.
bool lecturaPag(const Value& folder, const Value& file, const Value& text, const Value& db, const Value& memo,
                const Value& pageTable, const Value& backup, const Value& directoryTable) {
    StoreTables tables = storeTables();
    const bool directoryNamed = directoryTable.isText() && !directoryTable.text().trimmed().empty();
    if (directoryNamed) tables.directory = directoryTable.text().trimmed();
    if (pageTable.isText() && !pageTable.text().trimmed().empty()) {
        tables.pages = pageTable.text().trimmed();
        if (!directoryNamed && tables.pages.upper() != storeTables().pages.upper()) {
            auto found =
                storeQuery(db, "SELECT REFERENCED_TABLE_NAME FROM information_schema.KEY_COLUMN_USAGE"
                               " WHERE TABLE_SCHEMA = DATABASE() AND REFERENCED_TABLE_NAME IS NOT NULL"
                               " AND TABLE_NAME = "_t +
                                   storeLiteral(db, Value(tables.pages)));
            tables.directory = found && found->rowCount() > 0 ? Text(cellOf(*found, 0, 0)) : Text();
        }
    }
    return restoreFile(db, StoredFile{textOf(file), textOf(folder), logical(text)}, tables, memo,
                       textOf(backup));
}

// LISTAPAG(aRows, oDb, oMemo, , cBackup, oMeter)
bool listaPag(Value rows, const Value& db, const Value& memo, const Value&, const Value& backup,
              const Value& meter) {
    const Array list = rows.deref().isArray() ? rows.deref().array() : Array{};
    return restoreRows(db, list, storeTables(), memo, textOf(backup), meter);
}

void send(const Value& target, std::string_view message, Value argument) {
    if (!target.deref().isObject()) return;
    std::vector<Value> args{std::move(argument)};
    runtime().send(target.deref(), message, Args(args));
}

} // namespace

bool restoreFile(const Value& db, const StoredFile& file, const StoreTables& tables, const Value& memo,
                 const Text& backup) {
    Text target;
    Refusal refusal;
    if (restoreChecked(db, file, tables, backup, target, refusal)) return true;
    // A file the store has no pages of is no damage: only the caller's own line reports it.
    if (refusal.noPages) return false;
    if (memo.deref().isObject()) {
        memoLine(memo, target + " no fue recuperado: " + refusal.why);
    } else {
        core::upcall::callByName("MSGMEMO",
                                 {Value("Archivo "_t + target + " no fue Recuperado\r\n" + refusal.why)});
    }
    return false;
}

bool restoreRows(const Value& db, const Array& rows, const StoreTables& tables, const Value& memo,
                 const Text& backup, const Value& meter) {
    const Text folderOfBackup = backup.empty() ? backupFolderNow() : backup;
    const std::size_t n = rows.size();
    send(meter, "SetTotal", Value(static_cast<long long>(n)));
    bool all = true;
    for (std::size_t i = 0; i < n; ++i) {
        const Value& r = rows[i].deref();
        if (!r.isArray() || r.array().size() < 4) {
            all = false;
            memoLine(memo, "Descarga "_t + Text(std::to_string(i + 1)) + "/" + Text(std::to_string(n)) +
                               " no Exitosa: la fila no describe un archivo");
            continue;
        }
        const Array row = r.array();
        const Text file = textOf(row[0]).trimmed();
        const Text folder = textOf(row[2]).trimmed();
        const bool ok =
            restoreFile(db, StoredFile{file, folder, logical(row[3])}, tables, memo, folderOfBackup);
        if (!ok) {
            all = false;
            memoLine(memo, "Descarga "_t + file + " no Exitosa");
        } else {
            const Value size = row[1].deref();
            const Text sizeText =
                size.isNumber() ? Text(std::to_string(std::llround(size.number()))) : textOf(size);
            memoLine(memo, (folder + file + " / " + sizeText).lower() + " Kb [" +
                               Text(std::to_string(i + 1)) + "/" + Text(std::to_string(n)) + "]");
        }
        send(meter, "Set", Value(static_cast<long long>(i + 1)));
    }
    return all;
}

void bindPageRestore(Runtime& rt) {
    rt.function("LECTURAPAG", &lecturaPag);
    rt.function("LISTAPAG", &listaPag);
}

} // namespace services
