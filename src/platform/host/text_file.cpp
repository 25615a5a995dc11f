// Buffered line reading and writing over File.
#include "platform/host/text_file.h"

#include "platform/host/error_number.h"
#include "platform/host/path.h"

namespace host {

namespace {

// Both the fill at which a writer drains its buffer and the size of one read.
constexpr std::size_t bufferSize = std::size_t{64} * 1024;

} // namespace

TextWriter TextWriter::create(std::string_view path, IoResult* result) {
    TextWriter writer;
    writer.file_ = File::create(path, Share::DenyWrite, result);
    return writer;
}

TextWriter TextWriter::appendTo(std::string_view path, IoResult* result) {
    TextWriter writer;
    IoResult opened;
    writer.file_ = File::open(path, Access::ReadWrite, Share::DenyWrite, &opened);
    // Only a missing file is created: after another error, such as a sharing violation, create()
    // could empty a file that exists.
    if (opened.error == FileNotFound) writer.file_ = File::create(path, Share::DenyWrite, &opened);
    if (opened) writer.offset_ = writer.file_.size().value_or(0);
    if (result != nullptr) *result = opened;
    return writer;
}

// An error met here is lost; call close() first to learn of it.
TextWriter::~TextWriter() {
    close();
}

// Success may only mean that the bytes are buffered; a failed write shows in a later call or in
// close().
IoResult TextWriter::put(std::string_view bytes) {
    if (!file_.isOpen()) return {InvalidHandle};
    buffer_ += bytes;
    if (buffer_.size() >= bufferSize) return drain();
    return firstError_;
}

IoResult TextWriter::drain() {
    // After the first error nothing more is written, and the bytes still buffered are dropped.
    if (!buffer_.empty() && firstError_) {
        firstError_ = file_.writeAt(offset_, buffer_);
        offset_ += buffer_.size();
    }
    buffer_.clear();
    return firstError_;
}

IoResult TextWriter::writeLine(std::string_view line) {
    // A "\n" given to write() after this line is a line end of its own, not the rest of an earlier
    // "\r".
    lastWasCr_ = false;
    put(line);
    return put("\r\n");
}

IoResult TextWriter::write(std::string_view text) {
    if (!file_.isOpen()) return {InvalidHandle};
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') {
            // The CR has already written the whole line end. The flag outlives the call, so "a\r"
            // followed by "\nb" still gives "a\r\nb".
            if (!lastWasCr_) out += "\r\n";
            lastWasCr_ = false;
        } else if (c == '\r') {
            out += "\r\n";
            lastWasCr_ = true;
        } else {
            out += c;
            lastWasCr_ = false;
        }
    }
    return put(out);
}

IoResult TextWriter::close() {
    if (!file_.isOpen()) return firstError_;
    drain();
    const IoResult closed = file_.close();
    if (firstError_ && !closed) firstError_ = closed;
    return firstError_;
}

TextReader TextReader::open(std::string_view path, IoResult* result) {
    TextReader reader;
    reader.file_ = File::open(path, Access::Read, Share::DenyNone, result);
    return reader;
}

bool TextReader::fill() {
    if (end_ || !file_.isOpen()) return false;
    // Drops the lines already handed out, which moves the unread bytes to the front; positions
    // found earlier no longer hold.
    buffer_.erase(0, at_);
    at_ = 0;
    const std::string more = file_.readAt(offset_, bufferSize, &error_);
    // A short read does not end the file; only an empty one or an error does.
    if (!error_ || more.empty()) end_ = true;
    offset_ += more.size();
    buffer_ += more;
    return !more.empty();
}

std::optional<std::string> TextReader::readLine() {
    for (;;) {
        const auto lf = buffer_.find('\n', at_);
        if (lf != std::string::npos) {
            std::size_t end = lf;
            // The test against at_ keeps an empty line from looking at a byte before its own
            // start.
            if (end > at_ && buffer_[end - 1] == '\r') --end;
            std::string line = buffer_.substr(at_, end - at_);
            at_ = lf + 1;
            return line;
        }
        if (!fill()) break;
    }
    // With "ab\r\ncd" the loop returns "ab" and leaves at_ at 4; "cd" is returned from here, and
    // the next call gives nullopt.
    if (at_ >= buffer_.size()) return std::nullopt;
    std::string line = buffer_.substr(at_);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at_ = buffer_.size();
    return line;
}

std::optional<std::vector<std::string>> readLines(std::string_view path, IoResult* result) {
    IoResult opened;
    TextReader reader = TextReader::open(path, &opened);
    if (result != nullptr) *result = opened;
    if (!opened) return std::nullopt;
    std::vector<std::string> lines;
    while (auto line = reader.readLine())
        lines.push_back(std::move(*line));
    // The loop ends alike at the file's end and on a read error, so lines read before an error are
    // discarded here.
    if (!reader.error()) {
        if (result != nullptr) *result = reader.error();
        return std::nullopt;
    }
    return lines;
}

IoResult writeLines(std::string_view path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return {replaceFile(path, bytes)};
}

} // namespace host
