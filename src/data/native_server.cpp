// The native server connection. Its address, user, password and port come from MYSQL.MEM, which
// holds them scrambled and is readable by its owner only, or else from the first data source;
// MYSQL.CHK marks that a connection once succeeded.
#include "data/native_server.h"

#include "core/core.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/dictionary.h"
#include "data/mysql_table.h"
#include "data/settings.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/xbase/mem_file.h"
#include "script/upcalls.h"

namespace data {

using namespace xb;

namespace {

constexpr std::string_view memFile = "MYSQL.MEM";
constexpr std::string_view checkFile = "MYSQL.CHK";

// The names are kept trimmed and in upper case, the form in which openDatabase and addDatabase
// compare them.
struct NativeState {
    Array databases; // {NAME, database object}
};
NativeState& state() {
    return runtimeState<NativeState>();
}

// Has to follow each change to the list, since other code, such as the MYSQLCHKCONN script call,
// reads aDataBase and not this state.
void publishList() {
    aDataBase.setValue(Value(state().databases));
}

// A text longer than width is not cut. Code that uses a padded setting trims it again, as
// mysqlStart does.
Text padded(const Text& text, std::size_t width) {
    Text t = text.trimmed();
    while (t.size() < width)
        t += " ";
    return t;
}

Value now() {
    return core::upcall::callByName("SECONDS", {});
}

sql::TMSConnect* serverConnection() {
    return sql::connectionOf(oMySqlCon.value());
}

// The connection is closed while the settings still refer to it. Both are then cleared, since
// mysqlStart puts the same object in both.
void dropServer() {
    if (sql::TMSConnect* c = serverConnection()) c->Close();
    oMySqlCon.setValue(Value());
    oMySql.setValue(Value());
}

// Called by mysqlStart right after it creates a database: removes that database's own marker, such
// as "SALES.chk" for "SALES ", and the common one.
void eraseMarkers(const Text& database) {
    host::removeFile((database.trimmed() + ".chk").view());
    host::removeFile("REZUZ32.CHK");
}

// A file that cannot be opened gives an empty text, and one whose size is unknown is read as zero
// bytes.
Text readWhole(std::string_view path) {
    host::IoResult result;
    host::File file = host::File::open(path, host::Access::Read, host::Share::DenyNone, &result);
    if (!result) return Text();
    return Text(file.readAt(0, static_cast<std::size_t>(file.size().value_or(0))));
}

// NIL, zero, negative numbers and texts without a leading number all give 3306, while " 3307 "
// gives 3307.
long long portNumber(const Value& v) {
    long long port = v.isNumber() ? static_cast<long long>(v.number()) : 0;
    if (v.isText()) port = std::atoll(v.text().trimmed().str().c_str());
    return port <= 0 ? 3306 : port;
}

} // namespace

// RESTOREMYSQLMEM: the saved server settings into oVx; without the file, the server, user,
// password and port of the first data source. Whether any settings were found.
bool restoreMysqlMem() {
    // When the file exists it alone decides: if it cannot be decoded the result is false, with no
    // fallback to the data source.
    if (host::fileExists(memFile)) {
        auto variables = decodeMemFile(readWhole(memFile).view());
        if (!variables) return false;
        // Stays NIL when the file has no _MYSQLPORT, and portNumber then supplies 3306.
        Value port;
        for (const SavedVariable& v : *variables) {
            const Text name = v.name.upper();
            // A lambda, so that only the variables recognised below are unscrambled. The port is
            // saved as a plain number and does not pass through it.
            auto plain = [&] { return padded(script::upcall::scramble(textOf(v.value), false), 40); };
            if (name == "_MYCIP")
                cIp.setValue(Value(plain()));
            else if (name == "_MYCPASS")
                cPass.setValue(Value(plain()));
            else if (name == "_MYCLOGING")
                cLogin.setValue(Value(plain()));
            else if (name == "_MYSQLDATE")
                core::cSqlDate.setValue(Value(plain().upper()));
            else if (name == "_MYSQLPORT")
                port = v.value;
        }
        core::nPort.setValue(Value(portNumber(port)));
        return true;
    }
    Array sources = core::dataSources();
    if (sources.size() == 0 || !sources[0].isArray()) return false;
    // Elements up to index 9 are read, so the row needs at least ten: user at 1, password at 2,
    // server at 5, port at 9.
    Array first = sources[0].array();
    Text server = textOf(first[5]);
    // The whole server text is replaced as soon as it contains the word, in either case, so
    // anything written around it is lost.
    if (server.upper().find("LOCALHOST") != Text::npos) server = "127.0.0.1";
    cIp.setValue(Value(padded(server, 40)));
    cLogin.setValue(Value(padded(textOf(first[1]), 30)));
    cPass.setValue(Value(padded(textOf(first[2]), 30)));
    core::nPort.setValue(Value(portNumber(first[9])));
    return true;
}

// The server settings into MYSQL.MEM, the texts scrambled, readable by its owner only.
bool saveMysqlMem() {
    // The settings are held padded with blanks, so they are trimmed before scrambling;
    // restoreMysqlMem pads them again.
    auto scrambled = [](const Value& v) {
        return Value(script::upcall::scramble(textOf(v).trimmed(), true));
    };
    // restoreMysqlMem looks these names up literally, so a name changed here must change there as
    // well.
    std::vector<SavedVariable> variables{{Text("_MYCIP"), scrambled(cIp.value())},
                                         {Text("_MYCPASS"), scrambled(cPass.value())},
                                         {Text("_MYCLOGING"), scrambled(cLogin.value())},
                                         {Text("_MYSQLDATE"), scrambled(core::cSqlDate.value())},
                                         {Text("_MYSQLPORT"), Value(portNumber(core::nPort.value()))}};
    auto bytes = encodeMemFile(variables);
    // When encoding fails the && stops before the write, and an existing file keeps its contents.
    return bytes && host::replaceFile(memFile, *bytes, true) == 0;
}

// Reuses the present connection if it is alive or can be revived; otherwise drops it and builds a
// new one from the settings.
bool mysqlStart(bool autoError) {
    if (sql::TMSConnect* c = serverConnection()) {
        c->SetAutoError(autoError);
        // The reconnect comes before lConnected is asked, so a connection it revives is kept,
        // along with the databases that refer to it.
        if (c->GetErrNo() == 2013) c->Reconnect();
        if (c->lConnected()) return true;
        dropServer();
    }
    // The saved settings are read only when no address is in memory, so an address already set
    // takes precedence over MYSQL.MEM.
    if (textOf(cIp.value()).trimmed().empty()) restoreMysqlMem();
    const Text address = textOf(cIp.value()).trimmed();
    if (address.empty()) {
        Value stack = core::upcall::callStack();
        core::upcall::showError("Es necesario indicar DIRECCION IP, function mysqlstart(), clase TMYSQL\r\n" +
                                    textOf(stack),
                                "MYSQLSTART");
        core::upcall::callIfDefined("SALIR");
        return false;
    }
    // The new connection stays local until it has succeeded, so oMySqlCon never holds one that
    // failed to connect.
    Ref<sql::TMSConnect> c = make<sql::TMSConnect>();
    c->SetAutoError(autoError);
    c->nSeconds = now();
    const long long port = portNumber(core::nPort.value());
    // No database is named, because the configured ones may not exist until the checks below
    // create them. The default port is passed as 0.
    c->Connect(address, textOf(cLogin.value()).trimmed(), textOf(cPass.value()).trimmed(), Text(),
               port == 3306 ? 0 : port);
    if (!c->lConnected()) {
        c->Close();
        core::upcall::showError("No hay conexion con " + address, "MYSQLSTART");
        oMySqlCon.setValue(Value());
        oMySql.setValue(Value());
        return false;
    }
    oMySqlCon.setValue(Value(c));
    oMySql.setValue(Value(c));
    if (!host::fileExists(checkFile)) host::replaceFile(checkFile, "MySQL Levantado\r\n");

    const Text config = textOf(core::cDsnConfig.value()).trimmed();
    if (!config.empty() && !c->ExistDB(config)) {
        c->CreateDB(config);
        eraseMarkers(config);
    }
    const Text company = textOf(cDsnData.value()).trimmed();
    // Unlike the configuration database, a newly created company database also raises
    // lCrearTablas.
    if (!company.empty() && !c->ExistDB(company)) {
        c->CreateDB(company);
        lCrearTablas.setValue(Value(true));
        eraseMarkers(company);
    }
    return true;
}

// With byTable, name is a table whose database is looked up; without it, name is the database
// itself. NIL means that it could not be opened.
Value openDatabase(Text name, bool byTable, const Value& server, bool select) {
    sql::TMSConnect* c = sql::connectionOf(server);
    if (!c) {
        // Automatic errors are on unless lMySqlError is a logical false; a NIL setting counts as
        // on.
        if (!mysqlStart(!lMySqlError.value().isLogical() || lMySqlError.value().logical())) return Value();
        c = serverConnection();
    }
    lViewArrayMdi.setValue(Value(false));
    if (byTable) {
        // The table's dictionary row names its data source: asked without GETDSN's own box and
        // script, so that a table outside the dictionary is reported once, here.
        std::optional<Array> row = tableRow(name);
        if (!row) row = viewRow(name.trimmed().upper());
        if (!row) {
            core::upcall::showError("Tabla no Existe " + name, "MyOpenDataBase");
            return Value();
        }
        const Text dsn = resolveDataSource(textOf(row->at1(tabDsn)));
        // A table without a data source of its own belongs to the company's database.
        name = dsn.empty() ? textOf(cDsnData.value()) : dsn;
    }
    name = name.trimmed().upper();
    Array& list = state().databases;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Array entry = list[i].array();
        if (textOf(entry[0]) != name) continue;
        auto* db = dynamic_cast<TMSDataBase*>(entry[1].object());
        if (!db) continue;
        // An entry that MYCLOSEDATABASE closed but kept is opened again on the server's connection,
        // and so is one left on a connection that MYSQLSTART has since replaced: every database
        // shares the one server connection, which MYSQLCLOSEDATABASE closes.
        const bool stale = db->connect() != c && c == serverConnection();
        if (!db->lOpen() || !db->connect() || stale) {
            // The same object is opened again, so code that already holds this database goes on
            // with a working one.
            db->New(Value(c), name, select);
            if (!db->lOpen()) return Value();
        }
        // Reconnecting comes before Select because a new server session has no current database.
        if (sql::TMSConnect* own = db->connect(); own && !own->lConnected()) own->Reconnect();
        db->Select();
        db->nSeconds = now();
        db->nTimeMax = 18000;
        return entry[1];
    }
    // Means new to this list, not to the server: it is raised even when the database already
    // exists there.
    lNewDB.setValue(Value(true));
    if (!c->ExistDB(name)) c->CreateDB(name);
    Ref<TMSDataBase> db = make<TMSDataBase>();
    db->New(Value(c), name, select);
    // A database that did not open is not listed, so the next call tries from the beginning.
    if (!db->lOpen()) return Value();
    db->Select();
    db->nSeconds = now();
    list.append(Value(Array{Value(name), Value(db)}));
    publishList();
    return Value(db);
}

// The first entry whose name begins with the given text is closed, so "SALES" also finds "SALES2";
// openDatabase, by contrast, wants the exact name.
bool closeDatabase(Text name, bool remove) {
    name = name.trimmed().upper();
    Array& list = state().databases;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Array entry = list[i].array();
        if (!textOf(entry[0]).startsWith(name.view())) continue;
        if (auto* db = dynamic_cast<TMSDataBase*>(entry[1].object())) db->Close();
        // Without remove the closed entry stays listed, and openDatabase opens it again on demand.
        // Erasing shifts the later entries, which does no harm as the loop ends here.
        if (remove) list.items().erase(list.items().begin() + static_cast<std::ptrdiff_t>(i));
        publishList();
        return true;
    }
    return false;
}

// Queries are freed before the databases they read from. The server connection itself stays open.
void closeAllDatabases() {
    closeAllQueries();
    Array& list = state().databases;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto* db = dynamic_cast<TMSDataBase*>(list[i].array()[1].object())) db->Close();
    list.clear();
    publishList();
}

// Returns the list in each case; a value that is not a database, or a name already listed, leaves
// it unchanged.
Array addDatabase(Value database) {
    auto* db = dynamic_cast<TMSDataBase*>(database.deref().object());
    Array& list = state().databases;
    if (!db) return list;
    const Text name = db->cName().trimmed().upper();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (textOf(list[i].array()[0]) == name) return list;
    list.append(Value(Array{Value(name), database.deref()}));
    publishList();
    return list;
}

void bindNativeServer(Runtime& rt) {
    rt.function("MYSQLSTART", &mysqlStart, defaults(true));
    rt.function("RESTOREMYSQLMEM", &restoreMysqlMem);
    rt.function("MYOPENDATABASE", &openDatabase, defaults("", true, Value(), false));
    rt.function("MYCLOSEDATABASE", &closeDatabase, defaults(true));
    rt.function("MYSQLCLOSEALL", &closeAllDatabases);
    rt.function("MYSQLCLOSEDATABASE", [] {
        // The databases are closed first because they use the connection that dropServer then
        // closes.
        closeAllDatabases();
        dropServer();
    });
    rt.function("MYGETDATABASES", [] { return state().databases; });
    rt.function("MYADD_DATABASE", &addDatabase);
}

} // namespace data
