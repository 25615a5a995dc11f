// The file functions that work through handles (byte-range locks, lines, temporary files) and
// those that copy, measure and take apart files, run as scripts run them, on real files in a
// fresh folder.
#include "platform/xbase/library/library.h"
#include "platform/xbase/macro.h"
#include "platform/xbase/runtime.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

using namespace xb;

namespace {

// Runs script lines in a runtime whose current folder is a fresh temporary one, and checks their
// values, FError and the files themselves. Script variables such as h1 and c outlive a single
// eval, so one line opens a handle and later ones use it. put and read go round the runtime, to
// prepare files and to see what is really on disk. The current folder belongs to the whole
// process, so the fixture has to put it back.
struct FileHandles : ::testing::Test {
    Runtime rt;
    // Initialised before the constructor body runs, so it holds the folder from before the change.
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path folder;

    FileHandles() {
        bindStandardLibrary(rt);
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("brivant-handles-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        // Resolves symbolic links in the temporary path, so that folder is the real location.
        folder = std::filesystem::canonical(folder);
        std::filesystem::current_path(folder);
    }
    ~FileHandles() override {
        // Leaves the folder before deleting it; otherwise the process would be left with a current
        // folder that no longer exists.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    // Evaluates an expression as a script line; a script error fails the test.
    Value eval(const std::string& expression) {
        Value result, caught;
        const bool ok = recover([&] { result = evaluateMacro(Text(expression)); }, &caught);
        EXPECT_TRUE(ok) << expression;
        return result;
    }
    // The general code of the error an expression raises; 0 when it raises none.
    int errorOf(const std::string& expression) {
        Value caught;
        if (recover([&] { evaluateMacro(Text(expression)); }, &caught)) return 0;
        auto* e = dynamic_cast<ErrorObject*>(caught.object());
        // Tells a raised value that is not an ErrorObject apart from the 0 that means no error.
        return e ? e->GenCode.get() : -1;
    }
    std::string text(const std::string& expression) { return eval(expression).text().str(); }
    long long number(const std::string& expression) { return eval(expression).integer(); }
    bool truth(const std::string& expression) {
        Value v = eval(expression);
        // Anything that is not a logical counts as false, so EXPECT_FALSE on this also passes for
        // NIL or a number.
        return v.isLogical() && v.logical();
    }
    void put(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the next line runs.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(FileHandles, ByteRangeLocksKeepOtherOpensOut) {
    put("DATOS.BIN", std::string(100, 'x'));
    // Both handles belong to one process and one file, so locks have to be kept per open handle;
    // locks held per process would let h2 through.
    eval("h1 := FOpen('datos.bin', 2)");
    eval("h2 := FOpen('DATOS.BIN', 2)");
    EXPECT_TRUE(truth("hb_FLock(h1, 10, 10)"));
    // h1 holds bytes 10 to 19 and this asks for 15 to 24, so they overlap. The request from 20 on,
    // just below, does not.
    EXPECT_FALSE(truth("hb_FLock(h2, 15, 10)"));
    EXPECT_EQ(number("FError()"), 33);
    EXPECT_TRUE(truth("hb_FLock(h2, 20, 10)")) << "a range next to a locked one is free";
    EXPECT_TRUE(truth("hb_FUnlock(h1, 10, 10)"));
    EXPECT_TRUE(truth("hb_FLock(h2, 15, 5)"));
    // Shared locks admit each other and keep an exclusive one out.
    EXPECT_TRUE(truth("hb_FLock(h1, 50, 5, 256)"));
    // 256 asks for a shared lock, which two handles may hold on the same bytes.
    EXPECT_TRUE(truth("hb_FLock(h2, 50, 5, 256)"));
    // Both handles hold byte 52 shared, so they cannot both gain it exclusively. When h2 is
    // refused, the second request is not made at all.
    EXPECT_FALSE(truth("hb_FLock(h2, 52, 1)") && truth("hb_FLock(h1, 52, 1)"));
    EXPECT_TRUE(truth("hb_FLock(h1, 90, 5, 512)")) << "waiting for a free range returns at once";
    EXPECT_FALSE(truth("hb_FLock(h2, 92, 1)"));
    // Closing a handle frees its locks.
    EXPECT_TRUE(truth("FClose(h2)"));
    // Bytes 15 to 24 run across both ranges that h2 had locked, so this succeeds only if the
    // closing released them.
    EXPECT_TRUE(truth("hb_FLock(h1, 15, 10)"));
    // A negative start is refused as a wrong parameter, error 87. The lock on the closed h2 below
    // gives 6, a bad handle.
    EXPECT_FALSE(truth("hb_FLock(h1, -1, 10)"));
    EXPECT_EQ(number("FError()"), 87);
    EXPECT_FALSE(truth("hb_FLock(h2, 0, 1)"));
    EXPECT_EQ(number("FError()"), 6);
    EXPECT_TRUE(truth("FCommit(h1)"));
    EXPECT_FALSE(truth("FCommit(9999)"));
}

TEST_F(FileHandles, LinesReadOneByOne) {
    put("LINEAS.TXT", "uno\r\ndos\n\ntres|cuatro\r\nfinal");
    eval("h := FOpen('lineas.txt')");
    eval("c := ''");
    std::vector<std::string> lines;
    // The answer is 0 while there is a line, and c receives it by reference. The last line has no
    // line end and must still be delivered before the loop stops.
    while (number("hb_FReadLine(h, @c)") == 0)
        lines.push_back(text("c"));
    EXPECT_EQ(lines, (std::vector<std::string>{"uno", "dos", "", "tres|cuatro", "final"}));
    // The read that finds the end also empties the variable, so the last line does not linger in
    // it.
    EXPECT_EQ(text("c"), "");
    // Other line ends, a longest-first match, and pieces of a maximum length.
    EXPECT_EQ(number("FSeek(h, 0)"), 0);
    EXPECT_EQ(number("hb_FReadLine(h, @c, {'|', Chr(13) + Chr(10)})"), 0);
    EXPECT_EQ(text("c"), "uno");
    // With "|" as the only line end, the line feeds stay inside the text.
    EXPECT_EQ(number("hb_FReadLine(h, @c, {'|'})"), 0);
    EXPECT_EQ(text("c"), "dos\n\ntres");
    // A maximum of 3 cuts "cuatro" into "cua" and "tro"; the next read goes on where the last one
    // stopped.
    EXPECT_EQ(number("hb_FReadLine(h, @c, , 3)"), 0);
    EXPECT_EQ(text("c"), "cua");
    EXPECT_EQ(number("hb_FReadLine(h, @c, , 3)"), 0);
    EXPECT_EQ(text("c"), "tro");
    // A long file whose line ends fall across the reads.
    std::string big;
    for (int i = 0; i < 3000; ++i)
        big += std::to_string(i) + "\r\n";
    put("LARGO.TXT", big);
    eval("h := FOpen('largo.txt')");
    eval("n := 0");
    eval("ok := .T.");
    // Comparing the text with Str as well as the value catches a stray or lost character that Val
    // would overlook. Once ok is false it stays false.
    while (number("hb_FReadLine(h, @c)") == 0)
        eval("ok := ok .AND. Val(c) == n .AND. Str(n, Len(c)) == c, n++");
    EXPECT_EQ(number("n"), 3000);
    EXPECT_TRUE(truth("ok"));
    EXPECT_EQ(number("hb_FReadLine(777, @c)"), -1);
}

TEST_F(FileHandles, TemporaryFilesHaveNamesOfTheirOwn) {
    std::filesystem::create_directory(folder / "TMP");
    eval("a := ''");
    eval("b := ''");
    // The fourth argument receives the name that was chosen. The folder works with or without its
    // final backslash, and the same prefix must still give two different names.
    eval("h1 := hb_FTempCreate('TMP', 'VX', 0, @a)");
    eval("h2 := hb_FTempCreate('TMP\\', 'VX', 0, @b)");
    EXPECT_GE(number("h1"), 0);
    EXPECT_GE(number("h2"), 0);
    EXPECT_NE(text("a"), text("b"));
    EXPECT_EQ(text("a").rfind("TMP\\VX", 0), 0u) << text("a");
    EXPECT_TRUE(truth("File(a) .AND. File(b)"));
    EXPECT_EQ(number("FWrite(h1, 'hola')"), 4);
    EXPECT_TRUE(truth("FClose(h1)"));
    EXPECT_EQ(text("MemoRead(a)"), "hola");
    // With no folder, the temporary folder of the system.
    eval("c := ''");
    // An assignment yields its value, so the handle is stored and tested in one expression.
    EXPECT_GE(number("h3 := hb_FTempCreate(, 'VX', 0, @c)"), 0);
    EXPECT_TRUE(truth("File(c) .AND. hb_LeftEq(c, hb_DirTemp())"));
    eval("FClose(h3)");
    eval("FErase(c)");
    EXPECT_EQ(number("hb_FTempCreate('NOHAY\\', 'VX')"), -1);
}

TEST_F(FileHandles, CopiesSizesAndTimes) {
    put("ORIGEN.TXT", std::string("ab\0cd", 5));
    // Longer than the source on purpose: the copy has to cut the old content off, not just write
    // over its beginning.
    put("DESTINO.TXT", "old and longer content");
    EXPECT_EQ(number("hb_FCopy('origen.txt', 'destino.txt')"), 0);
    EXPECT_EQ(read("DESTINO.TXT"), std::string("ab\0cd", 5));
    EXPECT_EQ(number("hb_FCopy('nada.txt', 'otro.txt')"), -1);
    EXPECT_EQ(number("FError()"), 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "otro.txt"));
    EXPECT_EQ(errorOf("__CopyFile('origen.txt', 'COPIA.TXT')"), 0);
    EXPECT_EQ(read("COPIA.TXT"), std::string("ab\0cd", 5));
    // __CopyFile raises a script error where hb_FCopy answers -1, and the code tells a missing
    // source from a target that cannot be created.
    EXPECT_EQ(errorOf("__CopyFile('nada.txt', 'COPIA.TXT')"), EG_OPEN);
    EXPECT_EQ(errorOf("__CopyFile('origen.txt', 'NOHAY\\COPIA.TXT')"), EG_CREATE);
    EXPECT_EQ(number("hb_FSize('Origen.Txt')"), 5);
    // A missing file gives 0, the same as an empty one, so only FError tells them apart.
    EXPECT_EQ(number("hb_FSize('nada.txt')"), 0);
    EXPECT_EQ(number("FError()"), 2);
    eval("d := CToD('')");
    eval("t := ''");
    EXPECT_TRUE(truth("hb_FGetDateTime('origen.txt', @d, @t)"));
    // Midnight may pass between the writing and this check, so yesterday is accepted too. The time
    // comparison below counts only when the date is still today.
    EXPECT_TRUE(truth("d == Date() .OR. d == Date() - 1")) << "changed just now";
    EXPECT_TRUE(truth("Len(t) == 8 .AND. Abs(Secs(t) - Secs(Time())) < 5 .OR. d != Date()"));
    EXPECT_FALSE(truth("hb_FGetDateTime('nada.txt', @d)"));
}

TEST_F(FileHandles, NamesTakenApartAndPutTogether) {
    for (const char* name : {"cDir", "cName", "cExt", "cDrive"})
        eval(std::string(name) + " := NIL");
    eval("hb_FNameSplit('C:\\DATOS\\2024\\factura.dbf', @cDir, @cName, @cExt, @cDrive)");
    // The folder part keeps both the drive and the final backslash, and the extension keeps its
    // dot, so folder, name and extension joined give the full path again.
    EXPECT_EQ(text("cDir"), "C:\\DATOS\\2024\\");
    EXPECT_EQ(text("cName"), "factura");
    EXPECT_EQ(text("cExt"), ".dbf");
    EXPECT_EQ(text("cDrive"), "C:");
    struct Case {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"hb_FNameDir('a/b.c.d')", "a/"},
        {"hb_FNameName('a\\b.c.d')", "b.c"},
        {"hb_FNameExt('a\\b.c.d')", ".d"},
        {"hb_FNameExt('dir.x\\sin')", ""},
        {"hb_FNameName('.oculto')", ".oculto"},
        {"hb_FNameExt('.oculto')", ""},
        {"hb_FNameNameExt('\\x\\y.prg')", "y.prg"},
        {"hb_FNameDir('sinruta.txt')", ""},
        {"hb_FNameMerge('DATOS', 'cli', 'dbf')", "DATOS\\cli.dbf"},
        {"hb_FNameMerge('DATOS\\', 'cli', '.dbf')", "DATOS\\cli.dbf"},
        {"hb_FNameMerge('', 'cli', '')", "cli"},
        {"hb_FNameMerge('C:', 'cli', '')", "C:cli"},
        {"hb_PS()", "\\"},
        {"hb_OSNewLine()", "\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.expression), c.expected) << c.expression;
    const std::string temp = text("hb_DirTemp()");
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(temp.back(), '\\');
    EXPECT_TRUE(truth("hb_DirExists(hb_DirTemp())"));
}

TEST_F(FileHandles, ADirFillsTheArraysItIsGiven) {
    put("B.TXT", "12345");
    put("A.TXT", "1");
    put("C.DBF", "");
    // A folder whose name fits the pattern, to show that folders are left out unless attributes
    // are asked for.
    std::filesystem::create_directory(folder / "SUB.TXT");
    EXPECT_EQ(number("ADir('*.txt')"), 2);
    // Shorter than the two matches: the array is filled as far as it goes and does not grow, while
    // the count answered is still 2.
    eval("aN := Array(1)");
    eval("aS := Array(2)");
    EXPECT_EQ(number("ADir('*.TXT', aN, aS)"), 2);
    EXPECT_EQ(text("ValToPrg(aN)"), "{\"A.TXT\"}");
    EXPECT_EQ(text("ValToPrg(aS)"), "{1, 5}");
    eval("aA := Array(3)");
    // The attributes array is the sixth argument, so the commas skip the four before it. The
    // folder comes last and is marked D.
    EXPECT_EQ(number("ADir('*.TXT', , , , , aA)"), 3) << "an attributes array brings folders";
    EXPECT_EQ(text("ValToPrg(aA)"), "{\"A\", \"A\", \"D\"}");
}

} // namespace
