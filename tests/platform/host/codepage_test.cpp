// Code pages: Windows-1252 <-> UTF-8, 850 <-> 1252, and case folding of names.
#include "platform/host/codepage.h"

#include <gtest/gtest.h>

using namespace host;

// Byte 0 sits at the front of the string, so a conversion that stops at a NUL fails here, as does
// one that drops the bytes Windows-1252 leaves undefined, such as 0x81.
TEST(CodePage, AnsiThroughUtf8KeepsEveryByte) {
    std::string all;
    // An int counter, since an unsigned char wraps from 255 to 0 and would never end the loop.
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(utf8ToAnsi(ansiToUtf8(all)), all);
    EXPECT_EQ(oemToAnsi(ansiToOem("")), "");
}

TEST(CodePage, KnownCharacters) {
    struct Case {
        const char* utf8;
        unsigned char ansi;
        unsigned char oem; // 0: code page 850 lacks it
    };
    const Case cases[] = {
        {"ñ", 0xF1, 0xA4}, {"Ñ", 0xD1, 0xA5}, {"á", 0xE1, 0xA0}, {"é", 0xE9, 0x82}, {"ó", 0xF3, 0xA2},
        {"ú", 0xFA, 0xA3}, {"Ú", 0xDA, 0xE9}, {"ü", 0xFC, 0x81}, {"¿", 0xBF, 0xA8}, {"¡", 0xA1, 0xAD},
        {"º", 0xBA, 0xA7}, {"ª", 0xAA, 0xA6}, {"€", 0x80, 0},    {"“", 0x93, 0},    {"ƒ", 0x83, 0x9F},
    };
    for (const Case& c : cases) {
        const std::string ansi(1, static_cast<char>(c.ansi));
        EXPECT_EQ(ansiToUtf8(ansi), c.utf8);
        EXPECT_EQ(utf8ToAnsi(c.utf8), ansi);
        const std::string oem = ansiToOem(ansi);
        if (c.oem == 0) {
            EXPECT_EQ(oem, "?") << c.utf8;
        } else {
            // Plain char may be signed: uncast, 0xA4 would be -92 and never equal 164.
            EXPECT_EQ(static_cast<unsigned char>(oem[0]), c.oem) << c.utf8;
            EXPECT_EQ(oemToAnsi(oem), ansi) << c.utf8;
            EXPECT_EQ(oemToUtf8(oem), c.utf8);
            EXPECT_EQ(utf8ToOem(c.utf8), oem);
        }
    }
    // The literals are split because a hex escape takes in the hex digits after it: "\xF3digo"
    // would read as \xF3d.
    EXPECT_EQ(ansiToOem("A\xF1o 2024, \xBF"
                        "C\xF3"
                        "digo?"),
              "A\xA4o 2024, \xA8"
              "C\xA2"
              "digo?");
}

TEST(CodePage, LineDrawingAndUnknownCharacters) {
    // A frame drawn in code page 850 stays readable in 1252.
    EXPECT_EQ(oemToAnsi("\xDA\xC4\xBF\xB3\xCD\xC0"), "+-+|=+");
    EXPECT_EQ(utf8ToAnsi("┌─┐"), "+-+");
    EXPECT_EQ(utf8ToAnsi("日本"), "??");
    // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte sequence that the end of the string
    // cuts off; either gives one "?".
    EXPECT_EQ(utf8ToAnsi("a\xFF"
                         "b\xC3"),
              "a?b?"); // bytes that are not UTF-8
    EXPECT_EQ(utf8ToAnsi(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(CodePage, FoldCase) {
    EXPECT_EQ(foldCase("CLIENTES.DBF"), "clientes.dbf");
    EXPECT_EQ(foldCase("\xD1"
                       "A\xC9"),
              "\xF1"
              "a\xE9");                  // ÑAÉ
    // 0xD7 lies among capitals that fold by adding 0x20, which would wrongly give 0xF7, the
    // division sign.
    EXPECT_EQ(foldCase("\xD7"), "\xD7"); // the multiplication sign has no case
    // Here the distance is 0x10, not 0x20.
    EXPECT_EQ(foldCase('\x8A'), '\x9A');
}
