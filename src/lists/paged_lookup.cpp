// The paged lookup's creation from its BRW file, its columns and joins, and its queries: one page
// of rows at a time by keyset paging on the ordering column, under one filter.
#include "lists/paged_lookup.h"

#include "core/conversions.h"
#include "core/messages.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/dictionary.h"
#include "data/statement_files.h"
#include "data/values.h"
#include "lists/calls.h"
#include "lists/list_definition.h"
#include "lists/settings.h"
#include "platform/host/path.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "platform/xbase/operators.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"
#include "ui/values.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace lists {

using namespace xb;

namespace {

// Cuts after the last slash or backslash, whichever comes later, so "lbx\sub/CLI.BRW" gives
// "CLI.BRW"; a bare name comes back unchanged.
Text withoutFolder(const Text& file) {
    std::size_t slash = file.view().find_last_of("\\/");
    return slash == std::string_view::npos ? file : file.substr(slash + 1);
}

// Only the last dot counts: "CLI.OLD.BRW" gives "CLI.OLD".
Text withoutExtension(const Text& file) {
    std::size_t dot = file.rfind(".");
    return dot == Text::npos ? file : file.substr(0, dot);
}

// Where a word stands in a text, outside quoted literals, in any letter case; npos when nowhere.
// With outside, only outside brackets too: a subquery's words are not the statement's.
std::size_t findWord(const Text& text, std::string_view word, bool outside = false) {
    // Only the text is raised to upper case, so callers must pass the word in upper case. The
    // blanks they put around it are part of the match, and the position returned is that of the
    // leading blank.
    const Text upper = text.upper();
    char quote = 0;
    int depth = 0;
    for (std::size_t i = 0; i + word.size() <= upper.size(); ++i) {
        const char c = upper[i];
        if (quote) {
            // A backslash inside a literal hides the next character, so an escaped quote does not
            // end the literal.
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c == '(') ++depth;
        // A stray closing bracket leaves the depth at zero, so text after it still counts as
        // outside.
        if (c == ')' && depth > 0) --depth;
        if ((!outside || depth == 0) && upper.view().substr(i, word.size()) == word) return i;
    }
    return Text::npos;
}

// A condition without its leading "WHERE" words and without an "AND" left at either end, as a
// caller that joins an empty part may leave.
Text withoutWhere(const Text& text) {
    Text out = textOf(call("KILLWHERE", {Value(text)})).trimmed();
    // Cutting one AND can lay bare another, so the cut repeats until nothing changes: "AND AND
    // A=1" becomes "AND A=1", then "A=1".
    for (bool cut = true; cut;) {
        cut = false;
        const Text upper = out.upper();
        // After trimming, a lone AND has neither a blank nor a bracket beside it, so the tests
        // below would not match it.
        if (upper == "AND") return Text();
        if (upper.startsWith("AND ") || upper.startsWith("AND(")) {
            out = out.substr(3).trimmed();
            cut = true;
        } else if (upper.endsWith(" AND") || upper.endsWith(")AND")) {
            // Only the three letters go, so the closing bracket of a condition such as "(A=1)AND"
            // stays with it.
            out = out.substr(0, out.size() - 3).trimmed();
            cut = true;
        }
    }
    return out;
}

// A text that begins with a double quote is an expression giving the text.
Text quotedForm(const Text& text) {
    // Leading blanks are ignored for the test, but a text that is not an expression is returned
    // untrimmed, as it came.
    if (!text.trimmed().startsWith("\"")) return text;
    return textOf(call("MACROEJE", {Value(text.trimmed())}));
}

// "&" followed by a double quote: the rest is evaluated.
Text ampersandForm(const Text& text) {
    const Text t = text.trimmed();
    if (t.size() < 2 || t[0] != '&' || t[1] != '"') return text;
    // Only the ampersand is dropped; the double quote stays, since it opens the first literal of
    // the expression.
    return textOf(call("MACROEJE", {Value(t.substr(1))}));
}

// A comma list's items, trimmed.
std::vector<Text> items(const Text& list) {
    std::vector<Text> out;
    std::size_t from = 0;
    // The bound includes the end of the text, so an empty list or a trailing comma gives one last
    // empty item, which is dropped. "A, ,B," yields A and B.
    while (from <= list.size()) {
        std::size_t comma = list.find(",", from);
        Text item = list.substr(from, comma == Text::npos ? Text::npos : comma - from).trimmed();
        if (!item.empty()) out.push_back(item);
        if (comma == Text::npos) break;
        from = comma + 1;
    }
    return out;
}

// A column's own name: without the table in front and without its sort direction.
Text bareField(Text field) {
    // The direction is cut before the table, and the last dot decides: "db.CLI.Name DESC" becomes
    // "db.CLI.Name", then "NAME". Field comparisons in this class rely on the upper case.
    field = field.trimmed();
    if (std::size_t blank = field.find(" "); blank != Text::npos) field = field.substr(0, blank);
    if (std::size_t dot = field.rfind("."); dot != Text::npos) field = field.substr(dot + 1);
    return field.upper();
}

// A condition that holds OR, bracketed, so that it keeps its meaning when another joins it.
Text bracketed(const Text& condition) {
    // The padding lets an OR at either end match. An OR already inside brackets counts too, which
    // at worst adds a second pair; an OR inside a quoted literal does not.
    return findWord(" " + condition + " ", " OR ") != Text::npos ? "(" + condition + ")" : condition;
}

// Gives the two-digit numbers of the definition's keys, so 7 becomes "07" as in COL07.
Text twoDigits(int n) {
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return Text(buffer);
}

} // namespace

// Keeps each field's table and drops the rest after the first blank: "CLI.NAME DESC, CLI.ID" gives
// "CLI.NAME,CLI.ID".
Text withoutDirections(const Text& order) {
    Text out;
    for (const Text& item : items(order)) {
        const std::size_t blank = item.find(" ");
        if (!out.empty()) out += ",";
        out += blank == Text::npos ? item : item.substr(0, blank);
    }
    return out;
}

// One value shared by every lookup, created on first use and handed out by reference, so that
// Select can write it and later callers read the last choice.
Value& lastChosenKey() {
    static Value key;
    return key;
}

// ---- TBRWCOL ----

Value TBrwCol::New(const Value& field, const Value& header, const Value& width, const Value& picture,
                   const Value& total, const Value& view, const Value& textColour, const Value& font) {
    // The total flag and the colour are converted here, and a view or font that is not text
    // becomes an empty text, so these members hold one kind of value whatever the caller left out.
    cField = field;
    cHeader = header;
    nWidth = width;
    cPicture = picture;
    lTotal = Value(truth(total));
    cView = view.isText() ? view : Value(Text());
    nClrText = Value(number(textColour));
    cFont = font.isText() ? font : Value(Text());
    return ui::self(this);
}

// ---- creation ----

TVxBrwPag::TVxBrwPag() {
    // The default accepts everything. It is set on construction and New leaves it alone, so a
    // block assigned before New survives.
    bValid = Value(Block::native([](Args) { return Value(true); }, "{|| .T. }"));
}

Value TVxBrwPag::New(const Value& file, const Value& title, const Value& where, const Value& db,
                     const Value& whereDef, const Value& join) {
    // Message boxes and script calls run below; the reference keeps the object alive until New
    // returns, even if one of them lets go of it.
    Ref<TVxBrwPag> hold(this);
    // These are fallbacks: the window keys replace size and place only with positive numbers,
    // whereas the limit of 13 stands only when the definition is not found, since reading one sets
    // the limit anyway.
    nRow = Value(10);
    nCol = Value(10);
    nWidth = Value(30);
    nHeight = Value(20);
    nLimit = Value(13);
    nPage = Value(0);
    nPages = Value(0);
    lHScroll = Value(false);
    lVScroll = Value(false);
    lEof = Value(false);
    aCols = Value(Array{});
    aFields = Value(Array{});
    aHeader = Value(Array{});
    aJoin = Value(Array{});
    cWhere = Value(Text());
    cPrimary = Value(Text());
    // Empty edge keys mean that no page has been read yet; BuildArray then starts with the first
    // page.
    cDesde = Value(Text());
    cHasta = Value(Text());
    oDb = db;
    const Value nothing = Value(Block::native([](Args) { return Value(); }, "{|| NIL }"));
    bLDblClick = nothing;
    bRClicked = nothing;

    // Any folder the caller gave is dropped: the definition is looked up under the configured path
    // by its bare name. The name without extension later names the files that record the SQL.
    const Text name = withoutFolder(textOf(file).trimmed());
    fileName_ = withoutExtension(name);
    const Text path = textOf(vx::cPathLbx.value()) + name;
    cFileBrw = Value(path);
    Text text;
    bool found = false;
    // The packed store is asked first and the disk only when it gives nothing. An empty text from
    // the store means not found, whereas an empty file on disk counts as found and is refused
    // below for lacking a table.
    if (script::packedStoreOn()) {
        text = script::standardFile(path, false, false, false);
        found = !text.empty();
    }
    if (!found && host::fileExists(path.view())) {
        text = Text(core::readWholeFile(path.view()).value_or(std::string()));
        found = true;
    }
    // The object is returned even on failure, so a script's call to New still yields an object;
    // loaded_ is set only at the end of the successful path.
    if (!found) {
        core::upcall::messageBox("MSGSTOP", path + " " + core::translate("no Existe"_t, 1005), "Paginado"_t);
        return ui::self(this);
    }
    definitionText_ = text;
    useDefinition(text, name);
    // The arguments go in another order than New receives them: join first, then the replacement
    // condition, then the caller's.
    readDefinition(join, whereDef, where);
    // Without a table there is nothing to ask the server for: a garbled file is refused as it is.
    if (textOf(cTabla()).empty()) {
        core::upcall::messageBox("MSGSTOP", path + " " + core::translate("no indica su tabla (TABLE)"_t, 0),
                                 "Paginado"_t);
        return ui::self(this);
    }
    loaded_ = true;
    // Set after the definition has been read, so a caller's title wins over the file's; a blank
    // one is ignored.
    if (title.isText() && !title.text().trimmed().empty()) cTitle = title;
    return ui::self(this);
}

// The query's keys: the title (unless the caller gave one), the table, the fields, the joins, the
// program, the order (whose fields are the key returned), the grouping and the page's limit.
void TVxBrwPag::readQueryKeys(const Value& join) {
    // A title already on the object is kept; otherwise the file's is used, evaluated when it
    // starts with an ampersand and a double quote.
    if (!cTitle().isText() || cTitle().text().empty()) cTitle = Value(ampersandForm(definitionText("TITLE")));
    cTabla = Value(definitionText("TABLE").trimmed());
    selectList_ = definitionText("SELECT").trimmed();
    if (selectList_.empty()) selectList_ = "*";
    cInner = Value(definitionText("INNER"));
    cInner2 = Value(definitionText("INNER2"));
    cInner3 = Value(definitionText("INNER3"));
    cInner4 = Value(definitionText("INNER4"));
    cInner5 = Value(definitionText("INNER5"));
    // Kept apart from the file's own joins, because joinTexts puts it ahead of them.
    if (join.isText()) callerJoin_ = join.text().trimmed();
    cPrgBrw = Value(definitionText("PRGBRW").trimmed());
    cOrder = Value(definitionText("ORDER BY").trimmed());
    // The key returned names the ordering fields, without their directions.
    cPrimary = Value(withoutDirections(textOf(cOrder())));
    cGroupBy = Value(definitionText("GROUP BY").trimmed());
    cHaving = Value(definitionText("HAVING").trimmed());
    long long limit = static_cast<long long>(definitionNumber("LIMIT"));
    // Zero is allowed and turns paging off, so that all rows are read in one query. Values outside
    // the range are pulled in: -5 becomes 0 and 5000 becomes 999.
    nLimit = Value(std::clamp(limit, 0LL, 999LL));
}

// The window's size and place, its scroll bars, totals and full size, and the help topic.
void TVxBrwPag::readWindowKeys() {
    // The table pairs each key with the member it fills. A missing, zero or negative number leaves
    // the value set by New.
    for (auto [key, member] : {std::pair{"WIDTH", &nWidth}, std::pair{"HEIGHT", &nHeight},
                               std::pair{"TOP", &nRow}, std::pair{"LEFT", &nCol}}) {
        const long long n = static_cast<long long>(definitionNumber(key));
        if (n > 0) *member = Value(n);
    }
    lVScroll = Value(definitionSwitch("LVSCROLL"));
    lHScroll = Value(definitionSwitch("LHSCROLL"));
    lTotal = Value(definitionSwitch("LTOTAL"));
    lFullSize = Value(definitionSwitch("LFULLSIZE"));
    // The help topic is shared state outside this object, so it is changed only when the
    // definition names one.
    if (auto help = definitionValue("HELP")) vx::cHelpTopic.setValue(Value(*help));
}

// The condition: the definition's WHERE (or the one given in its place) and the caller's. A
// caller's condition with joins carries its joins first; the definition's condition joins the
// conditions after them, so that every filter stays in the one WHERE.
void TVxBrwPag::joinConditions(const Value& whereDef, const Value& callerWhere) {
    // A blank replacement does not clear the filter; the definition's WHERE applies then.
    Text definition =
        whereDef.isText() && !whereDef.text().trimmed().empty() ? whereDef.text() : definitionText("WHERE");
    // Evaluation comes before stripping, since the evaluated text may itself begin with WHERE.
    definition = withoutWhere(ampersandForm(definition));
    Text caller = callerWhere.isText() ? callerWhere.text().trimmed() : Text();
    // Kept as the caller wrote it, with its joins and before any WHERE is stripped.
    callerWhere_ = caller;
    Text effective;
    if (findWord(caller, " JOIN ") != Text::npos || caller.upper().startsWith("INNER ") ||
        caller.upper().startsWith("LEFT ")) {
        // The search text has one blank more in front, so a match at position p is the blank at
        // p-1 in the caller's text, and its WHERE starts at p. For "LEFT JOIN B ON X WHERE Y=1"
        // the match is at 17: the joins are the first 16 characters and the condition starts at
        // 17.
        const std::size_t at = findWord(" " + caller + " ", " WHERE ");
        const Text joins = at == Text::npos ? caller : caller.substr(0, at > 0 ? at - 1 : 0).trimmed();
        Text condition = at == Text::npos ? Text() : withoutWhere(caller.substr(at));
        if (!definition.empty())
            condition =
                condition.empty() ? definition : bracketed(condition) + " AND " + bracketed(definition);
        // The definition has just been merged into the condition; emptying it leaves cWhere empty
        // in this branch.
        definition = Text();
        effective = condition.empty() ? joins : joins + " WHERE " + condition;
    } else {
        // For a definition "A=1 OR B=2" and a caller's "WHERE C=3" the result is "(A=1 OR B=2) AND
        // C=3". Without the brackets AND would bind only to B=2.
        caller = withoutWhere(caller);
        effective = !definition.empty() && !caller.empty()
                        ? bracketed(definition) + " AND " + bracketed(caller)
                        : (definition.empty() ? caller : definition);
    }
    // cWhere keeps the definition's part alone and is what Select builds on; cWhere_ holds the
    // combined filter, perhaps with joins in front, that the queries use.
    cWhere = Value(definition);
    cWhere_ = Value(effective);
}

// COL01 to COL30: a column for each with a header and a field.
void TVxBrwPag::readColumnKeys() {
    // A number without both header and field is skipped and does not end the list. Columns are
    // therefore packed: with COL01 and COL03 alone, COL03 becomes the second column.
    for (int n = 1; n <= 30; ++n) {
        const Text nn = "COL" + twoDigits(n);
        auto header = definitionValue((nn + "_HEADER").view());
        auto field = definitionValue((nn + "_FIELD").view());
        if (!header || !field || header->trimmed().empty() || field->trimmed().empty()) continue;
        Text shown = *header;
        // A header holding this mark is evaluated first; only its result goes through GETFROMVAR,
        // and when that gives no text the header stays as it was.
        if (shown.upper().find("&OVX:") != Text::npos) shown = textOf(call("MACROEJE", {Value(shown)}));
        Value expanded = call("GETFROMVAR", {Value(shown)});
        AddCol(Value(field->trimmed()), expanded.isText() ? expanded : Value(shown),
               Value(definitionText((nn + "_WIDTH").view())), Value(definitionText((nn + "_PICTURE").view())),
               Value(definitionSwitch((nn + "_TOTAL").view())),
               Value(definitionText((nn + "_VIEW").view()).trimmed()),
               Value(static_cast<long long>(definitionNumber((nn + "_CLRTEXT").view()))),
               Value(definitionText((nn + "_FONT").view()).trimmed()));
    }
}

// JOIN01 to JOIN10 and LEFTJOIN01 to LEFTJOIN10: tables joined, unless the condition names
// them already.
void TVxBrwPag::readJoinKeys() {
    // The effective condition may carry the caller's own joins, and joining the same table again
    // would name it twice in one FROM. It is a plain search for the name in any letter case.
    const Text named = textOf(cWhere_()).upper();
    // All inner joins are added before the left ones. SetJoin's answer is not checked: a table
    // without a link to this one is simply not joined.
    for (auto [prefix, kind] : {std::pair{"JOIN", " INNER "}, std::pair{"LEFTJOIN", " LEFT "}}) {
        for (int n = 1; n <= 10; ++n) {
            const Text table = definitionText((Text(prefix) + twoDigits(n)).view()).trimmed();
            if (table.empty() || named.find(table.upper().view()) != Text::npos) continue;
            SetJoin(table, Value(), Value(Text(kind)));
        }
    }
}

// The order matters: the joins need the table from the query keys and the effective condition from
// joinConditions. The last step builds the SELECT also when no join was added.
void TVxBrwPag::readDefinition(const Value& join, const Value& whereDef, const Value& callerWhere) {
    readQueryKeys(join);
    readWindowKeys();
    joinConditions(whereDef, callerWhere);
    readColumnKeys();
    readJoinKeys();
    buildHead();
}

// Builds the head anew from the select list, the table and all of aJoin, so repeated calls never
// double a join. The INNER texts and the caller's join are not part of it; filterPart adds those
// to each query.
void TVxBrwPag::buildHead() {
    Text head = "SELECT " + selectList_ + " FROM " + textOf(cTabla()) + " ";
    Text joins;
    for (const Value& j : aJoin().isArray() ? aJoin().array() : Array{}) {
        if (!joins.empty()) joins += "\r\n";
        joins += textOf(j);
    }
    cSelect = Value(head + joins);
}

// Accepts the width as a number or as text, since the definition delivers text: " 80 " becomes 80.
// A blank text or another type leaves it NIL.
Value TVxBrwPag::AddCol(const Value& field, const Value& header, const Value& width, Value picture,
                        Value total, Value view, Value textColour, Value font) {
    Value made = call("TBRWCOL");
    Value w;
    if (width.isNumber())
        w = width;
    else if (width.isText() && !width.text().trimmed().empty())
        w = Value(std::atoll(width.text().trimmed().str().c_str()));
    send(made, "New",
         {field, header, w, std::move(picture), std::move(total), std::move(view), std::move(textColour),
          std::move(font)});
    // The three arrays run in parallel, one element per column in the same order, so a column must
    // be added to all of them.
    aCols().array().append(made);
    aFields().array().append(field);
    aHeader().array().append(header);
    return made;
}

// Joins a table through the link the dictionary holds for the pair of tables, and answers false,
// with nothing added, when there is no such link or it pairs no fields.
bool TVxBrwPag::SetJoin(const Text& table, const Value& from, const Value& kind) {
    const Text source =
        from.isText() && !from.text().trimmed().empty() ? from.text().trimmed() : textOf(cTabla());
    const Text how = kind.isText() ? kind.text() : Text(" INNER ");
    // A link is recognised by "SOURCE.TABLE" in its first element, compared in upper case. The
    // links asked for are those of the lookup's own table.
    const Text wanted = (source + "." + table.trimmed()).upper();
    Value links = call("GETLINKS", {cTabla()});
    for (const Value& link : links.isArray() ? links.array() : Array{}) {
        if (!link.isArray() || textOf(link.array().at1(1)).trimmed().upper() != wanted) continue;
        const std::vector<Text> mine = items(textOf(link.array().at1(2)));
        const std::vector<Text> theirs = items(textOf(link.array().at1(3)));
        Text condition;
        // Fields are paired by position until the shorter list ends. For source A with "COD,KIND"
        // and table B with "ID,TYPE" the condition is "A.COD=B.ID AND A.KIND=B.TYPE".
        for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
            if (!condition.empty()) condition += " AND ";
            condition += source + "." + mine[i] + "=" + table.trimmed() + "." + theirs[i];
        }
        if (condition.empty()) return false;
        aJoin().array().append(Value(" " + how + " JOIN " + table.trimmed() + " ON " + condition));
        // The SELECT is rebuilt at once, so a join added by a script after New reaches the next
        // query.
        buildHead();
        return true;
    }
    return false;
}

// ---- the filter and the page queries ----

Text TVxBrwPag::keyColumn() const {
    // Without an ORDER BY the first column's field orders the list. Only the first ordering field
    // is returned, without its direction; it is the one behind cDesde and cHasta.
    Text order = textOf(cOrder()).trimmed();
    if (order.empty() && aCols().isArray() && !aCols().array().empty())
        order = textOf(memberOfColumn(aCols().array()[0]));
    std::vector<Text> list = items(order);
    if (list.empty()) return Text();
    Text first = list[0];
    if (std::size_t blank = first.find(" "); blank != Text::npos) first = first.substr(0, blank);
    return first;
}

std::vector<TVxBrwPag::SortKey> TVxBrwPag::sortKeys() const {
    // Starts from the same order or first column as keyColumn, then adds the table's primary key
    // fields. They break ties, so that rows sharing a name across a page edge are neither skipped
    // nor repeated when paging.
    Text order = textOf(cOrder()).trimmed();
    if (order.empty() && aCols().isArray() && !aCols().array().empty())
        order = textOf(memberOfColumn(aCols().array()[0]));
    std::vector<SortKey> keys;
    for (const Text& item : items(order)) {
        const std::size_t blank = item.find(" ");
        // A key is descending only when exactly DESC, in any letter case, follows the first blank.
        keys.push_back({blank == Text::npos ? item : item.substr(0, blank),
                        blank != Text::npos && item.substr(blank).trimmed().upper() == "DESC"});
    }
    // Groups have no key of the table's own; nor has a table the dictionary does not know.
    if (keys.empty() || !textOf(cGroupBy()).trimmed().empty()) return keys;
    const Text table = textOf(cTabla()).trimmed();
    const std::optional<Array> row = data::tableRow(table);
    if (!row) return keys;
    for (const Text& field : items(textOf(row->at1(data::tabPrimary)))) {
        // Only letters, digits and underscores make a plain field name. At the first other entry
        // the additions stop, and the keys gathered so far are used.
        const bool plain = std::all_of(field.view().begin(), field.view().end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        });
        if (!plain) return keys;
        // Names are compared without their tables, so "CLI.ID" in the order already covers the key
        // field ID.
        const bool named = std::any_of(keys.begin(), keys.end(), [&](const SortKey& k) {
            return bareField(k.column) == bareField(field);
        });
        // The added key follows the first key's direction: "NAME DESC" on table CLI with primary
        // key ID gives NAME descending, then CLI.ID descending.
        if (!named) keys.push_back({table + "." + field, keys[0].descending});
    }
    return keys;
}

std::vector<Value> TVxBrwPag::rowKeys(const Array& row) const {
    std::vector<Value> out;
    for (const SortKey& k : sortKeys()) {
        const long long at = fieldAt(k.column);
        // Stops at the first key missing from the fields read, because keyWindow pairs values with
        // sort keys by position; leaving a gap would compare later values with the wrong columns.
        if (at == 0) break;
        out.push_back(row.at1(std::size_t(at)));
    }
    return out;
}

std::vector<Value> TVxBrwPag::edgeKeys(const Value& member, const std::vector<Value>& kept) {
    // Scripts can assign cDesde and cHasta. While the member still equals the first kept key, the
    // full set applies; once it was changed, the kept keys belong to another row, and the new
    // value alone sets the edge. Types are compared first, so equal-looking values of different
    // types do not match.
    if (!kept.empty() && kept[0].type() == member.type() && exactEqual(kept[0], member)) return kept;
    return {member};
}

// Rows after the keys in the order: the first key beyond, or equal and the next beyond, and so on.
// One key gives the plain comparison.
Text TVxBrwPag::keyWindow(const std::vector<Value>& keys, bool forward, bool inclusive) const {
    const std::vector<SortKey> sort = sortKeys();
    // Missing values shorten the window: with one value and two sort keys only the first column is
    // compared.
    const std::size_t n = std::min(keys.size(), sort.size());
    Text out;
    // For keys Ana and 7 over ascending NAME and ID, going forward, the terms amount to NAME > Ana
    // OR (NAME = Ana AND ID > 7).
    for (std::size_t i = 0; i < n; ++i) {
        Text term;
        for (std::size_t j = 0; j < i; ++j)
            term += sort[j].column + core::comparison("=", keys[j]) + " AND ";
        // Forward means greater values on an ascending key and smaller ones on a descending key,
        // decided key by key.
        const bool up = forward != sort[i].descending;
        // Only the last key's comparison takes the equals sign. On an earlier key it would let in
        // rows with an equal first key that lie before the edge.
        const Text op = Text(up ? ">" : "<") + (inclusive && i + 1 == n ? "=" : "");
        term += sort[i].column + core::comparison(op.view(), keys[i]);
        if (!out.empty()) out += " OR ";
        out += i > 0 ? "(" + term + ")" : term;
    }
    return out;
}

// Gives NIL for anything that is not a column object, so callers may pass array elements
// unchecked.
Value TVxBrwPag::memberOfColumn(const Value& column) {
    auto* c = column.isObject() ? dynamic_cast<TBrwCol*>(column.object()) : nullptr;
    return c ? c->cField() : Value();
}

// Joins the caller's text and the five INNER texts with single blanks, skipping empty ones. Only
// the first two INNER texts may be quoted expressions to evaluate.
Text TVxBrwPag::joinTexts() const {
    Text out;
    auto add = [&out](const Text& piece) {
        const Text p = piece.trimmed();
        if (p.empty()) return;
        if (!out.empty()) out += " ";
        out += p;
    };
    add(callerJoin_);
    add(quotedForm(textOf(cInner())));
    add(quotedForm(textOf(cInner2())));
    add(textOf(cInner3()));
    add(textOf(cInner4()));
    add(textOf(cInner5()));
    return out;
}

// The joins, then one WHERE with every condition: the effective condition and the key window. A
// condition that holds OR is bracketed when another joins it, so that it keeps its meaning.
Text TVxBrwPag::filterPart(const Text& keyCondition) const {
    Text joins = joinTexts();
    Text condition = textOf(cWhere_()).trimmed();
    // The effective condition may begin with joins, put there by joinConditions or assigned by a
    // script. They are moved behind the other joins, and only what follows WHERE stays a
    // condition; the positions shift by one for the added blank, as in joinConditions.
    if (findWord(condition, " JOIN ") != Text::npos || condition.upper().startsWith("INNER ") ||
        condition.upper().startsWith("LEFT ")) {
        const std::size_t at = findWord(" " + condition + " ", " WHERE ");
        const Text own = at == Text::npos ? condition : condition.substr(0, at > 0 ? at - 1 : 0);
        joins = joins.empty() ? own.trimmed() : joins + " " + own.trimmed();
        condition = at == Text::npos ? Text() : condition.substr(at);
    }
    condition = withoutWhere(condition);
    std::vector<Text> conditions;
    if (!condition.empty()) conditions.push_back(condition);
    if (!keyCondition.empty()) conditions.push_back(keyCondition);
    Text where;
    for (const Text& c : conditions) {
        // A single condition needs no brackets. With a key window of several keys, which holds OR,
        // both parts are bracketed where needed, so the filter applies to every alternative of the
        // window.
        if (!where.empty()) where += " AND ";
        where += conditions.size() > 1 ? bracketed(c) : c;
    }
    Text out = joins;
    if (!where.empty()) out += (out.empty() ? "WHERE " : " WHERE ") + where;
    return out;
}

Text TVxBrwPag::pageQuery(Window window, const std::vector<Value>& keys, long long limit) const {
    // The first and the last page need no key condition: the order and the limit alone select
    // them.
    Text keyCondition;
    if (window == Window::After) keyCondition = keyWindow(keys, true, false);
    if (window == Window::Before) keyCondition = keyWindow(keys, false, false);
    if (window == Window::From) keyCondition = keyWindow(keys, true, true);
    // Going back, the order is turned so that LIMIT takes the rows nearest the edge and not the
    // first ones of the table. The rows then arrive backwards, and readPage turns them round.
    const bool reversed = window == Window::Before || window == Window::Last;
    Text sql = textOf(cSelect()) + " " + filterPart(keyCondition) + " ";
    if (!textOf(cGroupBy()).trimmed().empty()) sql += " GROUP BY " + textOf(cGroupBy()) + " ";
    if (!textOf(cHaving()).trimmed().empty()) sql += " HAVING   " + textOf(cHaving()) + " ";
    // Forward the order as written, with the table's key after it; backward every key turned.
    const std::vector<SortKey> sort = sortKeys();
    const Text given = textOf(cOrder()).trimmed();
    Text order;
    std::size_t from = 0;
    // The written order supplies the first sort keys, one per item, so the loop below starts after
    // them and adds only the table's key. For "NAME, CITY" it starts at the third key.
    if (!reversed && !given.empty()) {
        order = given;
        from = items(given).size();
    }
    for (std::size_t i = from; i < sort.size(); ++i) {
        if (!order.empty()) order += reversed ? "," : ", ";
        // The direction is flipped when reversed: ascending NAME becomes NAME DESC, and a
        // descending key loses its DESC.
        order += sort[i].column + (sort[i].descending != reversed ? " DESC" : "");
    }
    sql += " ORDER BY " + order;
    if (limit > 0) {
        char digits[24];
        std::snprintf(digits, sizeof digits, "%3lld", limit);
        sql += " LIMIT " + Text(digits);
    }
    return sql;
}

void TVxBrwPag::countRows() {
    Text from = textOf(cSelect());
    // Only a FROM outside brackets will do: a subquery in the select list has its own, and cutting
    // there would count the wrong rows.
    const std::size_t at = findWord(from, " FROM ", true);
    from = at == Text::npos ? " FROM " + textOf(cTabla()) : from.substr(at);
    Text sql;
    if (textOf(cGroupBy()).trimmed().empty()) {
        sql = "SELECT COUNT(*) " + from.trimmed() + " " + filterPart(Text());
    } else {
        // With GROUP BY a plain COUNT(*) would give one count per group. Wrapping the grouped
        // query counts the groups, which are the rows the list shows; the name at the end is the
        // alias of the derived table.
        sql = "SELECT COUNT(*) FROM (" + textOf(cSelect()) + " " + filterPart(Text()) + " GROUP BY " +
              textOf(cGroupBy()) +
              (textOf(cHaving()).trimmed().empty() ? Text() : " HAVING " + textOf(cHaving())) + ") vxcuenta";
    }
    // Straight to the connection: a count over a grouped query names no table of the dictionary.
    const Value connection = oDb().isObject() ? oDb() : data::connectionOfTable(textOf(cTabla()));
    long long count = 0;
    if (auto read = data::namedRowsOf(connection, sql);
        read && !read->rows.empty() && read->rows[0].isArray())
        count = static_cast<long long>(read->rows[0].array().at1(1).isNumber()
                                           ? read->rows[0].array().at1(1).number()
                                           : std::atof(textOf(read->rows[0].array().at1(1)).str().c_str()));
    data::writeTempFile(fileName_ + "_COUNT.SQL", sql, connection);
    // The floor of one keeps the division below defined when the limit is zero.
    const long long limit = std::max(1LL, number(nLimit()));
    // Rounds up: 27 rows at 13 a page give (27 + 12) / 13 = 3 pages, and no rows give 0.
    nPages = Value((count + limit - 1) / limit);
    nPage = Value(0);
    rowCount_ = count;
}

Value TVxBrwPag::memberOf(const Value& object, std::string_view name) {
    return xb::runtime().send(object, name, Args());
}

namespace {

// The rows a cursor read and its fields' names, upper case.
Array rowsOfCursor(const Value& table, Array& fieldNames) {
    Array rows;
    Value fill = xb::runtime().send(table, "aDataFill", Args());
    // A copy of the outer array: readPage reverses it and showOptions replaces its elements
    // without disturbing the cursor's own list. The rows themselves are still shared.
    if (fill.isArray()) rows = fill.array().shallowCopy();
    Value fields = xb::runtime().send(table, "aFields", Args());
    // A field may come as an array with its name first or as the bare name. Names go to upper case
    // because fieldAt compares them with bareField's result.
    for (const Value& f : fields.isArray() ? fields.array() : Array{})
        fieldNames.append(
            Value(f.isArray() ? textOf(f.array().at1(1)).trimmed().upper() : textOf(f).upper()));
    return rows;
}

} // namespace

Array TVxBrwPag::runQuery(const Text& sql, Array& fieldNames) {
    Value table = call("OPENTABLE", {Value(sql), Value(true), oDb()});
    // The SQL is recorded before the result is checked, so the text of a query that opened nothing
    // is kept as well.
    data::writeTempFile(fileName_ + ".SQL", sql, oDb());
    vx::cSqlBrw.setValue(Value(sql));
    if (!table.isObject()) return Array();
    // The earlier cursor is closed only after the new one has opened; when the query fails it
    // stays open and current.
    if (oTable().isObject() && oTable().object() != table.object()) send(oTable(), "End");
    oTable = table;
    return rowsOfCursor(table, fieldNames);
}

Array TVxBrwPag::probe(const Text& sql, Array& fieldNames) const {
    // Opening a table goes through shared SQL and condition settings. Both are saved and put back,
    // so a look ahead leaves the last real query in place, and oTable is not touched either.
    const Value lastSql = vx::cSql.value(), lastWhere = vx::cWhere.value();
    Value table = call("OPENTABLE", {Value(sql), Value(true), oDb()});
    Array rows;
    if (table.isObject()) {
        rows = rowsOfCursor(table, fieldNames);
        send(table, "End");
    }
    vx::cSql.setValue(lastSql);
    vx::cWhere.setValue(lastWhere);
    return rows;
}

// Gives a one-based position in the fields last read, and 0 when the field is not among them. If
// two joined tables supply the same name, the first one is taken.
long long TVxBrwPag::fieldAt(const Text& field) const {
    const Text wanted = bareField(field);
    for (std::size_t i = 0; i < fieldNames_.size(); ++i)
        if (textOf(fieldNames_[i]) == wanted) return static_cast<long long>(i) + 1;
    return 0;
}

// NIL when the ordering column is not among the fields the query returned.
Value TVxBrwPag::keyOf(const Array& row) const {
    const long long at = fieldAt(keyColumn());
    return at > 0 ? row.at1(std::size_t(at)) : Value();
}

Array TVxBrwPag::readPage(Window window, const std::vector<Value>& keys, bool refresh, bool goBottom) {
    Ref<TVxBrwPag> hold(this);
    const long long limit = number(nLimit());
    const bool paging = limit > 0;
    // Without a limit there are no pages, so whatever was asked for, everything is read from the
    // start.
    if (!paging) window = Window::None;
    // The rows are counted when a first page is read and no page count exists; later returns to
    // the first page reuse the count.
    if (paging && window == Window::None && number(nPages()) == 0) countRows();
    Array names;
    Array rows = runQuery(pageQuery(window, keys, paging ? limit : 0), names);
    // A query that gives no field names leaves the last known ones in place, as key lookups depend
    // on them.
    if (!names.empty()) fieldNames_ = names;
    const bool reversed = window == Window::Before || window == Window::Last;
    if (reversed) std::reverse(rows.items().begin(), rows.items().end());
    // A page back that reaches the first key shows the whole first page.
    if (window == Window::Before && static_cast<long long>(rows.size()) < limit)
        return readPage(Window::None, {}, refresh, goBottom);
    // An empty result only marks the end and records the SQL. The edge keys, page number and
    // stored rows still describe the page read before.
    if (rows.empty()) {
        lEof = Value(true);
        cSql = vx::cSql.value();
        return rows;
    }
    if (paging) {
        switch (window) {
        case Window::None:
            nPage = Value(1);
            break;
        case Window::After:
            nPage = Value(number(nPage()) + 1);
            break;
        case Window::Before:
            nPage = Value(std::max(1LL, number(nPage()) - 1));
            break;
        case Window::Last:
            nPage = Value(std::max(1LL, number(nPages())));
            break;
        case Window::From:
            break;
        }
        // A first page starts the list, and so does a last page that is not full, since then it
        // holds every row.
        atStart_ =
            window == Window::None || (window == Window::Last && static_cast<long long>(rows.size()) < limit);
        if (window == Window::Last)
            lEof = Value(true);
        else if (window == Window::Before)
            lEof = Value(false);
        else
            lEof = Value(static_cast<long long>(rows.size()) < limit);
    } else {
        lEof = Value(true);
        atStart_ = true;
    }
    // The edge keys must be taken before showOptions replaces coded values by their texts, or the
    // next query would compare the column with a display text.
    cDesde = keyOf(rows[0].array());
    cHasta = keyOf(rows[rows.size() - 1].array());
    firstKeys_ = rowKeys(rows[0].array());
    lastKeys_ = rowKeys(rows[rows.size() - 1].array());
    showOptions(rows);
    placeholder_ = false;
    if (refresh) showRows(rows, goBottom);
    cSql = vx::cSql.value();
    return rows;
}

void TVxBrwPag::showOptions(Array& rows) {
    // The pairs belong to one page; a new page starts without them.
    stored_.clear();
    std::vector<std::pair<long long, Array>> coded; // row element, option texts
    const Array cols = aCols().isArray() ? aCols().array() : Array{};
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const Text field = textOf(memberOfColumn(cols[i]));
        const long long at = fieldAt(field);
        if (at == 0) continue;
        Value options = call("GETOPTIONS", {cTabla(), Value(bareField(field))});
        if (!options.isArray() || options.array().empty()) continue;
        coded.emplace_back(at, options.array());
        // This runs for every page, so a column is registered for colouring only if no entry with
        // its number exists yet.
        bool known = false;
        for (const Value& r : aColColor().array())
            if (r.isArray() && number(r.array().at1(1)) == static_cast<long long>(i) + 1) known = true;
        if (!known)
            aColColor().array().append(
                Value(Array{Value(static_cast<long long>(i + 1)), cTabla(), Value(bareField(field))}));
    }
    // With no coded column the rows stay as read, and storedRow then returns the shown row itself.
    if (coded.empty()) return;
    for (Value& r : rows.items()) {
        if (!r.isArray()) continue;
        // The texts go into a copy, so the row as read keeps its codes for Select.
        Array shown = r.array().shallowCopy();
        for (const auto& [at, options] : coded) {
            Value v = shown.at1(std::size_t(at));
            // Positions count from one, as at1 expects, while the index operator counts from zero,
            // hence the minus one.
            shown[std::size_t(at - 1)] =
                call("SAYOPTIONS", {cTabla(), Value(Text()), v, Value(), Value(options)});
        }
        // The pair is stored before the element is overwritten, as it holds the only link from the
        // shown row back to its codes.
        stored_.emplace_back(Value(shown), r);
        r = Value(shown);
    }
}

Array TVxBrwPag::storedRow(const Value& shownRow) const {
    // Rows are matched by identity and not by content, since two rows may show the same texts and
    // still hold different codes.
    for (const auto& [shown, stored] : stored_)
        if (shown.isSame(shownRow)) return stored.array();
    return shownRow.isArray() ? shownRow.array() : Array{};
}

Value TVxBrwPag::BuildArray(bool next, bool refresh, bool goBottom) {
    // Before any page was read the upper edge is empty, and the call reads the first page. The
    // keys passed along are ignored in that case, because a first page has no key condition.
    const bool paging = number(nLimit()) > 0;
    if (next)
        return Value(readPage(paging && !textOf(cHasta()).empty() ? Window::After : Window::None,
                              edgeKeys(cHasta(), lastKeys_), refresh, goBottom));
    // Only an empty text means there is no lower edge, so a numeric key of zero still counts as
    // one.
    const bool back = paging && !(cDesde().isText() && cDesde().text().empty());
    return Value(
        readPage(back ? Window::Before : Window::None, edgeKeys(cDesde(), firstKeys_), refresh, goBottom));
}

bool TVxBrwPag::nextPage() {
    if (number(nLimit()) <= 0 || truth(lEof())) return false;
    // Taken once, so that the look ahead and the page itself start from the same edge.
    const std::vector<Value> from = edgeKeys(cHasta(), lastKeys_);
    Array names;
    // Asks for a single row first: at the end of the list only lEof changes, and the page on
    // screen stays.
    if (probe(pageQuery(Window::After, from, 1), names).empty()) {
        lEof = Value(true);
        return false;
    }
    return !readPage(Window::After, from, true, false).empty();
}

bool TVxBrwPag::previousPage() {
    // At the start of the list nothing is read. Otherwise the page is shown with its bottom asked
    // for, which continues an upward movement.
    if (number(nLimit()) <= 0 || atStart_) return false;
    return !readPage(Window::Before, edgeKeys(cDesde(), firstKeys_), true, true).empty();
}

// Reads the first page again when paging. Without a limit all rows are already loaded, so only the
// browser moves.
void TVxBrwPag::Top() {
    if (number(nLimit()) > 0)
        readPage(Window::None, {}, true, false);
    else
        send(oBrw(), "GoTop");
}

void TVxBrwPag::Skip(long long rows) {
    Ref<TVxBrwPag> hold(this);
    // Placeholder rows have no keys to page from, so with them the browser just moves. Of the
    // argument only the sign counts: positive goes down one row, anything else up one.
    const bool paging = number(nLimit()) > 0 && !placeholder_;
    const long long at = number(memberOf(oBrw(), "nArrayAt"), 1);
    const long long count = aData().isArray() ? static_cast<long long>(aData().array().size()) : 0;
    Array names;
    if (rows > 0) {
        if (paging && at >= count && count > 0) {
            // The page moves on by one row when a row follows its last one; it stays the same page.
            if (probe(pageQuery(Window::After, edgeKeys(cHasta(), lastKeys_), 1), names).empty()) {
                lEof = Value(true);
                return;
            }
            // readPage adds one to the page number for this window, so the number is kept here and
            // put back after it.
            const Value page = nPage();
            // Starting after the first row's keys moves the page by one: rows 1 to 13 become rows
            // 2 to 14.
            readPage(Window::After, edgeKeys(cDesde(), firstKeys_), true, true);
            nPage = page;
            return;
        }
        send(oBrw(), "GoDown");
        return;
    }
    if (paging && at <= 1 && count > 0 && !atStart_) {
        // Going back in turned order, the first row found is the one directly above the page.
        Array before = probe(pageQuery(Window::Before, edgeKeys(cDesde(), firstKeys_), 1), names);
        if (before.empty() || !before[0].isArray()) return;
        // rowKeys finds its values by field position, so the names must be those of the row just
        // read.
        fieldNames_ = names;
        // The window includes its own key, so the page begins with the row found: rows 14 to 26
        // become 13 to 25. The page number stays as it is.
        readPage(Window::From, rowKeys(before[0].array()), true, false);
        atStart_ = false;
        return;
    }
    send(oBrw(), "GoUp");
}

void TVxBrwPag::Bottom() {
    if (number(nLimit()) > 0) {
        readPage(Window::Last, {}, true, true);
        return;
    }
    send(oBrw(), "GoBottom");
}

// ---- choosing ----

void TVxBrwPag::Select() {
    // Ending the dialog below can release the lookup while this method still runs; the reference
    // prevents that.
    Ref<TVxBrwPag> hold(this);
    if (placeholder_ || !aData().isArray() || aData().array().empty()) return;
    const long long at = number(memberOf(oBrw(), "nArrayAt"), 1);
    const Value shown = aData().array().at1(std::size_t(std::max(1LL, at)));
    if (!shown.isArray()) return;
    // The key must come from the codes as stored, not from the option texts the row shows.
    const Array row = storedRow(shown);
    Value key;
    // The condition, bracketed when it holds OR, so that the key conditions bind to all of it.
    Text condition = bracketed(textOf(cWhere()).trimmed());
    bool first = true;
    for (const Text& field : items(textOf(cPrimary()))) {
        bool shownInColumn = false;
        for (const Value& c : aCols().isArray() ? aCols().array() : Array{})
            if (bareField(textOf(memberOfColumn(c))) == bareField(field)) shownInColumn = true;
        const long long element = fieldAt(field);
        // A key field must both have a column and be among the fields read. Otherwise the user is
        // told, and the remaining fields are still tried.
        if (!shownInColumn || element == 0) {
            core::showErrorMessage(Value(field + core::translate(" No Encontrado en Columna"_t, 1006)));
            continue;
        }
        const Value value = row.at1(std::size_t(element));
        // A single key field keeps its own type. From the second on, the key becomes the texts
        // joined with nothing between them, in the order of cPrimary.
        if (first)
            key = value;
        else
            key = Value(core::asText(key) + core::asText(value));
        first = false;
        if (!condition.empty()) condition += " AND ";
        condition += field + core::comparison("=", value);
    }
    // Without one usable key field nothing is published, and the dialog stays open.
    if (first) return;
    // The choice is published in the shared settings, in the object and in the module's last key
    // before anything closes, so that code resuming after the dialog finds it.
    vx::cWhere.setValue(Value(condition));
    vx::cWhereBrw.setValue(Value(condition));
    vx::cBrwPagGet.setValue(key);
    chosen_ = key;
    lastChosenKey() = key;
    const Value dialog = oDlg();
    End();
    if (dialog.isObject()) send(dialog, "End");
}

bool TVxBrwPag::Find() {
    core::upcall::showInformation(core::translate("BUSCAR"_t, 1011), "Paginado"_t);
    return true;
}

void TVxBrwPag::End() {
    if (oTable().isObject()) send(oTable(), "End");
    // Cleared so that a second End, from a script or from closing the dialog, does not end the
    // same cursor twice.
    oTable = Value();
}

// ---- binding ----

void bindPagedLookup(Runtime& rt) {
    // AddCol creates its columns through this script name, so the class must be bound before a
    // definition with columns is read.
    rt.defineClass<TBrwCol>("TBRWCOL")
        .member("cField", &TBrwCol::cField)
        .member("cHeader", &TBrwCol::cHeader)
        .member("cPicture", &TBrwCol::cPicture)
        .member("nWidth", &TBrwCol::nWidth)
        .member("lTotal", &TBrwCol::lTotal)
        .member("cView", &TBrwCol::cView)
        .member("nClrText", &TBrwCol::nClrText)
        .member("cFont", &TBrwCol::cFont)
        .method("New", &TBrwCol::New)
        .method("End", &TBrwCol::End);
    // The defaults fill in arguments a script leaves out: a bare BuildArray reads the next page
    // without refreshing, a bare Skip moves down one row, and SetJoin with only a table makes an
    // inner join from the lookup's own table.
    rt.defineClass<TVxBrwPag>("TVXBRWPAG")
        .member("oDb", &TVxBrwPag::oDb)
        .member("oBar", &TVxBrwPag::oBar)
        .member("cSql", &TVxBrwPag::cSql)
        .member("cTabla", &TVxBrwPag::cTabla)
        .member("cFileBrw", &TVxBrwPag::cFileBrw)
        .member("cTitle", &TVxBrwPag::cTitle)
        .member("cInner", &TVxBrwPag::cInner)
        .member("cInner2", &TVxBrwPag::cInner2)
        .member("cInner3", &TVxBrwPag::cInner3)
        .member("cInner4", &TVxBrwPag::cInner4)
        .member("cInner5", &TVxBrwPag::cInner5)
        .member("cSelect", &TVxBrwPag::cSelect)
        .member("cOrder", &TVxBrwPag::cOrder)
        .member("cGroupBy", &TVxBrwPag::cGroupBy)
        .member("cWhere", &TVxBrwPag::cWhere)
        .member("cPrimary", &TVxBrwPag::cPrimary)
        .member("cDesde", &TVxBrwPag::cDesde)
        .member("cHasta", &TVxBrwPag::cHasta)
        .member("cSelectRec", &TVxBrwPag::cSelectRec)
        .member("cWhere_", &TVxBrwPag::cWhere_)
        .member("cHaving", &TVxBrwPag::cHaving)
        .member("cPrgBrw", &TVxBrwPag::cPrgBrw)
        .member("aFields", &TVxBrwPag::aFields)
        .member("aHeader", &TVxBrwPag::aHeader)
        .member("aCols", &TVxBrwPag::aCols)
        .member("aJoin", &TVxBrwPag::aJoin)
        .member("aColColor", &TVxBrwPag::aColColor)
        .member("aData", &TVxBrwPag::aData)
        .member("bLDblClick", &TVxBrwPag::bLDblClick)
        .member("bRClicked", &TVxBrwPag::bRClicked)
        .member("bFor", &TVxBrwPag::bFor)
        .member("bValid", &TVxBrwPag::bValid)
        .member("nRow", &TVxBrwPag::nRow)
        .member("nCol", &TVxBrwPag::nCol)
        .member("nWidth", &TVxBrwPag::nWidth)
        .member("nHeight", &TVxBrwPag::nHeight)
        .member("nLimit", &TVxBrwPag::nLimit)
        .member("nPages", &TVxBrwPag::nPages)
        .member("nPage", &TVxBrwPag::nPage)
        .member("oDlg", &TVxBrwPag::oDlg)
        .member("oBrw", &TVxBrwPag::oBrw)
        .member("oTable", &TVxBrwPag::oTable)
        .member("oGet", &TVxBrwPag::oGet)
        .member("lHScroll", &TVxBrwPag::lHScroll)
        .member("lVScroll", &TVxBrwPag::lVScroll)
        .member("lEof", &TVxBrwPag::lEof)
        .member("lFullSize", &TVxBrwPag::lFullSize)
        .member("lTotal", &TVxBrwPag::lTotal)
        .method("New", &TVxBrwPag::New)
        .method("AddCol", &TVxBrwPag::AddCol)
        .method("BuildArray", &TVxBrwPag::BuildArray, defaults(true, false, false))
        .method("SetJoin", &TVxBrwPag::SetJoin, defaults(Value(), " INNER "_t))
        .method("Select", &TVxBrwPag::Select)
        .method("EditFile", &TVxBrwPag::EditFile)
        .method("Find", &TVxBrwPag::Find)
        .method("Skip", &TVxBrwPag::Skip, defaults(1))
        .method("Bottom", &TVxBrwPag::Bottom)
        .method("Top", &TVxBrwPag::Top)
        .method("HandleEvent", &TVxBrwPag::HandleEvent)
        .method("Run", &TVxBrwPag::Run)
        .method("ClassName", &TVxBrwPag::ClassName)
        .method("End", &TVxBrwPag::End);
    bindPagedLookupDialog(rt);
    bindPagedLookupFunctions(rt);
}

} // namespace lists
