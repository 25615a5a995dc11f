// The script named on the command line (VXRUNINI): a source to hand to RUNMEMO (.SCR), a report
// source to compile into its stored form (.SRE), or the name of a script to run.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "script/script.h"
#include "shell/script_run.h"
#include "shell/start_up.h"

namespace shell {

using namespace xb;

namespace {

bool packedStoreInUse() {
    if (!core::upcall::defined("ISVXSTD")) return false;
    Value v = core::upcall::callByName("ISVXSTD", {});
    return v.isLogical() && v.logical();
}

// name.SCR: the source goes to the script RUNMEMO.
Value runSource(const Text& name) {
    Text path = (packedStoreInUse() ? "STDSCR\\" : "SCRIPT\\") + name;
    Text text;
    if (packedStoreInUse()) text = textOf(core::upcall::callByName("GETFILESTD", {Value(path)}));
    if (text.empty() && host::fileExists(("SCRIPT\\" + name).view()))
        text = Text(core::readWholeFile(("SCRIPT\\" + name).view()).value_or(std::string()));
    if (text.empty()) {
        tell("Program " + path + " not found", "VXRUNINI");
        throw StartError{"Program " + path + " not found"};
    }
    assign("lTracer", Value(false));
    runNamed("RUNMEMO", {Value(text)});
    return Value();
}

// name.SRE: a report's source, compiled into VXXBASE\NAME.ZXB; the stored form is written only
// when the source compiled.
Value compileReport(const Text& name) {
    if (!host::fileExists(name.view())) {
        tell("Report " + name + " not found", "VXRUNINI");
        throw StartError{"Report " + name + " not found"};
    }
    Text base = name.substr(0, name.rfind("."));
    Ref<script::TScript> program = make<script::TScript>();
    program->New(Text(core::readWholeFile(name.view()).value_or(std::string())));
    program->cProgram = base.upper();
    if (!program->Compile(std::nullopt, false)) {
        Text error = program->GetError();
        program->End();
        tell(error, "VXRUNINI");
        throw StartError{error};
    }
    Text target = "VXXBASE\\" + base.upper() + ".ZXB";
    std::vector<Value> args{Value(target)};
    Value saved = runtime().send(Value(program.get()), "SavePCode", Args(args));
    program->End();
    if (saved.isLogical() && !saved.logical()) {
        tell("No se pudo grabar " + target, "VXRUNINI");
        throw StartError{"No se pudo grabar " + target};
    }
    return Value();
}

} // namespace

Value runCommandLine(const Text& argument) {
    Text name = argument.trimmed();
    std::size_t dot = name.rfind(".");
    Text extension = dot == Text::npos ? Text() : name.substr(dot + 1).upper();
    if (!acceptableName(name)) {
        tell("Nombre de programa no válido: "_t + name, "VXRUNINI");
        throw StartError{"Nombre de programa no válido: "_t + name};
    }
    if (extension == "SCR") return runSource(name);
    if (extension == "SRE") return compileReport(name);
    if (!extension.empty()) return Value();
    Text upper = name.upper();
    bool stored = host::fileExists(("VXXBASE\\" + upper + ".ZXBX").view()) ||
                  host::fileExists(("VXXBASE\\" + upper + ".ZXB").view());
    // A source alone is run too: the script runner compiles it into its stored forms.
    bool source = host::fileExists(("SCRIPT\\" + upper + ".SCR").view());
    if (!stored && !source) {
        tell("Program " + upper + " not found", "VXRUNINI");
        throw StartError{"Program " + upper + " not found"};
    }
    return runNamed(upper, {});
}

} // namespace shell
