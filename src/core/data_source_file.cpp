// The data-source file VX\ODBC.INI: one section for each data source, read into entries of
// thirteen fields {name, user, password, type, path, server, database, driver, description,
// port, driver name, engine, server}. Start-up takes its roles from the first two entries.
#include "core/conversions.h"
#include "core/core.h"
#include "core/messages.h"
#include "core/password_masking.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "platform/host/file.h"
#include "platform/host/path.h"

#include <string>
#include <utility>
#include <vector>

namespace core {

using namespace xb;

namespace {

struct Entry {
    Text name, user, password, type, path, server, database, driver, description;
    Value port;
    Text driverName, engine;
};

// The list that LOADDSN fills and every later reader of the data sources shares.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

Text message(const Text& text, int number) {
    return core::translate(text, number);
}

Text readWhole(const Text& path) {
    host::IoResult result;
    host::File file = host::File::open(path.view(), host::Access::Read, host::Share::DenyNone, &result);
    if (!result) return Text();
    return Text(file.readAt(0, static_cast<std::size_t>(file.size().value_or(0))));
}

std::vector<Text> lines(const Text& text) {
    std::string bytes;
    for (char c : text.view())
        if (c != '\r') bytes.push_back(c);
    std::vector<Text> out;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t p = bytes.find('\n', at);
        if (p == std::string::npos) p = bytes.size();
        out.emplace_back(std::string_view(bytes).substr(at, p - at));
        at = p + 1;
    }
    return out;
}

// key=value: the key trimmed and upper-cased, the value trimmed without one leading ":"; a line
// with more "=" keeps them behind a leading blank.
// The file as it may be shown: the value of every key that names a password is masked.
Text withPasswordsMasked(const Text& text) {
    Text out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::size_t stop = end == Text::npos ? text.size() : end + 1;
        Text line = text.substr(start, stop - start);
        std::size_t eq = line.find('=');
        Text key = eq == Text::npos ? Text() : line.substr(0, eq).trimmed();
        if (key.startsWith("//")) key = key.substr(2).trimmed();
        if (eq != Text::npos && namesPassword(key.view())) {
            out += line.substr(0, eq + 1) + Text(maskedText);
            if (line.endsWith("\r\n"))
                out += "\r\n";
            else if (line.endsWith("\n"))
                out += "\n";
        } else {
            out += line;
        }
        start = stop;
    }
    return out;
}

bool keyValue(const Text& line, Text& key, Text& value) {
    std::size_t eq = line.find('=');
    if (eq == Text::npos) return false;
    key = line.substr(0, eq).trimmed().upper();
    Text rest = line.substr(eq + 1);
    if (rest.find('=') != Text::npos) {
        value = " " + rest;
        return true;
    }
    value = rest.trimmed();
    if (value.startsWith(":")) value = value.substr(1);
    return true;
}

Value entryValue(const Entry& e) {
    return Value(Array{Value(e.name), Value(e.user), Value(e.password), Value(e.type), Value(e.path),
                       Value(e.server), Value(e.database), Value(e.driver), Value(e.description), e.port,
                       Value(e.driverName), Value(e.engine), Value(e.server)});
}

void apply(Entry& e, const Text& key, const Text& value) {
    auto has = [&](const char* word) { return key.find(word) != Text::npos; };
    if (has("USER"))
        e.user = value;
    else if (has("PASS"))
        e.password = value;
    else if (has("TYPE"))
        e.type = value;
    else if (has("PATH"))
        e.path = value;
    else if (has("SERVER"))
        e.server = value;
    else if (has("DATABASE"))
        e.database = value;
    else if (has("DRIVER"))
        e.driver = value;
    else if (has("DESCRIPTION"))
        e.description = value;
    else if (has("PORT"))
        e.port = readNumber(value);
    else if (has("NAME"))
        e.driverName = value;
    else if (has("ENGINE")) {
        e.engine = value;
        if (cDbEngine.isNil()) cDbEngine.setValue(Value(value));
    }
}

Text fieldText(const Array& entry, std::size_t at) {
    if (at >= entry.size() || !entry[at].isText()) return Text();
    return entry[at].text();
}

Entry entryOf(const Array& a) {
    Entry e;
    e.name = fieldText(a, 0).trimmed().upper();
    e.user = fieldText(a, 1);
    e.password = fieldText(a, 2);
    e.type = fieldText(a, 3);
    e.path = fieldText(a, 4);
    e.server = fieldText(a, 5);
    e.database = fieldText(a, 6);
    e.driver = fieldText(a, 7);
    e.description = fieldText(a, 8);
    e.port = a.size() > 9 ? a[9] : Value();
    e.driverName = fieldText(a, 10);
    e.engine = fieldText(a, 11);
    return e;
}

// ADD_DSN(cName, user, password, type, path, server, database, driver, description, port, driver
// name, engine): appends an entry unless the name is empty or an entry's name begins with it.
Array addDsn(const Text& name, Value user, Value password, Value type, Value path, Value server,
             Value database, Value driver, Value description, Value port, Value driverName, Value engine) {
    const Text upper = name.trimmed().upper();
    bool taken = upper.empty();
    for (const Entry& e : entries())
        taken = taken || e.name.startsWith(upper.view());
    if (!taken)
        entries().push_back(entryOf(Array{Value(upper), std::move(user), std::move(password), std::move(type),
                                          std::move(path), std::move(server), std::move(database),
                                          std::move(driver), std::move(description), std::move(port),
                                          std::move(driverName), std::move(engine)}));
    return dataSources();
}

} // namespace

void setDataSources(const Array& list) {
    std::vector<Entry> fresh;
    for (const Value& v : list)
        if (v.isArray()) fresh.push_back(entryOf(v.array()));
    entries() = std::move(fresh);
}

Array dataSources() {
    Array out;
    for (const Entry& e : entries())
        out.append(entryValue(e));
    return out;
}

// LOADDSN(cFile, lReset, cName): reads the data-source file into the list and returns it.
Array loadDsn(std::optional<Text> file, std::optional<bool> reset, std::optional<Text> name) {
    Text path = file && !file->empty() ? *file : Text(asText(cFileOdbc.value()));
    if (cFileOdbc.isNil() && (!file || file->empty())) path = "VX\\ODBC.INI";
    if (reset.value_or(true)) entries().clear();
    if (!host::fileExists(path.view())) {
        upcall::alert(message("No se Encontró "_t, 701) + path, "LOADDSN");
        return Array{};
    }
    Text text = readWhole(path);
    std::vector<Text> all = lines(text);
    Text description;
    Value port = nPort.value();
    for (std::size_t i = 0; i < all.size();) {
        Text line = all[i];
        if (line.startsWith("//")) line = line.substr(2);
        if (line.find('[') == Text::npos) {
            ++i;
            continue;
        }
        Entry e;
        std::string bare;
        for (char c : line.view())
            if (c != '[' && c != ']') bare.push_back(c);
        e.name = name && !name->empty() ? name->trimmed().upper() : Text(bare).trimmed().upper();
        e.description = description;
        e.port = port;
        for (++i; i < all.size(); ++i) {
            Text body = all[i];
            if (body.startsWith("//")) body = body.substr(2);
            if (body.find('[') != Text::npos) break;
            Text key, value;
            if (keyValue(body, key, value)) apply(e, key, value);
        }
        description = e.description;
        port = e.port;
        entries().push_back(e);
    }
    Text config = asText(cDsnConfig.value()).trimmed().upper();
    if (cDsnConfig.isNil()) config = Text();
    bool found = false;
    for (const Entry& e : entries())
        found = found || e.name.startsWith(config.view());
    if (!found) {
        upcall::showError(config + message(" no estan Definido "_t, 702) + path, "LOADDSN");
        upcall::showError(withPasswordsMasked(text), message("Archivo "_t, 703) + path);
    }
    return dataSources();
}

void bindDataSourceFile(Runtime& rt) {
    rt.function("LOADDSN", &loadDsn);
    rt.function("ADD_DSN", &addDsn);
}

} // namespace core
