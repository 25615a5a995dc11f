// The pieces that saving and deleting a line share.
#include "documents/document_grid_rows.h"

#include "core/conversions.h"
#include "core/sql_literals.h"
#include "core/value_text.h"
#include "data/values.h"
#include "documents/document_column.h"
#include "documents/document_grid.h"
#include "documents/document_header.h"
#include "documents/settings.h"
#include "platform/xbase/array.h"
#include "platform/xbase/operators.h"
#include "script/script.h"
#include "ui/xbrowse.h"

#include <algorithm>

namespace documents {

using namespace xb;
using data::isTrue;

// Gives null when oHead holds no TDocEnc; the save steps test for that before they touch the
// header.
TDocEnc* headOf(TDocGrid& grid) {
    return objectAs<TDocEnc>(grid.oHead());
}

// Trims and upper-cases first, so callers such as gatherLine may pass a field name as it was
// written and still reach the same member.
Symbol* symbolOf(const Text& name) {
    return runtime().symbol(name.trimmed().upper().view());
}

// The fallback replaces only a value that is not a number: a stored 0 comes back as 0, even where
// the caller gives 1.
long long numberOf(const Value& v, long long fallback) {
    return v.isNumber() ? v.integer() : fallback;
}

Text memoField(TDocGrid& grid) {
    // An empty answer also tells callers to leave the other slots of aMemo alone.
    if (!grid.aMemo().isArray() || grid.aMemo().array().empty()) return Text();
    return textOf(grid.aMemo().array()[0]).trimmed().upper();
}

// Without a script object the answer is false, and Save then skips the commit hook.
bool scriptHas(TDocGrid& grid, const Text& function) {
    auto* s = objectAs<script::TScript>(grid.oScript());
    return s && s->IsFunction(function.trimmed().upper());
}

std::vector<Text> fieldList(const Value& list) {
    std::vector<Text> out;
    // Both separators become commas before the split, and empty pieces are dropped:
    // "serie+numero,,serie" gives SERIE, NUMERO, in order of first appearance.
    for (const Text& piece : core::splitPieces(replaceAll(textOf(list), "+", ","), ",")) {
        const Text name = piece.trimmed().upper();
        if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
    return out;
}

namespace {

// The fields that name one line: the key and the item.
std::vector<Text> keyFields(TDocGrid& grid) {
    // Only a NIL cPrimary falls back to the header's link; an empty text counts as given and adds
    // no names.
    std::vector<Text> keys = fieldList(grid.cPrimary().isNil() ? grid.cLinkHead() : grid.cPrimary());
    const Text item = textOf(grid.cItem()).trimmed().upper();
    if (!item.empty() && std::find(keys.begin(), keys.end(), item) == keys.end()) keys.push_back(item);
    return keys;
}

// Whether the key is the link alone: no item and no key column of the line's own.
bool keyIsLinkOnly(TDocGrid& grid) {
    if (!textOf(grid.cItem()).trimmed().empty()) return false;
    const std::vector<Text> link = fieldList(grid.cLinkGrid());
    // One key name outside the link settles it: with link TIPO,NUMERO a key of NUMERO is link
    // only, while NUMERO,LINEA is not. An empty key list also ends as true.
    for (const Text& k : keyFields(grid))
        if (std::find(link.begin(), link.end(), k) == link.end()) return false;
    return true;
}

// Counts from 1, to suit at1, and answers 0 for an absent field. Only the list's names are
// normalized here, so the name passed in must already be trimmed and upper case.
long long fieldPosition(TDocGrid& grid, const Text& name) {
    const Array names = grid.aFieldGrid().isArray() ? grid.aFieldGrid().array() : Array();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (textOf(names[i]).trimmed().upper() == name) return static_cast<long long>(i) + 1;
    return 0;
}

} // namespace

Text lineCondition(TDocGrid& grid) {
    Text where = textOf(grid.GetWhere(Value(), Value(true)));
    if (!keyIsLinkOnly(grid) || !grid.aCols().isArray()) return where;
    const std::vector<Text> link = fieldList(grid.cLinkGrid());
    std::vector<Text> taken;
    for (const Value& c : grid.aCols().array()) {
        auto* col = objectAs<TDocGridCol>(c);
        if (!col) continue;
        const Text field = textOf(col->cField()).trimmed().upper();
        // Link fields are passed over, a field shown in two columns is compared once, and a column
        // outside aFieldGrid takes no part.
        if (field.empty() || std::find(link.begin(), link.end(), field) != link.end() ||
            std::find(taken.begin(), taken.end(), field) != taken.end() || fieldPosition(grid, field) == 0)
            continue;
        taken.push_back(field);
        // The member with the trailing underscore holds the loaded value. The plain member may
        // already hold what the user typed, which the stored row does not have yet.
        const Value loaded = grid.member(symbolOf(field + "_"));
        // NIL here means no loaded value is known, so the field is left out rather than compared
        // with NULL.
        if (loaded.isNil()) continue;
        where += (where.trimmed().empty() ? Text() : Text(" AND ")) + valueComparison(grid, field, loaded);
    }
    return where;
}

Text valueComparison(TDocGrid& grid, const Text& field, const Value& given) {
    Value value = given;
    // A field not found in aFields keeps both at 0, and its value is then compared uncut and
    // unrounded.
    long long width = 0, decimals = 0;
    if (grid.aFields().isArray())
        for (const Value& f : grid.aFields().array())
            if (f.isArray() && textOf(f.array().at1(1)).trimmed().upper() == field) {
                width = numberOf(f.array().at1(3));
                decimals = numberOf(f.array().at1(4));
            }
    // With a width of 5, "ABCDEFG" is compared as "ABCDE"; the uncut text would not equal the
    // stored one.
    if (value.isText() && width > 0 && static_cast<long long>(value.text().size()) > width)
        value = Value(value.text().substr(0, std::size_t(width)));
    if (value.isNumber() && decimals > 0) value = data::call("ROUND", {value, Value(decimals)});
    // An empty date is settled before GETWHERE is called, since it may be stored either as NULL or
    // as the zero date.
    if (value.isDate() && core::isEmpty(value))
        return "(" + field + " IS NULL OR " + field + "='0000-00-00')";
    Text equal = field + textOf(data::call("GETWHERE", {Value(Text("=")), value}));
    // The parentheses keep this OR together when lineCondition joins comparisons with AND.
    if (core::isEmpty(value)) return "(" + field + " IS NULL OR " + equal + ")";
    return equal;
}

int linesNamed(TDocGrid& grid, const Text& condition) {
    const Text sql = "SELECT * FROM " + textOf(grid.cTable()).trimmed() + " WHERE " + condition + " LIMIT 2";
    vx::lExcluye.setValue(Value(false));
    const Value rows = data::call("ASQL", {Value(sql), grid.oDb()});
    // A statement that failed reads as no rows: it is told apart by ASQL's flag.
    if (!rows.isArray() || isTrue(vx::lErrorSql.value())) return -1;
    const Array found = rows.array();
    if (found.size() < 2) return static_cast<int>(found.size());
    const Array a = found[0].isArray() ? found[0].array() : Array();
    const Array b = found[1].isArray() ? found[1].array() : Array();
    if (a.size() != b.size()) return 2;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!exactEqual(a[i], b[i])) return 2;
    return 1;
}

// Meant for answers other than 1, as updateLine calls it; any positive number gets the not-unique
// title.
Text linesNamedProblem(int named, const Text& table) {
    if (named < 0) return "No es posible leer la Tabla "_t + table;
    return named == 0 ? "Registro no Existe en Tabla "_t + table : "Registro no es Único en Tabla "_t + table;
}

// Copies each field's member to its underscore twin. insertLine does this before reading the row
// back, because savedRowPosition and lineCondition look at the twins.
void takeWrittenValues(TDocGrid& grid) {
    if (!grid.aFieldGrid().isArray()) return;
    for (const Value& name : grid.aFieldGrid().array()) {
        const Text field = textOf(name).trimmed().upper();
        grid.setMember(symbolOf(field + "_"), grid.member(symbolOf(field)));
    }
}

long long savedRowPosition(TDocGrid& grid) {
    const Array rows = grid.aDataQuery().isArray() ? grid.aDataQuery().array() : Array();
    std::vector<std::pair<std::size_t, Value>> key;
    for (const Text& k : keyFields(grid)) {
        // A key field missing from aFieldGrid has no known place in a full row, so it is left out
        // of the match.
        const long long at = fieldPosition(grid, k);
        if (at > 0) key.emplace_back(static_cast<std::size_t>(at), grid.member(symbolOf(k + "_")));
    }
    // A key that is the link alone is joined by the values of the line's columns.
    if (keyIsLinkOnly(grid) && grid.aCols().isArray())
        for (const Value& c : grid.aCols().array())
            if (auto* col = objectAs<TDocGridCol>(c)) {
                const Text field = textOf(col->cField()).trimmed().upper();
                const long long at = fieldPosition(grid, field);
                if (at > 0)
                    key.emplace_back(static_cast<std::size_t>(at), grid.member(symbolOf(field + "_")));
            }
    auto matches = [&](long long r) {
        // Position 0, meaning nothing remembered, and places past the end or without a row array
        // are refused before any cell is read.
        if (r < 1 || r > static_cast<long long>(rows.size()) || !rows[std::size_t(r - 1)].isArray())
            return false;
        for (const auto& [at, value] : key)
            if (!exactEqual(rows[std::size_t(r - 1)].array().at1(at), value)) return false;
        return true;
    };
    // The row the grid remembered is the line's when it holds the key: two lines whose values
    // are the same (a key that is the link alone) are told apart by their place.
    const long long remembered = grid.nArrayAt().isNumber() ? grid.nArrayAt().integer() : 0;
    // If rows 2 and 5 hold equal values and 5 was remembered, 5 is returned, where the scan from
    // the top would stop at 2. The empty-key test matters because matches accepts any row when
    // there is nothing to compare.
    if (!key.empty() && matches(remembered)) return remembered;
    if (!key.empty())
        for (long long r = 1; r <= static_cast<long long>(rows.size()); ++r)
            if (matches(r)) return r;
    if (remembered > 0) return remembered;
    auto* b = objectAs<ui::TXBrowse>(grid.oBrw());
    return b ? numberOf(b->nArrayAt.value(), 1) : 1;
}

long long editedRowPosition(TDocGrid& grid) {
    if (numberOf(grid.nOption()) == 1) {
        // A new line has no loaded key to search by, so its place comes from nLineGet or, failing
        // that, from the count of rows shown: with 4 rows, the answer is 4.
        if (numberOf(grid.nLineGet()) > 0) return grid.nLineGet().integer();
        auto* b = objectAs<ui::TXBrowse>(grid.oBrw());
        if (b && b->aArrayData.value().isArray())
            return static_cast<long long>(b->aArrayData.value().array().size());
    }
    return savedRowPosition(grid);
}

void placeQueryRow(TDocGrid& grid, const Array& row, long long at) {
    if (!grid.aDataQuery().isArray()) grid.aDataQuery = Value(Array{});
    Array rows = grid.aDataQuery().array();
    // Below 1 means append: with 3 rows, 0 becomes 4. Position 6 in a list of 4 grows it to 6, and
    // savedRowPosition passes over the gap because it holds no row array.
    if (at < 1) at = static_cast<long long>(rows.size()) + 1;
    if (at > static_cast<long long>(rows.size())) rows.resize(static_cast<std::size_t>(at));
    // Nothing is assigned back to aDataQuery: this relies on Array sharing its elements with the
    // grid's list.
    rows[static_cast<std::size_t>(at - 1)] = Value(row);
}

Text withCondition(const Text& sql, const Text& condition) {
    if (condition.trimmed().empty()) return sql;
    const Text upper = sql.upper();
    std::size_t cut = Text::npos;
    // The earliest tail wins; one that is not found gives npos, the largest value, and leaves the
    // cut unchanged.
    for (const char* tail : {" GROUP BY ", " ORDER BY ", " LIMIT "})
        cut = std::min(cut, upper.find(tail));
    const Text head = cut == Text::npos ? sql : sql.substr(0, cut);
    const Text rest = cut == Text::npos ? Text() : sql.substr(cut);
    // Only the part ahead of the cut is searched. "SELECT * FROM T WHERE A=1 ORDER BY B" with
    // "C=2" becomes "SELECT * FROM T WHERE A=1 AND C=2 ORDER BY B".
    const bool hasWhere = head.upper().find(" WHERE ") != Text::npos;
    return head + (hasWhere ? " AND " : " WHERE ") + condition + rest;
}

Text auditText(TDocGrid& grid) {
    Text head;
    for (const Text& f : fieldList(grid.cLinkGrid()))
        head += core::asText(grid.member(symbolOf(f))).trimmed();
    // Besides returning the text, this leaves the joined link values in cDataHead.
    grid.cDataHead = Value(head);
    Text text = head;
    Value primary;
    bool found = false;
    if (grid.aCols().isArray())
        for (const Value& c : grid.aCols().array())
            if (auto* col = objectAs<TDocGridCol>(c); col && isTrue(col->lPrimary())) {
                primary = grid.member(symbolOf(textOf(col->cField())));
                found = true;
                break;
            }
    // Link values A and 12 with key column X and item 3 give "A12,XITEM:3"; with no primary column
    // the text is "A12:ITEM:3". Only the first primary column counts.
    text += found ? "," + core::asText(primary).trimmed() : Text(":");
    if (const Text item = textOf(grid.cItem()).trimmed(); !item.empty())
        text += "ITEM:" + core::asText(grid.member(symbolOf(item))).trimmed();
    return text;
}

} // namespace documents
