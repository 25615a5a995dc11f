// Calcular: one worker's concepts in code order. Each formula runs with the worker's columns, the
// period, the worker's variations and the results of the concepts before it as memory variables;
// its value is signed, rounded and added to the totals, collected for the pre-payroll and, when
// updating, written as the worker's receipt and history lines.
#include "core/error_report.h"
#include "core/upcalls.h"
#include "payroll/engine_calls.h"
#include "payroll/payroll.h"
#include "payroll/settings.h"
#include "script/script.h"

#include <memory>
#include <string>

namespace payroll {

using namespace xb;

namespace {

// Positions in a con row of aConceptos and in a variation row of aVariac.
enum ConceptItem : std::size_t {
    conCode = 1,
    conScript,
    conDescription = 5,
    conUnit,
    conQuestion,
    conIncomeTax,
    conVariation,
    conObservation,
    conAsks,
    conDebug,
    conRounded
};
enum VariationItem : std::size_t { varConcept = 1, varQuantity, varObservation, varAdjustment };

Array variationOf(const Array& variations, const Text& code) {
    for (const Value& v : variations) {
        Array row = arrayOf(v);
        if (codeOf(row.at1(varConcept)) == code) return row;
    }
    return Array(std::size_t(0));
}

Text padded(const Text& text, std::size_t width) {
    Text out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

void addTo(Field<Value>& total, double amount) {
    total = Value(numberOf(total()) + amount);
}

// The con's value by its formula: the first function of its script, run without arguments.
// Any failure (an error while it runs, a script that never compiled, a value that is not a
// number) is the error text; the value is then meaningless.
Value runFormula(const Value& compiled, Text& error) {
    if (compiled.isBlock()) {
        Value result, caught;
        if (!recover([&] { result = compiled.block()(); }, &caught))
            error = caught.isObject() && dynamic_cast<ErrorObject*>(caught.object())
                        ? core::errorMessage(*dynamic_cast<ErrorObject*>(caught.object()))
                        : Text("Error");
        return result;
    }
    auto* s = compiled.isObject() ? dynamic_cast<script::TScript*>(compiled.object()) : nullptr;
    if (!s) {
        error = "Concepto sin programa";
        return Value();
    }
    Ref<Object> hold(s);
    s->cError = Text();
    Value result, caught;
    Value first[] = {Value(Text())};
    if (!recover([&] { result = script::TScript::Run(*s, Args(first, 1)); }, &caught)) {
        error = caught.isObject() && dynamic_cast<ErrorObject*>(caught.object())
                    ? core::errorMessage(*dynamic_cast<ErrorObject*>(caught.object()))
                    : Text("Error");
        return Value();
    }
    if (!s->cError().empty()) error = s->cError();
    return result;
}

// The worker that Calcular is on, as the steps of his concepts read him.
struct Worker {
    Text code;
    bool updating = false;       // lActualiza: his receipt and history lines are written
    bool variationsMode = false; // lVariacion: only the variations his concepts ask for are collected
    bool arrayMode = false;      // lArray: his lines are collected for the pre-payroll
    Text surname, firstName;
    bool counted = false; // he has a concept with an amount, so he is one of the run's workers
};

// One concept of the worker while it runs: its row of aConceptos, the worker's variation of it
// and the value its formula gave.
struct ConceptRun {
    Array row;
    Text con;
    Array variation;
    Value adjustment{0};
    Value value;
};

// The worker's columns, variations and links loaded, and his totals and concept variables back
// to 0, before his first concept runs.
void startWorker(TNomina& nm, const Value& self, const Text& code) {
    nm.lSaveRec = Value(false);
    nm.LoadTrabajador();
    nm.showProgress("Código "_t + code);

    nm.loadVariations();
    nm.aPrenomina = Value(Array{});
    nm.aVarCon = Value(Array{});
    for (TNomina::Field<Value>* total :
         {&nm.nAsigna, &nm.nDeduccion, &nm.nPromedioA, &nm.nPromedioB, &nm.nPromedioC, &nm.nPromedioD,
          &nm.nBaseA, &nm.nBaseB, &nm.nBaseC, &nm.nBaseD, &nm.nDias})
        *total = Value(0);
    nm.lTablaLiq = Value(false);
    publish("ASIGNA", Value(0));
    publish("DEDUCC", Value(0));
    publish("ISR_ASIG", Value(0));
    publish("oNm", self);
    hook("NMJORNADAS_CAL", {self});
    nm.Link();
    vx::lNext.setValue(Value(true));
    nm.zeroConceptVariables();
}

// Formula concepts ("F") are never run, nor a concept without a script; history concepts ("H")
// only when updating or when the history is asked for.
bool skipped(const TNomina& nm, const Worker& worker, const ConceptRun& run) {
    if (run.con.startsWith("F") || run.row.at1(conScript).isNil()) return true;
    return run.con.startsWith("H") && !worker.updating && !isTrue(nm.lHistorico());
}

// The status line and the concept's variables before its formula runs: its result and the
// variation the worker has for it, else none.
void prepareConcept(TNomina& nm, const Worker& worker, data::TTable& workers, ConceptRun& run) {
    const Text& con = run.con;
    nm.cError = Value(Text());
    if (answers(nm.oForm(), "SetMsg"))
        send(nm.oForm(), "SetMsg",
             {Value("Trabajador: "_t + worker.code + " [" + con + "] " +
                    Text(std::to_string(nm.workerPosition)) + "/" +
                    Text(std::to_string(workers.RecCount())))});

    publish(con.view(), Value(0));
    publish(("C_"_t + con).view(), Value(0));
    publish("LVARIAC", Value(false));
    publish("VARMEMO", Value(Text()));
    publish("VARIAC", Value(0));
    run.variation = variationOf(arrayOf(nm.aVariac()), con);
    if (!run.variation.empty()) {
        publish("VARIAC", run.variation.at1(varQuantity));
        publish("VAROBSERV", run.variation.at1(varObservation));
        run.adjustment = run.variation.at1(varAdjustment);
    }
    for (const char* factor : {"NFACTOR1", "NFACTOR2", "NFACTOR3", "NFACTOR4"})
        publish(factor, Value(0));
}

// The concept's formula run (under the step debugger when it asks for one) into its value; the
// error text when it failed or gave no number.
Text evaluateConcept(TNomina& nm, ConceptRun& run) {
    nm.stepConcept(run.row);
    Text error;
    run.value = runFormula(run.row.at1(conScript), error);
    if (error.empty() && !run.value.isNumber())
        error = "El valor del concepto no es numérico ("_t + Text(1, run.value.typeLetter()) + ")";
    return error;
}

// What the formula left: a variation it set where the worker had none joins aVariac, the
// worker's variation takes the quantity and observation it ended with, and a failed formula's
// error joins the run's lists and is shown, its concept taken out of the rest of the run with
// no amount.
void settleConcept(TNomina& nm, ConceptRun& run, const Text& error) {
    const Text& con = run.con;
    const Value quantity = variableValue("VARIAC"), observation = variableValue("VAROBSERV");
    if (run.variation.empty() && (!emptyValue(quantity) || !emptyValue(observation))) {
        run.variation = Array{Value(con), quantity, observation, Value(0)};
        Array all = arrayOf(nm.aVariac());
        all.append(Value(run.variation));
        nm.aVariac = Value(all);
    }
    if (!error.empty()) {
        Array errors = arrayOf(nm.aErrors());
        errors.append(Value("Concepto "_t + con + " " + error));
        nm.aErrors = Value(errors);
        Array compileErrors = arrayOf(nm.aConceptosErr());
        compileErrors.append(Value(Array{Value(con), Value(error)}));
        nm.aConceptosErr = Value(compileErrors);
        call("MENSAJEERR", {Value(error), Value("Error, Concepto :"_t + con)});
        run.row[conScript - 1] = Value();
        run.value = Value(0);
    } else if (!run.variation.empty()) {
        run.variation[varQuantity - 1] = quantity;
        run.variation[varObservation - 1] = observation;
    }
}

// In the variations entry a concept only shows its variation: its row keeps the quantity and
// observation, and a concept that asks for one and was given it joins aVarCon.
void collectVariation(TNomina& nm, ConceptRun& run) {
    run.row[conVariation - 1] = variableValue("VARIAC");
    run.row[conObservation - 1] = Value(padded(textOf(variableValue("VAROBSERV")), 60));
    if (isTrue(variableValue("LVARIAC")) && isTrue(run.row.at1(conAsks))) {
        Array asked = arrayOf(nm.aVarCon());
        asked.append(Value(run.con));
        nm.aVarCon = Value(asked);
    }
}

// An error the formula left in cError joins the run's errors.
void keepFormulaError(TNomina& nm) {
    if (!textOf(nm.cError()).empty()) {
        Array errors = arrayOf(nm.aErrors());
        errors.append(nm.cError());
        nm.aErrors = Value(errors);
    }
}

// The concept's value signed (deductions, "D", count negative) and rounded when the concept
// asks for it; the amount it adds.
double signedAmount(ConceptRun& run) {
    if (run.con.startsWith("D")) run.value = Value(-numberOf(run.value));
    if (isTrue(run.row.at1(conRounded))) run.value = redondea(run.value);
    return numberOf(run.value);
}

// The amount added to the averages and bases whose lists hold the run, to the earnings or
// deductions and to the class total, and the concept's result published for the formulas after
// it. The first worker with an amount fills in cCodigoIni when the caller gave no range.
void addToTotals(TNomina& nm, const Worker& worker, const ConceptRun& run, double amount) {
    const Text& con = run.con;
    const TNomina::Field<Value>* lists[] = {&nm.aConceptosA, &nm.aConceptosB, &nm.aConceptosC,
                                            &nm.aConceptosD};
    TNomina::Field<Value>* sums[] = {&nm.nPromedioA, &nm.nPromedioB, &nm.nPromedioC, &nm.nPromedioD};
    TNomina::Field<Value>* bases[] = {&nm.nBaseA, &nm.nBaseB, &nm.nBaseC, &nm.nBaseD};
    for (std::size_t i = 0; i < 4; ++i)
        if (holdsCode(arrayOf(lists[i]->value()), con)) {
            addTo(*sums[i], amount);
            if (con.startsWith("A") || con.startsWith("D")) addTo(*bases[i], amount);
        }

    if (con.startsWith("A")) addTo(nm.nAsigna, amount);
    if (con.startsWith("D")) addTo(nm.nDeduccion, -amount);
    if (emptyValue(nm.cCodigoIni())) {
        nm.cCodigoIni = Value(worker.code);
        nm.codeFilledIn = worker.code;
    }
    const Text classTotal = "C_"_t + con.substr(0, 1);
    publish(classTotal.view(), Value(numberOf(variableValue(classTotal.view())) + amount));
    publish("ASIGNA", nm.nAsigna());
    publish("DEDUCC", nm.nDeduccion());
    if (isTrue(run.row.at1(conIncomeTax)))
        publish("ISR_ASIG", Value(numberOf(variableValue("ISR_ASIG")) + amount));
    publish(con.view(), run.value);
    publish(("C_"_t + con).view(), run.value);
    addTo(nm.nConceptos, 1);
}

// The concept's line in aTodos (every worker's lines) and in the worker's aPrenomina.
void collectLines(TNomina& nm, const Worker& worker, const ConceptRun& run) {
    const Array& row = run.row;
    const Value shownQuantity = variableValue("VARIAC"), shownObservation = variableValue("VAROBSERV");
    Array all = arrayOf(nm.aTodos());
    all.append(Value(Array{Value(worker.code), Value(run.con), row.at1(conDescription), row.at1(conUnit),
                           shownQuantity, run.value, shownObservation,
                           Value(worker.surname + " " + worker.firstName), variableValue("VARMEMO"),
                           variableValue("NFACTOR1"), variableValue("NFACTOR2"), variableValue("NFACTOR3"),
                           variableValue("NFACTOR4")}));
    nm.aTodos = Value(all);
    Array lines = arrayOf(nm.aPrenomina());
    lines.append(Value(Array{Value(run.con), row.at1(conDescription), row.at1(conUnit), shownQuantity,
                             run.value, run.adjustment, shownObservation, row.at1(conQuestion)}));
    nm.aPrenomina = Value(lines);
}

// When updating, the worker's receipt (once, before his first line) and the concept's history
// line; false when either was refused.
bool writeConcept(TNomina& nm, const ConceptRun& run) {
    if (!isTrue(nm.lSaveRec()) && !nm.SaveRecibo()) return false;
    return nm.SaveConcepto(run.value, variableValue("VARIAC"));
}

// The worker's first concept with an amount counts him among the run's workers.
void countWorker(TNomina& nm, Worker& worker) {
    worker.counted = true;
    addTo(nm.nProcess, 1);
    nm.showProgress("["_t + Text(std::to_string(nm.workerPosition)) + "] " + worker.surname + "," +
                    worker.firstName);
}

// After his last concept: the debugger and the settlement table closed, a worker without salary
// counted, and when updating his receipt's total kept and his history lines sent. What Calcular
// answers: whether the worker has variations asked for (in the variations entry), else lines.
bool endWorker(TNomina& nm, const Value& self, const Worker& worker) {
    nm.closeStepDebugger();
    endCursor(variableValue("oNMTABLIQ"));
    if (emptyValue(variableValue("SALARIO"))) addTo(nm.nSinSalario, 1);
    if (worker.variationsMode) return !arrayOf(nm.aVarCon()).empty();
    if (worker.updating && isTrue(nm.lSaveRec()) && !nm.writeFailed) {
        Array receipts = arrayOf(nm.aUpDateRecibo());
        receipts.append(Value(Array{nm.cRecibo(), Value(numberOf(nm.nAsigna()) - numberOf(nm.nDeduccion())),
                                    Value(worker.code)}));
        nm.aUpDateRecibo = Value(receipts);
        if (!nm.flushLines()) nm.writeFailed = true;
        if (!nm.writeFailed) hook("NMACTRUN", {self});
    }
    return !arrayOf(nm.aPrenomina()).empty();
}

} // namespace

// The step debugger stops before each statement of a concept that asks for it, with the engine's
// watch list; a program without the debugger runs the concept straight through.
void TNomina::stepConcept(const Array& conceptRow) {
    const Value compiled = conceptRow.at1(conScript);
    auto* s = compiled.isObject() ? dynamic_cast<script::TScript*>(compiled.object()) : nullptr;
    if (!s) return;
    const bool wanted = isTrue(lDebug()) || isTrue(conceptRow.at1(conDebug));
    stepped = stepped || wanted;
    if (!wanted || !core::upcall::defined("DEBUGDLG")) {
        if (s->bRun().isBlock()) s->bRun = Value();
        return;
    }
    // Closing the debugger takes it off the run, which then runs to its end: a concept cut
    // short would answer no amount and be left out of the rest of the run.
    auto off = std::make_shared<bool>(false);
    const Value watch = aVar_Depu();
    s->bRun = Value(Block::native(
        [watch, off](Args args) {
            if (*off) return Value(true);
            const Value go =
                call("DEBUGDLG", {args.count() > 0 ? args[0] : Value(), Value(), Value(), watch});
            if (go.isLogical() && !go.logical()) *off = true;
            return Value(true);
        },
        "{|oLine| DEBUGDLG(oLine, NIL, NIL, aWatch) .OR. .T.}", {watch}));
}

void TNomina::closeStepDebugger() {
    if (stepped && vx::oDlg.value().isObject()) {
        send(vx::oDlg.value(), "End");
        vx::oDlg.setValue(Value());
    }
    stepped = false;
}

bool TNomina::Calcular() {
    Ref<Object> hold(this);
    const Value self(static_cast<Object*>(this));
    data::TTable* workers = tableIn(oLee());
    if (!workers || workers->Eof()) return false;
    const Value workerCode = workers->FieldGet(Value("CODIGO"_t));
    Worker worker;
    worker.code = textOf(workerCode).trimmed();
    worker.updating = isTrue(lActualiza());
    worker.variationsMode = isTrue(lVariacion());
    worker.arrayMode = isTrue(lArray());
    if ((worker.updating || isTrue(lPrenomina())) && holdsCode(arrayOf(aCodTra()), worker.code.upper()))
        return false;

    startWorker(*this, self, worker.code);
    worker.surname = textOf(variableValue("APELLIDO")).trimmed();
    worker.firstName = textOf(variableValue("NOMBRE")).trimmed();
    const Array concepts = arrayOf(aConceptos());
    for (const Value& c : concepts) {
        // An update stops only between workers: a worker's receipt is written whole or not at all.
        if (!worker.updating && isTrue(lCancelar())) break;
        if (writeFailed) break;
        ConceptRun run;
        run.row = arrayOf(c);
        run.con = codeOf(run.row.at1(conCode));
        publish("VAROBSERV", Value(Text()));
        cCodCon = Value(run.con);
        if (skipped(*this, worker, run)) continue;

        prepareConcept(*this, worker, *workers, run);
        const Text error = evaluateConcept(*this, run);
        settleConcept(*this, run, error);
        if (worker.variationsMode) {
            collectVariation(*this, run);
            continue;
        }
        keepFormulaError(*this);
        const double amount = signedAmount(run);
        if (amount == 0) continue;

        addToTotals(*this, worker, run, amount);
        if (worker.arrayMode) collectLines(*this, worker, run);
        if (worker.updating && !writeConcept(*this, run)) {
            writeFailed = true;
            break;
        }
        if (!worker.counted) countWorker(*this, worker);
    }
    return endWorker(*this, self, worker);
}

} // namespace payroll
