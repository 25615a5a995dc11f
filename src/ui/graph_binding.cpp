#include "ui/graph.h"

namespace ui {

void bindGraph(xb::Runtime&) {}

} // namespace ui
