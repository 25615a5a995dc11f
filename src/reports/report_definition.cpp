// TGENREP's creation, the loading of its row (with the one-time migration of the legacy files)
// and the save of the row.
#include "reports/report_definition.h"

#include "core/date_arguments.h"
#include "core/settings.h"
#include "core/stored_reports.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "data/query_text.h"
#include "data/table.h"
#include "data/values.h"
#include "platform/xbase/setting.h"
#include "reports/calls.h"
#include "reports/settings.h"

namespace reports {

using namespace xb;

namespace {

Text trimmedText(const Value& v) {
    return v.isText() ? v.text().trimmed() : Text();
}

// The rows of ZUVEVAVAZU under a condition, with the columns named, on the configuration
// connection; NIL when the table cannot be read.
Value openRows(const Text& columns, const Text& condition) {
    const Value connection = core::configurationConnection();
    if (!connection.isObject()) return Value();
    return call("OPENTABLE", {Value("SELECT "_t + columns + " FROM ZUVEVAVAZU WHERE " + condition),
                              Value(true), connection});
}

// The row of a code; the code reaches the statement only as an escaped literal.
Value openRow(const Text& columns, const Text& code) {
    return openRows(columns, "REP_CODIGO"_t + textOf(call("GETWHERE", {Value("="_t), Value(code)})));
}

data::TTable* tableIn(const Value& v) {
    return v.isObject() ? dynamic_cast<data::TTable*>(v.object()) : nullptr;
}

bool hasColumn(data::TTable& table, const char* name) {
    return table.FieldPos(Value(name)) > 0;
}

// Whether the table has the optional column REP_HORA (a query of no rows reads the columns).
bool tableHasHour() {
    const Value opened = openRows("*", "1=0");
    data::TTable* table = tableIn(opened);
    if (!table) return false;
    Ref<Object> hold(table);
    const bool has = hasColumn(*table, "REP_HORA");
    table->End(true);
    return has;
}

// The text of a file of the program folder; "" when there is none.
Text fileTextOf(const Text& file) {
    if (file.empty() || !isTrue(call("FILE", {Value(file)}))) return Text();
    return textOf(call("MEMOREAD", {Value(file)}));
}

Text sqlOff(const Value& v) {
    return textOf(call("STRSQLOFF", {Value(textOf(v))}));
}

} // namespace

Text legacyFile(const Text& code, const char* extension) {
    const Text name = code.trimmed();
    if (name.empty() || name.find("..") != Text::npos) return Text();
    for (char c : name.view())
        if (c == '\\' || c == '/' || c == ':') return Text();
    return "Report\\"_t + name + extension;
}

Value TGenRep::New(Value code) {
    Ref<Object> hold(this);
    TVxClass::New(Value(), Value());
    core::cIdTras.setValue(Value("GENREP"_t));
    call("HRBLOAD", {Value("VXGENREP.HRB"_t)});
    // The report generator's own script is compiled once here so that its errors show now; the
    // object does not keep it.
    cScript = Value("GENREP"_t);
    call("XCOMPILA", {Value("GENREP"_t)});
    REP_CODIGO = code.deref();
    REP_GRUPO = Value(Text(8, ' '));
    REP_FECHA = call("DATE");
    REP_HORA = call("TIME");
    cMemo = Value(Text());
    cParameter = Value(Text());
    for (Field<Value>* list : {&aLinks, &aTablas, &aSelect, &aCols, &aOrderBy, &aRango, &aCriterio, &aRuptura,
                               &aFilesRpt, &aSet, &aTitle})
        *list = Value(Array{});
    aBtn = Value(Array(10));
    nOption = Value(0);
    nNumLbx = vx::nNumLbx.value();
    setOrAdd(runtime().symbol("cWhere"), Value(Text()));
    setOrAdd(runtime().symbol("cOrderBy"), Value(Text()));
    setOrAdd(runtime().symbol("dFecha"), Value(core::workingDate()));
    cScript = Value("ZUVEVAVAZU"_t);
    oScript = call("XCOMPILA", {Value("ZUVEVAVAZU"_t)});
    lPreview = lPrinter = lVentana = lTxtWnd = lDbf = lCrystalP = lCrystalW = Value(true);
    lExcel = lHtml = Value(false);
    nFijar = Value(3);
    return Value(this);
}

// The legacy files fill what the row lacks; true when either did.
bool TGenRep::migrate(const Text& code) {
    bool migrated = false;
    const Text definition = legacyFile(code, ".REP");
    if (definition.empty()) return false;
    if (trimmedText(cParameter()).empty()) {
        if (const Text text = fileTextOf(definition); !text.empty()) {
            cParameter = Value(sqlOff(Value(text)));
            migrated = true;
        }
    }
    if (trimmedText(cMemo()).empty()) {
        if (const Text text = fileTextOf(legacyFile(code, ".SCR")); !text.empty()) {
            cMemo = Value(text);
            migrated = true;
        }
    }
    return migrated;
}

Value TGenRep::IniReport(const Value& optionArg, Value codeArg, const Value& headArg) {
    Ref<Object> hold(this);
    const long long option = optionArg.isNumber() ? optionArg.integer() : 1;
    const Text code = option == 1 ? Text() : textOf(codeArg.deref());
    const bool head = isTrue(headArg);
    nOption = Value(option);
    cMemo = Value(Text());
    cParameter = Value(Text());

    const bool hour = tableHasHour();
    Text columns = "REP_CODIGO, REP_DESCRI, REP_TABLA, REP_APLICA, REP_GRUPO, REP_FECHA, REP_CODADD";
    if (hour) columns += ", REP_HORA";
    if (!head) columns += ", REP_FUENTE, REP_PARAM";
    const Value opened = openRow(columns, code);
    data::TTable* table = tableIn(opened);
    Ref<Object> holdTable(table);
    const bool found = table && table->RecCount() > 0;
    if (table) {
        REP_CODIGO = table->FieldGet(Value("REP_CODIGO"));
        REP_DESCRI = table->FieldGet(Value("REP_DESCRI"));
        REP_TABLA = table->FieldGet(Value("REP_TABLA"));
        REP_APLICA = table->FieldGet(Value("REP_APLICA"));
        REP_GRUPO = table->FieldGet(Value("REP_GRUPO"));
        REP_FECHA = table->FieldGet(Value("REP_FECHA"));
        REP_CODADD = table->FieldGet(Value("REP_CODADD"));
        REP_HORA = hour ? table->FieldGet(Value("REP_HORA")) : call("TIME");
    }
    if (!found) REP_CODIGO = Value(code);
    cFileIni = Value(legacyFile(code, ".REP"));
    cCodigoOld = Value(code);
    lSaved = Value(false);

    bool migrated = false;
    if (!head) {
        if (table) {
            cMemo = Value(sqlOff(table->FieldGet(Value("REP_FUENTE"))));
            cParameter = Value(sqlOff(table->FieldGet(Value("REP_PARAM"))));
        }
        migrated = found && migrate(code);
    }
    if (option == 1) {
        cMemo = Value(Text());
        cParameter = Value(Text());
        REP_APLICA = Value("  "_t);
    }
    if (migrated && table) {
        // Written back at once: the next load reads the row only.
        table->Replace(Value("REP_FUENTE"), cMemo(), Value(), Value(), Value());
        table->Replace(Value("REP_PARAM"), cParameter(), Value(), Value(), Value());
        table->Commit(Value(data::sqlWhere(table->cSql())), false, Value(), false, Value());
    }
    if (table) table->End(true);

    if (option == 4 || option == 0) {
        if (option == 0) runWithSelf("REPREAD");
        return Value();
    }
    // The design window; a new report or a copy starts with the identification dialog, whose
    // continuation is the joins step.
    Block start;
    if (option == 1 || option == 5) {
        TGenRep* self = this; // held by the blocks, where the collector sees it
        start = Block::native(
            [self](Args) {
                Block next = Block::native([self](Args) { return send(Value(self), "Links"); },
                                           "{|| oGenRep:Links() }", {Value(self)});
                return send(Value(self), "EditHead", {Value(next)});
            },
            "{|| oGenRep:EditHead({|| oGenRep:Links() }) }", {Value(self)});
    } else {
        start = Block::native([](Args) { return Value(); }, "{|| NIL }");
    }
    return send(Value(this), "EditReport", {Value(start)});
}

namespace {

// A report saves under a code of its own: not empty, and no other report's. The server compares
// codes without regard to case, so a report may change the case of its own.
bool codeAccepted(const TGenRep& report, const Text& code, const Text& old) {
    if (code.empty()) {
        core::upcall::showError("Código de Reporte vacío"_t,
                                report.cNameRep().isText() ? report.cNameRep().text() : Text());
        return false;
    }
    if (code.upper() != old.upper() && core::storedReportExists(code)) {
        core::upcall::showError("Reporte "_t + code + " ya Existe", textOf(report.cNameRep()));
        return false;
    }
    return true;
}

// The report's row, found by its old code or appended, takes the definition; whether the server
// took it. Answers in *appended whether the row is new.
bool writeReportRow(TGenRep& report, const Text& old, bool* appended) {
    const Value limitBefore = vx::lBuildLimitSql.value();
    vx::lBuildLimitSql.setValue(Value(false));
    const Value opened = openRow("*", old);
    data::TTable* table = tableIn(opened);
    if (!table) {
        vx::lBuildLimitSql.setValue(limitBefore);
        return false;
    }
    Ref<Object> holdTable(table);
    *appended = table->RecCount() == 0;
    Text condition;
    if (*appended)
        table->AppendBlank();
    else
        condition = data::sqlWhere(table->cSql());
    auto put = [table](const char* column, const Value& value) {
        table->Replace(Value(column), value, Value(), Value(), Value());
    };
    put("REP_CODIGO", report.REP_CODIGO());
    put("REP_DESCRI", report.REP_DESCRI());
    put("REP_TABLA", report.REP_TABLA());
    put("REP_APLICA", report.REP_APLICA());
    put("REP_GRUPO", report.REP_GRUPO());
    put("REP_FECHA", report.REP_FECHA());
    put("REP_ALTERA", Value(true));
    put("REP_FUENTE", Value(textOf(report.cMemo())));
    put("REP_PARAM", Value(textOf(report.cParameter())));
    put("REP_CODADD", Value(textOf(report.REP_CODADD())));
    if (hasColumn(*table, "REP_HORA")) put("REP_HORA", report.REP_HORA());
    const bool committed =
        table->Commit(*appended ? Value() : Value(condition), false, Value(), false, Value());
    table->End(true);
    vx::lBuildLimitSql.setValue(limitBefore);
    return committed;
}

// The list the report was opened from shows the saved row; a list that was empty gets its
// buttons back.
void refreshReportList(const TGenRep& report, bool appended) {
    if (!report.nNumLbx().isNumber() || report.nNumLbx().integer() <= 0 || !core::upcall::defined("GETVXLBX"))
        return;
    const Value list = call("GETVXLBX", {report.nNumLbx()});
    if (!list.isObject()) return;
    const Value cursor = send(list, "oCursor");
    data::TTable* rows = tableIn(cursor);
    if (rows && rows->RecCount() == 0) {
        const Value buttons = send(list, "aBts");
        if (buttons.isArray())
            for (const Value& button : buttons.array())
                if (button.isObject()) send(button, "Enable");
    }
    send(list, "Refresh", {Value(appended), report.REP_CODIGO()});
}

} // namespace

bool TGenRep::Save() {
    Ref<Object> hold(this);
    const Text code = trimmedText(REP_CODIGO());
    const Text old = trimmedText(cCodigoOld());
    if (!codeAccepted(*this, code, old)) return false;

    REP_HORA = call("TIME");
    const Value today(core::workingDate());
    REP_FECHA = today;
    setOrAdd(runtime().symbol("dFecha"), today);
    if (oMemo().isObject()) {
        const Value text = send(oMemo(), "GetText");
        if (text.isText()) cMemo = text;
    }
    runWithSelf("REPWRITE");

    bool appended = false;
    // A row the server did not take leaves everything as it was: the legacy files, the code the
    // row is found by and the unsaved state.
    if (!writeReportRow(*this, old, &appended)) return false;

    // The legacy files go with the first save: a program left in the old ".SCR" would come back
    // into the row on a later load once the row's program is cleared.
    if (const Text file = legacyFile(old, ".REP"); !file.empty()) {
        call("FERASE", {Value(file)});
        call("FERASE", {Value(legacyFile(old, ".SCR"))});
        call("FERASE", {Value(legacyFile(old, ".ZXB"))});
    }
    cCodigoOld = REP_CODIGO();
    cFileIni = Value(legacyFile(code, ".REP"));
    lSave = Value(true);
    lSaved = Value(true);
    // The design window names the report by the code it is stored under now.
    if (oWnd().isObject()) send(oWnd(), "SetText", {Value("Modificar Reporte "_t + code)});
    refreshReportList(*this, appended);
    return true;
}

void TGenRep::End() {
    Ref<Object> hold(this);
    for (Field<Value>* list : {&aRango, &aCriterio}) {
        const Value rows = list->value();
        if (!rows.isArray()) continue;
        for (const Value& row : rows.array()) {
            if (!row.isArray() || row.array().size() < 6) continue;
            const Value item = row.array().at1(6);
            if (item.isObject()) send(item, "End");
        }
    }
    for (Field<Value>* picker : {&oRango, &oCriterio})
        if (picker->value().isObject()) send(picker->value(), "End");
    oRango = Value();
    oCriterio = Value();
    aRango = Value();
    aCriterio = Value();
}

} // namespace reports
