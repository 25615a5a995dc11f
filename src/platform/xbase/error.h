// Run-time errors as the scripts see them: an error object with a general code, sub-code, Spanish
// description, operation and flags, handed to the error block, whose answer substitutes a value,
// retries the operation or takes its default. Break leaves for the nearest recovery region.
#pragma once

#include "platform/xbase/array.h"
#include "platform/xbase/field.h"
#include "platform/xbase/object.h"

namespace xb {

// General codes, shared by every subsystem.
enum GenCode : int {
    EG_ARG = 1,
    EG_BOUND = 2,
    EG_STROVERFLOW = 3,
    EG_NUMOVERFLOW = 4,
    EG_ZERODIV = 5,
    EG_NUMERR = 6,
    EG_SYNTAX = 7,
    EG_COMPLEXITY = 8,
    EG_MEM = 11,
    EG_NOFUNC = 12,
    EG_NOMETHOD = 13,
    EG_NOVAR = 14,
    EG_NOALIAS = 15,
    EG_NOVARMETHOD = 16,
    EG_BADALIAS = 17,
    EG_DUPALIAS = 18,
    EG_CREATE = 20,
    EG_OPEN = 21,
    EG_CLOSE = 22,
    EG_READ = 23,
    EG_WRITE = 24,
    EG_PRINT = 25,
    EG_UNSUPPORTED = 30,
    EG_LIMIT = 31,
    EG_CORRUPTION = 32,
    EG_DATATYPE = 33,
    EG_DATAWIDTH = 34,
    EG_NOTABLE = 35,
    EG_NOORDER = 36,
    EG_SHARED = 37,
    EG_UNLOCKED = 38,
    EG_READONLY = 39,
    EG_APPENDLOCK = 40,
    EG_LOCK = 41,
};

enum Severity : int { ES_WHOCARES = 0, ES_WARNING = 1, ES_ERROR = 2, ES_CATASTROPHIC = 3 };

// The Spanish description of a general code ("División por cero").
Text describeGenCode(int genCode);

// An error block that keeps asking to retry the same error more often than this ends the
// operation with the error, so that a handler that never mends the cause cannot hang the program.
inline constexpr int maxErrorTries = 100;

// What an error is, before it becomes an object.
struct ErrorInfo {
    int genCode = EG_ARG;
    int subCode = 0;
    Text operation;
    Text description; // empty: the general code's
    Text subsystem = "BASE";
    Text fileName;
    int osCode = 0;
    std::vector<Value> args;
    bool canRetry = false;
    bool canDefault = false;
    bool canSubstitute = false;
    int severity = ES_ERROR;
};

// The class "ERROR" of the scripts.
class ErrorObject final : public Object {
public:
    Field<Value> Args;
    Field<bool> CanDefault;
    Field<bool> CanRetry;
    Field<bool> CanSubstitute;
    Field<Value> Cargo;
    Field<Text> Description;
    Field<Text> FileName;
    Field<int> GenCode;
    Field<Text> Operation;
    Field<int> OsCode;
    Field<int> Severity;
    Field<int> SubCode;
    Field<Text> SubSystem;
    Field<int> Tries;

    static Ref<ErrorObject> from(const ErrorInfo& info);
};

// A break: unwinds C++ frames to the nearest recovery region, carrying its value.
class Break {
public:
    explicit Break(Value value)
        : value_(std::move(value)) {}
    const Value& value() const { return value_; }

private:
    Value value_;
};

// QUIT and the like: unwinds everything, running exit procedures at the top.
class Quit {
public:
    explicit Quit(int exitCode)
        : exitCode_(exitCode) {}
    int exitCode() const { return exitCode_; }

private:
    int exitCode_;
};

// Raising. Each hands the error object to the error block and acts on its answer.
// Fails for good: when the block returns, the error breaks with the error object.
[[noreturn]] void fail(const ErrorInfo& info);
// The block's answer replaces the operation's result.
Value substitute(ErrorInfo info);
// True: try the operation again; false: take its default.
bool retryOrDefault(const ErrorInfo& info);

// The error of a message an object does not answer (an assignment when it begins with "_"), as
// "<general text>: CLASS:NAME"; the block's answer is the message's result.
Value unknownMessage(const Text& className, const Text& message, Args args = {});

// The common argument error of a function or operator (general code 1).
[[noreturn]] void argumentError(std::string_view operation, int subCode, Args args = {});

// Evaluates body; a break inside it comes back as the value it carried, through `caught`.
// Returns true when the body ran to its end.
template <class F> bool recover(F&& body, Value* caught = nullptr) {
    try {
        body();
        return true;
    } catch (const Break& b) {
        if (caught) *caught = b.value();
        return false;
    }
}

} // namespace xb
