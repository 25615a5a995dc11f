// What the engine knows of the script functions running now: the innermost script and function
// names and statement, which the settings object mirrors when there is one.
#pragma once

#include "script/script.h"

namespace script {

struct EngineState {
    TScript* compiling = nullptr;
    TScript* running = nullptr;
    Text script;   // the innermost running script's name
    Text function; // and function
    TScrLin* line = nullptr;
};

EngineState& engine();

// CR LF, as the engine's texts join their lines.
inline constexpr std::string_view crlf = "\r\n";

// Writes a text file ("TEMP\\NAME") when the installation's TEMP folder exists.
void writeTempFile(std::string_view windowsPath, std::string_view text);

// __EXITPP: the preprocessor's rules for scripts are released; the next preprocessing sets them up.
void releaseScriptRules();

// The call stack as error texts show it: "  Kernel: NAME(line)" for each named level.
Text callStackText();

// The text of a run-time error as scripts and reports show it; also written under TEMP.
Text formatError(const Value& error, TScript* script);

} // namespace script
