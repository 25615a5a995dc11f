// Registering data sources with the ODBC driver manager. What Windows keeps in the registry and in
// its ODBC.INI file goes to the user's ODBC data-source file (the file ODBCINI names, else
// .odbc.ini in the home folder), where the driver manager finds it. Drivers themselves are
// installed and registered by the system's packages: a registration names a driver that the
// driver manager knows, or a driver file that exists, and fails when there is neither.
//
// No password is written: a registered data source keeps the server, user and port, and the
// password travels only in the connection text (OPENODBC takes the saved one).
#include "core/core.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/server_setup.h"
#include "data/settings.h"
#include "platform/host/environment.h"
#include "platform/host/path.h"
#include "platform/sql/odbc.h"

namespace data {

using namespace xb;

namespace {

// The positions of a registration request {name, user, password, server, database, driver file,
// description, port, driver display name}.
enum Request : std::size_t {
    rName,
    rUser,
    rPassword,
    rServer,
    rDatabase,
    rDriver,
    rDescription,
    rPort,
    rLabel
};
// The positions in a data-source entry.
enum EntryField : std::size_t {
    eName = 0,
    eUser = 1,
    eType = 3,
    eServer = 5,
    eDatabase = 6,
    eDriver = 7,
    eDescription = 8,
    ePort = 9,
    eLabel = 10
};

Text field(const Array& a, std::size_t at) {
    return at < a.size() ? textOf(a[at]).trimmed() : Text();
}

Text portText(const Value& port) {
    if (port.isNumber()) return Text(std::to_string(static_cast<long long>(port.number())));
    return textOf(port).trimmed();
}

bool writeKey(const Text& file, const Text& section, const Text& key, const Text& value) {
    const Value written =
        core::upcall::callByName("WRITEPPROSTRING", {Value(section), Value(key), Value(value), Value(file)});
    return written.isLogical() && written.logical();
}

bool removeSection(const Text& file, const Text& section) {
    const Value done =
        core::upcall::callByName("WRITEPPROSTRING", {Value(section), Value(), Value(), Value(file)});
    return done.isLogical() && done.logical();
}

bool sameName(const Text& a, const Text& b) {
    return a.trimmed().upper() == b.trimmed().upper();
}

Array firstEntry() {
    Array list = core::dataSources();
    return list.size() && list[0].isArray() ? list[0].array() : Array{};
}

Text dataSourceFile() {
    const Text file = textOf(core::cFileOdbc.value()).trimmed();
    return file.empty() ? Text("VX\\ODBC.INI") : file;
}

} // namespace

Text userOdbcFile() {
    if (auto named = host::environmentVariable("ODBCINI"); named && !named->empty()) return Text(*named);
    const auto home = host::environmentVariable("HOME");
    return Text(home.value_or(".")) + "/.odbc.ini";
}

// The driver a registration names: the driver manager's driver of that display name, else one
// named like the driver file, else the driver file itself when it exists; empty when none is here.
Text installedDriver(const Text& file, const Text& label) {
    const std::vector<Text> known = sql::OdbcEnvironment().drivers();
    for (const Text& candidate : {label, file})
        for (const Text& name : known)
            if (!candidate.empty() && sameName(name, candidate)) return name;
    if (!file.empty() && host::fileExists(file.view())) return file;
    return Text();
}

// PUTODBCINI(cDsn, cLabel, cDriver, cDriverName): the data source among the 32-bit ones of the
// user's file with its driver, and the server settings into every section of the data-source
// file. Whether every line was written.
bool putOdbcIni(Text dsn, const Text& label, const Text& driver, const Value& driverName) {
    (void)driverName; // drivers are registered by the system's packages
    dsn = dsn.trimmed();
    const Text user = userOdbcFile();
    bool ok = !dsn.empty() && writeKey(user, "ODBC 32 bit Data Sources", dsn, label.trimmed()) &&
              writeKey(user, dsn, "Driver32", driver.trimmed());
    const Text file = dataSourceFile();
    const Value fresh = core::upcall::callByName("LOADDSN", {Value(file), Value(true)});
    if (!fresh.isArray()) return false;
    for (const Value& v : fresh.array()) {
        if (!v.isArray()) continue;
        const Text section = field(v.array(), eName);
        ok = writeKey(file, section, "SERVER", textOf(cIp.value()).trimmed()) && ok;
        ok = writeKey(file, section, "USER", textOf(cLogin.value()).trimmed()) && ok;
        ok = writeKey(file, section, "SQLDATE", textOf(core::cSqlDate.value()).trimmed()) && ok;
    }
    core::upcall::callByName("LOADDSN", {Value(file), Value(true)});
    return ok;
}

// MYCREATEDSN(aDsn): registers one data source; true without doing anything when oVx:lCreaDsn is
// off; false when the driver is not installed or the file could not be written.
bool myCreateDsn(const Array& request) {
    const Value on = lCreaDsn.value();
    if (!(on.isLogical() && on.logical())) return true;
    const Text name = field(request, rName);
    if (name.empty()) return false;
    const Text driverFile = field(request, rDriver), label = field(request, rLabel);
    const Text driver = installedDriver(driverFile, label);
    if (driver.empty()) {
        core::upcall::showError("Driver ODBC no Instalado: " + (label.empty() ? driverFile : label),
                                "MYCREATEDSN");
        return false;
    }
    const Text file = userOdbcFile();
    removeSection(file, name);
    const Text database = field(request, rDatabase).empty() ? name : field(request, rDatabase);
    bool ok = true;
    auto put = [&](const char* key, const Text& value) { ok = writeKey(file, name, key, value) && ok; };
    if (driverFile.find('5') != Text::npos) {
        put("DATABASE", database);
        put("DESCRIPTION", field(request, rDescription));
        put("Driver", driver);
        put("UID", field(request, rUser));
        put("SERVER", field(request, rServer));
    } else {
        put("Database", database);
        put("Description", field(request, rDescription));
        put("Driver", driver);
        put("User", field(request, rUser));
        put("Server", field(request, rServer));
        put("Port", portText(request.size() > rPort ? request[rPort] : Value()));
        put("Stmt", "");
        put("Option", "3");
    }
    // Our connections speak latin1: the lengths of the texts drive padding, cutting and keys.
    const Text engine = textOf(core::cTypeBD.value()).trimmed().upper();
    if (engine.empty() || engine == "MYSQL") put("CHARSET", "latin1");
    ok = writeKey(file, "ODBC Data Sources", name, label) && ok;
    const Array first = firstEntry();
    ok = putOdbcIni(name, field(first, eLabel), field(first, eDriver), Value()) && ok;
    host::removeFile("rezuz32.chk");
    return ok;
}

// MYCREADSN(cServer, cUser, cPass, aList, cOnly): every entry (or the one named cOnly) on the
// server, registered with the given user. Whether every registration was written.
bool myCreaDsn(const Text& server, const Text& user, const Text& password, Value list, const Value& only) {
    const bool ownList = !list.deref().isArray();
    Array entries = ownList ? core::dataSources() : list.deref().array();
    const Text wanted = only.isText() ? only.text().trimmed().upper() : Text();
    bool ok = true;
    for (const Value& v : entries) {
        if (!v.isArray() || v.array().size() <= eLabel) continue;
        Array entry = v.array();
        entry[eServer] = Value(server);
        if (!wanted.empty() && field(entry, eName).upper() != wanted) continue;
        ok = myCreateDsn(Array{entry[eName], Value(user), Value(password), Value(server), entry[eDatabase],
                               entry[eDriver], entry[eDescription], entry[ePort], entry[eLabel]}) &&
             ok;
    }
    if (ownList) core::setDataSources(entries);
    return ok;
}

void bindOdbcRegistration(Runtime& rt) {
    rt.function("PUTODBCINI", &putOdbcIni);
    rt.function("MYCREATEDSN", &myCreateDsn);
    rt.function("MYCREADSN", &myCreaDsn);
}

} // namespace data
