#include "output/output.h"

namespace output {

void bindPrinter(xb::Runtime&) {}

} // namespace output
