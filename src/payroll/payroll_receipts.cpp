// What an update writes: the receipt of each worker (NMRECIBOS), one history line for each
// non-zero concept (NMHISTORICO) with its observation (NMOBSERV) and memo (NMMEMO), and the period
// row of the branch (NMFECHAS).
//
// Receipt numbers follow the largest stored number of the branch; a branch without receipts
// starts from "0000001", so its first receipt is number 2. With lOptimiza (the default) a run
// takes that number once and counts on from it, which is safe while one workstation updates a
// branch at a time; without it each number is tested against the table before use.
//
// A worker has a whole receipt or none: when the receipt, a line, an observation, a memo or the
// sending of the collected lines is refused, everything written for that receipt is removed again
// (saved worker columns put back) and the method answers false, for the run to stop.
#include "core/conversions.h"
#include "core/date_arguments.h"
#include "core/sql_literals.h"
#include "data/connection_rows.h"
#include "data/dictionary.h"
#include "data/ms_database.h"
#include "data/open_table.h"
#include "data/table.h"
#include "data/values.h"
#include "payroll/engine_calls.h"
#include "payroll/payroll_engine.h"
#include "payroll/settings.h"

#include <algorithm>
#include <string>

namespace payroll {

using namespace xb;

namespace {

long long wholeNumber(const Value& v) {
    if (v.isNumber()) return v.integer();
    if (v.isText()) return core::readNumber(v.text().trimmed()).integer();
    return 0;
}

Text zeroPadded(long long n, std::size_t width) {
    std::string digits = std::to_string(n);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return Text(digits);
}

Text equalTo(const Value& v) {
    return core::comparison("=", v);
}

// A public variable of the formulas (VAROBSERV, NFACTOR1 ...); NIL when it was never created.
Value publicValue(std::string_view name) {
    Symbol* s = runtime().findSymbol(name);
    if (!s) return Value();
    Cell* cell = runtime().variable(s);
    return cell ? cell->value : Value();
}

Value numberOrZero(const Value& v) {
    return v.isNumber() ? v : Value(0LL);
}

// A write cursor on a table (no rows read), kept in the member; batch rows a multi-row insert.
data::TTable* writeCursor(Field<Value>& member, const char* table, long long batch) {
    if (data::TTable* t = tableIn(member())) return t;
    Value opened = data::openTable(Value("SELECT * FROM "_t + table), Value(false), Value(), Value(), Value(),
                                   Value(), Value(), Value());
    data::TTable* t = tableIn(opened);
    if (!t || t->columns().empty()) return nullptr;
    t->nInsert = Value(batch);
    member = opened;
    return t;
}

// The value of a column of the current worker: its row object when it has the column, else the
// public variable that the worker's row published.
Value workerColumn(const Value& worker, std::string_view column) {
    if (data::TTable* t = tableIn(worker)) {
        if (t->FieldPos(Value(Text(column))) > 0) return t->FieldGet(Value(Text(column)));
    } else if (worker.isObject() && worker.object()->has(runtime().symbol(column))) {
        return worker.object()->get(runtime().symbol(column));
    }
    return publicValue(column);
}

Text inList(const std::vector<long long>& numbers) {
    Text list;
    for (long long n : numbers)
        list += (list.empty() ? "" : ",") + Text(std::to_string(n));
    return list;
}

} // namespace

// ---- What the receipt and reversal files share ----

Value TNomina::payrollConnection() {
    return data::connectionOfTable("NMRECIBOS");
}

bool TNomina::execute(const Text& statement) {
    Value connection = payrollConnection();
    if (!connection.isObject()) return false;
    if (dynamic_cast<data::TMSDataBase*>(connection.object()))
        return truth(data::send(connection, "Execute", {Value(statement), Value(), Value(false)}));
    return data::executeOn(connection, statement);
}

Value TNomina::queryValue(const Text& statement) {
    auto rows = data::rowsOf(payrollConnection(), statement);
    if (!rows || rows->size() == 0 || !rows->at1(1).isArray()) return Value();
    return rows->at1(1).array().at1(1);
}

Text TNomina::periodWhere() {
    return "FCH_CODSUC" + equalTo(cCodSuc()) + " AND FCH_DESDE" + equalTo(dDesde()) + " AND FCH_HASTA" +
           equalTo(dHasta()) + " AND FCH_TIPNOM" + equalTo(Value(trimmedText(cTipoNom()).substr(0, 1))) +
           " AND FCH_OTRNOM" + equalTo(Value(textOf(cOtraNom()))) + " ";
}

bool TNomina::restoreColumns(const Array& saved, Text* refusedStatement) {
    if (saved.size() == 0) return true;
    // The worker table's columns as they stand now, with their types.
    const Text shape = "SELECT * FROM NMTRABAJADOR";
    Value opened =
        data::openTable(Value(shape), Value(false), Value(), Value(), Value(), Value(), Value(), Value());
    data::TTable* structure = tableIn(opened);
    if (!structure) {
        if (refusedStatement) *refusedStatement = shape;
        return false;
    }
    const Array columns = structure->columns();
    structure->End(true);
    bool ok = true;
    // The earliest saved value of a column is the one it had before the run: it is put back last.
    for (std::size_t i = saved.size(); i >= 1; --i) {
        const Array row = saved.at1(i).array();
        const Text column = trimmedText(row.at1(1)).upper();
        const Value worker = row.at1(2);
        char type = 0;
        for (const Value& c : columns)
            if (data::upperTrim(c.array().at1(data::colName)) == column)
                type = textOf(c.array().at1(data::colType)).empty() ? 'C'
                                                                    : textOf(c.array().at1(data::colType))[0];
        if (!type || column.empty()) continue; // the column left the table
        const Text previous = textOf(row.at1(3));
        Value value =
            type == 'C' || type == 'M' ? Value(previous) : core::convertTo(Value(previous.trimmed()), type);
        const Text statement = "UPDATE NMTRABAJADOR SET " + column + "=" + core::sqlLiteral(value, true) +
                               " WHERE CODIGO" + equalTo(worker);
        if (!execute(statement)) {
            if (ok && refusedStatement) *refusedStatement = statement;
            ok = false;
        }
    }
    return ok;
}

// ---- Receipt numbers ----

Value TNomina::GetRecibo() {
    if (!truth(lOptimiza(), true)) cRecibo = Value(Text());
    const bool updating = truth(lActualiza());
    if (updating && trimmedText(cRecibo()).empty()) {
        Value largest =
            queryValue("SELECT MAX(REC_NUMERO) FROM NMRECIBOS WHERE REC_CODSUC" + equalTo(cCodSuc()));
        cRecibo = Value(trimmedText(largest).empty() ? "0000001"_t : trimmedText(largest));
    }
    if (updating) {
        const long long width = wholeNumber(nLenRec());
        cRecibo = Value(zeroPadded(wholeNumber(cRecibo()) + 1,
                                   width > 0 ? std::size_t(width) : trimmedText(cRecibo()).size()));
    }
    return cRecibo();
}

Value TNomina::GetNumObs() {
    nNumObs = Value(wholeNumber(queryValue("SELECT MAX(OBS_NUMERO) FROM NMOBSERV"_t)) + 1);
    return nNumObs();
}

// ---- The receipt, its lines, observations and memos ----

bool TNomina::SaveRecibo() {
    Ref<Object> hold(this);
    receiptObs_.clear();
    receiptMemos_.clear();
    lSaveRec = Value(false);
    const bool optimize = truth(lOptimiza(), true);
    const long long width = wholeNumber(nLenRec());
    if (trimmedText(cRecibo()).empty())
        GetRecibo();
    else
        cRecibo = Value(zeroPadded(wholeNumber(cRecibo()) + 1,
                                   width > 0 ? std::size_t(width) : trimmedText(cRecibo()).size()));
    if (!optimize) {
        // Another workstation may have taken the number meanwhile: the next after the largest is
        // taken again, or, when the largest stored number does not lead past the one found taken
        // (a number typed short, say), the one after it. Every turn moves on, so the search ends.
        for (;;) {
            const Value found =
                queryValue("SELECT COUNT(*) FROM NMRECIBOS WHERE REC_CODSUC" + equalTo(cCodSuc()) +
                           " AND REC_NUMERO" + core::exactComparison("=", cRecibo()));
            if (!found.isNumber()) return false;
            if (wholeNumber(found) == 0) break;
            const long long taken = wholeNumber(cRecibo());
            GetRecibo();
            if (wholeNumber(cRecibo()) <= taken)
                cRecibo = Value(
                    zeroPadded(taken + 1, width > 0 ? std::size_t(width) : trimmedText(cRecibo()).size()));
        }
    }
    if (trimmedText(cFchNumero()).empty() && truth(lActualiza()) && !UpDateFecha(true)) return false;

    data::TTable* t = writeCursor(oRecibo, "NMRECIBOS", 1);
    if (!t) return false;
    const Value worker = oTrabajador();
    const Value today(core::workingDate());
    const std::pair<const char*, Value> columns[] = {
        {"REC_NUMERO", cRecibo()},
        {"REC_CODTRA", workerColumn(worker, "CODIGO")},
        {"REC_CODSUC", cCodSuc()},
        {"REC_CODDEP", workerColumn(worker, "COD_DPTO")},
        {"REC_CODUND", workerColumn(worker, "COD_UND")},
        {"REC_CODGRU", workerColumn(worker, "GRUPO")},
        {"REC_CODBCO", workerColumn(worker, "BANCO")},
        {"REC_FECHAS", today},
        {"REC_FCHCHQ", today},
        {"REC_USUARI", Value(textOf(vx::cUsuario.value()))},
        {"REC_FORMAP", workerColumn(worker, "FORMA_PAG")},
        {"REC_CONTAB", Value("N"_t)},
        {"REC_INTEGR", Value("N"_t)},
        {"REC_NUMFCH", cFchNumero()},
        {"REC_CODMON", cCodMon()},
    };
    t->AppendBlank();
    for (const auto& [name, value] : columns)
        t->Replace(Value(Text(name)), value.isNil() ? Value(Text()) : value, Value(), Value(), Value());
    const bool ok = t->Commit(Value(), false, Value(), false, Value());
    if (!optimize) {
        t->End(true);
        oRecibo = Value();
    }
    if (!ok) return false;
    lSaveRec = Value(true);
    return true;
}

bool TNomina::SaveConcepto(const Value& amount, const Value& variation) {
    Ref<Object> hold(this);
    const bool optimize = truth(lOptimiza(), true);
    data::TTable* lines = writeCursor(oHistorico, "NMHISTORICO", optimize ? 40 : 1);
    if (!lines) {
        dropReceipt();
        return false;
    }
    if (!optimize) lines->nInsert = Value(1LL);
    const Value observation = publicValue("VAROBSERV");
    const Value memo = publicValue("VARMEMO");
    Value factors[4];
    bool withObservation = !emptyValue(observation);
    for (int i = 0; i < 4; ++i) {
        factors[i] = numberOrZero(publicValue("NFACTOR" + std::to_string(i + 1)));
        withObservation = withObservation || factors[i].number() != 0;
    }

    long long observationNumber = 0;
    if (withObservation) {
        observationNumber = wholeNumber(GetNumObs());
        data::TTable* obs = writeCursor(oObserv, "NMOBSERV", 1);
        bool written = obs != nullptr;
        if (written) {
            obs->AppendBlank();
            obs->ReplaceSpeed(Value("OBS_NUMERO"_t), Value(observationNumber), Value());
            for (int i = 0; i < 4; ++i)
                obs->ReplaceSpeed(Value(Text("OBS_FACTO" + std::to_string(i + 1))), factors[i], Value());
            obs->ReplaceSpeed(Value("OBS_OBSERV"_t), Value(textOf(observation)), Value());
            obs->ReplaceSpeed(Value("OBS_CODSUC"_t), cCodSuc(), Value());
            written = obs->CommitSpeed(false) && obs->SaveSpeed();
        }
        if (!written) {
            dropReceipt();
            return false;
        }
        receiptObs_.push_back(observationNumber);
    }

    long long memoNumber = 0;
    if (!emptyValue(memo)) {
        memoNumber = wholeNumber(SaveMemo(memo));
        if (memoNumber == 0) {
            dropReceipt();
            return false;
        }
    }

    lines->AppendBlank();
    lines->ReplaceSpeed(Value("HIS_CODCON"_t), cCodCon(), Value());
    lines->ReplaceSpeed(Value("HIS_NUMREC"_t), cRecibo(), Value());
    lines->ReplaceSpeed(Value("HIS_MONTO"_t), numberOrZero(amount), Value());
    lines->ReplaceSpeed(Value("HIS_VARIAC"_t), numberOrZero(variation), Value());
    lines->ReplaceSpeed(Value("HIS_CODSUC"_t), cCodSuc(), Value());
    lines->ReplaceSpeed(Value("HIS_NUMOBS"_t), Value(observationNumber), Value());
    lines->ReplaceSpeed(Value("HIS_NUMMEM"_t), Value(memoNumber), Value());
    bool ok = lines->CommitSpeed(false);
    // The next observation number is read from the table: this line and its observation go now.
    if (ok && withObservation) ok = lines->CommitSpeed(true);
    if (!ok) {
        dropReceipt();
        return false;
    }
    return true;
}

Value TNomina::SaveMemo(const Value& text) {
    const long long number = wholeNumber(queryValue("SELECT MAX(MEM_NUMERO) FROM NMMEMO"_t)) + 1;
    if (!execute("INSERT INTO NMMEMO (MEM_NUMERO,MEM_MEMO) VALUES (" + Text(std::to_string(number)) + "," +
                 core::sqlLiteral(Value(textOf(text))) + ")"))
        return Value(0LL);
    receiptMemos_.push_back(number);
    return Value(number);
}

bool TNomina::flushLines() {
    data::TTable* lines = tableIn(oHistorico());
    if (!lines || lines->CommitSpeed(true)) return true;
    dropReceipt();
    return false;
}

void TNomina::dropReceipt() {
    Ref<Object> hold(this);
    if (data::TTable* lines = tableIn(oHistorico())) {
        lines->cInsert = Text();
        lines->nCountIns = Value(0LL);
    }
    const Text receipt = "='"_t + core::sqlEscape(cRecibo(), core::engineType()).trimmed() + "'";
    const Text branch = equalTo(cCodSuc());
    if (!trimmedText(cRecibo()).empty()) {
        // The worker columns this receipt changed get their values back.
        if (data::TTable* saved = tableIn(oGrabar())) saved->SaveSpeed();
        if (auto rows =
                data::rowsOf(payrollConnection(), "SELECT GRA_CAMPO,GRA_CODTRA,GRA_CONTEN FROM NMGRABAR "
                                                  "WHERE GRA_CODSUC" +
                                                      branch + " AND GRA_NUMREC" + receipt))
            restoreColumns(*rows);
        execute("DELETE FROM NMGRABAR WHERE GRA_CODSUC" + branch + " AND GRA_NUMREC" + receipt);
        execute("DELETE FROM NMHISTORICO WHERE HIS_CODSUC" + branch + " AND HIS_NUMREC" + receipt);
        execute("DELETE FROM NMRECIBOS WHERE REC_CODSUC" + branch + " AND REC_NUMERO" + receipt);
    }
    if (!receiptObs_.empty())
        execute("DELETE FROM NMOBSERV WHERE OBS_CODSUC" + branch + " AND OBS_NUMERO IN (" +
                inList(receiptObs_) + ")");
    if (!receiptMemos_.empty())
        execute("DELETE FROM NMMEMO WHERE MEM_NUMERO IN (" + inList(receiptMemos_) + ")");
    receiptObs_.clear();
    receiptMemos_.clear();
    lSaveRec = Value(false);
}

// ---- The period row ----

bool TNomina::UpDateFecha(bool partial) {
    Ref<Object> hold(this);
    const bool updating = truth(lActualiza());
    Text state = updating ? (truth(lTodos()) ? "P"_t : "I"_t) : "R"_t;
    long long receipts = 0;
    if (!updating)
        receipts = wholeNumber(queryValue("SELECT COUNT(*) FROM NMRECIBOS INNER JOIN NMFECHAS ON "
                                          "FCH_CODSUC=REC_CODSUC AND FCH_NUMERO=REC_NUMFCH WHERE " +
                                          periodWhere()));
    const Value found = queryValue("SELECT FCH_NUMERO FROM NMFECHAS WHERE " + periodWhere() + " LIMIT 1");
    const bool exists = !trimmedText(found).empty();
    const Text branch = equalTo(cCodSuc());
    if (exists) {
        cFchNumero = Value(trimmedText(found));
        const Text row = " WHERE FCH_CODSUC" + branch + " AND FCH_NUMERO" + equalTo(cFchNumero());
        if (!updating && receipts == 0) return execute("DELETE FROM NMFECHAS" + row);
        return execute("UPDATE NMFECHAS SET FCH_DESDE=" + core::sqlLiteral(dDesde()) +
                       ",FCH_HASTA=" + core::sqlLiteral(dHasta()) +
                       ",FCH_TIPNOM=" + core::sqlLiteral(Value(trimmedText(cTipoNom()).substr(0, 1))) +
                       ",FCH_OTRNOM=" + core::sqlLiteral(Value(textOf(cOtraNom()))) +
                       ",FCH_SISTEM=" + core::sqlLiteral(Value(core::workingDate()), true) +
                       ",FCH_USUARI=" + core::sqlLiteral(Value(textOf(vx::cUsuario.value()))) +
                       ",FCH_ESTADO=" + core::sqlLiteral(Value(state)) + row);
    }
    if (partial) {
        state = "I";
        nProcess = Value(0LL);
    }
    // The next number of the branch, with leading zeros to the column's six places.
    const Text largest =
        trimmedText(queryValue("SELECT MAX(FCH_NUMERO) FROM NMFECHAS WHERE FCH_CODSUC" + branch));
    cFchNumero = Value(zeroPadded(wholeNumber(Value(largest)) + 1, std::max<std::size_t>(6, largest.size())));
    return execute(
        "INSERT INTO NMFECHAS (FCH_NUMERO,FCH_CODSUC,FCH_DESDE,FCH_HASTA,FCH_TIPNOM,FCH_OTRNOM,FCH_SISTEM,"
        "FCH_USUARI,FCH_ESTADO,FCH_HORA,FCH_INTEGR,FCH_CONTAB) VALUES (" +
        core::sqlLiteral(cFchNumero()) + "," + core::sqlLiteral(Value(textOf(cCodSuc()))) + "," +
        core::sqlLiteral(dDesde()) + "," + core::sqlLiteral(dHasta()) + "," +
        core::sqlLiteral(Value(trimmedText(cTipoNom()).substr(0, 1))) + "," +
        core::sqlLiteral(Value(textOf(cOtraNom()))) + "," +
        core::sqlLiteral(Value(core::workingDate()), true) + "," +
        core::sqlLiteral(Value(textOf(vx::cUsuario.value()))) + "," + core::sqlLiteral(Value(state)) + "," +
        core::sqlLiteral(data::call("TIME")) + ",'N','N')");
}

bool TNomina::UpDateRecibo() {
    if (!truth(lActualiza())) return false;
    aCodTra = Value(Array{});
    aUpDateRecibo = Value(Array{});
    return true;
}

} // namespace payroll
