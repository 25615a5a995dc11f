// Start-up and exit: the settings object with its defaults, the settings and installation files,
// the data-source list, and the script named on the command line.
#pragma once

#include "platform/xbase/runtime.h"

#include <string>

namespace shell {

// Registers VXWININI, VXRUNINI, SALIR, CHKMDI, VXEXIT and the error report dialog.
void bindShell(xb::Runtime& runtime);

// Runs start-up with the command-line argument ("" for none) and answers the process's exit
// status: 0 for a clean end, non-zero when start-up ended on an error.
int startUp(const xb::Text& argument);

// The program asks for a display before it opens the main window (test runners, which run off
// screen, do not): without one start-up says so and ends with status 1.
void requireDisplay(bool required);

// Start-up up to the command line: the settings object with every default, the settings and
// installation files, the start script and the data-source list, which it answers.
xb::Array settleSettings();

// The pieces of start-up, in their order.
void eraseStaleCompiledScripts(); // compiled scripts that have a work copy in TEMP
void assignFirstDefaults();       // program folder, paths, script state, error flags
void readInstallationFile();      // VX\INSTALL.INI: title, application, version, switches
void readSettingsFile();          // BRIVANT.INI through GETINI, with the defaults of empty keys
void assignRemainingDefaults();   // colours, captions, menu look, dates, user, titles
void readDataSourceNames();       // DSNNAME, CDSNNAME, DDSNNAME of the program folder's file
// oVx:cSqlDate (the data-source file's SQLDATE when the settings gave none, else "AAAA-MM-DD",
// upper case) and, unless a start script set one, oVx:bSqlDate, which fills that pattern.
void assignSqlDatePattern();

// VXRUNINI(cName): runs the command-line script; its result, or NIL.
xb::Value runCommandLine(const xb::Text& name);

// The member of oVx, read or assigned (added when missing).
xb::Value member(std::string_view name);
void assign(std::string_view name, const xb::Value& value);

// An error a start-up step ended on, for the exit status and standard error.
struct StartError {
    xb::Text message;
};

} // namespace shell
