// Running scripts by name (EJECUTAR and its sisters), the process-wide script cache, the choice
// of the stored form to load (GETFILEPPO) and the loader of script modules under the .HRB name.
//
// A script name is only ever a name: it is refused when it holds ".." or a separator, it reaches
// files through fixed folders, and calls are made directly, never spliced into macro text.
#include "core/upcalls.h"
#include "platform/host/codepage.h"
#include "platform/host/path.h"
#include "platform/host/system_info.h"
#include "platform/xbase/library/library.h"
#include "script/engine_state.h"
#include "script/missing_scripts.h"
#include "script/runner.h"
#include "script/script_table.h"
#include "script/settings.h"
#include "script/stored_file.h"
#include "script/upcalls.h"

#include <ctime>
#include <set>
#include <utility>

namespace script {

namespace {

// --- module state ---

struct Module {
    Text name; // upper case
    Ref<TScript> script;
};
struct RunnerState {
    Array cache;                 // the scripts by name, also oVx:aScripts
    std::vector<Module> modules; // loaded under the .HRB name
    std::set<Symbol*> published; // the functions that modules published
};
RunnerState& runner() {
    return xb::runtimeState<RunnerState>();
}
Array& cacheList() {
    return runner().cache;
}
std::vector<Module>& modules() {
    return runner().modules;
}
std::set<Symbol*>& publishedNames() {
    return runner().published;
}

Text upperTrim(const Text& t) {
    return t.trimmed().upper();
}

TScript* scriptIn(const Value& v) {
    return dynamic_cast<TScript*>(v.deref().object());
}

bool hasFunctions(TScript* s) {
    return s && !s->aFunctions().empty();
}

void setScriptError(const Text& text) {
    settings::put(settings::cScriptErr, Value(text));
}

// The stored forms of a script name N.
struct Forms {
    Text D, X, S, M, H;
};
Forms formsOf(const Text& raw) {
    Text n = raw.trimmed();
    Forms f;
    f.D = compiledFolder() + n + ".ZXB";
    f.X = f.D + "x";
    f.S = "SCRIPT\\" + n + ".SCR";
    f.M = "MYSCRIPT\\" + n + ".prg";
    f.H = "vxxhrb\\" + raw + ".HRB";
    return f;
}

bool exists(const Text& file) {
    return host::fileExists(file.view());
}

Text fileText(const Text& file) {
    auto bytes = readFile(file.view());
    return bytes ? Text(*bytes) : Text();
}

// A named value of VP; NIL when VP cannot be reached.
Value named(std::string_view name) {
    return upcall::namedValue(name);
}

// --- the cache ---

std::size_t cachedAt(const Text& name) {
    Text wanted = upperTrim(name);
    Array& list = cacheList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (TScript* s = scriptIn(list[i]); s && upperTrim(s->cProgram()) == wanted) return i + 1;
    return 0;
}

TScript* cached(const Text& name) {
    std::size_t at = cachedAt(name);
    return at ? scriptIn(cacheList()[at - 1]) : nullptr;
}

bool shutDown(const Text& name) {
    std::size_t at = cachedAt(name);
    if (!at) return false;
    Ref<TScript> s(scriptIn(cacheList()[at - 1]));
    cacheList().items().erase(cacheList().items().begin() + static_cast<std::ptrdiff_t>(at - 1));
    if (s) s->End();
    return true;
}

void closeAll() {
    std::vector<Value> all = cacheList().items();
    cacheList().items().clear();
    for (const Value& v : all)
        if (TScript* s = scriptIn(v)) s->End();
}

void addToCache(const Ref<TScript>& s) {
    cacheList().append(Value(s.get()));
}

// --- compiling and loading ---

bool compileText(TScript& s, const Text& text) {
    bool ok = s.Compile(text, false);
    if (!ok) setScriptError(s.cError());
    return ok;
}

// A new script loaded from a stored form; its cError tells of a load error.
Ref<TScript> loadedFrom(const Text& name, const Text& file) {
    Ref<TScript> s = newScript(name);
    settings::put(settings::oScript, Value(s.get()));
    s->LoadPCode(file, false, false);
    if (!s->cError().empty()) setScriptError(s->cError());
    return s;
}

// The source of a script from its row of the script table, when a configuration database is named.
Text sourceFromTable(const Text& name) {
    if (settings::textOf(settings::cDsnConfig).empty()) return Text();
    return scriptTable::sourceOf(name);
}

// The update server's VXDIRAPLDOWN fetch of a file, guarded: never for itself, never from within
// itself, and only with a host to fetch from.
void askDownload(const Text& file, const Text& folder) {
    static bool running = false;
    if (running || !updateHostSet()) return;
    if (upperTrim(Text(baseName(file.view()))) == "VXDIRAPLDOWN") return;
    running = true;
    struct Reset {
        ~Reset() { running = false; }
    } reset;
    runInstallationScript("VXDIRAPLDOWN", {Value(file), Value(folder), Value(false), Value(true)});
}

// GETFILEPPO: the stored file to load for a script.
Text fileToLoad(const Text& rawName) {
    Text name = rawName.trimmed();
    Forms f = formsOf(name);
    Text sourceFolder = settings::textOf(settings::cFileSourceZxb);
    if (!sourceFolder.empty() && !exists(f.X)) {
        Text from = sourceFolder + relativePath(f.X);
        if (exists(from)) {
            bool copied = false;
            upcall::inProgressMessage("Copiando " + from + " - >  " + f.X, "Por favor espere..."_t,
                                      Value(xb::Block::native([&](Args) {
                                          auto bytes = readFile(from.view());
                                          copied = bytes && host::replaceFile(f.X.view(), *bytes) == 0;
                                          return Value(copied);
                                      })));
            if (copied) runInstallationScript("VXSCRIMPORT", {Value(from)});
        }
    }
    if (!exists(f.D) && !exists(f.X) && settings::isOn(settings::lScrAppend) && exists(f.S))
        scriptTable::recover(name, f.S, fileText(f.S));
    Text file = exists(f.D) ? f.D : exists(f.X) ? f.X : f.D;
    if (!exists(file)) {
        Text source;
        if (!exists(f.S) && !settings::textOf(settings::cIp).empty()) {
            source = sourceFromTable(name);
            if (!source.empty()) host::replaceFile(f.S.view(), source.view());
        } else {
            source = fileText(f.S);
        }
        if (!source.trimmed().empty()) {
            Ref<TScript> s = newScript(name);
            // The text form is written only for a script that compiled.
            if (compileText(*s, source)) {
                // The folder of the compiled forms is made on first use.
                Text folder(folderOf(f.D.view()));
                if (!folder.empty() && !host::folderExists(folder.view())) host::makeFolder(folder.view());
                s->SavePCode(f.D);
            }
        }
        file = exists(f.D) ? f.D : exists(f.X) ? f.X : file;
    }
    if (!exists(file)) {
        file = f.D;
        askDownload(Text(baseName(f.X.view())) + ".ZXBx", Text(folderOf(f.X.view())));
    }
    if (!exists(file) && settings::isOn(settings::lRegSopAuto)) {
        file = f.D;
        runInstallationScript("VXREGSOPORTEAUTO",
                              {Value("ZXB"_t), Value(file), Value("Programa " + name + " no Existe")});
    }
    return file;
}

// --- modules under the .HRB name ---

struct ModuleLoad {
    long long handle = 0; // 0: not loaded
    Text problem;         // "" or why not
};

ModuleLoad loadModule(const Text& file) {
    Text key = upperTrim(file);
    auto& list = modules();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == key) return {static_cast<long long>(i + 1), Text()};
    if (!exists(file)) {
        upcall::showAlert("Modulo " + file + " no fué encontrado"_t, settings::textOf(settings::cTitleAlert));
        return {0, "Modulo " + file + " no fué encontrado"_t};
    }
    Ref<TScript> s = newScript(Text(baseName(file.view())));
    auto bytes = readFile(file.view());
    if (!bytes || !s->loadText(*bytes, false) || !hasFunctions(s.get()))
        return {0, "Modulo " + file + " no soportado"};
    xb::Runtime& rt = xb::runtime();
    for (const Value& row : s->aFunctions().items()) {
        auto* f = dynamic_cast<TScrFun*>(row.array()[1].object());
        if (!f) continue;
        Symbol* name = rt.symbol(f->cName().view());
        // A module never replaces a function of the system.
        if (name->function && !publishedNames().count(name)) continue;
        std::shared_ptr<TScrFun*> handle = f->handle();
        rt.addFunction(f->cName().view(), [handle](Args args) -> Value {
            if (!*handle) return Value();
            Ref<TScrFun> hold(*handle);
            return hold->run(args);
        });
        publishedNames().insert(name);
    }
    list.push_back(Module{key, s});
    return {static_cast<long long>(list.size()), Text()};
}

// EJECUTAR's run of a module: the arguments become the privates P1_ .. P25_, and its function
// "VXX_" + name is called directly with the first 18 of them (P1_ .. P18_), never through a
// macro text that holds the name.
std::optional<Value> runModule(const Text& rawName, const Text& file, Args args) {
    ModuleLoad load = loadModule(file);
    if (!load.handle) {
        setScriptError(load.problem);
        return std::nullopt;
    }
    xb::Runtime& rt = xb::runtime();
    xb::CallScope scope(rt.symbol("EJECUTAR"), args, true);
    std::vector<Value> values;
    for (std::size_t i = 0; i < 25; ++i) {
        Value v = i < args.count() ? args[i] : Value();
        rt.declarePrivate(rt.symbol("P" + std::to_string(i + 1) + "_"), v);
        if (i < 18) values.push_back(v);
    }
    if (Symbol* handler = rt.findSymbol("ERRORSYS"); handler && handler->function) rt.call(handler, Args());
    return rt.call("VXX_" + rawName.trimmed().str(), Args(values));
}

// --- running ---

// The update server's fetch of a script's component, inside the wait message that names it.
void fetchWithMessage(const Text& name, const Text& component) {
    Value fetch(xb::Block::native(
        [component](Args) {
            upcall::fetchComponent(component);
            return Value();
        },
        "{|| VXAPTGET() }"));
    upcall::inProgressMessage("Descargando Programa " + name, "Programa sin funciones " + name, fetch);
}

// The restoring half of EJECUTAR, on every way out.
struct RunState {
    TScript* current;
    Value program;
    Ref<TScript> ran;
    bool armed = false;
    ~RunState() {
        if (!armed) return;
        Value caught;
        xb::recover(
            [&] {
                upcall::setNamedValue("lScrRun", Value(false));
                engine().running = current;
                upcall::setNamedValue("SCRPROGRAM", program);
                settings::put(settings::cScript, program);
                if (ran && settings::present()) {
                    settings::put(settings::oScriptRun, Value(ran.get()));
                    Value multi = settings::lScrMulti.value();
                    if (multi.isLogical() && !multi.logical()) ran->End();
                }
            },
            &caught);
    }
};

[[noreturn]] void missingScript(const Text& name) {
    setScriptError("Programa " + name + " no Existe");
    xb::ErrorInfo e;
    e.genCode = xb::EG_OPEN;
    e.subsystem = "VXXBASE";
    e.subCode = 1001;
    e.operation = "EJECUTAR";
    e.fileName = name;
    e.osCode = 2;
    e.description = "Programa " + name + " no Existe";
    xb::fail(e);
}

Value runScriptFunction(TScript& s, const Text& function, Args args, std::size_t byReference) {
    std::vector<Value> values{Value(function)};
    for (std::size_t i = 0; i < args.count() && i < 25; ++i)
        values.push_back(i < byReference ? args.raw(i) : args[i]);
    return TScript::Run(s, Args(values));
}

} // namespace

bool scriptCached(const Text& name) {
    return cached(name) != nullptr;
}

Text storedFormFile(const Text& name) {
    if (!isPlainName(name.view())) return Text();
    return fileToLoad(name);
}

Text compiledFolder() {
    Text folder = settings::textOf(settings::cPathZxb);
    if (folder.empty()) return "VXXBASE\\";
    if (!folder.endsWith("\\") && !folder.endsWith("/")) folder += "\\";
    return folder;
}

bool packedStoreOn() {
    return settings::isOn(settings::lVxStd);
}

bool updateHostSet() {
    return !settings::textOf(settings::cUrl_).empty();
}

Text relativePath(const Text& path) {
    std::string resolved = host::resolve(path.view());
    const std::string& base = host::installationFolder();
    if (resolved.compare(0, base.size(), base) == 0) return Text(host::toWindows(resolved));
    return path;
}

Ref<TScript> newScript(const Text& name) {
    Ref<TScript> s = xb::make<TScript>();
    s->New(Text());
    s->Reset();
    s->cProgram = upperTrim(name);
    s->lPreprocess = true;
    Text include = settings::textOf(settings::cPathInc);
    if (!include.empty()) s->cClpFlags = "/i" + include;
    return s;
}

namespace {

// A script at hand without the script table: compiled already, one of its files, or its compiled
// form in the packed store.
bool scriptAtHand(const Text& name) {
    if (cached(name)) return true;
    // A plain name's files are in these folders alone; the packed store is looked in as it stands.
    const bool remembered = isPlainName(name.trimmed().view()) && !packedStoreOn();
    if (remembered && knownMissing(name, {compiledFolder(), "SCRIPT", "vxxhrb"})) return false;
    Forms f = formsOf(name);
    if (exists(f.D) || exists(f.X) || exists(f.S) || exists(f.H) ||
        (packedStoreOn() && !standardFile("VXXBASE\\" + name.trimmed() + ".ZXB", false, true, false).empty()))
        return true;
    if (remembered) noteMissing(name);
    return false;
}

} // namespace

bool installationScriptFound(const Text& name) {
    if (scriptAtHand(name)) return true;
    if (settings::isOn(settings::lInterprete) && exists(formsOf(name).M)) return true;
    if (!isPlainName(name.trimmed().view())) return false;
    // The script table is optional: an installation whose dictionary does not list it has none
    // to look in, and asking would only say so in a box.
    const Value listed = upcall::callByName("ISTABLA", {Value(scriptTable::tableName())});
    return listed.isLogical() && listed.logical() && !sourceFromTable(name.trimmed()).trimmed().empty();
}

Value runInstallationScript(const Text& name, std::vector<Value> args) {
    if (!scriptAtHand(name)) return Value();
    return runByName(name, Args(args));
}

Ref<TScript> compileFromSource(const Text& rawName, bool* rebuilt) {
    Text name = rawName.trimmed();
    Ref<TScript> s = newScript(name);
    *rebuilt = false;
    auto failed = [&](const Text& why) {
        s->cError = why;
        setScriptError(why);
        return s;
    };
    if (!isPlainName(name.view())) return failed("Nombre de Programa no Válido: "_t + rawName);
    Forms f = formsOf(name);
    Text source = exists(f.S) ? fileText(f.S) : sourceFromTable(name);
    if (source.trimmed().empty()) return failed("Programa " + name + " no Existe");
    // The old stored forms stay until the new text form exists.
    if (!compileText(*s, source)) return s;
    Value saved = s->SavePCode(f.D);
    if (saved.isLogical()) return failed("Archivo " + f.D + " no pudo ser Grabado");
    *rebuilt = true;
    return s;
}

Ref<TScript> rebuildFromSource(const Text& rawName) {
    if (!isPlainName(rawName.trimmed().view())) return Ref<TScript>();
    bool rebuilt = false;
    Ref<TScript> s = compileFromSource(rawName, &rebuilt);
    return rebuilt ? s : Ref<TScript>();
}

Value runByName(const Text& rawName, Args args) {
    if (!isPlainName(rawName.view())) {
        setScriptError("Nombre de Programa no Válido: "_t + rawName);
        return Value(false);
    }
    Forms f = formsOf(rawName);
    Text name = upperTrim(rawName);
    RunState state{engine().running, named("SCRPROGRAM"), Ref<TScript>()};
    Value requested = named("SCRRUNFUNCTION");
    // Read once and cleared at once, whichever way the script then runs.
    if (!requested.isNil()) upcall::setNamedValue("SCRRUNFUNCTION", Value());
    Text function = requested.isText() ? requested.text().trimmed() : Text();

    bool isCached = cachedAt(name) != 0;
    if (!isCached && !exists(f.X) && !exists(f.D) && !exists(f.M) && !exists(f.S) && !exists(f.H) &&
        updateHostSet() &&
        !(packedStoreOn() && !standardFile("VXXBASE\\" + name + ".ZXB", false, true, false).empty())) {
        core::upcall::showWaitCursor();
        upcall::fetchFromWeb(relativePath(f.X).lower());
    }

    if (settings::isOn(settings::lInterprete) && exists(f.M)) {
        Ref<TScript> s = newScript(name);
        if (!compileText(*s, fileText(f.M))) {
            settings::put(settings::lScrError, Value(true));
            s->MsgError();
            return Value(false);
        }
        Value result = runScriptFunction(*s, function, args, 10);
        if (!s->cError().empty()) {
            setScriptError(s->cError());
            s->MsgError();
            return Value(false);
        }
        return result;
    }

    if (exists(f.H)) {
        if (auto result = runModule(rawName, f.H, args)) return *result;
        // A module that cannot be used gives way to the script's other forms, whose outcome is
        // then the one reported.
        if (exists(f.D) || exists(f.X) || exists(f.S) || packedStoreOn()) setScriptError(Text());
    }

    // Bookkeeping.
    if (settings::present()) {
        if (settings::lScrMulti.isNil()) settings::lScrMulti.setValue(Value(true));
        Value script = settings::cScript.value();
        settings::cOldScript.setValue(script.isNil() ? Value(Text()) : script);
        if (settings::aScripts.isNil()) settings::aScripts.setValue(Value(cacheList()));
    }
    settings::put(settings::cScript, Value(rawName));
    upcall::setNamedValue("SCRPROGRAM", Value(rawName));
    upcall::setNamedValue("lScrRun", Value(true));
    state.armed = true;
    engine().running = nullptr;

    Ref<TScript> s(cached(name));
    if (!hasFunctions(s.get())) {
        shutDown(name);
        s = Ref<TScript>();
        Text file = packedStoreOn() ? f.D : fileToLoad(name);
        if (exists(file) || packedStoreOn()) {
            s = loadedFrom(name, file);
            addToCache(s);
        }
        // The fetches of a script that loads without functions; nothing to fetch without a host.
        for (int attempt = 0; attempt < 2 && s && !hasFunctions(s.get()) && updateHostSet(); ++attempt) {
            shutDown(name);
            if (attempt == 0)
                upcall::fetchFromWeb(relativePath(f.X).lower());
            else
                // The text form is asked for, even when only its compressed twin was there.
                fetchWithMessage(name, Text(baseName(f.D.view())) + "." + Text(extensionOf(f.D.view())));
            if (!packedStoreOn()) file = fileToLoad(name);
            s = loadedFrom(name, file);
        }
    }
    // A source that did not compile gives false; its error is in oVx:cScriptErr already.
    if (!s && (exists(f.S) || exists(f.M))) return Value(false);
    if (!s) missingScript(name);
    if (!hasFunctions(s.get()) && !s->cError().empty()) {
        setScriptError(s->cError());
        return Value(false);
    }
    state.ran = s;

    Text before = s->cError();
    bool nested = s->runDepth > 0;
    Value result;
    if (settings::isOn(settings::lTracerIni)) {
        Text from = state.program.isText() ? state.program.text() : Text();
        std::vector<Value> held(args.begin(), args.end());
        Value block(xb::Block::native(
            [&](Args) {
                result = runScriptFunction(*s, function, Args(held), 10);
                return Value();
            },
            "{|| EJECUTAR() }"));
        upcall::inProgressMessage("Ejecutando desde " + from, "Programa " + name, block);
        for (std::size_t i = 0; i < held.size() && i < 10; ++i)
            if (args.isReference(i)) args.store(i, held[i].deref());
    } else {
        result = runScriptFunction(*s, function, args, 25);
    }
    bool failed = !s->cError().empty() && (!nested || !(s->cError() == before));
    if (failed) {
        if (!settings::isOn(settings::lCgi)) {
            setScriptError(s->cError());
            s->MsgError();
        }
        result = Value(false);
    }
    return result;
}

namespace {

// --- what scripts call ---

Value ejecutar(Args args) {
    Text name = args[0].isText() ? args[0].text() : Text();
    return runByName(name, args.from(1));
}

Value scrRun(Args args) {
    Text name = args[0].isText() ? args[0].text() : Text();
    Args rest = args.from(1);
    std::vector<Value> values;
    for (std::size_t i = 0; i < rest.count() && i < 20; ++i)
        values.push_back(i < 10 ? rest.raw(i) : rest[i]);
    Value result = runByName(name, Args(values));
    return result;
}

Value runFunc(Args args) {
    Text name = args[0].isText() ? args[0].text() : Text();
    upcall::setNamedValue("SCRRUNFUNCTION", args[1].isText() ? args[1] : Value());
    Args rest = args.from(2);
    if (rest.count() > 20) rest = Args(rest.begin(), 20);
    return runByName(name, rest);
}

Value getScript(std::optional<Text> name) {
    TScript* current = engine().running;
    if (!name || name->trimmed().empty()) return current ? Value(current) : Value();
    if (settings::isOn(settings::lInterprete)) return current ? Value(current) : Value();
    if (TScript* s = cached(*name)) {
        engine().running = s;
        return Value(s);
    }
    return current ? Value(current) : Value();
}

Value loadScript(const Text& name) {
    if (!isPlainName(name.view())) {
        setScriptError("Nombre de Programa no Válido: "_t + name);
        return Value();
    }
    if (TScript* s = cached(name)) {
        engine().running = s;
        return Value(s);
    }
    Ref<TScript> s = loadedFrom(name, formsOf(name).D);
    addToCache(s);
    return Value(s.get());
}

// XCOMPILA: a new, uncached script for the name.
Value xCompila(const Text& name, std::optional<Text> text, std::optional<Text> fileZxb, bool erase,
               std::optional<Text> fileScr) {
    Forms f = formsOf(name);
    const bool byName =
        !(fileZxb && !fileZxb->trimmed().empty()) && !(fileScr && !fileScr->trimmed().empty());
    Text zxb = fileZxb && !fileZxb->trimmed().empty() ? fileZxb->trimmed() : f.D;
    Text scr = fileScr && !fileScr->trimmed().empty() ? fileScr->trimmed() : f.S;
    Ref<TScript> s = newScript(name);
    if (byName && !isPlainName(name.view())) {
        // A name stands for files of the script folders only.
        s->cError = "Nombre de Programa no Válido: "_t + name;
        setScriptError(s->cError());
        return Value(s.get());
    }
    if (erase && exists(scr)) {
        // Compiled again from the source; the stored form goes only once that has worked.
        if (compileText(*s, fileText(scr))) host::removeFile(zxb.view());
        return Value(s.get());
    }
    if (exists(zxb) || exists(zxb + "X")) {
        s->LoadPCode(exists(zxb) ? zxb : zxb + "X", false, false);
        if (!s->cError().empty()) setScriptError(s->cError());
    } else if (exists(scr)) {
        compileText(*s, fileText(scr));
    } else {
        Value found = runInstallationScript("SCRNOTFOUND", {Value(scr), Value(s.get())});
        if (found.isLogical() && !found.logical() && settings::isOn(settings::lServerDown)) {
            // The name goes into the stand-in's text as a literal that it cannot close or break.
            Text shown;
            for (char c : name.trimmed().view())
                if (c != '"' && c != '\r' && c != '\n') shown += c;
            Text stub = text && !text->empty() ? *text
                                               : "PROCEDURE MAIN()\r\nMsgAlert(\"Programa: " + shown +
                                                     " No existe \")\r\nRETURN .F. \r\n";
            compileText(*s, stub);
        }
    }
    return Value(s.get());
}

bool compila(const Value& names, bool force) {
    if (packedStoreOn()) return false;
    std::vector<Text> list;
    if (names.isArray()) {
        for (const Value& v : names.array().items())
            if (v.isText()) list.push_back(v.text());
    } else if (names.isText()) {
        std::string all(names.text().view());
        std::size_t start = 0;
        while (start <= all.size()) {
            std::size_t comma = all.find(',', start);
            list.push_back(
                Text(all.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    bool loaded = false;
    for (const Text& n : list) {
        if (n.trimmed().empty() || !isPlainName(n.view())) continue;
        if (force) shutDown(n);
        if (cached(n)) continue;
        Value made = xCompila(n, std::nullopt, std::nullopt, false, std::nullopt);
        if (TScript* s = scriptIn(made); s && s->cError().empty() && hasFunctions(s)) {
            addToCache(Ref<TScript>(s));
            loaded = true;
        }
    }
    return loaded;
}

Value getRunScript(const Text& name) {
    if (TScript* s = cached(name)) return Value(s);
    if (!isPlainName(name.view())) {
        setScriptError("Nombre de Programa no Válido: "_t + name);
        return Value();
    }
    Value made = xCompila(name, std::nullopt, std::nullopt, false, std::nullopt);
    if (!hasFunctions(scriptIn(made))) xCompila(name, std::nullopt, std::nullopt, false, std::nullopt);
    return made;
}

Value runNew(Args args) {
    Text name = args[0].isText() ? args[0].text() : Text();
    if (!isPlainName(name.view())) {
        setScriptError("Nombre de Programa no Válido: "_t + name);
        return Value(false);
    }
    Forms f = formsOf(name);
    Text zxbx = compiledFolder() + name.trimmed() + ".ZXBX";
    Text file = exists(f.D) ? f.D : zxbx;
    Ref<TScript> s = newScript(name);
    struct Ender {
        Ref<TScript> s;
        ~Ender() { s->End(); }
    } ender{s};
    if (exists(file) || packedStoreOn()) {
        s->LoadPCode(file, false, false);
    } else {
        upcall::showError("Programa " + name.trimmed() + " no Existe ", "FUNCTION RUNNEW");
        return Value(false);
    }
    s->lDefError = false;
    Args rest = args.from(1);
    if (rest.count() > 20) rest = Args(rest.begin(), 20);
    Value result;
    if (settings::isOn(settings::lTracerIni)) {
        std::vector<Value> held(rest.begin(), rest.end());
        Value block(xb::Block::native(
            [&](Args) {
                result = runScriptFunction(*s, Text(), Args(held), 10);
                return Value();
            },
            "{|| RUNNEW() }"));
        upcall::inProgressMessage("Ejecutando desde " + name, "Programa " + name, block);
    } else {
        result = runScriptFunction(*s, Text(), rest, 10);
    }
    if (!s->cError().empty()) {
        s->MsgError();
        setScriptError(s->cError());
        return Value(false);
    }
    return result;
}

Value vxxHrbLoad(const Text& file) {
    ModuleLoad load = loadModule(file);
    if (!load.handle && !load.problem.empty() && exists(file)) {
        xb::ErrorInfo e;
        e.genCode = xb::EG_UNSUPPORTED;
        e.subsystem = "VXXBASE";
        e.operation = "VXXHRBLOAD";
        e.fileName = file;
        e.description = load.problem;
        xb::fail(e);
    }
    return Value(load.handle);
}

// Run-time modules: the program's own when its file name holds "_HRB" or oVx:lRunHrb is off;
// otherwise files of oVx:cPathHrb, loaded once by name. A missing or unreadable module is
// reported and answered .T., so that the caller goes on.
inline xb::Setting<Value> lRunHrb{"lRunHrb"};
inline xb::Setting<Value> cPathHrb{"cPathHrb"};

// HRBLOAD(cFile): the module's number, or .T. when nothing is loaded.
Value hrbLoad(const Text& file) {
    const Text program = Text(host::utf8ToAnsi(baseName(host::programFile()))).upper();
    const Value run = lRunHrb.value();
    if (program.find("_HRB") != Text::npos || !(run.isLogical() && run.logical())) return Value(true);
    const Value folder = cPathHrb.value();
    const Text path = (folder.isText() ? folder.text().trimmed() : Text()) + file.trimmed();
    if (!exists(path)) {
        upcall::showError(path + " no Existe", "HRBLOAD");
        return Value(true);
    }
    ModuleLoad load = loadModule(path);
    if (!load.handle) {
        upcall::showError(load.problem, "HRBLOAD");
        return Value(true);
    }
    return Value(load.handle);
}

// HRBRUN(cName, x1, x2, x3, x4): the module's first function run with the four values; NIL when
// the module could not be loaded. A module that is part of the program runs its function of the
// module's name.
Value hrbRun(Text name, Value a, Value b, Value c, Value d) {
    name = name.trimmed();
    const std::string base = baseName(name.view()); // without its extension
    const std::size_t slash = name.rfind("\\");
    if (name.find('.', slash == Text::npos ? 0 : slash + 1) == Text::npos) name += ".HRB";
    std::vector<Value> values{std::move(a), std::move(b), std::move(c), std::move(d)};
    const Value module = hrbLoad(name);
    if (module.isNumber()) {
        auto& list = modules();
        const auto at = static_cast<std::size_t>(module.integer());
        if (at < 1 || at > list.size()) return Value();
        Ref<TScript> s = list[at - 1].script;
        return runScriptFunction(*s, Text(), Args(values), 0);
    }
    const Text function = Text(base).upper();
    if (Symbol* f = xb::runtime().findSymbol(function.view()); f && f->function)
        return xb::runtime().call(f, Args(values));
    return Value();
}

} // namespace

void bindScriptRunner(xb::Runtime& rt) {
    rt.function("EJECUTAR", &ejecutar);
    rt.function("SCRRUN", &scrRun);
    rt.function("RUNFUNC", &runFunc);
    rt.function(
        "VXSCRIPTRUN", +[](const Text& name) { return static_cast<long long>(cachedAt(name)); });
    rt.function("GETSCRIPT", &getScript);
    rt.function(
        "PUTSCRIPT", +[](Value s) {
            engine().running = scriptIn(s);
            return s;
        });
    rt.function(
        "SETSCRIPT", +[](const Value& s) { engine().running = scriptIn(s); });
    rt.function(
        "AADDSCRIPT", +[](const Value& s) {
            engine().running = scriptIn(s);
            return true;
        });
    rt.function(
        "GETASCRIPT", +[] { return Value(cacheList()); });
    rt.function(
        "SCRCLOSE", +[] { closeAll(); });
    rt.function(
        "SHUTDOWNSCR", +[](std::optional<Text> name) {
            if (name && !name->trimmed().empty()) return shutDown(*name);
            bool any = !cacheList().empty();
            closeAll();
            return any;
        });
    rt.function(
        "SCRNOERROR", +[]() -> Value {
            TScript* s = engine().running;
            if (!s) return Value();
            s->lNoError = !s->lNoError();
            return Value(s->lNoError());
        });
    rt.function("COMPILA", &compila);
    rt.function("XCOMPILA", &xCompila);
    rt.function("GETRUNSCRIP", &getRunScript);
    rt.function("LOADSCRIPT", &loadScript);
    rt.function("RUNNEW", &runNew);
    rt.function(
        "COMPILA_SCR", +[](const Text& name) {
            bool rebuilt = false;
            return Value(compileFromSource(name, &rebuilt).get());
        });
    rt.function(
        "GETFILEPPO", +[](const Text& name) -> Value {
            if (!isPlainName(name.view())) return Value(Text());
            return Value(fileToLoad(name));
        });
    rt.function("VXXHRBLOAD", &vxxHrbLoad);
    rt.function("HRBLOAD", &hrbLoad);
    rt.function(
        "HRBRELEASE", +[](const Value&) { return true; });
    rt.function("HRBRUN", &hrbRun);
    rt.function(
        "SCRIPTEDIT", +[] { return upcall::callByName("VXLBX", {Value("vxprogra.lbx"_t)}); });
    rt.function(
        "SAVEFILE", +[](const Value&) { return Value(); });
}

} // namespace script
