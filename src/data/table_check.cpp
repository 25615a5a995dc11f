// CHECKTABLE: aligns one database table with its dictionary definition. A missing table is
// created; dictionary columns the table lacks are added, columns whose type, length or decimals
// differ are changed, one ALTER TABLE a column. Columns only the database has stay, and nothing
// is ever dropped. Both structures are rows {name, type letter, length, decimals, extra text};
// the installation's scripts MYLOADSTRUCT and MYSQLSTRUCT give them, and without those scripts
// they are read from VXCAMPOS and from the server's catalogue.
#include "core/call_stack.h"
#include "core/conversions.h"
#include "core/messages.h"
#include "core/password_masking.h"
#include "core/settings.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/connection_rows.h"
#include "data/dictionary.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "data/status_line.h"
#include "data/values.h"
#include "platform/host/path.h"
#include "script/runner.h"

#include <algorithm>

namespace data {

using namespace xb;

namespace {

// False while checkTable runs, whatever it held before; RestoreOnExit puts the old value back.
Setting<Value> lOpenTableChk{"lOpenTableChk"};
// Emptied by checkTable once the table is found in the dictionary.
Setting<Value> aStruct{"aStruct"};
// Holds, after each ALTER, {database structure, dictionary structure, statement}; runStatement
// refills the third element for each statement.
Setting<Value> aView{"aView"};
// Stands in for checkTable's reload argument when that argument is not logical.
Setting<Value> lLoadTablas{"lLoadTablas"};
// Stands in for checkTable's say argument when that argument is not logical. It is separate from
// lSayCheckTable, which only puts the table's name on the status line.
Setting<Value> lSayCheckTab{"lSayCheckTab"};
Setting<Value> lSayCheckTable{"lSayCheckTable"};

// Accepts a number or its text form, because scripts may hand over either and the catalogue's
// lengths are cut out of a string.
long long numberOf(const Value& v) {
    return v.isNumber() ? v.integer() : core::readNumber(textOf(v).trimmed()).integer();
}
Text numberText(long long n) {
    return Text(std::to_string(n));
}

// Common shape for both sides, so that dictionary and database columns can be compared field by
// field. The catalogue reader yields the type letters C, M, B, D, I, N and L.
struct Column {
    Text name; // upper case, trimmed
    char type = 'C';
    long long length = 0, decimals = 0;
    Text extra;
};

// Turns a script's or the dictionary's array into columns. A value that is not an array gives an
// empty list, which checkTable reports as a table without structure. Rows that are not arrays or
// have a blank name are skipped, a blank type becomes 'C', and only the first letter of the type
// counts.
std::vector<Column> columnsOf(const Value& structure) {
    std::vector<Column> out;
    if (!structure.isArray()) return out;
    for (const Value& r : structure.array()) {
        if (!r.isArray()) continue;
        Array row = r.array();
        Column c;
        c.name = upperTrim(row.at1(1));
        const Text type = upperTrim(row.at1(2));
        c.type = type.empty() ? 'C' : type[0];
        c.length = numberOf(row.at1(3));
        c.decimals = numberOf(row.at1(4));
        c.extra = row.at1(5).isText() ? row.at1(5).text().trimmed() : Text();
        if (!c.name.empty()) out.push_back(c);
    }
    return out;
}

// Inverse of columnsOf: the element order must stay the one columnsOf reads with at1(1) to at1(5),
// since installation scripts and aView receive these rows.
Array structureOf(const std::vector<Column>& columns) {
    Array out;
    for (const Column& c : columns)
        out.append(Value(Array{Value(c.name), Value(Text(1, c.type)), Value(c.length), Value(c.decimals),
                               Value(c.extra)}));
    return out;
}

// Matches by prefix. For these engines checkTable can create a missing table, but it returns
// before the column comparison, so no ALTER TABLE is built for them.
bool standardEngine(const Text& type) {
    return type.startsWith("ADT") || type.startsWith("ADS") || type.startsWith("DBF");
}

// The dictionary's columns of a table from VXCAMPOS, in their stored order.
Value dictionaryColumns(const Text& table) {
    // Field definitions come from the dictionary's own data source, which need not be the one that
    // holds the table.
    Value config = openDataSource(dictionaryDataSource());
    auto read =
        namedRowsOf(config, "SELECT CAM_NAME,CAM_TYPE,CAM_LEN,CAM_DEC FROM VXCAMPOS WHERE CAM_TABLE=" +
                                core::sqlLiteral(Value(table)));
    // A failed read gives nil, which columnsOf turns into an empty list, so checkTable cannot tell
    // it from a table with no fields.
    if (!read) return Value();
    Array out;
    for (const Value& r : read->rows) {
        Array row = r.array();
        // The fifth element is blank here: clauses such as NOT NULL or PRIMARY KEY reach the
        // comparison only through MYLOADSTRUCT.
        out.append(Value(Array{Value(upperTrim(row.at1(1))), Value(upperTrim(row.at1(2))),
                               Value(numberOf(row.at1(3))), Value(numberOf(row.at1(4))), Value(Text())}));
    }
    return Value(out);
}

// The three name lists are filled only when fromCatalogue is true. With a MYSQLSTRUCT result they
// stay empty, so an empty list then means "not known", and primaryOf has to ask the connection
// instead.
struct DatabaseColumns {
    std::vector<Column> columns;
    std::vector<Text> primary, autoIncrement, notNull;
    bool fromCatalogue = false;
};

// A column's declared type from the catalogue's COLUMN_TYPE ("char(10)", "decimal(12,2)").
Column catalogueColumn(const Text& name, const Text& columnType) {
    Column c;
    c.name = name.trimmed().upper();
    const Text t = columnType.trimmed().lower();
    const std::size_t open = t.find('(');
    const Text word = open == Text::npos ? t : t.substr(0, open);
    if (open != Text::npos) {
        // For "decimal(12,2)" inside is "12,2", giving length 12 and decimals 2; "char(10)" gives
        // 10 and 0. A type without parentheses keeps length 0.
        const Text inside = t.substr(open + 1, t.find(')') - open - 1);
        const std::size_t comma = inside.find(',');
        c.length = numberOf(Value(comma == Text::npos ? inside : inside.substr(0, comma)));
        if (comma != Text::npos) c.decimals = numberOf(Value(inside.substr(comma + 1)));
    }
    // char, varchar and any type not named here read as character columns.
    if (word.find("text") != Text::npos) {
        // Found by substring, so longtext and mediumtext land here too, as tinyint and bigint do
        // in the "int" test below. The decimal and date words are compared whole.
        c.type = 'M';
    } else if (word.find("blob") != Text::npos) {
        c.type = 'B';
    } else if (word == "date" || word == "datetime") {
        c.type = 'D';
        c.length = 8;
    } else if (word.find("int") != Text::npos) {
        c.type = 'I';
    } else if (word == "decimal" || word == "numeric" || word == "double" || word == "float") {
        c.type = 'N';
    } else if (word == "bit") {
        c.type = 'L';
        c.length = 1;
    } else {
        c.type = 'C';
    }
    return c;
}

DatabaseColumns databaseColumns(const Text& table, const Value& connection) {
    DatabaseColumns out;
    // A script result wins as soon as it is an array, even an empty one; the catalogue is then not
    // consulted.
    Value scripted = script::runInstallationScript("MYSQLSTRUCT", {Value(table)});
    if (scripted.isArray()) {
        out.columns = columnsOf(scripted);
        return out;
    }
    out.fromCatalogue = true;
    // DATABASE() limits the search to the connection's current schema, so a table of the same name
    // in another schema does not mix its columns in.
    auto read =
        namedRowsOf(connection, "SELECT COLUMN_NAME,COLUMN_TYPE,COLUMN_KEY,EXTRA,IS_NULLABLE FROM "
                                "information_schema.COLUMNS WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=" +
                                    core::sqlLiteral(Value(table.lower())) + " ORDER BY ORDINAL_POSITION");
    if (!read) return out;
    for (const Value& r : read->rows) {
        Array row = r.array();
        Column c = catalogueColumn(textOf(row.at1(1)), textOf(row.at1(2)));
        // Each column of a composite key is marked PRI, so this list can hold several names. They
        // are stored in upper case, as holds compares exactly.
        if (upperTrim(row.at1(3)) == "PRI") out.primary.push_back(c.name);
        if (upperTrim(row.at1(4)).find("AUTO_INCREMENT") != Text::npos) out.autoIncrement.push_back(c.name);
        if (upperTrim(row.at1(5)) == "NO") out.notNull.push_back(c.name);
        out.columns.push_back(c);
    }
    return out;
}

bool holds(const std::vector<Text>& list, const Text& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Finds the words in an upper-case copy but cuts them from the original, so the remaining text
// keeps its case. The words must be passed in upper case, and only their first occurrence goes.
// "NOT NULL PRIMARY KEY" less "NOT NULL" gives "PRIMARY KEY"; blanks left by a cut in the middle
// are merged later by upperOutsideQuotes.
Text removeWords(Text text, std::string_view words) {
    const Text upper = text.upper();
    const std::size_t at = upper.find(words);
    if (at == Text::npos) return text;
    return (text.substr(0, at) + " " + text.substr(at + words.size())).trimmed();
}

// The words must be given in upper case, since only the text is converted.
bool hasWords(const Text& text, std::string_view words) {
    return text.upper().find(words) != Text::npos;
}

// Whether the column already is the table's primary key.
bool primaryOf(const Column& c, const DatabaseColumns& db, const Value& connection, const Text& table,
               bool native) {
    // IsPrimary names indexes, not columns: the columns come from the primary key itself.
    return db.fromCatalogue ? holds(db.primary, c.name) : native && [&] {
        // Used only for a native connection whose structure came from MYSQLSTRUCT. The key
        // expression joins its columns with "+", so "CODE+LINE" makes both CODE and LINE primary.
        // An answer that is not text counts as no key.
        Value key = send(connection, "IndexKey", {Value(table), Value(1LL), Value(false)});
        if (!key.isText()) return false;
        for (const Text& part : core::splitPieces(key.text(), "+"))
            if (part.trimmed().upper() == c.name) return true;
        return false;
    }();
}

// The extra clauses that the database column does not show yet; "" when it shows them all.
Text missingExtra(const Column& c, const DatabaseColumns& db, const Value& connection, const Text& table,
                  bool native) {
    // Starts from the dictionary's clauses and strikes out those the database is known to have:
    // with NOT NULL already set, "NOT NULL AUTO_INCREMENT" leaves "AUTO_INCREMENT". Only these
    // three clauses can be struck out; another one, such as a DEFAULT, stays in the result and
    // makes checkTable issue a CHANGE even when type and length agree.
    Text extra = c.extra;
    if (primaryOf(c, db, connection, table, native)) extra = removeWords(extra, "PRIMARY KEY");
    if (db.fromCatalogue) {
        if (holds(db.autoIncrement, c.name)) extra = removeWords(extra, "AUTO_INCREMENT");
        if (holds(db.notNull, c.name)) extra = removeWords(extra, "NOT NULL");
    }
    return extra.trimmed();
}

// Gives "12,2" for length 12 with 2 decimals and just "30" when there are no decimals.
Text lengthText(const Column& c) {
    return numberText(c.length) + (c.decimals > 0 ? "," + numberText(c.decimals) : Text());
}

// Builds one column's ADD clause, such as " ADD NAME  Char(30)  NOT NULL". The leading " ADD "
// must stay exactly five characters, because checkTable cuts it off with substr(5) to reuse the
// rest inside CREATE TABLE.
Text addText(const Column& c, bool standard) {
    Text word;
    switch (c.type) {
    case 'C':
        word = " Char(";
        break;
    case 'M':
        word = " longText(";
        break;
    case 'B':
        word = " longblob(";
        break;
    case 'D':
        word = " Date(";
        break;
    case 'I':
        word = "INT(";
        break;
    default:
        // Every other letter, N and L included, becomes numeric, except that a counter has to be
        // an integer column.
        word = c.extra.upper().find("AUTO_INCRE") != Text::npos ? "INT(" : " Numeric(";
    }
    const bool noLength = c.type == 'M' || c.type == 'D' || c.type == 'B';
    Text text = " ADD " + c.name + " " + word + (noLength ? Text() : lengthText(c)) + ")  " + c.extra;
    // Types without a length leave an empty pair of parentheses, as in "longText()", which is
    // removed here.
    text = replaceAll(text, "()", "");
    if (standard) {
        text = replaceAll(text, " Text", " Memo");
        text = replaceAll(text, " Bit", " Logical");
        // Keeps the text up to the closing parenthesis of the length, so the extra clauses are
        // dropped: "Char(30)  NOT NULL" ends as "Char(30)". Text without that mark is kept whole.
        text = text.substr(0, text.find(")  ") == Text::npos ? text.size() : text.find(")  ") + 1);
    }
    return text;
}

// CHANGE takes the old name and then the new one. They are the same here because only the
// definition changes, as in " CHANGE CODE CODE  Char(12)  NOT NULL". For MSSQL the second name is
// left out when rawName has no blanks around it, which holds for the names checkTable passes.
Text changeText(const Column& c, const Text& rawName, const Text& extra, bool msSql) {
    Text word;
    Column shape = c;
    switch (c.type) {
    case 'C':
        word = " Char(";
        break;
    case 'M':
        word = " Longtext(";
        break;
    case 'B':
        word = " Longblob(";
        break;
    case 'D':
        word = " Date(";
        break;
    case 'I':
        word = " Int(";
        break;
    case 'L':
        word = " Numeric(";
        // A logical column is stored as Numeric(1) whatever length the dictionary gives; shape is
        // a copy, so the caller's column is untouched.
        shape.length = 1;
        shape.decimals = 0;
        break;
    default:
        word = extra.upper().find("AUTO_INCRE") != Text::npos ? " Int(" : " Numeric(";
    }
    const bool noLength = c.type == 'M' || c.type == 'D' || c.type == 'B';
    const Text second =
        msSql ? (rawName != rawName.trimmed() ? " " + rawName.trimmed() : Text()) : " " + rawName.trimmed();
    return " CHANGE " + c.name + second + " " + word + (noLength ? Text() : lengthText(shape)) + ")  " +
           extra;
}

// Upper case, with runs of blanks made one, outside the quoted literals, which stay as written.
Text upperOutsideQuotes(const Text& text) {
    Text out;
    // Holds the quote character that opened the current literal, or 0 outside one, so a double
    // quote inside a single-quoted literal does not end it.
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (quote) {
            out += ch;
            if (ch == '\\' && i + 1 < text.size()) {
                // The character after a backslash is copied without being examined, so \' does not
                // close the literal.
                out += text[++i];
            } else if (ch == quote) {
                quote = 0;
            }
            continue;
        }
        if (ch == '\'' || ch == '"') quote = ch;
        if (ch == ' ' && !out.empty() && out[out.size() - 1] == ' ') continue;
        // Only a to z are changed; other bytes, accented letters among them, pass through as they
        // are.
        out += ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    }
    return out;
}

Text finalText(Text text, const Text& table, const Text& engine) {
    // These clean-ups look for mixed-case words, so they must run before upperOutsideQuotes. A
    // zero length disappears here: "Int(0)" becomes "Int". The engine rewrites further down match
    // upper-case words and single blanks, so they must run after it.
    text = replaceAll(replaceAll(text, "(0)", ""), "()", "");
    text = replaceAll(text, " text(", " longtext(");
    text = replaceAll(text, "Longtext(10)", "Longtext");
    text = replaceAll(text, "longText(10)", "longText");
    text = upperOutsideQuotes("ALTER TABLE " + table + " " + text);
    if (engine.startsWith("ADS")) text = replaceAll(text, " ADD ", " ADD COLUMN ");
    if (engine.startsWith("MSSQL")) {
        text = replaceAll(text, " ALTER COLUMN ", " MODIFY COLUMN ");
        text = replaceAll(text, " CHANGE ", " MODIFY COLUMN ");
        // Needs a blank after DATE, which a column without extra clauses has only while the text
        // is still untrimmed; that is why trimming comes last.
        text = replaceAll(text, " DATE ", " DATETIME ");
        text = replaceAll(text, " DROP ", " DROP COLUMN ");
    }
    return text.trimmed();
}

// For MSSQL an index of any name counts, while the other branch asks only for the one called
// PRIMARY. A failed query reads as no index.
bool hasPrimaryIndex(const Value& connection, const Text& table, const Text& engine) {
    const Text sql = engine.startsWith("MSSQL")
                         ? "SELECT name FROM sys.indexes WHERE object_id=OBJECT_ID(" +
                               core::sqlLiteral(Value(table)) + ") AND name IS NOT NULL"
                         : "SHOW INDEX FROM " + table + " WHERE Key_name='PRIMARY'";
    auto rows = rowsOf(connection, sql);
    return rows && !rows->empty();
}

Text today() {
    return textOf(call("DTOC", {call("DATE")}));
}
Text now() {
    return textOf(call("TIME"));
}

// Creates the folder on demand and passes the text through statementForLog before it reaches the
// disk.
void writeFile(const Text& folder, const Text& name, const Text& text) {
    if (!host::folderExists(folder.view())) host::makeFolder(folder.view());
    host::replaceFile((folder + "\\" + name).view(), core::statementForLog(text).view());
}

// Runs one ALTER and records it. Memo and trace file are written before execution, so a statement
// that fails is on record as well. A failure is reported and stored but not returned, and
// checkTable goes on to the next column.
void runStatement(const Text& statement, const Text& table, const Text& dsn, const Value& connection,
                  bool say, bool native, const Array& view) {
    const Text memo =
        textOf(cMemoSql.value()) + "\r\n" + " DB: " + dsn + " " + today() + " " + now() + "\r\n" + statement;
    cMemoSql.setValue(Value(memo));
    writeFile("SQLTRAZA", dsn + "_" + table + ".SQL", today() + " " + now() + "\r\n" + statement);
    // The script's answer does not hold the ALTER back; it only decides whether AFTERALTERTABLE
    // runs once the statement has succeeded.
    Value before = script::runInstallationScript("BEFOREALTERTABLE", {Value(table)});
    writeTempFile("ALTERTABLE_" + table + ".SQL", statement);
    // Cleared so that text found here afterwards belongs to this statement. A message left by
    // Execute counts as a failure even when it returned true.
    cMsgOdbc.setValue(Value(Text()));
    // Only the native class is given the say flag as a third argument.
    Value done = native ? send(connection, "Execute", {Value(statement), Value(Text("ALTER")), Value(say)})
                        : send(connection, "Execute", {Value(statement), Value(Text("ALTER"))});
    core::cSql.setValue(Value(statement));
    const bool executed = done.isLogical() && done.logical();
    if (executed && before.isLogical() && before.logical())
        script::runInstallationScript("AFTERALTERTABLE", {Value(table)});
    aView.setValue(Value(Array{view.at1(1), view.at1(2), Value(statement)}));
    const Text report = textOf(cMsgOdbc.value()).trimmed();
    if (!executed || !report.empty()) {
        if (say)
            core::upcall::showError(statement + "\r\n" + textOf(cError.value()),
                                    report.empty() ? Text("ALTER") : report);
        // Named by the time alone, so 14:05:09 gives ERR140509.SQL, and two failures within the
        // same second share one name.
        writeFile(".", "ERR" + replaceAll(now(), ":", "") + ".SQL", statement);
    }
}

// Takes the current value when constructed, so it must be declared before checkTable sets
// lOpenTableChk to false. The destructor then covers each of that function's returns.
struct RestoreOnExit {
    Value saved = lOpenTableChk.value();
    ~RestoreOnExit() { lOpenTableChk.setValue(saved); }
};

// Also callable as MODYSTRUCT. It closes the data sources, so a caller must not go on using a
// connection it held; checkTable returns right after calling it.
bool closeForStructure(const Text& file, const Value&) {
    core::upcall::callIfDefined("CLOSEALLVXLBX");
    core::upcall::messageBox("MSGINFO", core::translate("DEBE CERRAR, LOS FORMULARIOS"_t, 0) + " " + file,
                             "MODYSTRUCT");
    closeAllDsn();
    core::upcall::messageBox("MSGINFO", core::translate("CERRO el Dsn"_t, 0), "MODYSTRUCT");
    return true;
}

// Returns true for a VIEW_ name, false when the table, its connection or its dictionary structure
// is missing, and nil otherwise, even if some ALTER failed. The second argument is ignored.
Value checkTable(const Value& given, const Value&, const Value& dropArg, const Value& reloadArg,
                 const Value& sayArg, const Value& dsnArg, const Value& db) {
    RestoreOnExit restore;
    lOpenTableChk.setValue(Value(false));
    // runStatement appends to this memo, so it has to be text from the start; statements of
    // earlier calls are kept.
    if (cMemoSql.value().isNil()) cMemoSql.setValue(Value(Text()));
    const bool drop = dropArg.isLogical() && dropArg.logical();
    const bool reload = reloadArg.isLogical()
                            ? reloadArg.logical()
                            : lLoadTablas.value().isLogical() && lLoadTablas.value().logical();
    const bool say = sayArg.isLogical() ? sayArg.logical()
                                        : lSayCheckTab.value().isLogical() && lSayCheckTab.value().logical();
    Text name = given.isNumber() ? numberText(given.integer()) : upperTrim(given);
    if (name == "VXDOCPLATILLA") name = "VXDOCPLANTILLA";
    loadTables(reload);
    // A number passed as text, such as "12", is looked up by table number just like a numeric
    // argument.
    const bool byNumber = !name.empty() && std::all_of(name.view().begin(), name.view().end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
    // Views are left alone, though the table list has already been loaded by this point.
    if (name.startsWith("VIEW_")) return Value(true);
    if (lSayCheckTable.value().isLogical() && lSayCheckTable.value().logical())
        showStatus("Checktable " + name);

    // Called twice: first on the list as loaded, then after a forced reload, so a table registered
    // since the last load is still found. Numbers are compared as integers, so "007" finds table
    // 7.
    auto find = [&]() -> std::optional<Array> {
        if (!byNumber) return tableRow(name);
        for (const Value& r : tableList())
            if (numberOf(r.array().at1(tabNumber)) == numberOf(Value(name))) return r.array();
        return std::nullopt;
    };
    std::optional<Array> row = find();
    if (!row) {
        loadTables(true);
        row = find();
    }
    if (!row) {
        const Text text =
            byNumber ? core::translate("Número de Tabla "_t, 0) + name +
                           core::translate(" No está Registrada en el Diccionario [Checktable()]"_t, 709)
                     : core::translate("Tabla "_t, 705) + " [" + name + "] " +
                           core::translate(" No está Registrada en el Diccionario [Checktable()]"_t, 709) +
                           "\r\n" + "VxXbase:" + textOf(Setting<Value>("cScript").value()) + "/" +
                           core::asText(Setting<Value>("cScrLine").value()) + "\r\n" + core::callStackText();
        core::upcall::messageBox("MSGINFO", text, "CHECKTABLE");
        return Value(false);
    }
    // From here on the dictionary's own name is used, which also turns a lookup by number into a
    // name.
    const Text table = upperTrim(row->at1(tabName));
    aStruct.setValue(Value(Array{}));
    Value scripted = script::runInstallationScript("MYLOADSTRUCT", {Value(table)});
    // An empty array from the script is final too: VXCAMPOS is read only when the script gives no
    // array.
    std::vector<Column> wanted = columnsOf(scripted.isArray() ? scripted : dictionaryColumns(table));

    const Text dsn = dsnArg.isText() && !dsnArg.text().trimmed().empty() ? dsnArg.text().trimmed()
                                                                         : dataSourceOf(table, false, false);
    // A connection passed in wins over the data source name, but dsn still labels the log entries
    // and trace files.
    Value connection = db.isObject() ? db : openDataSource(dsn);
    if (!connection.isObject()) {
        core::upcall::alert(core::translate("No hay Conexión con "_t, 710) + dsn, "CHECKTABLE");
        return Value(false);
    }
    const Text engine = upperTrim(connection.object()->get(runtime().symbol("cType")));
    const bool native = connection.object()->klass() && connection.object()->klass()->isKindOf("TMSDATABASE");
    if (wanted.empty()) {
        showStatus(table + " no posee Estructura");
        core::upcall::messageBox(
            "MSGINFO",
            core::translate("Tabla "_t, 705) + table +
                core::translate(" No posee estructura en el Diccionario de Datos [Checktable() ]"_t, 711),
            table + " no posee Estructura");
        return Value(false);
    }

    const bool exists = tableExistsOn(connection, table) || tableExistsOn(connection, table.upper());
    if (exists && drop) {
        // A requested drop happens only when the count could be read and is 0. A table with rows,
        // or one whose count failed, is kept. After a drop the next test finds the table missing
        // and creates it from the dictionary.
        auto count = rowsOf(connection, "SELECT COUNT(*) FROM " + table);
        if (count && !count->empty() && numberOf(count->at1(1).array().at1(1)) == 0)
            executeOn(connection, "DROP TABLE " + table);
    }
    // Creation is tried in order: the installation's script, then the connection's CreateTableVx
    // if its class has one, otherwise a plain CREATE TABLE. The second existence test keeps the
    // fallbacks from running after the script has done the job.
    if (!tableExistsOn(connection, table)) {
        script::runInstallationScript("VXCREATETABLE",
                                      {Value(table), connection, Value(structureOf(wanted))});
        send(connection, "Use");
        if (!tableExistsOn(connection, table)) {
            Class* c = connection.object()->klass();
            if (c && c->find(runtime().symbol("CreateTableVx"))) {
                send(connection, "CreateTableVx",
                     {Value(table), Value(structureOf(wanted)), core::cDbEngine.value()});
            } else {
                Text columns;
                for (const Column& col : wanted)
                    columns += (columns.empty() ? "" : ", ") + addText(col, standardEngine(engine)).substr(5);
                executeOn(connection, "CREATE TABLE " + table + " ( " + columns + " )");
            }
        }
    }

    DatabaseColumns found = databaseColumns(table, connection);
    // Only a message: on the engines that go on, each dictionary column then counts as absent and
    // gets an ADD.
    if (found.columns.empty()) {
        core::upcall::messageBox("MSGINFO",
                                 core::translate("Tabla "_t, 705) + table +
                                     core::translate(" sin Estructura en la Base de Datos"_t, 712),
                                 "CHECKTABLE");
    }
    std::vector<Text> logical;
    for (const Column& c : wanted)
        if (c.type == 'L') logical.push_back(c.name);
    // A logical column is stored as Numeric(1) and would read back as N, so the dictionary's word
    // is taken for its type. Otherwise it would be changed again on each run. This also means that
    // a column the dictionary calls logical is never altered for its type or length.
    for (Column& c : found.columns)
        if (holds(logical, c.name)) c.type = 'L';
    if (standardEngine(engine)) {
        closeForStructure(table, Value());
        return Value();
    }
    // Brings the database's lengths to the form the dictionary is compared in. Memo length is set
    // to 10 on both sides, so it never counts as a difference.
    for (Column& c : found.columns) {
        if (c.type == 'B') c.length = 0;
        if (c.type == 'M') c.length = 10;
        // Applies only to structures from MYSQLSTRUCT on a native connection: length 10 with 3
        // decimals becomes 11, while 2 decimals leave the length unchanged.
        if (native && !found.fromCatalogue && c.type == 'N' && c.decimals > 0 && c.length < 15)
            c.length = c.length + c.decimals - 2;
    }
    for (Column& c : wanted)
        if (c.type == 'M') c.length = 10;

    // Taken after the adjustments above, so aView shows the adjusted lengths. Like found and
    // primaryIndex, it is read once and not refreshed as the loop alters the table.
    const Array view{Value(structureOf(found.columns)), Value(structureOf(wanted))};
    const bool primaryIndex = hasPrimaryIndex(connection, table, engine);
    for (const Column& c : wanted) {
        auto at = std::find_if(found.columns.begin(), found.columns.end(),
                               [&](const Column& d) { return d.name == c.name; });
        Text text;
        if (at == found.columns.end()) {
            text = addText(c, standardEngine(engine));
        } else {
            Column have = *at;
            // Four decimals in the database are accepted where the dictionary asks for five; the
            // length is still compared.
            if (have.decimals == 4 && c.decimals == 5) have.decimals = 5;
            const Text missing = missingExtra(c, found, connection, table, native);
            const bool autoIncrement = holds(found.autoIncrement, c.name);
            // An integer column's length is only its display width, which newer servers no longer
            // report: two integer columns never differ. A whole-number column over a counter, or
            // one that the dictionary makes a counter, is an integer column.
            const bool wantsInteger = c.type == 'I' || (c.type == 'N' && c.decimals == 0 &&
                                                        (hasWords(c.extra, "AUTO_INCRE") || autoIncrement));
            const bool bothLogical = have.type == 'L' && c.type == 'L';
            const bool bothInteger = have.type == 'I' && wantsInteger;
            // C 20 against a dictionary C 30 differs. A database integer against a plain N 10,0
            // differs by type and becomes Numeric(10), but the same pair on a counter counts as
            // equal through bothInteger.
            const bool differs =
                !bothLogical && !bothInteger && !(have.type == 'D' && c.type == 'D') &&
                (have.type != c.type || have.length != c.length || have.decimals != c.decimals);
            // missing only decides whether a statement is needed; the clauses written into it come
            // from extra below.
            if (!differs && missing.empty()) continue;
            // A CHANGE restates the whole column, so it carries every clause the column keeps: the
            // dictionary's own (less a key the table already has) and the counter it already is.
            Text extra = primaryOf(c, found, connection, table, native) ? removeWords(c.extra, "PRIMARY KEY")
                                                                        : c.extra.trimmed();
            if (autoIncrement && wantsInteger && !hasWords(extra, "AUTO_INCRE"))
                extra = (extra + " AUTO_INCREMENT").trimmed();
            text = changeText(c, c.name, extra, engine.startsWith("MSSQL"));
        }
        text = finalText(text, table, engine);
        // A table can have only one primary key, so the whole statement is skipped, including any
        // change of type or length it carried.
        if (text.find("PRIMARY KEY") != Text::npos && primaryIndex) continue;
        if (!text.empty()) runStatement(text, table, dsn, connection, say, native, view);
    }
    return Value();
}

} // namespace

// Makes both functions callable by name from the runtime.
void bindTableCheck(Runtime& rt) {
    rt.function("CHECKTABLE", &checkTable);
    rt.function("MODYSTRUCT", &closeForStructure);
}

} // namespace data
