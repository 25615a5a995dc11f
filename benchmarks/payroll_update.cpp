// A payroll update (TNOMINA:Procesar with lActualiza) of 100 workers beside one of 1,000, each by
// the same 40 concepts (20 earnings from the salary, 20 deductions from the earnings so far), and
// the update of 1,000 beside a bare replay of the very statements it sent, by the client library
// on connections of its own: targets at most 12 times the update of 100, and at most 2 times the
// replay. Each run starts from a period with no receipts. Needs the server that ./bench starts.
#include "bench_server.h"
#include "data/bind.h"
#include "installation.h"
#include "payroll/payroll.h"
#include "platform/sql/bind.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace {

// Sizes the worker table as well as the larger update. Codes run from 000001 to 001000 without a
// gap, and the script's check of its count relies on that.
constexpr long long manyWorkers = 1'000;
// The smaller update pays the first 100 of the same 1,000 workers, so both run against tables of
// equal size.
constexpr long long fewWorkers = 100;
constexpr int conceptsOfEachClass = 20;

// The demo's SQL file of a database, as statements (each ends a line with ";").
std::vector<std::string> statementsOf(const std::string& file) {
    std::ifstream in(std::string(BRIVANT_DEMO_TABLES) + "/" + file);
    std::vector<std::string> out;
    std::string line, statement;
    while (std::getline(in, line)) {
        // Without this, a file with CRLF line ends would never show ";" as the last character and
        // no statement would end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank and "--" lines are dropped only between statements. Inside one they are kept,
        // since they may belong to a quoted text that spans lines.
        if (statement.empty() && (line.empty() || line.rfind("--", 0) == 0)) continue;
        statement += line + "\n";
        // Only a ";" at the very end of a line closes a statement, so one in the middle of a line
        // does not split it. Text after the last such line is not returned.
        if (!line.empty() && line.back() == ';') {
            out.push_back(statement);
            statement.clear();
        }
    }
    return out;
}

// Rebuilds the database from nothing, so what an earlier run left is gone. USE makes it the
// current one for the file's unqualified names, and the first failing statement stops the load.
bool loadDatabase(sql::MysqlConnection& c, const std::string& database, const std::string& file) {
    if (!c.execute("DROP DATABASE IF EXISTS " + database) || !c.execute("CREATE DATABASE " + database) ||
        !c.execute("USE " + database))
        return false;
    for (const std::string& statement : statementsOf(file))
        if (!c.execute(statement)) return false;
    return true;
}

// Pads to three digits: code('A', 7) gives "A007" and code('D', 20) gives "D020". n may have at
// most three digits, because the number of zeros is an unsigned subtraction.
std::string code(int letter, int n) {
    std::string digits = std::to_string(n);
    return std::string(1, static_cast<char>(letter)) + std::string(3 - digits.size(), '0') + digits;
}

// The demonstration company with 1,000 workers and 40 concepts of its own in place of the demo's.
bool ready() {
    // Runs once per process and keeps its result, so the benchmarks share one company. They change
    // only what an update writes, which clearPeriod removes again.
    static const bool made = [] {
        const bench::Server& s = bench::server();
        if (!s.found) return false;
        sql::MysqlConnection c;
        if (!c.connect(xb::Text(s.host), xb::Text(s.user), xb::Text(s.password), xb::Text(""), s.port))
            return false;
        if (!c.execute("SET NAMES utf8mb4") || !loadDatabase(c, "paycfg", "vxconfig.sql") ||
            !loadDatabase(c, "payemp", "vxdata.sql"))
            return false;
        // Executed in order, the deletes before the inserts. Salaries are 1000 + seq: worker
        // 000001 earns 1,001 and, being odd, gets group 0002, while worker 001000 earns 2,000 in
        // group 0001.
        std::vector<std::string> rows{
            "DELETE FROM payemp.NMTRABAJADOR", "DELETE FROM payemp.NMCONCEPTOS",
            "INSERT INTO payemp.NMTRABAJADOR (CODIGO, APELLIDO, NOMBRE, TIPO_NOM, GRUPO, COD_DPTO, TURNO, "
            "BANCO, "
            "SALARIO, FECHA_ING, CARGO) SELECT LPAD(seq, 6, '0'), CONCAT('Apellido ', seq), CONCAT('Nombre "
            "', seq), "
            "'M', IF(seq % 2 = 0, '0001', '0002'), 'ALM', 'LV', '0049', 1000 + seq, '2020-01-01', 'MOZ' "
            "FROM seq_1_to_" +
                std::to_string(manyWorkers)};
        // Each pass adds one earning and one deduction whose formula is a function named after its
        // code. For a salary of 1,500, A020 returns 1500 * 20 / 1000 = 30. The doubled backslash
        // sends \n to the server, which stores it as a line break in the formula.
        for (int n = 1; n <= conceptsOfEachClass; ++n) {
            const std::string a = code('A', n), d = code('D', n);
            rows.push_back("INSERT INTO payemp.NMCONCEPTOS (CON_CODIGO, CON_DESCRI, CON_FORMUL) VALUES ('" +
                           a + "', 'Asignación " + std::to_string(n) + "', 'FUNCTION " + a +
                           "()\\nRETURN SALARIO * " + std::to_string(n) + " / 1000\\n')");
            rows.push_back("INSERT INTO payemp.NMCONCEPTOS (CON_CODIGO, CON_DESCRI, CON_FORMUL) VALUES ('" +
                           d + "', 'Deducción " + std::to_string(n) + "', 'FUNCTION " + d +
                           "()\\nRETURN C_A * " + std::to_string(n) + " / 2000\\n')");
        }
        for (const std::string& statement : rows)
            if (!c.execute(statement)) return false;
        return true;
    }();
    return made;
}

// What an update writes, gone: each run pays a period that has no receipts yet.
void clearPeriod(MYSQL* m) {
    // The names are unqualified, so the connection must have payemp as its current database. Each
    // table is emptied whole, not just for the period paid.
    for (const char* statement : {"DELETE FROM NMHISTORICO", "DELETE FROM NMRECIBOS", "DELETE FROM NMFECHAS",
                                  "DELETE FROM NMOBSERV", "DELETE FROM NMMEMO", "DELETE FROM NMGRABAR"})
        mysql_real_query(m, statement, std::char_traits<char>::length(statement));
}

// The script that pays workers 000001 to the given last one for November 2026.
void writeScript(const std::filesystem::path& folder) {
    bench::writeDataSources(folder, "PAYCFG", "PAYEMP");
    std::filesystem::create_directories(folder / "SCRIPT");
    std::filesystem::create_directories(folder / "VXXBASE");
    std::filesystem::create_directories(folder / "TEMP");
    // Main receives the last code as text and returns true only if Procesar succeeded and nProcess
    // equals that code's number: "000100" must give 100. A run that skips a worker therefore
    // counts as failed.
    std::ofstream(folder / "SCRIPT" / "NMBENCH.SCR")
        << "FUNCTION Main(cLast)\r\n"
           "   LOCAL oNm := TNOMINA():New(), lDone\r\n"
           "   oNm:cTipoNom := \"M\"\r\n"
           "   oNm:cOtraNom := \"  \"\r\n"
           "   oNm:dDesde := SToD(\"20261101\")\r\n"
           "   oNm:dHasta := SToD(\"20261130\")\r\n"
           "   oNm:cCodigoIni := \"000001\"\r\n"
           "   oNm:cCodigoFin := cLast\r\n"
           "   oNm:lActualiza := .T.\r\n"
           "   lDone := oNm:Procesar()\r\n"
           "   lDone := lDone .AND. oNm:nProcess == Val(cLast)\r\n"
           "   oNm:End()\r\n"
           "RETURN lDone\r\n";
}

struct PayrollInstallation {
    std::unique_ptr<bench::Installation> at;
    PayrollInstallation() {
        // writeScript runs inside this constructor, so the script and the data-source file exist
        // before the classes are bound and the connections made below.
        at = std::make_unique<bench::Installation>("payroll_update", writeScript);
        xb::Runtime& rt = at->runtime();
        sql::bindSql(rt);
        data::bindData(rt);
        payroll::bindPayroll(rt);
        bench::connectDataSources(rt, "PAYCFG", "PAYEMP");
        for (const auto& [name, value] :
             std::vector<std::pair<const char*, xb::Value>>{{"cSucursal", xb::Value(xb::Text("000001"))},
                                                            {"cMoneda", xb::Value(xb::Text("EUR"))},
                                                            {"lRedondeo", xb::Value(false)}})
            xb::Setting<xb::Value>{name}.setValue(value);
    }
    bool pay(long long workers) {
        // The script compares worker codes as six-character text, so 100 becomes "000100". The
        // number may have at most six digits.
        std::string last = std::to_string(workers);
        last = std::string(6 - last.size(), '0') + last;
        xb::Value args[2] = {xb::Value(xb::Text("NMBENCH")), xb::Value(xb::Text(last))};
        const xb::Value done = at->runtime().call("EJECUTAR", xb::Args(args, 2));
        // Anything but a logical true counts as not paid, including a value of another type.
        return done.isLogical() && done.logical();
    }
};

void update(benchmark::State& state, long long workers) {
    if (!ready()) return bench::skipWithoutServer(state);
    MYSQL* m = bench::clientConnection("payemp");
    // One installation serves all iterations, so its start-up and connections stay outside the
    // timing. The deletes go through a connection of their own.
    PayrollInstallation installation;
    for (auto _ : state) {
        state.PauseTiming();
        // Needed before every iteration: the previous one left its receipts, and the next would
        // otherwise meet a period already paid.
        clearPeriod(m);
        state.ResumeTiming();
        if (!installation.pay(workers)) state.SkipWithError("the update did not pay every worker");
    }
    mysql_close(m);
}

void UpdateOf100Workers(benchmark::State& state) {
    update(state, fewWorkers);
}
void UpdateOf1000Workers(benchmark::State& state) {
    update(state, manyWorkers);
}

// One statement the update sent: on which of its connections, and to which database then.
struct Sent {
    // The server's id of the connection. The replay uses it to send statements on as many
    // connections as the update had.
    long long thread;
    // For "Init DB" the text is a database name, for "Query" it is the statement itself.
    std::string command, text;
};

// The statements of one update of 1,000, read from the server's general log.
std::vector<Sent> statementsOfAnUpdate() {
    std::vector<Sent> sent;
    MYSQL* admin = bench::clientConnection("payemp");
    // Done before the log is turned on, so these deletes are not recorded.
    clearPeriod(admin);
    auto run = [admin](const std::string& text) {
        return mysql_real_query(admin, text.data(), text.size()) == 0;
    };
    // Sends the general log to a table, which can be read back with a SELECT. Truncating it next
    // removes what was logged earlier.
    run("SET GLOBAL log_output = 'TABLE'");
    run("TRUNCATE TABLE mysql.general_log");
    // This connection's own id, used to leave its statements out, such as the one that turns the
    // log off.
    const std::string self = std::to_string(mysql_thread_id(admin));
    run("SET GLOBAL general_log = 1");
    bool paid = false;
    {
        // Made and ended while the log is on, so the connections it opens are recorded along with
        // the databases they start in. What it sends while starting and ending is recorded too.
        PayrollInstallation installation;
        paid = installation.pay(manyWorkers);
    }
    run("SET GLOBAL general_log = 0");
    // If the update was not paid, nothing is read and the empty result makes the replay skip
    // itself. Ordering by time first interleaves the connections as they ran.
    if (paid && run("SELECT thread_id, command_type, CONVERT(argument USING latin1) FROM mysql.general_log "
                    "WHERE command_type IN ('Connect', 'Query', 'Init DB') AND thread_id <> " +
                    self + " ORDER BY event_time, thread_id")) {
        MYSQL_RES* res = mysql_store_result(admin);
        while (MYSQL_ROW row = mysql_fetch_row(res)) {
            // The text is built with its length, so a zero byte within a statement does not cut it
            // short. The lengths belong to the row just fetched and must be read before the next
            // fetch.
            const unsigned long* lengths = mysql_fetch_lengths(res);
            Sent s{std::stoll(row[0]), row[1], std::string(row[2] ? row[2] : "", lengths[2])};
            if (s.command == "Connect") {
                // "user@host on database using TCP/IP": the database the connection started in.
                const std::size_t on = s.text.find(" on "), using_ = s.text.find(" using ");
                // In "u@h on payemp using TCP/IP" the name lies between the two marks and gives
                // "payemp". The last test keeps the length below from going under zero. With no
                // database the marks touch, the name is empty and the entry is dropped.
                if (on == std::string::npos || using_ == std::string::npos || using_ < on + 4) continue;
                // A starting database is turned into the same entry as a later change of database,
                // so the replay has only two kinds to handle.
                s.command = "Init DB";
                s.text = s.text.substr(on + 4, using_ - on - 4);
                if (s.text.empty()) continue;
            }
            sent.push_back(s);
        }
        mysql_free_result(res);
    }
    clearPeriod(admin);
    mysql_close(admin);
    return sent;
}

void ReplayOfItsStatements(benchmark::State& state) {
    if (!ready()) return bench::skipWithoutServer(state);
    // Recorded once, before the loop. The log is off again by the time the replay is measured, so
    // its cost is not part of the result.
    const std::vector<Sent> sent = statementsOfAnUpdate();
    if (sent.empty()) {
        state.SkipWithError("the update's statements were not logged");
        return;
    }
    MYSQL* m = bench::clientConnection("payemp");
    for (auto _ : state) {
        state.PauseTiming();
        clearPeriod(m);
        std::map<long long, MYSQL*> connections;
        // One connection for each recorded id, because the current database, session variables and
        // open transactions belong to a connection. They are opened with the clock stopped, so the
        // replay is not charged for connecting.
        for (const Sent& s : sent)
            if (!connections.count(s.thread)) connections[s.thread] = bench::clientConnection("payemp");
        state.ResumeTiming();
        // Statements go out one after another in the recorded order, each waiting for its answer,
        // even where they belong to different connections.
        for (const Sent& s : sent) {
            MYSQL* c = connections[s.thread];
            if (s.command == "Init DB") {
                mysql_select_db(c, s.text.c_str());
                continue;
            }
            mysql_real_query(c, s.text.data(), s.text.size());
            // Null for a statement that returns no rows. Where there are rows they are all
            // fetched, and the result must be freed before the connection can take its next
            // statement.
            if (MYSQL_RES* res = mysql_store_result(c)) {
                while (mysql_fetch_row(res)) {
                }
                mysql_free_result(res);
            }
        }
        // Closing is left out of the timing, as opening was. The next iteration builds a new map
        // of connections.
        state.PauseTiming();
        for (auto& [thread, c] : connections)
            mysql_close(c);
        state.ResumeTiming();
    }
    mysql_close(m);
}

} // namespace

// Pairs: 1,000 workers against 100, then the replay against the update of 1,000.
BENCHMARK(UpdateOf100Workers)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(UpdateOf1000Workers)->Unit(benchmark::kMillisecond)->Iterations(3);
// A fixed number of iterations means no trial runs to find one. Each trial would call the function
// again and record a whole update anew.
BENCHMARK(ReplayOfItsStatements)->Unit(benchmark::kMillisecond)->Iterations(3);
// Registered a second time so that it runs right after the replay it is compared with. The name of
// its own keeps the two results apart in the report.
BENCHMARK(UpdateOf1000Workers)
    ->Name("UpdateOf1000Workers/again")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
