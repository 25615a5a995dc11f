// Blocks made from names: over a memory variable (MemVarBlock) and over a field of a work area
// (FieldBlock, FieldWBlock); each reads without an argument and assigns with one. And calls
// described by an array (hb_ExecFromArray).
#include "platform/xbase/library/library.h"
#include "platform/xbase/work_areas.h"

#include <utility>

namespace xb {

namespace {

// MemVarBlock(cName): NIL when no variable of that name is visible now.
Value memVarBlock(const Text& name) {
    Runtime& rt = runtime();
    Symbol* symbol = rt.symbol(name.trimmed().view());
    if (!rt.variable(symbol)) return Value();
    return Block::native(
        [symbol](Args args) {
            Runtime& r = runtime();
            if (args.count() == 0) return r.read(symbol);
            r.assign(symbol, args[0]);
            return args[0];
        },
        "{|x| iif(x == NIL, " + symbol->name + ", " + symbol->name + " := x)}");
}

[[noreturn]] void noField(Symbol* field) {
    ErrorInfo e;
    e.genCode = EG_NOVAR;
    e.subCode = 1003;
    e.operation = field->name;
    fail(e);
}

// The block over a field of an area; area 0 means the area selected when the block runs.
Value fieldBlockOf(const Text& name, int area) {
    Runtime& rt = runtime();
    Symbol* field = rt.symbol(name.trimmed().view());
    WorkAreas* areas = rt.workAreas;
    Value probe;
    if (!areas || !areas->getField(area != 0 ? area : areas->selected(), field, probe)) return Value();
    return Block::native(
        [field, area](Args args) {
            WorkAreas* w = runtime().workAreas;
            const int at = w ? (area != 0 ? area : w->selected()) : 0;
            Value out;
            if (args.count() == 0) {
                if (!w || !w->getField(at, field, out)) noField(field);
                return out;
            }
            if (!w || !w->putField(at, field, args[0])) noField(field);
            return args[0];
        },
        "{|x| iif(x == NIL, FIELD->" + field->name + ", FIELD->" + field->name + " := x)}");
}

Value fieldBlock(const Text& name) {
    return fieldBlockOf(name, 0);
}

// FieldWBlock(cField, nArea | cAlias): over a field of one given area.
Value fieldWBlock(const Text& name, const Value& area) {
    WorkAreas* areas = runtime().workAreas;
    const int number = areas && !area.isNil() ? areas->areaOf(area) : 0;
    return number == 0 ? Value() : fieldBlockOf(name, number);
}

// Runs what a description names: a block, a function by name, or an object and a message.
Value execute(const Value& what, const Value& message, std::vector<Value>& arguments, Args all) {
    Runtime& rt = runtime();
    if (what.isBlock()) return what.block()(Args(arguments));
    if (what.isText()) return rt.call(what.text().trimmed().view(), Args(arguments));
    if (what.isObject() && message.isText())
        return rt.send(what, message.text().trimmed().view(), Args(arguments));
    argumentError("HB_EXECFROMARRAY", 1099, all);
}

std::vector<Value> itemsOf(const Value& list, std::size_t from) {
    std::vector<Value> out;
    if (!list.isArray()) return out;
    Array a = list.array();
    for (std::size_t i = from; i < a.size(); ++i)
        out.push_back(a[i]);
    return out;
}

// hb_ExecFromArray({block | cFunction, args...}), ({oObject, cMessage, args...}),
// (block | cFunction, aArgs) or (oObject, cMessage, aArgs).
Value execFromArray(Args args) {
    if (args.count() == 1 && args[0].isArray()) {
        Array a = args[0].array();
        const Value first = a.at1(1);
        const bool send = first.isObject();
        std::vector<Value> arguments = itemsOf(args[0], send ? 2 : 1);
        return execute(first, send ? a.at1(2) : Value(), arguments, args);
    }
    if (args[0].isObject()) {
        std::vector<Value> arguments = itemsOf(args[2], 0);
        return execute(args[0], args[1], arguments, args);
    }
    std::vector<Value> arguments = itemsOf(args[1], 0);
    return execute(args[0], Value(), arguments, args);
}

// ErrorNew([cSubSystem, nGenCode, nSubCode, cOperation, cDescription]): a new error object, as
// scripts make one to raise with Eval(ErrorBlock(), oError).
Value errorNew(Text subsystem, long long genCode, long long subCode, Text operation,
               const Text& description) {
    ErrorInfo info;
    info.subsystem = std::move(subsystem);
    info.genCode = static_cast<int>(genCode);
    info.subCode = static_cast<int>(subCode);
    info.operation = std::move(operation);
    info.description = description;
    Ref<ErrorObject> e = ErrorObject::from(info);
    if (description.empty() && genCode == 0) e->Description = Text();
    return e;
}

} // namespace

void bindBlocks(Runtime& rt) {
    rt.function("MEMVARBLOCK", &memVarBlock);
    rt.function("FIELDBLOCK", &fieldBlock);
    rt.function("FIELDWBLOCK", &fieldWBlock);
    rt.function("HB_EXECFROMARRAY", &execFromArray);
    rt.function("ERRORNEW", &errorNew);
}

} // namespace xb
