// Numbered copies of a script, for screens that several windows show at once. Such a script keeps
// its window in a public variable; a copy is the script's stored text form with that variable
// renamed, so that each window has a variable of its own.
//
// RUNMDI and VXCLONEZXB keep their copies as "NAME%n" beside the compiled scripts; VXRUNMULTI
// makes "NAMEn" only for as long as it takes to load it into the cache.
#include "platform/host/path.h"
#include "script/runner.h"
#include "script/settings.h"
#include "script/stored_file.h"
#include "script/upcalls.h"

namespace script {

namespace {

// The most text a compressed compiled form may unpack to here.
constexpr std::size_t copyLimit = 2'457'600;
// The most numbered variables VXRUNMULTI tries.
constexpr int mostWindows = 20;

Text number(long long n) {
    return Text(std::to_string(n));
}

bool exists(const Text& file) {
    return host::fileExists(file.view());
}

Text textOrEmpty(const Value& v, const char* fallback) {
    Text t = v.isText() ? v.text().trimmed() : Text();
    return t.empty() ? Text(fallback) : t;
}

// The compiled text form of a script: its .ZXB, else its compressed twin (which ends in an "x"
// after the stream), else its member of the packed store. A script known only by its source is
// compiled first.
std::optional<Text> compiledText(const Text& name) {
    const Text plain = compiledFolder() + name + ".ZXB";
    if (packedStoreOn() && !exists(plain) && !exists(plain + "X")) {
        Text member = standardFile("VXXBASE\\" + name + ".ZXB", false, true, false);
        if (!member.empty()) return member;
    }
    if (!exists(plain) && !exists(plain + "X")) storedFormFile(name);
    if (auto bytes = readFile(plain.view()); bytes && !bytes->empty()) return Text(*bytes);
    if (auto bytes = readFile((plain + "X").view()); bytes && bytes->size() > 1) {
        bytes->pop_back();
        if (auto text = unpack(*bytes, copyLimit)) return Text(*text);
    }
    return std::nullopt;
}

// A counter per script in a list of {script, count} kept in oVx.
long long countOf(xb::Setting<Value>& list, const Text& script) {
    const Value rows = list.value();
    if (!rows.isArray()) return 0;
    for (const Value& r : rows.array())
        if (r.isArray() && textOf(r.array().at1(1)).upper() == script.upper())
            return r.array().at1(2).isNumber() ? r.array().at1(2).integer() : 0;
    return 0;
}

void setCount(xb::Setting<Value>& list, const Text& script, long long count) {
    Value rows = list.value();
    if (!rows.isArray()) {
        rows = Value(Array{});
        list.setValue(rows);
    }
    for (const Value& r : rows.array())
        if (r.isArray() && textOf(r.array().at1(1)).upper() == script.upper()) {
            Array row = r.array();
            row[1] = Value(count);
            return;
        }
    rows.array().append(Value(Array{Value(script), Value(count)}));
}

// EJECUTAR of a script with the values, the first `byReference` of them as references.
Value runWith(const Text& name, Args values, std::size_t byReference, std::size_t most) {
    std::vector<Value> passed;
    for (std::size_t i = 0; i < values.count() && i < most; ++i)
        passed.push_back(i < byReference ? values.raw(i) : values[i]);
    return runByName(name, Args(passed));
}

// VXCLONEZXB(cScript, cVar, cNewVar, x): writes the copy of a script numbered oVx:nVarMdi, its
// variable renamed, in both stored forms; the name of its compressed form.
Text cloneCompiled(const Text& script, const Text& variable, Text renamed) {
    const Value counted = settings::present() ? settings::nVarMdi.value() : Value();
    const long long n = counted.isNumber() ? counted.integer() : 0;
    if (renamed.empty()) renamed = "oVarMdi" + number(n);
    Text file = compiledFolder() + script + ".ZXB";
    std::optional<Text> text = isPlainName(script.view()) ? compiledText(script) : std::nullopt;
    if (!text) {
        upcall::showError("Archivo " + file + " no pudo ser Leido", "VXCLONEZXB"_t);
        return file;
    }
    Text copy = variable.empty() ? *text : replaceAll(*text, variable.view(), renamed.view());
    if (copy.find(renamed.view()) == Text::npos) {
        upcall::showError("Texto " + variable + renamed + " no Encontrado en " + file, "VXCLONEZXB"_t);
        host::replaceFile(("TEMP\\" + script + ".SCR").view(), copy.view());
    }
    const Text target = compiledFolder() + script + "%" + number(n) + ".ZXB";
    host::replaceFile(target.view(), copy.view());
    host::replaceFile((target + "X").view(), pack(copy.view()) + "x");
    return target + "X";
}

// RUNMDI(cScript, cVar, x1 .. x20): the script's next numbered copy, its variable numbered too,
// run with the values (the first ten by reference).
Value runMdi(Args args) {
    const Text script = textOrEmpty(args[0], "VXCTABCOCONVIEW");
    const Text variable = textOrEmpty(args[1], "oVMobCon");
    if (!isPlainName(script.view())) {
        upcall::showError("Programa " + script + " no Existe", "RUNMDI"_t);
        return Value(false);
    }
    const long long n = countOf(settings::aVarMdi, script) + 1;
    setCount(settings::aVarMdi, script, n);
    settings::put(settings::nVarMdi, Value(n));
    const Text file = cloneCompiled(script, variable, variable + number(n));
    if (!exists(file)) {
        upcall::showError("Programa " + file + " no Existe", "RUNMDI"_t);
        return Value(false);
    }
    return runWith(Text(baseName(file.view())), args.from(2), 10, 20);
}

// The window a variable's object shows: its own, or that of its member oWnd.
bool windowOpen(const Text& variable) {
    xb::Runtime& rt = xb::runtime();
    Symbol* name = rt.findSymbol(variable.view());
    xb::Cell* cell = name ? rt.variable(name) : nullptr;
    if (!cell || !cell->value.deref().isObject()) return false;
    Value object = cell->value.deref();
    Value handle = object.object()->get(rt.symbol("hWnd"));
    if (!handle.isNumber()) {
        const Value window = object.object()->get(rt.symbol("oWnd"));
        if (window.isObject()) handle = window.object()->get(rt.symbol("hWnd"));
    }
    if (!handle.isNumber() || handle.integer() == 0) return false;
    Symbol* live = rt.findSymbol("OWNDFROMHWND");
    if (!live || !live->function) return false;
    return upcall::callByName("OWNDFROMHWND", {handle}).isObject();
}

// VXRUNMULTI(cScript, cVar, x1 .. x8): the script itself while no open window holds its
// variable; otherwise a copy of it whose variable carries the first free number.
Value runMulti(Args args) {
    const Text script = textOrEmpty(args[0], "VXCBTEPAGO");
    const Text variable = textOrEmpty(args[1], "oProPagX");
    if (!isPlainName(script.view())) {
        upcall::showError("Programa " + script + " no Existe", "VXRUNMULTI"_t);
        return Value(false);
    }
    const long long start = countOf(settings::aContarVar, script);
    long long n = -1;
    for (long long at = start; at < start + mostWindows; ++at)
        if (!windowOpen(at == 0 ? variable : variable + number(at))) {
            n = at;
            break;
        }
    if (n < 0) {
        upcall::showError("Programa " + script + " tiene " + number(mostWindows) + " Ventanas Abiertas",
                          "VXRUNMULTI"_t);
        return Value(false);
    }
    setCount(settings::aContarVar, script, n);
    if (n == 0) return runWith(script, args.from(2), 8, 8);

    const Text numbered = (script + number(n)).upper();
    if (scriptCached(numbered)) return runWith(numbered, args.from(2), 8, 8);
    // The copy is made of the script named, whatever its name.
    std::optional<Text> text = compiledText(script);
    if (!text) {
        upcall::showError("Archivo " + compiledFolder() + script + ".ZXB no pudo ser Leido", "VXRUNMULTI"_t);
        return Value(false);
    }
    const Text renamed = variable + number(n);
    Text copy = replaceAll(*text, variable.view(), renamed.view());
    copy = replaceAll(copy, variable.lower().view(), renamed.view());
    const Text file = compiledFolder() + script + number(n) + ".zxb";
    // A compressed form of the same name would be read before this one.
    if (exists(file + "x")) host::removeFile((file + "x").view());
    host::replaceFile(file.view(), copy.view());
    // Once loaded the copy lives in the cache; its file goes whichever way the run ends.
    struct Eraser {
        Text file;
        ~Eraser() { host::removeFile(file.view()); }
    } eraser{file};
    return runWith(numbered, args.from(2), 8, 8);
}

} // namespace

void bindScriptCopies(xb::Runtime& rt) {
    rt.function("RUNMDI", &runMdi);
    rt.function("VXCLONEZXB", [](const Value& script, const Value& variable, const Value& renamed,
                                 const Value&) {
        return cloneCompiled(textOrEmpty(script, ""), variable.isText() ? variable.text().trimmed() : Text(),
                             renamed.isText() ? renamed.text().trimmed() : Text());
    });
    rt.function("VXRUNMULTI", &runMulti);
}

} // namespace script
