// The records a command works on: FOR and WHILE conditions, NEXT n, one RECORD, or the REST from
// here (DBEVAL, LOCATE, COPY TO, REPLACE and the like). Without NEXT, RECORD, REST or WHILE the
// walk starts at the top.
#pragma once

#include "platform/dbf/work_area.h"
#include "platform/xbase/block.h"

#include <functional>
#include <optional>

namespace dbf {

struct RecordScope {
    xb::Block forCondition, whileCondition;
    std::optional<long long> next;
    std::optional<long long> record;
    bool rest = false;
};

// Whether a condition holds; no condition always holds. A condition that gives no logical is an
// argument error.
bool holds(const xb::Block& condition);

// Calls `each` for the records of the scope that satisfy FOR; stops when it answers false.
void walk(WorkArea& area, const RecordScope& scope, const std::function<bool()>& each);

} // namespace dbf
