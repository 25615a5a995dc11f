// The operators of the expression language, shared by the macro compiler and the standard
// functions that compare or combine values (AScan, ASort, Max ...). Each raises the standard
// argument error for operands it does not take; the error block may substitute a result.
#pragma once

#include "platform/xbase/value.h"

namespace xb {

Value add(const Value& a, const Value& b);      // numbers, text (concatenation), date + days
Value subtract(const Value& a, const Value& b); // numbers, text (trailing blanks moved to the end), dates
Value multiply(const Value& a, const Value& b);
Value divide(const Value& a, const Value& b); // zero divisor: error 5 (the error block may give 0)
Value modulo(const Value& a, const Value& b);
Value power(const Value& a, const Value& b);
Value negate(const Value& a);

// "=": under SET EXACT OFF a text equals any text it begins with ("ABC" = "AB", x = "" holds).
bool equal(const Value& a, const Value& b);
// "==": exact, for every type; arrays, hashes, blocks and objects by identity.
bool exactEqual(const Value& a, const Value& b);
// "<", "<=", ">", ">=" compare through this: negative, 0 or positive. Text compares by bytes,
// padded with blanks to the shorter length under SET EXACT OFF.
int compare(const Value& a, const Value& b, std::string_view operation);
// "$": a is contained in b (text).
bool contains(const Value& a, const Value& b);

// The truth of a condition; anything but a logical is an argument error naming the operation.
bool truth(const Value& v, std::string_view operation);

} // namespace xb
