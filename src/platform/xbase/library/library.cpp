#include "platform/xbase/library/library.h"

namespace xb {

void bindStandardLibrary(Runtime& rt) {
    bindArrays(rt);
    bindEnvironment(rt);
    bindFiles(rt);
    bindFolders(rt);
}

} // namespace xb
