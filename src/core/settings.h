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

// Parameter files.
inline xb::Setting<xb::Text> cFileEmTemp{"cFileEmTemp"}; // the file a TParam stands for by default

} // namespace core
