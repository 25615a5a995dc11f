// Calls from the data layer to folders built after it, by name, as a script would make them.
// A call whose function is not defined is the script error "function not found".
#pragma once

#include "platform/xbase/runtime.h"

#include <vector>

namespace data::upcall {

// The rows and columns of a table object shown in the in-memory table's browse window
// (TRDDARRAY():New():FromCursor(table):WBrowse(title, , , mdi)): the browse, or what it answers.
inline xb::Value browseTable(const xb::Value& table, const xb::Text& title, const xb::Value& mdi) {
    xb::Runtime& rt = xb::runtime();
    xb::Value rows = rt.send(rt.call("TRDDARRAY", xb::Args()), "New", xb::Args());
    std::vector<xb::Value> source{table};
    if (rt.send(rows, "FromCursor", xb::Args(source)).isNil()) return xb::Value();
    std::vector<xb::Value> args{xb::Value(title), xb::Value(), xb::Value(), mdi};
    return rt.send(rows, "WBrowse", xb::Args(args));
}

} // namespace data::upcall
