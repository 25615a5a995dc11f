// TNOMINA's creation and end, its small readers, the process report, the members added by
// message and the messages handed to the script "NOMINA"; and the steps the engine's files share.
#include "core/call_stack.h"
#include "core/open_members.h"
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "payroll/engine_calls.h"
#include "payroll/settings.h"
#include "platform/xbase/setting.h"
#include "script/runner.h"
#include "script/script.h"

#include <string>

namespace payroll {

using namespace xb;

// ---- Shared steps ----

void publish(std::string_view name, const Value& value) {
    runtime().declarePublic(runtime().symbol(name))->value = value;
}

Value variableValue(std::string_view name) {
    Symbol* s = runtime().findSymbol(name);
    Cell* cell = s ? runtime().variable(s) : nullptr;
    return cell ? cell->value : Value();
}

void releaseVariable(std::string_view name) {
    Symbol* s = runtime().findSymbol(name);
    if (s && runtime().variable(s)) runtime().releaseVariable(s);
}

Value hook(std::string_view name, std::vector<Value> args) {
    return script::runInstallationScript(Text(name), std::move(args));
}

void addWatch(Array& watch, const Text& kind, const Text& name) {
    for (const Value& w : watch)
        if (w.isArray() && w.array().size() >= 2 && textOf(w.array()[0]) == kind &&
            textOf(w.array()[1]) == name)
            return;
    watch.append(Value(Array{Value(kind), Value(name)}));
}

Ref<data::TTable> query(const Text& sql, bool fill) {
    Value opened = call("OPENTABLE", {Value(sql), Value(fill)});
    return Ref<data::TTable>(tableIn(opened));
}

bool answers(const Value& object, const char* message) {
    Object* o = object.object();
    return o && o->klass() && o->klass()->find(runtime().symbol(message));
}

void endCursor(const Value& cursor) {
    if (answers(cursor, "End")) send(cursor, "End");
}

std::vector<std::pair<Text, Value>> currentColumns(data::TTable& table) {
    std::vector<std::pair<Text, Value>> out;
    for (const Value& b : table.buffers()) {
        if (!b.isArray()) continue;
        const Array buf = b.array();
        const Text name = textOf(buf.at1(data::bufName)).trimmed().upper();
        if (name.empty()) continue;
        out.emplace_back(name, table.RecCount() > 0 ? buf.at1(data::bufValue) : buf.at1(data::bufEmpty));
    }
    return out;
}

Text whereOf(const char* op, const Value& value) {
    return textOf(call("GETWHERE", {Value(Text(op)), value}));
}

Text codeOf(const Value& v) {
    const Value& d = v.deref();
    if (d.isNumber()) return Text(std::to_string(d.integer()));
    return textOf(d).trimmed().upper();
}

bool emptyValue(const Value& v) {
    return isTrue(call("EMPTY", {v}));
}

bool holdsCode(const Array& list, const Text& code) {
    for (const Value& v : list)
        if (codeOf(v) == code) return true;
    return false;
}

void TNomina::logLine(const Text& text) {
    if (oMemo.value().isObject()) send(oMemo.value(), "Append", {Value(text + crlf)});
}

void TNomina::showProgress(const Text& text) {
    if (oSayTrab.value().isObject()) send(oSayTrab.value(), "SetText", {Value(text)});
}

namespace {

// The declared length of a column in the field dictionary; 0 when it has no row.
long long declaredLength(const char* table, const char* column) {
    const Value config = data::openDataSource(data::dictionaryDataSource());
    if (!config.isObject()) return 0;
    auto read = data::namedRowsOf(
        config, "SELECT CAM_LEN FROM VXCAMPOS WHERE CAM_TABLE=" + core::sqlLiteral(Value(Text(table))) +
                    " AND CAM_NAME=" + core::sqlLiteral(Value(Text(column))));
    if (!read || read->rows.empty() || !read->rows[0].isArray()) return 0;
    const Value length = read->rows[0].array().at1(1);
    if (length.isNumber()) return length.integer();
    return static_cast<long long>(std::atof(textOf(length).trimmed().str().c_str()));
}

long long widthFrom(Setting<Value>& setting, const char* table, const char* column) {
    const Value kept = setting.value();
    long long width = kept.isNumber() && kept.integer() > 0 ? kept.integer() : declaredLength(table, column);
    setting.setValue(Value(width));
    return width;
}

// The branch and currency current when the engine was first built in this run of the program.
struct FirstDefaults {
    bool taken = false;
    Value branch, currency;
};

Date lastDayOfMonth(Date d) {
    if (d.empty()) return d;
    int y = 0, m = 0, day = 0;
    d.toYmd(y, m, day);
    const int nextYear = m == 12 ? y + 1 : y, nextMonth = m == 12 ? 1 : m + 1;
    return Date{Date::fromYmd(nextYear, nextMonth, 1).julian - 1};
}

script::TScript* scriptIn(const Value& v) {
    return v.isObject() ? dynamic_cast<script::TScript*>(v.object()) : nullptr;
}

} // namespace

// ---- Building ----

Value TNomina::New(const Value&, const Value& varName) {
    const Text name =
        varName.isText() && !varName.text().trimmed().empty() ? varName.text().trimmed() : Text("oNm");
    nLenRec = Value(declaredLength("NMRECIBOS", "REC_NUMERO"));

    // Defaults first: the script NOMINA, run below with the engine, may set any of them.
    cTipoNom = Value("S"_t);
    cOtraNom = Value("  "_t);
    cCalendar = Value(Text());
    cTable = Value("NMHISTORICO"_t);
    cNomina = Value(Text());
    cFchNumero = Value(Text());
    cScript = Value("NOMINA"_t);
    cError = Value(Text());
    cTitle = Value(Text());
    cRecibo = Value(Text());
    cSql = Value(Text());
    cWhereTrabj = Value(Text());
    cInnerTrabj = Value(Text());
    for (Field<Value>* range : {&cGrupoIni, &cGrupoFin, &cDepIni, &cDepFin})
        *range = Value(Text());
    FirstDefaults& first = runtimeState<FirstDefaults>();
    if (!first.taken) {
        first = FirstDefaults{true, vx::cSucursal.value(), vx::cMoneda.value()};
    }
    // A branch that the installation never set is the empty one, as the receipts are written.
    cCodSuc = first.branch.isText() ? first.branch : Value(Text());
    cCodMon = first.currency;
    cModelRpt = Value(textOf(vx::cPathCrp.value()) + "PRENOMINA.RPT");

    dDesde = Value(Date::fromYmd(2003, 7, 1));
    dHasta = Value(Date::fromYmd(2003, 7, 7));
    dDesdeAnt = vx::dDesdeAnt.value();
    dHastaAnt = vx::dHastaAnt.value();
    dFchRepIni = Value(Date{});
    dFchRepFin = Value(Date{});

    for (Field<Value>* flag :
         {&lActualiza, &lPrenomina, &lReversar, &lValidar, &lCompilado, &lModhrb, &lLoad, &lDebug, &lCancelar,
          &lArray, &lEnd, &lTodos, &lVariacion, &lSysError, &lHistorico, &lTablaLiq, &lSaveRec, &lRecalcular})
        *flag = Value(false);
    for (Field<Value>* flag : {&lPrint, &lCrystal, &lMsgAlert, &lOptimiza, &lMsgError, &lDeleteRec})
        *flag = Value(true);

    for (Field<Value>* list :
         {&aConceptos,  &aConceptosErr, &aListCon,    &aClearCon,   &aConstantes, &aJornadas,
          &aHoras,      &aClasifica,    &aListVar,    &aPrenomina,  &aTodos,      &aErrors,
          &aConceptosA, &aConceptosB,   &aConceptosC, &aConceptosD, &aLink,       &aRecAus,
          &aRecibos,    &aTracerFunc,   &aCodTra,     &aTrabajador, &aVariac,     &aUpDateRecibo,
          &aVarCon,     &aVar_Trab,     &aTabVac,     &aTabLiq,     &aVar_Depu})
        *list = Value(Array{});

    for (Field<Value>* counter :
         {&nProcess, &nTime1,     &nTime2,     &nAsigna,    &nDeduccion, &nNumObs,    &nSinSalario,
          &nRecibos, &nPromedioA, &nPromedioB, &nPromedioC, &nPromedioD, &nConceptos, &nHoras,
          &nBaseA,   &nBaseB,     &nBaseC,     &nBaseD,     &nDias,      &nLunAm,     &nLunPm,
          &nLunes,   &nMarAm,     &nMarPm,     &nMartes,    &nMieAm,     &nMiePm,     &nMiercoles,
          &nJueAm,   &nJuePm,     &nJueves,    &nVieAm,     &nViePm,     &nViernes,   &nSabAm,
          &nSabPm,   &nSabado,    &nDomAm,     &nDomPm,     &nDomingo,   &nSemana})
        *counter = Value(0);
    nDivisa = Value(1);

    nLenTra = Value(widthFrom(vx::nLenTra, "NMTRABAJADOR", "CODIGO"));
    nLenGru = Value(widthFrom(vx::nLenGru, "NMGRUPO", "GTR_CODIGO"));
    const std::size_t width = static_cast<std::size_t>(std::max<long long>(0, nLenTra.value().integer()));
    cCodigoIni = Value(Text(width, ' '));
    cCodigoFin = Value(Text(width, ' '));

    Array watch;
    for (const char* v : {"VARIAC", "NFACTOR1", "NFACTOR2", "NFACTOR3", "NFACTOR4", "ISR_ASIG", "ASIGNA",
                          "DEDUCC", "VAROBSERV", "VARMEMO", "FCHDESDE", "FCHINICIO", "FCHCIERRE", "FCHHASTA",
                          "FECHASIS", "TIP_NOM", "OTRA_NOM"})
        watch.append(Value(Array{Value("Priva"_t), Value(Text(v))}));
    aVar_Depu = Value(watch);

    Value self(static_cast<Object*>(this));
    publish(name.view(), self);
    publish("oNm", self);
    publish("FCHINICIO", vx::dFchInicio.value());
    publish("FCHFIN", vx::dFchCierre.value());
    publish("FECHAINI", vx::dFchIni.value());
    publish("FECHAFIN", vx::dFchFin.value());
    publish("FECHASIS", core::dFecha.value().isDate() ? core::dFecha.value() : call("DATE"));
    publish("LIQCAUSA", Value(Text()));
    publish("CRLF", Value(crlf));

    vx::oNm.setValue(self);
    if (script::installationScriptFound("NOMINA")) {
        hook("NOMINA", {self});
        const Value found = call("GETSCRIPT", {Value("NOMINA"_t)});
        // GETSCRIPT answers the running script when NOMINA is not cached: keep only NOMINA.
        if (script::TScript* s = scriptIn(found); s && s->cProgram().trimmed().upper() == "NOMINA")
            oScript = found;
    }
    call("HRBLOAD", {Value("VXNOMINA.HRB"_t)});

    vx::oNomina.setValue(self);
    return self;
}

Value TNomina::Inspect() {
    return hook("INSPECT", {Value(static_cast<Object*>(this))});
}

void TNomina::Set(const Value& name, const Value& value) {
    if (Symbol* member = core::memberName(name)) setOrAdd(member, value);
}

Value TNomina::HASTAN() {
    const Value to = dHasta();
    return to.isDate() ? Value(lastDayOfMonth(to.date())) : to;
}

Value TNomina::GetRepProc() {
    auto number = [](const Value& v) { return Text(std::to_string(static_cast<long long>(numberOf(v)))); };
    const bool groups = !emptyValue(cGrupoIni()) || !emptyValue(cGrupoFin());
    Text text = "Grupo: " + (groups ? core::sqlLiteral(cGrupoIni()) + " - " + core::sqlLiteral(cGrupoFin())
                                    : Text("Ninguno "));
    text += crlf + "Recibos Existentes: " + number(nRecibos()) + crlf;
    text += "Tipo Nómina : "_t + textOf(cTipoNom()) + crlf;
    text += "otra Nómina : "_t + textOf(cOtraNom()) + crlf;
    text += "Sin Salario : " + number(nSinSalario()) + crlf;
    if (data::TTable* workers = tableIn(oLee()))
        text += "Trabajadores: " + Text(std::to_string(workers->RecCount())) + crlf;
    text += "Conceptos   : " + Text(std::to_string(arrayOf(aConceptos()).size()));
    for (const Value& e : arrayOf(aConceptosErr())) {
        const Array row = arrayOf(e);
        text += crlf + "Concepto:" + textOf(row.at1(1)) + " " + textOf(row.at1(2));
    }
    return Value(text);
}

void TNomina::End() {
    Ref<Object> hold(this);
    for (const Value& c : arrayOf(aConceptos())) {
        const Array row = arrayOf(c);
        if (script::TScript* s = scriptIn(row.at1(2))) s->End();
    }
    for (const Value& l : arrayOf(aLink())) {
        const Text cursor = "O" + textOf(arrayOf(l).at1(1)).trimmed().upper();
        endCursor(variableValue(cursor.view()));
        releaseVariable(cursor.view());
    }
    for (const char* cursor : {"oNMTABVAC", "oNMTABLIQ"}) {
        endCursor(variableValue(cursor));
        if (runtime().findSymbol(cursor) && runtime().variable(runtime().symbol(cursor)))
            runtime().variable(runtime().symbol(cursor))->value = Value();
    }
    for (Field<Value>* cursor : {&oLee, &oTrabajador, &oTable, &oTableObs}) {
        endCursor(cursor->value());
        *cursor = Value();
    }
    aClearCon = Value(Array{});
}

Value TNomina::otherMessage(Symbol* message, Args args) {
    const Text name = message->name.trimmed();
    if (name.startsWith("_")) return core::assignOnMessage(*this, message, args);
    const Text program = textOf(cScript()).trimmed();
    script::TScript* s = scriptIn(oScript());
    if (!s || !s->IsFunction(name)) {
        call("MENSAJEERR", {Value("Requiere Compilar "_t + program + crlf + "Funcion " + name),
                            Value(core::callStackText())});
        return Value();
    }
    Ref<Object> hold(s);
    s->lNoError = !isTrue(lMsgError(), true);
    std::vector<Value> run{Value(name)};
    for (std::size_t i = 0; i < args.count() && i < 11; ++i)
        run.push_back(args.raw(i));
    Value result = script::TScript::Run(*s, Args(run));
    if (!s->cError().empty() && isTrue(lMsgError(), true))
        call("MENSAJEERR", {Value(s->cError()), Value("Programa: "_t + program + crlf + "Function: " + name +
                                                      crlf + core::callStackText())});
    return result;
}

} // namespace payroll
