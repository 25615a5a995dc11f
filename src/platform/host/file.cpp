// Files opened through the resolver, with share modes and byte-range locks between opens.
#include "platform/host/file.h"

#include "platform/host/error_number.h"
#include "platform/host/folder_cache.h"
#include "platform/host/path.h"
#include "platform/host/share_lock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace host {

// setLock compares callers' ranges with the header's copy of this number, while the share modes
// are kept at the one in share_lock.h. If the two drifted apart, a caller's lock could land in the
// share region.
static_assert(reservedLockOffset == shareLockOffset);

namespace {

void report(IoResult* result, int error) {
    if (result != nullptr) result->error = error;
}

} // namespace

// The source is left with -1, so its destructor closes nothing and the descriptor, with the locks
// tied to it, has one owner.
File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
    , access_(other.access_)
    , exclusiveLocks_(other.exclusiveLocks_)
    , path_(std::move(other.path_)) {}

// The old descriptor is closed before the new one is taken, or it would leak. Without the self
// test, that close would end the very file being assigned.
File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        access_ = other.access_;
        exclusiveLocks_ = other.exclusiveLocks_;
        path_ = std::move(other.path_);
    }
    return *this;
}

File::~File() {
    close();
}

File File::open(std::string_view path, Access access, Share share, IoResult* result) {
    File file;
    file.path_ = resolve(path);
    file.access_ = access;
    file.exclusiveLocks_ = true;
    // Write access is tried first even for a read, because Linux grants an exclusive lock only
    // through a writable descriptor. Where writing is refused, or the file is a running program
    // (ETXTBSY), a read falls back to O_RDONLY and gives up exclusive locks; Write and ReadWrite
    // fail at once.
    file.fd_ = ::open(file.path_.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (file.fd_ < 0 && access == Access::Read && (errno == EACCES || errno == EROFS || errno == ETXTBSY)) {
        file.exclusiveLocks_ = false;
        file.fd_ = ::open(file.path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    }
    if (file.fd_ < 0) {
        report(result, errorNumberForPath(errno, file.path_));
        return file;
    }
    struct stat info {};
    if (::fstat(file.fd_, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(std::exchange(file.fd_, -1));
        report(result, AccessDenied);
        return file;
    }
    // The share mode is claimed through the open descriptor, so a conflict shows only after the
    // system's open has succeeded. Closing it again leaves a File whose isOpen() is false but
    // whose path_ is still set.
    if (const int error = acquireShare(file.fd_, access, share, file.exclusiveLocks_); error != Ok) {
        ::close(std::exchange(file.fd_, -1));
        report(result, error);
        return file;
    }
    report(result, Ok);
    return file;
}

File File::create(std::string_view path, Share share, IoResult* result) {
    return make(path, share, false, result);
}

File File::createNew(std::string_view path, Share share, IoResult* result) {
    return make(path, share, true, result);
}

// O_TRUNC is not among the flags: it would empty the file before acquireShare could tell that
// another open excludes us. O_EXCL makes the system test and create in one step, so when two
// processes call createNew for one name, one of them gets AlreadyExists.
File File::make(std::string_view path, Share share, bool mustBeNew, IoResult* result) {
    File file;
    file.path_ = resolve(path);
    file.access_ = Access::ReadWrite;
    file.exclusiveLocks_ = true;
    file.fd_ =
        ::open(file.path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | (mustBeNew ? O_EXCL : 0), 0666);
    if (file.fd_ < 0) {
        report(result, errno == EISDIR   ? AccessDenied
                       : errno == EEXIST ? AlreadyExists
                                         : errorNumberForPath(errno, file.path_));
        return file;
    }
    // By now the name exists in the folder whatever the share check says. Reporting a file that
    // was there before does no harm, since adding a known name changes nothing.
    const auto [folder, name] = splitLastName(file.path_);
    FolderCache::instance().added(folder, name);
    int error = acquireShare(file.fd_, Access::ReadWrite, share, true);
    // Only a file with bytes is cut: truncating an empty one changes nothing but makes the file
    // system write it out, synchronously, when it is closed.
    struct stat info {};
    if (error == Ok && (::fstat(file.fd_, &info) != 0 || info.st_size > 0) && ::ftruncate(file.fd_, 0) != 0)
        error = errorNumber(errno);
    if (error != Ok) ::close(std::exchange(file.fd_, -1));
    report(result, error);
    return file;
}

// Closing twice is harmless, as fd_ is already -1 the second time. EINTR counts as success because
// Linux has released the descriptor by then; a second try could close a number that another thread
// has just been given.
IoResult File::close() {
    if (fd_ < 0) return {};
    const int result = ::close(std::exchange(fd_, -1));
    return {result == 0 || errno == EINTR ? Ok : errorNumber(errno)};
}

// The other overload fills the buffer, which then shrinks to what arrived. In a file of 100 bytes,
// offset 90 with size 4000 asks for 10 bytes, and offset 120 asks for none.
std::string File::readAt(std::uint64_t offset, std::size_t size, IoResult* result) const {
    // No more room than the file holds past the offset: a length read from a damaged file (an
    // index, a header) may say anything.
    if (const auto total = this->size())
        size = static_cast<std::size_t>(std::min<std::uint64_t>(size, *total > offset ? *total - offset : 0));
    std::string bytes(size, '\0');
    bytes.resize(readAt(offset, bytes.data(), size, result));
    return bytes;
}

// A short read is continued from done; a count of 0 means the end of the file and is reported as
// Ok. After an error the return value still counts the bytes read before it.
std::size_t File::readAt(std::uint64_t offset, char* buffer, std::size_t size, IoResult* result) const {
    if (fd_ < 0) {
        report(result, InvalidHandle);
        return 0;
    }
    if (access_ == Access::Write) {
        report(result, AccessDenied);
        return 0;
    }
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::pread(fd_, buffer + done, size - done, static_cast<off_t>(offset + done));
        if (count < 0) {
            if (errno == EINTR) continue;
            report(result, errorNumber(errno));
            return done;
        }
        if (count == 0) break;
        done += static_cast<std::size_t>(count);
    }
    report(result, Ok);
    return done;
}

IoResult File::writeAt(std::uint64_t offset, std::string_view bytes) {
    if (fd_ < 0) return {InvalidHandle};
    // The descriptor is often writable even for Access::Read, since open tries O_RDWR first, so
    // the access asked for has to be enforced here.
    if (access_ == Access::Read) return {AccessDenied};
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (count < 0) {
            if (errno == EINTR) continue;
            return {errorNumber(errno)};
        }
        done += static_cast<std::size_t>(count);
    }
    return {};
}

IoResult File::append(std::string_view bytes) {
    if (fd_ < 0) return {InvalidHandle};
    if (access_ == Access::Read) return {AccessDenied};
    // The append lock covers both finding the end and writing there. Without it, two opens could
    // find the same end and overwrite each other's bytes.
    if (const int error = acquireAppend(fd_); error != Ok) return {error};
    IoResult result;
    if (const auto end = size())
        result = writeAt(*end, bytes);
    else
        result.error = errorNumber(errno);
    releaseAppend(fd_);
    return result;
}

std::optional<std::uint64_t> File::size() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

// A size beyond the present end lengthens the file, and the new part reads as zeros.
IoResult File::truncate(std::uint64_t size) {
    if (fd_ < 0) return {InvalidHandle};
    if (access_ == Access::Read) return {AccessDenied};
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) return {errorNumber(errno)};
    return {};
}

IoResult File::flush() {
    if (fd_ < 0) return {InvalidHandle};
    // EINVAL means that this kind of file cannot be synchronised, which is not counted as a
    // failure.
    if (::fdatasync(fd_) != 0 && errno != EINVAL) return {errorNumber(errno)};
    return {};
}

IoResult File::setLock(std::uint64_t offset, std::uint64_t length, short type, bool wait) {
    if (fd_ < 0) return {InvalidHandle};
    // To fcntl a length of 0 means "to the end, however far the file grows", which would run into
    // the share region. The last test subtracts because offset + length could wrap around: 16
    // bytes starting 16 below the limit pass, 17 are refused.
    if (length == 0 || offset >= reservedLockOffset || length > reservedLockOffset - offset)
        return {InvalidParameter};
    if (type == F_WRLCK && !exclusiveLocks_) return {AccessDenied};
    // The zero fill matters: the F_OFD commands demand that l_pid be 0.
    struct flock region {};
    region.l_type = type;
    region.l_whence = SEEK_SET;
    region.l_start = static_cast<off_t>(offset);
    region.l_len = static_cast<off_t>(length);
    for (;;) {
        if (::fcntl(fd_, wait ? F_OFD_SETLKW : F_OFD_SETLK, &region) == 0) return {};
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EACCES || errno == EDEADLK) return {LockViolation};
        return {errorNumber(errno)};
    }
}

IoResult File::tryLock(std::uint64_t offset, std::uint64_t length, bool exclusive) {
    return setLock(offset, length, exclusive ? F_WRLCK : F_RDLCK, false);
}

IoResult File::lock(std::uint64_t offset, std::uint64_t length, bool exclusive) {
    return setLock(offset, length, exclusive ? F_WRLCK : F_RDLCK, true);
}

// The range check applies here too, so a caller cannot release the share region by unlocking.
IoResult File::unlock(std::uint64_t offset, std::uint64_t length) {
    return setLock(offset, length, F_UNLCK, false);
}

// An empty file gives an empty string, not nullopt. The file is closed on every return by the
// destructor of f.
std::optional<std::string> readWholeFile(std::string_view path, Share share) {
    IoResult r;
    File f = File::open(path, Access::Read, share, &r);
    if (!f.isOpen()) return std::nullopt;
    auto size = f.size();
    if (!size) return std::nullopt;
    std::string bytes = f.readAt(0, static_cast<std::size_t>(*size), &r);
    if (!r) return std::nullopt;
    return bytes;
}

} // namespace host
