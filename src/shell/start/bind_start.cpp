// The pieces of start-up that scripts can call by name.
#include "shell/start/start_parts.h"

namespace shell::start {

using namespace xb;

void bindStart(Runtime& rt) {
    rt.function("DIALOGINI", [](const Value& argument) { runStartDialog(textOf(argument)); });
    rt.function("VXINI", [](const Value& argument) { return checkConnections(textOf(argument)); });
    rt.function("VXMAIN", [](const Value& argument) { runSystem(textOf(argument)); });
    rt.function("XBUILDMENU", [] { return firstMenu(); });
    rt.function("XBUILDBAR", [] { buttonBar(); });
}

} // namespace shell::start
