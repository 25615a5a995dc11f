// The small steps that the engine's files share: calls by name, public variables, the
// installation's payroll scripts, queries read into a TTABLE, and the engine's log and status.
#pragma once

#include "data/table.h"
#include "data/values.h"
#include "payroll/payroll_engine.h"
#include "platform/xbase/convert.h"

#include <string_view>
#include <vector>

namespace payroll {

using data::call;
using data::isTrue;
using data::send;
using data::upperTrim;

inline const xb::Text crlf("\r\n");

// A value's text, trimmed ("" for one that is not text); whether a value reads as true.
inline xb::Text trimmedText(const xb::Value& v) {
    return xb::textOf(v).trimmed();
}
inline bool truth(const xb::Value& v, bool whenNil = false) {
    return data::isTrue(v, whenNil);
}

// A public memory variable made (or the visible one of that name) and set.
void publish(std::string_view name, const xb::Value& value);
// The value of a memory variable; NIL when there is none.
xb::Value variableValue(std::string_view name);
// Releases a memory variable when one of that name exists.
void releaseVariable(std::string_view name);

// An installation script run when the installation has it; NIL when it has not, so that a
// missing script never stops a run.
xb::Value hook(std::string_view script, std::vector<xb::Value> args);
// Whether a hook refused: it answered false. A missing script (NIL) does not refuse.
inline bool refused(const xb::Value& answer) {
    return answer.isLogical() && !answer.logical();
}

// Adds {kind, name} to the step debugger's watch list unless it is there already: a second
// Iniciar or Compila on the same engine watches each variable once.
void addWatch(xb::Array& watch, const xb::Text& kind, const xb::Text& name);

// The rows of a query on the data source that holds its table; nullptr when it could not run.
xb::Ref<data::TTable> query(const xb::Text& sql, bool fill = true);
inline data::TTable* tableIn(const xb::Value& v) {
    return v.isObject() ? dynamic_cast<data::TTable*>(v.object()) : nullptr;
}
// Whether an object held in a value answers a message of its own class.
bool answers(const xb::Value& object, const char* message);
// Ends a cursor held in a value (a TTABLE or any object with End).
void endCursor(const xb::Value& cursor);
// The column values of a table's current row by column name (upper case), the empty values of
// its columns when it has no rows.
std::vector<std::pair<xb::Text, xb::Value>> currentColumns(data::TTable& table);

// GETWHERE(op, value): the operator and the value as a literal of the engine.
xb::Text whereOf(const char* op, const xb::Value& value);

// The text of a value, trimmed and in upper case; for a number, its digits.
xb::Text codeOf(const xb::Value& v);

// Whether a value is empty as EMPTY() reads it.
bool emptyValue(const xb::Value& v);

// A number value, 0 for anything else.
inline double numberOf(const xb::Value& v) {
    const xb::Value& d = v.deref();
    return d.isNumber() ? d.number() : 0;
}

// An array held in a value; a new empty one when it holds none.
inline xb::Array arrayOf(const xb::Value& v) {
    return v.deref().isArray() ? v.deref().array() : xb::Array{};
}

// Whether an array of values holds a text equal to the code (both trimmed, upper case).
bool holdsCode(const xb::Array& list, const xb::Text& code);

} // namespace payroll
