#include "output/output.h"

namespace output {

void bindGeneratedReport(xb::Runtime&) {}

} // namespace output
