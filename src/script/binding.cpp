// What scripts see of the engine: the classes TSCRIPT, TSCRFUN and TSCRLIN and the engine's
// functions.
#include "platform/xbase/macro.h"
#include "script/engine_state.h"
#include "script/function_compiler.h"
#include "script/runner.h"
#include "script/script_class.h"
#include "script/script_nodes.h"
#include "script/settings.h"
#include "script/statement_text.h"

#include <utility>

namespace script {

// Returns an empty text when strings and brackets balance, so callers test for empty and not for a
// flag. Only balance is looked at: "1 +" passes here and fails later, when it is compiled.
Text chkSyntaxMessage(std::string_view text) {
    std::string problem = checkBalance(text);
    if (problem.empty()) return Text();
    return problem == "literal" ? "Descuadre literal de cadenas"_t : "Descuadre de Paréntesis"_t;
}

namespace {

// Follows a reference first, since scripts may hand the owner by reference. Anything that is not a
// TScript gives null, which callers read as having no script to record an error in.
TScript* scriptOf(const Value& v) {
    return dynamic_cast<TScript*>(v.deref().object());
}

// Only the first character of the separator counts: ";;" splits at ";", and a missing or empty
// separator means a comma.
Value line2List(const Text& text, const Value& owner, std::optional<Text> separator) {
    char sep = separator && !separator->empty() ? (*separator)[0] : ',';
    std::string problem;
    auto parts = splitOutside(text.view(), sep, &problem);
    if (!parts) {
        // The whole source text follows the message on its own line, so the reader can find the
        // unbalanced part. The result is then an empty array, and the reason is kept only when the
        // owner is a script.
        Text message = problem == "literal" ? "Descuadren literal en Cadenas [] o \"\"\r\n"_t + text
                                            : "Descuadre en Paréntesis ()\r\n"_t + text;
        if (TScript* s = scriptOf(owner)) s->cError = message;
        return Value(Array{});
    }
    Array out;
    for (const std::string& p : *parts)
        out.append(Value(Text(p)));
    return Value(out);
}

// Rows have the layout that FunctionCompiler::declare gives its own: name, value, initial value,
// created, initial-value text. For x := 1 + 2 the row holds 3 twice, then false and the text of
// the expression. With evaluate false both values stay NIL and the text is still kept; evaluation
// is the default.
Value varList(const Text& text, const Value& owner, std::optional<bool> evaluate) {
    std::string problem;
    auto items = declarationList(text.view(), &problem);
    Array out;
    if (!items) return Value(out);
    bool eval = evaluate.value_or(true);
    for (const Declared& d : *items) {
        Value value;
        if (eval && !d.initial.empty()) {
            Value caught;
            // A failing initial value ends the list at that declaration. The rows before it are
            // still returned, so a result shorter than the declaration means that cError has to be
            // read.
            if (!xb::recover([&] { value = xb::evaluateMacro(Text(d.initial)); }, &caught)) {
                if (TScript* s = scriptOf(owner)) s->cError = formatError(caught, s);
                break;
            }
        }
        out.append(Value(Array{Value(Text(d.name)), value, value, Value(false), Value(Text(d.initial))}));
    }
    return Value(out);
}

// NIL comes back for an empty text, an unbalanced one and a failed evaluation, but also when the
// expression itself yields NIL. Success leaves cError as it was, so a caller that relies on it
// must clear it beforehand.
Value macEval(const Text& expression, const Value& owner, bool block) {
    Text text = expression.trimmed();
    if (text.empty()) return Value();
    // Stored before the checks, so an expression that fails them is already the one on show.
    settings::put(settings::cScrLine, Value(text)); // what IFVALLOGIC and the error box show
    TScript* s = scriptOf(owner);
    // An unbalanced text stops here and sets cError alone; cMsgError and oError change only when
    // the evaluation itself fails.
    if (Text problem = chkSyntaxMessage(text.view()); !problem.empty()) {
        if (s) s->cError = problem;
        return Value();
    }
    Value result;
    Value caught;
    // With block set, "x + 1" becomes "{||x + 1}" and the result is a code block. Its body runs
    // when the caller evaluates it, outside this recover, so errors raised then are not caught
    // here.
    if (!xb::recover([&] { result = xb::evaluateMacro(block ? "{||" + text + "}" : text); }, &caught)) {
        Text message = formatError(caught, s);
        // Set even without an owner. The script's cError gets the same message with the program
        // text in front.
        settings::put(settings::cMsgError, Value(message)); // read by the script editor after a save
        if (s) {
            s->cError = s->cProgram() + "\r\n" + message;
            s->oError = caught;
        }
        return Value();
    }
    return result;
}

// Tests balance alone and compiles nothing. On success cError keeps its earlier content, so the
// returned flag is the answer to go by.
bool chkSyntax(const Text& expression, const Value& owner) {
    Text problem = chkSyntaxMessage(expression.view());
    if (problem.empty()) return true;
    if (TScript* s = scriptOf(owner)) s->cError = problem;
    return false;
}

// Run(aArgs, bAction): the arguments go by reference, so the caller's array takes each
// parameter's final value.
Value functionRun(TScrFun& self, Args args) {
    // The script may drop the last other reference to this function while it runs; this one keeps
    // it alive until the results are copied back.
    Ref<TScrFun> hold(&self);
    // Without an array there is nothing to write back, and the function runs with no arguments.
    if (!args[0].isArray()) return self.run(Args(), args[1]);
    xb::Array given = args[0].array();
    std::vector<Ref<xb::Cell>> cells;
    std::vector<Value> values;
    for (const Value& v : given.items()) {
        // The references point at the cells and not into the vector, so growing the vector does
        // not disturb them. The vector must outlive the run, as it owns the cells.
        cells.push_back(xb::make<xb::Cell>(v));
        values.push_back(Value::reference(cells.back().get()));
    }
    Value result = self.run(Args(values), args[1]);
    // Both sizes are checked because the script can reach the caller's array and resize it during
    // the run. If a function adds 1 to its first parameter, {1, 2} becomes {2, 2}. A run that does
    // not return normally skips this step and leaves the elements as they were.
    for (std::size_t i = 0; i < cells.size() && i < given.size(); ++i)
        given[i] = cells[i]->value;
    return result;
}

// The structure steps of a function being built, at one of its statements (a TScrLin of the
// function or its position). Without an open build, or for a statement of another function, the
// step fails and says why in the script's cError.
using Flow = FunctionCompiler::Flow;

// Null means that no build is open. The message can be recorded only when the function already
// belongs to a script.
FunctionCompiler* builder(TScrFun& f) {
    FunctionCompiler* c = f.openCompiler();
    if (!c && f.script()) f.script()->setCompileError("Function " + f.cName() + " is not being built");
    return c;
}

// Positions count from 1, so 0 is free to mean failure. In a function of five statements 1 to 5
// are accepted.
int positionIn(TScrFun& f, const Value& statement) {
    const Value& v = statement.deref();
    int at = 0;
    // A statement object must belong to this very function; one of another function turns into 0
    // and is refused below. Its order field is read, not the nOrder member that scripts can
    // assign.
    if (auto* l = dynamic_cast<TScrLin*>(v.object()))
        at = l->oFunction.value().object() == &f ? l->order : 0;
    else if (v.isNumber())
        at = static_cast<int>(v.integer());
    // The compiler's steps look their line up by this number, so nothing outside the existing
    // lines may pass.
    if (at < 1 || at > static_cast<int>(f.lines().size())) {
        if (f.script()) f.script()->setCompileError("No statement of " + f.cName() + " at that position");
        return 0;
    }
    return at;
}

// The open build is checked first, so without one the position is not looked at and a single error
// is recorded. Past both checks, the step's own result is returned.
template <class Step> bool structureStep(TScrFun& f, const Value& statement, Step step) {
    FunctionCompiler* c = builder(f);
    if (!c) return false;
    int at = positionIn(f, statement);
    return at && step(*c, at);
}

// Goes straight to the declaration and makes no line. The rule that STATIC and LOCAL must precede
// executable statements belongs to the statement compiler and is not applied here.
bool addVars(TScrFun& f, const Text& text, bool statics) {
    FunctionCompiler* c = builder(f);
    return c && c->declareVariables(std::string(text.view()), statics);
}

// The function is found through the statement itself. A statement without one gives false and
// records no message, as there is no script to hold it.
bool genForCode(TScrLin& l, const Text& text) {
    auto* f = dynamic_cast<TScrFun*>(l.oFunction.value().object());
    FunctionCompiler* c = f ? builder(*f) : nullptr;
    return c && c->forCode(l, std::string(text.view()));
}

} // namespace

void bindScript(xb::Runtime& rt) {
    // nOrder and nJump are the script's view of positions that the compiler also keeps in the
    // plain fields order and jump. Assigning nOrder from a script does not move the statement for
    // the structure steps, which read order.
    rt.defineClass<TScrLin>("TSCRLIN")
        .member("oFunction", &TScrLin::oFunction)
        .member("oScript", &TScrLin::oScript)
        .member("bLine", &TScrLin::bLine)
        .member("cLine", &TScrLin::cLine)
        .member("cCode", &TScrLin::cCode)
        .member("nLine", &TScrLin::nLine)
        .member("nOrder", &TScrLin::nOrder)
        .member("nStatement", &TScrLin::nStatement)
        .member("nJump", &TScrLin::nJump)
        .method("HandleEvent", &TScrLin::handleEvent)
        .method("GenForCode", &genForCode)
        .method("GetPCode", &TScrLin::GetPCode)
        .method(
            "New",
            +[](TScrLin& self, const Text& text, const Value& function) -> Value {
                // The statement is made by its function's open build, as the compiler makes it.
                auto* f = dynamic_cast<TScrFun*>(function.object());
                // Without a function or an open build the object that received New is returned,
                // and it joins no function.
                if (!f) return Value(&self);
                if (!builder(*f)) return Value(&self);
                Value made = f->addStatement(text);
                // The result is the statement the build made, a different object from the
                // receiver, so callers must keep the returned value.
                return made.isObject() ? made : Value(&self);
            })
        .method(
            "Run",
            +[](TScrLin& l) -> long long {
                auto* f = dynamic_cast<TScrFun*>(l.oFunction.value().object());
                return f ? f->runStatement(l) : 0;
            })
        .method(
            "NewPLine", +[](TScrLin&, const Text& line, const Value& function) -> Value {
                // The receiver plays no part: the line goes to the function given, and the result
                // is NIL when that is not a function.
                auto* f = dynamic_cast<TScrFun*>(function.object());
                return f ? f->AddPLine(line) : Value();
            });

    // New opens a build; AddLine, Close, the declarations and the structure steps work on it and
    // are refused by builder when none is open.
    rt.defineClass<TScrFun>("TSCRFUN")
        .member("oScript", &TScrFun::oScript)
        .member("aParams", &TScrFun::aParams)
        .member("aLocals", &TScrFun::aLocals)
        .member("aStatics", &TScrFun::aStatics)
        .member("aLines", &TScrFun::aLines)
        .member("aIf", &TScrFun::aIf)
        .member("aCase", &TScrFun::aCase)
        .member("aLoopFlow", &TScrFun::aLoopFlow)
        .member("aExitFlow", &TScrFun::aExitFlow)
        .member("aIfFlow", &TScrFun::aIfFlow)
        .member("cName", &TScrFun::cName)
        .member("cParams", &TScrFun::cParams)
        .member("nWhile", &TScrFun::nWhile)
        .member("nFor", &TScrFun::nFor)
        .member("nState", &TScrFun::nState)
        .member("lOnCode", &TScrFun::lOnCode)
        .member("xReturn", &TScrFun::xReturn)
        .method(
            "New",
            +[](TScrFun& f, const Text& header, const Value& owner) -> Value {
                // With an owner that is not a script no build is started, yet the object is still
                // returned; the refusal shows at the next building step.
                if (TScript* s = scriptOf(owner)) f.beginBuild(header, *s);
                return Value(&f);
            })
        .method("Run", &functionRun)
        .method(
            "Call", +[](TScrFun& f) { return f.call(); })
        .method(
            "AddLine",
            +[](TScrFun& f, const Text& text) -> Value {
                if (!builder(f)) return Value(false);
                return f.addStatement(text);
            })
        .method(
            "Close",
            +[](TScrFun& f) {
                if (!builder(f)) return false;
                return f.closeBuild();
            })
        .method(
            "StExit",
            +[](TScrFun& f, const Value& at) {
                // The flag picks the jump: true leaves the loop as EXIT does, false in StLoop goes
                // on to its next pass.
                return structureStep(f, at, [](FunctionCompiler& c, int p) { return c.loopJump(true, p); });
            })
        .method(
            "StLoop",
            +[](TScrFun& f, const Value& at) {
                return structureStep(f, at, [](FunctionCompiler& c, int p) { return c.loopJump(false, p); });
            })
        .method("GetVars", &TScrFun::getVars)
        .method("AddVars", &addVars)
        .method(
            "AddStatics", +[](TScrFun& f, const Text& text) { return addVars(f, text, true); })
        .method(
            "AddLocals", +[](TScrFun& f, const Text& text) { return addVars(f, text, false); })
        .method(
            "IfBeg",
            +[](TScrFun& f, const Value& at) {
                // Only the position is noted now; the jump is filled in by the later steps. With
                // IF at 1, ELSE at 3 and ENDIF at 5, a false test goes to 4 and the ELSE line,
                // reached after the true branch, goes to 6.
                return structureStep(
                    f, at, [](FunctionCompiler& c, int p) { return c.structureBegin(Flow::If, p); });
            })
        .method(
            "IfElse",
            +[](TScrFun& f, bool elseIf, const Value& at) {
                // The script's flag says ELSEIF while structureMiddle wants to know whether this
                // is the last branch, hence the negation. A failed test goes to the ELSEIF line
                // itself, which must be evaluated, but to the line after an ELSE.
                return structureStep(f, at, [=](FunctionCompiler& c, int p) {
                    return c.structureMiddle(Flow::If, !elseIf, p);
                });
            })
        .method(
            "IfEnd",
            +[](TScrFun& f, const Value& at) {
                // Closes an IF and nothing else: a DO CASE or loop still open inside it makes the
                // step fail.
                return structureStep(f, at,
                                     [](FunctionCompiler& c, int p) { return c.structureEnd(Flow::If, p); });
            })
        .method(
            "IfFlowBeg",
            +[](TScrFun& f, const Value& at) {
                // The same step as IfBeg. The either-kind flow matters only later, when an open
                // structure exists to tell IF from DO CASE.
                return structureStep(
                    f, at, [](FunctionCompiler& c, int p) { return c.structureBegin(Flow::If, p); });
            })
        .method(
            "IfFlowElse",
            +[](TScrFun& f, const Value& at, bool isElse) {
                // The innermost open structure decides: inside a DO CASE this acts as CASE or
                // OTHERWISE, elsewhere as ELSEIF or ELSE. The flag comes last and is passed as it
                // is, unlike in IfElse.
                return structureStep(f, at, [=](FunctionCompiler& c, int p) {
                    return c.structureMiddle(Flow::Either, isElse, p);
                });
            })
        .method(
            "IfFlowEnd",
            +[](TScrFun& f, const Value& at) {
                // Closes an IF or a DO CASE, whichever is innermost. An open sequence is refused,
                // although a plain END statement would close it.
                return structureStep(
                    f, at, [](FunctionCompiler& c, int p) { return c.structureEnd(Flow::Either, p); });
            })
        .method(
            "CaseBeg",
            +[](TScrFun& f, const Value& at) {
                // DO CASE is treated as a test that fails, so its jump leads to the first CASE.
                return structureStep(
                    f, at, [](FunctionCompiler& c, int p) { return c.structureBegin(Flow::Case, p); });
            })
        .method(
            "CaseCase",
            +[](TScrFun& f, bool otherwise, const Value& at) {
                // After OTHERWISE the structure takes no further branch, so both another CASE and
                // a second OTHERWISE fail.
                return structureStep(f, at, [=](FunctionCompiler& c, int p) {
                    return c.structureMiddle(Flow::Case, otherwise, p);
                });
            })
        .method(
            "CaseEnd",
            +[](TScrFun& f, const Value& at) {
                // With DO CASE at 1, CASE at 2 and 4, OTHERWISE at 6 and ENDCASE at 8, a failed
                // test goes from 2 to 4 and from 4 to 7, and the finished branches go to 9.
                return structureStep(
                    f, at, [](FunctionCompiler& c, int p) { return c.structureEnd(Flow::Case, p); });
            })
        .method(
            "WhileBeg",
            +[](TScrFun& f, const Value& at) {
                // False stands for WHILE and true for FOR. The begin step raises nWhile or nFor
                // and the matching end lowers it.
                return structureStep(f, at, [](FunctionCompiler& c, int p) { return c.loopBegin(false, p); });
            })
        .method(
            "WhileEnd",
            +[](TScrFun& f, const Value& at) {
                return structureStep(f, at, [](FunctionCompiler& c, int p) { return c.loopEnd(false, p); });
            })
        .method(
            "ForBeg",
            +[](TScrFun& f, const Value& at) {
                // Notes the position and raises nFor; the variable, limits and step come from
                // compiling the FOR text.
                return structureStep(f, at, [](FunctionCompiler& c, int p) { return c.loopBegin(true, p); });
            })
        .method(
            "ForEnd",
            +[](TScrFun& f, const Value& at) {
                // NEXT goes to the line after the FOR, so the start value is not assigned again:
                // with the loop at 2 to 5 it jumps to 3. It copies the FOR's blocks and slot, so
                // the FOR must have been compiled before this step. LOOP leads to the NEXT line,
                // where the step is added.
                return structureStep(f, at, [](FunctionCompiler& c, int p) { return c.loopEnd(true, p); });
            })
        .method("GetPCode", &TScrFun::GetPCode)
        .method(
            "NewPCode", +[](TScrFun& f, const Text& header,
                            const Value& owner) { return f.NewPCode(header, scriptOf(owner)); })
        .method("AddPLine", &TScrFun::AddPLine)
        .method("PClose", &TScrFun::PClose)
        .method("HandleEvent", &TScrFun::handleEvent);

    auto c = rt.defineClass<TScript>("TSCRIPT");
    c.member("aFunctions", &TScript::aFunctions)
        .member("aPublics", &TScript::aPublics)
        .member("cPublics", &TScript::cPublics)
        .member("_oScript", &TScript::_oScript)
        .member("cProgram", &TScript::cProgram)
        .member("cOldProg", &TScript::cOldProg)
        .member("cTracer", &TScript::cTracer);
    static const char* const params[25] = {"p1",  "p2",  "p3",  "p4",  "p5",  "p6",  "p7",  "p8",  "p9",
                                           "p10", "p11", "p12", "p13", "p14", "p15", "p16", "p17", "p18",
                                           "p19", "p20", "p21", "p22", "p23", "p24", "p25"};
    // The names count from 1 and the slots from 0: p1 is param(0) and p25 is param(24). The bound
    // must match the size of the name table.
    for (std::size_t i = 0; i < 25; ++i) {
        xb::FieldMember m;
        m.name = rt.symbol(params[i]);
        // Returning a reference lets one slot serve both reading and assigning. The index is
        // captured by value because the slot is used long after the loop has ended.
        m.slot = [i](xb::Object& self) -> Value& { return static_cast<TScript&>(self).param(i).value(); };
        c.get()->addField(std::move(m));
    }
    c.member("aParams", &TScript::aParams)
        .member("oError", &TScript::oError)
        .member("aInclude", &TScript::aInclude)
        .member("bCompile", &TScript::bCompile)
        .member("bRun", &TScript::bRun)
        .member("cText", &TScript::cText)
        .member("cLine", &TScript::cLine)
        .member("cError", &TScript::cError)
        .member("cClpPif", &TScript::cClpPif)
        .member("cClpPath", &TScript::cClpPath)
        .member("cClpFlags", &TScript::cClpFlags)
        .member("cClpExe", &TScript::cClpExe)
        .member("cPPO", &TScript::cPPO)
        .member("nLine", &TScript::nLine)
        .member("lDefError", &TScript::lDefError)
        .member("lPreprocess", &TScript::lPreprocess)
        .member("lNoError", &TScript::lNoError)
        .method(
            "New", +[](TScript& s, const Text& text) { return Value(s.New(text)); }, xb::defaults(""))
        .method("End", &TScript::End)
        .method("PreProcess", &TScript::PreProcess)
        .method("Compile", &TScript::Compile)
        .method("Run", &TScript::Run)
        .method("IsFunction", &TScript::IsFunction)
        .method(
            "GetFunction", +[](TScript& s, const Text& name) { return Value(s.GetFunction(name)); })
        .method("DelFunction", &TScript::DelFunction)
        .method("AddPublic", &TScript::AddPublic)
        .method("IniPublics", &TScript::IniPublics)
        .method("EndPublics", &TScript::EndPublics)
        .method("Reset", &TScript::Reset)
        .method("MsgError", &TScript::MsgError)
        .method("GetError", &TScript::GetError)
        .method("SavePCode", &TScript::SavePCode)
        .method("LoadPCode", &TScript::LoadPCode)
        .method(
            "HandleEvent", +[](TScript&) { return true; });

    // Scripts see the keywords of the statements they write (1 to 18); the codes beyond are the
    // stored form's own, for sequences.
    rt.function(
        "GETSCRTOKEN", +[](long long code) { return code > 18 ? Text() : statementKeyword(code); });
    rt.function("__EXITPP", &releaseScriptRules);
    rt.function("SCR_LINE2LIST", &line2List);
    rt.function("SCR_VARLIST", &varList);
    rt.function("SCR_MACEVAL", &macEval);
    rt.function("CHKSYNTAX", &chkSyntax);
    // Gives scripts the same rewriting that the compiler applies to a statement that is a plain
    // expression.
    rt.function(
        "SCR_MACLIMITS", +[](const Text& text) { return Text(rewriteAssignment(text.view())); });
    rt.function(
        "SCR_GETERROR",
        +[](const Value& error, const Value& owner) { return formatError(error, scriptOf(owner)); });
    rt.function(
        "SCRERRORSYS", +[](const Value& error, const Value& function) -> Value {
            auto* f = dynamic_cast<TScrFun*>(function.object());
            // Without a function that belongs to a script the handler is built on an empty link,
            // so the error is still handled, with no script behind it.
            Value block =
                errorBlockFor(f && f->script() ? f->script()->link() : std::make_shared<TScript::Link>());
            // The handler runs at once and its answer is handed back to the caller.
            return block.block()(error);
        });

    // The calls below add the engine's other classes and functions to the same runtime;
    // bindConditionEditor, for one, defines TWHERE.
    bindScriptRunner(rt);
    bindStoredForms(rt);
    bindPackedStores(rt);
    bindSupportFunctions(rt);
    bindMenuFiles(rt);
    bindStandardFilesUpload(rt);
    bindScriptCopies(rt);
    bindScriptClass(rt);
    bindConditionEditor(rt);
    bindProjectObjects(rt);
}

} // namespace script
