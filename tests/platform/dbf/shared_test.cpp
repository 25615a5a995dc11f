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
                // Under load an append can give up waiting for the other writer's lock; a program
                // then tries again, as it does on NETERR(). Only a lasting refusal fails.
                int tries = 0;
                while (!child.call("DBAPPEND", {}).logical())
                    if (++tries == 20) return false;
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

namespace dbftest {
namespace {

using SharedAreas = DbfFixture;

// Two opens of one table in this process hold their locks against each other as two processes do.
TEST_F(SharedAreas, AFailedFileLockKeepsTheRecordLocks) {
    call("DBCREATE", {Value(path("f.dbf")), structure({{"A", "C", 1, 0}})});
    use("f.dbf", true, "UNO");
    for (int i = 0; i < 3; ++i)
        call("DBAPPEND");
    call("DBUNLOCK");
    use("f.dbf", true, "DOS");
    ASSERT_TRUE(call("DBRLOCK", {2}).logical());
    call("DBSELECTAREA", {Value("UNO")});
    ASSERT_TRUE(call("DBRLOCK", {1}).logical());
    EXPECT_FALSE(call("FLOCK").logical());
    EXPECT_EQ(call("DBRLOCKLIST").array().size(), 1u);
    call("DBSELECTAREA", {Value("DOS")});
    EXPECT_FALSE(call("DBRLOCK", {1}).logical());
    call("DBUNLOCK");
    call("DBSELECTAREA", {Value("UNO")});
    EXPECT_TRUE(call("FLOCK").logical());
    call("DBSELECTAREA", {Value("DOS")});
    EXPECT_FALSE(call("DBRLOCK", {1}).logical());
    EXPECT_FALSE(call("DBRLOCK", {3}).logical());
    call("DBSELECTAREA", {Value("UNO")});
    call("DBUNLOCK");
    call("DBSELECTAREA", {Value("DOS")});
    EXPECT_TRUE(call("DBRLOCK", {1}).logical());
}

// PACK, ZAP and REINDEX on a shared table are refused even under a file lock.
TEST_F(SharedAreas, PackZapAndReindexNeedExclusiveUseNotAFileLock) {
    call("DBCREATE", {Value(path("p.dbf")), structure({{"A", "C", 2, 0}})});
    use("p.dbf");
    for (const char* v : {"b", "a", "c"}) {
        call("DBAPPEND");
        put("A", Text(v));
    }
    call("DBDELETE");
    call("ORDCREATE", {Value(), Value("A"), Value("A"), fieldsKey("A")});
    call("DBCLOSEAREA");
    use("p.dbf", true, "UNO");
    use("p.dbf", true, "DOS");
    ASSERT_TRUE(call("FLOCK").logical());
    for (const char* operation : {"__DBPACK", "__DBZAP", "DBREINDEX"}) {
        SCOPED_TRACE(operation);
        EXPECT_EQ(errorOf([&] { call(operation); }), EG_SHARED);
    }
    EXPECT_EQ(call("RECCOUNT").integer(), 3);
    call("DBSELECTAREA", {Value("UNO")});
    EXPECT_EQ(call("ORDKEYCOUNT").integer(), 3);
    EXPECT_TRUE(call("DBSEEK", {Value("c")}).logical());
}

// ORDCREATE on a shared table: other opens can still use the table, and their changes reach the
// new tag, also when it replaces a tag of the same name that they had open.
TEST_F(SharedAreas, AnOrderMadeOnASharedTableIsKeptUpToDateByEveryOpen) {
    call("DBCREATE", {Value(path("s.dbf")), structure({{"COD", "C", 4, 0}})});
    use("s.dbf", true, "UNO");
    for (const char* c : {"d", "b"}) {
        call("DBAPPEND");
        put("COD", Text(c));
    }
    call("DBUNLOCK");
    use("s.dbf", true, "DOS"); // before the index exists
    call("DBSELECTAREA", {Value("UNO")});
    call("ORDCREATE", {Value(), Value("COD"), Value("COD"), fieldsKey("COD")});
    EXPECT_EQ(call("ORDKEYCOUNT").integer(), 2);

    auto appendIn = [&](const char* alias, const char* cod) {
        call("DBSELECTAREA", {Value(alias)});
        ASSERT_TRUE(call("DBAPPEND").logical());
        put("COD", Text(cod));
        call("DBUNLOCK");
    };
    auto seekIn = [&](const char* alias, const char* cod) {
        call("DBSELECTAREA", {Value(alias)});
        call("ORDSETFOCUS", {Value("COD")});
        return call("DBSEEK", {Value(cod)}).logical();
    };
    appendIn("DOS", "a");
    use("s.dbf", true, "TRES"); // a new open finds the index
    EXPECT_FALSE(call("NETERR").logical());
    EXPECT_EQ(call("ORDCOUNT").integer(), 1);
    EXPECT_TRUE(seekIn("TRES", "a"));
    EXPECT_TRUE(seekIn("UNO", "a"));
    EXPECT_EQ(call("ORDKEYCOUNT").integer(), 3);

    // The tag is made again, descending, while the others hold it open.
    call("DBSELECTAREA", {Value("UNO")});
    call("ORDCONDSET",
         {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(), true});
    call("ORDCREATE", {Value(), Value("COD"), Value("COD"), fieldsKey("COD")});
    appendIn("DOS", "e");
    appendIn("TRES", "c");
    for (const char* alias : {"UNO", "DOS", "TRES"}) {
        SCOPED_TRACE(alias);
        EXPECT_TRUE(seekIn(alias, "e"));
        EXPECT_TRUE(seekIn(alias, "c"));
        EXPECT_EQ(call("ORDKEYCOUNT").integer(), 5);
        call("DBGOTOP");
        EXPECT_EQ(field("COD").text(), "e   ");
    }
    call("DBCLOSEALL");
    use("s.dbf", true);
    EXPECT_EQ(call("ORDKEYCOUNT").integer(), 5);

    // While another open holds a record lock, the order cannot be made.
    use("s.dbf", true, "CUATRO");
    call("DBGOTO", {1});
    ASSERT_TRUE(call("RLOCK").logical());
    call("DBSELECTAREA", {1});
    EXPECT_EQ(errorOf([&] {
                  call("ORDCREATE", {Value(), Value("COD"), Value("COD"), fieldsKey("COD")});
              }),
              EG_LOCK);
}

} // namespace
} // namespace dbftest
