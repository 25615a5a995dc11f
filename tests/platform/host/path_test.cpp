// The resolver: Windows paths, case-blind look-ups through the folder cache, masks and the
// folder and file operations.
#include "platform/host/error_number.h"
#include "platform/host/file.h"
#include "platform/host/folder_cache.h"
#include "platform/host/name_mask.h"
#include "platform/host/path.h"
#include "support/temp_folder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace host;

namespace {

// Keeps the order of the entries, so the comparisons below check the sorting too.
std::vector<std::string> names(const std::vector<DirEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries)
        out.push_back(e.name);
    return out;
}

} // namespace

TEST(Path, ResolvesWindowsSpellingsCaseBlind) {
    hosttest::TempFolder folder;
    folder.put("Script/Vx.Scr", "1");
    folder.put("DATA/Clientes.DBF", "2");
    folder.put("Temp/a", "");
    folder.put("A\xC3\xB1o/Cuenta", ""); // "Año" on disk, UTF-8
    const std::string base = folder.path().string();
    // The drive and root cases put their own backslash in front. The rest of the path keeps its
    // forward slashes, so those cases mix both separators.
    const std::string absolute = base.substr(1); // without its leading slash
    struct Case {
        std::string windows;
        std::string linux;
    };
    // Parts that exist take their spelling from the disk, and from the first missing part on the
    // caller's spelling stays: SCRIPT\Nuevo.TXT becomes /Script/Nuevo.TXT. A trailing separator is
    // kept, while trailing blanks and dots go. The case with the embedded NUL is 13 + 1 + 4 = 18
    // bytes long, and the path ends at the NUL.
    const std::vector<Case> cases = {
        {"SCRIPT\\VX.SCR", "/Script/Vx.Scr"},
        {"script\\\\vx.scr", "/Script/Vx.Scr"},
        {"script/Vx.SCR", "/Script/Vx.Scr"},
        {".\\Script\\.\\VX.SCR", "/Script/Vx.Scr"},
        {"Script\\..\\data\\clientes.dbf", "/DATA/Clientes.DBF"},
        {"script\\vx.scr  ", "/Script/Vx.Scr"},
        {"script\\vx.scr.", "/Script/Vx.Scr"},
        {std::string("script\\vx.scr\0junk", 18), "/Script/Vx.Scr"},
        {"SCRIPT\\Nuevo.TXT", "/Script/Nuevo.TXT"},
        {"NUEVA\\Carpeta\\X.TXT", "/NUEVA/Carpeta/X.TXT"},
        {"TEMP\\", "/Temp/"},
        {"A\xD1O\\CUENTA", "/A\xC3\xB1o/Cuenta"}, // "AÑO\CUENTA" in Windows-1252
        {"C:\\" + absolute + "\\SCRIPT\\vx.scr", "/Script/Vx.Scr"},
        {"\\" + absolute + "\\data\\CLIENTES.dbf", "/DATA/Clientes.DBF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolve(c.windows), base + c.linux) << c.windows;
    EXPECT_EQ(resolve("\\"), "/");
}

TEST(Path, FoundByAnySpellingAndChangesOutsideAreSeen) {
    hosttest::TempFolder folder;
    const std::string base = folder.path().string();
    {
        File created = File::create("Nuevo.Dat");
        ASSERT_TRUE(created.isOpen());
    }
    EXPECT_TRUE(fileExists("NUEVO.DAT"));
    EXPECT_EQ(resolve("nuevo.dat"), base + "/Nuevo.Dat");

    // Made, renamed and removed by another program, behind the cache's back.
    folder.put("Otro.Txt", "x");
    // The look-ups above have already brought this folder into the cache, so the new file is found
    // only if the cache notices the change.
    EXPECT_EQ(resolve("OTRO.TXT"), base + "/Otro.Txt");
    std::filesystem::rename(folder.path() / "Otro.Txt", folder.path() / "tercero.txt");
    EXPECT_FALSE(fileExists("otro.txt"));
    EXPECT_EQ(resolve("TERCERO.TXT"), base + "/tercero.txt");
    std::filesystem::remove(folder.path() / "tercero.txt");
    EXPECT_FALSE(fileExists("TERCERO.TXT"));
    // With the file gone, the caller's spelling comes back instead of the one last seen on disk.
    EXPECT_EQ(resolve("TERCERO.TXT"), base + "/TERCERO.TXT");

    // A folder replaced by another of the same name is read afresh.
    folder.put("sub/one", "");
    // This look-up makes the cache know the old folder; without it the replacement below would
    // prove nothing.
    EXPECT_TRUE(fileExists("SUB\\ONE"));
    std::filesystem::remove_all(folder.path() / "sub");
    folder.put("sub/two", "");
    EXPECT_FALSE(fileExists("SUB\\ONE"));
    EXPECT_TRUE(fileExists("SUB\\TWO"));

    // When two names fold alike, the exact one wins, else the first in byte order.
    folder.put("dup/ABC", "");
    folder.put("dup/abc", "");
    EXPECT_EQ(resolve("DUP\\abc"), base + "/dup/abc");
    // Abc matches neither name exactly, and 'A' (0x41) comes before 'a' (0x61), so ABC wins.
    EXPECT_EQ(resolve("DUP\\Abc"), base + "/dup/ABC");
}

TEST(Path, LookUpsDoNotReadTheFolderAgain) {
    hosttest::TempFolder folder;
    for (int i = 0; i < 200; ++i)
        folder.put("big/File" + std::to_string(i) + ".txt");
    EXPECT_TRUE(fileExists("BIG\\FILE7.TXT"));
    // Taken after the first look-up, which may read the folder; from here on the count must not
    // move.
    const std::size_t reads = FolderCache::instance().folderReads();
    // Hits, misses and new files alternate: a miss must be answered from the cache, and a file
    // created through the host must enter it without a new read.
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(fileExists("big\\file" + std::to_string(i) + ".TXT"));
        EXPECT_FALSE(fileExists("big\\missing" + std::to_string(i) + ".TXT"));
        File::create("BIG\\NEW" + std::to_string(i) + ".TXT");
    }
    folder.put("big/outside.txt");
    EXPECT_TRUE(fileExists("BIG\\OUTSIDE.TXT"));
    // Even the file made from outside was picked up without reading the whole folder again.
    EXPECT_EQ(FolderCache::instance().folderReads(), reads);
}

TEST(Path, Masks) {
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    };
    const Case cases[] = {
        {"README", "*.*", true},          {"a.txt", "*.*", true},           {"a.txt", "*.TXT", true},
        {"a.txt.bak", "*.TXT", false},    {"README", "*.", true},           {"a.txt", "*.", false},
        {"README", "README.*", true},     {"README.md", "readme.*", true},  {"ab.txt", "?.txt", false},
        {"b.txt", "?.TXT", true},         {"x.tar.gz", "*.gz", true},       {"A\xF1o", "a\xD1O", true},
        {"VX001.SCR", "VX???.SCR", true}, {"VX01.SCR", "VX???.SCR", false}, {"anything", "*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

TEST(Path, ListFolder) {
    hosttest::TempFolder folder;
    folder.put("d/README", "12345");
    folder.put("d/b.TXT", "1");
    folder.put("d/a.txt", "");
    folder.put("d/c.dbf", "");
    folder.put("d/.oculto", "");
    folder.put("d/Sub/x", "");
    // The order ignores case: plain byte order would put README before a.txt. Sub is missing
    // because folders are listed only when the second argument is true.
    EXPECT_EQ(names(listFolder("D\\*.*")),
              (std::vector<std::string>{".oculto", "a.txt", "b.TXT", "c.dbf", "README"}));
    EXPECT_EQ(names(listFolder("d\\*.txt")), (std::vector<std::string>{"a.txt", "b.TXT"}));
    EXPECT_EQ(names(listFolder("d\\*.", true)), (std::vector<std::string>{"README", "Sub"}));
    EXPECT_EQ(names(listFolder("d\\readme")), (std::vector<std::string>{"README"}));
    EXPECT_TRUE(listFolder("nowhere\\*.*").empty());
    // No mask after the separator lists everything. The order is .oculto, a.txt, b.TXT, c.dbf,
    // README, Sub, which the indexes 0 and 5 below rely on.
    const auto all = listFolder("d\\", true);
    ASSERT_EQ(all.size(), 6u);
    // Hidden follows the Linux custom of a leading dot.
    EXPECT_TRUE(all[0].hidden);
    const auto readme = listFolder("D\\README.*");
    ASSERT_EQ(readme.size(), 1u);
    EXPECT_EQ(readme[0].size, 5u);
    EXPECT_FALSE(readme[0].folder);
    EXPECT_GT(readme[0].modified, 1'600'000'000);
    EXPECT_TRUE(all[5].folder);
    // A mask is accepted here too, and one matching file is enough; a folder does not count as a
    // file.
    EXPECT_TRUE(fileExists("d\\*.dbf"));
    EXPECT_FALSE(fileExists("d\\*.ntx"));
    EXPECT_FALSE(fileExists("d\\sub"));
    EXPECT_TRUE(folderExists("D\\SUB"));
}

TEST(Path, FoldersAndFiles) {
    hosttest::TempFolder folder;
    EXPECT_EQ(makeFolder("Nueva"), Ok);
    // Linux would keep both spellings side by side, so the clash has to be found by the case-blind
    // look-up.
    EXPECT_EQ(makeFolder("NUEVA"), AlreadyExists);
    // Only the last level is made; a missing parent is an error.
    EXPECT_EQ(makeFolder("falta\\hija"), PathNotFound);
    folder.put("Nueva/f.txt", "x");
    // The order matters: the folder is refused while it holds f.txt and goes only after that file
    // has been removed.
    EXPECT_EQ(removeFolder("nueva"), FolderNotEmpty);
    EXPECT_EQ(removeFile("NUEVA\\F.TXT"), Ok);
    EXPECT_EQ(removeFile("NUEVA\\F.TXT"), FileNotFound);
    EXPECT_EQ(removeFile("nueva"), AccessDenied);
    EXPECT_EQ(removeFolder("nueva"), Ok);
    EXPECT_FALSE(folderExists("Nueva"));

    folder.put("uno.txt", "1");
    folder.put("dos.txt", "2");
    // The system's plain rename would silently replace dos.txt, so an existing target has to be
    // refused beforehand.
    EXPECT_EQ(renameFile("UNO.TXT", "DOS.TXT"), AlreadyExists);
    EXPECT_EQ(renameFile("falta.txt", "x.txt"), FileNotFound);
    // Looked up case-blind, the target is the source itself, so the test for an existing target
    // must let this one through.
    EXPECT_EQ(renameFile("uno.txt", "Uno.TXT"), Ok); // a new spelling of the same file
    EXPECT_EQ(names(listFolder("u*.*")), std::vector<std::string>{"Uno.TXT"});
    EXPECT_EQ(renameFile("UNO.txt", "tres.txt"), Ok);
    EXPECT_EQ(folder.read("tres.txt"), "1");
    EXPECT_FALSE(fileExists("uno.txt"));
}

TEST(Path, ReplaceFileKeepsPermissionsAndLeavesNothingBeside) {
    hosttest::TempFolder folder;
    folder.put("conf.ini", "old");
    // 0640 differs from the usual 0644 of a new file, so permissions that were not carried over
    // would show.
    std::filesystem::permissions(folder.path() / "conf.ini", std::filesystem::perms(0640));
    EXPECT_EQ(replaceFile("CONF.INI", "new"), Ok);
    EXPECT_EQ(folder.read("conf.ini"), "new");
    EXPECT_EQ(std::filesystem::status(folder.path() / "conf.ini").permissions(),
              std::filesystem::perms(0640));
    EXPECT_EQ(replaceFile("fresh.txt", std::string("a\0b", 3)), Ok);
    EXPECT_EQ(folder.read("fresh.txt"), std::string("a\0b", 3));
    EXPECT_EQ(replaceFile("nofolder\\x.txt", "x"), PathNotFound);
    // Only conf.ini and fresh.txt may remain; a temporary file left by any of the three calls, the
    // failed one included, would raise the count.
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++count;
    EXPECT_EQ(count, 2);
}

// A write that the system cuts short (here by the file-size limit) is a failure, and the old
// file keeps its content.
TEST(PathDeathTest, ShortReplaceFails) {
    hosttest::TempFolder folder;
    folder.put("big.txt", "old");
    // Runs in the child process of the death test, so the limit does not touch the other tests.
    // SIGXFSZ has to be ignored because by default it kills the process; ignored, it lets the
    // write fail with an error that replaceFile can report.
    const auto writeUnderLimit = [] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 1000;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Only 1000 of the 5000 bytes fit, so the writing stops partway.
        const int error = replaceFile("big.txt", std::string(5000, 'x'));
        // Exit code 0 means that the failure was reported. _Exit skips the exit handlers and
        // static destructors inherited from the parent.
        std::_Exit(error == Ok ? 1 : 0);
    };
    EXPECT_EXIT(writeUnderLimit(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("big.txt"), "old");
}

TEST(Path, WindowsFormAndCurrentFolder) {
    hosttest::TempFolder folder;
    const std::string& installation = installationFolder();
    // The trailing slash is relied on below, where names are joined straight to it.
    ASSERT_EQ(installation.back(), '/');
    // A path inside the installation becomes relative to it; one outside keeps its leading
    // backslash and gets no drive letter. The text changes from UTF-8 to Windows-1252 as well, so
    // C3 B1 becomes F1.
    EXPECT_EQ(toWindows(installation + "TEMP/X.SQL"), "TEMP\\X.SQL");
    EXPECT_EQ(toWindows(installation), "");
    EXPECT_EQ(toWindows("/elsewhere/A\xC3\xB1o"), "\\elsewhere\\A\xF1o");
    EXPECT_EQ(resolve(toWindows("/elsewhere/x")), "/elsewhere/x");

    folder.put("Sub/f.txt", "");
    EXPECT_EQ(changeFolder("SUB"), Ok);
    // The folder was given as SUB, but the spelling on disk is reported.
    EXPECT_EQ(currentFolder(), folder.path().string() + "/Sub");
    // Relative names now start from the new folder.
    EXPECT_TRUE(fileExists("F.TXT"));
    EXPECT_EQ(changeFolder("..\\nothere"), PathNotFound);
    const auto space = diskSpace("");
    ASSERT_TRUE(space);
    EXPECT_GT(space->total, 0u);
    // The sizes depend on the machine, so only their relation can be checked.
    EXPECT_LE(space->free, space->total);
}
