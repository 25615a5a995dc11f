// Numbers as text: default widths, rounding of decimal values, overflow to asterisks.
#include "platform/xbase/number_text.h"

#include <gtest/gtest.h>

using namespace xb;

// Formats each row's value with a width and decimals and compares the whole text, padding
// included, then calls the rounding function directly on two doubles.
TEST(NumberText, WidthsRoundingAndOverflow) {
    Value third(10.0 / 3);
    third.setWidth(0, 2);
    struct Case {
        Value v;
        int width, decimals;
        const char* expected;
    } cases[] = {
        {Value(5), 0, 0, "         5"},
        {third, 0, 2, "         3.33"},
        {Value(1.005), 6, 2, "  1.01"},
        {Value(2.675), 6, 2, "  2.68"},
        {Value(-0.004), 5, 2, " 0.00"},
        {Value(-1.5), 4, 0, "  -2"},
        {Value(123456), 3, 0, "***"},
        {Value(1e15), 0, 0, "    1000000000000000"},
        {Value(0.000123456), 12, 9, " 0.000123456"},
    };
    // Width 0 asks for the default: 5 takes ten columns, 3.33 thirteen (ten, the point and two
    // decimals).
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.v, c.width, c.decimals).str(), c.expected) << c.expected;
    // Negative places round left of the point.
    EXPECT_DOUBLE_EQ(roundDecimal(1234.5, -2), 1200);
    EXPECT_DOUBLE_EQ(roundDecimal(-2.5, 0), -3);
}
