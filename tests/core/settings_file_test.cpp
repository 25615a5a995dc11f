// The settings read outside start-up's reading of BRIVANT.INI (tests/shell): the date pattern of
// the data-source file and the switch of the table object.
#include "core/settings_file.h"
#include "scratch_core.h"

using namespace xb;

namespace {

// Writes small INI files into the scratch folder, calls the core's readers directly and looks at
// the oVx members they fill. Those members decide whether a file counts: a value already there
// wins, and an emptied one lets the next call read again.
struct SettingsFile : coretest::ScratchCore {
    Value member(const char* name) { return run(std::string("oVx:") + name); }
    std::string text(const char* name) { return member(name).text().str(); }
};

TEST_F(SettingsFile, TheDataSourceFileGivesAMissingDatePattern) {
    put("VX/ODBC.INI", "[DATOS]\r\nSQLDATE=dd-mm-aaaa\r\n");
    run("oVx:cSqlDate := 'AAAA/MM/DD'");
    core::readSqlDateFromDataSourceFile();
    EXPECT_EQ(text("cSqlDate"), "AAAA/MM/DD");
    // Only an empty pattern is replaced, and the file's small letters come out as capitals.
    run("oVx:cSqlDate := ''");
    core::readSqlDateFromDataSourceFile();
    EXPECT_EQ(text("cSqlDate"), "DD-MM-AAAA");
}

TEST_F(SettingsFile, TheSelectClassSwitchIsReadOnceWithItsDefault) {
    put("BRIVANT.INI", "SQLSELECTCLASSX=.T.\r\nSQLSELECTCLASS=SI\r\n");
    EXPECT_TRUE(core::sqlSelectClassSwitch()) << "the key, not a longer one";
    put("BRIVANT.INI", "SQLSELECTCLASS=NO\r\n");
    EXPECT_TRUE(core::sqlSelectClassSwitch()) << "kept after the first reading";
    // NIL marks the switch as not yet read, so the next call takes NO from the file written above.
    run("oVx:lSqlSelectClass := NIL");
    EXPECT_FALSE(core::sqlSelectClassSwitch());
    put("BRIVANT.INI", "SQLSELECTCLASS=quizas\r\n");
    run("oVx:lSqlSelectClass := NIL");
    EXPECT_FALSE(core::sqlSelectClassSwitch()) << "a text that is no logical gives the default";
}

} // namespace
