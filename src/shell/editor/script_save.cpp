// Saving the edited script (SAVESCRIPT, SAVEAUTO, GENSCR): the text goes into the script table,
// the source files and a fresh compiled form; the dialog "Grabar Programa " stores the row's code,
// description, module and add-on. A new script gets a row of its own, appended by the dialog; a
// script's shadowing module goes on save, not on opening, so that only what was saved changes.
#include "core/date_arguments.h"
#include "core/timers.h"
#include "core/upcalls.h"
#include "data/table.h"
#include "data/values.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/host/path.h"
#include "platform/xbase/convert.h"
#include "script/runner.h"
#include "script/script.h"
#include "script/stored_file.h"
#include "services/form_controls.h"
#include "shell/editor/editor_parts.h"
#include "shell/editor/settings.h"
#include "ui/message_boxes.h"

#include <cstdio>
#include <string>

namespace shell::editor {

namespace {

constexpr const char* kCrLf = "\r\n";

bool exists(const Text& file) {
    return host::fileExists(file.view());
}

void erase(const Text& file) {
    if (exists(file)) host::removeFile(file.view());
}

// A script's name stands in the names of its files: one that would reach another folder is refused.
bool plainName(const Text& name) {
    if (script::isPlainName(name.view())) return true;
    call("MENSAJEERR", {Value("Nombre de Programa no Válido: "_t + name), Value("Grabar Programa "_t)});
    return false;
}

// The timers rest while a save compiles, and go on exactly as they were.
using TimersResting = core::TimersPaused;

Text time() {
    return textOf(call("TIME"));
}

// The rows of a query as "code description" items; `fallback` alone when there are none.
Array items(const Text& sql, const Text& fallback) {
    Array out;
    const Value rows = call("ASQL", {Value(sql)});
    if (rows.isArray())
        for (const Value& r : rows.array())
            if (r.isArray() && r.array().size() >= 2)
                out.append(Value(textOf(r.array()[0]).trimmed() + " " + textOf(r.array()[1]).trimmed()));
    if (out.empty()) out.append(Value(fallback));
    return out;
}

// The editor's font, as the next editor will read it.
void writeFontFile(const Value& editor) {
    const Value font = memberOf(editor, "oFont");
    const Text face = textOf(memberOf(font, "cFaceName")).trimmed();
    const Value height = font.isObject() ? sendIf(font, "nHeight") : Value();
    const Value bold = memberOf(font, "lBold");
    writeFile("VX\\SCRFONT.TXT", face + "," + Text(std::to_string(height.isNumber() ? height.integer() : 0)) +
                                     "," + (isTrue(bold) ? Text(".T.") : Text(".F.")));
}

// What the dialog's " Grabar   " does: the row, the window's name and option, the audit.
bool storeRow(const Value& form, const Value& window) {
    setSlot(window, slSaved, Value(true));
    const Text code = textOf(memberOf(form, "PRG_CODIGO")).trimmed();
    setSlot(window, slName, Value(code));
    call("SHUTDOWNSCR", {Value(code)});
    call("SAVESCRCONFIG");
    const Text module = textOf(memberOf(form, "cAplica")).trimmed();
    setMemberOf(form, "PRG_APLICA", Value(module.substr(0, module.view().find(' '))));
    const Text addOn = textOf(memberOf(form, "cCodAdd")).trimmed();
    setMemberOf(
        form, "PRG_CODADD",
        Value(addOn == "Ninguno" || addOn == "STD" ? Text() : addOn.substr(0, addOn.view().find(' '))));
    const bool saved = isTrue(send(form, "Save"));
    if (!saved) {
        setSlot(window, slSaved, Value(false));
        return false;
    }
    setSlot(window, slOption, Value(3LL));
    setSlot(window, slExisting, Value(true));
    call("SAVEAUDITAELIMOD", {form});
    return true;
}

Value button(const Value& dialog, long long top, long long left, long long width, const Text& caption,
             Value block) {
    return ui::newObject("TBUTTON", {Value(top), Value(left), Value(width), Value(26LL), Value(caption),
                                     dialog, std::move(block), Value(false), Value(false)});
}

// "Grabar Programa ": a record form in a dialog over the script table's row.
bool saveDialog(const Value& table, const Value& editor, const Value& window, const Text& text,
                const Value& date, bool automatic) {
    const Text name = slotText(window, slName);
    const bool isNew = name.empty();
    const Value form = send(call("VXEDIT"), "New",
                            {Value("Grabar Programa "_t), Value("PROGSAVE.EDT"_t), Value("oFrmPrg"_t),
                             Value(false), Value(true)});
    if (!form.isObject()) return false;
    Ref<Object> hold(form.object());
    setMemberOf(form, "lSqlBegin", Value(false));
    setMemberOf(form, "lAutoInclude", Value(false));
    setMemberOf(form, "nClrPane", vx::nGris2.value());
    send(form, "SetTable", {table, Value(false)}); // its window is made below, at its own size
    // A script without a row yet (new, or known only by its name) gets one appended.
    auto* rows = dynamic_cast<data::TTable*>(table.isObject() ? table.object() : nullptr);
    const bool appending = isNew || !rows || rows->RecCount() == 0;
    setMemberOf(form, "nOption", Value(appending ? 1LL : 3LL));
    auto blank = [](const Value& v) { return v.isNil() || (v.isDate() && v.date().empty()); };
    setMemberOf(form, "PRG_TEXTO", Value(text));
    if (blank(memberOf(form, "PRG_FECHA"))) setMemberOf(form, "PRG_FECHA", date);
    setMemberOf(form, "PRG_FCHACT", date);
    setMemberOf(form, "PRG_HORA", Value(time()));
    setMemberOf(form, "PRG_ROW", Value(editorRow(editor)));
    setMemberOf(form, "PRG_COL", Value(editorColumn(editor)));
    setMemberOf(form, "PRG_ALTER", Value(true));
    setMemberOf(form, "cOldCode", Value(name));
    if (!isNew) {
        setMemberOf(form, "PRG_CODIGO", Value(name));
        // A script known only by its name is described as the editor showed it.
        if (textOf(memberOf(form, "PRG_DESCRI")).trimmed().empty())
            setMemberOf(form, "PRG_DESCRI", Value("NEW"_t));
    }

    writeFontFile(editor);
    const Array modules =
        items("SELECT MNU_MODULO,MNU_TITULO FROM VXMENU WHERE MNU_VERTIC='A' ORDER BY MNU_MODULO", "Ninguno");
    Array addOns = items("SELECT ADD_CODIGO,ADD_DESCRI FROM VXADDON WHERE ADD_ACTIVO=1", "STD");
    auto current = [](const Array& list, const Value& code) {
        const Text c = textOf(code).trimmed();
        for (const Value& v : list)
            if (!c.empty() && textOf(v).substr(0, c.size()) == c) return v;
        return list.empty() ? Value(Text()) : list[0];
    };
    setMemberOf(form, "cAplica", current(modules, memberOf(form, "PRG_APLICA")));
    setMemberOf(form, "cCodAdd", current(addOns, memberOf(form, "PRG_CODADD")));

    const Value dialog =
        send(form, "CreateWindow", {Value(), Value(80LL), Value(80LL), Value(260LL), Value(520LL)});
    using namespace services::controls;
    label(dialog, 20, 16, 100, "Código:"_t);
    const Value codeValid = keptBlock(
        [](Args, const Kept& k) -> Value {
            const Text code = textOf(memberOf(k.at(0), "PRG_CODIGO")).trimmed();
            if (code.empty() || !plainName(code)) return Value(false);
            const Text old = textOf(memberOf(k.at(0), "cOldCode")).trimmed();
            if (!(code.upper() == old.upper())) {
                const Value count =
                    call("COUNT", {Value(scriptTable()), Value(nameCondition(code).substr(6))});
                if (count.isNumber() && count.number() > 0) {
                    call("MENSAJEERR",
                         {Value("Programa "_t + code + " ya existe"), Value("Código Repetido"_t)});
                    return Value(false);
                }
            }
            sendIf(k.at(1), "SetText", {Value(" Programa : "_t + code)});
            return Value(true);
        },
        "{|| VALUNIQUE( oFrmPrg:PRG_CODIGO ) }", {form, window});
    setMemberOf(form, "oCodigo", entry(dialog, form, "PRG_CODIGO", 18, 120, 180, Text(), Value(), codeValid));
    label(dialog, 50, 16, 100, "Descripción:"_t);
    const Value required = keptBlock(
        [](Args, const Kept& k) { return Value(!textOf(memberOf(k.at(0), "PRG_DESCRI")).trimmed().empty()); },
        "{|| !Empty( oFrmPrg:PRG_DESCRI ) }", {form});
    setMemberOf(form, "oDescri", entry(dialog, form, "PRG_DESCRI", 48, 120, 380, Text(), Value(), required));
    label(dialog, 80, 16, 100, "Aplicación:"_t);
    comboBox(dialog, form, "cAplica", Value(modules), 78, 120, 380, Value(), Value());
    label(dialog, 110, 16, 100, "Add-on:"_t);
    const bool severalAddOns = addOns.size() > 1;
    comboBox(dialog, form, "cCodAdd", Value(addOns), 108, 120, 380, Value(),
             Value(Block::native([severalAddOns](Args) { return Value(severalAddOns); },
                                 "{|| Len( aAddOn ) > 1 }")));
    const Value saved = Value(Array{Value(false)});
    auto grabar = keptBlock(
        [](Args, const Kept& k) {
            // The fields hold what was typed once the focus leaves them; a click does not wait.
            sendIf(memberOf(k.at(0), "oDlg"), "AEvalWhen");
            const Text code = textOf(memberOf(k.at(0), "PRG_CODIGO")).trimmed();
            if (code.empty() || textOf(memberOf(k.at(0), "PRG_DESCRI")).trimmed().empty()) {
                call("MENSAJEERR",
                     {Value("Código y Descripción son requeridos"_t), Value("Grabar Programa "_t)});
                return Value(false);
            }
            if (!plainName(code)) return Value(false);
            const bool ok = storeRow(k.at(0), k.at(1));
            k.at(2).array()[0] = Value(ok);
            if (forms::alive(memberOf(k.at(0), "oDlg"))) sendIf(k.at(0), "Close");
            return Value(ok);
        },
        "{|| SAVESCRIPTROW( oFrmPrg, oWnd ) }", {form, window, saved});
    setMemberOf(form, "oBtnSave", button(dialog, 170, 120, 110, " Grabar   "_t, grabar));
    button(dialog, 170, 260, 110, " Cancelar "_t,
           keptBlock(
               [](Args, const Kept& k) {
                   sendIf(k.at(0), "Close");
                   return Value();
               },
               "{|| oFrmPrg:Close() }", {form}));
    Value init;
    if (automatic)
        init = keptBlock(
            [](Args, const Kept& k) {
                k.at(1).block()(Args());
                return Value();
            },
            "{|| Eval( oFrmPrg:oBtnSave:bAction ) }", {form, grabar});
    send(form, "Activate", {init});
    return isTrue(saved.array()[0]);
}

} // namespace

// GENSCR: the source file, then the compiled form beside it, or the compiler's error. The
// compiled forms go only once the new text compiles: a text that does not leaves the form it
// replaces in place, so that the script goes on running as it did.
bool generate(const Text& name, const Text& oldName, const Text& text, const Text& zxbFolder,
              const Text& scrFolder) {
    const Text source = scrFolder + name + ".SCR";
    erase(source);
    writeFile(source, text);
    TimersResting resting;
    vx::cMsgError.setValue(Value(Text()));
    Ref<script::TScript> s = script::newScript(name);
    if (!s->Compile(text, false)) {
        const Text line = textOf(call("MEMOREAD", {Value("TEMP\\compile_line.TXT"_t)}));
        call("MENSAJEERR", {Value(s->GetError() + kCrLf + line), Value("Programa "_t + name)});
        return false;
    }
    if (!(name.upper() == oldName.upper()) && !oldName.empty()) {
        erase(zxbFolder + oldName + ".ZXB");
        erase(zxbFolder + oldName + ".ZXBX");
    }
    const Text folder = zxbFolder.substr(0, zxbFolder.size() ? zxbFolder.size() - 1 : 0);
    if (!folder.empty() && !host::folderExists(folder.view())) host::makeFolder(folder.view());
    // Written beside the old form and renamed over it. A form that cannot be written takes the old
    // ones with it, so that the runner compiles the new source rather than run the old text.
    const Text compiled = zxbFolder + name + ".ZXB";
    if (s->SavePCode(compiled).isLogical()) {
        erase(compiled);
        erase(zxbFolder + name + ".ZXBX");
    }
    // An expression the compiler evaluated may have failed without stopping it.
    const Value macroError = vx::cMsgError.value();
    if (macroError.isText() && !macroError.text().trimmed().empty())
        call("MSGMEMO", {macroError, Value("Error Compilación Programa "_t + name)});
    return true;
}

// SAVESCRIPT(oEditor, oWnd, lAuto)
bool saveScript(const Value& editor, const Value& window, bool automatic) {
    const Text text = editorText(editor);
    const Value date = serverDate();
    const Value target = slot(window, slTarget);
    const Value postSave = slot(window, slPostSave);
    auto afterSave = [&] {
        if (postSave.isBlock()) postSave.block()(Args());
    };
    if (target.isArray() && target.array().size() >= 4) {
        const Array t = target.array();
        // A refused UPDATE is no save: the flag stays clear, so that closing asks again.
        const bool updated = isTrue(call("SQLUPDATE", {t[1], t[2], Value(text), t[3]}));
        setSlot(window, slSaved, Value(updated));
        if (!updated) return false;
        setSlot(window, slSavedText, Value(text));
        afterSave();
        return true;
    }
    Text name = slotText(window, slName);
    const bool isNew = slotNumber(window, slOption) == 1 || name.empty();
    if (!isNew && !plainName(name)) return false;
    const Text table = scriptTable();
    if (!isNew) {
        const Text developer = "MYSCRIPT\\"_t + name + ".PRG";
        if (exists(developer)) writeFile(developer, text);
    }
    const Value wasNative = vx::lMySqlNativo.value();
    vx::lMySqlNativo.setValue(Value(false));
    struct Restore {
        Value was;
        ~Restore() { vx::lMySqlNativo.setValue(was); }
    } restore{wasNative};
    // A new script has no row yet: the table is opened empty, and the dialog appends its row.
    const Text condition = isNew ? Text("WHERE 1=0") : nameCondition(name);
    const Value rows = call("OPENTABLE", {Value("SELECT * FROM "_t + table + " " + condition), Value(true)});
    const Value saveScriptName = slot(window, slSaveScript);
    if (saveScriptName.isText() && !saveScriptName.text().trimmed().empty()) {
        sendIf(rows, "End");
        return isTrue(core::upcall::runScript(saveScriptName.text().trimmed().view(), {window, editor}));
    }
    // A new script's row is the one the dialog appends under the code typed there: no row is
    // made beforehand under a stand-in code, which would stay behind, cancelled or not.
    if (!isNew) call("SQLUPDATE", {Value(table), Value("PRG_TEXTO"_t), Value(text), Value(condition)});
    if (!isNew && !generate(name, name, text, compiledFolder(), sourceFolder())) {
        sendIf(rows, "End");
        return false;
    }

    const bool saved = saveDialog(rows, editor, window, text, date, automatic && !isNew);
    sendIf(rows, "End");
    name = slotText(window, slName);
    if (name.empty()) return false;
    // A new script's files are made once it has its name.
    if (isNew && saved && !generate(name, name, text, compiledFolder(), sourceFolder())) return false;

    call("SHUTDOWNSCR", {Value(name)});
    erase("VXXBASE\\"_t + name + ".ZXB");
    // A portable module of the same name would shadow what was just saved.
    erase("vxxhrb\\"_t + name + ".hrb");
    const Value serverDown = vx::lServerDown.value();
    vx::lServerDown.setValue(Value(false));
    const Text developer = "MYSCRIPT\\"_t + name + ".PRG";
    if (!exists(developer))
        writeFile("SCRIPT\\"_t + name + ".BAK", text);
    else
        erase("SCRIPT\\"_t + name + ".SCR");
    bool compiles = true;
    {
        TimersResting resting;
        long long line = 0;
        Text hidden;
        const Text error = compileError(name, text, &line, &hidden);
        vx::lServerDown.setValue(serverDown);
        if (!error.empty()) {
            call("MENSAJEERR", {Value("No compila "_t + "SCRIPT\\" + name + ".SCR" + kCrLf + error)});
            moveToLine(editor, line);
            compiles = false;
        } else if (!hidden.empty()) {
            call("MSGALERT", {Value(hidden), Value("Programa "_t + name)});
        }
    }
    hook("COPILAERR", {Value(true)});
    if (exists("VXXBASE\\VXINIDELTEMPZXBX.ZXBX"_t)) core::upcall::runScript("VXINIDELTEMPZXBX");
    afterSave();
    if (!compiles) setSlot(window, slSaved, Value(false));
    if (saved && compiles) setSlot(window, slSavedText, Value(text));
    return saved && compiles;
}

bool saveAuto(const Value& editor, const Value& window) {
    if (slotNumber(window, slOption) == 2) return false;
    return saveScript(editor, window, slotNumber(window, slOption) != 1);
}

Text compileError(const Text& name, const Text& text, long long* line, Text* hidden) {
    Ref<script::TScript> s = script::newScript(name);
    if (s->Compile(text, false)) {
        if (hidden) *hidden = hiddenFunctionsNote(*s);
        return Text();
    }
    if (line) *line = s->nLine();
    return s->GetError();
}

Text hiddenFunctionsNote(const script::TScript& s) {
    const Array rows = s.aFunctions();
    Text names;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (!rows[i].isArray() || rows[i].array().empty()) continue;
        const Text name = textOf(rows[i].array()[0]);
        const xb::Symbol* symbol = xb::runtime().findSymbol(name.view());
        if (!symbol || !symbol->function) continue;
        names += (names.empty() ? ""_t : ", "_t) + name;
    }
    if (names.empty()) return Text();
    return "Funciones con el nombre de una función del sistema, que es la que responde a sus llamadas: "_t +
           names;
}

void bindSaving(Runtime& rt) {
    rt.function(
        "SAVESCRIPT", +[](const Value& editor, const Value& window, const Value& automatic) {
            if (slotNumber(window, slOption) == 2) return false;
            return saveScript(editor, window, isTrue(automatic));
        });
    rt.function(
        "SAVEAUTO", +[](const Value& editor, const Value& window) { return saveAuto(editor, window); });
    rt.function(
        "GENSCR",
        +[](const Text& name, const Value& oldName, const Value& text, const Value& zxb, const Value& scr) {
            const Text zxbFolder =
                zxb.isText() && !zxb.text().trimmed().empty() ? zxb.text().trimmed() : compiledFolder();
            const Text scrFolder =
                scr.isText() && !scr.text().trimmed().empty() ? scr.text().trimmed() : sourceFolder();
            return generate(name.trimmed(), oldName.isText() ? oldName.text().trimmed() : name.trimmed(),
                            textOf(text), zxbFolder, scrFolder);
        });
    rt.function(
        "SAVESCRCONFIG", +[] {
            const Value set = call("DATASET", {Value("VXXBASE"_t), Value("ALL"_t)});
            const Text stamp = textOf(call("DTOC", {Value(core::workingDate())})) + " / " + time();
            send(set, "Set", {Value("VXXBASE"_t), Value(stamp)});
            send(set, "Save");
            send(set, "End", {Value(false)});
            return Value();
        });
    rt.function(
        "SAVEAUDITAELIMOD", +[](const Value& form) {
            return script::runInstallationScript(
                "VXAUDELIMODTAB",
                {Value(scriptTable()), Value("PRG_CODIGO"_t), memberOf(form, "PRG_CODIGO")});
        });
}

} // namespace shell::editor
