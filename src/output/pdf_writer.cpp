#include "output/output.h"

namespace output {

void bindPdfWriter(xb::Runtime&) {}

} // namespace output
