// The connection registry: one open connection for each data-source name.
#pragma once

#include "platform/xbase/runtime.h"

namespace data {

// OPENODBC(cDsn, ...): the connection of a data source, opened on its first use; NIL without a name.
xb::Value openOdbc(const xb::Text& dsn, xb::Text user, xb::Text password, xb::Text type, xb::Text path,
                   const xb::Value&, xb::Text engine, const xb::Value&, xb::Value server);
// The connection of a data source by its name alone.
inline xb::Value openDataSource(const xb::Text& dsn) {
    return openOdbc(dsn, {}, {}, {}, {}, {}, {}, {}, {});
}
// The connection the registry holds for a data source already, never opening one; NIL when none.
xb::Value openedConnection(const xb::Text& dsn);
bool closeOdbc(const xb::Text& dsn);
// A connection that its server dropped is ended and leaves the registry, so that the next
// OPENODBC of its data source connects again; the dictionary's lists stay. False when the
// registry does not hold it.
bool dropConnection(const xb::Object* connection);
void closeAllDsn();
// Whether a connection object still answers: neither refused nor ended, nor an ODBC connection
// given up (lAbort).
bool liveConnection(const xb::Value& connection);
// A connection held for a data source, as it stands now: one that its server dropped leaves the
// registry, and one that no longer answers gives way to the data source's connection, opened
// again. The connection given when none can be had.
xb::Value currentConnection(const xb::Value& connection, const xb::Text& dsn);

} // namespace data
