// The PDF writer's width table, read from fonts.dat or measured on the Liberation faces.
#include "output/pdf_font_metrics.h"

#include "platform/host/codepage.h"
#include "platform/host/file.h"
#include "platform/kit/fonts.h"

namespace output {

// For example Helvetica bold "A" (family 1, style 1, code 65) lies at 896 + 33 * 4 + 1 = 1029. The
// family has no upper limit here; width() compares the place with the table's real size.
std::size_t PdfFontMetrics::position(int family, int style, unsigned char c) {
    if (c < 32 || family < 0 || style < 0 || style > 3) return std::string::npos;
    return std::size_t(family) * rowValues + std::size_t(c - 32) * 4 + std::size_t(style);
}

int PdfFontMetrics::width(int family, int style, unsigned char c) const {
    const std::size_t at = position(family, style, c);
    // npos is larger than any size, so this one comparison covers both a refused character and a
    // table that is too short.
    return at < values_.size() ? values_[at] : 0;
}

std::vector<std::int16_t> readFontsDat(const std::string& path) {
    const std::optional<std::string> bytes = host::readWholeFile(path);
    std::vector<std::int16_t> values;
    if (!bytes) return values;
    // Whole rows only: 4000 bytes divided by 1792 give 2 rows, and the rest is left out.
    const std::size_t rows = bytes->size() / (PdfFontMetrics::rowValues * 2);
    values.resize(rows * PdfFontMetrics::rowValues);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto low = static_cast<unsigned char>((*bytes)[i * 2]);
        const auto high = static_cast<unsigned char>((*bytes)[i * 2 + 1]);
        // Joined as unsigned bytes, so that a low byte above 127 does not spread its sign: F4 01
        // gives 244 + 256 = 500.
        values[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    return values;
}

const std::vector<std::int16_t>& measuredFontMetrics() {
    // Measured once, on the first call, and kept until the program ends; the returned reference
    // stays valid.
    static const std::vector<std::int16_t> table = [] {
        // The characters 32 to 255 of the Windows code page, as Unicode.
        std::vector<char32_t> characters;
        for (int c = 32; c < 256; ++c) {
            const std::string utf8 = host::ansiToUtf8(std::string(1, char(c)));
            char32_t cp = 0;
            const auto* b = reinterpret_cast<const unsigned char*>(utf8.data());
            // UTF-8 is taken apart by its length: the three bytes E2 82 AC give 20AC, the euro
            // sign.
            if (utf8.size() == 1)
                cp = b[0];
            else if (utf8.size() == 2)
                cp = char32_t((b[0] & 0x1F) << 6 | (b[1] & 0x3F));
            else if (utf8.size() == 3)
                cp = char32_t((b[0] & 0x0F) << 12 | (b[1] & 0x3F) << 6 | (b[2] & 0x3F));
            // A byte without a usable conversion keeps its own number, so that entry i still
            // stands for character 32 + i.
            characters.push_back(cp ? cp : char32_t(c));
        }
        const char* faces[] = {"Liberation Serif", "Liberation Sans", "Liberation Mono"};
        std::vector<std::int16_t> values(3 * PdfFontMetrics::rowValues);
        for (int family = 0; family < 3; ++family)
            for (int style = 0; style < 4; ++style) {
                // Bit 1 of the style is bold and bit 2 italic, so style 3 asks for both.
                const std::vector<int> widths =
                    kit::characterWidths(faces[family], style & 1, style & 2, characters);
                for (std::size_t i = 0; i < widths.size(); ++i)
                    values[std::size_t(family) * PdfFontMetrics::rowValues + i * 4 + std::size_t(style)] =
                        static_cast<std::int16_t>(widths[i]);
            }
        return values;
    }();
    return table;
}

PdfFontMetrics installationFontMetrics() {
    std::vector<std::int16_t> values = readFontsDat("fonts.dat");
    // A file shorter than one row also comes back empty and gets the measured table.
    if (values.empty()) values = measuredFontMetrics();
    return PdfFontMetrics(std::move(values));
}

} // namespace output
