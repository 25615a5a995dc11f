// Calls into vendors' Windows libraries that have no form here: the card reader (LECARTAO, the
// library oVx:xDllTef names) and RegisterServiceProcess (RSPROCESS). The library is looked for as
// any loaded library is (host/loaded_library.h); when it does not load, or lacks the call, the
// alert "Error code: <code> loading <library>" tells so and the answer is NIL.
#include "core/upcalls.h"
#include "platform/host/loaded_library.h"
#include "platform/xbase/convert.h"
#include "shell/system/settings.h"
#include "shell/system/system.h"

namespace shell::system {

using namespace xb;

namespace {

// Tells that the library's call cannot be made; NIL for the script.
Value unavailableCall(const Text& library, const Text& title) {
    int error = 0;
    host::LoadedLibrary loaded = host::LoadedLibrary::load(library.view(), &error);
    // A library that loads is no vendor's library of this call unless it exports it, and its
    // arguments would be a guess: it is not called.
    if (loaded.isLoaded() || library.empty()) error = loaded.isLoaded() ? 127 : 126;
    core::upcall::alert("Error code: "_t + Text(std::to_string(error)) + " loading " + library, title);
    return Value();
}

} // namespace

void bindLibraries(Runtime& rt) {
    rt.function("RSPROCESS",
                [](const Value&, const Value&) { return unavailableCall("KERNEL32.DLL", "RSPROCESS"); });
    rt.function("LECARTAO",
                [](Args) { return unavailableCall(textOf(vx::xDllTef.value()).trimmed(), "LECARTAO"); });
    rt.function("WCAMGETDRVDESC2", [](Args a) { return runtime().call("WCAMGETDRVDESC", a); });
}

} // namespace shell::system
