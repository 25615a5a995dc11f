// Regular expressions, called as scripts call them.
#include "platform/xbase/cell.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/runtime.h"

#include <gtest/gtest.h>

using namespace xb;

namespace {

// Calls the regular expression functions by name through a runtime with the standard library
// bound, as a script would, and checks the arrays, texts and logicals that come back. Each test
// gets its own runtime from the fixture, whose helpers turn C++ lists into arguments and result
// arrays into lists of strings. Script errors reach the tests as a thrown Break.
struct RegularExpressions : ::testing::Test {
    Runtime rt;
    RegularExpressions() { bindStandardLibrary(rt); }
    Value call(const char* name, std::vector<Value> args) { return rt.call(name, Args(args)); }
    static std::vector<std::string> texts(const Value& v) {
        std::vector<std::string> out;
        for (const Value& item : v.array())
            out.push_back(item.text().str());
        return out;
    }
    using List = std::vector<std::string>;
};

} // namespace

TEST_F(RegularExpressions, FirstMatchAndTests) {
    struct Case {
        std::vector<Value> args;
        List groups; // empty: no match (NIL)
    };
    // The third argument is case sensitivity, on when left out; the fourth lets ^ match after a
    // newline. Some literals are split because a hex escape takes in every hex digit after it, and
    // the "a" of "and" is one.
    const std::vector<Case> cases = {
        {{"(\\d+)-(\\d+)", "pedido 12-345 ok"}, {"12-345", "12", "345"}},
        {{"(a)|(b)", "b"}, {"b", "", "b"}}, // a group that took no part is ""
        {{"FACTURA", "factura 1"}, {}},
        {{"FACTURA", "factura 1", false}, {"factura"}},
        {{"\xD1"
          "and\xDA",
          "\xF1"
          "and\xFA",
          false},
         {"\xF1"
          "and\xFA"}}, // accented letters fold
        {{"^b", "a\nb"}, {}},
        {{"^b", "a\nb", true, true}, {"b"}},
        {{"x\\0y", Value(Text(std::string("ax\0yb", 5)))}, {std::string("x\0y", 3)}},
    };
    for (const auto& c : cases) {
        const Value got = call("HB_REGEX", c.args);
        if (c.groups.empty()) {
            EXPECT_TRUE(got.isNil()) << c.args[0].text().str();
        } else {
            ASSERT_TRUE(got.isArray()) << c.args[0].text().str();
            EXPECT_EQ(texts(got), c.groups);
        }
    }
    EXPECT_TRUE(call("HB_REGEXLIKE", {"\\d{3}", "123"}).logical());
    EXPECT_FALSE(call("HB_REGEXMATCH", {"\\d{3}", "1234"}).logical()) << "the whole text must match";
    // HB_REGEXHAS looks anywhere in the text, unlike the two above: "ab1234" passes here, while
    // "1234" fails as a whole.
    EXPECT_TRUE(call("HB_REGEXHAS", {"\\d{3}", "ab1234"}).logical());
    EXPECT_FALSE(call("HB_REGEXHAS", {"\\d{3}", "ab12"}).logical());

    // A compiled pattern is used as the text would be.
    const Value compiled = call("HB_REGEXCOMP", {"c(\\w+)", false});
    EXPECT_TRUE(call("HB_ISREGEX", {compiled}).logical());
    EXPECT_FALSE(call("HB_ISREGEX", {"c(\\w+)"}).logical());
    // The pattern keeps the case setting it was compiled with. The "c" of "abc" is followed by a
    // blank, which \w+ rejects, so the match starts at "Cliente".
    EXPECT_EQ(texts(call("HB_REGEX", {compiled, "abc Cliente"})), (List{"Cliente", "liente"}));
    EXPECT_EQ(texts(call("HB_REGEX", {compiled, "x CLIENTE"})), (List{"CLIENTE", "LIENTE"}));
}

TEST_F(RegularExpressions, AllMatchesSplitAndAtx) {
    // The fifth argument caps the number of matches, 0 meaning no cap; the sixth, 1, gives plain
    // whole matches instead of an array of groups for each.
    EXPECT_EQ(texts(call("HB_REGEXALL", {"\\d+", "a1b22c333", true, false, 0, 1})), (List{"1", "22", "333"}));
    EXPECT_EQ(texts(call("HB_REGEXALL", {"\\d+", "a1b22c333", true, false, 2, 1})), (List{"1", "22"}));
    const Value groups = call("HB_REGEXALL", {"(\\w)=(\\d)", "a=1,b=2"});
    ASSERT_EQ(groups.array().size(), 2u);
    EXPECT_EQ(texts(groups.array()[1]), (List{"b=2", "b", "2"}));
    // With the last argument false, each match is an array of text, first and last position,
    // counted from 1.
    const Value positions = call("HB_REGEXALL", {"b+", "abbcb", true, false, 0, 1, false});
    ASSERT_EQ(positions.array().size(), 2u);
    EXPECT_EQ(positions.array()[0].array()[1].integer(), 2);
    EXPECT_EQ(positions.array()[0].array()[2].integer(), 3);
    EXPECT_EQ(positions.array()[1].array()[1].integer(), 5);
    EXPECT_TRUE(call("HB_REGEXALL", {"z", "abc"}).isNil());
    // One empty match before each of the three letters and one at the end.
    EXPECT_EQ(call("HB_REGEXALL", {"x*", "abc", true, false, 0, 1}).array().size(), 4u)
        << "empty matches move on";

    EXPECT_EQ(texts(call("HB_REGEXSPLIT", {"\\s*[,;]\\s*", "uno , dos;tres"})), (List{"uno", "dos", "tres"}));
    // One cut is allowed, so the rest stays whole.
    EXPECT_EQ(texts(call("HB_REGEXSPLIT", {",", "a,b,c", true, false, 1})), (List{"a", "b,c"}));
    EXPECT_EQ(texts(call("HB_REGEXSPLIT", {",", "abc"})), (List{"abc"}));

    // The cells receive results by reference, and `start` also says where to search from. Starting
    // at 4 skips "12" and finds "345" at 7; starting at 8 gives "45".
    Ref<Cell> start(new Cell(Value(4))), length(new Cell);
    std::vector<Value> args = {Value("\\d+"), Value("12 ab 345"), Value(true), Value::reference(start.get()),
                               Value::reference(length.get())};
    EXPECT_EQ(rt.call("HB_ATX", Args(args)).text(), "345");
    EXPECT_EQ(start->value.integer(), 7);
    EXPECT_EQ(length->value.integer(), 3);
    start->value = Value(8);
    EXPECT_EQ(rt.call("HB_ATX", Args(args)).text(), "45");
    start->value = Value(10);
    EXPECT_TRUE(rt.call("HB_ATX", Args(args)).isNil());
    // A failed search, here from beyond the nine characters, resets both to 0.
    EXPECT_EQ(start->value.integer(), 0);
    EXPECT_EQ(length->value.integer(), 0);
}

TEST_F(RegularExpressions, BadPatternsAndRunawayMatchesAreScriptErrors) {
    for (const char* pattern : {"(", "a)", "[z-a]", "*x", "\\", "(?<n>a)(?<n>b)", "a{2,1}"})
        EXPECT_THROW(call("HB_REGEX", {pattern, "abc"}), Break) << pattern;
    EXPECT_THROW(call("HB_REGEXCOMP", {"(((("}), Break);
    EXPECT_THROW(call("HB_REGEX", {Value(12), "abc"}), Break);
    // 0x28 and 0x29 are the round brackets, so this is 300 balanced groups, refused for depth
    // alone.
    EXPECT_THROW(call("HB_REGEXSPLIT", {Value(Text(std::string(300, 0x28) + std::string(300, 0x29))), "x"}),
                 Break)
        << "nesting beyond the limit";
    // Catastrophic backtracking stops at the match limit instead of running for ever.
    EXPECT_THROW(call("HB_REGEXHAS", {"(a+)+$", Value(Text(std::string(40, 0x61) + "!"))}), Break);
}
