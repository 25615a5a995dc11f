// The members of oVx that the table object reads and writes. Each handle reads its member live.
#pragma once

#include "platform/xbase/setting.h"

namespace data {

inline xb::Setting<xb::Value> tableScript{"cScript"};             // the running script
inline xb::Setting<xb::Value> tableScriptFunction{"cScrFunc"};    // its function
inline xb::Setting<xb::Value> tableScriptLine{"cScrLine"};        // and line
inline xb::Setting<xb::Value> lSaveSqlFile{"lSaveSqlFile"};       // statements also go to files
inline xb::Setting<xb::Value> lLockSetting{"lLock"};              // table write locks in use
inline xb::Setting<xb::Value> aFunction{"aFunction"};             // texts written unquoted on MySQL
inline xb::Setting<xb::Value> cFileSql{"cFileSql"};               // a file that gets every table's query
inline xb::Setting<xb::Value> lSqlSelectClass{"lSqlSelectClass"}; // queries pass VXSQLSELECTCLASS
inline xb::Setting<xb::Value> oVxWhere{"cWhere"};                 // the condition of the last table
inline xb::Setting<xb::Value> cTypeDB{"cTypeDB"};                 // the engine of structure-only opens
inline xb::Setting<xb::Value> nRecCountSetting{"nRecCount"};      // the rows of the last table
inline xb::Setting<xb::Value> lMySqlNativoSetting{"lMySqlNativo"};
inline xb::Setting<xb::Value> aDefaultSetting{"aDefault"}; // tables with field defaults
inline xb::Setting<xb::Value> aInsertDef{"aInsertDef"};    // tables with insert defaults
inline xb::Setting<xb::Value> lAuditarSetting{"lAuditar"}; // the audit switch
inline xb::Setting<xb::Value> lTracer{"lTracer"};          // the script tracer
inline xb::Setting<xb::Value> cSqlCommit{"cSqlCommit"};    // the statement a commit sent
inline xb::Setting<xb::Value> cInsertSetting{"cInsert"};   // the last insert text
inline xb::Setting<xb::Value> cErrorSetting{"cError"};     // the server's text of a failure
inline xb::Setting<xb::Value> cMsgOdbcSetting{"cMsgOdbc"}; // the driver's report of the last statement
inline xb::Setting<xb::Value> lNativoSetting{"lNativo"};   // the native client

} // namespace data
