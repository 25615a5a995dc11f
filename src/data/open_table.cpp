// OPENTABLE, the one door through which the system reads data: a table name or a statement, the
// table's data source from the dictionary, its alias and field renames, the per-table exclusion
// filter and the dialect rewrite, and a TTABLE holding every row (or only the structure). Beside
// it stand the registries that shape every query: exclusion filters, the one-shot connection
// override (SETDBSERVER) and the open-table list.
#include "data/open_table.h"

#include "core/call_stack.h"
#include "core/core.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "data/query_text.h"
#include "data/row_limits.h"
#include "data/settings.h"
#include "data/statement_trace.h"
#include "data/status_line.h"
#include "data/table.h"
#include "data/values.h"
#include "platform/host/path.h"
#include "script/runner.h"

#include <chrono>

namespace data {

using namespace xb;

namespace {

// Text to watch for: openTable shows a statement holding it, with the call stack, and then runs it
// all the same. An empty text turns the watch off.
Setting<Value> cSqlAlert{"cSqlAlert"};
// Whether a statement that yields no columns is reported on screen. Unset counts as on, and lError
// is set on the table either way.
Setting<Value> lSqlSayErr{"lSqlSayErr"};

// The exclusion list, made when the setting does not hold an array yet. Its entries are {table,
// condition, operator}, read below with the 1-based at1.
Array filters() {
    if (!aExcluye.value().isArray()) aExcluye.setValue(Value(Array{}));
    return aExcluye.value().array();
}

// The LIMIT clause (the word and its number) moved to the end of the statement.
Text limitLast(const Text& sql) {
    // Example: "SELECT * FROM T LIMIT 10 ORDER BY X" gives the clause "LIMIT 10" and the rest
    // "SELECT * FROM T ORDER BY X", joined as "SELECT * FROM T ORDER BY X LIMIT 10".
    const std::size_t at = findOutsideQuotes(sql, " LIMIT ");
    if (at == Text::npos) return sql;
    std::size_t end = at + 7;
    while (end < sql.size() && sql[end] == ' ')
        ++end;
    while (end < sql.size() && ((sql[end] >= '0' && sql[end] <= '9') || sql[end] == ','))
        ++end;
    const Text clause = sql.substr(at + 1, end - at - 1).trimmed();
    Text rest = (sql.substr(0, at) + sql.substr(end)).trimmed();
    return rest + " " + clause;
}

bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Every whole word `name` (any case) outside quoted literals replaced by `with`.
Text replaceWord(const Text& text, const Text& name, const Text& with) {
    // The name must not be empty, since the search moves on by its length; applyRenames skips
    // pairs with an empty side for that reason.
    Text out;
    std::size_t from = 0;
    while (true) {
        std::size_t at = findOutsideQuotes(text, name.view(), from);
        // A hit inside a longer name is passed over and the search resumes one character on: COD
        // does not match in CODIGO, but does in T.COD, because a dot is no name character.
        while (at != Text::npos && ((at > 0 && isNameChar(text[at - 1])) ||
                                    (at + name.size() < text.size() && isNameChar(text[at + name.size()]))))
            at = findOutsideQuotes(text, name.view(), at + 1);
        if (at == Text::npos) break;
        out += text.substr(from, at - from) + with;
        from = at + name.size();
    }
    return out + text.substr(from);
}

Text elapsedStack() {
    return core::callStackText();
}

} // namespace

// Adds one exclusion condition to a statement. With the operator " NOT ", the condition B=2 turns
// "SELECT * FROM T WHERE A=1" into "SELECT * FROM T WHERE ( NOT B=2) AND A=1". A blank condition
// leaves the statement as it was.
Text buildExclusion(const Text& sql, const Text& condition, const Text& op) {
    if (condition.trimmed().empty()) return sql;
    const Text filter = "(" + op + condition + ")";
    Text out;
    if (std::size_t where = findOutsideQuotes(sql, " WHERE "); where != Text::npos) {
        // A statement that already holds the condition keeps it; a value holding its text does not.
        if (findOutsideQuotes(sql, condition.view()) != Text::npos) return sql;
        out = sql.substr(0, where) + " WHERE " + filter + " AND " + sql.substr(where + 7);
    } else {
        // The words are tried in the order SQL writes these clauses, so the first one found is the
        // earliest and the new WHERE lands in front of them all.
        std::size_t before = Text::npos;
        for (std::string_view word : {" GROUP BY ", " HAVING ", " ORDER BY "})
            if ((before = findOutsideQuotes(sql, word)) != Text::npos) break;
        if (before != Text::npos)
            out = sql.substr(0, before) + " WHERE " + filter + " " + sql.substr(before);
        else
            out = sql + " WHERE " + op + condition;
    }
    // Needed above all when WHERE was appended to the end: "SELECT * FROM T LIMIT 10" has by now
    // become "... LIMIT 10 WHERE  NOT B=2", and the LIMIT has to go behind the condition again.
    return limitLast(out);
}

// Puts the database's own table name in place of the system name, then applies the field renames.
// A row without an alias returns early, so its renames are not applied either. The name is
// expected in upper case, because the end of the statement is compared in upper case.
Text withAlias(Text sql, const Text& name, const Array& row) {
    const Value alias = row.at1(tabAlias);
    if (!alias.isText() || alias.text().trimmed().empty()) return sql;
    sql = replaceOutsideQuotes(sql, (" " + name + " ").view(), (" " + alias.text().trimmed() + " ").view());
    // The replacement above needs a space on both sides, so a name that closes the statement is
    // handled here: "SELECT * FROM CLIENTES" with alias cli01 loses its last 8 characters and
    // becomes "SELECT * FROM cli01".
    if (!sql.endsWith(alias.text().trimmed().view()) && sql.upper().endsWith((" " + name).view()))
        sql = sql.substr(0, sql.size() - name.size()) + alias.text().trimmed();
    if (row.at1(tabRenames).isArray()) sql = applyRenames(sql, row.at1(tabRenames).array());
    return sql;
}

// Each entry for the table is added in turn to the result of the one before. The name must come
// trimmed and in upper case, as only the stored name is normalised here; an entry without a text
// operator gets " NOT ".
Text withExclusion(Text sql, const Text& name) {
    for (const Value& f : filters())
        if (f.isArray() && upperTrim(f.array().at1(1)) == name)
            sql = buildExclusion(sql, textOf(f.array().at1(2)),
                                 f.array().at1(3).isText() ? f.array().at1(3).text() : Text(" NOT "));
    return sql;
}

// Pairs are {database name, system name}. With {cli_nom, NOMBRE}, "SELECT NOMBRE FROM T WHERE
// NOMBRE='X'" becomes "SELECT cli_nom AS NOMBRE FROM T WHERE cli_nom='X'": the result keeps the
// system's column name, while the part from FROM on takes the bare database name, as standard SQL
// does not know select aliases in WHERE.
Text applyRenames(const Text& sql, const Array& renames) {
    std::size_t from = findOutsideQuotes(sql, " FROM ");
    if (from == Text::npos) from = sql.size();
    Text select = sql.substr(0, from), rest = sql.substr(from);
    for (const Value& p : renames) {
        if (!p.isArray()) continue;
        const Text database = textOf(p.array().at1(1)).trimmed(), system = textOf(p.array().at1(2)).trimmed();
        if (database.empty() || system.empty()) continue;
        // A select list that already names the database field is left alone, so no second AS is
        // put on it.
        if (replaceWord(select, database, system) == select)
            select = replaceWord(select, system, database + " AS " + system);
        rest = replaceWord(rest, system, database);
    }
    return select + rest;
}

// Reading the override also clears it, so it serves one query. GETDBSERVER reads it without using
// it up.
Value takeOverride() {
    Value server = oDbServer.value();
    oDbServer.setValue(Value());
    return server;
}

Value openTable(const Value& sqlArg, const Value& fillArg, const Value& db, const Value& diccArg,
                const Value& excludeArg, const Value& diccErrArg, const Value&, const Value& lowerArg) {
    const auto started = std::chrono::steady_clock::now();
    const bool given = db.isObject();
    // Arguments that are not logical take defaults here. Filling is on by default; the dictionary
    // lookup and its error message are on unless the caller passes a connection; exclusions follow
    // lExcluye.
    const bool fill = !fillArg.isLogical() || fillArg.logical();
    const bool useDictionary = diccArg.isLogical() ? diccArg.logical() : !given;
    const bool dictionaryError = diccErrArg.isLogical() ? diccErrArg.logical() : !given;
    const bool exclude = excludeArg.isLogical() ? excludeArg.logical() : isTrue(lExcluye.value(), true);
    // The exclusions are on again for the next query however this one ends (SQLGET, COUNT and
    // the others switch them off for their own).
    const ExclusionsOnAtEnd exclusions;
    const bool lower = isTrue(lowerArg);
    filters();

    Text sql = textOf(sqlArg);
    if (sql.upper().find("SELECT ") == Text::npos && sql.upper().find("SHOW") == Text::npos)
        sql = "SELECT * FROM " + sql.trimmed();
    // Line breaks become spaces because the clause searches look for words with a space on each
    // side, such as " WHERE ".
    sql = replaceAll(replaceAll(sql, "\r\n", " "), "\n", " ");
    while (!sql.empty() && (sql[sql.size() - 1] == '\n' || sql[sql.size() - 1] == '\0'))
        sql = sql.substr(0, sql.size() - 1);
    const Text name = statementTable(sql).upper();
    const bool isView = name.startsWith("VIEW_");

    Value connection = given ? db : Value();
    Text dsn;
    std::optional<Array> row;
    if (!isView && dictionaryError) {
        dsn = dataSourceOf(name, false, false);
        // The override is taken when the caller gave no connection and the table belongs to the
        // cDsnData source. For a table of another source it stays in place for a later query.
        if (!given && !dsn.empty() && dsn.upper() == textOf(cDsnData.value()).trimmed().upper() &&
            oDbServer.value().isObject())
            connection = takeOverride();
    }
    // A caller's connection or the override skips this whole block, so the statement then gets no
    // alias or renames and the table's cSingular stays empty.
    if (!connection.isObject()) {
        bool found = false;
        if (useDictionary) {
            row = tableRow(name);
            // A table missing from the dictionary but described by a STRUCT file is imported on
            // the spot. The table list must be reloaded before the second lookup can see it.
            if (!row && !isView && host::fileExists(("STRUCT\\" + name + ".TXT").view())) {
                showStatus("Importante Tabla " + name); // said while it goes on: no box to hold the import
                script::runInstallationScript("VXFILSTRTAB", {Value(name), Value(true)});
                loadTables(true);
                row = tableRow(name);
            }
            if (!row) {
                // Next a view of that name is tried, which supplies just the data source; failing
                // that, a script gets the name and statement to import the table, and the lookup
                // is repeated.
                if (auto view = viewRow(name)) {
                    dsn = textOf(view->at1(tabDsn));
                    found = true;
                } else if (!isView) {
                    script::runInstallationScript("VXTABLAIMPORT", {Value(name), Value(sql)});
                    loadTables(true);
                    row = tableRow(name);
                }
            }
            if (row) {
                found = true;
                dsn = resolveDataSource(textOf(row->at1(tabDsn)));
                // With no source resolved, the second one listed (index 1) is used when there are
                // at least two. It also becomes cDsnData, which later calls compare with before
                // taking the override.
                if (dsn.empty()) {
                    Array sources = core::dataSources();
                    if (sources.size() >= 2) dsn = textOf(sources[1].array().at1(1)).trimmed();
                    (*row)[tabDsn - 1] = Value(dsn);
                    cDsnData.setValue(Value(dsn));
                }
                sql = withAlias(sql, name, *row);
            }
            if (!found && dictionaryError) {
                core::upcall::showError(
                    core::translate("Tabla "_t, 705) + name +
                        core::translate(" no está Incluida en el Diccionario de Datos "_t, 706),
                    "Tablas: " + Text(std::to_string(tableList().size())));
                return Value();
            }
        }
        connection = openDataSource(dsn);
    }
    if (!connection.isObject()) return Value();

    // A structure-only open asks for no rows. The clause goes in before dialectRewrite, so the
    // rewrite sees it too.
    if (!fill && findOutsideQuotes(sql, " WHERE ") == Text::npos &&
        findOutsideQuotes(sql, " LIMIT ") == Text::npos)
        sql += " LIMIT 0";
    Text type = upperTrim(connection.object()->get(runtime().symbol("cType")));
    if (type.empty()) type = upperTrim(core::cTypeBD.value());
    if (Text alert = textOf(cSqlAlert.value()); !alert.empty() && sql.find(alert.view()) != Text::npos)
        core::upcall::showError(sql + "\r\n" + alert + "\r\n" + elapsedStack(), "SQLALERT");
    sql = dialectRewrite(sql, type);
    // Exclusions come after the dialect rewrite, so their conditions are sent as registered. A
    // structure-only open gets none.
    if (fill && exclude) sql = withExclusion(sql, name);

    send(connection, "Use");
    auto make_table = [&] {
        Ref<TTable> t = make<TTable>();
        t->New(Value(), Value(sql), connection, Value(), Value(fill ? 0 : 1), Value(), Value(), Value(),
               Value(lower));
        return t;
    };
    Ref<TTable> table = make_table();
    // No columns means the statement failed to give a structure. The CHKSQL script gets the
    // statement and connection, then the same text is tried once more with a new table.
    if (table->columns().empty()) {
        script::runInstallationScript("CHKSQL", {Value(sql), Value(), Value(), connection});
        table = make_table();
        if (table->columns().empty()) {
            if (isTrue(lSqlSayErr.value(), true)) {
                copyToClipboard(sql);
                Text title = "Expresión Inválida sin Estructura "_t;
                if (Value program = core::upcall::defined("VP")
                                        ? core::upcall::callByName("VP", {Value("SCRPROGRAM")})
                                        : Value();
                    program.isText() && !program.text().empty())
                    title += "VxxBase/Run:" + program.text();
                core::upcall::showError(sql + "\r\nConexion:" + dsn + "/" +
                                            Text(connection.object()->klass()->name()) + "\r\n" +
                                            elapsedStack(),
                                        title);
            }
            // The table is still returned after a failure, so a caller has to look at lError and
            // not just for NIL.
            table->setOrAdd(runtime().symbol("lError"), Value(true));
        }
    }
    table->lDicc = dictionaryError && !given;
    table->lFill = fill;
    table->lFound = table->RecCount() > 0;
    table->cSingular = row && !isView ? textOf(row->at1(tabSingular)) : Text();
    table->nHandler = Value(registerOpenTable(Value(table)));
    core::cSql.setValue(Value(sql));
    // The time runs from entry, so it includes imports, messages shown and a second try.
    table->nSeconds =
        Value(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    if (isTrue(core::lTracerSql.value()))
        traceStatement({Value(sql), Value(table), Value(dsn), table->nSeconds(), Value(),
                        Value(elapsedStack()), core::cVxXbaseLine.value()});
    return Value(table);
}

namespace {

// Keeps one entry per table when used alone: a second call replaces the first. Nothing is stored
// back in aExcluye, so this relies on Array being a handle to shared elements. Setting a blank
// condition switches the table's filter off, since buildExclusion then changes nothing.
Value setExclusion(const Text& table, const Text& condition, const Value& op) {
    Array list = filters();
    const Text name = table.trimmed().upper();
    const Value entry(Array{Value(name), Value(condition), op.isText() ? op : Value(Text(" NOT "))});
    for (Value& f : list.items())
        if (f.isArray() && upperTrim(f.array().at1(1)) == name) {
            f = entry;
            return Value(list);
        }
    list.append(entry);
    return Value(list);
}

Value getExclusion(const Value& table) {
    if (!table.isText()) return Value(filters());
    for (const Value& f : filters())
        if (f.isArray() && upperTrim(f.array().at1(1)) == upperTrim(table)) return f;
    // An unknown table gives three empty texts, so callers can index the result without a check.
    return Value(Array{Value(Text()), Value(Text()), Value(Text())});
}

void closeAllTables(bool full) {
    // The loop walks a copy, so a change to the open-table list while a table ends cannot disturb
    // it.
    Array list = openTables().shallowCopy();
    for (const Value& row : list)
        if (auto* t = dynamic_cast<TTable*>(row.array().at1(1).object())) t->End(full);
    openTables().clear();
}

} // namespace

void bindOpenTable(Runtime& rt) {
    // Bound without a defaults list: openTable itself settles arguments that are not logical.
    rt.function("OPENTABLE", &openTable);
    rt.function("SETEXCLUYE", &setExclusion);
    rt.function("GETEXCLUYE", &getExclusion);
    rt.function("BUILDEXCLUYE", [](const Text& sql, const Text& condition, const Value& op) {
        return buildExclusion(sql, condition, op.isText() ? op.text() : Text(" NOT "));
    });
    rt.function("SETFIELDAS",
                [](const Text& sql, const Array& renames) { return applyRenames(sql, renames); });
    rt.function("SETDBSERVER", [](Value server) {
        // Passing NIL withdraws an override not yet used.
        oDbServer.setValue(server);
        return server;
    });
    rt.function("GETDBSERVER", [] { return oDbServer.value(); });
    // The two names differ in the flag handed to each table's End; both leave the open-table list
    // empty.
    rt.function("CLOSEALLTABLE", [] { closeAllTables(false); });
    rt.function("RELEASEOPENTABLE", [] { closeAllTables(true); });
    rt.function("VIEWOPENTABLE", [] {
        Array copy = openTables().shallowCopy();
        core::upcall::callIfDefined("VIEWARRAY", {Value(copy)});
        return copy;
    });
}

} // namespace data
