// SAVEMEMO: the memo texts of a commit on an ADS or DBF data source, written straight into the
// table's DBF file, which the SQL statement leaves them out of. The record is found by its key in
// the file's current index, or else by the commit's condition evaluated as an expression on each
// record; it is locked (retrying while another workstation holds it), each text stored trimmed
// and followed by one blank (the driver writes it in the file's code page), and unlocked.
#include "core/conversions.h"
#include "core/sql_literals.h"
#include "data/query_text.h"
#include "data/table.h"
#include "data/values.h"
#include "platform/host/path.h"

#include <chrono>
#include <thread>

namespace data {

using namespace xb;

namespace {

Value call(std::string_view name, std::vector<Value> args) {
    return runtime().call(name, Args(args));
}

// The SQL condition as an xBase expression: its AND, OR and NOT become operators (quoted text
// stays as it is).
Text asExpression(const Text& condition) {
    Text out = condition;
    for (auto [from, to] : {std::pair{" AND ", " .AND. "},
                            {" and ", " .AND. "},
                            {" OR ", " .OR. "},
                            {" or ", " .OR. "},
                            {" NOT ", " .NOT. "},
                            {" not ", " .NOT. "}})
        out = replaceOutsideQuotes(out, from, to);
    return out;
}

// A literal of the key value in an xBase expression.
Text keyLiteral(const Value& key) {
    if (key.isText()) {
        Text t = key.text().trimmed();
        return t.find('"') == Text::npos ? "\"" + t + "\"" : "'" + t + "'";
    }
    if (key.isDate()) return "STOD(\"" + textOf(call("DTOS", {key})) + "\")";
    if (key.isLogical()) return key.logical() ? ".T." : ".F.";
    return core::asText(key).trimmed();
}

// Locks the current record, trying again for a while when another holds it.
bool lockRecord() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (isTrue(call("RLOCK", {}))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// Whether the memos were stored: false when the file cannot be opened, no record matches or it
// stays locked by another.
bool saveMemo(Array memos, Text table, Text path, Text where, Value key, Text primary) {
    Text folder = path.trimmed();
    if (!folder.empty() && !folder.endsWith("\\") && !folder.endsWith("/")) folder += "\\";
    Text file = folder + table.trimmed() + ".DBF";
    if (!host::fileExists(file.str())) return false;
    const Value previous = call("SELECT", {});
    Text alias = "SAVEMEMO_" + table.trimmed().upper();
    call("DBUSEAREA", {Value(true), Value("DBFCDX"), Value(file), Value(alias), Value(true), Value(false)});
    if (isTrue(call("NETERR", {})) || !isTrue(call("USED", {}))) {
        call("DBSELECTAREA", {previous});
        return false;
    }
    Text condition = where.trimmed();
    if (condition.upper().startsWith("WHERE")) condition = condition.substr(5).trimmed();
    if (condition.empty() && !key.isNil() && !primary.trimmed().empty())
        condition = primary.trimmed() + "=" + keyLiteral(key);
    bool found = false;
    Value order = call("INDEXORD", {});
    if (!key.isNil() && order.isNumber() && order.integer() > 0)
        found = isTrue(call("DBSEEK", {key.isText() ? Value(key.text().trimmed()) : key}));
    if (!found && !condition.empty()) {
        Value block = call("BLOQUECOD", {Value(asExpression(condition))});
        if (block.isBlock()) {
            call("DBGOTOP", {});
            call("__DBLOCATE", {block});
            found = isTrue(call("FOUND", {}));
        }
    }
    bool stored = false;
    if (found && lockRecord()) {
        for (const Value& m : memos) {
            if (!m.isArray()) continue;
            Array pair = m.array();
            Value at = call("FIELDPOS", {Value(textOf(pair.at1(1)).trimmed())});
            if (!at.isNumber() || at.integer() == 0) continue;
            call("FIELDPUT", {at, Value(textOf(pair.at1(2)).trimmed() + " ")});
        }
        call("DBCOMMIT", {});
        call("DBUNLOCK", {});
        stored = true;
    }
    call("DBCLOSEAREA", {});
    call("DBSELECTAREA", {previous});
    return stored;
}

} // namespace

void bindSaveMemo(Runtime& rt) {
    rt.function("SAVEMEMO", &saveMemo);
}

} // namespace data
