// Operators, assignments, literals of arrays and hashes, and indexing.
#include "platform/xbase/array.h"
#include "platform/xbase/compiler/nodes.h"
#include "platform/xbase/hash.h"
#include "platform/xbase/operators.h"
#include "platform/xbase/runtime.h"

namespace xb::compiler {

namespace {

// Reports the operands in an error that allows a substitute, and returns what substitute gives, so
// the expression goes on with that value as the operator's result.
Value operandError(const char* operation, int subCode, std::vector<Value> args) {
    ErrorInfo e;
    e.genCode = EG_ARG;
    e.subCode = subCode;
    e.operation = operation;
    e.args = std::move(args);
    e.canSubstitute = true;
    return substitute(std::move(e));
}

// The pairs "=" compares without an error.
bool comparable(const Value& a, const Value& b) {
    // Nil may be compared with anything, and numbers with each other. Otherwise the types must
    // match and be text, date, logical or pointer, so two arrays already fail here.
    if (a.isNil() || b.isNil()) return true;
    if (a.isNumber() && b.isNumber()) return true;
    if (a.type() != b.type()) return false;
    return a.isText() || a.isDate() || a.isLogical() || a.isPointer();
}

// A substitute that is not logical counts as false, so the comparison still yields a logical.
bool answer(const Value& v) {
    return v.isLogical() && v.logical();
}

} // namespace

// Operands are dereferenced here, so callers may pass references. Binary and both branches of
// CompoundAssignment end up here, which keeps x += y in step with x + y.
Value applyBinary(BinaryOp op, const Value& x, const Value& y) {
    const Value& a = x.deref();
    const Value& b = y.deref();
    switch (op) {
    case BinaryOp::Add:
        return add(a, b);
    case BinaryOp::Subtract:
        return subtract(a, b);
    case BinaryOp::Multiply:
        return multiply(a, b);
    case BinaryOp::Divide:
        return divide(a, b);
    case BinaryOp::Modulo:
        return modulo(a, b);
    case BinaryOp::Power:
        return power(a, b);
    case BinaryOp::Equal:
        return equal(a, b);
    case BinaryOp::ExactEqual:
        return exactEqual(a, b);
    case BinaryOp::NotEqual:
        // The operands are checked first so that the error names "<>" as the failing operator.
        if (!comparable(a, b)) return answer(operandError("<>", 1072, {a, b}));
        return !equal(a, b);
    case BinaryOp::Less:
        return compare(a, b, "<") < 0;
    case BinaryOp::LessEqual:
        return compare(a, b, "<=") <= 0;
    case BinaryOp::Greater:
        return compare(a, b, ">") > 0;
    case BinaryOp::GreaterEqual:
        return compare(a, b, ">=") >= 0;
    case BinaryOp::Contains:
        return contains(a, b);
    }
    return Value();
}

Value Binary::eval(Env& env) {
    Value a = left_->eval(env);
    Value b = right_->eval(env);
    // Whole numbers take a short way through the common operators, with the results that
    // applyBinary gives (comparisons as numbers, overflow and the odd divisors left to it).
    if (a.isInteger() && b.isInteger()) {
        const long long x = a.integer(), y = b.integer();
        // Comparisons use doubles, so whole numbers beyond 2^53 can compare equal though they
        // differ: 9007199254740993 becomes 9007199254740992. Comparing x and y directly would give
        // other answers than the general path.
        const double dx = static_cast<double>(x), dy = static_cast<double>(y);
        long long r = 0;
        switch (op_) {
        case BinaryOp::Add:
            // The builtin returns true on overflow; r is then dropped and applyBinary works out
            // the result from the operands.
            if (!__builtin_add_overflow(x, y, &r)) return Value(r);
            break;
        case BinaryOp::Subtract:
            if (!__builtin_sub_overflow(x, y, &r)) return Value(r);
            break;
        case BinaryOp::Multiply:
            if (!__builtin_mul_overflow(x, y, &r)) return Value(r);
            break;
        case BinaryOp::Modulo:
            // Zero has no remainder, and the smallest long long % -1 overflows in C++, so both
            // divisors are left out. The remainder takes the sign of the left operand: -7 % 3 is
            // -1.
            if (y != 0 && y != -1) return Value(x % y);
            break;
        case BinaryOp::Equal:
        case BinaryOp::ExactEqual:
            return Value(dx == dy);
        case BinaryOp::NotEqual:
            return Value(dx != dy);
        case BinaryOp::Less:
            return Value(dx < dy);
        case BinaryOp::LessEqual:
            return Value(dx <= dy);
        case BinaryOp::Greater:
            return Value(dx > dy);
        case BinaryOp::GreaterEqual:
            return Value(dx >= dy);
        default:
            break;
        }
    }
    return applyBinary(op_, a, b);
}

Value Unary::eval(Env& env) {
    Value v = operand_->eval(env);
    const Value& a = v.deref();
    switch (op_) {
    case UnaryOp::Negate:
        return negate(a);
    case UnaryOp::Plus:
        // A plus sign changes nothing, but it still insists on a number.
        if (a.isNumber()) return a;
        return operandError("+", 1080, {a});
    case UnaryOp::Not:
        return !truth(a, ".NOT.");
    }
    return Value();
}

Value Logical::eval(Env& env) {
    const char* name = and_ ? ".AND." : ".OR.";
    bool left = truth(left_->eval(env), name);
    // The right side is evaluated only when the left has not decided: after a false left of .AND.
    // its side effects do not happen and its type is not checked.
    if (and_ ? !left : left) return left;
    return truth(right_->eval(env), name);
}

Value Conditional::eval(Env& env) {
    // Only the chosen branch is evaluated.
    return truth(cond_->eval(env), "IIF") ? then_->eval(env) : else_->eval(env);
}

Value Sequence::eval(Env& env) {
    // An empty sequence yields a default Value; otherwise the last item's value is the result and
    // the earlier ones count only for their effects.
    Value last;
    for (const NodeRef& n : items_)
        last = n->eval(env);
    return last;
}

Value Assignment::eval(Env& env) {
    // The right side comes first, before the target evaluates its own parts: in a[i] := f(), f()
    // runs before a and i are read.
    Value v = value_->eval(env);
    target_->assign(env, v.deref());
    return v;
}

Value CompoundAssignment::eval(Env& env) {
    // A target with a place is a variable that can be read and assigned separately without
    // repeating side effects; a null place sends the work through update.
    if (!target_->place(env)) {
        // An element, a member or a field: what names it is evaluated once.
        struct Apply final : Change {
            BinaryOp op;
            Node& value;
            Env& env;
            Apply(BinaryOp o, Node& v, Env& e)
                : op(o)
                , value(v)
                , env(e) {}
            // update calls this after reading the old value, so the right side is evaluated
            // between the read and the write.
            Value operator()(const Value& old) override { return applyBinary(op, old, value.eval(env)); }
        } apply(op_, *value_, env);
        return target_->update(env, apply);
    }
    Value old = target_->eval(env);
    Value operand = value_->eval(env);
    if (op_ == BinaryOp::Add && old.isText() && operand.deref().isText()) {
        // Append in place: the variable lets go of its text first, so that the buffer is unshared
        // (unless someone else holds it, or the operand changed the variable meanwhile).
        Value* place = target_->place(env);
        // The view points into the operand's text, so operand has to stay alive until the append
        // is done.
        std::string_view tail = operand.deref().bytes();
        if (place && place->isText() && place->bytes().data() == old.bytes().data() &&
            old.bytes().size() + tail.size() <= Text::maxSize) {
            *place = Value();
            Text text = old.text();
            old = Value();
            text.append(tail);
            *place = Value(text);
            // Every other case falls through to applyBinary: operands that are not both text, a
            // variable whose buffer changed, or a sum longer than maxSize.
            return *place;
        }
    }
    Value result = applyBinary(op_, old, operand);
    target_->assign(env, result);
    return result;
}

// The change object remembers what it saw, because update returns only the new value and the
// postfix form needs the old one.
Value Increment::eval(Env& env) {
    struct Step final : Change {
        bool up;
        Symbol* method;
        Value old, steps; // steps: an object that steps itself, sent its method once stored back
        Step(bool u, Symbol* m)
            : up(u)
            , method(m) {}
        Value operator()(const Value& value) override {
            old = value;
            const Value& o = value.deref();
            if (o.isNumber() || o.isDate()) return up ? add(o, Value(1)) : subtract(o, Value(1));
            if (o.isObject() && o.object()->klass()) {
                const Class::Entry* e = o.object()->klass()->find(method);
                if (e && e->kind == Class::Kind::Method) {
                    // The object is handed back unchanged and merely noted here; its method must
                    // wait until update has stored it.
                    steps = o;
                    return o;
                }
            }
            return operandError(up ? "++" : "--", up ? 1086 : 1087, {o});
        }
    } step(up_, runtime().symbol(up_ ? "Inc" : "Dec"));
    Value next = target_->update(env, step);
    // An object whose class has Inc (Dec) takes ++ (--) as that method and stays what it was.
    if (step.steps.isObject()) runtime().send(step.steps, step.method, {});
    // With x at 5, both forms store 6; ++x yields 6 and x++ yields 5.
    return prefix_ ? next : step.old;
}

Value ArrayLiteral::eval(Env& env) {
    std::vector<Value> values;
    values.reserve(items_.size());
    for (const NodeRef& n : items_)
        values.push_back(n ? n->eval(env).deref() : Value());
    return Value(Array(std::move(values)));
}

Value HashLiteral::eval(Env& env) {
    Hash h;
    for (const auto& [k, v] : pairs_) {
        Value key = k->eval(env).deref();
        Value value = v->eval(env).deref();
        // Key and value are both evaluated before the check. A substitute for the error is
        // ignored: the bad pair is left out and the remaining pairs still go in.
        if (!Hash::validKey(key))
            operandError("=>", 1133, {key});
        else
            h.set(key, value);
    }
    return Value(h);
}

namespace {

// Unlike operandError, this offers no substitute and does not return, so element can end on it
// without a value.
[[noreturn]] void boundError(int subCode, const Value& base, const Value& key) {
    ErrorInfo e;
    e.genCode = EG_BOUND;
    e.subCode = subCode;
    e.operation = "[]";
    e.args = {base, key};
    fail(e);
}

[[noreturn]] void indexError(int subCode, const Value& base, const Value& key) {
    ErrorInfo e;
    e.genCode = EG_ARG;
    e.subCode = subCode;
    e.operation = "[]";
    e.args = {base, key};
    fail(e);
}

// The position an index names in an array, from 0; a bound error outside it.
std::size_t position(const Array& a, const Value& base, const Value& key, int subCode) {
    // subCode tells a read (1132) from a write (1133), and the code for a key that is no number
    // follows it: 1068 or 1069.
    if (!key.isNumber()) indexError(subCode == 1132 ? 1068 : 1069, base, key);
    double n = key.number();
    // Written as a negated range so that NaN fails too. Fractions are cut off: with three
    // elements, 3.9 names the third (position 2), while 0.5 and 4 are bound errors.
    if (!(n >= 1 && n < static_cast<double>(a.size()) + 1)) boundError(subCode, base, key);
    return static_cast<std::size_t>(n) - 1;
}

Value element(const Value& base, const Value& key) {
    if (base.isArray()) {
        Array a = base.array();
        return a[position(a, base, key, 1132)];
    }
    if (base.isHash()) {
        // A missing key is an error on reading, whereas setElement hands any valid key to set.
        if (Value* v = base.hash().read(key)) return *v;
        boundError(1132, base, key);
    }
    indexError(1068, base, key);
}

void setElement(const Value& base, const Value& key, const Value& v) {
    if (base.isArray()) {
        Array a = base.array();
        a[position(a, base, key, 1133)] = v;
        return;
    }
    if (base.isHash()) {
        if (!Hash::validKey(key)) boundError(1133, base, key);
        base.hash().set(key, v);
        return;
    }
    indexError(1069, base, key);
}

} // namespace

Value Index::eval(Env& env) {
    // base keeps its own hold on the container, so evaluating the index may reassign the variable
    // it came from.
    Value base = base_->eval(env).deref();
    Value key = index_->eval(env).deref();
    return element(base, key);
}

void Index::assign(Env& env, const Value& v) {
    Value base = base_->eval(env).deref();
    Value key = index_->eval(env).deref();
    setElement(base, key, v);
}

Value Index::update(Env& env, Change& change) {
    Value base = base_->eval(env).deref();
    Value key = index_->eval(env).deref();
    Value next = change(element(base, key));
    // The position is checked again on the write, because change may have run code that shrank the
    // array since element read it.
    setElement(base, key, next);
    return next;
}

} // namespace xb::compiler
