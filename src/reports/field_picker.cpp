#include "reports/field_picker.h"
#include "reports/reports.h"

namespace reports {

void bindFieldPickers(xb::Runtime&) {}

} // namespace reports
