// Searching and rewriting statement text without touching its quoted literals: a keyword, a table
// name or "WHERE WHERE" inside a value is part of the value, never of the statement.
#pragma once

#include "platform/xbase/text.h"

namespace data {

// The first place of `word` outside quoted literals from `from` on (case-blind); npos when none.
std::size_t findOutsideQuotes(const xb::Text& text, std::string_view word, std::size_t from = 0);
// Every `what` outside quoted literals replaced by `with` (case-blind search).
xb::Text replaceOutsideQuotes(const xb::Text& text, std::string_view what, std::string_view with);
// Every whole word equal to `name` outside quoted literals written in lower case.
xb::Text lowerNameOutsideQuotes(const xb::Text& text, const xb::Text& name);

// The table named after the first " FROM " outside literals (line breaks count as blanks): cut
// at a blank, a comma, ";" or ")", "(" removed; "" when there is none.
xb::Text statementTable(const xb::Text& sql);
// GETSQLWHERE: the statement from " WHERE " on, cut before " ORDER " and " GROUP " (and " LIMIT "
// when asked); "" without " WHERE ".
xb::Text sqlWhere(const xb::Text& sql, bool cutLimit = false);
// BUILDLIMIT: the dialect rewrite of a statement for an engine.
xb::Text dialectRewrite(const xb::Text& sql, const xb::Text& engine);

} // namespace data
