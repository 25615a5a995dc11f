/*
 * Turns the facts of a failure into an error object, runs the error block on it and acts on the
 * answer. The raising functions build the object with ErrorObject::from and pass it to
 * Runtime::launchError, which returns the block's answer or throws a Break carrying the object.
 * They differ in what they do next: fail() drops the answer and breaks, substitute() returns it as
 * the result, and retryOrDefault() reads it as a logical. The nesting depth is kept in the runtime
 * and the number of launches in the error object.
 */
#include "platform/xbase/error.h"

#include "platform/xbase/errors_raised.h"
#include "platform/xbase/runtime.h"

#include <string>

namespace xb {

// Falls back to a general text for an unlisted code, so callers can append details to the result
// without testing it.
Text describeGenCode(int genCode) {
    switch (genCode) {
    case EG_ARG:
        return "Error de argumento"_t;
    case EG_BOUND:
        return "Error de límites"_t;
    case EG_STROVERFLOW:
        return "Desbordamiento de cadena"_t;
    case EG_NUMOVERFLOW:
        return "Desbordamiento numérico"_t;
    case EG_ZERODIV:
        return "División por cero"_t;
    case EG_NUMERR:
        return "Error numérico"_t;
    case EG_SYNTAX:
        return "Error de sintaxis"_t;
    case EG_COMPLEXITY:
        return "Operación demasiado compleja"_t;
    case EG_MEM:
        return "Memoria insuficiente"_t;
    case EG_NOFUNC:
        return "Función no definida"_t;
    case EG_NOMETHOD:
        return "Método no exportado"_t;
    case EG_NOVAR:
        return "La variable no existe"_t;
    case EG_NOALIAS:
        return "El alias no existe"_t;
    case EG_NOVARMETHOD:
        return "Variable no exportada"_t;
    case EG_BADALIAS:
        return "Alias no válido"_t;
    case EG_DUPALIAS:
        return "Alias duplicado"_t;
    case EG_CREATE:
        return "Error de creación"_t;
    case EG_OPEN:
        return "Error de apertura"_t;
    case EG_CLOSE:
        return "Error de cierre"_t;
    case EG_READ:
        return "Error de lectura"_t;
    case EG_WRITE:
        return "Error de escritura"_t;
    case EG_PRINT:
        return "Error de impresión"_t;
    case EG_UNSUPPORTED:
        return "Operación no soportada"_t;
    case EG_LIMIT:
        return "Límite excedido"_t;
    case EG_CORRUPTION:
        return "Archivo dañado"_t;
    case EG_DATATYPE:
        return "Error de tipo de dato"_t;
    case EG_DATAWIDTH:
        return "Error de anchura de dato"_t;
    case EG_NOTABLE:
        return "Área de trabajo no en uso"_t;
    case EG_NOORDER:
        return "Área de trabajo sin índice"_t;
    case EG_SHARED:
        return "Se requiere uso exclusivo"_t;
    case EG_UNLOCKED:
        return "Se requiere un bloqueo"_t;
    case EG_READONLY:
        return "Escritura no permitida"_t;
    case EG_APPENDLOCK:
        return "Fallo de bloqueo al añadir"_t;
    case EG_LOCK:
        return "Fallo de bloqueo"_t;
    default:
        return "Error desconocido"_t;
    }
}

Ref<ErrorObject> ErrorObject::from(const ErrorInfo& info) {
    Ref<ErrorObject> e = make<ErrorObject>();
    // An error without arguments shows scripts NIL, not an empty array.
    e->Args = info.args.empty() ? Value() : Value(Array(info.args));
    e->CanDefault = info.canDefault;
    e->CanRetry = info.canRetry;
    e->CanSubstitute = info.canSubstitute;
    e->Description = info.description.empty() ? describeGenCode(info.genCode) : info.description;
    e->FileName = info.fileName;
    e->GenCode = info.genCode;
    e->Operation = info.operation;
    e->OsCode = info.osCode;
    e->Severity = info.severity;
    e->SubCode = info.subCode;
    e->SubSystem = info.subsystem;
    // launchError() does the counting, so the first launch makes this 1.
    e->Tries = 0;
    return e;
}

// These names are how scripts reach the C++ fields. Cargo is the one that ErrorObject::from leaves
// unset.
void bindErrorClass(Runtime& rt) {
    rt.defineClass<ErrorObject>("ERROR")
        .member("Args", &ErrorObject::Args)
        .member("CanDefault", &ErrorObject::CanDefault)
        .member("CanRetry", &ErrorObject::CanRetry)
        .member("CanSubstitute", &ErrorObject::CanSubstitute)
        .member("Cargo", &ErrorObject::Cargo)
        .member("Description", &ErrorObject::Description)
        .member("FileName", &ErrorObject::FileName)
        .member("GenCode", &ErrorObject::GenCode)
        .member("Operation", &ErrorObject::Operation)
        .member("OsCode", &ErrorObject::OsCode)
        .member("Severity", &ErrorObject::Severity)
        .member("SubCode", &ErrorObject::SubCode)
        .member("SubSystem", &ErrorObject::SubSystem)
        .member("Tries", &ErrorObject::Tries);
}

// The error block's answer. With no block, or for an error raised while the block runs too deep,
// the error breaks with its object.
namespace {
// Counts error objects at their first launch; launching the same object again does not add to it.
unsigned long long raised = 0;
} // namespace

unsigned long long errorsRaised() {
    return raised;
}

Value Runtime::launchError(const Ref<ErrorObject>& error) {
    error->Tries = error->Tries + 1;
    if (error->Tries == 1) ++raised;
    // Starting from depth 0, errors at depths 0 to 8 still reach the block, so nine handlers can
    // be nested and an error inside the ninth breaks at once. Likewise launches 1 to 100 of one
    // object are handled and the 101st breaks.
    if (!errorBlock.isBlock() || errorDepth > 8 || error->Tries > maxErrorTries) throw Break(Value(error));
    // Restores the depth on every way out, including a Break thrown by the handler. Otherwise
    // errorDepth would creep up until no error reached the block.
    struct Depth {
        int& d;
        explicit Depth(int& depth)
            : d(depth) {
            ++d;
        }
        ~Depth() { --d; }
    } depth(errorDepth);
    // Taken into a local first, so the running call does not go through errorBlock, which the
    // handler may replace.
    Block handler = errorBlock.block();
    return handler(Value(error));
}

void fail(const ErrorInfo& info) {
    Ref<ErrorObject> error = ErrorObject::from(info);
    // The answer is ignored: the block may look at the error or break by itself, but it cannot
    // resume the operation.
    runtime().launchError(error);
    throw Break(Value(error));
}

// For class FOO, the message "_BAR" is an assignment: it gives EG_NOVARMETHOD, sub-code 1005,
// operation "BAR" and the text "Variable no exportada: FOO:BAR". Plain "BAR" gives EG_NOMETHOD and
// 1004.
Value unknownMessage(const Text& className, const Text& message, Args args) {
    const bool assignment = message.startsWith("_");
    ErrorInfo e;
    e.genCode = assignment ? EG_NOVARMETHOD : EG_NOMETHOD;
    e.subCode = assignment ? 1005 : 1004;
    e.operation = assignment ? message.substr(1) : message;
    e.description = describeGenCode(e.genCode) + ": " + className + ":" + e.operation;
    e.args.assign(args.begin(), args.end());
    return substitute(std::move(e));
}

Value substitute(ErrorInfo info) {
    // Set before the object is built, so the handler can see that its answer will be used. info is
    // taken by value, which leaves the caller's copy alone.
    info.canSubstitute = true;
    Ref<ErrorObject> error = ErrorObject::from(info);
    return runtime().launchError(error);
}

bool retryOrDefault(const ErrorInfo& info) {
    Ref<ErrorObject> error = ErrorObject::from(info);
    Value answer = runtime().launchError(error);
    // An answer counts only if the matching flag offered it: true needs canRetry and false needs
    // canDefault. Anything else, NIL included, ends in the Break below.
    if (answer.isLogical()) {
        if (answer.logical() && info.canRetry) return true;
        if (!answer.logical() && info.canDefault) return false;
    }
    throw Break(Value(error));
}

// Leaves the description empty, so ErrorObject::from supplies the text of EG_ARG.
void argumentError(std::string_view operation, int subCode, Args args) {
    ErrorInfo e;
    e.genCode = EG_ARG;
    e.subCode = subCode;
    e.operation = Text(operation);
    e.args.assign(args.begin(), args.end());
    fail(e);
}

void typeError(const Text& what, const char* expected, const Value& got) {
    ErrorInfo e;
    e.genCode = EG_DATATYPE;
    e.subCode = 1001;
    e.operation = what;
    // The text names the member or argument, the expected type and the one-letter type of what
    // came. The rejected value also goes into args for the handler to inspect.
    e.description = describeGenCode(EG_DATATYPE) + ": " + what + " espera " + expected + ", recibe " +
                    Text(std::string(1, got.typeLetter()));
    e.args.push_back(got);
    fail(e);
}

} // namespace xb
