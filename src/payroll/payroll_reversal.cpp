// Reversar: undoes a processed period for the workers a run would select (code range or worker
// list, group range, department range, the confidentiality condition and cWhereTrabj).
//
// Nothing changes until the script NMREVVAL and the user have agreed. Then, in one transaction of
// the data source's connection, the observations, history lines and receipts of the selected
// workers' receipts of the period go, their saved worker columns are put back and the period row
// is marked "R" (deleted once it has no receipt left). The first statement the server refuses
// rolls everything back and the reversal answers false.
#include "core/conversions.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/connection_rows.h"
#include "data/row_transaction.h"
#include "data/statement_files.h"
#include "data/table.h"
#include "data/values.h"
#include "payroll/engine_calls.h"
#include "payroll/payroll_engine.h"
#include "payroll/settings.h"
#include "platform/host/path.h"
#include "script/runner.h"

#include <set>
#include <string>
#include <vector>

namespace payroll {

using namespace xb;

namespace {

// Receipt numbers as a list of literals, in pieces small enough for one statement each.
std::vector<Text> numberLists(const Array& numbers) {
    std::vector<Text> lists;
    Text list;
    std::size_t count = 0;
    for (const Value& n : numbers) {
        list += (list.empty() ? "" : ",") + core::sqlLiteral(Value(textOf(n)));
        if (++count == 400) {
            lists.push_back(list);
            list = Text();
            count = 0;
        }
    }
    if (!list.empty()) lists.push_back(list);
    return lists;
}

void writeFile(const Text& name, const Text& text) {
    host::replaceFile(name.view(), text.view());
}

void runScript(const char* name, std::vector<Value> args) {
    script::runInstallationScript(Text(name), std::move(args));
}

// The progress text of the run, when the caller gave one.
void status(TNomina& nm, const Text& text) {
    if (nm.oSayTrab().isObject()) data::send(nm.oSayTrab(), "SetText", {Value(text)});
}

// The reversed receipts' rows go, in order, in the caller's transaction: their observations,
// their history, the receipts themselves (unless the run keeps them), the workers' columns they
// changed and what they saved, and the period is marked reversed. The first refused statement
// takes all of it back and is shown; false then.
} // namespace

bool TNomina::deleteReversed(const std::vector<Text>& lists, const Text& branch, const Array& saved,
                             data::RowTransaction& transaction) {
    auto refused = [&](const Text& file, const Text& statement, const Text& text, const Text& title) {
        transaction.end(false);
        writeFile(file, statement);
        core::upcall::showError(text, title);
        return false;
    };
    for (const Text& list : lists) {
        const Text statement = "DELETE FROM NMOBSERV WHERE OBS_CODSUC" + branch +
                               " AND OBS_NUMERO IN (SELECT HIS_NUMOBS FROM NMHISTORICO WHERE HIS_CODSUC" +
                               branch + " AND HIS_NUMOBS>0 AND HIS_NUMREC IN (" + list + "))";
        if (!execute(statement))
            return refused("delete.sql", statement, "No es Posible Reversar Observaciones de Nómina"_t,
                           "Reversar");
    }
    for (const Text& list : lists) {
        const Text statement =
            "DELETE FROM NMHISTORICO WHERE HIS_CODSUC" + branch + " AND HIS_NUMREC IN (" + list + ")";
        data::writeTempFile("REVERSAR.SQL", statement);
        if (!execute(statement))
            return refused("TEMP\\REVERSAR.SQL", statement, "No pudo ser eliminado NMHISTORICO", "Reversar");
    }
    if (truth(lDeleteRec(), true)) {
        for (const Text& list : lists) {
            const Text statement =
                "DELETE FROM NMRECIBOS WHERE REC_CODSUC" + branch + " AND REC_NUMERO IN (" + list + ")";
            data::writeTempFile("NMRECIBOSDELETE.sql", statement);
            if (!execute(statement))
                return refused("TEMP\\NMRECIBOSDELETE.sql", statement, "No es Posible borrar Recibos",
                               "Reversar");
        }
    }
    if (Text statement; !restoreColumns(saved, &statement))
        return refused("delete.sql", statement, "No es posible Restaurar los Campos de NMTRABAJADOR",
                       "Ver DELETE.SQL");
    for (const Text& list : lists) {
        const Text statement =
            "DELETE FROM NMGRABAR WHERE GRA_CODSUC" + branch + " AND GRA_NUMREC IN (" + list + ")";
        if (!execute(statement))
            return refused("delete.sql", statement, "No es posible Remover a NMGRABAR", "Ver DELETE.SQL");
    }
    // Marked reversed only now, on the same connection: its count sees the receipts that went.
    if (!UpDateFecha(false))
        return refused("delete.sql", "NMFECHAS", "No es Posible Reversar el Periodo de Nómina"_t, "Reversar");
    return true;
}

namespace {

// With lRecalcular, each worker's salary is calculated again by the installation's NMRECSALARIO.
void recalculateSalaries(TNomina& nm, const Value& connection, const Array& codes, const Value& number) {
    status(nm, "Calculando Salarios");
    if (!truth(nm.lRecalcular())) return;
    for (const Value& code : codes) {
        Text surname, name;
        if (auto worker = data::rowsOf(connection, "SELECT APELLIDO,NOMBRE FROM NMTRABAJADOR WHERE CODIGO" +
                                                       core::comparison("=", code));
            worker && worker->size() > 0 && worker->at1(1).isArray()) {
            surname = trimmedText(worker->at1(1).array().at1(1));
            name = trimmedText(worker->at1(1).array().at1(2));
        }
        status(nm, "Calculando Salarios del Código:"_t + textOf(code) + " " + surname + "," + name);
        runScript("NMRECSALARIO", {code, nm.dDesde(), nm.dHasta(), Value(trimmedText(number))});
    }
}

} // namespace

// The receipts a reversal takes back: the workers chosen as a run chooses them (in reversal mode:
// no payroll type, no installation-wide worker condition), in the period and branch.
struct TNomina::Reversal {
    Text condition, branch, query;
    Value number;         // the period row's number
    Array codes, numbers; // the workers (each once) and the receipts
};

bool TNomina::Reversar() {
    Ref<Object> hold(this);
    cFields = Value(",CODIGO,APELLIDO,NOMBRE,COD_DPTO,BANCO"_t);
    if (!oLee().isObject() && !Iniciar(true, true)) return false;
    // A reversal writes nothing of an update: the period row it leaves is marked reversed.
    const Value updating = lActualiza();
    lActualiza = Value(false);
    // The worker cursor is ended however the reversal ends, refused or done.
    struct Restore {
        TNomina& nm;
        Value updating;
        ~Restore() {
            nm.lActualiza = updating;
            try {
                if (nm.oLee().isObject()) data::send(nm.oLee(), "End");
            } catch (...) {
                // An error is already unwinding; a cursor that fails to end is not raised over it.
            }
            nm.oLee = Value();
        }
    } restore{*this, updating};

    Reversal r;
    if (!findReversed(r)) return false;
    const Value agreed = script::runInstallationScript(
        "NMREVVAL", {Value(this), Value(r.query), Value(r.codes), Value(r.numbers), Value(r.condition)});
    if (agreed.isLogical() && !agreed.logical()) return false;

    const std::vector<Text> lists = numberLists(r.numbers);
    const Array saved = savedColumns(lists, r.branch);
    nProcess = Value(static_cast<long long>(r.numbers.size()));
    if (r.numbers.size() == 0) {
        nothingToReverse(r.number);
        return false;
    }
    const Value answer = core::upcall::messageBox(
        "MSGNOYES", "Desea Reversar " + Text(std::to_string(r.numbers.size())) + " Recibos ",
        "Eliminar Recibos");
    if (!truth(answer)) return false;
    if (!removeReversed(r, lists, saved)) return false;
    afterReversal(r.codes, r.number);
    return true;
}

bool TNomina::findReversed(Reversal& r) {
    r.condition = selectionWhere();
    r.branch = core::comparison("=", cCodSuc());
    r.number = queryValue("SELECT FCH_NUMERO FROM NMFECHAS WHERE " + periodWhere() + " LIMIT 1");
    r.query = "SELECT NMRECIBOS.REC_CODTRA,NMRECIBOS.REC_NUMERO FROM NMRECIBOS INNER JOIN NMTRABAJADOR ON "
              "NMRECIBOS.REC_CODTRA=NMTRABAJADOR.CODIGO " +
              trimmedText(cInnerTrabj()) +
              " INNER JOIN NMFECHAS ON NMFECHAS.FCH_CODSUC=NMRECIBOS.REC_CODSUC AND "
              "NMFECHAS.FCH_NUMERO=NMRECIBOS.REC_NUMFCH WHERE NMRECIBOS.REC_CODSUC" +
              r.branch + " AND " + periodWhere() + (r.condition.empty() ? Text() : " AND " + r.condition) +
              " ORDER BY NMRECIBOS.REC_CODTRA,NMRECIBOS.REC_NUMERO";
    auto found = data::rowsOf(payrollConnection(), r.query);
    if (!found) {
        writeFile("delete.sql", r.query);
        core::upcall::showError("No es Posible Reversar Recibos de Nómina"_t + "\r\n" + r.query, "Reversar");
        return false;
    }
    std::set<std::string> seen;
    for (const Value& row : *found) {
        const Text code = trimmedText(row.array().at1(1));
        if (seen.insert(code.str()).second) r.codes.append(Value(code));
        r.numbers.append(Value(trimmedText(row.array().at1(2))));
    }
    return true;
}

// The worker columns the receipts saved, {column, worker, previous value}, to be put back.
Array TNomina::savedColumns(const std::vector<Text>& lists, const Text& branch) {
    Array saved;
    for (const Text& list : lists)
        if (auto rows = data::rowsOf(
                payrollConnection(),
                "SELECT NMGRABAR.GRA_CAMPO,NMRECIBOS.REC_CODTRA,NMGRABAR.GRA_CONTEN FROM NMGRABAR "
                "INNER JOIN NMRECIBOS ON NMRECIBOS.REC_CODSUC=NMGRABAR.GRA_CODSUC AND "
                "NMRECIBOS.REC_NUMERO=NMGRABAR.GRA_NUMREC WHERE NMGRABAR.GRA_CODSUC" +
                    branch + " AND NMGRABAR.GRA_NUMREC IN (" + list + ")"))
            for (const Value& row : *rows)
                saved.append(row);
    return saved;
}

// No receipt to reverse: a period row that no receipt refers to any more goes; one that still has
// receipts of other workers stays as it is, for nothing was reversed.
void TNomina::nothingToReverse(const Value& number) {
    core::upcall::showError("No hay Recibos para Reversar", "Advertencia");
    const Value all =
        queryValue("SELECT COUNT(*) FROM NMRECIBOS INNER JOIN NMFECHAS ON FCH_CODSUC=REC_CODSUC AND "
                   "FCH_NUMERO=REC_NUMFCH WHERE " +
                   periodWhere());
    if (!trimmedText(number).empty() && all.isNumber() && all.number() == 0) UpDateFecha(false);
    runScript("NMRECFCH", {cTipoNom(), cOtraNom(), dDesde(), dHasta()});
}

// The receipts deleted in one transaction; the audit says a reversal was made only once it was:
// one rolled back leaves no entry.
bool TNomina::removeReversed(const Reversal& r, const std::vector<Text>& lists, const Array& saved) {
    const Text audit = auditText(static_cast<long long>(r.numbers.size()));
    data::RowTransaction transaction(payrollConnection());
    if (!deleteReversed(lists, r.branch, saved, transaction)) return false;
    if (!transaction.end(true)) {
        core::upcall::showError("No es Posible Reversar Recibos de Nómina"_t, "Reversar");
        return false;
    }
    std::vector<Value> auditArgs{Value("NREV"_t), Value(), Value("NMRECIBOS"_t), Value(audit)};
    script::runInstallationScript("AUDITORIA", auditArgs);
    return true;
}

// The reversed workers' salaries, then the installation's end of a reversal and the averages and
// totals computed again.
void TNomina::afterReversal(const Array& codes, const Value& number) {
    recalculateSalaries(*this, payrollConnection(), codes, number);
    if (oLee().isObject()) data::send(oLee(), "End");
    oLee = Value();
    runScript("NMREVFIN", {Value(this), Value(codes)});
    status(*this, "Calculando Promedios y Acumulados");
    runScript("NMCALACUMC", {dHasta()});
    runScript("NMCALACUMT", {Value(this), truth(lTodos()) ? Value(Array{}) : Value(codes.shallowCopy())});
}

} // namespace payroll
