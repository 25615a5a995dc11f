#include "script/function_compiler.h"

#include "platform/xbase/compiler/nodes.h"
#include "script/script_nodes.h"
#include "script/statement_text.h"

#include <algorithm>
#include <optional>

namespace script {

using namespace xb::compiler;

// Names the function declares are its memory variables (found through their current binding,
// never taken for fields); FIELD names are fields; calls may reach the script's own functions.
class FunctionCompiler::Context final : public CompileContext {
public:
    explicit Context(TScript& script)
        : script_(script) {}
    NodeRef resolveName(Symbol* name) override {
        if (std::find(fields.begin(), fields.end(), name) != fields.end())
            return NodeRef(new FieldVariable({}, name));
        if (std::find(memvars.begin(), memvars.end(), name) != memvars.end() || script_.declaresPublic(name))
            return NodeRef(new MemoryVariable(name));
        return {};
    }
    NodeRef resolveCall(Symbol* name, std::vector<Argument>& args) override {
        if (name->function) return {};
        return NodeRef(new ScriptCall(name, std::move(args), script_.link()));
    }
    std::vector<Symbol*> memvars, fields;

private:
    TScript& script_;
};

FunctionCompiler::FunctionCompiler(TScript& script, Ref<TScrFun> function)
    : script_(script)
    , function_(std::move(function))
    , context_(std::make_unique<Context>(script)) {
    function_->script_ = &script;
    function_->oScript = Value(&script);
}

FunctionCompiler::~FunctionCompiler() = default;

bool FunctionCompiler::fail(const std::string& message) {
    script_.setCompileError(Text(message));
    return false;
}

bool FunctionCompiler::failText(const Text& message) {
    script_.setCompileError(message);
    return false;
}

NodeRef FunctionCompiler::expression(const std::string& text, bool& ok) {
    ok = true;
    std::string t = trim(text);
    if (t.empty()) return {};
    std::string balance = checkBalance(t);
    if (!balance.empty()) {
        ok = failText(balance == "literal" ? "Descuadre literal de cadenas"_t : "Descuadre de Paréntesis"_t);
        return {};
    }
    CompileError error;
    NodeRef node = compile(t, context_.get(), error);
    if (!node) {
        ok = failText(script_.cProgram() + "\r\n" + error.description + ": " + Text(t));
        return {};
    }
    return node;
}

bool FunctionCompiler::header(const std::string& raw) {
    std::string line = trim(raw);
    std::string upper = upperAscii(line);
    std::size_t blank = line.find(' ');
    if (startsWith(upper, "STATIC") && blank != std::string::npos) {
        std::size_t word = line.find_first_not_of(' ', blank);
        blank = word == std::string::npos ? std::string::npos : line.find(' ', word);
    }
    if (blank == std::string::npos) return fail("No function name");
    std::string rest = trim(line.substr(blank));
    std::size_t bracket = rest.find('(');
    std::string name = trim(rest.substr(0, bracket));
    if (bracket == std::string::npos || name.find(' ') != std::string::npos)
        return fail("Start bracket missing on FUNCTION statement");
    if (rest.back() != ')') return fail("End bracket missing on FUNCTION statement");
    // A control character cannot be called by name, and CHR(1) separates the fields of the stored
    // form: such a name would compile into a form that does not load again.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        return fail("Function name not valid");
    TScrFun& f = *function_;
    f.cName = Text(upperAscii(name));
    f.symbol_ = xb::runtime().symbol(upperAscii(name));
    f.oScrFun_ = xb::runtime().symbol("OSCRFUN");
    std::string params = trim(rest.substr(bracket + 1, rest.size() - bracket - 2));
    f.cParams = Text(params);
    return declare(f.params_, params, false);
}

// A STATIC's value, taken now from its initial value (NIL without one); false with the
// script's error set when the initial value fails.
bool FunctionCompiler::staticValue(const NodeRef& initial, const std::string& text, Value& value) {
    if (!initial) return true;
    Value caught;
    const bool done = xb::recover(
        [&] {
            Env env;
            value = initial->eval(env);
        },
        &caught);
    if (done) return true;
    auto* e = dynamic_cast<xb::ErrorObject*>(caught.object());
    return failText(script_.cProgram() + "\r\n" + (e ? e->Description() : Text("BREAK")) + ": " + Text(text));
}

// A name declared for the first time: its row joins the declared rows, and the variable the
// function's list.
void FunctionCompiler::addVariable(std::vector<Variable>& into, Array& rows, const Declared& d, Symbol* name,
                                   const NodeRef& initial, const Value& value, bool statics) {
    Variable v;
    v.name = name;
    v.initial = statics ? NodeRef() : initial;
    if (statics) v.cell = xb::make<xb::Cell>(value);
    v.row = Array{Value(Text(d.name)), value, value, Value(false), Value(Text(d.initial))};
    rows.append(Value(v.row));
    into.push_back(std::move(v));
}

// Declared rows: {name, value, initial value, created, initial-value text}. STATIC values are
// taken now (a repeated STATIC takes the new value); parameter defaults and LOCAL initial values
// are evaluated at each call (a repeated LOCAL keeps its first row).
bool FunctionCompiler::declare(std::vector<Variable>& into, const std::string& text, bool statics) {
    std::string problem;
    auto items = declarationList(text, &problem);
    if (!items) return failText("Declaración no válida: "_t + Text(text));
    TScrFun& f = *function_;
    Array rows = statics ? f.aStatics() : &into == &f.params_ ? f.aParams() : f.aLocals();
    xb::Runtime& rt = xb::runtime();
    for (const Declared& d : *items) {
        Symbol* name = rt.symbol(d.name);
        bool ok = true;
        NodeRef initial = expression(d.initial, ok);
        if (!ok) return false;
        if (std::find(context_->memvars.begin(), context_->memvars.end(), name) == context_->memvars.end())
            context_->memvars.push_back(name);
        auto existing =
            std::find_if(into.begin(), into.end(), [&](const Variable& v) { return v.name == name; });
        if (existing != into.end() && !statics) continue;
        Value value;
        if (statics && !staticValue(initial, d.initial, value)) return false;
        if (existing == into.end()) {
            addVariable(into, rows, d, name, initial, value, statics);
            continue;
        }
        existing->cell->value = value;
        existing->row[1] = value;
        existing->row[2] = value;
        existing->row[4] = Value(Text(d.initial));
    }
    return true;
}

FunctionCompiler::Open* FunctionCompiler::innermost(Kind kind) {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if (it->kind == kind) return &*it;
    return nullptr;
}

bool FunctionCompiler::openIf(Kind kind, int at) {
    open_.push_back(Open{kind, at, at});
    return true;
}

// ELSEIF, CASE, ELSE and OTHERWISE: the structure's last test now fails to here.
bool FunctionCompiler::middle(Kind kind, bool isElse, int at) {
    bool isIf = kind == Kind::If;
    if (open_.empty() || open_.back().kind != kind) {
        if (innermost(kind))
            return fail(isIf ? "Unclosed structures on IF-ENDIF statement"
                             : "Unclosed structures on DOCASE-ENDCASE statement");
        if (isIf) return fail("ELSE does not match IF");
        return fail(isElse ? "OTHERWISE does not match DOCASE" : "CASE does not match DOCASE");
    }
    Open& o = open_.back();
    if (o.elseAt)
        return fail(isIf ? "ELSE already declared on IF-ENDIF statement"
                         : "OTHERWISE already declared on DOCASE-ENDCASE statement");
    TScrLin& test = line(o.lastTest);
    // A middle test keeps its own target for when it is true and fails to the next one.
    const bool middleTest = o.lastTest != o.opener;
    if (isElse) {
        (middleTest ? test.falseJump : test.jump) = at + 1;
        o.elseAt = at;
        o.lastTest = 0;
    } else {
        (middleTest ? test.falseJump : test.jump) = at;
        line(at).testFrom = o.lastTest;
        o.middles.push_back(at);
        o.lastTest = at;
    }
    return true;
}

// ENDIF, ENDCASE and END: every branch leads after the structure. A plain END also closes a
// sequence.
bool FunctionCompiler::closeIf(int at, Kind expected, bool plainEnd, int& code) {
    if (plainEnd && !open_.empty() && open_.back().kind == Kind::Sequence) {
        code = stEndSequence;
        return closeLoop(Kind::Sequence, at);
    }
    bool fits =
        !open_.empty() && (open_.back().kind == expected ||
                           (plainEnd && (open_.back().kind == Kind::If || open_.back().kind == Kind::Case)));
    if (!fits) {
        if (expected == Kind::If && innermost(Kind::If))
            return fail("Unclosed structures on IF-ENDIF statement");
        if (expected == Kind::Case && innermost(Kind::Case))
            return fail("Unclosed structures on DOCASE-ENDCASE statement");
        return fail(expected == Kind::If ? "ENDIF does not match IF" : "ENDCASE does not match DOCASE");
    }
    Open o = open_.back();
    open_.pop_back();
    int out = at + 1;
    if (o.lastTest) {
        TScrLin& test = line(o.lastTest);
        (o.lastTest != o.opener ? test.falseJump : test.jump) = out;
    }
    line(o.opener).after = out;
    for (int m : o.middles) {
        line(m).jump = out;
        line(m).after = out;
        line(m).nJump = Value(Array{Value(line(m).falseJump), Value(out)});
    }
    line(o.opener).nJump = Value(line(o.opener).jump);
    if (o.elseAt) {
        line(o.elseAt).jump = out;
        line(o.elseAt).nJump = Value(out);
    }
    return true;
}

// ENDDO, NEXT and END SEQUENCE.
bool FunctionCompiler::closeLoop(Kind kind, int at) {
    if (open_.empty() || open_.back().kind != kind) {
        if (kind == Kind::While) return fail("END DO does not match DO WHILE");
        if (kind == Kind::For) return fail("NEXT does not match FOR");
        return fail("END SEQUENCE does not match BEGIN SEQUENCE");
    }
    Open o = open_.back();
    open_.pop_back();
    TScrLin& opener = line(o.opener);
    TScrLin& closer = line(at);
    int out = at + 1;
    if (kind == Kind::Sequence) {
        function_->sequences_.push_back(SequenceRange{o.opener, o.recoverAt, at});
        if (o.recoverAt) {
            line(o.recoverAt).jump = out;
            line(o.recoverAt).nJump = Value(out);
        }
        return true;
    }
    opener.jump = out;
    opener.after = out;
    opener.nJump = Value(out);
    if (kind == Kind::While) {
        closer.jump = o.opener;
        function_->nWhile = function_->nWhile() - 1;
    } else {
        closer.jump = o.opener + 1;
        closer.forLine = o.opener;
        closer.forSlot = opener.forSlot;
        closer.after = out;
        closer.bLine = opener.bLine.get();
        function_->nFor = function_->nFor() - 1;
    }
    closer.nJump = Value(closer.jump);
    for (int e : o.exits) {
        line(e).jump = out;
        line(e).nJump = Value(out);
    }
    for (int l : o.loops) {
        line(l).jump = kind == Kind::While ? o.opener : at;
        line(l).nJump = Value(line(l).jump);
    }
    return true;
}

bool FunctionCompiler::jumpFromLoop(bool isExit, int at) {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        if (it->kind != Kind::While && it->kind != Kind::For) continue;
        (isExit ? it->exits : it->loops).push_back(at);
        return true;
    }
    // EXIT outside any loop ends the function, as a jump to nowhere does.
    if (isExit) return true;
    return fail("LOOP does not match DO WHILE or FOR ");
}

void FunctionCompiler::setBlock(TScrLin& l) {
    NodeRef node = l.expression;
    if (!node) {
        l.bLine = Value(xb::Block::native([](Args) { return Value(); }, "{|| NIL }"));
        return;
    }
    l.bLine = Value(xb::Block::native(
        [node](Args) {
            Env env;
            return node->eval(env);
        },
        "{|| " + l.cCode() + " }"));
}

// The texts of FOR v := a TO b [STEP s]: TO and STEP as whole words in any case, outside
// literals and brackets; the step is 1 when not given. Nothing when one is missing.
std::optional<FunctionCompiler::ForParts> FunctionCompiler::forParts(const std::string& text) {
    std::string body = trim(text);
    if (body.empty()) return std::nullopt;
    std::size_t assign = body.find(":=");
    std::size_t valueAt = assign == std::string::npos ? std::string::npos : assign + 2;
    if (assign == std::string::npos) {
        assign = body.find('=');
        valueAt = assign == std::string::npos ? std::string::npos : assign + 1;
    }
    if (assign == std::string::npos) return std::nullopt;
    std::size_t to = findWord(body, "TO", valueAt);
    if (to == std::string::npos) return std::nullopt;
    std::size_t step = findWord(body, "STEP", to + 2);
    ForParts parts{trim(body.substr(0, assign)), trim(body.substr(valueAt, to - valueAt)),
                   trim(body.substr(to + 2, step == std::string::npos ? std::string::npos : step - to - 2)),
                   step == std::string::npos ? "1" : trim(body.substr(step + 4))};
    if (parts.variable.empty() || parts.start.empty() || parts.limit.empty() || parts.step.empty())
        return std::nullopt;
    return parts;
}

// The loop's three blocks: the start assigned, the step added and the test, and the test alone.
// The test looks up for a positive step and down for another.
Value FunctionCompiler::forBlocks(const TScrLin& l, const ForParts& parts) {
    NodeRef v = l.forVariable, a = l.forStart, b = l.forLimit, s = l.forStep;
    auto test = [v, b, s](Env& env) {
        bool up = s->eval(env).deref().number() > 0;
        return applyBinary(up ? BinaryOp::LessEqual : BinaryOp::GreaterEqual, v->eval(env), b->eval(env));
    };
    return Value(Array{
        Value(xb::Block::native(
            [v, a](Args) {
                Env env;
                Value x = a->eval(env);
                v->assign(env, x);
                return x;
            },
            Text("{|| " + parts.variable + " := " + parts.start + " }"))),
        Value(xb::Block::native(
            [v, s, test](Args) {
                Env env;
                v->assign(env, applyBinary(BinaryOp::Add, v->eval(env), s->eval(env)));
                return test(env);
            },
            Text("{|| " + parts.variable + " += " + parts.step + " }"))),
        Value(xb::Block::native(
            [test](Args) {
                Env env;
                return test(env);
            },
            Text("{|| " + parts.variable + " <= " + parts.limit + " }"))),
    });
}

bool FunctionCompiler::forStatement(TScrLin& l, const std::string& text) {
    auto syntax = [&] { return fail("Syntax error on FOR statement"); };
    const std::optional<ForParts> parts = forParts(text);
    if (!parts) return syntax();
    bool ok = true;
    l.forVariable = expression(parts->variable, ok);
    if (ok) l.forStart = expression(parts->start, ok);
    if (ok) l.forLimit = expression(parts->limit, ok);
    if (ok) l.forStep = expression(parts->step, ok);
    if (!ok) return false;
    if (!l.forVariable->assignable()) return syntax();
    l.forSlot = function_->forSlots_++;
    l.bLine = forBlocks(l, *parts);
    return true;
}

// A statement while it compiles: its text (in upper case too, for the keywords), its line in the
// function with that line's position, and the statement code and code text it compiles to.
struct FunctionCompiler::Statement {
    const std::string& text;
    std::string upper;
    TScrLin& line;
    int at;
    std::string codeText;
    int code = stExpression;

    // Whether the statement begins with one of the keywords.
    bool opensWith(std::initializer_list<const char*> prefixes) const {
        for (const char* p : prefixes)
            if (startsWith(upper, p)) return true;
        return false;
    }
    // The text after a keyword of that many characters, trimmed.
    std::string after(std::size_t from) const {
        return trim(from < text.size() ? text.substr(from) : std::string());
    }
};

// MEMVAR and FIELD only tell the compiler how to read names: they make no line.
bool FunctionCompiler::declareNames(const std::string& text, bool memvars) {
    std::string problem;
    auto items = declarationList(text, &problem);
    if (!items) return failText("Declaración no válida: "_t + Text(text));
    auto& into = memvars ? context_->memvars : context_->fields;
    for (const Declared& d : *items)
        into.push_back(xb::runtime().symbol(d.name));
    return true;
}

// A new line at the end of the function for a statement; its position.
int FunctionCompiler::appendLine(const std::string& text, int sourceLine) {
    TScrFun& f = *function_;
    Ref<TScrLin> made = xb::make<TScrLin>();
    TScrLin& l = *made;
    int at = static_cast<int>(f.lines_.size()) + 1;
    l.oFunction = Value(&f);
    l.oScript = Value(&script_);
    l.cLine = Text(text);
    l.nLine = sourceLine;
    l.sourceLine = sourceLine;
    l.nOrder = at;
    l.order = at;
    f.lines_.push_back(made);
    f.aLines().append(Value(made));
    return at;
}

// STATIC, LOCAL and PRIVATE, which come before any executable statement of a source, and PUBLIC,
// which runs where it stands.
std::optional<bool> FunctionCompiler::declarationStatement(Statement& s) {
    TScrFun& f = *function_;
    if (s.opensWith({"STATIC "})) {
        s.code = stStatic;
        if (f.lOnCode() && !loading) return fail("STATIC declaration follows executable statement");
        s.codeText = s.after(7);
        return declare(f.statics_, s.codeText, true);
    }
    if (s.opensWith({"LOCAL ", "PRIVATE "})) {
        s.code = stLocal;
        if (f.lOnCode() && !loading) return fail("LOCAL declaration follows executable statement");
        s.codeText = s.after(s.upper[0] == 'L' ? 6 : 8);
        return declare(f.locals_, s.codeText, false);
    }
    if (s.opensWith({"PUBLIC "})) {
        s.codeText = s.text;
        std::string problem;
        auto items = declarationList(s.text, &problem);
        if (!items) return failText("Declaración no válida: "_t + Text(s.text));
        std::vector<std::pair<Symbol*, NodeRef>> publics;
        bool ok = true;
        for (const Declared& d : *items) {
            NodeRef initial = expression(d.initial, ok);
            if (!ok) return false;
            publics.emplace_back(xb::runtime().symbol(d.name), initial);
        }
        s.line.expression = NodeRef(new PublicDeclaration(std::move(publics)));
        return true;
    }
    return std::nullopt;
}

// IF, ELSEIF, ELSE and ENDIF; DO CASE, CASE, OTHERWISE and ENDCASE. DO CASE is an IF that is
// never true, so that its first CASE is a middle test as ELSEIF is.
std::optional<bool> FunctionCompiler::conditionalStatement(Statement& s) {
    TScrLin& l = s.line;
    bool ok = true;
    // The three steps IF and DO CASE share: the end, a middle test and the last branch.
    auto close = [&](Kind kind) {
        s.code = stEndIf;
        ok = closeIf(s.at, kind, false, s.code);
    };
    auto test = [&](Kind kind, std::size_t keyword) {
        s.code = stElseIf;
        s.codeText = s.after(keyword);
        l.code = s.code;
        l.expression = expression(s.codeText, ok);
        ok = ok && middle(kind, false, s.at);
    };
    auto otherwise = [&](Kind kind) {
        s.code = stElse;
        ok = middle(kind, true, s.at);
    };
    if (s.opensWith({"IF "})) {
        s.code = stIf;
        s.codeText = s.after(3);
        l.expression = expression(s.codeText, ok);
        structureBegin(Flow::If, s.at);
    } else if (s.opensWith({"ENDIF"})) {
        close(Kind::If);
    } else if (s.opensWith({"ELSEIF "})) {
        test(Kind::If, 6);
    } else if (s.opensWith({"ELSE"})) {
        otherwise(Kind::If);
    } else if (s.opensWith({"DO CASE", "DOCASE"})) {
        s.code = stIf;
        s.codeText = ".f.";
        l.expression = NodeRef(new Literal(Value(false)));
        openIf(Kind::Case, s.at);
    } else if (s.opensWith({"ENDCASE", "END CASE"})) {
        close(Kind::Case);
    } else if (s.opensWith({"CASE "})) {
        test(Kind::Case, 4);
    } else if (s.opensWith({"OTHER"})) {
        otherwise(Kind::Case);
    } else {
        return std::nullopt;
    }
    return ok;
}

// DO WHILE and ENDDO, FOR and NEXT, and the EXIT and LOOP that jump out of them.
std::optional<bool> FunctionCompiler::loopStatement(Statement& s) {
    TScrLin& l = s.line;
    bool ok = true;
    if (s.opensWith({"DO WHILE ", "WHILE "})) {
        s.code = stWhile;
        s.codeText = s.after(s.upper[0] == 'D' ? 8 : 5);
        l.expression = expression(s.codeText, ok);
        loopBegin(false, s.at);
    } else if (s.opensWith({"ENDDO", "END DO"})) {
        s.code = stEndDo;
        ok = closeLoop(Kind::While, s.at);
    } else if (s.opensWith({"EXIT"})) {
        s.code = stExit;
        ok = jumpFromLoop(true, s.at);
    } else if (s.opensWith({"LOOP"})) {
        s.code = stLoop;
        ok = jumpFromLoop(false, s.at);
    } else if (s.opensWith({"FOR "})) {
        s.code = stFor;
        s.codeText = s.after(4);
        ok = forStatement(l, s.codeText);
        loopBegin(true, s.at);
    } else if (s.opensWith({"NEXT"})) {
        s.code = stNext;
        ok = closeLoop(Kind::For, s.at);
    } else {
        return std::nullopt;
    }
    return ok;
}

// BEGIN SEQUENCE, RECOVER [USING v] and END SEQUENCE; then a plain END, which closes a sequence,
// an IF or a DO CASE, read after every keyword that begins with END.
std::optional<bool> FunctionCompiler::sequenceStatement(Statement& s) {
    TScrLin& l = s.line;
    bool ok = true;
    if (s.opensWith({"BEGIN SEQ"})) {
        s.code = stBeginSequence;
        open_.push_back(Open{Kind::Sequence, s.at, 0});
    } else if (s.opensWith({"RECOVER"})) {
        s.code = stRecover;
        if (open_.empty() || open_.back().kind != Kind::Sequence || open_.back().recoverAt)
            return fail("RECOVER does not match BEGIN SEQUENCE");
        open_.back().recoverAt = s.at;
        std::size_t using_ = findWord(s.text, "USING");
        if (using_ != std::string::npos) {
            s.codeText = "USING " + s.after(using_ + 5);
            l.recoverTarget = expression(s.after(using_ + 5), ok);
            if (ok && (!l.recoverTarget || !l.recoverTarget->assignable()))
                return fail("RECOVER USING needs a variable");
        }
    } else if (s.opensWith({"END SEQ", "ENDSEQ"})) {
        s.code = stEndSequence;
        ok = closeLoop(Kind::Sequence, s.at);
    } else if (s.opensWith({"END"})) {
        s.code = stEndIf;
        ok = closeIf(s.at, Kind::If, true, s.code);
    } else {
        return std::nullopt;
    }
    return ok;
}

// RETURN x, RETURN(x) and RETU x alike: the expression follows the keyword. Any other statement
// is an expression, an assignment written with = included.
bool FunctionCompiler::expressionStatement(Statement& s) {
    bool ok = true;
    if (s.opensWith({"RETU"})) {
        s.code = stReturn;
        s.codeText = s.after(startsWith(s.upper, "RETURN") ? 6 : 4);
    } else {
        s.codeText = rewriteAssignment(s.text);
    }
    s.line.expression = expression(s.codeText, ok);
    return ok;
}

bool FunctionCompiler::addLine(const std::string& raw, int sourceLine) {
    std::string text = trim(raw);
    if (text.empty()) return true;
    std::string u = upperAscii(text);
    // Declarations that only tell the compiler how to read names.
    if (startsWith(u, "MEMVAR ") || startsWith(u, "FIELD "))
        return declareNames(text, startsWith(u, "MEMVAR "));

    const int at = appendLine(text, sourceLine);
    Statement s{text, std::move(u), line(at), at};
    // Each kind reads its keywords in turn. No keyword of one kind begins one of another but END,
    // which is read after them all.
    std::optional<bool> compiled = declarationStatement(s);
    if (!compiled) compiled = conditionalStatement(s);
    if (!compiled) compiled = loopStatement(s);
    if (!compiled) compiled = sequenceStatement(s);
    if (!compiled) compiled = expressionStatement(s);
    if (!*compiled) return false;

    TScrLin& l = s.line;
    l.code = s.code;
    l.nStatement = s.code;
    l.cCode = Text(s.codeText);
    if (s.code != stFor) setBlock(l);
    if (s.code != stLocal && s.code != stStatic) function_->lOnCode = true;
    return true;
}

bool FunctionCompiler::structureBegin(Flow flow, int at) {
    return openIf(flow == Flow::Case ? Kind::Case : Kind::If, at);
}

bool FunctionCompiler::structureMiddle(Flow flow, bool isElse, int at) {
    Kind kind = flow == Flow::Case ? Kind::Case : Kind::If;
    if (flow == Flow::Either && !open_.empty() && open_.back().kind == Kind::Case) kind = Kind::Case;
    return middle(kind, isElse, at);
}

bool FunctionCompiler::structureEnd(Flow flow, int at) {
    int code = stEndIf;
    if (flow == Flow::Either) {
        if (!open_.empty() && open_.back().kind == Kind::Sequence) return fail("ENDIF does not match IF");
        return closeIf(at, Kind::If, true, code);
    }
    return closeIf(at, flow == Flow::Case ? Kind::Case : Kind::If, false, code);
}

bool FunctionCompiler::loopBegin(bool isFor, int at) {
    open_.push_back(Open{isFor ? Kind::For : Kind::While, at, 0});
    if (isFor)
        function_->nFor = function_->nFor() + 1;
    else
        function_->nWhile = function_->nWhile() + 1;
    return true;
}

bool FunctionCompiler::loopEnd(bool isFor, int at) {
    return closeLoop(isFor ? Kind::For : Kind::While, at);
}

bool FunctionCompiler::declareVariables(const std::string& text, bool statics) {
    TScrFun& f = *function_;
    return declare(statics ? f.statics_ : f.locals_, text, statics);
}

bool FunctionCompiler::close() {
    TScrFun& f = *function_;
    if (f.cName().empty() || (f.lines_.empty() && !loading)) return fail("Function without name or body");
    if (loading) {
        f.errorBlock_ = errorBlockFor(script_.link());
        script_.addFunction(function_);
        return true;
    }
    if (innermost(Kind::While)) return fail("DOWHILE-ENDDO unbalanced structures");
    if (innermost(Kind::For)) return fail("FOR-NEXT unbalanced structures");
    if (innermost(Kind::Case)) return fail("DOCASE-ENDCASE unbalanced structures");
    if (innermost(Kind::If)) return fail("IF-ENDIF unbalanced structures");
    if (innermost(Kind::Sequence)) return fail("BEGIN SEQUENCE-END unbalanced structures");
    f.errorBlock_ = errorBlockFor(script_.link());
    script_.addFunction(function_);
    return true;
}

} // namespace script
