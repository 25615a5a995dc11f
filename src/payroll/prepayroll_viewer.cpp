// The pre-payroll viewer (VIEWPRENM): a dialog form over the layout "VIEW.EDT" that shows the
// pre-payroll worker by worker. For the worker shown the engine runs in array mode, and the grid
// lists every concept that gave an amount, with its unit, variation, amount, adjustment and
// comment, and the totals of earnings and deductions; the footer holds what the worker is paid.
// The bar moves between workers that have results (a worker whose concepts are all zero is
// passed over), recalculates, opens the worker and the variations entry, picks a worker from a
// list and sends the results to a report or a printout. The form is public as "oView"; its
// members are lVariacion, nRecord, cPictureMto, the labels oCodigo, oNombre, oSalario, oFechaIng,
// oRegistro, the grid oBrw and the bar's buttons (oBtnTrab, oBtnCalc, oBtnVar, oBtnIni, oBtnPrev,
// oBtnNext, oBtnFin, oBtnBrw, oBtnCrp, oBtnPrint, oBtnSalir).
//
// Each worker shown is calculated afresh, with its results alone collected in aTodos: that is
// what "Visualizar" writes to the temporary tables and what "Imprimir" prints. VIEWRUNTOTAL
// collects every worker's.
#include "core/sql_literals.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "payroll/engine_calls.h"
#include "payroll/payroll.h"
#include "payroll/settings.h"
#include "ui/bitmap_button.h"
#include "ui/message_boxes.h"
#include "ui/values.h"
#include "ui/xbrowse.h"

#include <algorithm>
#include <utility>

namespace payroll {

using namespace xb;
using forms::Kept;
using forms::keptBlock;
using forms::memberOf;
using forms::sendIf;
using forms::setMemberOf;

namespace {

// Positions in a row of aPrenomina and in a grid row.
enum ResultItem : std::size_t {
    preCode = 1,
    preDescription,
    preUnit,
    preVariation,
    preAmount,
    preAdjustment,
    preComment
};
constexpr std::size_t kCommentWidth = 40;

// The colours of the grid's text (red, green, blue in the kit's order).
constexpr long long rgb(long long r, long long g, long long b) {
    return r + g * 256 + b * 65536;
}
constexpr long long kEarnings = rgb(0, 0, 255), kEarningsTotal = rgb(0, 0, 128), kDeductions = rgb(128, 0, 0),
                    kOther = rgb(0, 0, 0);

const Text kEarningsTotalText = " ** Total Asignacion"_t;
const Text kDeductionsTotalText = " ** Total Deducción"_t;
const Text kDefaultPicture("999,999,999.99");

TNomina* engineOf(const Value& v) {
    const Value& d = v.deref();
    return d.isObject() ? dynamic_cast<TNomina*>(d.object()) : nullptr;
}

ui::TXBrowse* gridOf(const Value& v) {
    return v.isObject() ? dynamic_cast<ui::TXBrowse*>(v.object()) : nullptr;
}

Text padded(const Text& text, std::size_t width) {
    Text out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

// The display picture of a column of the dictionary, with thousands; the default one when the
// dictionary does not hold the column.
Text picture(const char* table, const char* column) {
    const Value config = data::openDataSource(data::dictionaryDataSource());
    if (!config.isObject()) return kDefaultPicture;
    auto read = data::namedRowsOf(config, "SELECT CAM_LEN,CAM_DEC FROM VXCAMPOS WHERE CAM_TABLE=" +
                                              core::sqlLiteral(Value(Text(table))) +
                                              " AND CAM_NAME=" + core::sqlLiteral(Value(Text(column))));
    if (!read || read->rows.empty() || !read->rows[0].isArray()) return kDefaultPicture;
    const Array row = read->rows[0].array();
    if (!row.at1(1).isNumber() || row.at1(1).integer() <= 0) return kDefaultPicture;
    return textOf(
        call("BUILDPICTURE", {row.at1(1), row.at1(2).isNumber() ? row.at1(2) : Value(0LL), Value(true)}));
}

Value font(long long height) {
    return ui::newObject("TFONT", {Value("Tahoma"_t), Value(0LL), Value(height), Value(), Value(true)});
}

// A number as the grid's cells show it: through the picture, the European way.
Text shownNumber(const Value& n, const Text& pic) {
    return textOf(call("FVX", {Value(numberOf(n)), Value(pic)}));
}

// The code of the worker the list stands on.
Text currentCode(data::TTable& workers) {
    return workers.Eof() ? Text() : codeOf(workers.FieldGet(Value(1LL)));
}

// One worker calculated, its results alone collected.
bool calculate(TNomina& nm, data::TTable& workers) {
    nm.aTodos = Value(Array{});
    nm.workerPosition = workers.Recno();
    return nm.Calcular();
}

// The sum of the grid rows of a class (earnings "A", deductions "D"), totals left out.
double classTotal(const Array& rows, char letter) {
    double sum = 0;
    for (const Value& r : rows) {
        const Array row = arrayOf(r);
        const Text code = textOf(row.at1(preCode));
        if (code.size() > 1 && code.view()[0] == letter) sum += numberOf(row.at1(preAmount));
    }
    return sum;
}

// APRENOMINA(aRows): the grid's rows from the engine's result rows, with a total row after the
// last earnings row and one after the last deductions row. An empty list gives one blank row, so
// that the grid keeps its columns.
Array gridRows(const Value& given) {
    const Array results = arrayOf(given);
    Array rows;
    double earnings = 0, deductions = 0;
    long long lastEarning = -1, lastDeduction = -1;
    for (const Value& r : results) {
        const Array result = arrayOf(r);
        const Text code = textOf(result.at1(preCode));
        Array row(7);
        row[preCode - 1] = Value(code);
        row[preDescription - 1] = Value(textOf(result.at1(preDescription)));
        row[preUnit - 1] = Value(textOf(result.at1(preUnit)));
        row[preVariation - 1] = Value(numberOf(result.at1(preVariation)));
        row[preAmount - 1] = Value(numberOf(result.at1(preAmount)));
        row[preAdjustment - 1] = Value(numberOf(result.at1(preAdjustment)));
        row[preComment - 1] = Value(padded(textOf(result.at1(preComment)), kCommentWidth));
        const char letter = code.empty() ? ' ' : code.upper().view()[0];
        if (letter == 'A') {
            earnings += numberOf(result.at1(preAmount));
            lastEarning = static_cast<long long>(rows.size());
        } else if (letter == 'D') {
            deductions += numberOf(result.at1(preAmount));
            lastDeduction = static_cast<long long>(rows.size());
        }
        rows.append(Value(row));
    }
    auto total = [](const char* code, const Text& text, double amount) {
        return Value(Array{Value(Text(code)), Value(text), Value(Text()), Value(0LL), Value(amount),
                           Value(0LL), Value(Text())});
    };
    Array out;
    for (long long i = 0; i < static_cast<long long>(rows.size()); ++i) {
        out.append(rows[std::size_t(i)]);
        if (i == lastEarning) out.append(total("A", kEarningsTotalText, earnings));
        if (i == lastDeduction) out.append(total("D", kDeductionsTotalText, deductions));
    }
    if (out.empty())
        out.append(Value(Array{Value(Text()), Value(Text()), Value(Text()), Value(0LL), Value(0LL),
                               Value(0LL), Value(padded(Text(), kCommentWidth))}));
    return out;
}

// The text colour of a grid row: earnings blue, their total navy, deductions and their total
// dark red, anything else black.
long long rowColour(const Array& row) {
    const Text code = textOf(row.at1(preCode)).upper();
    if (code.empty()) return kOther;
    if (code.view()[0] == 'A') return code.size() == 1 ? kEarningsTotal : kEarnings;
    if (code.view()[0] == 'D') return kDeductions;
    return kOther;
}

// The labels, the rows and the footer of the view for the worker the engine stands on; the grid
// keeps its row when it can (keepRow), else goes to the first.
void refreshView(const Value& view, TNomina& nm, bool keepRow) {
    if (!view.isObject()) return;
    data::TTable* workers = tableIn(nm.oLee());
    const long long at = workers ? workers->Recno() : 0, count = workers ? workers->RecCount() : 0;
    setMemberOf(view, "nRecord", Value(at));
    const Text pic = textOf(memberOf(view, "cPictureMto"));
    auto say = [&](const char* label, const Text& text) {
        sendIf(memberOf(view, label), "SetText", {Value(text)});
    };
    say("oCodigo", codeOf(variableValue("CODIGO")));
    say("oNombre",
        textOf(variableValue("APELLIDO")).trimmed() + "," + textOf(variableValue("NOMBRE")).trimmed());
    say("oSalario", shownNumber(variableValue("SALARIO"), "999,999,999,999.99"_t).trimmed());
    const Value hired = variableValue("FECHA_ING");
    say("oFechaIng",
        hired.isDate() && !emptyValue(hired)
            ? textOf(call("DTOC", {hired})) + "  " + textOf(call("ANTIGUEDAD", {hired, nm.dHasta()}))
            : Text());
    say("oRegistro", textOf(call("GETNUMREL", {Value(at), Value(count)})));

    ui::TXBrowse* g = gridOf(memberOf(view, "oBrw"));
    if (!g) return;
    const Array rows = gridRows(nm.aPrenomina());
    const long long before = ui::number(g->nArrayAt.value(), 1);
    g->aArrayData = Value(rows);
    g->nArrayAt =
        Value(keepRow ? std::clamp<long long>(before, 1, static_cast<long long>(rows.size())) : 1LL);
    g->nRowSel = Value(1LL);
    if (ui::TXBrwColumn* c = g->column(preAmount))
        c->cFooter = Value(shownNumber(Value(classTotal(rows, 'A') + classTotal(rows, 'D')), pic));
    if (ui::truth(g->lCreated.value())) {
        g->Refresh(Value(true));
        g->RefreshFooters();
    }
}

data::TTable* workersOf(TNomina& nm) {
    data::TTable* w = tableIn(nm.oLee());
    return w && w->RecCount() > 0 ? w : nullptr;
}

// Whether the list stands at (or before) the start of the code range.
bool atRangeStart(TNomina& nm, data::TTable& workers) {
    if (workers.Recno() <= 1) return true;
    const Text first = codeOf(nm.cCodigoIni());
    return !first.empty() && currentCode(workers) <= first;
}

} // namespace

// VIEWNEXT(oNm, lSkip, oView): from the worker the list stands on (the next one with lSkip), the
// first worker with results is calculated and shown. None has: the worker the list stood on is
// calculated again, and the answer is false.
bool viewNext(const Value& engine, bool skip, Value view) {
    TNomina* nm = engineOf(engine);
    data::TTable* workers = nm ? workersOf(*nm) : nullptr;
    if (!workers || workers->Eof()) return false;
    const Text last = codeOf(nm->cCodigoFin());
    if (skip && (workers->Recno() >= workers->RecCount() || (!last.empty() && currentCode(*workers) == last)))
        return false;
    const long long start = workers->Recno();
    if (skip) {
        workers->Skip(1);
        if (workers->Recno() == start || workers->Eof()) {
            workers->GoTo(start);
            return false;
        }
    }
    bool found = false;
    while (!workers->Eof()) {
        if (calculate(*nm, *workers)) {
            found = true;
            break;
        }
        if (workers->Recno() >= workers->RecCount()) break;
        workers->Skip(1);
    }
    if (!found) {
        workers->GoTo(start);
        calculate(*nm, *workers);
    }
    refreshView(view.deref(), *nm, true);
    return found;
}

// VIEWPREV(oNm, lSkip, oView): backwards from the worker the list stands on (the one before with
// lSkip) to the first worker with results, not past the start of the code range. None has: the
// worker the list stood on is calculated again, and the answer is false. A list standing before
// its first worker (or empty) is at its start: true, and nothing moves.
bool viewPrev(const Value& engine, bool skip, Value view) {
    TNomina* nm = engineOf(engine);
    data::TTable* workers = nm ? workersOf(*nm) : nullptr;
    if (!workers || workers->Bof()) return true;
    if (workers->Eof()) workers->GoBottom();
    const Text first = codeOf(nm->cCodigoIni());
    while (!first.empty() && currentCode(*workers) < first && workers->Recno() < workers->RecCount())
        workers->Skip(1);
    const long long start = workers->Recno();
    if (skip) {
        workers->Skip(-1);
        if (workers->Recno() == start || workers->Recno() == 0) {
            workers->GoTo(start);
            return false;
        }
    }
    bool found = false;
    for (;;) {
        if (calculate(*nm, *workers)) {
            found = true;
            break;
        }
        if (atRangeStart(*nm, *workers)) break;
        workers->Skip(-1);
    }
    if (!found && skip) {
        workers->GoTo(start);
        calculate(*nm, *workers);
    }
    refreshView(view.deref(), *nm, false);
    return found;
}

namespace {

// Moves the list to a worker's code; whether the list holds it.
bool moveTo(data::TTable& workers, const Text& code) {
    for (long long n = 1; n <= workers.RecCount(); ++n) {
        workers.GoTo(n);
        if (currentCode(workers) == code) return true;
    }
    return false;
}

} // namespace

// VIEW_NMRECALC(cCode, oNm, oView): the worker calculated again and shown, when the list holds it.
bool viewRecalc(const Value& code, const Value& engine, Value view) {
    TNomina* nm = engineOf(engine);
    data::TTable* workers = nm ? workersOf(*nm) : nullptr;
    if (!workers) return false;
    const long long keep = workers->Recno();
    if (!moveTo(*workers, codeOf(code))) {
        workers->GoTo(keep);
        return false;
    }
    nm->showProgress("Calculando"_t);
    viewPrev(engine, false, std::move(view));
    return true;
}

// VIEWLIST(oNm, x, oView): a worker picked from the list of the selection; another worker than the
// one shown is moved to and shown.
bool viewList(const Value& engine, const Value&, Value view) {
    TNomina* nm = engineOf(engine);
    data::TTable* workers = nm ? workersOf(*nm) : nullptr;
    if (!workers) return false;
    Array fields{Value("CODIGO"_t), Value("APELLIDO"_t), Value("NOMBRE"_t), Value("TIPO_NOM"_t),
                 Value("CONDICION"_t)};
    const Value chosen = hook(
        "REPBDLIST", {Value("NMTRABAJADOR"_t), Value(fields), Value(false), Value(nm->selectionWhere())});
    const Text code = codeOf(chosen);
    const long long keep = workers->Recno();
    if (code.empty() || code == currentCode(*workers)) return false;
    if (!moveTo(*workers, code)) {
        workers->GoTo(keep);
        return false;
    }
    viewPrev(engine, false, std::move(view));
    return true;
}

// VIEWPRINT(oNm, cTitle): the collected results printed by the installation's RPRENOMARRAY.
Value viewPrint(const Value& engine, Value title) {
    TNomina* nm = engineOf(engine);
    if (!nm) return Value();
    data::TTable* workers = workersOf(*nm);
    const Text code = workers ? currentCode(*workers) : Text();
    return hook("RPRENOMARRAY", {nm->aTodos(), Value(1LL), std::move(title), Value("Trabajador:"_t + code)});
}

// VIEWRUNTOTAL(oMeter, oSay, oDlg, lStop, oNm, x): every worker calculated (the history-only
// concepts left out), the results of all collected, then the installation's NMPRETOTAL.
Value viewRunTotal(Value meter, Value say, Value dialog, Value stop, Value engine, Value x) {
    TNomina* nm = engineOf(engine);
    data::TTable* workers = nm ? workersOf(*nm) : nullptr;
    if (!workers) return Value(false);
    Ref<Object> hold(nm);
    const long long keep = workers->Recno(), count = workers->RecCount();
    const Value engineMeter = nm->oMeter(), engineSay = nm->oSayTrab(), history = nm->lHistorico();
    nm->oMeter = Value();
    nm->oSayTrab = Value();
    nm->lHistorico = Value(false);
    nm->aTodos = Value(Array{});
    sendIf(meter.deref(), "SetTotal", {Value(count)});
    for (long long n = 1; n <= count && !isTrue(stop.deref()); ++n) {
        workers->GoTo(n);
        sendIf(say.deref(), "SetText",
               {Value("Calculando : "_t + currentCode(*workers) + " [" +
                      textOf(call("GETNUMREL", {Value(n), Value(count)})) + "]")});
        nm->workerPosition = n;
        nm->Calcular();
        sendIf(meter.deref(), "Set", {Value(n)});
        call("SYSREFRESH", {});
    }
    workers->GoTo(keep);
    sendIf(dialog.deref(), "End");
    nm->lHistorico = history;
    nm->oMeter = engineMeter;
    nm->oSayTrab = engineSay;
    return hook("NMPRETOTAL", {engine.deref(), std::move(x)});
}

// PRENOM_BARRA(oView, oNm): the view's bar.
Value viewBar(Value view, Value engine) {
    const Value dialog = memberOf(view, "oDlg");
    if (!dialog.isObject()) return Value();
    Value bar = send(call("TBAR"), "New",
                     {dialog, Value(60LL), Value(55LL), Value(true), Value(), Value(),
                      vx::nGris.value().isNumber() ? vx::nGris.value() : Value()});
    setMemberOf(bar, "oFont", font(-10));
    using Body = std::function<void(const Value& view, const Value& engine)>;
    auto button = [&](const char* member, const char* bitmap, const Text& caption, const Text& tip,
                      const Body& body, const char* source) {
        const Value action = keptBlock(
            [body](Args, const Kept& kept) {
                body(kept[0], kept[1]);
                return Value();
            },
            source, {view, engine});
        Value b = send(call("TBTNBMP"), "NewBar",
                       {Value("BITMAPS\\"_t + bitmap), Value(caption), Value(tip), bar, action});
        // The caption goes with the bitmap, drawn into the picture in the bar's font (a caption
        // beside the picture would not fit the button).
        if (auto* picture = dynamic_cast<ui::TBtnBmp*>(b.object()))
            picture->setTitle(caption, memberOf(bar, "oFont"));
        setMemberOf(b, "cMsg", Value(tip));
        setMemberOf(view, member, b);
        return b;
    };
    auto codeShown = [](const Value& engine) {
        TNomina* nm = engineOf(engine);
        data::TTable* w = nm ? workersOf(*nm) : nullptr;
        return w ? currentCode(*w) : Text();
    };
    const Value worker = button(
        "oBtnTrab", "TRABAJADOR.BMP", "Trabajador"_t, "Trabajador"_t,
        [codeShown](const Value&, const Value& e) {
            hook("NMTRABAJADOR", {Value(0LL), Value(codeShown(e))});
        },
        "{|| EJECUTAR( 'NMTRABAJADOR', 0, oNm:oLee:CODIGO ) }");
    setMemberOf(worker, "bWhen",
                Value(Block::native(
                    [](Args) { return Value(isTrue(call("ISTABCON", {Value("NMTRABAJADOR"_t)}), true)); },
                    "{|| ISTABCON( 'NMTRABAJADOR' ) }")));
    button(
        "oBtnCalc", "RUN.BMP", "Calcular"_t, "Refrescar Cálculo"_t,
        [codeShown](const Value& v, const Value& e) { viewRecalc(Value(codeShown(e)), e, v); },
        "{|| VIEW_NMRECALC( oNm:oLee:CODIGO, oNm, oView ) }");
    button(
        "oBtnVar", "NMVARIACION.BMP", "Variaciones"_t, "Variaciones"_t,
        [codeShown](const Value& v, const Value& e) {
            const Text code = codeShown(e);
            vx::cCodTraIni.setValue(Value(code));
            vx::cCodTraFin.setValue(Value(code));
            const Value again = keptBlock(
                [code](Args, const Kept& kept) { return Value(viewRecalc(Value(code), kept[1], kept[0])); },
                "{|| VIEW_NMRECALC( cCodigo, oNm, oView ) }", {v, e});
            hook("NMVARIAC", {Value(code), again});
        },
        "{|| EJECUTAR( 'NMVARIAC', oNm:oLee:CODIGO, bRecalc ) }");
    button(
        "oBtnIni", "XTOP.BMP", "Primero"_t, "Primero"_t,
        [](const Value& v, const Value& e) {
            TNomina* nm = engineOf(e);
            data::TTable* w = nm ? workersOf(*nm) : nullptr;
            if (!w) return;
            w->GoTop();
            // The first worker with no results: the first one after it that has.
            if (!viewPrev(e, false, v)) viewNext(e, false, v);
        },
        "{|| oNm:oLee:GoTop(), VIEWPREV( oNm, .F., oView ) }");
    button(
        "oBtnPrev", "XANT.BMP", "Anterior"_t, "Anterior"_t,
        [](const Value& v, const Value& e) { viewPrev(e, true, v); }, "{|| VIEWPREV( oNm, .T., oView ) }");
    button(
        "oBtnNext", "XSIG.BMP", "Siguiente"_t, "Siguiente"_t,
        [](const Value& v, const Value& e) { viewNext(e, true, v); }, "{|| VIEWNEXT( oNm, .T., oView ) }");
    button(
        "oBtnFin", "XFIN.BMP", "Ultimo"_t, "Final"_t,
        [](const Value& v, const Value& e) {
            TNomina* nm = engineOf(e);
            data::TTable* w = nm ? workersOf(*nm) : nullptr;
            if (!w) return;
            w->GoBottom();
            viewPrev(e, false, v);
            nm->cCodigoFin = w->FieldGet(Value(1LL));
        },
        "{|| oNm:oLee:GoBottom(), VIEWPREV( oNm, .F., oView ), oNm:cCodigoFin := oNm:oLee:CODIGO }");
    button(
        "oBtnBrw", "XBROWSE.BMP", "Lista"_t, "Lista"_t,
        [](const Value& v, const Value& e) { viewList(e, Value(), v); }, "{|| VIEWLIST( oNm, NIL, oView ) }");
    button(
        "oBtnCrp", "CRYSTAL.BMP", "Visualizar"_t, "Salida Hacia Crystal Report"_t,
        [](const Value&, const Value& e) {
            TNomina* nm = engineOf(e);
            if (!nm) return;
            nm->CreateTempo(Value("PRENOMINA"_t), Value());
            hook("RPRETOCRP", {e});
        },
        "{|| oNm:CreateTempo( 'PRENOMINA' ), EJECUTAR( 'RPRETOCRP', oNm ) }");
    button(
        "oBtnPrint", "XPRINT.BMP", "Imprimir"_t, "Imprimir"_t,
        [](const Value& v, const Value& e) { viewPrint(e, send(memberOf(v, "oDlg"), "GetText")); },
        "{|| VIEWPRINT( oNm, oView:oDlg:GetText() ) }");
    button(
        "oBtnSalir", "XSALIR.BMP", "Salir"_t, "Salir"_t,
        [](const Value& v, const Value& e) {
            sendIf(memberOf(v, "oDlg"), "End");
            if (TNomina* nm = engineOf(e)) nm->End();
        },
        "{|| oView:Close(), oNm:End() }");
    setMemberOf(view, "oBar", bar);
    return bar;
}

namespace {

// The member of the caller's parameters, NIL when it has none.
Value param(const Value& params, const char* name) {
    return params.isObject() && answers(params, name) ? send(params, name) : memberOf(params, name);
}

void makeGrid(const Value& view, const Value& dialog, const Text& quantityPic, const Text& adjustPic,
              const Text& amountPic) {
    const Value gridValue = send(call("TXBROWSE"), "New", {dialog});
    ui::TXBrowse* g = gridOf(gridValue);
    if (!g) return;
    setMemberOf(view, "oBrw", gridValue);
    g->nTop = 118;
    g->nLeft = 8;
    g->nBottom = 118 + 379;
    g->nRight = 8 + 833;
    g->oFont = font(-11);
    g->lFastEdit = Value(true);
    g->lFooter = Value(true);
    g->nFreeze = Value(2LL);
    g->nDataLines = Value(1LL);
    g->nColDividerStyle = Value(1LL);
    g->nRowDividerStyle = Value(1LL);
    const Value pane1 = vx::nClrPane1.value().isNumber() ? vx::nClrPane1.value() : Value(0xFFFFFFLL);
    const Value pane2 = vx::nClrPane2.value().isNumber() ? vx::nClrPane2.value() : pane1;
    g->nClrPane = pane1;
    g->SetArray(Value(gridRows(Value(Array{}))), Value(false));
    g->bClrStd = keptBlock(
        [](Args, const Kept& kept) {
            ui::TXBrowse* grid = gridOf(kept[0]);
            const Value rows = grid ? grid->aArrayData.value() : Value();
            const long long at = grid ? ui::number(grid->nArrayAt.value(), 1) : 1;
            const Array row = rows.isArray() && at >= 1 && at <= static_cast<long long>(rows.array().size())
                                  ? arrayOf(rows.array()[std::size_t(at - 1)])
                                  : Array{};
            return Value(Array{Value(rowColour(row)), at % 2 ? kept[1] : kept[2]});
        },
        "{|| { PrenomColor( oBrw ), IIf( oBrw:nArrayAt % 2 = 1, oVx:nClrPane1, oVx:nClrPane2 ) } }",
        {gridValue, pane1, pane2});
    Value headerPair =
        Value(Array{vx::nLbxClrHeaderText.value().isNumber() ? vx::nLbxClrHeaderText.value() : Value(0LL),
                    vx::nLbxClrHeaderPane.value().isNumber() ? vx::nLbxClrHeaderPane.value()
                                                             : Value(rgb(192, 192, 192))});
    const Value headerColours = Value(Block::native(
        [headerPair](Args) { return headerPair; }, "{|| { oVx:nLbxClrHeaderText, oVx:nLbxClrHeaderPane } }"));
    g->bClrHeader = headerColours;
    g->bClrFooter = headerColours;
    struct ColumnShape {
        Text header;
        long long width;
        bool right, editable;
        const Text* picture;
    };
    const ColumnShape shapes[] = {
        {"Cod"_t, 39, false, false, nullptr},       {"Concepto"_t, 260, false, false, nullptr},
        {"Medida"_t, 81, false, false, nullptr},    {"Variación"_t, 99, true, true, &quantityPic},
        {"Monto"_t, 104, true, false, &amountPic},  {"Ajuste"_t, 99, false, true, &adjustPic},
        {"Comentario"_t, 200, false, true, nullptr}};
    const Value headerFont = font(-10);
    for (long long n = 1; n <= g->columnCount() && n <= 7; ++n) {
        ui::TXBrwColumn* c = g->column(n);
        if (!c) continue;
        const ColumnShape& s = shapes[n - 1];
        c->cHeader = Value(s.header);
        c->nWidth = Value(s.width);
        c->oHeaderFont = headerFont;
        c->oFooterFont = headerFont;
        if (s.right) {
            c->nDataStrAlign = Value(1LL);
            c->nFootStrAlign = Value(1LL);
        }
        if (s.picture) c->cEditPicture = Value(*s.picture);
        if (s.editable) {
            send(ui::self(c), "nEditType", {Value(1LL)});
            c->bEditWhen = keptBlock(
                [](Args, const Kept& kept) { return Value(isTrue(memberOf(kept[0], "lVariacion"))); },
                "{|| oView:lVariacion }", {view});
        }
    }
    g->CreateFromCode();
}

// The engine takes the caller's parameters as a pre-payroll that only shows: an engine handed
// over from an update writes nothing from here.
void takeViewParameters(TNomina& nm, const Value& params) {
    if (Value v = param(params, "dDesde"); v.isDate()) nm.dDesde = v;
    if (Value v = param(params, "dHasta"); v.isDate()) nm.dHasta = v;
    nm.cNomina = Value(textOf(param(params, "cNomina")).trimmed());
    nm.lSysError = Value(isTrue(param(params, "lSysError")));
    nm.oMemo = param(params, "oMemo");
    nm.lHistorico = Value(isTrue(param(params, "lHistorico")));
    if (Value v = param(params, "cCodigoIni"); v.isText()) nm.cCodigoIni = v;
    if (Value v = param(params, "cCodigoFin"); v.isText()) nm.cCodigoFin = v;
    if (Value v = param(params, "cCodGru"); v.isText()) nm.cGrupoIni = nm.cGrupoFin = v;
    nm.oMeter = param(params, "oMeter");
    nm.oSayTrab = param(params, "oSay");
    if (vx::cTipoNom.value().isText()) nm.cTipoNom = vx::cTipoNom.value();
    if (vx::cOtraNom.value().isText()) nm.cOtraNom = vx::cOtraNom.value();
    nm.lPrenomina = Value(true);
    nm.lPrint = Value(false);
    nm.lArray = Value(true);
    nm.lActualiza = Value(false);
}

// The run started and its first worker with results found; else the engine ends, said why.
bool startView(TNomina& nm, const Value& engine) {
    if (!nm.Iniciar(true, true)) {
        call("MENSAJEERR", {Value("Ningún Trabajador cumplió con las condiciones para el proceso"_t),
                            Value("Nómina no Pudo Iniciarse"_t)});
        nm.End();
        return false;
    }
    if (data::TTable* w = workersOf(nm)) w->GoTop();
    if (!viewNext(engine, false, Value())) {
        call("MSGMEMO", {Value("Ningún Trabajador Cumplió las condiciones de Prenómina"_t + crlf +
                               textOf(nm.GetRepProc())),
                         Value("Reporte del Proceso Ejecutado"_t)});
        nm.End();
        return false;
    }
    return true;
}

// The worker's code, name, record, salary and start above the grid.
void workerLabels(const Value& view, const Value& dialog) {
    auto label = [&](long long top, long long left, long long width, const Text& text, long long align = 0) {
        return ui::newObject(
            "TSAY", {Value(top), Value(left), Value(width), Value(20LL), Value(text), dialog, Value(align)});
    };
    label(68, 8, 60, "Código:"_t);
    setMemberOf(view, "oCodigo", label(68, 70, 80, ""_t));
    label(68, 160, 60, "Nombre:"_t);
    setMemberOf(view, "oNombre", label(68, 222, 400, ""_t));
    label(68, 640, 70, "Registro:"_t);
    setMemberOf(view, "oRegistro", label(68, 712, 120, ""_t));
    label(92, 8, 60, "Salario:"_t);
    setMemberOf(view, "oSalario", label(92, 70, 140, ""_t, 2));
    label(92, 230, 120, "Ingreso y Tiempo:"_t);
    setMemberOf(view, "oFechaIng", label(92, 352, 300, ""_t));
}

// The window takes the screen's height less 180; the grid grows by as much, and 20.
void fitViewToScreen(const Value& view) {
    const Value coors = vx::aCoors.value();
    const Value dlg = memberOf(view, "oDlg");
    if (!coors.isArray() || coors.array().size() < 3 || !coors.array()[2].isNumber() || !dlg.isObject())
        return;
    const long long height = coors.array()[2].integer() - 180;
    const long long before = ui::number(send(dlg, "nHeight"));
    const long long width = ui::number(send(dlg, "nWidth"));
    if (height <= 0 || before <= 0) return;
    send(dlg, "SetSize", {Value(width), Value(height)});
    const Value grid = memberOf(view, "oBrw");
    if (grid.isObject())
        send(grid, "SetSize",
             {send(grid, "nWidth"), Value(ui::number(send(grid, "nHeight")) + height - before + 20)});
}

// The view shown: its bar, its size, the worker's results and the grid focused; however the view
// closes (Salir, Esc, the window's box), the engine ends with it.
void activateView(const Value& view, const Value& engine) {
    const Value init = keptBlock(
        [](Args, const Kept& kept) {
            const Value& v = kept[0];
            viewBar(v, kept[1]);
            fitViewToScreen(v);
            if (TNomina* n = engineOf(kept[1])) refreshView(v, *n, false);
            sendIf(memberOf(v, "oBrw"), "SetFocus");
            return Value(true);
        },
        "{|| PRENOM_BARRA( oView, oNm ) }", {view, engine});
    const Value valid = keptBlock(
        [](Args, const Kept& kept) {
            Value ok = call("SAVEVIEW", {});
            if (isTrue(ok))
                if (TNomina* n = engineOf(kept[0])) n->End();
            return ok;
        },
        "{|| SAVEVIEW() .AND. (oNm:End(), .T.) }", {engine});
    send(view, "Activate", {init, valid});
}

} // namespace

// VIEWPRENM(oParams, oNm): the viewer over the pre-payroll of the caller's parameters; the engine.
Value viewPrenomina(Value params, Value given) {
    params = params.deref();
    const Text quantityPic = picture("NMVARIAC", "VAR_CANTID"), adjustPic = picture("NMVARIAC", "VAR_AJUSTE"),
               amountPic = picture("NMHISTORICO", "HIS_MONTO");
    Value engine = given.deref();
    if (!engineOf(engine)) engine = send(call("TNOMINA"), "New");
    TNomina* nm = engineOf(engine);
    if (!nm) return engine;
    Ref<Object> hold(nm);
    takeViewParameters(*nm, params);
    if (!startView(*nm, engine)) return engine;

    const Text title = "PreNómina ("_t + textOf(nm->cNomina()) + ") " + textOf(call("DTOC", {nm->dDesde()})) +
                       "-" + textOf(call("DTOC", {nm->dHasta()}));
    const Value view = send(call("VXEDIT"), "New",
                            {Value(title), Value("VIEW.EDT"_t), Value("oView"_t), Value(true), Value(true)});
    if (!view.isObject()) return engine;
    setMemberOf(view, "lVariacion", Value(true));
    setMemberOf(view, "nRecord", Value(0LL));
    setMemberOf(view, "cPictureMto", Value(amountPic));
    setMemberOf(view, "lEscClose", Value(true));
    const Value dialog = memberOf(view, "oDlg");
    workerLabels(view, dialog);
    makeGrid(view, dialog, quantityPic, adjustPic, amountPic);
    refreshView(view, *nm, false);
    activateView(view, engine);
    return engine;
}

void bindPrepayrollViewer(Runtime& rt) {
    rt.function("VIEWPRENM", &viewPrenomina);
    rt.function("PRENOM_BARRA", &viewBar);
    rt.function("VIEWNEXT", [](const Value& nm, const Value& skip, Value view) {
        return viewNext(nm, isTrue(skip), std::move(view));
    });
    rt.function("VIEWPREV", [](const Value& nm, const Value& skip, Value view) {
        return viewPrev(nm, isTrue(skip), std::move(view));
    });
    rt.function("VIEWLIST", &viewList);
    rt.function("VIEW_NMRECALC", &viewRecalc);
    rt.function("SAVEVIEW", [] { return true; });
    rt.function("APRENOMINA", [](const Value& rows) { return gridRows(rows); });
    rt.function("VIEWPRINT", &viewPrint);
    rt.function("VIEWRUNTOTAL", &viewRunTotal);
}

} // namespace payroll
