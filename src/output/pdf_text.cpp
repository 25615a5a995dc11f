#include "output/output.h"

namespace output {

void bindPdfText(xb::Runtime&) {}

} // namespace output
