// What a remote query may be. Scripts send their own statements to the update server, so a
// statement is taken only when it can read and nothing else, and a statement on the support table
// only when the customer's condition limits all of it.
#pragma once

#include "platform/xbase/value.h"

namespace services {

// One SELECT or SHOW, without INTO anywhere (INTO OUTFILE, INTO DUMPFILE and INTO a variable all
// write) and without a second statement; blanks and semicolons may end it.
bool readsOnly(const xb::Text& statement);

// Whether a statement names the support table ("REGSOPOR" in any case).
bool onSupportTable(const xb::Text& statement);

// A support query after the customer's condition went in: one SELECT (no UNION, no subquery that
// the condition would not reach), no comment that could hide a part of it, and the condition
// itself first in the outer WHERE, followed by nothing but a parenthesised AND or the end of the
// WHERE (GROUP BY, HAVING, ORDER BY, LIMIT), so that no OR can widen it.
bool limitedToCustomer(const xb::Text& statement, const xb::Text& condition);

} // namespace services
