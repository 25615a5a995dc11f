// The formula functions of constants, variations and concepts: a constant's value, the variation
// quantities typed for the worker, another concept evaluated now (CONCEPTO, FUNCION), sums of
// concept results and lists of concept codes.
#include "core/conversions.h"
#include "core/date_arguments.h"
#include "payroll/formula_context.h"
#include "payroll/payroll.h"
#include "payroll/settings.h"
#include "platform/xbase/binding.h"
#include "script/script.h"

#include <algorithm>
#include <utility>

namespace payroll {

using namespace xb;
using namespace formula;

namespace {

// ---- Constants ----

Text constantCode(const Value& given) {
    // NIL means constant "001", and a number is padded to three digits, so 7 asks for "007" and
    // 1234 stays "1234". The result is upper-case because constante compares it with upper-cased
    // codes.
    const Value& v = given.deref();
    if (v.isNil()) return "001";
    if (v.isNumber()) return zeroPadded(v.integer(), 3);
    return text(v).upper();
}

// A stored constant's text read as its type says: "N" a number, "D" or "F" a date, "L" true for
// ".T.", any other type through CTOO.
Value constantValue(const Value& stored, const Text& type) {
    // The text stays untrimmed here: the N, D, F and L branches trim it themselves, while the CTOO
    // branch passes its blanks on. An empty type is read as "C".
    Text raw = textOf(stored);
    const Text t = type.trimmed().upper();
    if (t == "N") return core::readNumber(raw.trimmed());
    if (t == "D" || t == "F") return Value(core::dateArgument(Value(raw.trimmed()), "CONSTANTE"));
    if (t == "L") return Value(raw.trimmed().upper() == ".T.");
    return core::convertTo(Value(raw), t.empty() ? 'C' : t[0]);
}

// Gives 0 for a code that is not found. Values from the engine's list are returned as held there;
// table values are stored as text and go through constantValue first.
Value constante(const Value& given) {
    const Text code = constantCode(given);
    TNomina* nm = engine();
    // The engine's list once it has loaded the constants (lLoad); before that, the table.
    if (nm && nm->lLoad().isLogical() && nm->lLoad().logical() && nm->aConstantes().isArray()) {
        for (const Value& r : nm->aConstantes().array())
            if (r.isArray() && textOf(r.array().at1(1)).trimmed().upper() == code) return r.array().at1(2);
        // Once the engine has loaded its constants, a code missing from its list is 0 without a
        // look at the table.
        return Value(0);
    }
    Array found = rows("SELECT CNS_VALOR,CNS_TIPO FROM NMCONSTANTES WHERE CNS_CODIGO" + equals(Value(code)));
    if (found.empty() || !found[0].isArray()) return Value(0);
    return constantValue(found[0].array().at1(1), textOf(found[0].array().at1(2)));
}

// ---- Variations ----

// Positions in a variation row {concept, quantity, observation, adjustment}.
enum VariationItem : std::size_t { varConcept = 1, varQuantity, varObserv, varAdjust };

// The worker's variations of the period, read again by the engine (one reading for the run and
// for the formulas).
Array loadVariations(TNomina& nm) {
    nm.loadVariations();
    return nm.aVariac().isArray() ? nm.aVariac().array() : Array{};
}

// An empty array counts as already read, so a worker without variations does not cause a query on
// each call. CARGAVARIAC and creaVarCon force a new reading through loadVariations.
Array variationsOf(TNomina& nm) {
    return nm.aVariac().isArray() ? nm.aVariac().array() : loadVariations(nm);
}

// The variation row of a concept, nullptr when none.
Value* variationRow(const Array& variations, const Text& code) {
    // The code must arrive trimmed and upper-case, since just the row's side is normalized. With
    // duplicate rows the first one wins.
    for (Value& r : variations.items())
        if (r.isArray() && text(r.array().at1(varConcept)).upper() == code) return &r;
    return nullptr;
}

// Writes one variation of the current worker and period to NMVARIAC, then refreshes the engine's
// list from it. Returns false without an engine, a concept code or a worker code.
bool creaVarCon(const Value& conceptGiven, Value quantity, const Value& observation) {
    TNomina* nm = engine();
    const Text code = text(conceptGiven).upper();
    const Text worker = workerCode();
    if (!nm || code.empty() || worker.empty()) return false;
    const Value branch(textOf(nm->cCodSuc()));
    // These seven columns identify the row. The same seven are given as keys below, so a row
    // appended now is found and updated by the next call for the same concept instead of being
    // doubled.
    const Text where = "VAR_CODSUC" + equals(branch) + " AND VAR_CODTRA" + equals(Value(worker)) +
                       " AND VAR_CODCON" + equals(Value(code)) + " AND VAR_TIPNOM" +
                       equals(Value(variationType(nm->cTipoNom()))) + " AND VAR_OTRNOM" +
                       equals(Value(variationOther(nm->cTipoNom(), nm->cOtraNom()))) + " AND VAR_DESDE" +
                       equals(nm->dDesde()) + " AND VAR_HASTA" + equals(nm->dHasta());
    // An existing row has just its quantity and observation changed. A quantity that is not a
    // number is stored as 0.
    const bool written = saveRow("NMVARIAC", where,
                                 {{"VAR_CODSUC", branch},
                                  {"VAR_CODTRA", Value(worker)},
                                  {"VAR_CODCON", Value(code)},
                                  {"VAR_TIPNOM", Value(variationType(nm->cTipoNom()))},
                                  {"VAR_OTRNOM", Value(variationOther(nm->cTipoNom(), nm->cOtraNom()))},
                                  {"VAR_DESDE", nm->dDesde()},
                                  {"VAR_HASTA", nm->dHasta()}},
                                 {{"VAR_CANTID", quantity.deref().isNumber() ? quantity.deref() : Value(0)},
                                  {"VAR_OBSERV", Value(textOf(observation))}});
    // Read again whatever the outcome, so that VARPRE and runConcept work from what the table
    // holds.
    loadVariations(*nm);
    return written;
}

// ---- Another concept, now ----

// The concepts being evaluated through CONCEPTO, outermost first: a concept that is already on
// the way is refused, however many calls lie between.
struct ConceptChain {
    std::vector<Text> codes;
};
// Holds the callers, not the concept now running, which is in cCodCon. While A001 calls B001 and
// that calls C001, the chain ends in A001, B001 and cCodCon is C001.
std::vector<Text>& conceptChain() {
    return runtimeState<ConceptChain>().codes;
}

// Positions in a row of aConceptos.
enum ConceptItem : std::size_t { conCode = 1, conScript, conVariable };

// The pointer leads into aConceptos itself, so it should not be kept across a formula's run;
// runConcept looks the row up again afterwards.
Value* conceptRow(TNomina& nm, const Text& code) {
    if (!nm.aConceptos().isArray()) return nullptr;
    for (Value& r : nm.aConceptos().array().items())
        if (r.isArray() && text(r.array().at1(conCode)).upper() == code) return &r;
    return nullptr;
}

// The variables a concept sets for its own line, kept for the caller's line.
constexpr const char* kLineVariables[] = {"NFACTOR1",   "NFACTOR2", "NFACTOR3", "NFACTOR4",
                                          "CVARDESCRI", "VARIAC",   "VAROBSERV"};

// Declared ahead because conceptList and concepto call each other.
Value concepto(const Value& given);

// Evaluates the codes in the order given and returns their sum, leaving the counts on the engine.
// Results of 100, 0 and 50 return 150 with nCantConRel 2 and nCantConAbs 3. A code listed twice is
// evaluated and counted twice.
Value conceptList(TNomina& nm, const std::vector<Text>& codes) {
    double sum = 0;
    long long nonZero = 0;
    for (const Text& code : codes) {
        Value v = concepto(Value(code));
        if (number(v) != 0) ++nonZero;
        sum += number(v);
    }
    // Set after the loop, so that a list evaluated inside one of these concepts cannot leave its
    // own counts in place of these.
    nm.setOrAdd(runtime().symbol("nCantConRel"), Value(nonZero));
    nm.setOrAdd(runtime().symbol("nCantConceptos"), Value(1));
    nm.setOrAdd(runtime().symbol("nCantConAbs"), Value(static_cast<long long>(codes.size())));
    return Value(sum);
}

// Runs one concept on behalf of the concept in cCodCon. It publishes the concept's own variation,
// makes the concept current, runs its script or block, and stores back the variation the formula
// left. concepto must have found the row and saved the caller's line variables before this.
Value runConcept(TNomina& nm, const Text& code, Value* row) {
    Value compiled = row->array().at1(conScript);
    Array variations = variationsOf(nm);
    Value* variation = variationRow(variations, code);
    // Published even without a variation row; otherwise the formula would see the caller's
    // quantity and observation.
    publish("VARIAC", variation ? variation->array().at1(varQuantity) : Value(0));
    publish("VAROBSERV", variation ? variation->array().at1(varObserv) : Value(Text()));

    const Value caller = nm.cCodCon();
    conceptChain().push_back(text(caller).upper());
    nm.cCodCon = Value(code);
    // The destructor puts the caller back on each way out, the error return and an exception
    // included. Without it, later concepts would be refused as recursive and cCodCon would name
    // the wrong concept.
    struct Restore {
        TNomina& nm;
        Value caller;
        ~Restore() {
            nm.cCodCon = caller;
            conceptChain().pop_back();
        }
    } restore{nm, caller};

    // Stays NIL when the compiled value is neither a script nor a block, and the concept is then
    // worth 0.
    Value result;
    Text error;
    if (auto* s = dynamic_cast<script::TScript*>(compiled.object())) {
        // Keeps the script alive while it runs, even if the formula replaces the concept's row.
        Ref<script::TScript> hold(s);
        // Stepped as the run steps its own concepts, and let go of after, so that the concept
        // run next by Calcular is stepped only when it asks for it.
        nm.stepConcept(row->array());
        std::vector<Value> args{Value()};
        Value caught;
        if (!quietly([&] { result = script::TScript::Run(*s, Args(args)); }, &caught))
            error = textOf(runtime().send(caught, "Description"));
        s->bRun = Value();
        // A script can fail without raising an error, leaving the reason in its cError; both cases
        // end in the same handling below.
        if (error.empty() && !s->cError().empty()) error = s->cError();
    } else if (compiled.isBlock()) {
        Value caught;
        if (!quietly([&] { result = compiled.block()(); }, &caught))
            error = textOf(runtime().send(caught, "Description"));
    }

    if (!error.empty()) {
        showError(error + "\r\n" + "Concepto será inactivado"_t, "Error, Concepto :" + code);
        // Clearing the script switches the concept off in this engine: the next CONCEPTO for it
        // stops at the check for a NIL script. The variation list is left as it was, because the
        // return comes before the write back.
        if (Value* again = conceptRow(nm, code)) again->array()[conScript - 1] = Value();
        return Value(0);
    }
    // The variation the formula left: kept on its row, or a new row for a concept without one.
    Value quantity = variable("VARIAC");
    Value observation = variable("VAROBSERV");
    // Fetched again because the formula may have replaced the list, as CREAVARCON does by
    // reloading it.
    variations = variationsOf(nm);
    if (Value* r = variationRow(variations, code)) {
        // The item positions count from 1, as at1 does, while the brackets count from 0, hence the
        // minus one. An existing row takes the new quantity even when it is 0.
        r->array()[varQuantity - 1] = quantity;
        r->array()[varObserv - 1] = observation;
    } else if (number(quantity) != 0) {
        variations.append(Value(Array{Value(code), quantity, observation, Value(0)}));
    }
    return result.deref().isNumber() ? result.deref() : Value(0);
}

// Evaluates a concept, or a comma list of them, in the middle of another one's formula. A refused
// or unknown concept shows a message and is worth 0, without touching its C_ variable.
Value concepto(const Value& given) {
    TNomina* nm = engine();
    if (!nm) return Value(0);
    // The formula may put another engine in oNm; this reference keeps the one in use alive until
    // the call ends.
    Ref<Object> hold(nm);
    std::vector<Text> codes = codeList(given);
    if (codes.size() > 1) return conceptList(*nm, codes);
    const Text code = codes.empty() ? Text() : codes[0];

    const Text running = text(nm->cCodCon()).upper();
    const auto& chain = conceptChain();
    // The running concept is tested apart because the chain holds just its callers. If A001 calls
    // B001 and B001 asks for A001, the chain already contains A001 and the call is refused before
    // it can loop.
    if (code == running || std::find(chain.begin(), chain.end(), code) != chain.end()) {
        showError("No es posible Ejecutar el mismo Concepto en forma Recursiva",
                  "Ejecución desde el Concepto:"_t + running);
        return Value(0);
    }
    Value* row = conceptRow(*nm, code);
    if (!row || row->array().at1(conScript).isNil()) {
        showError("Concepto: " + code + " NO existe", "Advertencia");
        return Value(0);
    }

    // The caller's line variables come back whatever the concept did with them.
    std::vector<Value> saved;
    // Saved in the order of kLineVariables, which the loop after the run relies on to match each
    // value with its name.
    for (const char* name : kLineVariables)
        saved.push_back(variable(name));
    // The concept starts with its factors at zero instead of the caller's. VARIAC and VAROBSERV
    // are not cleared here, since runConcept sets them from the concept's row.
    for (const char* name : {"NFACTOR1", "NFACTOR2", "NFACTOR3", "NFACTOR4"})
        publish(name, Value(0));
    publish("CVARDESCRI", Value(Text()));
    Value result = runConcept(*nm, code, row);
    // Must follow runConcept, which still reads the concept's own VARIAC and VAROBSERV after the
    // formula ends.
    for (std::size_t i = 0; i < saved.size(); ++i)
        publish(kLineVariables[i], saved[i]);
    // Leaves the result where sumConceptos finds it, as C_A001 for concept A001. A formula that
    // failed publishes 0.
    publish(("C_" + code).view(), result);
    return result;
}

// ---- Sums and lists of concepts ----

Value sumConceptos(const Value& codesGiven, bool evaluate) {
    double sum = 0;
    Text expression;
    for (const Text& code : codeList(codesGiven)) {
        // Without evaluate, the sum uses what earlier evaluations left in the C_ variables, and a
        // concept with no such variable adds 0.
        if (evaluate) concepto(Value(code));
        sum += number(variable(("C_" + code).view()));
        expression += (expression.empty() ? "" : "+") + ("C_" + code);
    }
    // For "A001,A002" the text is "C_A001+C_A002". It is set after the loop because a concept
    // evaluated there may itself sum concepts and overwrite it.
    vx::cSuma.setValue(Value(expression));
    return Value(sum);
}

Array aConceptosCla(const Value& classes) {
    Text condition;
    for (const Text& c : codeList(classes))
        condition += (condition.empty() ? "" : " OR ") + ("CYC_CODCLA" + equals(Value(c)));
    Array out;
    // An empty class list ends here, as empty parentheses would not make a valid statement. The
    // grouping below lists a concept once even if it belongs to several of the classes.
    if (condition.empty()) return out;
    for (const Value& r :
         rows("SELECT CYC_CODCON FROM NMCLAXCON WHERE (" + condition + ") GROUP BY CYC_CODCON"))
        out.append(Value(text(r.array().at1(1)).upper()));
    return out;
}

// Expands a range or list into concept codes; NIL stands for A090 alone. A comma takes precedence
// over a colon, so in "A001:A005,B001" the first piece is taken as one code, not as a range.
Array getSum(Value rangeGiven) {
    Text range = rangeGiven.deref().isNil() ? Text("A090:A090") : text(rangeGiven).upper();
    Array out;
    if (range.find(',') != Text::npos) {
        for (const Text& code : codeList(Value(range)))
            out.append(Value(code));
        return out;
    }
    TNomina* nm = engine();
    if (!nm) {
        showError("Objeto oNm, no se ha Iniciado", "GETSUM");
        return out;
    }
    std::size_t colon = range.find(':');
    // Without a colon both ends are the same code, which selects that concept alone.
    const Text first = (colon == Text::npos ? range : range.substr(0, colon)).trimmed();
    const Text last = (colon == Text::npos ? range : range.substr(colon + 1)).trimmed();
    bool started = false;
    if (!nm->aConceptos().isArray()) return out;
    for (const Value& r : nm->aConceptos().array()) {
        if (!r.isArray()) continue;
        const Text code = text(r.array().at1(conCode)).upper();
        // Relies on aConceptos being ordered by code. With A005, A012, A020 and A031 loaded,
        // "A010:A020" gives A012 and A020: the first end need not exist, and the scan stops at
        // A031.
        if (!started && code >= first) started = true;
        if (!started) continue;
        if (code > last) break;
        out.append(Value(code));
    }
    return out;
}

// Subtracts one range from another: "A001:A003" without "A002" gives "A001,A003" when all three
// are loaded. The comma text can be passed on to CONCEPTO or SUMCONCEPTOS.
Text nmSum(Value include, Value exclude) {
    Array left = getSum(std::move(include));
    std::vector<Text> drop;
    // A missing exclusion must not reach getSum, which would read NIL as A090 and drop that
    // concept.
    if (!exclude.deref().isNil() && !text(exclude).empty())
        for (const Value& v : getSum(exclude))
            drop.push_back(v.text());
    Text out;
    for (const Value& v : left) {
        if (std::find(drop.begin(), drop.end(), v.text()) != drop.end()) continue;
        out += (out.empty() ? "" : ",") + v.text();
    }
    return out;
}

} // namespace

void bindConceptFunctions(Runtime& rt) {
    rt.function({"CONSTANTE", "CNS"}, &constante);
    // A NIL name assigns VARIAC, the variation of the running concept. An empty name publishes
    // nothing, though uResp still takes the value.
    rt.function("CREAVAR", [](Value nameGiven, Value value) {
        Text name = nameGiven.deref().isNil() ? Text("VARIAC") : text(nameGiven);
        if (!name.empty()) publish(name.view(), value.deref());
        vx::uResp.setValue(value.deref());
        return 0;
    });
    // Adds the variation quantities of the listed concepts without evaluating them; a concept
    // without a variation adds nothing.
    rt.function("VARPRE", [](const Value& codes) {
        TNomina* nm = engine();
        if (!nm) return 0.0;
        Array variations = variationsOf(*nm);
        double sum = 0;
        for (const Text& code : codeList(codes))
            if (Value* r = variationRow(variations, code)) sum += number(r->array().at1(varQuantity));
        return sum;
    });
    rt.function("CARGAVARIAC", [] {
        TNomina* nm = engine();
        if (!nm) return Value(false);
        return Value(loadVariations(*nm));
    });
    rt.function("CREAVARCON", &creaVarCon);
    rt.function("CONCEPTO", &concepto);
    // A number becomes a code with the letter F, so 5 evaluates F005; a text is used as the code
    // itself.
    rt.function("FUNCION", [](Args args) {
        const Value& code = args[0];
        return concepto(code.isNumber() ? Value("F" + zeroPadded(code.integer(), 3)) : Value(text(code)));
    });
    rt.function("SUMCONCEPTOS", &sumConceptos);
    rt.function("SUMCONCEPTOSXCLA", [](const Value& classes, bool evaluate) {
        return sumConceptos(Value(aConceptosCla(classes)), evaluate);
    });
    rt.function("ACONCEPTOS_CLA", &aConceptosCla);
    rt.function("NMSUM", &nmSum);
    rt.function("GETSUM", &getSum);
    // Both values arrive already worked out, so this chooses a result and does not keep either
    // expression from running. A text condition counts as false.
    rt.function("IFF", [](const Value& condition, Value a, Value b) {
        return truthy(condition) ? a.deref() : b.deref();
    });
    rt.function("ACTUAL", [](Value x) { return x.deref(); });
    rt.function("FUNVAL", [](const Value&) { return 0; });
    rt.function("INTERESES", [] { return 0; });
    rt.function("TABLA", [] { return 0; });
}

} // namespace payroll
