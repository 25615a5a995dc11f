// TOdbc's catalog and driver calls: indexes, the server's answer to a key, driver information and
// connection options, the error list, and tables made from an xBase structure.
#include "core/password_masking.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "data/status_line.h"
#include "data/todbc.h"
#include "platform/host/path.h"
#include "platform/xbase/convert.h"
#include "script/runner.h"

#include <algorithm>
#include <utility>

namespace data {

using namespace xb;

namespace {

// One index with its columns in the order the driver gave them. IndexKey joins them in that order
// and DbSeek compares the first.
struct IndexColumns {
    Text name;
    bool unique = false;
    std::vector<Text> columns;
};

// SQLStatistics: the indexes of a table in the driver's order, each with its columns.
std::vector<IndexColumns> indexesOf(sql::OdbcConnection& connection, const Text& table) {
    std::vector<IndexColumns> out;
    sql::OdbcStatement s(connection);
    // A refused call looks the same to the caller as a table without indexes: an empty list, with
    // nothing recorded.
    if (s.statistics(table.trimmed()) < 0) return out;
    while (s.fetch() == sql::OdbcSuccess || s.error().code == sql::OdbcSuccessWithInfo) {
        // data() counts from 0, so these are the sixth, ninth and fourth columns of the
        // SQLStatistics answer.
        const auto name = s.data(5), column = s.data(8), nonUnique = s.data(3);
        if (!name || !column) continue; // the table's own statistics row
        const Text indexName(*name);
        // The driver sends one row for each column of an index. The rows (PK, ID) and (PK, LINE)
        // end up as one entry PK with the columns ID and LINE.
        auto it =
            std::find_if(out.begin(), out.end(), [&](const IndexColumns& i) { return i.name == indexName; });
        if (it == out.end()) {
            // Only the text "0" marks a unique index; a NULL counts as not unique, which keeps
            // keyColumns from relying on it.
            out.push_back({indexName, nonUnique && *nonUnique == "0", {}});
            it = out.end() - 1;
        }
        it->columns.emplace_back(Text(*column));
    }
    return out;
}

Text joined(const std::vector<Text>& parts, std::string_view with) {
    Text out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? Text(with) : Text()) + parts[i];
    return out;
}

// NIL, a number or a text is false, so a setting that was never given counts as off.
bool isTrue(const Value& v) {
    return v.deref().isLogical() && v.deref().logical();
}

// Fractions are cut off, 10.7 giving "10", and a value that is no number gives "0".
Text number(const Value& v) {
    return Text(std::to_string(v.isNumber() ? static_cast<long long>(v.number()) : 0));
}

} // namespace

Array TOdbc::GetIndex(const Text& table) {
    Array out;
    if (!connection || !lSuccess()) return out;
    // The names come in the order IndexKey counts in: the first name belongs to n = 1.
    for (const IndexColumns& i : indexesOf(*connection, table))
        out.append(Value(i.name));
    return out;
}

Text TOdbc::IndexKey(const Text& table, long long n) {
    if (!connection || !lSuccess() || n < 1) return Text();
    const std::vector<IndexColumns> indexes = indexesOf(*connection, table);
    // n counts from 1; past the last index the key is empty, which DbSeek takes as nothing to look
    // for.
    if (static_cast<std::size_t>(n) > indexes.size()) return Text();
    return joined(indexes[static_cast<std::size_t>(n - 1)].columns, " + ");
}

bool TOdbc::isIndex(const Text& table, const Text& name) {
    Array names = GetIndex(table);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].text().trimmed().upper() == name.trimmed().upper()) return true;
    return false;
}

std::vector<Text> TOdbc::keyColumns(const Text& table) {
    std::vector<Text> keys;
    if (!connection || !lSuccess()) return keys;
    {
        // The block ends this statement before indexesOf opens another on the same connection.
        sql::OdbcStatement s(*connection);
        // Item 3, counted from 0, is the column name in the SQLPrimaryKeys answer. If the call
        // fails, the unique indexes below are tried instead.
        if (s.primaryKeys(table.trimmed()) >= 0)
            while (s.fetch() == sql::OdbcSuccess || s.error().code == sql::OdbcSuccessWithInfo)
                if (const auto name = s.data(3)) keys.emplace_back(Text(*name).upper());
    }
    if (!keys.empty()) return keys;
    for (const IndexColumns& i : indexesOf(*connection, table))
        if (i.unique) {
            for (const Text& c : i.columns)
                keys.push_back(c.upper());
            // One unique index is enough to tell rows apart; going on would mix in columns of
            // another. With neither a primary key nor a unique index the result is empty.
            break;
        }
    return keys;
}

// Whether the server has a row of the table for the condition; without one, for the value on the
// n-th index's first column.
bool TOdbc::DbSeek(const Text& table, Value wanted, const Value&, long long n, Text where) {
    const Text key = IndexKey(table, n < 1 ? 1 : n);
    // The key's columns are also the SELECT list, so a table without that index answers false even
    // when a condition was given.
    if (key.empty() || !connection) return false;
    if (where.trimmed().empty()) {
        // "ID + LINE" gives ID. With a single column find answers npos and substr keeps the whole
        // key.
        const Text first = key.substr(0, key.find(" + "));
        // Trailing blanks are cut from a text because xBase fields are padded to their length.
        const Value& w = wanted.deref();
        where = first + " = " + connection->literal(w.isText() ? Value(w.text().trimmedRight()) : w);
    }
    // With the key "ID + LINE" on ORDERS this sends SELECT ID, LINE FROM ORDERS WHERE and the
    // condition. One row is enough for true.
    return QueryRow("SELECT " + replaceAll(key, " + ", ", ") + " FROM " + table.trimmed() + " WHERE " + where)
               .size() > 0;
}

// A text item when the driver answers one, else its number.
Value TOdbc::GetInfo(long long item) {
    if (!connection || !lSuccess()) return Value();
    // Items listed here are asked for as text, all others as numbers.
    static constexpr int textItems[] = {2,  6,  7,  13, 14, 16,    17, 18, 25, 29,  40,  41, 42,
                                        45, 47, 77, 89, 94, 10000, 42, 87, 88, 113, 114, 115};
    const bool text = std::find(std::begin(textItems), std::end(textItems), item) != std::end(textItems);
    // A text item the driver does not answer goes straight to the error below; it is not tried
    // again as a number.
    if (text) {
        if (auto t = connection->infoText(static_cast<int>(item))) return Value(*t);
    } else if (auto n = connection->infoNumber(static_cast<int>(item))) {
        return Value(*n);
    }
    recordError("SQLGetInfo error from TODbc:GetInfo()", 0);
    return Value();
}

bool TOdbc::SetOptions(long long option, Value value) {
    const Value& v = value.deref();
    // True and false become 1 and 0. A value that is neither logical nor number is sent as 0.
    const long long n = v.isLogical() ? (v.logical() ? 1 : 0) : v.isNumber() ? v.integer() : 0;
    if (!connection || connection->setOption(static_cast<int>(option), n) < 0) {
        recordError("SQLSetConn error from TODbc:SetOptions()", 0);
        return false;
    }
    return true;
}

Value TOdbc::GetOptions(long long option) {
    std::optional<long long> v;
    if (connection) v = connection->option(static_cast<int>(option));
    // A missing connection and an option the driver does not answer both end here, with an error
    // recorded and NIL returned.
    if (!v) {
        recordError("SQLGetConn error from TODbc:GetOptions()", 0);
        return Value();
    }
    return Value(*v);
}

// Every recorded error in one list, as a box; the list's text.
void TOdbc::ShowErrorList(Text title) {
    if (title.empty()) title = "ODBC Error list";
    Array entries = aErrors();
    if (entries.size() == 0) {
        core::upcall::messageBox("MSGINFO", "No errors on ODBC connection", title);
        return;
    }
    Text list;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Array e = entries[i].array();
        // One line an entry, such as "SQL Error: [# 1146] " and the driver's text. The position,
        // item 1, is left out.
        list += textOf(e[0]) + ": [# " + number(e[3]) + "] " + textOf(e[2]) + "\r\n";
    }
    core::upcall::messageBox("MSGINFO", list, title);
}

// CREATE TABLE from {name, type, length, decimals, extra clause} rows, in the engine's words; on
// DBF and ADS sources a table file.
bool TOdbc::CreateTableVx(Text table, const Array& structure, const Text& indexFile) {
    table = table.trimmed();
    if (table.empty()) {
        core::upcall::messageBox("MSGALERT", "Fieldname invalid", "TOdbc:Create)");
        return false;
    }
    if (structure.size() == 0) {
        core::upcall::messageBox("MSGALERT", "Fields info array invalid", "TOdbc:Create)");
        return false;
    }
    showStatus("Creando tabla " + table + " en CreateTableVx( TODBC");
    // New does not set cType, so the caller must have done so; an empty one gets the general
    // column words.
    const Text type = cType().trimmed().upper();
    const bool ads = type == "ADS" || type == "ADT";
    // ADS ends in this branch, so from here on ads can only mean ADT.
    if (type == "DBF" || type == "ADS") {
        const Text file = cPath() + table;
        core::upcall::callByName("DBCREATE", {Value(file), Value(structure)});
        // The answer of DBCREATE is not read; success is judged by the file, looked for with .DBF
        // added and under the name as given.
        return host::fileExists((file.upper().endsWith(".DBF") ? file : file + ".DBF").view()) ||
               host::fileExists(file.view());
    }
    Text columns;
    for (std::size_t i = 0; i < structure.size(); ++i) {
        if (!structure[i].isArray()) continue;
        Array c = structure[i].array();
        // at1 counts from 1 and the brackets from 0, so at1(5) here and c[4] further down are the
        // same item, the extra clause.
        const Text name = textOf(c.at1(1)).trimmed(), letter = textOf(c.at1(2)).trimmed().upper();
        Text kind;
        // {"PRICE", "N", 10, 2} becomes "PRICE Numeric(10, 2)", and a C column is at least one
        // character long. A letter not listed leaves kind empty, so the name stands with no type
        // but what the clause adds.
        if (letter == "C")
            kind = " Char(" + number(Value(std::max<long long>(c.at1(3).integer(), 1))) + ")";
        else if (letter == "L")
            kind = ads ? " logical" : " Bit";
        else if (letter == "N" && number(c.at1(4)) == "0" && c.at1(5).isText() &&
                 c.at1(5).text().upper().find("AUTO_INCRE") != Text::npos)
            kind = " Int"; // a counter: no server numbers a decimal column
        else if (letter == "N")
            kind = " Numeric(" + number(c.at1(3)) + ", " + number(c.at1(4)) + ")";
        else if (letter == "M")
            kind = ads ? " Memo" : " Text";
        else if (letter == "D")
            kind = " Date";
        else if (letter == "B")
            kind = " image ";
        Text item = name + kind;
        if (c.size() >= 5 && c[4].isText() && !c[4].text().trimmed().empty() && !ads) {
            Value extra(c[4].text());
            // An installation without the script keeps the clause as it is.
            const Value changed = script::runInstallationScript("MSSQLFIELDCOMMAND", {extra});
            if (changed.isText()) extra = changed;
            item += " " + textOf(extra);
        }
        columns += (columns.empty() ? Text() : Text(", ")) + item;
    }
    // A table name with a blank is put in brackets. The closing parenthesis is added only after
    // the type words have been exchanged.
    Text statement =
        "CREATE TABLE " + (table.find(' ') != Text::npos ? "[" + table + "]" : table) + " ( " + columns;
    if (type == "ADT" || type == "DBF")
        statement = replaceAll(replaceAll(replaceAll(statement, " Text", " Memo"), " Datetime", " Date"),
                               " Bit", " Logical");
    if (type == "MSSQL") {
        // The exchange comes before upper() because it looks for " Date" in just this case: "DUE
        // Date" becomes "DUE DATETIME".
        statement = replaceAll(statement, " Date", " Datetime").upper();
        // On this engine an existing table of that name is dropped, with its rows, before the new
        // one is made.
        if (File(table)) Execute("DROP TABLE " + table, "oOdbc:Create()", Value());
    }
    statement += " )";
    if (ads) statement = statement.upper();
    if (isTrue(core::lTracerSql.value())) core::upcall::messageBox("MSGINFO", statement, "CreateTableVx");
    statement = replaceAll(statement, "( ,", "(");
    // Execute has already recorded the error; this adds a file named after the table, with the
    // statement in its masked form, and a box.
    if (!Execute(statement, "oOdbc:Create()", Value())) {
        const Text log = table + "_create.sql";
        host::replaceFile(log.view(), core::statementForLog(statement).view());
        core::upcall::messageBox("MSGALERT", "Tabla " + table + "\r\n" + statement + "\r\nLog " + log,
                                 "No pudo ser Creada [DSN = " + cDSN() + "]");
        return false;
    }
    // The index statements are optional. One that fails is recorded by Execute, but the result
    // stays true because the table exists by then.
    if (!indexFile.trimmed().empty() && host::fileExists(indexFile.trimmed().view())) {
        const Text rest = textOf(core::upcall::callByName("MEMOREAD", {Value(indexFile.trimmed())}));
        // Every semicolon ends a statement, so a statement in the file must not contain one
        // itself. For "A;B" the rounds cut 0 to 1 and 2 to 3, then from is 4 and the loop ends.
        for (std::size_t from = 0; from < rest.size();) {
            std::size_t end = rest.find(';', from);
            if (end == Text::npos) end = rest.size();
            const Text one = rest.substr(from, end - from).trimmed();
            // The line break after the last semicolon would otherwise be sent as a statement.
            if (!replaceAll(replaceAll(one, "\r", ""), "\n", "").trimmed().empty())
                Execute(one, "oOdbc:CreateIndex()", Value());
            from = end + 1;
        }
    }
    return true;
}

// Called by bindOdbc on the builder of the class it has just defined. keyColumns is not bound and
// serves C++ callers only; HandleEvent takes whatever arguments it gets and answers NIL.
void bindOdbcCatalog(ClassBuilder<TOdbc>& b) {
    b.method("GetIndex", &TOdbc::GetIndex)
        .method("IndexKey", &TOdbc::IndexKey, defaults(Value(), 1))
        .method("isIndex", &TOdbc::isIndex)
        .method("DbSeek", &TOdbc::DbSeek, defaults(Value(), Value(), Value(), 1, ""))
        .method("GetInfo", &TOdbc::GetInfo)
        .method("SetOptions", &TOdbc::SetOptions)
        .method("GetOptions", &TOdbc::GetOptions)
        .method("ShowErrorList", &TOdbc::ShowErrorList, defaults("ODBC Error list"))
        .method("CreateTableVx", &TOdbc::CreateTableVx)
        .method(
            "HandleEvent", +[](TOdbc&, Args) { return Value(); });
}

} // namespace data
