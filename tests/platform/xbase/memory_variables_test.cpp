// Memory variables by name and mask, saved to and restored from .MEM files.
#include "platform/xbase/library/library.h"
#include "platform/xbase/runtime.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace xb;

namespace {

// Runs the memory variable functions by name, as scripts do, and checks which variables exist and
// what they hold. Each CallScope stands for a running procedure: privates made or restored inside
// it vanish when it closes, while publics stay. The save test fills .mem files in one procedure
// and restores them in others. Files go to a folder that the constructor makes and the destructor
// removes.
class MemoryVariables : public ::testing::Test {
protected:
    MemoryVariables() {
        bindStandardLibrary(rt);
        // The test's name is part of the path, so two tests do not share files.
        folder = std::filesystem::temp_directory_path() /
                 ("brivant-mem-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    ~MemoryVariables() override { std::filesystem::remove_all(folder); }
    template <class... A> Value call(const char* name, A&&... args) {
        std::vector<Value> values{Value(std::forward<A>(args))...};
        return rt.call(name, Args(values));
    }
    // A marker text stands for a name with no variable, which tells it apart from one that exists
    // and holds NIL.
    Value read(const char* name) {
        return rt.variable(rt.symbol(name)) ? rt.variable(rt.symbol(name))->value : Value("<none>");
    }
    std::string path(const char* file) { return (folder / file).string(); }

    Runtime rt;
    std::filesystem::path folder;
};

TEST_F(MemoryVariables, ReleaseByMaskAtTheProcedureLevel) {
    call("__MVPUBLIC", "gTotal");
    EXPECT_EQ(call("__MVSCOPE", "gTotal").integer(), 1);
    {
        CallScope procedure(rt.symbol("PROC"), {}, true);
        call("__MVPRIVATE", "cUno", "cDos", "nTres");
        rt.assign(rt.symbol("cUno"), Value("a"));
        rt.assign(rt.symbol("nTres"), Value(3));
        EXPECT_EQ(call("__MVSCOPE", "cUno").integer(), 2);
        // With true the names that match the mask are released, with false those that do not: c*
        // takes cUno now and nTres on the second call. Released privates become NIL but exist
        // until the procedure ends.
        call("__MVRELEASE", "c*", true);
        EXPECT_TRUE(read("cUno").isNil());
        EXPECT_EQ(read("nTres").integer(), 3);
        call("__MVRELEASE", "c*", false);
        EXPECT_TRUE(read("nTres").isNil());
        EXPECT_FALSE(read("gTotal").isNil()); // publics are not the procedure's
    }
    EXPECT_FALSE(call("__MVEXIST", "cUno").logical());
    EXPECT_TRUE(call("__MVEXIST", "gTotal").logical());
}

TEST_F(MemoryVariables, SaveAndRestore) {
    {
        CallScope procedure(rt.symbol("SAVER"), {}, true);
        call("__MVPRIVATE", "cNombre", "nImporte", "dAlta", "lActivo", "aLista");
        rt.assign(rt.symbol("cNombre"), Value("Ana"));
        rt.assign(rt.symbol("nImporte"), Value::number(12.5, 10, 2));
        rt.assign(rt.symbol("dAlta"), Value(Date::fromYmd(2024, 5, 1)));
        rt.assign(rt.symbol("lActivo"), Value(true));
        call("__MVSAVE", path("todo"), "*", true);
        call("__MVSAVE", path("some.mem"), "n*", true);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "todo.mem"));
    {
        CallScope procedure(rt.symbol("RESTORER"), {}, true);
        call("__MVRESTORE", path("todo"), false);
        EXPECT_EQ(read("cNombre").text().str(), "Ana");
        EXPECT_DOUBLE_EQ(read("nImporte").number(), 12.5);
        EXPECT_EQ(read("dAlta").date(), Date::fromYmd(2024, 5, 1));
        EXPECT_TRUE(read("lActivo").logical());
        // aLista was declared but never assigned, and the file does not hold it.
        EXPECT_EQ(read("aLista").text().str(), "<none>");
    }
    EXPECT_EQ(read("cNombre").text().str(), "<none>"); // private to the procedure that restored them
    CallScope procedure(rt.symbol("OTHER"), {}, true);
    call("__MVRESTORE", path("some"), true);
    // some.mem was saved with the mask n*, so it brings back nImporte but not cNombre.
    EXPECT_DOUBLE_EQ(read("nImporte").number(), 12.5);
    EXPECT_EQ(read("cNombre").text().str(), "<none>");
}

TEST_F(MemoryVariables, DamagedOrMissingFilesAreScriptErrors) {
    // Enough bytes for a 32-byte header, but with x where the type mark belongs.
    std::ofstream(folder / "bad.mem", std::ios::binary) << std::string(40, 'x');
    CallScope procedure(rt.symbol("P"), {}, true);
    rt.assign(rt.symbol("cKeep"), Value("kept"));
    EXPECT_THROW(call("__MVRESTORE", path("bad"), false), Break);
    EXPECT_EQ(read("cKeep").text().str(), "kept"); // nothing released by a failed restore
    EXPECT_THROW(call("__MVRESTORE", path("missing"), false), Break);
}

} // namespace
