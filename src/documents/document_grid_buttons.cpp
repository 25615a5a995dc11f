// The buttons and the editing state of TDOCGRID.
#include "documents/document_grid.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocGrid::AddBtn(Value bitmap, Value tooltip, Value when, Value action, Value letter, Value chord) {
    (void)bitmap;
    (void)tooltip;
    (void)when;
    (void)action;
    (void)letter;
    (void)chord;
    return notBuilt("TDOCGRID:AddBtn");
}

Value TDocGrid::CreateBtn(Value parent) {
    (void)parent;
    return notBuilt("TDOCGRID:CreateBtn");
}

Value TDocGrid::PutBar() {
    return notBuilt("TDOCGRID:PutBar");
}

Value TDocGrid::AdjustBtn(Value forWhen) {
    (void)forWhen;
    return notBuilt("TDOCGRID:AdjustBtn");
}

Value TDocGrid::Edit(Value edit) {
    (void)edit;
    return notBuilt("TDOCGRID:Edit");
}

Value TDocGrid::CancelEdit(Value adjust) {
    (void)adjust;
    return notBuilt("TDOCGRID:CancelEdit");
}

Value TDocGrid::Cancel(Value button) {
    (void)button;
    return notBuilt("TDOCGRID:Cancel");
}

Value TDocGrid::OpcSay() {
    return notBuilt("TDOCGRID:OpcSay");
}

} // namespace documents
