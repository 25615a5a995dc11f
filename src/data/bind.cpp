#include "data/bind.h"

#include "data/native_server.h"
#include "data/server_setup.h"
#include "data/todbc.h"

namespace data {

void bindData(xb::Runtime& rt) {
    bindMsDataBase(rt);
    bindNativeServer(rt);
    bindOdbc(rt);
    bindConnectionRegistry(rt);
    bindOdbcRegistration(rt);
    bindCompanySources(rt);
    bindStatementErrorReport(rt);
    bindMasterDatabase(rt);
    bindServerSetup(rt);
    bindServerObjects(rt);
}

} // namespace data
