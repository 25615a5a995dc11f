// Numbers as the client libraries fetch them, read into values: every text reads as the standard
// library's own reading of it, to the last bit, whichever way it is read.
#include "platform/sql/column.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

sql::Column numeric(int length, int decimals) {
    sql::Column c;
    c.letter = 'N';
    c.length = length;
    c.decimals = decimals;
    return c;
}

// A whole number has no negative zero; any other reading must match to the bit.
bool sameNumber(const xb::Value& v, double expected) {
    const double got = v.number();
    return v.type() == xb::Type::Integer ? got == expected : std::memcmp(&got, &expected, sizeof got) == 0;
}

TEST(ColumnNumbers, DecimalTextsReadAsTheStandardLibraryReadsThem) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 200'000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17); // past the 15 read directly
        const int after = static_cast<int>(random() % (digits + 1));
        std::string text = random() % 2 ? "-" : "";
        for (int d = 0; d < digits; ++d) {
            if (d == digits - after) text += d == 0 ? "0." : ".";
            text += static_cast<char>('0' + random() % 10);
        }
        const double expected = std::strtod(text.c_str(), nullptr);
        for (const int decimals : {after, 31}) { // declared by the column, or counted in the text
            const xb::Value v = sql::valueOfBytes(numeric(20, decimals), text);
            ASSERT_TRUE(sameNumber(v, expected)) << text << " with decimals " << decimals;
            ASSERT_EQ(v.decimals(), after) << text;
        }
    }
}

TEST(ColumnNumbers, Shapes) {
    struct Case {
        const char* text;
        int decimals; // of the column
        int shownDecimals;
    } cases[] = {
        {"12", 0, 0},
        {"-7", 0, 0},
        {"12.50", 2, 2},
        {"-0.00", 2, 2},
        {"5.", 0, 0},
        {"1e5", 31, 0},
        {"2.5E-3", 31, 1},
        {"99999999999999999999", 0, 0},
        {"1234567890123456.5", 1, 1},
        {"+5", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        const xb::Value v = sql::valueOfBytes(numeric(12, c.decimals), c.text);
        EXPECT_EQ(v.decimals(), c.shownDecimals) << c.text;
        EXPECT_EQ(v.width(), 12) << c.text;
        double expected = 0;
        if (c.text[0] != '+') expected = std::strtod(c.text, nullptr);
        EXPECT_TRUE(sameNumber(v, expected)) << c.text;
    }
    EXPECT_TRUE(std::signbit(sql::valueOfBytes(numeric(12, 2), "-0.00").number()));
}

} // namespace
