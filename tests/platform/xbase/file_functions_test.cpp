// The file, folder, environment and code-page functions, called through the runtime as scripts
// call them, on real files in a fresh folder.
#include "platform/host/environment.h"
#include "platform/xbase/cell.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/runtime.h"
#include "scratch_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

using namespace xb;

namespace {

// The scratch folder, and numbers from calls.
struct FileFunctions : xb::testing::ScratchFolder {
    // Works on real files in the folder that ScratchFolder sets up: put and read touch them
    // directly, while call goes through the runtime by function name. FERROR reports on an earlier
    // call, so it is asked before the next file operation. Many names are given in another case
    // than on disk, or with backslashes, to check that they are still found.
    long long number(const char* name, std::vector<Value> args = {}) {
        return call(name, std::move(args)).integer();
    }
};

} // namespace

TEST_F(FileFunctions, LowLevelFiles) {
    const long long h = number("FCREATE", {"Salida.Txt"});
    ASSERT_GT(h, 0);
    EXPECT_EQ(number("FERROR"), 0);
    EXPECT_EQ(number("FWRITE", {h, "hola mundo"}), 10);
    // The third argument limits the bytes written, so only XY goes out and the file is 12 bytes
    // long.
    EXPECT_EQ(number("FWRITE", {h, "XYZ", 2}), 2);
    EXPECT_EQ(number("FSEEK", {h, 0, 1}), 12);
    // Three back from the end of 12 is position 9, which leaves "oXY" to read.
    EXPECT_EQ(number("FSEEK", {h, -3, 2}), 9);
    EXPECT_EQ(text("FREADSTR", {h, 100}), "oXY");
    EXPECT_TRUE(call("HB_FEOF", {h}).logical());
    EXPECT_EQ(number("FSEEK", {h, -1, 0}), 12) << "a position before the start keeps the old one";
    // The error numbers are those of Windows: 25 for a failed seek, 6 for a bad handle, 5 for
    // access denied, 2 for a missing file and 32 for a sharing conflict.
    EXPECT_EQ(number("FERROR"), 25);
    EXPECT_TRUE(call("FCLOSE", {h}).logical());
    EXPECT_EQ(read("Salida.Txt"), "hola mundoXY");
    EXPECT_FALSE(call("FCLOSE", {h}).logical()) << "a closed handle is gone";
    EXPECT_EQ(number("FERROR"), 6);

    // FRead fills the caller's variable, passed by reference.
    put("datos.bin", std::string("ab\0cdef", 7));
    const long long r = number("FOPEN", {"DATOS.BIN"});
    ASSERT_GT(r, 0);
    // The variable must already have room. Four bytes replace the first four of "12345" and the 5
    // stays, which shows that FREAD does not cut the text to what it read.
    Ref<Cell> buffer(new Cell(Value("12345")));
    std::vector<Value> args = {Value(r), Value::reference(buffer.get()), Value(4)};
    EXPECT_EQ(rt.call("FREAD", Args(args)).integer(), 4);
    EXPECT_EQ(buffer->value.text().str(), std::string("ab\0c5", 5));
    EXPECT_EQ(text("FREADSTR", {r, 10}), "def");
    EXPECT_EQ(number("FWRITE", {r, "x"}), 0) << "opened for reading only";
    EXPECT_EQ(number("FERROR"), 5);
    // Without a third argument the position counts from the start.
    EXPECT_EQ(number("FSEEK", {r, 0}), 0);
    EXPECT_EQ(text("FREADSTR", {r, 10}), "ab") << "FReadStr ends at a NUL";
    call("FCLOSE", {r});

    EXPECT_EQ(number("FOPEN", {"falta.txt"}), -1);
    EXPECT_EQ(number("FERROR"), 2);
    // Exclusive use keeps a second open out.
    const long long x = number("FOPEN", {"datos.bin", 2 + 16});
    // 2 opens for reading and writing and 16 asks for exclusive use. The second open offers full
    // sharing with 64 and is still refused, because the first one does not share.
    ASSERT_GT(x, 0);
    EXPECT_EQ(number("FOPEN", {"Datos.Bin", 64}), -1);
    EXPECT_EQ(number("FERROR"), 32);
    call("FCLOSE", {x});
}

TEST_F(FileFunctions, WholeFilesByPath) {
    // The length of 9 takes in the final NUL, which has to survive both the writing and the
    // reading.
    EXPECT_TRUE(call("MEMOWRIT", {"TEMP.TXT", Value(Text(std::string_view("uno\r\ndos\0", 9)))}).logical());
    EXPECT_EQ(text("MEMOREAD", {"temp.txt"}), std::string("uno\r\ndos\0", 9));
    EXPECT_EQ(text("MEMOREAD", {"falta.txt"}), "");
    EXPECT_FALSE(call("MEMOWRIT", {"nofolder\\x.txt", "x"}).logical());
    EXPECT_TRUE(call("FILE", {"Temp.txt"}).logical());
    EXPECT_TRUE(call("FILE", {"*.TXT"}).logical());
    EXPECT_FALSE(call("FILE", {"*.DBF"}).logical());
    EXPECT_EQ(number("FRENAME", {"TEMP.TXT", "otro.txt"}), 0);
    // The source is gone after the first rename, so the repeat fails with error 2 instead of
    // touching the renamed file.
    EXPECT_EQ(number("FRENAME", {"TEMP.TXT", "otro.txt"}), -1);
    EXPECT_EQ(number("FERROR"), 2);
    EXPECT_EQ(number("FERASE", {"OTRO.TXT"}), 0);
    EXPECT_EQ(number("FERASE", {"OTRO.TXT"}), -1);
    EXPECT_FALSE(call("FILE", {"otro.txt"}).logical());
}

TEST_F(FileFunctions, Folders) {
    put("Datos/b.dbf", "12");
    put("Datos/A.DBF", "1");
    put("Datos/.oculto", "");
    std::filesystem::create_directories(folder / "Datos" / "Sub");
    // Without attributes, the hidden file and the subfolder are left out, so two of the four
    // entries remain, sorted by name. A row holds name, size, date, time and attributes.
    Array rows = call("DIRECTORY", {"DATOS\\*.*"}).array();
    ASSERT_EQ(rows.size(), 2u);
    Array first = rows[0].array();
    EXPECT_EQ(first[0].text().str(), "A.DBF");
    EXPECT_EQ(first[1].integer(), 1);
    EXPECT_TRUE(first[2].isDate() && !first[2].date().empty());
    EXPECT_EQ(first[3].text().size(), 8u);
    EXPECT_EQ(first[4].text().str(), "A");
    // D adds folders and H hidden files. The name with the leading dot sorts first and is marked
    // H.
    rows = call("DIRECTORY", {"datos\\*.*", "DH"}).array();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].array()[4].text().str(), "AH");
    EXPECT_EQ(rows[3].array()[0].text().str(), "Sub");
    EXPECT_EQ(rows[3].array()[4].text().str(), "D");
    EXPECT_EQ(call("DIRECTORY", {"nada\\*.*"}).array().size(), 0u);

    EXPECT_EQ(number("MAKEDIR", {"NUEVA"}), 0);
    EXPECT_TRUE(call("ISDIRECTORY", {"nueva"}).logical());
    EXPECT_TRUE(call("HB_DIREXISTS", {"Nueva"}).logical());
    EXPECT_FALSE(call("ISDIRECTORY", {"datos\\a.dbf"}).logical());
    // 183 means that it already exists: the folder was made as NUEVA, and names differing only in
    // case are the same one.
    EXPECT_EQ(number("MAKEDIR", {"nueva"}), 183);
    // 145 means that the folder is not empty; its contents must stay.
    EXPECT_EQ(number("DIRREMOVE", {"datos"}), 145);
    EXPECT_EQ(number("DIRREMOVE", {"NUEVA"}), 0);

    EXPECT_EQ(number("DIRCHANGE", {"DATOS\\SUB"}), 0);
    // CURDIR leaves out the leading separator, uses backslashes and gives the names as they are on
    // disk, not as DIRCHANGE received them.
    std::string expected = (folder / "Datos" / "Sub").string().substr(1);
    std::replace(expected.begin(), expected.end(), '/', '\\');
    EXPECT_EQ(text("CURDIR"), expected);
    EXPECT_EQ(number("DIRCHANGE", {"falta"}), 3);
    EXPECT_GT(call("DISKSPACE").number(), 0);
}

TEST_F(FileFunctions, EnvironmentAndCodePages) {
    ASSERT_EQ(host::setEnvironmentVariable("BRIVANT_PRUEBA", std::string_view("valor")), 0);
    EXPECT_EQ(text("GETENV", {"brivant_prueba"}), "valor");
    // GETENV is a standard function, so its first four letters are enough.
    EXPECT_EQ(text("GETE", {"BRIVANT_PRUEBA"}), "valor");
    EXPECT_EQ(text("GETENV", {"BRIVANT_FALTA"}), "");
    EXPECT_EQ(text("GETENV", {"BRIVANT_FALTA", "otro"}), "otro");
    EXPECT_FALSE(text("NETNAME").empty());
    EXPECT_EQ(text("GETHOSTBYNAME", {"localhost"}), "127.0.0.1");
    // Names under .invalid are reserved and never resolve. The failure is answered with an address
    // of zeros, not a script error.
    EXPECT_EQ(text("GETHOSTBYNAME", {"no-such-host.invalid"}), "0.0.0.0");
    // ñ is F1 in the Windows code page and A4 in the DOS one; ¿ is BF and A8.
    EXPECT_EQ(text("HB_ANSITOOEM", {"A\xF1o \xBF"}), "A\xA4o \xA8");
    EXPECT_EQ(text("HB_OEMTOANSI", {"A\xA4o \xA8"}), "A\xF1o \xBF");
}

TEST_F(FileFunctions, WrongArgumentsAreScriptErrors) {
    Value caught;
    // recover answers false when the call raises an error. A number is no file name and a text is
    // no handle, so neither is converted.
    EXPECT_FALSE(recover([&] { call("FOPEN", {Value(12)}); }, &caught));
    EXPECT_TRUE(caught.isObject());
    EXPECT_FALSE(recover([&] { call("FWRITE", {Value("x"), Value("y")}); }));
}
