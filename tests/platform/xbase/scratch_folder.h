// A fixture for tests of the standard functions on real files: a runtime with the whole library,
// and a fresh folder that is the current folder while the test runs.
#pragma once

#include "platform/xbase/library/library.h"
#include "platform/xbase/runtime.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace xb::testing {

struct ScratchFolder : ::testing::Test {
    Runtime rt;
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path folder;

    ScratchFolder() {
        bindStandardLibrary(rt);
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("brivant-xbase-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        folder = std::filesystem::canonical(folder);
        std::filesystem::current_path(folder);
    }
    ~ScratchFolder() override {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    Value call(const char* name, std::vector<Value> args = {}) { return rt.call(name, Args(args)); }
    std::string text(const char* name, std::vector<Value> args = {}) {
        const Value v = call(name, std::move(args));
        EXPECT_TRUE(v.isText()) << name;
        return v.text().str();
    }
    void put(const std::string& relative, const std::string& bytes) {
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative, std::ios::binary) << bytes;
    }
    std::string read(const std::string& relative) {
        std::ifstream in(folder / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& relative) { return std::filesystem::exists(folder / relative); }
    // Runs a shell command in the folder; its exit status.
    int run(const std::string& command) {
        return std::system(("cd '" + folder.string() + "' && " + command).c_str());
    }
    static std::string randomBytes(std::size_t count, unsigned seed) {
        std::mt19937 generator(seed);
        std::string out(count, '\0');
        for (char& c : out)
            c = static_cast<char>(generator() & 0xFF);
        return out;
    }
};

} // namespace xb::testing
