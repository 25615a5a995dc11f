/*
 * Passes one runtime to the three binders that register the script classes.
 */
#include "platform/sql/bind.h"

#include "platform/sql/ms_query.h"
#include "platform/sql/odbc_objects.h"

namespace sql {

void bindSql(xb::Runtime& rt) {
    bindMsConnect(rt);
    bindMsQuery(rt);
    bindOdbcObjects(rt);
}

} // namespace sql
