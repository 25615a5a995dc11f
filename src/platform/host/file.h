// Files as the scripts see them: opened by a Windows-style path, read and written at offsets,
// locked by byte ranges that hold between processes. No operating-system type leaks out of here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// How a file is opened. Sharing follows the xBase modes: exclusive use keeps other processes out.
enum class Access : uint8_t { Read, Write, ReadWrite };
enum class Share : uint8_t { Exclusive, DenyWrite, DenyRead, DenyNone };

// The outcome of an operation that can fail, carrying the error number the scripts see
// (FError(): 0 on success, 2 not found, 5 access denied, 32 sharing violation, 33 lock violation ...).
struct IoResult {
    int error = 0;
    explicit operator bool() const { return error == 0; }
};

class File {
public:
    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // Opens an existing file; the path is resolved as described in path.h.
    static File open(std::string_view path, Access access, Share share, IoResult* result = nullptr);
    // Creates (or truncates) a file for reading and writing.
    static File create(std::string_view path, Share share = Share::Exclusive, IoResult* result = nullptr);

    bool isOpen() const { return fd_ >= 0; }
    IoResult close();

    // Reads up to size bytes at offset; returns the bytes read (fewer at the end of the file).
    std::string readAt(std::uint64_t offset, std::size_t size, IoResult* result = nullptr) const;
    std::size_t readAt(std::uint64_t offset, char* buffer, std::size_t size, IoResult* result = nullptr) const;
    IoResult writeAt(std::uint64_t offset, std::string_view bytes);
    std::optional<std::uint64_t> size() const;
    IoResult truncate(std::uint64_t size);
    IoResult flush();

    // Advisory byte-range locks between processes. tryLock does not wait; a lock held by another
    // process gives error 33. Locks of one process on one file do not exclude each other.
    IoResult tryLock(std::uint64_t offset, std::uint64_t length, bool exclusive = true);
    IoResult lock(std::uint64_t offset, std::uint64_t length, bool exclusive = true); // waits
    IoResult unlock(std::uint64_t offset, std::uint64_t length);

    // The resolved path this file was opened with.
    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

} // namespace host
