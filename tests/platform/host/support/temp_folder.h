// A fresh folder for one test, made the current folder while the test runs.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace hosttest {

// The current folder belongs to the whole process, so two of these may nest but not overlap, and
// threads must not rely on different ones.
class TempFolder {
public:
    TempFolder()
        : previous_(std::filesystem::current_path()) {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("brivant-host-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
        // Resolves symbolic links, so that tests can compare path() with full names as text. The
        // folder has to exist first.
        path_ = std::filesystem::canonical(path_);
        std::filesystem::current_path(path_);
    }
    ~TempFolder() {
        std::filesystem::current_path(previous_);
        // With an error code remove_all reports instead of throwing, which would end the program
        // from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes a file below the folder directly, as another program would.
    void put(const std::string& relative, const std::string& bytes = "") const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // when put returns.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // A missing file reads as an empty string, the same as an empty one.
    std::string read(const std::string& relative) const {
        std::ifstream in(path_ / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

} // namespace hosttest
