// .MEM files: a round trip of every saved type, and damaged files refused whole.
#include "platform/xbase/array.h"
#include "platform/xbase/mem_file.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace xb;

TEST(MemFile, RoundTripAndLayout) {
    std::vector<SavedVariable> saved = {
        {"cNombre", Value("P\xE9rez")},
        {"NTOTAL", Value::number(1234.56, 12, 2)},
        {"nCount", Value::integer(7, 10)},
        {"dFecha", Value(Date::fromYmd(2024, 2, 29))},
        {"lOk", Value(true)},
        {"aSkipped", Value(Array(2))},
    };
    std::string bytes = *encodeMemFile(saved);
    // 5 headers of 32 bytes, "Pérez" with its NUL, three doubles, one byte and the end mark.
    EXPECT_EQ(bytes.size(), 5 * 32 + 6 + 8 * 3 + 1 + 1);
    EXPECT_EQ(bytes.substr(0, 7), "CNOMBRE");
    EXPECT_EQ(static_cast<unsigned char>(bytes[11]), 'C' | 0x80);
    EXPECT_EQ(bytes.back(), '\x1A');
    auto back = decodeMemFile(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 5u);
    EXPECT_EQ((*back)[0].name, "CNOMBRE");
    EXPECT_EQ((*back)[0].value.text(), Text("P\xE9rez"));
    EXPECT_DOUBLE_EQ((*back)[1].value.number(), 1234.56);
    EXPECT_EQ((*back)[1].value.decimals(), 2);
    EXPECT_EQ((*back)[2].value.integer(), 7);
    EXPECT_EQ((*back)[3].value.date(), Date::fromYmd(2024, 2, 29));
    EXPECT_TRUE((*back)[4].value.logical());
}

TEST(MemFile, DamagedFilesAreRefused) {
    std::string good = *encodeMemFile({{"X", Value("abc")}, {"N", Value(5)}});
    std::string badType = good;
    badType[11] = 'Q';
    std::string longText = good;
    longText[16] = '\xFF';
    longText[17] = '\x7F';
    std::string noName = good;
    noName[0] = '\0';
    std::string badName = good;
    badName[0] = ' ';
    std::string noNul = good;
    noNul[32 + 3] = 'x'; // the closing NUL of "abc"
    std::string farDate = *encodeMemFile({{"D", Value(Date::fromYmd(2024, 1, 1))}});
    double julian = 9e6;
    std::memcpy(farDate.data() + 32, &julian, 8);
    const std::string cases[] = {good.substr(0, 20), good.substr(0, 34), badType, longText, noName, badName, noNul, farDate};
    for (const std::string& bytes : cases)
        EXPECT_FALSE(decodeMemFile(bytes)) << bytes.size();
    EXPECT_TRUE(decodeMemFile(""));                              // an empty file holds no variables
    EXPECT_TRUE(decodeMemFile(good.substr(0, good.size() - 1))); // the end mark is optional
    // A text too long for the format is refused, never cut.
    Text name;
    EXPECT_FALSE(encodeMemFile({{"cLargo", Value(Text(maxMemText + 1, 'x'))}}, &name));
    EXPECT_EQ(name, "cLargo");
    EXPECT_TRUE(encodeMemFile({{"cJusto", Value(Text(maxMemText, 'x'))}}));
}
