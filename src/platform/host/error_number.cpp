// Maps errno values onto the Windows error numbers of error_number.h.
#include "platform/host/error_number.h"

#include <cerrno>
#include <sys/stat.h>

namespace host {

// Several errno values share a number, so the mapping cannot be turned round. Values not listed
// become GeneralFailure, never Ok, so a failure still shows as one.
int errorNumber(int errnoValue) {
    switch (errnoValue) {
    case 0:
        return Ok;
    case ENOENT:
        return FileNotFound;
    case ENOTDIR:
        return PathNotFound;
    case EMFILE:
    case ENFILE:
        return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
        return AccessDenied;
    case EBADF:
        return InvalidHandle;
    case ENOMEM:
        return NotEnoughMemory;
    case EXDEV:
        return NotSameDevice;
    case EROFS:
        return WriteProtected;
    case ESPIPE:
        return SeekError;
    case EBUSY:
        return SharingViolation;
    // EAGAIN is also what a file lock held by another process reports, hence its place beside the
    // lock errors.
    case EAGAIN:
    case EDEADLK:
    case ENOLCK:
        return LockViolation;
    case EINVAL:
    case EFBIG:
    case EOVERFLOW:
        return InvalidParameter;
    case ENOSPC:
    case EDQUOT:
        return DiskFull;
    case EILSEQ:
        return InvalidName;
    case ENOTEMPTY:
        return FolderNotEmpty;
    case EEXIST:
        return AlreadyExists;
    case ENAMETOOLONG:
        return NameTooLong;
    default:
        return GeneralFailure;
    }
}

// ENOENT does not tell which part of the path is missing, so the parent folder is looked up. For
// "/a/b/c.txt" that is "/a/b": if it is a folder the file is missing, otherwise the path.
int errorNumberForPath(int errnoValue, const std::string& linuxPath) {
    if (errnoValue != ENOENT) return errorNumber(errnoValue);
    const auto slash = linuxPath.find_last_of('/');
    // Without a slash the parent is the current folder, and with the only slash in front it is the
    // root; neither needs a lookup.
    if (slash == std::string::npos || slash == 0) return FileNotFound;
    struct stat info {};
    const std::string folder = linuxPath.substr(0, slash);
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return FileNotFound;
    return PathNotFound;
}

// EINVAL and EAGAIN differ here from errorNumber: on a socket with a time limit, EAGAIN means the
// time ran out, not that a lock is held.
int socketErrorNumber(int errnoValue) {
    switch (errnoValue) {
    case 0:
        return Ok;
    case EINTR:
        return SocketInterrupted;
    case EINVAL:
        return SocketInvalidArgument;
    case EADDRINUSE:
        return SocketAddressInUse;
    case EADDRNOTAVAIL:
        return SocketAddressNotAvailable;
    case ENETUNREACH:
    case ENETDOWN:
        return SocketNetworkUnreachable;
    case ECONNABORTED:
        return SocketConnectionAborted;
    case ECONNRESET:
    case EPIPE:
        return SocketConnectionReset;
    case ENOTCONN:
        return SocketNotConnected;
    case ETIMEDOUT:
    case EAGAIN:
        return SocketTimedOut;
    case ECONNREFUSED:
        return SocketConnectionRefused;
    case EHOSTUNREACH:
    case EHOSTDOWN:
        return SocketHostUnreachable;
    default:
        // Errors not particular to sockets keep their file numbers, so EMFILE gives
        // TooManyOpenFiles here too.
        return errorNumber(errnoValue);
    }
}

} // namespace host
