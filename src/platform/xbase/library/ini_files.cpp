// Windows INI files ("private profiles"): sections in square brackets and key=value lines, read and
// written as the Windows profile calls do it. Sections and keys are found without regard to case;
// values lose their surrounding blanks and one pair of quotes. Writing one key keeps every other
// line of the file as it was; the new file is written beside the old one and renamed over it.
//
// A file named without a folder lives in the Windows folder, as on Windows: here the folder that the
// environment variable WINDIR names, else the installation folder. The Windows profile of the
// GETPROF* functions is the file WIN.INI there, except for its printers: the "Devices" section and
// the default "device" of the "windows" section are the printing layer's (printer_profile.h).
#include "platform/host/environment.h"
#include "platform/host/path.h"
#include "platform/host/text_file.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/library/printer_profile.h"

#include <cstdlib>
#include <utility>

namespace xb {

namespace {

std::string profilePath(const Text& file) {
    if (file.view().find_first_of("\\/:") != std::string_view::npos) return file.str();
    if (auto windir = host::environmentVariable("WINDIR"); windir && !windir->empty()) {
        std::string folder = *windir;
        if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
        return folder + file.str();
    }
    return host::toWindows(host::installationFolder()) + file.str();
}

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool same(std::string_view a, std::string_view b) {
    return sameName(trim(a), trim(b));
}

// The name of a section line ("[Name]"), nullopt for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const auto close = line.find(']');
    return trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

struct KeyLine {
    std::string_view key, value;
};
std::optional<KeyLine> keyLine(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || trim(line).starts_with(';')) return std::nullopt;
    return KeyLine{trim(line.substr(0, equals)), trim(line.substr(equals + 1))};
}

std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The lines of a section, as the range [first, last) of the file's lines after its header; the
// first section of the name counts. nullopt when the file has no such section.
struct Range {
    std::size_t header, first, last;
};
std::optional<Range> findSection(const std::vector<std::string>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name || !same(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !sectionName(lines[end]))
            ++end;
        return Range{i, i + 1, end};
    }
    return std::nullopt;
}

std::vector<std::string> readProfile(const Text& file) {
    return host::readLines(profilePath(file)).value_or(std::vector<std::string>{});
}

// The lines of a profile that is about to be rewritten; nullopt when it exists but cannot be read,
// since writing then would lose every other setting in it.
std::optional<std::vector<std::string>> readProfileForChange(const Text& file) {
    const std::string path = profilePath(file);
    if (!host::fileExists(path)) return std::vector<std::string>{};
    return host::readLines(path);
}

// The value of a key; nullopt when the section or key is missing.
std::optional<std::string> lookUp(const Text& file, std::string_view section, std::string_view key) {
    const auto lines = readProfile(file);
    const auto range = findSection(lines, section);
    if (!range) return std::nullopt;
    for (std::size_t i = range->first; i < range->last; ++i)
        if (const auto kv = keyLine(lines[i]); kv && same(kv->key, key))
            return std::string(unquoted(kv->value));
    return std::nullopt;
}

// Names each followed by a NUL, as the Windows calls list sections or keys.
Text nameList(const std::vector<std::string_view>& names) {
    Text out;
    for (const auto name : names)
        out.append(name).append('\0');
    return out;
}

// GETPVPROFSTRING(cSection, cKey, cDefault, cFile): the value, else the default. Without a key, the
// section's keys; without a section, the file's sections (each name followed by Chr(0)).
Text getProfileString(const Value& section, const Value& key, const Text& fallback, const Text& file) {
    if (!section.isText() || !key.isText()) {
        const auto lines = readProfile(file);
        std::vector<std::string_view> names;
        if (!section.isText()) {
            for (const auto& line : lines)
                if (const auto name = sectionName(line)) names.push_back(*name);
        } else if (const auto range = findSection(lines, section.bytes())) {
            for (std::size_t i = range->first; i < range->last; ++i)
                if (const auto kv = keyLine(lines[i])) names.push_back(kv->key);
        }
        return nameList(names);
    }
    if (auto value = lookUp(file, section.bytes(), key.bytes())) return Text(*value);
    return fallback.trimmedRight();
}

// GETPVPROFINT(cSection, cKey, nDefault, cFile): the leading whole number of the value; the default
// when the key is missing, 0 when its value does not begin with a number.
long long getProfileInt(const Text& section, const Text& key, long long fallback, const Text& file) {
    const auto value = lookUp(file, section.view(), key.view());
    if (!value) return fallback;
    return std::strtoll(value->c_str(), nullptr, 10);
}

// WRITEPPROSTRING(cSection, cKey, cValue, cFile): sets a key, adding the section and the file when
// missing. A NIL value removes the key; a NIL key removes the whole section. .T. when written.
bool writeProfileString(const Text& section, const Value& key, const Value& value, const Text& file) {
    if (section.empty()) return false;
    auto read = readProfileForChange(file);
    if (!read) return false;
    auto& lines = *read;
    const auto range = findSection(lines, section.view());
    if (!key.isText()) {
        if (!range) return true;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                    lines.begin() + static_cast<std::ptrdiff_t>(range->last));
    } else {
        const std::string name(trim(key.bytes()));
        if (name.empty()) return false;
        const std::string line = name + "=" + std::string(value.bytes());
        if (!range) {
            if (!value.isText()) return true;
            lines.push_back("[" + section.str() + "]");
            lines.push_back(line);
        } else {
            std::optional<std::size_t> at;
            std::size_t lastKey = range->header;
            for (std::size_t i = range->first; i < range->last; ++i) {
                if (!trim(lines[i]).empty()) lastKey = i;
                if (const auto kv = keyLine(lines[i]); kv && same(kv->key, name)) {
                    at = i;
                    break;
                }
            }
            if (!value.isText()) {
                if (!at) return true;
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*at));
            } else if (at) {
                // The key keeps the spelling the file gave it.
                const std::string& old = lines[*at];
                lines[*at] = old.substr(0, old.find('=') + 1) + std::string(value.bytes());
            } else {
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastKey + 1), line);
            }
        }
    }
    return host::writeLines(profilePath(file), lines).error == 0;
}

PrinterProfile& printerProfile() {
    static PrinterProfile profile;
    return profile;
}

bool isSection(const Value& section, std::string_view name) {
    return section.isText() && same(trim(section.bytes()), name);
}

Text getWinIniString(const Value& section, const Value& key, const Text& fallback) {
    const PrinterProfile& printers = printerProfile();
    if (printers.devices && isSection(section, "Devices")) {
        const auto devices = printers.devices();
        if (!key.isText()) {
            std::vector<std::string_view> names;
            names.reserve(devices.size());
            for (const auto& device : devices)
                names.push_back(device.first.view());
            return nameList(names);
        }
        for (const auto& device : devices)
            if (same(device.first.view(), trim(key.bytes()))) return device.second;
        return fallback.trimmedRight();
    }
    if (printers.defaultDevice && isSection(section, "windows") && key.isText() &&
        same(trim(key.bytes()), "device"))
        return printers.defaultDevice();
    return getProfileString(section, key, fallback, "WIN.INI");
}
long long getWinIniInt(const Text& section, const Text& key, long long fallback) {
    return getProfileInt(section, key, fallback, "WIN.INI");
}
bool writeWinIniString(const Text& section, const Value& key, const Value& value) {
    const PrinterProfile& printers = printerProfile();
    // The printers are not installed through the profile; the default is changed for this program.
    if (printers.devices && isSection(Value(section), "Devices")) return false;
    if (printers.setDefaultDevice && isSection(Value(section), "windows") && key.isText() &&
        same(trim(key.bytes()), "device")) {
        if (!value.isText() || value.text().trimmed().empty()) return false;
        printers.setDefaultDevice(value.text().trimmed());
        return true;
    }
    return writeProfileString(section, key, value, "WIN.INI");
}

} // namespace

void setPrinterProfile(PrinterProfile profile) {
    printerProfile() = std::move(profile);
}

void bindIniFiles(Runtime& rt) {
    rt.function("GETPVPROFSTRING", &getProfileString);
    rt.function("GETPVPROFINT", &getProfileInt);
    rt.function("WRITEPPROSTRING", &writeProfileString);
    rt.function("GETPROFSTRING", &getWinIniString);
    rt.function("GETPROFINT", &getWinIniInt);
    rt.function("WRITEPROFSTRING", &writeWinIniString);
}

} // namespace xb
