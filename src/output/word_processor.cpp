#include "output/output.h"

namespace output {

void bindWordProcessor(xb::Runtime&) {}

} // namespace output
