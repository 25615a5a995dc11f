// Variables: locals and captured cells, memory variables, fields and aliases.
#include "platform/xbase/compiler/nodes.h"
#include "platform/xbase/runtime.h"
#include "platform/xbase/work_areas.h"

namespace xb::compiler {

// A node class that does not override this cannot be assigned to. fail() never returns, so the
// attempt ends here. The description is spelled out because ErrorObject::from only fills in one
// that is empty.
void Node::assign(Env&, const Value&) {
    ErrorInfo e;
    e.genCode = EG_SYNTAX;
    e.subCode = 1449;
    e.operation = ":=";
    e.description = describeGenCode(EG_SYNTAX) + ": "_t + "no se puede asignar"_t;
    fail(e);
}

Value Node::reference(Env& env) {
    return eval(env);
}

// The result is the computed value itself, not a second read of the target after the assignment.
Value Node::update(Env& env, Change& change) {
    Value next = change(eval(env));
    assign(env, next);
    return next;
}

bool LocalVariable::sameVariable(const Node& o) const {
    auto* other = dynamic_cast<const LocalVariable*>(&o);
    return other && other->slot_ == slot_;
}

bool CapturedVariable::sameVariable(const Node& o) const {
    auto* other = dynamic_cast<const CapturedVariable*>(&o);
    return other && other->index_ == index_;
}

namespace {

// Returns false when there are no work areas, when none is selected (0) or when getField finds
// nothing. Callers then go on to the memory variable.
bool readField(Symbol* name, Value& out) {
    WorkAreas* areas = runtime().workAreas;
    if (!areas) return false;
    int area = areas->selected();
    return area != 0 && areas->getField(area, name, out);
}

// The cell is tested again after read() because the error block may have created the variable
// meanwhile. If so, v is dropped and a reference to the new cell is returned; if not, the answer
// to the error is passed on as a plain value.
Value memoryReference(Symbol* name) {
    if (!name->variable) {
        Value v = runtime().read(name); // error 14; the error block may create it
        if (!name->variable) return v;
    }
    return Value::reference(name->variable);
}

[[noreturn]] void noField(Symbol* name) {
    ErrorInfo e;
    e.genCode = EG_NOVAR;
    e.subCode = 1003;
    e.operation = name->name;
    fail(e);
}

} // namespace

// A field of the selected area hides a memory variable of the same name. assign() below tries them
// in the same order, so a read and a write reach the same target.
Value UndeclaredName::eval(Env&) {
    Value out;
    if (readField(name_, out)) return out;
    if (Cell* c = name_->variable) return c->value;
    return runtime().read(name_);
}

void UndeclaredName::assign(Env&, const Value& v) {
    WorkAreas* areas = runtime().workAreas;
    if (areas) {
        int area = areas->selected();
        if (area != 0 && areas->putField(area, name_, v)) return;
    }
    runtime().assign(name_, v);
}

// Null tells the caller that there is no cell to point into, either because the name is a field or
// because the variable does not exist yet. The field is read only to learn whether it exists.
Value* UndeclaredName::place(Env&) {
    Value ignored;
    if (readField(name_, ignored)) return nullptr;
    return name_->variable ? &name_->variable->value : nullptr;
}

Value UndeclaredName::reference(Env& env) {
    Value field;
    if (readField(name_, field)) return field;
    (void)env;
    return memoryReference(name_);
}

bool UndeclaredName::sameVariable(const Node& o) const {
    auto* other = dynamic_cast<const UndeclaredName*>(&o);
    return other && other->name_ == name_;
}

Value MemoryVariable::eval(Env&) {
    if (Cell* c = name_->variable) return c->value;
    return runtime().read(name_);
}

void MemoryVariable::assign(Env&, const Value& v) {
    runtime().assign(name_, v);
}

Value* MemoryVariable::place(Env&) {
    return name_->variable ? &name_->variable->value : nullptr;
}

Value MemoryVariable::reference(Env&) {
    return memoryReference(name_);
}

bool MemoryVariable::sameVariable(const Node& o) const {
    auto* other = dynamic_cast<const MemoryVariable*>(&o);
    return other && other->name_ == name_;
}

// Never returns 0. An alias that is neither text nor number counts as not found: a logical alias
// raises EG_NOALIAS with "->" as operation and the value itself in args.
int areaOfAlias(const Value& alias) {
    const Value& a = alias.deref();
    WorkAreas* areas = runtime().workAreas;
    int area = areas && (a.isText() || a.isNumber()) ? areas->areaOf(a) : 0;
    if (area == 0) {
        ErrorInfo e;
        e.genCode = EG_NOALIAS;
        e.subCode = 1002;
        e.operation = a.isText() ? a.text() : Text("->");
        e.args.push_back(a);
        fail(e);
    }
    return area;
}

int FieldVariable::area(Env& env) {
    if (alias_) return areaOfAlias(alias_->eval(env));
    WorkAreas* areas = runtime().workAreas;
    return areas ? areas->selected() : 0;
}

Value FieldVariable::eval(Env& env) {
    int a = area(env);
    Value out;
    // Testing a == 0 first also covers missing work areas, because area() returns 0 or fails in
    // that case.
    if (a == 0 || !runtime().workAreas->getField(a, name_, out)) noField(name_);
    return out;
}

void FieldVariable::assign(Env& env, const Value& v) {
    int a = area(env);
    if (a == 0 || !runtime().workAreas->putField(a, name_, v)) noField(name_);
}

Value AliasedExpression::eval(Env& env) {
    // The alias is evaluated before the switch, so it still sees the area that was selected on
    // entry.
    int area = areaOfAlias(alias_->eval(env));
    WorkAreas* areas = runtime().workAreas;
    // The destructor selects the previous area again even when the body leaves through a Break. It
    // must record that area before the select() below.
    struct Restore {
        WorkAreas* areas;
        int previous;
        ~Restore() { areas->select(previous); }
    } restore{areas, areas->selected()};
    areas->select(area);
    return body_->eval(env);
}

} // namespace xb::compiler
