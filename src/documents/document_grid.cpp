// Creation, members, publication, scripts and the short methods of TDOCGRID.
#include "documents/document_grid.h"

#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocGrid::New(Value head, Value table, Value linkHead, Value linkGrid, Value sql, Value scope,
                    Value orderBy, Value dialog) {
    (void)head;
    (void)table;
    (void)linkHead;
    (void)linkGrid;
    (void)sql;
    (void)scope;
    (void)orderBy;
    (void)dialog;
    return notBuilt("TDOCGRID:New");
}

Value TDocGrid::AddCol(Value field, Value nameAs, Value pos) {
    (void)field;
    (void)nameAs;
    (void)pos;
    return notBuilt("TDOCGRID:AddCol");
}

Value TDocGrid::InsertCol(Value field, Value u2, Value pos, Value after) {
    (void)field;
    (void)u2;
    (void)pos;
    (void)after;
    return notBuilt("TDOCGRID:InsertCol");
}

Value TDocGrid::GetCol(Value field, Value showMessage) {
    (void)field;
    (void)showMessage;
    return notBuilt("TDOCGRID:GetCol");
}

Value TDocGrid::GetPosAt(Value field) {
    (void)field;
    return notBuilt("TDOCGRID:GetPosAt");
}

Value TDocGrid::SetColPos(Value field) {
    (void)field;
    return notBuilt("TDOCGRID:SetColPos");
}

Value TDocGrid::FieldPos(Value field) {
    (void)field;
    return notBuilt("TDOCGRID:FieldPos");
}

Value TDocGrid::Set(Value name, Value value, Value cell) {
    (void)name;
    (void)value;
    (void)cell;
    return notBuilt("TDOCGRID:Set");
}

Value TDocGrid::Get(Value name) {
    (void)name;
    return notBuilt("TDOCGRID:Get");
}

Value TDocGrid::SetV(Value name, Value value) {
    (void)name;
    (void)value;
    return notBuilt("TDOCGRID:SetV");
}

Value TDocGrid::GetV(Value name) {
    (void)name;
    return notBuilt("TDOCGRID:GetV");
}

Value TDocGrid::IsDef(Value name) {
    (void)name;
    return notBuilt("TDOCGRID:IsDef");
}

Value TDocGrid::Replace(Value field, Value value, Value set) {
    (void)field;
    (void)value;
    (void)set;
    return notBuilt("TDOCGRID:Replace");
}

Value TDocGrid::GetTotalWidth() {
    return notBuilt("TDOCGRID:GetTotalWidth");
}

Value TDocGrid::CalcWidth(Value a, Value b) {
    (void)a;
    (void)b;
    return notBuilt("TDOCGRID:CalcWidth");
}

Value TDocGrid::SetSize() {
    return notBuilt("TDOCGRID:SetSize");
}

Value TDocGrid::GRIDGETSIZE(Args args) {
    (void)args;
    return notBuilt("TDOCGRID:GRIDGETSIZE");
}

Value TDocGrid::SetScope(Value scope, Value option) {
    (void)scope;
    (void)option;
    return notBuilt("TDOCGRID:SetScope");
}

Value TDocGrid::SetScript(Value script) {
    (void)script;
    return notBuilt("TDOCGRID:SetScript");
}

Value TDocGrid::SetFontHead(Value font) {
    (void)font;
    return notBuilt("TDOCGRID:SetFontHead");
}

Value TDocGrid::SetFontFooter(Value font) {
    (void)font;
    return notBuilt("TDOCGRID:SetFontFooter");
}

Value TDocGrid::SetColorHead(Value clrText, Value clrPane, Value font) {
    (void)clrText;
    (void)clrPane;
    (void)font;
    return notBuilt("TDOCGRID:SetColorHead");
}

Value TDocGrid::Prepare() {
    return notBuilt("TDOCGRID:Prepare");
}

Value TDocGrid::RunScript(Value function, Value second, Value third) {
    (void)function;
    (void)second;
    (void)third;
    return notBuilt("TDOCGRID:RunScript");
}

Value TDocGrid::Mensaje(Value text) {
    (void)text;
    return notBuilt("TDOCGRID:Mensaje");
}

Value TDocGrid::MensajeErr(Value text, Value title) {
    (void)text;
    (void)title;
    return notBuilt("TDOCGRID:MensajeErr");
}

Value TDocGrid::Print() {
    return notBuilt("TDOCGRID:Print");
}

Value TDocGrid::View() {
    return notBuilt("TDOCGRID:View");
}

Value TDocGrid::SwapLineUp() {
    return notBuilt("TDOCGRID:SwapLineUp");
}

Value TDocGrid::SwapLineDown() {
    return notBuilt("TDOCGRID:SwapLineDown");
}

Value TDocGrid::GridRefresca() {
    return notBuilt("TDOCGRID:GridRefresca");
}

Value TDocGrid::RestorePar() {
    return notBuilt("TDOCGRID:RestorePar");
}

Value TDocGrid::Inspect() {
    return notBuilt("TDOCGRID:Inspect");
}

Value TDocGrid::BRWREFRESCAR() {
    return notBuilt("TDOCGRID:BRWREFRESCAR");
}

Value TDocGrid::WBrowse() {
    return notBuilt("TDOCGRID:WBrowse");
}

Value TDocGrid::COUNT(Value fields) {
    (void)fields;
    return notBuilt("TDOCGRID:COUNT");
}

Value TDocGrid::SetFocus() {
    return notBuilt("TDOCGRID:SetFocus");
}

Value TDocGrid::HandleEvent(Args args) {
    (void)args;
    return notBuilt("TDOCGRID:HandleEvent");
}

Value TDocGrid::End() {
    return notBuilt("TDOCGRID:End");
}

Value TDocGrid::otherMessage(Symbol* message, Args args) {
    (void)message;
    (void)args;
    return notBuilt("TDOCGRID:otherMessage");
}

} // namespace documents
