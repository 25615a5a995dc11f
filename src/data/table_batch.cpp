// Batch inserts of a TTABLE: rows collected into one multi-row INSERT, sent when the batch is full,
// flushed, or the table ends. Engines without multi-row inserts (ADS, DBF, MSSQL), and tables with
// a memo column, commit each row by itself.
#include "core/settings.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/settings.h"
#include "data/statement_files.h"
#include "data/table.h"
#include "data/values.h"

#include <set>
#include <string>
#include <utility>

namespace data {

using namespace xb;

namespace {

bool singleRowEngine(const Text& engine) {
    return standardSqlEngine(engine) || core::isMsSql(engine);
}

void reportBatch(const Text& statement, const Text& title) {
    if (core::upcall::defined("MSGERRSQL"))
        core::upcall::callByName("MSGERRSQL", {Value(statement), Value(title)});
    else
        core::upcall::showError(statement, title);
}

} // namespace

Value TTable::ReplaceSpeed(const Value& field, Value value, const Value& showMessage) {
    const bool message = showMessage.isLogical() ? showMessage.logical() : true;
    if (FieldPos(field) == 0) {
        if (message) {
            core::upcall::showError("Campo " + textOf(field).trimmed() + " no Existe",
                                    "Method ReplaceSpeed Ttable: " + cTable());
            core::upcall::showError(textOf(core::upcall::callStack()), "Procedimientos, Ejecutados");
        }
        return Value();
    }
    if (singleRowEngine(engine()) || lMemo()) {
        nInsert = Value(0);
        nCountIns = Value(0);
    }
    return Value(Replace(field, std::move(value), Value(), Value(), Value()));
}

// Sends the collected rows; false when the server refused them, which stay collected for a retry.
// A flush writes its statement file before sending; a full batch only once the server took it.
static bool sendBatch(TTable& t, const Text& title, bool flush = false) {
    Text statement = t.cInsert();
    if (statement.trimmed().empty()) return true;
    const bool saveFile = isTrue(lSaveSqlFile.value());
    if (flush && saveFile) writeTempFile("commit_speed_" + t.cTable() + ".sql", statement);
    cMsgOdbcSetting.setValue(Value(Text()));
    bool ok = t.Execute(statement, title);
    if (!ok) {
        // The server's text of this statement: the driver's on ODBC, the native connection's else.
        Text serverText = t.native() ? textOf(cErrorSetting.value()) : textOf(cMsgOdbcSetting.value());
        reportBatch(statement + "\r\n" + serverText, "Registro no Grabado [" + textOf(tableScript.value()) +
                                                         "]DSN=" + t.dataSourceName() + " " + t.cTable());
        writeTempFile("insert_error.sql", statement + "\r\n" + serverText);
        return false;
    }
    if (!flush && saveFile) writeTempFile("commit_speed_" + t.cTable() + ".sql", statement);
    t.cInsert = Text();
    t.nCountIns = Value(0);
    return ok;
}

bool TTable::CommitSpeed(bool flush) {
    Ref<Object> hold(this);
    // These engines take one row a statement: each row is committed at once, and a flush finds
    // nothing collected. The answer is the commit's.
    if (singleRowEngine(engine())) {
        if (flush && number(nCountIns()) == 0 && !lMemo()) return true;
        return Commit(Value(), false, Value(), false, Value());
    }
    if (lMemo()) return Commit(Value(), false, Value(), false, Value());
    if (flush) return sendBatch(*this, "Class Table:Insert()", true);
    Array bufs = buffers();
    if (number(nCountIns()) == 0) {
        // Only the table's own columns are written; columns added in memory never are.
        std::set<std::string> writable;
        for (const Value& c : fieldsTable())
            if (c.isArray()) writable.insert(textOf(c.array().at1(colName)).trimmed().upper().str());
        Array speed;
        Text names;
        for (std::size_t i = 0; i < bufs.size(); ++i) {
            Array buf = bufs[i].array();
            Text name = textOf(buf.at1(bufName)).trimmed().upper();
            if (buf.at1(bufValue).isNil() || !writable.count(name.str())) continue;
            bool seen = false;
            for (const Value& s : speed)
                if (textOf(bufs[static_cast<std::size_t>(s.integer() - 1)].array().at1(bufName))
                        .trimmed()
                        .upper() == name)
                    seen = true;
            if (seen) continue;
            speed.append(Value(static_cast<long long>(i + 1)));
            names += (names.empty() ? "" : ",") + name;
        }
        aFieldSpeed = Value(speed);
        cInsert =
            (lInsertReplace() ? "REPLACE INTO " : "INSERT INTO ") + cTable() + " (" + names + ") VALUES ";
    }
    const Text before = cInsert();
    const Value countBefore = nCountIns();
    Text row = number(nCountIns()) > 0 ? Text(",") : Text();
    row += "(";
    Array speed = aFieldSpeed().isArray() ? aFieldSpeed().array() : Array{};
    for (std::size_t k = 0; k < speed.size(); ++k) {
        Value v = bufs[static_cast<std::size_t>(speed[k].integer() - 1)].array().at1(bufValue);
        row += (k ? "," : "") + literalOf(static_cast<std::size_t>(speed[k].integer()));
        (void)v;
    }
    row += ")\r\n";
    cInsert = cInsert() + row;
    cInsertSetting.setValue(Value(cInsert()));
    nCountIns = Value(number(nCountIns()) + 1);
    if (number(nCountIns()) >= number(nInsert()) && !sendBatch(*this, "Class Table:Insert()")) {
        // Refused: the rows before this one stay collected and this one stays in the buffers, so
        // that the same call can be made again.
        cInsert = before;
        nCountIns = countBefore;
        cInsertSetting.setValue(Value(before));
        return false;
    }
    return true;
}

bool TTable::SaveSpeed() {
    if (cInsert().trimmed().empty() || number(nCountIns()) == 0) return true;
    return sendBatch(*this, "Actualizando " + cTable());
}

} // namespace data
