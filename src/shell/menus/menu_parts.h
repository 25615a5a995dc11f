// What the files of the table menus share.
#pragma once

#include "platform/xbase/runtime.h"

#include <string_view>
#include <vector>

namespace shell::menus {

// oVx's member, read live (NIL when missing).
xb::Value setting(std::string_view name);
xb::Text textSetting(std::string_view name, const xb::Text& fallback = xb::Text());
bool flagSetting(std::string_view name, bool fallback);
// A message to an object, with its arguments.
xb::Value sendTo(const xb::Value& receiver, std::string_view message, std::vector<xb::Value> args = {});
// A function of a later folder or of the installation, called by name.
xb::Value call(std::string_view function, std::vector<xb::Value> args = {});
// The script FILETOSCRSAY, while the menus are traced to a file (oVx:cFileToScr set).
bool tracing();
void traceLine(const xb::Text& text);
// The message in the installation's language.
xb::Text message(const char* spanish, long long number);
// Whether a table object stands past its last row (an answer that is no logical ends the walk).
bool pastLastRow(const xb::Value& table);
// A row's column of a table object, as text (trimmed when asked).
xb::Value column(const xb::Value& table, std::string_view name);

// The module whose groups loadMenuGroups read last.
xb::Text& loadedMenuModule();

void bindMenuGroups(xb::Runtime& runtime);
void bindAllowedHours(xb::Runtime& runtime);
void bindMainMenu(xb::Runtime& runtime);
void bindMainButtonBar(xb::Runtime& runtime);

} // namespace shell::menus
