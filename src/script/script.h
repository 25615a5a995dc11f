// TScript: one script program compiled into functions (TScrFun) made of statements (TScrLin).
// Statements are compiled once into the macro compiler's nodes and walked by position; control
// statements carry their jump targets. Parameters, locals and statics of a running function are
// private memory variables, so everything it calls sees them; script-level statics are public.
#pragma once

#include "platform/xbase/compiler/node.h"
#include "platform/xbase/runtime.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace script {

using xb::Args;
using xb::Array;
using xb::Field;
using xb::Ref;
using xb::Symbol;
using xb::Text;
using xb::Value;
using xb::compiler::NodeRef;
using xb::operator""_t;

class TScript;
class TScrFun;
class FunctionCompiler;

// Statement codes; they are also what the stored text form records.
enum Statement : int {
    stExpression = 1,
    stReturn = 2,
    stElseIf = 3,
    stIf = 4,
    stWhile = 5,
    stEndDo = 6,
    stElse = 7,
    stExit = 8,
    stLoop = 9,
    stFor = 10,
    stNext = 11,
    stEndIf = 14,
    stLocal = 17,
    stStatic = 18,
    stBeginSequence = 19,
    stRecover = 20,
    stEndSequence = 21,
};

// The keyword a statement of that code is rebuilt with; "" for an unknown code.
Text statementKeyword(long long code);

// Why an expression's brackets or literals do not balance, "" when they do (CHKSYNTAX's reason).
Text chkSyntaxMessage(std::string_view text);

class TScrLin final : public xb::Object {
public:
    Field<Value> oFunction;
    Field<Value> oScript;
    Field<Value> bLine; // a block, or for FOR the blocks {start, step and test, test}
    Field<Text> cLine;
    Field<Text> cCode;
    Field<int> nLine;
    Field<int> nOrder;
    Field<int> nStatement;
    Field<Value> nJump; // a position, or for ELSEIF and CASE {when false, after the structure}
    Field<Value> HandleEvent;

    bool handleEvent() const { return true; }
    // The statement's line of the stored text form: blank, code in two places, byte 1, text.
    Text GetPCode() const;

    // The compiled statement.
    int code = stExpression;
    int jump = 0;      // where control goes: the false branch of a test, a loop's end or start
    int falseJump = 0; // ELSEIF and CASE: the next test of the structure when this one is false
    int after = 0;     // tests: the position after their structure, where an error in them leads
    int testFrom = 0;  // ELSEIF and CASE: the test whose failure alone leads here
    int forSlot = -1;  // FOR and NEXT: the loop's state in the running call
    int forLine = 0;   // NEXT: its FOR
    int sourceLine = 0;
    int order = 0; // position in the function, from 1
    NodeRef expression;
    NodeRef forVariable, forStart, forLimit, forStep;
    NodeRef recoverTarget; // RECOVER USING name

    // program + ":" + function + "(" + statement + ")", kept for the program name it was made for.
    const Text& position(const Text& program, const Text& function);
    // The same as a value, as each run of the statement publishes it.
    const Value& positionValue(const Text& program, const Text& function) {
        // The program's text is most often the very buffer it was made for.
        if (positionValue_.isNil() ||
            (positionValueProgram_.data() != program.data() && !(positionValueProgram_ == program))) {
            positionValue_ = Value(position(program, function));
            positionValueProgram_ = program;
        }
        return positionValue_;
    }

    // The statement's text as the call trace closes a call with it: the text + "))" + CR LF.
    const Text& traceExit();

private:
    Text traceExit_;
    bool traceExitMade_ = false;
    Value positionValue_;
    Text positionValueProgram_;
    Text position_;
    Text positionProgram_;
    bool positionMade_ = false;
};

// A declared variable of a function: its name, its initial-value expression, and for a STATIC the
// one cell that every call of the function shares.
struct Variable {
    Symbol* name = nullptr;
    NodeRef initial;
    Ref<xb::Cell> cell;
    Array row; // {name, value, initial value, created, initial-value text}
};

struct SequenceRange {
    int begin = 0, recover = 0, end = 0;
};

class TScrFun final : public xb::Object {
public:
    Field<Value> oScript;
    Field<Array> aParams = Array{};
    Field<Array> aLocals = Array{};
    Field<Array> aStatics = Array{};
    Field<Array> aLines = Array{};
    Field<Array> aIf = Array{};
    Field<Array> aCase = Array{};
    Field<Array> aLoopFlow = Array{};
    Field<Array> aExitFlow = Array{};
    Field<Array> aIfFlow = Array{};
    Field<Text> cName;
    Field<Text> cParams;
    Field<int> nWhile;
    Field<int> nFor;
    Field<int> nState;
    Field<bool> lOnCode = false;
    Field<Value> xReturn;
    Field<Value> HANDLEEVENT;

    // Runs the function with these arguments (those passed with @ are shared with the caller)
    // and gives its return value. `action`, when given, runs in place of the statements.
    Value run(Args args, const Value& action = Value());
    // Walks the statements of the call that run() prepared.
    Value call();
    Array getVars();
    // The stored text form of the function: its header line and one line for each statement.
    Text GetPCode() const;
    // Rebuilding from the stored form: a header ("NAME" byte 1 parameters), then statement lines,
    // then PClose, which adds the function to its script.
    bool NewPCode(const Text& header, TScript* script);
    Value AddPLine(const Text& line);
    bool PClose();
    // Building from source statements, as a script's compiler does: New opens the build from a
    // header line ("FUNCTION Name(a, b)"), AddLine adds one statement (the TScrLin made, NIL when
    // the text made none, false on an error), Close checks the structures and adds the function
    // to its script.
    bool beginBuild(const Text& header, TScript& owner);
    Value addStatement(const Text& text);
    bool closeBuild();
    // Runs one statement (TScrLin's Run): the position of the next one, 0 to end the function.
    int runStatement(TScrLin& line);
    ~TScrFun() override { *self_ = nullptr; }
    std::shared_ptr<TScrFun*> handle() const { return self_; }
    void traverse(xb::Visitor& visitor) const override;
    void clear() override;
    bool handleEvent() const { return true; }

    TScript* script() const { return script_; }
    Symbol* symbol() const { return symbol_; }
    const std::vector<Ref<TScrLin>>& lines() const { return lines_; }
    // The compiler of a function that is being built (NewPCode until PClose); nullptr otherwise.
    FunctionCompiler* openCompiler() const { return loader_.get(); }

private:
    friend class TScript;
    friend class FunctionCompiler;
    struct Activation;
    int execute(TScrLin& line, Activation& call, int from);
    int recoverFrom(int position) const;
    // The script's trimmed program name and this function's name, made again only when a script
    // renamed them: each call publishes both.
    const Text& programName();
    const Text& functionName() {
        if (!cName.value().holdsSameText(functionName_)) functionName_ = cName();
        return functionName_;
    }
    const Text& remakeProgramName();

    TScript* script_ = nullptr;
    Symbol* symbol_ = nullptr;
    Symbol* oScrFun_ = nullptr; // the public variable naming the running function
    // A handle that calls of this function keep; it goes null when the function ends.
    std::shared_ptr<TScrFun*> self_ = std::make_shared<TScrFun*>(this);
    std::vector<Variable> params_, locals_, statics_;
    std::vector<Ref<TScrLin>> lines_;
    std::vector<SequenceRange> sequences_;
    std::vector<Symbol*> memvars_, fields_;
    int forSlots_ = 0;
    Value errorBlock_;
    Activation* running_ = nullptr;
    std::vector<Ref<xb::Cell>> cellPool_;       // the variables' cells of running and later calls
    std::size_t cellsInUse_ = 0;                // by the calls running now
    Text traceEntry_, traceEntryProgram_;       // program + ":" + name + "(", as the call trace has it
    Text programFrom_, program_, functionName_; // see programName()
    std::shared_ptr<FunctionCompiler> loader_;  // while the function is rebuilt from its stored form
};

class TScript final : public xb::Object {
public:
    TScript();
    ~TScript() override;

    Field<Array> aFunctions = Array{};
    Field<Array> aPublics = Array{};
    Field<Text> cPublics;
    Field<Value> _oScript;
    Field<Text> cProgram;
    Field<Value> cOldProg;
    Field<Text> cTracer = Text();
    Field<Value> p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20,
        p21, p22, p23, p24, p25;
    Field<Value>& param(std::size_t i); // p1 .. p25, from 0
    Field<Array> aParams = Array{};
    Field<Value> HandleEvent;
    Field<Value> oError;
    Field<Value> aInclude;
    Field<Value> bCompile;
    Field<Value> bRun;
    Field<Text> cText;
    Field<Text> cLine;
    Field<Text> cError;
    Field<Text> cClpPif, cClpPath, cClpFlags, cClpExe;
    Field<Text> cPPO;
    Field<int> nLine;
    Field<bool> lDefError = false;
    Field<bool> lPreprocess = false;
    Field<bool> lNoError = true;

    TScript* New(const Text& text);
    void End() { Reset(); }
    Text PreProcess(const Text& text);
    bool Compile(std::optional<Text> text, bool show);
    static Value Run(TScript& self, Args args); // cFunction, p1 .. p25 (by reference)
    bool IsFunction(const Text& name) { return GetFunction(name) != nullptr; }
    TScrFun* GetFunction(const Text& name);
    void DelFunction(const Text& name);
    bool AddPublic(const Text& declaration);
    void IniPublics();
    void EndPublics(bool release);
    void Reset();
    bool MsgError();
    Text GetError();
    // The compiled text form: written to a file ("" on success, false when the file cannot be
    // written) or, without a file, given back whole.
    Value SavePCode(std::optional<Text> file);
    // Fills the script from a stored form (the text itself, the compressed twin, the text form or
    // the packed store); returns the rebuilt source text. A load error leaves the script empty.
    Text LoadPCode(const Text& file, bool noCompressed, bool keepText);
    // Fills the script from text-form text; false with cError set (and the script left empty).
    bool loadText(std::string_view text, bool keepText);

    // The function a call by that name reaches, by symbol; nullptr when the script has none.
    TScrFun* functionFor(Symbol* name);
    // Records a run-time error of a statement (or of a call's set-up when line is nullptr).
    void recordError(const Value& error, TScrLin* line, TScrFun* function);
    void setCompileError(const Text& message);
    // The variables declared at script level, which every function reads as memory variables.
    bool declaresPublic(Symbol* name) const;
    int runDepth = 0;
    // A handle that calls compiled in this script keep; it goes null when the script ends.
    struct Link {
        TScript* script = nullptr;
        unsigned generation = 0; // grows when functions are added or removed
    };
    std::shared_ptr<Link> link() const { return link_; }

private:
    friend class FunctionCompiler;
    void addFunction(const Ref<TScrFun>& function);
    bool compileLines(const std::vector<std::pair<std::string, int>>& lines);
    std::shared_ptr<Link> link_;
    std::vector<Symbol*> publicNames_;
    std::vector<int> ppLines_; // source line of each preprocessed line
};

inline const Text& TScrFun::programName() {
    if (script_ && script_->cProgram.value().holdsSameText(programFrom_)) return program_;
    return remakeProgramName();
}

// The script being compiled and the one running, as the engine's functions see them.
TScript* compilingScript();
TScript* runningScript();

// Registers TSCRIPT, TSCRFUN, TSCRLIN and the engine's functions.
void bindScript(xb::Runtime& runtime);

} // namespace script
