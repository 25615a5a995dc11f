#include "output/output.h"

namespace output {

void bindTextPageDevice(xb::Runtime&) {}

} // namespace output
