// Running and checking the edited text (RUNSCRIPT, CHECKSCR, TESTSCRIPT, SETFUNCTION): the text
// is compiled as a new script of the window's name and its first function runs, straight through,
// statement by statement under the step debugger, or with every statement written to a trace
// file. A compile error moves the editor to the line it stands on.
#include "core/date_arguments.h"
#include "core/upcalls.h"
#include "data/values.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/host/path.h"
#include "platform/xbase/convert.h"
#include "script/runner.h"
#include "script/script.h"
#include "shell/editor/editor_parts.h"
#include "shell/editor/settings.h"

namespace shell::editor {

namespace {

void setFunction(const Value& function) {
    core::upcall::callByName("VP", {Value("SCRRUNFUNCTION"_t),
                                    function.isNil() ? Value(Text(std::string_view("\0", 1))) : function});
    vx::cScrFunction.setValue(function);
}

// The error of a compilation, shown, and the editor at its line.
void showCompileError(const Value& editor, const Text& name, const Text& error, long long line) {
    call("MENSAJEERR", {Value(error), Value("Programa VxXbase "_t + name)});
    moveToLine(editor, line);
}

} // namespace

// RUNSCRIPT(lStep, oEditor, cName, oWnd, lSaveOnly)
bool runEdited(bool step, const Value& editor, const Text& givenName, const Value& window, bool saveOnly) {
    const Text name = givenName.trimmed().empty() ? Text("new") : givenName.trimmed();
    const Text text = editorText(editor);
    writeFile(sourceFolder() + name + ".bak", text);
    if (saveOnly) {
        const Text source = sourceFolder() + name + ".scr";
        if (host::fileExists(source.view())) host::removeFile(source.view());
        writeFile("myscript\\"_t + name + ".prg", text);
        return true;
    }
    call("SHUTDOWNSCR", {Value(name)});
    const Text windowName = window.isObject() ? slotText(window, slName) : Text();
    Ref<script::TScript> s = script::newScript(windowName.empty() ? name : windowName);
    s->lNoError = false;
    if (!s->Compile(text, false)) {
        const long long line = s->nLine();
        s->MsgError();
        moveToLine(editor, line);
        return false;
    }
    setFunction(Value());
    closeDebugger();
    if (step)
        s->bRun = keptBlock(
            [](Args a, const Kept& k) {
                return Value(debugStep(a.count() > 0 ? a[0] : Value(), k.at(0), k.at(1), Value()));
            },
            "{|oLine| DEBUGDLG( oLine, oEditor, oWnd ) }", {editor, window});
    else
        s->bRun = Value();
    s->lDefError = false;
    Value first[] = {Value(Text())};
    script::TScript::Run(*s, Args(first, 1));
    closeDebugger();
    s->bRun = Value();
    const bool failed = !s->cError().empty();
    if (failed) s->MsgError();
    const Value config = vx::cDsnConfig.value();
    if (config.isText() && !config.text().trimmed().empty() && core::upcall::defined("OPENODBC"))
        call("OPENODBC", {config});
    return !failed;
}

// The trace button: the run writes each statement to a file of the trace folder, which is then
// shown. The trace file setting goes back as it was, since timers rest while it is set.
void traceRun(const Value& window, const Value& editor) {
    const Value was = vx::cFileToScr.value();
    Text bin = vx::cBin.value().isText() ? vx::cBin.value().text().trimmed() : Text();
    if (!bin.empty() && bin.view().back() != '\\') bin += "\\";
    const Text day = textOf(call("DTOS", {Value(core::workingDate())}));
    const Text time = textOf(call("STRTRAN", {call("TIME"), Value(":"_t), Value(""_t)})).substr(0, 4);
    const Text file =
        bin + "traza\\" + textOf(vx::cDsnData.value()).trimmed() + "_file" + day + "_" + time + ".TXT";
    if (!host::folderExists((bin + "traza").view())) host::makeFolder((bin + "traza").view());
    vx::cFileToScr.setValue(Value(file));
    vx::lTracer.setValue(Value(true));
    runEdited(false, editor, slotText(window, slName), window, false);
    vx::lTracer.setValue(Value(false));
    vx::cFileToScr.setValue(was);
    const Text title = "Visualizar Traza de Ejecución"_t;
    if (core::upcall::defined("VIEWRTF"))
        call("VIEWRTF", {Value(file), Value(title)});
    else
        core::upcall::runScript("VIEWRTF", {Value(file), Value(title)});
}

void checkSyntax(const Value& window, const Value& editor) {
    const Text name = slotText(window, slName);
    long long line = 0;
    Text hidden;
    const Text error = compileError(name.empty() ? Text("new") : name, editorText(editor), &line, &hidden);
    if (!error.empty()) {
        showCompileError(editor, name, error, line);
        return;
    }
    const Text correct = hidden.empty() ? "Sintaxis Correcta"_t : "Sintaxis Correcta\r\n\r\n"_t + hidden;
    call("MSGINFO", {Value(correct), Value("Programa VxXbase "_t + name + " Revisado !!")});
}

void bindRunning(Runtime& rt) {
    rt.function(
        "RUNSCRIPT", +[](const Value& step, const Value& editor, const Value& name, const Value& window,
                         const Value& saveOnly) {
            return runEdited(isTrue(step), editor, name.isText() ? name.text() : Text("new"), window,
                             isTrue(saveOnly));
        });
    rt.function(
        "CHECKSCR", +[](const Value& window, const Value& editor) {
            checkSyntax(window, editor);
            return Value();
        });
    rt.function(
        "TESTSCRIPT", +[](const Value& editor, const Value& quiet) {
            const Value window = forms::memberOf(editor, "oWnd");
            const Text name = slotText(window, slName);
            long long line = 0;
            const Text error = compileError(name.empty() ? Text("new") : name, editorText(editor), &line);
            if (error.empty()) return true;
            moveToLine(editor, line);
            if (!isTrue(quiet)) call("MENSAJEERR", {Value(error), Value("Programa VxXbase "_t + name)});
            return false;
        });
    rt.function(
        "SETFUNCTION", +[](const Value& function) {
            setFunction(function.isText() ? function : Value());
            return Value();
        });
}

} // namespace shell::editor
