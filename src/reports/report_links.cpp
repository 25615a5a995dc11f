// The joins dialog of a report and the rules of its grid: which destinations an origin offers,
// what a row change and an edit do to the in-place lists, appending, deleting and cleaning rows.
#include "reports/report_links.h"

#include "core/messages.h"
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/kept_block.h"
#include "forms/settings.h"
#include "platform/xbase/setting.h"
#include "reports/calls.h"
#include "reports/settings.h"
#include "ui/message_boxes.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <algorithm>

namespace reports {

using namespace xb;

namespace {

constexpr long long kListType = 2; // a column edited from its in-place list

// The name is compared through tableKey, so "Ninguno", "NINGUNO" and a blank-padded "ninguno  "
// all count as the mark for no table.
bool isNone(const Value& name) {
    return tableKey(name) == "NINGUNO";
}

bool filled(const Value& v) {
    return !textOf(v).trimmed().empty();
}

// Blank names are dropped and the first spelling met wins: adding "A ", "a" and "" to an empty
// list leaves just "A". What is stored is trimmed but keeps its case.
void addOnce(Array& list, const Value& name) {
    const Text key = tableKey(name);
    if (key.empty()) return;
    for (const Value& v : list)
        if (tableKey(v) == key) return;
    list.append(Value(textOf(name).trimmed()));
}

Value me(TRepLink* link) {
    return Value(static_cast<Object*>(link));
}

TRepLink* linkOf(const Value& v) {
    return v.isObject() ? dynamic_cast<TRepLink*>(v.object()) : nullptr;
}

// A block over the joins object (kept where the collector sees it).
template <class F> Value linkBlock(TRepLink* link, const char* text, F body) {
    return keptBlock(
        [body](Args a, const Kept& kept) {
            // kept[0] is the me(link) value given below. When it does not hold a TRepLink the
            // block answers an empty value and the body is not run.
            TRepLink* l = linkOf(kept[0]);
            if (!l) return Value();
            // The hold keeps the object alive until the body returns, even if the body ends the
            // dialog or drops other references to it.
            Ref<Object> hold(l);
            return body(*l, a);
        },
        text, {me(link)});
}

// The texts of the four-column form, by their message numbers.
Text legacyText(long long n) {
    static const Text texts[] = {"Relación Entre Tablas"_t,
                                 "Tabla Origen"_t,
                                 "Descripción"_t,
                                 "Destino"_t,
                                 "Tabla"_t,
                                 "Nuevo"_t,
                                 "Nuevo Enlace"_t,
                                 "Eliminar"_t,
                                 "Borrar Enlace"_t,
                                 "Seguir"_t,
                                 "Cerrar y Regresar"_t,
                                 "NINGUNO"_t};
    // Message numbers start at 400, so 411 reads texts[11], "NINGUNO". A number outside 400 to 411
    // gives an empty text instead of reading past the table.
    return n >= 400 && n <= 411 ? core::translate(texts[n - 400], n) : Text();
}

// The join type's column: its list, and the chosen type written into the row.
void joinColumn(ui::TXBrwColumn& join) {
    join.aEditListTxt = Value(Array{Value("INNER"_t), Value("LEFT"_t), Value("RIGHT"_t)});
    join.bOnPostEdit = keptBlock(
        [](Args a, const Kept& kept) {
            // The third argument is the key that ended the edit. 27 is Escape, which must leave
            // the old join type in the row.
            if (a.count() > 2 && number(a[2]) == 27) return Value();
            if (auto* c = dynamic_cast<ui::TXBrwColumn*>(kept[0].object()))
                c->VarPut(a.count() > 1 ? a[1] : Value(), Value(false), Value());
            return Value();
        },
        "{|o, v, k| If( k != VK_ESCAPE, o:VarPut( v ), ) }", {ui::self(&join)});
    send(ui::self(&join), "nEditType", {Value(kListType)});
}

} // namespace

// Names come padded with blanks and in mixed case, so tables are matched by this key: "ab   " and
// "AB" are the same table. A blank name gives an empty key.
Text tableKey(const Value& name) {
    return textOf(name).trimmed().upper();
}

ui::TXBrowse* TRepLink::grid() const {
    return oBrw().isObject() ? dynamic_cast<ui::TXBrowse*>(oBrw().object()) : nullptr;
}

// Answers nullptr while no grid is open, so a caller that may run without one has to test the
// result.
ui::TXBrwColumn* TRepLink::column(long long n) const {
    ui::TXBrowse* g = grid();
    return g ? g->column(n) : nullptr;
}

// The rows being edited: the grid's, or the report's own when no grid is open.
Array TRepLink::rows() const {
    // The returned Array shares its elements with the grid. LinkAppend, LinkDelete and LinkSaveCol
    // depend on that: they change the result and do not write it back.
    if (ui::TXBrowse* g = grid(); g && g->aArrayData.value().isArray()) return g->aArrayData.value().array();
    const Value links = oGenRep().isObject() ? send(oGenRep(), "aLinks") : Value();
    if (links.isArray()) return links.array();
    return Array{};
}

Text TRepLink::none() const {
    return legacy ? legacyText(411) : core::translate("Ninguno"_t, 820);
}

// The name is trimmed and uppercased here, so callers compare it with names they have treated the
// same way. Without a report it is empty.
Text TRepLink::mainTable() const {
    if (!oGenRep().isObject()) return Text();
    return textOf(send(oGenRep(), legacy ? "REP_TABLE" : "REP_TABLA")).trimmed().upper();
}

// Every table the grid names, once each, leaving out "Ninguno" when asked.
Array TRepLink::namedTables(bool skipNone) const {
    // Names keep the order of first appearance, the origin before the destination within a row:
    // rows A-B and B-C give A, B, C.
    Array named;
    for (const Value& r : rows())
        if (r.isArray())
            for (std::size_t item : {std::size_t(lnkOrigin), std::size_t(lnkTarget)})
                if (!skipNone || !isNone(r.array().at1(item))) addOnce(named, r.array().at1(item));
    return named;
}

// The row starts with a blank destination, so cleanLinks removes it again if the user never
// completes it. The four-column form leaves the origin blank too and has no join type.
Array TRepLink::newRow() const {
    if (legacy)
        return Array{Value(Text(15, ' ')), Value(Text(40, ' ')), Value(Text(15, ' ')), Value(Text(40, ' '))};
    const Text main = mainTable();
    // The const_cast is needed because GetTableName may fill the tables_ cache.
    return Array{Value(main), Value(const_cast<TRepLink*>(this)->GetTableName(main)), Value(Text(15, ' ')),
                 Value(Text(40, ' ')), Value("INNER"_t)};
}

// The table list is fetched on first use and kept in tables_, which runDialog empties before and
// after the dialog so that each run reads it afresh. Element 2 of a list row is matched as the
// name and element 7 is returned as the description.
Text TRepLink::GetTableName(Text table) {
    if (tables_.empty()) {
        const Value list = call("GETTABLES");
        if (list.isArray()) tables_ = list.array();
    }
    const Text wanted = table.trimmed().upper();
    // The four-column form takes the main table's description from the report's own label, when
    // there is one, before looking in the list.
    if (legacy && !wanted.empty() && wanted == mainTable() && oGenRep().isObject()) {
        const Value label = send(oGenRep(), "oTabDescri");
        if (label.isObject()) return textOf(send(label, "cCaption")).trimmed();
    }
    for (const Value& row : tables_)
        if (row.isArray() && tableKey(row.array().at1(2)) == wanted)
            return textOf(row.array().at1(7)).trimmed();
    // An unknown name comes back as it was given. This lets the word for no table pass through as
    // its own description.
    return table;
}

// The destinations of a table: what the dictionary links it to, "Ninguno" when nothing is or
// (asked for) when the table is not the main one, the table itself when the list is still empty.
Array TRepLink::GetListLinks(const Text& table, bool descriptions, bool other) {
    Array names;
    const Value links = call("GETLINKS", {Value(table.trimmed())});
    if (links.isArray())
        for (const Value& link : links.array()) {
            if (!link.isArray()) continue;
            // The first element of a link holds two names joined by a dot, and the part after the
            // first dot is the destination: "A.B" offers B. An entry without a dot is skipped.
            const Text key = textOf(link.array().at1(1));
            const std::size_t dot = key.find('.');
            if (dot != Text::npos) addOnce(names, Value(Text(key.view().substr(dot + 1))));
        }
    if (legacy) {
        // Tables the grid already names are not offered again; "NINGUNO" always closes the list.
        if (other && grid()) {
            const Array named = namedTables(false);
            std::erase_if(names.items(), [&named](const Value& n) {
                return std::any_of(named.begin(), named.end(),
                                   [&n](const Value& m) { return tableKey(m) == tableKey(n); });
            });
        }
        // With other false, the closing entry is added just for a table that has no links, so a
        // caller can tell a dead end by a list holding that entry alone.
        if (other || names.empty()) names.append(Value(none()));
        return names;
    }
    // The main table, when it has links, gets no "Ninguno" entry. Another table gets it when other
    // is set, so that a chain of joins can be ended there.
    if (names.empty() || (other && table.trimmed().upper() != mainTable())) addOnce(names, Value(none()));
    // addOnce ignores blank names, so the list is still empty here only if the text for "Ninguno"
    // is blank.
    if (names.empty()) addOnce(names, Value(table));
    // From here the list holds descriptions and no longer names, so it must not be passed to code
    // that looks up tables by name.
    if (descriptions)
        for (Value& name : names.items())
            name = Value(GetTableName(textOf(name)));
    return names;
}

// Two parallel lists are set: the texts shown and, at the same index, the table names bound to
// them. LinkSaveCol needs a table name, so the order of the two must stay the same. The bound list
// is a copy, which keeps later changes to names out of the column.
void TRepLink::offer(long long n, const Array& names) {
    ui::TXBrwColumn* c = column(n);
    if (!c) return;
    Array shown;
    for (const Value& name : names)
        shown.append(legacy ? name : Value(GetTableName(textOf(name))));
    c->aEditListTxt = Value(shown);
    c->aEditListBound = Value(names.shallowCopy());
    editable(n, true);
}

void TRepLink::editable(long long n, bool on) {
    if (ui::TXBrwColumn* c = column(n)) {
        const long long wanted = on ? kListType : 0;
        // The type is sent only when it differs, so repeated row changes do not set the column up
        // again.
        if (number(c->hEditType.value()) != wanted) send(ui::self(c), "nEditType", {Value(wanted)});
    }
}

// The origins the grid offers: both tables of every row whose destination leads somewhere
// further, each once; the main table when no row does.
Array TRepLink::originChoices() {
    // The four-column form offers every table already named, whether or not it has further links.
    if (legacy) return namedTables(true);
    Array names;
    for (const Value& row : rows()) {
        if (!row.isArray()) continue;
        const Array r = row.array();
        // Asked with other false, a lone "Ninguno" means the destination links to nothing. With
        // rows A-B and B-C, where B has links and C has none, the first row adds A and B, the
        // second is skipped, and the choices are A and B.
        const Array further = GetListLinks(textOf(r.at1(lnkTarget)), false, false);
        if (further.size() == 1 && isNone(further[0])) continue;
        if (!filled(r.at1(lnkTarget)) || isNone(r.at1(lnkTarget))) continue;
        addOnce(names, r.at1(lnkOrigin));
        addOnce(names, r.at1(lnkTarget));
    }
    if (names.empty()) names.append(Value(mainTable()));
    return names;
}

// Runs when the selected row changes and once as the dialog starts. It rebuilds both in-place
// lists for the current row, since the lists belong to the columns and would otherwise still fit
// the row left behind.
void TRepLink::LinkChange() {
    ui::TXBrowse* g = grid();
    if (!g) return;
    Ref<Object> hold(this);
    // Holding the grid here, and the joins object above, keeps both alive while the calls below
    // run, even if one of them clears oBrw.
    Value keep = oBrw();
    const long long at = number(g->nArrayAt.value(), 1);
    const Array all = rows();
    const Value row = all.at1(std::size_t(at));
    // The first row's origin is locked. Later rows may start from a table that earlier joins have
    // reached.
    if (at <= 1) {
        editable(lnkOrigin, false);
    } else {
        offer(lnkOrigin, originChoices());
    }
    const Text origin = row.isArray() ? textOf(row.array().at1(lnkOrigin)).trimmed() : Text();
    // The destinations depend on the origin, so without an origin there is nothing to offer and
    // the column is closed to editing.
    if (origin.empty())
        editable(lnkTarget, false);
    else
        offer(lnkTarget, GetListLinks(origin, false, true));
    // The last row is exempt from cleaning because it may be a new one still being filled in: with
    // 4 rows, standing on row 4 keeps its blank destination, while moving up to row 2 removes it.
    if (at < static_cast<long long>(all.size())) {
        // The size is taken beforehand because all shares the grid's array, so all.size() would
        // already show the cleaned count.
        const std::size_t before = all.size();
        LinkDepura();
        if (rows().size() != before) {
            // The position is pulled back inside the shortened list: at row 4 of 5, with 3 rows
            // left, it becomes 3. The screen row is then kept from exceeding the array position.
            g->nArrayAt = Value(std::min<long long>(at, std::max<long long>(1, rows().size())));
            g->nRowSel = Value(std::min(number(g->nRowSel.value(), 1), number(g->nArrayAt.value(), 1)));
            g->Refresh(Value());
        }
    }
}

// Rows with an empty origin or destination go; so does every row that repeats an earlier one
// (the four-column form keeps repeats).
Array cleanLinks(Array all, bool legacy) {
    std::vector<Value> kept;
    std::vector<Text> seen;
    for (const Value& row : all) {
        if (!row.isArray()) continue;
        const Array r = row.array();
        if (!filled(r.at1(lnkOrigin)) || !filled(r.at1(lnkTarget))) continue;
        // Both texts are compared as stored, including case and padding. The first row of a pair
        // stays in its place and later ones go.
        const Text pair = textOf(r.at1(lnkOrigin)) + textOf(r.at1(lnkTarget));
        if (!legacy && std::find(seen.begin(), seen.end(), pair) != seen.end()) continue;
        seen.push_back(pair);
        kept.push_back(row);
    }
    // The contents are replaced inside the shared array, so the caller's rows, and through
    // LinkDepura the grid's, are cleaned as well as the returned value.
    all.items() = std::move(kept);
    return all;
}

Value TRepLink::LinkDepura() {
    return Value(cleanLinks(rows(), legacy));
}

// Adds a row only when the last one is complete, so repeated calls do not pile up blank rows. For
// the four-column form a filled origin is enough.
void TRepLink::LinkAppend() {
    ui::TXBrowse* g = grid();
    if (!g) return;
    Ref<Object> hold(this);
    Value keep = oBrw();
    g->GoBottom();
    Array all = rows();
    const Value last = all.empty() ? Value() : all[all.size() - 1];
    if (last.isArray() && filled(last.array().at1(lnkOrigin)) &&
        (legacy || filled(last.array().at1(lnkTarget)))) {
        all.append(Value(newRow()));
        // The second move is needed to reach the row just appended; the first one stopped at the
        // old last row.
        g->GoBottom();
    }
    // This runs even when nothing was added, which takes the user to the origin of the unfinished
    // last row.
    g->SelectCol(lnkOrigin);
}

void TRepLink::LinkDelete() {
    ui::TXBrowse* g = grid();
    if (!g) return;
    Ref<Object> hold(this);
    Value keep = oBrw();
    Array all = rows();
    const long long at = number(g->nArrayAt.value(), 1);
    const Value row = all.at1(std::size_t(at));
    // Going on requires a row at the current position, because the erase below uses at - 1 as its
    // index.
    if (!row.isArray()) return;
    const Text question =
        legacy
            ? Text("Desea Eliminar en Enlace"_t)
            : core::translate("Eliminar en Enlace: "_t, 837) + textOf(row.array().at1(lnkOriginName)) +
                  "\r\n" + core::translate("Con "_t, 838) + "\r\n" + textOf(row.array().at1(lnkTargetName));
    const Text title =
        legacy ? Text("Seleccione una Opción"_t) : core::translate("Seleccione una Opción"_t, 839);
    if (!isTrue(core::upcall::messageBox("MSGNOYES", question, title))) return;
    all.items().erase(all.items().begin() + (at - 1));
    // Rows without an origin go along with the deleted one, so the count may fall by more than
    // one.
    std::erase_if(all.items(),
                  [](const Value& r) { return !r.isArray() || !filled(r.array().at1(lnkOrigin)); });
    // The grid is not left empty: the main table comes back as a single row joined to nothing. Its
    // lists are set here directly, with the origin locked as LinkChange does for the first row.
    if (all.empty()) {
        const Text main = mainTable();
        Array first{Value(main), Value(GetTableName(main)), Value(Text(main.size(), ' ')), Value(none())};
        if (!legacy) first.append(Value("INNER"_t));
        all.append(Value(first));
        g->nArrayAt = Value(1LL);
        offer(lnkTarget, GetListLinks(main, false, true));
        editable(lnkOrigin, false);
    }
    const long long count = static_cast<long long>(all.size());
    // Deleting row 3 of 3 gives at = 3 and count = 2, so the position becomes 2, and the screen
    // row can be at most 2. This relies on the block above having made count at least 1.
    g->nArrayAt = Value(std::clamp(at, 1LL, count));
    g->nRowSel = Value(std::clamp(number(g->nRowSel.value(), 1), 1LL, number(g->nArrayAt.value(), 1)));
    g->Refresh(Value());
}

// Stores a chosen table and its description in the current row, then prepares the next step of the
// edit. It answers false, with the name not stored, when there is no grid or row or when the join
// already exists.
bool TRepLink::LinkSaveCol(long long n, const Value& value) {
    ui::TXBrowse* g = grid();
    if (!g) return false;
    Ref<Object> hold(this);
    Value keep = oBrw();
    const Array all = rows();
    const long long at = number(g->nArrayAt.value(), 1);
    Value rowValue = all.at1(std::size_t(at));
    if (!rowValue.isArray()) return false;
    Array row = rowValue.array();
    // Rows with fewer elements are filled up so that the writes to the destination and its
    // description below have a place to go.
    while (row.size() < lnkTargetName)
        row.append(Value(Text()));
    const Text name = textOf(value).trimmed();

    if (n == lnkTarget) {
        const Text origin = tableKey(row.at1(lnkOrigin));
        // The edited row itself is skipped, and the others are compared by tableKey. On a match
        // the destination is blanked and the message gives the one-based number of the row that
        // already has this join.
        for (std::size_t i = 1; i <= all.size(); ++i) {
            const Value other = all.at1(i);
            if (static_cast<long long>(i) == at || !other.isArray()) continue;
            if (tableKey(other.array().at1(lnkOrigin)) == origin &&
                tableKey(other.array().at1(lnkTarget)) == tableKey(Value(name))) {
                row[lnkTarget - 1] = Value(Text(15, ' '));
                g->RefreshCurrent();
                core::upcall::callByName("MENSAJEERR", {Value(core::translate("Registro ya Existe "_t, 836) +
                                                              Text(std::to_string(i)))});
                return false;
            }
        }
    }
    // n counts from 1 and the brackets from 0, so the name goes to column n and its description to
    // column n + 1. That holds for lnkOrigin and lnkTarget, the two columns makeColumns connects
    // to this method.
    row[std::size_t(n - 1)] = Value(name);
    row[std::size_t(n)] = Value(GetTableName(name));

    if (n == lnkOrigin) {
        // A new origin makes the old destination meaningless, so the list is rebuilt, its first
        // entry is filled in and the cursor moves there for the user to confirm or change it.
        const Array choices = GetListLinks(name, false, true);
        offer(lnkTarget, choices);
        const Value first = choices.at1(1);
        row[lnkTarget - 1] = first;
        row[lnkTargetName - 1] =
            choices.size() == 1 && isNone(first) ? Value(none()) : Value(GetTableName(textOf(first)));
        g->SelectCol(lnkTarget);
    } else if (n == lnkTarget) {
        // Taken after the destination was stored, so the table just joined is among the origins
        // offered for the next row.
        const Array named = namedTables(true);
        // Completing the last row opens another one below it, ready for its origin.
        if (at == static_cast<long long>(all.size())) {
            all.append(Value(newRow()));
            g->GoDown();
            g->SelectCol(lnkOrigin);
        }
        offer(lnkOrigin, named);
        // After an append the size has grown: completing row 3 of 3 makes 4 rows, and 3 equals 4 -
        // 1. The destination then stays closed until an origin is chosen, which offers a new list.
        if (at == static_cast<long long>(all.size()) - 1) editable(lnkTarget, false);
    }
    g->Refresh(Value());
    return true;
}

void TRepLink::keepRows(bool goOn) {
    Ref<Object> hold(this);
    const Value cleaned = LinkDepura();
    // The report gets a deep copy, so it does not share rows with the grid. Cleaning comes first,
    // which means a lone main table with a blank destination is saved as an empty list.
    if (oGenRep().isObject()) send(oGenRep(), "aLinks", {Value(cleaned.array().deepCopy())});
    goOn_ = goOn;
}

// With listOnly the report is just remembered, so the lists can be asked for without a dialog.
// Otherwise the dialog has run by the time this returns.
Value TRepLink::New(const Value& report, const Value&, bool listOnly) {
    Ref<Object> hold(this);
    oGenRep = report;
    if (!listOnly && report.isObject()) runDialog();
    return me(this);
}

// Call it after oBrw is set and SetArray has run: column() finds the grid through oBrw, and the
// origin and destination columns are used below without a null test.
void TRepLink::makeColumns(ui::TXBrowse& g) {
    struct Heading {
        Text header;
        long long width;
    };
    const std::vector<Heading> headings =
        legacy ? std::vector<Heading>{{legacyText(401), 150},
                                      {legacyText(402), 185},
                                      {legacyText(404) + "\r\n" + legacyText(403), 150},
                                      {legacyText(402), 185}}
               : std::vector<Heading>{{"Descripción\r\nTabla Origen"_t, 150},
                                      {"Descripción\r\nOrigen"_t, 185},
                                      {"Tabla\r\nDestino"_t, 150},
                                      {"Descripción\r\nDestino"_t, 185},
                                      {"Tipo\r\nEnlace"_t, 60}};
    // SetArray made a column for each element of the rows.
    const Value gridValue = oBrw();
    for (std::size_t i = 0; i < headings.size(); ++i)
        if (ui::TXBrwColumn* c = g.column(static_cast<long long>(i) + 1)) {
            c->cHeader = Value(headings[i].header);
            c->nWidth = Value(headings[i].width);
        }
    auto saveCol = [this](long long n) {
        return linkBlock(this, "{|o, v, k| If( k != VK_ESCAPE, oLink:LinkSaveCol( n, v ), ) }",
                         [n](TRepLink& l, Args a) {
                             if (a.count() > 2 && number(a[2]) == 27) return Value();
                             return Value(l.LinkSaveCol(n, a.count() > 1 ? a[1] : Value()));
                         });
    };
    column(lnkOrigin)->bOnPostEdit = saveCol(lnkOrigin);
    column(lnkTarget)->bOnPostEdit = saveCol(lnkTarget);
    g.nHeaderLines = Value(2LL);
    // Rows of the four-column form have no fifth element, hence no join column to set up.
    if (ui::TXBrwColumn* join = column(lnkJoin)) joinColumn(*join);
    // Rows alternate the two pane colours of grids.
    g.bClrStd = keptBlock(
        [](Args, const Kept& kept) {
            auto* grid = dynamic_cast<ui::TXBrowse*>(kept[0].object());
            // Row 1 takes the first colour, row 2 the second, row 3 the first again. A setting
            // that is not a number falls back to white, under black text.
            const bool odd = !grid || number(grid->nArrayAt.value(), 1) % 2 == 1;
            const Value pane = odd ? forms::vx::nClrPane1.value() : forms::vx::nClrPane2.value();
            return Value(Array{Value(0LL), pane.isNumber() ? pane : Value(0xFFFFFFLL)});
        },
        "{|| { CLR_BLACK, If( oBrw:nArrayAt % 2 = 0, oVx:nClrPane2, oVx:nClrPane1 ) } }", {gridValue});
    g.bChange = linkBlock(this, "{|| oLink:LinkChange() }", [](TRepLink& l, Args) {
        l.LinkChange();
        return Value();
    });
    // Moving down past the last row works like the new-link button, with the same test for an
    // unfinished row.
    g.bPastEof = linkBlock(this, "{|| oLink:LinkAppend() }", [](TRepLink& l, Args) {
        l.LinkAppend();
        return Value();
    });
}

void TRepLink::runDialog() {
    Ref<Object> hold(this);
    const Value report = oGenRep();
    const Text main = mainTable();
    tables_ = Array{};
    designHelp(core::translate("ENLACES"_t, 818));

    const Array work = startingRows(report, main);

    const Text title = legacy ? legacyText(400) + " [" + textOf(send(report, "cNameRep")) +
                                    textOf(send(report, "REP_NUMERO")).trimmed() + "]"
                              : core::translate("Relación Entre Tablas ["_t, 819) +
                                    textOf(send(report, "cNameRep")) + " " +
                                    textOf(send(report, "REP_CODIGO")).trimmed() + "]";
    const Value font = ui::newObject("TFONT", {Value("Arial"_t), Value(0), Value(-12)});
    const Value pane = forms::vx::nGris2.value().isNumber() ? forms::vx::nGris2.value() : Value();
    std::vector<Value> dialogArgs(16);
    dialogArgs[0] = Value(0);
    dialogArgs[1] = Value(0);
    dialogArgs[2] = Value(25);
    dialogArgs[3] = Value(100);
    dialogArgs[4] = Value(title);
    dialogArgs[10] = pane;
    dialogArgs[15] = font;
    const Value dialog = ui::newObject("TDIALOG", std::move(dialogArgs));
    oDlg = dialog;

    const Value gridValue = call("TXBROWSE");
    send(gridValue, "New", {dialog});
    auto* g = dynamic_cast<ui::TXBrowse*>(gridValue.object());
    if (!g) return;
    oBrw = gridValue;
    g->SetArray(Value(work), Value(false));
    makeColumns(*g);
    g->lRecordSelector = Value(false);
    g->nColDividerStyle = Value(1LL);
    g->nRowDividerStyle = Value(1LL);
    g->lColDividerComplete = Value(true);
    g->nMarqueeStyle = Value(3LL);
    // Below the buttons, over the rest of the dialog.
    g->nTop = 56;
    // The dialog's 25 by 100 cells are counted as 16 by 8 pixels, so the bottom is 400 - 40 = 360
    // and the right edge 800 - 14 = 786. The buttons end at 4 + 46 = 50, above the grid's top of
    // 56.
    g->nLeft = 6;
    g->nBottom = 25 * 16 - 40;
    g->nRight = 100 * 8 - 14;
    g->CreateFromCode();

    makeButtons(dialog);

    // No row change has happened yet when the dialog opens, so LinkChange is called by hand to
    // give the first row its lists.
    const Value init =
        linkBlock(this, "{|| oBrw:SelectCol( 3 ), oLink:LinkChange() }", [](TRepLink& l, Args) {
            if (ui::TXBrowse* grid = l.grid()) {
                grid->SelectCol(lnkTarget);
                l.LinkChange();
                grid->SetFocus();
            }
            return Value();
        });
    // Reset before the dialog starts and read after it ends. Closing it without the go-on button
    // leaves this false, and the report's "Select" is not sent.
    goOn_ = false;
    send(dialog, "Activate", {Value(), Value(), Value(), Value(true), Value(), Value(true), init});
    oDlg = Value();
    tables_ = Array{};
    // The report is told to rebuild and clean up before "Select", since that step follows from the
    // joins just saved.
    if (!legacy) {
        send(report, "GetTablas");
        send(report, "Depura");
    }
    if (goOn_) send(report, "Select");
}

// The joins the dialog starts from: the report's (each given its join type), else the main table
// alone, joined to nothing.
Array TRepLink::startingRows(const Value& report, const Text& main) {
    Array work;
    const Value links = send(report, "aLinks");
    // Working on a deep copy leaves the report's joins untouched until keepRows stores the result.
    if (links.isArray())
        for (const Value& row : links.array().deepCopy())
            if (row.isArray()) {
                Array r = row.array();
                // r shares its elements with row, so the join type appended to r is also in the
                // row added to work.
                if (r.size() == 4 && !legacy) r.append(Value("INNER"_t));
                work.append(row);
            }
    if (work.empty()) {
        const Array first = GetListLinks(main, true, false);
        // The blank destination is made as wide as the first text offered, or 15 when nothing is
        // offered.
        const std::size_t blanks = first.empty() ? 15 : textOf(first[0]).size();
        Array row{Value(main), Value(GetTableName(main)), Value(Text(blanks, ' ')), Value(none())};
        if (!legacy) row.append(Value("INNER"_t));
        work.append(Value(row));
    }

    return work;
}

// The bar of the dialog: new link, delete link, go on to the fields, close.
void TRepLink::makeButtons(const Value& dialog) {
    const char* bitmaps[] = {"XNEW.BMP", "XDELETE.BMP", "XNEXT.BMP", "XSALIR.BMP"};
    // "Cerrar y Regresar", the older form's caption, needs a wider button.
    const long long closeWidth = legacy ? 120 : 60;
    const long long widths[] = {60, 60, 60, closeWidth};
    // The last two buttons are placed from the right edge. With a close width of 60 they start at
    // 652 and 716, with 120 at 592 and 656; either way the gap between them is 4 and the bar ends
    // at 776.
    const long long lefts[] = {6, 70, 100 * 8 - 88 - closeWidth, 100 * 8 - 24 - closeWidth};
    std::vector<Text> captions, tips;
    if (legacy) {
        for (long long n : {405, 407, 409, 410})
            captions.push_back(legacyText(n));
        for (long long n : {406, 408, 409, 410})
            tips.push_back(legacyText(n));
    } else {
        captions = {"Nuevo"_t, "Eliminar"_t, "Seguir"_t, "Cerrar"_t};
        tips = {"Nuevo Enlace"_t, "Borrar Enlace"_t,
                "Seguir con el Siguiente Paso:\r\nSeleccionar Campos del Query"_t, "Cerrar y Regresar"_t};
    }
    std::vector<Value> actions{
        linkBlock(this, "{|| oLink:LinkAppend(), oLink:oBrw:SetFocus() }",
                  [](TRepLink& l, Args) {
                      l.LinkAppend();
                      if (l.oBrw().isObject()) send(l.oBrw(), "SetFocus");
                      return Value();
                  }),
        linkBlock(this, "{|| oLink:LinkDelete() }",
                  [](TRepLink& l, Args) {
                      l.LinkDelete();
                      return Value();
                  }),
    };
    // The order true, false matches the third and fourth buttons, because bitmaps, captions, tips
    // and actions are all read with the same index below.
    for (bool goOn : {true, false})
        actions.push_back(keptBlock(
            [goOn](Args, const Kept& kept) {
                TRepLink* l = linkOf(kept[0]);
                if (!l) return Value();
                Ref<Object> hold(l);
                // The rows are saved and goOn_ is set before "End", so both are in place when
                // runDialog carries on after the dialog.
                l->keepRows(goOn);
                send(kept[1], "End");
                return Value();
            },
            "{|| oGenRep:aLinks := oLink:LinkDepura(), oDlg:End() }", {me(this), dialog}));
    for (std::size_t i = 0; i < 4; ++i) {
        std::vector<Value> a(13);
        a[0] = Value(4);
        a[1] = Value(lefts[i]);
        a[2] = Value(widths[i]);
        a[3] = Value(46);
        a[4] = Value("BITMAPS\\"_t + Text(bitmaps[i]));
        a[5] = Value(captions[i]);
        a[6] = dialog;
        a[7] = actions[i];
        a[8] = Value(tips[i]);
        a[10] = Value(true);
        ui::newObject("TBTNBMP", std::move(a));
    }
}

} // namespace reports
