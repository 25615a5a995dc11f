// Function calls and messages, with the call-site caches that spare a look-up per call.
#include "platform/xbase/compiler/nodes.h"
#include "platform/xbase/runtime.h"

#include <new>

namespace xb::compiler {

// The values live in the vector large_ when there are more than smallCount of them, otherwise in
// the raw storage small_, and data_ points at whichever is in use. Arguments are evaluated from
// left to right, and one left out of the call becomes a default Value.
ArgumentValues::ArgumentValues(const std::vector<Argument>& args, Env& env)
    : count_(args.size()) {
    if (count_ > smallCount) {
        large_.resize(count_);
        data_ = large_.data();
        for (std::size_t i = 0; i < count_; ++i) {
            const Argument& a = args[i];
            if (!a.node) continue;
            // A by-reference argument keeps its reference, so the callee can assign the caller's
            // variable. The others are dereferenced, so that what the callee gets is a plain
            // value.
            data_[i] = a.byReference ? a.node->reference(env) : a.node->eval(env).deref();
        }
        return;
    }
    data_ = reinterpret_cast<Value*>(small_);
    // Each value is made in place as it is evaluated; when an argument fails, the destructor
    // does not run, so the ones made before it are destroyed here.
    try {
        for (std::size_t i = 0; i < count_; ++i) {
            const Argument& a = args[i];
            if (!a.node)
                new (&data_[i]) Value();
            else if (a.byReference)
                new (&data_[i]) Value(a.node->reference(env));
            else
                new (&data_[i]) Value(a.node->eval(env).deref());
            // The count moves only after a value is complete: if the third argument throws, made_
            // is 2 and exactly two values are destroyed.
            made_ = i + 1;
        }
    } catch (...) {
        for (std::size_t i = made_; i-- > 0;)
            data_[i].~Value();
        throw;
    }
}

Value callFunction(Symbol* name, Function* function, Args args) {
    return runtime().call(name, function, args);
}

Value FunctionCall::eval(Env& env) {
    Function* f = name_->function;
    if (!f) {
        // An abbreviation (TRAN for TRANSFORM) is resolved once; a name with no function is
        // looked up again each time, since one may be defined later.
        if (!abbreviation_) abbreviation_ = runtime().resolveFunction(name_);
        f = abbreviation_;
    }
    // f may still be null here. The arguments are evaluated all the same, and runtime().call
    // receives the name with the null function.
    ArgumentValues values(args_, env);
    return callFunction(name_, f, values.args());
}

// A macro message is evaluated again on every call, so eval, assign and update each ask once and
// pass the symbol on.
Symbol* Send::messageOf(Env& env) {
    if (message_) return message_;
    Text name = static_cast<Macro&>(*macroMessage_).textOf(env).trimmed();
    return runtime().symbol(name.view());
}

Value Send::eval(Env& env) {
    Value receiver = receiver_->eval(env).deref();
    Symbol* message = messageOf(env);
    ArgumentValues values(args_, env);
    return read(receiver, message, values.args());
}

// The entry found for a class is reused until an object of another class arrives. The cache is
// keyed by class alone, so it serves only a fixed message_: with a macro, the same class could
// need another entry. A leading underscore, a receiver that is no object, or arguments given to a
// field leave the work to runtime().send.
Value Send::read(const Value& receiver, Symbol* message, Args args) {
    Object* obj = receiver.object();
    if (obj && message_ && message->name[0] != '_') {
        Class* c = obj->klass();
        if (c != readClass_) {
            readClass_ = c;
            readEntry_ = c ? c->find(message) : nullptr;
        }
        if (const Class::Entry* e = readEntry_) {
            // The method may drop the last other reference to its own object, so one is held until
            // it returns.
            Ref<Object> hold(obj);
            switch (e->kind) {
            case Class::Kind::Method: {
                CallScope scope(message, args);
                return c->method(*e)(*obj, args);
            }
            case Class::Kind::Field:
                if (args.empty()) return c->field(*e).slot(*obj);
                break;
            case Class::Kind::Added:
                if (args.empty()) return obj->get(message);
                break;
            }
        }
    }
    return runtime().send(receiver, message, args);
}

// Fields and added members are stored directly. For the rest, the value travels as the single
// argument of a message with an underscore in front, _Total for Total.
void Send::write(const Value& receiver, Symbol* member, const Value& v) {
    Object* obj = receiver.object();
    if (obj && message_) {
        Class* c = obj->klass();
        if (c != writeClass_) {
            writeClass_ = c;
            writeEntry_ = c ? c->find(member) : nullptr;
        }
        if (const Class::Entry* e = writeEntry_) {
            if (e->kind == Class::Kind::Field) {
                const FieldMember& f = c->field(*e);
                // Nil skips the check. The check runs before the slot is touched, so if it throws,
                // the old value stays.
                if (f.check && !v.isNil()) f.check(v, c->name() + ":" + member->name);
                Value& held = f.slot(*obj);
                if (f.assigned) {
                    // held refers to the slot itself, so the old value has to be copied before the
                    // store for the hook to see it.
                    const Value before = held;
                    held = v;
                    f.assigned(*obj, before);
                    return;
                }
                held = v;
                return;
            }
            if (e->kind == Class::Kind::Added) {
                obj->set(member, v);
                return;
            }
        }
    }
    Symbol* setter = setter_;
    if (!setter || !message_) setter = runtime().symbol("_" + member->name.str());
    // Only the setter of a fixed message is kept; a macro may name another member next time.
    if (message_) setter_ = setter;
    Value arg = v;
    runtime().send(receiver, setter, Args(&arg, 1));
}

void Send::assign(Env& env, const Value& v) {
    Value receiver = receiver_->eval(env).deref();
    write(receiver, messageOf(env), v);
}

Value Send::update(Env& env, Change& change) {
    Value receiver = receiver_->eval(env).deref();
    Symbol* member = messageOf(env);
    // Receiver and member are already settled, so in f():n += 1 the call f() happens once for both
    // the read and the write.
    Value next = change(read(receiver, member, Args()));
    write(receiver, member, next);
    return next;
}

Value MacroCall::eval(Env& env) {
    Text name = name_->textOf(env).trimmed();
    Runtime& rt = runtime();
    Symbol* s = rt.symbol(name.view());
    // The name is text known only at run time, so the function is resolved on every evaluation and
    // nothing is kept at the call site.
    Function* f = rt.resolveFunction(s);
    ArgumentValues values(args_, env);
    return callFunction(s, f, values.args());
}

} // namespace xb::compiler
