// Calls from the core library to folders built after it, by name, as a script would make them:
// the script runner, the data layer's query functions and the message boxes. A call whose function
// is not defined is the script error "function not found", never a silent success.
#pragma once

#include "platform/xbase/runtime.h"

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

// MENSAJEERR(text, title): the error box.
inline xb::Value showError(const xb::Text& text, const xb::Text& title) {
    return callByName("MENSAJEERR", {xb::Value(text), xb::Value(title)});
}

// MSGINFO(text, title): the information box.
inline void showInformation(const xb::Text& text, const xb::Text& title) {
    callByName("MSGINFO", {xb::Value(text), xb::Value(title)});
}

} // namespace core::upcall
