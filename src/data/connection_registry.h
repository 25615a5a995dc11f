// The connection registry: one open connection for each data-source name.
#pragma once

#include "platform/xbase/runtime.h"

namespace data {

// OPENODBC(cDsn, ...): the connection of a data source, opened on its first use; NIL without a name.
xb::Value openOdbc(xb::Text dsn, xb::Text user, xb::Text password, xb::Text type, xb::Text path, xb::Value,
                   xb::Text engine, xb::Value, xb::Value server);
// The connection of a data source by its name alone.
inline xb::Value openDataSource(const xb::Text& dsn) {
    return openOdbc(dsn, {}, {}, {}, {}, {}, {}, {}, {});
}
// The connection the registry holds for a data source already, never opening one; NIL when none.
xb::Value openedConnection(const xb::Text& dsn);
bool closeOdbc(xb::Text dsn);
// A connection that its server dropped is ended and leaves the registry, so that the next
// OPENODBC of its data source connects again; the dictionary's lists stay. False when the
// registry does not hold it.
bool dropConnection(const xb::Object* connection);
void closeAllDsn();

} // namespace data
