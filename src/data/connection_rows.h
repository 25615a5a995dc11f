// The rows of a query on either kind of connection, as arrays of values.
#pragma once

#include "platform/xbase/runtime.h"

#include <optional>
#include <vector>

namespace data {

// Every row of the statement on a connection that OPENODBC returned; nullopt when the connection
// is missing or refused, or the statement failed (its error recorded as the connection records it).
// With `names`, the column names in upper case too.
std::optional<xb::Array> rowsOf(const xb::Value& connection, const xb::Text& statement,
                                std::vector<xb::Text>* names = nullptr);

} // namespace data
