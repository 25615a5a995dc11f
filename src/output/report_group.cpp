#include "output/output.h"

namespace output {

void bindReportGroup(xb::Runtime&) {}

} // namespace output
