// Carrying a table's changed values to the tables that depend on it, by the links of the
// dictionary (VXLINK): REPLACEJOIN from a row's new and old values, UPDATEJOIN by multi-table
// UPDATE statements, and GETFIELDCOMMON, the field pairs of the delete links between two tables.
#include "core/conversions.h"
#include "core/sql_literals.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "data/open_table.h"
#include "data/table.h"
#include "data/values.h"
#include "platform/xbase/operators.h"

#include <set>

namespace data {

using namespace xb;

namespace {

// Blank pieces are dropped and the rest trimmed and put in upper case, so "cod, ,name" gives COD
// and NAME, and an empty list gives no names.
std::vector<Text> fieldList(const Value& v) {
    std::vector<Text> out;
    for (const Text& f : core::splitPieces(textOf(v).trimmed(), ","))
        if (!f.trimmed().empty()) out.push_back(f.trimmed().upper());
    return out;
}

// Here keys picks the dependent rows and sets lists what else is copied into them. Either can be
// empty, and both users below test for that before they send anything.
struct Link {
    Text dependent;
    std::vector<std::pair<Text, Text>> keys; // {source field, dependent field}
    std::vector<std::pair<Text, Text>> sets; // further pairs carried on update
};

// Pairs the two lists by position and stops at the shorter one: "A,B,C" against "X,Y" gives A-X
// and B-Y, and C is left out.
std::vector<std::pair<Text, Text>> pairsOf(const Value& from, const Value& to) {
    std::vector<std::pair<Text, Text>> out;
    const std::vector<Text> a = fieldList(from), b = fieldList(to);
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        out.emplace_back(a[i], b[i]);
    return out;
}

// The update links of a table, one per dependent table row of VXLINK.
std::vector<Link> updateLinks(const Text& table) {
    std::vector<Link> out;
    auto read = namedRowsOf(
        openDataSource(dictionaryDataSource()),
        "SELECT LNK_FIELDS,LNK_FIELDD,LNK_TABLES,LNK_TABLED,LNK_SETS,LNK_SETD FROM VXLINK WHERE LNK_TABLES " +
            core::comparison("=", Value(table)) + " AND LNK_UPDATE=1 ORDER BY LNK_TABLED");
    // A dictionary that gives no answer counts as a table without links, so the callers find
    // nothing to do.
    if (!read) return out;
    for (const Value& r : read->rows) {
        const Array& row = r.array();
        out.push_back(Link{upperTrim(read->get(row, "LNK_TABLED")),
                           pairsOf(read->get(row, "LNK_FIELDS"), read->get(row, "LNK_FIELDD")),
                           pairsOf(read->get(row, "LNK_SETS"), read->get(row, "LNK_SETD"))});
    }
    return out;
}

// The field is read by sending its name as a message, so the record can be of any class that
// answers it. A value that is no object gives an empty Value.
Value fieldOf(const Value& record, const Text& field) {
    if (!record.isObject()) return Value();
    return runtime().send(record, field.view(), Args());
}

// "Use" makes the table's database the current one before a statement runs, because the statements
// built here name tables without their database.
Value connectionOf(const Text& table) {
    Value connection = openDataSource(dataSourceOf(table, false, false));
    if (connection.isObject()) runtime().send(connection, "Use", Args());
    return connection;
}

// REPLACEJOIN(cTable, oNew, oOld): for every dependent table, the rows that hold the old key get
// every linked value that changed, in one UPDATE.
bool replaceJoin(const Text& tableArg, Value now, Value before) {
    bool good = true;
    for (const Link& link : updateLinks(tableArg.trimmed().upper())) {
        Text condition, targets;
        std::vector<std::pair<Text, Value>> changes;
        // The condition takes the old values, since the dependent rows still hold them. If COD
        // goes from 5 to 7 and is linked to CLI, rows are sought by CLI equal to 5 and then
        // receive 7.
        for (const auto& [source, target] : link.keys)
            condition += (condition.empty() ? "" : " AND ") + target +
                         core::exactComparison("=", fieldOf(before, source));
        auto consider = [&](const std::pair<Text, Text>& pair) {
            Value value = fieldOf(now, pair.first);
            if (exactEqual(value, fieldOf(before, pair.first))) return;
            changes.emplace_back(pair.second, value);
            targets += (targets.empty() ? "" : ",") + pair.second;
        };
        for (const auto& pair : link.keys)
            consider(pair);
        for (const auto& pair : link.sets)
            consider(pair);
        // With no change there is nothing to write, and without key pairs the condition would be
        // empty and pick no particular rows.
        if (changes.empty() || condition.empty()) continue;
        Value opened = openTable(
            Value("SELECT " + targets + " FROM " + link.dependent + " WHERE " + condition + " LIMIT 1"),
            Value(true), Value(), Value(), Value(false), Value(), Value(), Value());
        // This is a bare pointer to the object held by opened, which must therefore stay in scope
        // until End has run.
        auto* t = dynamic_cast<TTable*>(opened.object());
        if (!t) continue;
        if (t->RecCount() > 0) {
            for (const auto& [field, value] : changes)
                t->Replace(Value(field), value, Value(), Value(), Value());
            // Commit stands before "&& good" so that it runs for this table even when an earlier
            // one failed; one failure still makes the final answer false.
            good = t->Commit(Value(" WHERE " + condition), false, Value(), false, Value()) && good;
        }
        t->End(true);
    }
    return good;
}

// Walks the links depth first. The set of handled tables ends the walk when links form a circle:
// with A to B and B to A, the second visit to A returns at once.
void updateJoin(const Text& table, std::set<std::string>& handled) {
    if (!handled.insert(std::string(table.view())).second) return;
    std::vector<Link> links = updateLinks(table);
    for (const Link& link : links) {
        if (link.sets.empty() || link.keys.empty()) continue;
        Text sets, keys, differences;
        // For a link from A to B with key COD-CODA and set NAME-NAMEA the statement is UPDATE B,A
        // SET B.NAMEA=A.NAME WHERE (A.COD=B.CODA) AND (A.NAME<>B.NAMEA). The last part leaves out
        // rows that already agree.
        for (const auto& [source, target] : link.sets) {
            sets += (sets.empty() ? "" : ",") + link.dependent + "." + target + "=" + table + "." + source;
            differences += (differences.empty() ? "" : " OR ") + table + "." + source + "<>" +
                           link.dependent + "." + target;
        }
        for (const auto& [source, target] : link.keys)
            keys +=
                (keys.empty() ? "" : " AND ") + table + "." + source + "=" + link.dependent + "." + target;
        executeOn(connectionOf(link.dependent), "UPDATE " + link.dependent + "," + table + " SET " + sets +
                                                    " WHERE (" + keys + ")" + " AND (" + differences + ")");
    }
    // The dependents are followed only after this table's own updates, so they pass on values that
    // have already arrived. Links skipped above for want of sets or keys are followed too.
    for (const Link& link : links)
        updateJoin(link.dependent, handled);
}

// GETFIELDCOMMON(cFrom, cTo): {source field, dependent field} of every delete link between the two.
Array commonFields(const Text& from, const Text& to) {
    Array out;
    auto read = namedRowsOf(openDataSource(dictionaryDataSource()),
                            "SELECT LNK_FIELDS,LNK_FIELDD FROM VXLINK WHERE LNK_TABLES" +
                                core::comparison("=", Value(from.trimmed().upper())) + " AND LNK_TABLED" +
                                core::comparison("=", Value(to.trimmed().upper())) + " AND LNK_DELETE=1");
    if (!read) return out;
    // Several link rows between the same two tables add their pairs to one flat list, in which the
    // rows can no longer be told apart.
    for (const Value& r : read->rows)
        for (const auto& [source, target] :
             pairsOf(read->get(r.array(), "LNK_FIELDS"), read->get(r.array(), "LNK_FIELDD")))
            out.append(Value(Array{Value(source), Value(target)}));
    return out;
}

} // namespace

void bindLinkUpdates(Runtime& rt) {
    rt.function("REPLACEJOIN", &replaceJoin);
    rt.function("UPDATEJOIN", [](const Text& table) {
        // The set is made anew for each call; if it were kept, tables handled by an earlier call
        // would be skipped.
        std::set<std::string> handled;
        updateJoin(table.trimmed().upper(), handled);
        return Value();
    });
    rt.function("GETFIELDCOMMON", &commonFields);
}

} // namespace data
