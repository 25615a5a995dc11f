// The connection check of start-up: the configuration data source with its tables and markers,
// the data dictionary, the company name, the company data source and the further data sources.
// Long steps serve pending messages, so the start dialog paints between them.
#include "core/date_arguments.h"
#include "core/settings_file.h"
#include "core/upcalls.h"
#include "data/server_setup.h"
#include "data/settings.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "shell/start/start_parts.h"
#include "shell/start_up.h"

namespace shell::start {

using namespace xb;

namespace {

long long rgb(int r, int g, int b) {
    return r + g * 256LL + b * 65536LL;
}

bool native() {
    return textOf(member("cTypeBD")).trimmed().upper() == "MYSQL" && isTrue(member("lNativo"));
}

Text connectingTo(const Text& dataSource, const char* after) {
    return message("Conectando con ", 134) + (native() ? Text("DB:") : Text("Dsn: ")) + dataSource + after;
}

Value open(const Text& dataSource) {
    return core::upcall::callByName("OPENODBC", {Value(dataSource)});
}

bool opened(const Value& connection) {
    if (!connection.isObject()) return false;
    Value success = connection.object()->get(runtime().symbol("lSuccess"));
    return !success.isLogical() || success.logical();
}

// The tables of a connection, upper-cased.
std::vector<Text> tablesOf(const Value& connection) {
    std::vector<Text> out;
    if (!opened(connection)) return out;
    Value tables = runtime().send(connection, "GetTables");
    if (!tables.isArray()) return out;
    for (const Value& t : tables.array().items()) {
        const Value& name = t.isArray() && t.array().size() > 0 ? t.array()[0] : t;
        if (name.isText()) out.push_back(name.text().trimmed().upper());
    }
    return out;
}

bool holds(const std::vector<Text>& tables, const char* table) {
    for (const Text& t : tables)
        if (t == table) return true;
    return false;
}

void waitCursorAndMessages() {
    core::upcall::servePendingMessages();
    kit::showWaitCursor();
}

// The captions of the menu groups and the bitmaps of the standard buttons.
void captionsAndButtons() {
    const struct {
        const char* name;
        const char* spanish;
        int number;
    } captions[] = {{"cMenu01", "M&acros", 138},    {"cMenu02", "A&plicaciones", 139},
                    {"cMenu03", "F&ifcheros", 140}, {"cMenu04", "T&ransacciones", 141},
                    {"cMenu05", "I&nformes", 142},  {"cMenu06", "P&rocesos", 143},
                    {"cMenu07", "O&tros", 144},     {"cMenu08", "Ventana", 145},
                    {"cMenu09", "Ayuda", 146},      {"cMenu10", "S&alir", 132}};
    for (const auto& c : captions)
        assign(c.name, Value(message(c.spanish, c.number)));
    // New, Open, Save, Run, Close, Print, Cut, Paste, Undo, Copy, Select, Pack and Compile.
    const struct {
        const char* name;
        const char* file;
    } buttons[] = {{"Btn_New", "BITMAPS\\NEW.BMP"},        {"Btn_Open", "BITMAPS\\EDIT.BMP"},
                   {"Btn_Save", "BITMAPS\\SAVE.BMP"},      {"Btn_Run", "BITMAPS\\RUN.BMP"},
                   {"Btn_Close", "BITMAPS\\SHUTDOWN.BMP"}, {"Btn_Print", "BITMAPS\\PRINTER.BMP"},
                   {"Btn_Cut", "BITMAPS\\CUT.BMP"},        {"Btn_Paste", "BITMAPS\\PASTE.BMP"},
                   {"Btn_Undo", "BITMAPS\\UNDOE.BMP"},     {"Btn_Copy", "BITMAPS\\COPY.BMP"},
                   {"Btn_Select", "BITMAPS\\SELECT.BMP"},  {"Btn_Pack", "BITMAPS\\DEPURAR.BMP"},
                   {"Btn_Compile", "BITMAPS\\COMPILE.BMP"}};
    for (const auto& b : buttons)
        assign(b.name, Value(b.file));
}

void barAndEntryLooks() {
    assign("nBar_nWidth", Value(36LL));
    assign("nBar_nHight", Value(36LL));
    assign("GET_nClrText", Value(0LL));
    assign("GET_nClrPane", Value(rgb(243, 250, 200)));
}

// The bitmap and list folders again, from the program folder's settings file. An absent LBXPATH
// keeps the folder start-up gave.
void foldersAgain() {
    const Text file = textOf(member("cPathExe")) + "BRIVANT.INI";
    auto read = [&](const char* key) {
        Value v = core::upcall::callByName("GETINI", {Value(file), Value(key)});
        return v.isText() ? v.text().trimmed() : Text();
    };
    assign("cPathBitmaps", Value(read("BMPPATH")));
    if (Text lists = read("LBXPATH"); !lists.empty()) assign("cPathLbx", Value(lists));
}

[[noreturn]] void unreachable(const Text& dataSource, const Text& detail) {
    core::upcall::showError(message("No fué posible acceder al DSN: ", 122) + dataSource +
                                (detail.empty() ? Text() : "\r\n" + detail),
                            textOf(member("cAplica")));
    salir(false);
    throw Quit(runtime().exitCode); // salir does not return without asking; this keeps it so
}

// The configuration data source: connected, made on MSSQL, restored when it has no tables.
Value configuration(const Text& dataSource) {
    Value connection = open(dataSource);
    if (opened(connection) && textOf(member("cTypeBD")).trimmed().upper() == "MSSQL")
        core::upcall::callByName("MS_CREATEDATABASE", {Value(dataSource)});
    const Text error = textOf(member("cMsgOdbc")).trimmed();
    if (!opened(connection) || !error.empty()) unreachable(dataSource, error);
    if (tablesOf(connection).empty()) {
        assign("lCreateConfig", Value(true));
        eraseMarker(dataSource);
        if (isTrue(script("MYSQLRESTORECONFIG"))) {
            assign("lChekBD", Value(false));
            assign("lCreateConfig", Value(false));
        }
    }
    return connection;
}

// The configuration marker says the database was checked: it is written only for a database
// that has tables.
void markConfiguration(const Text& dataSource, const Value& connection, const Text& text) {
    if (!tablesOf(connection).empty()) writeMarker(dataSource, text);
}

// The configuration's own tables, imported or reinstalled when VXCONFIG is missing.
void configurationTables(const Text& dataSource, const Value& connection) {
    std::vector<Text> tables = tablesOf(connection);
    if (!isTrue(member("lChekBD")) && !markerExists(dataSource) && !holds(tables, "VXTABLAS"))
        assign("lChekBD", Value(true));
    if (textOf(member("cDsnData")).trimmed().upper() == textOf(member("cDsnDicc")).trimmed().upper()) {
        script("VXCREADBDICC", {member("oSay"), member("oMeter")});
        script("VXCREADBCNF", {member("oSay"), member("oMeter")});
    }
    if (holds(tables, "VXCONFIG")) return;
    assign("lChekBD", Value(true));
    if (holds(tables, "VXTABLAS")) {
        script("REINSTALL", {member("oMeter"), member("oSay")});
    } else {
        sendIf(member("oMeter"), "SetTotal", {Value(0LL)});
        sendIf(member("oMeter"), "Show");
    }
    script("IMPORTVXTABLAS");
    core::upcall::callByName("VP", {Value("lCreate"), Value(false)});
    markConfiguration(dataSource, connection, checkedText());
}

void loadDictionary() {
    assign("lLoadTablas", Value(true));
    script("VXINICHKTABLES");
    callIfDefined("LOADTABLAS", {Value(true)}, Value());
    assign("lLoadTablas", Value(false));
}

// The working year and the company's name from VXCONFIG.
void companyName(const Value& connection) {
    const int year = core::ymd(core::today()).year;
    assign("dFechaIni", Value(Date::fromYmd(year, 1, 1)));
    assign("dFechaFin", Value(Date::fromYmd(year, 12, 31)));
    if (holds(tablesOf(connection), "VXCONFIG")) {
        Value rows = core::upcall::callByName("OPENTABLE", {Value("SELECT * FROM VXCONFIG")});
        if (rows.isObject()) {
            Value name = sendIf(rows, "FieldGet", {Value("CON_EMPRES")});
            if (name.isText()) assign("cEmpresa", Value(name.text().trimmed()));
            runtime().send(rows, "End");
        }
    }
    sendIf(member("oFrameVx"), "SetText", {member("cVxSys")});
}

// The data sources after the configuration: checked while the checks are on, connected when
// their marker is missing.
void furtherDataSources(const Array& sources) {
    for (std::size_t i = 1; i < sources.size(); ++i) {
        const Text name = textOf(sources[i].array()[0]).trimmed();
        auto check = [&] {
            if (isTrue(member("lChekBD"))) script("DsnCheckTable", {Value(name)});
        };
        if (isTrue(member("lChekBD"))) {
            check();
            writeMarker(name, checkedText());
        }
        if (markerExists(name)) continue;
        assign("lStart", Value(true));
        progress(connectingTo(name, ""));
        if (!opened(open(name))) {
            core::upcall::showError(message("No fué posible acceder al DSN: ", 135) + name,
                                    message("Se ejecutará Revisión de Dsn", 123));
            salir(false);
        }
        check();
    }
}

// A local server after a first connection of a data source: the connections are made again.
void reconnectLocalServer() {
    if (textOf(data::cIp.value()).trimmed().upper() != "LOCALHOST" || !isTrue(member("lStart"))) return;
    progress(message("Reiniciando RDBMS, Por Favor Espere", 104));
    callIfDefined("CLOSEALLDSN", {}, Value());
    callIfDefined("MYSQLCLOSEALL", {}, Value());
    Value server = member("oMySqlCon");
    sendIf(server, "End");
    assign("oMySqlCon", Value());
    core::upcall::servePendingMessages();
    callIfDefined("MYSQLCONECT", {}, Value());
}

} // namespace

bool checkConnections(const Text&) {
    callIfDefined("LOADDSN", {}, Value());
    waitCursorAndMessages();
    script("INSTALL_UNZIP");
    core::upcall::callByName("VP", {Value("SCRPROGRAM"), Value(Text())});
    assign("cSys", member("cVxSys"));
    assign("cModulo", Value("01"));
    assign("cBitmaps", Value("BITMAPS\\"));
    assign("lSeguir", Value(false));
    captionsAndButtons();
    foldersAgain();
    barAndEntryLooks();
    assign("nSayClrPanel", Value(16711680LL));
    assign("nSayClrTextL", Value(16777215LL));

    Array sources = callIfDefined("LOADDSN", {}, Value(Array{})).array();
    for (const char* flag : {"lCreateConfig", "lCreateData", "lLoadTablas"})
        assign(flag, Value(false));
    const Text config = textOf(member("cDsnConfig")).trimmed();
    progress(connectingTo(config, ","));
    Value connection = configuration(config);
    assign("cMsgOdbc", Value(Text()));
    assign("cSqlDate", Value(textOf(member("cSqlDate")).trimmed().upper()));
    data::settleSqlDate();
    configurationTables(config, connection);
    loadDictionary();
    companyName(connection);

    const Text company = textOf(member("cDsnData")).trimmed();
    Value data = open(company);
    if (opened(data) && tablesOf(data).empty()) script("MYSQLRESTOREBDMLT");
    furtherDataSources(sources);
    reconnectLocalServer();

    core::upcall::callByName("VP", {Value("XP.nAlto"), Value(9LL)});
    core::upcall::callByName("VP", {Value("XP"), Value(true)});
    barAndEntryLooks();
    progress(message("Cargando, Por Favor Espere.... ", 100));
    kit::showWaitCursor();
    if (isTrue(member("lStart")) && textOf(member("cTypeBD")).trimmed().upper() == "MSSQL")
        callIfDefined("CLOSEALLDSN", {}, Value());
    if (!markerExists(config)) {
        callIfDefined("LOADTABLAS", {}, Value());
        if (tablesOf(open(config)).empty())
            core::upcall::showError(message("No hay tablas definidas para ", 126) + config +
                                        " en DATADBF\\VXTABLAS.DBF",
                                    textOf(member("cAplica")));
    } else {
        script("VXINICHKTABLES");
    }
    markConfiguration(config, open(config), checkedText());
    return true;
}

} // namespace shell::start
