/*
 * Owns the environment handle that connections are allocated from; if setup fails, the handle
 * stays null, valid() is false and drivers() gives an empty list.
 */
#include "platform/sql/odbc.h"

#include <sql.h>
#include <sqlext.h>

namespace sql {

OdbcEnvironment::OdbcEnvironment() {
    SQLHENV env = SQL_NULL_HENV;
    // The version must be set before any connection is allocated from the handle, so env_ receives
    // it only once both steps have succeeded.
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

std::vector<xb::Text> OdbcEnvironment::drivers() const {
    std::vector<xb::Text> out;
    if (!env_) return out;
    SQLCHAR name[512];
    SQLCHAR attributes[2048];
    SQLSMALLINT nameLength = 0, attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    // The first call starts the list and later ones continue it; no more data or a failure ends
    // the loop.
    while (SQL_SUCCEEDED(SQLDrivers(env_, direction, name, sizeof name, &nameLength, attributes,
                                    sizeof attributes, &attributesLength))) {
        out.emplace_back(std::string_view(reinterpret_cast<const char*>(name)));
        direction = SQL_FETCH_NEXT;
    }
    return out;
}

} // namespace sql
