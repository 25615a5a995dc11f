#include "output/output.h"

namespace output {

void bindSpreadsheetWriter(xb::Runtime&) {}

} // namespace output
