// The private server that ./bench starts for the database benchmarks (its folder in
// BRIVANT_BENCH_SERVER), the tables they fill once a run, and the client library's own
// store-and-fetch that our loading is measured against.
#pragma once

#include "core/settings.h"
#include "data/settings.h"
#include "platform/sql/mysql_connection.h"
#include "platform/xbase/runtime.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <mysql.h>
#include <string>
#include <vector>

namespace bench {

struct Server {
    std::string host = "127.0.0.1", user, password, database = "brivant";
    unsigned port = 0;
    bool found = false; // ./bench started one
};

// Starts the process's peak memory afresh, so that a benchmark's "MB" is its own peak and not that
// of a benchmark run before it in the same process. False where the system keeps no such reset.
inline bool restartPeakMemory() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

inline std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

inline const Server& server() {
    static const Server s = [] {
        Server out;
        const char* folder = std::getenv("BRIVANT_BENCH_SERVER");
        if (!folder) return out;
        const std::filesystem::path at(folder);
        out.user = firstLine(at / "user");
        out.password = firstLine(at / "password");
        out.port = static_cast<unsigned>(std::stoul(firstLine(at / "port")));
        out.found = true;
        return out;
    }();
    return s;
}

// Runs the statements on the benchmark database; false without a server or when one fails.
inline bool prepare(std::initializer_list<std::string> statements) {
    const Server& s = server();
    if (!s.found) return false;
    sql::MysqlConnection c;
    if (!c.connect(xb::Text(s.host), xb::Text(s.user), xb::Text(s.password), xb::Text(s.database), s.port))
        return false;
    for (const std::string& statement : statements)
        if (!c.execute(statement)) return false;
    return true;
}

// A table of `rows` rows of five columns (number, two texts, decimal, date) named `table`.
// The statement that makes a configuration database's data dictionary (VXTABLAS).
inline std::string dictionaryTable(const std::string& database) {
    return "CREATE TABLE " + database +
           ".VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2), "
           "TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA TINYINT)";
}

inline bool fiveColumnTable(const std::string& table, long long rows) {
    return prepare(
        {"DROP TABLE IF EXISTS " + table,
         "CREATE TABLE " + table +
             " (id INT PRIMARY KEY, code CHAR(10), name VARCHAR(40), amount DECIMAL(12,2), born DATE)",
         "INSERT INTO " + table +
             " SELECT seq, CONCAT('C', seq), CONCAT('Nombre ', seq), seq / 100 - 1000, "
             "DATE_ADD('2000-01-01', INTERVAL seq % 9000 DAY) FROM seq_1_to_" +
             std::to_string(rows)});
}

inline void skipWithoutServer(benchmark::State& state) {
    state.SkipWithError("no server: run ./bench, which starts one");
}

// The client library's own connection in latin1, for the bare side of a pair.
inline MYSQL* clientConnection(const std::string& database = server().database) {
    const Server& s = server();
    MYSQL* m = mysql_init(nullptr);
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "latin1");
    mysql_real_connect(m, s.host.c_str(), s.user.c_str(), s.password.c_str(), database.c_str(), s.port,
                       nullptr, 0);
    return m;
}

// The client library storing a statement's result and fetching every row, per iteration.
inline void clientStoreAndFetch(benchmark::State& state, const char* statement, long long rows,
                                const std::string& database = server().database) {
    MYSQL* m = clientConnection(database);
    for (auto _ : state) {
        mysql_real_query(m, statement, std::char_traits<char>::length(statement));
        MYSQL_RES* res = mysql_store_result(m);
        std::size_t bytes = 0;
        const unsigned fields = mysql_num_fields(res);
        while (MYSQL_ROW row = mysql_fetch_row(res)) {
            const unsigned long* lengths = mysql_fetch_lengths(res);
            for (unsigned i = 0; i < fields; ++i)
                bytes += row[i] ? lengths[i] : 0;
        }
        benchmark::DoNotOptimize(bytes);
        mysql_free_result(res);
    }
    mysql_close(m);
    state.SetItemsProcessed(state.iterations() * rows);
}

// A native installation's server settings pointed at the private server, and its one connection
// opened (MYSQLSTART), in a runtime with the data layer bound.
inline void startNative(xb::Runtime& rt) {
    const Server& s = server();
    data::cIp.setValue(xb::Value(xb::Text(s.host)));
    data::cLogin.setValue(xb::Value(xb::Text(s.user)));
    data::cPass.setValue(xb::Value(xb::Text(s.password)));
    core::nPort.setValue(xb::Value(static_cast<long long>(s.port)));
    core::cTypeBD.setValue(xb::Value(xb::Text("MYSQL")));
    std::vector<xb::Value> start{xb::Value(false)};
    rt.call("MYSQLSTART", xb::Args(start));
}

// The data-source file of an installation with a configuration and a company data source, both
// on the private server (the password is the settings', never the file's).
inline void writeDataSources(const std::filesystem::path& folder, const std::string& config,
                             const std::string& company) {
    const Server& s = server();
    std::ofstream out(folder / "VX" / "ODBC.INI");
    for (const std::string& name : {config, company})
        out << "[" << name << "]\r\nSERVER=localhost\r\nUSER=" << s.user
            << "\r\nTYPE=MYSQL\r\nPORT=" << s.port << "\r\n";
    out << "\r\n";
}

// The installation's data sources loaded and its native connection settings read, as start-up
// does on a native installation, with the configuration as the dictionary's data source.
inline void connectDataSources(xb::Runtime& rt, const std::string& config, const std::string& company) {
    core::cDsnConfig.setValue(xb::Value(xb::Text(config)));
    data::cDsnData.setValue(xb::Value(xb::Text(company)));
    rt.call("LOADDSN", {});
    core::cTypeBD.setValue(xb::Value(xb::Text("MYSQL")));
    std::vector<xb::Value> loadOnly{xb::Value(true)};
    rt.call("MYSQLINI", xb::Args(loadOnly));
    data::cPass.setValue(xb::Value(xb::Text(server().password)));
    data::cDsnDicc.setValue(xb::Value(xb::Text(config)));
}

} // namespace bench
