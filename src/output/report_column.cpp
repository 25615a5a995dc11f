#include "output/output.h"

namespace output {

void bindReportColumn(xb::Runtime&) {}

} // namespace output
