// The GET buffer, driven as the entry field drives it: focus, typing, moving, assigning.
#include "platform/xbase/get_buffer.h"
#include "platform/xbase/library/library.h"

#include <gtest/gtest.h>

using namespace xb;

namespace {

// Types keys into a GetBuffer as an entry field would and checks the text, the cursor and the
// value that reaches var. Outside the script test, which builds its GET with GETNEW, focused()
// sets var, ties it to the buffer through a get/set block and gives focus. Editing changes the
// buffer alone; var follows on Assign() and goes back on Undo().
class Get : public ::testing::Test {
protected:
    Get() {
        bindStandardLibrary(rt);
        rt.sets[SET_DATEFORMAT] = "dd/mm/yyyy";
    }
    // A GET over `var` with a picture, focused.
    Ref<GetBuffer> focused(Value initial, const char* picture = nullptr) {
        var = initial;
        auto get = make<GetBuffer>();
        // Called without arguments it reads var, with one it stores it. Every GET of a test shares
        // var, so a second focused() call replaces the first one's value.
        get->block = Block::native([this](Args args) {
            if (args.count() > 0) var = args[0];
            return var;
        });
        if (picture) get->picture = Value(picture);
        get->SetFocus();
        return get;
    }
    Runtime rt;
    Value var;
};

TEST_F(Get, TextInsertOverstrikeAndTypeOut) {
    auto g = focused("abc  ");
    EXPECT_EQ(g->pos(), 1);
    g->OverStrike("xy");
    EXPECT_EQ(g->buffer().str(), "xyc  ");
    EXPECT_EQ(g->pos(), 3);
    // The width stays at 5: the inserted Z pushes c right and one trailing blank drops off.
    g->Insert("Z");
    EXPECT_EQ(g->buffer().str(), "xyZc ");
    g->BackSpace();
    EXPECT_EQ(g->buffer().str(), "xyc  ");
    // End() stops after the last non-blank, at 4, so the next two keys fill columns 4 and 5 and
    // leave no room.
    g->End();
    EXPECT_EQ(g->pos(), 4);
    g->OverStrike("12");
    EXPECT_TRUE(g->typeOut());
    EXPECT_EQ(g->buffer().str(), "xyc12");
    g->Assign();
    EXPECT_EQ(var.text().str(), "xyc12");
    // Undo returns to the value held at focus, even after Assign has stored another.
    g->Undo();
    EXPECT_EQ(var.text().str(), "abc  ");
    EXPECT_EQ(g->buffer().str(), "abc  ");
}

TEST_F(Get, NumberClearsOnFirstKeyAndJumpsToTheDecimals) {
    auto g = focused(Value::number(12.5, 0, 2), "9999.99");
    EXPECT_EQ(g->buffer().str(), "  12.50");
    EXPECT_EQ(g->decPos(), 5);
    g->OverStrike("3");
    EXPECT_EQ(g->buffer().str(), "3   .  ");
    // The point right-aligns the whole part, fills the decimals with zeros and moves to column 6,
    // one past decPos().
    g->OverStrike(".");
    EXPECT_EQ(g->buffer().str(), "   3.00");
    EXPECT_EQ(g->pos(), 6);
    g->OverStrike("25");
    EXPECT_EQ(g->buffer().str(), "   3.25");
    g->Assign();
    EXPECT_DOUBLE_EQ(var.number(), 3.25);
    EXPECT_EQ(var.decimals(), 2);
    g->Home();
    g->OverStrike("x");
    EXPECT_TRUE(g->rejected());
}

TEST_F(Get, NegativeNumbersAndNumbersWithoutPicture) {
    auto g = focused(Value(0), "9999");
    g->OverStrike("-5");
    EXPECT_EQ(g->buffer().str(), "-5  ");
    EXPECT_DOUBLE_EQ(g->UnTransform().number(), -5);
    auto h = focused(Value::integer(42, 5));
    EXPECT_EQ(h->buffer().str(), "   42");
    h->End();
    h->OverStrike("7");
    EXPECT_TRUE(h->typeOut());
}

TEST_F(Get, DatesAreCheckedBeforeAssigning) {
    auto g = focused(Date{});
    EXPECT_EQ(g->buffer().str(), "  /  /    ");
    g->OverStrike("31022024");
    EXPECT_EQ(g->buffer().str(), "31/02/2024");
    EXPECT_TRUE(g->badDate());
    g->Assign();
    EXPECT_TRUE(var.date().empty());
    // Only the day is retyped: 29/02/2024 exists because 2024 is a leap year.
    g->Home();
    g->OverStrike("29");
    EXPECT_FALSE(g->badDate());
    g->Assign();
    EXPECT_EQ(var.date(), Date::fromYmd(2024, 2, 29));
}

TEST_F(Get, LiteralsAreSkippedAndLeftOut) {
    auto g = focused("5551234", "@R 999-9999");
    EXPECT_EQ(g->buffer().str(), "555-1234");
    // From column 1 three moves end at 5, because the dash at 4 is skipped.
    g->Right();
    g->Right();
    g->Right();
    EXPECT_EQ(g->pos(), 5);
    g->OverStrike("0");
    EXPECT_EQ(g->UnTransform().text().str(), "5550234");
    auto u = focused("abc", "@!");
    u->OverStrike("q");
    EXPECT_EQ(u->buffer().str(), "QBC");
}

TEST_F(Get, LogicalsAndClearOnFirstKey) {
    auto g = focused(false, "Y");
    EXPECT_EQ(g->buffer().str(), "N");
    g->OverStrike("s");
    EXPECT_TRUE(g->UnTransform().logical());
    // @K makes the first key clear the text; without it the tail stays, as in the first test.
    auto k = focused("hello", "@K");
    k->OverStrike("j");
    EXPECT_EQ(k->buffer().str(), "j    ");
}

TEST_F(Get, ScriptsReachTheGetClass) {
    var = "ab";
    Block b = Block::native([this](Args args) {
        if (args.count() > 0) var = args[0];
        return var;
    });
    std::vector<Value> args{Value(1), Value(2), Value(b), Value("cVar"), Value("@!")};
    Value get = rt.call("GETNEW", Args(args));
    ASSERT_TRUE(get.isObject());
    rt.send(get, "SetFocus");
    std::vector<Value> typed{Value("z")};
    rt.send(get, "OverStrike", Args(typed));
    rt.send(get, "Assign");
    // The b was never typed: @! also raises the text that was already there.
    EXPECT_EQ(var.text().str(), "ZB");
    EXPECT_EQ(rt.send(get, "pos").integer(), 2);
    EXPECT_EQ(rt.send(get, "ClassName").text().str(), "GET");
}

} // namespace
