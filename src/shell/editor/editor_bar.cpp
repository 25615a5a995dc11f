// The script editor's button bar: save, save as developer source, run, step, trace, syntax
// check, find and replace, the installation's tools and manuals, and close. The tools are the
// installation's scripts, run by name; the manuals open with the desktop's own viewer.
#include "core/messages.h"
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/host/path.h"
#include "platform/kit/list_controls.h"
#include "platform/xbase/convert.h"
#include "shell/editor/editor_parts.h"
#include "shell/editor/settings.h"
#include "ui/message_boxes.h"

#include <algorithm>
#include <functional>

namespace shell::editor {

namespace {

// What a button does with the window and its editor.
using Action = std::function<void(const Value& window, const Value& editor)>;

struct Button {
    const char* bitmap;
    Text toolTip;
    Action action;
    bool editing = false; // not in view mode
};

void script(const char* name, std::vector<Value> args) {
    core::upcall::runScript(name, std::move(args));
}

void manual(const char* file) {
    const std::string path = host::resolve(file);
    if (!kit::openAddress(Text(path)))
        call("MENSAJEERR", {Value("Archivo "_t + Text(file) + " no Existe"), Value("Manual"_t)});
}

Text name(const Value& window) {
    return slotText(window, slName);
}

std::vector<Button> buttons(bool target) {
    std::vector<Button> list;
    list.push_back({"xSave2.bmp", "Grabar Programa <F2>",
                    [](const Value& w, const Value& e) { saveScript(e, w, false); }, true});
    if (!target)
        list.push_back({"runproceso.bmp", "Grabar en myscript\\*.prg ",
                        [](const Value& w, const Value& e) {
                            call("SHUTDOWNSCR", {Value(name(w))});
                            runEdited(false, e, name(w), w, true);
                        },
                        true});
    list.push_back({"Run.bmp", "Ejecutar <F5>",
                    [](const Value& w, const Value& e) { runEdited(false, e, name(w), w, false); }});
    list.push_back({"StepBy.bmp", "Revisión Paso a Paso"_t,
                    [](const Value& w, const Value& e) { runEdited(true, e, name(w), w, false); }});
    list.push_back(
        {"AUDITORIA.bmp", "Ejecutar con traza", [](const Value& w, const Value& e) { traceRun(w, e); }});
    list.push_back(
        {"Bug.bmp", "Revisar Sintaxis", [](const Value& w, const Value& e) { checkSyntax(w, e); }});
    list.push_back(
        {"Search3.bmp", "Buscar Texto", [](const Value& w, const Value& e) { openFind(w, e, false); }, true});
    list.push_back(
        {"xfind.bmp", "Reemplazar", [](const Value& w, const Value& e) { openFind(w, e, true); }, true});
    list.push_back({"xfindprg.bmp", "Buscar en Programas Fuentes",
                    [](const Value&, const Value&) { script("VXPRGFIND", {}); }});
    list.push_back({"UPLOAD.bmp", "Subir hacia Kalmora Server", [](const Value& w, const Value& e) {
                        const Value save = Value(Block::native([w, e](Args) { return Value(saveAuto(e, w)); },
                                                               "{|| SAVEAUTO( oEditor, oWnd ) }"));
                        call("MSGRUN", {Value("Compilando"_t), Value("Programa "_t + name(w)), save});
                        script("VXPRGUPSERVER", {Value(name(w))});
                    }});
    list.push_back({"font.bmp", "Cambiar Fuente de Letra",
                    [](const Value&, const Value& e) {
                        const Value chosen = send(memberOf(e, "oFont"), "Choose");
                        if (chosen.isObject()) sendIf(e, "SetFont", {chosen});
                    },
                    true});
    list.push_back({"xPrint2.bmp", "Imprimir Programa Fuente", [](const Value& w, const Value& e) {
                        script("ScrReport", {Value(editorText(e)), Value(name(w))});
                    }});
    list.push_back({"dbfsmal.bmp", "Ver Estructura de tablas",
                    [](const Value&, const Value&) { script("VIEWSTRUCT", {}); }});
    list.push_back(
        {"bitmap.bmp", "Visualizar Archivos BMP", [](const Value&, const Value&) { script("BmpList", {}); }});
    list.push_back(
        {"AUDITORIA.bmp", "Visualizar Auditoria", [](const Value& w, const Value&) {
             const Text where = "AEM_CLAVE"_t + textOf(call("GETWHERE", {Value("="_t), Value(name(w))}));
             script("BRPRGUPDATEDET",
                    {Value(where), Value(), Value(), Value(), Value(), Value(), Value(name(w))});
         }});
    list.push_back({"colors.bmp", "Generar Colores Decimal/Hexadecimal",
                    [](const Value&, const Value&) { script("CGIHTMCOLOR", {}); }});
    list.push_back({"funclist.bmp", "Revisar Manual de Funciones de la Interfaz",
                    [](const Value&, const Value&) { manual("HELP\\KITFUN.CHM"); }});
    list.push_back({"funcxbase.bmp", "Revisar Manual de Funciones xBase",
                    [](const Value&, const Value&) { script("RUNCHM", {Value("vxxfunction.chm"_t)}); }});
    list.push_back({"classnam.bmp", "Revisar Manual de Classes de la Interfaz",
                    [](const Value&, const Value&) { manual("HELP\\KITCLASS.CHM"); }});
    list.push_back({"commande.bmp", "Revisar Manual de Comandos de la Interfaz",
                    [](const Value&, const Value&) { manual("HELP\\KITCMD.CHM"); }});
    list.push_back(
        {"OPTION.BMP", core::translate("Lista de Funciones"_t, 210), [](const Value& w, const Value& e) {
             script("PRGREADFUNC", {e, Value(), Value(name(w))});
         }});
    list.push_back({"PROGRAMA.BMP", core::translate("Lista de Programas Vinculados"_t, 210),
                    [](const Value& w, const Value& e) {
                        script("PRGREADEJECUTAR", {e, Value(), Value(name(w))});
                    }});
    list.push_back({"VISTAS.BMP", textOf(vx::VxVistas.value()),
                    [](const Value&, const Value&) { call("VXLBX", {Value("VXVISTAS.LBX"_t)}); }});
    list.push_back(
        {"FORM.bmp", "Controles Kalmora", [](const Value&, const Value& e) { script("PLANTILLAS", {e}); }});
    list.push_back(
        {"FIND.bmp", "Buscar Textos en Archivos", [](const Value&, const Value& e) { script("TS", {e}); }});
    list.push_back({"xSalir3.bmp", "Cerrar", [](const Value& w, const Value&) { sendIf(w, "End"); }});
    return list;
}

} // namespace

// The buttons' width: the configured one, narrowed until every button fits across the main
// window, where the editor opens maximized; a bar wider than its window would hide the last ones.
long long buttonWidth(std::size_t count) {
    const long long wanted =
        (vx::nBar_nWidth.value().isNumber() ? vx::nBar_nWidth.value().integer() : 32) + 5;
    const Value frame = forms::callIfDefined("VXWNDMAIN");
    const Value across = frame.isObject() ? sendIf(frame, "nWidth") : Value();
    if (!across.isNumber() || count == 0) return wanted;
    // The frame's borders and the bar's own edges.
    const long long room = across.integer() - 24;
    if (wanted * static_cast<long long>(count) <= room) return wanted;
    return std::max(24LL, room / static_cast<long long>(count));
}

void editorBar(const Value& window, const Value& editor, long long option) {
    const bool target = slot(window, slTarget).isArray();
    std::vector<Button> list = buttons(target);
    const long long width = buttonWidth(list.size());
    const long long height =
        (vx::nBar_nHight.value().isNumber() ? vx::nBar_nHight.value().integer() : 32) + 5;
    const Value cursor = ui::newObject("TCURSOR", {Value("HAND"_t)});
    const Value bar = send(call("TBAR"), "New",
                           {window, Value(width), Value(height), Value(true), Value("TOP"_t), cursor,
                            vx::nGris.value().isNumber() ? vx::nGris.value() : Value()});
    const bool viewing = option == 2;
    for (Button& b : list) {
        Value when;
        if (b.editing) {
            when = Value(Block::native([viewing](Args) { return Value(!viewing); }, "{|| nOption <> 2 }"));
        }
        const Action action = b.action;
        const Value run = keptBlock(
            [action](Args, const Kept& k) {
                action(k.at(0), k.at(1));
                return Value();
            },
            "{|| ... ( oWnd, oEditor ) }", {window, editor});
        const Value file = Value("BITMAPS\\"_t + Text(b.bitmap));
        const Value button =
            send(call("TBTNBMP"), "NewBar", {file, Value(Text()), Value(b.toolTip), bar, run, when});
        setMemberOf(button, "cMsg", Value(b.toolTip));
        setMemberOf(button, "oCursor", cursor);
    }
    setMemberOf(window, "oBar", bar);
}

} // namespace shell::editor
