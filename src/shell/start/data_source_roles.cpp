// The roles of the data sources at start: which database each entry stands for, and the engine.
#include "core/value_text.h"
#include "shell/start/start_parts.h"

namespace shell::start {

using namespace xb;

namespace {

Text field(const Value& entry, std::size_t at) {
    if (!entry.isArray() || entry.array().size() <= at) return Text();
    return textOf(entry.array()[at]).trimmed();
}

// The engine a type names: "ADS", "MYSQL" or "MSSQL" (a type that begins with one names it).
Text engineNamed(const Text& type) {
    const Text upper = type.trimmed().upper();
    for (const char* engine : {"ADS", "MYSQL", "MSSQL"})
        if (upper.startsWith(engine)) return Text(engine);
    return Text();
}

} // namespace

Text typeOf(const Value& entry) {
    return field(entry, 3);
}

Text databaseOf(const Value& entry) {
    Text database = field(entry, 6);
    return database.empty() ? field(entry, 0) : database;
}

Engine chooseEngine(const Array& sources) {
    for (const Value& entry : sources.items()) {
        const Text engine = engineNamed(typeOf(entry));
        if (!engine.empty()) return Engine{engine, engine == "ADS" ? Text("ADS") : Text("DBFCDX")};
    }
    return Engine{Text(), Text("DBFCDX")};
}

} // namespace shell::start
