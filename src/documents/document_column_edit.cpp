// Editability, editing, validation and lists of TDOCGRIDCOL.
#include "documents/document_column.h"
#include "documents/not_built.h"

namespace documents {

using namespace xb;

Value TDocGridCol::When() {
    return notBuilt("TDOCGRIDCOL:When");
}

Value TDocGridCol::Edit(Value edit) {
    (void)edit;
    return notBuilt("TDOCGRIDCOL:Edit");
}

Value TDocGridCol::SetEditType(Value type) {
    (void)type;
    return notBuilt("TDOCGRIDCOL:SetEditType");
}

Value TDocGridCol::GetEditGet() {
    return notBuilt("TDOCGRIDCOL:GetEditGet");
}

Value TDocGridCol::BuildItems(ByRef texts, ByRef values, Value type) {
    (void)texts;
    (void)values;
    (void)type;
    return notBuilt("TDOCGRIDCOL:BuildItems");
}

Value TDocGridCol::PostEdit(Value column, Value value) {
    (void)column;
    (void)value;
    return notBuilt("TDOCGRIDCOL:PostEdit");
}

Value TDocGridCol::Valid(Value value, Value key, Value column) {
    (void)value;
    (void)key;
    (void)column;
    return notBuilt("TDOCGRIDCOL:Valid");
}

Value TDocGridCol::GoNextCol(Value col) {
    (void)col;
    return notBuilt("TDOCGRIDCOL:GoNextCol");
}

Value TDocGridCol::ListBox(Value focus, Value list, Value where) {
    (void)focus;
    (void)list;
    (void)where;
    return notBuilt("TDOCGRIDCOL:ListBox");
}

Value TDocGridCol::VarPut(Value value) {
    (void)value;
    return notBuilt("TDOCGRIDCOL:VarPut");
}

} // namespace documents
