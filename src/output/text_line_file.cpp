#include "output/output.h"

namespace output {

void bindTextLineFile(xb::Runtime&) {}

} // namespace output
