// Two processes on one table: appends lose no record, record and file locks exclude each other,
// and exclusive use keeps the other out.
#include "dbf_fixture.h"

#include <set>
#include <sys/wait.h>

namespace dbftest {
namespace {

using Shared = DbfFixture;

// Runs body in a child process; its exit status (0 when body returned true).
template <class F> pid_t spawn(F body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        bool ok = false;
        try {
            ok = body();
        } catch (...) {
        }
        std::_Exit(ok ? 0 : 1);
    }
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(Shared, TwoProcessesAppendingToAnIndexedTableLoseNoRecord) {
    call("DBCREATE", {Value(path("log.dbf")), structure({{"QUIEN", "C", 1, 0}, {"N", "N", 6, 0}})});
    use("log.dbf");
    call("ORDCREATE", {Value(), Value("CLAVE"), Value("QUIEN"), fieldsKey("QUIEN")});
    call("DBCLOSEAREA");
    constexpr int each = 400;
    auto writer = [this](const char* who) {
        return [this, who] {
            Runtime child;
            dbf::bindDbf(child, &fieldsKey);
            std::vector<Value> open{true, Value(), Value(path("log.dbf")), Value(), true, false};
            child.call("DBUSEAREA", Args(open));
            for (int i = 0; i < each; ++i) {
                if (!child.call("DBAPPEND", {}).logical()) return false;
                child.workAreas->putField(child.workAreas->selected(), child.symbol("QUIEN"), Value(who));
                child.workAreas->putField(child.workAreas->selected(), child.symbol("N"), Value(i));
                child.call("DBUNLOCK", {});
            }
            dbf::workAreas(child).closeAll();
            return true;
        };
    };
    pid_t a = spawn(writer("A"));
    pid_t b = spawn(writer("B"));
    EXPECT_EQ(waitFor(a), 0);
    EXPECT_EQ(waitFor(b), 0);

    use("log.dbf", true);
    EXPECT_EQ(call("RECCOUNT").integer(), 2 * each);
    std::set<std::string> seen;
    for (call("DBGOTOP"); !call("EOF").logical(); call("DBSKIP"))
        seen.insert(field("QUIEN").text().str() + std::to_string(field("N").integer()));
    EXPECT_EQ(seen.size(), 2u * each);
    EXPECT_EQ(call("ORDKEYCOUNT").integer(), 2 * each);
    EXPECT_TRUE(call("DBSEEK", {Value("B")}).logical());
}

TEST_F(Shared, LocksHoldBetweenProcessesAndExclusiveUseKeepsOthersOut) {
    call("DBCREATE", {Value(path("l.dbf")), structure({{"A", "C", 1, 0}})});
    use("l.dbf", true);
    call("DBAPPEND");
    call("DBAPPEND");
    call("DBUNLOCK");
    ASSERT_TRUE(call("DBRLOCK", {1}).logical());
    auto probe = [this](const char* what) {
        return spawn([this, what] {
            Runtime child;
            dbf::bindDbf(child, &fieldsKey);
            std::vector<Value> open{true, Value(), Value(path("l.dbf")), Value(), true, false};
            child.call("DBUSEAREA", Args(open));
            std::string w = what;
            std::vector<Value> one{Value(1)}, two{Value(2)};
            if (w == "rec1") return !child.call("DBRLOCK", Args(one)).logical();
            if (w == "rec2") return child.call("DBRLOCK", Args(two)).logical();
            if (w == "file") return !child.call("FLOCK", {}).logical();
            return false;
        });
    };
    EXPECT_EQ(waitFor(probe("rec1")), 0); // record 1 is ours
    EXPECT_EQ(waitFor(probe("rec2")), 0); // record 2 is free
    EXPECT_EQ(waitFor(probe("file")), 0); // no file lock while we hold a record
    call("DBCLOSEAREA");

    use("l.dbf", false); // exclusive
    pid_t other = spawn([this] {
        Runtime child;
        dbf::bindDbf(child, &fieldsKey);
        std::vector<Value> open{true, Value(), Value(path("l.dbf")), Value(), true, false};
        child.call("DBUSEAREA", Args(open));
        return child.call("NETERR", {}).logical() && !child.call("USED", {}).logical();
    });
    EXPECT_EQ(waitFor(other), 0);
}

} // namespace
} // namespace dbftest
