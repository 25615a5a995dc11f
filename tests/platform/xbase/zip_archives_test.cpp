// Zip archives: ours read by Info-ZIP's unzip, theirs read by us, and damaged or hostile archives.
#include "platform/xbase/block.h"
#include "scratch_folder.h"

#include <algorithm>

using namespace xb;
using ZipArchives = xb::testing::ScratchFolder;

namespace {

// The search resumes after the inserted text, so a replacement that contains what was sought is
// not replaced again. The text sought must not be empty: it would be found at every step and the
// loop would not end.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

} // namespace

TEST_F(ZipArchives, OursAreReadByUnzip) {
    // Random bytes hardly pack, while 20,000 equal letters shrink to almost nothing. That is what
    // makes the size limit below telling: stored unpacked, the two files would need over 70,000
    // bytes.
    const std::string binary = randomBytes(50000, 7);
    put("a.txt", std::string(20000, 'a'));
    put("SUB/b.bin", binary);
    // The third argument is the packing level, the fifth replaces an existing archive and the
    // seventh keeps the folders in the names. The script's backslash must be stored as a slash,
    // which the listing below checks.
    EXPECT_TRUE(call("HB_ZIPFILE", {"out.zip", Value(Array{Value("a.txt"), Value("SUB\\b.bin")}), 9, Value(),
                                    true, Value(), true})
                    .logical());
    EXPECT_EQ(run("unzip -tq out.zip > /dev/null"), 0);
    EXPECT_EQ(run("unzip -Z1 out.zip > names.txt"), 0);
    EXPECT_EQ(read("names.txt"), "a.txt\nSUB/b.bin\n");
    EXPECT_EQ(run("unzip -q out.zip -d theirs"), 0);
    // Compared inside EXPECT_TRUE so that a failure does not print 50,000 bytes of binary data.
    EXPECT_TRUE(read("theirs/SUB/b.bin") == binary);
    EXPECT_LT(std::filesystem::file_size(folder / "out.zip"), 52000u) << "the text was packed";

    // Without lWithPath only the names are stored; without lOverwrite files are added.
    put("c.txt", "tercero");
    // This archive already exists and overwriting is not asked for, so c.txt joins the two entries
    // in it. The next call, on flat.zip, gives a file in a folder without keeping its path, which
    // leaves just "b.bin".
    EXPECT_TRUE(call("HB_ZIPFILE", {"out.zip", "c.txt"}).logical());
    EXPECT_TRUE(call("HB_ZIPFILE", {"flat.zip", "SUB\\b.bin", Value(), Value(), true}).logical());
    EXPECT_EQ(run("unzip -Z1 out.zip > names.txt && unzip -Z1 flat.zip >> names.txt"), 0);
    EXPECT_EQ(read("names.txt"), "a.txt\nSUB/b.bin\nc.txt\nb.bin\n");
    EXPECT_EQ(run("unzip -tq out.zip > /dev/null"), 0);

    // Masks pick files; level 0 stores.
    EXPECT_TRUE(call("HB_ZIPFILE", {"masked.zip", "*.txt", 0, Value(), true}).logical());
    // With true as second argument each entry is a row instead of a name: name, unpacked size and
    // method come first. The listing that unzip wrote to names.txt matches the mask too, hence
    // three rows.
    const Value rows = call("HB_GETFILESINZIP", {"masked.zip", true});
    ASSERT_EQ(rows.array().size(), 3u) << "a.txt, c.txt, names.txt";
    EXPECT_EQ(rows.array()[0].array()[0].text(), "a.txt");
    EXPECT_EQ(rows.array()[0].array()[1].integer(), 20000);
    EXPECT_EQ(rows.array()[0].array()[2].text(), "Stored");
    EXPECT_EQ(call("HB_GETFILECOUNT", {"out.zip"}).integer(), 3);

    // When no file matches, the answer is false and no empty archive is left behind.
    EXPECT_FALSE(call("HB_ZIPFILE", {"none.zip", "missing.txt", Value(), Value(), true}).logical());
    EXPECT_FALSE(exists("none.zip"));
}

TEST_F(ZipArchives, TheirsAreReadByUs) {
    const std::string binary = randomBytes(30000, 8);
    put("data/uno.txt", "uno\r\n");
    put("data/deep/dos.bin", binary);
    ASSERT_EQ(run("zip -qr made.zip data"), 0);

    // The file on disk is "made.zip": scripts' file names are matched without regard to case.
    // DOS.BIN further down does the same for a name inside the archive.
    const Value names = call("HB_GETFILESINZIP", {"MADE.ZIP"});
    std::vector<std::string> listed;
    for (const Value& n : names.array())
        listed.push_back(n.text().str());
    // Sorted because zip stores a folder's entries in the order the file system lists them, which
    // is not fixed. Folders are entries of their own and end in a slash.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"data/", "data/deep/", "data/deep/dos.bin", "data/uno.txt"}));

    // With the folders stored in it, into a target folder.
    EXPECT_TRUE(call("HB_UNZIPFILE", {"made.zip", Value(), true, Value(), "DESTINO"}).logical());
    EXPECT_EQ(read("DESTINO/data/uno.txt"), "uno\r\n");
    EXPECT_TRUE(read("DESTINO/data/deep/dos.bin") == binary);

    // Only the names asked for, and without folders; an existing file is replaced.
    put("flat/dos.bin", "old");
    // With folders off, data/deep/dos.bin lands directly in flat. The last argument limits the
    // extraction to that name, so uno.txt must not appear.
    EXPECT_TRUE(call("HB_UNZIPFILE", {"made.zip", Value(), false, Value(), "flat\\", "DOS.BIN"}).logical());
    EXPECT_TRUE(read("flat/dos.bin") == binary);
    EXPECT_FALSE(exists("flat/uno.txt"));
    // An archive that is not there answers false, whereas a damaged one raises a script error, as
    // the next test checks.
    EXPECT_FALSE(call("HB_UNZIPFILE", {"missing.zip"}).logical());
}

TEST_F(ZipArchives, DamagedAndHostileArchivesAreScriptErrors) {
    put("data/uno.txt", randomBytes(5000, 9));
    put("aa/evil.txt", "x");
    put("Xopt/evil.txt", "x");
    // The stored names are as long as the ones swapped in later: "aa/evil.txt" and "../evil.txt"
    // both have 11 characters, "Xopt/evil.txt" and "/opt/evil.txt" both 13. Lengths and offsets
    // inside the archive therefore stay right.
    ASSERT_EQ(
        run("zip -q good.zip data/uno.txt && zip -q climb.zip aa/evil.txt && zip -q abs.zip Xopt/evil.txt"),
        0);
    const std::string good = read("good.zip");
    // The name is stored twice (local header and directory), so a same-length swap keeps the
    // archive whole while changing what the name says.
    const std::string climbing = replaceAll(read("climb.zip"), "aa/evil.txt", "../evil.txt");
    const std::string absolute = replaceAll(read("abs.zip"), "Xopt/evil.txt", "/opt/evil.txt");
    const std::string drive = replaceAll(read("climb.zip"), "aa/evil.txt", "C:/evil.txt");
    const std::string backslashes = replaceAll(read("climb.zip"), "aa/evil.txt", "..\\evil.txt");
    std::string flipped = good;
    // The 5,000 random bytes do not shrink, so offset 2500 lies far from both the local header and
    // the directory. Inverting one byte there leaves the listing intact and makes the data
    // disagree with its stored checksum.
    const std::size_t data = 2500; // well inside the packed data
    flipped[data] = static_cast<char>(flipped[data] ^ 0xFF);

    struct Case {
        const char* what;
        std::string bytes;
        bool listable = false; // the directory is sound; only names or data are bad
    };
    // A zip's directory and its end record come last, so half a file has neither, and losing 10
    // bytes breaks the 22-byte end record. The drive case must stay last: the check after the loop
    // expects its bytes in bad.zip.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not a zip", "esto no es un zip, solo texto"},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"directory cut short", good.substr(0, good.size() - 10)},
        {"a changed data byte", flipped, true},
        {"a name that climbs out", climbing, true},
        {"a name that climbs out with backslashes", backslashes, true},
        {"an absolute name", absolute, true},
        {"a name with a drive", drive, true},
    };
    for (const auto& c : cases) {
        put("bad.zip", c.bytes);
        // Cleared for each case, so that a file found afterwards can only come from this one.
        std::filesystem::remove_all(folder / "target");
        // The target is two folders deep so that a name climbing one level would land in "target",
        // inside the scratch folder, where the checks below look for it.
        EXPECT_THROW(call("HB_UNZIPFILE", {"bad.zip", Value(), true, Value(), "target\\inner"}), Break)
            << c.what;
        // For the changed byte this means that a file whose data proves bad is not left behind
        // half written.
        EXPECT_FALSE(exists("target/inner/data/uno.txt")) << c.what;
        EXPECT_FALSE(exists("target/evil.txt") || exists("evil.txt") || exists("target/inner/evil.txt"))
            << c.what;
        EXPECT_FALSE(std::filesystem::exists("/opt/evil.txt")) << c.what;
        if (!c.listable) {
            EXPECT_THROW(call("HB_GETFILESINZIP", {"bad.zip"}), Break) << c.what;
        }
    }
    EXPECT_EQ(read("bad.zip"), drive) << "a damaged archive is never written to";

    // An error block that takes the default gets .F.; the error names the archive.
    Text fileName;
    // Set only now because it changes the outcome: the loop above needs the error to arrive as a
    // Break, while here the block answers false and the call returns normally.
    rt.errorBlock = Value(Block::native([this, &fileName](Args args) {
        fileName = args[0].object()->get(rt.symbol("FILENAME")).text();
        return Value(false);
    }));
    put("bad.zip", climbing);
    EXPECT_FALSE(call("HB_UNZIPFILE", {"bad.zip"}).logical());
    EXPECT_EQ(fileName, "bad.zip");
    EXPECT_FALSE(exists("evil.txt"));
}
