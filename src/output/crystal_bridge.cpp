#include "output/output.h"

namespace output {

void bindCrystalBridge(xb::Runtime&) {}

} // namespace output
