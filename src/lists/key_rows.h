// A key presumed rather than declared (a list's ORDER BY, an editor's first field) may name more
// than one row: the list's delete and the quick editor's save and delete count the rows first and
// refuse, in the same words, to touch any when there are several.
#pragma once

#include "platform/xbase/runtime.h"

#include <optional>

namespace lists {

// How many rows of the table the condition (without its WHERE) names, on that connection;
// nullopt when the server does not say.
std::optional<long long> rowsNamed(const xb::Text& table, const xb::Text& condition,
                                   const xb::Value& connection);

// Tells the user that the key names several rows and that none is touched: `doing` is the verb
// ("borra", "modifica").
void refuseSeveralRows(const xb::Text& key, long long rows, const xb::Text& table, const xb::Text& doing,
                       const xb::Text& title);

} // namespace lists
