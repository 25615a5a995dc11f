// The one resolver between the scripts' Windows paths and this file system.
//
// Scripts keep their Windows spelling: backslashes (also doubled), drive-less relative paths, any
// letter case. resolve() maps such a path onto an existing file or folder by comparing each part
// without regard to case; parts that do not exist yet keep the case given, so that a file created
// by one spelling is found again by any other. Relative paths are taken from the current folder,
// which at start is the installation folder (scripts may change it, as on Windows).
//
// Script paths are Windows-1252 text, as all text of the runtime; Linux paths are UTF-8. As on
// Windows, a path ends at a NUL byte, and blanks and dots that end a part are dropped ("FILE.TXT  "
// names "FILE.TXT"). A drive letter ("C:") is dropped: "C:\DATA" is the Linux folder "/DATA",
// matched case-blind like any other, and "\srv\x" names "/srv/x". A path that begins with "/" is
// read the same way. Names are looked up through the folder cache (folder_cache.h), so a look-up
// never reads a whole folder again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Linux path for a script's path. Never fails: parts that cannot be matched are kept as written.
// A path that ends in a separator keeps a trailing slash.
std::string resolve(std::string_view windowsPath);

// The Windows form of a Linux path relative to the installation folder, with backslashes,
// as scripts expect to see it. A path outside the installation folder keeps its full form
// ("\srv\x"), which resolve() reads back.
std::string toWindows(std::string_view linuxPath);

// The installation folder (absolute, with a trailing slash).
const std::string& installationFolder();

// Makes a folder (a Linux path) the installation folder and the current folder, as start-up does
// for the folder it is given. 0 or an error number.
int enterInstallationFolder(std::string_view linuxPath);

// The current folder (absolute Linux path, no trailing slash) and changing it; 0 or an error number.
std::string currentFolder();
int changeFolder(std::string_view windowsPath);

// Free and total bytes of the file system that holds a path; nullopt when it cannot be asked.
struct DiskSpace {
    std::uint64_t free = 0;
    std::uint64_t total = 0;
};
std::optional<DiskSpace> diskSpace(std::string_view windowsPath);

// Names matching a mask such as "SCRIPT\*.SCR" or "*.*" (which also matches names without a dot);
// "?" matches one character. Case-blind (name_mask.h). Returns the names only, not their folders,
// in Windows-1252, sorted without regard to case. "." and ".." are never listed; names beginning
// with a dot are hidden. A mask that ends in a separator lists the whole folder.
struct DirEntry {
    std::string name;
    std::uint64_t size = 0;
    long long modified = 0; // seconds since the epoch, local time
    bool folder = false;
    bool hidden = false;
};
std::vector<DirEntry> listFolder(std::string_view windowsMask, bool withFolders = false);

// Whether a file (not a folder) exists; a name with wildcards asks whether any file matches.
bool fileExists(std::string_view windowsPath);
bool folderExists(std::string_view windowsPath);
int makeFolder(std::string_view windowsPath);   // 0 or an error number
int removeFolder(std::string_view windowsPath); // 0 or an error number
// A file that is open through this layer, in this process or another, is in use: removing,
// renaming or replacing it gives 32 and leaves it as it is, as Windows does for an open file.
int removeFile(std::string_view windowsPath); // 0 or an error number
// Fails with 183 when the target exists (unless it is the same file in another letter case,
// which renames it to the new spelling).
int renameFile(std::string_view from, std::string_view to);

// Writes a file that replaces another: the bytes go to a file beside it, which is then renamed
// over it, so a reader sees the old or the new content and never a part of it. The new file keeps
// the old one's permissions; a file that holds a secret (ownerOnly) is readable by its owner only.
int replaceFile(std::string_view windowsPath, std::string_view bytes, bool ownerOnly = false);

} // namespace host
