#include "output/output.h"

namespace output {

void bindReportLine(xb::Runtime&) {}

} // namespace output
