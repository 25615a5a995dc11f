// OPENTABLE's native road: MYTABLE reading 200,000 rows of 5 columns into arrays, beside the
// client library's own store-and-fetch of the same statement, measured in the same run. The
// process's peak memory is reported as "MB". Needs the server that ./bench starts.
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
constexpr const char* selectAll = "SELECT id, code, name, amount, born FROM cursor_rows";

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
            c.connect("127.0.0.1", xb::Text(out.user), xb::Text(out.password), "brivant", out.port) &&
            c.execute("DROP TABLE IF EXISTS cursor_rows") &&
            c.execute("CREATE TABLE cursor_rows (id INT PRIMARY KEY, code CHAR(10), name VARCHAR(40), "
                      "amount DECIMAL(12,2), born DATE)") &&
            c.execute("INSERT INTO cursor_rows SELECT seq, CONCAT('C', seq), CONCAT('Nombre ', seq), "
                      "seq / 100 - 1000, DATE_ADD('2000-01-01', INTERVAL seq % 9000 DAY) "
                      "FROM seq_1_to_" +
                      std::to_string(rowCount));
        return out;
    }();
    return s;
}

void clientStoreAndFetchForCursor(benchmark::State& state) {
    const Server& s = server();
    if (!s.ready) {
        state.SkipWithError("no server: run ./bench, which starts one");
        return;
    }
    MYSQL* m = mysql_init(nullptr);
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "latin1");
    mysql_real_connect(m, "127.0.0.1", s.user.c_str(), s.password.c_str(), "brivant", s.port, nullptr, 0);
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

void myTableRows(benchmark::State& state) {
    const Server& s = server();
    if (!s.ready) {
        state.SkipWithError("no server: run ./bench, which starts one");
        return;
    }
    bench::Installation installation("mytable");
    xb::Runtime& rt = installation.runtime();
    sql::bindSql(rt);
    data::bindData(rt);
    data::cIp.setValue(xb::Value(xb::Text("127.0.0.1")));
    data::cLogin.setValue(xb::Value(xb::Text(s.user)));
    data::cPass.setValue(xb::Value(xb::Text(s.password)));
    core::nPort.setValue(xb::Value(static_cast<long long>(s.port)));
    core::cTypeBD.setValue(xb::Value(xb::Text("MYSQL")));
    std::vector<xb::Value> start{xb::Value(false)};
    rt.call("MYSQLSTART", xb::Args(start));
    std::vector<xb::Value> args{xb::Value(xb::Text(selectAll)), xb::Value(true),
                                xb::Value(xb::Text("brivant"))};
    double held = 0;
    for (auto _ : state) {
        xb::Value cursor = rt.call("MYTABLE", xb::Args(args));
        xb::Value rows = rt.send(cursor, "aFill", xb::Args());
        held = static_cast<double>(host::processMemory().highest) / 1e6;
        if (!rows.isArray() || rows.array().size() != rowCount) state.SkipWithError("MYTABLE read no rows");
        benchmark::DoNotOptimize(rows);
    }
    state.counters["MB"] = held;
    state.SetItemsProcessed(state.iterations() * rowCount);
}

} // namespace

BENCHMARK(clientStoreAndFetchForCursor)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(myTableRows)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
