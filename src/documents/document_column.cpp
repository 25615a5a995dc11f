// Creation, defaults, pictures, totals, searching of TDOCGRIDCOL.
#include "documents/document_column.h"

#include "documents/documents.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocGridCol::New(Value field, Value nameAs, Value grid) {
    (void)field;
    (void)nameAs;
    (void)grid;
    return notBuilt("TDOCGRIDCOL:New");
}

Value TDocGridCol::PrepareCol() {
    return notBuilt("TDOCGRIDCOL:PrepareCol");
}

Value TDocGridCol::GetDefault(Value value) {
    (void)value;
    return notBuilt("TDOCGRIDCOL:GetDefault");
}

Value TDocGridCol::BuildPicture() {
    return notBuilt("TDOCGRIDCOL:BuildPicture");
}

Value TDocGridCol::RunCalc() {
    return notBuilt("TDOCGRIDCOL:RunCalc");
}

Value TDocGridCol::CalCuleRow(Value block) {
    (void)block;
    return notBuilt("TDOCGRIDCOL:CalCuleRow");
}

Value TDocGridCol::ShowTotal(Value footer) {
    (void)footer;
    return notBuilt("TDOCGRIDCOL:ShowTotal");
}

Value TDocGridCol::Find(Value value, Value next) {
    (void)value;
    (void)next;
    return notBuilt("TDOCGRIDCOL:Find");
}

Value TDocGridCol::Import(Value value) {
    (void)value;
    return notBuilt("TDOCGRIDCOL:Import");
}

Value TDocGridCol::RunOff(Value value) {
    (void)value;
    return notBuilt("TDOCGRIDCOL:RunOff");
}

Value TDocGridCol::GotFocus() {
    return notBuilt("TDOCGRIDCOL:GotFocus");
}

Value TDocGridCol::MensajeErr(Value text) {
    (void)text;
    return notBuilt("TDOCGRIDCOL:MensajeErr");
}

Value TDocGridCol::SetKey(Args args) {
    (void)args;
    return notBuilt("TDOCGRIDCOL:SetKey");
}

Value TDocGridCol::HandleEvent(Args args) {
    (void)args;
    return notBuilt("TDOCGRIDCOL:HandleEvent");
}

Value TDocGridCol::End() {
    return notBuilt("TDOCGRIDCOL:End");
}

void bindColumnFunctions(Runtime&) {}

} // namespace documents
