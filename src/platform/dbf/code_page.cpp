/*
 * Converts text fields between the code page a table is marked with and ANSI. codePageOfMark turns
 * the header's mark into a page, which callers then pass with the text to one of the two
 * converters. Page 850 goes through the host's OEM conversion, page 437 through a pair of lookup
 * tables built on first use, and Ansi text is returned as a copy.
 */
#include "platform/dbf/code_page.h"

#include "platform/host/codepage.h"

#include <array>

namespace dbf {

namespace {

// The upper half of code page 437, from 0x80.
constexpr std::string_view upper437[128] = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å", //
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ", //
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»", //
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐", //
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧", //
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀", //
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩", //
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00A0"};

// toAnsi covers just the upper half, so its index is the byte less 0x80; fromAnsi is indexed by
// the whole ANSI byte.
struct Tables437 {
    std::array<char, 128> toAnsi{};
    std::array<char, 256> fromAnsi{};
};

const Tables437& tables437() {
    static const Tables437 t = [] {
        Tables437 t;
        // ASCII maps to itself. The '?' in the upper half also marks a slot as still unfilled for
        // the loop below.
        for (int b = 0; b < 256; ++b)
            t.fromAnsi[static_cast<std::size_t>(b)] = b < 0x80 ? static_cast<char>(b) : '?';
        for (std::size_t i = 0; i < 128; ++i) {
            std::string ansi = host::utf8ToAnsi(upper437[i]);
            t.toAnsi[i] = ansi.size() == 1 ? ansi[0] : '?';
            auto a = static_cast<unsigned char>(t.toAnsi[i]);
            // Inverts the entry just made: 0x80 is Ç, ANSI 0xC7, so fromAnsi[0xC7] becomes 0x80.
            // The 0x80 test keeps a '?' substitute from overwriting ASCII, and the first code to
            // claim a slot keeps it.
            if (a >= 0x80 && t.fromAnsi[a] == '?') t.fromAnsi[a] = static_cast<char>(0x80 + i);
        }
        return t;
    }();
    return t;
}

} // namespace

TableCodePage codePageOfMark(std::uint8_t mark) {
    switch (mark) {
    case 0x01:
        return TableCodePage::Oem437;
    case 0x02:
        return TableCodePage::Oem850;
    default:
        return TableCodePage::Ansi;
    }
}

std::string tableTextToAnsi(TableCodePage page, std::string_view text) {
    switch (page) {
    case TableCodePage::Ansi:
        break;
    case TableCodePage::Oem850:
        return host::oemToAnsi(text);
    case TableCodePage::Oem437: {
        std::string out(text);
        for (char& c : out)
            if (static_cast<unsigned char>(c) >= 0x80)
                c = tables437().toAnsi[static_cast<unsigned char>(c) - 0x80];
        return out;
    }
    }
    return std::string(text);
}

std::string ansiToTableText(TableCodePage page, std::string_view text) {
    switch (page) {
    case TableCodePage::Ansi:
        break;
    case TableCodePage::Oem850:
        return host::ansiToOem(text);
    case TableCodePage::Oem437: {
        std::string out(text);
        // No range test is needed here, since the table's lower half is the identity.
        for (char& c : out)
            c = tables437().fromAnsi[static_cast<unsigned char>(c)];
        return out;
    }
    }
    return std::string(text);
}

} // namespace dbf
