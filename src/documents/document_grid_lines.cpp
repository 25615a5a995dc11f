// The lines: the key condition, reading, moving, new and opened lines, totals of TDOCGRID.
#include "documents/document_grid.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocGrid::GetWhere(Value fields, Value item) {
    (void)fields;
    (void)item;
    return notBuilt("TDOCGRID:GetWhere");
}

Value TDocGrid::NewJob(Value option, Value empty) {
    (void)option;
    (void)empty;
    return notBuilt("TDOCGRID:NewJob");
}

Value TDocGrid::LoadData() {
    return notBuilt("TDOCGRID:LoadData");
}

Value TDocGrid::Skip(Value rows) {
    (void)rows;
    return notBuilt("TDOCGRID:Skip");
}

Value TDocGrid::Change(Value change) {
    (void)change;
    return notBuilt("TDOCGRID:Change");
}

Value TDocGrid::LoadRecord(Value row) {
    (void)row;
    return notBuilt("TDOCGRID:LoadRecord");
}

Value TDocGrid::Append() {
    return notBuilt("TDOCGRID:Append");
}

Value TDocGrid::NewItem(Value isNew) {
    (void)isNew;
    return notBuilt("TDOCGRID:NewItem");
}

Value TDocGrid::Open() {
    return notBuilt("TDOCGRID:Open");
}

Value TDocGrid::Recno() {
    return notBuilt("TDOCGRID:Recno");
}

Value TDocGrid::Goto(Value row) {
    (void)row;
    return notBuilt("TDOCGRID:Goto");
}

Value TDocGrid::RecCount() {
    return notBuilt("TDOCGRID:RecCount");
}

Value TDocGrid::Eof() {
    return notBuilt("TDOCGRID:Eof");
}

Value TDocGrid::Bof() {
    return notBuilt("TDOCGRID:Bof");
}

Value TDocGrid::Gotop() {
    return notBuilt("TDOCGRID:Gotop");
}

Value TDocGrid::GoBottom() {
    return notBuilt("TDOCGRID:GoBottom");
}

Value TDocGrid::CalCols() {
    return notBuilt("TDOCGRID:CalCols");
}

Value TDocGrid::ShowTotal() {
    return notBuilt("TDOCGRID:ShowTotal");
}

Value TDocGrid::GetTotal(Value field) {
    (void)field;
    return notBuilt("TDOCGRID:GetTotal");
}

Value TDocGrid::ColCalc(Value field) {
    (void)field;
    return notBuilt("TDOCGRID:ColCalc");
}

Value TDocGrid::CalculeRow(Value block) {
    (void)block;
    return notBuilt("TDOCGRID:CalculeRow");
}

Value TDocGrid::ChkRecord() {
    return notBuilt("TDOCGRID:ChkRecord");
}

Value TDocGrid::SetMemo(Value field, Value title, Value u3, Value u4, Value u5, Value u6) {
    (void)field;
    (void)title;
    (void)u3;
    (void)u4;
    (void)u5;
    (void)u6;
    return notBuilt("TDOCGRID:SetMemo");
}

Value TDocGrid::SetAdjuntos(Value field, Value title, Value u3, Value table) {
    (void)field;
    (void)title;
    (void)u3;
    (void)table;
    return notBuilt("TDOCGRID:SetAdjuntos");
}

Value TDocGrid::NewMemo(Value number) {
    (void)number;
    return notBuilt("TDOCGRID:NewMemo");
}

} // namespace documents
