// The company that the database calls reach: a configuration database and a data database of the
// part's own on the tests' private server, made as the forms' cases make theirs and opened natively
// as the program opens them after the login.
#include "shell/start_up.h"
#include "sweep.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace sweep {

namespace {

using xb::Value;

// Reads the first line only and trims what an editor may leave at its end: "3307 \r" gives "3307".
// A file that cannot be opened gives an empty string, not an error.
std::string serverValue(const std::string& folder, const char* name) {
    std::ifstream in(folder + "/" + name);
    std::string value;
    std::getline(in, value);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
        value.pop_back();
    return value;
}

// The arguments are taken by value so that a braced list at the call becomes a named vector, which
// lives until the send has returned.
Value send(xb::Runtime& rt, const Value& object, const char* message, std::vector<Value> args = {}) {
    return rt.send(object, message, xb::Args(args));
}

Value text(const std::string& s) {
    return Value(xb::Text(s));
}

} // namespace

bool openCompany(xb::Runtime& rt, const std::string& server, std::size_t part) {
    const std::string password = serverValue(server, "password"), port = serverValue(server, "port"),
                      user = serverValue(server, "user");
    // `part` counts from 0 and the names from 1: part 0 gets swcfg1 and swemp1. Names of its own
    // keep one part from dropping the databases of another that runs on the same server.
    const std::string config = "swcfg" + std::to_string(part + 1), data = "swemp" + std::to_string(part + 1);
    Value caught;
    const bool made = xb::quietly(
        [&] {
            Value kit = rt.call("TMSCONNECT", {});
            send(rt, kit, "New");
            send(rt, kit, "SetAutoError", {Value(false)});
            send(rt, kit, "Connect",
                 {text("127.0.0.1"), text("brivant"), text(password), text(""), Value(std::stoll(port))});
            // The order matters: both databases are dropped before they are made, so a second
            // call, after a call that ended the program or in the next child, starts again from
            // the same rows. The doubled quote in O''Brien is SQL's way to store O'Brien, a value
            // with a quote in it.
            for (const std::string& statement : {
                     "DROP DATABASE IF EXISTS " + config,
                     "DROP DATABASE IF EXISTS " + data,
                     "CREATE DATABASE " + config,
                     "CREATE DATABASE " + data,
                     "CREATE TABLE " + config +
                         ".VXTABLAS (TAB_NUMERO CHAR(4), TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA "
                         "CHAR(2), TAB_PRIMAR CHAR(40), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(20), TAB_VISTA "
                         "TINYINT)",
                     "INSERT INTO " + config +
                         ".VXTABLAS VALUES ('0010', 'CLIENTES', '<', '01', 'CLI_CODIGO', 'Clientes', "
                         "'Cliente', 0)",
                     "CREATE TABLE " + config +
                         ".VXPROGRA (PRG_CODIGO CHAR(20) PRIMARY KEY, PRG_TEXTO LONGTEXT)",
                     "CREATE TABLE " + data +
                         ".clientes (cli_codigo CHAR(6) PRIMARY KEY, cli_nombre CHAR(20), cli_limite "
                         "DECIMAL(10,2), cli_alta DATE)",
                     "INSERT INTO " + data +
                         ".clientes VALUES ('C001', 'Acme', 100, '2024-03-01'), ('C002', 'O''Brien', 250.5, "
                         "'2024-04-02')",
                 })
                send(rt, kit, "Execute", {text(statement)});
            send(rt, kit, "End");
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before LOADDSN is called. The path is relative: the current folder must
            // already be the installation folder. What the file held before is replaced.
            std::ofstream("VX/ODBC.INI") << "[" << config << "]\r\nSERVER=localhost\r\nUSER=" << user
                                         << "\r\nTYPE=MYSQL\r\nPORT=" << port << "\r\n[" << data
                                         << "]\r\nSERVER=localhost\r\nUSER=" << user
                                         << "\r\nTYPE=MYSQL\r\nPORT=" << port << "\r\n\r\n";
            shell::assign("cDsnConfig", text(config));
            shell::assign("cDsnData", text(data));
            rt.call("LOADDSN", {});
            shell::assign("cTypeBD", text("MYSQL"));
            std::vector<Value> automatic{Value(true)};
            rt.call("MYSQLINI", xb::Args(automatic));
            // The file written above carries no password; it is handed over here instead.
            shell::assign("cPass", text(password));
            shell::assign("cDsnDicc", text(config));
        },
        &caught);
    // Failure does not stop the sweep: the child runs its steps all the same, and with false it
    // does not try to open the company again after a QUIT.
    if (!made) std::fprintf(stderr, "the company could not be opened: the database calls run without it\n");
    return made;
}

} // namespace sweep
