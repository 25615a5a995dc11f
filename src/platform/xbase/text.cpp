/*
 * Keeps byte text in counted buffers that copies share, and puts a private buffer under a text
 * before its bytes are written. reserve, append and mutableData make that check and go through
 * unshare, which copies the bytes to a new buffer; resize, upper and lower build on them. A
 * default or zero-length text is made without a buffer. The code that sets a size also writes a
 * NUL after the last byte, which size does not count.
 */
#include "platform/xbase/text.h"

#include "platform/host/codepage.h"

#include <algorithm>
#include <new>

namespace xb {

static_assert(sizeof(TextBuffer) <= 56, "a text's header grew: every text in a table's rows pays for it");

TextBuffer* TextBuffer::allocate(std::size_t capacity) {
    // One block holds the header, the bytes and one more for the closing NUL, so capacity never
    // counts that NUL. size stays 0 until the caller fills the bytes.
    void* memory = ::operator new(sizeof(TextBuffer) + capacity + 1);
    auto* buffer = new (memory) TextBuffer();
    buffer->capacity = capacity;
    buffer->bytes()[0] = '\0';
    return buffer;
}

TextBuffer* TextBuffer::ofStatic(const char* bytes, std::size_t size) {
    auto* buffer = allocate(size);
    std::memcpy(buffer->bytes(), bytes, size);
    buffer->bytes()[size] = '\0';
    buffer->size = size;
    // Makes writers copy the buffer before changing it, since each use of the literal shares it.
    buffer->isStatic = true;
    buffer->retain(); // lives as long as the program
    return buffer;
}

TextBuffer::~TextBuffer() = default;

Text::Text(std::string_view bytes) {
    if (bytes.empty()) return;
    buf_ = Ref<TextBuffer>(TextBuffer::allocate(bytes.size()));
    std::memcpy(buf_->bytes(), bytes.data(), bytes.size());
    buf_->size = bytes.size();
    buf_->bytes()[bytes.size()] = '\0';
}

Text::Text(std::size_t count, char fill) {
    if (count == 0) return;
    buf_ = Ref<TextBuffer>(TextBuffer::allocate(count));
    std::memset(buf_->bytes(), fill, count);
    buf_->size = count;
    buf_->bytes()[count] = '\0';
}

const char* Text::emptyBytes() {
    return "";
}

Text replaceAll(const Text& text, std::string_view what, std::string_view with) {
    if (what.empty()) return text;
    std::string out;
    std::string_view s = text.view();
    for (std::size_t at = 0;;) {
        std::size_t p = s.find(what, at);
        if (p == std::string_view::npos) {
            out.append(s.substr(at));
            break;
        }
        out.append(s.substr(at, p - at)).append(with);
        // The search goes on after the match in the source, so inserted text is not searched
        // again: "aaa" with "aa" replaced by "b" gives "ba".
        at = p + what.size();
    }
    return Text(out);
}

Text Text::fromUtf8(std::string_view utf8) {
    return Text(host::utf8ToAnsi(utf8));
}
std::string Text::toUtf8() const {
    return host::ansiToUtf8(view());
}

void Text::unshare(std::size_t capacity) {
    auto* fresh = TextBuffer::allocate(capacity);
    // A smaller capacity would cut the text; the callers here pass at least size().
    std::size_t n = std::min(size(), capacity);
    std::memcpy(fresh->bytes(), data(), n);
    fresh->size = n;
    fresh->bytes()[n] = '\0';
    buf_ = Ref<TextBuffer>(fresh);
}

void Text::reserve(std::size_t capacity) {
    if (!buf_ || buf_->refCount() > 1 || buf_->isStatic || buf_->capacity < capacity)
        unshare(std::max(capacity, size()));
}

Text& Text::append(std::string_view bytes) {
    if (bytes.empty()) return *this;
    std::size_t need = size() + bytes.size();
    if (!buf_ || buf_->refCount() > 1 || buf_->isStatic || buf_->capacity < need) {
        // bytes may point into our own buffer: copy before it can be freed
        std::string_view keep = bytes;
        Ref<TextBuffer> old = buf_;
        // Doubling keeps repeated appends cheap: 10 bytes plus 3 ask for max(13, 20) = 20, while 3
        // plus 2 ask for 6 and get 16.
        std::size_t grown = std::max(need, size() * 2);
        unshare(grown < 16 ? 16 : grown);
        std::memcpy(buf_->bytes() + buf_->size, keep.data(), keep.size());
    } else {
        std::memmove(buf_->bytes() + buf_->size, bytes.data(), bytes.size());
    }
    buf_->size = need;
    buf_->bytes()[need] = '\0';
    return *this;
}

void Text::resize(std::size_t newSize, char fill) {
    std::size_t old = size();
    if (newSize == old) return;
    if (newSize == 0) {
        buf_ = Ref<TextBuffer>();
        return;
    }
    // Also unshares when shrinking, so other texts on the same buffer keep their length.
    reserve(newSize);
    if (newSize > old) std::memset(buf_->bytes() + old, fill, newSize - old);
    buf_->size = newSize;
    buf_->bytes()[newSize] = '\0';
}

char* Text::mutableData() {
    if (!buf_) return nullptr;
    if (buf_->refCount() > 1 || buf_->isStatic) unshare(buf_->capacity);
    return buf_->bytes();
}

Text Text::substr(std::size_t pos, std::size_t count) const {
    if (pos >= size()) return {};
    // The whole text comes back as a share of the same buffer, so trimming a text without outer
    // blanks copies nothing.
    if (pos == 0 && count >= size()) return *this;
    return Text(view().substr(pos, count));
}

char upperChar(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // Accented letters lie 32 apart as in ASCII, except that 0xF7 is the division sign and has no
    // case.
    if ((u >= 0xE0 && u <= 0xFE && u != 0xF7)) return static_cast<char>(u - 32);
    // These three pairs lie 16 apart: 0x9A becomes 0x8A.
    if (u == 0x9A || u == 0x9C || u == 0x9E) return static_cast<char>(u - 16);
    if (u == 0xFF) return static_cast<char>(0x9F);
    return c;
}

char lowerChar(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    if ((u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<char>(u + 32);
    if (u == 0x8A || u == 0x8C || u == 0x8E) return static_cast<char>(u + 16);
    if (u == 0x9F) return static_cast<char>(0xFF);
    return c;
}

bool isAlphaChar(char c) {
    // 0xDF, the sharp s, is a letter without an upper-case form in this code page, so the case
    // test misses it.
    return upperChar(c) != lowerChar(c) || static_cast<unsigned char>(c) == 0xDF;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperChar(a[i]) != upperChar(b[i])) return false;
    return true;
}

Text Text::upper() const {
    Text out(*this);
    bool change = std::any_of(view().begin(), view().end(), [](char c) { return upperChar(c) != c; });
    if (!change) return out;
    // out still shares its buffer with this text; mutableData gives it its own before the bytes
    // change.
    char* p = out.mutableData();
    for (std::size_t i = 0; i < out.size(); ++i)
        p[i] = upperChar(p[i]);
    return out;
}

Text Text::lower() const {
    Text out(*this);
    bool change = std::any_of(view().begin(), view().end(), [](char c) { return lowerChar(c) != c; });
    if (!change) return out;
    char* p = out.mutableData();
    for (std::size_t i = 0; i < out.size(); ++i)
        p[i] = lowerChar(p[i]);
    return out;
}

Text Text::trimmedRight() const {
    std::size_t n = size();
    while (n > 0 && data()[n - 1] == ' ')
        --n;
    return substr(0, n);
}

Text Text::trimmedLeft() const {
    std::size_t i = 0;
    while (i < size() && data()[i] == ' ')
        ++i;
    return substr(i);
}

Text Text::trimmed() const {
    return trimmedLeft().trimmedRight();
}

} // namespace xb
