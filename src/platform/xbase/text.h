// Byte text, the scripts' character type: Windows-1252 bytes that may hold NULs. Copies share one
// buffer; writing to a shared buffer copies it first, and appending to an unshared one is in place.
// It turns into Unicode only at Qt and the file system. UTF-8 literals in our sources become it at
// compile time: "Precaución"_t.
#pragma once

#include "platform/xbase/heap.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace xb {

class TextBuffer final : public Heap {
public:
    static TextBuffer* allocate(std::size_t capacity);
    static TextBuffer* ofStatic(const char* bytes, std::size_t size); // never freed

    // The bytes follow the header in the same allocation. A million texts in a table's rows make
    // every byte of the header count: the flag sits in the base's padding, and no pointer is kept.
    bool isStatic = false;
    std::size_t size = 0;
    std::size_t capacity = 0;
    char* bytes() { return reinterpret_cast<char*>(this + 1); }
    const char* bytes() const { return reinterpret_cast<const char*>(this + 1); }

private:
    TextBuffer() = default;
    ~TextBuffer() override;
    static void operator delete(void* p) { ::operator delete(p); }
    friend class Heap;
};

class Text {
    // The bytes of an empty text: defined out of line, so that the optimiser does not take an
    // index into a text that it cannot see to be empty for one into a one-byte literal.
    static const char* emptyBytes();

public:
    static constexpr std::size_t npos = std::string_view::npos;
    // Texts longer than this cannot be made; asking for one is a script error, not a crash.
    static constexpr std::size_t maxSize = std::size_t{1} << 31;

    Text() = default;
    Text(std::string_view bytes); // NOLINT(google-explicit-constructor): bytes, no conversion
    Text(const char* bytes)
        : Text(std::string_view(bytes)) {} // NOLINT
    Text(std::size_t count, char fill);
    explicit Text(Ref<TextBuffer> buffer)
        : buf_(std::move(buffer)) {}

    static Text fromUtf8(std::string_view utf8);
    std::string toUtf8() const;

    std::size_t size() const { return buf_ ? buf_->size : 0; }
    bool empty() const { return size() == 0; }
    const char* data() const { return buf_ ? buf_->bytes() : emptyBytes(); }
    std::string_view view() const { return {data(), size()}; }
    std::string str() const { return std::string(view()); }
    char operator[](std::size_t i) const { return data()[i]; }
    unsigned char byte(std::size_t i) const { return static_cast<unsigned char>(data()[i]); }

    Text& append(std::string_view bytes);
    Text& append(char c) { return append(std::string_view(&c, 1)); }
    Text& operator+=(std::string_view bytes) { return append(bytes); }
    Text& operator+=(const Text& t) { return append(t.view()); }
    Text& operator+=(char c) { return append(c); }
    Text& operator+=(const char* s) { return append(std::string_view(s)); }
    friend Text operator+(Text a, std::string_view b) { return a.append(b); }
    friend Text operator+(Text a, const Text& b) { return a.append(b.view()); }
    friend Text operator+(Text a, const char* b) { return a.append(std::string_view(b)); }

    void reserve(std::size_t capacity);
    void resize(std::size_t size, char fill = ' ');
    char* mutableData(); // unshares first

    Text substr(std::size_t pos, std::size_t count = npos) const;
    std::size_t find(std::string_view what, std::size_t from = 0) const { return view().find(what, from); }
    std::size_t find(char what, std::size_t from = 0) const { return view().find(what, from); }
    std::size_t rfind(std::string_view what, std::size_t from = npos) const {
        return view().rfind(what, from);
    }
    bool startsWith(std::string_view prefix) const { return view().starts_with(prefix); }
    bool endsWith(std::string_view suffix) const { return view().ends_with(suffix); }

    Text upper() const;
    Text lower() const;
    Text trimmed() const;      // both ends (blanks only, as AllTrim)
    Text trimmedRight() const; // as RTrim
    Text trimmedLeft() const;  // as LTrim

    friend bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }
    friend bool operator==(const Text& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const Text& a, const char* b) { return a.view() == std::string_view(b); }
    friend std::strong_ordering operator<=>(const Text& a, const Text& b) { return a.view() <=> b.view(); }

    // True when both name one buffer: used to tell whether an append can be in place.
    bool sharesBufferWith(const Text& o) const { return buf_ && buf_ == o.buf_; }
    TextBuffer* buffer() const { return buf_.get(); }

private:
    void unshare(std::size_t capacity);
    Ref<TextBuffer> buf_;
};

// Windows-1252 case rules: ASCII plus the accented letters of the Latin-1 range.
// Every occurrence of `what` replaced by `with`; an empty `what` leaves the text as it is.
Text replaceAll(const Text& text, std::string_view what, std::string_view with);

char upperChar(char c);
char lowerChar(char c);
bool isAlphaChar(char c);
// Case-blind equality of names (identifiers, field and member names).
bool sameName(std::string_view a, std::string_view b);

namespace detail {

// One UTF-8 character as Windows-1252, at compile time; '?' when the code page lacks it.
consteval unsigned char ansiOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    constexpr char32_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    for (int i = 0; i < 32; ++i)
        if (high[i] == cp && cp != 0) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

template <std::size_t N> struct Utf8Literal {
    char utf8[N]{};
    consteval Utf8Literal(const char (&s)[N]) { // NOLINT(google-explicit-constructor)
        for (std::size_t i = 0; i < N; ++i)
            utf8[i] = s[i];
    }
};

template <std::size_t N> struct AnsiBytes {
    std::array<char, N> bytes{};
    std::size_t size = 0;
};

template <std::size_t N> consteval AnsiBytes<N> toAnsi(const char (&s)[N]) {
    AnsiBytes<N> out;
    for (std::size_t i = 0; i + 1 < N;) {
        auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        std::size_t len = 1;
        if (c >= 0xF0)
            cp = c & 0x07, len = 4;
        else if (c >= 0xE0)
            cp = c & 0x0F, len = 3;
        else if (c >= 0xC0)
            cp = c & 0x1F, len = 2;
        for (std::size_t k = 1; k < len && i + k + 1 < N; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.bytes[out.size++] = static_cast<char>(ansiOf(cp));
        i += len;
    }
    return out;
}

} // namespace detail

// "Precaución"_t: the Windows-1252 text of a UTF-8 literal, converted when compiling.
template <detail::Utf8Literal S> Text operator""_t() {
    static constexpr auto ansi = detail::toAnsi(S.utf8);
    static TextBuffer* const buffer = TextBuffer::ofStatic(ansi.bytes.data(), ansi.size);
    return Text(Ref<TextBuffer>(buffer));
}

} // namespace xb
