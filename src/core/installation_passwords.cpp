// CLAVEDOS() and CLAVEWIN(): two passwords of eight lower-case letters that an installation's
// scripts ask for (nothing in the system calls them). They are keys of the settings file
// BRIVANT.INI; an installation that does not set them gets the defaults below.
#include "core/core.h"
#include "core/settings_file.h"

namespace core {

using namespace xb;

namespace {

Text passwordKey(const char* key, const char* fallback) {
    const Value v = readIniKey("BRIVANT.INI", key);
    const Text set = v.isText() ? v.text().trimmed() : Text();
    return set.empty() ? Text(fallback) : set;
}

} // namespace

void bindInstallationPasswords(Runtime& rt) {
    rt.function("CLAVEDOS", [] { return passwordKey("CLAVEDOS", "pizarron"); });
    rt.function("CLAVEWIN", [] { return passwordKey("CLAVEWIN", "ventanal"); });
}

} // namespace core
