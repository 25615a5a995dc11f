// Calls from the script engine to functions that other folders define, by name, as a script
// would make them: named values and messages of the core library, the data layer, the update
// server's fetches and the GUI kit's progress boxes. A call whose function is not defined is the
// script error "function not found", never a silent success.
#pragma once

#include "platform/xbase/runtime.h"

#include <string_view>
#include <vector>

namespace script::upcall {

inline xb::Value callByName(std::string_view function, std::vector<xb::Value> args) {
    return xb::runtime().call(function, xb::Args(args));
}

// VP(name): a named value; VP(name, value) stores it (a text beginning with CHR(0) stands for NIL).
inline xb::Value namedValue(std::string_view name) {
    return callByName("VP", {xb::Value(xb::Text(name))});
}
inline void setNamedValue(std::string_view name, const xb::Value& value) {
    xb::Value v = value.isNil() ? xb::Value(xb::Text(std::string_view("\0", 1))) : value;
    callByName("VP", {xb::Value(xb::Text(name)), v});
}

// MENSAJEERR(text, title): the error box.
inline void showError(const xb::Text& text, const xb::Text& title) {
    callByName("MENSAJEERR", {xb::Value(text), xb::Value(title)});
}

// VXMSGALERT(text, title): the alert box.
inline void showAlert(const xb::Text& text, const xb::Text& title) {
    callByName("VXMSGALERT", {xb::Value(text), xb::Value(title)});
}

// FTPFROMKMR(file): downloads a file of the installation from the update web server.
inline bool fetchFromWeb(const xb::Text& relativeFile) {
    xb::Value r = callByName("FTPFROMKMR", {xb::Value(relativeFile)});
    return r.isLogical() && r.logical();
}

// VXAPTGET(file, NIL, .F.): fetches one component from the update server's file store.
inline void fetchComponent(const xb::Text& file) {
    callByName("VXAPTGET", {xb::Value(file), xb::Value(), xb::Value(false)});
}

// SQLGET(table, fields, where): the first column of the first row of a query.
inline xb::Value sqlGet(const xb::Text& table, const xb::Text& fields, const xb::Text& where) {
    return callByName("SQLGET", {xb::Value(table), xb::Value(fields), xb::Value(where)});
}

// GETWHERE(operator, value): the escaped comparison text of a WHERE clause.
inline xb::Text whereText(const xb::Text& op, const xb::Value& value) {
    xb::Value r = callByName("GETWHERE", {xb::Value(op), value});
    return r.isText() ? r.text() : xb::Text();
}

// ENCRIPT(text, encode): the system's character-shift scrambler.
inline xb::Text scramble(const xb::Text& text, bool encode) {
    xb::Value r = callByName("ENCRIPT", {xb::Value(text), xb::Value(encode)});
    return r.isText() ? r.text() : xb::Text();
}

// MSGRUN(text, title, block): runs the block inside a progress message. Without the kit there is
// no display to show it on, and the block simply runs.
inline xb::Value inProgressMessage(const xb::Text& text, const xb::Text& title, const xb::Value& block) {
    xb::Symbol* kit = xb::runtime().findSymbol("MSGRUN");
    if (!kit || !kit->function) return block.isBlock() ? block.block()() : xb::Value();
    return callByName("MSGRUN", {xb::Value(text), xb::Value(title), block});
}

} // namespace script::upcall
