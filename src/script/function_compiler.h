// Builds one TScrFun from its header and its statements, one at a time, keeping the open
// structures (IF, DO CASE, loops, sequences) until they close.
#pragma once

#include "script/script.h"

#include <optional>
#include <string>

namespace script {

struct Declared;

class FunctionCompiler {
public:
    FunctionCompiler(TScript& script, Ref<TScrFun> function);
    ~FunctionCompiler();

    // Reads the header line ("FUNCTION Name(a, b := 2)"); false with the script's error set.
    bool header(const std::string& line);
    // One statement of the function at a source line; false with the script's error set.
    bool addLine(const std::string& text, int sourceLine);
    // The checks at the end of the function; false with the script's error set.
    bool close();

    TScrFun& function() { return *function_; }

    // The steps that statements take on the open structures, at a statement position; scripts
    // reach them as methods of TScrFun. IF and DO CASE share their flow steps (the jump targets),
    // which act on the innermost of either when no kind is named.
    enum class Flow { If, Case, Either };
    bool structureBegin(Flow flow, int at);
    bool structureMiddle(Flow flow, bool isElse, int at);
    bool structureEnd(Flow flow, int at);
    bool loopBegin(bool isFor, int at);
    bool loopEnd(bool isFor, int at);
    // EXIT (isExit) or LOOP at that statement, to the innermost loop.
    bool loopJump(bool isExit, int at) { return jumpFromLoop(isExit, at); }
    // LOCAL or STATIC items; false with the script's error set.
    bool declareVariables(const std::string& text, bool statics);
    // The three blocks of FOR v := a TO b [STEP s] on that statement.
    bool forCode(TScrLin& line, const std::string& text) { return forStatement(line, text); }
    int statementCount() const { return static_cast<int>(function_->lines_.size()); }

    // Rebuilding a function from its stored form: the checks that depend on source order
    // (declarations after code, structures left open at the end) are not made again.
    bool loading = false;

private:
    enum class Kind { If, Case, While, For, Sequence };
    struct Open {
        Kind kind;
        int opener;
        int lastTest; // the test whose false branch is still to be placed; 0 after ELSE
        int elseAt = 0;
        int recoverAt = 0;
        std::vector<int> middles, exits, loops;
    };
    bool fail(const std::string& message);
    bool failText(const Text& message);
    NodeRef expression(const std::string& text, bool& ok);
    bool declare(std::vector<Variable>& into, const std::string& text, bool statics);
    bool staticValue(const NodeRef& initial, const std::string& text, Value& value);
    void addVariable(std::vector<Variable>& into, Array& rows, const Declared& d, Symbol* name,
                     const NodeRef& initial, const Value& value, bool statics);
    bool openIf(Kind kind, int at);
    bool middle(Kind kind, bool isElse, int at);
    bool closeIf(int at, Kind expected, bool plainEnd, int& code);
    bool closeLoop(Kind kind, int at);
    bool jumpFromLoop(bool isExit, int at);
    bool forStatement(TScrLin& line, const std::string& text);
    // The texts of a FOR statement, and the blocks it compiles to.
    struct ForParts {
        std::string variable, start, limit, step;
    };
    static std::optional<ForParts> forParts(const std::string& text);
    static Value forBlocks(const TScrLin& line, const ForParts& parts);
    Open* innermost(Kind kind);
    TScrLin& line(int position) { return *function_->lines_[static_cast<std::size_t>(position - 1)]; }
    void setBlock(TScrLin& line);

    // A statement's steps, one for each kind of statement; each but the last answers nothing when
    // the statement is not of its kind, else whether it compiled.
    struct Statement;
    bool declareNames(const std::string& text, bool memvars);
    int appendLine(const std::string& text, int sourceLine);
    std::optional<bool> declarationStatement(Statement& s);
    std::optional<bool> conditionalStatement(Statement& s);
    std::optional<bool> loopStatement(Statement& s);
    std::optional<bool> sequenceStatement(Statement& s);
    bool expressionStatement(Statement& s);

    TScript& script_;
    Ref<TScrFun> function_;
    std::vector<Open> open_;
    class Context;
    std::unique_ptr<Context> context_;
};

} // namespace script
