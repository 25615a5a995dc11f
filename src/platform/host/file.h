// Files as the scripts see them: opened by a Windows-style path, read and written at offsets,
// locked by byte ranges that hold between processes. No operating-system type leaks out of here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// How a file is opened. Sharing follows the xBase modes: exclusive use keeps other processes out,
// and other opens of the same file in this process too (share_lock.h tells how).
enum class Access : uint8_t { Read, Write, ReadWrite };
enum class Share : uint8_t { Exclusive, DenyWrite, DenyRead, DenyNone };

// Byte-range locks of callers end below this offset; the region from here up holds the share
// modes (share_lock.h). A lock that reaches into it fails with 87.
inline constexpr std::uint64_t reservedLockOffset = 0x7FFF'FFFF'FFFF'FF00ULL;

// The outcome of an operation that can fail, carrying the error number the scripts see
// (FError(): 0 on success, 2 not found, 5 access denied, 32 sharing violation, 33 lock violation ...;
// error_number.h lists them).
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

    // Opens an existing file; the path is resolved as described in path.h. A file is opened for
    // reading and writing where the system allows it, so that exclusive locks work on a file
    // opened for reading; the access asked for is what this object allows (5 otherwise).
    static File open(std::string_view path, Access access, Share share, IoResult* result = nullptr);
    // Creates (or truncates) a file for reading and writing. A file that another open excludes is
    // left as it is (32).
    static File create(std::string_view path, Share share = Share::Exclusive, IoResult* result = nullptr);
    // Creates a file that must not exist yet: an existing one is left alone (183).
    static File createNew(std::string_view path, Share share = Share::Exclusive, IoResult* result = nullptr);

    bool isOpen() const { return fd_ >= 0; }
    IoResult close();

    // Reads up to size bytes at offset; returns the bytes read (fewer at the end of the file).
    std::string readAt(std::uint64_t offset, std::size_t size, IoResult* result = nullptr) const;
    std::size_t readAt(std::uint64_t offset, char* buffer, std::size_t size,
                       IoResult* result = nullptr) const;
    IoResult writeAt(std::uint64_t offset, std::string_view bytes);
    // Writes at the end of the file; appends of several opens, in any process, do not mix.
    IoResult append(std::string_view bytes);
    std::optional<std::uint64_t> size() const;
    IoResult truncate(std::uint64_t size);
    IoResult flush();

    // Advisory byte-range locks between opens. They belong to this open: another open of the
    // same file, in this process or another, is kept out as another process would be; locks taken
    // through this same object do not exclude each other (taking a range again changes its kind).
    // tryLock does not wait; a lock held through another open gives error 33. A shared lock needs
    // no write access; an exclusive one on a file that the system lets us only read gives 5.
    IoResult tryLock(std::uint64_t offset, std::uint64_t length, bool exclusive = true);
    IoResult lock(std::uint64_t offset, std::uint64_t length, bool exclusive = true); // waits
    IoResult unlock(std::uint64_t offset, std::uint64_t length);

    // The resolved path this file was opened with.
    const std::string& path() const { return path_; }

private:
    static File make(std::string_view path, Share share, bool mustBeNew, IoResult* result);
    IoResult setLock(std::uint64_t offset, std::uint64_t length, short type, bool wait);

    int fd_ = -1;
    Access access_ = Access::Read;
    bool exclusiveLocks_ = false; // opened for writing at the system level
    std::string path_;
};

// The whole content of a file, read under the share mode given; nullopt when it cannot be opened
// or read.
std::optional<std::string> readWholeFile(std::string_view path, Share share = Share::DenyNone);

} // namespace host
