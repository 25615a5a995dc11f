// Blocks over fields (FieldBlock, FieldWBlock) and AFields() on real tables: they read and
// write the record of the area they name, and a field that is not there is a script error.
#include "dbf_fixture.h"
#include "platform/xbase/library/library.h"

namespace dbftest {
namespace {

struct FieldBlocks : DbfFixture {
    FieldBlocks() {
        bindStandardLibrary(rt);
        call("DBCREATE", {Value(path("cli.dbf")), structure({{"COD", "C", 4, 0}, {"SALDO", "N", 8, 2}})});
        call("DBCREATE", {Value(path("art.dbf")), structure({{"COD", "C", 6, 0}})});
        use("cli.dbf", false, "CLI");
        call("DBAPPEND");
        put("COD", Text("C1"));
        call("DBSELECTAREA", {Value(2)});
        use("art.dbf", false, "ART");
        call("DBAPPEND");
        put("COD", Text("A1"));
    }
};

TEST_F(FieldBlocks, ReadAndWriteTheirArea) {
    // FieldBlock follows the area selected when it runs; FieldWBlock keeps its own.
    Value own = call("FIELDWBLOCK", {Value("COD"), Value("CLI")});
    Value selected = call("FIELDBLOCK", {Value("cod")});
    ASSERT_TRUE(own.isBlock());
    ASSERT_TRUE(selected.isBlock());
    EXPECT_EQ(own.block()().text().str(), "C1  ");
    EXPECT_EQ(selected.block()().text().str(), "A1    ");
    EXPECT_EQ(own.block()(Value("C2")).text().str(), "C2");
    EXPECT_EQ(selected.block()(Value("A2")).text().str(), "A2");
    EXPECT_EQ(field("COD").text().str(), "A2    ");
    call("DBSELECTAREA", {Value("CLI")});
    EXPECT_EQ(field("COD").text().str(), "C2  ");
    EXPECT_EQ(selected.block()().text().str(), "C2  ");
    // Wrong types are refused by the table, as an assignment would be.
    EXPECT_NE(errorOf([&] { own.block()(Value(5)); }), 0);
    // No such field, or no such area: NIL; a field gone when the block runs: a script error.
    EXPECT_TRUE(call("FIELDBLOCK", {Value("NADA")}).isNil());
    EXPECT_TRUE(call("FIELDWBLOCK", {Value("COD"), Value(9)}).isNil());
    Value saldo = call("FIELDBLOCK", {Value("SALDO")});
    ASSERT_TRUE(saldo.isBlock());
    call("DBSELECTAREA", {Value("ART")});
    EXPECT_EQ(errorOf([&] { saldo.block()(); }), EG_NOVAR);
    EXPECT_EQ(errorOf([&] { saldo.block()(Value(1)); }), EG_NOVAR);
}

TEST_F(FieldBlocks, AFieldsDescribesTheSelectedArea) {
    call("DBSELECTAREA", {Value("CLI")});
    Array names(1), types(3), widths(3), decimals(3);
    EXPECT_EQ(call("AFIELDS", {Value(names), Value(types), Value(widths), Value(decimals)}).integer(), 2);
    EXPECT_EQ(names[0].text().str(), "COD");
    EXPECT_EQ(types[0].text().str() + types[1].text().str(), "CN");
    EXPECT_EQ(widths[1].integer(), 8);
    EXPECT_EQ(decimals[1].integer(), 2);
    EXPECT_TRUE(types[2].isNil());
    call("DBSELECTAREA", {Value(5)});
    EXPECT_EQ(call("AFIELDS", {Value(names)}).integer(), 0);
}

} // namespace
} // namespace dbftest
