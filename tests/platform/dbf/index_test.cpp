// Compound indexes: order kept through appends, changes and deletes in a multi-level tree that
// index_dump lists in key order; descending, unique and FOR tags; seeks; reopening a bag.
#include "dbf_fixture.h"
#include "platform/xbase/library/library.h"

#include <algorithm>
#include <map>
#include <random>

namespace dbftest {
namespace {

using Index = DbfFixture;

// Scatters the codes so that appends do not arrive in key order: 1 gives K07919, 2 gives K15838, 3
// gives 23757 - 20011, that is K03746. The two factors share no divisor, so numbers below 20011
// give different codes. Five digits with leading zeros make text order and number order the same.
std::string keyOf(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "K%05d", (i * 7919) % 20011);
    return b;
}

// The codes in the current order, walking forward (or backward) through the whole table.
std::vector<std::string> walk(DbfFixture& f, bool backward = false) {
    std::vector<std::string> out;
    // The walk moves the record pointer of the selected area and leaves it past the end (or at the
    // beginning), so callers position again before they read or write a field.
    f.call(backward ? "DBGOBOTTOM" : "DBGOTOP");
    while (!f.call(backward ? "BOF" : "EOF").logical()) {
        out.push_back(f.field("COD").text().trimmed().str());
        f.call("DBSKIP", {backward ? -1 : 1});
        // A damaged tree whose leaves link back to themselves would never reach the end; the limit
        // turns that into a failed comparison instead of a test that hangs.
        if (out.size() > 100000) break;
    }
    return out;
}

TEST_F(Index, MultiLevelTreeStaysInOrderThroughChangesAndIndexDumpAgrees) {
    call("DBCREATE", {Value(path("art.dbf")), structure({{"COD", "C", 6, 0}, {"DESCR", "C", 20, 0}})});
    use("art.dbf");
    // The model the index is checked against: key to record number. Many records can share a key,
    // so it must be a multimap, and the record number tells which entry to take out.
    std::multimap<std::string, int> expected;
    for (int i = 1; i <= 3000; ++i) {
        call("DBAPPEND");
        put("COD", Text(keyOf(i)));
        // The first 1500 keys are built in one go from the existing records, the other 1500 are
        // inserted one at a time as the fields are written. Both ways have to end in the same
        // tree.
        if (i == 1500) call("ORDCREATE", {Value(), Value("COD"), Value("COD"), fieldsKey("COD")});
    }
    for (int i = 1; i <= 3000; ++i)
        expected.emplace(keyOf(i), i);
    // Changes move keys; deletes of whole runs empty leaves.
    std::mt19937 random(7);
    // The generator has a fixed seed, so a failure comes back with the same records and keys.
    for (int n = 0; n < 400; ++n) {
        int rec = static_cast<int>(random() % 3000) + 1;
        call("DBGOTO", {rec});
        std::string old = field("COD").text().trimmed().str();
        // At most "Z99998", which just fits the six characters of COD; a longer value would be cut
        // and the model would no longer match the table.
        std::string now = "Z" + std::to_string(random() % 99999);
        put("COD", Text(now));
        // Several entries may have the old key. Erasing by key would drop them all, so the loop
        // looks for the one of this record.
        auto range = expected.equal_range(old);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second == rec) {
                expected.erase(it);
                break;
            }
        expected.emplace(now, rec);
    }
    // 400 neighbouring records get one and the same key, which sorts before the K and Z codes.
    // This leaves a long run of equal keys at the front and takes as many entries out of the rest
    // of the tree.
    for (int rec = 1000; rec < 1400; ++rec) {
        call("DBGOTO", {rec});
        std::string old = field("COD").text().trimmed().str();
        put("COD", Text("A0"));
        auto range = expected.equal_range(old);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second == rec) {
                expected.erase(it);
                break;
            }
        expected.emplace("A0", rec);
    }
    std::vector<std::string> sorted;
    for (auto& [k, r] : expected)
        sorted.push_back(k);
    // Just the key text is compared, so the order of records within the run of "A0" does not
    // matter here.
    EXPECT_EQ(walk(*this), sorted);
    std::vector<std::string> reversed(sorted.rbegin(), sorted.rend());
    EXPECT_EQ(walk(*this, true), reversed);
    EXPECT_EQ(call("ORDKEYCOUNT").integer(), 3000);
    call("DBCLOSEAREA");

    // The area is closed by now, so the other program reads a finished file. Its error text is
    // merged into the dump and appears in the failure message below if the number of lines is
    // wrong.
    std::string dump = run("index_dump --type=char --tag=COD " + path("art.cdx") + " 2>&1");
    std::vector<std::string> listed;
    std::stringstream lines(dump);
    // The key is the first word of a line; the codes have no blanks inside, so cutting at the
    // first blank or tab loses nothing.
    for (std::string line; std::getline(lines, line);)
        listed.push_back(Text(line.substr(0, line.find_first_of(" \t"))).str());
    ASSERT_EQ(listed.size(), sorted.size()) << dump.substr(0, 400);
    EXPECT_EQ(listed, sorted);
    // A multi-level tree: the root page is an interior page.
    std::string cdx = slurp(path("art.cdx"));
    EXPECT_GT(cdx.size(), 40u * 512);
}

TEST_F(Index, ReopenedBagSeeksAndKeepsUpToDate) {
    call("DBCREATE", {Value(path("c.dbf")), structure({{"COD", "C", 4, 0}, {"NUM", "N", 6, 0}})});
    use("c.dbf");
    // Codes and numbers fall as records are added: record 1 is C10 with 100, record 10 is C1 with
    // 10. Both orders are therefore the reverse of record order.
    for (int i = 10; i >= 1; --i) {
        call("DBAPPEND");
        put("COD", Text("C" + std::to_string(i)));
        put("NUM", i * 10);
    }
    call("ORDCREATE", {Value(), Value("COD"), Value("COD"), fieldsKey("COD")});
    call("ORDCREATE", {Value(), Value("NUM"), Value("NUM"), fieldsKey("NUM")});
    call("DBCLOSEAREA");
    use("c.dbf"); // the structural bag opens with the table
    EXPECT_EQ(call("ORDCOUNT").integer(), 2);
    // ORDSETFOCUS answers with the order that was in use before the call, which shows that the
    // first tag, COD, had the focus after opening.
    EXPECT_EQ(call("ORDSETFOCUS", {Value("NUM")}).text(), "COD");
    EXPECT_EQ(call("INDEXKEY").text(), "NUM");
    struct Case {
        Value key;
        bool soft, last, found, eof;
        long long num;
    } cases[] = {{50, false, false, true, false, 50},
                 {55, false, false, false, true, 0},
                 {55, true, false, false, false, 60},
                 {101, true, false, false, true, 0}};
    // 50 is there. 55 is not: a plain seek ends at EOF, a soft one stops at the next key, 60, and
    // still reports not found. 101 is above the highest key, 100, so even the soft seek ends at
    // EOF.
    for (const Case& c : cases) {
        EXPECT_EQ(call("DBSEEK", {c.key, c.soft, c.last}).logical(), c.found);
        EXPECT_EQ(call("EOF").logical(), c.eof);
        if (!c.eof) {
            EXPECT_EQ(field("NUM").integer(), c.num);
        }
    }
    call("ORDSETFOCUS", {Value("COD")});
    EXPECT_TRUE(call("DBSEEK", {Value("C1")}).logical()); // a prefix: C1 before C10
    EXPECT_EQ(field("NUM").integer(), 10);
    // With the third argument the seek takes the last key that begins with "C1". "C1  " sorts
    // before "C10 ", so this is C10, whose number is 100.
    EXPECT_TRUE(call("DBSEEK", {Value("C1"), false, true}).logical());
    EXPECT_EQ(field("NUM").integer(), 100);
    call("DBAPPEND");
    put("COD", Text("B"));
    // NUM is not the order in use here, but its tag must be updated as well. A negative number
    // also has to sort below the positive ones, which puts it first of eleven.
    put("NUM", -5);
    call("ORDSETFOCUS", {2});
    call("DBGOTOP");
    EXPECT_EQ(field("NUM").integer(), -5);
    EXPECT_EQ(call("ORDKEYNO").integer(), 1);
    call("DBGOBOTTOM");
    EXPECT_EQ(call("ORDKEYNO").integer(), 11);
}

TEST_F(Index, DescendingUniqueAndForTags) {
    call("DBCREATE", {Value(path("t.dbf")), structure({{"COD", "C", 3, 0}, {"GRUPO", "C", 1, 0}})});
    use("t.dbf");
    // The first two characters go to COD, the third to GRUPO.
    for (const char* r : {"a1A", "b2B", "c3A", "d4B", "e5A"}) {
        call("DBAPPEND");
        put("COD", Text(std::string(r, 2)));
        put("GRUPO", Text(std::string(r + 2, 1)));
    }
    // ORDCONDSET takes its settings by position: slot 0 is the FOR text, slot 1 the FOR block,
    // slot 10 the descending flag. The rest stay NIL.
    std::vector<Value> cond(11);
    cond[0] = Value("GRUPO = 'A'");
    cond[1] = Block::native([this](Args) { return Value(field("GRUPO").text() == "A"); });
    rt.call("ORDCONDSET", Args(cond));
    call("ORDCREATE", {Value(), Value("SOLOA"), Value("COD"), fieldsKey("COD")});
    EXPECT_EQ(walk(*this), (std::vector<std::string>{"a1", "c3", "e5"}));
    std::vector<Value> desc(11);
    desc[10] = true;
    rt.call("ORDCONDSET", Args(desc));
    call("ORDCREATE", {Value(), Value("DESC"), Value("COD"), fieldsKey("COD")});
    EXPECT_EQ(walk(*this), (std::vector<std::string>{"e5", "d4", "c3", "b2", "a1"}));
    // A seek by prefix has to work against the reversed order too.
    EXPECT_TRUE(call("DBSEEK", {Value("c")}).logical());
    EXPECT_EQ(field("COD").text(), "c3 ");
    // The trailing true makes the tag unique: each group keeps its first record, a1 for A and b2
    // for B. That A comes first also shows that the descending flag and the FOR condition set
    // above ended with the ORDCREATE they were set for.
    call("ORDCREATE", {Value(), Value("GRUPOS"), Value("GRUPO"), fieldsKey("GRUPO"), true});
    std::vector<std::string> firsts = walk(*this);
    EXPECT_EQ(firsts, (std::vector<std::string>{"a1", "b2"}));
    // A record leaving the FOR condition leaves the tag.
    call("ORDSETFOCUS", {Value("SOLOA")});
    call("DBGOTOP");
    // The key field COD does not change here, so the tag has to test its condition again and not
    // just compare old and new keys.
    put("GRUPO", Text("B"));
    EXPECT_EQ(walk(*this), (std::vector<std::string>{"c3", "e5"}));
    EXPECT_EQ(call("ORDFOR").text(), "GRUPO = 'A'");
}

TEST_F(Index, ReindexAndPackRebuildTheBag) {
    call("DBCREATE", {Value(path("r.dbf")), structure({{"COD", "C", 3, 0}})});
    use("r.dbf");
    // The codes run from 99 down to 50. Records with i = 0, 3, ... 48 are deleted, 17 in all, so
    // 33 are left after the pack.
    for (int i = 0; i < 50; ++i) {
        call("DBAPPEND");
        put("COD", Text(std::to_string(99 - i)));
        if (i % 3 == 0) call("DBDELETE");
    }
    call("ORDCREATE", {Value(), Value("COD"), Value("COD"), fieldsKey("COD")});
    call("__DBPACK");
    EXPECT_EQ(call("RECCOUNT").integer(), 33);
    EXPECT_EQ(call("ORDKEYCOUNT").integer(), 33);
    std::vector<std::string> codes = walk(*this);
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    call("DBREINDEX");
    EXPECT_EQ(walk(*this), codes);
}

} // namespace
} // namespace dbftest

namespace dbftest {
namespace {

// A bag opened again compiles its stored key text with the macro compiler and keeps up to date.
TEST(IndexText, StoredKeysAreCompiledWhenTheBagIsOpened) {
    // This test does without the fixture, since it needs two runtimes, one after the other, and
    // the table functions bound without fieldsKey.
    auto dir = std::filesystem::temp_directory_path() / ("brivant_dbf_macro_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "p.dbf").string();
    {
        // The first runtime ends with this block. Nothing compiled in it can reach the second one,
        // which has to work from the key text in the file.
        Runtime rt;
        xb::bindStandardLibrary(rt);
        dbf::bindDbf(rt);
        auto call = [&](const char* n, std::vector<Value> a) { return rt.call(n, Args(a)); };
        call("DBCREATE", {Value(file), Array{Array{"NOMBRE", "C", 8, 0}, Array{"EDAD", "N", 3, 0}}});
        call("DBUSEAREA", {true, Value(), Value(file), Value(), false, false});
        for (auto [n, e] : std::vector<std::pair<const char*, int>>{{"luis", 40}, {"Ana", 30}, {"eva", 20}}) {
            call("DBAPPEND", {});
            rt.workAreas->putField(1, rt.symbol("NOMBRE"), Value(n));
            rt.workAreas->putField(1, rt.symbol("EDAD"), Value(e));
        }
        // No key block is passed, so the key comes from the text alone, already when the tag is
        // made.
        call("ORDCREATE", {Value(), Value("NOM"), Value("UPPER(NOMBRE)"), Value()});
        call("ORDCREATE", {Value(), Value("EDAD"), Value("EDAD"), Value()});
        dbf::workAreas(rt).closeAll();
    }
    Runtime rt;
    xb::bindStandardLibrary(rt);
    dbf::bindDbf(rt);
    auto call = [&](const char* n, std::vector<Value> a) { return rt.call(n, Args(a)); };
    call("DBUSEAREA", {true, Value(), Value(file), Value(), false, false});
    call("ORDSETFOCUS", {Value("NOM")});
    // The field holds "eva", so this is found just if UPPER is applied when the keys are made. The
    // final order could not show it: Ana, Beto and luis sort the same way with or without UPPER.
    EXPECT_TRUE(call("DBSEEK", {Value("EVA")}).logical());
    rt.workAreas->putField(1, rt.symbol("NOMBRE"), Value("Beto"));
    rt.workAreas->putField(1, rt.symbol("EDAD"), Value(50));
    std::string order;
    for (call("DBGOTOP", {}); !call("EOF", {}).logical(); call("DBSKIP", {}))
        order += call("FIELDGET", {1}).text().trimmed().str() + " ";
    EXPECT_EQ(order, "Ana Beto luis ");
    call("ORDSETFOCUS", {Value("EDAD")});
    EXPECT_TRUE(call("DBSEEK", {50}).logical());
    call("DBGOBOTTOM", {});
    EXPECT_EQ(call("FIELDGET", {2}).integer(), 50);
    dbf::workAreas(rt).closeAll();
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace dbftest

namespace dbftest {
namespace {

// PACK, ZAP and REINDEX build the new index before anything is changed: when the new bag cannot
// be made, table and index are left as they were, and closing the area does not crash.
TEST_F(Index, PackThatCannotBuildItsIndexChangesNothing) {
    call("DBCREATE", {Value(path("p.dbf")), structure({{"COD", "C", 3, 0}})});
    use("p.dbf");
    for (int i = 0; i < 20; ++i) {
        call("DBAPPEND");
        put("COD", Text(std::to_string(50 - i)));
        if (i % 4 == 0) call("DBDELETE");
    }
    call("ORDCREATE", {Value(), Value("COD"), Value("COD"), fieldsKey("COD")});
    // A folder with the name of the new bag makes creating that file fail, whatever rights the
    // user has.
    std::filesystem::create_directory(path("p.cdx$")); // where the new bag would be written
    for (const char* operation : {"__DBPACK", "__DBZAP", "DBREINDEX"}) {
        SCOPED_TRACE(operation);
        EXPECT_NE(errorOf([&] { call(operation); }), 0);
        EXPECT_EQ(call("RECCOUNT").integer(), 20);
        EXPECT_EQ(call("ORDKEYCOUNT").integer(), 20);
        EXPECT_TRUE(call("DBSEEK", {Value("35")}).logical());
        // "35" was written with i = 15, so it is record 16. Had the pack gone through, four
        // deleted records before it would be gone and it would be record 12.
        EXPECT_EQ(call("RECNO").integer(), 16);
    }
    // With the folder out of the way the same pack succeeds: 5 of the 20 records were deleted (i =
    // 0, 4, 8, 12, 16), so 15 remain.
    std::filesystem::remove(path("p.cdx$"));
    call("__DBPACK");
    EXPECT_EQ(call("RECCOUNT").integer(), 15);
    EXPECT_EQ(call("ORDKEYCOUNT").integer(), 15);
    EXPECT_TRUE(call("DBSEEK", {Value("35")}).logical());
    EXPECT_EQ(field("COD").text(), "35 ");
    EXPECT_FALSE(std::filesystem::exists(path("p.cdx$")));
    call("DBCLOSEAREA");
    use("p.dbf");
    EXPECT_EQ(walk(*this).size(), 15u);
}

// A key that cannot be made for the new value leaves the record and its index entry as they were.
TEST_F(Index, AFailedKeyLeavesRecordAndIndexAlone) {
    call("DBCREATE", {Value(path("k.dbf")), structure({{"COD", "C", 3, 0}})});
    use("k.dbf");
    for (const char* c : {"aaa", "bbb"}) {
        call("DBAPPEND");
        put("COD", Text(c));
    }
    // The block reads the field itself, so it fails just when it is run with the new value in
    // place. Calling an unknown function raises the script error.
    Block strict = Block::native([this](Args) {
        Value v = field("COD");
        if (v.text() == "bad") call("NOSUCHFUNCTION");
        return v;
    });
    call("ORDCREATE", {Value(), Value("COD"), Value("COD"), strict});
    call("DBGOTO", {1});
    EXPECT_NE(errorOf([&] { put("COD", Text("bad")); }), 0);
    EXPECT_EQ(field("COD").text(), "aaa");
    call("DBCLOSEAREA");
    // The bag is opened with the fixture's own key compiler now, so the strict block plays no part
    // in what is checked from here on.
    use("k.dbf");
    call("DBGOTO", {1});
    EXPECT_EQ(field("COD").text(), "aaa");
    EXPECT_TRUE(call("DBSEEK", {Value("aaa")}).logical());
}

// ORDKEYNO and ORDKEYCOUNT follow inserts, changes and deletes in a multi-level tag.
TEST_F(Index, KeyPositionsFollowChanges) {
    call("DBCREATE", {Value(path("o.dbf")), structure({{"COD", "C", 6, 0}})});
    use("o.dbf");
    // The tag is made on an empty table, so all 1500 keys come in by insertion.
    call("ORDCREATE", {Value(), Value("COD"), Value("COD"), fieldsKey("COD")});
    for (int i = 0; i < 1500; ++i) {
        call("DBAPPEND");
        put("COD", Text(keyOf(i)));
    }
    EXPECT_EQ(call("ORDKEYCOUNT").integer(), 1500);
    for (int n : {7, 300, 1200}) { // a change moves the key to the far end
        call("DBGOTO", {n});
        put("COD", Text("Z" + std::to_string(n)));
    }
    // The position is asked for at every step of a walk: a wrong key count somewhere in the tree
    // shows up as a gap or a repeat.
    std::vector<long long> positions;
    for (call("DBGOTOP"); !call("EOF").logical(); call("DBSKIP"))
        positions.push_back(call("ORDKEYNO").integer());
    ASSERT_EQ(positions.size(), 1500u);
    for (std::size_t i = 0; i < positions.size(); ++i)
        ASSERT_EQ(positions[i], static_cast<long long>(i + 1));
    call("DBGOBOTTOM");
    // Keys are compared as text, so the three changed ones sort Z1200, Z300, Z7, and Z7 is last.
    EXPECT_EQ(field("COD").text(), "Z7    ");
    EXPECT_EQ(call("ORDKEYNO").integer(), 1500);
}

} // namespace
} // namespace dbftest
