// Binary conversions, zlib strings and base64, called as scripts call them.
#include "platform/xbase/cell.h"
#include "scratch_folder.h"

using namespace xb;
using Codecs = xb::testing::ScratchFolder;

namespace {

// Checks the codec functions by calling them by name through the ScratchFolder fixture, which
// supplies the runtime, a working folder and random data. Fixed expected values pin the exact
// bytes, and round trips over random data cover the rest. Damaged input must give NIL and an error
// number instead of a script error. This helper builds the binary texts from numbers, one byte per
// value, so a 0 stays in the text instead of ending it.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

} // namespace

TEST_F(Codecs, BinaryConversions) {
    // The same struct serves both directions: number is the input in toBin and the expected answer
    // in fromBin. It is a double because the rows go past the range of a 64-bit integer.
    struct Case {
        const char* name;
        double number;
        std::string bin;
    };
    // Bytes come out lowest first. 70000 is 0x11170, of which a 16-bit result keeps 0x1170,
    // written as 70 11. For 2^63 + 4096 the low 32 bits are 0x1000, written as 00 10 00 00.
    const std::vector<Case> toBin = {
        {"I2BIN", -2, bytes({0xFE, 0xFF})},
        {"I2BIN", 70000, bytes({0x70, 0x11})}, // wraps as a C short does
        {"I2BIN", 12.9, bytes({12, 0})},       // truncated
        {"W2BIN", 65535, bytes({0xFF, 0xFF})},
        {"L2BIN", 0x12345678, bytes({0x78, 0x56, 0x34, 0x12})},
        {"L2BIN", -1, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {"U2BIN", 4294967295.0, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        // From 2^63 on, still modulo 2^64 (the conversion to a C integer is undefined there).
        {"L2BIN", 9223372036854779904.0, bytes({0x00, 0x10, 0x00, 0x00})},  // 2^63 + 4096
        {"L2BIN", -9223372036854779904.0, bytes({0x00, 0xF0, 0xFF, 0xFF})}, // -(2^63 + 4096)
        {"I2BIN", 18446744073709555712.0, bytes({0x00, 0x10})},             // 2^64 + 4096
    };
    for (const auto& c : toBin)
        EXPECT_EQ(text(c.name, {c.number}), c.bin) << c.name << " " << c.number;

    // The same bytes FE FF read as -2 signed and 65534 unsigned. The fifth byte in the first BIN2L
    // row lies beyond the four that are read and must not change the answer.
    const std::vector<Case> fromBin = {
        {"BIN2I", -2, bytes({0xFE, 0xFF})},
        {"BIN2W", 65534, bytes({0xFE, 0xFF})},
        {"BIN2I", 65, "A"}, // short texts read as padded with NULs
        {"BIN2I", 0, ""},
        {"BIN2L", -1, bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x12})},
        {"BIN2U", 4294967295.0, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {"BIN2L", 0x12345678, bytes({0x78, 0x56, 0x34, 0x12})},
    };
    for (const auto& c : fromBin)
        EXPECT_EQ(call(c.name, {Value(Text(c.bin))}).number(), c.number) << c.name;

    // The eight bytes of an IEEE double, lowest first: 1.0 is 0x3FF0000000000000.
    EXPECT_EQ(text("F2BIN", {1.0}), bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(call("BIN2F", {call("F2BIN", {-3.25})}).number(), -3.25);
    // A text is not converted to a number; the call raises an error, which reaches C++ as Break.
    EXPECT_THROW(call("I2BIN", {"x"}), Break);
}

TEST_F(Codecs, CompressedTextsRoundTrip) {
    // A long run of one letter packs very well and random bytes hardly at all, so one text covers
    // both kinds of block.
    const std::string large = std::string(100000, 'a') + randomBytes(5000, 1);
    // The explicit length of 5 keeps the NULs inside the text; without it the string would stop
    // after the first letter.
    for (const std::string& plain : {std::string(), std::string("x"), std::string("a\0b\0c", 5), large}) {
        const Value packed = call("HB_COMPRESS", {Value(Text(plain))});
        ASSERT_TRUE(packed.isText());
        EXPECT_EQ(packed.text().byte(0), 0x78) << "a zlib stream";
        // HB_UNCOMPRESS takes the size before the packed text, while HB_ZUNCOMPRESS takes the text
        // first and can do without a size.
        const Value back = call("HB_UNCOMPRESS", {Value(static_cast<long long>(plain.size())), packed});
        ASSERT_TRUE(back.isText());
        EXPECT_TRUE(back.text().str() == plain);
        EXPECT_TRUE(text("HB_ZUNCOMPRESS", {call("HB_ZCOMPRESS", {Value(Text(plain))})}) == plain);
    }
    // The level comes first in one form and last in the other; level 9 packs at least as well.
    const Value best = call("HB_COMPRESS", {9, Value(Text(large))});
    const Value fast = call("HB_ZCOMPRESS", {Value(Text(large)), Value(), Value(), 1});
    EXPECT_LE(best.text().size(), fast.text().size());
    // The number is an upper limit and need not match: 105,000 bytes come back under a limit of
    // 1,638,400.
    EXPECT_TRUE(text("HB_UNCOMPRESS", {1'638'400, best}) == large);

    // The forms with @cOut answer the zlib error number and fill the variable.
    Ref<Cell> out(new Cell), length(new Cell);
    // The second argument receives the packed text and the third its length. The Ref variables
    // keep both cells alive while the argument list points at them.
    std::vector<Value> args = {Value("hola hola hola"), Value::reference(out.get()),
                               Value::reference(length.get())};
    EXPECT_EQ(rt.call("HB_COMPRESS", Args(args)).integer(), 0);
    EXPECT_EQ(length->value.integer(), static_cast<long long>(out->value.text().size()));
    // The cell is used twice: its packed text goes in as the second argument, and the third lets
    // the call put the plain text in its place.
    std::vector<Value> back = {Value(100), out->value, Value::reference(out.get())};
    EXPECT_EQ(rt.call("HB_UNCOMPRESS", Args(back)).integer(), 0);
    EXPECT_EQ(out->value.text().str(), "hola hola hola");

    // A stored compressed form carries a marker byte after the stream.
    const Value marked(call("HB_COMPRESS", {"script"}).text() + "x");
    // Unpacking ends where the zlib stream ends, so the extra byte neither causes an error nor
    // appears in the result.
    EXPECT_EQ(text("HB_UNCOMPRESS", {1000, marked}), "script");
    EXPECT_EQ(call("HB_ZUNCOMPRESSLEN", {call("HB_ZCOMPRESS", {Value(Text(large))})}).integer(),
              static_cast<long long>(large.size()));
}

TEST_F(Codecs, DamagedCompressedTextsGiveNil) {
    // 3000 random bytes barely shrink, so there is a long body to cut and damage. The size also
    // sets the two limits tested below, 2999 and 3000.
    const std::string packed = call("HB_COMPRESS", {Value(Text(randomBytes(3000, 2)))}).text().str();
    std::string flipped = packed;
    flipped[packed.size() / 2] = static_cast<char>(flipped[packed.size() / 2] ^ 0x55);
    std::string badChecksum = packed;
    // A zlib stream ends with its checksum, so this change leaves the data itself intact and only
    // the final comparison can fail.
    badChecksum.back() = static_cast<char>(badChecksum.back() ^ 1);
    struct Case {
        const char* what;
        std::string data;
        long long limit;
        int error; // zlib's number
    };
    // -3 is zlib's data error and -5 its buffer error. Input that is cut short counts as damaged
    // data; -5 appears only when sound data is larger than the limit, here by a single byte.
    const std::vector<Case> cases = {
        {"empty", "", 10000, -3},
        {"not zlib", "esto no es zlib", 10000, -3},
        {"cut after the header", packed.substr(0, 2), 10000, -3},
        {"cut in the middle", packed.substr(0, packed.size() / 2), 10000, -3},
        {"cut before the checksum", packed.substr(0, packed.size() - 2), 10000, -3},
        {"a changed byte", flipped, 10000, -3},
        {"a wrong checksum", badChecksum, 10000, -3},
        {"longer than the limit", packed, 2999, -5},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(call("HB_UNCOMPRESS", {c.limit, Value(Text(c.data))}).isNil()) << c.what;
        // This form has no variable for the error, so the number is asked for separately, before
        // the other form is called.
        EXPECT_EQ(call("HB_COMPRESSERROR").integer(), c.error) << c.what;
        // A new cell for each case keeps the number of an earlier case from passing for this one.
        Ref<Cell> result(new Cell);
        std::vector<Value> args = {Value(Text(c.data)), Value(c.limit), Value::reference(result.get())};
        EXPECT_TRUE(rt.call("HB_ZUNCOMPRESS", Args(args)).isNil()) << c.what;
        EXPECT_EQ(result->value.integer(), c.error) << c.what;
    }
    EXPECT_EQ(text("HB_UNCOMPRESS", {3000, Value(Text(packed))}).size(), 3000u) << "exactly the limit fits";
    // Here -1 marks a text that is not a zlib stream, since 0 would be a valid length.
    EXPECT_EQ(call("HB_ZUNCOMPRESSLEN", {"basura"}).integer(), -1);
    // A few bytes that would unpack to a gigabyte stop at the default limit.
    const Value bomb = call("HB_ZCOMPRESS", {Value(Text(std::string(257u << 20, 0))), Value(), Value(), 1});
    // 257u << 20 is 269,484,032 zero bytes, which even level 1 packs below 2,000,000. No limit is
    // passed, so the NIL that follows comes from the default one.
    EXPECT_LT(bomb.text().size(), 2000000u);
    EXPECT_TRUE(call("HB_ZUNCOMPRESS", {bomb}).isNil());
}

TEST_F(Codecs, Base64Texts) {
    // The lengths cover each remainder of three: one byte left over gives two letters and "==",
    // two give three letters and "=". The bytes FF FE 00 split into the six-bit values 63, 63, 56
    // and 0, which reaches the "/" of the alphabet.
    const std::vector<std::pair<std::string, std::string>> vectors = {{"", ""},
                                                                      {"f", "Zg=="},
                                                                      {"fo", "Zm8="},
                                                                      {"foo", "Zm9v"},
                                                                      {"foob", "Zm9vYg=="},
                                                                      {"fooba", "Zm9vYmE="},
                                                                      {"foobar", "Zm9vYmFy"},
                                                                      {bytes({0xFF, 0xFE, 0x00}), "//4A"}};
    for (const auto& [plain, coded] : vectors) {
        EXPECT_EQ(text("HB_BASE64ENCODE", {Value(Text(plain))}), coded);
        EXPECT_EQ(text("HB_BASE64DECODE", {Value(Text(coded))}), plain);
    }
    const std::string all = randomBytes(1000, 3);
    // The 76 asks for line ends in the coded text, so decoding also has to skip them.
    EXPECT_TRUE(text("HB_BASE64DECODE", {call("HB_BASE64ENCODE", {Value(Text(all)), 76})}) == all);
    // Each line gets CR LF after it, the last one included.
    EXPECT_EQ(text("HB_BASE64ENCODE", {"foobar", 4}), "Zm9v\r\nYmFy\r\n");

    // Line ends and stray bytes are skipped; cut-short data keeps the whole bytes it holds.
    const std::vector<std::pair<std::string, std::string>> lenient = {{"Zm9v\r\nYmFy", "foobar"},
                                                                      {" Zm 9v*Ym\tFy ", "foobar"},
                                                                      {"Zm9vYg", "foob"},
                                                                      {"Zm9vY", "foo"},
                                                                      {"Zm9", "fo"},
                                                                      {"Z", ""},
                                                                      {"Zg==Zm9v", "f"},
                                                                      {"====", ""}};
    // A letter carries six bits, so the lone Y left in "Zm9vY" cannot fill a byte and is dropped.
    // The first "=" ends the data, which is why "Zg==Zm9v" gives only "f".
    for (const auto& [coded, plain] : lenient)
        EXPECT_EQ(text("HB_BASE64DECODE", {Value(Text(coded))}), plain) << coded;
}

TEST_F(Codecs, Base64Files) {
    const std::string plain = randomBytes(10000, 4);
    put("datos.bin", plain);
    // The file was written as datos.bin, so this also checks that names are found whatever their
    // case.
    EXPECT_TRUE(call("FMIMEENC", {"DATOS.BIN", "datos.txt"}).logical());
    const std::string coded = read("datos.txt");
    // Lines of 76 characters ending in CR LF; the last one shorter.
    std::size_t start = 0, lines = 0;
    while (start < coded.size()) {
        const std::size_t end = coded.find("\r\n", start);
        // Must stop the test at once: with npos, end + 2 would wrap round to 1 and the loop would
        // go on from there.
        ASSERT_NE(end, std::string::npos);
        if (end + 2 < coded.size()) {
            EXPECT_EQ(end - start, 76u);
        }
        start = end + 2;
        ++lines;
    }
    // 3333 full groups give 13332 letters and the odd byte four more, 13336 in all. Adding 75
    // before dividing by 76 rounds up, giving 176 lines.
    EXPECT_EQ(lines, (10000 / 3 * 4 + 4 + 75) / 76);
    // Another program reads it back, and so do we.
    EXPECT_EQ(run("tr -d '\\r' < datos.txt | base64 -d > theirs.bin"), 0);
    EXPECT_TRUE(read("theirs.bin") == plain);
    EXPECT_TRUE(call("FMIMEDEC", {"datos.txt", "DATOS.OUT"}).logical());
    EXPECT_TRUE(read("DATOS.OUT") == plain);
    EXPECT_FALSE(call("FMIMEENC", {"falta.bin", "x.txt"}).logical());
    // A missing source must not leave an empty target behind.
    EXPECT_FALSE(exists("x.txt"));

    // The same between open files.
    const Value in = call("FOPEN", {"datos.bin"});
    const Value out = call("FCREATE", {"handles.txt"});
    EXPECT_TRUE(call("FFMIMEENC", {in, out}).logical());
    call("FCLOSE", {in});
    call("FCLOSE", {out});
    // Coding through handles must give the same bytes as coding by name.
    EXPECT_TRUE(read("handles.txt") == coded);
    const Value in2 = call("FOPEN", {"handles.txt"});
    const Value out2 = call("FCREATE", {"handles.bin"});
    EXPECT_TRUE(call("FFMIMEDEC", {in2, out2}).logical());
    call("FCLOSE", {in2});
    call("FCLOSE", {out2});
    EXPECT_TRUE(read("handles.bin") == plain);
}

TEST_F(Codecs, LargeFilesServeTheWindowsMessagesAsTheyGo) {
    int served = 0;
    // The codec reaches this function by its script name, so registering it here makes each
    // service visible as a count.
    rt.function("SYSREFRESH", [&served] {
        ++served;
        return false;
    });
    // 30 blocks read on the way in, 40 on the way back: the pending messages are served every 12.
    put("grande.bin", randomBytes(2964 * 30, 7));
    EXPECT_TRUE(call("FMIMEENC", {"grande.bin", "grande.txt"}).logical());
    // 30 / 12 rounds down to 2: the calls fall after the 12th and the 24th block.
    EXPECT_EQ(served, 2);
    served = 0;
    EXPECT_TRUE(call("FMIMEDEC", {"grande.txt", "grande.out"}).logical());
    // The coded text with its line ends is 121,680 bytes, which holds 41 whole blocks of 2964, and
    // 41 / 12 gives 3.
    EXPECT_EQ(served, static_cast<int>(read("grande.txt").size() / 2964 / 12));
    EXPECT_TRUE(read("grande.out") == read("grande.bin"));
}
