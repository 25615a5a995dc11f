#include "reports/reports.h"

namespace reports {

void bindCrystalFiles(xb::Runtime&) {}

} // namespace reports
