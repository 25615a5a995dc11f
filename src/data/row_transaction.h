// A transaction of its own on a connection for writes that must go together (a delete and its
// cascade), begun unless the caller's save already has one open there: then the writes are the
// caller's to keep or take back. Left without an end, it rolls back.
#pragma once

#include "data/table.h"
#include "data/values.h"

#include <utility>

namespace data {

class RowTransaction {
public:
    explicit RowTransaction(xb::Value connection)
        : connection_(std::move(connection)) {
        own_ = connection_.isObject() && !transactionOpenOn(connection_.object()) &&
               isTrue(send(connection_, "Begin"));
    }
    ~RowTransaction() {
        try {
            end(false);
        } catch (...) {
            // An error is already unwinding; a failed rollback is not raised over it.
        }
    }
    RowTransaction(const RowTransaction&) = delete;
    RowTransaction& operator=(const RowTransaction&) = delete;

    // Whether the end went through: a transaction that is not its own ends with the caller's.
    bool end(bool keep) {
        if (!own_) return true;
        own_ = false;
        return isTrue(send(connection_, keep ? "Commit" : "RollBack"));
    }

private:
    xb::Value connection_;
    bool own_ = false;
};

} // namespace data
