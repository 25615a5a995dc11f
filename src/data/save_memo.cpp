// SAVEMEMO: the memo texts of a commit on an ADS or DBF data source, written straight into the
// table's DBF file, which the SQL statement leaves them out of. The record is found by its key in
// the file's current index, or else by the commit's condition evaluated as an expression on each
// record; it is locked (retrying while another workstation holds it), each text stored trimmed
// and followed by one blank (the driver writes it in the file's code page), and unlocked.
//
// The key comes from the SQL side, so its type need not be the index's: it is sought as the index
// holds its keys (a number as its digits in a text index, a text of digits in a numeric one), and
// not sought at all when it has no such form. The index need not be on the key either, so a record
// the seek lands on is taken only when the condition holds on it.
#include "core/conversions.h"
#include "core/sql_literals.h"
#include "data/query_text.h"
#include "data/table.h"
#include "data/values.h"
#include "platform/host/path.h"

#include <algorithm>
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

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "-12", "3.50", "+7": what a numeric key looks like written as text.
bool numberText(std::string_view s) {
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
    const std::size_t point = s.find('.');
    if (point == std::string_view::npos) return allDigits(s);
    return allDigits(s.substr(0, point)) && (point + 1 == s.size() || allDigits(s.substr(point + 1)));
}

// The key as a value of the type letter (an index's keys or a column); NIL when it has no form of
// that type.
Value keyAs(const Value& key, char letter) {
    const Text text = key.isText() ? key.text().trimmed() : Text();
    if (key.typeLetter() == letter) return key.isText() ? Value(text) : key;
    switch (letter) {
    case 'C':
        if (key.isNumber()) return Value(core::numberText(key));
        if (key.isDate()) return call("DTOS", {key});
        break;
    case 'N':
        if (key.isText() && numberText(text.view())) return core::readNumber(text);
        break;
    case 'D': {
        const Text digits = replaceAll(text, "-", "");
        if (key.isText() && digits.size() == 8 && allDigits(digits.view()))
            return call("STOD", {Value(digits)});
        break;
    }
    default:
        break;
    }
    return Value();
}

// The type letter of the current index's keys (its expression evaluated on the current record);
// 0 without an index.
char indexKeyType() {
    const Value order = call("INDEXORD", {});
    if (!order.isNumber() || order.integer() <= 0) return 0;
    const Value block = call("BLOQUECOD", {call("ORDKEY", {})});
    if (!block.isBlock()) return 0;
    return call("EVAL", {block}).typeLetter();
}

// The type letter of a single column of the open file; 0 for a list or an expression.
char columnType(const Text& name) {
    const Value at = call("FIELDPOS", {Value(name)});
    if (!at.isNumber() || at.integer() == 0) return 0;
    return call("FIELDGET", {at}).typeLetter();
}

// The table's file open in a work area of its own for the life of the object: however the
// writing ends, even by an error that unwinds it, the area is closed and the one selected before
// is selected again.
class OwnArea {
public:
    OwnArea(const Text& file, const Text& alias)
        : previous_(call("SELECT", {})) {
        call("DBUSEAREA",
             {Value(true), Value("DBFCDX"), Value(file), Value(alias), Value(true), Value(false)});
        if (!isTrue(call("NETERR", {})) && isTrue(call("USED", {}))) area_ = call("SELECT", {});
    }
    ~OwnArea() {
        try {
            if (!area_.isNil()) {
                call("DBSELECTAREA", {area_});
                call("DBCLOSEAREA", {});
            }
            call("DBSELECTAREA", {previous_});
        } catch (const Break&) {
            // Closing an area of our own does not fail; nothing may leave a destructor.
        }
    }
    OwnArea(const OwnArea&) = delete;
    OwnArea& operator=(const OwnArea&) = delete;
    bool open() const { return !area_.isNil(); }

private:
    Value previous_, area_;
};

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
bool saveMemo(const Array& memos, const Text& table, const Text& path, const Text& where, const Value& key,
              const Text& primary) {
    Text folder = path.trimmed();
    if (!folder.empty() && !folder.endsWith("\\") && !folder.endsWith("/")) folder += "\\";
    Text file = folder + table.trimmed() + ".DBF";
    if (!host::fileExists(file.str())) return false;
    OwnArea area(file, "SAVEMEMO_" + table.trimmed().upper());
    if (!area.open()) return false;
    Text condition = where.trimmed();
    if (condition.upper().startsWith("WHERE")) condition = condition.substr(5).trimmed();
    if (condition.empty() && !key.isNil() && !primary.trimmed().empty()) {
        const char type = columnType(primary.trimmed());
        const Value asColumn = type ? keyAs(key, type) : key;
        if (asColumn.isNil()) return false; // a key the column cannot hold matches no record
        condition = primary.trimmed() + "=" + keyLiteral(asColumn);
    }
    Value block;
    if (!condition.empty()) block = call("BLOQUECOD", {Value(asExpression(condition))});
    const bool hasCondition = block.isBlock();
    bool found = false;
    if (!key.isNil())
        if (const char type = indexKeyType(); type) {
            const Value sought = keyAs(key, type);
            if (!sought.isNil())
                found = isTrue(call("DBSEEK", {sought})) && (!hasCondition || isTrue(call("EVAL", {block})));
        }
    if (!found && hasCondition) {
        call("DBGOTOP", {});
        call("__DBLOCATE", {block});
        found = isTrue(call("FOUND", {}));
    }
    if (!found || !lockRecord()) return false;
    for (const Value& m : memos) {
        if (!m.isArray()) continue;
        Array pair = m.array();
        Value at = call("FIELDPOS", {Value(textOf(pair.at1(1)).trimmed())});
        if (!at.isNumber() || at.integer() == 0) continue;
        call("FIELDPUT", {at, Value(textOf(pair.at1(2)).trimmed() + " ")});
    }
    call("DBCOMMIT", {});
    call("DBUNLOCK", {});
    return true;
}

} // namespace

void bindSaveMemo(Runtime& rt) {
    rt.function("SAVEMEMO", &saveMemo);
}

} // namespace data
