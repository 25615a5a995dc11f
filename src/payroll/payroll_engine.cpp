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

// A name without a symbol and a symbol without a variable both read as NIL, so End can ask for a
// cursor that was not opened.
Value variableValue(std::string_view name) {
    Symbol* s = runtime().findSymbol(name);
    Cell* cell = s ? runtime().variable(s) : nullptr;
    return cell ? cell->value : Value();
}

// Does nothing when the name has no variable, so releasing the same cursor twice is harmless.
void releaseVariable(std::string_view name) {
    Symbol* s = runtime().findSymbol(name);
    if (s && runtime().variable(s)) runtime().releaseVariable(s);
}

Value hook(std::string_view name, std::vector<Value> args) {
    return script::runInstallationScript(Text(name), std::move(args));
}

// Adds the pair to the caller's own list unless an entry with the same kind and name is there. The
// comparison is exact, case included, and entries that are not arrays of at least two elements are
// passed over.
void addWatch(Array& watch, const Text& kind, const Text& name) {
    for (const Value& w : watch)
        if (w.isArray() && w.array().size() >= 2 && textOf(w.array()[0]) == kind &&
            textOf(w.array()[1]) == name)
            return;
    watch.append(Value(Array{Value(kind), Value(name)}));
}

// The Ref holds the table itself, because the Value that OPENTABLE answered ends with this
// function. A result that is no table comes back as an empty Ref.
Ref<data::TTable> query(const Text& sql, bool fill) {
    Value opened = call("OPENTABLE", {Value(sql), Value(fill)});
    return Ref<data::TTable>(tableIn(opened));
}

// Looks the message up in the object's class without sending it. NIL, plain values and objects
// without a class answer false, which lets endCursor take whatever a variable or field holds.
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
        // With no rows there is no current value to read, so the buffer's empty value is taken and
        // the caller still gets every named column.
        out.emplace_back(name, table.RecCount() > 0 ? buf.at1(data::bufValue) : buf.at1(data::bufEmpty));
    }
    return out;
}

Text whereOf(const char* op, const Value& value) {
    return textOf(call("GETWHERE", {Value(Text(op)), value}));
}

// Brings codes to one form before they are compared: the number 12 and the text " 12 " both give
// "12", and "a1" gives "A1". Leading zeros stay, so "012" differs from 12.
Text codeOf(const Value& v) {
    const Value& d = v.deref();
    if (d.isNumber()) return Text(std::to_string(d.integer()));
    return textOf(d).trimmed().upper();
}

bool emptyValue(const Value& v) {
    return isTrue(call("EMPTY", {v}));
}

// Only the list's side is normalised here. The caller must pass a code already in codeOf's form:
// "a1" is not found even when the list holds "a1", since that entry is compared as "A1".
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
    // Zero also covers a dictionary that does not open or a query that fails, so callers cannot
    // tell these from a column without a row.
    if (!config.isObject()) return 0;
    auto read = data::namedRowsOf(
        config, "SELECT CAM_LEN FROM VXCAMPOS WHERE CAM_TABLE=" + core::sqlLiteral(Value(Text(table))) +
                    " AND CAM_NAME=" + core::sqlLiteral(Value(Text(column))));
    if (!read || read->rows.empty() || !read->rows[0].isArray()) return 0;
    const Value length = read->rows[0].array().at1(1);
    if (length.isNumber()) return length.integer();
    // A length that arrives as text is read as a decimal and cut to a whole number: "10.00" gives
    // 10, and text without digits gives 0.
    return static_cast<long long>(std::atof(textOf(length).trimmed().str().c_str()));
}

// A positive width already in the setting wins; otherwise the dictionary is read and its answer
// kept for the next engine. A stored 0 does not count as known, so the dictionary is asked again
// next time.
long long widthFrom(Setting<Value>& setting, const char* table, const char* column) {
    const Value kept = setting.value();
    long long width = kept.isNumber() && kept.integer() > 0 ? kept.integer() : declaredLength(table, column);
    setting.setValue(Value(width));
    return width;
}

// The branch and currency current when the engine was first built in this run of the program.
struct FirstDefaults {
    // A flag of its own is needed because NIL is a possible branch or currency and could not show
    // whether the values were taken.
    bool taken = false;
    Value branch, currency;
};

// Steps back one day from the first of the next month, which settles leap years: 10 February 2024
// goes to 1 March, then to 29 February. December moves to 1 January of the next year. An empty
// date is returned as it came.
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

// Defaults first: the script NOMINA, run with the engine, may set any of them. The branch and
// currency are those of the first engine made.
void textDefaults(TNomina& nm) {
    nm.cTipoNom = Value("S"_t);
    nm.cOtraNom = Value("  "_t);
    nm.cCalendar = Value(Text());
    nm.cTable = Value("NMHISTORICO"_t);
    nm.cNomina = Value(Text());
    nm.cFchNumero = Value(Text());
    nm.cScript = Value("NOMINA"_t);
    nm.cError = Value(Text());
    nm.cTitle = Value(Text());
    nm.cRecibo = Value(Text());
    nm.cSql = Value(Text());
    nm.cWhereTrabj = Value(Text());
    nm.cInnerTrabj = Value(Text());
    for (Field<Value>* range : {&nm.cGrupoIni, &nm.cGrupoFin, &nm.cDepIni, &nm.cDepFin})
        *range = Value(Text());
    // The state lives with the runtime, not the engine: changing vx::cSucursal or vx::cMoneda
    // after the first New does not alter the defaults of later engines.
    FirstDefaults& first = runtimeState<FirstDefaults>();
    if (!first.taken) {
        first = FirstDefaults{true, vx::cSucursal.value(), vx::cMoneda.value()};
    }
    // A branch that the installation never set is the empty one, as the receipts are written.
    nm.cCodSuc = first.branch.isText() ? first.branch : Value(Text());
    nm.cCodMon = first.currency;
    // The folder and file name are joined as they are, so the path setting must bring its own
    // final separator.
    nm.cModelRpt = Value(textOf(vx::cPathCrp.value()) + "PRENOMINA.RPT");
}

void dateDefaults(TNomina& nm) {
    // The period starts as a fixed week, 1 to 7 July 2003, so both members hold dates until a
    // caller or the script NOMINA assigns the real ones.
    nm.dDesde = Value(Date::fromYmd(2003, 7, 1));
    nm.dHasta = Value(Date::fromYmd(2003, 7, 7));
    nm.dDesdeAnt = vx::dDesdeAnt.value();
    nm.dHastaAnt = vx::dHastaAnt.value();
    nm.dFchRepIni = Value(Date{});
    nm.dFchRepFin = Value(Date{});
}

// Flags, lists and counters start false (a few true), empty and zero.
void clearedDefaults(TNomina& nm) {
    // lActualiza false keeps GRABARSUELDO and GRABARCAM from writing until an update is asked for.
    // lSaveRec false makes GRABARCAM call SaveRecibo before it stores a previous value under the
    // receipt's number.
    for (Field<Value>* flag :
         {&nm.lActualiza, &nm.lPrenomina, &nm.lReversar, &nm.lValidar, &nm.lCompilado, &nm.lModhrb, &nm.lLoad,
          &nm.lDebug, &nm.lCancelar, &nm.lArray, &nm.lEnd, &nm.lTodos, &nm.lVariacion, &nm.lSysError,
          &nm.lHistorico, &nm.lTablaLiq, &nm.lSaveRec, &nm.lRecalcular})
        *flag = Value(false);
    for (Field<Value>* flag :
         {&nm.lPrint, &nm.lCrystal, &nm.lMsgAlert, &nm.lOptimiza, &nm.lMsgError, &nm.lDeleteRec})
        *flag = Value(true);

    // Each member gets a new array inside the loop. Sharing one would make an append to one list
    // show in all the others.
    for (Field<Value>* list :
         {&nm.aConceptos,  &nm.aConceptosErr, &nm.aListCon,    &nm.aClearCon,     &nm.aConstantes,
          &nm.aJornadas,   &nm.aHoras,        &nm.aClasifica,  &nm.aListVar,      &nm.aPrenomina,
          &nm.aTodos,      &nm.aErrors,       &nm.aConceptosA, &nm.aConceptosB,   &nm.aConceptosC,
          &nm.aConceptosD, &nm.aLink,         &nm.aRecAus,     &nm.aRecibos,      &nm.aTracerFunc,
          &nm.aCodTra,     &nm.aTrabajador,   &nm.aVariac,     &nm.aUpDateRecibo, &nm.aVarCon,
          &nm.aVar_Trab,   &nm.aTabVac,       &nm.aTabLiq,     &nm.aVar_Depu})
        *list = Value(Array{});

    for (Field<Value>* counter :
         {&nm.nProcess,    &nm.nTime1,   &nm.nTime2,     &nm.nAsigna,    &nm.nDeduccion, &nm.nNumObs,
          &nm.nSinSalario, &nm.nRecibos, &nm.nPromedioA, &nm.nPromedioB, &nm.nPromedioC, &nm.nPromedioD,
          &nm.nConceptos,  &nm.nHoras,   &nm.nBaseA,     &nm.nBaseB,     &nm.nBaseC,     &nm.nBaseD,
          &nm.nDias,       &nm.nLunAm,   &nm.nLunPm,     &nm.nLunes,     &nm.nMarAm,     &nm.nMarPm,
          &nm.nMartes,     &nm.nMieAm,   &nm.nMiePm,     &nm.nMiercoles, &nm.nJueAm,     &nm.nJuePm,
          &nm.nJueves,     &nm.nVieAm,   &nm.nViePm,     &nm.nViernes,   &nm.nSabAm,     &nm.nSabPm,
          &nm.nSabado,     &nm.nDomAm,   &nm.nDomPm,     &nm.nDomingo,   &nm.nSemana})
        *counter = Value(0);
    nm.nDivisa = Value(1);
}

// The workers' and groups' code widths, and the code range as wide as a worker's code.
void codeWidths(TNomina& nm) {
    nm.nLenTra = Value(widthFrom(vx::nLenTra, "NMTRABAJADOR", "CODIGO"));
    nm.nLenGru = Value(widthFrom(vx::nLenGru, "NMGRUPO", "GTR_CODIGO"));
    // The floor of 0 matters because a negative length turned into size_t would ask for an
    // enormous text. A width of 10 makes both range codes ten blanks.
    const std::size_t width = static_cast<std::size_t>(std::max<long long>(0, nm.nLenTra.value().integer()));
    nm.cCodigoIni = Value(Text(width, ' '));
    nm.cCodigoFin = Value(Text(width, ' '));
}

// The variables the step debugger watches from the start.
Array watchedVariables() {
    // Entries have the kind and name shape that addWatch compares, so adding "Priva" and "VARIAC"
    // again through it leaves the list unchanged.
    Array watch;
    for (const char* v : {"VARIAC", "NFACTOR1", "NFACTOR2", "NFACTOR3", "NFACTOR4", "ISR_ASIG", "ASIGNA",
                          "DEDUCC", "VAROBSERV", "VARMEMO", "FCHDESDE", "FCHINICIO", "FCHCIERRE", "FCHHASTA",
                          "FECHASIS", "TIP_NOM", "OTRA_NOM"})
        watch.append(Value(Array{Value("Priva"_t), Value(Text(v))}));
    return watch;
}

// The engine under its name and oNm, with the period's dates, the system date and CRLF.
void publishEngine(const Text& name, const Value& self) {
    publish(name.view(), self);
    publish("oNm", self);
    publish("FCHINICIO", vx::dFchInicio.value());
    publish("FCHFIN", vx::dFchCierre.value());
    publish("FECHAINI", vx::dFchIni.value());
    publish("FECHAFIN", vx::dFchFin.value());
    // The program's working date is preferred; the DATE function is called only when that setting
    // holds no date.
    publish("FECHASIS", core::dFecha.value().isDate() ? core::dFecha.value() : call("DATE"));
    publish("LIQCAUSA", Value(Text()));
    publish("CRLF", Value(crlf));
}

} // namespace

// ---- Building ----

Value TNomina::New(const Value&, const Value& varName) {
    // A name that is not text, or is blank, falls back to oNm. publishEngine then sets that same
    // variable twice, with the same engine.
    const Text name =
        varName.isText() && !varName.text().trimmed().empty() ? varName.text().trimmed() : Text("oNm");
    nLenRec = Value(declaredLength("NMRECIBOS", "REC_NUMERO"));
    textDefaults(*this);
    dateDefaults(*this);
    clearedDefaults(*this);
    codeWidths(*this);
    // Must follow clearedDefaults, which empties aVar_Depu along with the other lists.
    aVar_Depu = Value(watchedVariables());

    Value self(static_cast<Object*>(this));
    // The engine is published before the script NOMINA runs, so the script can reach it by name as
    // well as through its argument.
    publishEngine(name, self);
    vx::oNm.setValue(self);
    if (script::installationScriptFound("NOMINA")) {
        // Every default is in place by now; one assigned after this call would overwrite what the
        // script chose.
        hook("NOMINA", {self});
        const Value found = call("GETSCRIPT", {Value("NOMINA"_t)});
        // GETSCRIPT answers the running script when NOMINA is not cached: keep only NOMINA.
        if (script::TScript* s = scriptIn(found); s && s->cProgram().trimmed().upper() == "NOMINA")
            oScript = found;
    }
    call("HRBLOAD", {Value("VXNOMINA.HRB"_t)});

    // Set last: while NOMINA and HRBLOAD run, New has not yet put this engine in vx::oNomina,
    // though vx::oNm already holds it.
    vx::oNomina.setValue(self);
    return self;
}

Value TNomina::Inspect() {
    return hook("INSPECT", {Value(static_cast<Object*>(this))});
}

// A name that gives no member symbol is ignored; a member the engine lacks is added rather than
// refused.
void TNomina::Set(const Value& name, const Value& value) {
    if (Symbol* member = core::memberName(name)) setOrAdd(member, value);
}

// Answers the last day of dHasta's month and leaves dHasta itself alone: 7 July 2003 gives 31 July
// 2003. A value that is no date is handed back unchanged.
Value TNomina::HASTAN() {
    const Value to = dHasta();
    return to.isDate() ? Value(lastDayOfMonth(to.date())) : to;
}

Value TNomina::GetRepProc() {
    auto number = [](const Value& v) { return Text(std::to_string(static_cast<long long>(numberOf(v)))); };
    // One filled end is enough to print the range, the other then showing as its own literal.
    // "Ninguno" appears only when both are empty.
    const bool groups = !emptyValue(cGrupoIni()) || !emptyValue(cGrupoFin());
    Text text = "Grupo: " + (groups ? core::sqlLiteral(cGrupoIni()) + " - " + core::sqlLiteral(cGrupoFin())
                                    : Text("Ninguno "));
    text += crlf + "Recibos Existentes: " + number(nRecibos()) + crlf;
    text += "Tipo Nómina : "_t + textOf(cTipoNom()) + crlf;
    text += "otra Nómina : "_t + textOf(cOtraNom()) + crlf;
    text += "Sin Salario : " + number(nSinSalario()) + crlf;
    // The line is left out when oLee holds no table, for instance after End has cleared it.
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
    // Keeps the engine alive to the end of the method, even if ending scripts and cursors or
    // releasing variables drops other references to it.
    Ref<Object> hold(this);
    for (const Value& c : arrayOf(aConceptos())) {
        const Array row = arrayOf(c);
        // Element 2 of a concept's row is ended only when it holds a script; other contents are
        // skipped.
        if (script::TScript* s = scriptIn(row.at1(2))) s->End();
    }
    for (const Value& l : arrayOf(aLink())) {
        // A link named "nmcargo" has its cursor in the variable ONMCARGO. The cursor is ended
        // first, because once the variable is released it can no longer be reached by name.
        const Text cursor = "O" + textOf(arrayOf(l).at1(1)).trimmed().upper();
        endCursor(variableValue(cursor.view()));
        releaseVariable(cursor.view());
    }
    // These two variables are emptied, not released. TABLAVAC then finds no table in oNMTABVAC and
    // opens a new cursor, even for the worker it served last.
    for (const char* cursor : {"oNMTABVAC", "oNMTABLIQ"}) {
        endCursor(variableValue(cursor));
        if (runtime().findSymbol(cursor) && runtime().variable(runtime().symbol(cursor)))
            runtime().variable(runtime().symbol(cursor))->value = Value();
    }
    for (Field<Value>* cursor : {&oLee, &oTrabajador, &oTable, &oTableObs}) {
        // Emptying the field after ending its cursor means a second End finds no object there and
        // sends nothing.
        endCursor(cursor->value());
        *cursor = Value();
    }
    aClearCon = Value(Array{});
}

Value TNomina::otherMessage(Symbol* message, Args args) {
    const Text name = message->name.trimmed();
    // A leading underscore marks an assignment, as in xBase classes, so it goes to the member and
    // is not looked for in the script.
    if (name.startsWith("_")) return core::assignOnMessage(*this, message, args);
    const Text program = textOf(cScript()).trimmed();
    script::TScript* s = scriptIn(oScript());
    // oScript is filled by New only when it finds NOMINA. Without a script, or without that
    // function in it, the message box appears whatever lMsgError says, and the sender gets NIL.
    if (!s || !s->IsFunction(name)) {
        call("MENSAJEERR", {Value("Requiere Compilar "_t + program + crlf + "Funcion " + name),
                            Value(core::callStackText())});
        return Value();
    }
    // The function being run may replace oScript, so the script is held until its error text has
    // been read.
    Ref<Object> hold(s);
    // The two flags are opposites: lMsgError true, its default, leaves lNoError false.
    s->lNoError = !isTrue(lMsgError(), true);
    std::vector<Value> run{Value(name)};
    // At most eleven arguments follow the function's name; a twelfth and later ones are dropped
    // without notice.
    for (std::size_t i = 0; i < args.count() && i < 11; ++i)
        run.push_back(args.raw(i));
    Value result = script::TScript::Run(*s, Args(run));
    // With lMsgError off, the error stays in the script's cError and no box is shown. In both
    // cases the caller still receives whatever Run returned.
    if (!s->cError().empty() && isTrue(lMsgError(), true))
        call("MENSAJEERR", {Value(s->cError()), Value("Programa: "_t + program + crlf + "Function: " + name +
                                                      crlf + core::callStackText())});
    return result;
}

} // namespace payroll
