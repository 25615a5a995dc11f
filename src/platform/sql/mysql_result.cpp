/*
 * Holds a result stored by the client library and serves its cells by position. adopt takes
 * ownership of the MYSQL_RES, describes its columns, then walks the rows once to note each row's
 * pointer and cell lengths. bytes, cells and lengths index those notes, and row and rows build
 * converted values on top of bytes. No cell text is copied, so views and pointers handed out last
 * only as long as the stored result.
 */
#include "platform/sql/mysql_result.h"

#include <algorithm>
#include <mysql.h>

namespace sql {

// The row pointers lead into the memory of stored, so both must live and go together. lengths is
// flat: with 3 columns, row 2, column 1 is at 2 * 3 + 1 = 7.
struct MysqlResult::Impl {
    MYSQL_RES* stored = nullptr;
    std::vector<MYSQL_ROW> rows;
    std::vector<unsigned> lengths; // rows x columns
    ~Impl() {
        if (stored) mysql_free_result(stored);
    }
};

MysqlResult::MysqlResult()
    : impl_(std::make_unique<Impl>()) {}
// Moving leaves the source without an Impl, so a moved-from result may only be assigned to or
// destroyed before its rows are asked for.
MysqlResult::MysqlResult(MysqlResult&&) noexcept = default;
MysqlResult& MysqlResult::operator=(MysqlResult&&) noexcept = default;
MysqlResult::~MysqlResult() = default;

namespace {

char letterOf(const MYSQL_FIELD& f) {
    switch (f.type) {
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_VARCHAR:
    case MYSQL_TYPE_ENUM:
    case MYSQL_TYPE_SET:
        return 'C';
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
    case MYSQL_TYPE_YEAR:
        return 'N';
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
        return 'D';
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
    case MYSQL_TYPE_TIME:
        return 'C'; // as the server writes them: "yyyy-mm-dd hh:mm:ss"
    // BIT(1) has length 1 and becomes a logical; BIT(8) does not.
    case MYSQL_TYPE_BIT:
        return f.length == 1 ? 'L' : 'U';
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB:
        return 'M';
    default:
        return 'U';
    }
}

// The size ODBC would describe for the column: the digits of a number, else the length.
int sizeOf(const MYSQL_FIELD& f) {
    switch (f.type) {
    case MYSQL_TYPE_TINY:
        return f.length <= 1 ? 1 : 3;
    case MYSQL_TYPE_SHORT:
        return 5;
    case MYSQL_TYPE_INT24:
        return 8;
    case MYSQL_TYPE_LONG:
        return 10;
    // The largest unsigned value, 18446744073709551615, has 20 digits; the largest signed one has
    // 19.
    case MYSQL_TYPE_LONGLONG:
        return (f.flags & UNSIGNED_FLAG) ? 20 : 19;
    case MYSQL_TYPE_FLOAT:
        return 7;
    case MYSQL_TYPE_DOUBLE:
        return 15;
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL: {
        // The length counts the point and the sign: a signed DECIMAL(10,2) reports 12, and 12 - 1
        // - 1 gives 10 digits.
        const long n =
            static_cast<long>(f.length) - (f.decimals > 0 ? 1 : 0) - ((f.flags & UNSIGNED_FLAG) ? 0 : 1);
        return static_cast<int>(std::max(n, 1L));
    }
    default:
        // LONGTEXT can report 4294967295, which would not fit an int; it is capped at 2147483647.
        return static_cast<int>(std::min<unsigned long>(f.length, 0x7fffffff));
    }
}

} // namespace

// Takes over a result that the client library stored (MYSQL_RES*); nullptr gives no columns.
MysqlResult MysqlResult::adopt(void* storedResult) {
    MysqlResult r;
    auto* res = static_cast<MYSQL_RES*>(storedResult);
    if (!res) return r;
    // Ownership passes before anything below can throw, so ~Impl frees the result in that case
    // too.
    r.impl_->stored = res;
    const unsigned n = mysql_num_fields(res);
    const MYSQL_FIELD* fields = mysql_fetch_fields(res);
    r.columns_.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        const MYSQL_FIELD& f = fields[i];
        Column c;
        c.name = xb::Text(std::string_view(f.name, f.name_length));
        c.letter = letterOf(f);
        c.fixedWidth = f.type == MYSQL_TYPE_STRING;
        c.length = static_cast<int>(std::min<unsigned long>(f.length, 0x7fffffff));
        c.size = sizeOf(f);
        // A FLOAT without declared decimals reports 31, which means "not fixed" and is kept as 0;
        // DECIMAL(10,2) keeps 2.
        c.decimals = c.letter == 'N' && f.decimals < 31 ? static_cast<int>(f.decimals) : 0;
        c.nullable = (f.flags & NOT_NULL_FLAG) == 0;
        c.serverType = static_cast<int>(f.type);
        c.primaryKey = (f.flags & PRI_KEY_FLAG) != 0;
        c.autoIncrement = (f.flags & AUTO_INCREMENT_FLAG) != 0;
        r.columns_.push_back(std::move(c));
    }
    const auto count = static_cast<std::size_t>(mysql_num_rows(res));
    r.impl_->rows.reserve(count);
    r.impl_->lengths.reserve(count * n);
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        // The library's lengths belong to the row fetched last, so they are copied before the next
        // fetch.
        const unsigned long* lengths = mysql_fetch_lengths(res);
        r.impl_->rows.push_back(row);
        for (unsigned i = 0; i < n; ++i)
            r.impl_->lengths.push_back(static_cast<unsigned>(lengths[i]));
    }
    return r;
}

std::size_t MysqlResult::rowCount() const {
    return impl_->rows.size();
}

// Out of range and SQL NULL both give nullopt, while an empty string gives an empty view. The
// stored length sets the end, so zero bytes inside a cell survive.
std::optional<std::string_view> MysqlResult::bytes(std::size_t row, std::size_t column) const {
    if (row >= impl_->rows.size() || column >= columns_.size()) return std::nullopt;
    const char* p = impl_->rows[row][column];
    if (!p) return std::nullopt;
    return std::string_view(p, impl_->lengths[row * columns_.size() + column]);
}

// Unlike bytes, this checks no range: row must be below rowCount().
const char* const* MysqlResult::cells(std::size_t row) const {
    return impl_->rows[row];
}

const unsigned* MysqlResult::lengths(std::size_t row) const {
    return impl_->lengths.data() + row * columns_.size();
}

xb::Array MysqlResult::row(std::size_t row) const {
    xb::Array out(columns_.size());
    for (std::size_t c = 0; c < columns_.size(); ++c)
        out[c] = value(row, c);
    return out;
}

xb::Array MysqlResult::rows(std::size_t first) const {
    xb::Array out;
    // The test keeps the unsigned subtraction from wrapping: first = 5 of 3 rows reserves 0, and
    // the loop does not run.
    out.items().reserve(first < rowCount() ? rowCount() - first : 0);
    for (std::size_t r = first; r < rowCount(); ++r)
        out.append(row(r));
    return out;
}

} // namespace sql
