#include "output/output.h"

namespace output {

void bindWordApplication(xb::Runtime&) {}

} // namespace output
