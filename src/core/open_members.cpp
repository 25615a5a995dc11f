#include "core/open_members.h"

namespace core {

using namespace xb;

Value assignOnMessage(Object& self, Symbol* message, Args args) {
    Text name = message->name.trimmed();
    if (name.size() < 2 || name[0] != '_') return Value();
    self.setOrAdd(runtime().symbol(name.view().substr(1)), args[0]);
    return args[0];
}

Symbol* memberName(const Value& name) {
    const Value& v = name.deref();
    if (!v.isText() || v.text().trimmed().empty()) return nullptr;
    return runtime().symbol(v.text().trimmed().view());
}

} // namespace core
