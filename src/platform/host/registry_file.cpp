#include "platform/host/registry_file.h"

#include "platform/host/environment.h"
#include "platform/host/error_number.h"
#include "platform/host/file.h"
#include "platform/host/path.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace host {

namespace {

struct Entry {
    std::string name; // "" for the default value
    RegistryValue value;
};

struct Section {
    std::string key;
    std::vector<Entry> entries;
};

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A quoted text from `at` (just past its opening quote) to its closing quote; at moves past it.
std::optional<std::string> quoted(const std::string& line, std::size_t& at) {
    std::string out;
    while (at < line.size()) {
        const char c = line[at++];
        if (c == '"') return out;
        if (c == '\\' && at < line.size()) {
            out += line[at++];
            continue;
        }
        out += c;
    }
    return std::nullopt;
}

std::string quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

std::optional<Entry> parseEntry(const std::string& line) {
    Entry e;
    std::size_t at = 0;
    if (line[0] == '@') {
        at = 1;
    } else if (line[0] == '"') {
        at = 1;
        auto name = quoted(line, at);
        if (!name) return std::nullopt;
        e.name = *name;
    } else {
        return std::nullopt;
    }
    if (at >= line.size() || line[at] != '=') return std::nullopt;
    ++at;
    if (at < line.size() && line[at] == '"') {
        ++at;
        auto text = quoted(line, at);
        if (!text) return std::nullopt;
        e.value.text = *text;
        return e;
    }
    if (line.compare(at, 6, "dword:") == 0) {
        try {
            e.value.type = RegistryNumber;
            e.value.number = static_cast<std::uint32_t>(std::stoul(line.substr(at + 6), nullptr, 16));
            return e;
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::vector<Section> load() {
    std::vector<Section> sections;
    const auto bytes = readWholeFile(toWindows(registryFile()));
    if (!bytes) return sections;
    std::size_t at = 0;
    while (at < bytes->size()) {
        std::size_t end = bytes->find('\n', at);
        if (end == std::string::npos) end = bytes->size();
        std::string line = bytes->substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[' && line.back() == ']') {
            sections.push_back({line.substr(1, line.size() - 2), {}});
        } else if (!sections.empty()) {
            // A line that does not read as a value is passed over; it is not kept on rewriting.
            if (auto e = parseEntry(line)) sections.back().entries.push_back(std::move(*e));
        }
    }
    return sections;
}

int save(const std::vector<Section>& sections) {
    std::string out;
    for (const Section& s : sections) {
        if (s.entries.empty()) continue;
        out += "[" + s.key + "]\r\n";
        for (const Entry& e : s.entries) {
            out += e.name.empty() ? std::string("@") : quote(e.name);
            if (e.value.type == RegistryNumber) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "%08x", e.value.number);
                out += std::string("=dword:") + hex + "\r\n";
            } else {
                out += "=" + quote(e.value.text) + "\r\n";
            }
        }
        out += "\r\n";
    }
    const std::filesystem::path file(registryFile());
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return replaceFile(toWindows(file.string()), out, true);
}

Section* sectionOf(std::vector<Section>& sections, std::string_view key) {
    for (Section& s : sections)
        if (sameName(s.key, key)) return &s;
    return nullptr;
}

} // namespace

std::string registryFile() {
    if (auto named = environmentVariable("BRIVANT_REGISTRY"); named && !named->empty()) return *named;
    if (auto config = environmentVariable("XDG_CONFIG_HOME"); config && !config->empty())
        return *config + "/brivant/registry.ini";
    return environmentVariable("HOME").value_or(".") + "/.config/brivant/registry.ini";
}

std::optional<RegistryValue> readRegistryValue(std::string_view key, std::string_view name) {
    std::vector<Section> sections = load();
    if (Section* s = sectionOf(sections, key))
        for (const Entry& e : s->entries)
            if (sameName(e.name, name)) return e.value;
    return std::nullopt;
}

int deleteRegistryValue(std::string_view key, std::string_view name) {
    std::vector<Section> sections = load();
    Section* s = sectionOf(sections, key);
    if (!s) return FileNotFound;
    for (std::size_t i = 0; i < s->entries.size(); ++i)
        if (sameName(s->entries[i].name, name)) {
            s->entries.erase(s->entries.begin() + static_cast<std::ptrdiff_t>(i));
            return save(sections);
        }
    return FileNotFound;
}

} // namespace host
