// Small functions of the script engine that scripts call: expressions and messages written as
// text, work areas, public variables, and text and file functions.
#include "platform/host/file.h"
#include "platform/xbase/macro.h"
#include "script/engine_state.h"
#include "script/runner.h"
#include "script/settings.h"
#include "script/statement_text.h"
#include "script/upcalls.h"

#include <utility>

namespace script {

namespace {

Value macroValue(const Text& text) {
    Value owner = compilingScript() ? Value(compilingScript()) : Value();
    return upcall::callByName("SCR_MACEVAL", {Value(text), owner});
}

// SCRGENBLOCK: byte 2 stands for a single quote.
Value genBlock(const Text& text) {
    std::string t(text.view());
    for (char& c : t)
        if (c == '\x02') c = '\'';
    return macroValue(Text(t));
}

// SCRASIGNAOBJECT(oObject, cMessage, lReturnObject): a message written as text, sent.
Value assignObject(Value object, Text message, std::optional<bool> returnObject) {
    TScript* script = compilingScript();
    Value result;
    Value caught;
    bool unbalanced = false;
    bool ok = xb::recover(
        [&] {
            std::string m = trim(message.view());
            std::vector<Value> args;
            std::string name = m;
            std::size_t open = m.find('(');
            if (open != std::string::npos && !m.empty() && m.back() == ')') {
                name = trim(m.substr(0, open));
                std::string inner = m.substr(open + 1, m.size() - open - 2);
                std::string problem;
                auto parts = splitOutside(inner, ',', &problem);
                if (!parts) {
                    if (script) script->cError = "Descuadre en Paréntesis ()\r\n"_t + message;
                    unbalanced = true; // nothing was sent: the call answers NIL, as any failure
                    return;
                }
                if (!(parts->size() == 1 && trim((*parts)[0]).empty()))
                    for (const std::string& p : *parts) {
                        if (args.size() == 30) break;
                        std::string a = trim(p);
                        args.push_back(a.empty() ? Value() : xb::evaluateMacro(Text(a)));
                    }
            }
            result = xb::runtime().send(object, name, Args(args));
        },
        &caught);
    if (!ok) {
        if (script) {
            script->cError = formatError(caught, script);
            script->oError = caught;
        }
        return Value();
    }
    if (unbalanced) return Value();
    return returnObject.value_or(true) ? object : result;
}

Value scrSelect(const Text& alias, const Value& block) {
    xb::Runtime& rt = xb::runtime();
    Value previous = rt.call("SELECT", Args());
    Value area = xb::evaluateMacro(alias);
    rt.call("DBSELECTAREA", Args(&area, 1));
    Value result = block.isBlock() ? block.block()() : Value();
    if (previous.isNumber() && previous.number() > 0) rt.call("DBSELECTAREA", Args(&previous, 1));
    return result;
}

void genPublic(const Text& name, Value value) {
    xb::Runtime& rt = xb::runtime();
    rt.declarePublic(rt.symbol(name.trimmed().view()))->value = std::move(value);
}

Value errorHandler(Value error, bool breakOut) {
    if (breakOut) throw xb::Break(std::move(error));
    return Value();
}

bool ifValLogic(const Value& v) {
    if (v.isLogical()) return v.logical();
    Value line = settings::present() ? settings::cScrLine.value() : Value();
    upcall::callByName("MSGALERT", {line, Value("Error Condicional"_t)});
    return false;
}

// PARONBLOCK: "{|a| (x)}" -> "{|a| x}".
Text parOnBlock(Text block) {
    std::string b(block.view());
    std::size_t first = b.find('|');
    std::size_t second = first == std::string::npos ? first : b.find('|', first + 1);
    if (second == std::string::npos) return block;
    std::string body = trim(b.substr(second + 1));
    if (!body.empty() && body.back() == '}') body = trim(body.substr(0, body.size() - 1));
    if (body.size() < 2 || body.front() != '(' || body.back() != ')') return block;
    // The outer brackets must enclose the whole body, not open and close two groups.
    int depth = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '(') ++depth;
        if (body[i] == ')' && --depth == 0 && i + 1 < body.size()) return block;
    }
    return Text(b.substr(0, second + 1) + " " + body.substr(1, body.size() - 2) + "}");
}

Text takeOffExt(const Text& file) {
    std::size_t dot = file.find('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

Text cFilePath(const Text& file) {
    std::size_t sep = file.rfind("\\");
    return sep == std::string::npos ? Text() : file.substr(0, sep);
}

long long tokenCount(const Text& text, std::optional<Text> separator) {
    std::string sep = separator && !separator->empty() ? std::string(separator->view()) : ",";
    long long n = 1;
    for (std::size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, at + sep.size()))
        ++n;
    return n;
}

Text readLine(xb::ByRef text) {
    Text all = text.get().isText() ? text.get().text() : Text();
    std::size_t end = all.find("\r\n");
    if (end == std::string::npos) {
        text.set(Value(Text()));
        return all;
    }
    text.set(Value(all.substr(end + 2)));
    return all.substr(0, end);
}

// READFILELINE: lines of a file through a buffer kept between calls.
struct LineBuffer {
    long long handle = -1;
    std::uint64_t offset = 0;
    std::string pending;
    bool end = false;
};

Value readFileLine(const Value& arg) {
    LineBuffer& b = xb::runtimeState<LineBuffer>();
    if (arg.isNil()) {
        b = LineBuffer();
        return Value(Text());
    }
    if (arg.isLogical()) return Value(b.end && b.pending.empty());
    if (!arg.isNumber()) return Value(Text());
    long long handle = arg.integer();
    if (handle != b.handle) {
        b = LineBuffer();
        b.handle = handle;
    }
    xb::Runtime& rt = xb::runtime();
    while (b.pending.find("\r\n") == std::string::npos && !b.end) {
        Value args[3] = {Value(handle), Value(static_cast<long long>(b.offset)), Value(0)};
        rt.call("FSEEK", Args(args, 3));
        Value read[2] = {Value(handle), Value(8192)};
        Value chunk = rt.call("FREADSTR", Args(read, 2));
        std::string bytes = chunk.isText() ? chunk.text().str() : std::string();
        if (bytes.empty()) b.end = true;
        b.offset += bytes.size();
        b.pending += bytes;
    }
    std::size_t end = b.pending.find("\r\n");
    std::string line = b.pending.substr(0, end);
    b.pending = end == std::string::npos ? std::string() : b.pending.substr(end + 2);
    return Value(Text(line));
}

// FIXLOG: lines ended by CR LF pass; a lone CR starts a piece kept only up to the next CR LF.
Text fixLog(const Text& text) {
    std::string in(text.view()), out, piece;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\r') {
            piece += in[i];
            continue;
        }
        if (i + 1 < in.size() && in[i + 1] == '\n') {
            out += piece + "\r\n";
            piece.clear();
            ++i;
        } else {
            piece.clear();
        }
    }
    return Text(out);
}

// ENCRIPT2(cText = "KALMORA", lEncode = .T., nShift = 7): every code shifted by nShift, the shift first,
// scrambled.
Text encript2(std::optional<Text> given, std::optional<bool> encode, std::optional<long long> shiftGiven) {
    const Text text = given ? *given : "KALMORA"_t;
    if (encode.value_or(true)) {
        long long shift = shiftGiven.value_or(7) % 100;
        if (shift < 0) shift += 100;
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02lld", shift);
        std::string out;
        for (char c : text.view())
            out += static_cast<char>((static_cast<unsigned char>(c) + shift) & 0xFF);
        return upcall::scramble(Text(digits), true) + Text(out);
    }
    if (text.size() < 2) return Text();
    Text head = upcall::scramble(text.substr(0, 2), false);
    long long shift = std::atoll(head.str().c_str());
    std::string out;
    const Text body = text.substr(2); // held: a view of a temporary would outlive it
    for (char c : body.view())
        out += static_cast<char>((static_cast<unsigned char>(c) - shift) & 0xFF);
    return Text(out);
}

} // namespace

void bindSupportFunctions(xb::Runtime& rt) {
    rt.function("SCRGENBLOCK", &genBlock);
    rt.function("SCRASIGNAOBJECT", &assignObject);
    rt.function("SCRSELECT", &scrSelect);
    rt.function("SCRGENPUBLIC", &genPublic);
    rt.function("ERRORHANDLER", &errorHandler);
    rt.function("IFVALLOGIC", &ifValLogic);
    rt.function("PARONBLOCK", &parOnBlock);
    rt.function(
        "NSTATICS", +[] { return 0; });
    rt.function("TAKEOFFEXT", &takeOffExt);
    rt.function("CFILEPATH", &cFilePath);
    rt.function("TOKENCOUNT", &tokenCount);
    rt.function("READLINE", &readLine);
    rt.function("READFILELINE", &readFileLine);
    rt.function("FIXLOG", &fixLog);
    rt.function("ENCRIPT2", &encript2);
}

} // namespace script
