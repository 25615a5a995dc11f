// The message boxes as the kit will receive them, the log file MENSAJEERR leaves, and the timers
// it keeps paused while its box is open.
#include "scratch_core.h"

using namespace xb;

namespace {

struct Messages : coretest::ScratchCore {
    std::vector<Value> timerSwitchWhileShown;
    Messages() {
        for (const char* box : {"MSGINFO", "MSGYESNO", "MSGNOYES", "MSGALERT", "MSGSTOP"})
            standIn(box, [this](Args) {
                timerSwitchWhileShown.push_back(run("oVx:lRunTimer"));
                return Value(true);
            });
        standIn("EJECUTAR", [](Args) { return Value("routed"); });
        standIn("METERDIALOG", [](Args) { return Value(true); });
        standIn("SYSREFRESH");
    }
    // The index counts recorded calls of all functions, not boxes alone, so it fits only while
    // nothing but boxes has been called. at() throws when there is no such call, which fails the
    // test.
    std::string boxText(std::size_t i = 0) { return calls.at(i).args.at(0).text().str(); }
    std::string boxTitle(std::size_t i = 0) { return calls.at(i).args.at(1).text().str(); }
};

TEST_F(Messages, ErrorBoxShowsTextAndStackPausesTimersAndLeavesALog) {
    run("oVx:lRunTimer := .T.");
    run("oVx:cVxXbaseLine := 'VENTAS:MAIN(12)'");
    // The third argument is the condition: .F. shows the box and is also the answer.
    EXPECT_FALSE(run("MENSAJEERR('Falta el cliente', 'Ventas', .F.)").logical());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "MSGINFO");
    EXPECT_EQ(boxText().rfind("Falta el cliente\r\n", 0), 0u);
    EXPECT_NE(boxText().find("Called from "), std::string::npos)
        << "the stack is shown while never switched off";
    EXPECT_EQ(boxTitle(), "Ventas");
    EXPECT_FALSE(timerSwitchWhileShown.at(0).logical());
    EXPECT_TRUE(run("oVx:lRunTimer").logical()) << "restored after the box";

    auto logs = files("TEMP", "MensajeErr");
    ASSERT_EQ(logs.size(), 1u);
    std::string log = read(logs[0]);
    EXPECT_EQ(log.rfind("Falta el cliente\r\n", 0), 0u);
    EXPECT_NE(log.find("\r\nVENTAS:MAIN(12)"), std::string::npos);
}

TEST_F(Messages, ErrorBoxConvertsItsTextAndFollowsTheSwitches) {
    // With this switch off the box holds the bare message, so it can be compared whole.
    // lMsgSayProce brings the stack back further down, and lMsgOff sends the message to EJECUTAR,
    // leaving the MSGINFO count at 3.
    run("oVx:lMsgErrGetProce := .F.");
    EXPECT_TRUE(run("MENSAJEERR(123)").logical()) << "no condition: shown, and .T.";
    EXPECT_EQ(boxText(), "123");
    EXPECT_EQ(boxTitle(), "Advertencia");
    run("oVx:cTitleMsg := 'Aviso'");
    run("MENSAJEERR(NIL)");
    EXPECT_EQ(boxText(1), "NIL");
    EXPECT_EQ(boxTitle(1), "Aviso");
    run("oVx:lMsgSayProce := .T.");
    run("MENSAJEERR('con pila')");
    EXPECT_NE(boxText(2).find("con pila\r\n   Called from "), std::string::npos);

    run("oVx:lMsgOff := .T.");
    EXPECT_EQ(run("MENSAJEERR('a otro sitio', 'T')").text(), "routed");
    auto routed = callsOf("EJECUTAR");
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0].args[0].text(), "MSGOFF");
    EXPECT_EQ(callsOf("MSGINFO").size(), 3u);
}

TEST_F(Messages, WithoutATempFolderTheBoxStillShows) {
    // The log now has no folder to go to, and that must not keep the message from the user.
    std::filesystem::remove_all(folder / "TEMP");
    run("MENSAJEERR('sin carpeta')");
    EXPECT_EQ(callsOf("MSGINFO").size(), 1u);
}

TEST_F(Messages, TheSmallBoxes) {
    EXPECT_FALSE(run("MENSAJEINFO('x', 'T')").logical());
    EXPECT_TRUE(run("MENSAJEINFO('y', 'T', .T.)").logical());
    EXPECT_EQ(callsOf("MSGINFO").size(), 1u) << "shown only while its condition is false";
    run("MENSAJESN('¿Seguir?', 'Pregunta')");
    run("MENSAJENS('¿Borrar?', 'Pregunta')");
    run("VXMSGALERT('Cuidado', 'Alerta')");
    EXPECT_EQ(callsOf("MSGYESNO").at(0).args[0].text(), "¿Seguir?"_t);
    EXPECT_EQ(callsOf("MSGNOYES").size(), 1u);
    EXPECT_EQ(callsOf("MSGALERT").at(0).args[1].text(), "Alerta");

    // Emptying the record lets boxText and boxTitle count from 0 again.
    calls.clear();
    EXPECT_FALSE(run("VACIO('', 'Cliente')").logical());
    EXPECT_EQ(boxText(), "Advertencia");
    EXPECT_EQ(boxTitle(), "Cliente");
    run("MUESTRA({1, 'dos'}, 'Lista')");
    // MUESTRA puts a line break before each element, the first included, while APRINT puts a space
    // after each, the last included.
    EXPECT_EQ(boxText(1), "\r\n1\r\ndos");
    EXPECT_EQ(run("APRINT({'a', 2})").text(), "a 2 ");
    EXPECT_EQ(boxTitle(2), "Modo Debug (Activado)");

    EXPECT_TRUE(run("MSGMETER({|| NIL})").logical()) << "the dialog's answer: cancelled";
    auto meter = callsOf("METERDIALOG").at(0);
    EXPECT_EQ(meter.args[1].text(), "Procesando");
    EXPECT_EQ(meter.args[2].text(), "Espera...");
    EXPECT_EQ(meter.args[3].text(), " &Cancelar ");
    EXPECT_TRUE(run("VXWAIT()").logical());
    EXPECT_EQ(callsOf("SYSREFRESH").size(), 1u);
}

} // namespace
