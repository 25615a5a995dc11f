// The names of the folders that paths pass through, kept in memory so that a case-blind look-up
// costs the same in a folder of fifty thousand files as in an empty one.
//
// Each folder's names are read once and kept by their case-folded Windows-1252 form. The cache
// follows changes through inotify: every look-up first applies the change events queued since the
// last one, whoever made the change (this process or another). A folder whose watch cannot be set
// up (inotify missing or out of watches) is checked by its modification time instead, and read
// again when that differs. Either way the folder's device and inode are compared on each use, so a
// folder that was replaced by another of the same name is read afresh. Changes made through this
// layer are applied at once as well. At most maxFolders folders are kept; the one used longest ago
// makes room. A forked child starts with an empty cache of its own.
//
// Folders are absolute Linux paths without a trailing slash ("/" for the root); names are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class FolderCache {
public:
    static constexpr std::size_t maxFolders = 256;

    static FolderCache& instance();

    // The name in the folder that equals ansiName without regard to case: the exact spelling when
    // the folder holds it, else the first in byte order among the names that fold alike. nullopt
    // when the folder holds no such name or cannot be read.
    std::optional<std::string> find(const std::string& folder, std::string_view ansiName);

    // Every name in the folder, nullopt when it cannot be read.
    std::optional<std::vector<std::string>> names(const std::string& folder);

    // Changes made through this layer.
    void added(const std::string& folder, const std::string& name);
    void removed(const std::string& folder, const std::string& name);

    // How many times a folder was read from disk since the start; for tests and measurements.
    std::size_t folderReads() const;

    FolderCache(const FolderCache&) = delete;
    FolderCache& operator=(const FolderCache&) = delete;

private:
    FolderCache();
    ~FolderCache() = default;
    struct State;
    State& state_;
};

// The folder part and the last name of a Linux path ("/a/b/c" gives "/a/b" and "c").
std::pair<std::string, std::string> splitLastName(const std::string& linuxPath);

} // namespace host
