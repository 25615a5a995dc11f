#include "script/script_table.h"

#include "core/sql_literals.h"
#include "script/settings.h"
#include "script/upcalls.h"

namespace script::scriptTable {

using xb::Args;
using xb::Text;
using xb::Value;
using xb::operator""_t;

Text tableName() {
    Text wanted = settings::textOf(settings::cVxProgra).upper();
    return wanted == "VXMYPROGRA" ? wanted : Text("VXPROGRA");
}

Text selectText(const Text& columns, const Text& script) {
    return "SELECT " + columns + " FROM " + tableName() + " WHERE " + column::code +
           core::comparison("=", Value(script.trimmed()));
}

Text sourceOf(const Text& script) {
    Value v = upcall::sqlGet(tableName(), column::text,
                             column::code + core::comparison("=", Value(script.trimmed())));
    return v.isText() ? core::sqlUnescape(v.text(), core::engineType()) : Text();
}

void recover(const Text& script, const Text& sourceFile, const Text& text) {
    xb::Runtime& rt = xb::runtime();
    upcall::callByName("SQLEJECUTAR", {Value("UNLOCK TABLES"_t), Value("."_t)});
    Value db = upcall::callByName("OPENODBC", {Value("."_t)});
    Value table = upcall::callByName("OPENTABLE", {Value(selectText("*", script)), Value(true), db});
    if (!table.isObject()) return;
    struct Ender {
        Value table;
        ~Ender() {
            Value ignored;
            xb::recover([&] { xb::runtime().send(table, "End"); }, &ignored);
        }
    } ender{table};
    Value count = rt.send(table, "RecCount");
    if (!count.isNumber() || count.number() != 0) return;
    rt.send(table, "Append");
    auto set = [&](const char* field, Value v) { rt.send(table, std::string("_") + field, Args(&v, 1)); };
    Value today = settings::dFecha.value();
    set(column::code, Value(script.trimmed()));
    set(column::description, Value("Recuperado " + sourceFile));
    set(column::text, Value(text));
    set(column::memo, Value(text));
    set(column::created, today);
    set(column::changed, today);
    set(column::time, rt.call("TIME", Args()));
    set(column::altered, Value(true));
    rt.send(table, "Commit");
}

} // namespace script::scriptTable
