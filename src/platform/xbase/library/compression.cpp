// Whole-text compression in the zlib stream format, in the two argument styles that scripts use:
//
//   HB_COMPRESS([nLevel,] cText [, nLen] [, @cOut, @nOutLen])   the text, or with @cOut the error
//   HB_UNCOMPRESS(nMaxLen, cPacked [, nLen] [, @cOut])           number (0 for success)
//   HB_ZCOMPRESS(cText [, nBufLen | @cBuf] [, @nResult] [, nLevel])
//   HB_ZUNCOMPRESS(cPacked [, nMaxLen | @cBuf] [, @nResult])
//
// Damaged, truncated or oversized input never raises: it gives NIL (or the zlib error number in the
// forms that ask for one), and HB_COMPRESSERROR() tells what went wrong.
#include "platform/xbase/library/library.h"

#include <algorithm>
#include <string>
#include <zlib.h>

namespace xb {

namespace {

// Without a stated maximum, unpacking stops at this size: a few bytes of crafted input cannot
// make us fill the memory.
constexpr std::size_t defaultUnpackLimit = std::size_t{256} << 20;

int lastError = Z_OK;

int remember(int code) {
    return lastError = code;
}

// Packs the bytes at a level (-1 zlib's default, 0 to 9); Z_OK or the zlib error.
int pack(std::string_view in, int level, std::string& out) {
    if (level < Z_DEFAULT_COMPRESSION || level > Z_BEST_COMPRESSION) return Z_STREAM_ERROR;
    uLongf size = compressBound(static_cast<uLong>(in.size()));
    out.resize(size);
    const int code =
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(in.data()),
                  static_cast<uLong>(in.size()), level);
    out.resize(code == Z_OK ? size : 0);
    return code;
}

// Unpacks a zlib (or gzip) stream into at most `limit` bytes. The stream must end within the
// input: a truncated stream is Z_DATA_ERROR, a result longer than the limit Z_BUF_ERROR. Bytes after
// the end of the stream are ignored, as stored forms may carry a marker there.
int unpack(std::string_view in, std::size_t limit, std::string& out) {
    out.clear();
    z_stream z{};
    if (inflateInit2(&z, MAX_WBITS + 32) != Z_OK) return Z_MEM_ERROR;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(std::min<std::size_t>(in.size(), UINT32_MAX));
    std::size_t capacity = std::min(limit, std::max<std::size_t>(in.size() * 4, 4096));
    int code = Z_OK;
    while (true) {
        if (out.size() == capacity) {
            if (capacity >= limit) {
                // Full: only the end of the stream may still come.
                unsigned char probe;
                z.next_out = &probe;
                z.avail_out = 1;
                code = inflate(&z, Z_NO_FLUSH);
                code = code == Z_STREAM_END && z.avail_out == 1 ? Z_STREAM_END : Z_BUF_ERROR;
                break;
            }
            capacity = std::min(limit, capacity * 2);
        }
        const std::size_t used = out.size();
        out.resize(capacity);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        z.avail_out = static_cast<uInt>(std::min<std::size_t>(capacity - used, UINT32_MAX));
        code = inflate(&z, Z_NO_FLUSH);
        out.resize(capacity - z.avail_out);
        if (code == Z_STREAM_END) break;
        if (code == Z_BUF_ERROR && z.avail_in == 0) {
            code = Z_DATA_ERROR; // the input ended before the stream did
            break;
        }
        if (code != Z_OK && code != Z_BUF_ERROR) break;
    }
    inflateEnd(&z);
    if (code == Z_STREAM_END) return Z_OK;
    out.clear();
    return code == Z_NEED_DICT ? Z_DATA_ERROR : code;
}

// The first `length` bytes of a text when a length is given, all of it otherwise.
std::string_view prefix(const Text& text, const Value& length) {
    if (!length.isNumber()) return text.view();
    const double n = std::clamp(length.number(), 0.0, static_cast<double>(text.size()));
    return text.view().substr(0, static_cast<std::size_t>(n));
}

std::size_t limitOf(const Value& v) {
    if (!v.isNumber() || v.number() < 0) return 0;
    return static_cast<std::size_t>(std::min(v.number(), static_cast<double>(Text::maxSize - 1)));
}

Value hbCompress(Args args) {
    std::size_t i = 0;
    int level = Z_DEFAULT_COMPRESSION;
    if (args[0].isNumber()) level = static_cast<int>(std::clamp<std::int64_t>(args[i++].integer(), -1, 9));
    if (!args[i].isText()) argumentError("HB_COMPRESS", 3012, args);
    const Text source = args[i++].text();
    Value length;
    if (args[i].isNumber()) length = args[i++];
    std::string out;
    const int code = remember(pack(prefix(source, length), level, out));
    if (args.isReference(i)) {
        if (code == Z_OK) {
            args.store(i, Value(Text(out)));
            args.store(i + 1, Value(static_cast<long long>(out.size())));
        }
        return Value(code);
    }
    return code == Z_OK ? Value(Text(out)) : Value();
}

Value hbUncompress(Args args) {
    if (!args[0].isNumber() || !args[1].isText()) argumentError("HB_UNCOMPRESS", 3012, args);
    std::size_t i = 2;
    Value length;
    if (args[i].isNumber()) length = args[i++];
    std::string out;
    const int code = remember(unpack(prefix(args[1].text(), length), limitOf(args[0]), out));
    if (args.isReference(i)) {
        if (code == Z_OK) args.store(i, Value(Text(out)));
        return Value(code);
    }
    return code == Z_OK ? Value(Text(out)) : Value();
}

Value hbZCompress(Args args) {
    if (!args[0].isText()) argumentError("HB_ZCOMPRESS", 3012, args);
    const int level = args[3].isNumber()
                          ? static_cast<int>(std::clamp<std::int64_t>(args[3].integer(), -1, 9))
                          : Z_DEFAULT_COMPRESSION;
    std::string out;
    int code = pack(args[0].bytes(), level, out);
    // A stated buffer size (or the size of a buffer passed by reference) bounds the result.
    std::size_t bound = Text::maxSize;
    if (args[1].isNumber())
        bound = limitOf(args[1]);
    else if (args.isReference(1) && args[1].isText())
        bound = args[1].text().size();
    if (code == Z_OK && out.size() > bound) code = Z_BUF_ERROR;
    args.store(2, Value(remember(code)));
    if (code != Z_OK) return Value();
    if (args.isReference(1)) args.store(1, Value(Text(out)));
    return Value(Text(out));
}

Value hbZUncompress(Args args) {
    if (!args[0].isText()) argumentError("HB_ZUNCOMPRESS", 3012, args);
    std::size_t limit = defaultUnpackLimit;
    if (args[1].isNumber())
        limit = limitOf(args[1]);
    else if (args.isReference(1) && args[1].isText())
        limit = args[1].text().size();
    std::string out;
    const int code = remember(unpack(args[0].bytes(), limit, out));
    args.store(2, Value(code));
    if (code != Z_OK) return Value();
    if (args.isReference(1)) args.store(1, Value(Text(out)));
    return Value(Text(out));
}

// HB_ZUNCOMPRESSLEN(cPacked [, @nResult]): the unpacked length, -1 when the data is damaged.
long long hbZUncompressLen(const Text& packed, ByRef result) {
    std::string out;
    const int code = remember(unpack(packed.view(), defaultUnpackLimit, out));
    result.set(Value(code));
    return code == Z_OK ? static_cast<long long>(out.size()) : -1;
}

// HB_ZCOMPRESSBOUND(cText | nLen) and HB_COMPRESSBUFLEN(nLen): the largest packed size.
long long compressedBound(const Value& what) {
    double n = what.isText() ? static_cast<double>(what.text().size()) : what.isNumber() ? what.number() : 0;
    n = std::clamp(n, 0.0, static_cast<double>(Text::maxSize));
    return static_cast<long long>(compressBound(static_cast<uLong>(n)));
}

long long compressError() {
    return lastError;
}

// zlib describes its own codes only (Z_VERSION_ERROR to Z_NEED_DICT); any other has no text.
Text compressErrorDescription(std::optional<long long> code) {
    const long long c = code.value_or(lastError);
    if (c < Z_VERSION_ERROR || c > Z_NEED_DICT) return Text();
    return Text(zError(static_cast<int>(c)));
}

Text zlibVersionText() {
    return Text(zlibVersion());
}

} // namespace

void bindCompression(Runtime& rt) {
    rt.function("HB_COMPRESS", &hbCompress);
    rt.function("HB_UNCOMPRESS", &hbUncompress);
    rt.function("HB_ZCOMPRESS", &hbZCompress);
    rt.function("HB_ZUNCOMPRESS", &hbZUncompress);
    rt.function("HB_ZUNCOMPRESSLEN", &hbZUncompressLen);
    rt.function({"HB_ZCOMPRESSBOUND", "HB_COMPRESSBUFLEN"}, &compressedBound);
    rt.function("HB_COMPRESSERROR", &compressError);
    rt.function("HB_COMPRESSERRORDESC", &compressErrorDescription);
    rt.function("HB_ZLIBVERSION", &zlibVersionText);
}

} // namespace xb
