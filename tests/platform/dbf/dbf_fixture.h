// A runtime with the table functions bound, a temporary folder for the files of one test, and a
// key compiler that understands field names joined by "+" (enough for keys and filters here).
#pragma once

#include "platform/dbf/bind.h"
#include "platform/xbase/runtime.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace dbftest {

using namespace xb;

// The names are split once and copied into the block, so it does not depend on the text
// afterwards. Fields are looked up in the area selected when the block runs, not the one selected
// when it was made.
inline Block fieldsKey(const Text& text) {
    std::vector<std::string> names;
    std::stringstream in(text.str());
    for (std::string part; std::getline(in, part, '+');)
        names.push_back(Text(part).trimmed().str());
    return Block::native([names](Args) {
        Runtime& rt = runtime();
        Value out;
        for (const std::string& n : names) {
            Value v;
            rt.workAreas->getField(rt.workAreas->selected(), rt.symbol(n), v);
            // The first value is taken as it is, so a key of one field keeps its type: NUM gives a
            // number, and -5 sorts before 10. Further fields are joined to it as text.
            out = out.isNil() ? v : Value(out.text() + v.text());
        }
        return out;
    });
}

struct DbfFixture : ::testing::Test {
    Runtime rt;
    std::filesystem::path dir;

    DbfFixture() {
        dbf::bindDbf(rt, &fieldsKey);
        // Process id and test name keep tests that run at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() /
              ("brivant_dbf_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder under the same process id.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~DbfFixture() override {
        // The tables are closed before their files are removed. rt is a member, so it still exists
        // while this body runs.
        dbf::workAreas(rt).closeAll();
        std::filesystem::remove_all(dir);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    Value call(const char* name, std::vector<Value> args = {}) { return rt.call(name, Args(args)); }
    // The general code of the script error a call raises; 0 when none.
    int errorOf(const std::function<void()>& f) {
        Value caught;
        if (recover(f, &caught)) return 0;
        auto* e = dynamic_cast<ErrorObject*>(caught.object());
        // -1 stands for a caught value that is not an ErrorObject, so a test that accepts anything
        // but 0 accepts that too.
        return e ? e->GenCode.get() : -1;
    }
    Text errorText(const std::function<void()>& f) {
        Value caught;
        if (recover(f, &caught)) return {};
        auto* e = dynamic_cast<ErrorObject*>(caught.object());
        return e ? e->Description.get() : Text("?");
    }
    // Standard output of a command line.
    static std::string run(const std::string& command) {
        // What the command writes to standard error is missing here unless the command line
        // redirects it with 2>&1.
        std::string out;
        FILE* p = ::popen(command.c_str(), "r");
        if (!p) return out;
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, p))
            out.append(buf, n);
        ::pclose(p);
        return out;
    }
    static std::string slurp(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void use(const std::string& file, bool shared = false, const char* alias = "") {
        // The leading true asks for a new area, so tables opened earlier stay open and the new one
        // becomes the selected area.
        call("DBUSEAREA", {true, Value(), Value(path(file)), Value(alias), shared, false});
    }
    Value field(const char* name) {
        Value v;
        rt.workAreas->getField(rt.workAreas->selected(), rt.symbol(name), v);
        return v;
    }
    void put(const char* name, const Value& v) {
        rt.workAreas->putField(rt.workAreas->selected(), rt.symbol(name), v);
    }
    Array structure(std::initializer_list<std::tuple<const char*, const char*, int, int>> fields) {
        Array a;
        for (auto& [n, t, l, d] : fields)
            a.append(Array{n, t, l, d});
        return a;
    }
};

} // namespace dbftest
