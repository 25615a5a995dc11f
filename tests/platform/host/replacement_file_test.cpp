// A file that replaces another only when whole: the old content stays until commit, an abandoned
// or failed write leaves nothing beside it, the new file keeps the old one's permissions, and a
// device is written directly, its errors told.
#include "platform/host/error_number.h"
#include "platform/host/replacement_file.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace host;

namespace {

// Counts the direct entries of a folder, files and folders alike, without going into subfolders.
// The tests use it to see whether unfinished content still lies beside the target.
int filesIn(const std::filesystem::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

} // namespace

TEST(ReplacementFile, TakesTheNameOnlyWhenCommitted) {
    hosttest::TempFolder folder;
    folder.put("INFORME.TXT", "viejo");
    // Owner read and write alone is narrower than what new files usually get, so the check after
    // the commit would show a replacement that took default permissions.
    std::filesystem::permissions(folder.path() / "INFORME.TXT",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The relative name is found because TempFolder has made its folder the current one.
    ReplacementFile f = ReplacementFile::begin("informe.txt");
    ASSERT_TRUE(f.isOpen());
    EXPECT_EQ(f.target(), (folder.path() / "INFORME.TXT").string()) << "the existing file, in any case";
    EXPECT_EQ(f.write("nuevo "), 0);
    EXPECT_EQ(f.write("contenido"), 0);
    EXPECT_EQ(folder.read("INFORME.TXT"), "viejo") << "the old content until the end";
    // Until the commit the new content sits in a second file in the same folder, so there are two
    // entries here and one afterwards.
    EXPECT_EQ(filesIn(folder.path()), 2);
    EXPECT_EQ(f.commit(), 0);
    EXPECT_EQ(folder.read("INFORME.TXT"), "nuevo contenido");
    EXPECT_EQ(filesIn(folder.path()), 1) << "nothing left beside it";
    EXPECT_EQ(std::filesystem::status(folder.path() / "INFORME.TXT").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(ReplacementFile, AbandonedOrDroppedLeavesTheOldFile) {
    hosttest::TempFolder folder;
    folder.put("a.txt", "bueno");
    {
        ReplacementFile f = ReplacementFile::begin("a.txt");
        f.write("a medias");
        f.abandon();
        EXPECT_EQ(f.commit(), InvalidHandle) << "nothing to commit once abandoned";
    }
    {
        // The end of this scope runs the destructor with content pending. The count of 1 below
        // shows that it removes the unfinished file.
        ReplacementFile f = ReplacementFile::begin("a.txt");
        f.write("a medias");
    } // dropped without a commit
    EXPECT_EQ(folder.read("a.txt"), "bueno");
    EXPECT_EQ(filesIn(folder.path()), 1);
}

TEST(ReplacementFile, FailuresAreTold) {
    hosttest::TempFolder folder;
    ReplacementFile missing = ReplacementFile::begin("NOHAY\\x.txt");
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.error(), PathNotFound);
    std::filesystem::create_directory(folder.path() / "carpeta");
    EXPECT_EQ(ReplacementFile::begin("carpeta").error(), AccessDenied) << "a folder is no file";

    // Linux opens /dev/full normally but fails writes to it for lack of space, which gives a full
    // disk without filling one.
    ReplacementFile full = ReplacementFile::begin("/dev/full");
    ASSERT_TRUE(full.isOpen()) << "a device is written directly";
    EXPECT_EQ(full.write(std::string(4096, 'x')), DiskFull);
    EXPECT_EQ(full.write("more"), DiskFull) << "nothing more after a failure";
    // The first error sticks, so a caller that looks at the commit alone still learns that the
    // write failed.
    EXPECT_EQ(full.commit(), DiskFull);
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}
