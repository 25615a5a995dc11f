// The core library that every later folder and every script builds on. Each family of functions
// lives in its own file and registers itself; bindCore registers them all.
#pragma once

#include "platform/xbase/runtime.h"

namespace core {

void bindSettingsObject(xb::Runtime& runtime);  // TPublic, TVAR, TParam
void bindBusinessDates(xb::Runtime& runtime);   // month and quarter bounds, months, seniority
void bindDateText(xb::Runtime& runtime);        // day and month names, date forms, server dates
void bindWorkingDate(xb::Runtime& runtime);     // the working date and time
void bindTimeOfDay(xb::Runtime& runtime);       // twelve-hour times
void bindHolidays(xb::Runtime& runtime);        // Easter and the feasts counted from it
void bindAmountInWords(xb::Runtime& runtime);   // amounts in Spanish words
void bindRounding(xb::Runtime& runtime);        // division, percentages, rounding, prices
void bindDisplayPictures(xb::Runtime& runtime); // pictures and European amounts
void bindSettingsFile(xb::Runtime& runtime);    // GETINI
void bindTranslation(xb::Runtime& runtime);     // MI
void bindMessages(xb::Runtime& runtime);        // MENSAJEERR and the boxes
void bindCallStack(xb::Runtime& runtime);       // GETPROCE
void bindNamedValues(xb::Runtime& runtime);     // VP
void bindTimers(xb::Runtime& runtime);          // VXSETTIMER and the tick
void bindErrorSystem(xb::Runtime& runtime);     // ERRORSYS, ERRORDIALOG and the report
void bindConversions(xb::Runtime& runtime);     // CTOO, _VECTOR, LSTR and the small text functions
void bindListFunctions(xb::Runtime& runtime);   // array functions, totals, joined texts
void bindSqlLiterals(xb::Runtime& runtime);     // STRSQL, STRSQLOFF, SQLDATE, CTOSQL
void bindSqlConditions(xb::Runtime& runtime);   // GETWHERE and the conditions built on it
void bindSqlReaders(xb::Runtime& runtime);      // one-value readers, joins, updates over joins
void bindMacroActions(xb::Runtime& runtime);    // action texts, blocks and traps, public hand-overs
void bindDataSourceFile(xb::Runtime& runtime);  // LOADDSN, ADD_DSN
void bindFileWriter(xb::Runtime& runtime);      // VXWRITE
void bindFileServices(xb::Runtime& runtime);    // LEERDIR, FILESIZE, SFREADLINE and the file services
void bindScrambler(xb::Runtime& runtime);       // ENCRIPT
void bindRowChecksum(xb::Runtime& runtime);     // VXCHEKSUM
void bindDocumentSeal(xb::Runtime& runtime);    // REGFISCAL
void bindServiceSwitches(xb::Runtime& runtime); // ISVXCOMM, ISPLIGIN
void bindAccessMaps(xb::Runtime& runtime);      // ISTABINC and the other access rights
void bindStoredReports(xb::Runtime& runtime);   // ISREPORTE

// What scripts of the installation call for small jobs of their own.
void bindWebColours(xb::Runtime& runtime);              // WEBRGB, DEC2HEX
void bindPerceptron(xb::Runtime& runtime);              // TPerceptron
void bindStopwatch(xb::Runtime& runtime);               // VXGETTIME
void bindWindowedStandIns(xb::Runtime& runtime);        // text-mode, fiscal-printer and older functions
void bindInstallationPasswords(xb::Runtime& runtime);   // CLAVEDOS, CLAVEWIN
void bindInstallationScriptCalls(xb::Runtime& runtime); // AUDITAR, CREATERECORD and their sisters

// The entries LOADDSN read last, as scripts see them.
xb::Array dataSources();
// Replaces the list by these entries of thirteen fields (missing fields read as empty).
void setDataSources(const xb::Array& list);

void bindCore(xb::Runtime& runtime);

} // namespace core
