// Fetching 200,000 rows of 5 columns: the client library's own store-and-fetch loop beside our
// query, which converts every value for scripts (rows as arrays). Needs a server: ./bench starts
// a private one and names its folder in BRIVANT_BENCH_SERVER.
#include "platform/sql/mysql_connection.h"
#include "platform/xbase/runtime.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <mysql.h>
#include <string>

namespace {

constexpr long long rowCount = 200'000;
constexpr const char* selectAll = "SELECT id, code, name, amount, born FROM fetch_rows";

struct Server {
    std::string host = "127.0.0.1", user, password, database = "brivant";
    unsigned port = 0;
    bool ready = false;
};

std::string firstLine(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// The server's parameters, and the table filled once per run.
const Server& server() {
    static Server s = [] {
        Server out;
        const char* folder = std::getenv("BRIVANT_BENCH_SERVER");
        if (!folder) return out;
        out.user = firstLine(std::string(folder) + "/user");
        out.password = firstLine(std::string(folder) + "/password");
        out.port = static_cast<unsigned>(std::stoul(firstLine(std::string(folder) + "/port")));
        sql::MysqlConnection c;
        out.ready = c.connect(xb::Text(out.host), xb::Text(out.user), xb::Text(out.password),
                              xb::Text(out.database), out.port) &&
                    c.execute("DROP TABLE IF EXISTS fetch_rows") &&
                    c.execute("CREATE TABLE fetch_rows (id INT PRIMARY KEY, code CHAR(10), name VARCHAR(40), "
                              "amount DECIMAL(12,2), born DATE)") &&
                    c.execute("INSERT INTO fetch_rows SELECT seq, CONCAT('C', seq), CONCAT('Nombre ', seq), "
                              "seq / 100 - 1000, DATE_ADD('2000-01-01', INTERVAL seq % 9000 DAY) "
                              "FROM seq_1_to_" +
                              std::to_string(rowCount));
        return out;
    }();
    return s;
}

void clientStoreAndFetch(benchmark::State& state) {
    const Server& s = server();
    if (!s.ready) {
        state.SkipWithError("no server: run ./bench, which starts one");
        return;
    }
    MYSQL* m = mysql_init(nullptr);
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "latin1");
    mysql_real_connect(m, s.host.c_str(), s.user.c_str(), s.password.c_str(), s.database.c_str(), s.port,
                       nullptr, 0);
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

void ourQueryRows(benchmark::State& state) {
    const Server& s = server();
    if (!s.ready) {
        state.SkipWithError("no server: run ./bench, which starts one");
        return;
    }
    xb::Runtime rt;
    sql::MysqlConnection c;
    c.connect(xb::Text(s.host), xb::Text(s.user), xb::Text(s.password), xb::Text(s.database), s.port);
    for (auto _ : state) {
        auto result = c.query(selectAll);
        xb::Array rows = result->rows();
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}

} // namespace

BENCHMARK(clientStoreAndFetch)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(ourQueryRows)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
