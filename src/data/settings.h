// The members of oVx that the data layer reads and writes. Each handle reads its member live.
#pragma once

#include "core/settings.h"
#include "platform/xbase/setting.h"
#include "script/settings.h"

namespace data {

// Members the core library and the script engine keep, read and written here too.
using core::cIdTras;
using core::cVxSys;
using script::settings::cIp; // the server's address
using script::settings::lTracer;
inline xb::Setting<xb::Value>& tableScript = script::settings::cScript;          // the running script
inline xb::Setting<xb::Value>& tableScriptFunction = script::settings::cScrFunc; // its function
inline xb::Setting<xb::Value>& tableScriptLine = script::settings::cScrLine;     // and line

// The native server and its saved settings.
inline xb::Setting<xb::Value> cLogin{"cLogin"};           // its user
inline xb::Setting<xb::Value> cPass{"cPass"};             // its password
inline xb::Setting<xb::Value> lNativo{"lNativo"};         // the native client (NIL: yes)
inline xb::Setting<xb::Value> oMySqlCon{"oMySqlCon"};     // the one server connection
inline xb::Setting<xb::Value> oMySql{"oMySql"};           // the same object
inline xb::Setting<xb::Value> lMySqlError{"lMySqlError"}; // the kit shows its errors
inline xb::Setting<xb::Value> aDataBase{"aDataBase"};     // {NAME, database object}
inline xb::Setting<xb::Value> lTableLower{"lTableLower"}; // table names in lower case
inline xb::Setting<xb::Value> lNewDB{"lNewDB"};
inline xb::Setting<xb::Value> lCreateDB{"lCreateDB"};
inline xb::Setting<xb::Value> lCrearTablas{"lCrearTablas"}; // the table checks must run again
inline xb::Setting<xb::Value> lDbEngineSet{"lDbEngineSet"};
inline xb::Setting<xb::Value> cError{"cError"};   // the server's text of the last failed statement
inline xb::Setting<xb::Value> aFields{"aFields"}; // the structure QueryAdata read last
inline xb::Setting<xb::Value> lViewArrayMdi{"lViewArrayMdi"}; // the array browser in an MDI child

// The data sources and their connections.
inline xb::Setting<xb::Value> cDsnData{"cDsnData"}; // the company data source
inline xb::Setting<xb::Value> cDsnDicc{"cDsnDicc"}; // the dictionary data source
inline xb::Setting<xb::Value> cMsgOdbc{"cMsgOdbc"}; // the driver's report of the last statement
inline xb::Setting<xb::Value> lCreaDsn{"lCreaDsn"}; // register the ODBC data sources

// DBISTABLE.
inline xb::Setting<xb::Value> lCreateTable{"lCreateTable"}; // it made the missing table
using script::settings::cOldScript;                         // the script that called the running one

// The native cursors.
inline xb::Setting<xb::Value> aLogico{"aLogico"};             // {table, column} read as logicals
inline xb::Setting<xb::Value> lLogicField{"lLogicField"};     // load that list (NIL: yes)
inline xb::Setting<xb::Value> lSaveSqlFile{"lSaveSqlFile"};   // queries leave their statement files
inline xb::Setting<xb::Value> lVxXbase{"lVxXbase"};           // the same, for the developer
inline xb::Setting<xb::Value> lSayTable{"lSayTable"};         // trace queries to TRACERSQL.TXT
inline xb::Setting<xb::Value> cMemoSql{"cMemoSql"};           // that trace
inline xb::Setting<xb::Value> cWww{"cWww"};                   // the maker's web address
inline xb::Setting<xb::Value> cMySqlVersion{"cMySqlVersion"}; // the server's version, as MYSQLVERSION read it
inline xb::Setting<xb::Value> lMySqlChkConn{"lMySqlChkConn"}; // check the connection before queries
inline xb::Setting<xb::Value> nRecCount{"nRecCount"};         // rows the last SQLGET counted
inline xb::Setting<xb::Value> aTablas{"aTablas"};             // the dictionary's tables

// The query library.
inline xb::Setting<xb::Value> lExcluye{"lExcluye"};     // the exclusion filters apply
inline xb::Setting<xb::Value> aExcluye{"aExcluye"};     // the exclusion filters by table
inline xb::Setting<xb::Value> oDbServer{"oDbServer"};   // the next open's connection
inline xb::Setting<xb::Value> lChkSql{"lChkSql"};       // CHKSQL opens the statement to check it
inline xb::Setting<xb::Value> aCamposOpc{"aCamposOpc"}; // the dictionary's field options

// The table object.
inline xb::Setting<xb::Value> lLockSetting{"lLock"};  // table write locks in use
inline xb::Setting<xb::Value> aFunction{"aFunction"}; // texts written unquoted on MySQL
inline xb::Setting<xb::Value> cFileSql{"cFileSql"};   // a file that gets every table's query
inline xb::Setting<xb::Value> oVxWhere{"cWhere"};     // the condition of the last table
inline xb::Setting<xb::Value> cTypeDB{"cTypeDB"};     // the engine of structure-only opens
inline xb::Setting<xb::Value> lMySqlNativoSetting{"lMySqlNativo"};
inline xb::Setting<xb::Value> aDefaultSetting{"aDefault"}; // tables with field defaults
inline xb::Setting<xb::Value> aInsertDef{"aInsertDef"};    // tables with insert defaults
inline xb::Setting<xb::Value> lAuditarSetting{"lAuditar"}; // the audit switch
inline xb::Setting<xb::Value> cSqlCommit{"cSqlCommit"};    // the statement a commit sent
inline xb::Setting<xb::Value> cInsertSetting{"cInsert"};   // the last insert text
// The same members under the names the table object uses, where cError and the rest are its own
// members.
inline xb::Setting<xb::Value>& nRecCountSetting = nRecCount;
inline xb::Setting<xb::Value>& cErrorSetting = cError;
inline xb::Setting<xb::Value>& cMsgOdbcSetting = cMsgOdbc;
inline xb::Setting<xb::Value>& lNativoSetting = lNativo;

// The exclusion filters off for a query of the query library's own, back as they were after it.
class ExclusionsOff {
public:
    ExclusionsOff()
        : before_(lExcluye.value()) {
        lExcluye.setValue(xb::Value(false));
    }
    ~ExclusionsOff() { lExcluye.setValue(before_); }
    ExclusionsOff(const ExclusionsOff&) = delete;
    ExclusionsOff& operator=(const ExclusionsOff&) = delete;

private:
    xb::Value before_;
};

// The exclusion filters on again once a table open ends, however it ends.
struct ExclusionsOnAtEnd {
    ExclusionsOnAtEnd() = default;
    ~ExclusionsOnAtEnd() { lExcluye.setValue(xb::Value(true)); }
    ExclusionsOnAtEnd(const ExclusionsOnAtEnd&) = delete;
    ExclusionsOnAtEnd& operator=(const ExclusionsOnAtEnd&) = delete;
};

} // namespace data
