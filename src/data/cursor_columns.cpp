/*
 * Turns the column descriptions of an ODBC or native query into the form table objects expect, and
 * turns fetched bytes into script values by those columns. The descriptions come first:
 * odbcCursorColumns or nativeCursorColumns settles letter, length and decimals, and the cell
 * functions then choose by that letter. No state is kept; each description function works on a
 * copy of what it is given.
 */
#include "data/cursor_columns.h"

#include <cctype>

namespace data {

using namespace xb;

namespace {

// ODBC SQL types, as version 2 behaviour reports them.
enum : int {
    odbcBit = -7,
    odbcTinyInt = -6,
    odbcBinary = -2,
    odbcDate = 9,
    odbcTime = 10,
    odbcTimestamp = 11,
    odbcTypeDate = 91,
    odbcTypeTimestamp = 93
};

// One pass over a short cell, where two searches would each set out on their own.
bool hasLineBreak(std::string_view s) {
    for (const char ch : s)
        if (ch == '\r' || ch == '\n') return true;
    return false;
}

// A negative length and one above longestColumn both become longestColumn: -1 gives 131072, 200
// stays 200.
int capped(int length) {
    return length < 0 || length > longestColumn ? longestColumn : length;
}

} // namespace

std::vector<sql::Column> odbcCursorColumns(const std::vector<sql::Column>& described, bool datesAsText,
                                           bool mysql) {
    std::vector<sql::Column> out = described;
    for (sql::Column& c : out) {
        c.name = c.name.upper();
        const int type = c.serverType;
        int length = c.size;
        // Sizes are adjusted before the letter is settled. A binary of 8 is described as 16, and
        // types below -7, such as ODBC's wide characters, get three times their size: 20 becomes
        // 60.
        if (type == odbcBinary && length == 8)
            length = 16;
        else if (type < odbcBit)
            length *= 3;
        // The letter must be final before the switch below, which takes length and decimals from
        // it.
        if (type == odbcTinyInt && mysql) c.letter = 'L';
        if (type == odbcDate || type == odbcTypeDate) c.letter = 'D';
        if (type == odbcTimestamp || type == odbcTypeTimestamp) c.letter = datesAsText ? 'C' : 'D';
        if (type == odbcTime) c.letter = 'C';
        switch (c.letter) {
        case 'N':
            // Decimals are kept for numbers alone; the other cases set them to 0.
            c.length = std::min(length, 19);
            break;
        case 'L':
            c.length = 1;
            c.decimals = 0;
            break;
        default:
            c.length = capped(length);
            c.decimals = 0;
        }
        c.fixedWidth = c.letter == 'C';
    }
    return out;
}

std::vector<sql::Column> nativeCursorColumns(const std::vector<sql::Column>& described,
                                             const Array& logicalColumns) {
    std::vector<sql::Column> out = described;
    for (sql::Column& c : out) {
        c.name = c.name.upper();
        c.length = c.letter == 'N' ? std::min(c.size, 19) : capped(c.size);
        if (c.letter != 'N') c.decimals = 0;
        if (c.letter == 'L') c.length = 1;
        // Runs after the length is set, since only a number of length 1 qualifies. An empty list
        // admits every such column; otherwise the column's name must be listed.
        if (c.letter == 'N' && c.length == 1) {
            bool listed = logicalColumns.size() == 0;
            for (std::size_t i = 0; i < logicalColumns.size() && !listed; ++i) {
                const Value& entry = logicalColumns[i];
                // A list entry is either the name itself or an array with the name as its second
                // element.
                const Value name = entry.isArray() && entry.array().size() >= 2 ? entry.array()[1] : entry;
                listed = name.isText() && name.text().trimmed().upper() == c.name;
            }
            if (listed) c.letter = 'L';
        }
        c.fixedWidth = c.letter == 'C';
    }
    return out;
}

// Only the first letter of the type counts, in either case, and an empty type reads as C. N with
// length 5 and decimals 2 gives 0.00 in width 5; N with length 0 and no decimals gives an integer
// 0 in width 10.
Value emptyOfColumn(const Text& type, long long length, long long decimals) {
    char t = type.empty() ? 'C' : static_cast<char>(std::toupper(static_cast<unsigned char>(type[0])));
    switch (t) {
    case 'C':
        return Value(Text(static_cast<std::size_t>(length > 0 ? length : 0), ' '));
    case 'M':
        return Value(Text());
    case 'N':
    case 'F':
    case 'I':
        return decimals > 0 ? Value::number(0.0, static_cast<int>(length), static_cast<int>(decimals))
                            : Value::integer(0, static_cast<int>(length > 0 ? length : 10));
    case 'D':
        return Value(Date{});
    case 'L':
        return Value(false);
    default:
        return Value();
    }
}

Value emptyValue(const sql::Column& c) {
    switch (c.letter) {
    case 'C':
    case 'N':
    case 'D':
    case 'L':
        return emptyOfColumn(Text(std::string(1, c.letter)), c.length, c.decimals);
    default:
        return Value(Text());
    }
}

Value cellValue(const sql::Column& c, std::optional<std::string_view> bytes) {
    return bytes ? cellValueOfBytes(c, *bytes) : emptyValue(c);
}

// The first byte decides a logical: "0", a zero byte or no bytes at all is false, anything else
// true.
Value cellValueOfBytes(const sql::Column& c, std::string_view s) {
    if (c.letter == 'L') return Value(!s.empty() && s[0] != '0' && s[0] != '\0');
    // Trailing blanks and line ends go only when the text has a line break somewhere: "AB \r\n "
    // becomes "AB", while "AB  " is passed on with its blanks.
    if (c.letter == 'C' && hasLineBreak(s))
        while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n'))
            s.remove_suffix(1);
    return sql::valueOfBytes(c, s);
}

// A null cell is tested first, so its length is never read. The lengths are needed because a
// cell's bytes may contain zeros.
Array rowOfCells(const std::vector<sql::Column>& columns, const char* const* cells, const unsigned* lengths) {
    std::vector<Value> values;
    values.reserve(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c)
        values.push_back(cells[c] ? cellValueOfBytes(columns[c], std::string_view(cells[c], lengths[c]))
                                  : emptyValue(columns[c]));
    return Array(std::move(values));
}

Array structureOf(const std::vector<sql::Column>& columns) {
    return sql::xbaseStructure(columns);
}

} // namespace data
