// Calls from the core library to folders built after it, by name, as a script would make them:
// the script runner, the data layer's query functions and the message boxes. A call whose function
// is not defined is the script error "function not found", never a silent success.
#pragma once

#include "platform/xbase/runtime.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace core::upcall {

inline xb::Value callByName(std::string_view function, std::vector<xb::Value> args) {
    return xb::runtime().call(function, xb::Args(args));
}

// EJECUTAR(script, args...): runs the installation's script of that name.
inline xb::Value runScript(std::string_view script, std::vector<xb::Value> args = {}) {
    args.insert(args.begin(), xb::Value(xb::Text(script)));
    return callByName("EJECUTAR", std::move(args));
}

// SQLGET(table, fields, where): the first column of the first row of a query.
inline xb::Value sqlGet(const xb::Text& table, const xb::Text& fields, const xb::Text& where) {
    return callByName("SQLGET", {xb::Value(table), xb::Value(fields), xb::Value(where)});
}

// OPENTABLE(sql): a table object holding the rows of a query (NIL when the data layer gives none).
inline xb::Value openTable(const xb::Text& sql) {
    return callByName("OPENTABLE", {xb::Value(sql)});
}

// GETLINKS(table): the dictionary's links of a table, {"SOURCE.DEST", source fields, dest fields, ...}.
inline xb::Value links(const xb::Text& table) {
    return callByName("GETLINKS", {xb::Value(table)});
}

// GETODBC(table): the connection of the data source that holds a table.
inline xb::Value connectionOf(const xb::Text& table) {
    return callByName("GETODBC", {xb::Value(table)});
}

// GETPROCE(): the call stack as text.
inline xb::Value callStack() {
    return callByName("GETPROCE", {});
}

// MENSAJEERR(text, title): the error box.
inline xb::Value showError(const xb::Text& text, const xb::Text& title) {
    return callByName("MENSAJEERR", {xb::Value(text), xb::Value(title)});
}

// MSGINFO(text, title): the information box.
inline void showInformation(const xb::Text& text, const xb::Text& title) {
    callByName("MSGINFO", {xb::Value(text), xb::Value(title)});
}

// Whether a later folder has defined a function yet.
inline bool defined(std::string_view function) {
    return xb::runtime().resolveFunction(xb::runtime().symbol(function)) != nullptr;
}

// MSGALERT(text, title): the kit's alert. Without a display the kit is not loaded, and an alert,
// like every message box then, goes to standard error.
inline void alert(const xb::Text& text, const xb::Text& title) {
    if (defined("MSGALERT")) {
        callByName("MSGALERT", {xb::Value(text), xb::Value(title)});
        return;
    }
    std::fprintf(stderr, "%s: %s\n", title.toUtf8().c_str(), text.toUtf8().c_str());
}

} // namespace core::upcall
