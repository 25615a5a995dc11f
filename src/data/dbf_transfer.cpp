// Rows between SQL tables and DBF files: a table object's rows copied into a new DBF file
// (COPYTODBF, with CHECKFIELD converting each value), a DBF file read into an array, and DBF
// records brought into SQL tables by key (DBFTOSQL, UPDATETABLE) or appended (IMPORTDBF). The DBF
// side runs on the scripts' own work areas; the SQL side on table objects, so every statement
// passes the table's commit with its hooks, logs and engine.
#include "core/conversions.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/open_table.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/values.h"
#include "platform/host/codepage.h"
#include "platform/host/path.h"

#include <cctype>
#include <string>

namespace data {

using namespace xb;

namespace {

Value call(std::string_view name, std::vector<Value> args = {}) {
    return runtime().call(name, Args(args));
}

long long integerOf(const Value& v) {
    return v.isNumber() ? v.integer() : 0;
}

Value sendTo(const Value& receiver, std::string_view message, std::vector<Value> args) {
    return runtime().send(receiver, message, Args(args));
}

Text numberText(long long n) {
    return Text(std::to_string(n));
}

// An open DBF file in a work area of its own; the area that was selected before is selected again
// when it closes.
class DbfFile {
public:
    DbfFile(const Text& file, const Value& driver, bool shared, const Text& alias = Text())
        : previous_(integerOf(call("SELECT"))) {
        call("DBUSEAREA", {Value(true), driver, Value(file.trimmed()), alias.empty() ? Value() : Value(alias),
                           Value(shared), Value(false)});
        if (!isTrue(call("NETERR")) && !call("ALIAS").text().trimmed().empty())
            area_ = integerOf(call("SELECT"));
    }
    ~DbfFile() {
        if (area_ > 0) {
            call("DBSELECTAREA", {Value(area_)});
            call("DBCLOSEAREA");
        }
        call("DBSELECTAREA", {Value(previous_)});
    }
    DbfFile(const DbfFile&) = delete;
    DbfFile& operator=(const DbfFile&) = delete;

    bool open() const { return area_ > 0; }
    void select() const { call("DBSELECTAREA", {Value(area_)}); }
    // Field names of the file, upper case, from 1.
    std::vector<Text> fieldNames() const {
        std::vector<Text> names;
        const long long count = integerOf(call("FCOUNT"));
        for (long long i = 1; i <= count; ++i)
            names.push_back(call("FIELDNAME", {Value(i)}).text().trimmed().upper());
        return names;
    }
    bool eof() const { return isTrue(call("EOF")); }
    void skip() const { call("DBSKIP", {Value(1LL)}); }
    long long recno() const { return integerOf(call("RECNO")); }
    long long count() const { return integerOf(call("RECCOUNT")); }
    Value field(long long n) const { return call("FIELDGET", {Value(n)}); }

private:
    long long previous_;
    long long area_ = 0;
};

TTable* tableIn(const Value& v) {
    return v.isObject() ? dynamic_cast<TTable*>(v.object()) : nullptr;
}

// A text as a date: the server's "AAAA-MM-DD" and "AAAAMMDD", else as SET DATE reads it.
Value textAsDate(const Text& text) {
    std::string digits;
    for (char c : text.trimmed().view())
        if (c >= '0' && c <= '9') digits += c;
    const Text t = text.trimmed();
    if (digits.size() == 8 && (t.size() == 8 || (t.size() == 10 && t[4] == '-')))
        return call("STOD", {Value(Text(digits))});
    return call("CTOD", {Value(t)});
}

// CHECKFIELD(xValue, cType, lAnsi = .F.): the value as a DBF field of that type takes it. Text
// goes to the OEM code page unless it is kept in ANSI; memo texts are trimmed.
Value checkField(Value value, const Text& type, bool keepAnsi) {
    const char kind = type.trimmed().upper().empty() ? 'C' : type.trimmed().upper()[0];
    auto codePaged = [&](const Text& t) { return keepAnsi ? t : Text(host::ansiToOem(t.view())); };
    switch (kind) {
    case 'D':
        if (value.isDate()) return value;
        return value.isText() ? textAsDate(value.text()) : Value(Date());
    case 'N':
    case 'F':
    case 'I':
    case 'Y':
    case 'B':
        if (value.isNumber()) return value;
        if (value.isLogical()) return Value(value.logical() ? 1LL : 0LL);
        return value.isText() ? call("VAL", {value}) : Value(0LL);
    case 'L':
        if (value.isLogical()) return value;
        if (value.isNumber()) return Value(value.number() != 0);
        if (value.isText()) {
            const Text t = value.text().trimmed().upper();
            return Value(t == "T" || t == "Y" || t == "S" || t == "1" || t == ".T.");
        }
        return Value(false);
    case 'M':
        return Value(codePaged(value.isText() ? value.text().trimmed() : core::asText(value).trimmed()));
    default:
        if (value.isNil()) return Value(Text());
        return Value(codePaged(value.isText() ? value.text() : core::asText(value).trimmed()));
    }
}

// A DBF field structure from the table's columns {NAME, type, length, decimals}.
Array dbfStructure(TTable& table) {
    Array structure;
    for (const Value& c : table.columns()) {
        const Array col = c.array();
        Text name = textOf(col.at1(colName)).trimmed().upper();
        if (name.size() > 10) name = name.substr(0, 10);
        Text type = textOf(col.at1(colType)).trimmed().upper();
        const char kind = type.empty() ? 'C' : type[0];
        long long length = integerOf(col.at1(colLength));
        long long decimals = integerOf(col.at1(colDecimals));
        if (kind == 'D') length = 8, decimals = 0;
        if (kind == 'L') length = 1, decimals = 0;
        if (kind == 'M') length = 10, decimals = 0;
        if (kind == 'C' || kind == 'N') length = std::max(1LL, length);
        if (kind != 'N') decimals = 0;
        structure.append(Value(Array{
            Value(name),
            Value(Text(1,
                       kind == 'C' || kind == 'N' || kind == 'D' || kind == 'L' || kind == 'M' ? kind : 'C')),
            Value(length), Value(decimals)}));
    }
    return structure;
}

// With display options on, the texts of option fields become their display texts, and the
// column widens to fit.
void showOptions(TTable& table) {
    Array cols = table.columns();
    Array rows = table.rows();
    for (std::size_t c = 0; c < cols.size(); ++c) {
        Array col = cols[c].array();
        if (upperTrim(col.at1(colType)) != "C") continue;
        const Value name = col.at1(colName);
        long long width = integerOf(col.at1(colLength));
        for (const Value& r : rows) {
            Array row = r.array();
            if (c >= row.size()) continue;
            const Value shown = call("SAYOPTIONS", {Value(table.cTable()), name, row[c]});
            if (!shown.isText() || (row[c].isText() && shown.text().trimmed() == row[c].text().trimmed()))
                continue;
            row[c] = shown;
            width = std::max(width, static_cast<long long>(shown.text().trimmed().size()));
        }
        if (colLength <= col.size()) col[colLength - 1] = Value(width);
    }
}

// COPYTODBF(oTable, cFile, oMeter, cDriver, lAnsi = .T., lOptions = .F.)
bool copyToDbf(const Value& tableValue, Text file, const Value& meter, const Value& driver,
               std::optional<bool> keepAnsi, bool displayOptions) {
    TTable* table = tableIn(tableValue);
    if (!table) return false;
    Ref<Object> hold(table);
    file = file.trimmed();
    if (file.rfind(".") == Text::npos || file.rfind(".") < file.rfind("\\") + 1) file += ".DBF";
    if (displayOptions) showOptions(*table);
    if (host::fileExists(file.view())) host::removeFile(file.view());
    if (host::fileExists(file.view())) {
        core::upcall::showError("Fichero "_t + file + " está en Uso"_t, "COPYTODBF");
        return false;
    }
    const Text index = file.substr(0, file.rfind(".")) + ".CDX";
    if (host::fileExists(index.view())) host::removeFile(index.view());

    const Array structure = dbfStructure(*table);
    call("DBCREATE", {Value(file), Value(structure), driver});
    DbfFile dbf(file, driver, false);
    if (!dbf.open()) return false;
    dbf.select();
    if (meter.isObject()) sendTo(meter, "SetTotal", {Value(table->RecCount())});
    long long n = 0;
    for (const Value& r : table->rows()) {
        const Array row = r.array();
        call("DBAPPEND");
        for (std::size_t c = 0; c < structure.size() && c < row.size(); ++c) {
            const Text type = structure[c].array().at1(2).text();
            call("FIELDPUT",
                 {Value(static_cast<long long>(c + 1)), checkField(row[c], type, keepAnsi.value_or(true))});
        }
        if (meter.isObject()) sendTo(meter, "Set", {Value(++n)});
    }
    return true;
}

// DBFTOARRAY(cFile): one array of field values for every record.
Array dbfToArray(const Text& file) {
    Array rows;
    DbfFile dbf(file, Value(), true);
    if (!dbf.open()) return rows;
    dbf.select();
    const long long fields = static_cast<long long>(dbf.fieldNames().size());
    for (call("DBGOTOP"); !dbf.eof(); dbf.skip()) {
        Array row;
        for (long long i = 1; i <= fields; ++i)
            row.append(dbf.field(i));
        rows.append(Value(row));
    }
    return rows;
}

// The condition that finds a record's row: each key field equal to its value, as a literal
// escaped once for the table's engine.
Text keyCondition(const std::vector<Text>& keys, const DbfFile& dbf, const std::vector<Text>& fieldNames,
                  const Text& engine) {
    Text condition;
    for (const Text& key : keys) {
        Value value;
        for (std::size_t i = 0; i < fieldNames.size(); ++i)
            if (fieldNames[i] == key.upper()) value = dbf.field(static_cast<long long>(i) + 1);
        if (!condition.empty()) condition += " AND ";
        condition += key + "='" + core::sqlEscape(value, engine).trimmed() + "'";
    }
    return condition;
}

std::vector<Text> keyList(const Text& keys) {
    std::vector<Text> out;
    std::size_t at = 0;
    while (at <= keys.size()) {
        std::size_t comma = keys.find(',', at);
        if (comma == Text::npos) comma = keys.size();
        Text key = keys.substr(at, comma - at).trimmed();
        if (!key.empty()) out.push_back(key);
        at = comma + 1;
    }
    return out;
}

// Key names must be column names: they go into the statement as they are.
bool plainName(const Text& name) {
    for (char c : name.view())
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return !name.empty();
}

Ref<TTable> openRows(const Text& sql, const Value& connection) {
    Value got =
        openTable(Value(sql), Value(true), connection, Value(), Value(false), Value(), Value(), Value());
    TTable* table = tableIn(got);
    return Ref<TTable>(table);
}

// Copies the record's fields into the table's buffers: the pairs {table field, DBF field}.
void copyFields(TTable& table, const DbfFile& dbf,
                const std::vector<std::pair<long long, long long>>& pairs) {
    const Array cols = table.columns();
    for (auto [column, field] : pairs)
        table.Replace(cols[static_cast<std::size_t>(column - 1)].array().at1(colName), dbf.field(field),
                      Value(), Value(), Value());
}

std::vector<std::pair<long long, long long>> commonFields(TTable& table,
                                                          const std::vector<Text>& fieldNames) {
    std::vector<std::pair<long long, long long>> pairs;
    const Array cols = table.columns();
    for (std::size_t c = 0; c < cols.size(); ++c) {
        const Text name = textOf(cols[c].array().at1(colName)).trimmed().upper();
        for (std::size_t f = 0; f < fieldNames.size(); ++f)
            if (fieldNames[f] == name || (name.size() > 10 && fieldNames[f] == name.substr(0, 10)))
                pairs.emplace_back(static_cast<long long>(c + 1), static_cast<long long>(f + 1));
    }
    return pairs;
}

// Finds the record's row by its key and writes it: an insert when there is none, else an update
// of that row. The answer of the commit; `inserted` tells which it was.
bool writeRecord(const Text& tableName, const Text& condition, const DbfFile& dbf, const Value& connection,
                 const std::vector<Text>& fieldNames, bool fieldDefaults, bool* inserted,
                 const Text& keepStatement) {
    const Text sql = "SELECT * FROM " + tableName + " WHERE " + condition;
    if (!keepStatement.empty()) core::writeWholeFile(keepStatement.view(), sql.view());
    Ref<TTable> table = openRows(sql, connection);
    if (!table) return false;
    const bool fresh = table->RecCount() == 0;
    if (fresh) table->AppendBlank();
    if (inserted) *inserted = fresh;
    copyFields(*table, dbf, commonFields(*table, fieldNames));
    table->lSetFieldDef = fieldDefaults;
    const bool ok =
        table->Commit(fresh ? Value() : Value("WHERE " + condition), false, Value(), false, Value());
    table->End(false);
    return ok;
}

void showProgress(const Value& control, const Text& text) {
    if (control.isObject()) sendTo(control, "SetText", {Value(text)});
    if (core::upcall::defined("SYSREFRESH")) core::upcall::servePendingMessages();
}

// DBFTOSQL(cFile, cTable, cKeys, oMeter, cDriver): every record into the table, found by its keys.
bool dbfToSql(const Text& file, const Text& tableName, const Text& keys, const Value& meter,
              const Value& driver) {
    const std::vector<Text> keyFields = keyList(keys);
    for (const Text& k : keyFields)
        if (!plainName(k)) return false;
    if (keyFields.empty() || !plainName(tableName.trimmed())) return false;
    DbfFile dbf(file, driver, true);
    if (!dbf.open()) return false;
    dbf.select();
    const std::vector<Text> names = dbf.fieldNames();
    Ref<TTable> probe = openRows("SELECT * FROM " + tableName.trimmed() + " LIMIT 0", Value());
    if (!probe) return false;
    const Text engine = probe->engine();
    probe->End(false);
    if (meter.isObject()) sendTo(meter, "SetTotal", {Value(dbf.count())});
    bool all = true;
    for (call("DBGOTOP"); !dbf.eof(); dbf.skip()) {
        const Text condition = keyCondition(keyFields, dbf, names, engine);
        const long long at = dbf.recno();
        all = writeRecord(tableName.trimmed(), condition, dbf, Value(), names, true, nullptr, Text()) && all;
        dbf.select();
        if (meter.isObject()) sendTo(meter, "Set", {Value(at)});
    }
    return all;
}

// IMPORTDBF(cTable, cFile, oSay, cText): every record appended as a new row.
Value importDbf(const Text& tableName, const Text& file, const Value& control, const Value&, const Value&) {
    DbfFile dbf(file, Value(), false);
    if (!dbf.open()) return Value();
    dbf.select();
    const std::vector<Text> names = dbf.fieldNames();
    Value opened = openTable(Value(tableName.trimmed()), Value(false), Value(), Value(), Value(false),
                             Value(), Value(), Value());
    Ref<TTable> table(tableIn(opened));
    if (!table) return Value();
    const auto pairs = commonFields(*table, names);
    long long count = 0;
    const long long total = dbf.count();
    for (call("DBGOTOP"); !dbf.eof(); dbf.skip()) {
        table->AppendBlank();
        copyFields(*table, dbf, pairs);
        table->Commit(Value(), false, Value(), false, Value());
        dbf.select();
        if (++count % 11 == 0)
            showProgress(control,
                         tableName.trimmed() + " " + numberText(total) + "/" + numberText(dbf.recno()));
    }
    table->End(false);
    return Value();
}

// ALIAS_FIELDPOS(oTable): {table field, field of the current area} for the names both have.
Array aliasFieldPos(const Value& tableValue) {
    Array out;
    TTable* table = tableIn(tableValue);
    if (!table) return out;
    std::vector<Text> names;
    const long long count = integerOf(call("FCOUNT"));
    for (long long i = 1; i <= count; ++i)
        names.push_back(call("FIELDNAME", {Value(i)}).text().trimmed().upper());
    for (auto [column, field] : commonFields(*table, names))
        out.append(Value(Array{Value(column), Value(field)}));
    return out;
}

// UPDATETABLE(cTable, cFile, cKeys, oDb, oSay, cText = "Recuperando Tabla ", lTrace, lView): a
// table recovered from its DBF copy, row by row by key, without field defaults.
bool updateTable(Text tableName, const Text& file, const Text& keys, const Value& connection,
                 const Value& control, std::optional<Text> text, std::optional<bool> trace, const Value&) {
    tableName = tableName.trimmed();
    if (!host::fileExists(file.trimmed().view())) return false;
    const std::vector<Text> keyFields = keyList(keys);
    for (const Text& k : keyFields)
        if (!plainName(k)) return false;
    if (keyFields.empty() || !plainName(tableName)) return false;
    const Text progress = text ? *text : "Recuperando Tabla "_t;
    const bool tracing = trace ? *trace : isTrue(lTracer.value());
    host::makeFolder("TRAZASQL");
    showProgress(control, progress + tableName);
    call("DBCLOSEALL");
    DbfFile dbf(file, Value(), true, "ORIGEN");
    if (!dbf.open()) return false;
    dbf.select();
    const std::vector<Text> names = dbf.fieldNames();
    Ref<TTable> probe = openRows("SELECT * FROM " + tableName + " LIMIT 0", connection);
    if (!probe) return false;
    const Text engine = probe->engine();
    probe->End(false);
    const ExclusionsOff exclusionsOff; // back as they were however the transfer ends
    Text log;
    const long long total = dbf.count();
    long long count = 0;
    for (call("DBGOTOP"); !dbf.eof(); dbf.skip()) {
        const Text condition = keyCondition(keyFields, dbf, names, engine);
        bool inserted = false;
        writeRecord(tableName, condition, dbf, connection, names, false, &inserted,
                    "TEMP\\" + tableName + "_UPDATETABLE.SQL");
        dbf.select();
        log += (inserted ? "Insert"_t : " Actualizar " + condition) + "\r\n";
        if (tracing) log += textOf(cSqlCommit.value()) + "\r\n";
        if (++count % 11 == 0)
            showProgress(control, "Recuperando Tabla "_t + tableName + " " + numberText(dbf.recno()) + "/" +
                                      numberText(total));
    }
    if (tracing) core::writeWholeFile(("TRAZASQL\\" + tableName + ".TXT").view(), log.view());
    return true;
}

} // namespace

void bindDbfTransfer(Runtime& rt) {
    rt.function("CHECKFIELD", &checkField);
    rt.function("COPYTODBF", &copyToDbf);
    rt.function("DBFTOARRAY", &dbfToArray);
    rt.function("DBFTOSQL", &dbfToSql);
    rt.function("IMPORTDBF", &importDbf);
    rt.function("ALIAS_FIELDPOS", &aliasFieldPos);
    rt.function("UPDATETABLE", &updateTable);
}

} // namespace data
