// The folder-name cache, kept current through inotify.
#include "platform/host/folder_cache.h"

#include "platform/host/codepage.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <mutex>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace host {

namespace {

// Only changes to names, or to the folder itself, are asked for; writes to the files inside do not
// matter here. IN_ONLYDIR is no event but a condition: setting the watch fails when the path is
// not a folder.
constexpr std::uint32_t watchedEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// IN_IGNORED and IN_UNMOUNT are sent by the kernel unasked, which is why they are missing from
// watchedEvents.
constexpr std::uint32_t folderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

// FolderCache::find folds its argument with the same foldCase, and look-ups work only while both
// sides agree. Several names on disk may share one key.
std::string keyOf(std::string_view utf8Name) {
    return foldCase(utf8ToAnsi(utf8Name));
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The slash after the prefix is required, so "/a/bc" is not below "/a/b". The root already ends in
// its slash and needs a rule of its own.
bool isBelow(const std::string& path, const std::string& folder) {
    if (folder == "/") return path.size() > 1 && path[0] == '/';
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

// Set in the child by the fork handler and acted upon at the next use of the cache, when the mutex
// is held.
bool forkedChild = false;

} // namespace

// The methods here take no lock themselves: the public FolderCache methods hold the mutex around
// them. A watch of -1 marks a folder that is checked by its modification time.
struct FolderCache::State {
    struct Folder {
        dev_t device = 0;
        ino_t inode = 0;
        timespec modified{};
        int watch = -1;
        std::uint64_t lastUse = 0;
        // Case-folded Windows-1252 name -> the names that fold to it, in byte order.
        std::unordered_map<std::string, std::vector<std::string>> byKey;

        // The list stays sorted and free of duplicates. Both are needed: find returns the front as
        // the first in byte order, and one new file may be reported by added(), by the reading of
        // the folder and by an event.
        void add(const std::string& name) {
            auto& spellings = byKey[keyOf(name)];
            const auto at = std::lower_bound(spellings.begin(), spellings.end(), name);
            if (at == spellings.end() || *at != name) spellings.insert(at, name);
        }
        // A key without names is erased, because find takes the front of any list it meets.
        void remove(const std::string& name) {
            const auto found = byKey.find(keyOf(name));
            if (found == byKey.end()) return;
            auto& spellings = found->second;
            spellings.erase(std::remove(spellings.begin(), spellings.end(), name), spellings.end());
            if (spellings.empty()) byKey.erase(found);
        }
    };

    std::mutex mutex;
    std::unordered_map<std::string, Folder> folders;
    // The kernel gives one watch per folder, not per path, so two paths that lead to the same
    // folder through a link share a number. Hence a list of paths for each watch.
    std::unordered_map<int, std::vector<std::string>> watchedFolders;
    int notify = -1;
    std::uint64_t useClock = 0;
    std::size_t reads = 0;

    State() {
        // IN_NONBLOCK lets drainEvents stop at an empty queue instead of waiting for the next
        // change.
        notify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::pthread_atfork(nullptr, nullptr, [] { forkedChild = true; });
    }

    // A forked child shares the parent's inotify descriptor; reading it would take the parent's
    // events, so the child starts afresh with its own.
    void leaveParentAfterFork() {
        if (!forkedChild) return;
        forkedChild = false;
        if (notify >= 0) ::close(notify);
        // The maps are cleared directly and not through dropAll, which would call
        // inotify_rm_watch; the inotify instance is shared with the parent, which would lose its
        // watches.
        folders.clear();
        watchedFolders.clear();
        notify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    }

    // The watch goes when its last path goes. After IN_IGNORED the kernel has removed it already,
    // and watchStillSet is false.
    void forgetWatch(const std::string& folder, int watch, bool watchStillSet) {
        const auto users = watchedFolders.find(watch);
        if (users == watchedFolders.end()) return;
        auto& list = users->second;
        list.erase(std::remove(list.begin(), list.end(), folder), list.end());
        if (!list.empty()) return;
        watchedFolders.erase(users);
        if (watchStillSet && notify >= 0) ::inotify_rm_watch(notify, watch);
    }

    void drop(const std::string& folder, bool watchStillSet = true) {
        const auto found = folders.find(folder);
        if (found == folders.end()) return;
        if (found->second.watch >= 0) forgetWatch(folder, found->second.watch, watchStillSet);
        folders.erase(found);
    }

    // When a folder moves or vanishes, the cached paths below it are stale too, yet a move sends
    // no event to the folders deeper down. The paths are collected first because drop erases from
    // the map being walked.
    void dropTree(const std::string& folder, bool watchStillSet) {
        drop(folder, watchStillSet);
        std::vector<std::string> below;
        for (const auto& [path, entry] : folders)
            if (isBelow(path, folder)) below.push_back(path);
        for (const auto& path : below)
            drop(path);
    }

    void dropAll() {
        std::vector<std::string> all;
        all.reserve(folders.size());
        for (const auto& [path, entry] : folders)
            all.push_back(path);
        for (const auto& path : all)
            drop(path);
    }

    void applyEvent(const inotify_event& event) {
        // The kernel has lost events, and nothing tells which folders they concerned, so all are
        // read again when next needed.
        if ((event.mask & IN_Q_OVERFLOW) != 0) {
            dropAll();
            return;
        }
        const auto users = watchedFolders.find(event.wd);
        // Events can still be queued for a watch that has been given up since.
        if (users == watchedFolders.end()) return;
        // A copy, because dropTree changes the list in watchedFolders while this loop runs. It may
        // also drop a later path of the same list, hence the look-up in each round.
        const std::vector<std::string> paths = users->second;
        const std::string name = event.len > 0 ? std::string(event.name) : std::string();
        for (const auto& path : paths) {
            const auto entry = folders.find(path);
            if (entry == folders.end()) continue;
            if ((event.mask & folderGone) != 0) {
                dropTree(path, (event.mask & IN_IGNORED) == 0);
                continue;
            }
            if (name.empty()) continue;
            if ((event.mask & (IN_CREATE | IN_MOVED_TO)) != 0) entry->second.add(name);
            if ((event.mask & (IN_DELETE | IN_MOVED_FROM)) != 0) {
                entry->second.remove(name);
                if ((event.mask & IN_ISDIR) != 0)
                    dropTree((path == "/" ? std::string() : path) + "/" + name, true);
            }
        }
    }

    // Events vary in length: each takes the fixed part plus event->len, which is 0 when there is
    // no name. The buffer is aligned because the events are read in place.
    void drainEvents() {
        if (notify < 0) return;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t count = ::read(notify, buffer, sizeof buffer);
            if (count <= 0) return;
            for (ssize_t at = 0; at < count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                applyEvent(*event);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    void makeRoom() {
        while (folders.size() >= maxFolders) {
            auto oldest = folders.begin();
            for (auto it = folders.begin(); it != folders.end(); ++it)
                if (it->second.lastUse < oldest->second.lastUse) oldest = it;
            // The path is copied because drop erases the entry that holds it.
            const std::string path = oldest->first;
            drop(path);
        }
    }

    // The watch is set before the names are read. A file created during the reading is then queued
    // as an event, and add ignores it if it was also listed; the other way round it could be
    // missed. For a folder without a watch, info was likewise taken before the reading, so a later
    // change shows as a different time.
    Folder* read(const std::string& path, const struct stat& info) {
        makeRoom();
        int watch = -1;
        if (notify >= 0) watch = ::inotify_add_watch(notify, path.c_str(), watchedEvents);
        DIR* dir = ::opendir(path.c_str());
        if (dir == nullptr) {
            // The same watch may already serve another cached path, and removing it then would
            // leave that path without events.
            if (watch >= 0 && watchedFolders.find(watch) == watchedFolders.end())
                ::inotify_rm_watch(notify, watch);
            return nullptr;
        }
        ++reads;
        Folder folder;
        folder.device = info.st_dev;
        folder.inode = info.st_ino;
        folder.modified = info.st_mtim;
        folder.watch = watch;
        folder.lastUse = ++useClock;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            folder.add(std::string(name));
        }
        ::closedir(dir);
        if (watch >= 0) watchedFolders[watch].push_back(path);
        // The pointer stays valid until this entry is dropped, as an unordered_map does not move
        // its elements, so callers use it while they hold the mutex.
        return &(folders[path] = std::move(folder));
    }

    // The cached folder, read again when it changed in a way the events did not tell.
    Folder* current(const std::string& path) {
        leaveParentAfterFork();
        drainEvents();
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            dropTree(path, true);
            return nullptr;
        }
        const auto found = folders.find(path);
        if (found != folders.end()) {
            Folder& folder = found->second;
            const bool sameFolder = folder.device == info.st_dev && folder.inode == info.st_ino;
            // A watched folder is trusted without looking at its time, since its events were
            // applied just above. Without a watch, an equal time is the proof that nothing
            // changed.
            if (sameFolder && (folder.watch >= 0 || sameTime(folder.modified, info.st_mtim))) {
                folder.lastUse = ++useClock;
                return &folder;
            }
            drop(path);
        }
        return read(path, info);
    }

    // After a change of ours in a folder watched by its time only: take the new time, so that our
    // own change does not cost a new reading.
    void noteOwnChange(Folder& folder, const std::string& path) {
        // A watched folder needs nothing here: its changes come as events.
        if (folder.watch >= 0) return;
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0) folder.modified = info.st_mtim;
    }
};

FolderCache::FolderCache()
    : state_(*new State) {}

// The cache is never destroyed, so destructors of other static objects can still use it while the
// program ends.
FolderCache& FolderCache::instance() {
    static FolderCache* cache = new FolderCache;
    return *cache;
}

// With "Data.dbf" and "data.dbf" in the folder, "data.dbf" finds itself, while "DATA.DBF" finds
// "Data.dbf", because "D" sorts before "d".
std::optional<std::string> FolderCache::find(const std::string& folder, std::string_view ansiName) {
    const std::lock_guard lock(state_.mutex);
    State::Folder* entry = state_.current(folder);
    if (entry == nullptr) return std::nullopt;
    const auto found = entry->byKey.find(foldCase(ansiName));
    if (found == entry->byKey.end()) return std::nullopt;
    const std::string exact = ansiToUtf8(ansiName);
    for (const auto& spelling : found->second)
        if (spelling == exact) return spelling;
    return found->second.front();
}

// The names come in the order of the hash table, so a caller that needs an order must sort them.
std::optional<std::vector<std::string>> FolderCache::names(const std::string& folder) {
    const std::lock_guard lock(state_.mutex);
    State::Folder* entry = state_.current(folder);
    if (entry == nullptr) return std::nullopt;
    std::vector<std::string> all;
    for (const auto& [key, spellings] : entry->byKey)
        all.insert(all.end(), spellings.begin(), spellings.end());
    return all;
}

// A folder that is not cached is left alone; its first look-up will read the new name from disk.
void FolderCache::added(const std::string& folder, const std::string& name) {
    const std::lock_guard lock(state_.mutex);
    state_.leaveParentAfterFork();
    const auto found = state_.folders.find(folder);
    if (found == state_.folders.end()) return;
    found->second.add(name);
    state_.noteOwnChange(found->second, folder);
}

void FolderCache::removed(const std::string& folder, const std::string& name) {
    const std::lock_guard lock(state_.mutex);
    state_.leaveParentAfterFork();
    const auto found = state_.folders.find(folder);
    if (found == state_.folders.end()) return;
    found->second.remove(name);
    state_.noteOwnChange(found->second, folder);
    // The name may have been a folder, so whatever is cached at or below it goes as well. For a
    // plain file this finds nothing.
    state_.dropTree(folder == "/" ? "/" + name : folder + "/" + name, true);
}

std::size_t FolderCache::folderReads() const {
    const std::lock_guard lock(state_.mutex);
    return state_.reads;
}

// Slashes at the end are ignored: "/a/b/" gives "/a" and "b". "/a" gives "/" and "a", a bare "a"
// gives "." and "a", and "/" gives "/" and an empty name.
std::pair<std::string, std::string> splitLastName(const std::string& linuxPath) {
    std::string path = linuxPath;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {".", path};
    if (slash == 0) return {"/", path.substr(1)};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace host
