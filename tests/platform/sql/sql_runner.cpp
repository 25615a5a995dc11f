// Runs one database case script against a real server: compiles it with the preprocessor and runs
// its first function with (road, server folder, server script), where the road is "native",
// "mariadb_odbc" or "sqlite_odbc". It fails on a check that does not hold, on a script error
// nobody expected, or when no check ran. Scripts check with CHECK(lCondition, cWhat) and
// CHECKEQ(xGot, xWanted, cWhat).
#include "../../support/script_cases.h"
#include "platform/sql/bind.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: brivant_sql_runner file.prg road server-folder server-script\n");
        return 2;
    }
    cases::CaseRun run{
        argv[1],
        "",
        {xb::Value(xb::Text(argv[2])), xb::Value(xb::Text(argv[3])), xb::Value(xb::Text(argv[4]))},
        std::string(" (") + argv[2] + ")"};
    return cases::runScriptCase(run, [](xb::Runtime& rt) { sql::bindSql(rt); });
}
