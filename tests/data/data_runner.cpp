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
        // The kit's information and alert boxes, as where there is no display, and kept for
        // SHOWNBOXES(), which answers {text, title} of each box since its last call.
        static xb::Array shown;
        auto box = [](xb::Value text, xb::Value title) {
            const xb::Text t = text.isText() ? text.text() : xb::Text();
            const xb::Text h = title.isText() ? title.text() : xb::Text();
            std::fprintf(stderr, "%s: %s\n", h.toUtf8().c_str(), t.toUtf8().c_str());
            shown.append(xb::Value(xb::Array{xb::Value(t), xb::Value(h)}));
            return xb::Value();
        };
        rt.function("MSGINFO", box);
        rt.function("MSGALERT", box);
        rt.function("SHOWNBOXES", [] {
            xb::Array out = shown;
            shown = xb::Array{};
            return out;
        });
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
