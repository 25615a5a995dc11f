// The error handler installed by ERRORSYS: what it absorbs, the files it leaves, its three modes,
// the report with passwords masked, and its state restored on every way out.
#include "scratch_core.h"

#include <regex>

using namespace xb;

namespace {

// The main window as the error system sees it: an object with a live handle.
class MainWindow final : public Object {
public:
    // The number belongs to no window the tests create; defineClass in the fixture below makes the
    // field readable from script code as hWnd.
    Field<long long> hWnd = 7;
};

struct ErrorSystem : coretest::ScratchCore {
    Value reportAnswer = Value(1);
    // The switch is sampled while the stop box is up, because the handler has turned it back on by
    // the time the expression returns.
    std::vector<Value> timerSwitchWhileShown;
    ErrorSystem() {
        standIn("MSGSTOP", [this](Args) {
            timerSwitchWhileShown.push_back(run("oVx:lRunTimer"));
            return Value(true);
        });
        standIn("ERRORREPORTDLG", [this](Args) { return reportAnswer; });
        core.runtime.defineClass<MainWindow>("TSTANDINWINDOW").member("hWnd", &MainWindow::hWnd);
        run("ERRORSYS()");
        // Starts as true, so that a false seen inside the box can only come from the handler.
        run("oVx:lRunTimer := .T.");
    }
    // ERRORDIALOG called as the error block calls it.
    Value dialog(ErrorInfo info) {
        // A named local, because Args is given its address and the value must live until the call
        // returns.
        Value error(ErrorObject::from(info));
        return core.runtime.call("ERRORDIALOG", Args(&error, 1));
    }
    // Evaluates and reports what came of it: a value, a break, or the end of the process.
    std::string outcome(const std::string& expression) {
        // Quit is not stopped by the recover inside evaluate. It arrives here as a C++ exception,
        // and uncaught it would fail the test instead of giving a result to compare.
        try {
            coretest::Outcome o = coretest::evaluate(expression);
            return o.ok ? "value" : "break";
        } catch (const Quit& q) {
            return "quit " + std::to_string(q.exitCode());
        }
    }
};

TEST_F(ErrorSystem, ZeroDivisionIsZeroAndLeavesNothing) {
    EXPECT_EQ(run("10 / 0").number(), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(files("TEMP", "ERRORSYS").empty());
}

// Silence concerns the boxes only: the expression still breaks, both log folders are made and the
// message is kept in cMsgError.
TEST_F(ErrorSystem, SilentModeLeavesOnlyTheStackFile) {
    run("oVx:lCallar := .T.");
    EXPECT_EQ(outcome("nNoExiste + 1"), "break");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(files("TEMP", "ERRORSYS").size(), 1u);
    EXPECT_TRUE(files("temp", "Error.log").empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "ERRORLOG"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "ERRORLOG_UP"));
    // The expression spells the name nNoExiste, but the message carries it in capitals, so the
    // search does too.
    EXPECT_NE(run("oVx:cMsgError").text().find("NNOEXISTE"), std::string::npos);
}

TEST_F(ErrorSystem, DefaultModeShowsOneStopBoxAndBreaksWithTimersBack) {
    run("oVx:cExeRev := '7.1'");
    EXPECT_EQ(outcome("nNoExiste + 1"), "break");
    auto boxes = callsOf("MSGSTOP");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].args[0].text().find("La variable no existe: NNOEXISTE"), std::string::npos);
    EXPECT_EQ(boxes[0].args[1].text(), " Error ReZuz32 Revisión: 7.1"_t);
    EXPECT_FALSE(timerSwitchWhileShown.at(0).logical());
    EXPECT_TRUE(run("oVx:lRunTimer").logical());
    EXPECT_TRUE(files("temp", "Error.log").empty());
    EXPECT_TRUE(callsOf("ERRORREPORTDLG").empty());
    EXPECT_EQ(outcome("nOtraMas"), "break") << "the handler is not left marked as running";
}

TEST_F(ErrorSystem, FullReportMasksPasswordsAndQuitEndsTheProcess) {
    run("oVx:lBotar := .T.");
    run("oVx:cPass_ := 'Secreto99'");
    // The third element of the row is the password that must not reach the report.
    run("oVx:aDsn := {{'DATOS', 'root', 'OtraClave7', 'MYSQL'}}");
    // This value stands in no setting, so only the variable's name can give it away as a password.
    core.runtime.declarePrivate(core.runtime.symbol("cClave"), Value("Tercera3"));
    // The reverse case: the name suggests no password, but the value equals the one in aDsn, so it
    // must be masked by value.
    core.runtime.declarePrivate(core.runtime.symbol("cUsuario"), Value("OtraClave7"));
    core.runtime.declarePrivate(core.runtime.symbol("cNombre"), Value("Ana"));
    EXPECT_EQ(outcome("nNoExiste + 1"), "quit 1");
    EXPECT_EQ(core.runtime.exitCode, 1);
    auto dialog = callsOf("ERRORREPORTDLG");
    ASSERT_EQ(dialog.size(), 1u);
    EXPECT_TRUE(dialog[0].args[2].logical()) << "a missing variable may be retried";
    EXPECT_FALSE(dialog[0].args[3].logical());
    // The fifth argument holds three captions and then the buttons, each a pair of caption and
    // answer number.
    Array texts = dialog[0].args[4].array();
    EXPECT_EQ(texts[0].text(), "VxXbase ");
    EXPECT_EQ(texts[1].text(), "&Stack List");
    EXPECT_EQ(texts[2].text(), "See Error.log file");
    Array buttons = texts[3].array();
    ASSERT_EQ(buttons.size(), 2u) << "Quit and Retry, Quit on the left";
    EXPECT_EQ(buttons[0].array()[0].text(), "&Quit");
    EXPECT_EQ(buttons[1].array()[0].text(), "&Retry");
    EXPECT_EQ(buttons[1].array()[1].integer(), 2);

    std::string log = read(folder / "TEMP" / "Error.log");
    for (const char* section :
         {"Application\r\n===========", "Stack Calls", "System\r\n======", "Variables in use", "Linked RDDs",
          "DataBases in use", "Classes in use:\r\n===============\r\n", "Memory Analysis",
          "   Error description: Error BASE/1003  La variable no existe"})
        EXPECT_NE(log.find(section), std::string::npos) << section;
    // The program's word size and its size grouped in thousands, and the memory the process uses.
    EXPECT_TRUE(std::regex_search(log, std::regex("   Path and name: [^\r]+ \\((32|64) bits\\)\r\n"
                                                  "   Size: [1-9][0-9]{0,2}(,[0-9]{3})* bytes\r\n")))
        << log.substr(0, 400);
    // These counts are matched as plain digits, and the first may not be 0, so a measurement of
    // zero fails.
    EXPECT_TRUE(std::regex_search(log, std::regex("      Actual  Value: [1-9][0-9]* bytes\r\n"
                                                  "      Highest Value: [1-9][0-9]* bytes")));
    EXPECT_NE(log.find("\"Ana\""), std::string::npos) << "other values are dumped";
    for (const char* secret : {"Secreto99", "OtraClave7", "Tercera3"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    // Shows that the secrets were replaced, and are not missing merely because their variables
    // were left out of the dump.
    EXPECT_NE(log.find("\"********\""), std::string::npos);
    EXPECT_EQ(read(files("TEMP", "FILE").at(0)), log) << "the dated file holds the same report";
    EXPECT_TRUE(run("oVx:lRunTimer").logical());
}

TEST_F(ErrorSystem, RetryAndDefaultAnswerTheRuntime) {
    run("oVx:lBotar := .T.");
    ErrorInfo busy;
    busy.genCode = EG_WRITE;
    busy.canDefault = true;
    // Only Quit and Default are offered here, yet Default answers 3: the number belongs to the
    // button, not to its position.
    reportAnswer = Value(3);
    EXPECT_FALSE(dialog(busy).logical()) << "Default: the runtime takes the operation's default";
    busy.canRetry = true;
    dialog(busy);
    // Reads the captions of the latest dialog only, since calls from earlier errors stay in the
    // list.
    auto captions = [&] {
        std::string out;
        for (const Value& b : callsOf("ERRORREPORTDLG").back().args[4].array()[3].array().items())
            out += b.array()[0].text().str() + " ";
        return out;
    };
    EXPECT_EQ(captions(), "&Retry &Quit &Default ") << "Quit in the middle of three";
    busy.canRetry = false;
    dialog(busy);
    EXPECT_EQ(captions(), "&Quit &Default ") << "Quit on the left of two";
    reportAnswer = Value(2);
    EXPECT_EQ(outcome("nNoExiste"), "quit 1") << "Retry without a running main window ends";
    // Even with a live handle in oWnd, Retry still ends the process; the handler accepts the
    // window only from oFrameVx, set below.
    Setting<Value>("oWnd").setValue(Value(make<MainWindow>().get()));
    EXPECT_EQ(outcome("nNoExiste"), "quit 1") << "a window of oVx:oWnd is not the main window";
    Ref<MainWindow> frame = make<MainWindow>();
    Setting<Value>("oFrameVx").setValue(Value(frame.get()));
    // The first Retry finds the variable still missing and raises the error again. The second
    // dialog declares it as 5 before answering, so the next attempt succeeds and the expression
    // gives 5.
    int tries = 0;
    standIn("ERRORREPORTDLG", [&](Args) {
        if (++tries == 2) core.runtime.declarePublic(core.runtime.symbol("nNoExiste"))->value = Value(5);
        return Value(2);
    });
    EXPECT_EQ(run("nNoExiste").integer(), 5) << "Retry repeats the operation";
    EXPECT_EQ(files("TEMP", "FILE").size(), 1u) << "reports of one minute share one dated file";
}

TEST_F(ErrorSystem, AMissingVariableNamingAnOpenFormBecomesThatForm) {
    run("oVx:lCallar := .T.");
    // Each row carries a name in its second place and the form in its third; the number 42 plays
    // the form.
    standIn("GETAVXEDIT", [](Args) {
        return Value(Array{Value(Array{Value(1), Value("oClientes"), Value(42)})});
    });
    // The missing name matches oClientes regardless of case and is replaced by 42, so the sum is
    // 43.
    EXPECT_EQ(run("OCLIENTES + 1").integer(), 43);
    standIn("NETERR");
    // A failed open that has a default is absorbed too: the handler calls NETERR once and answers
    // false, without a break.
    ErrorInfo busy;
    busy.genCode = EG_OPEN;
    busy.osCode = 32;
    busy.canDefault = true;
    EXPECT_FALSE(dialog(busy).logical());
    EXPECT_EQ(callsOf("NETERR").size(), 1u);
}

TEST_F(ErrorSystem, WithoutADisplayTheReportGoesToStandardError) {
    run("oVx:lBotar := .T.");
    core.runtime.symbol("MSGSTOP")->function = nullptr;
    core.runtime.symbol("ERRORREPORTDLG")->function = nullptr;
    ::testing::internal::CaptureStderr();
    // With no dialog to answer, the error ends like Quit. The exception becomes text here, so the
    // capture of standard error is still closed on the next line.
    std::string result = outcome("nNoExiste");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, "quit 1");
    EXPECT_NE(err.find("La variable no existe: NNOEXISTE"), std::string::npos);
    EXPECT_NE(err.find("See Error.log file"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "TEMP" / "Error.log"));
}

} // namespace
