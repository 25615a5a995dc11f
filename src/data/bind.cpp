/*
 * Gathers the data layer's binders behind one call: bindData passes the same Runtime to one binder
 * after another, and each script function or class becomes callable through the binder that
 * registers it there. No state is kept here. A new unit with script functions needs its binder
 * called from this list, or from some other caller, before scripts can reach them.
 */
#include "data/bind.h"

#include "data/dbf_table.h"
#include "data/dictionary.h"
#include "data/insert_into.h"
#include "data/integrity.h"
#include "data/ms_table.h"
#include "data/mysql_table.h"
#include "data/native_server.h"
#include "data/open_table.h"
#include "data/server_setup.h"
#include "data/settings_store.h"
#include "data/statement_files.h"
#include "data/statement_trace.h"
#include "data/table.h"
#include "data/tdbodbc.h"
#include "data/tdbodbc_direct.h"
#include "data/todbc.h"

namespace data {

// Declared by hand and not through one of the headers above, so a changed parameter list would
// show only when linking.
void bindVxDb(xb::Runtime& runtime); // TVXDB and its connection object

void bindData(xb::Runtime& rt) {
    bindMsDataBase(rt);
    bindNativeServer(rt);
    bindOdbc(rt);
    bindOdbcDirect(rt);
    bindDbOdbc(rt);
    bindMsTable(rt);
    bindNativeTableClasses(rt);
    bindMySqlTable(rt);
    bindNativeQueries(rt);
    bindConnectionRegistry(rt);
    bindOdbcRegistration(rt);
    bindCompanySources(rt);
    bindStatementErrorReport(rt);
    bindMasterDatabase(rt);
    bindServerSetup(rt);
    bindServerObjects(rt);
    bindTable(rt);
    bindTableDelete(rt);
    bindSaveMemo(rt);
    bindTransactions(rt);
    bindPasswordColumns(rt);
    bindStatementTrace(rt);
    bindDictionary(rt);
    bindTablePresence(rt);
    bindFieldOptions(rt);
    bindTableCheck(rt);
    bindOpenTable(rt);
    bindQueryFunctions(rt);
    bindQueryAliases(rt);
    bindInsertInto(rt);
    bindStatementText(rt);
    bindTemporaryTables(rt);
    bindLinkUpdates(rt);
    bindOlderTables(rt);
    bindIntegrity(rt);
    bindSettingsStore(rt);
    bindDbfTransfer(rt);
    bindDbfTable(rt);
    bindVxDb(rt);
}

} // namespace data
