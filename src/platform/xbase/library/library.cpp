#include "platform/xbase/library/library.h"

namespace xb {

void bindStandardLibrary(Runtime& rt) {
    bindArrays(rt);
}

} // namespace xb
