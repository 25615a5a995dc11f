// Share marks in the reserved lock region.
#include "platform/host/share_lock.h"

#include "platform/host/error_number.h"
#include "platform/host/file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace host {

namespace {

enum Mark : int {
    OpenForReading = 0,
    OpenForWriting = 1,
    ReadingDenied = 2,
    WritingDenied = 3,
    Appending = 4
};
constexpr int markCount = 4;
constexpr int attempts = 6;

int setMark(int descriptor, short type, int mark, bool wait = false) {
    struct flock region {};
    region.l_type = type;
    region.l_whence = SEEK_SET;
    region.l_start = static_cast<off_t>(shareLockOffset + static_cast<std::uint64_t>(mark));
    region.l_len = 1;
    for (;;) {
        if (::fcntl(descriptor, wait ? F_OFD_SETLKW : F_OFD_SETLK, &region) == 0) return 0;
        if (errno != EINTR) return errno;
    }
}

// The lock another open holds on the mark (F_UNLCK for none), asked for a descriptor holding none
// itself; -1 when it cannot be asked.
int markHolder(int descriptor, int mark) {
    struct flock region {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    region.l_start = static_cast<off_t>(shareLockOffset + static_cast<std::uint64_t>(mark));
    region.l_len = 1;
    if (::fcntl(descriptor, F_OFD_GETLK, &region) != 0) return -1;
    return region.l_type;
}

// Whether another open holds a lock on the mark (or it cannot be told).
bool markTaken(int descriptor, int mark) {
    return markHolder(descriptor, mark) != F_UNLCK;
}

bool isConflict(int error) {
    return error == EAGAIN || error == EACCES;
}

// Whether another open holds a mark exclusively: its check, held only while it sets its own marks.
bool markInPassing(int descriptor, int mark) {
    return markHolder(descriptor, mark) == F_WRLCK;
}

// How long an open waits out other opens' checks: on a loaded machine one may be held up there
// for much longer than the moment it takes.
constexpr auto checkPatience = std::chrono::seconds(2);

// Waits a little longer after each failed attempt, by a different amount in each process, so that
// two opens that keep meeting part.
void pause(int attempt) {
    thread_local std::minstd_rand random(
        static_cast<unsigned>(::getpid()) ^
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const auto microseconds = (1000 << attempt) + static_cast<int>(random() % 1000);
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

} // namespace

int acquireShare(int descriptor, Access access, Share share, bool canLockExclusively) {
    const bool reads = access != Access::Write;
    const bool writes = access != Access::Read;
    const bool deniesReading = share == Share::Exclusive || share == Share::DenyRead;
    const bool deniesWriting = share == Share::Exclusive || share == Share::DenyWrite;

    std::array<bool, markCount> mustBeFree{};
    mustBeFree[ReadingDenied] = reads;
    mustBeFree[WritingDenied] = writes;
    mustBeFree[OpenForReading] = deniesReading;
    mustBeFree[OpenForWriting] = deniesWriting;
    std::array<bool, markCount> marks{};
    marks[OpenForReading] = reads;
    marks[OpenForWriting] = writes;
    marks[ReadingDenied] = deniesReading;
    marks[WritingDenied] = deniesWriting;

    if (!canLockExclusively) {
        for (int mark = 0; mark < markCount; ++mark)
            if (mustBeFree[mark] && markTaken(descriptor, mark)) return SharingViolation;
        for (int mark = 0; mark < markCount; ++mark) {
            if (!marks[mark]) continue;
            if (const int error = setMark(descriptor, F_RDLCK, mark); error != 0)
                return isConflict(error) ? SharingViolation : errorNumber(error);
        }
        return Ok;
    }

    const auto patience = std::chrono::steady_clock::now() + checkPatience;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        int error = 0;
        for (int mark = 0; mark < markCount && error == 0; ++mark)
            if (mustBeFree[mark]) error = setMark(descriptor, F_WRLCK, mark);
        for (int mark = 0; mark < markCount && error == 0; ++mark)
            if (marks[mark] && !mustBeFree[mark]) error = setMark(descriptor, F_RDLCK, mark);
        if (error == 0) {
            for (int mark = 0; mark < markCount; ++mark)
                if (mustBeFree[mark]) setMark(descriptor, marks[mark] ? F_RDLCK : F_UNLCK, mark);
            return Ok;
        }
        for (int mark = 0; mark < markCount; ++mark)
            setMark(descriptor, F_UNLCK, mark);
        if (!isConflict(error)) return errorNumber(error);
        // Only a lasting mark (a shared lock) counts against the attempts; another open's check
        // is waited out, within the patience.
        bool passing = false;
        for (int mark = 0; mark < markCount && !passing; ++mark)
            passing = markInPassing(descriptor, mark);
        if (passing && std::chrono::steady_clock::now() < patience) attempt = std::min(attempt, attempts - 2);
        if (attempt + 1 < attempts) pause(attempt);
    }
    return SharingViolation;
}

bool fileInUse(const std::string& linuxPath) {
    const int descriptor = ::open(linuxPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return false;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return false;
    }
    bool taken = false;
    for (int mark = 0; mark < markCount && !taken; ++mark)
        taken = markTaken(descriptor, mark);
    ::close(descriptor);
    return taken;
}

int acquireAppend(int descriptor) {
    const int error = setMark(descriptor, F_WRLCK, Appending, true);
    return error == 0 ? Ok : errorNumber(error);
}

void releaseAppend(int descriptor) {
    setMark(descriptor, F_UNLCK, Appending);
}

} // namespace host
