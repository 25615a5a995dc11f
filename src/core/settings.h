// The members of oVx that the core library reads and writes. Each handle finds its member once and
// reads it live, so a script's assignment is seen at once; a member that nothing set reads as NIL.
#pragma once

#include "platform/xbase/setting.h"

namespace core {

// Dates and the working day.
inline xb::Setting<xb::Value> bFecha{"bFecha"};     // converts a date text; NIL: read as dd/mm/yyyy
inline xb::Setting<xb::Value> dFecha{"dFecha"};     // the working date; NIL: today
inline xb::Setting<bool> lDateSrv{"lDateSrv"};      // the working date and time come from the server
inline xb::Setting<xb::Value> cFechaDb{"cFechaDb"}; // the server's date text, left by VXFECHASRV
inline xb::Setting<xb::Value> cTimeDb{"cTimeDb"};   // the server's time text, left by VXFECHASRV
inline xb::Setting<xb::Text> cSqlDate{"cSqlDate"};  // the server's date pattern ("AAAA-MM-DD")
inline xb::Setting<xb::Value> nAAF{"nAAF"};         // where year, month and day stand in it
inline xb::Setting<xb::Value> nMMF{"nMMF"};
inline xb::Setting<xb::Value> nDDF{"nDDF"};

// Money.
inline xb::Setting<xb::Value> nRedondeo{"nRedondeo"}; // default decimals of VXROUND
inline xb::Setting<double> nDec_0_4{"nDec_0_4"};      // tenths of the last unit added to a value rounded down
inline xb::Setting<xb::Text> cCalPrecio{"cCalPrecio"}; // "C...": prices are a mark-up on cost

// The scrambler's shift of the installation (VX\INSTALL.INI).
inline xb::Setting<xb::Value> nEncriptShift{"nEncriptShift"};

// SQL text.
inline xb::Setting<xb::Value> cTypeBD{"cTypeBD"};           // the engine: "", "MYSQL", "MSSQL", "ADS"
inline xb::Setting<xb::Value> bSqlDate{"bSqlDate"};         // (day, month, year) into the date pattern
inline xb::Setting<xb::Value> lTracerSql{"lTracerSql"};     // statements go to the script VXTRAZASQL
inline xb::Setting<xb::Value> cSql{"cSql"};                 // the last statement built and sent
inline xb::Setting<xb::Value> aJoinTable{"aJoinTable"};     // {table 1, table 2, condition} met so far
inline xb::Setting<xb::Value> aRow{"aRow"};                 // the last row SQLGET read
inline xb::Setting<xb::Value> aRowEmpty{"aRowEmpty"};       // and its empty twin
inline xb::Setting<xb::Value> cVxXbaseLine{"cVxXbaseLine"}; // the script line running

// Actions and the error switches they set for a while.
inline xb::Setting<xb::Value> cErrorMsg{"cErrorMsg"}; // the message RUNBLQ caught last
inline xb::Setting<xb::Value> lBotar{"lBotar"};
inline xb::Setting<xb::Value> lMsgError{"lMsgError"};
inline xb::Setting<xb::Value> lCallar{"lCallar"};
inline xb::Setting<xb::Value> cMsgError{"cMsgError"};

// The data-source file.
inline xb::Setting<xb::Value> cFileOdbc{"cFileOdbc"};   // "VX\ODBC.INI"
inline xb::Setting<xb::Value> nPort{"nPort"};           // the port of a first section without one
inline xb::Setting<xb::Value> cDsnConfig{"cDsnConfig"}; // the configuration data source
inline xb::Setting<xb::Value> cDbEngine{"cDbEngine"};   // the table engine; the file's first ENGINE

// The system, the timers and the error display.
inline xb::Setting<xb::Value> cVxSys{"cVxSys"};         // the system's name
inline xb::Setting<xb::Value> lCgi{"lCgi"};             // server mode: no error display
inline xb::Setting<xb::Value> oWnd{"oWnd"};             // the main window
inline xb::Setting<xb::Value> lRunTimer{"lRunTimer"};   // the timers' actions run
inline xb::Setting<xb::Value> cFileToScr{"cFileToScr"}; // the trace file of scripts and timers
inline xb::Setting<xb::Value> cIdTras{"cIdTras"};       // the translation in use
inline xb::Setting<xb::Value> lMsgOff{"lMsgOff"};       // messages go to the script MSGOFF

// The stopwatch of VXGETTIME and the version of the installation's tables.
inline xb::Setting<xb::Value> oFrameVx{"oFrameVx"}; // the main frame
inline xb::Setting<xb::Value> nTimeOn{"nTimeOn"};   // seconds after midnight of the last reading
inline xb::Setting<xb::Value> nTimeOff{"nTimeOff"}; // seconds between the last two readings
inline xb::Setting<xb::Value> cTimeOn{"cTimeOn"};   // the time of the last reading
inline xb::Setting<xb::Value> cTimeOff{"cTimeOff"}; // the time of the reading before it
inline xb::Setting<xb::Value> nVersion{"nVersion"}; // the version of the installation's tables

// Parameter files.
inline xb::Setting<xb::Text> cFileEmTemp{"cFileEmTemp"}; // the file a TParam stands for by default

} // namespace core
