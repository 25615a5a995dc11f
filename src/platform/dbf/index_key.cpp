/*
 * Turns script values into fixed-length byte strings that plain byte comparison puts in value
 * order, and into the looser form used for seeking. seekKey handles text itself and hands every
 * other type on to encodeKey.
 */
#include "platform/dbf/index_key.h"

#include <cstring>

namespace dbf {

namespace {

std::string encodeDouble(double d) {
    if (d == 0) d = 0; // -0 sorts with 0
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    // 1.0 is 3FF0... and becomes BFF0...; -1.0 is BFF0... and becomes 400F..., so the negative
    // comes first when the bytes compare as unsigned.
    bits = (bits >> 63) ? ~bits : (bits | (std::uint64_t{1} << 63));
    std::string out(8, '\0');
    for (int i = 0; i < 8; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<char>((bits >> (56 - 8 * i)) & 0xFF);
    return out;
}

} // namespace

char keyType(const xb::Value& value) {
    const xb::Value& v = value.deref();
    if (v.isText()) return 'C';
    if (v.isNumber()) return 'N';
    if (v.isDate()) return 'D';
    if (v.isLogical()) return 'L';
    return 0;
}

std::optional<std::string> encodeKey(const xb::Value& value, std::size_t keyLength) {
    const xb::Value& v = value.deref();
    std::string key;
    switch (keyType(v)) {
    case 'C':
        key = std::string(v.bytes().substr(0, keyLength));
        break;
    case 'N':
        key = encodeDouble(v.number());
        break;
    case 'D':
        key = encodeDouble(static_cast<double>(v.date().julian));
        break;
    case 'L':
        key.assign(1, v.logical() ? 'T' : 'F');
        break;
    default:
        return std::nullopt;
    }
    // Text was cut above, so this turns away numbers and dates when the key has under 8 bytes, and
    // logicals when it has none.
    if (key.size() > keyLength) return std::nullopt;
    key.resize(keyLength, padByteFor(keyType(v)));
    return key;
}

std::optional<std::string> seekKey(const xb::Value& value, std::size_t keyLength) {
    const xb::Value& v = value.deref();
    // "AB" sought among 5-byte keys stays 2 bytes long; encodeKey would add three blanks.
    if (v.isText()) return std::string(v.bytes().substr(0, keyLength));
    return encodeKey(v, keyLength);
}

} // namespace dbf
