// OPENTABLE of 200,000 rows of 5 columns on a native installation (a data-source file, a
// dictionary that places the table on the company data source, oVx:cTypeBD "MYSQL"), beside the
// client library's own store-and-fetch of the same statement, measured in the same run. The
// process's peak memory is reported as "MB". Needs the server that ./bench starts.
#include "core/core.h"
#include "core/settings.h"
#include "data/bind.h"
#include "data/settings.h"
#include "installation.h"
#include "platform/host/system_info.h"
#include "platform/sql/bind.h"
#include "platform/sql/mysql_connection.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <mysql.h>

namespace {

constexpr long long rowCount = 200'000;
constexpr const char* selectAll = "SELECT id, code, name, amount, born FROM open_rows";

struct Server {
    std::string user, password;
    unsigned port = 0;
    bool ready = false;
};

std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Two databases as an installation has them: the dictionary in "benchcfg", the rows in "benchemp".
const Server& server() {
    static Server s = [] {
        Server out;
        const char* folder = std::getenv("BRIVANT_BENCH_SERVER");
        if (!folder) return out;
        out.user = firstLine(std::filesystem::path(folder) / "user");
        out.password = firstLine(std::filesystem::path(folder) / "password");
        out.port = static_cast<unsigned>(std::stoul(firstLine(std::filesystem::path(folder) / "port")));
        sql::MysqlConnection c;
        out.ready =
            c.connect("127.0.0.1", xb::Text(out.user), xb::Text(out.password), "", out.port) &&
            c.execute("DROP DATABASE IF EXISTS benchcfg") && c.execute("DROP DATABASE IF EXISTS benchemp") &&
            c.execute("CREATE DATABASE benchcfg") && c.execute("CREATE DATABASE benchemp") &&
            c.execute(
                "CREATE TABLE benchcfg.VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), "
                "TAB_APLICA CHAR(2), TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), "
                "TAB_VISTA TINYINT)") &&
            c.execute("INSERT INTO benchcfg.VXTABLAS VALUES ('0006', 'OPEN_ROWS', '<', '01', 'ID', 'Filas', "
                      "'Fila', 0)") &&
            c.execute("CREATE TABLE benchemp.open_rows (id INT PRIMARY KEY, code CHAR(10), name VARCHAR(40), "
                      "amount DECIMAL(12,2), born DATE)") &&
            c.execute("INSERT INTO benchemp.open_rows SELECT seq, CONCAT('C', seq), CONCAT('Nombre ', seq), "
                      "seq / 100 - 1000, DATE_ADD('2000-01-01', INTERVAL seq % 9000 DAY) "
                      "FROM benchemp.seq_1_to_" +
                      std::to_string(rowCount));
        return out;
    }();
    return s;
}

void clientStoreAndFetchForOpenTable(benchmark::State& state) {
    const Server& s = server();
    if (!s.ready) {
        state.SkipWithError("no server: run ./bench, which starts one");
        return;
    }
    MYSQL* m = mysql_init(nullptr);
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "latin1");
    mysql_real_connect(m, "127.0.0.1", s.user.c_str(), s.password.c_str(), "benchemp", s.port, nullptr, 0);
    for (auto _ : state) {
        mysql_real_query(m, selectAll, std::char_traits<char>::length(selectAll));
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
    state.SetItemsProcessed(state.iterations() * rowCount);
}

// The data-source file of the installation: the configuration and the company data sources on the
// private server, the password left to the settings as a real installation keeps it.
void writeDataSources(const std::filesystem::path& folder) {
    const Server& s = server();
    std::ofstream(folder / "VX" / "ODBC.INI")
        << "[BENCHCFG]\r\nSERVER=localhost\r\nUSER=" << s.user << "\r\nTYPE=MYSQL\r\nPORT=" << s.port
        << "\r\n[BENCHEMP]\r\nSERVER=localhost\r\nUSER=" << s.user << "\r\nTYPE=MYSQL\r\nPORT=" << s.port
        << "\r\n\r\n";
}

void openTableRows(benchmark::State& state) {
    const Server& s = server();
    if (!s.ready) {
        state.SkipWithError("no server: run ./bench, which starts one");
        return;
    }
    bench::Installation installation("opentable", writeDataSources);
    xb::Runtime& rt = installation.runtime();
    sql::bindSql(rt);
    data::bindData(rt);
    core::cDsnConfig.setValue(xb::Value(xb::Text("BENCHCFG")));
    data::cDsnData.setValue(xb::Value(xb::Text("BENCHEMP")));
    rt.call("LOADDSN", {});
    core::cTypeBD.setValue(xb::Value(xb::Text("MYSQL")));
    std::vector<xb::Value> loadOnly{xb::Value(true)};
    rt.call("MYSQLINI", xb::Args(loadOnly));
    data::cPass.setValue(xb::Value(xb::Text(s.password)));
    data::cDsnDicc.setValue(xb::Value(xb::Text("BENCHCFG")));
    std::vector<xb::Value> args{xb::Value(xb::Text(selectAll))};
    double held = 0;
    for (auto _ : state) {
        xb::Value table = rt.call("OPENTABLE", xb::Args(args));
        xb::Value count = table.isObject() ? rt.send(table, "RecCount", xb::Args()) : xb::Value();
        held = static_cast<double>(host::processMemory().highest) / 1e6;
        if (!count.isNumber() || count.integer() != rowCount) state.SkipWithError("OPENTABLE read no rows");
        if (table.isObject()) rt.send(table, "End", xb::Args());
        benchmark::DoNotOptimize(count);
    }
    state.counters["MB"] = held;
    state.SetItemsProcessed(state.iterations() * rowCount);
}

} // namespace

BENCHMARK(clientStoreAndFetchForOpenTable)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(openTableRows)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
