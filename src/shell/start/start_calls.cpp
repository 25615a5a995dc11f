// The calls that start-up makes by name: the installation's scripts, functions of the folders
// that may be absent, messages to the objects it made, and its texts in the installation's
// language.
#include "core/messages.h"
#include "core/upcalls.h"
#include "script/runner.h"
#include "shell/start/start_parts.h"

namespace shell::start {

using namespace xb;

Text message(const char* spanish, int number) {
    return core::translate(Text::fromUtf8(spanish), number);
}

Value script(std::string_view name, std::vector<Value> args) {
    return script::runInstallationScript(Text(name), std::move(args));
}

bool isTrue(const Value& v) {
    return v.isLogical() && v.logical();
}

bool isFalse(const Value& v) {
    return v.isLogical() && !v.logical();
}

} // namespace shell::start
