/*
 * Runs a callback over the records a command's scope selects, moving the work area's own record
 * pointer as it goes.
 */
#include "platform/dbf/record_scope.h"

#include "platform/xbase/operators.h"

namespace dbf {

bool holds(const xb::Block& condition) {
    return !condition || xb::truth(condition(), "FOR");
}

void walk(WorkArea& a, const RecordScope& s, const std::function<bool()>& each) {
    if (s.record) {
        a.goTo(static_cast<std::uint32_t>(*s.record));
        // FOR applies to a single RECORD too; WHILE is not looked at.
        if (!a.eof() && holds(s.forCondition)) each();
        return;
    }
    if (!s.rest && !s.next && !s.whileCondition) a.goTop();
    for (long long count = 0; !a.eof(); a.skip(1)) {
        // NEXT counts records visited, not records accepted: NEXT 3 visits three even if FOR
        // refuses two.
        if (s.next && count++ >= *s.next) break;
        if (!holds(s.whileCondition)) break;
        if (holds(s.forCondition) && !each()) break;
    }
}

} // namespace dbf
