// INI files read and written as the Windows profile calls do, on real files.
#include "platform/host/environment.h"
#include "scratch_folder.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace xb;
using IniFiles = xb::testing::ScratchFolder;

namespace {

// Reads and writes INI profiles through the script functions and compares the results with the
// bytes on disk. Sections, keys and file names match without regard to case. A path with a folder
// part is taken from the scratch folder, while a bare name goes to the folder that WINDIR names.
// The sample mixes CR LF with one lone LF, quotes, a trailing blank and an empty value, so that a
// rewrite shows what it keeps and what it normalises.
const std::string sample = "; configuracion\r\n"
                           "[Servidor]\r\n"
                           "Host = 192.168.1.10 \r\n"
                           "Puerto=3306\r\n"
                           "Nombre=\"Mi Empresa\"\r\n"
                           "\r\n"
                           "[otra]\r\n"
                           "clave=valor\n" // a lone LF ends a line too
                           "Vacia=\r\n";

} // namespace

TEST_F(IniFiles, Reading) {
    put("VX/conf.ini", sample);
    struct Case {
        std::vector<Value> args;
        std::string expected;
    };
    // A key that is present but empty gives an empty text, not the default; a default loses its
    // trailing blanks. A NIL section lists the sections and a NIL key lists the keys, each name
    // ended by a NUL, so the expected strings need explicit lengths: 9 + 5 = 14 for Servidor and
    // otra.
    const std::vector<Case> cases = {
        {{"SERVIDOR", "host", "", "vx\\CONF.INI"}, "192.168.1.10"},
        {{"servidor", "NOMBRE", "", "VX\\conf.ini"}, "Mi Empresa"},
        {{"Otra", "CLAVE", "x", "VX\\conf.ini"}, "valor"},
        {{"Otra", "vacia", "x", "VX\\conf.ini"}, ""},
        {{"Otra", "falta", "por omisión  ", "VX\\conf.ini"}, "por omisión"},
        {{"Nada", "host", "def", "VX\\conf.ini"}, "def"},
        {{"Servidor", "Host", "def", "VX\\falta.ini"}, "def"},
        {{Value(), Value(), "", "VX\\conf.ini"}, std::string("Servidor\0otra\0", 14)},
        {{"OTRA", Value(), "", "VX\\conf.ini"}, std::string("clave\0Vacia\0", 12)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text("GETPVPROFSTRING", c.args), c.expected) << c.args[1].text().str();
    EXPECT_EQ(call("GETPVPROFINT", {"Servidor", "PUERTO", 1, "VX\\conf.ini"}).integer(), 3306);
    EXPECT_EQ(call("GETPVPROFINT", {"Servidor", "Host", 1, "VX\\conf.ini"}).integer(), 192);
    EXPECT_EQ(call("GETPVPROFINT", {"Servidor", "falta", 7, "VX\\conf.ini"}).integer(), 7);
}

TEST_F(IniFiles, WritingOneKeyKeepsTheRest) {
    put("conf.ini", sample);
    EXPECT_TRUE(call("WRITEPPROSTRING", {"servidor", "PUERTO", "3307", ".\\conf.ini"}).logical());
    std::string expected = sample;
    // The file's own spelling, Puerto, survives a write that named the key PUERTO.
    expected.replace(expected.find("Puerto=3306"), 11, "Puerto=3307");
    expected.replace(expected.find("valor\n"), 6, "valor\r\n"); // written back with CR LF
    EXPECT_EQ(read("conf.ini"), expected);

    // A new key goes after the section's last key; a new section at the end.
    EXPECT_TRUE(call("WRITEPPROSTRING", {"Servidor", "Usuario", "admin", ".\\conf.ini"}).logical());
    EXPECT_TRUE(call("WRITEPPROSTRING", {"Nueva", "k", "v", ".\\conf.ini"}).logical());
    EXPECT_EQ(read("conf.ini"),
              "; configuracion\r\n[Servidor]\r\nHost = 192.168.1.10 \r\nPuerto=3307\r\nNombre=\"Mi "
              "Empresa\"\r\nUsuario=admin\r\n\r\n[otra]\r\nclave=valor\r\nVacia=\r\n[Nueva]\r\nk=v\r\n");

    // NIL as the value removes the key; NIL as the key removes the section.
    EXPECT_TRUE(call("WRITEPPROSTRING", {"servidor", "host", Value(), ".\\conf.ini"}).logical());
    EXPECT_TRUE(call("WRITEPPROSTRING", {"OTRA", Value(), Value(), ".\\conf.ini"}).logical());
    // The blank line before [otra] stays: it belongs to [Servidor].
    EXPECT_EQ(read("conf.ini"), "; configuracion\r\n[Servidor]\r\nPuerto=3307\r\nNombre=\"Mi "
                                "Empresa\"\r\nUsuario=admin\r\n\r\n[Nueva]\r\nk=v\r\n");

    // A missing file is made; another program reads what we wrote.
    EXPECT_TRUE(call("WRITEPPROSTRING", {"Datos", "Ruta", "C:\\VX\\DATOS", ".\\nuevo.ini"}).logical());
    // Four backslashes become two in C++ and one inside the shell's double quotes. Python keeps
    // that one, since \V and \D are not escapes. A failed assert gives a nonzero exit status.
    EXPECT_EQ(run("python3 -c \"import configparser; c = configparser.ConfigParser(); c.read('nuevo.ini'); "
                  "c.read('conf.ini'); assert c['Datos']['ruta'] == 'C:\\\\VX\\\\DATOS'; "
                  "assert c['Servidor']['usuario'] == 'admin'\""),
              0);
    // The file may be missing, but not the folder it goes in.
    EXPECT_FALSE(call("WRITEPPROSTRING", {"Datos", "Ruta", "x", "falta\\carpeta\\a.ini"}).logical());
}

TEST_F(IniFiles, BareNamesLiveInTheWindowsFolder) {
    std::filesystem::create_directories(folder / "WINDOWS");
    ASSERT_EQ(host::setEnvironmentVariable("WINDIR", (folder / "WINDOWS").string()), 0);
    EXPECT_TRUE(
        call("WRITEPPROSTRING", {"ODBC 32 bit Data Sources", "EMPRESA", "MySQL", "ODBC.INI"}).logical());
    EXPECT_TRUE(call("WRITEPROFSTRING", {"Devices", "Impresora", "winspool,LPT1:"}).logical());
    EXPECT_EQ(read("WINDOWS/ODBC.INI"), "[ODBC 32 bit Data Sources]\r\nEMPRESA=MySQL\r\n");
    EXPECT_EQ(text("GETPROFSTRING", {"devices", Value(), ""}), std::string("Impresora\0", 10));
    EXPECT_EQ(text("GETPROFSTRING", {"DEVICES", "impresora", ""}), "winspool,LPT1:");
    EXPECT_FALSE(exists("ODBC.INI"));
    host::setEnvironmentVariable("WINDIR", std::nullopt);
}

// A profile that exists but cannot be read is not rewritten: that would lose every other key.
TEST_F(IniFiles, AnUnreadableProfileIsNotReplaced) {
    put("conf.ini", sample);
    std::filesystem::permissions(folder / "conf.ini", std::filesystem::perms::owner_write);
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    auto attempt = [&] { return call("WRITEPPROSTRING", {"otra", "clave", "nuevo", "conf.ini"}).logical(); };
    if (::geteuid() != 0) {
        EXPECT_FALSE(attempt());
    } else { // the superuser reads anything: try as nobody
        // Only the child gives up its rights, since setuid from root cannot be undone; the parent
        // still has to restore the permissions.
        const pid_t child = ::fork();
        if (child == 0) {
            // The group goes first: once the user is no longer root, setgid would be refused.
            bool refused = ::setgid(65534) == 0 && ::setuid(65534) == 0 && !attempt();
            // _Exit ends the child without running the exit handlers and static destructors it
            // inherited from the test program. Failing to drop the rights also gives 1.
            std::_Exit(refused ? 0 : 1);
        }
        // A status of 1 does not read as a normal exit, so a failed waitpid fails the test.
        int status = 1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::filesystem::permissions(folder / "conf.ini", std::filesystem::perms::owner_all);
    EXPECT_EQ(read("conf.ini"), sample);
}
