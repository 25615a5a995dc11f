// Files: reading and writing at offsets, share modes and byte-range locks, within one process and
// against another (the partner program).
#include "platform/host/error_number.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/host/process.h"
#include "platform/host/share_lock.h"
#include "platform/host/text_file.h"
#include "support/temp_folder.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <unistd.h>

using namespace host;

namespace {

// Runs the partner program with these arguments and returns its exit code, which the tests compare
// with error numbers. Linux keeps only the low 8 bits of an exit status, so a number compared this
// way has to lie between 0 and 255.
int partner(std::vector<std::string> args) {
    args.insert(args.begin(), HOST_TEST_PARTNER);
    const RunResult result = runAndWait(args);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so compiles
    // only in a void function.
    EXPECT_EQ(result.error, 0);
    return result.exitCode;
}

// These words go on the partner's command line as well as into the trace text, so they have to
// stay the ones the partner understands.
const char* shareName(Share share) {
    switch (share) {
    case Share::Exclusive:
        return "x";
    case Share::DenyWrite:
        return "dw";
    case Share::DenyRead:
        return "dr";
    case Share::DenyNone:
        return "dn";
    }
    return "";
}

const char* accessName(Access access) {
    return access == Access::Read ? "r" : access == Access::Write ? "w" : "rw";
}

} // namespace

TEST(File, ReadWriteAppendSizeTruncate) {
    // Declared before the files, so it is destroyed after they have closed.
    hosttest::TempFolder folder;
    IoResult result;
    File file = File::create("Datos.BIN", Share::DenyNone, &result);
    ASSERT_TRUE(result) << result.error;
    EXPECT_TRUE(file.writeAt(0, "abcdef"));
    // "abcdef" ends at offset 6, so bytes 6 to 9 are the gap; XY fills 10 and 11, and the append
    // lands on 12 and 13, which makes the size 14.
    EXPECT_TRUE(file.writeAt(10, "XY")); // a gap reads as NULs
    EXPECT_TRUE(file.append("!!"));
    EXPECT_EQ(file.size(), 14u);
    // Asks for 100 bytes but 14 - 4 = 10 remain. The expected string needs its explicit length, or
    // it would end at the first NUL.
    EXPECT_EQ(file.readAt(4, 100, &result), std::string("ef\0\0\0\0XY!!", 10));
    EXPECT_TRUE(result);
    // A read that starts past the end gives an empty string.
    EXPECT_EQ(file.readAt(20, 5), "");
    // A length that a damaged index or header gives is no allocation of that size.
    EXPECT_EQ(file.readAt(12, std::size_t{1} << 60, &result), "!!");
    EXPECT_TRUE(result);
    EXPECT_TRUE(file.truncate(3));
    EXPECT_TRUE(file.flush());
    EXPECT_EQ(file.readAt(0, 100), "abc");
    EXPECT_TRUE(file.close());
    EXPECT_EQ(folder.read("Datos.BIN"), "abc");

    // Create empties an existing file found by another spelling.
    File again = File::create("DATOS.bin", Share::Exclusive, &result);
    ASSERT_TRUE(result);
    // The file held "abc" until this create.
    EXPECT_EQ(again.size(), 0u);
}

TEST(File, OpenErrorsAndAccess) {
    hosttest::TempFolder folder;
    folder.put("a.txt", "hola");
    IoResult result;
    File::open("missing.txt", Access::Read, Share::DenyNone, &result);
    EXPECT_EQ(result.error, FileNotFound);
    // A missing folder on the way is told apart from a missing file in an existing folder.
    File::open("nofolder\\missing.txt", Access::Read, Share::DenyNone, &result);
    EXPECT_EQ(result.error, PathNotFound);
    folder.put("sub/x", "");
    // The name is found, but it is a folder, which does not open as a file even for reading.
    File::open("SUB", Access::Read, Share::DenyNone, &result);
    EXPECT_EQ(result.error, AccessDenied);

    File reader = File::open("A.TXT", Access::Read, Share::DenyNone, &result);
    ASSERT_TRUE(result);
    // The open itself succeeded; the refusal comes from the access the file was opened with.
    EXPECT_EQ(reader.writeAt(0, "x").error, AccessDenied);
    EXPECT_EQ(reader.readAt(0, 10), "hola");
    File writer = File::open("a.TXT", Access::Write, Share::DenyNone, &result);
    ASSERT_TRUE(result);
    // A refused read returns the same empty string as a read past the end, so only the result
    // tells them apart.
    EXPECT_EQ(writer.readAt(0, 10, &result), "");
    EXPECT_EQ(result.error, AccessDenied);
    File closed;
    EXPECT_EQ(closed.writeAt(0, "x").error, InvalidHandle);
}

TEST(File, ShareModesInOneProcessAndAgainstAnother) {
    hosttest::TempFolder folder;
    folder.put("t.dbf", "x");
    struct Case {
        Access firstAccess;
        Share firstShare;
        Access secondAccess;
        Share secondShare;
        int expected;
    };
    // Conflicts count both ways: the second open fails if the first denies its access, or if it
    // denies an access the first already has. In the second row the first open denies nothing, yet
    // the exclusive open is refused because the file is already being read.
    const Case cases[] = {
        {Access::ReadWrite, Share::Exclusive, Access::Read, Share::DenyNone, SharingViolation},
        {Access::Read, Share::DenyNone, Access::ReadWrite, Share::Exclusive, SharingViolation},
        {Access::ReadWrite, Share::DenyNone, Access::ReadWrite, Share::DenyNone, Ok},
        {Access::Read, Share::DenyWrite, Access::Read, Share::DenyNone, Ok},
        {Access::Read, Share::DenyWrite, Access::Write, Share::DenyNone, SharingViolation},
        {Access::ReadWrite, Share::DenyNone, Access::Read, Share::DenyWrite, SharingViolation},
        {Access::Write, Share::DenyRead, Access::Read, Share::DenyNone, SharingViolation},
        {Access::Write, Share::DenyRead, Access::Write, Share::DenyNone, Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(accessName(c.firstAccess)) + "/" + shareName(c.firstShare) + " then " +
                     accessName(c.secondAccess) + "/" + shareName(c.secondShare));
        IoResult result;
        File first = File::open("T.DBF", c.firstAccess, c.firstShare, &result);
        ASSERT_TRUE(result) << result.error;
        File second = File::open("t.dbf", c.secondAccess, c.secondShare, &result);
        EXPECT_EQ(result.error, c.expected);
        EXPECT_EQ(second.isOpen(), c.expected == Ok);
        // Closed before the partner runs, so that the partner meets only the marks of the first
        // open.
        second.close();
        EXPECT_EQ(partner({"open", "T.Dbf", accessName(c.secondAccess), shareName(c.secondShare)}),
                  c.expected);
    }
    // Closing ends the marks.
    EXPECT_EQ(partner({"open", "t.dbf", "rw", "x"}), Ok);
}

// Another open's check holds a mark exclusively only while it sets its own marks, but a loaded
// machine may keep it there far longer: an open that would not conflict waits it out rather than
// report a sharing violation; a lasting mark still refuses it.
TEST(File, AnOpenWaitsOutAnotherOpensCheck) {
    hosttest::TempFolder folder;
    folder.put("t.dbf", "x");
    // Opened directly, not through File, so that it sets no marks of its own. The system call
    // needs the real Linux path, and read-write access lets the descriptor take both kinds of lock
    // used below.
    const int other = ::open(resolve("t.dbf").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // An F_OFD_SETLK lock belongs to the open file description, not to the process, so it can
    // conflict with another open in this same process; a plain F_SETLK lock would not stand in the
    // way of its own process. The call does not wait, and it requires l_pid to be 0, which the
    // empty braces ensure.
    auto hold = [other](short type) {
        struct flock region {};
        region.l_type = type;
        region.l_whence = SEEK_SET;
        region.l_start = static_cast<off_t>(shareLockOffset + 3); // writing denied
        region.l_len = 1;
        return ::fcntl(other, F_OFD_SETLK, &region) == 0;
    };
    ASSERT_TRUE(hold(F_WRLCK));
    // Releases the lock while the main thread is still inside File::open below.
    std::thread checkEnds([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        hold(F_UNLCK);
    });
    IoResult result;
    File waited = File::open("T.DBF", Access::ReadWrite, Share::DenyNone, &result);
    // Joined before any assertion that could leave the test: destroying a thread that is still
    // joinable ends the whole program.
    checkEnds.join();
    EXPECT_TRUE(result) << result.error;
    EXPECT_TRUE(waited.isOpen());
    waited.close();

    // A read lock stands for a lasting mark, where the write lock above stood for a check in
    // progress. Only the latter is worth waiting for.
    ASSERT_TRUE(hold(F_RDLCK)); // an open that denies writing
    const auto start = std::chrono::steady_clock::now();
    File refused = File::open("t.dbf", Access::ReadWrite, Share::DenyNone, &result);
    EXPECT_EQ(result.error, SharingViolation);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500)); // not waited out
    ::close(other);
}

TEST(File, ByteRangeLocksBetweenOpensAndProcesses) {
    hosttest::TempFolder folder;
    folder.put("t.dbf", std::string(100, ' '));
    IoResult result;
    File a = File::open("t.dbf", Access::ReadWrite, Share::DenyNone, &result);
    File b = File::open("T.DBF", Access::ReadWrite, Share::DenyNone, &result);
    ASSERT_TRUE(a.isOpen() && b.isOpen());

    // Holds 1000 to 1009, and the next lock extends that to 1014. So 1009 is refused to others and
    // 1015 is the first free byte. All of this lies past the 100 bytes of the file, where locks
    // are still allowed.
    ASSERT_TRUE(a.tryLock(1000, 10));
    EXPECT_TRUE(a.tryLock(1005, 10)) << "an open's own locks do not exclude each other";
    EXPECT_EQ(b.tryLock(1009, 1).error, LockViolation);
    EXPECT_EQ(partner({"trylock", "t.dbf", "1009", "1", "s"}), LockViolation);
    EXPECT_TRUE(b.tryLock(1015, 1));
    EXPECT_EQ(partner({"trylock", "t.dbf", "1016", "4", "x"}), Ok);

    // One call frees the union of the two overlapping locks, 15 bytes from 1000.
    ASSERT_TRUE(a.unlock(1000, 15));
    EXPECT_TRUE(b.tryLock(1009, 1));
    ASSERT_TRUE(b.unlock(1009, 1));

    // Shared locks admit each other and keep out an exclusive one.
    ASSERT_TRUE(a.tryLock(0x7FFFFFFE, 1, false));
    EXPECT_TRUE(b.tryLock(0x7FFFFFFE, 1, false));
    // 2147483646 is 0x7FFFFFFE in decimal, the byte that both opens hold shared.
    EXPECT_EQ(partner({"trylock", "t.dbf", "2147483646", "1", "s"}), Ok);
    EXPECT_EQ(partner({"trylock", "t.dbf", "2147483646", "1", "x"}), LockViolation);

    a.close();
    b.close();
    // The range covers the first 4 GiB, so a single lock left by either open, such as the one at
    // 1015, would refuse it.
    EXPECT_EQ(partner({"trylock", "t.dbf", "0", "4294967296", "x"}), Ok) << "closing releases the locks";

    File c = File::open("t.dbf", Access::ReadWrite, Share::DenyNone, &result);
    // The first byte is still allowed but the second is the reserved offset itself, so the end of
    // the range has to be checked and not only its start.
    EXPECT_EQ(c.tryLock(reservedLockOffset - 1, 2).error, InvalidParameter);
    // To fcntl a length of 0 means everything up to the end of the file, so it must not be passed
    // on as an empty range.
    EXPECT_EQ(c.tryLock(0, 0).error, InvalidParameter);
}

TEST(File, AppendsOfTwoProcessesLoseNothing) {
    hosttest::TempFolder folder;
    folder.put("log.txt");
    constexpr int count = 400;
    // Both partners are started before any is waited for, so their appends overlap with those made
    // here.
    std::vector<Process> writers;
    for (const char* tag : {"A", "B"}) {
        int error = 0;
        auto process =
            Process::start({HOST_TEST_PARTNER, "append", "LOG.TXT", std::to_string(count), tag}, &error);
        ASSERT_TRUE(process) << error;
        writers.push_back(std::move(*process));
    }
    {
        // The inner block closes this file before the lines are counted.
        IoResult result;
        File mine = File::open("log.txt", Access::ReadWrite, Share::DenyNone, &result);
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(mine.append("C " + std::to_string(i) + "\r\n"));
    }
    for (auto& writer : writers)
        EXPECT_EQ(writer.wait(), 0);
    const auto lines = readLines("log.txt");
    ASSERT_TRUE(lines);
    // Two appends that picked the same offset would overwrite each other and leave fewer than 1200
    // lines.
    EXPECT_EQ(lines->size(), 3u * count);
    const std::set<std::string> distinct(lines->begin(), lines->end());
    // The count alone would miss a line written twice in place of another; the set does not.
    EXPECT_EQ(distinct.size(), 3u * count);
    EXPECT_TRUE(distinct.count("A 0") && distinct.count("B 399") && distinct.count("C 123"));
}

TEST(File, AnOpenFileIsInUse) {
    hosttest::TempFolder folder;
    folder.put("a.txt", "old");
    IoResult result;
    {
        // Linux would let an open file be removed or renamed, so the refusals have to come from
        // the host functions, even for a reader that denies nothing.
        File open = File::open("a.txt", Access::Read, Share::DenyNone, &result);
        EXPECT_EQ(removeFile("A.TXT"), SharingViolation);
        EXPECT_EQ(renameFile("a.txt", "b.txt"), SharingViolation);
        EXPECT_EQ(replaceFile("a.txt", "new"), SharingViolation);
        EXPECT_EQ(folder.read("a.txt"), "old");
    }
    EXPECT_EQ(removeFile("A.TXT"), Ok);
    EXPECT_FALSE(fileExists("a.txt"));
}
