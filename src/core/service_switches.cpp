// Two fixed answers for scripts that ask what this installation has: no communications module,
// and plug-ins enabled.
#include "core/core.h"

namespace core {

void bindServiceSwitches(xb::Runtime& rt) {
    rt.function("ISVXCOMM", [] { return false; });
    rt.function("ISPLIGIN", [] { return true; });
}

} // namespace core
