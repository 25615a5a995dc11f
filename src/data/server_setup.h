// Setting up a server and its data sources: the ODBC registrations, the company data sources,
// the native server's first connection and the objects installed on company databases.
#pragma once

#include "platform/xbase/runtime.h"

namespace data {

// The user's ODBC data-source file: the file ODBCINI names, else .odbc.ini in the home folder.
xb::Text userOdbcFile();
// The driver a registration names: the driver manager's driver of that display name, else one
// named like the driver file, else the driver file itself when it exists; empty when none is here.
xb::Text installedDriver(const xb::Text& file, const xb::Text& label);

// The saved server settings (native_server.cpp): read into oVx, and written owner-only.
bool restoreMysqlMem();
bool saveMysqlMem();

// The date literal function (oVx:bSqlDate) built again from oVx:cSqlDate, upper-cased.
void settleSqlDate();

// Ends the program after telling why in an error box, through the runtime's own QUIT (the exit
// procedures run on the way out); the exit status is 1 unless a script set another.
[[noreturn]] void endProgram(const xb::Text& text, const xb::Text& title);

void bindOdbcRegistration(xb::Runtime& runtime);     // PUTODBCINI, MYCREATEDSN, MYCREADSN
void bindCompanySources(xb::Runtime& runtime);       // DSNADDEMP
void bindStatementErrorReport(xb::Runtime& runtime); // MSGERRSQL
void bindMasterDatabase(xb::Runtime& runtime);       // MS_CREATEDATABASE
void bindServerSetup(xb::Runtime& runtime);          // MYSQLINI, MYSQLCONECT, CHKSERVER ...
void bindServerObjects(xb::Runtime& runtime);        // views, triggers, routines, EXISTTABLE

} // namespace data
