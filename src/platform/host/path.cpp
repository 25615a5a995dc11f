// The resolver: Windows paths of scripts onto this file system, case-blind, through the folder cache.
#include "platform/host/path.h"

#include "platform/host/codepage.h"
#include "platform/host/error_number.h"
#include "platform/host/folder_cache.h"
#include "platform/host/name_mask.h"
#include "platform/host/share_lock.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace host {

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

std::string workingFolder() {
    std::string folder(PATH_MAX, '\0');
    // When the current folder cannot be told, for example because it was deleted, the root stands
    // in, so callers always have an absolute path.
    if (::getcwd(folder.data(), folder.size()) == nullptr) return "/";
    folder.resize(folder.find('\0'));
    return folder;
}

std::string& installation() {
    // A static inside the function is built on first use, so it is ready even for code that runs
    // during static initialisation. The reference returned lets enterInstallationFolder replace
    // the value; the text always ends in '/', which toWindows relies on.
    static std::string folder = [] {
        std::string start = workingFolder();
        if (start.back() != '/') start += '/';
        return start;
    }();
    return folder;
}

// The folder is taken while the program starts, before anything can change the current folder.
[[maybe_unused]] const bool installationTaken = !installation().empty();

// A script's path cut into its parts: where it starts, the parts in Windows-1252 (blanks and dots
// that end a part dropped, empty parts dropped) and whether it ends in a separator.
struct SplitPath {
    bool absolute = false;
    bool trailingSeparator = false;
    // These are views into the text given to split, which must outlive the SplitPath.
    std::vector<std::string_view> parts;
};

// Cuts at the first NUL and drops a drive letter without looking at which one it is.
// "C:\Data\x.txt" gives an absolute path with the parts "Data" and "x.txt"; "C:x.txt" is relative
// to the current folder.
SplitPath split(std::string_view path) {
    if (const auto nul = path.find('\0'); nul != std::string_view::npos) path = path.substr(0, nul);
    SplitPath out;
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        path.remove_prefix(2);
    out.absolute = !path.empty() && isSeparator(path.front());
    out.trailingSeparator = !path.empty() && isSeparator(path.back());
    std::size_t at = 0;
    while (at < path.size()) {
        std::size_t end = at;
        while (end < path.size() && !isSeparator(path[end]))
            ++end;
        std::string_view part = path.substr(at, end - at);
        // A part made only of dots is not trimmed, or ".." would vanish. Other parts lose blanks
        // and dots at the end, so "notes. " becomes "notes".
        if (part.find_first_not_of('.') != std::string_view::npos) {
            while (!part.empty() && (part.back() == ' ' || part.back() == '.'))
                part.remove_suffix(1);
        }
        if (!part.empty() && part != ".") out.parts.push_back(part);
        at = end + 1;
    }
    return out;
}

// The parent of "/" is "/" again, so surplus ".." parts stay at the root.
std::string parentOf(const std::string& folder) {
    const auto slash = folder.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : folder.substr(0, slash);
}

std::string child(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// Walks the parts from the start folder, matching each without regard to case while the folders
// exist. The last part keeps the spelling given when lastAsGiven is set.
std::string walk(const SplitPath& path, bool lastAsGiven) {
    std::string current = path.absolute ? std::string("/") : workingFolder();
    // Turns false at the first part that is not found; the parts after it are then taken as
    // spelled, since nothing lies below a missing folder. With only "/Data" present,
    // "\DATA\New\a.txt" gives "/Data/New/a.txt".
    bool matching = true;
    for (std::size_t i = 0; i < path.parts.size(); ++i) {
        const std::string_view part = path.parts[i];
        if (part == "..") {
            current = parentOf(current);
            continue;
        }
        std::string name;
        if (matching && !(lastAsGiven && i + 1 == path.parts.size())) {
            if (auto found = FolderCache::instance().find(current, part))
                name = std::move(*found);
            else
                matching = false;
        }
        // Still empty means not found or not looked up: the script's own spelling is used,
        // converted to the UTF-8 of the file system.
        if (name.empty()) name = ansiToUtf8(part);
        current = child(current, name);
    }
    return current;
}

std::string resolveBare(std::string_view windowsPath) {
    return walk(split(windowsPath), false);
}

long long localSeconds(const timespec& when) {
    const time_t seconds = when.tv_sec;
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) return seconds;
    // Adding the offset from UTC makes the number read as local clock time: at one hour east of
    // Greenwich it is 3600 more than the system's. It is no longer a plain Unix time.
    return static_cast<long long>(seconds) + local.tm_gmtoff;
}

} // namespace

std::string resolve(std::string_view windowsPath) {
    const SplitPath path = split(windowsPath);
    std::string out = walk(path, false);
    // walk never ends its result in a slash except for the root, so the separator the script gave
    // is put back here.
    if (path.trailingSeparator && out != "/") out += '/';
    return out;
}

// Paths below the installation folder become relative to it. With the base "/opt/app/",
// "/opt/app/data/x" gives "data\x", "/opt/app" without its slash gives "", and "/etc/x" outside it
// gives "\etc\x".
std::string toWindows(std::string_view linuxPath) {
    const std::string& base = installationFolder();
    std::string_view rest = linuxPath;
    if (rest.starts_with(base))
        rest.remove_prefix(base.size());
    else if (rest.size() + 1 == base.size() && base.starts_with(rest))
        rest = {};
    std::string out = utf8ToAnsi(rest);
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}

const std::string& installationFolder() {
    return installation();
}

int enterInstallationFolder(std::string_view linuxPath) {
    const std::string folder(linuxPath);
    if (::chdir(folder.c_str()) != 0) return errorNumberForPath(errno, folder);
    // The folder is read back from the system, not copied from the argument, so a relative
    // argument is stored as an absolute path.
    installation() = workingFolder();
    if (installation().back() != '/') installation() += '/';
    return Ok;
}

std::string currentFolder() {
    return workingFolder();
}

int changeFolder(std::string_view windowsPath) {
    const std::string folder = resolveBare(windowsPath);
    // A missing folder is reported as a path not found, not as a missing file.
    if (::chdir(folder.c_str()) != 0) return errno == ENOENT ? PathNotFound : errorNumber(errno);
    return Ok;
}

std::optional<DiskSpace> diskSpace(std::string_view windowsPath) {
    const std::string path = windowsPath.empty() ? workingFolder() : resolveBare(windowsPath);
    struct statvfs info {};
    if (::statvfs(path.c_str(), &info) != 0) return std::nullopt;
    // f_bavail counts the blocks that ordinary users may still take, in units of f_frsize. The
    // widening comes before the multiplication, so large disks do not overflow a narrower type.
    return DiskSpace{static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize,
                     static_cast<std::uint64_t>(info.f_blocks) * info.f_frsize};
}

std::vector<DirEntry> listFolder(std::string_view windowsMask, bool withFolders) {
    if (const auto nul = windowsMask.find('\0'); nul != std::string_view::npos)
        windowsMask = windowsMask.substr(0, nul);
    std::size_t cut = windowsMask.find_last_of("\\/");
    // A drive letter without a separator still ends the folder part: "C:*.txt" splits into "C:",
    // which resolves to the current folder, and the mask "*.txt".
    if (cut == std::string_view::npos && windowsMask.size() >= 2 && windowsMask[1] == ':') cut = 1;
    const std::string_view folderPart =
        cut == std::string_view::npos ? std::string_view() : windowsMask.substr(0, cut + 1);
    std::string_view mask = cut == std::string_view::npos ? windowsMask : windowsMask.substr(cut + 1);
    // A path that ends in its separator lists the whole folder.
    if (mask.empty()) mask = "*";
    const std::string folder = folderPart.empty() ? workingFolder() : resolveBare(folderPart);

    std::vector<std::string> candidates;
    // Without wildcards one case-blind look-up is enough, and at most one entry results.
    if (!hasWildcards(mask)) {
        if (auto found = FolderCache::instance().find(folder, mask)) candidates.push_back(std::move(*found));
    } else if (auto all = FolderCache::instance().names(folder)) {
        // The names on disk are UTF-8 and the mask is Windows-1252, so each name is converted
        // before it is compared.
        for (auto& name : *all)
            if (matchesMask(utf8ToAnsi(name), mask)) candidates.push_back(std::move(name));
    }

    std::vector<DirEntry> entries;
    for (const auto& name : candidates) {
        struct stat info {};
        // A name whose target cannot be read, such as a dangling link or a file deleted meanwhile,
        // is left out and does not fail the listing.
        if (::stat(child(folder, name).c_str(), &info) != 0) continue;
        const bool isFolder = S_ISDIR(info.st_mode);
        if (isFolder && !withFolders) continue;
        DirEntry entry;
        entry.name = utf8ToAnsi(name);
        entry.size = isFolder ? 0 : static_cast<std::uint64_t>(info.st_size);
        entry.modified = localSeconds(info.st_mtim);
        entry.folder = isFolder;
        entry.hidden = name.front() == '.';
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) {
        // Names that differ only in case are legal here, so the exact spelling breaks the tie and
        // keeps the order fixed.
        const std::string fa = foldCase(a.name), fb = foldCase(b.name);
        return fa != fb ? fa < fb : a.name < b.name;
    });
    return entries;
}

bool fileExists(std::string_view windowsPath) {
    const SplitPath path = split(windowsPath);
    // With wildcards in the last part, one matching file is enough; folders are left out of that
    // listing, as they are by the test at the end.
    if (!path.parts.empty() && hasWildcards(path.parts.back())) {
        const auto entries = listFolder(windowsPath, false);
        return !entries.empty();
    }
    struct stat info {};
    return ::stat(walk(path, false).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool folderExists(std::string_view windowsPath) {
    struct stat info {};
    return ::stat(resolveBare(windowsPath).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int makeFolder(std::string_view windowsPath) {
    const std::string folder = resolveBare(windowsPath);
    if (::mkdir(folder.c_str(), 0777) != 0) return errorNumberForPath(errno, folder);
    // The folder cache hears of a change only after the system call has succeeded, so a failed
    // call leaves it as it was. The other methods that change the disk keep the same order.
    const auto [parent, name] = splitLastName(folder);
    FolderCache::instance().added(parent, name);
    return Ok;
}

int removeFolder(std::string_view windowsPath) {
    const std::string folder = resolveBare(windowsPath);
    if (::rmdir(folder.c_str()) != 0)
        return errno == ENOTDIR ? PathNotFound : errorNumberForPath(errno, folder);
    const auto [parent, name] = splitLastName(folder);
    FolderCache::instance().removed(parent, name);
    return Ok;
}

int removeFile(std::string_view windowsPath) {
    const std::string file = resolveBare(windowsPath);
    struct stat info {};
    // lstat looks at a link itself, and unlink removes it likewise: a link to a folder can be
    // deleted here, while a real folder is refused.
    if (::lstat(file.c_str(), &info) != 0) return errorNumberForPath(errno, file);
    if (S_ISDIR(info.st_mode)) return AccessDenied;
    if (fileInUse(file)) return SharingViolation;
    if (::unlink(file.c_str()) != 0) return errorNumberForPath(errno, file);
    const auto [folder, name] = splitLastName(file);
    FolderCache::instance().removed(folder, name);
    return Ok;
}

int renameFile(std::string_view from, std::string_view to) {
    const std::string source = resolveBare(from);
    struct stat sourceInfo {};
    if (::lstat(source.c_str(), &sourceInfo) != 0) return errorNumberForPath(errno, source);
    const SplitPath targetPath = split(to);
    // A target such as "\" has no last part and so no name to give; the use of parts.back() below
    // depends on this test.
    if (targetPath.parts.empty()) return InvalidName;
    // The last part keeps the script's spelling, so that a rename can change nothing but the case
    // of a name.
    const std::string target = walk(targetPath, true);
    const auto [targetFolder, targetName] = splitLastName(target);
    if (const auto existing = FolderCache::instance().find(targetFolder, targetPath.parts.back())) {
        struct stat targetInfo {};
        // Device and inode tell whether the name found is the source itself. Renaming "readme.txt"
        // to "README.txt" finds "readme.txt", the same file, and goes on; a different file there
        // gives AlreadyExists.
        const bool same = ::lstat(child(targetFolder, *existing).c_str(), &targetInfo) == 0 &&
                          targetInfo.st_dev == sourceInfo.st_dev && targetInfo.st_ino == sourceInfo.st_ino;
        if (!same) return AlreadyExists;
        // Source and target are already the same name, so there is nothing to do.
        if (*existing == targetName) return Ok;
    }
    if (S_ISREG(sourceInfo.st_mode) && fileInUse(source)) return SharingViolation;
    if (::rename(source.c_str(), target.c_str()) != 0) return errorNumberForPath(errno, target);
    const auto [sourceFolder, sourceName] = splitLastName(source);
    FolderCache::instance().removed(sourceFolder, sourceName);
    FolderCache::instance().added(targetFolder, targetName);
    return Ok;
}

// Writes the bytes to a temporary file and renames it over the target, so a reader sees either the
// old contents or the new ones, never a part.
int replaceFile(std::string_view windowsPath, std::string_view bytes, bool ownerOnly) {
    const std::string file = resolveBare(windowsPath);
    const auto [folder, name] = splitLastName(file);
    struct stat old {};
    const bool existed = ::stat(file.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) return AccessDenied;
    if (existed && fileInUse(file)) return SharingViolation;

    // The temporary file lies in the same folder because rename works only within one file system.
    // mkostemp replaces the six X in place, so beside then holds the real name.
    std::string beside = child(folder, "." + name + ".XXXXXX");
    const int fd = ::mkostemp(beside.data(), O_CLOEXEC);
    if (fd < 0) return errorNumberForPath(errno, file);
    int error = Ok;
    for (std::size_t done = 0; done < bytes.size() && error == Ok;) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write matches none of the branches, so the loop tries again from the same
        // offset; a partial write moves done on by what was taken.
        if (count < 0 && errno != EINTR)
            error = errorNumber(errno);
        else if (count == 0)
            error = errorNumber(ENOSPC); // nothing more goes in: a short file is no success
        else if (count > 0)
            done += static_cast<std::size_t>(count);
    }
    mode_t mode = 0;
    if (ownerOnly) {
        mode = 0600;
    } else if (existed) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // mkostemp creates the file with mode 0600, so a new file is given the mode that an
        // ordinary create would have: with a mask of 022 that is 0644.
        mode = 0666 & ~mask;
    }
    if (error == Ok && ::fchmod(fd, mode) != 0) error = errorNumber(errno);
    // The contents are forced to disk before the rename, so that after a crash the name does not
    // point to a file whose data was never written.
    if (error == Ok && ::fsync(fd) != 0) error = errorNumber(errno);
    // The descriptor is closed even after an error, but a failure to close does not replace an
    // earlier error.
    if (::close(fd) != 0 && error == Ok) error = errorNumber(errno);
    if (error == Ok && ::rename(beside.c_str(), file.c_str()) != 0) error = errorNumber(errno);
    // Whatever step failed, the target still has its old contents; only the temporary file is
    // removed.
    if (error != Ok) {
        ::unlink(beside.c_str());
        return error;
    }
    FolderCache::instance().added(folder, name);
    return Ok;
}

} // namespace host
