// Runs one data-layer case against the private server: the case's first function receives (road,
// server folder, scratch folder, server script); the scratch folder is emptied and becomes the
// installation folder, with the server's own odbc.ini copied in as the user's ODBC file.
#include "../support/script_cases.h"
#include "data/bind.h"
#include "platform/sql/bind.h"

#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: brivant_data_runner file.prg road server-folder scratch server-script\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path scratch = argv[4];
    fs::remove_all(scratch);
    fs::create_directories(scratch / "VX");
    fs::copy_file(fs::path(argv[3]) / "odbc.ini", scratch / "odbc.ini");
    cases::CaseRun run{
        argv[1],
        scratch.string(),
        {xb::Value(xb::Text(argv[2])), xb::Value(xb::Text(argv[3])), xb::Value(xb::Text(argv[5]))},
        std::string(" (") + argv[2] + ")"};
    int status = cases::runScriptCase(run, [](xb::Runtime& rt) {
        sql::bindSql(rt);
        data::bindData(rt);
    });
    // The saved server settings hold a password: nobody but their owner may read them.
    const fs::path saved = scratch / "MYSQL.MEM";
    if (fs::exists(saved)) {
        const auto others = fs::perms::group_all | fs::perms::others_all;
        if ((fs::status(saved).permissions() & others) != fs::perms::none) {
            std::fprintf(stderr, "FAIL: MYSQL.MEM is readable by others\n");
            status = 1;
        }
    }
    return status;
}
