// Referential integrity over the link table VXLINK. The links are kept by source table, each read
// once, and a TintRef keeps its own record's values, so one table's check never sees another's.
// A key change is carried over with one statement for each link that asks for it (LNK_UPDATE=1),
// matching every key field of the link, so changing one part of a composite key moves only the
// rows that referred to the whole old key. Values reach deeper tables along the chain of links:
// a grandchild that refers to a child by fields that came from the record is moved with it.
#include "data/integrity.h"

#include "core/conversions.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "data/engine_literals.h"
#include "data/open_table.h"
#include "data/table.h"
#include "data/values.h"
#include "script/runner.h"

#include <set>
#include <utility>

namespace data {

using namespace xb;

namespace {

// Caches shared by all TintRef objects and link functions of one runtime. They spare a query on
// VXLINK for each question, at the price that edited links are seen only after a cache is cleared.
struct IntegrityState {
    std::map<Text, std::vector<TableLink>> ownLinks; // by source table, as read from VXLINK
    std::map<Text, Array> pairs;                     // GETLINKCOMUN, by "SOURCE.DESTINATION"
    std::map<Text, Array> referrers;                 // GETFIELDINTREF, by table
};
IntegrityState& state() {
    return runtimeState<IntegrityState>();
}

Text upperTrim(const Text& t) {
    return t.trimmed().upper();
}
using data::upperTrim; // and of a value

// Of the numbers only 1 is true, so 2 or -1 counts as off. Texts are compared with "1" because a
// driver may deliver the column as text.
bool flag(const Value& v) {
    if (v.isNumber()) return v.integer() == 1;
    if (v.isLogical()) return v.logical();
    return textOf(v).trimmed() == "1";
}

// Splits a comma list into upper-case names and drops empty pieces: "cod, ser,,num" gives COD,
// SER, NUM. The order is kept, because source and destination fields are paired by position.
std::vector<Text> fieldList(const Value& v) {
    std::vector<Text> out;
    const Text text = textOf(v).trimmed();
    if (text.empty()) return out;
    for (const Text& piece : core::splitPieces(text, ","))
        if (!piece.trimmed().empty()) out.push_back(piece.trimmed().upper());
    return out;
}

Array textArray(const std::vector<Text>& list) {
    Array out;
    for (const Text& t : list)
        out.append(Value(t));
    return out;
}

Value linkConnection() {
    return openDataSource(dictionaryDataSource());
}

// The links that start at one table, queried on first use. A table without links is cached as an
// empty list, so it is not asked for again. The returned reference points into the cache and is
// valid until ownLinks is cleared; adding other tables to the map does not disturb it.
const std::vector<TableLink>& ownLinksOf(const Text& table) {
    auto& cache = state().ownLinks;
    const Text name = upperTrim(table);
    if (auto found = cache.find(name); found != cache.end()) return found->second;
    std::vector<TableLink> links;
    // Links that neither update nor delete are left out here, so the rest of the integrity check
    // does not meet them. The sort by destination gives links of one source a steady order.
    const Text sql = "SELECT * FROM VXLINK WHERE LNK_TABLES" +
                     comparisonOn(linkConnection(), "=", Value(name)) +
                     " AND (LNK_UPDATE=1 OR LNK_DELETE=1) ORDER BY LNK_TABLED";
    if (auto read = namedRowsOf(linkConnection(), sql))
        for (const Value& r : read->rows) {
            const Array row = r.array();
            TableLink link;
            link.source = name;
            link.destination = upperTrim(read->get(row, "LNK_TABLED"));
            link.sourceKey = fieldList(read->get(row, "LNK_FIELDS"));
            link.destinationKey = fieldList(read->get(row, "LNK_FIELDD"));
            link.sourceExtra = fieldList(read->get(row, "LNK_SETS"));
            link.destinationExtra = fieldList(read->get(row, "LNK_SETD"));
            link.update = flag(read->get(row, "LNK_UPDATE"));
            link.allowDelete = flag(read->get(row, "LNK_DELETE"));
            link.sourceText = textOf(read->get(row, "LNK_FIELDS")).trimmed();
            link.destinationText = textOf(read->get(row, "LNK_FIELDD")).trimmed();
            // A link that names no destination table is dropped, as no statement could be built
            // for it.
            if (!link.destination.empty()) links.push_back(std::move(link));
        }
    return cache.emplace(name, std::move(links)).first->second;
}

// The script's view of a link: {source, destination, source fields, destination fields, has
// extra fields, delete allowed, source fields text, destination fields text, update}.
Value linkEntry(const TableLink& link) {
    // Key fields come first and extra fields after them in the same list: key COD with extra NAME
    // becomes {COD, NAME}.
    std::vector<Text> from = link.sourceKey, to = link.destinationKey;
    from.insert(from.end(), link.sourceExtra.begin(), link.sourceExtra.end());
    to.insert(to.end(), link.destinationExtra.begin(), link.destinationExtra.end());
    return Value(Array{Value(link.source), Value(link.destination), Value(textArray(from)),
                       Value(textArray(to)), Value(link.extraPairs() > 0), Value(link.allowDelete),
                       Value(link.sourceText), Value(link.destinationText), Value(link.update)});
}

Array linkEntries(const std::vector<TableLink>& links) {
    Array out;
    for (const TableLink& l : links)
        out.append(linkEntry(l));
    return out;
}

// Old and new values that can be compared: the same type, and text without its padding.
bool sameType(const Value& a, const Value& b) {
    // Two numbers count as one type even when their stored kinds differ, such as an integer and a
    // decimal.
    return a.type() == b.type() || (a.isNumber() && b.isNumber());
}
bool equalValues(const Value& a, const Value& b) {
    // Padding at the end is ignored, so "ANA" and "ANA   " are equal and cause no update; leading
    // blanks still count.
    if (a.isText() && b.isText()) return a.text().trimmedRight() == b.text().trimmedRight();
    if (a.isNumber() && b.isNumber()) return a.number() == b.number();
    if (a.isDate() && b.isDate()) return a.date().julian == b.date().julian;
    if (a.isLogical() && b.isLogical()) return a.logical() == b.logical();
    return core::asText(a) == core::asText(b);
}

// Gives null for a value that does not hold a TTable, which callers test before using it. The
// value may be a reference, hence deref.
TTable* tableOf(const Value& v) {
    return dynamic_cast<TTable*>(v.deref().object());
}

// The count may arrive as a text, which is then read as a number.
long long countOf(const Value& v) {
    if (v.isNumber()) return v.integer();
    return core::readNumber(textOf(v).trimmed()).integer();
}

} // namespace

// Walks the links breadth first, so the chain lists the table's own links before those of its
// children, and Write sends its updates in that order. A table is queued once, which ends the walk
// on a cycle: with A to B, B to C and C to A, the chain holds all three links and A is not visited
// again.
std::vector<TableLink> linksFrom(const Text& table) {
    std::vector<TableLink> chain;
    std::set<Text> seenPairs, visited;
    std::vector<Text> queue{upperTrim(table)};
    visited.insert(queue.front());
    for (std::size_t at = 0; at < queue.size(); ++at) {
        for (const TableLink& link : ownLinksOf(queue[at])) {
            // Only the first link between the same source and destination enters the chain.
            if (!seenPairs.insert(link.source + "." + link.destination).second) continue;
            chain.push_back(link);
            if (visited.insert(link.destination).second) queue.push_back(link.destination);
        }
    }
    return chain;
}

// Counts only the table's own links, and among them only those that ask for update or delete.
bool hasIntegrityLinks(const Text& table) {
    return !ownLinksOf(table).empty();
}

// ----------------------------------------------------------------------------------------------
// TintRef

Value TintRef::New(const Value& tableArg, const Value& reset) {
    // Must run before the record is edited, since the values in the buffers at this moment become
    // the old ones. Without a table the object is still usable, but has no links and no values.
    TTable* table = tableOf(tableArg);
    cTabla = table ? table->cTable().trimmed() : Text();
    // A reset that is not logical counts as true. integrityAllowsDelete passes true for its first
    // row only, so the rows after it share one reading of the links.
    if (!reset.isLogical() || reset.logical()) state().ownLinks.clear(); // read the links afresh
    links_ = cTabla().empty() ? std::vector<TableLink>{} : linksFrom(cTabla());
    aLink = Value(linkEntries(links_));
    values_.clear();
    lWrite = false;
    aList = Value(Array{});
    aSql = Value(Array{});
    if (table) PutRecord(tableArg, true);
    return Value(this);
}

// Called after the edit: takes the buffers as the current values that Write compares with the old
// ones.
bool TintRef::Run(const Value& table) {
    return PutRecord(table, false);
}

// Copies the table's buffers into values_ under upper-case table and field names. With old true it
// fills the old side, otherwise the current side. Returns false when the argument is no table.
bool TintRef::PutRecord(const Value& tableArg, bool old) {
    TTable* table = tableOf(tableArg);
    if (!table) return false;
    const Text name = upperTrim(table->cTable());
    for (const Value& b : table->buffers()) {
        if (!b.isArray()) continue;
        Values& v = values_[name][upperTrim(b.array().at1(bufName))];
        const Value value = b.array().at1(bufValue);
        if (old) {
            if (v.hasOld) continue; // the values before the edit are taken once
            v.old = value;
            v.hasOld = true;
        } else {
            // Unlike the old side, the current value is overwritten each time, so the last Run
            // before Write counts.
            v.current = value;
            v.hasCurrent = true;
        }
    }
    publishData();
    return true;
}

bool TintRef::SetValue(const Text& table, const Text& field, Value value, bool old, const Value&) {
    Values& v = values_[upperTrim(table)][upperTrim(field)];
    // A value already held is kept and the call still returns true. To take effect, SetValue must
    // therefore come before the buffer or call that would fill the same side.
    if (old ? v.hasOld : v.hasCurrent) return true;
    (old ? v.old : v.current) = std::move(value);
    (old ? v.hasOld : v.hasCurrent) = true;
    publishData();
    return true;
}

// Works on a copy of values_ and spreads it down the links, so values_ itself keeps only what was
// taken from buffers or set. With CLI.COD linked to ORD.CLI and ORD.CLI to LIN.CLI, the record's
// old and current COD end up under LIN.CLI as well. With updateLinksOnly, a link without update
// carries nothing and so cuts off what lies behind it.
TintRef::TableValues TintRef::known(bool updateLinksOnly) const {
    TableValues known = values_;
    const Text record = upperTrim(cTabla());
    // Each pass carries values one link further; a chain is never longer than the links.
    for (std::size_t pass = 0; pass <= links_.size(); ++pass) {
        bool grew = false;
        for (const TableLink& link : links_) {
            // The record's own table is not filled from a link, or a cycle could add values the
            // record was never read with.
            if ((updateLinksOnly && !link.update) || link.destination == record) continue;
            auto from = known.find(link.source);
            if (from == known.end()) continue;
            // This may add a table to the map while from is in use; map iterators survive
            // insertion.
            auto& to = known[link.destination];
            auto carry = [&](const Text& sourceField, const Text& destinationField) {
                auto v = from->second.find(sourceField);
                // The first value to arrive stays. Values set directly for a deeper table
                // therefore win over carried ones, and a cycle cannot keep the passes growing.
                if (v == from->second.end() || to.count(destinationField)) return;
                to[destinationField] = v->second;
                grew = true;
            };
            for (std::size_t i = 0; i < link.pairs(); ++i)
                carry(link.sourceKey[i], link.destinationKey[i]);
            for (std::size_t i = 0; i < link.extraPairs(); ++i)
                carry(link.sourceExtra[i], link.destinationExtra[i]);
        }
        if (!grew) break;
    }
    return known;
}

// aData: one row {source, destination, source field, destination field, old, new, has extra
// fields} for each field pair of each link whose source value is known.
void TintRef::publishData() {
    // Rebuilt whole after each change of values, so a script reading aData sees the latest state.
    // Links that only allow deletion are included, and a side not taken yet shows as its unset
    // value.
    Array rows;
    const TableValues all = known(false);
    for (const TableLink& link : links_) {
        auto from = all.find(link.source);
        if (from == all.end()) continue;
        auto add = [&](const Text& s, const Text& d) {
            auto v = from->second.find(s);
            if (v == from->second.end()) return;
            rows.append(Value(Array{Value(link.source), Value(link.destination), Value(s), Value(d),
                                    v->second.old, v->second.current, Value(link.extraPairs() > 0)}));
        };
        for (std::size_t i = 0; i < link.pairs(); ++i)
            add(link.sourceKey[i], link.destinationKey[i]);
        for (std::size_t i = 0; i < link.extraPairs(); ++i)
            add(link.sourceExtra[i], link.destinationExtra[i]);
    }
    aData = Value(rows);
}

// Builds and runs one UPDATE for each update link whose key or extra fields changed. A refused or
// failed statement makes the result false, but the remaining links are still handled.
bool TintRef::Write() {
    Ref<Object> hold(this);
    const TableValues all = known(true);
    const Text record = upperTrim(cTabla());
    std::set<Text> sent;
    // Statements are added to those of earlier calls; only New empties the list.
    Array statements = aSql().isArray() ? aSql().array() : Array{};
    bool ok = true;
    // The tables reached through a link whose key the record was read without: their rows cannot
    // be told apart, nor those of the tables below them.
    std::set<Text> unsure;
    const auto own = all.find(record);
    auto oldKnown = [&](const Text& field) {
        if (own == all.end()) return false;
        auto v = own->second.find(field);
        return v != own->second.end() && v->second.hasOld;
    };
    // Only links that start at the record are judged here. One key field without an old value is
    // enough to mark the destination.
    for (const TableLink& link : links_) {
        if (!link.update || link.source != record || link.destination == record) continue;
        for (std::size_t i = 0; i < link.pairs(); ++i)
            if (!oldKnown(link.sourceKey[i])) unsure.insert(link.destination);
    }
    // Repeats until a pass adds nothing. If ORD is unsure and links to LIN, LIN becomes unsure,
    // and then the tables under LIN. The insert stands left of the "or" so that it runs even when
    // grew is already true.
    for (bool grew = true; grew;) {
        grew = false;
        for (const TableLink& link : links_)
            if (link.update && unsure.count(link.source) && link.destination != record)
                grew = unsure.insert(link.destination).second || grew;
    }
    for (const TableLink& link : links_) {
        if (!link.update || link.destination == record) continue;
        auto from = all.find(link.source);
        if (from == all.end()) continue;
        // The rows that referred to the whole old key: every key field whose old value is known.
        // The record's own links need all of it, or the update would reach other keys' rows; a
        // link further down may match on the part of its key that the record carries.
        const Value destination = connectionOfTable(link.destination);
        Text condition;
        // anyOld tells whether the record had a key at all; incomplete tells whether a key field
        // had to be left out of the condition.
        bool anyOld = false, incomplete = false;
        for (std::size_t i = 0; i < link.pairs(); ++i) {
            auto v = from->second.find(link.sourceKey[i]);
            if (v == from->second.end() || !v->second.hasOld) {
                incomplete = true;
                continue;
            }
            // For a link on SER and NUM, both with old values, the condition tests SER and NUM
            // together, joined with AND. Literals are written for the destination's connection,
            // because that is where the statement runs.
            condition += (condition.empty() ? "" : " AND ") + link.destinationKey[i] +
                         exactComparisonOn(destination, "=", v->second.old);
            if (!core::isEmpty(v->second.old)) anyOld = true;
        }
        if (condition.empty() || !anyOld) continue; // a new key refers to nothing yet
        Text sets;
        auto set = [&](const Text& s, const Text& d) {
            auto v = from->second.find(s);
            // An assignment needs both sides: without an old value a change cannot be told, and
            // without a current one there is nothing to write.
            if (v == from->second.end() || !v->second.hasOld || !v->second.hasCurrent) return;
            const Values& x = v->second;
            // A change of type is not taken as a change of value, and an equal value adds no
            // assignment.
            if (!sameType(x.old, x.current) || equalValues(x.old, x.current)) return;
            sets += (sets.empty() ? "" : ",") + d + exactComparisonOn(destination, "=", x.current);
        };
        for (std::size_t i = 0; i < link.pairs(); ++i)
            set(link.sourceKey[i], link.destinationKey[i]);
        // Extra fields are set along with the key but take no part in the condition, so a change
        // in one of them is enough for an update.
        for (std::size_t i = 0; i < link.extraPairs(); ++i)
            set(link.sourceExtra[i], link.destinationExtra[i]);
        // Tested before the refusal below, so that a record whose linked fields did not change is
        // not reported as failed.
        if (sets.empty()) continue;
        if ((incomplete && link.source == record) || unsure.count(link.source)) {
            ok = false; // refused: the record was read without all of the key that leads here
            continue;
        }
        const Text statement = "UPDATE " + link.destination + " SET " + sets + " WHERE " + condition;
        // Two links that lead to the same text run it once.
        if (!sent.insert(statement).second) continue;
        // Recorded before it runs, so aSql also lists a statement that failed.
        statements.append(Value(statement));
        if (!executeOn(destination, statement)) ok = false;
    }
    aSql = Value(statements);
    // Set even after a failure, so that End does not send the statements a second time.
    lWrite = true;
    return ok;
}

// True means that no referring rows were found, so the answer is the reverse of what the name
// suggests. The tables that do refer are left in aList as {table, count, query for one row}, with
// -1 for a count that could not be made.
bool TintRef::IsTableRel() {
    Ref<Object> hold(this);
    Array related;
    const TableValues all = known(false);
    const Text record = upperTrim(cTabla());
    std::set<Text> counted;
    for (const TableLink& link : links_) {
        // A table is listed once, at the first link that finds rows; a link that finds none leaves
        // it open for the next link.
        if (link.destination == record || counted.count(link.destination)) continue;
        auto from = all.find(link.source);
        if (from == all.end()) continue;
        const Value destination = connectionOfTable(link.destination);
        Text condition;
        bool anyOld = false;
        for (std::size_t i = 0; i < link.pairs(); ++i) {
            auto v = from->second.find(link.sourceKey[i]);
            // Unlike in Write, an unknown key field is just left out. The condition then matches
            // more rows, which can only make the answer more cautious.
            if (v == from->second.end() || !v->second.hasOld) continue;
            condition += (condition.empty() ? "" : " AND ") + link.destinationKey[i] +
                         exactComparisonOn(destination, "=", v->second.old);
            if (!core::isEmpty(v->second.old)) anyOld = true;
        }
        // A key whose old values are all empty is taken as referred to by nobody.
        if (condition.empty() || !anyOld) continue;
        const Text where = " WHERE " + condition;
        const Text statement = "SELECT COUNT(*) AS CUANTOS FROM " + link.destination + where;
        Text why;
        auto read = checkSqlText(statement, why) ? namedRowsOf(destination, statement) : std::nullopt;
        // A count that could not be made is taken as referring rows: nothing is deleted on a guess.
        const long long count = read && !read->rows.empty() ? countOf(read->rows[0].array().at1(1)) : -1;
        // Only a count of exactly 0 clears the link; -1 passes on into the list.
        if (count == 0) continue;
        counted.insert(link.destination);
        related.append(Value(Array{Value(link.destination), Value(count),
                                   Value("SELECT * FROM " + link.destination + where + " LIMIT 1")}));
    }
    aList = Value(related);
    return related.empty();
}

// Deleting is allowed when nothing refers to the record, or when each link in the chain that leads
// to a referring table allows it. With two links to one table, a single one without the permission
// refuses. IsTableRel runs first because it fills aList.
bool TintRef::IsDelete() {
    if (IsTableRel()) return true;
    for (const Value& entry : aList().array()) {
        const Text table = upperTrim(entry.array().at1(1));
        bool linked = false;
        for (const TableLink& link : links_) {
            if (link.destination != table) continue;
            linked = true;
            if (!link.allowDelete) return false;
        }
        if (!linked) return false;
    }
    return true;
}

// The dependent rows whose links allow it go first, through the table's delete cascade.
bool TintRef::Delete() {
    // Works from the old values taken by New, so the source table need not be open any more. With
    // no values held there is nothing to cascade and the result is true.
    const Text record = upperTrim(cTabla());
    auto own = values_.find(record);
    if (own == values_.end()) return true;
    // A set, because several links often share a key field and each should appear once in the
    // condition.
    std::set<Text> fields;
    for (const TableLink& link : links_)
        if (link.source == record && link.allowDelete)
            fields.insert(link.sourceKey.begin(), link.sourceKey.begin() + static_cast<long>(link.pairs()));
    const Value connection = connectionOfTable(cTabla());
    Text condition;
    for (const Text& f : fields) {
        auto v = own->second.find(f);
        if (v == own->second.end() || !v->second.hasOld)
            return true; // no key, nothing narrower to cascade on
        // Each field is qualified with the record's table, and the first brings its own WHERE: for
        // fields NUM and SER the text starts with " WHERE " and joins the second test with " AND
        // ".
        condition += (condition.empty() ? " WHERE " : " AND ") + cTabla().trimmed() + "." + f +
                     exactComparisonOn(connection, "=", v->second.old);
    }
    if (condition.empty()) return true;
    std::vector<Value> args{Value(cTabla().trimmed()), Value(true), Value(condition)};
    const Value done = runtime().call("DELETEJOIN", Args(args));
    // Anything other than a logical true counts as a failed cascade, which integrityAllowsDelete
    // turns into a refusal.
    return done.isLogical() && done.logical();
}

// Finishes the check by writing the changes, unless Write has already run.
bool TintRef::End() {
    return lWrite() ? true : Write();
}

// The condition is put directly behind the table name, so it must bring its own leading blank and
// WHERE. A table without links is allowed at once and is not opened.
bool integrityAllowsDelete(const Text& table, const Text& condition, const Value& connection) {
    if (!hasIntegrityLinks(table)) return true;
    Value opened = openTable(Value("SELECT * FROM " + table.trimmed() + condition), Value(true),
                             connection.isObject() ? connection : Value(), Value(), Value(false), Value(),
                             Value(), Value());
    TTable* rows = tableOf(opened);
    // Rows that cannot be read cannot be checked, so the delete is refused.
    if (!rows || rows->columns().empty()) {
        if (rows) rows->End(true);
        return false;
    }
    // Two rounds: first all rows are checked, then the cascades run. A refusal at the fifth row
    // thus leaves the dependants of the first four untouched.
    std::vector<Ref<TintRef>> checks;
    for (long long row = 1; row <= rows->RecCount(); ++row) {
        rows->GoTo(row);
        Ref<TintRef> check = make<TintRef>();
        // New copies the values of the row the table stands on, so GoTo must come first; the copy
        // also lets the table be closed before the cascades start.
        check->New(opened, Value(row == 1));
        if (!check->IsDelete()) {
            // The script is given the first field's name, the table and the list of referring
            // tables, so it can tell the user why the record stays.
            script::runInstallationScript(
                "DELETEMSG", {rows->FieldName(1), Value(), Value(table.trimmed()), check->aList()});
            rows->End(true);
            return false;
        }
        checks.push_back(check);
    }
    rows->End(true);
    // A dependant that cannot go keeps the record: deleting it would leave the others orphaned.
    for (const Ref<TintRef>& check : checks)
        if (!check->Delete()) return false;
    return true;
}

// ----------------------------------------------------------------------------------------------
// The link functions

namespace {

// Gives {key fields, their destination fields, extra fields, their destination fields} for one
// pair of tables. The list is empty when there is no link or it has no extra fields on either
// side, and that answer is cached too.
Array pairLists(const Text& source, const Text& destination) {
    // The error system's block again: a script may have set its own before the update it asks for.
    core::upcall::callIfDefined("ERRORSYS");
    const Text s = upperTrim(source), d = upperTrim(destination);
    auto& cache = state().pairs;
    if (auto found = cache.find(s + "." + d); found != cache.end()) return found->second;
    Array lists;
    const Text sql = "SELECT LNK_FIELDS,LNK_FIELDD,LNK_SETS,LNK_SETD FROM VXLINK WHERE LNK_TABLES" +
                     comparisonOn(linkConnection(), "=", Value(s)) + " AND LNK_TABLED" +
                     comparisonOn(linkConnection(), "=", Value(d));
    if (auto read = namedRowsOf(linkConnection(), sql); read && !read->rows.empty()) {
        // Only the first matching link row is used.
        const Array row = read->rows[0].array();
        std::vector<Text> sets = fieldList(read->get(row, "LNK_SETS")),
                          setd = fieldList(read->get(row, "LNK_SETD"));
        if (!sets.empty() && !setd.empty())
            lists = Array{Value(textArray(fieldList(read->get(row, "LNK_FIELDS")))),
                          Value(textArray(fieldList(read->get(row, "LNK_FIELDD")))), Value(textArray(sets)),
                          Value(textArray(setd))};
    }
    cache.emplace(s + "." + d, lists);
    return lists;
}

// Copies the extra fields from the source's rows to the destination rows that refer to them, in
// one UPDATE over both tables. For tables D and S with key ID and extra field NAME it sets
// D.NAME=S.NAME where S.ID=D.ID. Returns false without a statement when the pair has no extra
// fields.
bool updateCommon(const Text& source, const Text& destination, const Text& keyExpression,
                  const Value& value) {
    Array lists = pairLists(source, destination);
    if (lists.empty()) return false;
    const Text s = source.trimmed(), d = destination.trimmed();
    Array from = lists[0].array(), to = lists[1].array(), sets = lists[2].array(), setd = lists[3].array();
    Text assignments, condition;
    // Fields without a partner at the same position are passed over.
    for (std::size_t i = 0; i < std::min(sets.size(), setd.size()); ++i)
        assignments +=
            (assignments.empty() ? "" : ",") + d + "." + textOf(setd[i]) + "=" + s + "." + textOf(sets[i]);
    for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i)
        condition +=
            (condition.empty() ? "" : " AND ") + s + "." + textOf(from[i]) + "=" + d + "." + textOf(to[i]);
    // An xBase key expression joins its fields with "+", while CONCAT wants commas: "SER+NUM"
    // becomes CONCAT(SER,NUM), which is compared with the value.
    const Text key = replaceAll(keyExpression.trimmed(), "+", ",");
    const Text statement = "UPDATE " + d + "," + s + " SET " + assignments + " WHERE " + condition +
                           " AND CONCAT(" + key + ")" + comparisonOn(connectionOfTable(d), "=", value);
    return executeOn(connectionOfTable(d), statement);
}

// Finds a direct link between the two tables in either direction and writes the join that adds the
// second table. Returns an empty text when they are linked only through a third table or not at
// all.
Text innerJoin(const Text& first, const Text& second, Text kind) {
    const Text a = upperTrim(first), b = upperTrim(second);
    const TableLink* found = nullptr;
    std::vector<TableLink> links = linksFrom(a);
    std::vector<TableLink> more = linksFrom(b);
    // Both chains are joined before the search, because found points into this vector and growing
    // it later could leave the pointer dangling.
    links.insert(links.end(), more.begin(), more.end());
    for (const TableLink& link : links)
        if ((link.source == a && link.destination == b) || (link.source == b && link.destination == a)) {
            found = &link;
            break;
        }
    if (!found || found->pairs() == 0) return Text();
    // Each field is qualified with its own table.
    const Text sourceName = found->source == a ? first.trimmed() : second.trimmed();
    // The link may run from second to first, so the names are assigned by its direction. They are
    // used as the caller wrote them, apart from outer blanks.
    const Text destinationName = found->source == a ? second.trimmed() : first.trimmed();
    Text condition;
    for (std::size_t i = 0; i < found->pairs(); ++i)
        condition += (condition.empty() ? "" : " AND ") + sourceName + "." + found->sourceKey[i] + " = " +
                     destinationName + "." + found->destinationKey[i];
    // Several tests are bracketed, so that text added after the join cannot split them.
    if (found->pairs() > 1) condition = "(" + condition + ")";
    return std::move(kind) + " JOIN " + second.trimmed() + " ON " + condition;
}

// Looks at the links from the destination's side: {source table, destination fields} for each link
// that has both LNK_UPDATE and LNK_RUN set. The fields stay one text, so a composite key arrives
// with its commas.
Array fieldsReferring(const Text& table) {
    const Text name = upperTrim(table);
    auto& cache = state().referrers;
    if (auto found = cache.find(name); found != cache.end()) return found->second;
    Array rows;
    if (auto read =
            namedRowsOf(linkConnection(), "SELECT LNK_TABLES,LNK_FIELDD FROM VXLINK WHERE LNK_TABLED" +
                                              comparisonOn(linkConnection(), "=", Value(name)) +
                                              " AND LNK_UPDATE=1 AND LNK_RUN=1"))
        for (const Value& r : read->rows)
            rows.append(Value(Array{Value(upperTrim(r.array().at1(1))), Value(upperTrim(r.array().at1(2)))}));
    cache.emplace(name, rows);
    return rows;
}

// InnoDB is the MySQL engine that supports foreign keys and transactions. On failure the statement
// is shown to the user and the result is false.
bool buildIntegrity(const Text& table) {
    const Text statement = "ALTER TABLE " + table.trimmed() + " ENGINE=InnoDB";
    const bool done = executeOn(connectionOfTable(table), statement);
    if (!done) core::upcall::showError(statement, "Tipo de Tabla");
    return done;
}

} // namespace

// Publishes the class and the link functions to scripts. PutRecord and SetValue take the old side
// when a script leaves that argument out, so current values need an explicit false or Run.
void bindIntegrity(Runtime& rt) {
    rt.defineClass<TintRef>("TINTREF")
        .member("cTabla", &TintRef::cTabla)
        .member("lWrite", &TintRef::lWrite)
        .member("aList", &TintRef::aList)
        .member("aData", &TintRef::aData)
        .member("aSql", &TintRef::aSql)
        .member("aLink", &TintRef::aLink)
        .method("New", &TintRef::New)
        .method("Run", &TintRef::Run)
        .method("PutRecord", &TintRef::PutRecord, defaults(true))
        .method("SetValue", &TintRef::SetValue, defaults(true, Value()))
        .method("Write", &TintRef::Write)
        .method("IsTableRel", &TintRef::IsTableRel)
        .method("IsDelete", &TintRef::IsDelete)
        .method("Delete", &TintRef::Delete)
        .method(
            "GetAsociate", +[](TintRef&, const Value&, const Value&) { return Text(); })
        .method("End", &TintRef::End);
    // Creates the check and fills it in one call. An omitted reset means true, so the links are
    // read again for each new check unless the script passes false.
    rt.function("INTREF", [](const Value& table, const Value& reset) {
        Ref<TintRef> made = make<TintRef>();
        return made->New(table, reset.isLogical() ? reset : Value(true));
    });
    // Answers from the cached links without clearing them; the second and third arguments are
    // accepted but not used.
    rt.function("GETLINK",
                [](const Text& table, const Value&, const Value&) { return linkEntries(linksFrom(table)); });
    rt.function("ISINTREF", [](const Text& table) { return hasIntegrityLinks(table); });
    rt.function("GETFIELDINTREF", &fieldsReferring);
    rt.function("GETLINKCOMUN", &pairLists);
    rt.function("UPDATECOMUN", &updateCommon);
    rt.function("INNERJOIN", &innerJoin, defaults(Text(" INNER ")));
    // To be called after VXLINK has been edited, so that the next question reads links and field
    // pairs from the database again.
    rt.function("CLEARINTREF", [] {
        state().ownLinks.clear();
        state().pairs.clear();
        return true;
    });
    rt.function("BUILDINTREF", &buildIntegrity);
    // This function and the next accept their arguments, do nothing with them and answer true, so
    // scripts that call them carry on.
    rt.function("ISLINKINTREF", [](const Value&, const Value&) { return true; });
    rt.function("SETFOREINGKEY", [](const Value&, const Value&, const Value&, const Value&) { return true; });
}

} // namespace data
