// Deleting rows of a TTABLE, dependent rows first. The links of the link table VXLINK with
// LNK_DELETE=1 name the dependent tables; their rows that join the rows being deleted are deleted
// one by one, which cascades further. A cascade stops only where a link cycle brings it back to
// rows already on its own path (the same table under the same condition): a table met on another
// branch, or other rows of a table on the path, still have their children deleted.
#include "core/call_stack.h"
#include "core/conversions.h"
#include "core/password_masking.h"
#include "core/settings.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/engine_literals.h"
#include "data/query_text.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "data/table.h"
#include "platform/host/path.h"

#include <algorithm>
#include <utility>

namespace data {

using namespace xb;

namespace {

// The rows whose dependants are being deleted, outermost first: {TABLE, condition}.
std::vector<std::pair<Text, Text>>& cascadePath() {
    return runtimeState<std::vector<std::pair<Text, Text>>>();
}

// A condition as the path compares it: without its WHERE and case (the server's collation
// ignores case too).
Text pathCondition(const Text& condition) {
    Text c = condition.trimmed().upper();
    if (c.startsWith("WHERE ")) c = c.substr(6).trimmed();
    return c;
}

Value connectionFor(const Text& table, const Value& fallback) {
    if (core::upcall::defined("GETODBC")) {
        Value c = core::upcall::connectionOf(table);
        if (c.isObject()) return c;
    }
    return fallback;
}

// A table object over a statement on a connection, with its rows.
Ref<TTable> query(const Text& sql, const Value& connection) {
    Ref<TTable> t = make<TTable>();
    t->New(Value(), Value(sql), connection, Value(), Value(0), Value(), Value(), Value(false), Value(false));
    return t;
}

struct Link {
    Text dependent;
    std::vector<std::pair<Text, Text>> fields; // {source field, dependent field}
};

std::vector<Link> linksOf(const Text& table, const Value& connection) {
    const Value linkTable = connectionFor("VXLINK", connection);
    Text sql = "SELECT LNK_FIELDS,LNK_FIELDD,LNK_TABLES,LNK_TABLED FROM VXLINK WHERE LNK_TABLES " +
               comparisonOn(linkTable, "=", Value(table)) + " AND LNK_DELETE=1 ORDER BY LNK_TABLED";
    Ref<TTable> rows = query(sql, linkTable);
    std::vector<Link> links;
    for (const Value& r : rows->rows()) {
        Array row = r.array();
        Text dependent = textOf(row.at1(4)).trimmed();
        std::vector<Text> from = core::splitPieces(textOf(row.at1(1)).trimmed(), ",");
        std::vector<Text> to = core::splitPieces(textOf(row.at1(2)).trimmed(), ",");
        if (links.empty() || links.back().dependent.upper() != dependent.upper())
            links.push_back(Link{dependent, {}});
        for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i)
            links.back().fields.emplace_back(from[i].trimmed(), to[i].trimmed());
    }
    rows->End(false);
    return links;
}

// What a cascade found: the dependants deleted, rows already on the path, or a refusal: the
// dependants could not be read or deleted, so deleting the rows would orphan theirs.
enum class Cascade { done, onPath, refused };

Cascade deleteJoin(const Text& table, bool reset, const Text& condition, const Value& connection) {
    auto& path = cascadePath();
    if (reset) path.clear();
    const std::pair<Text, Text> rows{table.trimmed().upper(), pathCondition(condition)};
    if (std::find(path.begin(), path.end(), rows) != path.end()) return Cascade::onPath;
    path.push_back(rows);
    Cascade outcome = Cascade::done;
    for (const Link& link : linksOf(table, connection)) {
        if (link.fields.empty()) continue;
        Text fields, on;
        for (const auto& [source, target] : link.fields) {
            fields += (fields.empty() ? "" : ",") + link.dependent + "." + target;
            on += (on.empty() ? "" : " AND ") + table + "." + source + "=" + link.dependent + "." + target;
        }
        Text sql = "SELECT " + fields + " FROM " + link.dependent + " INNER JOIN " + table + " ON " + on +
                   " " + condition;
        Ref<TTable> children = query(sql, connectionFor(link.dependent, connection));
        if (children->columns().empty()) {
            outcome = Cascade::refused; // the query failed: its rows are unknown, not absent
        } else if (children->RecCount() > 0) {
            Text key;
            for (const auto& pair : link.fields)
                key += (key.empty() ? "" : ",") + pair.second;
            children->cTable = link.dependent;
            children->cPrimary = key;
            if (!children->deleteEach(false)) outcome = Cascade::refused;
        }
        children->End(false);
        if (outcome == Cascade::refused) break;
    }
    path.pop_back();
    return outcome;
}

bool deleteJoinFunction(const Text& table, bool reset, const Text& condition) {
    return deleteJoin(table, reset, condition, core::upcall::connectionOf(table)) == Cascade::done;
}

} // namespace

bool TTable::Delete(const Value& whereArg, const Value& resetArg, bool reload) {
    Ref<Object> hold(this);
    const bool reset = resetArg.isLogical() ? resetArg.logical() : true;
    Text condition =
        whereArg.isText() && !whereArg.text().trimmed().empty() ? whereArg.text() : keyCondition(true);
    if (condition.trimmed().empty()) return false; // no key condition: nothing narrower than the whole table
    if (findOutsideQuotes(condition, "WHERE ") == Text::npos) condition = " WHERE " + condition;
    if (!oOdbc().isObject()) oOdbc = core::upcall::connectionOf(cTable());
    // Rows that a link cycle brought back to are already being deleted further out, after their
    // other dependants: deleting them now would hide those from the joins that find them.
    switch (deleteJoin(cTable(), reset, condition, oOdbc())) {
    case Cascade::refused:
        // Said once, by the delete that began the cascade.
        if (reset)
            core::upcall::showError("Posiblemente posee datos Vinculados con Otras Tablas",
                                    "Registro no pudo ser Borrado");
        return false;
    case Cascade::onPath:
        if (!reset) return true;
        break;
    case Cascade::done:
        break;
    }
    Text statement = "DELETE FROM " + cTable() + " " + condition.trimmed();
    cMsgOdbcSetting.setValue(Value(Text()));
    if (core::lTracerSql.value().isLogical() && core::lTracerSql.value().logical())
        core::upcall::showInformation(statement + "\r\nMethod Delete ", "Delete");
    bool ok = Execute(statement, "Delete");
    if (!ok) {
        host::replaceFile("ERROR.SQL", core::statementForLog(statement).view());
        host::replaceFile("ERROR.TXT", core::callStackText().view());
        core::upcall::showError("Posiblemente posee datos Vinculados con Otras Tablas",
                                "Registro no pudo ser Borrado");
        return false;
    }
    if (reload) {
        Reload();
        GoTop();
    }
    return true;
}

// True only when every row was deleted.
bool TTable::DeleteAll(const Value& resetArg) {
    return deleteEach(resetArg);
}

bool TTable::deleteEach(const Value& reset) {
    Ref<Object> hold(this);
    bool all = true;
    const long long count = RecCount();
    for (long long row = 1; row <= count; ++row) {
        GoTo(row);
        Text condition = keyCondition(true);
        if (condition.empty() || !Delete(Value(condition), reset, false)) all = false;
    }
    return all;
}

void bindTableDelete(Runtime& rt) {
    rt.function("DELETEJOIN", &deleteJoinFunction);
}

} // namespace data
