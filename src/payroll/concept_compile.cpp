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

} // namespace

bool TNomina::Compila() {
    Ref<Object> hold(this);
    // Whether the concepts have their rounding column: the installation's script answers, else
    // the table's structure tells.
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

    aConceptosErr = Value(Array{});
    // Links: {table, column of that table, worker column}.
    std::vector<std::array<Text, 3>> links;
    if (Ref<data::TTable> rows = query("SELECT LNK_TABLES,LNK_FIELDS,LNK_FIELDD FROM VXLINK WHERE "
                                       "(LNK_TABLED='NMTRABAJADOR' AND LNK_REFERE='') OR "
                                       "(LNK_TABLES='NMTABLIQ' OR LNK_TABLES='NMTABVAC')")) {
        for (const Value& r : rows->rows()) {
            const Array row = arrayOf(r);
            links.push_back({upperTrim(row.at1(1)), upperTrim(row.at1(2)), upperTrim(row.at1(3))});
        }
        rows->End(true);
    }
    std::vector<Text> workerColumns;
    if (Ref<data::TTable> shape = query("SELECT * FROM NMTRABAJADOR WHERE 1=0")) {
        for (const auto& column : currentColumns(*shape))
            workerColumns.push_back(column.first);
        shape->End(true);
    }

    static const char* const typeColumns[] = {"CON_SEMANA", "CON_QUINCE", "CON_MENSUA", "CON_OTRA",
                                              "CON_CATORC"};
    const Text type = textOf(cTipoNom()).trimmed().upper();
    const std::size_t at = type.size() == 1 ? Text("SQMOC").find(type.view()) : Text::npos;
    if (at == Text::npos) {
        call("MENSAJEERR", {Value("Necesario definir el Tipo de Nómina"_t),
                            Value("Valor de ::cTipoNom "_t + textOf(cTipoNom()))});
        return false;
    }

    Text condition = " WHERE "_t + typeColumns[at] + "=1 AND CON_ACTIVO=1";
    if (!arrayOf(aListCon()).empty()) {
        Text list;
        for (const Value& code : arrayOf(aListCon()))
            list += (list.empty() ? "" : " OR ") + "CON_CODIGO"_t + whereOf("=", code);
        condition += " AND (" + list + ")";
    }
    for (Field<Value>* averages : {&aConceptosA, &aConceptosB, &aConceptosC, &aConceptosD})
        *averages = Value(Array{});
    Text fields;
    for (const char* c : baseColumns)
        fields += ","_t + c;
    if (isTrue(lActualiza())) fields += ",FORMA_PAG";

    const bool modules = isTrue(lModhrb());
    const Text company = textOf(vx::cCodEmp.value()).trimmed();
    Array concepts, linked, watch = arrayOf(aVar_Depu());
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
        const Text upperFormula = formula.upper();
        if (!code.startsWith("F")) addWatch(watch, "Result"_t, "C_"_t + code);

        for (auto c = workerColumns.begin(); c != workerColumns.end();) {
            if (upperFormula.find(c->view()) != Text::npos) {
                if (!listed(fields, *c)) fields += "," + *c;
                c = workerColumns.erase(c);
            } else {
                ++c;
            }
        }
        for (auto l = links.begin(); l != links.end();) {
            if (upperFormula.find(("O" + (*l)[0] + ":").view()) != Text::npos) {
                linked.append(Value(Array{Value((*l)[0]), Value((*l)[1]), Value((*l)[2])}));
                if (!listed(fields, (*l)[2])) fields += "," + (*l)[2];
                l = links.erase(l);
            } else {
                ++l;
            }
        }

        const bool debug = flagOn(row.at1(7));
        Value compiled;
        if (!modules || debug) {
            Ref<script::TScript> s = script::newScript(code);
            s->lPreprocess = false;
            if (!s->Compile(formula, false)) {
                const Text error = s->GetError().empty() ? s->cError() : s->GetError();
                core::upcall::messageBox("MSGSTOP", error + crlf + "Concepto: " + code,
                                         "Error Compilación"_t);
                Array errors = arrayOf(aConceptosErr());
                errors.append(Value(Array{Value(code), Value(error)}));
                aConceptosErr = Value(errors);
            }
            compiled = Value(s);
        } else {
            const Text function = code + "_" + company;
            compiled = Value(Block::native([function](Args) { return call(function.view()); },
                                           "{|| " + function + "() }"));
            call("HRBLOAD", {Value("C_"_t + code + "_" + company + ".HRB")});
            send(Value(settingsObject()), "_lHrbLoad" + company.str(), {Value(true)});
        }
        const Text question = textOf(row.at1(5));
        concepts.append(
            Value(Array{Value(code), compiled, Value("C_"_t + code), Value(Array{}), row.at1(2), row.at1(4),
                        row.at1(5), Value(flagOn(row.at1(6))), Value(0), Value(Text(60, ' ')),
                        Value(!question.trimmed().empty()), Value(debug), Value(flagOn(row.at1(8)))}));
    }
    rows->End(true);
    aConceptos = Value(concepts);
    aVar_Depu = Value(watch);

    hook("NMWHERECON", {Value(static_cast<Object*>(this))});
    aConceptosA = Value(arrayOf(vx::aConceptosA.value()));
    aConceptosB = Value(arrayOf(vx::aConceptosB.value()));
    aConceptosC = Value(arrayOf(vx::aConceptosC.value()));
    aConceptosD = Value(arrayOf(vx::aConceptosD.value()));
    cFields = Value(fields.substr(1));
    Array kept;
    for (const Value& l : linked) {
        const Text table = textOf(arrayOf(l).at1(1));
        if (!(table == "NMTABVAC") && !(table == "NMTABLIQ")) kept.append(l);
    }
    aLink = Value(kept);
    return true;
}

} // namespace payroll
