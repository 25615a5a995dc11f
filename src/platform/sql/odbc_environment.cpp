#include "platform/sql/odbc.h"

#include <sql.h>
#include <sqlext.h>

namespace sql {

OdbcEnvironment::OdbcEnvironment() {
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return;
    // Version 2 behaviour: the date and time types and the SQL states that our callers read.
    if (!SQL_SUCCEEDED(
            SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC2), 0))) {
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        return;
    }
    env_ = env;
}

OdbcEnvironment::~OdbcEnvironment() {
    if (env_) SQLFreeHandle(SQL_HANDLE_ENV, env_);
}

bool OdbcEnvironment::valid() const {
    return env_ != nullptr;
}

void* OdbcEnvironment::handle() const {
    return env_;
}

} // namespace sql
