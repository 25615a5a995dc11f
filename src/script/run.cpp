// Running compiled scripts: calls of script functions, the statement loop, the error block of
// running functions and the error texts.
#include "core/upcalls.h"
#include "platform/host/path.h"
#include "platform/xbase/compiler/nodes.h"
#include "script/engine_state.h"
#include "script/script_nodes.h"
#include "script/settings.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace script {

using namespace xb::compiler;

namespace {

// The call trace keeps its last 64 KB: once it has grown 32 KB past that, it is cut to its last
// 64 KB.
constexpr std::size_t traceLimit = std::size_t{64} * 1024;
constexpr std::size_t traceSlack = std::size_t{32} * 1024;

// What the engine has not yet written to the settings object: the statement that runs now (with
// the program and function it runs in), whether the running names changed, and the pieces of the
// call trace since it was last written. Scripts and the system read these members far less often
// than statements run, so they are written when someone reaches one of them (xb::membersPending).
struct Pending {
    Ref<TScrLin> line;
    Text program, function;
    bool lineDirty = false;
    bool namesDirty = false;
    // The trace's pieces since it was written (texts the engine keeps: a function's entry, a
    // statement's exit), and the length that appending them one by one would have left it: the
    // trace as written is that many last bytes of its text and of these.
    std::vector<Text> trace;
    std::size_t traceLength = 0;
    Pending() { trace.reserve(tracePieces); }
    ~Pending() { xb::membersPending = false; }
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    // Once this many are kept, they are written.
    static constexpr std::size_t tracePieces = 65536;
};

// The members written for every statement most often hold the very value already (a recursive
// call runs the same statements): the copy and its count changes are skipped then.
inline void publish(Value& slot, const Value& v) {
    if (!slot.isSame(v)) slot = v;
}
inline void publishNumber(Value& slot, int n) {
    if (!slot.isInteger() || slot.integer() != n || slot.width() != 0 || slot.decimals() != 0)
        slot = Value(n);
}

bool isOn(const Value* v) {
    return v && v->isLogical() && v->logical();
}

Text withoutAmpersands(const Text& text) {
    std::string out;
    for (char c : text.view())
        if (c != '&') out += c;
    return Text(out);
}

[[noreturn]] void conditionError(const Value& got, const char* statement) {
    xb::ErrorInfo e;
    e.genCode = xb::EG_ARG;
    e.subCode = 1066;
    e.operation = statement;
    e.description = "Error de argumento: condición no lógica"_t;
    e.args.push_back(got);
    xb::fail(e);
}

// A text member that holds more than blanks (a trace file named, say); read in place.
bool namesSomething(const Value* v) {
    if (!v || !v->isText()) return false;
    for (char c : v->bytes())
        if (c != ' ') return true;
    return false;
}

bool condition(const TScrLin& line, Env& env, const char* statement) {
    Value c = line.expression ? line.expression->eval(env) : Value();
    const Value& d = c.deref();
    if (!d.isLogical()) conditionError(d, statement);
    return d.logical();
}

bool forTest(const TScrLin& forLine, Env& env, bool up) {
    Value v = forLine.forVariable->eval(env);
    Value limit = forLine.forLimit->eval(env);
    const Value& a = v.deref();
    const Value& b = limit.deref();
    if (a.isInteger() && b.isInteger()) return up ? a.integer() <= b.integer() : a.integer() >= b.integer();
    Value r = applyBinary(up ? BinaryOp::LessEqual : BinaryOp::GreaterEqual, a, b);
    return r.isLogical() && r.logical();
}

void publishPending();

// The members that each call and each statement write, found once and again only when another
// settings object is installed (a statement may install one).
struct PublishedSlots {
    unsigned generation = 0;
    Value* line = nullptr;
    Value* runLine = nullptr;
    Value* position = nullptr;
    Value* script = nullptr;
    Value* function = nullptr;
    Value* trace = nullptr;
    Value* fileToScr = nullptr;
    Pending* pending = nullptr; // the runtime's own
    // False without a settings object.
    bool ready() { return (line && generation == xb::settingsGeneration) || refresh(); }
    [[gnu::noinline]] bool refresh() {
        line = nullptr;
        // What was pending belonged to the settings object that went.
        xb::membersPending = false;
        if (!settings::present()) return false;
        xb::Runtime& rt = xb::runtime();
        for (const auto* member : {&settings::cScrLine, &settings::oRunLine, &settings::cVxXbaseLine,
                                   &settings::cScript, &settings::cScrFunc, &settings::cVxXbaseTraza})
            rt.symbol(member->name())->publishedOnDemand = true;
        xb::publishMembers = &publishPending;
        pending = &xb::runtimeState<Pending>();
        pending->line = Ref<TScrLin>();
        pending->lineDirty = pending->namesDirty = false;
        pending->trace.clear();
        line = &settings::cScrLine.storage();
        runLine = &settings::oRunLine.storage();
        position = &settings::cVxXbaseLine.storage();
        script = &settings::cScript.storage();
        function = &settings::cScrFunc.storage();
        trace = &settings::cVxXbaseTraza.storage();
        fileToScr = &settings::cFileToScr.storage();
        generation = xb::settingsGeneration;
        return true;
    }
} slots;

// The statement that starts running, as oVx:cScrLine, oRunLine and cVxXbaseLine show it once
// they are read. Needs slots.ready().
void deferLine(TScrLin& line, const Text& program, const Text& function) {
    Pending& p = *slots.pending;
    if (p.line.get() != &line) p.line = Ref<TScrLin>(&line);
    if (!p.program.sharesBufferWith(program)) p.program = program;
    if (!p.function.sharesBufferWith(function)) p.function = function;
    p.lineDirty = true;
    xb::membersPending = true;
}

// The running names changed (oVx:cScript, cScrFunc). Needs slots.ready().
void deferNames() {
    slots.pending->namesDirty = true;
    xb::membersPending = true;
}

// Only what the trace keeps is copied: the last pieces, and of its text what they leave room for.
void publishTrace(Pending& p) {
    const std::size_t length = p.traceLength;
    std::size_t first = p.trace.size();
    std::size_t fromPieces = 0;
    while (first > 0 && fromPieces < length)
        fromPieces += p.trace[--first].size();
    Value& slot = *slots.trace;
    const std::string_view held = slot.bytes();
    const std::size_t fromHeld = length - std::min(length, fromPieces);
    if (fromPieces <= length && fromHeld == held.size()) {
        for (std::size_t i = first; i < p.trace.size(); ++i)
            slot.appendText(p.trace[i].view());
    } else {
        std::string out;
        out.reserve(length);
        out += held.substr(held.size() - fromHeld);
        std::size_t skip = fromPieces - std::min(length, fromPieces);
        for (std::size_t i = first; i < p.trace.size(); ++i) {
            std::string_view piece = p.trace[i].view();
            const std::size_t cut = std::min(skip, piece.size());
            piece.remove_prefix(cut);
            skip -= cut;
            out += piece;
        }
        slot = Value(Text(out));
    }
    p.trace.clear();
}

// A piece of the call trace (oVx:cVxXbaseTraza), kept until the trace is read. Needs
// slots.ready(); callers test lLines first.
void deferTrace(const Text& piece) {
    Pending& p = *slots.pending;
    if (p.trace.size() == Pending::tracePieces) publishTrace(p);
    if (p.trace.empty()) p.traceLength = slots.trace->bytes().size();
    p.traceLength += piece.size();
    if (p.traceLength > traceLimit + traceSlack) p.traceLength = traceLimit;
    p.trace.push_back(piece);
    xb::membersPending = true;
}

// A name published again is written only when the member holds another text.
inline void publishText(Value& slot, const Text& t) {
    if (!slot.holdsSameText(t)) slot = Value(t);
}

// Writes what the engine kept back, when one of its members is reached.
void publishPending() {
    xb::membersPending = false;
    if (!slots.ready()) return;
    Pending& p = *slots.pending;
    if (p.namesDirty) {
        p.namesDirty = false;
        const EngineState& state = engine();
        publishText(*slots.script, state.script);
        publishText(*slots.function, state.function);
    }
    if (p.lineDirty && p.line) {
        p.lineDirty = false;
        TScrLin& line = *p.line;
        *slots.line = line.cLine.value();
        if (slots.runLine->object() != &line) *slots.runLine = Value(&line);
        *slots.position = line.positionValue(p.program, p.function);
    }
    if (!p.trace.empty()) publishTrace(p);
}

// Where a statement that evaluates nothing leads; 0 for every other statement.
int leadOn(const TScrLin& line, int pos) {
    switch (line.code) {
    case stEndDo:
    case stElse:
    case stExit:
    case stLoop:
        return line.jump;
    case stEndIf:
        return pos + 1;
    default:
        return 0;
    }
}

// oVx:lTracer, read in place: every statement asks.
bool tracerOn() {
    const Value* tracer = settings::lTracer.find();
    return tracer && tracer->isLogical() && tracer->logical();
}

// One traced statement: the frame's title shows where the script is, and the trace file (opened
// and closed for each statement) gets the same text, unless the program is one of
// oVx:cScrNoTracer. Either may be absent: the tracer with no trace file only titles the frame.
void traceStatement(const Value* file, const Text& program, const Text& function, const TScrLin& line) {
    Value quiet = settings::cScrNoTracer.value();
    if (quiet.isText() && !program.empty() &&
        quiet.text().upper().find(program.upper().view()) != std::string::npos)
        return;
    std::string text = (program + "/" + function + "/" + line.cLine()).str();
    text.resize(std::max<std::size_t>(text.size(), 80), ' ');
    if (tracerOn()) {
        Value frame = settings::oFrameVx.value();
        if (frame.isObject()) {
            Value title{Text(text)};
            xb::runtime().send(frame, "SetText", Args(&title, 1));
        }
    }
    if (!namesSomething(file)) return;
    std::FILE* out = std::fopen(host::resolve(file->text().trimmed().view()).c_str(), "ab");
    if (out) {
        std::fprintf(out, "%s\r\n", text.c_str());
        std::fclose(out);
    }
}

// True while statements are traced or stepped, when each must be published as it runs.
bool watched(TScript* script) {
    if (script && script->bRun.value().isBlock()) return true;
    if (tracerOn()) return true;
    return slots.ready() && namesSomething(slots.fileToScr);
}

} // namespace

Text statementKeyword(long long code) {
    static const char* const keywords[] = {
        "",          "",      "RETURN", "ELSEIF",         "IF",      "DO WHILE",    "END DO", "ELSE",
        "EXIT",      "LOOP",  "FOR",    "NEXT",           "DO CASE", "END CASE",    "ENDIF",  "CASE",
        "OTHERWISE", "LOCAL", "STATIC", "BEGIN SEQUENCE", "RECOVER", "END SEQUENCE"};
    if (code < 1 || code > 21) return Text();
    return Text(keywords[code]);
}

const Text& TScrLin::position(const Text& program, const Text& function) {
    if (!positionMade_ || !(positionProgram_ == program)) {
        position_ = program + ":" + function + "(" + cLine() + ")";
        positionProgram_ = program;
        positionMade_ = true;
    }
    return position_;
}

const Text& TScrLin::traceExit() {
    if (!traceExitMade_) {
        traceExit_ = cLine() + "))\r\n";
        traceExitMade_ = true;
    }
    return traceExit_;
}

// --- the error block of running script functions ---

Value errorBlockFor(const std::shared_ptr<TScript::Link>& link) {
    return Value(xb::Block::native(
        [link](Args args) -> Value {
            const Value& error = args[0];
            auto* e = dynamic_cast<xb::ErrorObject*>(error.object());
            if (!e) throw xb::Break(error);
            int gen = e->GenCode();
            xb::Runtime& rt = xb::runtime();
            if (gen == xb::EG_NOFUNC && link->script) {
                if (TScrFun* f = link->script->functionFor(rt.symbol(e->Operation().view()))) {
                    Ref<TScrFun> hold(f);
                    std::vector<Value> values;
                    if (e->Args().isArray()) values = e->Args().array().items();
                    return f->run(Args(values));
                }
            }
            if (gen == xb::EG_ZERODIV) return Value(0);
            if ((gen == xb::EG_OPEN && e->OsCode() == 32 && e->CanDefault()) ||
                (gen == xb::EG_APPENDLOCK && e->CanDefault())) {
                if (Symbol* neterr = rt.findSymbol("NETERR"); neterr && neterr->function) {
                    Value on(true);
                    rt.call(neterr, Args(&on, 1));
                }
                return Value(false);
            }
            throw xb::Break(error);
        },
        "{|oError| SCRERRORSYS(oError, oFunction)}"));
}

// --- nodes ---

Value ScriptCall::eval(Env& env) {
    if (xb::Function* f = name_->function) {
        ArgumentValues values(args_, env);
        return callFunction(name_, f, values.args());
    }
    if (TScript* s = link_->script) {
        if (generation_ != link_->generation || !cached_) {
            TScrFun* f = s->functionFor(name_);
            cached_ = f ? f->handle() : nullptr;
            generation_ = link_->generation;
        }
        if (cached_ && *cached_) {
            Ref<TScrFun> hold(*cached_);
            ArgumentValues values(args_, env);
            return hold->run(values.args());
        }
    }
    ArgumentValues values(args_, env);
    return callFunction(name_, xb::runtime().resolveFunction(name_), values.args());
}

Value PublicDeclaration::eval(Env& env) {
    xb::Runtime& rt = xb::runtime();
    for (auto& [name, initial] : names_) {
        xb::Cell* cell = rt.declarePublic(name);
        if (initial) cell->value = initial->eval(env).deref();
    }
    return Value();
}

// --- functions ---

struct TScrFun::Activation {
    struct Loop {
        Value step;
        bool up = true;
    };
    // The loops' states are made only for a function that has FOR loops (most calls have none),
    // in place for a few of them.
    explicit Activation(int forSlots) {
        if (forSlots > static_cast<int>(smallLoops)) {
            large.resize(static_cast<std::size_t>(forSlots));
            loops = large.data();
        } else if (forSlots > 0) {
            loops = reinterpret_cast<Loop*>(small);
            for (; madeLoops < forSlots; ++madeLoops)
                new (&loops[madeLoops]) Loop();
        }
    }
    ~Activation() {
        for (int i = madeLoops; i-- > 0;)
            loops[i].~Loop();
    }
    Activation(const Activation&) = delete;
    Activation& operator=(const Activation&) = delete;
    static constexpr std::size_t smallLoops = 4;
    Value result;
    std::size_t frame = 0;
    alignas(Loop) unsigned char small[smallLoops * sizeof(Loop)];
    int madeLoops = 0;
    std::vector<Loop> large;
    Loop* loops = nullptr;
    bool failed = false;
    Value lastError;
    bool testFailed = false;           // the statement just run was a test that took its false branch
    const Value* outerBlock = nullptr; // the error block in force before the call
};

void TScrFun::traverse(xb::Visitor& visitor) const {
    Object::traverse(visitor);
    for (const Ref<TScrLin>& l : lines_)
        visitor.visit(Value(l.get()));
    for (const auto* list : {&params_, &locals_, &statics_})
        for (const Variable& v : *list) {
            visitor.visit(Value(v.row));
            if (v.cell) visitor.visit(Value::reference(v.cell.get()));
        }
}

void TScrFun::clear() {
    Object::clear();
    lines_.clear();
    params_.clear();
    locals_.clear();
    statics_.clear();
}

const Text& TScrFun::remakeProgramName() {
    programFrom_ = script_ ? script_->cProgram() : Text();
    program_ = programFrom_;
    if (!program_.empty() && (program_[0] == ' ' || program_[program_.size() - 1] == ' '))
        program_ = program_.trimmed();
    return program_;
}

Value TScrFun::run(Args args, const Value& action) {
    xb::Runtime& rt = xb::runtime();
    Ref<TScrFun> hold(this);
    EngineState& state = engine();
    const bool published = slots.ready();

    Symbol* oScrFunName = oScrFun_ ? oScrFun_ : rt.symbol("OSCRFUN"); // found when compiled

    // What names the innermost running function, restored for the caller on every way out; the
    // published names are written only where they differ (a recursive call leaves them alone).
    struct Names {
        EngineState& state;
        Text script, function;
        TScript* running;
        TScrLin* line;
        Value previousBlock;
        Activation* activation;
        TScrFun& self;
        Value oScrFun;
        Symbol* oScrFunName;
        ~Names() {
            xb::Runtime& rt = xb::runtime();
            if (!rt.errorBlock.isSame(previousBlock)) rt.errorBlock = std::move(previousBlock);
            if (oScrFunName->publicCell) oScrFunName->publicCell->value = std::move(oScrFun);
            state.script = std::move(script);
            state.function = std::move(function);
            state.running = running;
            state.line = line;
            self.running_ = activation;
            if (slots.ready()) deferNames();
        }
    } names{state,
            std::move(state.script),
            std::move(state.function),
            state.running,
            state.line,
            rt.errorBlock,
            running_,
            *this,
            Value(),
            oScrFunName};

    // Parameters and locals live in cells that the function keeps for its next calls, one run of
    // them for each depth of recursion. A cell that something kept (a reference, a block) is left
    // to it when the call ends, after the call's scope let go, and a new one takes its place.
    struct Cells {
        std::vector<Ref<xb::Cell>>& pool;
        std::size_t& inUse;
        const std::size_t first;
        std::size_t count = 0;
        Ref<xb::Cell> take(Value&& v) {
            std::size_t at = first + count;
            if (at == pool.size()) pool.push_back(Ref<xb::Cell>());
            if (!pool[at]) pool[at] = xb::make<xb::Cell>();
            xb::Cell* cell = pool[at].get();
            cell->value = std::move(v);
            ++count;
            inUse = at + 1; // an initial value may call this function again: it takes the next ones
            return Ref<xb::Cell>(cell);
        }
        ~Cells() {
            for (std::size_t i = first; i < first + count; ++i) {
                if (pool[i]->refCount() == 1)
                    pool[i]->value = Value();
                else
                    pool[i] = Ref<xb::Cell>();
            }
            inUse = first;
        }
    } cells{cellPool_, cellsInUse_, cellsInUse_};

    xb::CallScope scope(symbol_, args, true);
    Activation act(forSlots_);
    act.frame = rt.frames().size() - 1;
    state.script = programName();
    state.function = functionName();
    if (script_) state.running = script_;
    if (published) deferNames();
    if (published && isOn(settings::lLines.find())) {
        if (traceEntryProgram_.empty() ||
            !(traceEntryProgram_.sharesBufferWith(state.script) || traceEntryProgram_ == state.script)) {
            traceEntry_ = state.script + ":" + state.function + "(";
            traceEntryProgram_ = state.script;
        }
        deferTrace(traceEntry_);
    }
    act.outerBlock = &names.previousBlock;
    if (!rt.errorBlock.isSame(errorBlock_)) rt.errorBlock = errorBlock_;

    // Initial values that fail are recorded like a failing statement and leave NIL.
    auto initial = [&](const NodeRef& node) -> Value {
        Value v;
        Value caught;
        if (!xb::recover(
                [&] {
                    Env env;
                    v = node->eval(env).deref();
                },
                &caught)) {
            if (!dynamic_cast<xb::ErrorObject*>(caught.object())) throw xb::Break(caught);
            if (script_) script_->recordError(caught, nullptr, this);
            act.failed = true;
            act.lastError = caught;
            return Value();
        }
        return v;
    };
    static const Value omitted;
    for (std::size_t i = 0; i < params_.size(); ++i) {
        const Variable& p = params_[i];
        const Value& passed = i < args.count() ? args.raw(i) : omitted;
        if (passed.isReference()) {
            rt.bindPrivate(p.name, Ref<xb::Cell>(passed.cell()));
            continue;
        }
        if (passed.isNil() && p.initial) {
            rt.bindPrivate(p.name, cells.take(initial(p.initial)));
            continue;
        }
        rt.bindPrivate(p.name, cells.take(Value(passed)));
    }
    for (const Variable& s : statics_)
        rt.bindPrivate(s.name, s.cell);
    for (const Variable& l : locals_)
        rt.bindPrivate(l.name, cells.take(l.initial ? initial(l.initial) : Value()));

    if (!names.oScrFunName->publicCell) rt.declarePublic(names.oScrFunName);
    if (names.oScrFunName->publicCell) {
        names.oScrFun = std::move(names.oScrFunName->publicCell->value);
        names.oScrFunName->publicCell->value = Value(this);
    }
    running_ = &act;

    Value result = action.isBlock() ? action.block()(Value(this)) : call();

    for (Variable& s : statics_)
        s.row[1] = s.cell->value;
    if (!xReturn.value().isSame(result)) xReturn = result; // call() most often left it so
    if (state.line && slots.ready() && isOn(settings::lLines.find())) deferTrace(state.line->traceExit());
    return result;
}

int TScrFun::recoverFrom(int position) const {
    const SequenceRange* best = nullptr;
    for (const SequenceRange& s : sequences_) {
        int bodyEnd = s.recover ? s.recover : s.end;
        if (position > s.begin && position < bodyEnd && (!best || s.begin > best->begin)) best = &s;
    }
    if (!best) return 0;
    return best->recover ? best->recover + 1 : best->end + 1;
}

Value TScrFun::call() {
    // Walking the statements needs the call that run() prepares (variables, frame, names).
    if (!running_) return run(Args());
    xb::Runtime& rt = xb::runtime();
    Activation& act = *running_;
    EngineState& state = engine();
    if (!xReturn.value().isNil()) xReturn = Value();
    publishNumber(nState.value(), 0);
    // Restored on the way out; run() has most often installed this function's block already.
    const bool ownBlock = rt.errorBlock.isSame(errorBlock_);
    const Value previousBlock = ownBlock ? Value() : rt.errorBlock;
    const Value& restoreBlock = ownBlock ? errorBlock_ : previousBlock;
    if (!rt.errorBlock.isSame(errorBlock_)) rt.errorBlock = errorBlock_;
    const int count = static_cast<int>(lines_.size());
    const Text program = state.script;
    const Text& function = functionName();
    int pos = 1;
    int from = 0;
    TScrLin* last = nullptr;
    while (pos >= 1 && pos <= count) {
        TScrLin& line = *lines_[static_cast<std::size_t>(pos - 1)];
        last = &line;
        // A statement that does nothing but lead on (ELSE, ENDIF, END DO ...) skips the
        // bookkeeping when nobody watches statements (no tracing, no step block) and another
        // statement follows, whose bookkeeping overwrites it before anything can read it.
        if (int next = leadOn(line, pos); next >= 1 && next <= count && !watched(script_)) {
            act.testFailed = false;
            nState = line.code;
            from = pos;
            pos = next;
            continue;
        }
        rt.collectIfDue();
        rt.frames()[act.frame].line = line.sourceLine;
        state.line = &line;
        if (slots.ready()) {
            deferLine(line, program, function);
            if (tracerOn() || namesSomething(slots.fileToScr))
                traceStatement(slots.fileToScr, program, function, line);
        }
        if (script_ && script_->bRun.value().isBlock()) {
            Value go = script_->bRun.value().block()(Value(&line), Value(line.sourceLine));
            if (go.isLogical() && !go.logical()) {
                act.result = Value();
                break;
            }
        }
        int next;
        try {
            next = execute(line, act, from);
        } catch (const xb::Break& b) {
            if (int target = recoverFrom(pos)) {
                next = target;
                const TScrLin& recover = *lines_[static_cast<std::size_t>(target - 2)];
                if (recover.code == stRecover && recover.recoverTarget) {
                    Env env;
                    recover.recoverTarget->assign(env, b.value());
                }
            } else if (dynamic_cast<xb::ErrorObject*>(b.value().object())) {
                act.testFailed = false;
                if (script_) script_->recordError(b.value(), &line, this);
                act.failed = true;
                act.lastError = b.value();
                act.result = Value();
                bool test =
                    line.code == stIf || line.code == stElseIf || line.code == stWhile || line.code == stFor;
                next = test && line.after ? line.after : pos + 1;
                if (script_ && script_->cError().upper().find("HANDLEEVENT") != std::string::npos) ++next;
            } else {
                rt.errorBlock = restoreBlock;
                throw;
            }
        }
        nState = line.code;
        from = pos;
        pos = next;
    }
    if (!rt.errorBlock.isSame(restoreBlock)) rt.errorBlock = restoreBlock;
    if (script_ && last) {
        publish(script_->cLine.value(), last->cLine.value());
        publishNumber(script_->nLine.value(), last->sourceLine);
    }
    // The last error reaches the handler that was in force before the call, not this function's
    // own block (which would only break out with it).
    if (act.failed && script_ && script_->lDefError() && act.outerBlock && act.outerBlock->isBlock())
        act.outerBlock->block()(act.lastError);
    xReturn = act.result;
    return act.result;
}

int TScrFun::runStatement(TScrLin& line) {
    Ref<TScrFun> hold(this);
    if (running_) return execute(line, *running_, line.order);
    Activation alone(forSlots_);
    return execute(line, alone, line.order);
}

int TScrFun::execute(TScrLin& line, Activation& act, int from) {
    Env env;
    const int here = line.order;
    const bool cameFromFailedTest = act.testFailed && from == line.testFrom;
    act.testFailed = false;
    switch (line.code) {
    case stExpression:
        if (line.expression) line.expression->eval(env);
        return here + 1;
    case stReturn:
        act.result = line.expression ? line.expression->eval(env).deref() : Value();
        return 0;
    case stElseIf:
        // Only its own structure's failed test leads into an ELSEIF or CASE; from a branch that
        // ended it goes after the structure.
        if (!cameFromFailedTest) return line.after;
        if (condition(line, env, "ELSEIF")) return here + 1;
        act.testFailed = true;
        return line.falseJump;
    case stIf:
        if (condition(line, env, "IF")) return here + 1;
        act.testFailed = true;
        return line.jump;
    case stWhile:
        return condition(line, env, "WHILE") ? here + 1 : line.jump;
    case stEndDo:
    case stElse:
    case stExit:
    case stLoop:
    case stRecover:
        return line.jump;
    case stFor: {
        Value start = line.forStart->eval(env).deref();
        line.forVariable->assign(env, start);
        Value step = line.forStep->eval(env).deref();
        Activation::Loop& loop = act.loops[line.forSlot];
        loop.up = step.isNumber() && step.number() > 0;
        loop.step = step;
        return forTest(line, env, loop.up) ? here + 1 : line.jump;
    }
    case stNext: {
        const TScrLin& head = *lines_[static_cast<std::size_t>(line.forLine - 1)];
        Activation::Loop& loop = act.loops[line.forSlot];
        Value step = head.forStep->eval(env).deref();
        if (Value* place = head.forVariable->place(env); place && place->isInteger() && step.isInteger()) {
            long long sum = 0;
            if (!__builtin_add_overflow(place->integer(), step.integer(), &sum))
                *place = Value(sum);
            else
                *place = applyBinary(BinaryOp::Add, *place, step);
        } else {
            head.forVariable->assign(env, applyBinary(BinaryOp::Add, head.forVariable->eval(env), step));
        }
        return forTest(head, env, loop.up) ? line.jump : here + 1;
    }
    default:
        return here + 1;
    }
}

Array TScrFun::getVars() {
    Array out;
    auto add = [&](const char* kind, const Array& row, Symbol* name) {
        Value current = name && name->variable ? name->variable->value : row[1];
        out.append(Value(Array{Value(kind), row[0], current}));
    };
    xb::Runtime& rt = xb::runtime();
    if (script_)
        for (const Value& r : script_->aPublics().items())
            add("Public", r.array(), rt.symbol(r.array()[0].bytes()));
    for (const Variable& v : params_)
        add("Param", v.row, running_ ? v.name : nullptr);
    for (const Variable& v : statics_)
        add("Static", v.row, v.name);
    for (const Variable& v : locals_)
        add("Local", v.row, running_ ? v.name : nullptr);
    return out;
}

// --- the script ---

Value TScript::Run(TScript& self, Args args) {
    Ref<TScript> hold(&self);
    Text name = args[0].isText() ? args[0].text() : Text();
    Args rest = args.from(1);
    if (rest.count() > 25) rest = Args(rest.begin(), 25);
    Array list;
    for (std::size_t i = 0; i < 25; ++i) {
        self.param(i) = i < rest.count() ? rest[i] : Value();
        if (i < rest.count()) list.append(rest[i]);
    }
    self.aParams = list;
    if (settings::isOn(settings::lTracer)) {
        Value frame = settings::oFrameVx.value();
        Value title(self.cProgram());
        if (frame.isObject()) xb::runtime().send(frame, "SetText", Args(&title, 1));
    }
    TScrFun* function = nullptr;
    if (name.trimmed().empty()) {
        Array rows = self.aFunctions();
        if (!rows.empty() && rows[0].isArray() && rows[0].array().size() >= 2)
            function = dynamic_cast<TScrFun*>(rows[0].array()[1].object());
    } else {
        function = self.GetFunction(name);
    }
    if (!function) {
        Text caller = engine().script;
        self.cError = "Función : "_t + name + " no encontrada " + "\r\n" + "Cant" +
                      Text(std::to_string(self.aFunctions().size())) + "\r\n" +
                      (caller.empty() ? Text() : "Llamado :" + caller) + "\r\n" +
                      "Programa: " + self.cProgram() + callStackText();
        return Value();
    }
    if (self.runDepth == 0) self.cError = Text();
    struct Depth {
        TScript& s;
        explicit Depth(TScript& script)
            : s(script) {
            ++s.runDepth;
        }
        ~Depth() {
            s.EndPublics(false);
            --s.runDepth;
        }
    } depth(self);
    self.IniPublics();
    Ref<TScrFun> f(function);
    return f->run(rest);
}

namespace {

Text secondsText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Text(std::to_string(local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec));
}

} // namespace

Text formatError(const Value& error, TScript* script) {
    Text out;
    if (script) out += "Programa " + script->cProgram() + "\r\n";
    EngineState& state = engine();
    Text where = state.line ? state.line->position(state.script, state.function) : Text();
    Text statement = state.line ? state.line->cLine() : Text();
    auto* e = dynamic_cast<xb::ErrorObject*>(error.object());
    if (!e) {
        out += where + "\r\n" + statement + "\r\n sin Argumentos" + callStackText();
        writeTempFile("TEMP\\ERRORSYS.TXT", out.view());
        return out;
    }
    if (e->OsCode() != 0)
        out += "(DOS Error " + Text(std::to_string(e->OsCode())) + ") ";
    else
        out += e->Severity() > 1 ? "Error " : "Atention ";
    out += e->SubSystem().empty() ? Text("???") : e->SubSystem();
    out += e->SubCode() != 0 ? "/" + Text(std::to_string(e->SubCode())) : Text("/???");
    out += "  " + e->Description();
    if (!e->FileName().empty())
        out += ": " + e->FileName();
    else if (!e->Operation().empty())
        out += ": " + e->Operation();
    out += "\r\n" + where + "\r\n" + statement;
    writeTempFile("TEMP\\FILE_ERR_" + secondsText().str() + ".err", (out + "\r\n" + callStackText()).view());
    return out;
}

void TScript::recordError(const Value& error, TScrLin* line, TScrFun* function) {
    EngineState& state = engine();
    Text position = cLine() + "VxXbase: " + state.script + "\r\n" + " Función: "_t + state.function +
                    " Línea: "_t + (line ? line->cLine() : Text()) + callStackText();
    Text formatted = formatError(error, this);
    if (line) {
        cLine = line->cLine();
        nLine = line->sourceLine;
    }
    oError = error;
    Text where = line ? line->position(state.script, function ? function->cName() : Text()) : Text();
    cError = formatted + "\r\n" + position + "\r\n" + (line ? line->cLine() : Text()) + "\r\n" + where;
}

Text TScript::GetError() {
    if (cError().empty()) return Text();
    return withoutAmpersands(cError()) + " on line: " + Text(std::to_string(nLine())) + ":" + "\r\n\r\n" +
           cLine();
}

bool TScript::MsgError() {
    if (cError().empty() || lNoError()) return false;
    Text message = withoutAmpersands(cError());
    if (nLine() > 0) message += " linea: " + Text(std::to_string(nLine())) + ":" + "\r\n" + cLine();
    bool show = true;
    if (settings::present()) {
        Value flag = settings::lScrError.value();
        if (flag.isNil())
            settings::lScrError.setValue(Value(true));
        else
            show = flag.isLogical() && flag.logical();
        settings::cScrError.setValue(Value(message));
    }
    if (!show) return true;
    Text name = cProgram().trimmed();
    Text file = name.empty() ? Text("VXXBASE.ERR") : "TEMP\\" + name + ".ERR";
    Text text = message + "\r\n";
    for (const Value& r : aFunctions().items())
        if (r.isArray() && !r.array().empty()) text += r.array()[0].text() + "\r\n";
    text += "VER " + file + callStackText();
    Text title = "VxxBase Error [" + name + "]";
    // The kit's stop box; without a display it goes to standard error.
    core::upcall::messageBox("MSGSTOP", text, title);
    if (name.empty())
        host::replaceFile(file.view(), cText().view());
    else
        writeTempFile(("TEMP\\" + name + ".ERR").view(), cText().view());
    return true;
}

} // namespace script
