/*
 * Runs a script by name and turns the error text it leaves into a thrown StartError. runNamed
 * checks the name, then picks the loaded runner or the source path; both leave the error in
 * oVx:cScriptErr. tell needs no loaded message box.
 */
#include "shell/script_run.h"

#include "core/upcalls.h"
#include "core/value_text.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "script/script.h"
#include "shell/start_up.h"

#include <cstdio>

namespace shell {

using namespace xb;

namespace {

// SCRIPT\NAME.SCR compiled and its first function run, as the runner does in development mode.
Value runFromSource(const Text& name, std::vector<Value>& args) {
    // Relies on runNamed having checked the name, which goes into the path as it stands: "ABC"
    // gives SCRIPT\ABC.SCR.
    Text path = "SCRIPT\\" + name + ".SCR";
    if (!host::fileExists(path.view())) throw StartError{"Programa " + name + " no Existe "};
    Ref<script::TScript> program = make<script::TScript>();
    program->New(Text(core::readWholeFile(path.view()).value_or(std::string())));
    program->cProgram = name;
    program->cClpFlags = "/i" + textOf(member("cPathInc"));
    program->lPreprocess = true;
    if (!program->Compile(std::nullopt, false)) {
        Text error = program->GetError();
        assign("lScrError", Value(true));
        assign("cScriptErr", Value(error));
        throw StartError{error};
    }
    // The arguments follow a leading NIL, so two arguments make a list of three.
    std::vector<Value> call{Value()};
    for (Value& a : args)
        call.push_back(a);
    Value result = script::TScript::Run(*program, Args(call));
    // A run-time failure shows in cError, not in the result; its text is copied before End.
    if (!program->cError().empty()) {
        Text error = program->GetError();
        assign("cScriptErr", Value(error));
        program->End();
        throw StartError{error};
    }
    program->End();
    return result;
}

} // namespace

bool acceptableName(const Text& name) {
    // Single dots pass: "A.B" is accepted, "A..B" is not.
    if (name.empty() || name.find("..") != Text::npos) return false;
    for (char c : name.view())
        if (c == '\\' || c == '/' || c == ':' || c == '\0') return false;
    return true;
}

void tell(const Text& text, const Text& title) {
    if (core::upcall::defined("MENSAJEERR")) {
        core::upcall::showError(text, title);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", title.toUtf8().c_str(), text.toUtf8().c_str());
}

Value runNamed(const Text& name, std::vector<Value> args) {
    if (!acceptableName(name)) throw StartError{"Nombre de programa no válido: "_t + name};
    if (!core::upcall::defined("EJECUTAR")) return runFromSource(name.upper(), args);
    // Cleared first, or an earlier script's error would be thrown for this run.
    assign("cScriptErr", Value(Text()));
    Value result = core::upcall::runScript(name.view(), std::move(args));
    Text error = textOf(member("cScriptErr"));
    if (!error.empty()) throw StartError{error};
    return result;
}

} // namespace shell
