// Compila: the active concepts of the payroll type, each formula compiled into a script of its
// own (as it is stored: no preprocessing), and what the formulas use: the worker's columns read
// for each worker and the linked tables opened for each.
#include "core/upcalls.h"
#include "data/dictionary.h"
#include "payroll/engine_calls.h"
#include "payroll/settings.h"
#include "script/runner.h"
#include "script/script.h"

#include <array>
#include <string>
#include <vector>

namespace payroll {

using namespace xb;

namespace {

// The columns every worker's row is read with: the receipt's and the totals' own, salary and
// payroll type included (formulas and the count of workers without salary read them).
const char* const baseColumns[] = {"CODIGO",    "APELLIDO",  "NOMBRE",    "FECHA_ING", "FECHA_EGR",
                                   "FECHA_VAC", "FECHA_CON", "FECHA_FIN", "TURNO",     "COD_DPTO",
                                   "BANCO",     "GRUPO",     "COD_UND",   "SALARIO",   "TIPO_NOM"};

bool listed(const Text& fields, const Text& column) {
    return (fields + ",").find(("," + column + ",").view()) != Text::npos;
}

bool flagOn(const Value& v) {
    return isTrue(v) || (v.isNumber() && v.number() != 0);
}

// Whether the concepts have their rounding column: the installation's script answers, else the
// table's structure tells. When they have not, it is added and every concept rounds.
void ensureRoundingColumn() {
    Value redond = hook("ISFIELDMYSQL", {Value(data::dataSourceOf("NMCONCEPTOS"_t, false, false)),
                                         Value("NMCONCEPTOS"_t), Value("CON_REDOND"_t), Value(false)});
    if (!redond.isLogical()) {
        bool found = false;
        if (Ref<data::TTable> shape = query("SELECT * FROM NMCONCEPTOS WHERE 1=0")) {
            for (const auto& column : currentColumns(*shape))
                found = found || column.first == "CON_REDOND";
            shape->End(true);
        }
        redond = Value(found);
    }
    if (refused(redond)) {
        hook("VXCAMPOSADD", {Value("NMCONCEPTOS"_t), Value("CON_REDOND"_t), Value("L"_t), Value(1), Value(0),
                             Value("Redondeo"_t)});
        data::executeOn(data::connectionOfTable("NMCONCEPTOS"),
                        "UPDATE NMCONCEPTOS SET CON_REDOND=1 WHERE CON_REDOND IS NULL");
    }
}

// A link: {table, column of that table, worker column}.
using LinkRow = std::array<Text, 3>;

// What the formulas use, found as they compile: the columns every worker's row is read with, the
// worker columns and links that no formula named yet, and the links that one did.
struct FormulaUses {
    Text fields;
    std::vector<Text> workerColumns;
    std::vector<LinkRow> links;
    Array linked;
};

// The links of the worker's table, and those of the settlement and vacation tables.
std::vector<LinkRow> readLinks() {
    std::vector<LinkRow> links;
    if (Ref<data::TTable> rows = query("SELECT LNK_TABLES,LNK_FIELDS,LNK_FIELDD FROM VXLINK WHERE "
                                       "(LNK_TABLED='NMTRABAJADOR' AND LNK_REFERE='') OR "
                                       "(LNK_TABLES='NMTABLIQ' OR LNK_TABLES='NMTABVAC')")) {
        for (const Value& r : rows->rows()) {
            const Array row = arrayOf(r);
            links.push_back({upperTrim(row.at1(1)), upperTrim(row.at1(2)), upperTrim(row.at1(3))});
        }
        rows->End(true);
    }
    return links;
}

// The names of the worker table's columns.
std::vector<Text> workerColumnNames() {
    std::vector<Text> workerColumns;
    if (Ref<data::TTable> shape = query("SELECT * FROM NMTRABAJADOR WHERE 1=0")) {
        for (const auto& column : currentColumns(*shape))
            workerColumns.push_back(column.first);
        shape->End(true);
    }
    return workerColumns;
}

// The concepts' column that marks those of the payroll type; nullptr, said in a message, for a
// type that is none of "SQMOC".
const char* typeColumn(const TNomina& nm) {
    static const char* const typeColumns[] = {"CON_SEMANA", "CON_QUINCE", "CON_MENSUA", "CON_OTRA",
                                              "CON_CATORC"};
    const Text type = textOf(nm.cTipoNom()).trimmed().upper();
    const std::size_t at = type.size() == 1 ? Text("SQMOC").find(type.view()) : Text::npos;
    if (at == Text::npos) {
        call("MENSAJEERR", {Value("Necesario definir el Tipo de Nómina"_t),
                            Value("Valor de ::cTipoNom "_t + textOf(nm.cTipoNom()))});
        return nullptr;
    }
    return typeColumns[at];
}

// The active concepts of the payroll type; only those of aListCon when the caller gave it.
Text conceptCondition(const TNomina& nm, const char* column) {
    Text condition = " WHERE "_t + column + "=1 AND CON_ACTIVO=1";
    if (!arrayOf(nm.aListCon()).empty()) {
        Text list;
        for (const Value& code : arrayOf(nm.aListCon()))
            list += (list.empty() ? "" : " OR ") + "CON_CODIGO"_t + whereOf("=", code);
        condition += " AND (" + list + ")";
    }
    return condition;
}

// The worker columns and links that a formula names: each joins what every worker is read with,
// once.
void noteUses(FormulaUses& uses, const Text& upperFormula) {
    for (auto c = uses.workerColumns.begin(); c != uses.workerColumns.end();) {
        if (upperFormula.find(c->view()) != Text::npos) {
            if (!listed(uses.fields, *c)) uses.fields += "," + *c;
            c = uses.workerColumns.erase(c);
        } else {
            ++c;
        }
    }
    for (auto l = uses.links.begin(); l != uses.links.end();) {
        if (upperFormula.find(("O" + (*l)[0] + ":").view()) != Text::npos) {
            uses.linked.append(Value(Array{Value((*l)[0]), Value((*l)[1]), Value((*l)[2])}));
            if (!listed(uses.fields, (*l)[2])) uses.fields += "," + (*l)[2];
            l = uses.links.erase(l);
        } else {
            ++l;
        }
    }
}

// A concept's formula compiled into a script of its own. With compiled modules a concept that
// is not debugged calls its function in the company's module instead, loaded here. A formula
// that does not compile is said in a message and joins aConceptosErr; its script is kept all the
// same.
Value compileFormula(TNomina& nm, const Text& code, const Text& formula, bool debug, bool modules,
                     const Text& company) {
    if (!modules || debug) {
        Ref<script::TScript> s = script::newScript(code);
        s->lPreprocess = false;
        if (!s->Compile(formula, false)) {
            const Text error = s->GetError().empty() ? s->cError() : s->GetError();
            core::upcall::messageBox("MSGSTOP", error + crlf + "Concepto: " + code, "Error Compilación"_t);
            Array errors = arrayOf(nm.aConceptosErr());
            errors.append(Value(Array{Value(code), Value(error)}));
            nm.aConceptosErr = Value(errors);
        }
        return Value(s);
    }
    const Text function = code + "_" + company;
    Value compiled(
        Block::native([function](Args) { return call(function.view()); }, "{|| " + function + "() }"));
    call("HRBLOAD", {Value("C_"_t + code + "_" + company + ".HRB")});
    send(Value(settingsObject()), "_lHrbLoad" + company.str(), {Value(true)});
    return compiled;
}

// A concept's row of aConceptos from its row of NMCONCEPTOS (code, description, formula,
// representation, question, income tax, debug, rounding) and its compiled formula.
Value conceptRow(const Array& row, const Text& code, const Value& compiled, bool debug) {
    const Text question = textOf(row.at1(5));
    return Value(Array{Value(code), compiled, Value("C_"_t + code), Value(Array{}), row.at1(2), row.at1(4),
                       row.at1(5), Value(flagOn(row.at1(6))), Value(0), Value(Text(60, ' ')),
                       Value(!question.trimmed().empty()), Value(debug), Value(flagOn(row.at1(8)))});
}

// The links that a formula named, but for the settlement and vacation tables, which the
// formulas that read them open themselves.
Array workerLinks(const Array& linked) {
    Array kept;
    for (const Value& l : linked) {
        const Text table = textOf(arrayOf(l).at1(1));
        if (!(table == "NMTABVAC") && !(table == "NMTABLIQ")) kept.append(l);
    }
    return kept;
}

} // namespace

bool TNomina::Compila() {
    Ref<Object> hold(this);
    ensureRoundingColumn();

    aConceptosErr = Value(Array{});
    FormulaUses uses;
    uses.links = readLinks();
    uses.workerColumns = workerColumnNames();
    const char* const column = typeColumn(*this);
    if (!column) return false;
    const Text condition = conceptCondition(*this, column);
    for (Field<Value>* averages : {&aConceptosA, &aConceptosB, &aConceptosC, &aConceptosD})
        *averages = Value(Array{});
    for (const char* c : baseColumns)
        uses.fields += ","_t + c;
    if (isTrue(lActualiza())) uses.fields += ",FORMA_PAG";

    const bool modules = isTrue(lModhrb());
    const Text company = textOf(vx::cCodEmp.value()).trimmed();
    Array concepts, watch = arrayOf(aVar_Depu());
    Ref<data::TTable> rows =
        query("SELECT CON_CODIGO,CON_DESCRI,CON_FORMUL,CON_REPRES,CON_MENSAJ,CON_ISLR,CON_DEPURA,"
              "CON_REDOND FROM NMCONCEPTOS" +
              condition + " ORDER BY CON_CODIGO");
    // Without the concepts nobody could be paid: a run that cannot read them does not start.
    if (!rows || rows->columns().empty()) {
        if (rows) rows->End(true);
        return false;
    }
    for (const Value& r : rows->rows()) {
        const Array row = arrayOf(r);
        const Text code = upperTrim(row.at1(1));
        showProgress("Compilando: "_t + code);
        vx::cCodCon.setValue(Value(code));
        const Text formula = textOf(call("STRSQLOFF", {Value(textOf(row.at1(3)).trimmed())}));
        if (!code.startsWith("F")) addWatch(watch, "Result"_t, "C_"_t + code);
        noteUses(uses, formula.upper());

        const bool debug = flagOn(row.at1(7));
        const Value compiled = compileFormula(*this, code, formula, debug, modules, company);
        concepts.append(conceptRow(row, code, compiled, debug));
    }
    rows->End(true);
    aConceptos = Value(concepts);
    aVar_Depu = Value(watch);

    hook("NMWHERECON", {Value(static_cast<Object*>(this))});
    aConceptosA = Value(arrayOf(vx::aConceptosA.value()));
    aConceptosB = Value(arrayOf(vx::aConceptosB.value()));
    aConceptosC = Value(arrayOf(vx::aConceptosC.value()));
    aConceptosD = Value(arrayOf(vx::aConceptosD.value()));
    cFields = Value(uses.fields.substr(1));
    aLink = Value(workerLinks(uses.linked));
    return true;
}

} // namespace payroll
