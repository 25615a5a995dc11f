// Running scripts by name: the script cache, the current script, the stored forms' file names and
// the packed stores, as the engine's C++ reaches them. Scripts reach the same through EJECUTAR,
// GETSCRIPT, GETFILEPPO, GETFILESTD and their sisters.
#pragma once

#include "script/script.h"

namespace script {

// EJECUTAR(name, args...): runs the requested (or first) function of the named script; its
// result, or false after an error (text in oVx:cScriptErr).
Value runByName(const Text& name, Args args);

// Whether the script of that name (trimmed, any case) is in the script cache.
bool scriptCached(const Text& name);
// GETFILEPPO: the stored form to load for a script, compiled from its source when it has none.
Text storedFormFile(const Text& name);

// The folder of the compiled scripts, ending with a backslash.
Text compiledFolder();
// Whether the installation reads its standard files from the packed stores.
bool packedStoreOn();
// Whether an update-server host is configured; without one nothing is fetched.
bool updateHostSet();
// A path as the update server names it: relative to the installation folder.
Text relativePath(const Text& path);

// Whether the installation supplies the script in any of the forms EJECUTAR runs: cached, a
// stored form on disk or in the packed store, a developer source, or a row of the script table.
bool installationScriptFound(const Text& name);

// Runs an installation script only when it can be found (cached, or one of its stored forms is
// on disk or in the packed store); NIL otherwise.
Value runInstallationScript(const Text& name, std::vector<Value> args);

// A file missing from the installation but held by its source folder (oVx:cFileSource, the same
// relative path under it) is copied in, its folders made, and the script VXSCRIMPORT runs with
// it; true when it was copied.
bool copyFromSourceFolder(const Text& file);

// COMPILA_SCR: compiles the script's source (file, else its VXPROGRA row) and replaces its text
// form; nullptr, with oVx:cScriptErr set, when there is no source or it does not compile.
Ref<TScript> rebuildFromSource(const Text& name);

// The same, answering the script either way: when its form could not be rebuilt (the stored
// forms then stay as they were) its cError, and oVx:cScriptErr, say why.
Ref<TScript> compileFromSource(const Text& name, bool* rebuilt);

// A new script named and set up for compiling: upper-case name, preprocessor on, include flags.
Ref<TScript> newScript(const Text& name);

// GETFILESTD(file, report, force, close): a standard file from disk or the packed stores.
Text standardFile(const Text& file, bool report, bool force, bool closeFirst);

// Writes the packed store of one extension from the files of a folder (sorted by name), data
// file first, then the index; false when a file cannot be written. Nothing is replaced on failure.
bool writeStore(const Text& base, const Text& folder, const Text& extension);
// Adds (or replaces) one file in the packed store of its extension.
bool addToStore(const Text& base, const Text& file);
// Closes the reader's open stores and forgets the members it read, so that the next read sees a
// store as it now stands.
void closeStandardStores();

// The engine's functions of this family.
void bindScriptRunner(xb::Runtime& runtime);
void bindStoredForms(xb::Runtime& runtime);
void bindPackedStores(xb::Runtime& runtime);
void bindSupportFunctions(xb::Runtime& runtime);
void bindMenuFiles(xb::Runtime& runtime);
void bindStandardFilesUpload(xb::Runtime& runtime);
void bindScriptCopies(xb::Runtime& runtime); // RUNMDI, VXCLONEZXB, VXRUNMULTI

} // namespace script
