// FPT memo files: a 512-byte header (next free block, block size, both big-endian) followed by
// blocks; a memo starts at a block with its type and length (big-endian) and runs on over as
// many blocks as it needs. The format keeps no list of free blocks, so a changed memo reuses its
// own blocks when the new text fits them (or when it is the last one in the file) and otherwise
// goes to the end.
#pragma once

#include "platform/host/file.h"

#include <cstdint>
#include <string>

namespace dbf {

class MemoFile {
public:
    static constexpr std::uint32_t defaultBlockSize = 64;

    // Creates an empty memo file; the caller opens it afterwards.
    static void create(const std::string& path, std::uint32_t blockSize = defaultBlockSize);
    // Opens an existing one; a damaged header is a script error.
    void open(const std::string& path, bool shared, bool readOnly);
    void close() { file_.close(); }
    bool isOpen() const { return file_.isOpen(); }

    // The text of the memo at a block; block 0 is the empty memo.
    std::string read(std::uint32_t block) const;
    // Stores a memo that replaced the one at oldBlock (0: none); returns its block, 0 for "".
    // The caller holds the table's lock for the record, and the file's own lock is taken here.
    std::uint32_t write(std::uint32_t oldBlock, std::string_view text);
    void flush() { file_.flush(); }
    std::uint32_t blockSize() const { return blockSize_; }
    const std::string& path() const { return path_; }

private:
    std::uint32_t nextFree() const;
    host::File file_;
    std::string path_;
    std::uint32_t blockSize_ = defaultBlockSize;
    bool shared_ = false;
};

} // namespace dbf
