// The rows of one statement, held in memory as the client library stored them: columns described
// once, rows reached by position in constant time, values converted when asked for.
#pragma once

#include "platform/sql/column.h"
#include "platform/xbase/array.h"

#include <memory>

namespace sql {

class MysqlResult {
public:
    MysqlResult();
    MysqlResult(MysqlResult&&) noexcept;
    MysqlResult& operator=(MysqlResult&&) noexcept;
    ~MysqlResult();

    const std::vector<Column>& columns() const { return columns_; }
    std::size_t rowCount() const;
    // Positions from 0. nullopt for SQL NULL.
    std::optional<std::string_view> bytes(std::size_t row, std::size_t column) const;
    xb::Value value(std::size_t row, std::size_t column) const {
        return valueOf(columns_[column], bytes(row, column));
    }
    xb::Array row(std::size_t row) const;
    // The cells of a row as the client library holds them (nullptr for NULL) and their lengths,
    // for a caller that converts every cell of every row.
    const char* const* cells(std::size_t row) const;
    const unsigned* lengths(std::size_t row) const;
    // Every row as an array of values, rows from `first` on.
    xb::Array rows(std::size_t first = 0) const;

private:
    friend class MysqlConnection;
    static MysqlResult adopt(void* storedResult);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<Column> columns_;
};

} // namespace sql
