// QUIT through native frames, the exit code, and exit procedures run last registered first.
#include "platform/xbase/library/library.h"
#include "platform/xbase/runtime.h"

#include <gtest/gtest.h>

using namespace xb;

// Sets an exit code, quits from inside a nested frame and then runs three registered exit
// procedures, checking the code, the frame stack and the order.
TEST(ProgramExit, QuitCarriesTheCodeAndExitProceduresRunInReverse) {
    Runtime rt;
    bindStandardLibrary(rt);
    std::string order;
    rt.exitProcedures.push_back(Block::native([&](Args) {
        order += "first;";
        return Value();
    }));
    rt.exitProcedures.push_back(Block::native([&](Args) {
        order += "second;";
        rt.call("__QUIT", {}); // ends the remaining ones
        return Value();
    }));
    rt.exitProcedures.push_back(Block::native([&](Args) {
        order += "third;";
        return Value();
    }));
    std::vector<Value> code{Value(3)};
    // ERRORLEVEL answers the previous code, 0, while storing 3.
    EXPECT_EQ(rt.call("ERRORLEVEL", Args(code)).integer(), 0);
    std::size_t depth = rt.frames().size();
    int caught = -1;
    try {
        CallScope outer(rt.symbol("MAIN"), {}, true);
        rt.call("__QUIT", {});
    } catch (const Quit& quit) {
        caught = quit.exitCode();
    }
    EXPECT_EQ(caught, 3);
    // Unwinding through the Quit exception must also remove MAIN's frame.
    EXPECT_EQ(rt.frames().size(), depth);
    rt.runExitProcedures();
    // "first;" is missing because the second procedure quits before its turn.
    EXPECT_EQ(order, "third;second;");
    EXPECT_EQ(rt.exitCode, 3);
}
