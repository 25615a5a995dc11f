/*
 * Turns script source into compiled functions and looks after the variables declared at script
 * level. Compile takes the text through PreProcess when lPreprocess is set, then compileLines
 * joins continued lines, sorts headers from statements and feeds a FunctionCompiler per function,
 * while STATIC lines above the first function go to AddPublic. Finished functions end up as rows
 * of aFunctions, where GetFunction and functionFor find them; IniPublics and EndPublics move the
 * script-level values between aPublics and the public memory variables. The engine state names the
 * compiling and the running script, and the shared Link tells holders of a handle when the
 * function list changed or the script ended. Failures travel in cError, which Compile empties at
 * its start and which keeps the first message that setCompileError gives it.
 */
#include "script/script.h"

#include "core/upcalls.h"
#include "platform/host/environment.h"
#include "platform/host/path.h"
#include "platform/host/text_file.h"
#include "platform/xbase/macro.h"
#include "platform/xbase/preprocessor/preprocessor.h"
#include "script/engine_state.h"
#include "script/function_compiler.h"
#include "script/settings.h"
#include "script/statement_text.h"

#include <cstdio>
#include <ctime>

namespace script {

// At namespace scope, with no guard to test: every call of a script function reads it.
namespace {
EngineState engineState;
} // namespace

EngineState& engine() {
    return engineState;
}

TScript* compilingScript() {
    return engine().compiling;
}

TScript* runningScript() {
    return engine().running;
}

// These files are a diagnostic aid: without a TEMP folder nothing is written, and a failed write
// goes unreported, so no compilation depends on them.
void writeTempFile(std::string_view windowsPath, std::string_view text) {
    if (!host::folderExists("TEMP")) return;
    host::replaceFile(std::string(windowsPath), text);
}

Text callStackText() {
    Text out;
    xb::Runtime& rt = xb::runtime();
    // The walk stops at the first level without a frame. Frames without a name are skipped but
    // still count towards the 74 levels, so the text may hold fewer entries.
    for (std::size_t level = 0; level < 74; ++level) {
        const xb::Frame* f = rt.frameAt(level);
        if (!f) break;
        if (!f->name) continue;
        out += "\r\n  Kernel: " + f->name->name + "(" + Text(std::to_string(f->line)) + ")";
    }
    return out;
}

namespace {

// Lines are put back together with CR LF whatever ending they had in the file, and the last one
// gets an ending too. nullopt means the file could not be read, which differs from an empty text.
std::optional<std::string> readText(const std::string& windowsPath) {
    auto lines = host::readLines(windowsPath);
    if (!lines) return std::nullopt;
    std::string text;
    for (const std::string& l : *lines)
        text += l + "\r\n";
    return text;
}

long secondsSinceMidnight() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
}

// The last line of the source, up to line `upTo` when that is not 0, that is not a directive:
// the line the preprocessor handled last, which the script editor shows beside a failure.
std::string lastSourceLine(std::string_view text, int upTo) {
    // With the lines "a := 1", "#define X" and "b := 2", upTo 2 gives "a := 1": the second line is
    // a directive and the third is never reached. With upTo 0 the answer is "b := 2".
    std::string last;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size() && (upTo == 0 || number < upTo)) {
        std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        ++number;
        std::string trimmed = trim(line);
        if (!trimmed.empty() && trimmed.front() != '#') last = trimmed;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return last;
}

// Splits at LF and drops a CR before it. "a", CR LF, "b", CR LF gives two lines, because the empty
// piece after the last line end is removed; one blank line more at the end would be kept. An empty
// text gives no lines.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view l =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        out.emplace_back(l);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

// Compilations are traced while the tracer is on or a trace file is set.
bool compileTracing() {
    return settings::isOn(settings::lTracer) || !settings::textOf(settings::cFileToScr).empty();
}

// A traced statement: its own file, the frame's title, the trace file, then the pending messages,
// so that the frame shows where a long compilation is.
void traceStatement(const Text& program, const std::string& statement) {
    writeTempFile("TEMP\\COMPILE_AADDLINE_.TXT", statement);
    Text where = program + "/" + Text(statement);
    xb::Runtime& rt = xb::runtime();
    Value frame = settings::oFrameVx.value();
    if (frame.isObject()) {
        Value title(where);
        rt.send(frame, "SetText", Args(&title, 1));
    }
    Text file = settings::textOf(settings::cFileToScr);
    if (!file.empty()) {
        // Opened for appending and closed again for each statement, so the trace is on disk up to
        // the last statement even if the compilation then hangs. Binary mode writes the CR LF as
        // it stands.
        if (std::FILE* out = std::fopen(host::resolve(file.view()).c_str(), "ab")) {
            std::fprintf(out, "%s\r\n", where.str().c_str());
            std::fclose(out);
        }
    }
    // Looked up by name at run time; where no such function is bound, the trace goes on without
    // it.
    if (Symbol* drain = rt.findSymbol("SYSREFRESH"); drain && drain->function) rt.call(drain, Args());
}

// The preprocessor's rules for scripts, set up once for the process (oVx:lInitPP) and released
// by __EXITPP.
std::optional<xb::pp::Preprocessor>& scriptRulesSlot() {
    static std::optional<xb::pp::Preprocessor> rules;
    return rules;
}

// Builds the rules on the first call and hands out the same object afterwards. The reference holds
// until releaseScriptRules empties the slot; the next call then builds the rules anew.
const xb::pp::Preprocessor& scriptRules() {
    auto& rules = scriptRulesSlot();
    if (!rules) {
        rules.emplace();
        rules->addRule("#define __VXSCRIPT__");
        settings::put(settings::lInitPP, Value(true));
    }
    return *rules;
}

} // namespace

void releaseScriptRules() {
    scriptRulesSlot().reset();
    settings::put(settings::lInitPP, Value(false));
}

// The link is shared with whoever calls link(), and outlives the script. It points back at the
// script with a plain pointer, which the destructor sets to null so that holders can tell the
// script is gone.
TScript::TScript()
    : link_(std::make_shared<Link>()) {
    link_->script = this;
}

TScript::~TScript() {
    link_->script = nullptr;
    // The engine state holds plain pointers, so a script that ends while it is named there must
    // take itself out.
    if (engine().compiling == this) engine().compiling = nullptr;
    if (engine().running == this) engine().running = nullptr;
}

// The table of member pointers turns an index into a named field: 0 gives p1 and 24 gives p25. The
// index is not checked, so callers must keep it below 25.
Field<Value>& TScript::param(std::size_t i) {
    static Field<Value> TScript::*const members[25] = {
        &TScript::p1,  &TScript::p2,  &TScript::p3,  &TScript::p4,  &TScript::p5,
        &TScript::p6,  &TScript::p7,  &TScript::p8,  &TScript::p9,  &TScript::p10,
        &TScript::p11, &TScript::p12, &TScript::p13, &TScript::p14, &TScript::p15,
        &TScript::p16, &TScript::p17, &TScript::p18, &TScript::p19, &TScript::p20,
        &TScript::p21, &TScript::p22, &TScript::p23, &TScript::p24, &TScript::p25};
    return this->*members[i];
}

// Sets the text and returns the compile settings to their defaults, but leaves the functions,
// publics, program name, cError and aInclude as they are; Reset is what drops functions and
// publics. As lPreprocess goes to false here, a caller that wants the preprocessor must set it
// after New.
TScript* TScript::New(const Text& text) {
    cPublics = Text();
    cText = text;
    cClpPif = Text();
    cClpPath = Text();
    cClpFlags = Text();
    cLine = Text();
    nLine = 0;
    lDefError = false;
    lPreprocess = false;
    HandleEvent = Value(0);
    lNoError = true;
    settings::put(settings::lCallar, Value(true));
    settings::put(settings::lBotar, Value(false));
    engine().compiling = nullptr;
    return this;
}

// The first message wins: an inner step reports the precise cause, and a more general message from
// a later step does not cover it.
void TScript::setCompileError(const Text& message) {
    if (cError().empty()) cError = message;
}

bool TScript::declaresPublic(Symbol* name) const {
    return std::find(publicNames_.begin(), publicNames_.end(), name) != publicNames_.end();
}

Text TScript::PreProcess(const Text& text) {
    std::vector<std::string> folders;
    // The folder list is worked out once and kept in aInclude. Later changes of cClpFlags or of
    // the environment have no effect until aInclude is NIL again. It is assigned after the whole
    // list was checked, so a missing folder leaves it NIL and the next call tries afresh.
    if (aInclude.isNil()) {
        std::string flags = cClpFlags().str();
        std::string upper = upperAscii(flags);
        std::size_t at = upper.find("/I");
        std::string list;
        if (at != std::string::npos) {
            // The list runs from after "/I" to the next slash: "/N /IC:\A;C:\B /W" gives
            // "C:\A;C:\B ", which the loop below splits and trims into c:\a and c:\b. The search
            // is done on the upper-case copy, the cut on the flags as written.
            std::size_t end = flags.find('/', at + 2);
            list = flags.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
        } else if (auto env = host::environmentVariable("INCLUDE")) {
            list = *env;
        }
        // A blank list falls back to the installation folder, and its Test folder when there is
        // one. This also covers "/I" with nothing after it, in which case INCLUDE is not
        // consulted.
        if (trim(list).empty()) {
            list = host::toWindows(host::installationFolder());
            if (host::folderExists(list + "\\Test")) list += ";" + list + "\\Test";
        }
        Array found;
        if (auto parts = splitOutside(list, ';')) {
            for (const std::string& part : *parts) {
                std::string folder = trim(part);
                if (folder.empty()) continue;
                for (char& c : folder)
                    c = xb::lowerChar(c);
                if (!host::folderExists(folder)) {
                    cError = "Include Directory " + Text(folder) + " not found";
                    return Text();
                }
                found.append(Value(Text(folder)));
            }
        }
        aInclude = Value(found);
    }
    for (const Value& v : aInclude.get().array())
        folders.push_back(std::string(v.bytes()));

    const xb::pp::Preprocessor& rules = scriptRules();
    std::string missing;
    // A name with a slash is read as given. A bare name is tried in the include folders in their
    // order, then as given, so the first folder holding the file decides which one is used.
    auto loader = [&](std::string_view name, bool, std::string_view) -> std::optional<xb::pp::IncludedFile> {
        std::string n(name);
        if (n.find('\\') != std::string::npos || n.find('/') != std::string::npos) {
            if (auto t = readText(n)) return xb::pp::IncludedFile{*t, n};
        } else {
            for (const std::string& folder : folders) {
                std::string inFolder = folder;
                inFolder += '\\';
                inFolder += n;
                if (auto t = readText(inFolder)) return xb::pp::IncludedFile{*t, n};
            }
            if (auto t = readText(n)) return xb::pp::IncludedFile{*t, n};
        }
        // The first name not found is kept, as it is the one the error message below reports.
        if (missing.empty()) missing = n;
        return std::nullopt;
    };
    std::string fileName = cProgram().empty() ? "script" : cProgram().str();
    xb::pp::Output out = rules.preprocess(text.view(), fileName, loader);
    // A line number from an included file means nothing in this text, so it becomes 0 and
    // lastSourceLine then looks through the whole source.
    const int failedAt =
        !out.ok() && out.diagnostics.front().file == fileName ? out.diagnostics.front().line : 0;
    writeTempFile("TEMP\\compile_line.txt", lastSourceLine(text.view(), failedAt));
    if (!out.ok()) {
        const xb::pp::Diagnostic& d = out.diagnostics.front();
        if (!missing.empty())
            cError = "Can't open #include file: '" + Text(missing) + "'";
        else
            cError = Text(d.file + "(" + std::to_string(d.line) + "): " + d.message);
        nLine = d.line;
        return Text();
    }
    // One source line number for each output line. Compile pairs them by position, so that errors
    // and statements carry the numbers of the source and not those of the expanded text.
    ppLines_.clear();
    for (const xb::pp::LineOrigin& o : out.lines)
        ppLines_.push_back(o.line);
    cPPO = Text(out.text);
    return cPPO();
}

// Compiles the given text, or else the text already held, and answers whether it worked. `show`
// adds a message box to the error files; cError is set either way.
bool TScript::Compile(std::optional<Text> given, bool show) {
    cError = Text();
    struct Compiling {
        // This initializer runs before the constructor's body, so it catches the script that was
        // compiling until now. The destructor puts it back on whichever return is taken, which
        // lets one compilation start inside another.
        TScript* previous = engine().compiling;
        explicit Compiling(TScript* s) { engine().compiling = s; }
        ~Compiling() { engine().compiling = previous; }
    } compiling(this);
    if (given) cText = *given;
    Text text = cText();
    // With no text but a program name, the source comes from the SCRIPT folder: the name "VENTAS "
    // reads SCRIPT\VENTAS.scr. The text read is also stored in cText. When the file cannot be
    // read, the text stays empty.
    if (text.empty() && !cProgram().empty()) {
        std::string file = "SCRIPT\\" + trim(cProgram().view()) + ".scr";
        if (auto t = readText(file)) text = cText = Text(*t);
    }
    std::vector<std::pair<std::string, int>> lines;
    if (lPreprocess()) {
        Text processed = PreProcess(text);
        // An empty result may also be the expansion of an empty source, so failure is told by
        // cError, which was emptied at the start.
        if (!cError().empty()) {
            writeTempFile("TEMP\\COMPILA.ERR", cError().view());
            if (show)
                core::upcall::messageBox("MSGSTOP", cError(), "Error Compilación, Ver TEMP\\COMPILA.ERR "_t);
            return false;
        }
        std::vector<std::string> physical = splitLines(processed.view());
        for (std::size_t i = 0; i < physical.size(); ++i)
            lines.emplace_back(physical[i], i < ppLines_.size() ? ppLines_[i] : static_cast<int>(i + 1));
    } else {
        std::vector<std::string> physical = splitLines(text.view());
        for (std::size_t i = 0; i < physical.size(); ++i)
            lines.emplace_back(physical[i], static_cast<int>(i + 1));
    }
    bool ok = compileLines(lines);
    if (!ok) {
        // The number keeps the files of separate failures apart: one at 01:02:03 goes to
        // COMPILA_ERR3723.ERR. A second failure within the same second replaces that file.
        writeTempFile("TEMP\\COMPILA_ERR" + std::to_string(secondsSinceMidnight()) + ".ERR", cError().view());
        if (show) core::upcall::messageBox("MSGSTOP", GetError(), "Compilación"_t);
    }
    return ok;
}

// Takes pairs of text and source line number and builds the functions in order. Returns false at
// the first error, with cError set; functions closed before it stay in the script. nLine and cLine
// follow the line being read, so after a failure they show where reading had got to.
bool TScript::compileLines(const std::vector<std::pair<std::string, int>>& lines) {
    nLine = 1;
    bool inBlock = false;
    std::unique_ptr<FunctionCompiler> open;
    // A line-number mark ("#line 120") numbers the lines after it from its number on.
    int shift = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string raw = trim(lines[i].first);
        int number = lines[i].second + shift;
        nLine = number;
        cLine = Text(raw);
        settings::put(settings::cCompile, Value(Text(raw)));
        if (!inBlock) {
            if (startsWith(raw, "#")) {
                std::string digits = raw.size() > 5 ? trim(raw.substr(5)) : std::string();
                int mark = std::atoi(digits.c_str());
                if (mark == 0) {
                    setCompileError(
                        "The pre-processor engine must be turned ON to compile this source line: " +
                        Text(raw));
                    return false;
                }
                if (i + 1 < lines.size()) shift = mark - lines[i + 1].second;
                continue;
            }
            if (startsWith(upperAscii(raw), "EXTERN")) continue;
            // Must come before the test for "*" below, which would otherwise take a stray end of
            // comment for a comment line.
            if (startsWith(raw, "*/")) {
                setCompileError("End comment does not match beginning of comment");
                return false;
            }
            if (startsWith(raw, "*") || startsWith(raw, "//")) continue;
        } else if (startsWith(raw, "/*")) {
            setCompileError("Comments can not be nested");
            return false;
        }
        // inBlock is carried from line to line, so a block comment may span several lines; the
        // tests above depend on it.
        std::string text = trim(stripComments(raw, inBlock));
        // A line ending ";" goes on in the next one, which is appended as it stands; the
        // preprocessor's lines are joined by a blank.
        while (!text.empty() && text.back() == ';' && i + 1 < lines.size()) {
            text.pop_back();
            // Takes the next line out of the outer loop as well. `number` stays that of the first
            // line, so a statement spread over several lines is known by the line it starts on.
            // "ab;" followed by "cd" becomes "abcd", or "ab cd" after the preprocessor.
            std::string next = trim(stripComments(trim(lines[++i].first), inBlock));
            if (lPreprocess()) {
                text = trim(text);
                text += " ";
            }
            text += next;
        }
        // A ";" can remain here when the text ends with nothing left to join; it is dropped.
        if (!text.empty() && text.back() == ';') text.pop_back();
        text = trim(text);
        if (text.empty()) continue;
        const bool tracing = compileTracing();
        if (tracing) writeTempFile("TEMP\\COMPILE_LINE.TXT", text);
        // The block in bCompile sees each joined statement with its line number and may change it.
        // A text answer replaces the statement, another type leaves it alone, and a message put in
        // cError stops the compilation.
        if (bCompile.get().isBlock()) {
            Value rewritten = bCompile.get().block()(Value(Text(text)), Value(number));
            if (!cError().empty()) return false;
            if (rewritten.isText()) text = trim(rewritten.bytes());
        }
        std::string u = upperAscii(text);
        // Matching the first four letters accepts the shortened keywords. The "->" test keeps a
        // statement on an alias such as "PROCESO->CLAVE := 1" from being taken for a header.
        bool header = (startsWith(u, "FUNC") || startsWith(u, "PROC") || startsWith(u, "STATIC FUNC") ||
                       startsWith(u, "STATIC PROC")) &&
                      u.find("->") == std::string::npos;
        if (header) {
            // Functions have no closing keyword: the next header, or the end of the text, closes
            // the one being built.
            if (open && !open->close()) return false;
            open = std::make_unique<FunctionCompiler>(*this, xb::make<TScrFun>());
            if (!open->header(text)) return false;
        } else if (!open && startsWith(u, "STATIC")) {
            // Once a header has been met, `open` stays set to the end of the text, so a STATIC is
            // script-level only above the first function; further down it goes to the open
            // function.
            if (!AddPublic(Text(text))) return false;
        } else if (open) {
            std::string problem;
            // One line may hold several statements. The split leaves a ";" inside brackets or
            // literals alone, and the pieces share the line number. It fails when these do not
            // balance, and `problem` picks the message.
            auto pieces = splitOutside(text, ';', &problem);
            if (!pieces) {
                setCompileError((problem == "literal" ? "Descuadren literal en Cadenas [] o \"\"\r\n"_t
                                                      : "Descuadre en Paréntesis ()\r\n"_t) +
                                Text(text));
                return false;
            }
            for (const std::string& piece : *pieces) {
                if (tracing) traceStatement(cProgram(), trim(piece));
                if (!open->addLine(piece, number)) return false;
            }
        } else {
            setCompileError("Statement outside of procedure or function");
            return false;
        }
    }
    // A block comment left open simply takes the rest of the text.
    if (open && !open->close()) return false;
    // Also catches a message that was set by a step which did not itself answer false.
    return cError().empty();
}

// A function of the same name is replaced: its row goes and the new one is added at the end, so
// redefining a function also changes its place in aFunctions.
void TScript::addFunction(const Ref<TScrFun>& function) {
    Array rows = aFunctions();
    auto& items = rows.items();
    for (auto it = items.begin(); it != items.end(); ++it) {
        Array row = it->array();
        if (row.size() >= 1 && row[0].isText() && row[0].text() == function->cName()) {
            items.erase(it);
            break;
        }
    }
    rows.append(Value(Array{Value(function->cName()), Value(function)}));
    // Calls that remember a function they looked up compare this number to know that they must
    // look again; a change to aFunctions that does not raise it would leave them with the old
    // function.
    ++link_->generation;
}

// Compares symbols and not text, unlike GetFunction, which goes by the name in the row. Rows that
// are too short or do not hold a TScrFun are passed over.
TScrFun* TScript::functionFor(Symbol* name) {
    for (const Value& v : aFunctions().items()) {
        if (!v.isArray() || v.array().size() < 2) continue;
        auto* f = dynamic_cast<TScrFun*>(v.array()[1].object());
        if (f && f->symbol() == name) return f;
    }
    return nullptr;
}

// The name is trimmed and put in upper case first, so " total " finds TOTAL. A blank name gives
// nullptr.
TScrFun* TScript::GetFunction(const Text& name) {
    Text wanted = name.trimmed().upper();
    if (wanted.empty()) return nullptr;
    for (const Value& v : aFunctions().items()) {
        if (!v.isArray() || v.array().size() < 2) continue;
        Array row = v.array();
        if (row[0].isText() && row[0].text() == wanted) return dynamic_cast<TScrFun*>(row[1].object());
    }
    return nullptr;
}

// Removes the first row of that name. An unknown name changes nothing, and the generation then
// stays as it was.
void TScript::DelFunction(const Text& name) {
    Text wanted = name.trimmed().upper();
    auto& items = aFunctions().items();
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->isArray() && it->array().size() >= 1 && it->array()[0].isText() &&
            it->array()[0].text() == wanted) {
            items.erase(it);
            ++link_->generation;
            return;
        }
    }
}

// STATIC outside the functions: script-level variables, public while the script runs.
bool TScript::AddPublic(const Text& declaration) {
    std::string text = trim(declaration.view());
    std::string problem;
    auto items = declarationList(text, &problem);
    if (!items) {
        setCompileError("Declaración no válida: "_t + Text(text));
        return false;
    }
    std::string body = text;
    if (findWord(body, "STATIC") == 0) body = trim(body.substr(6));
    // Collects the declarations as source text, each followed by a comma: "STATIC nA := 1, nB"
    // adds "nA := 1, nB,".
    cPublics = cPublics() + Text(body) + ",";
    xb::Runtime& rt = xb::runtime();
    Array rows = aPublics();
    for (const Declared& d : *items) {
        Value value;
        if (!d.initial.empty()) {
            Value caught;
            // Initial values are worked out here, while compiling, and not when the script runs.
            // An error in the expression is caught and becomes the compile error; a BREAK with
            // something other than an error object is reported as "BREAK". Variables declared
            // before the failing one keep their rows.
            bool ok = xb::recover([&] { value = xb::evaluateMacro(Text(d.initial)); }, &caught);
            if (!ok) {
                auto* e = dynamic_cast<xb::ErrorObject*>(caught.object());
                setCompileError(cProgram() + "\r\n" + (e ? e->Description() : Text("BREAK")) + ": " +
                                Text(d.initial));
                return false;
            }
        }
        Symbol* name = rt.symbol(d.name);
        bool updated = false;
        for (const Value& r : rows.items()) {
            // The row shares its items with the one in aPublics, so these assignments change the
            // stored row. The created mark in row[3] is left alone: a variable that already exists
            // as a public is not created again by IniPublics.
            Array row = r.array();
            if (row[0].text() == Text(d.name)) {
                row[1] = value;
                row[2] = value;
                row[4] = Value(Text(d.initial));
                updated = true;
            }
        }
        if (!updated)
            rows.append(
                Value(Array{Value(Text(d.name)), value, value, Value(false), Value(Text(d.initial))}));
        // The same names by symbol, for declaresPublic; a repeated declaration must not add a
        // second entry.
        if (!declaresPublic(name)) publicNames_.push_back(name);
    }
    return true;
}

// Creates the public variables not yet created and gives them the value in row[1]. The mark in
// row[3] makes a repeated call harmless to values changed since the first one.
void TScript::IniPublics() {
    xb::Runtime& rt = xb::runtime();
    for (const Value& r : aPublics().items()) {
        Array row = r.array();
        if (row.size() < 5 || (row[3].isLogical() && row[3].logical())) continue;
        Symbol* name = rt.symbol(row[0].bytes());
        xb::Cell* cell = rt.declarePublic(name);
        cell->value = row[1];
        row[3] = Value(true);
    }
}

// Copies the current values back into the rows. With `release` false the variables live on and
// stay marked as created; with true they are released and the declarations themselves are
// forgotten.
void TScript::EndPublics(bool release) {
    xb::Runtime& rt = xb::runtime();
    for (const Value& r : aPublics().items()) {
        Array row = r.array();
        if (row.size() < 5 || !(row[3].isLogical() && row[3].logical())) continue;
        Symbol* name = rt.symbol(row[0].bytes());
        // The public may already have been released elsewhere; the row then keeps the value it
        // had.
        if (name->publicCell) row[1] = name->publicCell->value;
        if (release) rt.releaseVariable(name);
    }
    if (release) {
        aPublics = Array{};
        cPublics = Text();
        publicNames_.clear();
    }
}

// Drops the functions, publics, text and error, but keeps the program name, the flags and the
// include folders. A caller that needs the message in cError must read it before this.
void TScript::Reset() {
    aFunctions = Array{};
    // The list was replaced without addFunction or DelFunction, so the change has to be announced
    // here.
    ++link_->generation;
    EndPublics(true);
    cText = Text();
    cError = Text();
}

} // namespace script
