// Start-up in a fresh installation folder: the settings object and its defaults, the installation
// and settings files, the data-source list, and the command line's outcomes.
#include "core/core.h"
#include "platform/dbf/bind.h"
#include "platform/host/network.h"
#include "platform/host/path.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/macro.h"
#include "platform/xbase/setting.h"
#include "script/script.h"
#include "shell/start/start_parts.h"
#include "shell/start_up.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <unistd.h>

using namespace xb;

namespace {

struct StartUp : ::testing::Test {
    Runtime rt;
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path folder;

    StartUp() {
        bindStandardLibrary(rt);
        dbf::bindDbf(rt);
        core::bindCore(rt);
        script::bindScript(rt);
        shell::bindShell(rt);
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("brivant-shell-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        folder = std::filesystem::canonical(folder);
        host::enterInstallationFolder(folder.string());
        std::filesystem::create_directories(folder / "INCLUDE");
        put("VX/ODBC.INI",
            "[VXCONFIG]\r\nTYPE=MYSQL\r\nDATABASE=vxconfig\r\n[VXDATA]\r\nDATABASE=vxdata\r\n");
    }
    ~StartUp() override {
        setSettingsObject(Ref<Object>());
        host::enterInstallationFolder(previous.string());
        std::filesystem::remove_all(folder);
    }
    void put(const std::string& relative, const std::string& bytes) {
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative, std::ios::binary) << bytes;
    }
    static Value eval(const std::string& expression) { return evaluateMacro(Text::fromUtf8(expression)); }
    static std::string text(const std::string& expression) { return eval(expression).text().toUtf8(); }
    static bool truth(const std::string& expression) {
        Value v = eval(expression);
        return v.isLogical() && v.logical();
    }
};

TEST_F(StartUp, DefaultsWithNoFilesOfTheInstallation) {
    EXPECT_EQ(shell::startUp(""), 1); // the main window needs a display
    EXPECT_TRUE(truth("oVx:lAutomatic"));
    EXPECT_EQ(text("oVx:cVxSys"), "Brivant");
    EXPECT_EQ(text("STR(oVx:nVersion, 4, 1)"), " 6.0");
    EXPECT_EQ(text("LEFT(oVx:cFileMnu, 4)"), "OPEN");
    EXPECT_TRUE(truth("oVx:cUrl_ == NIL .AND. oVx:cPass_ == NIL .AND. oVx:cLogin_ == NIL"));
    EXPECT_TRUE(truth("oVx:cPathScr == oVx:cPath + '\\SCRIPT\\'"));
    EXPECT_TRUE(truth("oVx:cPathCrp == oVx:cPath + 'CRYSTAL\\'"));
    EXPECT_TRUE(truth("oVx:cPathExe == oVx:cPath .AND. RIGHT(oVx:cPath, 1) == '\\'"));
    EXPECT_TRUE(truth("File(oVx:cExe)")) << text("oVx:cExe"); // the program's own file
    EXPECT_EQ(text("oVx:cPathHrb"), "modhrb\\");
    EXPECT_TRUE(
        truth("!oVx:lTracer .AND. !oVx:lTracerIni .AND. oVx:lNativo .AND. oVx:lCreaDsn .AND. !oVx:lRunHrb"));
    EXPECT_TRUE(truth("oVx:cDbEngine == NIL"));
    EXPECT_EQ(text("oVx:cUsuario + oVx:cUsNombre + oVx:cModulo"), "00Gerente01");
    EXPECT_EQ(text("oVx:cTitleAlert"), " Precaución ");
    EXPECT_TRUE(truth("!oVx:lSayTimer .AND. oVx:nTimerSeconds == 300")) << "the timers' switches";
    // The workstation by its own name and address, which key its rows on a shared server.
    char name[256] = {};
    ASSERT_EQ(::gethostname(name, sizeof name - 1), 0);
    EXPECT_EQ(text("oVx:cPcName"), name);
    EXPECT_EQ(text("oVx:cIpLocal"), host::localAddress());
    // The roles and the engine come from the data sources once they are read.
    EXPECT_EQ(text("oVx:cRdd + oVx:cTypeBD + oVx:cTypeDB"), "DBFCDXMYSQLMYSQL");
    EXPECT_EQ(eval("oVx:nGris").integer(), 15724527);
    EXPECT_TRUE(truth("oVx:lMsgOff == .F. .AND. oVx:cMsgFile == ''"));
    EXPECT_EQ(eval("oVx:GET_nClrPane").integer(), 243 + 250 * 256 + 200 * 65536);
    EXPECT_EQ(eval("oVx:nMenuItemSelText").integer(), 8388608);
    EXPECT_TRUE(truth("oVx:lServerDown .AND. !oVx:lMySqlError .AND. !oVx:lSayCheckTab"));
    EXPECT_TRUE(truth("oVx:dFchInicio == STOD(STR(YEAR(DATE()), 4) + '0101')"));
    EXPECT_EQ(text("oVx:cDsnConfig + '|' + oVx:cDsnData + '|' + oVx:cDsnDicc"), "VXCONFIG|VXDATA|");
    EXPECT_EQ(eval("LEN(oVx:aDsn)").integer(), 2);
    EXPECT_EQ(text("oVx:aDsn[2][7]"), "vxdata");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "TEMP"));
    // Dates read from text do not depend on SET DATE, which nothing has set yet.
    EXPECT_EQ(text("DTOS(EVAL(oVx:bFecha, '31/01/2024'))"), "20240131");
    EXPECT_EQ(eval("EVAL(oVx:bFecha, 5)").integer(), 5);
}

TEST_F(StartUp, InstallationFileGivesTitleVersionAndSwitches) {
    put("VX/INSTALL.INI", "; the installation\r\n[identidad]\r\ntitle = Gesti\xF3n Demo\r\nVERSION=6.5\r\n"
                          "code=GD\r\nPACKEDSTORE=S\r\nMENUSOURCE=TABLA\r\nSERVICEURL=updates.example\r\n"
                          "SCRAMBLESHIFT=9\r\nsin igual\r\n");
    shell::startUp("");
    EXPECT_EQ(text("oVx:cVxSys"), "Gestión Demo");
    EXPECT_EQ(text("oVx:cMsgBar"), "Gestión Demo [GD]");
    EXPECT_EQ(text("STR(oVx:nVersion, 3, 1)"), "6.5");
    EXPECT_TRUE(truth("oVx:lVxStd"));
    EXPECT_EQ(text("oVx:cFileMnu"), "TABLA");
    EXPECT_EQ(text("oVx:cUrl_"), "updates.example");
    EXPECT_TRUE(truth("oVx:cPass_ == NIL"));
    EXPECT_EQ(eval("oVx:nEncriptShift").integer(), 9);
    EXPECT_EQ(text("oVx:cAplica"), "Brivant");
}

TEST_F(StartUp, SettingsFileKeysAndTheirDefaults) {
    put("BRIVANT.INI",
        "TRACERSQL=.T.\r\nTRACER=SI\r\nNATIVO=quizas\r\nLTABLELOWER=S\r\nLANGUAGE=ENGLISH\r\n"
        "SCRPATH=MISCR\\\r\nSQLDATE=dd-mm-aaaa\r\nDSNNAME=datos\r\nCDSNNAME=config\r\nDBENGINE=InnoDB\r\n"
        "LSERVERDOWN=.F.\r\nLSAYCHECTABLE=.T.\r\nLMYSQLERROR=.T.\r\n");
    shell::startUp("");
    EXPECT_TRUE(truth("oVx:lTracer .AND. oVx:lTracerIni .AND. oVx:lTracerSql"));
    // A logical key whose text is no logical takes its default.
    EXPECT_TRUE(truth("oVx:lNativo == .T."));
    EXPECT_TRUE(truth("oVx:lTableLower == .F."));
    EXPECT_EQ(eval("oVx:nLang").integer(), 1);
    EXPECT_EQ(text("oVx:cPathScr"), "MISCR\\");
    EXPECT_EQ(text("oVx:cSqlDate"), "DD-MM-AAAA");
    EXPECT_EQ(text("oVx:cDbEngine"), "InnoDB");
    // The data-source file's first two entries then take the configuration and company roles; the
    // dictionary keeps the settings file's name.
    EXPECT_EQ(text("oVx:cDsnData + '|' + oVx:cDsnConfig + '|' + oVx:cDsnDicc"), "VXDATA|VXCONFIG|config");
    // Read, and then always set as start-up leaves them; but LSERVERDOWN=.F. switches fetching
    // from the update server off.
    EXPECT_TRUE(truth("!oVx:lServerDown .AND. !oVx:lSayCheckTab .AND. !oVx:lMySqlError"));
}

TEST_F(StartUp, CommandLineOutcomes) {
    put("SCRIPT/FALSO.SCR", "FUNCTION FALSO()\r\nRETURN .F.\r\n");
    put("SCRIPT/TEXTO.SCR", "FUNCTION TEXTO()\r\nRETURN 'x'\r\n");
    put("SCRIPT/RUNMEMO.SCR", "FUNCTION RUNMEMO(cText)\r\nPUBLIC cGot := cText\r\nRETURN NIL\r\n");
    put("SCRIPT/FUENTE.SCR", "? 'hola'\r\n");
    // A result that is no logical ends start-up, cleanly.
    EXPECT_EQ(shell::startUp("TEXTO"), 0);
    // .F. is the orderly exit.
    EXPECT_THROW(shell::startUp("FALSO"), Quit);
    // A source given by its file name goes to RUNMEMO, with tracing off.
    EXPECT_EQ(shell::startUp("FUENTE.SCR"), 0);
    EXPECT_EQ(text("cGot"), "? 'hola'\r\n");
    EXPECT_TRUE(truth("oVx:lTracer == .F."));
    // Names that are paths run nothing.
    testing::internal::CaptureStderr();
    EXPECT_EQ(shell::startUp("..\\FALSO"), 1);
    EXPECT_EQ(shell::startUp("SCRIPT\\FALSO"), 1);
    EXPECT_EQ(shell::startUp("NOHAY.SCR"), 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Program SCRIPT\\NOHAY.SCR not found"), std::string::npos) << err;
}

TEST_F(StartUp, ReportSourceWithErrorsLeavesItsStoredFormAlone) {
    put("INFORME.SRE", "FUNCTION INFORME()\r\nIF .T.\r\nRETURN 1\r\n");
    put("VXXBASE/INFORME.ZXB", "kept");
    testing::internal::CaptureStderr();
    EXPECT_EQ(shell::startUp("INFORME.SRE"), 1);
    // The errors are shown in a box (here, without a display, under its title on standard error).
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("VXRUNINI: IF-ENDIF unbalanced structures"), std::string::npos) << err;
    std::ifstream in(folder / "VXXBASE/INFORME.ZXB");
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "kept");
}

} // namespace

namespace {

TEST_F(StartUp, StartScriptRunsBeforeTheDataSourcesAndTheCommandLine) {
    put("SCRIPT/VXSETVAR.SCR", "FUNCTION VXSETVAR()\r\noVx:cFileOdbc := 'VX\\OTRO.INI'\r\nRETURN NIL\r\n");
    // The stored form, as the runner writes it when it compiles the source.
    eval("EJECUTAR('VXSETVAR')");
    ASSERT_TRUE(std::filesystem::exists(folder / "VXXBASE" / "VXSETVAR.ZXB"));
    put("VX/OTRO.INI", "[UNO]\r\nDATABASE=uno\r\n");
    put("SCRIPT/MIRA.SCR", "FUNCTION MIRA()\r\nPUBLIC cSeen := oVx:aDsn[1][1]\r\nRETURN NIL\r\n");
    EXPECT_EQ(shell::startUp("MIRA"), 0);
    EXPECT_EQ(text("cSeen"), "UNO");
}

TEST_F(StartUp, OrderlyExitAndTheExitProcedure) {
    EXPECT_EQ(shell::startUp(""), 1);
    // Asking first: without a display the question goes to standard error and answers No.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(recover([&] { eval("SALIR(NIL, .T.)"); }));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_THROW(eval("SALIR()"), Quit);
    // The exit procedure finds nothing open, as often as it runs.
    eval("oVx:aMySql := {{'host', NIL, 0}}");
    EXPECT_TRUE(recover([&] { eval("VXEXIT()"); }));
    EXPECT_TRUE(recover([&] { eval("VXEXIT()"); }));
    EXPECT_EQ(eval("LEN(oVx:aMySql)").integer(), 0);
}

TEST(EngineChoice, TheTypeOfTheFirstEntryDecidesAndOnlyTypesAreScanned) {
    auto entry = [](const char* name, const char* user, const char* password, const char* type) {
        return Value(
            Array{Value(name), Value(user), Value(password), Value(type), Value(""), Value(""), Value("")});
    };
    const struct {
        Array sources;
        const char* typeBD;
        const char* rdd;
    } cases[] = {
        {Array{entry("CFG", "ADSUSER", "MSSQLPASS", "MYSQL"), entry("DAT", "", "", "ADS")}, "MYSQL",
         "DBFCDX"},
        {Array{entry("CFG", "", "", "ads"), entry("DAT", "", "", "MYSQL")}, "ADS", "ADS"},
        {Array{entry("CFG", "", "", "MSSQL2008"), entry("DAT", "", "", "MYSQL")}, "MSSQL", "DBFCDX"},
        // Entry 1 names none: the later entries' types, never a user name or password.
        {Array{entry("CFG", "MYSQLUSER", "ADSPASS", "ODBC"), entry("DAT", "ADS", "MYSQL", "MSSQL")}, "MSSQL",
         "DBFCDX"},
        {Array{entry("MYSQL", "MYSQL", "ADS", "DBF"), entry("ADS", "ADS", "MSSQL", "")}, "", "DBFCDX"},
        {Array{}, "", "DBFCDX"},
    };
    for (const auto& c : cases) {
        const shell::start::Engine engine = shell::start::chooseEngine(c.sources);
        EXPECT_EQ(engine.typeBD.str(), c.typeBD);
        EXPECT_EQ(engine.rdd.str(), c.rdd);
    }
}

TEST_F(StartUp, TheEngineAndTheRolesOfAnInstallationOnAnotherEngine) {
    put("VX/ODBC.INI", "[CFG]\r\nUSER=MYSQLADMIN\r\nPASSWORD=ADS1\r\nTYPE=ODBC\r\n[DAT]\r\nTYPE=MSSQL\r\n"
                       "DATABASE=datos\r\n");
    EXPECT_EQ(shell::startUp(""), 1);
    EXPECT_EQ(text("oVx:cTypeBD + '|' + oVx:cRdd + '|' + oVx:cTypeDB"), "MSSQL|DBFCDX|ODBC");
    EXPECT_TRUE(truth("!oVx:lNativo .AND. oVx:lMySqlToMsql"));
    // Without a DATABASE line the section's name is the database.
    EXPECT_EQ(text("oVx:cDsnConfig + '|' + oVx:cDsnData"), "CFG|DATOS");
    EXPECT_TRUE(truth("SET(4) == 'dd/mm/yyyy'"));
}

TEST_F(StartUp, ADataSourceFileWithOneDataSourceIsReported) {
    put("VX/ODBC.INI", "[SOLO]\r\nTYPE=MYSQL\r\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(shell::startUp(""), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("un solo Dsn (SOLO)"), std::string::npos) << said;
    EXPECT_NE(said.find(" Será Cerrado"), std::string::npos) << said;
}

} // namespace
