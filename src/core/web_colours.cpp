// Colours as web pages write them: WEBRGB(red, green, blue) gives "#RRGGBB" and DEC2HEX(n) the
// two hexadecimal digits of one channel.
#include "core/core.h"

#include <cmath>

namespace core {

using namespace xb;

namespace {

// A channel is a whole number from 0 to 255; anything beyond is held at the nearer end, so a
// colour text always has two digits a channel.
int channel(double n) {
    if (!(n > 0)) return 0;
    if (n >= 255) return 255;
    return static_cast<int>(std::floor(n));
}

Text twoDigits(double n) {
    static const char digits[] = "0123456789ABCDEF";
    const int c = channel(n);
    const char out[2] = {digits[c / 16], digits[c % 16]};
    return Text(std::string_view(out, 2));
}

} // namespace

void bindWebColours(Runtime& rt) {
    rt.function("DEC2HEX", [](double n) { return twoDigits(n); });
    rt.function("WEBRGB", [](double red, double green, double blue) {
        return "#" + twoDigits(red) + twoDigits(green) + twoDigits(blue);
    });
}

} // namespace core
