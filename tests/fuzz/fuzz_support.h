// What the fuzz targets share: the scratch folder that is their installation folder, where a target
// writes the files it gives its reader (each input over the same few names, so nothing piles up),
// removed when the process ends.
#pragma once

#include "platform/host/path.h"
#include "platform/host/process.h"
#include "platform/xbase/error.h"
#include "platform/xbase/runtime.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class Scratch {
public:
    static const std::filesystem::path& folder() {
        static Scratch scratch;
        return scratch.folder_;
    }

private:
    Scratch() {
        folder_ =
            std::filesystem::temp_directory_path() / ("brivant-fuzz-" + std::to_string(host::processId()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        folder_ = std::filesystem::canonical(folder_);
        host::enterInstallationFolder(folder_.string());
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::current_path(folder_.parent_path(), ignored);
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path folder_;
};

// Writes a file of the scratch folder (a path relative to it, with '/' between folders).
inline void put(const std::string& relative, std::string_view bytes) {
    const std::filesystem::path path = Scratch::folder() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::string read(const std::string& relative) {
    std::ifstream in(Scratch::folder() / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A function called as a script's statement calls it: a script error (or QUIT) ends the statement,
// not the input. The value, or NIL after an error.
inline xb::Value call(std::string_view name, std::vector<xb::Value> args = {}) {
    xb::Value result;
    try {
        xb::recover([&] { result = xb::runtime().call(name, xb::Args(args)); });
    } catch (const xb::Quit&) {
    }
    return result;
}

// A count or position a reader answered, as a bounded whole number (0 for anything else).
inline long long number(const xb::Value& v, long long most = 1'000'000) {
    if (!v.isNumber() || !(v.number() >= 0)) return 0;
    return v.number() > static_cast<double>(most) ? most : static_cast<long long>(v.number());
}

} // namespace fuzz
