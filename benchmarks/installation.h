// A runtime set up as `brivant NAME` sets it up before it runs the script: every folder bound, the
// error handler installed and the settings object given all the defaults of start-up, in an
// installation folder of its own (a fresh scratch folder, with what `prepare` writes into it).
#pragma once

#include "core/core.h"
#include "platform/dbf/bind.h"
#include "platform/host/allocator.h"
#include "platform/host/path.h"
#include "platform/host/process.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/setting.h"
#include "script/script.h"
#include "shell/start_up.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace bench {

class Installation {
public:
    explicit Installation(const std::string& name,
                          const std::function<void(const std::filesystem::path&)>& prepare = {}) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("brivant_bench_" + name + "_" + std::to_string(host::processId()) + "_" +
                   std::to_string(++made()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::create_directories(folder_ / "VX");
        std::filesystem::create_directories(folder_ / "INCLUDE");
        std::ofstream(folder_ / "VX" / "ODBC.INI") << "[VXCONFIG]\r\nTYPE=MYSQL\r\nDATABASE=vxconfig\r\n";
        if (prepare) prepare(folder_);
        previous_ = host::currentFolder();
        host::keepFreedMemory(); // as the program does at start
        xb::bindStandardLibrary(runtime_);
        dbf::bindDbf(runtime_);
        core::bindCore(runtime_);
        script::bindScript(runtime_);
        shell::bindShell(runtime_);
        host::enterInstallationFolder(folder_.string());
        if (runtime_.resolveFunction(runtime_.symbol("ERRORSYS"))) runtime_.call("ERRORSYS", {});
        shell::settleSettings();
    }
    ~Installation() {
        xb::setSettingsObject(xb::Ref<xb::Object>());
        host::enterInstallationFolder(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    xb::Runtime& runtime() { return runtime_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    // Each installation has a folder of its own: the path look-ups cache what a folder held.
    static int& made() {
        static int count = 0;
        return count;
    }
    std::filesystem::path folder_;
    std::string previous_;
    xb::Runtime runtime_;
};

} // namespace bench
