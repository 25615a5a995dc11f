// What the directory says of a file: its size (hb_FSize) and its time of change (hb_FGetDateTime).
#include "platform/host/error_number.h"
#include "platform/host/path.h"
#include "platform/xbase/library/library.h"

#include <cstdio>
#include <ctime>

namespace xb {

namespace {

std::optional<host::DirEntry> entryOf(const Text& path) {
    if (path.empty() || path.find('*') != Text::npos || path.find('?') != Text::npos) return std::nullopt;
    for (host::DirEntry& entry : host::listFolder(path.view()))
        if (!entry.folder) return entry;
    return std::nullopt;
}

// hb_FSize(cFile): its size in bytes; 0, with FError() 2, when there is no such file.
long long fSize(const Text& path) {
    const auto entry = entryOf(path);
    setFileError(entry ? 0 : host::FileNotFound);
    return entry ? static_cast<long long>(entry->size) : 0;
}

// hb_FGetDateTime(cFile, @dDate [, @cTime]): .T. with the date and "hh:mm:ss" of its last change.
bool fGetDateTime(const Text& path, ByRef date, ByRef time) {
    const auto entry = entryOf(path);
    setFileError(entry ? 0 : host::FileNotFound);
    if (!entry) return false;
    const auto seconds = static_cast<std::time_t>(entry->modified); // already local time
    std::tm when{};
    if (const std::tm* t = std::gmtime(&seconds)) when = *t;
    char text[12];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", when.tm_hour, when.tm_min, when.tm_sec);
    date.set(Value(Date::fromYmd(when.tm_year + 1900, when.tm_mon + 1, when.tm_mday)));
    time.set(Value(Text(text)));
    return true;
}

} // namespace

void bindFileInfo(Runtime& rt) {
    rt.function("HB_FSIZE", &fSize);
    rt.function("HB_FGETDATETIME", &fGetDateTime);
}

} // namespace xb
