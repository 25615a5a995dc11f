// A result column as both client libraries describe it, and the conversion of the bytes they
// fetch into script values. Text crosses unchanged: the connections speak latin1, which the server
// takes as Windows-1252, the code page of our Text.
#pragma once

#include "platform/xbase/value.h"

#include <optional>
#include <string_view>
#include <vector>

namespace sql {

struct Column {
    xb::Text name;
    // C text (CHAR padded to its length), M memo, N number, D date, L logical, U anything else (as fetched).
    char letter = 'U';
    bool fixedWidth = false; // CHAR: its text is padded to the length, as the server trims it
    int length = 0;          // the server's display length: CHAR(10) 10, DECIMAL(10,2) 12, INT 11
    int decimals = 0;        // places after the point
    // The size ODBC describes: the digits of a number (no sign or point), the characters of a
    // text, the width of a date or time.
    int size = 0;
    bool nullable = true;
    int serverType = 0; // the client library's own type number
    bool primaryKey = false;
    bool autoIncrement = false;
};

// The value of fetched bytes (nullopt is SQL NULL, which becomes NIL). Numbers carry the column's
// width and decimals; "0000-00-00" is the empty date.
xb::Value valueOf(const Column& column, std::optional<std::string_view> bytes);
// The same for bytes that are not NULL.
xb::Value valueOfBytes(const Column& column, std::string_view bytes);

// The {name, letter, length, decimals} rows scripts read a structure as.
xb::Array xbaseStructure(const std::vector<Column>& columns);

// How a text literal escapes its quotes: with backslashes (MySQL and MariaDB) or by doubling them
// (standard SQL, where a backslash is an ordinary character).
enum class Escaping { Backslash, DoubledQuote };

// A value as SQL text: NIL and the empty date NULL, numbers as digits, logicals 1 and 0, dates
// 'yyyy-mm-dd', text quoted and escaped for the engine.
xb::Text literalOf(const xb::Value& value, Escaping escaping);
xb::Text escapeText(std::string_view text, Escaping escaping);

} // namespace sql
