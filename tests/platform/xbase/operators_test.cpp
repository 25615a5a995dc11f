// Operators: prefix equality, number decimals, overflow and the errors the error block may answer.
#include "platform/xbase/library/library.h"
#include "platform/xbase/operators.h"
#include "platform/xbase/runtime.h"

#include <gtest/gtest.h>

using namespace xb;

namespace {

// Applies the operators to values under a fresh Runtime and checks the results, their decimals and
// the errors raised. The operators receive no runtime as an argument, yet follow the settings and
// error block of the one built at the top of the test.
int genCodeOf(const std::function<void()>& f) {
    Value caught;
    // 0 stands for a run that raised nothing, -1 for a caught value that is no ErrorObject.
    if (recover(f, &caught)) return 0;
    auto* e = dynamic_cast<ErrorObject*>(caught.object());
    return e ? e->GenCode.get() : -1;
}

TEST(Operators, TextEqualityIsAPrefixTestUnlessExact) {
    Runtime rt;
    struct Case {
        const char *a, *b;
        bool loose, exact;
    } cases[] = {
        {"ABC", "AB", true, false},   {"AB", "ABC", false, false},   {"ABC", "", true, false},
        {"ABC  ", "ABC", true, true}, {"ABC", "ABC  ", false, true}, {"", "", true, true},
    };
    // The right operand is the prefix. Exact mode still ignores trailing blanks, so "ABC" = "ABC
    // " is false loosely but true exactly.
    for (const Case& c : cases) {
        rt.sets[SET_EXACT] = false;
        EXPECT_EQ(equal(Value(c.a), Value(c.b)), c.loose) << c.a << " = " << c.b;
        rt.sets[SET_EXACT] = true;
        EXPECT_EQ(equal(Value(c.a), Value(c.b)), c.exact) << c.a << " = " << c.b << " exact";
    }
    EXPECT_FALSE(exactEqual(Value("ABC"), Value("AB")));
}

TEST(Operators, NumbersKeepDecimalsAndOverflowToDouble) {
    Runtime rt;
    Value price = Value::number(1.5, 0, 2);
    Value qty = Value::number(3, 0, 0);
    // A product adds the decimals of its operands (2 + 2), a sum keeps the larger count.
    EXPECT_EQ(multiply(price, Value::number(0.25, 0, 2)).decimals(), 4);
    EXPECT_EQ(add(price, qty).decimals(), 2);
    EXPECT_TRUE(add(Value(2), Value(3)).isInteger());
    EXPECT_EQ(divide(Value(10), Value(4)).decimals(), 2);
    // 2^62 * 4 is 2^64, too large for a 64-bit integer but exact as a double.
    Value big = multiply(Value(static_cast<long long>(1) << 62), Value(4));
    EXPECT_FALSE(big.isInteger());
    EXPECT_DOUBLE_EQ(big.number(), 18446744073709551616.0);
    // Subtracting texts moves the left one's trailing blanks to the end.
    EXPECT_EQ(subtract(Value("AB  "), Value("CD")).text(), "ABCD  ");
    // Dates subtract to days; February 2024 has 29.
    EXPECT_EQ(subtract(Value(Date::fromYmd(2024, 3, 1)), Value(Date::fromYmd(2024, 2, 1))).integer(), 29);
}

TEST(Operators, BadOperandsAndZeroDivisorAreScriptErrors) {
    Runtime rt;
    EXPECT_EQ(genCodeOf([] { add(Value("a"), Value(1)); }), EG_ARG);
    EXPECT_EQ(genCodeOf([] { divide(Value(1), Value(0)); }), EG_ZERODIV);
    EXPECT_EQ(genCodeOf([] { compare(Value(Array{}), Value(1), "<"); }), EG_ARG);
    EXPECT_EQ(genCodeOf([] { truth(Value(1), ".AND."); }), EG_ARG);
    // An error block that substitutes: division by zero gives 0.
    rt.errorBlock = Value(Block::native([](Args) { return Value(0); }));
    EXPECT_EQ(divide(Value(1), Value(0)).integer(), 0);
}

TEST(Arrays, ScanSortAndBounds) {
    Runtime rt;
    bindStandardLibrary(rt);
    Array a{Value("pera"), Value("manzana"), Value("higo")};
    std::vector<Value> sortArgs{Value(a)};
    rt.call("ASORT", Args(sortArgs));
    // The sort is seen through `a` because the Value made from it shares its elements.
    EXPECT_EQ(a[0].text(), "higo");
    std::vector<Value> scanArgs{Value(a), Value("man")};
    EXPECT_EQ(rt.call("ASCAN", Args(scanArgs)).integer(), 2); // "=" is a prefix test
    std::vector<Value> huge{Value(1e12)};
    EXPECT_EQ(genCodeOf([&] { rt.call("ARRAY", Args(huge)); }), EG_ARG);
    std::vector<Value> nested{Value(2), Value(3)};
    Value m = rt.call("ARRAY", Args(nested));
    EXPECT_EQ(m.array()[1].array().size(), 3u);
}

} // namespace
