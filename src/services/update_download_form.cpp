// The update download form (VXSVRDOWN): a record form in a modal dialog over the layout
// VXSVRDOWN.edt, published as oFrmDown, with the update server's data, the window to download
// (free dates, monthly releases or the service-pack scripts), the progress box and a bar
// (SERVERDOWNVIEWDATBAR). The run itself is SERVERDESCARGAR.
#include "core/date_arguments.h"
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/objects.h"
#include "platform/host/path.h"
#include "platform/host/system_info.h"
#include "script/runner.h"
#include "services/form_controls.h"
#include "services/program_file.h"
#include "services/server_settings.h"
#include "services/services.h"
#include "services/settings.h"
#include "services/update_download.h"

#include <string>

namespace services {

using namespace xb;
using data::call;
using data::isTrue;
using data::send;
using forms::Kept;
using forms::memberOf;
using forms::sendIf;
using forms::setMemberOf;

namespace {

using vx::aCoors;
using vx::cCodApl;
using vx::cDown_Fch;
using vx::cDown_Hora;
using vx::cDown_Voz;
using vx::cFormatoFecha;
using vx::cSay;
using vx::cTimeDb;
using vx::dFecha;
using vx::lBtnText;
using vx::lVxXbase;
using vx::nBarnHeight;
using vx::nBtnWidth;
using vx::nDif;
using vx::oSay;

const char* const months[] = {"01 Enero",      "02 Febrero", "03 Marzo",     "04 Abril",
                              "05 Mayo",       "06 Junio",   "07 Julio",     "08 Agosto",
                              "09 Septiembre", "10 Octubre", "11 Noviembre", "12 Diciembre"};

long long numberOr(const Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}

Value monthItem(const Value& date) {
    int y = 0, m = 1, d = 0;
    if (date.isDate() && !date.date().empty()) date.date().toYmd(y, m, d);
    return Value(Text(months[m - 1]));
}

Value yearOf(const Value& date) {
    int y = 0, m = 0, d = 0;
    if (date.isDate()) date.date().toYmd(y, m, d);
    return Value(static_cast<long long>(y));
}

bool laterDate(const Value& a, const Value& b) {
    return a.isDate() && (!b.isDate() || a.date() > b.date());
}

Value asDate(const Value& v) {
    if (v.isDate()) return v;
    if (v.isText() && !v.text().trimmed().empty()) return call("CTOD", {v});
    return Value();
}

// The window the form opens on: from the program's date (at least the working year's first day)
// to the server's date, a requested end and start time, then the stored start of the next
// download; a start after the end swaps both.
void openingWindow(const Value& form, const Value& id) {
    Value start = programDate();
    const Date working = core::workingDate();
    int y = 0, m = 0, d = 0;
    working.toYmd(y, m, d);
    if (m > 1 && laterDate(Value(Date::fromYmd(y, 1, 1)), start)) start = Value(Date::fromYmd(y, 1, 1));
    Value end = script::runInstallationScript("VXFECHASRV"_t, {});
    if (!end.isDate() || end.date().empty()) end = Value(working);
    if (laterDate(start, end)) end = start;
    Value endTime = cTimeDb.value();
    if (textOf(endTime).trimmed().empty()) endTime = call("TIME");
    Value startTime = Value("00:00:00"_t);
    if (cDown_Fch.value().isNil()) cDown_Fch.setValue(dFecha.value());
    if (const Value requested = asDate(cDown_Fch.value()); requested.isDate() && !requested.date().empty()) {
        end = requested;
        if (cDown_Hora.value().isText() && !cDown_Hora.value().text().trimmed().empty())
            startTime = cDown_Hora.value();
    }
    const Value stored = call("DATASET", {id, Value("ALL"_t)});
    if (isTrue(send(stored, "IsDef", {Value("dDesde"_t)}))) {
        const Value d = asDate(send(stored, "Get", {Value("dDesde"_t), Value(Date{})}));
        if (d.isDate() && !d.date().empty()) start = d;
    }
    if (isTrue(send(stored, "IsDef", {Value("cHoraD"_t)}))) {
        const Value t = send(stored, "Get", {Value("cHoraD"_t), Value(Text())});
        if (!textOf(t).trimmed().empty()) startTime = t;
    }
    setMemberOf(form, "cPeriodo", send(stored, "Get", {Value("cPeriodo"_t), Value("Mensual"_t)}));
    send(stored, "End", {Value(false)});
    if (textOf(startTime).trimmed().empty()) startTime = Value("00:00:00"_t);
    if (windowPoint(start, startTime) > windowPoint(end, endTime)) {
        std::swap(start, end);
        std::swap(startTime, endTime);
    }
    setMemberOf(form, "dDesde", start);
    setMemberOf(form, "cHoraD", startTime);
    setMemberOf(form, "dHasta", end);
    setMemberOf(form, "cHoraH", endTime);
}

void setMembers(const Value& form, const Value& id, const Value& memo) {
    setMemberOf(form, "cUrl", vx::cUrl_.value());
    setMemberOf(form, "cLogin", vx::cLogin_.value());
    setMemberOf(form, "cPass", vx::cPass_.value());
    setMemberOf(form, "nPort", vx::nPort_.value());
    setMemberOf(form, "cDb", vx::cDbUpdate.value());
    openingWindow(form, id);
    setMemberOf(form, "lLocal", Value(textOf(id).upper().find("LOCAL") != Text::npos));
    Array items;
    for (const char* month : months)
        items.append(Value(Text(month)));
    setMemberOf(form, "aMeses", Value(items));
    setMemberOf(form, "lRelease", Value(host::fileExists("DOWNRELEASE.TXT")));
    // The month fields show the month's item of the list: its first two letters are the month.
    setMemberOf(form, "nAnoIni", yearOf(memberOf(form, "dDesde")));
    setMemberOf(form, "cMesIni", monthItem(memberOf(form, "dDesde")));
    setMemberOf(form, "nAnoFin", yearOf(memberOf(form, "dHasta")));
    setMemberOf(form, "cMesFin", monthItem(memberOf(form, "dHasta")));
    setMemberOf(form, "lServicePack", Value(true));
    setMemberOf(form, "lActualizo", Value(false));
    setMemberOf(form, "lRun", Value(false));
    setMemberOf(form, "cIdCnf", id);
    setMemberOf(form, "cMemo", Value(textOf(memo)));
    Text origin = textOf(vx::cVxDirApl_.value()).trimmed();
    if (const std::size_t at = origin.lower().find("vxdirapl_"); at != Text::npos)
        origin = origin.substr(0, at) + origin.substr(at + 9);
    setMemberOf(form, "cTableO", Value(origin));
    setMemberOf(form, "aFiles", Value(Array{}));
    setMemberOf(form, "cCodigo", Value("E"_t));
    setMemberOf(form, "cAplica", Value("MLT"_t));
    setMemberOf(form, "nVersion", vx::nVersion.value());
    setMemberOf(form, "lPcPrg", Value(false));
}

Value whenBlock(const Value& form, bool (*test)(const Value&), const char* source) {
    return controls::action([test](const Kept& k) { return Value(test(k[0])); }, source, {form});
}

bool freeWindow(const Value& f) {
    return !isTrue(memberOf(f, "lServicePack")) && !isTrue(memberOf(f, "lRelease"));
}
bool releaseWindow(const Value& f) {
    return isTrue(memberOf(f, "lRelease")) && !isTrue(memberOf(f, "lServicePack"));
}
bool notServicePack(const Value& f) {
    return !isTrue(memberOf(f, "lServicePack"));
}

void reevaluate(const Value& form) {
    sendIf(memberOf(form, "oDlg"), "AEvalWhen");
    sendIf(memberOf(form, "oBar"), "AEvalWhen");
}

// A date field with the calendar's button: the date lookup when the installation has one, else
// the calendar dialog.
Value dateField(const Value& dialog, const Value& form, const char* member, long long top, long long left,
                const Value& when) {
    std::vector<Value> a(33);
    a[0] = Value(top);
    a[1] = Value(left);
    a[2] = controls::memberBlock(form, member);
    a[3] = dialog;
    a[4] = Value(110LL);
    a[5] = Value(22LL);
    if (cFormatoFecha.value().isText()) a[6] = cFormatoFecha.value();
    a[13] = Value(true);
    a[16] = when;
    a[30] = Value("BITMAPS\\Calendar.bmp"_t);
    const std::string name(member);
    a[31] = forms::keptBlock(
        [name](Args args, const Kept& k) {
            const Value field = args.count() > 0 ? args[0] : Value();
            if (core::upcall::defined("LBXDATE")) return call("LBXDATE", {field, memberOf(k[0], name)});
            Value chosen = call("CALENDARIODLG", {Value(), memberOf(k[0], name)});
            if (chosen.isDate() && !chosen.date().empty()) {
                setMemberOf(k[0], name, chosen);
                sendIf(field, "Refresh");
            }
            return chosen;
        },
        "{|oGet| LbxDate( oGet ) }", {form});
    return send(call("TBMPGET"), "New", std::move(a));
}

void makeControls(const Value& form, const Value& dialog) {
    using namespace controls;
    group(dialog, 56, 8, 226, 352, "Datos del Servidor de Actualizaciones"_t);
    const char* captions[] = {"URL Servidor: ", "Usuario : ", "Clave : ", "Puerto: ", "Origen :"};
    const Value values[] = {Value(textOf(vx::cUrl_.value()).trimmed()), Value("*"_t), Value("*"_t),
                            Value("*"_t), memberOf(form, "cTableO")};
    for (int i = 0; i < 5; ++i) {
        label(dialog, 80 + i * 26, 16, 110, Text(captions[i]));
        label(dialog, 80 + i * 26, 124, 220, textOf(values[i]));
    }
    const Value release = controls::action(
        [](const Kept& k) {
            releaseDates(k[0]);
            reevaluate(k[0]);
            return Value();
        },
        "{|| HacerFechaDown( oFrmDown ) }", {form});
    setMemberOf(form, "oRelease",
                checkBox(dialog, form, "lRelease", 60, 362, 110, "Release"_t, release,
                         whenBlock(form, &notServicePack, "{|| !oFrmDown:lServicePack }")));
    const Value servicePack = controls::action(
        [](const Kept& k) {
            setMemberOf(k[0], "lRelease", Value(false));
            host::removeFile("DOWNRELEASE.TXT");
            sendIf(memberOf(k[0], "oRelease"), "Refresh");
            reevaluate(k[0]);
            return Value();
        },
        "{|| oFrmDown:lRelease := .F., oFrmDown:oBar:AEvalWhen() }", {form});
    setMemberOf(form, "oServicePack",
                checkBox(dialog, form, "lServicePack", 84, 362, 130, "Service Pack"_t, servicePack, Value()));
    const Value releaseWhen =
        whenBlock(form, &releaseWindow, "{|| oFrmDown:lRelease .AND. !oFrmDown:lServicePack }");
    const Value items = memberOf(form, "aMeses");
    const Value startYearValid = controls::action(
        [](const Kept& k) {
            releaseDates(k[0]);
            return Value(true);
        },
        "{|| HacerFechaDown( oFrmDown ) }", {form});
    const Value endYearValid = controls::action(
        [](const Kept& k) {
            const Value start = memberOf(k[0], "nAnoIni"), end = memberOf(k[0], "nAnoFin");
            const bool ok = !start.isNumber() || !end.isNumber() || end.number() >= start.number();
            if (ok) releaseDates(k[0]);
            return Value(ok);
        },
        "{|| oFrmDown:nAnoFin >= oFrmDown:nAnoIni }", {form});
    label(dialog, 114, 362, 44, "Desde:"_t);
    setMemberOf(form, "oAnoIni",
                entry(dialog, form, "nAnoIni", 112, 408, 56, "9999"_t, releaseWhen, startYearValid));
    setMemberOf(form, "oMesIni",
                comboBox(dialog, form, "cMesIni", items, 112, 470, 118, release, releaseWhen));
    label(dialog, 140, 362, 44, "Hasta:"_t);
    setMemberOf(form, "oAnoFin",
                entry(dialog, form, "nAnoFin", 138, 408, 56, "9999"_t, releaseWhen, endYearValid));
    setMemberOf(form, "oMesFin",
                comboBox(dialog, form, "cMesFin", items, 138, 470, 118, release, releaseWhen));
    const Value freeWhen =
        whenBlock(form, &freeWindow, "{|| !oFrmDown:lServicePack .AND. !oFrmDown:lRelease }");
    setMemberOf(form, "oDesde", dateField(dialog, form, "dDesde", 174, 408, freeWhen));
    setMemberOf(form, "oHoraD", entry(dialog, form, "cHoraD", 174, 520, 68, "99:99:99"_t, freeWhen));
    setMemberOf(form, "oHasta", dateField(dialog, form, "dHasta", 200, 408, freeWhen));
    setMemberOf(form, "oHoraH", entry(dialog, form, "cHoraH", 200, 520, 68, "99:99:99"_t, freeWhen));
    cSay.setValue(Value("Proceso"_t));
    const Value status = label(dialog, 232, 8, 580, "Proceso"_t);
    oSay.setValue(status);
    setMemberOf(form, "oSay", status);
    setMemberOf(form, "oMemo", memo(dialog, form, "cMemo", 256, 8, 580, 150));
}

// SERVERDOWNVIEWDATBAR(): the bar and the sizes, once the dialog stands.
bool downloadBar() {
    const Value form = downloadForm();
    if (!form.isObject()) return false;
    const Value dialog = memberOf(form, "oDlg");
    if (!isTrue(memberOf(form, "lMdi"))) sendIf(dialog, "Move", {Value(100LL), Value(0LL)});
    const bool captions = isTrue(lBtnText.value());
    const Value width = captions && nBtnWidth.value().isNumber() ? nBtnWidth.value() : Value(37LL);
    const Value height =
        captions && nBarnHeight.value().isNumber() ? Value(nBarnHeight.value().integer() + 6) : Value(45LL);
    const Value bar = call("SETBOTBAR", {form, width, height});
    setMemberOf(form, "oBar", bar);
    const Value font = controls::captionFont();
    auto run = [&](const std::function<Value(const Value&)>& body, const char* source) {
        return controls::action([body](const Kept& k) { return body(k[0]); }, source, {form});
    };
    auto when = [&](bool (*test)(const Value&), const char* source) { return whenBlock(form, test, source); };
    setMemberOf(form, "oBtnRun",
                controls::barButton(
                    bar, "RUN.BMP"_t, "Ejecutar"_t, "Descargar Paquetes"_t,
                    run(
                        [](const Value& f) {
                            return call("SERVERDESCARGAR", {Value(true), memberOf(f, "lLocal")});
                        },
                        "{|| SERVERDESCARGAR( .T., oFrmDown:lLocal ) }"),
                    when([](const Value& f) { return !isTrue(memberOf(f, "lRun")); }, "{|| !oFrmDown:lRun }"),
                    font));
    // A consult reads the store the run would read: the local one in local mode.
    controls::barButton(bar, "VIEW.BMP"_t, "Consulta"_t, "Consultar Paquetes de Descarga"_t,
                        run(
                            [](const Value& f) {
                                return call("SERVERDESCARGAR", {Value(false), memberOf(f, "lLocal")});
                            },
                            "{|| SERVERDESCARGAR( .F., oFrmDown:lLocal ) }"),
                        when(&notServicePack, "{|| !oFrmDown:lServicePack }"), font);
    controls::barButton(bar, "CONFIGURA.BMP"_t, "Config."_t, "Configurar Periodo de Actualización"_t,
                        run(
                            [](const Value& f) {
                                sendIf(f, "Close");
                                return script::runInstallationScript("VXDEFUPDATE"_t, {Value(false)});
                            },
                            "{|| oFrmDown:Close(), EJECUTAR( 'VXDEFUPDATE', .F. ) }"),
                        Value(), font);
    controls::barButton(
        bar, "AUDITORIA.BMP"_t, "Auditoría"_t,
        "Visualizar contenido de descarga sin Ejecutar Actualización "_t,
        run(
            [](const Value& f) {
                lVxXbase.setValue(Value(true));
                return script::runInstallationScript("VXAUDITAEMC"_t, {Value(), memberOf(f, "cIdCnf")});
            },
            "{|| oVx:lVxXbase := .T., EJECUTAR( 'VXAUDITAEMC', NIL, oFrmDown:cIdCnf ) }"),
        when(&notServicePack, "{|| !oFrmDown:lServicePack }"), font);
    controls::barButton(bar, "XBROWSE.BMP"_t, "Detalles"_t, "Visualizar Contenido de Kalmora Server"_t,
                        run(
                            [](const Value& f) {
                                lVxXbase.setValue(Value(true));
                                return script::runInstallationScript("VIEWDIRAPLSERVER"_t, {Value(), f});
                            },
                            "{|| oVx:lVxXbase := .T., EJECUTAR( 'VIEWDIRAPLSERVER', NIL, oFrmDown ) }"),
                        when(&notServicePack, "{|| !oFrmDown:lServicePack }"), font);
    controls::barButton(bar, "XDELETE.BMP"_t, "Remover"_t,
                        "Remover componentes descargados desde la Oficina Virtual"_t,
                        run([](const Value&) { return script::runInstallationScript("DELDIRAPL"_t, {}); },
                            "{|| EJECUTAR( 'DELDIRAPL' ) }"),
                        Value(), font);
    controls::barButton(bar, "XSALIR.BMP"_t, "Cerrar"_t, Text(),
                        run(
                            [](const Value& f) {
                                sendIf(f, "Close");
                                return Value();
                            },
                            "{|| oFrmDown:Close() }"),
                        Value(), font);
    if (isTrue(memberOf(form, "lRelease"))) releaseDates(form);
    reevaluate(form);
    // The dialog takes the screen's height; the progress box what it gains.
    const Value coors = aCoors.value();
    const long long screen = coors.isArray() && coors.array().size() >= 3 && coors.array()[2].isNumber()
                                 ? coors.array()[2].integer()
                                 : 768;
    const long long dialogHeight = numberOr(sendIf(dialog, "nHeight"), 420);
    const long long gain = screen - 180 - dialogHeight;
    nDif.setValue(Value(gain));
    sendIf(dialog, "SetSize", {sendIf(dialog, "nWidth"), Value(screen - 140)});
    const Value box = memberOf(form, "oMemo");
    sendIf(box, "SetSize", {sendIf(box, "nWidth"), Value(numberOr(sendIf(box, "nHeight")) + gain + 30)});
    return true;
}

// VXSVRDOWN(cIdCnf, cMemo)
bool downloadWindow(const Value& idArg, const Value& memoArg) {
    const Value id = idArg.isText() && !idArg.text().trimmed().empty() ? Value(idArg.text().trimmed())
                                                                       : Value("SRVUPDSTD"_t);
    const Value memo = memoArg.isText() ? memoArg : cDown_Voz.value();
    loadServerSettings();
    const bool local = textOf(id).upper().find("LOCAL") != Text::npos;
    const Text title = local ? "Descargar Actualizaciones desde el Servidor Local"_t
                             : "Descargar "_t +
                                   (isTrue(call("ISVXSTD")) ? "Diccionario de Datos"_t : "Actualización"_t) +
                                   " del Sistema [" + textOf(cCodApl.value()).trimmed() + "]";
    const Value form =
        send(call("VXEDIT"), "New",
             {Value(title), Value("VXSVRDOWN.edt"_t), Value("oFrmDown"_t), Value(false), Value(true)});
    if (!form.isObject()) return false;
    Ref<Object> hold(form.object());
    setMembers(form, id, memo);
    const Value dialog = send(form, "CreateWindow");
    makeControls(form, dialog);
    const Value init =
        Value(Block::native([](Args) { return Value(downloadBar()); }, "{|| SERVERDOWNVIEWDATBAR() }"));
    send(form, "Activate", {init});
    // The bar's blocks keep the form: they go with it.
    const Value bar = memberOf(form, "oBar");
    if (const Value buttons = memberOf(bar, "aControls"); buttons.isArray())
        for (const Value& b : buttons.array()) {
            setMemberOf(b, "bAction", Value());
            setMemberOf(b, "bWhen", Value());
        }
    oSay.setValue(Value());
    if (isTrue(memberOf(form, "lActualizo")))
        script::runInstallationScript("DOWNLOADUPDATE"_t,
                                      {memberOf(form, "lServicePack"), memberOf(form, "lLocal")});
    return true;
}

} // namespace

void bindUpdateDownloadForm(Runtime& rt) {
    rt.function("VXSVRDOWN", &downloadWindow);
    rt.function("SERVERDOWNVIEWDATBAR", &downloadBar);
}

} // namespace services
