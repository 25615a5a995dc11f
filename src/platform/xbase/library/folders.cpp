// Folders: Directory() listings with attributes, the current folder, making and removing folders,
// and the free space of a disk.
#include "platform/host/codepage.h"
#include "platform/host/path.h"
#include "platform/xbase/library/library.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace xb {

namespace {

Text hhmmss(const std::tm& t) {
    char text[9];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return Text(text);
}

// Directory(cMask = "*.*", cAttributes = ""): rows {name, size, date, time, attributes}. Folders
// are listed when the attributes hold "D", hidden entries when they hold "H"; a row's attributes
// are "A" for a file, "D" for a folder, and "H" added for a hidden one.
Array directory(Text mask, const Text& attributes) {
    const Text wanted = attributes.upper();
    const bool folders = wanted.find('D') != Text::npos;
    const bool hidden = wanted.find('H') != Text::npos;
    if (mask.empty()) mask = "*.*";
    Array rows;
    for (const host::DirEntry& entry : host::listFolder(mask.view(), folders)) {
        if (entry.hidden && !hidden) continue;
        const time_t seconds = static_cast<time_t>(entry.modified); // already local time
        const std::tm when = *std::gmtime(&seconds);
        Array row;
        row.append(Value(Text(entry.name)));
        row.append(Value(static_cast<long long>(entry.size)));
        row.append(Value(Date::fromYmd(when.tm_year + 1900, when.tm_mon + 1, when.tm_mday)));
        row.append(Value(hhmmss(when)));
        row.append(Value(Text(entry.folder ? "D" : "A") + (entry.hidden ? "H" : "")));
        rows.append(Value(row));
    }
    return rows;
}

// CurDir(): the current folder as Windows shows it without a drive: backslashes, no leading one.
Text curDir(const Value&) {
    std::string folder = host::utf8ToAnsi(host::currentFolder());
    std::replace(folder.begin(), folder.end(), '/', '\\');
    while (!folder.empty() && folder.front() == '\\')
        folder.erase(0, 1);
    return Text(folder);
}

long long dirChange(const Text& path) {
    return host::changeFolder(path.view());
}
long long makeDir(const Text& path) {
    return host::makeFolder(path.view());
}
long long dirRemove(const Text& path) {
    return host::removeFolder(path.view());
}
bool isDirectory(const Text& path) {
    return !path.empty() && host::folderExists(path.view());
}

// DiskSpace([cPath | nDrive]): the free bytes of the disk of a path, or of the current folder.
double diskSpace(const Value& where) {
    const Text path = where.isText() ? where.text() : Text();
    const auto space = host::diskSpace(path.view());
    return space ? static_cast<double>(space->free) : 0.0;
}

} // namespace

void bindFolders(Runtime& rt) {
    rt.function("DIRECTORY", &directory);
    rt.function("CURDIR", &curDir);
    rt.function("DIRCHANGE", &dirChange);
    rt.function({"MAKEDIR", "HB_DIRCREATE"}, &makeDir);
    rt.function({"DIRREMOVE", "HB_DIRDELETE"}, &dirRemove);
    rt.function({"ISDIRECTORY", "HB_DIREXISTS"}, &isDirectory);
    rt.function("DISKSPACE", &diskSpace);
}

} // namespace xb
