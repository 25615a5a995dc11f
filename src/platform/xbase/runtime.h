// The runtime: names, native functions, classes, memory variables, the call stack, the error block,
// the SET values and the exit procedures. One runtime serves the process, on the main thread.
#pragma once

#include "platform/xbase/error.h"
#include "platform/xbase/object.h"
#include "platform/xbase/sets.h"
#include "platform/xbase/symbol.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace xb {

class Runtime;
template <class T> class ClassBuilder;
class WorkAreas;

// One level of the call stack, as ProcName()/ProcLine() and the error report see it.
struct Frame {
    Symbol* name = nullptr;
    int line = 0;
    Args args;
    std::size_t privateBase = 0;
    // A procedure level owns the private variables created while it runs (script functions, the
    // top level); other levels (native functions, blocks) leave them to the nearest procedure.
    bool procedure = false;
};

// Pushes a frame for the duration of a call; pops it, and releases the private variables of a
// procedure level, on every way out.
class CallScope {
public:
    CallScope(Symbol* name, Args args, bool procedure = false);
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    Frame& frame();
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // --- names ---
    Symbol* symbol(std::string_view name);           // interned, case-blind
    Symbol* findSymbol(std::string_view name) const; // nullptr when never interned

    // --- native functions ---
    // Registers a function under one or more names. The signature's parameter types give the
    // conversions of arguments; see binding.h.
    template <class F> void function(std::initializer_list<const char*> names, F&& fn);
    template <class F, class D> void function(std::initializer_list<const char*> names, F&& fn, D&& defaults);
    template <class F> void function(const char* name, F&& fn) { function({name}, std::forward<F>(fn)); }
    template <class F, class D> void function(const char* name, F&& fn, D&& defaults) {
        function({name}, std::forward<F>(fn), std::forward<D>(defaults));
    }
    void addFunction(std::string_view name, std::function<Value(Args)> call, bool standard = false);
    // While set, the functions registered are standard xBase functions, which scripts may call by
    // an abbreviation of four letters or more; the system's own functions are not (set it with
    // StandardFunctions below).
    bool registeringStandard = false;
    // The function a call of this name reaches: exact, else the one standard function that the
    // name abbreviates (four letters or more); nullptr when none.
    Function* resolveFunction(Symbol* name);
    // Calls a function by name with the usual stack frame; undefined: error 12.
    Value call(Symbol* name, Args args);
    Value call(std::string_view name, Args args) { return call(symbol(name), args); }
    // Calls a function already resolved (compiled call sites cache it); nullptr: error 12 for the name.
    Value call(Symbol* name, Function* function, Args args);
    // Every name that reaches a native function now (class functions too), in name order.
    std::vector<Symbol*> functionNames() const;

    // --- classes ---
    // A class of scripts' objects for the C++ type T (default-constructible, deriving from Object).
    // Also registers the class function of that name, which makes a new object.
    template <class T> ClassBuilder<T> defineClass(const char* name, const char* parent = nullptr);
    Class* findClass(std::string_view name) const;
    Class* classOf(std::type_index type) const;
    const std::vector<Class*>& classes() const { return classOrder_; }
    // Sends a message to a value: methods, members (one argument assigns, "_name" assigns),
    // then the class's handler for unknown messages.
    Value send(const Value& receiver, Symbol* message, Args args);
    Value send(const Value& receiver, std::string_view message, Args args = {}) {
        return send(receiver, symbol(message), args);
    }

    // --- memory variables ---
    Cell* variable(Symbol* name) const { return name->variable; }
    // PRIVATE: a new variable that hides any of the same name until the procedure level returns.
    Cell* declarePrivate(Symbol* name, Value initial = Value());
    // PRIVATE bound to a cell that lives on (a by-reference argument, a function's STATIC): the
    // name answers with that cell until the procedure level returns.
    Cell* bindPrivate(Symbol* name, Ref<Cell> cell);
    // PUBLIC: created (holding .F.) unless a variable of that name is already visible.
    Cell* declarePublic(Symbol* name);
    // Assignment to a name: the visible variable, else a new private of the current procedure level.
    void assign(Symbol* name, const Value& value);
    // Reading a name that is no variable: error 14 (the error block may supply a value).
    Value read(Symbol* name);
    // Private variables visible now, innermost first, and public ones, for RELEASE and SAVE.
    std::vector<Symbol*> privateNames() const;
    std::vector<Symbol*> publicNames() const;
    // Private variables made at the current procedure level and still visible (RELEASE ALL).
    std::vector<Symbol*> procedurePrivateNames() const;
    // Releases a private of the current procedure level, or the public, by name.
    void releaseVariable(Symbol* name);
    // Removes a public variable altogether, so that the name is no variable any more; one hidden
    // by a private (or that a private will uncover) is only released.
    void forgetPublic(Symbol* name);
    // The private variables that the procedure level at frame `level` from the top created, in
    // the order they were made, with their values (for the error report's variable dump).
    std::vector<std::pair<Symbol*, Value>> privatesOfFrame(std::size_t level) const;

    // --- the call stack ---
    std::vector<Frame>& frames() { return frames_; }
    // Frame `level` from the top (0 the innermost); nullptr beyond the bottom.
    const Frame* frameAt(std::size_t level) const;
    std::size_t maxDepth = 1500; // deeper calls are a script error ("runaway recursion")
    // Raises the same error when the native stack is nearly used up, however the depth was
    // reached (calls, blocks, macros that evaluate macros).
    // Inline: every call makes this test; only the failure is out of line.
    void checkStack(const Symbol* operation = nullptr) {
        auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        if (here < stackBase_ && stackBase_ - here >= stackBudget_) stackExhausted(operation);
    }
    std::size_t procedureLevel() const; // index of the innermost procedure frame

    // --- errors ---
    Value errorBlock;
    // The value the error block gave; also counts nested errors so that an error inside the
    // handler cannot loop for ever.
    Value launchError(const Ref<ErrorObject>& error);
    int errorDepth = 0;

    // --- SET values ---
    Sets sets;

    // --- database work areas, installed by the DBF layer ---
    WorkAreas* workAreas = nullptr;

    // --- memory ---
    // Frees unreachable cycles once the containers alive have doubled since the last time; the
    // script engine calls it between statements and the message loop when idle.
    void collectIfDue() {
        if (Collector::trackedCount() >= collectAt_) collectNow();
    }
    // The message loop's turn, sooner: while the user reads the screen, what closed windows left
    // goes once a tenth more containers (and at least 10,000) are alive than the last collection
    // kept.
    void collectWhenIdle() {
        const std::size_t alive = Collector::trackedCount();
        if (alive >= collectAt_ || alive >= keptAlive_ + std::max<std::size_t>(keptAlive_ / 10, 10000))
            collectNow();
    }

    // --- exit ---
    std::vector<Value> exitProcedures; // blocks run at exit, last registered first
    // Run first when the runtime ends: module state that holds the runtime's values lets go of
    // them here, before the runtime frees what is left.
    std::vector<std::function<void()>> atEnd;
    int exitCode = 0;
    void runExitProcedures();

    // The process's runtime (the last one constructed and not destroyed).
    static Runtime& current() { return *current_; }
    // The same, or nullptr before any runtime exists (for code that can also run without one).
    static Runtime* active() { return current_; }

private:
    friend class CallScope;
    static inline Runtime* current_ = nullptr;
    [[noreturn]] static void stackExhausted(const Symbol* operation);
    [[noreturn]] static void tooDeep(const Symbol* operation);
    void collectNow();
    struct PrivateEntry {
        Symbol* name;
        Cell* previous;
        Ref<Cell> cell;
    };
    void popPrivates(std::size_t base);
    template <class T> friend class ClassBuilder;
    Class* newClass(std::string_view name, std::string_view parent, std::type_index type);

    std::deque<Symbol> symbolStore_;
    std::unordered_map<std::string, Symbol*> symbols_;
    std::deque<Function> functionStore_;
    std::map<std::string, Function*, std::less<>> standardFunctions_; // by upper-case name
    std::vector<std::unique_ptr<Class>> classStore_;
    std::vector<Class*> classOrder_;
    std::unordered_map<std::type_index, Class*> classesByType_;
    std::vector<Frame> frames_;
    std::vector<PrivateEntry> privates_;
    std::vector<Symbol*> publics_;
    Runtime* previous_ = nullptr;
    std::uintptr_t stackBase_ = 0;
    std::size_t collectAt_ = 100000;
    std::size_t keptAlive_ = 0; // the containers the last collection left alive
    std::size_t stackBudget_ = 0;
};

inline Runtime& runtime() {
    return Runtime::current();
}

// Evaluates body with no error block, so that an error breaks out of it at once instead of
// reaching the application's handler; false when one did, its error object in *caught. The
// block is put back on every way out.
template <class F> bool quietly(F&& body, Value* caught) {
    Runtime& rt = runtime();
    struct Restore {
        Runtime& rt;
        Value saved;
        ~Restore() { rt.errorBlock = saved; }
    } restore{rt, rt.errorBlock};
    rt.errorBlock = Value();
    return recover(std::forward<F>(body), caught);
}

// A call's frame is pushed and popped inline: script calls make one each.
inline CallScope::CallScope(Symbol* name, Args args, bool procedure) {
    Runtime& rt = runtime();
    rt.checkStack(name);
    std::size_t limit = rt.maxDepth + (rt.errorDepth > 0 ? 256 : 0);
    if (rt.frames_.size() >= limit) Runtime::tooDeep(name);
    rt.frames_.push_back(Frame{name, 0, args, rt.privates_.size(), procedure});
}

inline CallScope::~CallScope() {
    Runtime& rt = runtime();
    Frame& f = rt.frames_.back();
    if (f.procedure && rt.privates_.size() > f.privateBase) rt.popPrivates(f.privateBase);
    rt.frames_.pop_back();
}

inline Frame& CallScope::frame() {
    return runtime().frames_.back();
}

// Module state that lives as long as the runtime that made it (a cache of scripts, a store of
// named values): made on first use and freed when that runtime ends.
template <class T> T& runtimeState() {
    static T* state = nullptr;
    static Runtime* owner = nullptr;
    Runtime& rt = runtime();
    if (owner != &rt || !state) {
        T* made = new T();
        state = made;
        owner = &rt;
        rt.atEnd.push_back([made] {
            if (state == made) {
                state = nullptr;
                owner = nullptr;
            }
            delete made;
        });
    }
    return *state;
}

// Marks the functions registered while it lives as standard ones.
class StandardFunctions {
public:
    explicit StandardFunctions(Runtime& rt)
        : rt_(rt)
        , was_(rt.registeringStandard) {
        rt.registeringStandard = true;
    }
    ~StandardFunctions() { rt_.registeringStandard = was_; }
    StandardFunctions(const StandardFunctions&) = delete;
    StandardFunctions& operator=(const StandardFunctions&) = delete;

private:
    Runtime& rt_;
    bool was_;
};

// Registers the class "ERROR" (error.cpp).
void bindErrorClass(Runtime& runtime);

} // namespace xb

#include "platform/xbase/binding.h"
