// The console output functions, programs run from scripts and what scripts ask of the system,
// called as scripts call them.
#include "platform/xbase/library/library.h"
#include "platform/xbase/macro.h"
#include "platform/xbase/runtime.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

using namespace xb;

namespace {

// Evaluates script expressions as macros in a runtime with the standard library, then compares
// what reaches standard output, standard error, a file or the exit code. Variables and settings
// made by one eval stay for the next ones in the same test, so the order of the lines matters. A
// new Runtime is made for each test.
struct ConsoleAndSystem : ::testing::Test {
    Runtime rt;
    ConsoleAndSystem() { bindStandardLibrary(rt); }
    Value eval(const std::string& expression) {
        Value result, caught;
        // The expression is converted from UTF-8, so accented letters are single bytes inside the
        // runtime. On a script error the test is marked as failed and the result stays NIL.
        const bool ok = recover([&] { result = evaluateMacro(Text::fromUtf8(expression)); }, &caught);
        EXPECT_TRUE(ok) << expression;
        return result;
    }
    std::string out(const std::string& expression) {
        ::testing::internal::CaptureStdout();
        eval(expression);
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(ConsoleAndSystem, QuestionMarkRules) {
    // Taken from DToC so that the expected text follows the date format in force.
    const std::string date = eval("DToC(0d20240305)").text().str();
    // QOut writes its line end first, and one blank separates the values. The number 12 is padded
    // to ten columns, hence nine blanks after the a.
    EXPECT_EQ(out("QOut('a', 12, 1.50, .T., NIL, 0d20240305)"), "\na         12 1.50 .T. NIL " + date);
    EXPECT_EQ(out("QQOut('a', 'b')"), "a b");
    EXPECT_EQ(out("QOut()"), "\n");
    EXPECT_EQ(out("QQOut({1}, {|| 1}, Str(7, 3))"), "{...} {||...}   7");
    EXPECT_EQ(out("QQOut('Año')"), "Año") << "text leaves as UTF-8";
    EXPECT_EQ(out("OutStd('x', 2)"), "x          2");
    ::testing::internal::CaptureStderr();
    eval("OutErr('fallo', 1)");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "fallo          1");
}

TEST_F(ConsoleAndSystem, AlternateFileAndConsoleOff) {
    std::random_device random;
    const auto file =
        std::filesystem::temp_directory_path() / ("brivant-alt-" + std::to_string(random()) + ".txt");
    // Setting 18 switches the alternate file on and off, 19 names it and 17 controls the screen.
    // The two outputs are independent: with the screen off the text still goes to the file.
    eval("Set(18, .T.)");
    eval("Set(19, '" + file.string() + "')");
    EXPECT_EQ(out("QOut('uno', 1)"), "\nuno          1");
    eval("Set(17, .F.)");
    EXPECT_EQ(out("QOut('Año')"), "") << "SET CONSOLE OFF";
    EXPECT_EQ(out("QQOut('!')"), "");
    eval("Set(18, .F.)");
    eval("QOut('no')");
    std::ifstream in(file, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The file gets CR LF and the single byte F1 for ñ, where the screen gets a bare line feed and
    // UTF-8. It is read in binary mode so that the CR is kept.
    EXPECT_EQ(written, "\r\nuno          1\r\nA\xF1o!");
    std::filesystem::remove(file);
}

TEST_F(ConsoleAndSystem, ProgramsGetWordsAndNoShell) {
    EXPECT_EQ(eval("hb_Run('sh -c \"exit 3\"')").integer(), 3) << "quotes keep blanks inside a word";
    EXPECT_EQ(eval("hb_Run('true')").integer(), 0);
    EXPECT_EQ(eval("hb_Run('no-existe-este-programa-xyz')").integer(), -1);
    EXPECT_EQ(eval("hb_Run('')").integer(), -1);
    // What a shell would read as a second command reaches the program as its arguments.
    std::random_device random;
    const auto marker = std::filesystem::temp_directory_path() / ("brivant-run-" + std::to_string(random()));
    ::testing::internal::CaptureStdout();
    // The command is split into words and no shell sees it, so echo receives "a;", "touch" and the
    // path and prints all three.
    EXPECT_EQ(eval("hb_Run('echo a; touch " + marker.string() + "')").integer(), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "a; touch " + marker.string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
    // Unlike hb_Run, this form does not hand back the exit code.
    EXPECT_TRUE(eval("__Run('true')").isNil());
}

TEST_F(ConsoleAndSystem, SystemQuestions) {
    EXPECT_EQ(eval("OS()").text().str(), "Linux");
    EXPECT_EQ(eval("Version()").text().str().rfind("Brivant ", 0), 0u);
    EXPECT_GT(eval("Memory(0)").integer(), 0);
    EXPECT_GE(eval("Memory(101)").integer(), eval("Memory(0)").integer());
    // hb_gcAll frees a cycle that nothing else reaches.
    eval("a := {}");
    // The array now holds itself, so clearing the variable leaves one reference that counting
    // alone cannot drop.
    eval("AAdd(a, a)");
    eval("a := NIL");
    // Counted after the array is cut loose, so the collection must make the number strictly
    // smaller.
    const std::size_t before = Collector::trackedCount();
    EXPECT_TRUE(eval("hb_gcAll()").isNil());
    EXPECT_LT(Collector::trackedCount(), before);
}

} // namespace
