/*
 * A message goes out only after the class lookup finds an entry of kind Method; an absent object,
 * class or entry gives an empty Value instead.
 */
#include "platform/xbase/send_if.h"

namespace xb {

bool understands(const Value& object, std::string_view message) {
    Object* o = object.object();
    Class* c = o ? o->klass() : nullptr;
    const Class::Entry* e = c ? c->find(runtime().symbol(message)) : nullptr;
    return e && e->kind == Class::Kind::Method;
}

Value sendIf(const Value& receiver, std::string_view message, std::vector<Value> args) {
    if (!understands(receiver, message)) return Value();
    return runtime().send(receiver, message, Args(args));
}

} // namespace xb
