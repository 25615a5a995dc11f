#include "output/output.h"

namespace output {

void bindPrintFunctions(xb::Runtime&) {}

} // namespace output
