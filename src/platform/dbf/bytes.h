// Little- and big-endian integers in file headers and pages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dbf {

// b must hold at + size bytes, and size is at most 4 for v to keep them all. The cast stops bytes
// from 0x80 up being sign-extended.
inline std::uint32_t readLe(std::string_view b, std::size_t at, int size) {
    std::uint32_t v = 0;
    // Last byte first: 34 12 gives 0x12, then 0x1234.
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}
inline std::uint32_t readBe(std::string_view b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}
// Overwrites in place; b must already be long enough.
inline void writeLe(std::string& b, std::size_t at, std::uint64_t v, int size) {
    for (int i = 0; i < size; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline void writeBe(std::string& b, std::size_t at, std::uint64_t v, int size) {
    for (int i = 0; i < size; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * (size - 1 - i))) & 0xFF);
}

} // namespace dbf
