// File and folder services of the scripts: whole files and their sizes, recursive folder
// listings, folders that can be made current or removed, short path names, line reading on open
// files, the report engine's data files, selecting a work area, and the embedded update program.
#include "core/core.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "platform/host/codepage.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/xbase/cell.h"
#include "platform/xbase/work_areas.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace core {

using namespace xb;

namespace {

inline Setting<Value> cMemo{"cMemo"};       // the text XVXMEMOREAD read last
inline Setting<Value> cPathCrp{"cPathCrp"}; // the report engine's data folder

Value call(std::string_view name, std::vector<Value> args) {
    return runtime().call(name, Args(args));
}

bool exists(const Text& file) {
    return !file.trimmed().empty() && host::fileExists(file.trimmed().view());
}

// XVXMEMOREAD(cFile = "VXXBASE\VXFACTURA.ZXB"): the file's text, also left in oVx:cMemo.
Text xvxMemoRead(std::optional<Text> file, const Value&) {
    const Text name = file && !file->empty() ? *file : "VXXBASE\\VXFACTURA.ZXB"_t;
    Text text(readWholeFile(name.trimmed().view()).value_or(std::string()));
    cMemo = Value(text);
    return text;
}

// ISFILEZXB(cFile): the file, or the same name without its last character (".ZXBX" read as ".ZXB").
bool isFileZxb(Text file) {
    file = file.trimmed();
    return exists(file) || (file.size() > 1 && exists(file.substr(0, file.size() - 1)));
}

long long fileSize(const Text& file) {
    host::File f = host::File::open(file.trimmed().view(), host::Access::Read, host::Share::DenyNone);
    return f.isOpen() ? static_cast<long long>(f.size().value_or(0)) : 0;
}

// The items of a comma list, upper case and trimmed; empty items are dropped.
std::vector<Text> commaItems(const Text& list) {
    std::vector<Text> items;
    std::size_t at = 0;
    const Text upper = list.upper();
    while (at <= upper.size()) {
        std::size_t comma = upper.find(',', at);
        if (comma == Text::npos) comma = upper.size();
        Text item = upper.substr(at, comma - at).trimmed();
        if (!item.empty()) items.push_back(item);
        at = comma + 1;
    }
    return items;
}

bool listed(const std::vector<Text>& items, const Text& name) {
    for (const Text& item : items)
        if (item == name) return true;
    return false;
}

Text hhmmss(const std::tm& t) {
    char text[9];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return Text(text);
}

struct Listing {
    Text mask;
    std::vector<Text> skipFolders, skipExtensions; // extensions with their dot
    Array rows;
};

Text joined(const Text& folder, const Text& name) {
    if (folder.empty()) return name;
    const char last = folder.view().back();
    return last == '\\' || last == '/' || last == ':' ? folder + name : folder + "\\" + name;
}

// One folder's files as rows {folder, name, size, date, time, attributes}, and its folders listed
// in turn. The mask picks folders as well as files, as a listing with folders does. Skip lists are compared
// item by item, so "TEMP" skips no folder named TEMPLATES.
void listInto(Listing& listing, const Text& folder) {
    for (const host::DirEntry& entry : host::listFolder(joined(folder, listing.mask).view(), true)) {
        const Text name(entry.name);
        if (name == "." || name == "..") continue;
        if (entry.folder) {
            if (!listed(listing.skipFolders, name.upper())) listInto(listing, joined(folder, name));
            continue;
        }
        const std::size_t dot = name.rfind(".");
        if (dot == 0) continue; // a name that is only an extension
        if (dot != Text::npos && listed(listing.skipExtensions, name.substr(dot).upper())) continue;
        const time_t seconds = static_cast<time_t>(entry.modified); // already local time
        const std::tm when = *std::gmtime(&seconds);
        Array row;
        row.append(Value(folder));
        row.append(Value(name));
        row.append(Value(static_cast<long long>(entry.size)));
        row.append(Value(Date::fromYmd(when.tm_year + 1900, when.tm_mon + 1, when.tm_mday)));
        row.append(Value(hhmmss(when)));
        row.append(Value(Text(entry.hidden ? "AH" : "A")));
        listing.rows.append(Value(row));
    }
}

// LEERDIR(cFolder, cMask = "*.*", cSkipFolders, cSkipExtensions): every file below the folder.
Array leerDir(const Text& folder, std::optional<Text> mask, const Text& skipFolders,
              const Text& skipExtensions) {
    Listing listing;
    listing.mask = mask && !mask->trimmed().empty() ? mask->trimmed() : "*.*"_t;
    listing.skipFolders = commaItems(skipFolders);
    for (const Text& item : commaItems(skipExtensions))
        listing.skipExtensions.push_back(item.view().front() == '.' ? item : "." + item);
    listInto(listing, folder.trimmed());
    return listing.rows;
}

// VXISDRIVE(cFolder): whether the folder can be made current; the current folder stays.
bool vxIsDrive(const Text& folder) {
    if (folder.trimmed().empty()) return false;
    const std::string previous = host::currentFolder();
    const bool entered = host::changeFolder(folder.trimmed().view()) == 0;
    if (entered) host::changeFolder(host::utf8ToAnsi(previous));
    return entered;
}

bool removeDir(const Text& folder) {
    return !folder.trimmed().empty() && host::removeFolder(folder.trimmed().view()) == 0;
}

// GETSPNAME(cLongPath): the short form of an existing path; this file system keeps one name for
// every file, so it is the path itself. "" when nothing is there, as the system call answers.
Text shortPathName(const Text& path) {
    Text p = path.trimmed();
    if (p.empty() || !(host::fileExists(p.view()) || host::folderExists(p.view()))) return Text();
    return p;
}

// GetShortPathNameA(cLong, @cShort, nLength): the length of the short path; it is stored when it
// fits in nLength characters (the terminating NUL counted), else the length needed is answered.
long long getShortPathNameA(const Text& path, ByRef target, long long length) {
    const Text shortName = shortPathName(path);
    if (shortName.empty()) return 0;
    const auto size = static_cast<long long>(shortName.size());
    if (size + 1 > length) return size + 1;
    target.set(Value(shortName));
    return size;
}

Text cShortName(const Text& path) {
    Text shortName = shortPathName(path);
    return shortName.size() > 164 ? shortName.substr(0, 164) : shortName;
}

// The open file's position, and reading at it.
long long positionOf(const Value& handle) {
    const Value at = call("FSEEK", {handle, Value(0LL), Value(1LL)});
    return at.isNumber() ? at.integer() : -1;
}
void seekTo(const Value& handle, long long position) {
    call("FSEEK", {handle, Value(position), Value(0LL)});
}
Text readBlock(const Value& handle, long long count) {
    Ref<Cell> buffer(new Cell(Value(Text(static_cast<std::size_t>(count), '\0'))));
    const Value got = call("FREAD", {handle, Value::reference(buffer.get()), Value(count)});
    const long long n = got.isNumber() ? std::max<long long>(0, got.integer()) : 0;
    return buffer->value.text().substr(0, static_cast<std::size_t>(n));
}

// SFREADLINE(nHandle): the text from the position up to the next CR (or the end of the file);
// the position is left where it was.
Text sfReadLine(const Value& handle) {
    const long long start = positionOf(handle);
    if (start < 0) return Text();
    Text line;
    while (true) {
        const Text block = readBlock(handle, 100);
        const std::size_t cr = block.find('\r');
        if (cr != Text::npos) {
            line += block.substr(0, cr);
            break;
        }
        line += block;
        if (block.size() < 100) break;
    }
    seekTo(handle, start);
    return line;
}

// FMOVE2NEXT(nHandle): moves past the next LF; at the end of the file the position stays and the
// answer is .F.
bool fMove2Next(const Value& handle) {
    const long long start = positionOf(handle);
    if (start < 0) return false;
    long long at = start;
    while (true) {
        const Text block = readBlock(handle, 100);
        const std::size_t lf = block.find('\n');
        if (lf != Text::npos) {
            seekTo(handle, at + static_cast<long long>(lf) + 1);
            return true;
        }
        at += static_cast<long long>(block.size());
        if (block.size() < 100) break;
    }
    seekTo(handle, start);
    return false;
}

// TEMPOCRP(cName): the report engine's data file in oVx:cPathCrp (".DBF" when the name has no
// extension), erased first. The name is answered even when an old file could not be erased.
Text tempoCrp(const Text& name, const Value&) {
    const Value folder = cPathCrp.value();
    Text file = (folder.isText() ? folder.text().trimmed() : Text()) + name.trimmed();
    const std::size_t slash = file.rfind("\\");
    if (file.find('.', slash == Text::npos ? 0 : slash + 1) == Text::npos) file += ".DBF";
    if (host::fileExists(file.view())) host::removeFile(file.view());
    return file;
}

// VXSELECT(xAlias): selects the work area open under the alias; .T. when there is one, and for
// an empty alias, which selects nothing.
bool vxSelect(const Value& alias) {
    if (alias.isNil() || (alias.isText() && alias.text().trimmed().empty())) return true;
    WorkAreas* areas = runtime().workAreas;
    if (!areas) return false;
    const int area = areas->areaOf(alias.isText() ? Value(alias.text().trimmed()) : alias);
    if (area <= 0) return false;
    areas->select(area);
    return true;
}

// RESTOFILE(): the update program is not carried inside this program, so there is nothing to
// write out: the missing piece is reported and no ACTVER.EXE is made.
bool restoFile() {
    upcall::showError("El programa no contiene el recurso ACTVER: no se puede crear ACTVER.EXE"_t,
                      "RESTOFILE");
    return false;
}

} // namespace

void bindFileServices(Runtime& rt) {
    rt.function("XVXMEMOREAD", &xvxMemoRead);
    rt.function("ISFILEZXB", &isFileZxb);
    rt.function("FILESIZE", &fileSize);
    rt.function("LEERDIR", &leerDir);
    rt.function("VXISDRIVE", &vxIsDrive);
    rt.function("REMOVEDIR", &removeDir);
    rt.function("GETSPNAME", &shortPathName);
    rt.function("GETSHORTPATHNAMEA", &getShortPathNameA);
    rt.function("CSHORTNAME", &cShortName);
    rt.function("SFREADLINE", &sfReadLine);
    rt.function("FMOVE2NEXT", &fMove2Next);
    rt.function("TEMPOCRP", &tempoCrp);
    rt.function("VXSELECT", &vxSelect);
    rt.function("RESTOFILE", &restoFile);
}

} // namespace core
