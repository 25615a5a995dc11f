// The band report in a program without the window classes: the kit's report dialogs (its module
// "prev32.dll") are not there, so the report says so and prints nothing.
#include "core/core.h"
#include "output/output.h"
#include "platform/host/path.h"
#include "platform/xbase/block.h"
#include "platform/xbase/library/library.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

using namespace xb;
namespace fs = std::filesystem;

TEST(ReportWithoutDialogs, SaysSoAndPrintsNothing) {
    const fs::path previous = fs::current_path();
    const fs::path folder =
        fs::temp_directory_path() / ("brivant-report-" + std::to_string(std::random_device()()));
    fs::create_directories(folder);
    {
        // The inner block ends the runtime and every value made in it before the folder is checked
        // and removed.
        Runtime rt;
        bindStandardLibrary(rt);
        core::bindCore(rt);
        output::bindOutput(rt);
        host::enterInstallationFolder(fs::canonical(folder).string());
        // Only the last of the eleven parameters is given: the file name that must not exist in
        // the folder afterwards.
        std::vector<Value> args(11);
        args[10] = Value(Text("sin.txt"));
        Value report = rt.send(rt.call("TREPORT", Args()), "New", Args(args));
        ASSERT_TRUE(report.isObject());
        std::vector<Value> column(13);
        column[2] = Value(Array{Value(Block::native([](Args) { return Value(Text("dato")); }))});
        column[12] = report;
        Value made = rt.send(rt.call("TRCOLUMN", Args()), "New", Args(column));
        rt.send(report, "AddColumn", Args(&made, 1));
        int rows = 0;
        // The second block is the loop condition: it would be true for three records and false at
        // the fourth, so a report that did run would still end. As it counts its own calls, `rows`
        // at 0 shows it was never evaluated.
        std::vector<Value> activate{Value(),
                                    Value(Block::native([&rows](Args) { return Value(rows++ < 3); }))};
        testing::internal::CaptureStderr();
        rt.send(report, "Activate", Args(activate));
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find("Prev32.dll not found"), std::string::npos) << told;
        EXPECT_EQ(rt.send(report, "nPage").integer(), 0);
        EXPECT_EQ(rows, 0) << "no record was read";
        report = Value();
        made = Value();
    }
    EXPECT_FALSE(fs::exists(folder / "sin.txt"));
    // Leaves the temporary folder before removing it; the error code keeps a failed removal from
    // throwing.
    host::enterInstallationFolder(previous.string());
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
