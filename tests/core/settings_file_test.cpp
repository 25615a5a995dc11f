// The start-up reading of BRIVANT.INI into oVx: every key's member and default, and the logical
// keys whose text is no logical.
#include "core/settings_file.h"
#include "scratch_core.h"

using namespace xb;

namespace {

struct SettingsFile : coretest::ScratchCore {
    Value member(const char* name) { return run(std::string("oVx:") + name); }
    std::string text(const char* name) { return member(name).text().str(); }
};

TEST_F(SettingsFile, WithoutAFileEveryMemberTakesItsDefault) {
    run("oVx:cPath := 'C:\\BRV\\'");
    core::readSettingsFile();
    EXPECT_EQ(text("cPathExe"), "C:\\BRV\\");
    EXPECT_EQ(text("cPathScr"), "C:\\BRV\\\\SCRIPT\\");
    EXPECT_EQ(text("cPathCrp"), "C:\\BRV\\CRYSTAL\\");
    EXPECT_EQ(text("cPathHrb"), "modhrb\\");
    EXPECT_EQ(text("cPathData"), "");
    EXPECT_EQ(text("cFileChm"), "BRIVANT.CHM");
    EXPECT_EQ(text("cSqlDate"), "AAAA-MM-DD");
    EXPECT_EQ(text("cLanguage"), "ESP");
    EXPECT_EQ(member("nLang").integer(), 3);
    EXPECT_EQ(text("cMenu"), "VXMENU");
    EXPECT_EQ(text("cMySqlVersion"), "4.1");
    EXPECT_TRUE(member("cDbEngine").isNil());
    for (const char* on : {"lNativo", "lMenuXP", "lCreaDsn", "lBitmapShow", "lBtnOff", "lServerDown"})
        EXPECT_TRUE(member(on).logical()) << on;
    for (const char* off : {"lRunHrb", "lTracer", "lTracerIni", "lTracerSql", "lChekBD", "lTableLower",
                            "lChkIntRef", "lSayCheckTab", "lMySqlError", "lDbEngineSet"})
        EXPECT_FALSE(member(off).logical()) << off;
    EXPECT_EQ(text("cDsnData"), "");
    EXPECT_EQ(text("cDsnDicc"), "");
}

TEST_F(SettingsFile, KeysSetTheirMembersAndLogicalsThatAreNoLogicalTakeTheDefault) {
    put("BRIVANT.INI", "TRACERSQL=S\r\nTRACER=quizas\r\nNATIVO=NO\r\nMENUXP=si\r\nHRBLOAD=T\r\n"
                       "CHKBD=1\r\nLTABLELOWER=S\r\nLANGUAGE=ENGLISH\r\nsqldate = dd/mm/aaaa\r\n"
                       "SCRPATH=SCR\\\r\nDBENGINE=InnoDB\r\nLSAYCHECTABLE=.T.\r\nLMYSQLERROR=.T.\r\n"
                       "EXEPATH=PROG\\\r\nDSNNAME=ignored here\r\n");
    put("PROG/BRIVANT.INI", "DSNNAME=DATOS\r\nCDSNNAME=CONFIG\r\n");
    core::readSettingsFile();
    EXPECT_TRUE(member("lTracerSql").logical());
    EXPECT_FALSE(member("lTracer").logical())
        << "TRACER is not the line of TRACERSQL, and 'quizas' is no logical";
    EXPECT_FALSE(member("lNativo").logical());
    EXPECT_TRUE(member("lMenuXP").logical());
    EXPECT_TRUE(member("lRunHrb").logical());
    EXPECT_FALSE(member("lChekBD").logical()) << "1 is no logical text";
    EXPECT_FALSE(member("lTableLower").logical()) << "only .T. turns it on";
    EXPECT_EQ(text("cLanguage"), "ENGLISH");
    EXPECT_EQ(member("nLang").integer(), 1);
    EXPECT_EQ(text("cSqlDate"), "DD/MM/AAAA");
    EXPECT_EQ(text("cPathScr"), "SCR\\");
    EXPECT_EQ(text("cDbEngine"), "InnoDB");
    EXPECT_FALSE(member("lSayCheckTab").logical());
    EXPECT_FALSE(member("lMySqlError").logical());
    EXPECT_EQ(text("cPathExe"), "PROG\\");
    EXPECT_EQ(text("cDsnData"), "DATOS") << "the data sources come from the program folder's file";
    EXPECT_EQ(text("cDsnConfig"), "CONFIG");
    EXPECT_EQ(text("cDsnDicc"), "CONFIG");

    put("BRIVANT.INI", "LTABLELOWER=.T.\r\nLANGUAGE=FRANCAIS\r\n");
    core::readSettingsFile();
    EXPECT_TRUE(member("lTableLower").logical());
    EXPECT_EQ(member("nLang").integer(), 2);
}

TEST_F(SettingsFile, SecondReadingHasNoDefaultsAndTheDataSourceFileGivesAMissingDatePattern) {
    put("BRIVANT.INI", "LBXPATH=LISTAS\\\r\n");
    run("oVx:cPathExe := ''");
    core::rereadProgramFolderPaths();
    EXPECT_EQ(text("cPathLbx"), "LISTAS\\");
    EXPECT_EQ(text("cPathBitmaps"), "");

    put("VX/ODBC.INI", "[DATOS]\r\nSQLDATE=dd-mm-aaaa\r\n");
    run("oVx:cSqlDate := 'AAAA/MM/DD'");
    core::readSqlDateFromDataSourceFile();
    EXPECT_EQ(text("cSqlDate"), "AAAA/MM/DD");
    run("oVx:cSqlDate := ''");
    core::readSqlDateFromDataSourceFile();
    EXPECT_EQ(text("cSqlDate"), "DD-MM-AAAA");
}

TEST_F(SettingsFile, TheSelectClassSwitchIsReadOnceWithItsDefault) {
    put("BRIVANT.INI", "SQLSELECTCLASSX=.T.\r\nSQLSELECTCLASS=SI\r\n");
    EXPECT_TRUE(core::sqlSelectClassSwitch()) << "the key, not a longer one";
    put("BRIVANT.INI", "SQLSELECTCLASS=NO\r\n");
    EXPECT_TRUE(core::sqlSelectClassSwitch()) << "kept after the first reading";
    run("oVx:lSqlSelectClass := NIL");
    EXPECT_FALSE(core::sqlSelectClassSwitch());
    put("BRIVANT.INI", "SQLSELECTCLASS=quizas\r\n");
    run("oVx:lSqlSelectClass := NIL");
    EXPECT_FALSE(core::sqlSelectClassSwitch()) << "a text that is no logical gives the default";
}

} // namespace
