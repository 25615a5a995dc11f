/*
 * Builds a file's new contents in a temporary and puts it in place in one step. begin() picks the
 * way of writing and opens the descriptor, write() passes bytes on through drain(), and commit()
 * finishes. The first failure stays in error_ and stops later writing, so commit() reports it too.
 * A name left in beside_ marks a temporary that abandon() still has to remove.
 */
#include "platform/host/replacement_file.h"

#include "platform/host/error_number.h"
#include "platform/host/folder_cache.h"
#include "platform/host/path.h"
#include "platform/host/share_lock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

ReplacementFile::ReplacementFile(ReplacementFile&& o) noexcept
    : fd_(o.fd_)
    , error_(o.error_)
    , direct_(o.direct_)
    , target_(std::move(o.target_))
    , beside_(std::move(o.beside_))
    , buffer_(std::move(o.buffer_)) {
    // The descriptor has one owner: without this the source's destructor would close it under the
    // new object.
    o.fd_ = -1;
}

ReplacementFile& ReplacementFile::operator=(ReplacementFile&& o) noexcept {
    if (this != &o) {
        // Drops what this object had begun, else its descriptor would leak and its hidden file
        // stay behind.
        abandon();
        fd_ = o.fd_;
        error_ = o.error_;
        direct_ = o.direct_;
        target_ = std::move(o.target_);
        beside_ = std::move(o.beside_);
        buffer_ = std::move(o.buffer_);
        o.fd_ = -1;
    }
    return *this;
}

ReplacementFile::~ReplacementFile() {
    abandon();
}

ReplacementFile ReplacementFile::begin(std::string_view windowsPath) {
    ReplacementFile f;
    f.target_ = resolve(windowsPath);
    struct stat old {};
    const bool existed = ::stat(f.target_.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) {
        f.error_ = AccessDenied;
        return f;
    }
    // A rename would put a plain file in the place of the device, so the device itself is opened.
    if (existed && !S_ISREG(old.st_mode)) {
        f.direct_ = true;
        f.fd_ = ::open(f.target_.c_str(), O_WRONLY | O_CLOEXEC);
        if (f.fd_ < 0) f.error_ = errorNumberForPath(errno, f.target_);
        return f;
    }
    if (existed && fileInUse(f.target_)) {
        f.error_ = SharingViolation;
        return f;
    }
    const auto slash = f.target_.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : f.target_.substr(0, slash);
    const std::string name = slash == std::string::npos ? f.target_ : f.target_.substr(slash + 1);
    // The same folder keeps the rename within one file system. "/a.txt" gives "/.a.txt.XXXXXX" and
    // a bare "a.txt" gives "./.a.txt.XXXXXX"; mkostemp fills in the X's in place.
    f.beside_ = (folder.empty() ? std::string() : folder) + "/." + name + ".XXXXXX";
    f.fd_ = ::mkostemp(f.beside_.data(), O_CLOEXEC);
    if (f.fd_ < 0) {
        f.error_ = errorNumberForPath(errno, f.target_);
        f.beside_.clear();
        return f;
    }
    mode_t mode = 0;
    if (existed) {
        mode = old.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // 0666 & ~022 = 0644, where mkostemp alone leaves 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(f.fd_, mode) != 0) f.error_ = errorNumber(errno);
    return f;
}

int ReplacementFile::drain() {
    // A short write goes on from done; EINTR matches no branch and so tries again.
    for (std::size_t done = 0; done < buffer_.size() && error_ == Ok;) {
        const ssize_t count = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (count < 0 && errno != EINTR)
            error_ = errorNumber(errno);
        else if (count == 0)
            error_ = DiskFull; // nothing more goes in: a short file is no success
        else if (count > 0)
            done += static_cast<std::size_t>(count);
    }
    buffer_.clear();
    return error_;
}

int ReplacementFile::write(std::string_view bytes) {
    if (fd_ < 0) return error_ ? error_ : InvalidHandle;
    if (error_) return error_;
    buffer_.append(bytes);
    return drain();
}

int ReplacementFile::commit() {
    if (fd_ < 0) return error_ ? error_ : InvalidHandle;
    drain();
    // The bytes must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (error_ == Ok && !direct_ && ::fsync(fd_) != 0) error_ = errorNumber(errno);
    if (::close(fd_) != 0 && error_ == Ok) error_ = errorNumber(errno);
    fd_ = -1;
    if (direct_) return error_;
    if (error_ == Ok && ::rename(beside_.c_str(), target_.c_str()) != 0) error_ = errorNumber(errno);
    if (error_ != Ok) {
        ::unlink(beside_.c_str());
    } else {
        const auto slash = target_.find_last_of('/');
        if (slash != std::string::npos)
            FolderCache::instance().added(target_.substr(0, slash), target_.substr(slash + 1));
    }
    beside_.clear();
    return error_;
}

void ReplacementFile::abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!beside_.empty()) ::unlink(beside_.c_str());
    beside_.clear();
    buffer_.clear();
}

} // namespace host
