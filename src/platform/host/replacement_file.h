// A file written in pieces that replaces another only when it is whole: the bytes go to a hidden
// file beside the target, and commit() renames it over the target. Until then a reader sees the old
// file (or none), and a failed or abandoned write leaves nothing under the target's name. A target
// that already exists and is no regular file (a printer port, a device) is written directly.
#pragma once

#include <string>
#include <string_view>

namespace host {

class ReplacementFile {
public:
    ReplacementFile() = default;
    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&& other) noexcept;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile(); // abandons what was not committed

    // Starts the file for a script's (Windows) path; error() tells why it could not.
    static ReplacementFile begin(std::string_view windowsPath);
    bool isOpen() const { return fd_ >= 0; }
    // Writes the bytes through (callers write in pieces of a useful size: a page); 0, or the error
    // number of the first failed write (a full disk is 112), after which nothing more is written.
    int write(std::string_view bytes);
    // Flushes, closes and renames over the target; 0 or an error number (the target is then
    // left as it was).
    int commit();
    // Closes and removes the file beside; the target is left as it was.
    void abandon();
    int error() const { return error_; }
    // The target, as the system names it.
    const std::string& target() const { return target_; }

private:
    int fd_ = -1;
    int error_ = 0;
    bool direct_ = false; // writing the target itself (a device)
    std::string target_, beside_;
    std::string buffer_;
    int drain();
};

} // namespace host
