// Data-source entries for the DBF drivers (ADSCREATEDSN, FOXCREATEDSN) and their 32-bit lines
// (PUTODBCINI_), in the user's ODBC data-source file, where the driver manager reads what Windows
// keeps in its registry and its ODBC.INI. Drivers are installed and registered by the system's
// packages: an entry names a driver that the driver manager knows or a driver file that exists,
// and is refused otherwise; nothing is written into the driver manager's own list of drivers.
#include "core/upcalls.h"
#include "data/server_setup.h"
#include "platform/xbase/convert.h"
#include "shell/system/system.h"

namespace shell::system {

using namespace xb;

namespace {

// Positions in an entry {name, , , data path, database, driver file, description, , driver name}.
enum Entry : std::size_t { eName = 0, ePath = 3, eDatabase = 4, eDriver = 5, eDescription = 6, eLabel = 8 };

Text field(const Array& a, std::size_t at) {
    return at < a.size() ? textOf(a[at]).trimmed() : Text();
}

// A value on a line of its own: a line break in it would add keys or sections to the file.
bool oneLine(const Text& value) {
    return value.find('\r') == Text::npos && value.find('\n') == Text::npos;
}

bool writeKey(const Text& file, const Text& section, const Text& key, const Text& value) {
    if (!oneLine(value)) return false;
    const Value written =
        core::upcall::callByName("WRITEPPROSTRING", {Value(section), Value(key), Value(value), Value(file)});
    return written.isLogical() && written.logical();
}

bool plainName(const Text& name) {
    if (name.empty()) return false;
    for (const char c : name.view())
        if (static_cast<unsigned char>(c) < 32 || c == '[' || c == ']' || c == '=') return false;
    return true;
}

// PUTODBCINI_(cName, cDriverFile, cDriverName): the data source among the 32-bit ones, with its driver.
bool putOdbcIniLines(Text name, const Text& driverFile, const Text& driverName) {
    name = name.trimmed();
    if (!plainName(name) || !oneLine(driverFile) || !oneLine(driverName)) return false;
    const Text file = data::userOdbcFile();
    return writeKey(file, "ODBC 32 bit Data Sources", name, driverName.trimmed()) &&
           writeKey(file, name, "Driver32", driverFile.trimmed());
}

// The entry's keys in its section (other keys it had stay), listed among the data sources;
// whether all was written. An entry with a line break in any value writes nothing.
bool createEntry(const Array& entry, const std::vector<std::pair<const char*, Text>>& keys) {
    const Text name = field(entry, eName), file = field(entry, eDriver), label = field(entry, eLabel);
    if (!plainName(name) || !oneLine(file) || !oneLine(label)) return false;
    for (const auto& key : keys)
        if (!oneLine(key.second)) return false;
    const Text driver = data::installedDriver(file, label);
    if (driver.empty()) {
        core::upcall::showError("Driver ODBC no Instalado: " + (label.empty() ? file : label), "ODBC");
        return false;
    }
    const Text odbc = data::userOdbcFile();
    bool ok = true;
    for (const auto& [key, value] : keys)
        ok = writeKey(odbc, name, key, value) && ok;
    ok = writeKey(odbc, name, "Driver", driver) && ok;
    ok = writeKey(odbc, "ODBC Data Sources", name, label.empty() ? driver : label) && ok;
    return putOdbcIniLines(name, file, label) && ok;
}

// ADSCREATEDSN(aEntry): a data source over the entry's DBF tables, with the keys of its driver.
bool adsCreateDsn(const Array& entry) {
    const Text database = field(entry, eDatabase);
    return createEntry(entry, {{"Database", database},
                               {"CharSet", "ANSI"},
                               {"Compression", "Always"},
                               {"DataDictionary", "False"},
                               {"DataDirectory", field(entry, ePath) + "\\" + database},
                               {"DefaultType", "FoxPro"},
                               {"Description", field(entry, eDescription)},
                               {"Locking", "Record"},
                               {"MaxTableCloseCache", "5"},
                               {"MemBlockSize", "64"},
                               {"Rows", "False"},
                               {"ServerTypes", "1"},
                               {"TrimTrailingSpaces", "False"}});
}

// FOXCREATEDSN(aEntry): a data source of the FoxPro driver over the entry's DBF tables.
bool foxCreateDsn(const Array& entry) {
    return createEntry(entry, {{"BackgroundFetch", "Yes"},
                               {"Collate", "Machine"},
                               {"Description", field(entry, eDescription)},
                               {"Exclusive", "No"},
                               {"SetNoCountOn", "No"},
                               {"SourceDB", field(entry, eDatabase)},
                               {"SourceType", "DBF"}});
}

} // namespace

void bindOdbcEntries(Runtime& rt) {
    rt.function("ADSCREATEDSN", &adsCreateDsn);
    rt.function("FOXCREATEDSN", &foxCreateDsn);
    rt.function("PUTODBCINI_", &putOdbcIniLines);
}

} // namespace shell::system
