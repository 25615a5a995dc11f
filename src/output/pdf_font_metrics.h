// The character widths the PDF writer measures text with (underlines, overlines, wrapped cells):
// rows of 896 signed 16-bit little-endian values, 224 characters (32 to 255) by four styles
// (normal, bold, italic, bold italic), in thousandths of the font size. Row 1 is Times, row 2
// Helvetica, row 3 Courier. They come from "fonts.dat" in the installation folder or, when it has
// none, from the Liberation faces, which share the widths of those three families.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace output {

class PdfFontMetrics {
public:
    static constexpr std::size_t rowValues = 896;

    PdfFontMetrics() = default;
    explicit PdfFontMetrics(std::vector<std::int16_t> values)
        : values_(std::move(values)) {}

    // family 0 Times, 1 Helvetica, 2 Courier; style 0-3. 0 for a character the table lacks.
    int width(int family, int style, unsigned char c) const;
    bool empty() const { return values_.empty(); }
    std::size_t rows() const { return values_.size() / rowValues; }
    const std::vector<std::int16_t>& values() const { return values_; }
    // Where a character's width lies in the values (from 0); npos for one the table has no place for.
    static std::size_t position(int family, int style, unsigned char c);

private:
    std::vector<std::int16_t> values_;
};

// The table of the installation: its fonts.dat, else the measured one.
PdfFontMetrics installationFontMetrics();
// The three rows measured on the Liberation faces, in the layout of fonts.dat.
const std::vector<std::int16_t>& measuredFontMetrics();
// A fonts.dat file's values; empty when the file is missing or holds no whole row.
std::vector<std::int16_t> readFontsDat(const std::string& path);

} // namespace output
