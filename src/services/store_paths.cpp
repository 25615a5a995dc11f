/*
 * Checks names and folders first as text, then on the disk. folderInside splits the folder with
 * relativeParts, rebuilds it with backslashes and lets staysInside resolve it with its links.
 * joinPath checks nothing, so isBareName and folderInside must have passed its arguments before.
 */
#include "services/store_paths.h"

#include "platform/host/path.h"

#include <ctime>
#include <filesystem>
#include <vector>

namespace services {

using namespace xb;

namespace {

// The parts of a relative folder; nothing when it is absolute, names a drive or climbs.
std::optional<std::vector<std::string>> relativeParts(const Text& folder) {
    const std::string text = folder.str();
    if (text.find('\0') != std::string::npos || text.find(':') != std::string::npos) return std::nullopt;
    if (!text.empty() && (text.front() == '\\' || text.front() == '/')) return std::nullopt;
    std::vector<std::string> parts;
    std::string part;
    auto close = [&]() -> bool {
        // The loop stops at "." and "..", so ".. " and "..." both shrink to ".." and are refused
        // below instead of vanishing as empty parts.
        while (!part.empty() && (part.back() == ' ' || part.back() == '.') && part != "." && part != "..")
            part.pop_back(); // as the resolver reads "DIR. " it names "DIR"
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts.push_back(part);
        part.clear();
        return true;
    };
    for (const char c : text) {
        if (c == '\\' || c == '/') {
            if (!close()) return std::nullopt;
        } else {
            part += c;
        }
    }
    // The last part has no separator after it, so it is closed here.
    if (!close()) return std::nullopt;
    return parts;
}

} // namespace

bool isBareName(const Text& name) {
    const std::string_view v = name.view();
    if (v.empty() || v == "." || v == "..") return false;
    // The length 4 is needed: without it the set would end before its NUL, and a name holding one
    // would pass.
    return v.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos;
}

bool staysInside(const Text& path, const Text& within) {
    namespace fs = std::filesystem;
    std::error_code error;
    // weakly_canonical also accepts a path whose end does not exist yet, so a target can be
    // checked before it is created.
    fs::path base = fs::weakly_canonical(
        fs::path(within.empty() ? host::currentFolder() : host::resolve(within.view())), error);
    if (error) return false;
    // The trailing separator leaves an empty last element, which would match no element of the
    // target.
    if (!base.has_filename()) base = base.parent_path(); // a folder written with its separator
    const fs::path target = fs::weakly_canonical(fs::path(host::resolve(path.view())), error);
    if (error) return false;
    auto b = base.begin();
    // Compared element by element, since as plain text C:\VX2 would seem to lie inside C:\VX. The
    // base itself counts as inside.
    auto t = target.begin();
    for (; b != base.end(); ++b, ++t)
        if (t == target.end() || *b != *t) return false;
    return true;
}

std::optional<Text> folderInside(const Text& folder) {
    const auto parts = relativeParts(folder);
    if (!parts) return std::nullopt;
    Text joined;
    for (const std::string& p : *parts)
        joined = joined + Text(p) + "\\";
    if (!staysInside(joined.empty() ? Text(".") : joined)) return std::nullopt;
    return joined;
}

Text joinPath(const Text& folder, const Text& name) {
    if (folder.empty() || folder.endsWith("\\") || folder.endsWith("/")) return folder + name;
    return folder + "\\" + name;
}

// Local time to the second, so two calls within one second give the same folder; at 14:07:09 it
// ends in 14_07_09\.
Text backupFolderNow() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H_%M_%S\\", local);
    return Text(text);
}

} // namespace services
