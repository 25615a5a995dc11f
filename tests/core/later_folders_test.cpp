// The calls that the core library makes by name to the script runner (EJECUTAR), the data layer
// (SQLGET) and the message boxes (MENSAJEERR, MSGINFO): what is passed and what is done with the
// answer. Stand-ins defined here record each call, as the real functions will receive it.
#include "core/settings.h"
#include "core_fixture.h"

#include <gtest/gtest.h>
#include <map>

using namespace xb;

namespace {

// Puts recorders in place of the script runner, the data layer and the message boxes, evaluates
// expressions through the core, and checks both the answer and the arguments that were passed out.
// A test prepares scriptAnswers or sqlAnswer, calls run, then reads calls, which grows in call
// order until the test clears it. Each test gets a new fixture, so answers and recorded calls do
// not carry over.
struct Call {
    std::string function;
    std::vector<Value> args;
};

struct LaterFolders : ::testing::Test {
    coretest::CoreRuntime core;
    std::vector<Call> calls;
    std::map<std::string, Value> scriptAnswers; // by script name
    Value sqlAnswer;

    // The lambda stores each call before it works out the answer, so the record is complete
    // whatever is answered. The two message boxes fall through to .T.
    LaterFolders() {
        auto record = [this](const char* name) {
            return [this, name](Args args) {
                calls.push_back(Call{name, std::vector<Value>(args.begin(), args.end())});
                if (std::string(name) == "EJECUTAR") {
                    std::string script = args[0].text().str();
                    if (script == "VXFECHASRV") core::cFechaDb.setValue(Value("2024-02-03"));
                    if (script == "VXFECHASRV") core::cTimeDb.setValue(Value("10:11:12"));
                    // For a script with no prepared answer, operator[] inserts an empty Value and
                    // that is what the caller gets.
                    return scriptAnswers[script];
                }
                if (std::string(name) == "SQLGET") return sqlAnswer;
                return Value(true);
            };
        };
        core.runtime.addFunction("EJECUTAR", record("EJECUTAR"));
        core.runtime.addFunction("SQLGET", record("SQLGET"));
        core.runtime.addFunction("MENSAJEERR", record("MENSAJEERR"));
        core.runtime.addFunction("MSGINFO", record("MSGINFO"));
    }

    // A failed expression marks the test as failed without stopping it. Expressions that are meant
    // to fail go to coretest::evaluate instead.
    Value run(const std::string& expression) {
        coretest::Outcome o = coretest::evaluate(expression);
        EXPECT_TRUE(o.ok) << expression << ": " << o.description.toUtf8();
        return o.value;
    }
    static Date ymd(int y, int m, int d) { return Date::fromYmd(y, m, d); }
};

TEST_F(LaterFolders, WorkingDateComesFromTheServerOnlyWhenAskedOrConfigured) {
    run("oVx:dFecha := 0d20240710");
    EXPECT_EQ(run("VXFECHA()").date(), ymd(2024, 7, 10));
    EXPECT_TRUE(calls.empty());

    scriptAnswers["VXFECHASRV"] = Value(ymd(2024, 1, 2));
    EXPECT_EQ(run("VXFECHA(.T.)").date(), ymd(2024, 1, 2));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0].text(), "VXFECHASRV");

    // No date back: the text the script left in oVx, and failing that today.
    run("oVx:lDateSrv := .T.");
    scriptAnswers["VXFECHASRV"] = Value();
    EXPECT_EQ(run("VXFECHA()").date(), ymd(2024, 2, 3));
    // The text is emptied first, so 2024-02-03 can only come from the script having run again.
    run("oVx:cFechaDb := ''");
    core::cFechaDb.setValue(Value(""));
    EXPECT_EQ(run("VXFECHABD()").text(), "2024-02-03");
    EXPECT_EQ(run("VXHORABD()").text(), "10:11:12");

    scriptAnswers["VXTIMESRV"] = Value("08:09:10");
    EXPECT_EQ(run("VXHORA()").text(), "08:09:10");
    scriptAnswers["VXTIMESRV"] = Value();
    EXPECT_EQ(run("VXHORA()").text().size(), 8u); // the local clock
}

TEST_F(LaterFolders, LatestMonthOfATableGoesThroughOneQueryWithPlainNames) {
    // The day is dropped: 17 March gives 1 March for the first-day function, and further down 17
    // February 2024 gives 29 February, a leap year.
    sqlAnswer = Value(ymd(2024, 3, 17));
    EXPECT_EQ(run("TABLAFCHINIMES()").date(), ymd(2024, 3, 1));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "SQLGET");
    EXPECT_EQ(calls[0].args[0].text(), "VXCBTE");
    EXPECT_EQ(calls[0].args[1].text(), "MAX(CBT_FECHA)");
    EXPECT_EQ(calls[0].args[2].text(), "");

    sqlAnswer = Value("2024-02-17"); // a server date text
    EXPECT_EQ(run("TABLAFCHFINMES('FACTURAS', 'FAC_FECHA', \"FAC_TIPO = 'A'\")").date(), ymd(2024, 2, 29));
    EXPECT_EQ(calls[1].args[1].text(), "MAX(FAC_FECHA)");
    EXPECT_EQ(calls[1].args[2].text(), "FAC_TIPO = 'A'");

    sqlAnswer = Value(); // an empty table
    EXPECT_TRUE(run("TABLAFCHFINMES()").date().empty());

    // A name that would change the statement is refused before any query.
    calls.clear();
    // The first name carries a second statement and the other closes the MAX( bracket early. Both
    // end in an argument error, and the emptied calls shows that neither SQLGET nor a box was
    // reached.
    for (const char* bad : {"TABLAFCHINIMES('VXCBTE; DROP TABLE VXCBTE')",
                            "TABLAFCHINIMES('VXCBTE', 'CBT_FECHA) FROM X --')"}) {
        EXPECT_EQ(coretest::evaluate(bad).genCode, EG_ARG) << bad;
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(LaterFolders, WorkingDaysAreTheScriptsAndTheOtherDaysTheRest) {
    scriptAnswers["VXDIARIO_HABIL"] = Value(22);
    EXPECT_EQ(run("VXDIARIO_HABIL(0d20240101, 0d20240131, 'S', 5)").integer(), 22);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 5u);
    EXPECT_EQ(calls[0].args[1].date(), ymd(2024, 1, 1));
    EXPECT_EQ(calls[0].args[2].date(), ymd(2024, 1, 31));
    EXPECT_EQ(calls[0].args[3].text(), "S");
    EXPECT_EQ(calls[0].args[4].integer(), 5);
    // 1 to 31 January is 31 days with both ends counted; less the script's 22 working days, 9 are
    // left.
    EXPECT_EQ(run("VXDIARIO_NOHABIL(0d20240101, 0d20240131)").integer(), 9);

    // Defaults: the working month.
    run("oVx:dFecha := 0d20240215");
    run("VXDIARIO_HABIL()");
    EXPECT_EQ(calls.back().args[1].date(), ymd(2024, 2, 1));
    EXPECT_EQ(calls.back().args[2].date(), ymd(2024, 2, 29));
    scriptAnswers["VXDIARIO_HABIL"] = Value("no es un número");
    EXPECT_EQ(run("VXDIARIO_HABIL()").integer(), 0);
}

TEST_F(LaterFolders, EasterRefusesEarlyYearsWithAnInformationBox) {
    EXPECT_TRUE(run("PASCUA(1500)").date().empty());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "MSGINFO");
    EXPECT_NE(calls[0].args[0].text().find("1500"), Text::npos);
    // 1583 is still refused while 1584 below gets its date without a further box, so the limit
    // lies between them.
    EXPECT_EQ(run("LEN(PASCUA(1583, .T.))").integer(), 0);
    EXPECT_TRUE(run("SEMANASANTA(1200)").date().empty());
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(run("PASCUA(1584)").date(), ymd(1584, 4, 1));
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(LaterFolders, TwelveHourCheckShowsEveryFaultOnItsOwnLine) {
    struct Case {
        const char* expression;
        const char* shown; // "" when no box
    };
    // 60 passes as a minute, and so does a small letter at the end. An empty text is accepted
    // unless the second argument is .F.; then all three parts are reported.
    const Case cases[] = {
        {"VALHORA_AP('01:05P')", ""},
        {"VALHORA_AP('12:60a')", ""},
        {"VALHORA_AP('')", ""},
        {"VALHORA_AP('13:05P')", "Hora [13] Inválida, Indique: 00 hasta 12"},
        // The minutes of "hh:mmA" are checked although there is no second ":".
        {"VALHORA_AP('01:75P')", "Minuto [75] Inválido, Indique: 00 hasta 60"},
        {"VALHORA_AP('01:05:X')", "Horario Debe ser: [A] o [P] "},
        {"VALHORA_AP('ab:cdX')", "Hora [ab] Inválida, Indique: 00 hasta 12\r\nMinuto [cd] Inválido, Indique: "
                                 "00 hasta 60\r\nHorario Debe ser: [A] o [P] "},
        {"VALHORA_AP('', .F.)", "Hora [] Inválida, Indique: 00 hasta 12\r\nMinuto [] Inválido, Indique: 00 "
                                "hasta 60\r\nHorario Debe ser: [A] o [P] "},
    };
    for (const Case& c : cases) {
        calls.clear();
        // The check answers .T. even when it finds faults, so only the box tells a good hour from
        // a bad one.
        EXPECT_TRUE(run(c.expression).logical()) << c.expression;
        if (*c.shown == '\0') {
            EXPECT_TRUE(calls.empty()) << c.expression;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << c.expression;
        EXPECT_EQ(calls[0].function, "MENSAJEERR");
        EXPECT_EQ(calls[0].args[0].text().toUtf8(), c.shown) << c.expression;
        EXPECT_EQ(calls[0].args[1].text().toUtf8(), "Hora Inválida");
    }
}

TEST_F(LaterFolders, SettingsObjectsHandTheirScriptMessagesToTheScripts) {
    run("oVx:Inspect()");
    run("TParam():New():Save()");
    run("TParam():New():Restore()");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].args[0].text(), "INSPECT");
    // oVx must arrive as the very object the runtime holds. The TPARAM objects are made inside
    // their expressions, so the test has only their class name to compare.
    EXPECT_TRUE(identical(calls[0].args[1], core.oVx));
    EXPECT_EQ(calls[1].args[0].text(), "TPARAM_SAVE");
    EXPECT_EQ(calls[1].args[1].object()->className(), "TPARAM");
    EXPECT_EQ(calls[2].args[0].text(), "TPARAM_REST");
}

} // namespace

TEST_F(LaterFolders, AMissingDataSourceShowsTheFileWithItsPasswordsMasked) {
    run("MEMOWRIT(\"DSNMASK.INI\", \"[uno]\" + CHR(13) + CHR(10) + \"PASSWORD=:secreto\" + CHR(13) + CHR(10) "
        "+ "
        "\"//PWD = otro\" + CHR(13) + CHR(10) + \"SERVERNAME=db1\")");
    // The file's one section is [uno], so NADA names a configuration that is not there.
    run("oVx:cDsnConfig := \"NADA\"");
    run("LOADDSN(\"DSNMASK.INI\")");
    run("FERASE(\"DSNMASK.INI\")");
    bool shown = false;
    // Every error box is searched for both passwords. The one with the server name proves that the
    // file's text was displayed; without it, a run that showed no box at all would pass.
    for (const Call& c : calls) {
        if (c.function != "MENSAJEERR") continue;
        Text text = c.args[0].text();
        EXPECT_EQ(text.find("secreto"), Text::npos) << text.toUtf8();
        EXPECT_EQ(text.find("otro"), Text::npos) << text.toUtf8();
        if (text.find("SERVERNAME=db1") != Text::npos) {
            shown = true;
            EXPECT_NE(text.find("PASSWORD=********"), Text::npos) << text.toUtf8();
        }
    }
    EXPECT_TRUE(shown);
}
