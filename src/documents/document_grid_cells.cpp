// The module functions of the line grids: the cells' validation, post-edit, display and colour
// blocks, the check-mark bitmaps of logical cells and the colour blocks of columns.
#include "documents/document_grid.h"
#include "documents/documents.h"

namespace documents {

using namespace xb;

void bindGridFunctions(Runtime&) {}

} // namespace documents
