// The data dictionary in memory. LOADTABLAS reads the table list (VXTABLAS), the active views
// (VXVISTAS) and the links (VXLINK) from the dictionary data source once per process or company
// switch; the lookups (GETDSN, GETODBC, GETLINKS ...) search those lists. Five built-in rows
// always start the table list, so the dictionary can read itself.
#include "data/dictionary.h"

#include "core/call_stack.h"
#include "core/conversions.h"
#include "core/core.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/connection_rows.h"
#include "data/engine_literals.h"
#include "data/settings.h"
#include "data/values.h"
#include "platform/host/path.h"
#include "platform/xbase/macro.h"
#include "script/runner.h"

#include <string>
#include <utility>

namespace data {

using namespace xb;

namespace {

// Builds the table, view and link lists on first use and answers by-name lookups from them.
// tableList() starts loadTables when the list is empty; loadTables assembles a local list, puts it
// in the shared Dictionary state and publishes it to scripts as aTablas, with the views in
// aVistas. A lookup then goes from a name to a row, from the row's source text through
// resolveDataSource to a real source, and from there to a connection. Code that reads the views or
// links directly must call tableList() first, since neither of those triggers a load.
struct Dictionary {
    bool loading = false; // a lookup made while the lists load finds them empty
    Array tables;
    Array links; // {"SOURCE.DEST", source fields, dependent fields, LNK_UPDATE or NIL, NIL}
    Array kept;  // rows made at run time (temporary tables), put back after every reload
};
Dictionary& dictionary() {
    return runtimeState<Dictionary>();
}

Setting<Value> aVistas{"aVistas"};
Setting<Value> aFields2{"aFields2"};
// A number below 6 makes the configuration source serve as the dictionary source too, see
// dictionaryDataSource.
Setting<Value> nVersion{"nVersion"};

bool nativeInstallation() {
    return textOf(core::cTypeBD.value()).trimmed().upper() == "MYSQL" && isTrue(lNativo.value(), true);
}

// Publishes a value under a name known only at run time. The std::string gives c_str() a
// terminated name that lives until the value is set.
void setMember(const Text& name, const Value& value) {
    const std::string member(name.view());
    Setting<Value>(member.c_str()).setValue(value);
}

// Uses cDsnData when it is filled; otherwise takes the first item of the second configured source
// and stores it in cDsnData, so later calls skip the search. The answer is empty when there is
// neither.
Text companyDataSource() {
    Text company = textOf(cDsnData.value()).trimmed();
    if (company.empty()) {
        Array sources = core::dataSources();
        if (sources.size() >= 2 && sources[1].isArray()) {
            company = textOf(sources[1].array().at1(1)).trimmed();
            cDsnData.setValue(Value(company));
        }
    }
    return company;
}

// The eleven positions are what the tab... constants index, and readViews builds its rows in the
// same order, so a change here must be made there as well. The description carries one trailing
// blank, which tableDescription trims off again.
Array tableEntry(const Text& number, const Text& name, const Text& dsn, const Text& application,
                 const Text& primary, const Text& description, const Text& singular, bool config) {
    return Array{Value(number),
                 Value(name),
                 Value(dsn),
                 Value(application),
                 Value(primary),
                 Value(),
                 Value(description + " "),
                 Value(singular),
                 Value(),
                 Value(config),
                 Value()};
}

// These rows start with the config flag on, so loadTables does not work it out again and
// setDsnTable leaves their source alone when the company changes.
void addBuiltInRows(Array& list) {
    const Text dicc = dictionaryDataSource();
    const struct {
        const char *number, *name, *description, *singular;
    } rows[] = {{"0001", "VXTABLAS", "TABLAS", "Tablas"},
                {"0002", "VXCONFIG", "CONFIG", "Config"},
                {"0003", "VXCAMPOS", "CAMPOS", "Campos"},
                {"0004", "VXCAMPOSOP", "CAMPOSOP", "Camposop"},
                {"0005", "VXVISTAS", "VISTAS", "Vistas"}};
    for (const auto& r : rows)
        list.append(Value(tableEntry(r.number, r.name, dicc, "", "", r.description, r.singular, true)));
}

// The server set-up of a native installation: its MYSQL.HRB module, when the installation has
// one, loaded for the functions it brings, then MySqlConect() evaluated (a module never replaces
// the system's own function of that name).
void runServerSetUp() {
    if (host::fileExists("MYSQL.HRB") && core::upcall::defined("VXXHRBLOAD"))
        core::upcall::callByName("VXXHRBLOAD", {Value("MYSQL.HRB"_t)});
    // Evaluated even when there was no module to load. As a macro, the function name is looked up
    // at run time, after the module has had its chance to bring it.
    macroBlock("MySqlConect()")();
}

// The dictionary's connection; on a native installation a refused one gets the server set-up
// once before it is tried again.
Value dictionaryConnection() {
    const Text dicc = dictionaryDataSource();
    Value connection = openDataSource(dicc);
    // Refused means no object at all, or an lSuccess that is logically false. An object whose
    // lSuccess is not a logical value counts as connected.
    auto refused = [](const Value& c) {
        if (!c.isObject()) return true;
        Value ok = c.object()->get(runtime().symbol("lSuccess"));
        return ok.isLogical() && !ok.logical();
    };
    if (refused(connection) && nativeInstallation()) {
        runServerSetUp();
        connection = openDataSource(dicc);
    }
    // Covers a first refusal without native set-up as well as a failed second try. The NIL answer
    // does not stop loadTables: it goes on with the built-in rows.
    if (refused(connection)) {
        core::upcall::alert("BD: " + dicc + core::translate(" sin conexión"_t, 708), "LOADTABLAS");
        return Value();
    }
    return connection;
}

// Appends after the built-in rows, and positionOf takes the first match, so a dictionary row named
// like a built-in one stays behind it. The config flag starts false here; loadTables works it out
// once the source is resolved.
void readTables(const Value& connection, Array& list) {
    auto read = namedRowsOf(connection, "SELECT * FROM VXTABLAS  WHERE TAB_VISTA=0");
    // An empty list is imported by the installation's script, when it has one.
    if (!read || read->rows.empty()) {
        script::runInstallationScript("IMPORTVXTABLAS", {});
        // Without the TAB_VISTA filter, so rows that the first query left out come in too.
        read = namedRowsOf(connection, "SELECT * FROM VXTABLAS");
    }
    if (!read || read->rows.empty()) {
        // This drops the built-in rows as well; loadTables adds them again when it finds the list
        // empty.
        list.clear();
        return;
    }
    for (const Value& r : read->rows) {
        const Array row = r.array();
        list.append(Value(tableEntry(
            textOf(read->get(row, "TAB_NUMERO")).trimmed(), upperTrim(read->get(row, "TAB_NOMBRE")),
            textOf(read->get(row, "TAB_DSN")).trimmed(), textOf(read->get(row, "TAB_APLICA")).trimmed(),
            textOf(read->get(row, "TAB_PRIMAR")).trimmed(), textOf(read->get(row, "TAB_DESCRI")).trimmed(),
            textOf(read->get(row, "TAB_SINGUL")).trimmed(), false)));
    }
}

// The new list replaces aVistas even when VXVISTAS is absent or its query fails, so views of an
// earlier load do not survive. A view "ventas" is stored as "VIEW_VENTAS", the name under which
// viewRow finds it.
void readViews(const Value& connection) {
    Array views;
    if (tableExistsOn(connection, "VXVISTAS"))
        if (auto read = namedRowsOf(connection, "SELECT * FROM VXVISTAS WHERE VIS_ACTIVO=1 ")) {
            const Text company = companyDataSource().upper();
            for (const Value& r : read->rows) {
                const Array row = r.array();
                // Resolved here because the loop in loadTables that resolves sources goes over the
                // tables, not the views; dataSourceOf returns a view's source as stored.
                const Text dsn = resolveDataSource(textOf(read->get(row, "VIS_DSN")));
                views.append(Value(Array{read->get(row, "VIS_VISTA"),
                                         Value("VIEW_" + upperTrim(read->get(row, "VIS_VISTA"))), Value(dsn),
                                         Value(Text("00")), Value(Text()), Value(),
                                         Value(textOf(read->get(row, "VIS_NOMBRE")).trimmed() + " "),
                                         Value(Text()), Value(), Value(dsn.upper() != company), Value()}));
            }
        }
    aVistas.setValue(Value(views));
}

// Each link is entered in both directions, so it can be found from either table. Source A with
// field X and dependent B with field Y give {"A.B", X, Y, NIL, NIL} and {"B.A", Y, X, LNK_UPDATE,
// NIL}; the update rule goes with the entry that starts at the dependent.
void readLinks(const Value& connection) {
    Array& links = dictionary().links;
    links.clear();
    if (!tableExistsOn(connection, "VXLINK")) return;
    auto read = namedRowsOf(connection, "SELECT * FROM VXLINK");
    if (!read) return;
    for (const Value& r : read->rows) {
        const Array row = r.array();
        const Text source = upperTrim(read->get(row, "LNK_TABLES"));
        const Text dependent = upperTrim(read->get(row, "LNK_TABLED"));
        const Text from = upperTrim(read->get(row, "LNK_FIELDS"));
        const Text to = upperTrim(read->get(row, "LNK_FIELDD"));
        links.append(Value(Array{Value(source + "." + dependent), Value(from), Value(to), Value(), Value()}));
        links.append(Value(Array{Value(dependent + "." + source), Value(to), Value(from),
                                 read->get(row, "LNK_UPDATE"), Value()}));
    }
}

// Fills aLogico once: a later load leaves it alone while it holds a value, and a failed query
// leaves it NIL so that the next load tries again. It must run after d.tables is set, because
// addTable works on that list and points its VXCAMPOS row at the configuration source.
void readLogicalColumns() {
    if (!aLogico.value().isNil() || !isTrue(lLogicField.value(), true)) return;
    addTable("0000", "VXCAMPOS", textOf(core::cDsnConfig.value()), true);
    Value config = openDataSource(textOf(core::cDsnConfig.value()));
    auto rows =
        rowsOf(config, "SELECT RTRIM(CAM_TABLE),CAM_NAME FROM VXCAMPOS WHERE CAM_TYPE='L' ORDER BY CAM_TYPE");
    if (!rows) return;
    for (Value& row : rows->items())
        for (Value& v : row.array().items())
            if (v.isText()) v = Value(v.text().trimmed().upper());
    aLogico.setValue(Value(*rows));
}

// `item` counts from 1, as at1 does, while the answer counts from 0 for operator[]. Case and outer
// blanks are ignored, entries that are not arrays are skipped, and the first of several equal
// names wins.
std::optional<std::size_t> positionOf(const Array& list, const Text& name, std::size_t item) {
    const Text wanted = name.trimmed().upper();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].isArray() && upperTrim(list[i].array().at1(item)) == wanted) return i;
    return std::nullopt;
}

} // namespace

// The comparison is exact, case included. A column the query did not return gives NIL instead of
// failing, so a dictionary table lacking a newer column can still be read.
Value NamedRows::get(const Array& row, std::string_view column) const {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == column) return row.at1(i + 1);
    return Value();
}

// A failed query gives nullopt, while a query that finds nothing gives a NamedRows with empty
// rows.
std::optional<NamedRows> namedRowsOf(const Value& connection, const Text& statement) {
    NamedRows out;
    auto rows = rowsOf(connection, statement, &out.names);
    if (!rows) return std::nullopt;
    out.rows = *rows;
    return out;
}

// True needs a logical true from the connection; a missing connection or an answer of another type
// counts as failure.
bool executeOn(const Value& connection, const Text& statement) {
    if (!connection.isObject()) return false;
    Value done = send(connection, "Execute", {Value(statement)});
    return done.isLogical() && done.logical();
}

bool tableExistsOn(const Value& connection, const Text& table) {
    if (!connection.isObject()) return false;
    Value found = send(connection, "File", {Value(table.trimmed())});
    return found.isLogical() && found.logical();
}

Text dictionaryDataSource() {
    const Value version = nVersion.value();
    if (version.isNumber() && version.number() < 6) return textOf(core::cDsnConfig.value()).trimmed();
    Text dicc = textOf(cDsnDicc.value()).trimmed();
    return dicc.empty() ? textOf(core::cDsnConfig.value()).trimmed() : dicc;
}

// The markers count wherever they stand in the text and are tested in this order, so "A-B.C" gives
// the configuration source, not the dictionary's. A source whose real name holds one of them
// cannot be named literally in a row.
Text resolveDataSource(const Text& dsn) {
    if (dsn.find('<') != Text::npos) return companyDataSource();
    if (dsn.find('.') != Text::npos) return textOf(core::cDsnConfig.value()).trimmed();
    if (dsn.find('-') != Text::npos) return dictionaryDataSource();
    return dsn.trimmed();
}

// Returns the live list, not a copy. The loading test keeps a lookup made by a script or
// connection during the load from starting a second one; such a lookup sees the list as it stands.
Array& tableList() {
    if (dictionary().tables.empty() && !dictionary().loading) loadTables(false);
    return dictionary().tables;
}

Array viewList() {
    Value views = aVistas.value();
    return views.isArray() ? views.array() : Array{};
}

bool loadTables(bool reload) {
    if (isTrue(core::lCgi.value())) return false;
    Dictionary& d = dictionary();
    // The kept rows are not cleared: they are merged into the new list further down.
    if (reload) {
        d.tables.clear();
        d.links.clear();
        aCamposOpc.setValue(Value(Array{}));
        forgetZeroFields();
        aFields2.setValue(Value());
    }
    if (!d.tables.empty()) return true;
    if (d.loading) return false;
    // The destructor lowers the flag on every way out, exceptions included; left raised, it would
    // block all later loads.
    struct Loading {
        bool& flag;
        explicit Loading(bool& f)
            : flag(f) {
            flag = true;
        }
        ~Loading() { flag = false; }
    } loading(d.loading);
    const Text company = companyDataSource();
    if (aVistas.value().isNil()) aVistas.setValue(Value(Array{}));

    Array list;
    addBuiltInRows(list);
    Value connection = dictionaryConnection();
    if (connection.isObject()) {
        readTables(connection, list);
        readViews(connection);
    }
    if (list.empty()) addBuiltInRows(list);
    const Value lang = script::settings::nLang.value();
    if (lang.isNumber() && lang.integer() != 3) {
        // Runs for any numeric language but 3. The script may answer with a whole new list, hence
        // the checks on each row below; an answer that is not an array leaves the list as it was.
        Value translated = script::runInstallationScript("LOADTABLAS", {Value(list)});
        if (translated.isArray()) list = translated.array();
    }
    for (Value& r : list.items()) {
        if (!r.isArray()) continue;
        Array row = r.array();
        // A row from the script may be short; padding it makes the positions up to tabRenames
        // exist before they are written.
        while (row.size() < tabRenames)
            row.append(Value());
        if (row[tabConfig - 1].isText())
            row[tabConfig - 1] = Value(row[tabConfig - 1].text().trimmed() == "1");
        const Text dsn = resolveDataSource(textOf(row[tabDsn - 1]));
        row[tabDsn - 1] = Value(dsn);
        // A flag already on is kept. Otherwise a row is config when its resolved source is filled
        // and differs from the company's: with company "EMP", a row marked "<" resolves to "EMP"
        // and stays false, while one naming "OTHER" becomes true.
        if (!row[tabConfig - 1].isLogical() || !row[tabConfig - 1].logical())
            row[tabConfig - 1] = Value(!dsn.empty() && dsn.upper() != company.upper());
        const Text name = upperTrim(row[tabName - 1]);
        // Scripts read these as variables named after the table: the untranslated built-in row
        // VXCAMPOS sets VXCAMPOS to "CAMPOS " and XVXCAMPOS to "Campos".
        setMember(name, Value(textOf(row[tabDescription - 1])));
        setMember("X" + name, row[tabSingular - 1]);
    }
    for (const Value& v : viewList()) {
        const Text name = upperTrim(v.array().at1(tabName));
        setMember(name, v.array().at1(tabDescription));
        // View rows have an empty singular, so the description serves for both names.
        setMember("X" + name, v.array().at1(tabDescription));
    }
    // A dictionary row of the same name takes precedence over a kept one.
    for (const Value& k : d.kept)
        if (!positionOf(list, textOf(k.array().at1(tabName)), tabName)) list.append(k);
    // From here lookups find the tables even though the loading flag is still up, which the option
    // and logical column steps below may need.
    d.tables = list;
    aTablas.setValue(Value(list));
    if (connection.isObject() && tableExistsOn(connection, "VXLINK")) {
        readLinks(connection);
        if (core::upcall::defined("LOADCAMPOSOPC")) {
            Value options = aCamposOpc.value();
            // Options already in memory are not read again; a reload empties them above, which
            // makes this run.
            if (!options.isArray() || options.array().empty()) core::upcall::callByName("LOADCAMPOSOPC", {});
        }
        readLogicalColumns();
    } else if (core::upcall::defined("LOADCAMPOSOPC")) {
        Value options = aCamposOpc.value();
        if (!options.isArray() || options.array().empty()) core::upcall::callByName("LOADCAMPOSOPC", {});
    }
    return list.size() > 0;
}

std::optional<Array> tableRow(const Text& name) {
    Array& list = tableList();
    if (auto at = positionOf(list, name, tabName)) return list[*at].array();
    return std::nullopt;
}

// Unlike tableRow, never starts a load: before the first one it finds nothing.
std::optional<Array> loadedTableRow(const Text& name) {
    const Array& list = dictionary().tables;
    if (auto at = positionOf(list, name, tabName)) return list[*at].array();
    return std::nullopt;
}

std::optional<Array> viewRow(const Text& name) {
    Array views = viewList();
    if (auto at = positionOf(views, name, tabName)) return views[*at].array();
    return std::nullopt;
}

// An existing row matches when its name begins with the given one, so "VXCAMP" would update the
// VXCAMPOS row. A match changes just the source; number and config apply to a new row. It does not
// load the list, which is the caller's task.
void addTable(const Text& number, const Text& name, const Text& dsn, bool config) {
    Array& list = dictionary().tables;
    const Text wanted = name.trimmed().upper();
    for (const Value& r : list) {
        Array row = r.array();
        if (upperTrim(row.at1(tabName)).startsWith(wanted.view())) {
            row[tabDsn - 1] = Value(dsn);
            return;
        }
    }
    Array row = tableEntry(number, wanted, dsn, "", "", "", "", config);
    list.append(Value(row));
    aTablas.setValue(Value(list));
}

Text dataSourceOf(const Text& table, bool message, bool ask) {
    const Text name = table.trimmed().upper();
    // Loads the lists before viewRow, which does not load them itself. Views are searched before
    // tables.
    tableList();
    if (auto view = viewRow(name)) return textOf(view->at1(tabDsn));
    std::optional<Array> row = tableRow(name);
    if (!row) {
        // A miss rereads the whole dictionary, so a table registered since the last load is found.
        // With `ask`, the installation's script may then register it, and a second reload picks
        // that up. Each unknown name therefore costs one or two full loads.
        loadTables(true);
        if (ask) {
            script::runInstallationScript("VXTABLANODICCDAT", {Value(name), Value(message)});
            loadTables(true);
        }
        row = tableRow(name);
    }
    if (!row) {
        if (message)
            core::upcall::messageBox(
                "MSGINFO",
                core::translate("Tabla "_t, 705) + name +
                    core::translate(" no está Incluida en el Diccionario de Datos"_t, 706) + "\r\n" +
                    core::callStackText(),
                "GETDSN");
        return Text();
    }
    return resolveDataSource(textOf(row->at1(tabDsn)));
}

void keepTable(const Array& row) {
    Dictionary& d = dictionary();
    // Removes an earlier kept row of this name first, so a temporary table made again does not
    // pile up.
    forgetTable(upperTrim(row.at1(tabName)));
    d.kept.append(Value(row));
    tableList().append(Value(row));
    aTablas.setValue(Value(d.tables));
}

void forgetTable(const Text& name) {
    Dictionary& d = dictionary();
    auto at = positionOf(d.kept, name, tabName);
    if (!at) return;
    // Taken before the erase, which removes the element it is read from; the comparison below
    // still needs it.
    const Array row = d.kept[*at].array();
    d.kept.items().erase(d.kept.items().begin() + static_cast<std::ptrdiff_t>(*at));
    // Only the kept row itself leaves the table list, never a dictionary row of the same name.
    auto& tables = d.tables.items();
    std::erase_if(tables, [&](const Value& v) { return v.isArray() && v.array() == row; });
    aTablas.setValue(Value(d.tables));
}

Value connectionOfTable(const Text& table) {
    return openDataSource(dataSourceOf(table, true, true));
}

namespace {

// Changes the row in place and does not store it back: the edit relies on the array being shared
// with the list. It lasts until the next reload builds new rows. An alias that is empty or equal
// to the table name leaves the previous alias and renames untouched.
bool putDsn(const Text& table, Text alias, const Text& dsn, const Text& renames) {
    Array& list = tableList();
    auto at = positionOf(list, table, tabName);
    if (!at) return false;
    Array row = list[*at].array();
    row[tabDsn - 1] = Value(dsn.trimmed());
    alias = alias.trimmed();
    if (!alias.empty() && alias.upper() != table.trimmed().upper()) {
        row[tabAlias - 1] = Value(alias);
        Array pairs;
        for (const Text& pair : core::splitPieces(renames, ",")) {
            const std::size_t eq = pair.find('=');
            if (eq == Text::npos) continue;
            // Each pair is turned round: "COD=CODIGO" has its sign at 3 and gives {"CODIGO",
            // "COD"}.
            pairs.append(
                Value(Array{Value(pair.substr(eq + 1).trimmed()), Value(pair.substr(0, eq).trimmed())}));
        }
        row[tabRenames - 1] = pairs.empty() ? Value() : Value(pairs);
    }
    return true;
}

// Config rows keep their source. Setting cDsnData as well makes companyDataSource, and so later
// reloads, follow the change.
void setDsnTable(Text dsn) {
    dsn = dsn.trimmed();
    for (const Value& r : tableList()) {
        Array row = r.array();
        if (!isTrue(row.at1(tabConfig))) row[tabDsn - 1] = Value(dsn);
    }
    cDsnData.setValue(Value(dsn));
}

// The table must be both in the dictionary and in the database; a name missing from the dictionary
// is answered without opening a connection.
bool isTable(const Text& table, const Value&) {
    auto row = tableRow(table);
    if (!row) return false;
    return tableExistsOn(openDataSource(resolveDataSource(textOf(row->at1(tabDsn)))), table);
}

Text tableDescription(const Text& table) {
    auto row = tableRow(table);
    return row ? textOf(row->at1(tabDescription)).trimmed() : table;
}

Array linksOf(const Text& table) {
    Array out;
    tableList();
    // The dot ends the name, so links of VXCAMPOSOP are not taken for links of VXCAMPOS.
    const Text prefix = table.trimmed().upper() + ".";
    for (const Value& link : dictionary().links)
        if (upperTrim(link.array().at1(1)).startsWith(prefix.view())) out.append(link);
    return out;
}

Value linkFields(const Text& from, const Text& to, long long which, bool split) {
    tableList();
    const Text key = from.trimmed().upper() + "." + to.trimmed().upper();
    for (const Value& link : dictionary().links) {
        if (upperTrim(link.array().at1(1)) != key) continue;
        const Text fields = textOf(link.array().at1(which == 2 ? 3 : 2)).trimmed();
        // A comma splits in any case, a "+" only when `split` is set: "A,B" gives {"A", "B"}, and
        // "A+B" stays one text without `split`. With `split` the answer is an array even for a
        // single field, so callers must expect either type.
        const char* separator = fields.find(',') != Text::npos ? "," : (split ? "+" : nullptr);
        if (!separator) return Value(fields);
        Array pieces;
        for (const Text& f : core::splitPieces(fields, separator))
            pieces.append(Value(f.trimmed()));
        return Value(pieces);
    }
    return Value();
}

// The column names of a table as the database's catalogue lists them, when the installation has
// no structure script (as the table check reads them).
Array catalogueColumns(const Text& table, const Text& dsn) {
    Array out;
    const Value connection = openDataSource(dsn);
    auto rows = rowsOf(connection, "SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE "
                                   "TABLE_SCHEMA=DATABASE() AND TABLE_NAME=" +
                                       literalOn(connection, Value(table.trimmed().lower())));
    if (!rows) return out;
    for (const Value& r : *rows)
        out.append(Value(Array{r.array().at1(1)}));
    return out;
}

// ISFIELD: whether the column exists in the database, through the installation's structure script
// or else the catalogue.
bool isField(const Text& table, const Text& field, bool) {
    Text dsn = dataSourceOf(table, false, false);
    if (dsn.empty()) {
        // Gives the table a chance to be registered before the source is looked up a second time.
        tablePresent(Value(), Value(table), true);
        dsn = dataSourceOf(table, false, false);
    }
    if (dsn.empty()) return false;
    Value structure = script::runInstallationScript("MYSQLSTRUCT", {Value(table)});
    if (!structure.isArray()) structure = Value(catalogueColumns(table, dsn));
    const Text wanted = field.trimmed().upper();
    for (const Value& column : structure.array())
        if (column.isArray() && upperTrim(column.array().at1(1)).startsWith(wanted.view())) return true;
    return false;
}

} // namespace

void bindDictionary(Runtime& rt) {
    // The type of the answer varies: the list itself when it was already loaded and no reload is
    // asked, a logical after a load, and an empty array when lCgi is set.
    rt.function("LOADTABLAS", [](bool reload, const Value&) -> Value {
        if (isTrue(core::lCgi.value())) return Value(Array{});
        const bool wasLoaded = !dictionary().tables.empty() && !reload;
        const bool found = loadTables(reload);
        return wasLoaded ? Value(dictionary().tables) : Value(found);
    });
    // A script may add or remove entries in its copy without touching the dictionary, but the row
    // arrays inside are still the shared ones.
    rt.function("GETTABLES", [] { return tableList().shallowCopy(); });
    rt.function(
        "VXGETTABLES",
        [](bool load) {
            Array names;
            for (const Value& r : load ? tableList() : dictionary().tables)
                names.append(r.array().at1(tabName));
            return names;
        },
        defaults(true));
    // Kept rows stay, and the next tableList() call loads everything again.
    rt.function("RELEASETABLES", [] {
        dictionary().tables.clear();
        dictionary().links.clear();
        return Value();
    });
    rt.function(
        "ADDTABLE",
        [](const Text& number, const Text& name, const Text& dsn, bool config) {
            // Must come first: a row added to an empty list would make loadTables take the
            // dictionary as loaded and skip reading it.
            tableList();
            addTable(number, name, dsn, config);
            return dictionary().tables;
        },
        defaults(false));
    rt.function("PUTDSN", &putDsn);
    rt.function("SETDSNTABLE", &setDsnTable);
    rt.function(
        "GETDSN", [](const Text& table, bool message, bool ask) { return dataSourceOf(table, message, ask); },
        defaults(true, true));
    rt.function("ISTABLA", &isTable);
    rt.function("GETTABLENAME", &tableDescription);
    rt.function("ISFIELD", &isField, defaults(false));
    rt.function("GETLINKS", &linksOf);
    rt.function("NGETLINKS", [](const Text& table) { return static_cast<long long>(linksOf(table).size()); });
    rt.function("GETLINKTABLE", &linkFields, defaults(1, false));
}

} // namespace data
