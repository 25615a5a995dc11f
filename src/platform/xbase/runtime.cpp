/*
 * Keeps the names, functions, classes and memory variables of running scripts, and carries out
 * their calls and messages. A name is interned as one Symbol whose variable pointer is the cell
 * visible now, so reading a variable needs no search. Cells hidden by a private are remembered in
 * the private stack, which popPrivates unwinds when a procedure frame goes. Function calls and
 * messages to objects push a CallScope, and its frame records where its privates begin. An
 * undefined function, variable or message becomes an ErrorInfo whose handling may supply the value
 * of the failed operation.
 */
#include "platform/xbase/runtime.h"

#include "platform/host/environment.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <stdexcept>

namespace xb {

namespace {
// symbol, findSymbol and addFunction must all build their keys here: two foldings that differed
// would make one name two entries.
std::string upperKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        c = upperChar(c);
    return key;
}
} // namespace

namespace {

// Memory that could not be had is a script error of the operation that asked for it; what it had
// built so far was released on the way here.
[[noreturn]] void outOfMemory(const Symbol* operation) {
    ErrorInfo e;
    e.genCode = EG_MEM;
    e.subCode = 1001;
    e.operation = operation ? operation->name : Text();
    e.severity = ES_ERROR;
    fail(e);
}

// The messages that values other than objects answer: a block evaluates, and every value tells
// its class name.
bool plainValueMessage(const Value& target, Symbol* message, Args args, Value& answer) {
    const Text& name = message->name;
    // Symbol names are stored in upper case, so comparing with an upper-case literal is
    // case-blind.
    if (target.isBlock() && name == "EVAL") {
        answer = target.block()(args);
        return true;
    }
    if (name == "CLASSNAME") {
        // Indexed by the number of the value's type, so the order must follow that enumeration;
        // two types answer NUMERIC. A type past the end of the table answers UNKNOWN.
        static constexpr const char* names[] = {"NIL",   "LOGICAL",   "NUMERIC",   "NUMERIC",
                                                "DATE",  "CHARACTER", "ARRAY",     "HASH",
                                                "BLOCK", "OBJECT",    "REFERENCE", "POINTER"};
        auto index = static_cast<std::size_t>(target.type());
        answer = Text(index < std::size(names) ? names[index] : "UNKNOWN");
        return true;
    }
    (void)args;
    return false;
}

} // namespace

// Remembers the runtime that was current, which the destructor puts back; nested runtimes must
// therefore end in the reverse order of their creation.
Runtime::Runtime()
    : previous_(current_) {
    current_ = this;
    // The stack in use when the runtime starts is the base for measuring how deep scripts go; the
    // margin leaves room for the native work between two checks (more under the sanitizers, whose
    // frames are larger).
#if defined(__SANITIZE_ADDRESS__)
    constexpr std::size_t margin = std::size_t{3} << 20;
#else
    constexpr std::size_t margin = std::size_t{1} << 20;
#endif
    stackBase_ = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    std::size_t limit = host::stackLimit();
    // With a margin of 1 MiB, a stack of 8 MiB gives a budget of 7 MiB. A stack of 2 MiB or less
    // gives half of itself, so the subtraction can neither underflow nor leave almost nothing.
    stackBudget_ = limit > 2 * margin ? limit - margin : limit / 2;
    frames_.reserve(256);
    Frame top;
    top.name = symbol("MAIN");
    top.procedure = true;
    // The bottom frame is a procedure level, so procedureLevel finds an owner even for variables
    // made outside every script function.
    frames_.push_back(top);
    bindErrorClass(*this);
}

// The order matters: the atEnd callbacks run first, newest first, while the variables and symbols
// still exist. current_ is put back last, so what is released before it still finds this runtime
// as the current one.
Runtime::~Runtime() {
    for (auto it = atEnd.rbegin(); it != atEnd.rend(); ++it)
        (*it)();
    atEnd.clear();
    // The settings object belongs to this runtime's scripts.
    if (current_ == this) setSettingsObject(Ref<Object>());
    popPrivates(0);
    errorBlock = Value();
    exitProcedures.clear();
    // Must follow popPrivates, which would make a public cell visible again. The raw variable
    // pointer is cleared together with the reference that kept its cell alive.
    for (Symbol& s : symbolStore_) {
        s.variable = nullptr;
        s.publicCell = Ref<Cell>();
    }
    // Runs once the variables, the error block and the exit procedures have let go, so that cycles
    // held only by them are now unreachable.
    Collector::collect();
    current_ = previous_;
}

Symbol* Runtime::symbol(std::string_view name) {
    std::string key = upperKey(name);
    if (auto it = symbols_.find(key); it != symbols_.end()) return it->second;
    // The store is a deque because appending to it never moves earlier elements: the Symbol
    // pointers handed out stay valid as long as the runtime.
    Symbol& s = symbolStore_.emplace_back(Text(key));
    symbols_.emplace(std::move(key), &s);
    return &s;
}

Symbol* Runtime::findSymbol(std::string_view name) const {
    auto it = symbols_.find(upperKey(name));
    return it == symbols_.end() ? nullptr : it->second;
}

// Registering a name again redirects its symbol, but the earlier Function stays in the store, so a
// call site that cached its pointer can still use it. A function that is not standard also takes
// the name out of the abbreviation table, so that no short form reaches the one it replaced.
void Runtime::addFunction(std::string_view name, std::function<Value(Args)> call, bool standard) {
    Symbol* s = symbol(name);
    Function& f = functionStore_.emplace_back();
    f.name = s->name;
    f.call = std::move(call);
    f.standard = standard;
    s->function = &f;
    std::string key = upperKey(name);
    if (standard)
        standardFunctions_[key] = &f;
    else
        standardFunctions_.erase(key);
}

std::vector<Symbol*> Runtime::functionNames() const {
    std::vector<Symbol*> names;
    for (const auto& [key, s] : symbols_)
        if (s->function) names.push_back(s);
    std::sort(names.begin(), names.end(), [](const Symbol* a, const Symbol* b) { return a->name < b->name; });
    return names;
}

Function* Runtime::resolveFunction(Symbol* name) {
    if (name->function) return name->function;
    const Text& n = name->name;
    if (n.size() < 4) return nullptr;
    // A standard function may be called by an abbreviation of four letters or more, when only
    // one standard function begins so.
    std::string_view prefix = n.view();
    // An exact name was answered above, so the search starts just after the prefix. The map is
    // ordered, which puts names with a common beginning side by side, and two neighbours decide:
    // if REPLICATE is the only standard name beginning with REPL, that prefix finds it; with
    // REPLACE registered too, the answer is nullptr.
    auto it = standardFunctions_.upper_bound(prefix);
    if (it == standardFunctions_.end() || !std::string_view(it->first).starts_with(prefix)) return nullptr;
    Function* found = it->second;
    ++it;
    if (it != standardFunctions_.end() && std::string_view(it->first).starts_with(prefix))
        return nullptr; // ambiguous
    return found;
}

Value Runtime::call(Symbol* name, Args args) {
    return call(name, resolveFunction(name), args);
}

Value Runtime::call(Symbol* name, Function* f, Args args) {
    if (!f) {
        ErrorInfo e;
        e.genCode = EG_NOFUNC;
        e.subCode = 1001;
        e.operation = name->name;
        e.args.assign(args.begin(), args.end());
        e.canSubstitute = true;
        return substitute(std::move(e));
    }
    CallScope scope(name, args);
    // The handlers sit inside the scope, so the call's frame is still on the stack when the memory
    // error is raised, and the error report can show it.
    try {
        return f->call(args);
    } catch (const std::bad_alloc&) {
        outOfMemory(name);
    } catch (const std::length_error&) {
        outOfMemory(name);
    }
}

Class* Runtime::newClass(std::string_view name, std::string_view parent, std::type_index type) {
    // A parent name that is not found gives a class without a base, so parents must be defined
    // first.
    Class* base = parent.empty() ? nullptr : findClass(parent);
    auto& c = classStore_.emplace_back(std::make_unique<Class>(symbol(name), base));
    classOrder_.push_back(c.get());
    classesByType_[type] = c.get();
    Class* made = c.get();
    // The class function: NAME() gives a new object.
    addFunction(
        name,
        [made](Args) -> Value {
            // create is looked at when the class function is called, not when it is registered, so
            // it may be set after newClass returns; until then the function gives an empty value.
            if (!made->create) return Value();
            return Value(made->create().get());
        },
        false);
    return made;
}

Class* Runtime::findClass(std::string_view name) const {
    for (Class* c : classOrder_)
        if (sameName(c->name().view(), name)) return c;
    return nullptr;
}

Class* Runtime::classOf(std::type_index type) const {
    auto it = classesByType_.find(type);
    return it == classesByType_.end() ? nullptr : it->second;
}

namespace {

Value objectBuiltin(Object& self, Symbol* message, Args args, bool& handled) {
    handled = true;
    const Text& m = message->name;
    if (m == "CLASSNAME") return Value(self.className());
    if (m == "NEW") return Value(&self);
    if (m == "ISKINDOF") {
        Class* c = self.klass();
        return Value(c && args[0].isText() && c->isKindOf(args[0].bytes()));
    }
    // The low 31 bits of the class's address: never negative, and the same number for all objects
    // of one class.
    if (m == "CLASSH")
        return Value(static_cast<long long>(reinterpret_cast<std::uintptr_t>(self.klass()) & 0x7fffffff));
    handled = false;
    return Value();
}

} // namespace

// The order of lookup decides who answers: an assignment to an existing member, then the class's
// method or member, then the built-in messages, then the class's handler, and last the
// unknown-message error. A class can thus override CLASSNAME, while its handler never sees it.
Value Runtime::send(const Value& receiver, Symbol* message, Args args) {
    const Value& target = receiver.deref();
    Object* obj = target.object();
    if (!obj) {
        Value answer;
        if (plainValueMessage(target, message, args, answer)) return answer;
        ErrorInfo e;
        e.genCode = EG_NOMETHOD;
        e.subCode = 1004;
        e.operation = message->name;
        e.args.push_back(target);
        e.args.insert(e.args.end(), args.begin(), args.end());
        e.canSubstitute = true;
        return substitute(std::move(e));
    }
    Ref<Object> hold(obj); // the message may drop the last other reference
    Class* c = obj->klass();
    const Text& name = message->name;
    CallScope scope(message, args);

    // A lone underscore is an ordinary name. For "_TOP" with the argument 5, the object's member
    // TOP is set to 5, and 5 is also the answer.
    const bool assignment = name.size() > 1 && name[0] == '_';
    if (assignment) {
        Symbol* member = symbol(name.view().substr(1));
        if (obj->has(member)) {
            obj->set(member, args[0]);
            return args[0];
        }
    }
    // An assignment to a name that is no member reaches the class's "_name" method, if it has one.
    if (const Class::Entry* e = c ? c->find(message) : nullptr;
        e && (!assignment || e->kind == Class::Kind::Method)) {
        if (e->kind == Class::Kind::Method) {
            try {
                return c->method(*e)(*obj, args);
            } catch (const std::bad_alloc&) {
                outOfMemory(message);
            } catch (const std::length_error&) {
                outOfMemory(message);
            }
        }
        // The entry is a member here: an argument assigns it, none reads it.
        if (args.count() >= 1) {
            obj->set(message, args[0]);
            return args[0];
        }
        return *obj->slot(message);
    }
    // The messages every object answers; NEW only when neither the class nor its handler has one.
    bool handled = false;
    if (name != "NEW") {
        Value builtin = objectBuiltin(*obj, message, args, handled);
        if (handled) return builtin;
    }
    if (const Otherwise* handler = c ? c->otherwise() : nullptr) return (*handler)(*obj, message, args);
    if (name == "NEW") return Value(obj);

    std::vector<Value> withTarget{target};
    withTarget.insert(withTarget.end(), args.begin(), args.end());
    return unknownMessage(c ? c->name() : Text("OBJECT"), name, Args(withTarget));
}

// --- memory variables ---

std::size_t Runtime::procedureLevel() const {
    // Frames of native functions and blocks are passed over. The index counts from the bottom of
    // the stack, whereas frameAt counts from the top.
    for (std::size_t i = frames_.size(); i-- > 0;)
        if (frames_[i].procedure) return i;
    return 0;
}

// The entry keeps the cell that the name showed before. If X shows cell A and a new private gives
// it B, the entry holds A as previous, and popping it shows A again. The new cell stays until the
// procedure level returns, even when a native function made it.
Cell* Runtime::declarePrivate(Symbol* name, Value initial) {
    Ref<Cell> cell = make<Cell>(std::move(initial));
    privates_.push_back(PrivateEntry{name, name->variable, cell});
    name->variable = cell.get();
    return cell.get();
}

Cell* Runtime::bindPrivate(Symbol* name, Ref<Cell> cell) {
    // Taken before the reference is moved into the entry, which leaves cell empty.
    Cell* raw = cell.get();
    privates_.push_back(PrivateEntry{name, name->variable, std::move(cell)});
    name->variable = raw;
    return raw;
}

Cell* Runtime::declarePublic(Symbol* name) {
    // A visible private counts too: it is returned unchanged and no public is made.
    if (name->variable) return name->variable;
    name->publicCell = make<Cell>(Value(false));
    name->variable = name->publicCell.get();
    publics_.push_back(name);
    return name->variable;
}

void Runtime::assign(Symbol* name, const Value& value) {
    if (name->variable) {
        name->variable->value = value;
        return;
    }
    // A private of the current procedure level: it must outlive the native levels above it, so it
    // is placed in the private stack at that level's position.
    std::size_t level = procedureLevel();
    // Example: the procedure is frame 2, a native frame 3 above it has privateBase 5, and there
    // are 6 privates. The new entry goes in at position 5, and the base of frame 3 becomes 6, so
    // each frame's range still covers the same entries as before.
    std::size_t base = level + 1 < frames_.size() ? frames_[level + 1].privateBase : privates_.size();
    Ref<Cell> cell = make<Cell>(value);
    privates_.insert(privates_.begin() + static_cast<std::ptrdiff_t>(base),
                     PrivateEntry{name, nullptr, cell});
    for (std::size_t i = level + 1; i < frames_.size(); ++i)
        ++frames_[i].privateBase;
    name->variable = cell.get();
}

Value Runtime::read(Symbol* name) {
    if (name->variable) return name->variable->value;
    ErrorInfo e;
    e.genCode = EG_NOVAR;
    e.subCode = 1003;
    e.operation = name->name;
    e.canRetry = true;
    e.canSubstitute = true;
    // One error object for every attempt, so that its Tries count grows and ends a handler that
    // retries for ever.
    Ref<ErrorObject> error = ErrorObject::from(e);
    // .T. tries again, .F. gives an empty value, and any other answer stands in for the variable.
    // A variable that the handler created wins over whatever it answered.
    for (;;) {
        Value answer = launchError(error);
        if (name->variable) return name->variable->value; // the handler made it: retry succeeds
        if (answer.isLogical() && answer.logical()) continue;
        if (answer.isLogical() && !answer.logical()) return Value();
        return answer;
    }
}

std::vector<Symbol*> Runtime::privateNames() const {
    std::vector<Symbol*> names;
    // Only the entry whose cell the name shows now is visible; older ones of that name are hidden.
    // The search in names guards against one cell bound twice to the same name, which would pass
    // the first test twice.
    for (auto it = privates_.rbegin(); it != privates_.rend(); ++it)
        if (it->name->variable == it->cell.get() &&
            std::find(names.begin(), names.end(), it->name) == names.end())
            names.push_back(it->name);
    return names;
}

std::vector<Symbol*> Runtime::publicNames() const {
    return publics_;
}

std::vector<std::pair<Symbol*, Value>> Runtime::privatesOfFrame(std::size_t level) const {
    std::vector<std::pair<Symbol*, Value>> found;
    if (level >= frames_.size()) return found;
    std::size_t index = frames_.size() - 1 - level;
    std::size_t first = frames_[index].privateBase;
    // A frame's privates end where those of the next inner frame begin, or at the top of the stack
    // for the innermost. Hidden variables are included, unlike in privateNames.
    std::size_t last = index + 1 < frames_.size() ? frames_[index + 1].privateBase : privates_.size();
    for (std::size_t i = first; i < last && i < privates_.size(); ++i)
        found.emplace_back(privates_[i].name, privates_[i].cell->value);
    return found;
}

std::vector<Symbol*> Runtime::procedurePrivateNames() const {
    std::size_t base = frames_.empty() ? 0 : frames_[procedureLevel()].privateBase;
    std::vector<Symbol*> names;
    for (std::size_t i = base; i < privates_.size(); ++i)
        if (privates_[i].name->variable == privates_[i].cell.get()) names.push_back(privates_[i].name);
    return names;
}

void Runtime::releaseVariable(Symbol* name) {
    // Only the value goes: the cell stays bound, so the name still counts as a variable.
    if (name->variable) name->variable->value = Value();
}

void Runtime::forgetPublic(Symbol* name) {
    if (!name->publicCell) return;
    Cell* cell = name->publicCell.get();
    // True when a private hides the public cell, or when an entry would restore it. Such an entry
    // holds a raw pointer, so freeing the cell would leave it dangling; the cell is emptied
    // instead.
    bool uncovered = name->variable != cell;
    for (const PrivateEntry& entry : privates_)
        uncovered = uncovered || entry.previous == cell;
    if (uncovered) {
        cell->value = Value();
        return;
    }
    name->variable = nullptr;
    name->publicCell = Ref<Cell>();
    publics_.erase(std::remove(publics_.begin(), publics_.end(), name), publics_.end());
}

void Runtime::popPrivates(std::size_t base) {
    while (privates_.size() > base) {
        // Moved out so that the cell stays alive until the end of this turn, when neither its name
        // nor another entry of that name points to it any more.
        PrivateEntry entry = std::move(privates_.back());
        privates_.pop_back();
        if (entry.name->variable == entry.cell.get())
            entry.name->variable = entry.previous;
        else {
            // An inner entry of the same name was released out of order: relink the chain.
            for (auto& other : privates_)
                if (other.name == entry.name && other.previous == entry.cell.get())
                    other.previous = entry.previous;
        }
        if (!entry.name->variable && entry.name->publicCell)
            entry.name->variable = entry.name->publicCell.get();
    }
}

const Frame* Runtime::frameAt(std::size_t level) const {
    if (level >= frames_.size()) return nullptr;
    return &frames_[frames_.size() - 1 - level];
}

// --- call scopes ---

void Runtime::stackExhausted(const Symbol* operation) {
    ErrorInfo e;
    e.genCode = EG_LIMIT;
    e.subCode = 1100;
    e.operation = operation ? operation->name : Text();
    e.description = "Recursión excesiva"_t;
    // The error block itself needs stack: it is not called this deep.
    throw Break(Value(ErrorObject::from(e)));
}

// The limit here is the number of frames, not native stack, so the error takes the normal way
// through fail. While an error is being handled, CallScope allows 256 frames more, 1756 instead of
// the default 1500, which lets the handler make calls of its own.
void Runtime::tooDeep(const Symbol* operation) {
    ErrorInfo e;
    e.genCode = EG_LIMIT;
    e.subCode = 1100;
    e.operation = operation ? operation->name : Text();
    e.description = "Recursión excesiva"_t;
    fail(e);
}

void Runtime::collectNow() {
    Collector::collect();
    keptAlive_ = Collector::trackedCount();
    // 80,000 containers left alive put the next collection at 160,000; 30,000 would give 60,000,
    // so the floor of 100,000 applies.
    collectAt_ = std::max<std::size_t>(keptAlive_ * 2, 100000);
}

void Runtime::runExitProcedures() {
    std::vector<Value> procedures;
    // The list is emptied before anything runs: a block registered by an exit procedure goes into
    // the new list, and cannot disturb this loop or be run by it.
    procedures.swap(exitProcedures);
    for (auto it = procedures.rbegin(); it != procedures.rend(); ++it) {
        // A Break ends only the procedure that threw it; the remaining ones still run.
        try {
            if (it->isBlock()) it->block()();
        } catch (const Break&) {
        } catch (const Quit& quit) {
            // QUIT inside an exit procedure ends the program at once, with its code.
            exitCode = quit.exitCode();
            return;
        }
    }
}

Value Block::operator()(Args args) const {
    // The block may drop its own last reference while it runs, for example by assigning to the
    // variable that holds it; this one keeps its data alive until the call returns.
    Ref<BlockData> hold = data_;
    return hold->call(args);
}

} // namespace xb
