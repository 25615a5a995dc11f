// The remote pool: one open connection a service host (the update server, the support server or
// another one a script names), and the database objects handed out on them, so that a run of
// transfers logs in once. Kept in oVx:aMySql and oVx:aVxMySqlBd; every service operation closes
// the whole pool when it ends.
#pragma once

#include "platform/xbase/value.h"

#include <optional>

namespace services {

// A host name's address, or nothing when it does not resolve ("0.0.0.0").
std::optional<xb::Text> resolveHost(const xb::Text& name);

// The host a service operation connects to for a name: nothing when the name does not resolve;
// with a CA file (SERVICECA) the trimmed name, since the server's certificate is checked against
// the host connected to and names the server, not its address; otherwise the address.
std::optional<xb::Text> serviceHost(const xb::Text& name);

// VXMYSQLBD's work for a service operation: the database on the pooled connection of the address,
// or NIL. Defaults of NIL arguments come from the native server's settings.
struct RemoteLogin {
    xb::Value host, user, password, port;
};
xb::Value remoteDatabase(const xb::Value& database, const RemoteLogin& login, bool autoError = true,
                         bool create = false, bool addToNative = false, bool showMessage = true);

// Closes every database object and connection of the pool and empties both lists.
void closePool();

} // namespace services
