#include "output/output.h"

namespace output {

void bindReport(xb::Runtime&) {}

} // namespace output
