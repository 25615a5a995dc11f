#include "data/bind.h"

#include "data/dictionary.h"
#include "data/insert_into.h"
#include "data/ms_table.h"
#include "data/mysql_table.h"
#include "data/native_server.h"
#include "data/open_table.h"
#include "data/server_setup.h"
#include "data/table.h"
#include "data/tdbodbc_direct.h"
#include "data/todbc.h"

namespace data {

void bindData(xb::Runtime& rt) {
    bindMsDataBase(rt);
    bindNativeServer(rt);
    bindOdbc(rt);
    bindOdbcDirect(rt);
    bindMsTable(rt);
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
    bindDictionary(rt);
    bindFieldOptions(rt);
    bindTableCheck(rt);
    bindOpenTable(rt);
    bindQueryFunctions(rt);
    bindInsertInto(rt);
    bindDbfTransfer(rt);
}

} // namespace data
