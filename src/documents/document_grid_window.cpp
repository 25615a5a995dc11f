// Activation, focus and the double click of TDOCGRID.
#include "documents/document_grid.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocGrid::Activate() {
    return notBuilt("TDOCGRID:Activate");
}

Value TDocGrid::GotFocus() {
    return notBuilt("TDOCGRID:GotFocus");
}

Value TDocGrid::DocGotFocus() {
    return notBuilt("TDOCGRID:DocGotFocus");
}

Value TDocGrid::DocLostFocus() {
    return notBuilt("TDOCGRID:DocLostFocus");
}

Value TDocGrid::BrwGotFocus() {
    return notBuilt("TDOCGRID:BrwGotFocus");
}

Value TDocGrid::BrwLostFocus() {
    return notBuilt("TDOCGRID:BrwLostFocus");
}

Value TDocGrid::RunDblClick() {
    return notBuilt("TDOCGRID:RunDblClick");
}

Value TDocGrid::RunOff(Value value) {
    (void)value;
    return notBuilt("TDOCGRID:RunOff");
}

} // namespace documents
