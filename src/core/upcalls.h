// Calls from the core library to folders built after it, by name, as a script would make them:
// the script runner, the data layer's query functions, the kit's message boxes, timer and message
// loop, and the screens of the shell. A call whose function is not defined is the script error
// "function not found", never a silent success — except a message box: without the kit there is
// no display, and a box then goes to standard error and answers No, as it does off screen.
#pragma once

#include "platform/xbase/block.h"
#include "platform/xbase/runtime.h"

#include <cstdio>
#include <optional>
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

// TABLEHASPASSWORD(table, connection): whether the server says a table holds a column that
// speaks of a password; nullopt when the data layer is absent or cannot tell.
inline std::optional<bool> tableHasPassword(const xb::Text& table, const xb::Value& connection) {
    xb::Symbol* s = xb::runtime().findSymbol("TABLEHASPASSWORD");
    if (!s || !s->function) return std::nullopt;
    xb::Value v = callByName("TABLEHASPASSWORD", {xb::Value(table), connection});
    if (!v.isLogical()) return std::nullopt;
    return v.logical();
}

// GETPROCE(): the call stack as text.
inline xb::Value callStack() {
    return callByName("GETPROCE", {});
}

// MENSAJEERR(text, title): the error box.
inline xb::Value showError(const xb::Text& text, const xb::Text& title) {
    return callByName("MENSAJEERR", {xb::Value(text), xb::Value(title)});
}

// Whether a function of that name is defined now.
inline bool defined(std::string_view function) {
    xb::Symbol* s = xb::runtime().findSymbol(function);
    return s && s->function;
}

// Calls the function when it is defined now (an installation's or a later folder's); `neutral`
// (NIL unless given) when it is not.
inline xb::Value callIfDefined(std::string_view function, std::vector<xb::Value> args = {},
                               xb::Value neutral = {}) {
    if (!defined(function)) return neutral;
    return callByName(function, std::move(args));
}

// TRACESTATEMENT(arguments...): the data layer's trace of a statement sent, through the
// installation's VXTRAZASQL when oVx:lTracerSql is on and the installation has that script;
// nothing without the data layer.
inline void traceStatement(std::vector<xb::Value> arguments) {
    callIfDefined("TRACESTATEMENT", std::move(arguments));
}

// A message box where there is no display: the text goes to standard error; the answer is No.
inline xb::Value boxWithoutDisplay(const xb::Text& text, const xb::Text& title) {
    std::fprintf(stderr, "%s: %s\n", title.toUtf8().c_str(), text.toUtf8().c_str());
    return xb::Value(false);
}

// The kit's message boxes, each (text, title): MSGINFO, MSGSTOP, MSGALERT, MSGYESNO (Yes
// focused) and MSGNOYES (No focused). The answer of the Yes/No boxes is a logical.
inline xb::Value messageBox(std::string_view box, const xb::Text& text, const xb::Text& title) {
    if (!defined(box)) return boxWithoutDisplay(text, title);
    return callByName(box, {xb::Value(text), xb::Value(title)});
}

// MSGINFO(text, title): the information box.
inline void showInformation(const xb::Text& text, const xb::Text& title) {
    messageBox("MSGINFO", text, title);
}

// The kit's timer: TTIMER():New(interval in milliseconds, action, window), then Activate().
inline xb::Value startKitTimer(long long milliseconds, const xb::Block& action, const xb::Value& window) {
    xb::Value timer = callByName("TTIMER", {});
    std::vector<xb::Value> args{xb::Value(milliseconds), xb::Value(action), window};
    timer = xb::runtime().send(timer, "New", xb::Args(args));
    xb::runtime().send(timer, "Activate");
    return timer;
}

// SYSREFRESH(): the kit's message loop serves the pending messages once.
inline xb::Value servePendingMessages() {
    return callByName("SYSREFRESH", {});
}

// CURSORWAIT(): the kit's wait cursor until the work at hand ends; nothing without the kit.
inline void showWaitCursor() {
    if (defined("CURSORWAIT")) callByName("CURSORWAIT", {});
}

// WAITDIALOG(): the kit's passing dialog of VXWAIT, whose one round of its modal loop serves the
// pending messages; without it the message loop serves them once.
inline void waitForPendingMessages() {
    if (defined("WAITDIALOG"))
        callByName("WAITDIALOG", {});
    else
        servePendingMessages();
}

// METERDIALOG(action, text, title, cancel caption): the modal progress dialog of the kit, which
// evaluates the action with (meter, text control, dialog, @lEnd, button) when it starts and
// answers whether the user cancelled.
inline xb::Value meterDialog(const xb::Value& action, const xb::Text& text, const xb::Text& title,
                             const xb::Text& cancel) {
    return callByName("METERDIALOG", {action, xb::Value(text), xb::Value(title), xb::Value(cancel)});
}

// ERRORREPORTDLG(description, stack lines, can retry, can default, texts): the shell's full error
// report dialog; texts is {title, label of the stack list, note, {{caption, answer}, ...}} with the
// buttons in the order they stand. Answers 1 Quit, 2 Retry, 3 Default (closing it is Quit).
inline xb::Value errorReportDialog(const xb::Text& description, const xb::Array& stack, bool canRetry,
                                   bool canDefault, const xb::Array& texts) {
    return callByName("ERRORREPORTDLG", {xb::Value(description), xb::Value(stack), xb::Value(canRetry),
                                         xb::Value(canDefault), xb::Value(texts)});
}

// GETAVXEDIT(): the list of open edit forms, rows {number, public name, form}.
inline xb::Value openEditForms() {
    return callByName("GETAVXEDIT", {});
}

// GETWNDDEFAULT() and SETWNDDEFAULT(window): the default parent of new controls.
inline xb::Value defaultWindow() {
    return callByName("GETWNDDEFAULT", {});
}
inline void setDefaultWindow(const xb::Value& window) {
    callByName("SETWNDDEFAULT", {window});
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
