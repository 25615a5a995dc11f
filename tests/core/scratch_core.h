// A core runtime in a fresh current folder (with TEMP\), and stand-ins for the functions of later
// folders that record each call as the real ones will receive it.
#pragma once

#include "core_fixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>

namespace coretest {

struct Call {
    std::string function;
    std::vector<xb::Value> args;
};

struct ScratchCore : ::testing::Test {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path folder;
    CoreRuntime core;
    std::vector<Call> calls;

    ScratchCore() {
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("brivant-core-" + std::to_string(random()));
        std::filesystem::create_directories(folder / "TEMP");
        folder = std::filesystem::canonical(folder);
        std::filesystem::current_path(folder);
    }
    ~ScratchCore() override {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    // Defines a function of a later folder that records its calls and answers `answer`.
    void standIn(const std::string& name, std::function<xb::Value(xb::Args)> answer = {}) {
        core.runtime.addFunction(name, [this, name, answer](xb::Args args) {
            calls.push_back(Call{name, std::vector<xb::Value>(args.begin(), args.end())});
            return answer ? answer(args) : xb::Value(true);
        });
    }
    std::vector<Call> callsOf(const std::string& name) const {
        std::vector<Call> found;
        for (const Call& c : calls)
            if (c.function == name) found.push_back(c);
        return found;
    }

    xb::Value run(const std::string& expression) {
        Outcome o = evaluate(expression);
        EXPECT_TRUE(o.ok) << expression << ": " << o.description.toUtf8();
        return o.value;
    }
    void put(const std::string& relative, const std::string& bytes) {
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative, std::ios::binary) << bytes;
    }
    std::string read(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The files of a folder whose names begin with `prefix`.
    std::vector<std::filesystem::path> files(const std::string& relative, const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        if (!std::filesystem::exists(folder / relative)) return found;
        for (const auto& e : std::filesystem::directory_iterator(folder / relative))
            if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
        return found;
    }
};

} // namespace coretest
