// Keys, logical cells, finding and row colours of TDOCGRID.
#include "documents/document_grid.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocGrid::KeyBoard(Value key) {
    (void)key;
    return notBuilt("TDOCGRID:KeyBoard");
}

Value TDocGrid::RunKey(Value key) {
    (void)key;
    return notBuilt("TDOCGRID:RunKey");
}

Value TDocGrid::GetColEdit() {
    return notBuilt("TDOCGRID:GetColEdit");
}

Value TDocGrid::ItemSelect() {
    return notBuilt("TDOCGRID:ItemSelect");
}

Value TDocGrid::SetFind(Value on) {
    (void)on;
    return notBuilt("TDOCGRID:SetFind");
}

Value TDocGrid::DbSeek(Value u1, Value value, Value u3) {
    (void)u1;
    (void)value;
    (void)u3;
    return notBuilt("TDOCGRID:DbSeek");
}

Value TDocGrid::Find() {
    return notBuilt("TDOCGRID:Find");
}

Value TDocGrid::ColorFind() {
    return notBuilt("TDOCGRID:ColorFind");
}

Value TDocGrid::SetColor() {
    return notBuilt("TDOCGRID:SetColor");
}

Value TDocGrid::GridColorText() {
    return notBuilt("TDOCGRID:GridColorText");
}

} // namespace documents
