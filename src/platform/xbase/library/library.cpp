#include "platform/xbase/library/library.h"

namespace xb {

void bindStandardLibrary(Runtime& rt) {
    bindArrays(rt);
    bindEnvironment(rt);
    bindFiles(rt);
    bindFolders(rt);
    bindStrings(rt);
    bindMemoLines(rt);
    bindNumbers(rt);
    bindDates(rt);
    bindSetValues(rt);
    bindEvaluation(rt);
}

} // namespace xb
