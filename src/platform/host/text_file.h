// Text files line by line: written with CR LF, read with CR LF or a lone LF. Bytes pass unchanged
// (callers convert code pages).
#pragma once

#include "platform/host/file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class TextWriter {
public:
    // Creates (or empties) the file; an error number in *result on failure (isOpen() is false).
    static TextWriter create(std::string_view path, IoResult* result = nullptr);
    // Opens the file to add lines at its end, creating it when missing.
    static TextWriter appendTo(std::string_view path, IoResult* result = nullptr);

    bool isOpen() const { return file_.isOpen(); }
    // One line and its CR LF.
    IoResult writeLine(std::string_view line);
    // Text whose line ends (CR LF, LF or a lone CR) are written as CR LF.
    IoResult write(std::string_view text);
    // Writes what is buffered and closes; the first error met since opening.
    IoResult close();

    TextWriter(TextWriter&&) noexcept = default;
    TextWriter& operator=(TextWriter&&) noexcept = default;
    ~TextWriter();

private:
    TextWriter() = default;
    IoResult put(std::string_view bytes);
    IoResult drain();

    File file_;
    std::uint64_t offset_ = 0;
    std::string buffer_;
    IoResult firstError_;
    bool lastWasCr_ = false;
};

class TextReader {
public:
    static TextReader open(std::string_view path, IoResult* result = nullptr);
    bool isOpen() const { return file_.isOpen(); }
    // The next line without its end; nullopt at the end of the file (or on a read error, kept in
    // error()). A last line without an end is still a line.
    std::optional<std::string> readLine();
    IoResult error() const { return error_; }

private:
    bool fill();

    File file_;
    std::uint64_t offset_ = 0;
    std::string buffer_;
    std::size_t at_ = 0;
    bool end_ = false;
    IoResult error_;
};

// Whole files: the lines of a text file, and a file written from lines (each ended by CR LF),
// replacing the old one as replaceFile does.
std::optional<std::vector<std::string>> readLines(std::string_view path, IoResult* result = nullptr);
IoResult writeLines(std::string_view path, const std::vector<std::string>& lines);

} // namespace host
