// Behaviour held as text: menu and button actions, conditions, captions and timer actions are
// expression texts that become values and blocks here, evaluated inside error traps, with the
// functions around public memory variables that scripts hand values on with.
#include "core/conversions.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/xbase/macro.h"

namespace core {

using namespace xb;

namespace {

// The error system's text for an error object; its description while that system is not loaded.
Text errorMessage(const Value& error) {
    if (upcall::defined("ERRORMESSAGE")) {
        Value text;
        Value ignored;
        if (xb::recover([&] { text = upcall::callByName("ERRORMESSAGE", {error}); }, &ignored) &&
            text.isText())
            return text.text();
    }
    auto* e = dynamic_cast<ErrorObject*>(error.object());
    if (!e) return Text();
    Text out = e->SubSystem() + "/" + Text(std::to_string(e->SubCode())) + "  " + e->Description();
    if (!e->Operation().empty()) out += ": " + e->Operation();
    return out;
}

// The call stack, one "Called name(line)" for each named level, innermost first.
Text calledLines(std::size_t levels) {
    Text out;
    for (std::size_t level = 0; level < levels; ++level) {
        const Frame* f = runtime().frameAt(level);
        if (!f) break;
        if (!f->name || f->name->name.empty()) continue;
        if (!out.empty()) out += "\r\n";
        out += "Called " + f->name->name + "(" + Text(std::to_string(f->line)) + ")";
    }
    return out;
}

// A message that must not break the trap it reports from.
void report(const Text& text, const Text& title) {
    Value ignored;
    xb::recover([&] { upcall::showError(text, title); }, &ignored);
}

Value macroEje(const Value& text, bool trap, bool returnError) {
    Text source = textOf(text);
    if (source.trimmed().empty()) return Value();
    if (source[0] == '&') source = source.substr(1);
    if (!trap) return evaluateMacro(source);
    Value caught;
    if (quietly([&] { evaluateMacro(source); }, &caught)) return Value(true);
    report(source, "error in macroeje");
    return returnError ? caught : Value(false);
}

// The block text a stored action stands for.
Text blockText(const Text& text) {
    if (text.trimmed().empty()) return "{||NIL}";
    bool brace = text.find('{') != Text::npos, bar = text.find('|') != Text::npos,
         close = text.find('}') != Text::npos;
    if (brace && bar && !text.trimmedLeft().startsWith("{|")) return "{||" + text + "}";
    if (bar && !brace && !close) return "{" + text + "}";
    if (bar && (brace || close)) return text;
    return "{||" + text + "}";
}

// A block for a block or a text; NIL (and the reason in *why) when the text does not compile.
Value toBlock(const Value& action, Text* why = nullptr) {
    const Value& v = action.deref();
    if (v.isBlock()) return v;
    if (!v.isText() && !v.isNil()) return Value();
    Value block, caught;
    Text source = blockText(textOf(v));
    if (!quietly([&] { block = compileExpression(source)->evaluate(); }, &caught) || !block.isBlock()) {
        if (why) *why = caught.isNil() ? Text("no es un bloque") : errorMessage(caught);
        return Value();
    }
    return block;
}

Value bloqueCod(const Value& action, ByRef error) {
    Text why;
    Value block = toBlock(action, &why);
    if (block.isNil() && error.passed()) error.set(Value(why));
    return block;
}

void writeErrorFile() {
    host::replaceFile("VXERROR.TXT", calledLines(84).view());
}

// EJEC_DEF(xAction, @cError, lFlag, lSilent): the trap every menu item and button runs through.
Value ejecDef(const Value& action, ByRef error, const Value& /*flag: callers pass it, it changes nothing*/,
              bool silent) {
    Value block = toBlock(action);
    if (block.isNil()) {
        // A text that does not compile is no action and shows nothing.
        writeErrorFile();
        return Value();
    }
    Value result, caught;
    if (xb::recover([&] { result = block.block()(); }, &caught)) return result;
    writeErrorFile();
    Text message;
    if (upcall::defined("VP")) {
        Value named;
        Value ignored;
        if (xb::recover([&] { named = upcall::callByName("VP", {Value("cError")}); }, &ignored))
            message = textOf(named);
    }
    if (message.trimmed().empty()) message = errorMessage(caught);
    if (error.passed()) error.set(Value(message));
    if (silent) return Value();
    upcall::alert(message, "Precaución"_t);
    if (message.upper().find("OBJET") != Text::npos)
        upcall::alert("El Objeto a recibido un Valor no Válido"_t, "Precaución"_t);
    return Value(true);
}

Block parameterBlock(const Text& text) {
    Value v = macroEje(Value("{|oPar1,oPar2,oPar3,oPar4,oPar5|" + text + "}"), false, false);
    if (!v.isBlock()) argumentError("RUNMACRO", 0);
    return v.block();
}

Value runMacro(const Text& text, Value a, Value b, Value c, Value d) {
    return parameterBlock(text)(a.deref(), b.deref(), c.deref(), d.deref(), Value());
}

Block genBlock(const Text& text, Value a, Value b, Value c, Value d) {
    Block body = parameterBlock(text);
    std::vector<Value> held{Value(body), a.deref(), b.deref(), c.deref(), d.deref()};
    return Block::native(
        [held](Args) {
            Block inner = held[0].block();
            return inner(held[1], held[2], held[3], held[4], Value());
        },
        "{|| ... }", held);
}

Value runBlq(const Value& block, std::optional<bool> show) {
    cErrorMsg.setValue(Value(Text()));
    Value b = toBlock(block);
    Value result, caught;
    if (b.isBlock() && xb::recover([&] { result = b.block()(); }, &caught)) return result;
    Text message = caught.isObject() ? errorMessage(caught) : Text();
    cErrorMsg.setValue(Value(message));
    if (show.value_or(true)) {
        Value stack;
        Value ignored;
        xb::recover([&] { stack = upcall::callStack(); }, &ignored);
        report(message + "\r\n" + textOf(stack), "Mensaje RUNBLQ");
    }
    return Value();
}

// Sets the three error switches silent for a while and puts them back on every way out.
struct SilentErrors {
    Value botar = lBotar.value(), msgError = lMsgError.value(), callar = lCallar.value();
    SilentErrors() {
        lBotar.setValue(Value(false));
        lMsgError.setValue(Value(false));
        lCallar.setValue(Value(true));
    }
    ~SilentErrors() {
        lBotar.setValue(botar);
        lMsgError.setValue(msgError);
        lCallar.setValue(callar);
    }
};

// GETFROMVAR(cText): a caption or tooltip that may hold an expression.
Value getFromVar(Value text) {
    const Value& v = text.deref();
    if (!v.isText()) return v;
    Text t = v.text();
    if (t.startsWith("&")) {
        // "&Clientes" is a caption with its accelerator when it is no expression.
        Value value, caught;
        if (quietly([&] { value = evaluateMacro(t.substr(1)); }, &caught)) return value;
        return v;
    }
    if (t.startsWith("{") && t.upper().find("OVX:") == Text::npos) {
        std::string bare;
        for (char c : t.view())
            if (c != '{' && c != '}') bare.push_back(c);
        return evaluateMacro(Text(bare));
    }
    std::size_t open = t.find('{'), close = t.rfind("}");
    if (open == Text::npos || close == Text::npos || close <= open + 1) return v;
    Text part = t.substr(open + 1, close - open - 1);
    SilentErrors silent;
    Value value, caught;
    if (!xb::recover([&] { value = evaluateMacro(part); }, &caught)) return v;
    return Value(t.substr(0, open) + asText(value) + t.substr(close + 1));
}

Value doWhile(Value condition, Value filter, const Value& action) {
    Value c = condition.deref().isNil() ? Value() : toBlock(condition);
    Value f = filter.deref().isNil() ? Value() : toBlock(filter);
    Value a = toBlock(action);
    auto holds = [](const Value& block, bool fallback) {
        if (!block.isBlock()) return fallback;
        Value r = block.block()();
        return r.isLogical() && r.logical();
    };
    Value last;
    while (holds(c, false)) {
        if (holds(f, true) && a.isBlock()) last = a.block()();
    }
    return last;
}

bool mover(Value value, Value name) {
    const Value& v = value.deref();
    if (v.isNil() || !name.deref().isText()) return false;
    Text n = name.deref().text().trimmed();
    if (n.empty()) return false;
    runtime().assign(runtime().symbol(n.view()), v);
    return true;
}

std::vector<Text> nameList(const Value& names) {
    std::vector<Text> out;
    const Value& v = names.deref();
    if (v.isArray()) {
        for (const Value& n : v.array())
            if (n.isText()) out.push_back(n.text().trimmed());
    } else if (v.isText()) {
        for (const Text& n : splitPieces(v.text()))
            out.push_back(n.trimmed());
    }
    return out;
}

Value publico(const Value& names, Value value) {
    for (const Text& n : nameList(names)) {
        if (n.empty()) continue;
        runtime().declarePublic(runtime().symbol(n.view()));
        mover(value, Value(n));
    }
    return value.deref();
}

Array saveVar(const Value& names) {
    Array kept, values;
    for (const Text& n : nameList(names)) {
        if (n.empty()) continue;
        Symbol* s = runtime().findSymbol(n.view());
        Cell* cell = s ? runtime().variable(s) : nullptr;
        if (!cell) continue;
        kept.append(Value(n));
        values.append(cell->value.isArray() ? Value(cell->value.array().deepCopy()) : cell->value);
    }
    return Array{Value(kept), Value(values)};
}

bool restVar(Value saved, bool asPublic) {
    const Value& v = saved.deref();
    if (!v.isArray() || v.array().size() < 2 || !v.array()[0].isArray() || v.array()[0].array().empty())
        return false;
    Array names = v.array()[0].array(), values = v.array()[1].array();
    for (std::size_t i = 0; i < names.size(); ++i) {
        Symbol* s = runtime().symbol(textOf(names[i]).view());
        if (asPublic) runtime().declarePublic(s);
        runtime().assign(s, values.at1(i + 1));
    }
    return true;
}

// BLQPARAM(bBlock, x1, x2, x3, x4): a block that evaluates bBlock with the four values.
Block blqParam(const Block& block, Value a, Value b, Value c, Value d) {
    std::vector<Value> held{Value(block), a.deref(), b.deref(), c.deref(), d.deref()};
    return Block::native(
        [held](Args) {
            Block inner = held[0].block();
            return inner(held[1], held[2], held[3], held[4]);
        },
        "{|| ... }", held);
}

// GENLOCALBLOCK(aArray, nIndex): a get/set block over one element.
Block genLocalBlock(const Array& array, long long index) {
    std::vector<Value> held{Value(array)};
    return Block::native(
        [array, index](Args args) {
            if (index < 1 || static_cast<std::size_t>(index) > array.size())
                argumentError("GENLOCALBLOCK", 1132);
            Value& slot = array[static_cast<std::size_t>(index - 1)];
            if (args.count() > 0 && !args[0].isNil()) slot = args[0];
            return slot;
        },
        "{|x| ... }", held);
}

Value ifFrmWnd(const Text& variable, const Value& text) {
    Symbol* s = runtime().findSymbol(variable.trimmed().view());
    Cell* cell = s ? runtime().variable(s) : nullptr;
    if (!cell || !cell->value.isObject()) return Value();
    Object* form = cell->value.object();
    Value window = form->get(runtime().symbol("oWnd"));
    if (!window.isObject()) return Value();
    Value handle = window.object()->get(runtime().symbol("hWnd"));
    if (!handle.isNumber() || handle.number() <= 0) return Value();
    Value block = toBlock(text);
    return block.isBlock() ? block.block()() : Value();
}

bool validExp(const Text& text, const Text& method) {
    lCallar.setValue(Value(true));
    cMsgError.setValue(Value(Text()));
    std::string cleaned;
    std::string_view s = text.view();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            ++i;
            continue;
        }
        if (s[i] != ';') cleaned.push_back(s[i]);
    }
    Text why;
    Value block = toBlock(Value(Text(cleaned)), &why);
    lCallar.setValue(Value(false));
    if (block.isBlock()) return true;
    // The compiler's complaint, as the error system leaves it for the alert.
    if (textOf(cMsgError.value()).empty()) cMsgError.setValue(Value(why));
    upcall::alert("Metodo :" + method + "\r\n" + text + "\r\n" + textOf(cMsgError.value()),
                  "Expresión Incorrecta"_t);
    return false;
}

} // namespace

void bindMacroActions(Runtime& rt) {
    rt.function("MACROEJE", &macroEje);
    rt.function("BLOQUECOD", &bloqueCod);
    rt.function("EJEC_DEF", &ejecDef);
    rt.function("RUNMACRO", &runMacro);
    rt.function("GENBLOCK", &genBlock);
    rt.function("RUNBLQ", &runBlq);
    rt.function("GETFROMVAR", &getFromVar);
    rt.function("DO", &doWhile);
    rt.function("PUBLICO", &publico);
    rt.function("MOVER", &mover);
    rt.function({"SAVEVAR", "SAVE_VAR"}, &saveVar);
    rt.function({"RESTVAR", "REST_VAR"}, &restVar);
    rt.function("BLQPARAM", &blqParam);
    rt.function("GENLOCALBLOCK", &genLocalBlock);
    rt.function("IFFRMWND", &ifFrmWnd);
    rt.function("VALIDEXP", &validExp);
    rt.function(
        "CONV_AND", +[](Value v) { return v.deref(); });
}

} // namespace core
