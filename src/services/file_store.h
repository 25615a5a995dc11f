// The update server's file store: a directory table (a row a file) and a page table (the file's
// content cut into text pages), on the update server, on a customer's tables there, or in the
// local configuration database. What the update, fetch, upload and customization operations call.
//
// A text file is one page of its text. Any other file is pages of base64 text of a zip archive
// holding it under its own name; a file named with ".ZIP" or ".PAQ" is the archive itself.
//
// A restore writes nothing until the whole file has been read and checked: its row's file is a
// bare name, its folder resolves inside the program folder, every page is there, the base64 text
// is sound, the archive's CRCs hold, its members stay inside the folder and are no links, and a
// non-text file has its row's size. New files are written beside their targets and renamed over
// them at the end; a target about to be replaced is copied into the backup folder first.
#pragma once

#include "platform/xbase/runtime.h"

namespace services {

// The store's two table names, read once by a transfer: a script it runs may set others.
struct StoreTables {
    xb::Text directory, pages;
};
// oVx:cVxDirApl_ and oVx:cVxDirAplPag_ as they stand now.
StoreTables storeTables();

// The creation statements (TABLE_VXDIRAPL, TABLE_VXDIRAPLPAG).
xb::Text directoryTableStatement(const xb::Text& name);
xb::Text pageTableStatement(const xb::Text& name, const xb::Text& directoryName);

// Makes sure both tables exist on the database object, creating what is missing; the messages
// of SERVER_CHKTABLES on failure.
bool checkStoreTables(const xb::Value& db, const StoreTables& tables);

// One directory row to restore: DIR_FILE, DIR_CARPET, DIR_TXT.
struct StoredFile {
    xb::Text file, folder;
    bool text = false;
};

// Restores one file (LECTURAPAG). memo: a control that receives progress lines (NIL: a failure
// shows the box "Archivo ... no fue Recuperado", except a file with no pages at all, which fails
// quietly for the caller to report). backup: the backup folder ("" for that of now).
bool restoreFile(const xb::Value& db, const StoredFile& file, const StoreTables& tables,
                 const xb::Value& memo, const xb::Text& backup);

// Restores rows {DIR_FILE, DIR_SIZE, DIR_CARPET, DIR_TXT} (LISTAPAG); meter, when an object, is
// set to the row count and advanced a row at a time. True when every file came back.
bool restoreRows(const xb::Value& db, const xb::Array& rows, const StoreTables& tables, const xb::Value& memo,
                 const xb::Text& backup, const xb::Value& meter);

// Stores one file (UPSAVEAPL) into the folder given (DIR_CARPET), in one transaction with its
// pages, replacing the rows of the same name. True only when the commit went through.
struct StoreStamp {
    xb::Value date; // DIR_FECHA
    xb::Text time;  // DIR_HORA
};
bool storeFile(const xb::Value& db, const xb::Text& path, const xb::Text& folder, StoreStamp stamp,
               const xb::Value& memo, const StoreTables& tables);

// Stores every file of an upload folder and of its subfolders (UPSELAPL); with erase, a source is
// erased once it is stored. True when every file was stored.
bool storeFolder(const xb::Value& db, const xb::Text& uploadFolder, const xb::Text& downloadFolder,
                 const xb::Text& id, const xb::Value& memo, StoreStamp stamp, bool erase,
                 const StoreTables& tables);

// The limits of the tables: a file's and a folder's name, and the pages of a file.
inline constexpr std::size_t maxStoredName = 40;
inline constexpr std::size_t maxStoredPages = 99;

void bindStoreTables(xb::Runtime& runtime);
void bindPageRestore(xb::Runtime& runtime);
void bindPageUpload(xb::Runtime& runtime);

} // namespace services
