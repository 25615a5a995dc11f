// Text, number, date, memo-line and picture functions, called as scripts call them.
#include "platform/xbase/library/library.h"
#include "platform/xbase/runtime.h"

#include <gtest/gtest.h>

using namespace xb;

namespace {

// Every test gets its own fixture object and so its own runtime: the sets, keys and error block
// that one test changes never reach the next.
class TextFunctions : public ::testing::Test {
protected:
    TextFunctions() {
        bindStandardLibrary(rt);
        // The date cases depend on this format: the year has four digits, so 9 February 2024
        // prints as "09/02/2024", ten characters, and PADR to 11 adds one blank.
        rt.sets[SET_DATEFORMAT] = "dd/mm/yyyy";
    }
    // Each argument goes through a Value constructor, so a test can mix texts, numbers, dates and
    // blocks in one call. The vector is a named local so that it outlives the call that reads it.
    template <class... A> Value call(const char* name, A&&... args) {
        std::vector<Value> values{Value(std::forward<A>(args))...};
        return rt.call(name, Args(values));
    }
    // A result of another kind is recorded as a failure and read as an empty string, so the test
    // goes on without calling text() on it.
    template <class... A> std::string text(const char* name, A&&... args) {
        Value v = call(name, std::forward<A>(args)...);
        EXPECT_TRUE(v.isText()) << name;
        return v.isText() ? v.text().str() : std::string();
    }
    Runtime rt;
};

// One call and the exact text it must give, blanks included, since the padding is part of what is
// checked.
struct Case {
    const char* name;
    std::vector<Value> args;
    const char* expected;
};

TEST_F(TextFunctions, TextResults) {
    Date d = Date::fromYmd(2024, 2, 9);
    // Positions count from 1, and a negative start counts from the end: SUBSTR of "abcdef" from -2
    // starts at "e". PADC of "ab" to 5 has three fill characters to place and puts the odd one on
    // the right. STRTRAN with 2 and 1 skips the first dot and drops just one, giving "a.bc.d". STR
    // without a width gives 10 places plus the point and decimals, so 12.345 fills 14, and a
    // number too wide for its field becomes asterisks. MEMOLINE at width 8 breaks after "uno dos",
    // because "tres" would not fit, and pads the line it returns.
    std::vector<Case> cases = {
        {"SUBSTR", {"abcdef", 2, 3}, "bcd"},
        {"SUBSTR", {"abcdef", -2}, "ef"},
        {"SUBSTR", {"abcdef", 0, 2}, "ab"},
        {"SUBSTR", {"abc", 9}, ""},
        {"LEFT", {"abc", 5}, "abc"},
        {"RIGHT", {"abc", 2}, "bc"},
        {"PADR", {"ab", 4, "."}, "ab.."},
        {"PADL", {"ab", 4}, "  ab"},
        {"PADC", {"ab", 5, "*"}, "*ab**"},
        {"PADL", {Value::number(12.5, 0, 1), 6}, "  12.5"},
        {"PADR", {d, 11}, "09/02/2024 "},
        {"PADR", {"abcdef", 3}, "abc"},
        {"STRTRAN", {"a.b.c.d", ".", "--"}, "a--b--c--d"},
        {"STRTRAN", {"a.b.c.d", ".", "", 2, 1}, "a.bc.d"},
        {"STUFF", {"abcdef", 2, 3, "XY"}, "aXYef"},
        {"STUFF", {"abc", 9, 1, "Z"}, "abcZ"},
        {"ALLTRIM", {"  a b  "}, "a b"},
        {"RTRIM", {"ab  "}, "ab"},
        {"UPPER", {"a\xF1o"}, "A\xD1O"},
        {"REPLICATE", {"ab", 3}, "ababab"},
        {"CHR", {65}, "A"},
        {"STR", {Value::number(12.345, 0, 3)}, "        12.345"},
        {"STR", {12.345, 6, 1}, "  12.3"},
        {"STR", {-7, 4}, "  -7"},
        {"STR", {123456, 3}, "***"},
        {"STR", {Value::number(1.5, 0, 1), 5, 2}, " 1.50"},
        {"STRZERO", {-5, 4}, "-005"},
        {"STRZERO", {42, 5}, "00042"},
        {"HB_NTOS", {Value::number(3.10, 0, 2)}, "3.10"},
        {"DTOS", {d}, "20240209"},
        {"DTOS", {Date{}}, "        "},
        {"DTOC", {d}, "09/02/2024"},
        {"DTOC", {Date{}}, "  /  /    "},
        {"CDOW", {d}, "Viernes"},
        {"CMONTH", {d}, "Febrero"},
        {"MEMOLINE", {"uno dos tres cuatro", 8, 2}, "tres    "},
        {"MEMOLINE", {"uno\r\ndos", 10, 2}, "dos       "},
        {"MEMOLINE", {"abcdefghij", 4, 3}, "ij  "},
        {"MEMOTRAN", {"a\r\nb\x8D\nc"}, "a;b c"},
        {"TRANSFORM", {1234.5, "9,999.99"}, "1,234.50"},
        {"TRANSFORM", {1234.5, "@E 9,999.99"}, "1.234,50"},
        {"TRANSFORM", {12.5, "9,999.99"}, "   12.50"},
        {"TRANSFORM", {-12.5, "9999.99"}, " -12.50"},
        {"TRANSFORM", {12345, "999"}, "***"},
        {"TRANSFORM", {0, "@Z 999.99"}, "      "},
        {"TRANSFORM", {-5, "@( 999"}, " (5)"},
        {"TRANSFORM", {-5, "@X 999"}, "  5 DB"},
        {"TRANSFORM", {5, "@C 999"}, "  5 CR"},
        {"TRANSFORM", {42, "@B 9999"}, "42  "},
        {"TRANSFORM", {42, "@L 9999"}, "0042"},
        {"TRANSFORM", {7, "***9"}, "***7"},
        {"TRANSFORM", {Value::number(3.5, 0, 1), ""}, "         3.5"},
        {"TRANSFORM", {"abc", "@!"}, "ABC"},
        {"TRANSFORM", {"5551234", "@R 999-9999"}, "555-1234"},
        {"TRANSFORM", {"abcd", "X-XX"}, "a-cd"},
        {"TRANSFORM", {"ab", "!NNN"}, "Ab  "},
        {"TRANSFORM", {"abcdef", "@S3"}, "abc"},
        {"TRANSFORM", {true, "Y"}, "Y"},
        {"TRANSFORM", {false, ""}, "F"},
        {"TRANSFORM", {d, "@D"}, "09/02/2024"},
        {"TRANSFORM", {Value(), "999"}, ""},
    };
    for (Case& c : cases) {
        Value v = rt.call(c.name, Args(c.args));
        // ASSERT ends the test here because the next line reads the value as text. A merely wrong
        // text is only an EXPECT, so the remaining cases still run.
        ASSERT_TRUE(v.isText()) << c.name << " " << c.expected;
        EXPECT_EQ(v.text().str(), c.expected) << c.name;
    }
}

TEST_F(TextFunctions, NumberResults) {
    // MOD takes the sign of the divisor: -7 by 3 gives 2, and 7 by -3 gives -2. ROUND takes halves
    // away from zero, so 1250 to hundreds is 1300, and 2.675 gives 2.68 although the nearest
    // double lies just below it. AT with a start of 4 still answers a position in the whole text:
    // the "cd" at 3 is passed over and the one at 5 found. DOW counts Sunday as 1, so a Friday is
    // 6.
    struct NumberCase {
        const char* name;
        std::vector<Value> args;
        double expected;
    } cases[] = {
        {"AT", {"cd", "abcdcd"}, 3},
        {"AT", {"cd", "abcdcd", 4}, 5},
        {"AT", {"", "abc"}, 0},
        {"RAT", {"cd", "abcdcd"}, 5},
        {"ASC", {"A"}, 65},
        {"ASC", {""}, 0},
        {"VAL", {"  -12.50xyz"}, -12.5},
        {"VAL", {"abc"}, 0},
        {"ROUND", {2.675, 2}, 2.68},
        {"ROUND", {1250, -2}, 1300},
        {"INT", {-3.7}, -3},
        {"MOD", {-7, 3}, 2},
        {"MOD", {7, -3}, -2},
        {"MAX", {3, 8}, 8},
        {"MIN", {3, 8}, 3},
        {"MLCOUNT", {"uno dos tres cuatro", 8}, 3},
        {"MLCOUNT", {"", 8}, 0},
        {"MLPOS", {"uno dos tres", 4, 2}, 5},
        {"YEAR", {Date::fromYmd(2024, 2, 9)}, 2024},
        {"DOW", {Date::fromYmd(2024, 2, 9)}, 6},
        {"DAY", {Date{}}, 0},
    };
    for (NumberCase& c : cases) {
        Value v = rt.call(c.name, Args(c.args));
        ASSERT_TRUE(v.isNumber()) << c.name;
        EXPECT_DOUBLE_EQ(v.number(), c.expected) << c.name;
    }
    // Val() keeps the decimals written, so that Str() shows them again.
    EXPECT_EQ(text("STR", call("VAL", "1.50")), "         1.50");
    // The result carries no width of its own; 0 is also what the text cases pass to Value::number
    // for numbers that print at the default width.
    EXPECT_EQ(call("ROUND", 2.5, 0).width(), 0);
}

TEST_F(TextFunctions, DatesReadInTheSetFormat) {
    EXPECT_EQ(call("CTOD", "29/02/2024").date(), Date::fromYmd(2024, 2, 29));
    EXPECT_EQ(call("CTOD", "1/2/2024").date(), Date::fromYmd(2024, 2, 1));
    // A well-formed text that names no real day reads as the empty date, as a blank one does; it
    // is not an error.
    EXPECT_TRUE(call("CTOD", "31/02/2024").date().empty());
    EXPECT_TRUE(call("CTOD", "  /  /    ").date().empty());
    rt.sets[SET_DATEFORMAT] = "dd/mm/yy";
    // The epoch is the first year of the hundred that two digits can mean: from 1950, "50" is 1950
    // while "49" falls at the far end, 2049.
    rt.sets[SET_EPOCH] = 1950;
    EXPECT_EQ(call("CTOD", "01/01/49").date(), Date::fromYmd(2049, 1, 1));
    EXPECT_EQ(call("CTOD", "01/01/50").date(), Date::fromYmd(1950, 1, 1));
    // The answer is the state before the call, and the setting lives in the date format itself:
    // turning the century on or off rewrites the year part. Each answer below therefore reflects
    // the call before it.
    EXPECT_FALSE(call("__SETCENTURY", true).logical());
    EXPECT_EQ(rt.sets[SET_DATEFORMAT].text().str(), "dd/mm/yyyy");
    EXPECT_TRUE(call("__SETCENTURY", "OFF").logical()); // SET CENTURY OFF hands over the word
    EXPECT_EQ(rt.sets[SET_DATEFORMAT].text().str(), "dd/mm/yy");
    EXPECT_FALSE(call("__SETCENTURY", "on").logical());
    EXPECT_EQ(rt.sets[SET_DATEFORMAT].text().str(), "dd/mm/yyyy");
    EXPECT_EQ(call("STOD", "20240230").date(), Date{});
}

TEST_F(TextFunctions, SetAndSetKey) {
    // SET answers the old value, here the default of 2, so the new one has to be read from the
    // sets.
    EXPECT_EQ(call("SET", SET_DECIMALS, 4).integer(), 2);
    EXPECT_EQ(rt.sets.decimals(), 4);
    call("SET", SET_DELETED, "ON");
    EXPECT_TRUE(rt.sets.deleted());
    call("SET", SET_DECIMALS, "x"); // a wrong type leaves it
    EXPECT_EQ(rt.sets.decimals(), 4);
    int ran = 0;
    // The block counts its runs in a local by reference, so it must not be run after this test
    // returns; the test removes it from the key at the end.
    Block action = Block::native([&](Args) {
        ++ran;
        return Value();
    });
    // SETKEY answers the action the key had before, which is NIL the first time. Called without an
    // action, as next, it only reads and leaves the block in place.
    EXPECT_TRUE(call("SETKEY", -1, action).isNil());
    EXPECT_TRUE(call("SETKEY", -1).isBlock());
    // The check runs the key's block and answers whether there was one.
    EXPECT_TRUE(call("HB_SETKEYCHECK", -1).logical());
    EXPECT_EQ(ran, 1);
    // An explicit NIL removes the action, unlike leaving the argument out.
    call("SETKEY", -1, Value());
    EXPECT_FALSE(call("HB_SETKEYCHECK", -1).logical());
}

TEST_F(TextFunctions, AbsurdSizesAreErrors) {
    EXPECT_THROW(call("SPACE", 1e12), Break);
    // The size that counts is that of the result: 1e10 copies of two bytes would be 20 GB, though
    // the text itself is tiny.
    EXPECT_THROW(call("REPLICATE", "ab", 1e10), Break);
    EXPECT_EQ(text("SPACE", -3), "");
}

} // namespace
