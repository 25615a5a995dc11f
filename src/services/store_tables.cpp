// The store's tables: their creation text and making sure they exist.
#include "core/upcalls.h"
#include "services/file_store.h"
#include "services/settings.h"
#include "services/store_connection.h"

namespace services {

using namespace xb;

StoreTables storeTables() {
    return StoreTables{textOf(vx::cVxDirApl_.value()).trimmed(), textOf(vx::cVxDirAplPag_.value()).trimmed()};
}

// DIR_VERSIO and DIR_LOCAL belong to the table: every upload writes them.
Text directoryTableStatement(const Text& name) {
    return "CREATE TABLE "_t + quotedName(name) +
           " (`DIR_FILE` char(40) NOT NULL, `DIR_FECHA` date DEFAULT NULL, `DIR_HORA` char(8) DEFAULT NULL,"
           " `DIR_CARPET` char(40) DEFAULT NULL, `DIR_TXT` decimal(1,0) DEFAULT NULL,"
           " `DIR_SIZE` decimal(10,0) DEFAULT NULL, `DIR_PAGE` decimal(3,0) DEFAULT NULL,"
           " `DIR_VERSIO` decimal(6,2) DEFAULT NULL, `DIR_LOCAL` tinyint(1) DEFAULT 0,"
           " PRIMARY KEY (`DIR_FILE`), KEY `VXDIRAPL2` (`DIR_FECHA`)) ENGINE=InnoDB DEFAULT CHARSET=latin1";
}

Text pageTableStatement(const Text& name, const Text& directoryName) {
    return "CREATE TABLE "_t + quotedName(name) +
           " (`PAD_MEMO` longtext, `PAD_ORDEN` decimal(2,0) DEFAULT NULL, `PAD_FILE` char(40) DEFAULT NULL,"
           " KEY `VXDIRAPLPAG1` (`PAD_FILE`), CONSTRAINT " +
           quotedName(name.trimmed() + "." + directoryName.trimmed()) +
           " FOREIGN KEY (`PAD_FILE`) REFERENCES " + quotedName(directoryName) +
           " (`DIR_FILE`) ON DELETE CASCADE ON UPDATE CASCADE) ENGINE=InnoDB DEFAULT CHARSET=latin1";
}

namespace {

// In the database's list of tables, in any letter case: the servers keep table names in lower
// case, and the installations write them as they please.
bool listed(const Value& db, const Text& table) {
    data::TMSDataBase* database = liveDatabase(db);
    if (!database) return false;
    const Array tables = database->GetTables();
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (tables[i].isText() && tables[i].text().trimmed().upper() == table.upper()) return true;
    return false;
}

// A table the server answers for (a list may be older than the table).
bool present(const Value& db, const Text& table) {
    return listed(db, table) ||
           storeQuery(db, "SELECT 1 FROM "_t + quotedName(table) + " LIMIT 0").has_value();
}

// A directory table made before uploads wrote DIR_VERSIO and DIR_LOCAL gets them, or every
// upload into it would fail.
void addUploadColumns(const Value& db, const Text& table) {
    const std::pair<const char*, const char*> columns[] = {{"DIR_VERSIO", "decimal(6,2) DEFAULT NULL"},
                                                           {"DIR_LOCAL", "tinyint(1) DEFAULT 0"}};
    for (const auto& [name, type] : columns) {
        auto found = storeQuery(db, "SHOW COLUMNS FROM "_t + quotedName(table) + " LIKE '" + name + "'");
        if (found && found->rowCount() == 0)
            storeExecute(db, "ALTER TABLE "_t + quotedName(table) + " ADD COLUMN `" + name + "` " + type);
    }
}

Text databaseName(const Value& db) {
    auto* database = dynamic_cast<data::TMSDataBase*>(db.deref().object());
    return database ? database->cName() : Text();
}

// SERVER_CHKTABLES(oDb): the tables named by oVx, on that database.
bool serverCheckTables(const Value& db) {
    return checkStoreTables(db, storeTables());
}

} // namespace

bool checkStoreTables(const Value& db, const StoreTables& tables) {
    if (!present(db, tables.directory) && !storeExecute(db, directoryTableStatement(tables.directory)) &&
        !present(db, tables.directory)) {
        Value stack = core::upcall::callStack();
        core::upcall::showError("Tabla "_t + tables.directory + " no Existe en Base de Datos " +
                                    databaseName(db) + "\r\n" + textOf(stack),
                                "SERVER_CHKTABLES"_t);
        return false;
    }
    addUploadColumns(db, tables.directory);
    if (!present(db, tables.pages) && !storeExecute(db, pageTableStatement(tables.pages, tables.directory)) &&
        !present(db, tables.pages)) {
        core::upcall::showError("Tabla ["_t + tables.pages + "] no Existe en Base de Datos " +
                                    databaseName(db),
                                "SERVER_CHKTABLES"_t);
        return false;
    }
    if (auto* database = liveDatabase(db)) database->GetTables();
    return true;
}

void bindStoreTables(Runtime& rt) {
    rt.function("TABLE_VXDIRAPL", [](const Text& name) { return directoryTableStatement(name); });
    rt.function("TABLE_VXDIRAPLPAG",
                [](const Text& name, const Text& directory) { return pageTableStatement(name, directory); });
    rt.function("SERVER_CHKTABLES", &serverCheckTables);
}

} // namespace services
