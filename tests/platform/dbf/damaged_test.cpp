// Damaged DBF, FPT and CDX files give a script error that names the damage; nothing crashes,
// hangs or writes to the damaged file.
#include "dbf_fixture.h"

namespace dbftest {
namespace {

using Damaged = DbfFixture;

// Overwrites in place: opening for reading as well as writing keeps the rest of the file and its
// length. A plain literal becomes a view that ends at its first zero byte, so "\x7F\0\0\0" writes
// one byte; cases that must write zeros pass a std::string with an explicit length.
void patch(const std::string& file, std::size_t at, std::string_view bytes) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(at));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Low byte first: 100000, or 0x186A0, becomes A0 86 01 00.
std::string le32(std::uint32_t v) {
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

TEST_F(Damaged, EachDamageIsAScriptErrorAndTheFileIsLeftAlone) {
    // A table of 300 records with a memo and a two-level index, written once and copied per case.
    call("DBCREATE", {Value(path("base.dbf")), structure({{"COD", "C", 8, 0}, {"M", "M", 10, 0}})});
    use("base.dbf");
    for (int i = 0; i < 300; ++i) {
        call("DBAPPEND");
        put("COD", Text("R" + std::to_string(1000 + i)));
        // Only record 1 has a memo, so the memo cases damage the block at 512 that reading record
        // 1 goes to.
        if (i == 0) put("M", Text("memo"));
    }
    call("ORDCREATE", {Value(), Value("COD"), Value("COD"), fieldsKey("COD")});
    call("DBCLOSEAREA");
    std::string dbf = slurp(path("base.dbf")), fpt = slurp(path("base.fpt")), cdx = slurp(path("base.cdx"));
    std::uint32_t tagHeader = 0;
    { // the tag's header offset is the record number of the only directory entry
        // The directory leaf follows the 1024-byte file header. Its byte 23 tells how many bytes
        // an entry takes, byte 20 how many low bits of it are the record number, and the entries
        // start at byte 24.
        std::size_t leaf = 1024;
        std::uint8_t bytes = static_cast<std::uint8_t>(cdx[leaf + 23]);
        std::uint32_t packed = 0;
        for (int b = bytes - 1; b >= 0; --b)
            packed = (packed << 8) | static_cast<unsigned char>(cdx[leaf + 24 + static_cast<std::size_t>(b)]);
        // Keeps only the record number bits: with 16 of them the mask is 0xFFFF. The shift is done
        // in 64 bits so that a width of 32 is still valid.
        tagHeader =
            packed & static_cast<std::uint32_t>((1ull << static_cast<unsigned char>(cdx[leaf + 20])) - 1);
    }
    std::uint32_t root = static_cast<unsigned char>(cdx[tagHeader]) |
                         static_cast<unsigned char>(cdx[tagHeader + 1]) << 8 |
                         static_cast<unsigned char>(cdx[tagHeader + 2]) << 16;

    // Some of the damages capture `tagHeader` and `root`, so both must be worked out from the good
    // index before this table is built.
    struct Case {
        const char* name;
        const char* file; // which file of the copy is damaged
        std::function<void(const std::string&)> damage;
    } cases[] = {
        {"short file", "dbf", [](const std::string& f) { std::filesystem::resize_file(f, 20); }},
        {"header length beyond the file", "dbf", [](const std::string& f) { patch(f, 8, "\xFF\x7F"); }},
        {"record count beyond the file", "dbf", [](const std::string& f) { patch(f, 4, le32(100000)); }},
        {"zero record length", "dbf", [](const std::string& f) { patch(f, 10, std::string(2, '\0')); }},
        {"field without a type", "dbf",
         [](const std::string& f) { patch(f, 32 + 11, std::string(1, '\0')); }},
        {"missing field terminator", "dbf", [](const std::string& f) { patch(f, 32 + 64, "Z"); }},
        {"memo block size", "fpt", [](const std::string& f) { patch(f, 6, std::string("\0\x05", 2)); }},
        {"memo beyond the file", "fpt", [](const std::string& f) { patch(f, 512 + 4, "\x7F\0\0\0"); }},
        {"index too short", "cdx", [](const std::string& f) { std::filesystem::resize_file(f, 700); }},
        {"tag header outside", "cdx", [](const std::string& f) { patch(f, 1024 + 24, "\xFF\xFF"); }},
        {"root off a page boundary", "cdx",
         [&](const std::string& f) { patch(f, tagHeader, le32(root + 3)); }},
        {"root beyond the file", "cdx", [&](const std::string& f) { patch(f, tagHeader, le32(0x7FFF0000)); }},
        {"child pointing at its parent", "cdx",
         [&](const std::string& f) {
             // The first entry of the root starts at 12 and holds an 8-byte key, a 4-byte record
             // number and a 4-byte child offset, high byte first. Writing the root's own offset
             // there makes the way down return to where it began.
             patch(f, root + 12 + 8 + 4, std::string("\0\0", 2) + char(root >> 8) + char(root & 0xFF));
         }},
        {"key count too large", "cdx", [&](const std::string& f) { patch(f, root + 2, "\xFF\x00"); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own set of three files under one name, d0, d1 and so on, so no damage
        // carries over to the next.
        std::string base = "d" + std::to_string(n++);
        std::ofstream(path(base + ".dbf"), std::ios::binary) << dbf;
        std::ofstream(path(base + ".fpt"), std::ios::binary) << fpt;
        std::ofstream(path(base + ".cdx"), std::ios::binary) << cdx;
        std::string target = path(base + "." + c.file);
        c.damage(target);
        // Taken after the damage, so the comparison below shows whether the library wrote, not
        // what the case itself changed.
        std::string before = slurp(target);
        // The error may come at the opening or at any later step, depending on which part is
        // damaged; the steps run as one and the first error ends them.
        int code = errorOf([&] {
            use(base + ".dbf");
            // Reading on: the memo, seeks and skips through the index, and a change.
            call("DBGOTO", {1});
            field("M");
            // "R1200" is the key of record 201, so the seek has to go down from the root to a
            // leaf.
            call("DBSEEK", {Value("R1200")});
            call("DBGOTOP");
            call("DBSKIP", {5});
            // Comes last, so damage that the reading steps let through would meet a write here.
            put("COD", Text("ZZZ"));
        });
        EXPECT_EQ(code, EG_CORRUPTION);
        EXPECT_EQ(slurp(target), before);
        // The error can leave the table open, and the next case must start with no work area in
        // use.
        dbf::workAreas(rt).closeAll();
    }
}

TEST_F(Damaged, TheErrorNamesTheFileAndTheDamage) {
    // Forty bytes of 3: enough for the 32 bytes of a header, but the header length at offset 8
    // reads 0x0303, or 771, far beyond the file.
    std::ofstream(path("x.dbf"), std::ios::binary) << std::string(40, '\x03');
    Text description = errorText([&] { use("x.dbf"); });
    EXPECT_NE(description.find("x.dbf"), Text::npos) << description.str();
    EXPECT_NE(description.find("cabecera"), Text::npos) << description.str();
}

} // namespace
} // namespace dbftest

namespace dbftest {
namespace {

// The inverse of le32. The casts to unsigned char keep bytes above 0x7F from spreading their sign,
// and the top byte is widened before its shift so that it does not overflow an int.
std::uint32_t le32At(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8 |
           static_cast<unsigned char>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

// A memo file whose free pointer or memo length is damaged is never written: the change is an
// error and the file keeps its bytes.
TEST_F(Damaged, AMemoChangeOnADamagedMemoFileIsRefused) {
    // Both damaged fields are stored high byte first: the pointer at 0 becomes block 0, which is
    // the header itself, and the length of the first memo becomes 0x00100000, one mebibyte.
    struct Case {
        const char* name;
        std::size_t at;
        std::string bytes;
    } cases[] = {
        {"free pointer inside the header", 0, std::string(4, '\0')},
        {"memo length beyond the file", 512 + 4, std::string("\0\x10\0\0", 4)},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string base = "m" + std::to_string(n++);
        call("DBCREATE", {Value(path(base + ".dbf")), structure({{"M", "M", 10, 0}})});
        use(base + ".dbf");
        for (const char* text : {"primero", "segundo"}) {
            call("DBAPPEND");
            put("M", Text(text));
        }
        // Closed before the patch so that nothing written at the close can cover the damage.
        call("DBCLOSEAREA");
        patch(path(base + ".fpt"), c.at, c.bytes);
        std::string before = slurp(path(base + ".fpt"));
        // Opening and going to the record stand outside errorOf: they must succeed, and only the
        // change is to be refused.
        use(base + ".dbf");
        call("DBGOTO", {1});
        EXPECT_EQ(errorOf([&] { put("M", Text("otro texto")); }), EG_CORRUPTION);
        // Closed before comparing, so that anything written at the close would show as well.
        call("DBCLOSEAREA");
        EXPECT_EQ(slurp(path(base + ".fpt")), before);
    }
}

// Leaf pages whose sibling links run in a circle end a walk with an error instead of for ever.
TEST_F(Damaged, ALeafLinkCycleIsAnErrorNotAHang) {
    call("DBCREATE", {Value(path("base.dbf")), structure({{"COD", "C", 8, 0}})});
    use("base.dbf");
    for (int i = 0; i < 300; ++i) {
        call("DBAPPEND");
        put("COD", Text("R" + std::to_string(1000 + i)));
    }
    call("ORDCREATE", {Value(), Value("COD"), Value("COD"), fieldsKey("COD")});
    call("DBCLOSEAREA");
    std::string dbf = slurp(path("base.dbf")), cdx = slurp(path("base.cdx"));
    // The root is the last page written; its children are the leaves, in order.
    std::size_t root = cdx.size() - 512;
    // Steps back a page of 512 bytes at a time until the lowest bit of a page's first byte, the
    // root flag, is set.
    while (root > 0 && (static_cast<unsigned char>(cdx[root]) & 1) == 0)
        root -= 512;
    // The low byte of the key count is enough for the few leaves that 300 records fill. At least
    // two are needed, or there would be no separate first and last leaf to link.
    std::size_t children = static_cast<unsigned char>(cdx[root + 2]);
    ASSERT_GE(children, 2u);
    auto child = [&](std::size_t i) {
        // Entries of 16 bytes start at 12, with the child offset in their last 4: for child 1 that
        // is root + 12 + 16 + 12, or root + 40.
        std::size_t at = root + 12 + i * 16 + 12;
        return std::string{cdx[at + 3], cdx[at + 2], cdx[at + 1], cdx[at]}; // stored big-endian
    };
    // child() has turned the bytes round to low byte first, the order of the sibling links, so its
    // result can be decoded here and also patched in as a link unchanged.
    std::uint32_t first = le32At(child(0), 0), last = le32At(child(children - 1), 0);
    struct Case {
        const char* name;
        std::size_t at;
        std::string link;
        // The way the walk must go to meet the bad link: the link at +8 leads on to the next leaf,
        // the one at +4 back to the one before.
        bool backward;
    } cases[] = {
        {"last leaf leads back to the first", last + 8, child(0), false},
        {"first leaf leads back from the last", first + 4, child(children - 1), true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string base = "c" + std::to_string(n++);
        std::ofstream(path(base + ".dbf"), std::ios::binary) << dbf;
        std::ofstream(path(base + ".cdx"), std::ios::binary) << cdx;
        patch(path(base + ".cdx"), c.at, c.link);
        use(base + ".dbf");
        // A thousand skips over 300 records would go round the circle more than three times, yet
        // the loop itself ends, so an undetected cycle fails the test instead of hanging it here.
        EXPECT_EQ(errorOf([&] {
                      for (int i = 0; i < 1000; ++i)
                          call("DBSKIP", {c.backward ? -1 : 1});
                  }),
                  EG_CORRUPTION);
        // With a filter that accepts no record, one DBGOTOP or DBGOBOTTOM has to walk leaf after
        // leaf by itself, so the cycle must be caught inside a single call.
        call("DBSETFILTER", {Block::native([](Args) { return Value(false); }), Value(".F.")});
        EXPECT_EQ(errorOf([&] { call(c.backward ? "DBGOBOTTOM" : "DBGOTOP"); }), EG_CORRUPTION);
        dbf::workAreas(rt).closeAll();
    }
}

} // namespace
} // namespace dbftest
