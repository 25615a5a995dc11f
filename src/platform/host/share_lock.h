// Share modes held as byte-range locks, so that they hold between processes and between two opens
// of one file in the same process.
//
// The locks are open-file-description locks (F_OFD_SETLK): they belong to one open of a file, not
// to the process, and end when it is closed or the process dies. They sit in a reserved region far
// beyond any data, from shareLockOffset up, one byte each:
//   +0 the file is open for reading   +1 open for writing
//   +2 reading is denied              +3 writing is denied
//   +4 taken for the moment of an append
// Every open marks what it does and what it denies with shared locks. Before marking, it takes
// exclusive locks on the bytes it must find unmarked (what others must not deny it, and what it
// denies others), and keeps them until its own marks are set; so of two opens that exclude each
// other, at most one succeeds, even when they start in the same instant. A check that finds a mark
// is tried again a few times over some milliseconds (a mark may be another open's passing check)
// before it reports a sharing violation.
//
// A file that may only be read is opened read-only, and shared locks alone can be taken on it: its
// checks are then tests (F_OFD_GETLK) made before marking, without that guarantee for two opens
// started in the same instant.
#pragma once

#include <cstdint>
#include <string>

namespace host {

inline constexpr std::uint64_t shareLockOffset = 0x7FFF'FFFF'FFFF'FF00ULL;

enum class Access : uint8_t;
enum class Share : uint8_t;

// Sets the marks of an open; 0, 32, or another error number.
int acquireShare(int descriptor, Access access, Share share, bool canLockExclusively);

// Whether some open of the file (in any process) holds marks on it.
bool fileInUse(const std::string& linuxPath);

// Waits for the append byte; releaseAppend gives it back.
int acquireAppend(int descriptor);
void releaseAppend(int descriptor);

} // namespace host
