// A customer's customizations on the update server: a pair of store tables named after the
// customer's id, an upload into them and a download window over them.
#pragma once

#include "platform/xbase/runtime.h"
#include "services/file_store.h"

namespace services {

// The customer's id: "J0000DEMO" for the publisher, else the tax id, else the registered tax id
// + "_demo".
xb::Text customerId();

// The customer's tables from the configured names: with a "_" in the directory table's name both
// are cut to their first three letters; then name + id and name + id + "pag".
StoreTables customerTables(const StoreTables& configured, const xb::Text& id);

// DESCARGAR_PERSONALIZA's work on the open window.
bool downloadSelected(const xb::Value& memo);

} // namespace services
