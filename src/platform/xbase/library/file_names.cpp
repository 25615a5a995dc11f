// File names taken apart and put together (hb_FNameSplit and its kin), and the separators and
// folders of the system as scripts see them: Windows paths, backslashes, CR LF.
#include "platform/host/environment.h"
#include "platform/host/path.h"
#include "platform/xbase/library/library.h"

#include <utility>

namespace xb {

namespace {

struct NameParts {
    Text drive, folder, name, extension; // folder with its last separator, extension with its dot
};

bool separator(char c) {
    return c == '\\' || c == '/';
}

NameParts split(const Text& path) {
    NameParts parts;
    std::string_view s = path.view();
    if (s.size() >= 2 && s[1] == ':' && isAlphaChar(s[0])) {
        parts.drive = Text(s.substr(0, 2));
        s.remove_prefix(2);
    }
    std::size_t last = s.find_last_of("\\/");
    if (last != std::string_view::npos) {
        parts.folder = Text(s.substr(0, last + 1));
        s.remove_prefix(last + 1);
    }
    const std::size_t dot = s.rfind('.');
    if (dot != std::string_view::npos && dot > 0) {
        parts.extension = Text(s.substr(dot));
        s = s.substr(0, dot);
    }
    parts.name = Text(s);
    return parts;
}

// hb_FNameSplit(cPath, @cFolder, @cName, @cExtension, @cDrive): the folder keeps the drive and its
// last separator; the extension keeps its dot. A name that begins with a dot has no extension.
void fNameSplit(const Text& path, ByRef folder, ByRef name, ByRef extension, ByRef drive) {
    const NameParts parts = split(path);
    folder.set(Value(parts.drive + parts.folder));
    name.set(Value(parts.name));
    extension.set(Value(parts.extension));
    drive.set(Value(parts.drive));
}

// hb_FNameMerge(cFolder, cName, cExtension): a separator after the folder and a dot before the
// extension where they are missing.
Text fNameMerge(Text folder, const Text& name, const Text& extension) {
    Text out = std::move(folder);
    if (!out.empty() && !separator(out[out.size() - 1]) && out[out.size() - 1] != ':' && !name.empty())
        out += "\\";
    out += name;
    if (!extension.empty()) {
        if (extension[0] != '.') out += ".";
        out += extension;
    }
    return out;
}

Text tempFolder() {
    Text folder(host::toWindows(host::tempFolder()));
    if (folder.empty() || !separator(folder[folder.size() - 1])) folder += "\\";
    return folder;
}

} // namespace

void bindFileNames(Runtime& rt) {
    rt.function("HB_FNAMESPLIT", &fNameSplit);
    rt.function("HB_FNAMEMERGE", &fNameMerge);
    rt.function("HB_FNAMEDIR", [](const Text& path) {
        const NameParts p = split(path);
        return p.drive + p.folder;
    });
    rt.function("HB_FNAMENAME", [](const Text& path) { return split(path).name; });
    rt.function("HB_FNAMEEXT", [](const Text& path) { return split(path).extension; });
    rt.function("HB_FNAMENAMEEXT", [](const Text& path) {
        const NameParts p = split(path);
        return p.name + p.extension;
    });
    rt.function("HB_DIRTEMP", &tempFolder);
    rt.function({"HB_PS", "HB_OSPATHSEPARATOR"}, [] { return Text("\\"); });
    rt.function("HB_OSNEWLINE", [] { return Text("\r\n"); });
}

} // namespace xb
