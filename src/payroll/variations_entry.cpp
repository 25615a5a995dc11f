// The variations entry (VARIACION): the engine run in variations mode, where every formula tells
// by LVARIAC whether it wants a quantity or a comment for the worker, and a form that walks the
// workers who need one, by worker or by concept, and stores each edited cell in NMVARIAC at once.
// The form is a VXEDIT over the layout "VARIACION.edt" without a table; its state lives in its
// own members (cTipoNom ... aMsg, and the controls oGrp ... oBtnCerrar), so that the functions
// below and the installation's scripts read the same values.
#include "core/upcalls.h"
#include "data/settings.h"
#include "data/table.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "lists/paged_lookup.h"
#include "payroll/engine_calls.h"
#include "payroll/formula_context.h"
#include "payroll/payroll.h"
#include "payroll/payroll_engine.h"
#include "payroll/settings.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/block.h"
#include "script/runner.h"
#include "ui/bitmap_button.h"
#include "ui/message_boxes.h"
#include "ui/xbrowse.h"

#include <optional>
#include <string>
#include <utility>

namespace payroll {

using namespace xb;
using forms::Kept;
using forms::keptBlock;
using forms::memberOf;
using forms::setMemberOf;

namespace {

// Grid columns.
enum GridColumn : long long { colCode = 1, colDescription, colUnit, colQuantity, colComment };
// Positions in a con row of the engine's aConceptos.
enum ConceptItem : std::size_t {
    conCode = 1,
    conDescription = 5,
    conUnit,
    conQuestion,
    conVariation = 9,
    conObservation
};

constexpr long long kDarkRed = 0x000080; // RGB(128, 0, 0)
constexpr long long kBlue = 0xFF0000;    // RGB(0, 0, 255)
constexpr long long kProgressPane = 0xEFEFEF;
// The width of a comment, as the engine keeps a concept's observation.
constexpr std::size_t kCommentWidth = 60;
// The controls stand below the bar, which the form's activation adds.
constexpr long long kTop = 60;

TNomina* engineOf(const Value& v) {
    return v.isObject() ? dynamic_cast<TNomina*>(v.object()) : nullptr;
}

TNomina* formEngine(const Value& form) {
    return engineOf(memberOf(form, "oNm"));
}

ui::TXBrowse* gridOf(const Value& form) {
    const Value g = memberOf(form, "oBrw");
    return g.isObject() ? dynamic_cast<ui::TXBrowse*>(g.object()) : nullptr;
}

Text text(const Value& v) {
    return textOf(v.deref());
}

long long whole(const Value& v, long long fallback = 0) {
    const Value& d = v.deref();
    return d.isNumber() ? d.integer() : fallback;
}

// The payroll type's letter and the other payroll (two characters, only for type "O"), as the
// engine keys the variations it reads.
Text typeLetter(const Value& type) {
    return formula::variationType(type);
}

Text otherPayroll(const Value& type, const Value& other) {
    return formula::variationOther(type, other);
}

data::TTable* workersOf(TNomina& nm) {
    return tableIn(nm.oLee());
}

Text currentCode(TNomina& nm) {
    data::TTable* workers = workersOf(nm);
    if (!workers || workers->Eof() || workers->Recno() < 1) return Text();
    return text(workers->FieldGet(Value("CODIGO"_t))).trimmed();
}

// The concepts of the worker at the list's place, worked out in variations mode: true
// when some concept asked for a variation (aVarCon then lists them).
bool calculateHere(TNomina& nm) {
    data::TTable* workers = workersOf(nm);
    if (!workers || workers->Eof() || workers->Recno() < 1) return false;
    nm.workerPosition = workers->Recno();
    return nm.Calcular();
}

// The oNm variable the formulas read holds this engine while the walk runs, and what it held
// before afterwards.
struct PublishedEngine {
    Value before;
    explicit PublishedEngine(TNomina& nm)
        : before(variableValue("oNm")) {
        publish("oNm", Value(static_cast<Object*>(&nm)));
    }
    ~PublishedEngine() { publish("oNm", before); }
};

// From the list's place on, in the direction of step, the first worker that needs variations;
// the list stays on it. When none does, the list is left past its end going forward, or on the
// place it started from going back. With `serve`, the window's pending messages are served after
// each worker, so that a button of the progress dialog (" Detener ") can act during the search.
Text seekQualifying(TNomina& nm, long long step, bool serve = false) {
    data::TTable* workers = workersOf(nm);
    if (!workers) return Text();
    PublishedEngine published(nm);
    const long long start = workers->Recno();
    for (long long at = start; at >= 1 && at <= workers->RecCount(); at += step) {
        workers->GoTo(at);
        if (calculateHere(nm)) return currentCode(nm);
        if (serve && core::upcall::defined("SYSREFRESH")) core::upcall::servePendingMessages();
        if (isTrue(nm.lCancelar())) break;
    }
    if (step < 0) {
        workers->GoTo(start);
        calculateHere(nm);
    } else {
        workers->GoTo(workers->RecCount() + 1);
    }
    return Text();
}

// The concepts this user may not see (permission 0 in NMTABXUSU), read from version 5 on.
std::vector<Text> hiddenConcepts() {
    std::vector<Text> hidden;
    if (numberOf(vx::nVersion.value()) < 5) return hidden;
    const Text sql = "SELECT TXU_CODIGO FROM NMTABXUSU WHERE TXU_TABLA='NMCONCEPTOS' AND TXU_CODUSU" +
                     whereOf("=", Value(text(vx::cUsuario.value()))) + " AND TXU_PERMIS=0";
    if (Ref<data::TTable> rows = query(sql)) {
        for (const Value& r : rows->rows())
            hidden.push_back(codeOf(arrayOf(r).at1(1)));
        rows->End(true);
    }
    return hidden;
}

// "Horas" from "HORAS": the first letter upper case, up to ten more lower case.
Text unitText(const Value& unit) {
    Text t = text(unit).trimmed();
    if (t.empty()) return t;
    return t.substr(0, 1).upper() + t.substr(1, 10).lower();
}

Array conceptRow(TNomina& nm, const Text& code) {
    for (const Value& c : arrayOf(nm.aConceptos())) {
        Array row = arrayOf(c);
        if (codeOf(row.at1(conCode)) == code) return row;
    }
    return Array(std::size_t(0));
}

bool activated(const Value& form) {
    return isTrue(memberOf(form, "lActivated"));
}

void setText(const Value& control, const Text& t) {
    if (control.isObject()) send(control, "SetText", {Value(t)});
}

void enable(const Value& control, bool on) {
    if (control.isObject()) send(control, on ? "Enable" : "Disable");
}

void selectQuantity(ui::TXBrowse* g) {
    if (!g) return;
    g->nColSel = Value(static_cast<long long>(colQuantity));
    g->Refresh(Value());
}

// The question of the grid's current row, in the form's question label.
void showQuestion(const Value& form) {
    ui::TXBrowse* g = gridOf(form);
    const Array questions = arrayOf(memberOf(form, "aMsg"));
    const long long at = g ? whole(g->nArrayAt(), 1) : 1;
    const Text question = at >= 1 && at <= static_cast<long long>(questions.size())
                              ? text(questions.at1(std::size_t(at)))
                              : Text("¿?"_t);
    setText(memberOf(form, "oConcepto"), question);
}

Value sayConcepts(const Value& form);

// The worker's name, the group caption, the grid and the state of both buttons.
Value sayWorker(const Value& form) {
    TNomina* nm = formEngine(form);
    const Text code = text(memberOf(form, "cCodigo")).trimmed();
    Text name = "Ningún Trabajador Cumple las Condiciones"_t;
    if (nm && !code.empty())
        name = text(variableValue("APELLIDO")).trimmed() + "," + text(variableValue("NOMBRE")).trimmed();
    setMemberOf(form, "cTrabajador", Value(name));
    if (!activated(form)) return Value(true);
    setText(memberOf(form, "oTrabajador"), name);
    data::TTable* workers = nm ? workersOf(*nm) : nullptr;
    const long long at = workers ? workers->Recno() : 0;
    setText(memberOf(form, "oGrp"), "Trabajador ["_t + Text(std::to_string(at)) + "]");
    sayConcepts(form);
    enable(memberOf(form, "oBtnSig"), workers && at < workers->RecCount());
    enable(memberOf(form, "oBtnAnt"), workers && at > 1);
    const Value codeField = memberOf(form, "oCodigo");
    if (codeField.isObject()) send(codeField, "Refresh");
    return Value(true);
}

// The grid's rows: each concept of the engine's aVarCon the user may see, with the quantity and
// comment its formula left, and its question.
Value sayConcepts(const Value& form) {
    TNomina* nm = formEngine(form);
    Array rows, questions;
    if (nm && !text(memberOf(form, "cCodigo")).trimmed().empty()) {
        const std::vector<Text> hidden = hiddenConcepts();
        for (const Value& c : arrayOf(nm->aVarCon())) {
            const Text code = codeOf(c);
            if (std::find(hidden.begin(), hidden.end(), code) != hidden.end()) continue;
            const Array con = conceptRow(*nm, code);
            if (con.empty()) continue;
            rows.append(Value(Array{Value(code), Value(text(con.at1(conDescription)).trimmed()),
                                    Value(unitText(con.at1(conUnit))), con.at1(conVariation),
                                    Value(text(con.at1(conObservation)))}));
            questions.append(Value("¿ "_t + text(con.at1(conQuestion)).trimmed() + " ?"));
        }
    }
    const bool none = rows.empty();
    if (none) {
        rows.append(Value(Array{Value(Text()), Value("Ningún Concepto Encontrado"_t), Value(Text()),
                                Value(0LL), Value(Text())}));
        questions.append(Value("¿?"_t));
    }
    setMemberOf(form, "lVariacion", Value(!none));
    setMemberOf(form, "aMsg", Value(questions));
    // The grid shares the form's array: its rows change in place so that the position stays.
    Array shown = arrayOf(memberOf(form, "aVariac"));
    shown.resize(0);
    for (const Value& r : rows)
        shown.append(r);
    setMemberOf(form, "aVariac", Value(shown));
    if (ui::TXBrowse* g = gridOf(form)) {
        const long long at = std::min<long long>(std::max<long long>(whole(g->nArrayAt(), 1), 1),
                                                 static_cast<long long>(shown.size()));
        g->aArrayData = Value(shown);
        g->nArrayAt = Value(at);
        for (long long n : {static_cast<long long>(colQuantity), static_cast<long long>(colComment)})
            if (ui::TXBrwColumn* c = g->column(n)) {
                std::vector<Value> type{Value(none ? 0LL : 1LL)};
                c->nEditType(Args(type));
            }
        g->Refresh(Value());
        enable(memberOf(form, "oBrw"), !none);
        if (activated(form)) showQuestion(form);
    }
    return Value(true);
}

// The NMVARIAC row of the branch, worker, concept, type, other payroll and period.
Text variationWhere(TNomina& nm, const Value& form, const Text& worker, const Text& conceptCode) {
    const Value type = memberOf(form, "cTipoNom");
    return "VAR_CODSUC" + whereOf("=", nm.cCodSuc()) + " AND VAR_CODTRA" + whereOf("=", Value(worker)) +
           " AND VAR_CODCON" + whereOf("=", Value(conceptCode)) + " AND VAR_TIPNOM" +
           whereOf("=", Value(typeLetter(type))) + " AND VAR_OTRNOM" +
           whereOf("=", Value(otherPayroll(type, memberOf(form, "cOtraNom")))) + " AND VAR_DESDE" +
           whereOf("=", memberOf(form, "dDesde")) + " AND VAR_HASTA" + whereOf("=", memberOf(form, "dHasta"));
}

// Writes the quantity and comment of a concept: an empty pair removes a stored row and writes
// nothing where none is stored. Whether the server has what the user typed; a refusal has been
// told to the user (a refused delete by the table itself, a refused write by the installation's
// SQLMSGERR, or here when there is none).
bool storeVariation(TNomina& nm, const Value& form, const Text& conceptCode, const Value& quantity,
                    const Value& comment) {
    // The worker the engine stands on, whose concepts the grid shows: cCodigo follows the code
    // field keystroke by keystroke, before any code typed there is taken.
    const Text worker = currentCode(nm);
    if (worker.empty() || conceptCode.empty()) return false;
    const Text where = variationWhere(nm, form, worker, conceptCode);
    Ref<data::TTable> row = query("SELECT * FROM NMVARIAC WHERE " + where);
    if (!row) return false;
    const bool stored = row->RecCount() > 0;
    const bool empty = emptyValue(quantity) && text(comment).trimmed().empty();
    bool ok = true;
    if (empty) {
        if (stored) ok = row->Delete(Value(where), Value(false), false);
    } else {
        const Value type = memberOf(form, "cTipoNom");
        auto put = [&](const char* column, const Value& v) {
            row->Replace(Value(Text(column)), v, Value(), Value(), Value());
        };
        if (!stored) {
            row->AppendBlank();
            put("VAR_CODTRA", Value(worker));
            put("VAR_CODCON", Value(conceptCode));
            put("VAR_TIPNOM", Value(typeLetter(type)));
            put("VAR_OTRNOM", Value(otherPayroll(type, memberOf(form, "cOtraNom"))));
            put("VAR_DESDE", memberOf(form, "dDesde"));
            put("VAR_HASTA", memberOf(form, "dHasta"));
        }
        put("VAR_CANTID", quantity.isNumber() ? quantity : Value(0LL));
        put("VAR_OBSERV", Value(text(comment)));
        put("VAR_CODSUC", nm.cCodSuc());
        data::cErrorSetting.setValue(Value(Text()));
        ok = row->Commit(stored ? Value(where) : Value(), false, Value(), false, Value());
        if (!ok && !script::installationScriptFound("SQLMSGERR")) {
            Text why = text(data::cErrorSetting.value()).trimmed();
            if (why.empty()) why = text(data::cMsgOdbcSetting.value()).trimmed();
            if (why.empty()) why = "El servidor no dio la causa"_t;
            core::upcall::showError("Registro no pudo ser Grabado"_t + crlf + why, "Variaciones"_t);
        }
    }
    row->End(true);
    return ok;
}

// {quantity, comment} of the concept's stored variation; {0, ""} when none is stored.
Value storedVariation(TNomina& nm, const Value& form, const Text& conceptCode) {
    Array held{Value(0LL), Value(Text())};
    const Text worker = currentCode(nm);
    if (Ref<data::TTable> row = query("SELECT VAR_CANTID, VAR_OBSERV FROM NMVARIAC WHERE " +
                                      variationWhere(nm, form, worker, conceptCode))) {
        if (row->RecCount() > 0) {
            const Array r = arrayOf(row->rows().at1(1));
            held = Array{r.at1(1).isNumber() ? r.at1(1) : Value(0LL), Value(text(r.at1(2)))};
        }
        row->End(true);
    }
    return Value(held);
}

Value varSkip(const Value& form, const Value& n);

// SAVECOL(oForm, nColumn, xValue): the cell takes the value, the variation is stored, and the
// cursor goes on: after a comment to the next worker (by conceptCode) or the next row (by worker).
// A write the server refused leaves the row as the server holds it, and the cursor on the cell.
Value saveColumn(const Value& form, const Value& column, Value value) {
    TNomina* nm = formEngine(form);
    ui::TXBrowse* g = gridOf(form);
    if (!nm || !g) return Value(false);
    Ref<Object> hold(nm), holdGrid(g);
    const long long col = whole(column);
    Array rows = arrayOf(g->aArrayData());
    const long long at = whole(g->nArrayAt(), 1);
    if (at < 1 || at > static_cast<long long>(rows.size()) || col < 1 || col > 5) return Value(false);
    Array row = arrayOf(rows.at1(std::size_t(at)));
    row[std::size_t(col - 1)] = std::move(value);
    const Text conceptCode = codeOf(row.at1(colCode));
    const bool ok = storeVariation(*nm, form, conceptCode, row.at1(colQuantity), row.at1(colComment));
    if (!ok) {
        // Refused: the row shows what the server holds, and the cursor stays on the cell.
        const Value held = storedVariation(*nm, form, conceptCode);
        // The comment keeps the cell's width, which is what its editor takes in.
        Text comment = text(arrayOf(held).at1(2));
        comment.resize(std::max<std::size_t>(text(row.at1(colComment)).size(), kCommentWidth), ' ');
        row[colQuantity - 1] = arrayOf(held).at1(1);
        row[colComment - 1] = Value(comment);
    }
    // The engine's own copy of the row follows what was stored, so that a return to the worker
    // without recalculating shows it.
    for (const Value& c : arrayOf(nm->aConceptos())) {
        Array con = arrayOf(c);
        if (codeOf(con.at1(conCode)) != conceptCode) continue;
        con[conVariation - 1] = row.at1(colQuantity);
        con[conObservation - 1] = row.at1(colComment);
    }

    if (!ok) {
        g->nColSel = Value(col);
        g->Refresh(Value());
        vx::oFocus.setValue(Value(static_cast<Object*>(g)));
    } else if (col == colComment) {
        if (whole(memberOf(form, "nRecorrido"), 1) == 2) {
            if (isTrue(varSkip(form, Value(1LL)))) {
                // The same conceptCode on the next worker, where he has it.
                const Array next = arrayOf(g->aArrayData());
                for (std::size_t i = 1; i <= next.size(); ++i)
                    if (codeOf(arrayOf(next.at1(i)).at1(colCode)) == conceptCode)
                        g->nArrayAt = Value(static_cast<long long>(i));
            }
        } else if (at >= static_cast<long long>(rows.size())) {
            if (isTrue(varSkip(form, Value(1LL)))) g->nArrayAt = Value(1LL);
        } else {
            g->GoDown();
        }
        selectQuantity(g);
        showQuestion(form);
        // The grid stays on the quantity: it does not go on to the next column by itself.
        vx::oFocus.setValue(Value(static_cast<Object*>(g)));
    }
    return Value(ok);
}

// VARSKIP(oForm, n): n workers on (or back), counting only those who need variations. The form
// stays where it was when there is none that way.
Value varSkip(const Value& form, const Value& n) {
    TNomina* nm = formEngine(form);
    data::TTable* workers = nm ? workersOf(*nm) : nullptr;
    if (!workers) return Value(false);
    Ref<Object> hold(nm);
    const long long count = whole(n, 1), step = count < 0 ? -1 : 1;
    const long long start = workers->Recno();
    Text found;
    for (long long i = 0; i < std::max<long long>(1, std::llabs(count)); ++i) {
        const long long from = workers->Recno() + step;
        if (from < 1 || from > workers->RecCount()) {
            found = Text();
            break;
        }
        workers->GoTo(from);
        found = seekQualifying(*nm, step);
        if (found.empty()) break;
    }
    if (found.empty()) {
        workers->GoTo(start);
        PublishedEngine published(*nm);
        calculateHere(*nm);
        sayWorker(form);
        return Value(false);
    }
    setMemberOf(form, "cCodigo", Value(found));
    sayWorker(form);
    return Value(true);
}

// VARVALCODTRA(oForm, cCode): a typed worker code must name a worker of this pre-payroll.
Value validateWorker(const Value& form, const Value& codeValue) {
    TNomina* nm = formEngine(form);
    const Text code = text(codeValue).trimmed();
    if (!nm) return Value(false);
    Ref<Object> hold(nm);
    if (code.empty()) return Value(true);
    // The field writes cCodigo as it is typed: the worker shown is the engine's.
    if (code.upper() == currentCode(*nm).upper()) return Value(true);
    bool known = false;
    if (Ref<data::TTable> row =
            query("SELECT CODIGO FROM NMTRABAJADOR WHERE CODIGO" + whereOf("=", Value(code)) + " LIMIT 1")) {
        known = row->RecCount() > 0;
        row->End(true);
    }
    if (!known) {
        call("MENSAJEERR",
             {Value("Trabajador : "_t + code + " No Encontrado "), Value("Intente con Otro Código"_t)});
        return Value(false);
    }
    data::TTable* workers = workersOf(*nm);
    long long at = 0;
    if (workers)
        for (long long i = 1; i <= workers->RecCount(); ++i)
            if (codeOf(arrayOf(workers->rows().at1(std::size_t(i))).at1(1)) == code.upper()) at = i;
    if (at == 0) {
        call("MENSAJEERR", {Value("Trabajador : "_t + code + " encontrado" + crlf +
                                  "Código no Válido para ésta PreNómina "_t),
                            Value("Intente con Otro Código"_t)});
        return Value(false);
    }
    workers->GoTo(at);
    {
        PublishedEngine published(*nm);
        calculateHere(*nm);
    }
    setMemberOf(form, "cCodigo", Value(currentCode(*nm)));
    sayWorker(form);
    return Value(true);
}

// LISTTRAB(oForm, cVar, cGetVar): a worker picked from the paged list of this pre-payroll's
// workers; the list goes to him, on to the first who needs variations from there.
Value listWorkers(const Value& form, const Value&, const Value&) {
    TNomina* nm = formEngine(form);
    if (!nm) return Value(false);
    Ref<Object> hold(nm);
    Value made = call("TVXBRWPAG");
    auto* lookup = dynamic_cast<lists::TVxBrwPag*>(made.object());
    if (!lookup) return Value(false);
    Ref<lists::TVxBrwPag> holdLookup(lookup);
    lookup->New(Value("NMTRABAJADOR.BRW"_t), Value("Trabajadores"_t), Value(nm->selectionWhere()),
                call("GETDBSERVER"), Value(), Value());
    if (!lookup->loaded()) return Value(false);
    lookup->Run();
    const Value chosen = lookup->chosen();
    lookup->End();
    const Text code = text(chosen).trimmed().upper();
    data::TTable* workers = workersOf(*nm);
    if (code.empty() || !workers) return Value(false);
    const long long start = workers->Recno();
    for (long long i = 1; i <= workers->RecCount(); ++i)
        if (codeOf(arrayOf(workers->rows().at1(std::size_t(i))).at1(1)) == code) {
            workers->GoTo(i);
            const Text found = seekQualifying(*nm, 1);
            if (found.empty()) {
                // Nobody from the chosen one on needs variations: the entry stays on its worker,
                // calculated again, as " >> " leaves it.
                workers->GoTo(start);
                {
                    PublishedEngine published(*nm);
                    calculateHere(*nm);
                }
                setMemberOf(form, "cCodigo", Value(currentCode(*nm)));
                sayWorker(form);
                return Value(false);
            }
            setMemberOf(form, "cCodigo", Value(found));
            sayWorker(form);
            // The code is taken: the field is left for the grid, as Enter would leave it (an
            // Enter sent to the field would reach the lookup button next to it and open the
            // list again).
            if (ui::TXBrowse* g = gridOf(form)) {
                selectQuantity(g);
                g->SetFocus();
            }
            return Value(true);
        }
    return Value(false);
}

// INICIARNM: a new engine in variations mode over the period and the user's group.
Value startEngine(const Value& type, const Value& other, const Value& from, const Value& to,
                  const Value& previous, const Value& meter, const Value& say, ByRef report) {
    publish("LVARIAC", Value(false));
    if (TNomina* old = engineOf(previous)) old->End();
    setText(say, "Leyendo Conceptos de Pago"_t);
    Value made = send(call("TNOMINA"), "New");
    TNomina* nm = engineOf(made);
    if (!nm) return Value();
    Ref<Object> hold(nm);
    nm->dDesde = from;
    nm->dHasta = to;
    nm->cNomina = type;
    nm->cTipoNom = type;
    nm->cOtraNom = other;
    nm->oMeter = meter;
    nm->oSayTrab = say;
    nm->lPrenomina = Value(true);
    nm->lVariacion = Value(true);
    for (Field<Value>* off : {&nm->lArray, &nm->lPrint, &nm->lHistorico, &nm->lActualiza})
        *off = Value(false);
    nm->cGrupoIni = vx::cCodGru.value();
    nm->cGrupoFin = vx::cCodGru.value();
    nm->cCodigoIni = Value(Text(10, ' '));
    nm->cCodigoFin = Value(Text(10, ' '));
    setText(say, "Leyendo Trabajadores"_t);
    if (!nm->Iniciar(false, true)) {
        report.set(nm->GetRepProc());
        nm->End();
        return made;
    }
    setText(say, "Proceando Trabajadores"_t);
    if (data::TTable* workers = workersOf(*nm)) {
        workers->GoTop();
        const Text first = text(vx::cCodTraIni.value()).trimmed().upper();
        if (!first.empty())
            for (long long i = 1; i <= workers->RecCount(); ++i)
                if (codeOf(arrayOf(workers->rows().at1(std::size_t(i))).at1(1)) == first) workers->GoTo(i);
    }
    hook("VARUPHTTP", {Value(typeLetter(type)), other, vx::dDesde.value(), vx::dHasta.value()});
    return made;
}

// SKIPTRABAJADOR(oNm, nSkip): the code of the first worker from here, nSkip on, who needs variations.
Value skipWorker(const Value& engine, const Value& skip) {
    TNomina* nm = engineOf(engine);
    data::TTable* workers = nm ? workersOf(*nm) : nullptr;
    if (!workers) return Value(Text());
    Ref<Object> hold(nm);
    if (whole(skip) != 0) workers->Skip(whole(skip));
    return Value(seekQualifying(*nm, 1, true));
}

Value closeEngine(const Value& engine) {
    if (TNomina* nm = engineOf(engine)) {
        Ref<Object> hold(nm);
        nm->End();
    }
    if (vx::oNmVac.value().isSame(engine)) vx::oNmVac.setValue(Value());
    return Value(true);
}

// GETOTRANM(oForm): lFecha off unless the payroll is another one ("O"), which keeps it as it is.
Value otherPayrollDate(const Value& form) {
    if (typeLetter(memberOf(form, "cTipoNom")) != "O") setMemberOf(form, "lFecha", Value(false));
    return Value(true);
}

// ---- The form ----

Value member(const Value& form, const char* name) {
    return memberOf(form, name);
}

// {|u| If(u == NIL, oFrmVar:name, oFrmVar:name := u)}
Value memberGetSet(const Value& form, const char* name) {
    return keptBlock(
        [name](Args a, const Kept& kept) {
            if (a.count() > 0 && !a[0].isNil()) setMemberOf(kept[0], name, a[0]);
            return memberOf(kept[0], name);
        },
        ("{|u| If(u == NIL, oFrmVar:"_t + name + ", oFrmVar:" + name + " := u)}").str().c_str(), {form});
}

Value formBlock(const Value& form, const std::function<Value(const Value&, Args)>& body, const char* shown) {
    return keptBlock([body](Args a, const Kept& kept) { return body(kept[0], a); }, shown, {form});
}

Value newControl(const char* klass, std::vector<Value> args) {
    return send(call(klass), "New", std::move(args));
}

// The five columns' headers, widths and fonts; deductions in dark red, earnings in blue, on the
// alternating panes.
void shapeVariationColumns(ui::TXBrowse& g, const Value& grid, const Value& form) {
    const Value font = ui::newObject("TFONT", {Value("Tahoma"_t), Value(0LL), Value(-12LL)});
    const Value bold =
        ui::newObject("TFONT", {Value("Tahoma"_t), Value(0LL), Value(-12LL), Value(false), Value(true)});
    const long long pictureWidth = static_cast<long long>(text(member(form, "cPicture")).size()) * 8;
    struct Shape {
        const char* header;
        long long width;
    };
    const Shape shapes[] = {
        {"Cod", 50}, {"Concepto", 290}, {"Medida", 70}, {"Cantidad", pictureWidth}, {"Comentario", 200}};
    for (long long n = 1; n <= 5; ++n) {
        ui::TXBrwColumn* c = g.column(n);
        if (!c) continue;
        c->cHeader = Value(Text(shapes[n - 1].header));
        c->nWidth = Value(shapes[n - 1].width);
        c->oDataFont = font;
        c->oHeaderFont = bold;
        c->bClrStd = keptBlock(
            [](Args, const Kept& kept) {
                ui::TXBrowse* shown = dynamic_cast<ui::TXBrowse*>(kept[0].object());
                const long long at = shown ? whole(shown->nArrayAt(), 1) : 1;
                const Array rows = shown ? arrayOf(shown->aArrayData()) : Array{};
                const Text code = at >= 1 && at <= static_cast<long long>(rows.size())
                                      ? codeOf(arrayOf(rows.at1(std::size_t(at))).at1(colCode))
                                      : Text();
                const long long ink = code.startsWith("D") ? kDarkRed : kBlue;
                const Value pane = at % 2 == 0 ? vx::nClrPane2.value() : vx::nClrPane1.value();
                return Value(
                    Array{Value(ink), pane.isNumber() && pane.integer() != 0 ? pane : Value(0xFFFFFFLL)});
            },
            "{|| {IIf(Left(oBrw:aArrayData[oBrw:nArrayAt, 1], 1) == 'D', 128, 16711680), "
            "IIf(oBrw:nArrayAt % 2 = 0, oVx:nClrPane2, oVx:nClrPane1)} }",
            {grid});
    }
}

// The quantity, right-aligned and shown the European way, as the pre-payroll viewer shows its
// figures.
void quantityColumn(ui::TXBrowse& g, const Value& grid, const Value& form) {
    ui::TXBrwColumn* c = g.column(colQuantity);
    if (!c) return;
    c->nDataStrAlign = c->nHeadStrAlign = Value(1LL);
    c->cEditPicture = member(form, "cPicture");
    c->bStrData = keptBlock(
        [](Args, const Kept& kept) {
            ui::TXBrowse* shown = dynamic_cast<ui::TXBrowse*>(kept[0].object());
            const Array rows = shown ? arrayOf(shown->aArrayData()) : Array{};
            const long long at = shown ? whole(shown->nArrayAt(), 1) : 1;
            if (at < 1 || at > static_cast<long long>(rows.size())) return Value(Text());
            return call("FVX", {arrayOf(rows.at1(std::size_t(at))).at1(colQuantity), kept[1]});
        },
        "{|| FVX(oBrw:aArrayData[oBrw:nArrayAt, 4], cPicture) }", {grid, member(form, "cPicture")});
}

// The quantity (while variations are entered) and the comment are edited in place; what is typed
// is saved as the edit ends, unless Esc ended it.
void editedVariationColumns(ui::TXBrowse& g, const Value& form) {
    for (long long n : {static_cast<long long>(colQuantity), static_cast<long long>(colComment)})
        if (ui::TXBrwColumn* c = g.column(n)) {
            c->bOnPostEdit = keptBlock(
                [n](Args a, const Kept& kept) {
                    const long long key = a.count() > 2 ? whole(a[2]) : 0;
                    if (key == 27) return Value();
                    return saveColumn(kept[0], Value(n), a.count() > 1 ? a[1] : Value());
                },
                n == colQuantity
                    ? "{|oCol, uValue, nKey| IIf(nKey <> 27, SaveCol(oFrmVar, 4, uValue), NIL) }"
                    : "{|oCol, uValue, nKey| IIf(nKey <> 27, SaveCol(oFrmVar, 5, uValue), NIL) }",
                {form});
            c->bEditWhen = formBlock(
                form,
                [n](const Value& f, Args) {
                    return Value(n == colComment || isTrue(memberOf(f, "lVariacion")));
                },
                "{|| oFrmVar:lVariacion }");
        }
}

// The grid over the form's aVariac.
void makeGrid(const Value& form, const Value& dialog) {
    const Value made = send(call("TXBROWSE"), "New", {dialog});
    auto* g = dynamic_cast<ui::TXBrowse*>(made.object());
    if (!g) return;
    setMemberOf(form, "oBrw", made);
    send(made, "nTop", {Value(kTop + 150)});
    send(made, "nLeft", {Value(8LL)});
    send(made, "nBottom", {Value(kTop + 449)});
    send(made, "nRight", {Value(841LL)});
    g->nColDividerStyle = g->nRowDividerStyle = Value(1LL);
    g->lColDividerComplete = Value(true);
    g->nMarqueeStyle = Value(3LL);
    g->lFastEdit = Value(true);
    g->lHScroll = Value(false);
    g->SetArray(member(form, "aVariac"), Value(false));
    g->nFreeze = Value(5LL);
    shapeVariationColumns(*g, made, form);
    quantityColumn(*g, made, form);
    editedVariationColumns(*g, form);
    g->bChange = formBlock(
        form,
        [](const Value& f, Args) {
            showQuestion(f);
            return Value();
        },
        "{|| oFrmVar:oConcepto:SetText(oFrmVar:aMsg[oFrmVar:oBrw:nArrayAt]) }");
    g->CreateFromCode();
}

void makeControls(const Value& form, const Value& dialog) {
    setMemberOf(form, "oGrp",
                newControl("TGROUP", {Value(kTop + 8), Value(8LL), Value(kTop + 88), Value(560LL),
                                      Value("Trabajador ["_t +
                                            Text(std::to_string(whole(member(form, "nRecord"), 1))) + "]"),
                                      dialog}));
    newControl("TGROUP", {Value(kTop + 8), Value(568LL), Value(kTop + 88), Value(841LL),
                          Value(" Recorrido "_t), dialog});
    setMemberOf(form, "oTrabajador",
                newControl("TSAY", {Value(kTop + 56), Value(20LL), Value(530LL), Value(22LL),
                                    member(form, "cTrabajador"), dialog}));
    setMemberOf(form, "oConcepto",
                newControl("TSAY", {Value(kTop + 100), Value(8LL), Value(833LL), Value(40LL), Value("¿?"_t),
                                    dialog}));
    setMemberOf(
        form, "oRadio",
        newControl("TRADMENU", {Value(kTop + 28), Value(580LL),
                                Value(Array{Value("&Trabajador"_t), Value("&Concepto"_t)}),
                                memberGetSet(form, "nRecorrido"), dialog, Value(200LL), Value(26LL)}));
    std::vector<Value> get(18);
    get[0] = Value(kTop + 26);
    get[1] = Value(20LL);
    get[2] = memberGetSet(form, "cCodigo");
    get[3] = dialog;
    get[4] = Value(120LL);
    get[5] = Value(24LL);
    get[7] = formBlock(
        form,
        [](const Value& f, Args) {
            const Value field = memberOf(f, "oCodigo");
            Value valid = validateWorker(f, field.isObject() ? send(field, "cText") : memberOf(f, "cCodigo"));
            if (!isTrue(valid)) {
                // The entry stays on its worker, and the field shows his code again.
                if (TNomina* nm = formEngine(f)) setMemberOf(f, "cCodigo", Value(currentCode(*nm)));
                if (field.isObject()) send(field, "Refresh");
            }
            return valid;
        },
        "{|| VarValCodTra(oFrmVar, oFrmVar:oCodigo:cText) }");
    get[13] = Value(true);
    get[16] = formBlock(
        form, [](const Value& f, Args) { return Value(isTrue(memberOf(f, "lCodigo"))); },
        "{|| oFrmVar:lCodigo }");
    setMemberOf(form, "oCodigo", send(call("TGET"), "New", get));
    setMemberOf(form, "oBtnFind",
                newControl("TBTNBMP", {Value(kTop + 26), Value(144LL), Value(26LL), Value(24LL),
                                       Value("BITMAPS\\FIND.bmp"_t), Value(Text()), dialog,
                                       formBlock(
                                           form,
                                           [](const Value& f, Args) {
                                               return listWorkers(f, Value("cCodigo"_t), Value());
                                           },
                                           "{|| ListTrab(oFrmVar, 'cCodigo') }")}));
    auto skipButton = [&](const char* caption, long long left, long long n, const char* tip,
                          const char* member) {
        Value b = newControl(
            "TBUTTON", {Value(kTop + 26), Value(left), Value(48LL), Value(24LL), Value(Text(caption)), dialog,
                        formBlock(
                            form, [n](const Value& f, Args) { return varSkip(f, Value(n)); },
                            n > 0 ? "{|| VarSkip(oFrmVar, 1) }" : "{|| VarSkip(oFrmVar, -1) }")});
        if (b.isObject()) send(b, "cToolTip", {Value(Text(tip))});
        setMemberOf(form, member, b);
    };
    skipButton(" << ", 180, -1, "Trabajador Anterior", "oBtnAnt");
    skipButton(" >> ", 232, 1, "Siguiente Trabajador", "oBtnSig");
    makeGrid(form, dialog);
}

} // namespace

// VARNOM_BARRA(oForm): the form's bar, with the group the entry is limited to.
Value variationsBar(Value form) {
    const Value window = memberOf(form, "oWnd");
    if (!window.isObject()) return Value();
    Value bar =
        send(call("TBAR"), "New",
             {window, Value(60LL), Value(55LL), Value(true), Value("TOP"_t), Value(), vx::nGris.value()});
    const Value captionFont =
        ui::newObject("TFONT", {Value("Tahoma"_t), Value(0LL), Value(-10LL), Value(), Value(true)});
    auto button = [&](const char* bitmap, const Text& caption, const Text& tip,
                      const std::function<void(const Value&)>& action,
                      const std::function<bool()>& when) -> Value {
        Value b = send(call("TBTNBMP"), "NewBar",
                       {Value("BITMAPS\\"_t + bitmap), Value(caption), Value(tip), bar,
                        formBlock(
                            form,
                            [action](const Value& f, Args) {
                                action(f);
                                return Value();
                            },
                            "{|| VarNomBarAction(oFrmVar) }")});
        if (!b.isObject()) return b;
        // The caption goes with the bitmap, drawn into the picture (a caption beside the picture
        // would not fit the button).
        if (auto* picture = dynamic_cast<ui::TBtnBmp*>(b.object())) picture->setTitle(caption, captionFont);
        setMemberOf(b, "cMsg", Value(tip));
        if (when)
            setMemberOf(b, "bWhen",
                        Value(Block::native([when](Args) { return Value(when()); }, "{|| .T. }")));
        return b;
    };
    auto mayConsult = [](const char* table) {
        return [table] {
            if (!core::upcall::defined("ISTABCON")) return true;
            return isTrue(call("ISTABCON", {Value(Text(table))}));
        };
    };
    button(
        "TRABAJADOR.BMP", "Trabajador"_t, "Trabajador"_t,
        [](const Value& f) {
            hook("NMTRABAJADOR", {Value(0LL), memberOf(f, "cCodigo")});
        },
        mayConsult("NMTRABAJADOR"));
    button(
        "CALENDAR.BMP", "Asistencia"_t, "Registro de Asistencia"_t,
        [](const Value& f) {
            hook("BRNMASISTENCIA", {Value(), Value(), Value(11LL), memberOf(f, "dDesde"),
                                    memberOf(f, "dHasta"), Value(), memberOf(f, "cCodigo"), Value()});
        },
        mayConsult("NMASISTENCIA"));
    const Value close = button("XSALIR.BMP", "Salir"_t, "Cerrar"_t,
                               [](const Value& f) {
                                   const Value end = memberOf(f, "bBlqFin");
                                   send(f, "Close");
                                   if (end.isBlock()) end.block()();
                               },
                               {});
    const Value caption = call("GETFROMVAR", {Value("{oVx:XNMGRUPO}"_t)});
    const Value pane = vx::nGris.value();
    newControl("TSAY", {Value(6LL), Value(200LL), Value(300LL), Value(20LL), Value(text(caption)), bar,
                        Value(0LL), Value(0LL), pane});
    // Without a group the label stays empty rather than showing a lone ":".
    const Text group = text(vx::cCodGru.value()).trimmed();
    newControl("TSAY", {Value(28LL), Value(200LL), Value(500LL), Value(20LL),
                        Value(group.empty() ? Text() : group + ": " + text(vx::cGruDes.value()).trimmed()),
                        bar, Value(0LL), Value(0LL), pane});
    setMemberOf(form, "oBtnCerrar", close);
    setMemberOf(form, "oBar", bar);
    return bar;
}

namespace {

// The title's period: "[PE] Paga extraordinaria 01/11/2026 - 30/11/2026", or the type's text and
// the dates in full.
Text periodTitle() {
    const Text type = typeLetter(vx::cTipoNom.value());
    if (type == "O") {
        const Value other = vx::cOtraNom.value();
        const Value name = call("SQLGET", {Value("NMOTRASNM"_t), Value("OTR_DESCRI"_t),
                                           Value("OTR_CODIGO"_t + whereOf("=", other))});
        return "["_t + text(other) + "] " + text(name).trimmed() + " " +
               text(call("DTOC", {vx::dDesde.value()})) + " - " + text(call("DTOC", {vx::dHasta.value()}));
    }
    const Value shown = call("SAYOPTIONS", {Value("NMTRABAJADOR"_t), Value("TIPO_NOM"_t), Value(type)});
    return " ["_t + text(shown).trimmed() + "] " + text(call("CFECHA", {vx::dDesde.value()})) + " - " +
           text(call("CFECHA", {vx::dHasta.value()}));
}

struct Loading {
    Value engine;
    Text first, report;
    bool stopped = false;
};

// The progress dialog: the engine built and the first worker who needs variations found.
void loadEngine(Loading& loading) {
    std::vector<Value> d(19);
    d[4] = Value("Cargando Nómina para Variaciones "_t);
    d[10] = Value(kProgressPane);
    d[13] = Value(true);
    d[17] = Value(390LL);
    d[18] = Value(80LL);
    const Value dialog = send(call("TDIALOG"), "New", d);
    if (!dialog.isObject()) return;
    const Value say1 =
        newControl("TSAY", {Value(4LL), Value(8LL), Value(280LL), Value(18LL), Value(Text()), dialog});
    const Value say2 =
        newControl("TSAY", {Value(22LL), Value(8LL), Value(280LL), Value(18LL), Value(Text()), dialog});
    const Value meter =
        newControl("TMETER", {Value(44LL), Value(8LL), Value(280LL), Value(18LL), dialog, Value(7LL)});
    Loading* state = &loading;
    newControl("TBUTTON", {Value(40LL), Value(296LL), Value(84LL), Value(26LL), Value(" Detener "_t), dialog,
                           Value(Block::native(
                               [state](Args) {
                                   const Value yes = call("MSGNOYES", {Value("¿Desea Detener el proceso?"_t),
                                                                       Value("Cargar Variaciones"_t)});
                                   if (!isTrue(yes)) return Value();
                                   state->stopped = true;
                                   if (TNomina* nm = engineOf(state->engine)) {
                                       nm->lCancelar = Value(true);
                                       if (data::TTable* w = workersOf(*nm)) w->GoTo(w->RecCount() + 1);
                                   }
                                   return Value();
                               },
                               "{|| IIf(MsgNoYes('¿Desea Detener el proceso?', 'Cargar Variaciones'), "
                               "oNm:oLee:GoBottom(), NIL) }"_t))});
    const Value start = Value(Block::native(
        [state, dialog, meter, say1, say2](Args) {
            // The work runs as the dialog starts, before its own loop: it shows itself first, so
            // that " Detener " can be seen and pressed while the workers are searched.
            send(dialog, "Show");
            if (core::upcall::defined("SYSREFRESH")) core::upcall::servePendingMessages();
            std::vector<Value> a{vx::cTipoNom.value(),
                                 vx::cOtraNom.value(),
                                 vx::dDesde.value(),
                                 vx::dHasta.value(),
                                 state->engine,
                                 meter,
                                 say1,
                                 Value(Text())};
            Args args(a.data(), a.size());
            state->engine = startEngine(a[0], a[1], a[2], a[3], a[4], a[5], a[6], ByRef(args, 7));
            state->report = text(a[7]);
            if (TNomina* nm = engineOf(state->engine); nm && state->report.empty()) {
                nm->oSayTrab = say2;
                state->first = text(skipWorker(state->engine, Value(0LL)));
                if (state->first.empty()) state->report = text(nm->GetRepProc());
            }
            send(dialog, "End");
            return Value();
        },
        "{|| oNm := IniciarNm(...), cCodigo := SkipTrabajador(oNm), oDlg:End() }"));
    send(dialog, "Activate", {Value(), Value(), Value(), Value(true), Value(), Value(true), start});
}

// The engine of a previous entry ends; the period and payroll type are asked for when unset.
void prepareVariations() {
    if (TNomina* old = engineOf(vx::oNmVac.value())) {
        Ref<Object> hold(old);
        old->End();
        vx::oNmVac.setValue(Value());
    }
    if (emptyValue(vx::dDesde.value()))
        hook("FCH_RANGO", {vx::cTipoNom.value(), Value(), vx::cOtraNom.value()});
    hook("NMTIPNOM", {});
}

// A loading that was stopped, or found no worker, ends its engine; answers VARIACION's result
// then, none when the entry goes on.
std::optional<bool> loadingEnded(const Loading& loading, TNomina* nm) {
    if (loading.stopped) {
        if (nm) {
            if (data::TTable* w = workersOf(*nm)) w->GoTop();
            nm->End();
        }
        return true;
    }
    if (!nm || loading.first.empty()) {
        call("MENSAJEERR",
             {Value("Ningún Trabajador Cumplió las condiciones de Prenómina"_t + crlf + loading.report),
              Value("Reporte del Proceso Ejecutado"_t)});
        if (nm) nm->End();
        return false;
    }
    return std::nullopt;
}

// The form's state: the period, the engine, the first worker and the caller's end.
void variationsMembers(const Value& form, const Loading& loading, const Value& end) {
    const Value picture = call("FIELDPICTURE", {Value("NMVARIAC"_t), Value("VAR_CANTID"_t)});
    const std::pair<const char*, Value> members[] = {
        {"cTipoNom", vx::cTipoNom.value()},
        {"cOtraNom", vx::cOtraNom.value()},
        {"dDesde", vx::dDesde.value()},
        {"dHasta", vx::dHasta.value()},
        {"cFileChm", Value("CAPITULO2.CHM"_t)},
        {"cTopic", Value("NMVARIAC"_t)},
        {"lVariacion", Value(true)},
        {"oNm", loading.engine},
        {"lCancel", Value(false)},
        {"lCodigo", Value(true)},
        {"lCodCon", Value(false)},
        {"dFecha", call("DATE")},
        {"lFecha", Value(false)},
        {"nRecord", Value(1LL)},
        {"cTrabajador", Value(Text())},
        {"aVariac", Value(Array{})},
        {"cPicture", text(picture).trimmed().empty() ? Value("9999999.99"_t) : picture},
        {"nRecorrido", Value(1LL)},
        {"cCodigo", Value(loading.first)},
        {"cGrupo", vx::cCodGru.value()},
        {"aMsg", Value(Array{})},
        {"oBtnIni", Value()},
        {"oBtnCal", Value()},
        {"oBtnCerrar", Value()},
        {"bBlqFin", end.isBlock() ? end : Value(Block::native([](Args) { return Value(); }, "{|| NIL }"))},
    };
    for (const auto& [name, value] : members)
        setMemberOf(form, name, value);
}

// The form shown with its bar and the grid focused (disabled without a worker); closed, its
// engine ends.
void activateVariations(const Value& form) {
    const Value init = formBlock(
        form,
        [](const Value& f, Args) {
            ui::TXBrowse* g = gridOf(f);
            variationsBar(f);
            sayWorker(f);
            if (text(memberOf(f, "cCodigo")).trimmed().empty()) enable(memberOf(f, "oBrw"), false);
            selectQuantity(g);
            if (g) g->SetFocus();
            return Value(true);
        },
        "{|| VarNom_Barra(oFrmVar), oFrmVar:oBrw:SetFocus() }");
    const Value valid = formBlock(
        form,
        [](const Value& f, Args) {
            closeEngine(memberOf(f, "oNm"));
            return Value(true);
        },
        "{|| CerrarNm(oFrmVar:oNm), .T. }");
    send(form, "Activate", {init, valid});
}

} // namespace

// VARIACION(x, bEnd): the entry, on the first worker who needs variations.
Value variations(const Value&, const Value& end) {
    if (refused(hook("NMCONCHK", {}))) return Value(false);
    prepareVariations();
    const Text title = periodTitle();

    Loading loading;
    loadEngine(loading);
    TNomina* nm = engineOf(loading.engine);
    if (const auto ended = loadingEnded(loading, nm)) return Value(*ended);
    Ref<Object> hold(nm);
    vx::oNmVac.setValue(loading.engine);

    Value form =
        send(call("VXEDIT"), "New",
             {Value("Variaciones: "_t + title), Value("VARIACION.edt"_t), Value("oFrmVar"_t), Value(true)});
    if (!form.isObject()) {
        nm->End();
        return Value(false);
    }
    variationsMembers(form, loading, end);
    // The rows first: the grid takes its columns from them.
    sayWorker(form);
    sayConcepts(form);
    const Value dialog = memberOf(form, "oDlg");
    makeControls(form, dialog);
    sayConcepts(form);
    activateVariations(form);
    return form;
}

void bindVariationsEntry(Runtime& rt) {
    rt.function("VARIACION", &variations);
    rt.function("VARNOM_BARRA", &variationsBar);
    rt.function("INICIARNM", &startEngine);
    rt.function("SKIPTRABAJADOR", &skipWorker, defaults(0LL));
    rt.function("SAYTRABAJADOR", &sayWorker);
    rt.function("SAYCONCEPTO", &sayConcepts);
    rt.function("SAVECOL", &saveColumn);
    rt.function("VARSKIP", &varSkip, defaults(1LL));
    rt.function("VARVALCODTRA", &validateWorker);
    rt.function("LISTTRAB", &listWorkers);
    rt.function("CERRARNM", &closeEngine);
    rt.function("GETOTRANM", &otherPayrollDate);
}

} // namespace payroll
