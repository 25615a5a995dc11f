// The script editor's window (VXXBASEEDIT): an MDI child with a rich-text editor over one
// script's source, its button bar and a status bar with the caret's place. The source comes from
// the developer's MYSCRIPT copy, the script table or, when the table's row is empty, the source
// file, which then fills the row again. F2 saves; F5 saves and runs.
#include "core/date_arguments.h"
#include "core/upcalls.h"
#include "data/table.h"
#include "data/values.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/host/path.h"
#include "platform/kit/list_controls.h"
#include "platform/kit/text_edit.h"
#include "platform/xbase/convert.h"
#include "reports/calls.h"
#include "script/runner.h"
#include "script/stored_file.h"
#include "shell/editor/editor.h"
#include "shell/editor/editor_parts.h"
#include "shell/editor/settings.h"
#include "ui/held_value.h"
#include "ui/message_boxes.h"
#include "ui/multi_get.h"
#include "ui/rich_edit.h"

#include <algorithm>
#include <string>
#include <utility>

namespace shell::editor {

// ---- what the editor's files share ----

Value slot(const Value& window, Slot at) {
    const Value cargo = memberOf(window, "Cargo");
    if (!cargo.isArray() || cargo.array().size() < at) return Value();
    return cargo.array()[at - 1];
}

void setSlot(const Value& window, Slot at, const Value& value) {
    Value cargo = memberOf(window, "Cargo");
    if (!cargo.isArray()) {
        cargo = Value(Array(std::size_t(slCount)));
        setMemberOf(window, "Cargo", cargo);
    }
    Array list = cargo.array();
    if (list.size() < at) return;
    list[at - 1] = value;
}

Text slotText(const Value& window, Slot at) {
    const Value v = slot(window, at);
    return v.isText() ? v.text() : Text();
}

long long slotNumber(const Value& window, Slot at) {
    const Value v = slot(window, at);
    return v.isNumber() ? v.integer() : 0;
}

Text editorText(const Value& editor) {
    auto* e = dynamic_cast<ui::TMultiGet*>(editor.isObject() ? editor.object() : nullptr);
    return e ? e->GetText() : Text();
}

void setEditorText(const Value& editor, const Text& text) {
    auto* e = dynamic_cast<ui::TMultiGet*>(editor.isObject() ? editor.object() : nullptr);
    if (!e) return;
    if (auto* r = dynamic_cast<ui::TRichEdit*>(e)) {
        r->nFormat = 1;
        r->SetText(text);
        r->SetModify(Value(false));
    } else {
        e->SetText(text);
        e->writeBack();
    }
}

void moveToLine(const Value& editor, long long line) {
    auto* e = dynamic_cast<ui::TMultiGet*>(editor.isObject() ? editor.object() : nullptr);
    if (e && line > 0) e->GoTo(line);
}

long long editorRow(const Value& editor) {
    auto* e = dynamic_cast<ui::TMultiGet*>(editor.isObject() ? editor.object() : nullptr);
    return e ? e->GetRow() : 0;
}

long long editorColumn(const Value& editor) {
    auto* e = dynamic_cast<ui::TMultiGet*>(editor.isObject() ? editor.object() : nullptr);
    return e ? e->GetCol() : 0;
}

namespace {

Text folderOr(const Value& v, const char* fallback) {
    Text t = v.isText() ? v.text().trimmed() : Text();
    if (t.empty()) return Text(fallback);
    if (t.view().back() != '\\' && t.view().back() != '/') t += "\\";
    return t;
}

} // namespace

Text sourceFolder() {
    return folderOr(vx::cPathScr.value(), "SCRIPT\\");
}

Text compiledFolder() {
    return folderOr(vx::cPathZxb.value(), "VXXBASE\\");
}

Text scriptTable() {
    const Value t = vx::cVxProgra.value();
    return t.isText() && !t.text().trimmed().empty() ? t.text().trimmed() : Text("VXPROGRA");
}

Text nameCondition(const Text& name) {
    return "WHERE PRG_CODIGO" + textOf(call("GETWHERE", {Value("="_t), Value(name)}));
}

Value serverDate() {
    hook("VXFECHASRV");
    Value d = vx::cFechaDb.value();
    if (d.isDate() && !d.date().empty()) return d;
    return Value(core::workingDate());
}

Value hook(const char* name, std::vector<Value> args) {
    return script::runInstallationScript(Text(name), std::move(args));
}

void writeFile(const Text& file, const Text& text) {
    const Text folder = file.substr(
        0, file.view().find_last_of("\\/") == std::string_view::npos ? 0 : file.view().find_last_of("\\/"));
    if (!folder.empty() && !host::folderExists(folder.view())) host::makeFolder(folder.view());
    host::replaceFile(file.view(), text.view());
}

namespace {

Value font(const char* face, long long height, bool bold) {
    return ui::newObject("TFONT", {Value(Text(face)), Value(0LL), Value(height), Value(), Value(bold)});
}

Text number(long long n) {
    return Text(std::to_string(n));
}

// The text of "new.scr" in the source folder, with today's date and the time in it.
Text newScriptText() {
    Text text = textOf(call("MEMOREAD", {Value(sourceFolder() + "new.scr")}));
    const Text date = textOf(call("DTOC", {call("DATE")}));
    const Text time = textOf(call("TIME"));
    text = textOf(call("STRTRAN", {Value(text), Value("{DATE}"_t), Value(date)}));
    return textOf(call("STRTRAN", {Value(text), Value("{TIME}"_t), Value(time)}));
}

// A column of the script table's row when the table has it.
void replaceIfThere(data::TTable& table, const char* column, const Value& value) {
    if (table.FieldPos(Value(Text(column))) > 0)
        table.Replace(Value(Text(column)), value, Value(), Value(), Value());
}

struct Opened {
    Text text;
    Text description;
    long long row = 0, col = 0;
    long long option = 3;
};

// A copy of the row's text before anyone edits it: SCRIPT_BAK\name_yyyymmdd_hhmmss.PRG.
void keepBackup(const Text& name, const Text& text) {
    const Text day = textOf(call("DTOS", {Value(core::workingDate())}));
    const Text time = textOf(call("STRTRAN", {call("TIME"), Value(":"_t), Value(""_t)}));
    writeFile("SCRIPT_BAK\\"_t + name + "_" + day + "_" + time + ".PRG", text);
}

// An empty row, with the source file present: the row is filled again from the file, its
// PRG_TEXTO as well as its PRG_MEMO, so that what runs from the table is the recovered text.
void recoverRow(const Text& table, const Text& name, Opened& out) {
    const Text file = "SCRIPT\\"_t + name + ".SCR";
    call("MENSAJEERR", {Value("Será recuperado desde "_t + file), Value("Programa Vacio en VXPROGRA"_t)});
    // Read with its line breaks as they are written (CR LF): a text of lone CRs is no script text.
    out.text = textOf(call("MEMOREAD", {Value(file)}));
    // The description: what follows ":" on the first line that says PROP... near its start.
    std::string all(out.text.view());
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\r', start);
        if (end == std::string::npos) end = all.size();
        const std::string line = all.substr(start, end - start);
        std::string head = line.substr(0, 7);
        for (char& c : head)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (head.find("PROP") != std::string::npos) {
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) out.description = Text(line.substr(colon + 1)).trimmed();
            break;
        }
        start = end + 1;
    }
    const Value opened =
        call("OPENTABLE", {Value("SELECT * FROM "_t + table + " " + nameCondition(name)), Value(true)});
    auto* t = dynamic_cast<data::TTable*>(opened.isObject() ? opened.object() : nullptr);
    if (!t) return;
    Ref<Object> hold(t);
    const bool missing = t->RecCount() == 0;
    if (missing) t->AppendBlank();
    replaceIfThere(*t, "PRG_CODIGO", Value(name));
    replaceIfThere(*t, "PRG_DESCRI", Value(out.description));
    replaceIfThere(*t, "PRG_MEMO", Value(out.text));
    replaceIfThere(*t, "PRG_TEXTO", Value(out.text));
    replaceIfThere(*t, "PRG_FECHA", serverDate());
    if (isTrue(vx::lVxXbaseAuditar.value()))
        hook("VXAUDELIMODTAB", {Value(table), Value("PRG_CODIGO"_t), Value(name)});
    t->Commit(missing ? Value() : Value(nameCondition(name)), false, Value(), false, Value());
    t->End(true);
}

// The text of a script to edit: its developer copy, its row or its source file.
Opened openScript(const Text& table, const Text& name) {
    Opened out;
    const Text developer = "MYSCRIPT\\"_t + name + ".PRG";
    if (host::fileExists(developer.view())) {
        out.text = textOf(call("MEMOREAD", {Value(developer)}));
        call("SQLGET",
             {Value(table), Value("PRG_ROW,PRG_COL,PRG_DESCRI"_t), Value(nameCondition(name).substr(6))});
        const Value row = vx::aRow.value();
        if (row.isArray() && row.array().size() >= 3) {
            out.row = row.array()[0].isNumber() ? row.array()[0].integer() : 0;
            out.col = row.array()[1].isNumber() ? row.array()[1].integer() : 0;
            out.description = textOf(row.array()[2]).trimmed();
        }
        return out;
    }
    const Value opened =
        call("OPENTABLE", {Value("SELECT * FROM "_t + table + " " + nameCondition(name)), Value(true)});
    auto* t = dynamic_cast<data::TTable*>(opened.isObject() ? opened.object() : nullptr);
    if (t) {
        Ref<Object> hold(t);
        if (t->RecCount() > 0) {
            auto column = [&](const char* c) {
                return t->FieldPos(Value(Text(c))) > 0 ? t->FieldGet(Value(Text(c))) : Value();
            };
            const Text stored = textOf(column("PRG_TEXTO"));
            out.text = textOf(call("STRSQLOFF", {Value(stored)}));
            out.description = textOf(column("PRG_DESCRI")).trimmed();
            const Value r = column("PRG_ROW"), c = column("PRG_COL");
            out.row = r.isNumber() ? r.integer() : 0;
            out.col = c.isNumber() ? c.integer() : 0;
            if (!stored.empty()) {
                keepBackup(name, stored);
                if (isTrue(vx::lVxXbaseAuditar.value()))
                    hook("VXAUDELIMODTAB", {Value(table), Value("PRG_CODIGO"_t), Value(name)});
            }
        }
        t->End(true);
    }
    if (out.text.trimmed().empty() && host::fileExists(("SCRIPT\\"_t + name + ".SCR").view()))
        recoverRow(table, name, out);
    if (out.text.trimmed().empty()) {
        out = Opened{};
        out.description = "NEW";
    }
    return out;
}

// The caret's place in the status bar, as the timer writes it.
void showPlace(const Value& editor, const Value& row, const Value& col, const Value& size = Value()) {
    if (size.isObject()) {
        const Value shown = call(
            "TRANSFORM", {Value(static_cast<long long>(editorText(editor).size())), Value("@E 999,999"_t)});
        sendIf(size, "SetText", {Value(textOf(shown).trimmed() + " bytes")});
    }
    sendIf(row, "SetText", {Value("Row: "_t + number(editorRow(editor)))});
    sendIf(col, "SetText", {Value("Col: "_t + number(editorColumn(editor)))});
}

Value makeEditor(const Value& window, bool rich, bool readOnly) {
    const bool large = vx::cModeVideo.value().isText() && !vx::cModeVideo.value().text().trimmed().empty();
    const Value editorFont = font("Courier New", large ? -16 : -14, true);
    auto held = std::make_shared<Value>(Value(Text()));
    const Value setGet = ui::heldBlock(held, "{|u| If( u == NIL, cText, cText := u ) }");
    std::vector<Value> a(22);
    a[0] = Value(0LL);
    a[1] = Value(0LL);
    a[2] = setGet;
    a[3] = window;
    a[6] = editorFont;
    Value editor;
    if (rich) {
        a[7] = Value(true);
        editor = ui::newObject("TRICHEDIT", a);
        if (auto* r = dynamic_cast<ui::TRichEdit*>(editor.isObject() ? editor.object() : nullptr)) {
            r->SetBkGndColor(0xFFFFFF);
            if (readOnly) r->SetReadOnly(Value(true));
        }
    } else {
        a[11] = Value(true);
        editor = ui::newObject("TMULTIGET", a);
        setMemberOf(editor, "lReadOnly", Value(readOnly));
    }
    return editor;
}

// VXXBASEEDIT(nOption, cName, bPostSave, cSaveScript, cText, cTable, cField, cWhere, cTitle)
Value openEditor(const Value& optionArg, const Value& nameArg, const Value& postSave, const Value& saveScript,
                 const Value& textArg, const Value& tableArg, Value fieldArg, const Value& whereArg,
                 const Value& titleArg) {
    long long option = optionArg.isNumber() ? optionArg.integer() : 1;
    Text name = nameArg.isText() ? nameArg.text().trimmed() : Text();
    const bool target = tableArg.isText() && !tableArg.text().trimmed().empty();
    // The name stands in the names of the script's files (its backup among them).
    if (!name.empty() && !script::isPlainName(name.view())) {
        call("MENSAJEERR", {Value("Nombre de Programa no Válido: "_t + name), Value("Programa VxXbase"_t)});
        return Value();
    }
    // The rich-text control is the kit's own: it is marked loaded once, as CHKMDI expects.
    if (!vx::hDllRtf.value().isNumber() || vx::hDllRtf.value().integer() == 0)
        vx::hDllRtf.setValue(Value(1LL));
    reports::prepareFindState();
    // The installation's mode (BRIVANT.INI, MODO), upper-cased, when it names one.
    if (const Text mode = textOf(call("GETINI", {Value("BRIVANT.INI"_t), Value("MODO"_t)})).trimmed();
        !mode.empty())
        vx::cModo.setValue(Value(mode.upper()));
    vx::cVxProgra.setValue(Value("VXPROGRA"_t));
    const Text table = scriptTable();

    Opened opened;
    opened.option = option;
    if (target) {
        opened.text = textOf(textArg);
    } else if (option == 1 || name.empty()) {
        opened.text = textArg.isText() ? textArg.text() : newScriptText();
        name = Text();
        option = 1;
    } else if (!saveScript.isText() || saveScript.text().trimmed().empty()) {
        const long long asked = option;
        opened = openScript(table, name);
        opened.option = asked == 2 ? 2 : opened.option;
        option = opened.option;
    } else if (textArg.isText()) {
        opened.text = textArg.text();
    }

    Text title;
    if (titleArg.isText()) {
        title = titleArg.text();
    } else {
        title = "Programa : "_t +
                (name.empty() ? Text(" Nuevo ") : name + " / " + opened.description + " en " + table);
    }
    Value window =
        send(call("TMDICHILD"), "New",
             {Value(0LL), Value(0LL), Value(30LL), Value(90LL), Value(title),
              forms::callIfDefined("VXWNDMAIN"), send(call("TICON"), "New", {Value(), Value("ICON"_t)})});
    Ref<Object> hold(window.object());
    vx::oWnd.setValue(window);
    setMemberOf(window, "Cargo", Value(Array(std::size_t(slCount))));
    setSlot(window, slOption, Value(option));
    setSlot(window, slName, Value(name));
    setSlot(window, slExisting, Value(option != 1));
    setSlot(window, slCreatedText, Value(opened.text));
    setSlot(window, slIniFile, Value(Text(host::toWindows(host::installationFolder())) + "\\brivant.ini"));
    setSlot(window, slSaved, Value(false));
    setSlot(window, slOpeningText, Value(opened.text));
    setSlot(window, slNumLbx, vx::nNumLbx.value());
    setSlot(window, slPostSave, postSave);
    setSlot(window, slSaveScript, saveScript);
    setSlot(window, slOption2, Value(option));
    if (target)
        setSlot(window, slTarget,
                Value(Array{Value(opened.text), tableArg, std::move(fieldArg),
                            whereArg.isText() ? whereArg : Value(Text())}));

    const Value itemFont = font("Arial", -10, false);
    const Value bar = send(call("TMSGBAR"), "New",
                           {window, Value("VxXbase/Programa:"_t + name.lower() + " /F2:Grabar F5:Ejecutar"),
                            Value(), Value(), Value(), Value(), Value(), Value(), itemFont});
    auto item = [&](const char* text, long long width, const char* tip) {
        return send(call("TMSGITEM"), "New",
                    {bar, Value(Text(text)), Value(width), itemFont, Value(), Value(), Value(true), Value(),
                     Value(Text(tip))});
    };
    const Value sizeItem = item("0 bytes", 80, "Size of the file");
    const Value rowItem = item("Lin: 0", 60, "Line");
    const Value colItem = item("Col: 0", 60, "Column");

    const bool rich = isTrue(vx::lMenuXP.value(), true);
    const Value editor = makeEditor(window, rich, option == 2);
    setSlot(window, slEditor, editor);
    setEditorText(editor, opened.text);
    // The opening text as the editor holds it, so that only a real change asks before closing.
    setSlot(window, slOpeningText, Value(editorText(editor)));
    setSlot(window, slSavedText, Value(Text(std::string_view("\0", 1))));
    setMemberOf(window, "oClient", editor);
    setMemberOf(editor, "bChange",
                keptBlock(
                    [](Args, const Kept& k) {
                        if (!(editorText(k.at(1)) == slotText(k.at(0), slSavedText)))
                            setSlot(k.at(0), slSaved, Value(false));
                        showPlace(k.at(1), k.at(2), k.at(3), k.at(4));
                        return Value();
                    },
                    "{|| oWnd:Cargo[7] := .F. }", {window, editor, rowItem, colItem, sizeItem}));
    setMemberOf(editor, "bKeyDown",
                keptBlock(
                    [](Args a, const Kept& k) -> Value {
                        const long long key = a.count() > 0 && a[0].isNumber() ? a[0].integer() : 0;
                        if (key == 113) {
                            saveAuto(k.at(1), k.at(0));
                            return Value(0LL);
                        }
                        if (key == 116) {
                            saveAuto(k.at(1), k.at(0));
                            runEdited(false, k.at(1), slotText(k.at(0), slName), k.at(0), false);
                            return Value(0LL);
                        }
                        return Value();
                    },
                    "{|nKey| If( nKey == VK_F2, SAVEAUTO( oEditor, oWnd ), If( nKey == VK_F5, ( SAVEAUTO( "
                    "oEditor, oWnd ), "
                    "RUNSCRIPT( .F., oEditor, cName, oWnd ) ), NIL ) ) }",
                    {window, editor}));
    editorBar(window, editor, option);
    showPlace(editor, rowItem, colItem, sizeItem);

    const Value timer = send(call("TTIMER"), "New",
                             {Value(150LL),
                              keptBlock(
                                  [](Args, const Kept& k) {
                                      showPlace(k.at(0), k.at(1), k.at(2));
                                      return Value();
                                  },
                                  "{|| oRow:SetText( 'Row: ' + ... ), oCol:SetText( 'Col: ' + ... ) }",
                                  {editor, rowItem, colItem}),
                              window});
    send(timer, "Activate");
    setMemberOf(window, "bGotFocus",
                keptBlock(
                    [](Args, const Kept& k) {
                        vx::MdiDefault.setValue(k.at(0));
                        return Value();
                    },
                    "{|| oVx:MdiDefault := oWnd }", {window}));
    setMemberOf(window, "bValid",
                keptBlock(
                    [](Args, const Kept& k) {
                        if (!checkExit(k.at(0), k.at(1), slotNumber(k.at(0), slOption))) return Value(false);
                        sendIf(k.at(2), "End");
                        const Value find = vx::oDlgFind.value();
                        if (find.isObject()) {
                            vx::oDlgFind.setValue(Value());
                            sendIf(find, "End");
                        }
                        return Value(true);
                    },
                    "{|| CHECKEXIT( oWnd, oEditor, nOption ) }", {window, editor, timer}));

    if (!isTrue(vx::lMenuXP.value(), true)) sendIf(memberOf(window, "oWnd"), "Cascade");
    send(window, "Activate", {Value("MAXIMIZED"_t)});
    if (auto* e = dynamic_cast<ui::TMultiGet*>(editor.object())) {
        e->SetFocus();
        if (opened.row > 0) {
            moveToLine(editor, opened.row);
            // The stored column, within the line.
            if (opened.col > 1) {
                const int start = kit::textLineIndex(e->handle(), int(e->GetRow()) - 1);
                const int length = int(e->GetLine(Value(e->GetRow())).size());
                const int at = start + int(std::min<long long>(opened.col - 1, length));
                kit::setTextSelection(e->handle(), at, at);
            }
        }
    }
    return window;
}

} // namespace

// Closing: a view, a saved text or an unchanged one closes; otherwise the user says whether to
// save first, and a save that fails keeps the window open.
bool checkExit(const Value& window, const Value& editor, long long option) {
    if (option == 2 || isTrue(slot(window, slSaved))) return true;
    if (editorText(editor) == slotText(window, slOpeningText)) return true;
    const Value answer = call("MSGYESNO", {Value("Proprama Original ha sido cambiado, desea grabar ?"_t),
                                           Value("Programa VxXbase "_t + slotText(window, slName))});
    if (!isTrue(answer)) {
        setSlot(window, slSaved, Value(true));
        return true;
    }
    return saveScript(editor, window, false);
}

void bindEditorWindow(Runtime& rt) {
    rt.function("VXXBASEEDIT", &openEditor);
    rt.function(
        "CHECKEXIT", +[](const Value& window, const Value& editor, const Value& option) {
            return checkExit(window, editor,
                             option.isNumber() ? option.integer() : slotNumber(window, slOption));
        });
    rt.function(
        "SETCOORS", +[](const Value& editor, const Value& rowItem, const Value& colItem) {
            showPlace(editor, rowItem, colItem);
            return Value();
        });
    rt.function(
        "NEWSCRIPT", +[](const Value& editor) {
            setEditorText(editor, textOf(call("MEMOREAD", {Value("SCRIPT\\NEW.SCR"_t)})));
            sendIf(editor, "Refresh");
            return Value();
        });
}

void bindEditor(Runtime& rt) {
    bindEditorWindow(rt);
    bindSaving(rt);
    bindRunning(rt);
    bindFind(rt);
    bindDebugger(rt);
}

} // namespace shell::editor
