// Job folders: each print job or preview gets a new folder named for its process, past any folder
// that is already there, and says so when none can be made.
#include "output/job_folder.h"
#include "platform/host/environment.h"
#include "platform/host/path.h"
#include "platform/host/process.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

class JobFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("brivant-jobs-" + std::to_string(std::random_device()()));
        fs::create_directories(root_);
        ASSERT_EQ(host::enterInstallationFolder(root_.string()), 0);
        fs::create_directories(root_ / "tmp");
        useTemp(root_ / "tmp");
    }
    static void useTemp(const fs::path& folder) {
        host::setEnvironmentVariable("TEMP", folder.string());
        host::setEnvironmentVariable("TMP", folder.string());
    }
    void TearDown() override {
        host::setEnvironmentVariable("TEMP", std::nullopt);
        host::setEnvironmentVariable("TMP", std::nullopt);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path root_;
};

long long numberOf(const xb::Text& path) {
    const std::string s = path.str();
    return std::stoll(s.substr(s.rfind('_') + 1));
}

TEST_F(JobFolderTest, EachJobHasANewFolderOfItsProcessPastAnyThatExists) {
    const std::string stem = "tmp\\WRD" + std::to_string(host::processId()) + "_";
    const output::JobFolder first = output::jobFolder("WRD");
    ASSERT_TRUE(first.own);
    EXPECT_EQ(first.path.str().substr(0, stem.size()), stem);
    EXPECT_TRUE(host::folderExists(first.path.view()));

    // Another process (or an earlier run) already holds the next name.
    const std::string taken = stem + std::to_string(numberOf(first.path) + 1);
    ASSERT_EQ(host::makeFolder(taken), 0);
    const output::JobFolder second = output::jobFolder("WRD");
    ASSERT_TRUE(second.own);
    EXPECT_EQ(numberOf(second.path), numberOf(first.path) + 2);
    EXPECT_TRUE(host::folderExists(second.path.view()));

    // Prefixes keep printers' and previews' folders apart.
    EXPECT_NE(output::jobFolder("PRN").path.str().find("\\PRN"), std::string::npos);
}

TEST_F(JobFolderTest, NoFolderThatCanBeMadeIsSaid) {
    // No temporary folder, and a file where the installation's TEMP would be.
    useTemp(root_ / "gone");
    std::ofstream(root_ / "TEMP") << "a file where the folder should be";
    const output::JobFolder job = output::jobFolder("WRD");
    EXPECT_FALSE(job.own);
    EXPECT_EQ(job.path.str(), "TEMP");
}

} // namespace
