/*
 * Turns saved variables into one byte string and back. The encoder builds a header and a value for
 * each variable and appends the two together; the decoder walks the same layout with a single
 * offset, checking each size against the bytes left before it reads. The two share the type codes
 * and the header offsets 11, 16 and 17, so a change to one side needs the same change in the
 * other. Neither touches the disk.
 */
#include "platform/xbase/mem_file.h"

#include <cstring>

namespace xb {

namespace {

constexpr std::size_t headerSize = 32;
constexpr std::size_t nameSize = 11;
constexpr unsigned char textType = 'C' | 0x80, numberType = 'N' | 0x80, dateType = 'D' | 0x80,
                        logicalType = 'L' | 0x80;

void appendDouble(std::string& out, double d) {
    char bytes[8];
    std::memcpy(bytes, &d, 8); // little-endian, as the files are written everywhere
    out.append(bytes, 8);
}

double readDouble(std::string_view bytes) {
    double d = 0;
    std::memcpy(&d, bytes.data(), 8);
    return d;
}

} // namespace

std::optional<std::string> encodeMemFile(const std::vector<SavedVariable>& variables, Text* tooLong) {
    std::string out;
    for (const SavedVariable& v : variables) {
        const Value& x = v.value.deref();
        std::string header(headerSize, '\0');
        // Ten characters at most, so that byte 10 of the zero-filled header stays NUL and ends the
        // name.
        std::string name = v.name.upper().str().substr(0, 10);
        std::memcpy(header.data(), name.data(), name.size());
        std::string data;
        if (x.isText()) {
            if (x.text().size() > maxMemText) {
                if (tooLong) *tooLong = v.name;
                return std::nullopt;
            }
            // The length counts the closing NUL and is split low byte first: a text of 1000 gives
            // 1001, stored as 233 and 3, since 3 * 256 + 233 = 1001. The maxMemText check above
            // keeps it within 16 bits.
            std::size_t length = x.text().size() + 1;
            header[11] = static_cast<char>(textType);
            header[16] = static_cast<char>(length & 0xFF);
            header[17] = static_cast<char>(length >> 8);
            data = x.text().str();
            data += '\0';
        } else if (x.isNumber()) {
            header[11] = static_cast<char>(numberType);
            // A number without a width of its own gets 10 places, plus the point and its decimals:
            // 13 for two decimals.
            header[16] = static_cast<char>(x.width() > 0 ? std::min(x.width(), 255) : 10 + (x.isInteger() ? 0 : x.decimals() + 1));
            header[17] = static_cast<char>(x.isInteger() ? 0 : x.decimals());
            appendDouble(data, x.number());
        } else if (x.isDate()) {
            header[11] = static_cast<char>(dateType);
            header[16] = 8;
            appendDouble(data, static_cast<double>(x.date().julian));
        } else if (x.isLogical()) {
            header[11] = static_cast<char>(logicalType);
            header[16] = 1;
            data = x.logical() ? std::string(1, '\1') : std::string(1, '\0');
        } else {
            // Skips the variable before its header is appended, so no header is left without a
            // value.
            continue;
        }
        out += header;
        out += data;
    }
    out += '\x1A';
    return out;
}

std::optional<std::vector<SavedVariable>> decodeMemFile(std::string_view bytes) {
    std::vector<SavedVariable> variables;
    std::size_t at = 0;
    // Running out of bytes between variables ends the list as the marker does, so empty input
    // gives an empty list.
    while (at < bytes.size() && bytes[at] != '\x1A') {
        if (bytes.size() - at < headerSize) return std::nullopt;
        std::string_view header = bytes.substr(at, headerSize);
        at += headerSize;
        std::string_view name = header.substr(0, nameSize);
        // Without a NUL, find gives npos and the minimum cuts the name at ten characters.
        name = name.substr(0, std::min(name.find('\0'), std::size_t{10}));
        if (name.empty()) return std::nullopt;
        for (char c : name)
            if (!isAlphaChar(c) && !(c >= '0' && c <= '9') && c != '_') return std::nullopt;
        auto type = static_cast<unsigned char>(header[11]);
        auto length = static_cast<unsigned char>(header[16]);
        auto decimals = static_cast<unsigned char>(header[17]);
        std::size_t size = 0;
        switch (type) {
        // For text, byte 17 is the high half of the length, not a count of decimals.
        case textType: size = length + 256u * decimals; break;
        case numberType:
        case dateType: size = 8; break;
        case logicalType: size = 1; break;
        default: return std::nullopt;
        }
        // Even an empty text has size 1 for its NUL, so 0 marks damage. This check must come
        // before the substr and the reads of data below.
        if (size == 0 || bytes.size() - at < size) return std::nullopt;
        std::string_view data = bytes.substr(at, size);
        at += size;
        Value value;
        if (type == textType) {
            if (data[size - 1] != '\0') return std::nullopt;
            value = Text(data.substr(0, size - 1)); // without the closing NUL
        } else if (type == numberType) {
            double d = readDouble(data);
            if (d != d) return std::nullopt;
            // The range test comes first because converting a double that long long cannot hold is
            // undefined. Whole values stored with no decimals come back as integers, the others as
            // doubles.
            if (decimals == 0 && d >= -9.2e18 && d <= 9.2e18 && d == static_cast<double>(static_cast<long long>(d)))
                value = Value::integer(static_cast<long long>(d), length);
            else
                value = Value::number(d, length, decimals);
        } else if (type == dateType) {
            // NaN fails both comparisons and is refused here, before the conversion to an integer.
            double d = readDouble(data);
            // an empty date, or one from year 1 to 9999
            if (!(d == 0 || (d >= 1721426 && d <= 5373484))) return std::nullopt;
            value = Date{static_cast<std::int32_t>(d)};
        } else {
            value = data[0] != '\0';
        }
        variables.push_back(SavedVariable{Text(name), value});
    }
    return variables;
}

} // namespace xb
