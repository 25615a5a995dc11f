// Base64 (MIME) coding of texts and of whole files, and the strict reading of a text (base64.h). Encoded
// files are lines of 76 characters, each ended by CR LF. Decoding follows the MIME rule: characters outside
// the alphabet (line ends, blanks, stray bytes) are skipped, and the data ends at the first "=". A last group
// cut short keeps the whole bytes it holds.
#include "platform/xbase/base64.h"

#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/xbase/cell.h"
#include "platform/xbase/library/library.h"

#include <array>

namespace xb {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Reads blocks of this many bytes: a multiple of 3 (whole groups) and of 57 (whole lines of 76).
constexpr std::size_t fileBlock = 2964;
constexpr std::size_t lineLength = 76;

constexpr std::array<signed char, 256> decodingTable() {
    std::array<signed char, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return table;
}
constexpr auto sextets = decodingTable();

void encodeInto(std::string_view in, std::string& out) {
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(in[k])); };
    for (; i + 3 <= in.size(); i += 3) {
        const unsigned v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        for (int shift = 18; shift >= 0; shift -= 6)
            out += alphabet[(v >> shift) & 63];
    }
    if (const std::size_t rest = in.size() - i; rest > 0) {
        const unsigned v = at(i) << 16 | (rest == 2 ? at(i + 1) << 8 : 0);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += rest == 2 ? alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
}

// Decodes as described above; `ended` is set when a "=" closed the data.
class Decoder {
public:
    void feed(std::string_view in, std::string& out) {
        for (const char c : in) {
            if (ended) return;
            if (c == '=') {
                flushPartial(out);
                ended = true;
                return;
            }
            const signed char s = sextets[static_cast<unsigned char>(c)];
            if (s < 0) continue;
            group_ = group_ << 6 | static_cast<unsigned char>(s);
            if (++count_ == 4) {
                out += static_cast<char>((group_ >> 16) & 0xFF);
                out += static_cast<char>((group_ >> 8) & 0xFF);
                out += static_cast<char>(group_ & 0xFF);
                group_ = 0;
                count_ = 0;
            }
        }
    }
    void finish(std::string& out) { flushPartial(out); }
    bool ended = false;

private:
    void flushPartial(std::string& out) {
        // Two sextets hold one byte, three hold two; a lone sextet holds none.
        if (count_ >= 2) out += static_cast<char>((group_ << (6 * (4 - count_))) >> 16 & 0xFF);
        if (count_ == 3) out += static_cast<char>((group_ << 6) >> 8 & 0xFF);
        group_ = 0;
        count_ = 0;
    }
    unsigned group_ = 0;
    int count_ = 0;
};

// HB_BASE64ENCODE(cData [, nLineLength]): one line, or lines of that length ended by CR LF.
Text base64Encode(const Text& data, long long lineLength) {
    std::string encoded;
    encodeInto(data.view(), encoded);
    if (lineLength <= 0) return Text(encoded);
    std::string out;
    const auto width = static_cast<std::size_t>(lineLength);
    for (std::size_t at = 0; at < encoded.size(); at += width) {
        out.append(encoded, at, width);
        out += "\r\n";
    }
    return Text(out);
}

Text base64Decode(const Text& text) {
    std::string out;
    Decoder decoder;
    decoder.feed(text.view(), out);
    decoder.finish(out);
    return Text(out);
}

// Where the bytes of a file coder come from and go to: named files, or the scripts' open handles
// (read and written through FRead and FWrite, so that their positions move as the scripts expect).
struct Source {
    virtual ~Source() = default;
    virtual std::string read(std::size_t count) = 0;
};
struct Sink {
    virtual ~Sink() = default;
    virtual bool write(std::string_view bytes) = 0;
};

struct FileSource final : Source {
    host::File file;
    std::uint64_t at = 0;
    std::string read(std::size_t count) override {
        std::string got = file.readAt(at, count);
        at += got.size();
        return got;
    }
};
struct FileSink final : Sink {
    std::string bytes;
    bool write(std::string_view more) override {
        bytes += more;
        return true;
    }
};
struct HandleSource final : Source {
    Value handle;
    std::string read(std::size_t count) override {
        Ref<Cell> buffer(new Cell(Value(Text(count, '\0'))));
        std::vector<Value> args{handle, Value::reference(buffer.get()), Value(static_cast<long long>(count))};
        const Value got = runtime().call("FREAD", Args(args));
        const auto n =
            static_cast<std::size_t>(got.isNumber() ? std::max<std::int64_t>(0, got.integer()) : 0);
        return buffer->value.text().str().substr(0, n);
    }
};
struct HandleSink final : Sink {
    Value handle;
    bool write(std::string_view bytes) override {
        std::vector<Value> args{handle, Value(Text(bytes))};
        const Value wrote = runtime().call("FWRITE", Args(args));
        return wrote.isNumber() && static_cast<std::size_t>(wrote.integer()) == bytes.size();
    }
};

// Every 12 blocks the window's pending messages are served (SYSREFRESH, when the kit is there),
// so that a large file does not freeze the screen while it is coded.
class MessageDrain {
public:
    void afterBlock() {
        if (++blocks_ % 12 != 0) return;
        Runtime& rt = runtime();
        if (Symbol* drain = rt.findSymbol("SYSREFRESH"); drain && drain->function) rt.call(drain, Args());
    }

private:
    unsigned blocks_ = 0;
};

bool encodeStream(Source& in, Sink& out) {
    std::string line;
    MessageDrain drain;
    while (true) {
        drain.afterBlock();
        const std::string block = in.read(fileBlock);
        encodeInto(block, line);
        std::string lines;
        std::size_t at = 0;
        // Whole lines go out; a short rest waits for the next block, or ends the file.
        for (; line.size() - at >= lineLength; at += lineLength)
            lines.append(line, at, lineLength).append("\r\n");
        line.erase(0, at);
        if (block.size() < fileBlock) {
            if (!line.empty()) lines.append(line).append("\r\n");
            return out.write(lines);
        }
        if (!out.write(lines)) return false;
    }
}

bool decodeStream(Source& in, Sink& out) {
    Decoder decoder;
    MessageDrain drain;
    while (true) {
        drain.afterBlock();
        const std::string block = in.read(fileBlock);
        std::string bytes;
        decoder.feed(block, bytes);
        if (block.size() < fileBlock || decoder.ended) {
            decoder.finish(bytes);
            return out.write(bytes);
        }
        if (!out.write(bytes)) return false;
    }
}

// FMIMEENC(cSource, cTarget) and FMIMEDEC(cSource, cTarget): .T. when the target was written. The
// target is written beside and renamed, so a failure leaves any old target as it was.
template <bool (*Code)(Source&, Sink&)> bool codeFile(const Text& source, const Text& target) {
    host::IoResult result;
    FileSource in;
    in.file = host::File::open(source.view(), host::Access::Read, host::Share::DenyWrite, &result);
    if (!result) return false;
    FileSink out;
    if (!Code(in, out)) return false;
    return host::replaceFile(target.view(), out.bytes) == 0;
}

// FFMIMEENC(nSourceHandle, nTargetHandle) and FFMIMEDEC: the same between open files, from their
// current positions.
template <bool (*Code)(Source&, Sink&)> bool codeHandles(const Value& source, const Value& target) {
    if (!source.isNumber() || !target.isNumber()) argumentError("FFMIMEENC", 3012);
    HandleSource in;
    in.handle = source;
    HandleSink out;
    out.handle = target;
    return Code(in, out);
}

} // namespace

std::optional<std::string> decodeBase64Strictly(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned group = 0;
    int count = 0;
    int padding = 0;
    for (const char c : text) {
        if ((c == '\r' || c == '\n' || c == ' ' || c == '\t')) continue;
        if (c == '=') {
            if (count < 2 || ++padding + count > 4) return std::nullopt;
            continue;
        }
        const signed char s = sextets[static_cast<unsigned char>(c)];
        if (s < 0 || padding > 0) return std::nullopt;
        group = group << 6 | static_cast<unsigned char>(s);
        if (++count == 4) {
            out += static_cast<char>(group >> 16 & 0xFF);
            out += static_cast<char>(group >> 8 & 0xFF);
            out += static_cast<char>(group & 0xFF);
            group = 0;
            count = 0;
        }
    }
    if (padding > 0) {
        if (count + padding != 4) return std::nullopt;
        group <<= 6 * padding;
        out += static_cast<char>(group >> 16 & 0xFF);
        if (count == 3) out += static_cast<char>(group >> 8 & 0xFF);
        return out;
    }
    if (count != 0) return std::nullopt; // a group cut short: a page is missing or truncated
    return out;
}

void bindBase64(Runtime& rt) {
    rt.function("HB_BASE64ENCODE", &base64Encode);
    rt.function("HB_BASE64DECODE", &base64Decode);
    rt.function("FMIMEENC", &codeFile<&encodeStream>);
    rt.function("FMIMEDEC", &codeFile<&decodeStream>);
    rt.function("FFMIMEENC", &codeHandles<&encodeStream>);
    rt.function("FFMIMEDEC", &codeHandles<&decodeStream>);
}

} // namespace xb
