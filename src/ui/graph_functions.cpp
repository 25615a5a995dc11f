// The chart's numbers: the rounded range end, colours by hue, saturation and luminance, and the
// trigonometry that places the pie's slices.
#include "ui/graph.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Hue, saturation and luminance all run on a scale of 240, so a sixth (40) and a third (80) of the
// hue circle are whole numbers.
constexpr int kHslMax = 240, kRgbMax = 255;
constexpr double kPi = 3.1415926536;

// One channel on the 0 to 240 scale: it climbs from n1 to n2 over 40 hue steps, holds until 120,
// falls back by 160 and then rests at n1. With n1 0, n2 240 and hue 20 it gives (4800 + 20) / 40 =
// 120.
int hueToRgb(int n1, int n2, int hue) {
    // hslToRgb passes hues a third to either side, so -80 must wrap to 160; a single % would leave
    // it negative.
    hue = ((hue % kHslMax) + kHslMax) % kHslMax;
    if (hue < kHslMax / 6) return n1 + ((n2 - n1) * hue + kHslMax / 12) / (kHslMax / 6);
    if (hue < kHslMax / 2) return n2;
    if (hue < kHslMax * 2 / 3)
        return n1 + ((n2 - n1) * (kHslMax * 2 / 3 - hue) + kHslMax / 12) / (kHslMax / 6);
    return n1;
}

double round6(double v) {
    return std::round(v * 1e6) / 1e6;
}

} // namespace

// Rounds the magnitude up to a quarter step of its leading power of ten: 130 is 1.3 hundreds, so
// 150, and 99 is 9.9 tens, so 100. The sign is dropped.
double detMaxVal(double n) {
    const double a = std::abs(n);
    if (a == 0 || !std::isfinite(a)) return 0;
    // From 10^9 down, and below 1 for small values, to the first power that fits.
    for (int e = 9; e >= -12; --e) {
        const double p = std::pow(10.0, e);
        // The quotient is rounded so that 0.4 / 0.1 counts as 4, not 4.000000000000001.
        const double q = std::round(a / p * 1e9) / 1e9;
        const double whole = std::floor(q);
        if (whole <= 0) continue;
        const double f = q - whole;
        double rounded = 0;
        if (f > 0.75)
            rounded = 1;
        else if (f > 0.5)
            rounded = 0.75;
        else if (f > 0.25)
            rounded = 0.5;
        else if (f > 0)
            rounded = 0.25;
        return (whole + rounded) * p;
    }
    return a;
}

Hsl rgbToHsl(int r, int g, int b) {
    r = std::clamp(r, 0, kRgbMax);
    g = std::clamp(g, 0, kRgbMax);
    b = std::clamp(b, 0, kRgbMax);
    const int most = std::max({r, g, b}), least = std::min({r, g, b});
    Hsl out;
    out.l = ((most + least) * kHslMax + kRgbMax) / (2 * kRgbMax);
    if (most == least) {
        out.s = 0;
        out.h = kHslMax * 2 / 3; // no hue: the customary value
        return out;
    }
    const int span = most - least, sum = most + least;
    // Neither divisor can be zero: unequal channels put sum strictly between 0 and 510.
    out.s = out.l <= kHslMax / 2 ? (span * kHslMax + sum / 2) / sum
                                 : (span * kHslMax + (2 * kRgbMax - sum) / 2) / (2 * kRgbMax - sum);
    const int rd = ((most - r) * (kHslMax / 6) + span / 2) / span;
    const int gd = ((most - g) * (kHslMax / 6) + span / 2) / span;
    const int bd = ((most - b) * (kHslMax / 6) + span / 2) / span;
    // Magenta (255, 0, 255) gives 0 - 40 here, which the wrap below turns into 200.
    int h = r == most ? bd - gd : g == most ? kHslMax / 3 + rd - bd : kHslMax * 2 / 3 + gd - rd;
    out.h = ((h % kHslMax) + kHslMax) % kHslMax;
    return out;
}

// Packs red in the low byte, then green and blue, the order shadowColour unpacks.
long long hslToRgb(int h, int s, int l) {
    h = ((h % kHslMax) + kHslMax) % kHslMax;
    s = std::clamp(s, 0, kHslMax);
    l = std::clamp(l, 0, kHslMax);
    int r = 0, g = 0, b = 0;
    if (s == 0) {
        r = g = b = l * kRgbMax / kHslMax;
    } else {
        const int m2 = l <= kHslMax / 2 ? (l * (kHslMax + s) + kHslMax / 2) / kHslMax
                                        : l + s - (l * s + kHslMax / 2) / kHslMax;
        const int m1 = 2 * l - m2;
        r = (hueToRgb(m1, m2, h + kHslMax / 3) * kRgbMax + kHslMax / 2) / kHslMax;
        g = (hueToRgb(m1, m2, h) * kRgbMax + kHslMax / 2) / kHslMax;
        b = (hueToRgb(m1, m2, h - kHslMax / 3) * kRgbMax + kHslMax / 2) / kHslMax;
    }
    r = std::clamp(r, 0, kRgbMax);
    g = std::clamp(g, 0, kRgbMax);
    b = std::clamp(b, 0, kRgbMax);
    return static_cast<long long>(r) | (static_cast<long long>(g) << 8) | (static_cast<long long>(b) << 16);
}

long long shadowColour(long long colour, int by) {
    const Hsl c = rgbToHsl(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    return hslToRgb(c.h, c.s, std::max(0, c.l - by));
}

double angle360(double angle, bool radians, int& quadrant) {
    double degrees = radians ? angle * 180 / kPi : angle;
    degrees = std::fmod(degrees, 360);
    if (degrees < 0) degrees += 360;
    // A boundary belongs to the quadrant it opens, so 90 is in 2. A tiny negative angle can round
    // to exactly 360 above, and the clamp keeps that in 4.
    quadrant = std::clamp(int(degrees / 90) + 1, 1, 4);
    return degrees;
}

namespace {

// The sine of an angle of the first quadrant (radians) by halving it until the series converges
// at once and doubling back, before rounding.
double firstQuadrantSin(double x) {
    int halvings = 0;
    while (x >= 0.001) {
        x /= 2;
        ++halvings;
    }
    double sum = x, term = x;
    for (int k = 1; k < 50; ++k) {
        term = -term * x * x / double((2 * k) * (2 * k + 1));
        sum += term;
        if (std::abs(term) < 1e-10) break;
    }
    // Undoes each halving with sin 2a = 2 sin a cos a; the positive root is right because no angle
    // doubled here exceeds 45 degrees.
    for (int i = 0; i < halvings; ++i)
        sum = 2 * sum * std::sqrt(std::max(0.0, 1 - sum * sum));
    return sum;
}

// Folds the angle into the first quadrant and restores the sign: 210 becomes 30 and gives -0.5.
double unroundedSin(double angle, bool radians, int& quadrant) {
    const double degrees = angle360(angle, radians, quadrant);
    double reduced = degrees;
    switch (quadrant) {
    case 2:
        reduced = 180 - degrees;
        break;
    case 3:
        reduced = degrees - 180;
        break;
    case 4:
        reduced = 360 - degrees;
        break;
    default:
        break;
    }
    const double s = firstQuadrantSin(reduced * kPi / 180);
    return quadrant >= 3 ? -s : s;
}

} // namespace

double chartSin(double angle, bool radians) {
    int quadrant = 1;
    const double s = round6(unroundedSin(angle, radians, quadrant));
    // Turns a negative zero, as 180 degrees gives, into plain 0.
    return s == 0 ? 0 : s;
}

// The cosine from the sine before it is rounded: from the rounded one, cos 60 would come out
// as 0.500001.
double chartCos(double angle, bool radians) {
    int quadrant = 1;
    const double s = unroundedSin(angle, radians, quadrant);
    const double c = std::sqrt(std::max(0.0, 1 - s * s));
    // The root has lost the sign, so the quadrant supplies it: 120 gives -0.5.
    const double signed_ = round6(quadrant == 2 || quadrant == 3 ? -c : c);
    return signed_ == 0 ? 0 : signed_;
}

// Degrees run clockwise from the top of the ellipse inscribed in the rectangle: in a 100 by 100
// one at the origin, 0 gives (50, 0) and 90 gives (100, 50).
kit::Point countPoint(const kit::Rect& r, double degrees) {
    degrees = std::fmod(degrees, 360);
    if (degrees < 0) degrees += 360;
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double rx = (r.right - r.left) / 2.0, ry = (r.bottom - r.top) / 2.0;
    const double a = degrees * kPi / 180;
    return kit::Point{int(std::lround(cx + rx * std::sin(a))), int(std::lround(cy - ry * std::cos(a)))};
}

} // namespace ui
