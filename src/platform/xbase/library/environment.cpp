// The environment and the machine as scripts see them: GetEnv, NetName, host-name look-up, and
// text between the ANSI (1252) and OEM (850) code pages.
#include "platform/host/environment.h"

#include "platform/host/codepage.h"
#include "platform/xbase/library/library.h"

namespace xb {

namespace {

// GetEnv(cName, cDefault = ""): the variable, or the default when it is not set.
Text getEnv(const Text& name, const Text& otherwise) {
    return Text(host::environmentVariable(name.view()).value_or(otherwise.str()));
}

Text netName() {
    return Text(host::machineName());
}

Text ansiToOem(const Text& text) {
    return Text(host::ansiToOem(text.view()));
}
Text oemToAnsi(const Text& text) {
    return Text(host::oemToAnsi(text.view()));
}

} // namespace

void bindEnvironment(Runtime& rt) {
    rt.function({"GETENV", "GETE", "HB_GETENV"}, &getEnv);
    rt.function("NETNAME", &netName);
    rt.function({"HB_ANSITOOEM"}, &ansiToOem);
    rt.function({"HB_OEMTOANSI"}, &oemToAnsi);
}

} // namespace xb
