// Objects seen from scripts: their members and methods by name, as inspectors, saved windows and
// generic code need them.
#include "platform/xbase/library/library.h"

namespace xb {

namespace {

Object* objectOf(const Value& v, std::string_view operation) {
    const Value& x = v.deref();
    if (!x.isObject() || !x.object()->klass()) {
        Value copy = x;
        argumentError(operation, 3101, Args(&copy, 1));
    }
    return x.object();
}

Array namesOf(const std::vector<Symbol*>& symbols) {
    Array names;
    for (Symbol* s : symbols)
        names.append(s->name);
    return names;
}

// __objGetMsgList(o [, lData]): the names of the members (lData .T., the default) or of the methods.
Array getMsgList(const Value& o, bool data) {
    Object* obj = objectOf(o, "__OBJGETMSGLIST");
    return namesOf(data ? obj->klass()->memberNames() : obj->klass()->methodNames());
}

// __objGetValueList(o): {{name, value}, ...} for every member.
Array getValueList(const Value& o) {
    Object* obj = objectOf(o, "__OBJGETVALUELIST");
    Array list;
    for (Symbol* name : obj->klass()->memberNames())
        list.append(Array{Value(name->name), obj->get(name)});
    return list;
}

// __objSetValueList(o, aList): assigns each {name, value} pair that names a member.
Value setValueList(Value o, const Array& list) {
    Object* obj = objectOf(o, "__OBJSETVALUELIST");
    for (const Value& pair : list) {
        if (!pair.isArray() || pair.array().size() < 2 || !pair.array()[0].isText()) continue;
        obj->set(runtime().symbol(pair.array()[0].text().view()), pair.array()[1]);
    }
    return o;
}

bool hasData(const Value& o, const Text& name) {
    Object* obj = objectOf(o, "__OBJHASDATA");
    return obj->has(runtime().symbol(name.trimmed().view()));
}

bool hasMethod(const Value& o, const Text& name) {
    Object* obj = objectOf(o, "__OBJHASMETHOD");
    const Class::Entry* entry = obj->klass()->find(runtime().symbol(name.trimmed().view()));
    return entry && entry->kind == Class::Kind::Method;
}

// __objAddData(o, cName): a member added to the object's class, NIL in every object.
Value addData(Value o, const Text& name) {
    Object* obj = objectOf(o, "__OBJADDDATA");
    Symbol* s = runtime().symbol(name.trimmed().view());
    if (!obj->has(s)) obj->klass()->addMember(s);
    return o;
}

// __objSendMsg(o, cMessage, ...): sends a message given by name.
Value sendMsg(Args args) {
    const Value& o = args[0];
    const Value& message = args[1];
    if (!message.isText()) argumentError("__OBJSENDMSG", 3101, args);
    return runtime().send(o, message.text().view(), args.from(2));
}

Text className(Value v) {
    const Value& x = v.deref();
    return x.isObject() ? x.object()->className() : Text();
}

} // namespace

void bindObjects(Runtime& rt) {
    rt.function("__OBJGETMSGLIST", &getMsgList, defaults(Value(), true));
    rt.function("__OBJGETVALUELIST", &getValueList);
    rt.function("__OBJSETVALUELIST", &setValueList);
    rt.function("__OBJHASDATA", &hasData);
    rt.function("__OBJHASMETHOD", &hasMethod);
    rt.function("__OBJADDDATA", &addData);
    rt.function("__OBJSENDMSG", &sendMsg);
    rt.function("__OBJGETCLSNAME", &className);
}

} // namespace xb
