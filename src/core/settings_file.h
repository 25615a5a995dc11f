// The settings file BRIVANT.INI: lines of key, "=", value, without sections or comments, read by
// GETINI; and the start-up reading that turns its keys into members of oVx.
#pragma once

#include "platform/xbase/runtime.h"

namespace core {

// Start-up reads the keys into oVx through GETINI (shell/settings_defaults.cpp).
// GETINI(file, key, default): the value of the first line that begins with the key (any case)
// followed by a blank, "=" or the line's end; the text after the first "=" (the whole line when
// it holds none), cut to 200 characters and trimmed. An empty value gives a non-empty or logical
// default; a value read with a non-empty default takes the default's type.
xb::Value readIniKey(const xb::Text& file, const xb::Text& key, const xb::Value& fallback = xb::Value());

// When oVx:cSqlDate is still empty: the key SQLDATE of the data-source file VX\ODBC.INI.
void readSqlDateFromDataSourceFile();

// oVx:lSqlSelectClass, the switch that the table object reads when it prepares its first query:
// the key SQLSELECTCLASS of the settings file (default .F.), read once and then kept in oVx.
bool sqlSelectClassSwitch();

void bindSettingsFile(xb::Runtime& runtime);

} // namespace core
