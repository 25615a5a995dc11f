// Tables for Windows-1252 and code page 850, and UTF-8 coding.
#include "platform/host/codepage.h"

#include <array>
#include <cstdint>

namespace host {

namespace {

// Unicode of the bytes 0x80-0x9F of Windows-1252 (0xA0-0xFF are Latin-1 as they stand).
constexpr std::array<char16_t, 32> ansiHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Unicode of the bytes 0x80-0xFF of code page 850 (0x00-0x7F are ASCII).
constexpr std::array<char16_t, 128> oemHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// The parameter is unsigned, so the range test also works for bytes above 0x7F. 0x80 is looked up
// and gives U+20AC, while 0xE9 lies outside the table's range and gives U+00E9, its own number.
constexpr char32_t ansiCode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? ansiHigh[byte - 0x80] : byte;
}

// The whole upper half goes through the table, since code page 850 does not follow Latin-1 there:
// 0x82 is entry 2, U+00E9.
constexpr char32_t oemCode(unsigned char byte) {
    return byte < 0x80 ? byte : oemHigh[byte - 0x80];
}

// The Windows-1252 byte for a character, or -1.
int ansiByte(char32_t code) {
    // Codes 0x80-0x9F are left out of this shortcut because those bytes mean something else in
    // Windows-1252. They can match only table entries that hold their own number: U+0081 gives
    // 0x81, but U+0080 is found nowhere and gives -1.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
    for (unsigned i = 0; i < ansiHigh.size(); ++i)
        if (ansiHigh[i] == code) return static_cast<int>(0x80 + i);
    return -1;
}

// The inverse of oemCode, or -1 when code page 850 lacks the character. U+00E9 is found at index 2
// and gives 0x82.
int oemByte(char32_t code) {
    if (code < 0x80) return static_cast<int>(code);
    for (unsigned i = 0; i < oemHigh.size(); ++i)
        if (oemHigh[i] == code) return static_cast<int>(0x80 + i);
    return -1;
}

// The plain character that stands in for a line-drawing character, or 0.
char lineDrawingStandIn(char32_t code) {
    // The range covers the box-drawing block alone. Shades and solid blocks such as U+2588 lie
    // above it, get 0 here and so end as '?' in ansiOrStandIn.
    if (code < 0x2500 || code > 0x257F) return 0;
    switch (code) {
    case 0x2500:
    case 0x2501:
    case 0x2504:
    case 0x2505:
    case 0x2508:
    case 0x2509:
    case 0x254C:
    case 0x254D:
    case 0x2574:
    case 0x2576:
    case 0x2578:
    case 0x257A:
    case 0x257C:
    case 0x257E:
        return '-';
    case 0x2550:
        return '=';
    case 0x2502:
    case 0x2503:
    case 0x2506:
    case 0x2507:
    case 0x250A:
    case 0x250B:
    case 0x254E:
    case 0x254F:
    case 0x2551:
    case 0x2575:
    case 0x2577:
    case 0x2579:
    case 0x257B:
    case 0x257D:
    case 0x257F:
        return '|';
    // Corners, junctions and the other shapes of the block, such as U+2554 or U+253C.
    default:
        return '+';
    }
}

char ansiOrStandIn(char32_t code) {
    const int byte = ansiByte(code);
    if (byte >= 0) return static_cast<char>(byte);
    const char standIn = lineDrawingStandIn(code);
    return standIn != 0 ? standIn : '?';
}

// The lead byte tells the length and each further byte carries six bits under the mark 0x80.
// U+20AC takes the three-byte branch: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C, so E2 82 AC.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Lies above U+10FFFF, the last code nextCode accepts, so it cannot be mistaken for a decoded
// character.
constexpr char32_t invalidCode = 0xFFFFFFFF;

// Decodes one character at text[i], advancing i; an invalid sequence gives invalidCode and skips
// one byte.
char32_t nextCode(std::string_view text, std::size_t& i) {
    // The caller must make sure that i is below text.size(). Each path out of here moves i on by
    // at least one, which is what ends the callers' loops.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    // The top bits of the lead byte give the length, the rest are the first bits of the code.
    // minimum is the smallest code that needs this length and serves to reject overlong forms
    // below.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return invalidCode;
    }
    // A sequence cut off by the end of the text. Its remaining bytes are looked at again one by
    // one, so E2 82 at the end gives two invalid codes.
    if (i + length > text.size()) {
        ++i;
        return invalidCode;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        // Skipping the lead byte alone keeps a good character that follows it: C3 41 gives one
        // invalid code and then 'A'.
        if ((next & 0xC0) != 0x80) {
            ++i;
            return invalidCode;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // C0 80 would decode to 0, below its minimum of 0x80, and is refused, as are surrogates and
    // codes past the end of Unicode.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return invalidCode;
    }
    i += length;
    return code;
}

// Byte-to-byte tables, worked out once so that mapping a text costs one lookup a byte instead of a
// search through the code page arrays.
struct Tables {
    std::array<char, 256> ansiToOem{};
    std::array<char, 256> oemToAnsi{};
    std::array<char, 256> lower{};

    Tables() {
        for (int byte = 0; byte < 256; ++byte) {
            // Both directions go by way of Unicode. 0xE9 of Windows-1252 is U+00E9 and so 0x82 in
            // 850; 0x80 is U+20AC, which 850 lacks, and becomes '?'.
            const int oem = oemByte(ansiCode(static_cast<unsigned char>(byte)));
            ansiToOem[byte] = static_cast<char>(oem >= 0 ? oem : '?');
            oemToAnsi[byte] = ansiOrStandIn(oemCode(static_cast<unsigned char>(byte)));
            lower[byte] = static_cast<char>(byte);
        }
        for (int byte = 'A'; byte <= 'Z'; ++byte)
            lower[byte] = static_cast<char>(byte + 32);
        // Capitals and small letters lie 32 apart here as in ASCII. 0xD7 is the multiplication
        // sign and must be passed over, or it would fold to 0xF7, the division sign.
        for (int byte = 0xC0; byte <= 0xDE; ++byte)
            if (byte != 0xD7) lower[byte] = static_cast<char>(byte + 32);
        // These four capitals do not follow the distance of 32 and are set one by one.
        lower[0x8A] = static_cast<char>(0x9A); // S with caron
        lower[0x8C] = static_cast<char>(0x9C); // OE
        lower[0x8E] = static_cast<char>(0x9E); // Z with caron
        lower[0x9F] = static_cast<char>(0xFF); // Y with diaeresis
    }
};

// Built at the first call; the language makes that initialisation happen once even when several
// threads arrive together. The tables are constant afterwards.
const Tables& tables() {
    static const Tables instance;
    return instance;
}

// The result has the length of the input, zero bytes included. The cast is needed because a plain
// char may be negative and would index before the table.
std::string mapBytes(std::string_view text, const std::array<char, 256>& table) {
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = table[static_cast<unsigned char>(text[i])];
    return out;
}

} // namespace

std::string ansiToUtf8(std::string_view ansi) {
    std::string out;
    // The reserve is only an estimate: bytes from 0x80 up take two or three bytes in UTF-8, and
    // the string grows if there are many of them.
    out.reserve(ansi.size() + ansi.size() / 4);
    for (const char c : ansi)
        appendUtf8(out, ansiCode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToAnsi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // The loop has no step of its own: nextCode advances i.
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = nextCode(utf8, i);
        out += code == invalidCode ? '?' : ansiOrStandIn(code);
    }
    return out;
}

std::string ansiToOem(std::string_view ansi) {
    return mapBytes(ansi, tables().ansiToOem);
}

std::string oemToAnsi(std::string_view oem) {
    return mapBytes(oem, tables().oemToAnsi);
}

std::string oemToUtf8(std::string_view oem) {
    std::string out;
    out.reserve(oem.size() + oem.size() / 2);
    for (const char c : oem)
        appendUtf8(out, oemCode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToOem(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = nextCode(utf8, i);
        const int byte = code == invalidCode ? -1 : oemByte(code);
        out += static_cast<char>(byte >= 0 ? byte : '?');
    }
    return out;
}

std::string foldCase(std::string_view ansi) {
    return mapBytes(ansi, tables().lower);
}

// Uses the same table as the string version, so both fold a byte alike.
char foldCase(char ansi) {
    return tables().lower[static_cast<unsigned char>(ansi)];
}

} // namespace host
