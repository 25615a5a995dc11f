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
    // Closing the debugger takes it off the concept, which then runs to its end: a concept cut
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
    const Text code = textOf(workerCode).trimmed();
    const bool updating = isTrue(lActualiza());
    const bool variationsMode = isTrue(lVariacion());
    const bool arrayMode = isTrue(lArray());
    if ((updating || isTrue(lPrenomina())) && holdsCode(arrayOf(aCodTra()), code.upper())) return false;

    lSaveRec = Value(false);
    LoadTrabajador();
    showProgress("Código "_t + code);

    loadVariations();
    aPrenomina = Value(Array{});
    aVarCon = Value(Array{});
    for (Field<Value>* total : {&nAsigna, &nDeduccion, &nPromedioA, &nPromedioB, &nPromedioC, &nPromedioD,
                                &nBaseA, &nBaseB, &nBaseC, &nBaseD, &nDias})
        *total = Value(0);
    lTablaLiq = Value(false);
    publish("ASIGNA", Value(0));
    publish("DEDUCC", Value(0));
    publish("ISR_ASIG", Value(0));
    publish("oNm", self);
    hook("NMJORNADAS_CAL", {self});
    Link();
    vx::lNext.setValue(Value(true));
    zeroConceptVariables();

    const Text surname = textOf(variableValue("APELLIDO")).trimmed();
    const Text firstName = textOf(variableValue("NOMBRE")).trimmed();
    bool counted = false;
    const Array concepts = arrayOf(aConceptos());
    for (const Value& c : concepts) {
        // An update stops only between workers: a worker's receipt is written whole or not at all.
        if (!updating && isTrue(lCancelar())) break;
        if (writeFailed) break;
        Array row = arrayOf(c);
        const Text con = codeOf(row.at1(conCode));
        publish("VAROBSERV", Value(Text()));
        cCodCon = Value(con);
        if (con.startsWith("F") || row.at1(conScript).isNil()) continue;
        if (con.startsWith("H") && !updating && !isTrue(lHistorico())) continue;
        cError = Value(Text());
        if (answers(oForm(), "SetMsg"))
            send(oForm(), "SetMsg",
                 {Value("Trabajador: "_t + code + " [" + con + "] " + Text(std::to_string(workerPosition)) +
                        "/" + Text(std::to_string(workers->RecCount())))});

        publish(con.view(), Value(0));
        publish(("C_"_t + con).view(), Value(0));
        publish("LVARIAC", Value(false));
        publish("VARMEMO", Value(Text()));
        publish("VARIAC", Value(0));
        Array variation = variationOf(arrayOf(aVariac()), con);
        Value adjustment(0);
        if (!variation.empty()) {
            publish("VARIAC", variation.at1(varQuantity));
            publish("VAROBSERV", variation.at1(varObservation));
            adjustment = variation.at1(varAdjustment);
        }
        for (const char* factor : {"NFACTOR1", "NFACTOR2", "NFACTOR3", "NFACTOR4"})
            publish(factor, Value(0));

        stepConcept(row);
        Text error;
        Value value = runFormula(row.at1(conScript), error);
        if (error.empty() && !value.isNumber())
            error = "El valor del concepto no es numérico ("_t + Text(1, value.typeLetter()) + ")";

        const Value quantity = variableValue("VARIAC"), observation = variableValue("VAROBSERV");
        if (variation.empty() && (!emptyValue(quantity) || !emptyValue(observation))) {
            variation = Array{Value(con), quantity, observation, Value(0)};
            Array all = arrayOf(aVariac());
            all.append(Value(variation));
            aVariac = Value(all);
        }
        if (!error.empty()) {
            Array errors = arrayOf(aErrors());
            errors.append(Value("Concepto "_t + con + " " + error));
            aErrors = Value(errors);
            Array compileErrors = arrayOf(aConceptosErr());
            compileErrors.append(Value(Array{Value(con), Value(error)}));
            aConceptosErr = Value(compileErrors);
            call("MENSAJEERR", {Value(error), Value("Error, Concepto :"_t + con)});
            row[conScript - 1] = Value();
            value = Value(0);
        } else if (!variation.empty()) {
            variation[varQuantity - 1] = quantity;
            variation[varObservation - 1] = observation;
        }

        if (variationsMode) {
            row[conVariation - 1] = variableValue("VARIAC");
            row[conObservation - 1] = Value(padded(textOf(variableValue("VAROBSERV")), 60));
            if (isTrue(variableValue("LVARIAC")) && isTrue(row.at1(conAsks))) {
                Array asked = arrayOf(aVarCon());
                asked.append(Value(con));
                aVarCon = Value(asked);
            }
            continue;
        }
        if (!textOf(cError()).empty()) {
            Array errors = arrayOf(aErrors());
            errors.append(cError());
            aErrors = Value(errors);
        }

        if (con.startsWith("D")) value = Value(-numberOf(value));
        if (isTrue(row.at1(conRounded))) value = redondea(value);
        const double amount = numberOf(value);
        if (amount == 0) continue;

        const Field<Value>* lists[] = {&aConceptosA, &aConceptosB, &aConceptosC, &aConceptosD};
        Field<Value>* sums[] = {&nPromedioA, &nPromedioB, &nPromedioC, &nPromedioD};
        Field<Value>* bases[] = {&nBaseA, &nBaseB, &nBaseC, &nBaseD};
        for (std::size_t i = 0; i < 4; ++i)
            if (holdsCode(arrayOf(lists[i]->value()), con)) {
                addTo(*sums[i], amount);
                if (con.startsWith("A") || con.startsWith("D")) addTo(*bases[i], amount);
            }

        if (con.startsWith("A")) addTo(nAsigna, amount);
        if (con.startsWith("D")) addTo(nDeduccion, -amount);
        if (emptyValue(cCodigoIni())) {
            cCodigoIni = Value(code);
            codeFilledIn = code;
        }
        const Text classTotal = "C_"_t + con.substr(0, 1);
        publish(classTotal.view(), Value(numberOf(variableValue(classTotal.view())) + amount));
        publish("ASIGNA", nAsigna());
        publish("DEDUCC", nDeduccion());
        if (isTrue(row.at1(conIncomeTax)))
            publish("ISR_ASIG", Value(numberOf(variableValue("ISR_ASIG")) + amount));
        publish(con.view(), value);
        publish(("C_"_t + con).view(), value);
        addTo(nConceptos, 1);

        if (arrayMode) {
            const Value shownQuantity = variableValue("VARIAC"),
                        shownObservation = variableValue("VAROBSERV");
            Array all = arrayOf(aTodos());
            all.append(
                Value(Array{Value(code), Value(con), row.at1(conDescription), row.at1(conUnit), shownQuantity,
                            value, shownObservation, Value(surname + " " + firstName),
                            variableValue("VARMEMO"), variableValue("NFACTOR1"), variableValue("NFACTOR2"),
                            variableValue("NFACTOR3"), variableValue("NFACTOR4")}));
            aTodos = Value(all);
            Array lines = arrayOf(aPrenomina());
            lines.append(Value(Array{Value(con), row.at1(conDescription), row.at1(conUnit), shownQuantity,
                                     value, adjustment, shownObservation, row.at1(conQuestion)}));
            aPrenomina = Value(lines);
        }
        if (updating) {
            if (!isTrue(lSaveRec()) && !SaveRecibo()) {
                writeFailed = true;
                break;
            }
            if (!SaveConcepto(value, variableValue("VARIAC"))) {
                writeFailed = true;
                break;
            }
        }
        if (!counted) {
            counted = true;
            addTo(nProcess, 1);
            showProgress("["_t + Text(std::to_string(workerPosition)) + "] " + surname + "," + firstName);
        }
    }

    closeStepDebugger();
    endCursor(variableValue("oNMTABLIQ"));
    if (emptyValue(variableValue("SALARIO"))) addTo(nSinSalario, 1);
    if (variationsMode) return !arrayOf(aVarCon()).empty();
    if (updating && isTrue(lSaveRec()) && !writeFailed) {
        Array receipts = arrayOf(aUpDateRecibo());
        receipts.append(
            Value(Array{cRecibo(), Value(numberOf(nAsigna()) - numberOf(nDeduccion())), Value(code)}));
        aUpDateRecibo = Value(receipts);
        if (!flushLines()) writeFailed = true;
        if (!writeFailed) hook("NMACTRUN", {self});
    }
    return !arrayOf(aPrenomina()).empty();
}

} // namespace payroll
