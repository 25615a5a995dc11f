// Windows metafiles of other programs played onto a context: a placeable file with a filled
// rectangle, a text in a font of its own, a polyline and a stretched bitmap lands where its units
// say, scaled into the rectangle, and a drawing record the player cannot do is named.
#include "platform/kit/fonts.h"
#include "platform/kit/kit.h"
#include "platform/kit/printing.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

// A metafile written record by record.
class Metafile {
public:
    void record(std::uint16_t function, std::initializer_list<std::uint16_t> words,
                const std::string& tail = {}) {
        const std::size_t size = 3 + words.size() + (tail.size() + 1) / 2;
        put32(std::uint32_t(size));
        put16(function);
        for (std::uint16_t w : words)
            put16(w);
        body_ += tail;
        if (tail.size() % 2) body_ += '\0';
    }
    // Placeable: its frame in its own units, 1000 of them to the inch.
    std::string bytes(std::int16_t right, std::int16_t bottom) {
        std::string out;
        auto p16 = [&out](std::uint16_t v) {
            out += char(v & 0xFF);
            out += char(v >> 8);
        };
        p16(0xCDD7);
        p16(0x9AC6);
        for (int w : {0, 0, 0, int(right), int(bottom), 1000, 0, 0, 0})
            p16(std::uint16_t(w));
        const std::size_t words = 9 + body_.size() / 2 + 3;
        for (int w : {1, 9, 0x0300, int(words & 0xFFFF), int(words >> 16), 8, 0, 0, 0})
            p16(std::uint16_t(w));
        record(0, {});
        return out + body_;
    }
    static std::string le32(std::uint32_t v) {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s += char((v >> (8 * i)) & 0xFF);
        return s;
    }

private:
    void put16(std::uint16_t v) {
        body_ += char(v & 0xFF);
        body_ += char(v >> 8);
    }
    void put32(std::uint32_t v) { body_ += le32(v); }
    std::string body_;
};

std::string le16(std::uint16_t v) {
    return std::string{char(v & 0xFF), char(v >> 8)};
}

bool near(kit::Colour c, kit::Colour want) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((c >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 40) return false;
    return true;
}

int inkIn(kit::Dc dc, int left, int top, int right, int bottom) {
    int n = 0;
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y)
            if ((kit::getPixel(dc, x, y) & 0xFF) < 128) ++n;
    return n;
}

} // namespace

TEST(MetafilePlayer, PlaysTheCommonRecordsScaledIntoTheRectangle) {
    kit::start();
    Metafile m;
    m.record(0x020B, {0, 0});                 // window origin
    m.record(0x020C, {500, 1000});            // window extent: 1000 across, 500 down
    m.record(0x02FC, {0, 0x00FF, 0x0000, 0}); // a red brush (slot 0)
    m.record(0x02FA, {0, 1, 0, 0, 0});        // a black pen (slot 1)
    m.record(0x012D, {0});
    m.record(0x012D, {1});
    m.record(0x041B, {300, 400, 100, 100}); // rectangle: bottom, right, top, left
    std::string face = "Arial";
    face.resize(32, '\0');
    m.record(0x02FB, {std::uint16_t(-60), 0, 0, 0, 700, 0, 0, 0, 0}, face); // a font (slot 2)
    m.record(0x012D, {2});
    m.record(0x0102, {1});                                     // transparent
    m.record(0x0521, {8}, "MEMBRETE" + le16(100) + le16(500)); // text out: length, text, y, x
    m.record(0x0325, {2, 600, 400, 900, 400});                 // polyline
    // A 2 x 2 green bitmap of 24 bits, stretched to 100 x 100 at (100, 350).
    std::string dib = Metafile::le32(40) + Metafile::le32(2) + Metafile::le32(2);
    dib += std::string("\x01\x00\x18\x00", 4) + Metafile::le32(0) + Metafile::le32(16) + Metafile::le32(0) +
           Metafile::le32(0) + Metafile::le32(0) + Metafile::le32(0);
    for (int row = 0; row < 2; ++row)
        dib += std::string("\x00\xC0\x00\x00\xC0\x00\x00\x00", 8); // two pixels and the row's padding
    m.record(0x0F43, {0x0020, 0x00CC, 0, 2, 2, 0, 0, 100, 100, 350, 100}, dib);
    m.record(0x0817, {0, 0, 0, 0, 0, 0, 0, 0}); // an arc, which the player does not draw
    std::string bytes = m.bytes(1000, 500);

    const fs::path file =
        fs::temp_directory_path() / ("brivant-wmf-" + std::to_string(std::random_device()()) + ".wmf");
    std::ofstream(file, std::ios::binary) << bytes;
    const kit::Dc dc = kit::createMemoryDC(2000, 1000);
    kit::fillRect(dc, kit::Rect{0, 0, 1000, 2000}, 0xFFFFFF);
    const kit::MetafilePlay played =
        kit::playMetafile(dc, xb::Text(file.string()), kit::Rect{0, 0, 1000, 2000});
    fs::remove(file);
    ASSERT_TRUE(played.metafile);
    EXPECT_EQ(played.unplayed, std::vector<int>{0x0817});
    // Everything at twice its units.
    EXPECT_TRUE(near(kit::getPixel(dc, 500, 400), 0x0000FF)) << "the rectangle filled red";
    EXPECT_TRUE(near(kit::getPixel(dc, 150, 400), 0xFFFFFF)) << "... and nothing left of it";
    EXPECT_GT(inkIn(dc, 1000, 200, 1700, 340), 200) << "the text, in its font, below its top";
    EXPECT_EQ(inkIn(dc, 1000, 0, 1700, 190), 0);
    EXPECT_GT(inkIn(dc, 1300, 795, 1700, 806), 300) << "the polyline";
    EXPECT_TRUE(near(kit::getPixel(dc, 300, 800), 0x00C000)) << "the bitmap stretched into place";
    EXPECT_TRUE(near(kit::getPixel(dc, 450, 800), 0xFFFFFF)) << "... and no wider";
    kit::deleteDC(dc);
}

TEST(MetafilePlayer, AFileThatIsNoMetafile) {
    kit::start();
    const fs::path file =
        fs::temp_directory_path() / ("brivant-wmf-" + std::to_string(std::random_device()()) + ".wmf");
    std::ofstream(file, std::ios::binary) << std::string("\xD7\xCD\xC6\x9A", 4) + std::string(40, '\0');
    const kit::Dc dc = kit::createMemoryDC(100, 100);
    EXPECT_FALSE(kit::playMetafile(dc, xb::Text(file.string()), kit::Rect{0, 0, 100, 100}).metafile);
    fs::remove(file);
    kit::deleteDC(dc);
}
