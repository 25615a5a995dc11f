// The current worker: the row read and its columns published, the linked tables opened for it,
// its variations of the period, and the concept variables set back to zero before its concepts.
#include "core/upcalls.h"
#include "payroll/engine_calls.h"
#include "payroll/formula_context.h"

#include <algorithm>

namespace payroll {

using namespace xb;

void TNomina::LoadTrabajador() {
    data::TTable* workers = tableIn(oLee());
    if (!workers || workers->Eof()) return;
    const Value code = workers->FieldGet(Value("CODIGO"_t));
    const Text fields = textOf(cFields()).trimmed();
    Ref<data::TTable> row = query("SELECT "_t + (fields.empty() ? Text("*") : fields) +
                                  " FROM NMTRABAJADOR WHERE CODIGO" + whereOf("=", code) + " LIMIT 1");
    if (!row) return;
    for (const auto& [name, value] : currentColumns(*row))
        publish(name.view(), value);
    endCursor(oTrabajador());
    oTrabajador = Value(row);
    publish("oTrabajador", Value(row));
}

void TNomina::Link() {
    for (const Value& l : arrayOf(aLink())) {
        const Array link = arrayOf(l);
        const Text table = textOf(link.at1(1)).trimmed().upper();
        const Text cursor = "O" + table;
        endCursor(variableValue(cursor.view()));
        const Value key = variableValue(textOf(link.at1(3)).trimmed().upper().view());
        Ref<data::TTable> rows =
            query("SELECT * FROM "_t + table + " WHERE " + textOf(link.at1(2)).trimmed() + whereOf("=", key));
        publish(cursor.view(), Value(rows));
    }
}

// The formula library's CARGAVARIAC reloads the worker's variations; without it the engine reads
// them itself, with the same query.
Value TNomina::CargaVariac() {
    if (core::upcall::defined("CARGAVARIAC")) return call("CARGAVARIAC");
    loadVariations();
    return aVariac();
}

void TNomina::loadVariations() {
    Array variations;
    // The current worker: the run's, else the row a script gave the formulas.
    data::TTable* workers = tableIn(oLee());
    Text code = workers && !workers->Eof() ? textOf(workers->FieldGet(Value("CODIGO"_t))).trimmed() : Text();
    if (code.empty()) code = formula::workerCode();
    const Text sql = "SELECT VAR_CODCON,VAR_CANTID,VAR_OBSERV,VAR_AJUSTE FROM NMVARIAC WHERE VAR_CODTRA" +
                     whereOf("=", Value(code)) + " AND VAR_DESDE" + whereOf("=", dDesde()) +
                     " AND VAR_HASTA" + whereOf("=", dHasta()) + " AND VAR_TIPNOM" +
                     whereOf("=", Value(formula::variationType(cTipoNom()))) + " AND VAR_OTRNOM" +
                     whereOf("=", Value(formula::variationOther(cTipoNom(), cOtraNom())));
    if (Ref<data::TTable> rows = query(sql)) {
        for (const Value& r : rows->rows()) {
            const Array row = arrayOf(r);
            variations.append(Value(Array{Value(upperTrim(row.at1(1))), row.at1(2),
                                          Value(textOf(row.at1(3)).trimmedRight()), row.at1(4)}));
        }
        rows->End(true);
    }
    aVariac = Value(variations);
}

// Every concept's variables (its code and "C_" + code) and every class total ("C_A", "C_D" ...)
// start each worker at zero: none may carry the last worker's figures into this one's formulas.
void TNomina::zeroConceptVariables() {
    for (const Value& b : arrayOf(aClearCon()))
        if (b.isBlock()) b.block()();
    std::vector<Text> letters;
    auto zero = [&](const Text& code) {
        if (code.empty()) return;
        publish(code.view(), Value(0));
        publish(("C_"_t + code).view(), Value(0));
        const Text letter = code.substr(0, 1);
        if (std::find(letters.begin(), letters.end(), letter) == letters.end()) letters.push_back(letter);
    };
    for (const Value& code : arrayOf(aListVar()))
        zero(codeOf(code));
    for (const Value& c : arrayOf(aConceptos())) {
        const Text code = codeOf(arrayOf(c).at1(1));
        if (!code.startsWith("F")) zero(code);
    }
    for (const Text& letter : letters)
        publish(("C_"_t + letter).view(), Value(0));
}

} // namespace payroll
