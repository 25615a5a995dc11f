// Binary conversions: numbers to and from the little-endian bytes of C integers and doubles, as
// binary records and low-level file formats hold them. A text shorter than the type reads as if
// padded with NUL bytes; numbers out of range wrap as the C types do.
#include "platform/xbase/library/library.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace xb {

namespace {

std::uint64_t bytesOf(const Text& text, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count && i < text.size(); ++i)
        value |= std::uint64_t{text.byte(i)} << (8 * i);
    return value;
}

Text textOf(std::uint64_t value, std::size_t count) {
    Text out(count, '\0');
    char* bytes = out.mutableData();
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// A number as the bits of a C integer: truncated towards zero, wrapped modulo 2^64; NaN and
// infinities give 0.
std::uint64_t wrapped(double n) {
    if (!std::isfinite(n)) return 0;
    const double t = std::trunc(n);
    if (std::fabs(t) < 9.2e18) return static_cast<std::uint64_t>(static_cast<std::int64_t>(t));
    // Into [-2^63, 2^63) before the conversion, which is undefined outside it.
    constexpr double twoTo63 = 9223372036854775808.0, twoTo64 = 18446744073709551616.0;
    double r = std::fmod(t, twoTo64);
    if (r >= twoTo63) r -= twoTo64;
    if (r < -twoTo63) r += twoTo64;
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(r));
}

long long bin2i(const Text& t) {
    return static_cast<std::int16_t>(bytesOf(t, 2));
}
long long bin2w(const Text& t) {
    return static_cast<std::uint16_t>(bytesOf(t, 2));
}
long long bin2l(const Text& t) {
    return static_cast<std::int32_t>(bytesOf(t, 4));
}
long long bin2u(const Text& t) {
    return static_cast<std::uint32_t>(bytesOf(t, 4));
}
Text i2bin(double n) {
    return textOf(wrapped(n), 2);
}
Text l2bin(double n) {
    return textOf(wrapped(n), 4);
}

// F2Bin/Bin2F: an IEEE double of 8 bytes.
Text f2bin(double n) {
    return textOf(std::bit_cast<std::uint64_t>(n), 8);
}
double bin2f(const Text& t) {
    return std::bit_cast<double>(bytesOf(t, 8));
}

} // namespace

void bindBinaryConversions(Runtime& rt) {
    rt.function("BIN2I", &bin2i);
    rt.function("BIN2W", &bin2w);
    rt.function("BIN2L", &bin2l);
    rt.function("BIN2U", &bin2u);
    rt.function({"I2BIN", "W2BIN"}, &i2bin);
    rt.function({"L2BIN", "U2BIN"}, &l2bin);
    rt.function("F2BIN", &f2bin);
    rt.function("BIN2F", &bin2f);
}

} // namespace xb
