// Saving a line of TDOCGRID.
#include "documents/document_grid.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocGrid::IsFinish(Value finish) {
    (void)finish;
    return notBuilt("TDOCGRID:IsFinish");
}

Value TDocGrid::BtnSave(Value all) {
    (void)all;
    return notBuilt("TDOCGRID:BtnSave");
}

Value TDocGrid::PreSave() {
    return notBuilt("TDOCGRID:PreSave");
}

Value TDocGrid::Save() {
    return notBuilt("TDOCGRID:Save");
}

Value TDocGrid::PostSave() {
    return notBuilt("TDOCGRID:PostSave");
}

Value TDocGrid::GetRowData() {
    return notBuilt("TDOCGRID:GetRowData");
}

} // namespace documents
