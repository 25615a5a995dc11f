// The one resolver between the scripts' Windows paths and this file system.
//
// Scripts keep their Windows spelling: backslashes (also doubled), drive-less relative paths, any
// letter case. resolve() maps such a path onto an existing file or folder by comparing each part
// without regard to case; parts that do not exist yet keep the case given, so that a file created
// by one spelling is found again by any other. Relative paths are taken from the installation
// folder, which is the current folder at start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Linux path for a script's path. Never fails: parts that cannot be matched are kept as written.
std::string resolve(std::string_view windowsPath);

// The Windows form of a Linux path relative to the installation folder, with backslashes,
// as scripts expect to see it.
std::string toWindows(std::string_view linuxPath);

// The installation folder (absolute, with a trailing slash).
const std::string& installationFolder();

// Names matching a mask such as "SCRIPT\*.SCR" or "*.*" (which also matches names without a dot);
// "?" matches one character. Case-blind. Returns the names only, not their folders.
struct DirEntry {
    std::string name;
    std::uint64_t size = 0;
    long long modified = 0; // seconds since the epoch, local time
    bool folder = false;
    bool hidden = false;
};
std::vector<DirEntry> listFolder(std::string_view windowsMask, bool withFolders = false);

bool fileExists(std::string_view windowsPath);
bool folderExists(std::string_view windowsPath);
int makeFolder(std::string_view windowsPath);   // 0 or an error number
int removeFolder(std::string_view windowsPath); // 0 or an error number
int removeFile(std::string_view windowsPath);   // 0 or an error number
int renameFile(std::string_view from, std::string_view to);

// Writes a file that replaces another: the bytes go to a file beside it, which is then renamed
// over it, so a reader sees the old or the new content and never a part of it.
int replaceFile(std::string_view windowsPath, std::string_view bytes);

} // namespace host
