// NGETFORERGB and NGETBACKRGB: a colour given in the old colour letters, "fore/back" ("W+/B",
// "N/BG*"), read as the two colours it names (0xBBGGRR). N black, B blue, G green, BG cyan, R red,
// RB magenta, GR brown, W light grey; "+" makes the colour bright, and "*" on either side does so
// too (a blinking background is shown bright). An empty or unknown part reads as black on the
// foreground side and white on the background side.
#include "platform/xbase/runtime.h"

#include <cctype>
#include <optional>
#include <string>

namespace ui {

namespace {

using xb::Text;
using xb::Value;

// The eight colours, dark and bright, in the order of their bits (blue 1, green 2, red 4).
constexpr long long kDark[8] = {0x000000, 0x800000, 0x008000, 0x808000,
                                0x000080, 0x800080, 0x008080, 0xC0C0C0};
constexpr long long kBright[8] = {0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                  0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// One side of a colour pair ("GR+"): nothing when it names no colour.
std::optional<long long> colourOf(std::string_view part) {
    int bits = 0;
    bool bright = false, named = false;
    for (char c : part) {
        switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'N':
            named = true;
            break;
        case 'B':
            bits |= 1;
            named = true;
            break;
        case 'G':
            bits |= 2;
            named = true;
            break;
        case 'R':
            bits |= 4;
            named = true;
            break;
        case 'W':
            bits |= 7;
            named = true;
            break;
        case '+':
        case '*':
            bright = true;
            break;
        case ' ':
            break;
        default:
            return std::nullopt;
        }
    }
    if (!named) return std::nullopt;
    return bright ? kBright[bits] : kDark[bits];
}

// The side of a colour text before the first "/" (or after it), up to the first ",".
std::string_view sideOf(const Text& colours, bool back) {
    std::string_view s = colours.view();
    s = s.substr(0, s.find(','));
    const std::size_t slash = s.find('/');
    if (!back) return s.substr(0, slash);
    return slash == std::string_view::npos ? std::string_view() : s.substr(slash + 1);
}

} // namespace

void bindColourLetters(xb::Runtime& rt) {
    rt.function("NGETFORERGB", [](const Value& colours) -> Value {
        if (!colours.isText()) return Value(0LL);
        return Value(colourOf(sideOf(colours.text(), false)).value_or(0x000000));
    });
    rt.function("NGETBACKRGB", [](const Value& colours) -> Value {
        if (!colours.isText()) return Value(0xFFFFFFLL);
        return Value(colourOf(sideOf(colours.text(), true)).value_or(0xFFFFFF));
    });
}

} // namespace ui
